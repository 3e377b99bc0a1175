<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="zh_CN">
<context>
    <name>AppWidget</name>
    <message>
        <source>Mirelo 2.0</source>
        <translation>Mirelo 2.0</translation>
    </message>
    <message>
        <source>选择</source>
        <translation>Seleziona</translation>
    </message>
    <message>
        <source>鼠标跟随</source>
        <translation>Temperatura cursore</translation>
    </message>
    <message>
        <source>点</source>
        <translation>Punto</translation>
    </message>
    <message>
        <source>线</source>
        <translation>Linea</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>Rettangolo</translation>
    </message>
    <message>
        <source>圆</source>
        <translation>Cerchio</translation>
    </message>
    <message>
        <source>多边形</source>
        <translation>Poligono</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>Zoom avanti</translation>
    </message>
    <message>
        <source>缩小</source>
        <translation>Zoom indietro</translation>
    </message>
    <message>
        <source>对比分析</source>
        <translation>Confronto</translation>
    </message>
    <message>
        <source>旋转</source>
        <translation>Ruota</translation>
    </message>
    <message>
        <source>左右镜像</source>
        <translation>Capovolgi orizzontalmente</translation>
    </message>
    <message>
        <source>上下镜像</source>
        <translation>Capovolgi verticalmente</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Salva con nome</translation>
    </message>
    <message>
        <source>导出CSV</source>
        <translation>Esporta CSV</translation>
    </message>
    <message>
        <source>导出报告</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>3D分析</source>
        <translation>Analisi 3D</translation>
    </message>
    <message>
        <source>最小化</source>
        <translation>Riduci a icona</translation>
    </message>
    <message>
        <source>向下还原</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>最大化</source>
        <translation>Ingrandisci</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>3D视图</source>
        <translation>Vista 3D</translation>
    </message>
</context>
<context>
    <name>CameraWaitTexts</name>
    <message>
        <source>已连接的相机</source>
        <translation>Telecamera collegata</translation>
    </message>
    <message>
        <source>新连接的相机</source>
        <translation>Nuova telecamera</translation>
    </message>
    <message>
        <source>新连接的相机正在等待上一台相机释放驱动</source>
        <translation>La nuova telecamera attende che la telecamera precedente liberi il suo driver</translation>
    </message>
    <message>
        <source>此相机正在等待上一台相机释放驱动</source>
        <translation>Questa telecamera attende che la telecamera precedente rilasci il driver</translation>
    </message>
    <message>
        <source>相机驱动文件缺失：%1</source>
        <translation>File del driver della termocamera mancante: %1</translation>
    </message>
    <message>
        <source>相机驱动文件无法加载：%1</source>
        <translation>Impossibile caricare il file del driver della fotocamera: %1</translation>
    </message>
    <message>
        <source>同系列的多台相机同时连接，无法区分，请拔下其中一台后重新连接</source>
        <translation>Più telecamere della stessa serie sono state collegate insieme e non si possono distinguere; scollegatene una e ricollegatela</translation>
    </message>
    <message>
        <source>新连接的相机与另一台已连接的同名相机无法区分，请拔下其中一台</source>
        <translation>La nuova telecamera non si distingue da un’altra telecamera collegata con lo stesso nome; scollegatene una</translation>
    </message>
    <message>
        <source>此相机与另一台已连接的同名相机无法区分，请拔下其中一台</source>
        <translation>Questa telecamera non si distingue da un’altra telecamera collegata con lo stesso nome; scollegatene una</translation>
    </message>
    <message>
        <source>无法读取新连接相机的型号，正在重试</source>
        <translation>Impossibile leggere il modello della nuova telecamera; nuovo tentativo in corso</translation>
    </message>
    <message>
        <source>无法读取此相机的型号，正在重试</source>
        <translation>Impossibile leggere il modello di questa telecamera; nuovo tentativo in corso</translation>
    </message>
    <message>
        <source>新连接的相机正在等待上一台相机关闭</source>
        <translation>La nuova telecamera attende la chiusura della telecamera precedente</translation>
    </message>
    <message>
        <source>此相机正在等待上一台相机关闭</source>
        <translation>Questa telecamera attende la chiusura della telecamera precedente</translation>
    </message>
    <message>
        <source>新连接的相机正在等待正在使用的相机重新启动</source>
        <translation>La nuova telecamera attende il riavvio della telecamera in uso</translation>
    </message>
    <message>
        <source>此相机正在等待正在使用的相机重新启动</source>
        <translation>Questa telecamera attende il riavvio della telecamera in uso</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>MainWindow</source>
        <translation>MainWindow</translation>
    </message>
    <message>
        <source>素材库</source>
        <translation>Libreria multimediale</translation>
    </message>
    <message>
        <source>在线分析</source>
        <translation>Analisi live</translation>
    </message>
    <message>
        <source>离线分析</source>
        <translation>Analisi offline</translation>
    </message>
    <message>
        <source>报告</source>
        <translation>Rapporti</translation>
    </message>
</context>
<context>
    <name>MaskLayerDialog</name>
    <message>
        <source>MaskLayerDialog</source>
        <translation>MaskLayerDialog</translation>
    </message>
</context>
<context>
    <name>PhotoReadingNotice</name>
    <message>
        <source>旋转角度</source>
        <translation>Rotazione</translation>
    </message>
    <message>
        <source>镜像方式</source>
        <translation>Specchiatura</translation>
    </message>
    <message>
        <source>距离</source>
        <translation>Distanza</translation>
    </message>
    <message>
        <source>发射率</source>
        <translation>Emissività</translation>
    </message>
    <message>
        <source>环境温度</source>
        <translation>Temperatura ambiente</translation>
    </message>
    <message>
        <source>缩放倍数</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>相机型号</source>
        <translation>modello di fotocamera</translation>
    </message>
    <message>
        <source>。</source>
        <translation>. </translation>
    </message>
    <message>
        <source>图片的温度数据已损坏，读数低于绝对零度并高于相机的测温范围</source>
        <translation>I dati di temperatura della foto sono danneggiati: le letture sono sotto lo zero assoluto e superano l'intervallo di misura della fotocamera</translation>
    </message>
    <message>
        <source>图片的温度数据已损坏，读数低于绝对零度</source>
        <translation>I dati di temperatura della foto sono danneggiati: le letture sono sotto lo zero assoluto</translation>
    </message>
    <message>
        <source>图片的温度数据已损坏，读数高于相机的测温范围</source>
        <translation>I dati di temperatura della foto sono danneggiati: le letture superano l'intervallo di misura della fotocamera</translation>
    </message>
    <message>
        <source>图片未记录相机型号，已按 %1 读取</source>
        <translation>La foto non indica alcun modello di fotocamera; viene letta come %1</translation>
    </message>
    <message>
        <source>图片的相机型号“%1”未知，已按 %2 读取</source>
        <translation>Il modello di fotocamera “%1” della foto è sconosciuto; viene letta come %2</translation>
    </message>
    <message>
        <source>图片的以下测温参数超出范围，已改用默认值：%1</source>
        <translation>Questi valori di misura della foto erano fuori intervallo; vengono usati i valori predefiniti: %1</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>图片参数中有内容无法读取</source>
        <translation>Una parte dei parametri della foto non è leggibile</translation>
    </message>
    <message>
        <source>“%1”</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>其余内容</source>
        <translation>il resto</translation>
    </message>
    <message>
        <source>图片参数中以下内容无法读取：%1</source>
        <translation>Queste parti dei parametri della foto non sono leggibili: %1</translation>
    </message>
</context>
<context>
    <name>Q3DAnalysisDialog</name>
    <message>
        <source>Q3DAnalysisDialog</source>
        <translation>Q3DAnalysisDialog</translation>
    </message>
    <message>
        <source>3D视图</source>
        <translation>Vista 3D</translation>
    </message>
    <message>
        <source>3D</source>
        <translation>3D</translation>
    </message>
    <message>
        <source>俯视</source>
        <translation>Sopra</translation>
    </message>
    <message>
        <source>左视</source>
        <translation>Sinistra</translation>
    </message>
    <message>
        <source>右视</source>
        <translation>Destra</translation>
    </message>
    <message>
        <source>正视</source>
        <translation>Frontale</translation>
    </message>
</context>
<context>
    <name>QAppAboutDialog</name>
    <message>
        <source>QAppAboutDialog</source>
        <translation>QAppAboutDialog</translation>
    </message>
    <message>
        <source>我知道了</source>
        <translation>Ho capito</translation>
    </message>
    <message>
        <source>当前版本号：%1</source>
        <translation>Versione attuale: %1</translation>
    </message>
</context>
<context>
    <name>QColorizeDialog</name>
    <message>
        <source>QColorizeDialog</source>
        <translation>QColorizeDialog</translation>
    </message>
    <message>
        <source>白热</source>
        <translation>Bianco caldo</translation>
    </message>
    <message>
        <source>彩虹</source>
        <translation>Arcobaleno</translation>
    </message>
    <message>
        <source>丛林</source>
        <translation>Giungla</translation>
    </message>
    <message>
        <source>黑热</source>
        <translation>Nero caldo</translation>
    </message>
    <message>
        <source>红热</source>
        <translation>Rosso caldo</translation>
    </message>
    <message>
        <source>极光</source>
        <translation>Artico</translation>
    </message>
    <message>
        <source>金光</source>
        <translation>Rosso dorato</translation>
    </message>
    <message>
        <source>铁红</source>
        <translation>Ferro</translation>
    </message>
    <message>
        <source>微光</source>
        <translation>Luce tenue</translation>
    </message>
    <message>
        <source>医疗</source>
        <translation>Medicale</translation>
    </message>
</context>
<context>
    <name>QDeviceItemWidget</name>
    <message>
        <source>VX340 Camera</source>
        <translation>VX340 Camera</translation>
    </message>
</context>
<context>
    <name>QDocumentImportTip</name>
    <message>
        <source>QDocumentImportTip</source>
        <translation>QDocumentImportTip</translation>
    </message>
    <message>
        <source>请连接设备，并选择设备图库文件夹例如“DCIM”</source>
        <translation>Collegare il dispositivo e scegliere la sua cartella galleria, ad esempio “DCIM”.</translation>
    </message>
</context>
<context>
    <name>QDocumentItemWidget</name>
    <message>
        <source>QDocumentItemWidget</source>
        <translation>QDocumentItemWidget</translation>
    </message>
</context>
<context>
    <name>QDocumentWidget</name>
    <message>
        <source>QDocumentWidget</source>
        <translation>QDocumentWidget</translation>
    </message>
    <message>
        <source>素材库</source>
        <translation>Libreria multimediale</translation>
    </message>
    <message>
        <source>这里还没有文件</source>
        <translation>Ancora nessun file qui</translation>
    </message>
    <message>
        <source>暂无素材，请连接设备并选择设备图库文件夹例如“DCIM”</source>
        <translation>Ancora nessun contenuto multimediale. Collegare il dispositivo e scegliere la sua cartella galleria, ad esempio “DCIM”.</translation>
    </message>
    <message>
        <source>导入文件</source>
        <translation>Importa file</translation>
    </message>
    <message>
        <source>导入分析</source>
        <translation>Analizza</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>选择文件夹</source>
        <translation>Seleziona cartella</translation>
    </message>
    <message>
        <source>文件夹已存在</source>
        <translation>La cartella esiste già.</translation>
    </message>
    <message>
        <source>路径：%1</source>
        <translation>Percorso: %1</translation>
    </message>
    <message>
        <source>该路径不存在</source>
        <translation>Questo percorso non esiste.</translation>
    </message>
    <message>
        <source>刷新成功</source>
        <translation>Aggiornato</translation>
    </message>
    <message>
        <source>刷新失败</source>
        <translation>Aggiornamento non riuscito</translation>
    </message>
    <message>
        <source>%1个项目</source>
        <translation>Elementi: %1</translation>
    </message>
    <message>
        <source>%1个项目 选中%2个项目</source>
        <translation>Elementi: %1, selezionati: %2</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>重命名</source>
        <translation>Rinomina</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>Seleziona tutto</translation>
    </message>
    <message>
        <source>排序</source>
        <translation>Ordina</translation>
    </message>
    <message>
        <source>文件路径不存在，请刷新列表</source>
        <translation>Il percorso del file non esiste più. Aggiornare l’elenco.</translation>
    </message>
    <message>
        <source>复制成功</source>
        <translation>Copiato</translation>
    </message>
    <message>
        <source>文件名无效</source>
        <translation>Nome file non valido</translation>
    </message>
    <message>
        <source>这个名称已被使用</source>
        <translation>Questo nome è già in uso.</translation>
    </message>
    <message>
        <source>重命名失败，正在录像中，文件被占用，请停止录像后再重命名</source>
        <translation>Impossibile rinominare: il file è in fase di registrazione ed è in uso. Interrompere la registrazione prima di rinominarlo.</translation>
    </message>
    <message>
        <source>请退出离线分析再进行重命名</source>
        <translation>Chiudere il file nell’analisi offline prima di rinominarlo.</translation>
    </message>
    <message>
        <source>正在录像中，文件被占用，请停止录像后再删除</source>
        <translation>Il file è in fase di registrazione ed è in uso. Interrompere la registrazione prima di eliminarlo.</translation>
    </message>
    <message>
        <source>文件正在离线分析，请将文件移出离线分析后再删除</source>
        <translation>Il file è aperto nell’analisi offline. Rimuoverlo dall’analisi offline prima di eliminarlo.</translation>
    </message>
    <message>
        <source>删除成功</source>
        <translation>Eliminato</translation>
    </message>
    <message>
        <source>删除失败，%1</source>
        <translation>Eliminazione non riuscita: %1</translation>
    </message>
    <message>
        <source>文件在确认删除前已被更改，未删除</source>
        <translation>Il file è stato modificato prima della conferma e non è stato eliminato.</translation>
    </message>
</context>
<context>
    <name>QEditorChartItem</name>
    <message>
        <source>请选择</source>
        <translation>Selezionare</translation>
    </message>
</context>
<context>
    <name>QEditorChartItemWidget</name>
    <message>
        <source>QEditorChartItemWidget</source>
        <translation>QEditorChartItemWidget</translation>
    </message>
    <message>
        <source>请选择关联内容</source>
        <translation>Selezionare il marcatore associato</translation>
    </message>
</context>
<context>
    <name>QEditorComboDialog</name>
    <message>
        <source>此红外图无标记区域</source>
        <translation>Questa immagine termica non ha aree contrassegnate.</translation>
    </message>
    <message>
        <source>请先插入红外图</source>
        <translation>Inserire prima un’immagine termica.</translation>
    </message>
</context>
<context>
    <name>QEditorComboItemWidget</name>
    <message>
        <source>QEditorComboItemWidget</source>
        <translation>QEditorComboItemWidget</translation>
    </message>
</context>
<context>
    <name>QEditorPhotoItemWidget</name>
    <message>
        <source>双击添加热成像</source>
        <translation>Doppio clic per aggiungere immagine termica</translation>
    </message>
    <message>
        <source>双击添加图片</source>
        <translation>Doppio clic per aggiungere un’immagine visibile</translation>
    </message>
</context>
<context>
    <name>QEditorSaveDialog</name>
    <message>
        <source>另存为报告</source>
        <translation>Salva come rapporto</translation>
    </message>
    <message>
        <source>另存为模板</source>
        <translation>Salva come modello</translation>
    </message>
</context>
<context>
    <name>QEditorTableItem</name>
    <message>
        <source>请选择</source>
        <translation>Selezionare</translation>
    </message>
</context>
<context>
    <name>QEditorTableItemWidget</name>
    <message>
        <source>QEditorTableItemWidget</source>
        <translation>QEditorTableItemWidget</translation>
    </message>
    <message>
        <source>温度信息</source>
        <translation>Dati di temperatura</translation>
    </message>
    <message>
        <source>环境参数</source>
        <translation>Param. ambientali</translation>
    </message>
    <message>
        <source>设备信息</source>
        <translation>Info dispositivo</translation>
    </message>
    <message>
        <source>区域</source>
        <translation>Area</translation>
    </message>
    <message>
        <source>最高温</source>
        <translation>Max.</translation>
    </message>
    <message>
        <source>平均温</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>最低温</source>
        <translation>Min.</translation>
    </message>
    <message>
        <source>发射率</source>
        <translation>Emissività</translation>
    </message>
    <message>
        <source>环境温度</source>
        <translation>Temperatura ambiente</translation>
    </message>
    <message>
        <source>距离</source>
        <translation>Distanza</translation>
    </message>
    <message>
        <source>设备型号</source>
        <translation>Modello dispositivo</translation>
    </message>
    <message>
        <source>分辨率</source>
        <translation>Risoluzione</translation>
    </message>
    <message>
        <source>时间</source>
        <translation>Ora</translation>
    </message>
</context>
<context>
    <name>QExportFileItemWidget</name>
    <message>
        <source>QExportFileItemWidget</source>
        <translation>QExportFileItemWidget</translation>
    </message>
    <message>
        <source>默认</source>
        <translation>Predefinito</translation>
    </message>
    <message>
        <source>编辑于 %1</source>
        <translation>Modificato il %1</translation>
    </message>
    <message>
        <source>封面图片过大，未显示</source>
        <translation>L’immagine di copertina è troppo grande per essere mostrata</translation>
    </message>
    <message>
        <source>封面加载中…</source>
        <translation>Caricamento copertina…</translation>
    </message>
    <message>
        <source>封面图片无法读取，未显示</source>
        <translation>L’immagine di copertina non può essere letta e non viene mostrata</translation>
    </message>
</context>
<context>
    <name>QExportReportMenuDialog</name>
    <message>
        <source>打开</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>打开文件夹</source>
        <translation>Apri cartella</translation>
    </message>
    <message>
        <source>重命名</source>
        <translation>Rinomina</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>上移</source>
        <translation>Sposta su</translation>
    </message>
    <message>
        <source>下移</source>
        <translation>Sposta giù</translation>
    </message>
    <message>
        <source>创建副本</source>
        <translation>Crea copia</translation>
    </message>
    <message>
        <source>创建页面</source>
        <translation>Aggiungi pagina</translation>
    </message>
</context>
<context>
    <name>QExportReportWidget</name>
    <message>
        <source>QExportReportWidget</source>
        <translation>QExportReportWidget</translation>
    </message>
    <message>
        <source>报告</source>
        <translation>Rapporti</translation>
    </message>
    <message>
        <source>模板</source>
        <translation>Modelli</translation>
    </message>
    <message>
        <source>编辑报告</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>新建报告</source>
        <translation>Nuovo</translation>
    </message>
    <message>
        <source>编辑模板</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>新建模板</source>
        <translation>Nuovo</translation>
    </message>
    <message>
        <source>暂无模板</source>
        <translation>Nessun modello</translation>
    </message>
    <message>
        <source>可点击下方按钮新建模板</source>
        <translation>Fare clic sul pulsante qui sotto per creare un modello.</translation>
    </message>
    <message>
        <source> 新建模板</source>
        <translation> Nuovo</translation>
    </message>
    <message>
        <source>暂无报告</source>
        <translation>Nessun rapporto</translation>
    </message>
    <message>
        <source>可点击下方按钮新建报告</source>
        <translation>Fare clic sul pulsante qui sotto per creare un rapporto.</translation>
    </message>
    <message>
        <source> 新建报告</source>
        <translation> Nuovo</translation>
    </message>
    <message>
        <source>报告编辑器过多，请关闭多余的报告编辑器后重试</source>
        <translation>Sono aperti troppi editor di rapporti. Chiudere quelli non necessari e riprovare.</translation>
    </message>
    <message>
        <source>模板编辑器过多，请关闭多余的模板编辑器后重试</source>
        <translation>Sono aperti troppi editor di modelli. Chiudere quelli non necessari e riprovare.</translation>
    </message>
    <message>
        <source>复制失败</source>
        <translation>Copia non riuscita</translation>
    </message>
    <message>
        <source>复制成功</source>
        <translation>Copiato</translation>
    </message>
    <message>
        <source>这个名称已被使用</source>
        <translation>Questo nome è già in uso.</translation>
    </message>
    <message>
        <source>文件重命名成功</source>
        <translation>File rinominato</translation>
    </message>
    <message>
        <source>请退出报告编辑器再进行重命名</source>
        <translation>Chiudere l’editor di rapporti prima di rinominare.</translation>
    </message>
    <message>
        <source>文件路径不存在，请刷新列表</source>
        <translation>Il percorso del file non esiste più. Aggiornare l’elenco.</translation>
    </message>
    <message>
        <source>删除成功</source>
        <translation>Eliminato</translation>
    </message>
    <message>
        <source>删除失败，%1</source>
        <translation>Eliminazione non riuscita: %1</translation>
    </message>
    <message>
        <source>文件正在编辑，请将文件移出报告编辑器后再删除</source>
        <translation>Il file è in fase di modifica. Rimuoverlo dall’editor di rapporti prima di eliminarlo.</translation>
    </message>
    <message>
        <source>未找到文件管理器，无法打开文件夹</source>
        <translation>Nessun file manager trovato per aprire la cartella.</translation>
    </message>
    <message>
        <source>是否删除“%1”？删除后可在回收站找回</source>
        <translation>Eliminare “%1”? I file eliminati possono essere recuperati dal Cestino.</translation>
    </message>
    <message>
        <source>已保存，但未能保存封面图片</source>
        <translation>Salvato senza immagine di copertina</translation>
    </message>
    <message>
        <source>已复制，但未能复制封面图片</source>
        <translation>Copiato senza immagine di copertina</translation>
    </message>
</context>
<context>
    <name>QFileItemWidget</name>
    <message>
        <source>QFileItemWidget</source>
        <translation>QFileItemWidget</translation>
    </message>
</context>
<context>
    <name>QFileSortDialog</name>
    <message>
        <source>QFileSortDialog</source>
        <translation>QFileSortDialog</translation>
    </message>
    <message>
        <source>按文件名</source>
        <translation>Per nome</translation>
    </message>
    <message>
        <source>按文件类型</source>
        <translation>Per tipo</translation>
    </message>
    <message>
        <source>按大小</source>
        <translation>Per dimensione</translation>
    </message>
    <message>
        <source>按修改时间</source>
        <translation>Per data di modifica</translation>
    </message>
    <message>
        <source>升序</source>
        <translation>Crescente</translation>
    </message>
    <message>
        <source>降序</source>
        <translation>Decrescente</translation>
    </message>
</context>
<context>
    <name>QFileSortItemWidget</name>
    <message>
        <source>QFileSortItemWidget</source>
        <translation>QFileSortItemWidget</translation>
    </message>
    <message>
        <source>按文件名</source>
        <translation>Per nome</translation>
    </message>
</context>
<context>
    <name>QFilelistDialog</name>
    <message>
        <source>QFilelistDialog</source>
        <translation>QFilelistDialog</translation>
    </message>
    <message>
        <source>选择文件</source>
        <translation>Seleziona file</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>该路径不存在</source>
        <translation>Questo percorso non esiste.</translation>
    </message>
    <message>
        <source>文件路径不存在，请刷新列表</source>
        <translation>Il percorso del file non esiste più. Aggiornare l’elenco.</translation>
    </message>
    <message>
        <source>文件已被更改，请重新选择</source>
        <translation>Il file è stato modificato. Selezionarlo di nuovo.</translation>
    </message>
</context>
<context>
    <name>QFirmwareUpdateDialog</name>
    <message>
        <source>固件更新</source>
        <translation>Aggiornamento firmware</translation>
    </message>
    <message>
        <source>步骤一
请在官网下载对应的升级包</source>
        <translation>Passo 1
Scaricare il pacchetto di aggiornamento corrispondente dal sito web ufficiale.</translation>
    </message>
    <message>
        <source>仅适用于设备信息如右图所示的设备
路径：设置&gt;系统设置&gt;设备信息</source>
        <translation>Solo per i dispositivi le cui informazioni corrispondono all’immagine a destra.
Percorso: Impostazioni &gt; Impostazioni di sistema &gt; Informazioni dispositivo</translation>
    </message>
    <message>
        <source>取消1</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>下一步</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>步骤二
连接设备，升级过程中请勿断开链接</source>
        <translation>Passo 2
Collegare il dispositivo e non scollegarlo durante l’aggiornamento.</translation>
    </message>
    <message>
        <source>上一步</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>请连接设备</source>
        <translation>Collegare il dispositivo</translation>
    </message>
    <message>
        <source>步骤三
上传从官网下载的固件包</source>
        <translation>Passo 3
Caricare il pacchetto firmware scaricato dal sito web ufficiale.</translation>
    </message>
    <message>
        <source>上传固件包</source>
        <translation>Carica</translation>
    </message>
    <message>
        <source>选择文件</source>
        <translation>Seleziona file</translation>
    </message>
    <message>
        <source>所有文件 (*.zip)</source>
        <translation>Tutti i file (*.zip)</translation>
    </message>
    <message>
        <source>固件更新中...</source>
        <translation>Aggiornamento in corso...</translation>
    </message>
    <message>
        <source>固件包解压失败！</source>
        <translation>Impossibile decomprimere il pacchetto firmware.</translation>
    </message>
    <message>
        <source>固件包校验失败！</source>
        <translation>Verifica del pacchetto firmware non riuscita.</translation>
    </message>
    <message>
        <source>设备未连接！</source>
        <translation>Il dispositivo non è collegato.</translation>
    </message>
    <message>
        <source>设备连接异常！</source>
        <translation>La connessione al dispositivo presenta un’anomalia.</translation>
    </message>
    <message>
        <source>升级数据异常，请重新插拔设备再升级！</source>
        <translation>Dati di aggiornamento non validi. Scollegare e ricollegare il dispositivo prima di ripetere l’aggiornamento.</translation>
    </message>
    <message>
        <source>固件升级文件缺失！</source>
        <translation>Il file di aggiornamento del firmware è mancante.</translation>
    </message>
    <message>
        <source>固件更新中.</source>
        <translation>Aggiornamento in corso.</translation>
    </message>
    <message>
        <source>固件更新中..</source>
        <translation>Aggiornamento in corso..</translation>
    </message>
</context>
<context>
    <name>QFullScreenShow</name>
    <message>
        <source>QFullScreenShow</source>
        <translation>QFullScreenShow</translation>
    </message>
</context>
<context>
    <name>QFusionDistanceDialog</name>
    <message>
        <source>QFusionDistanceDialog</source>
        <translation>QFusionDistanceDialog</translation>
    </message>
    <message>
        <source>融合距离</source>
        <translation>Distanza di fusione</translation>
    </message>
    <message>
        <source>4.0m</source>
        <translation>4.0m</translation>
    </message>
</context>
<context>
    <name>QImageDisplayWidget</name>
    <message>
        <source>上传LOGO</source>
        <translation>Carica logo</translation>
    </message>
    <message>
        <source>请选择小于 5MB 的 PNG、JPG 、bmp的文件格式</source>
        <translation>Selezionare un file PNG, JPG o BMP inferiore a 5 MB.</translation>
    </message>
    <message>
        <source>添加热成像</source>
        <translation>Aggiungi immagine termica</translation>
    </message>
    <message>
        <source>添加图片</source>
        <translation>Aggiungi immagine</translation>
    </message>
    <message>
        <source>替换</source>
        <translation>Sostituisci</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>图片加载中…</source>
        <translation>Caricamento immagine…</translation>
    </message>
</context>
<context>
    <name>QMeasureMenuItemWidget</name>
    <message>
        <source>发射率</source>
        <translation>Emissività</translation>
    </message>
    <message>
        <source>环境温度</source>
        <translation>Temperatura ambiente</translation>
    </message>
    <message>
        <source>距离</source>
        <translation>Distanza</translation>
    </message>
</context>
<context>
    <name>QMeasureParamDialog</name>
    <message>
        <source>自定义</source>
        <translation>Personalizzato</translation>
    </message>
    <message>
        <source>人体皮肤</source>
        <translation>Pelle umana</translation>
    </message>
    <message>
        <source>印刷电路板</source>
        <translation>Circuito stampato</translation>
    </message>
    <message>
        <source>水泥混凝土</source>
        <translation>Calcestruzzo</translation>
    </message>
    <message>
        <source>陶瓷</source>
        <translation>Ceramica</translation>
    </message>
    <message>
        <source>橡胶</source>
        <translation>Gomma</translation>
    </message>
    <message>
        <source>油漆</source>
        <translation>Vernice</translation>
    </message>
    <message>
        <source>木材</source>
        <translation>Legno</translation>
    </message>
    <message>
        <source>沥青</source>
        <translation>Asfalto</translation>
    </message>
    <message>
        <source>砖</source>
        <translation>Mattone</translation>
    </message>
    <message>
        <source>沙</source>
        <translation>Sabbia</translation>
    </message>
    <message>
        <source>土壤</source>
        <translation>Terreno</translation>
    </message>
    <message>
        <source>棉布</source>
        <translation>Tessuto di cotone</translation>
    </message>
    <message>
        <source>纸</source>
        <translation>Carta</translation>
    </message>
    <message>
        <source>水</source>
        <translation>Acqua</translation>
    </message>
</context>
<context>
    <name>QMeasureParamEditDialog</name>
    <message>
        <source>自定义发射率</source>
        <translation>Emissività personalizzata</translation>
    </message>
    <message>
        <source>请输入0.01～1的区间</source>
        <translation>Inserire un valore compreso tra 0.01 e 1.</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>环境温度</source>
        <translation>Temperatura ambiente</translation>
    </message>
    <message>
        <source>距离</source>
        <translation>Distanza</translation>
    </message>
    <message>
        <source>请输入0.3m~5m的区间</source>
        <translation>Inserire un valore compreso tra 0.3 m e 5 m.</translation>
    </message>
    <message>
        <source>请输入%1%2～%3%4的区间</source>
        <translation>Inserire un valore compreso tra %1%2 e %3%4.</translation>
    </message>
</context>
<context>
    <name>QOfflineAnalysisWidget</name>
    <message>
        <source>QOfflineAnalysisWidget</source>
        <translation>QOfflineAnalysisWidget</translation>
    </message>
    <message>
        <source>离线分析</source>
        <translation>Analisi offline</translation>
    </message>
    <message>
        <source>图片</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>视频</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>暂无图片</source>
        <translation>Nessuna foto</translation>
    </message>
    <message>
        <source>暂无视频</source>
        <translation>Nessun video</translation>
    </message>
    <message>
        <source>暂无离线文件</source>
        <translation>Nessun file offline</translation>
    </message>
    <message>
        <source>请在素材库中选择文件</source>
        <translation>Scegliere i file nella libreria multimediale.</translation>
    </message>
    <message>
        <source>区域温度 ℃</source>
        <translation>Temperatura area ℃</translation>
    </message>
    <message>
        <source>对比分析</source>
        <translation>Confronto</translation>
    </message>
    <message>
        <source>区域温度 %1</source>
        <translation>Temperatura area %1</translation>
    </message>
    <message>
        <source>区域温度 %1(%2)</source>
        <translation>Temperatura area %1(%2)</translation>
    </message>
    <message>
        <source>导入文件成功</source>
        <translation>File importati</translation>
    </message>
    <message>
        <source>没有新文件导入</source>
        <translation>Nessun nuovo file da importare</translation>
    </message>
    <message>
        <source>图片加载失败</source>
        <translation>Impossibile caricare la foto.</translation>
    </message>
    <message>
        <source>暂不支持视频的对比分析，请更换为图片素材</source>
        <translation>Il confronto dei video non è ancora supportato. Scegliere una foto.</translation>
    </message>
    <message>
        <source>图片保存成功</source>
        <translation>Foto salvata</translation>
    </message>
    <message>
        <source>图片保存失败</source>
        <translation>Impossibile salvare la foto.</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Salva con nome</translation>
    </message>
    <message>
        <source>当前图片没有温度数据</source>
        <translation>Questa foto non contiene dati di temperatura.</translation>
    </message>
    <message>
        <source>请选择保存目录</source>
        <translation>Scegliere una cartella di destinazione.</translation>
    </message>
    <message>
        <source>导出成功</source>
        <translation>Esportazione riuscita</translation>
    </message>
    <message>
        <source>导出失败</source>
        <translation>Esportazione non riuscita</translation>
    </message>
    <message>
        <source>是否保存对“%1”的更改？</source>
        <translation>Salvare le modifiche a “%1”?</translation>
    </message>
    <message>
        <source>视频加载失败</source>
        <translation>Impossibile caricare il video</translation>
    </message>
    <message>
        <source>“%1”为只读文件，无法保存，请另存为</source>
        <translation>“%1” è di sola lettura e non può essere sovrascritto; salvalo come nuovo file</translation>
    </message>
    <message>
        <source>“%1”已被删除或移走，请选择保存的位置</source>
        <translation>“%1” è stato eliminato o spostato; scegliere dove salvarlo</translation>
    </message>
    <message>
        <source>找不到图片文件</source>
        <translation>File della foto non trovato</translation>
    </message>
    <message>
        <source>请在列表中选择其他文件</source>
        <translation>Scegliere un altro file nell’elenco.</translation>
    </message>
</context>
<context>
    <name>QOnlineAnalysisWidget</name>
    <message>
        <source>QOnlineAnalysisWidget</source>
        <translation>QOnlineAnalysisWidget</translation>
    </message>
    <message>
        <source>在线分析</source>
        <translation>Analisi live</translation>
    </message>
    <message>
        <source>暂无在线设备，请先连接设备</source>
        <translation>Nessuna termocamera collegata. Collegare prima una termocamera.</translation>
    </message>
    <message>
        <source>暂无在线设备</source>
        <translation>Nessuna termocamera collegata</translation>
    </message>
    <message>
        <source>请先连接在线设备即可在线分析</source>
        <translation>Collegare una termocamera per avviare l’analisi dal vivo.</translation>
    </message>
    <message>
        <source>设备正在加载中...</source>
        <translation>Caricamento termocamera...</translation>
    </message>
    <message>
        <source>伪彩</source>
        <translation>Tavolozza</translation>
    </message>
    <message>
        <source>白热</source>
        <translation>Bianco caldo</translation>
    </message>
    <message>
        <source>区域温度 ℃</source>
        <translation>Temperatura area ℃</translation>
    </message>
    <message>
        <source>对比分析</source>
        <translation>Confronto</translation>
    </message>
    <message>
        <source>彩虹</source>
        <translation>Arcobaleno</translation>
    </message>
    <message>
        <source>丛林</source>
        <translation>Giungla</translation>
    </message>
    <message>
        <source>黑热</source>
        <translation>Nero caldo</translation>
    </message>
    <message>
        <source>红热</source>
        <translation>Rosso caldo</translation>
    </message>
    <message>
        <source>极光</source>
        <translation>Artico</translation>
    </message>
    <message>
        <source>金光</source>
        <translation>Rosso dorato</translation>
    </message>
    <message>
        <source>铁红</source>
        <translation>Ferro</translation>
    </message>
    <message>
        <source>微光</source>
        <translation>Luce tenue</translation>
    </message>
    <message>
        <source>医疗</source>
        <translation>Medicale</translation>
    </message>
    <message>
        <source>暂不支持视频的对比分析，请更换为图片素材</source>
        <translation>Il confronto dei video non è ancora supportato. Scegliere una foto.</translation>
    </message>
    <message>
        <source>区域温度 %1</source>
        <translation>Temperatura area %1</translation>
    </message>
    <message>
        <source>区域温度 %1(%2)</source>
        <translation>Temperatura area %1(%2)</translation>
    </message>
    <message>
        <source>设备正在加载中.</source>
        <translation>Caricamento termocamera.</translation>
    </message>
    <message>
        <source>设备正在加载中..</source>
        <translation>Caricamento termocamera..</translation>
    </message>
    <message>
        <source>设备视频流中断，请重新连接设备</source>
        <translation>La termocamera ha smesso di inviare immagini. Ricollegare la termocamera.</translation>
    </message>
    <message>
        <source>拍照失败</source>
        <translation>Impossibile scattare la foto.</translation>
    </message>
    <message>
        <source>图片已保存到素材库“Photo”</source>
        <translation>Foto salvata nella cartella “Photo” della libreria multimediale</translation>
    </message>
    <message>
        <source>视频已保存到素材库“Photo”</source>
        <translation>Video salvato nella cartella “Photo” della libreria multimediale</translation>
    </message>
    <message>
        <source>录像失败</source>
        <translation>Registrazione video non riuscita.</translation>
    </message>
    <message>
        <source>手动快门</source>
        <translation>Otturatore manuale</translation>
    </message>
    <message>
        <source>手动快门失败</source>
        <translation>Otturatore manuale non riuscito.</translation>
    </message>
    <message>
        <source>切换测温档位失败</source>
        <translation>Impossibile cambiare il campo di misura.</translation>
    </message>
    <message>
        <source>切换高温</source>
        <translation>Passato al campo di misura alto</translation>
    </message>
    <message>
        <source>切换低温</source>
        <translation>Passato al campo di misura basso</translation>
    </message>
    <message>
        <source>请勿频繁操作</source>
        <translation>Attendere un momento prima di ripetere l’operazione.</translation>
    </message>
    <message>
        <source>相机登录未配置</source>
        <translation>L’accesso della termocamera non è configurato</translation>
    </message>
    <message>
        <source>请重新安装软件以恢复相机的登录设置</source>
        <translation>Reinstallare il programma per ripristinare l’accesso della termocamera</translation>
    </message>
    <message>
        <source>缺少温度校正表，温度未经校正</source>
        <translation>Mancano le tabelle di correzione della temperatura; le temperature non sono corrette</translation>
    </message>
    <message>
        <source>相机驱动文件缺失</source>
        <translation>Manca il file del driver della termocamera</translation>
    </message>
    <message>
        <source>请重新安装软件以恢复文件 %1</source>
        <translation>Reinstallare il programma per ripristinare %1</translation>
    </message>
    <message>
        <source>程序文件夹路径过长</source>
        <translation>Il percorso della cartella del programma è troppo lungo</translation>
    </message>
    <message>
        <source>请将软件安装到路径不超过 %1 字节的文件夹</source>
        <translation>Installare il programma in una cartella il cui percorso non superi %1 byte</translation>
    </message>
    <message>
        <source>相机驱动文件缺失：%1</source>
        <translation>File del driver della termocamera mancante: %1</translation>
    </message>
    <message>
        <source>程序文件夹路径过长，此相机最多支持 %1 字节</source>
        <translation>Il percorso della cartella del programma è troppo lungo per questa termocamera (al massimo %1 byte)</translation>
    </message>
    <message>
        <source>相机驱动文件无法加载</source>
        <translation>Impossibile caricare il file del driver della fotocamera</translation>
    </message>
    <message>
        <source>相机驱动文件无法加载：%1</source>
        <translation>Impossibile caricare il file del driver della fotocamera: %1</translation>
    </message>
    <message>
        <source>相机无法打开</source>
        <translation>Impossibile aprire la termocamera</translation>
    </message>
    <message>
        <source>相机未响应登录</source>
        <translation>La termocamera non risponde all’accesso</translation>
    </message>
    <message>
        <source>请拔下相机后重新连接</source>
        <translation>Scollegare la termocamera e ricollegarla</translation>
    </message>
    <message>
        <source>相机未响应登录，请拔下相机后重新连接</source>
        <translation>La termocamera non risponde all’accesso; scollegarla e ricollegarla</translation>
    </message>
    <message>
        <source>已跳过无法打开的相机 %1：%2</source>
        <translation>%1 è stata saltata perché non può essere aperta: %2</translation>
    </message>
    <message>
        <source>切换伪彩失败</source>
        <translation>Impossibile cambiare la tavolozza.</translation>
    </message>
    <message>
        <source>视频已保存到素材库“Photo”，但未能写入时长，仍可播放</source>
        <translation>Video salvato nella cartella “Photo” della libreria senza la durata; si può riprodurre</translation>
    </message>
    <message>
        <source>相机未激活</source>
        <translation>La termocamera non è attivata</translation>
    </message>
    <message>
        <source>相机登录密码错误</source>
        <translation>Password di accesso della termocamera errata</translation>
    </message>
    <message>
        <source>相机登录已锁定 %1 秒</source>
        <translation>L’accesso alla termocamera è bloccato per %1 s</translation>
    </message>
    <message>
        <source>相机拒绝登录</source>
        <translation>La termocamera ha rifiutato l’accesso</translation>
    </message>
    <message>
        <source>请先激活相机后重新连接</source>
        <translation>Attivare la termocamera, quindi ricollegarla</translation>
    </message>
    <message>
        <source>请检查相机的登录密码设置后重新连接相机</source>
        <translation>Controllare l’impostazione della password di accesso della termocamera, quindi ricollegare la termocamera</translation>
    </message>
    <message>
        <source>请在锁定结束后重新连接相机</source>
        <translation>Ricollegare la termocamera al termine del blocco</translation>
    </message>
    <message>
        <source>登陆错误：请先激活设备</source>
        <translation>Errore di accesso: attivare prima il dispositivo</translation>
    </message>
    <message>
        <source>用户名密码错误!还剩%1次尝试机会</source>
        <translation>Nome utente o password errati! Tentativi rimasti: %1</translation>
    </message>
    <message>
        <source>用户被锁定，剩余锁定时间%1秒</source>
        <translation>L’utente è bloccato, tempo di blocco rimanente: %1 s</translation>
    </message>
    <message>
        <source>相机拒绝登录，请拔下相机后重新连接</source>
        <translation>La termocamera ha rifiutato l’accesso; scollegarla e ricollegarla</translation>
    </message>
    <message>
        <source>相机画面停止，已重新启动相机</source>
        <translation>La termocamera ha smesso di inviare immagini ed è stata riavviata</translation>
    </message>
    <message>
        <source>相机视频流中断，正在重新打开相机</source>
        <translation>Il flusso della termocamera si è interrotto; la termocamera viene riaperta</translation>
    </message>
    <message>
        <source>正在关闭上一台相机...</source>
        <translation>Chiusura della termocamera precedente...</translation>
    </message>
    <message>
        <source>视频已保存到素材库“Photo”，但磁盘写入过慢，丢失了 %1 帧画面</source>
        <translation>Video salvato nella cartella “Photo” della libreria multimediale, ma il disco era troppo lento: %1 immagini perse</translation>
    </message>
    <message>
        <source>相机的双光标定不可用，融合模式和可见光模式已关闭</source>
        <translation>La calibrazione bispettrale non è utilizzabile; le modalità di fusione e quella visibile sono disattivate</translation>
    </message>
    <message>
        <source>录像失败，已录下的部分保存在素材库“Photo”：%1</source>
        <translation>Registrazione video non riuscita; la parte registrata è nella cartella “Photo” della libreria multimediale: %1</translation>
    </message>
    <message>
        <source>温度校正文件无法使用：%1，温度未经校正</source>
        <translation>Impossibile usare il file di correzione della temperatura %1; le temperature non sono corrette</translation>
    </message>
</context>
<context>
    <name>QPhotoFileItemByER</name>
    <message>
        <source>QPhotoFileItemByER</source>
        <translation>QPhotoFileItemByER</translation>
    </message>
</context>
<context>
    <name>QPhotoModeDialog</name>
    <message>
        <source>QPhotoModeDialog</source>
        <translation>QPhotoModeDialog</translation>
    </message>
    <message>
        <source>双光1</source>
        <translation>Bispettrale 1</translation>
    </message>
    <message>
        <source>双光2</source>
        <translation>Bispettrale 2</translation>
    </message>
    <message>
        <source>红外</source>
        <translation>Infrarosso</translation>
    </message>
    <message>
        <source>可见光</source>
        <translation>Visibile</translation>
    </message>
    <message>
        <source>配准</source>
        <translation>Allineamento</translation>
    </message>
</context>
<context>
    <name>QReportEditorDialog</name>
    <message>
        <source>报告编辑器</source>
        <translation>Editor di rapporti</translation>
    </message>
    <message>
        <source>删除元素</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>导出文档</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>元素</source>
        <translation>Elemento</translation>
    </message>
    <message>
        <source>图像</source>
        <translation>Immagine</translation>
    </message>
    <message>
        <source>红外图</source>
        <translation>Immagine termica</translation>
    </message>
    <message>
        <source>图片</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>文字</source>
        <translation>Testo</translation>
    </message>
    <message>
        <source>标题</source>
        <translation>Titolo 1</translation>
    </message>
    <message>
        <source>副标题</source>
        <translation>Titolo 2</translation>
    </message>
    <message>
        <source>正文</source>
        <translation>Testo</translation>
    </message>
    <message>
        <source>图表</source>
        <translation>Grafico</translation>
    </message>
    <message>
        <source>柱状图</source>
        <translation>Grafico a colonne</translation>
    </message>
    <message>
        <source>折线图</source>
        <translation>Grafico a linee</translation>
    </message>
    <message>
        <source>表格</source>
        <translation>Tabella</translation>
    </message>
    <message>
        <source>温度信息</source>
        <translation>Dati di temperatura</translation>
    </message>
    <message>
        <source>环境参数</source>
        <translation>Param. ambientali</translation>
    </message>
    <message>
        <source>设备信息</source>
        <translation>Info dispositivo</translation>
    </message>
    <message>
        <source>页面设置</source>
        <translation>Imposta pagina</translation>
    </message>
    <message>
        <source>标题1</source>
        <translation>Titolo</translation>
    </message>
    <message>
        <source>热成像</source>
        <translation>Immagine termica</translation>
    </message>
    <message>
        <source>字体设置</source>
        <translation>Carattere</translation>
    </message>
    <message>
        <source>宋体</source>
        <translation>SimSun</translation>
    </message>
    <message>
        <source>16</source>
        <translation>16</translation>
    </message>
    <message>
        <source>对齐</source>
        <translation>Allineamento</translation>
    </message>
    <message>
        <source>关联热成像</source>
        <translation>Associa immagine termica</translation>
    </message>
    <message>
        <source>请选择</source>
        <translation>Selezionare</translation>
    </message>
    <message>
        <source>请选择区域</source>
        <translation>Selezionare un’area</translation>
    </message>
    <message>
        <source>显示表头</source>
        <translation>Mostra intestazione</translation>
    </message>
    <message>
        <source>最高温</source>
        <translation>Max.</translation>
    </message>
    <message>
        <source>平均温</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>最低温</source>
        <translation>Min.</translation>
    </message>
    <message>
        <source>发射率</source>
        <translation>Emissività</translation>
    </message>
    <message>
        <source>环境温度</source>
        <translation>Temperatura ambiente</translation>
    </message>
    <message>
        <source>距离</source>
        <translation>Distanza</translation>
    </message>
    <message>
        <source>设备型号</source>
        <translation>Modello dispositivo</translation>
    </message>
    <message>
        <source>分辨率</source>
        <translation>Risoluzione</translation>
    </message>
    <message>
        <source>时间</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>文件打开失败</source>
        <translation>Impossibile aprire il file.</translation>
    </message>
    <message>
        <source>已存在相同的名称，请更换名称</source>
        <translation>Questo nome esiste già. Sceglierne un altro.</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Salvataggio non riuscito</translation>
    </message>
    <message>
        <source>是否保存对“%1”的更改？</source>
        <translation>Salvare le modifiche a “%1”?</translation>
    </message>
    <message>
        <source>PDF文件 (*.pdf)</source>
        <translation>File PDF (*.pdf)</translation>
    </message>
    <message>
        <source>导出失败</source>
        <translation>Esportazione non riuscita</translation>
    </message>
    <message>
        <source>导出成功</source>
        <translation>Esportazione riuscita</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Salvato</translation>
    </message>
    <message>
        <source>选择图片</source>
        <translation>Inserisci immagine</translation>
    </message>
    <message>
        <source>图片文件 (*.png *.jpg *.jpeg *.bmp)</source>
        <translation>Immagini (*.png *.jpg *.jpeg *.bmp)</translation>
    </message>
    <message>
        <source>文件中的图片过大，无法打开</source>
        <translation>Le immagini di questo file sono troppo grandi per aprirlo.</translation>
    </message>
    <message>
        <source>已保存，但未能保存封面图片</source>
        <translation>Salvato senza immagine di copertina</translation>
    </message>
    <message>
        <source>文件中有部分内容无法读取，保存覆盖此文件将丢失这些内容</source>
        <translation>Alcune parti di questo file non sono leggibili; sovrascrivendolo andrebbero perse</translation>
    </message>
    <message>
        <source>“%1”中有部分内容无法读取，保存将覆盖此文件并丢失这些内容；“另存为”可保留原文件。是否保存？</source>
        <translation>Alcune parti di «%1» non sono leggibili. Salvando, il file viene sostituito e vanno perse; «Salva con nome» conserva l’originale. Salvare?</translation>
    </message>
    <message>
        <source>模板中有部分内容无法读取，新报告中不含这些内容</source>
        <translation>Alcune parti del modello non sono leggibili; il nuovo rapporto non le contiene</translation>
    </message>
    <message>
        <source>保存失败：文件为只读</source>
        <translation>Salvataggio non riuscito: il file è di sola lettura</translation>
    </message>
    <message>
        <source>图片过大，无法使用</source>
        <translation>L’immagine è troppo grande per essere usata</translation>
    </message>
    <message>
        <source>图片无法读取，无法使用</source>
        <translation>L’immagine non può essere letta e non viene usata</translation>
    </message>
    <message>
        <source>文件过大，无法打开</source>
        <translation>Il file è troppo grande per essere aperto</translation>
    </message>
    <message>
        <source>照片无法读取，请重新选择</source>
        <translation>Impossibile leggere la foto. Selezionare di nuovo.</translation>
    </message>
    <message>
        <source>报告最多可含%1个元素</source>
        <translation>Un rapporto contiene al massimo %1 elementi</translation>
    </message>
    <message>
        <source>正在读取...</source>
        <translation>Lettura in corso...</translation>
    </message>
</context>
<context>
    <name>QReportGraphicsView</name>
    <message>
        <source>Temperature Report</source>
        <translation>Temperature Report</translation>
    </message>
    <message>
        <source>双击编辑标题</source>
        <translation>Doppio clic per modificare il titolo 1</translation>
    </message>
    <message>
        <source>双击编辑副标题</source>
        <translation>Doppio clic per modificare il titolo 2</translation>
    </message>
    <message>
        <source>双击编辑正文</source>
        <translation>Doppio clic per modificare il corpo del testo</translation>
    </message>
    <message>
        <source>源自: </source>
        <translation>Origine: </translation>
    </message>
</context>
<context>
    <name>QReportPdfFileDialog</name>
    <message>
        <source>名称过长</source>
        <translation>Il nome è troppo lungo.</translation>
    </message>
</context>
<context>
    <name>QRulerItemWidget</name>
    <message>
        <source>0℃</source>
        <translation>0℃</translation>
    </message>
</context>
<context>
    <name>QSelectIrPhotoDialog</name>
    <message>
        <source>请先插入红外图</source>
        <translation>Inserire prima un’immagine termica.</translation>
    </message>
</context>
<context>
    <name>QSelectIrPhotoItemWidget</name>
    <message>
        <source>QSelectIrPhotoItemWidget</source>
        <translation>QSelectIrPhotoItemWidget</translation>
    </message>
</context>
<context>
    <name>QServerUser</name>
    <message>
        <source>更新服务在%1秒内没有应答</source>
        <translation>Il servizio di aggiornamento non ha risposto entro %1 s</translation>
    </message>
    <message>
        <source>更新服务的应答无法识别</source>
        <translation>Impossibile leggere la risposta del servizio di aggiornamento</translation>
    </message>
    <message>
        <source>更新服务返回错误%1</source>
        <translation>Il servizio di aggiornamento ha risposto con l'errore %1</translation>
    </message>
    <message>
        <source>更新服务以HTTP状态%1应答</source>
        <translation>Il servizio di aggiornamento ha risposto con lo stato HTTP %1</translation>
    </message>
    <message>
        <source>更新服务以HTTP状态%1（%2）应答</source>
        <translation>Il servizio di aggiornamento ha risposto con lo stato HTTP %1 (%2)</translation>
    </message>
    <message>
        <source>更新服务拒绝了连接</source>
        <translation>Il servizio di aggiornamento ha rifiutato la connessione</translation>
    </message>
    <message>
        <source>更新服务在应答前关闭了连接</source>
        <translation>Il servizio di aggiornamento ha chiuso la connessione prima di rispondere</translation>
    </message>
    <message>
        <source>找不到更新服务的服务器</source>
        <translation>Il server del servizio di aggiornamento non è stato trovato</translation>
    </message>
    <message>
        <source>连接更新服务超时</source>
        <translation>La connessione al servizio di aggiornamento è scaduta</translation>
    </message>
    <message>
        <source>无法与更新服务建立安全连接（证书不受信任或无效）</source>
        <translation>Impossibile stabilire una connessione sicura con il servizio di aggiornamento (il suo certificato non è attendibile o non è valido)</translation>
    </message>
    <message>
        <source>网络不可用</source>
        <translation>La rete non è disponibile</translation>
    </message>
    <message>
        <source>代理服务器出错（%1）</source>
        <translation>Errore del server proxy (%1)</translation>
    </message>
    <message>
        <source>网络错误（%1）</source>
        <translation>Errore di rete (%1)</translation>
    </message>
</context>
<context>
    <name>QSettingDialog</name>
    <message>
        <source>QSettingDialog</source>
        <translation>QSettingDialog</translation>
    </message>
    <message>
        <source>测量参数</source>
        <translation>Parametri di misura</translation>
    </message>
    <message>
        <source>软件更新</source>
        <translation>Aggiorna software</translation>
    </message>
    <message>
        <source>固件更新</source>
        <translation>Aggiornamento firmware</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>使用帮助</source>
        <translation>Guida</translation>
    </message>
    <message>
        <source>温度单位</source>
        <translation>Unità di temperatura</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>当前软件有新版本，请到官网下载最新版本！</source>
        <translation>È disponibile una nuova versione del software. Scaricare l’ultima versione dal sito web ufficiale.</translation>
    </message>
    <message>
        <source>当前软件是最新版本，无需更新！</source>
        <translation>Il software è aggiornato, non è necessario alcun aggiornamento.</translation>
    </message>
    <message>
        <source>未设置更新服务，未检查更新。</source>
        <translation>Nessun servizio di aggiornamento è configurato, quindi non è stato verificato nulla.</translation>
    </message>
    <message>
        <source>更新服务的设置不完整，缺少%1，未检查更新。</source>
        <translation>Il servizio di aggiornamento non è configurato del tutto (manca %1), quindi non è stato verificato nulla.</translation>
    </message>
    <message>
        <source>检查更新失败：%1</source>
        <translation>Controllo degli aggiornamenti non riuscito: %1</translation>
    </message>
</context>
<context>
    <name>QTempValueItemWidget</name>
    <message>
        <source>C1</source>
        <translation>C1</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
</context>
<context>
    <name>QTempValueWidget</name>
    <message>
        <source>QTempValueWidget</source>
        <translation>QTempValueWidget</translation>
    </message>
    <message>
        <source>区域温度 ℃（文件名）</source>
        <translation>Temperatura area ℃ (nome file)</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>最高</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>平均</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>最低</source>
        <translation>Min</translation>
    </message>
</context>
<context>
    <name>QTemplateSelectDialog</name>
    <message>
        <source>选择模板</source>
        <translation>Seleziona modello</translation>
    </message>
    <message>
        <source>新建空白</source>
        <translation>Vuoto</translation>
    </message>
    <message>
        <source>我的模板</source>
        <translation>I miei modelli</translation>
    </message>
</context>
<context>
    <name>QTipMessageBoxByER</name>
    <message>
        <source>重命名</source>
        <translation>Rinomina</translation>
    </message>
    <message>
        <source>取消1</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>确定1</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>不保存</source>
        <translation>Non salvare</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>另存为报告</source>
        <translation>Salva come rapporto</translation>
    </message>
    <message>
        <source>请输入文件名称</source>
        <translation>Inserire il nome del file.</translation>
    </message>
    <message>
        <source>文件位置</source>
        <translation>Percorso</translation>
    </message>
    <message>
        <source>另存为模板</source>
        <translation>Salva come modello</translation>
    </message>
    <message>
        <source>首页/报告/模板/</source>
        <translation>Home/Rapporti/Modelli/</translation>
    </message>
    <message>
        <source>首页/报告/报告/</source>
        <translation>Home/Rapporti/Rapporti/</translation>
    </message>
    <message>
        <source>名称过长</source>
        <translation>Il nome è troppo lungo.</translation>
    </message>
    <message>
        <source>文件名无效</source>
        <translation>Nome file non valido</translation>
    </message>
</context>
<context>
    <name>QUpgradeProgressBar</name>
    <message>
        <source>正在上传 0%</source>
        <translation>Caricamento 0%</translation>
    </message>
    <message>
        <source>正在上传 %1%</source>
        <translation>Caricamento %1%</translation>
    </message>
</context>
<context>
    <name>QUpgradeTip</name>
    <message>
        <source>固件更新</source>
        <translation>Aggiornamento firmware</translation>
    </message>
    <message>
        <source>固件更新成功</source>
        <translation>Aggiornamento riuscito</translation>
    </message>
    <message>
        <source>升级成功，快去体验新变化</source>
        <translation>Il firmware è stato aggiornato correttamente. Ora è possibile provare le novità.</translation>
    </message>
    <message>
        <source>我知道了</source>
        <translation>Ho capito</translation>
    </message>
    <message>
        <source>固件更新失败</source>
        <translation>Aggiornamento non riuscito</translation>
    </message>
</context>
<context>
    <name>QVideoMenuDialog</name>
    <message>
        <source>QVideoMenuDialog</source>
        <translation>QVideoMenuDialog</translation>
    </message>
    <message>
        <source>-20-
150℃</source>
        <translation>-20-
150℃</translation>
    </message>
    <message>
        <source>00:00:00</source>
        <translation>00:00:00</translation>
    </message>
    <message>
        <source>拍照</source>
        <translation>Scatta foto</translation>
    </message>
    <message>
        <source>录像</source>
        <translation>Registra video</translation>
    </message>
    <message>
        <source>手动快门</source>
        <translation>Otturatore manuale</translation>
    </message>
    <message>
        <source>切换测温档位</source>
        <translation>Cambia campo di misura</translation>
    </message>
    <message>
        <source>图像模式</source>
        <translation>Modalità immagine</translation>
    </message>
</context>
<context>
    <name>QVideoViewWidget</name>
    <message>
        <source>QVideoViewWidget</source>
        <translation>QVideoViewWidget</translation>
    </message>
    <message>
        <source>添加对比素材</source>
        <translation>Aggiungi file da confrontare</translation>
    </message>
    <message>
        <source>全屏</source>
        <translation>Schermo intero</translation>
    </message>
    <message>
        <source>对比分析</source>
        <translation>Confronto</translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <source>设置文件无法读取，已另存为 %1</source>
        <translation>Il file delle impostazioni non è leggibile ed è stato conservato come %1</translation>
    </message>
    <message>
        <source>已使用默认设置</source>
        <translation>Impostazioni predefinite in uso</translation>
    </message>
    <message>
        <source>已使用可读取的设置</source>
        <translation>Impostazioni leggibili in uso</translation>
    </message>
    <message>
        <source>设置文件无法读取，也无法另存；更改的设置不会保留</source>
        <translation>Il file delle impostazioni non è leggibile né copiabile; le modifiche non verranno conservate</translation>
    </message>
    <message>
        <source>设置文件无法读取；更改的设置不会保留</source>
        <translation>Il file delle impostazioni non è leggibile; le modifiche non verranno conservate</translation>
    </message>
    <message>
        <source>设置无法保存</source>
        <translation>Impossibile salvare le impostazioni</translation>
    </message>
    <message>
        <source>设置文件无法写入；更改的设置不会保留</source>
        <translation>Il file delle impostazioni non è scrivibile; le modifiche non verranno conservate</translation>
    </message>
    <message>
        <source>录像已恢复</source>
        <translation>Registrazioni recuperate</translation>
    </message>
    <message>
        <source>上次运行中断的录像已完成，保存在素材库“Photo”：%1</source>
        <translation>Le registrazioni interrotte all'ultima chiusura del programma sono state completate e si trovano nella cartella “Photo” della libreria multimediale: %1</translation>
    </message>
    <message>
        <source>单实例保护已关闭</source>
        <translation>La protezione a istanza singola è disattivata</translation>
    </message>
    <message>
        <source>实例文件夹 %1 无法使用，本次启动无法阻止程序同时运行多次</source>
        <translation>La cartella dell'istanza %1 non può essere usata: questo avvio non può impedire che il programma venga eseguito più volte contemporaneamente</translation>
    </message>
    <message>
        <source>上次运行中断、没有可用内容的录像文件已删除：%1</source>
        <translation>I file di registrazione interrotti all'ultima chiusura del programma, privi di contenuto utilizzabile, sono stati eliminati: %1</translation>
    </message>
    <message>
        <source>上次运行中断的录像无法读取或无法完成，已原样保留：%1</source>
        <translation>Non è stato possibile leggere o completare le registrazioni interrotte all'ultima chiusura del programma; sono state conservate così come sono: %1</translation>
    </message>
    <message>
        <source>中断的录像</source>
        <translation>Registrazioni interrotte</translation>
    </message>
    <message>
        <source>不保存日志</source>
        <translation>Nessun registro salvato</translation>
    </message>
    <message>
        <source>日志文件 %1 无法使用，本次运行不保存日志</source>
        <translation>Il file di registro %1 non può essere usato: in questa esecuzione non viene salvato alcun registro</translation>
    </message>
    <message>
        <source>打开文件夹</source>
        <translation>Apri cartella</translation>
    </message>
    <message>
        <source>未找到文件管理器，无法打开文件夹</source>
        <translation>Nessun file manager trovato per aprire la cartella.</translation>
    </message>
    <message>
        <source>设置文件为只读；更改的设置不会保留</source>
        <translation>Il file delle impostazioni è di sola lettura; le modifiche non verranno conservate</translation>
    </message>
    <message>
        <source>设置文件中的设置过多，已另存为 %1</source>
        <translation>Il file delle impostazioni contiene troppe impostazioni ed è stato conservato come %1</translation>
    </message>
    <message>
        <source>设置文件过大，无法读取；更改的设置不会保留</source>
        <translation>Il file delle impostazioni è troppo grande per essere letto; le modifiche non verranno conservate</translation>
    </message>
</context>
<context>
    <name>TempDataCsvFile</name>
    <message>
        <source>文件名称</source>
        <translation>Nome file</translation>
    </message>
    <message>
        <source>单位(%1)</source>
        <translation>Unità (%1)</translation>
    </message>
    <message>
        <source>区域名称</source>
        <translation>Nome area</translation>
    </message>
    <message>
        <source>最高温</source>
        <translation>Max.</translation>
    </message>
    <message>
        <source>平均温</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>最低温</source>
        <translation>Min.</translation>
    </message>
</context>
<context>
    <name>TipMessageBox</name>
    <message>
        <source>TipMessageBox</source>
        <translation>TipMessageBox</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>确定删除该文件？</source>
        <translation>Eliminare questo file?</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>重命名</source>
        <translation>Rinomina</translation>
    </message>
    <message>
        <source>确定关闭软件？</source>
        <translation>Chiudere il software?</translation>
    </message>
    <message>
        <source>确定删除%1文件？</source>
        <translation>Eliminare questi %1 file?</translation>
    </message>
    <message>
        <source>该文件删除后不可恢复</source>
        <translation>Una volta eliminato, il file non potrà essere recuperato.</translation>
    </message>
    <message>
        <source>这%1个文件删除后不可恢复</source>
        <translation>Una volta eliminati, questi %1 file non potranno essere recuperati.</translation>
    </message>
</context>
<context>
    <name>ToastTip</name>
    <message>
        <source>ToastTip</source>
        <translation>ToastTip</translation>
    </message>
</context>
</TS>
<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs" sourcelanguage="zh_CN">
<context>
    <name>AppWidget</name>
    <message>
        <source>Mirelo 2.0</source>
        <translation>Mirelo 2.0</translation>
    </message>
    <message>
        <source>选择</source>
        <translation>Výběr</translation>
    </message>
    <message>
        <source>鼠标跟随</source>
        <translation>Teplota pod kurzorem</translation>
    </message>
    <message>
        <source>点</source>
        <translation>Bod</translation>
    </message>
    <message>
        <source>线</source>
        <translation>Čára</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>Obdélník</translation>
    </message>
    <message>
        <source>圆</source>
        <translation>Kruh</translation>
    </message>
    <message>
        <source>多边形</source>
        <translation>Mnohoúhelník</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>Přiblížit</translation>
    </message>
    <message>
        <source>缩小</source>
        <translation>Oddálit</translation>
    </message>
    <message>
        <source>对比分析</source>
        <translation>Porovnání</translation>
    </message>
    <message>
        <source>旋转</source>
        <translation>Otočit</translation>
    </message>
    <message>
        <source>左右镜像</source>
        <translation>Převrátit vodorovně</translation>
    </message>
    <message>
        <source>上下镜像</source>
        <translation>Převrátit svisle</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Uložit jako</translation>
    </message>
    <message>
        <source>导出CSV</source>
        <translation>Export CSV</translation>
    </message>
    <message>
        <source>导出报告</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>3D分析</source>
        <translation>3D analýza</translation>
    </message>
    <message>
        <source>最小化</source>
        <translation>Minimalizovat</translation>
    </message>
    <message>
        <source>向下还原</source>
        <translation>Obnovit</translation>
    </message>
    <message>
        <source>最大化</source>
        <translation>Maximalizovat</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>3D视图</source>
        <translation>3D pohled</translation>
    </message>
</context>
<context>
    <name>CameraWaitTexts</name>
    <message>
        <source>已连接的相机</source>
        <translation>Připojená kamera</translation>
    </message>
    <message>
        <source>新连接的相机</source>
        <translation>Nová kamera</translation>
    </message>
    <message>
        <source>新连接的相机正在等待上一台相机释放驱动</source>
        <translation>Nová kamera čeká, až předchozí kamera uvolní ovladač</translation>
    </message>
    <message>
        <source>此相机正在等待上一台相机释放驱动</source>
        <translation>Tato kamera čeká, až předchozí kamera uvolní ovladač</translation>
    </message>
    <message>
        <source>相机驱动文件缺失：%1</source>
        <translation>Chybí soubor ovladače kamery: %1</translation>
    </message>
    <message>
        <source>相机驱动文件无法加载：%1</source>
        <translation>Soubor ovladače kamery nelze načíst: %1</translation>
    </message>
    <message>
        <source>同系列的多台相机同时连接，无法区分，请拔下其中一台后重新连接</source>
        <translation>Několik kamer stejné řady bylo připojeno současně a nelze je rozlišit; jednu z nich odpojte a znovu připojte</translation>
    </message>
    <message>
        <source>新连接的相机与另一台已连接的同名相机无法区分，请拔下其中一台</source>
        <translation>Novou kameru nelze odlišit od jiné připojené kamery stejného názvu; jednu z nich odpojte</translation>
    </message>
    <message>
        <source>此相机与另一台已连接的同名相机无法区分，请拔下其中一台</source>
        <translation>Tuto kameru nelze odlišit od jiné připojené kamery stejného názvu; jednu z nich odpojte</translation>
    </message>
    <message>
        <source>无法读取新连接相机的型号，正在重试</source>
        <translation>Model nové kamery se nepodařilo přečíst; zkouší se to znovu</translation>
    </message>
    <message>
        <source>无法读取此相机的型号，正在重试</source>
        <translation>Model této kamery nelze přečíst; probíhá nový pokus</translation>
    </message>
    <message>
        <source>新连接的相机正在等待上一台相机关闭</source>
        <translation>Nová kamera čeká na zavření předchozí kamery</translation>
    </message>
    <message>
        <source>此相机正在等待上一台相机关闭</source>
        <translation>Tato kamera čeká na zavření předchozí kamery</translation>
    </message>
    <message>
        <source>新连接的相机正在等待正在使用的相机重新启动</source>
        <translation>Nová kamera čeká na restart používané kamery</translation>
    </message>
    <message>
        <source>此相机正在等待正在使用的相机重新启动</source>
        <translation>Tato kamera čeká na restart používané kamery</translation>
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
        <translation>Knihovna médií</translation>
    </message>
    <message>
        <source>在线分析</source>
        <translation>Živá analýza</translation>
    </message>
    <message>
        <source>离线分析</source>
        <translation>Offline analýza</translation>
    </message>
    <message>
        <source>报告</source>
        <translation>Zprávy</translation>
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
        <translation>Otočení</translation>
    </message>
    <message>
        <source>镜像方式</source>
        <translation>Zrcadlení</translation>
    </message>
    <message>
        <source>距离</source>
        <translation>Vzdálenost</translation>
    </message>
    <message>
        <source>发射率</source>
        <translation>Emisivita</translation>
    </message>
    <message>
        <source>环境温度</source>
        <translation>Teplota okolí</translation>
    </message>
    <message>
        <source>缩放倍数</source>
        <translation>Přiblížení</translation>
    </message>
    <message>
        <source>相机型号</source>
        <translation>model kamery</translation>
    </message>
    <message>
        <source>。</source>
        <translation>. </translation>
    </message>
    <message>
        <source>图片的温度数据已损坏，读数低于绝对零度并高于相机的测温范围</source>
        <translation>Teplotní data snímku jsou poškozena: hodnoty jsou pod absolutní nulou a nad měřicím rozsahem kamery</translation>
    </message>
    <message>
        <source>图片的温度数据已损坏，读数低于绝对零度</source>
        <translation>Teplotní data snímku jsou poškozena: hodnoty jsou pod absolutní nulou</translation>
    </message>
    <message>
        <source>图片的温度数据已损坏，读数高于相机的测温范围</source>
        <translation>Teplotní data snímku jsou poškozena: hodnoty jsou nad měřicím rozsahem kamery</translation>
    </message>
    <message>
        <source>图片未记录相机型号，已按 %1 读取</source>
        <translation>Snímek neuvádí model kamery; je načten jako %1</translation>
    </message>
    <message>
        <source>图片的相机型号“%1”未知，已按 %2 读取</source>
        <translation>Model kamery „%1“ snímku je neznámý; je načten jako %2</translation>
    </message>
    <message>
        <source>图片的以下测温参数超出范围，已改用默认值：%1</source>
        <translation>Tyto parametry měření snímku byly mimo rozsah; použijí se výchozí hodnoty: %1</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>图片参数中有内容无法读取</source>
        <translation>Část parametrů snímku nelze přečíst</translation>
    </message>
    <message>
        <source>“%1”</source>
        <translation>„%1“</translation>
    </message>
    <message>
        <source>其余内容</source>
        <translation>zbytek</translation>
    </message>
    <message>
        <source>图片参数中以下内容无法读取：%1</source>
        <translation>Tyto části parametrů snímku nelze přečíst: %1</translation>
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
        <translation>3D pohled</translation>
    </message>
    <message>
        <source>3D</source>
        <translation>3D</translation>
    </message>
    <message>
        <source>俯视</source>
        <translation>Shora</translation>
    </message>
    <message>
        <source>左视</source>
        <translation>Zleva</translation>
    </message>
    <message>
        <source>右视</source>
        <translation>Zprava</translation>
    </message>
    <message>
        <source>正视</source>
        <translation>Zepředu</translation>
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
        <translation>Rozumím</translation>
    </message>
    <message>
        <source>当前版本号：%1</source>
        <translation>Aktuální verze: %1</translation>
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
        <translation>Bílá horká</translation>
    </message>
    <message>
        <source>彩虹</source>
        <translation>Duha</translation>
    </message>
    <message>
        <source>丛林</source>
        <translation>Džungle</translation>
    </message>
    <message>
        <source>黑热</source>
        <translation>Černá horká</translation>
    </message>
    <message>
        <source>红热</source>
        <translation>Červená horká</translation>
    </message>
    <message>
        <source>极光</source>
        <translation>Arktida</translation>
    </message>
    <message>
        <source>金光</source>
        <translation>Zlatá</translation>
    </message>
    <message>
        <source>铁红</source>
        <translation>Železo</translation>
    </message>
    <message>
        <source>微光</source>
        <translation>Třpyt</translation>
    </message>
    <message>
        <source>医疗</source>
        <translation>Lékařská</translation>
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
        <translation>Připojte zařízení a vyberte jeho složku galerie, například „DCIM“</translation>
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
        <translation>Knihovna médií</translation>
    </message>
    <message>
        <source>这里还没有文件</source>
        <translation>Zatím zde nejsou žádné soubory</translation>
    </message>
    <message>
        <source>暂无素材，请连接设备并选择设备图库文件夹例如“DCIM”</source>
        <translation>Zatím žádná média. Připojte zařízení a vyberte jeho složku galerie, například „DCIM“.</translation>
    </message>
    <message>
        <source>导入文件</source>
        <translation>Importovat</translation>
    </message>
    <message>
        <source>导入分析</source>
        <translation>Analyzovat</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Odstranit</translation>
    </message>
    <message>
        <source>选择文件夹</source>
        <translation>Vybrat složku</translation>
    </message>
    <message>
        <source>文件夹已存在</source>
        <translation>Tato složka už je v seznamu</translation>
    </message>
    <message>
        <source>路径：%1</source>
        <translation>Cesta: %1</translation>
    </message>
    <message>
        <source>该路径不存在</source>
        <translation>Tato cesta neexistuje</translation>
    </message>
    <message>
        <source>刷新成功</source>
        <translation>Obnoveno</translation>
    </message>
    <message>
        <source>刷新失败</source>
        <translation>Obnovení se nezdařilo</translation>
    </message>
    <message>
        <source>%1个项目</source>
        <translation>Položky: %1</translation>
    </message>
    <message>
        <source>%1个项目 选中%2个项目</source>
        <translation>Položky: %1, vybrané: %2</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Obnovit</translation>
    </message>
    <message>
        <source>重命名</source>
        <translation>Přejmenovat</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>Vybrat vše</translation>
    </message>
    <message>
        <source>排序</source>
        <translation>Seřadit</translation>
    </message>
    <message>
        <source>文件路径不存在，请刷新列表</source>
        <translation>Soubor již neexistuje. Obnovte seznam.</translation>
    </message>
    <message>
        <source>复制成功</source>
        <translation>Zkopírováno</translation>
    </message>
    <message>
        <source>文件名无效</source>
        <translation>Neplatný název souboru</translation>
    </message>
    <message>
        <source>这个名称已被使用</source>
        <translation>Tento název se již používá</translation>
    </message>
    <message>
        <source>重命名失败，正在录像中，文件被占用，请停止录像后再重命名</source>
        <translation>Přejmenování se nezdařilo: do souboru se právě nahrává. Zastavte nahrávání a zkuste to znovu.</translation>
    </message>
    <message>
        <source>请退出离线分析再进行重命名</source>
        <translation>Před přejmenováním zavřete soubor v offline analýze</translation>
    </message>
    <message>
        <source>正在录像中，文件被占用，请停止录像后再删除</source>
        <translation>Do souboru se právě nahrává. Zastavte nahrávání a pak soubor odstraňte.</translation>
    </message>
    <message>
        <source>文件正在离线分析，请将文件移出离线分析后再删除</source>
        <translation>Soubor je otevřen v offline analýze. Nejprve jej z offline analýzy odeberte a pak odstraňte.</translation>
    </message>
    <message>
        <source>删除成功</source>
        <translation>Odstraněno</translation>
    </message>
    <message>
        <source>删除失败，%1</source>
        <translation>Odstranění se nezdařilo: %1</translation>
    </message>
    <message>
        <source>文件在确认删除前已被更改，未删除</source>
        <translation>Soubor se před potvrzením změnil a nebyl odstraněn.</translation>
    </message>
</context>
<context>
    <name>QEditorChartItem</name>
    <message>
        <source>请选择</source>
        <translation>Vyberte</translation>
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
        <translation>Vyberte propojený prvek</translation>
    </message>
</context>
<context>
    <name>QEditorComboDialog</name>
    <message>
        <source>此红外图无标记区域</source>
        <translation>Na tomto termosnímku nejsou žádné označené oblasti.</translation>
    </message>
    <message>
        <source>请先插入红外图</source>
        <translation>Nejprve vložte termosnímek.</translation>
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
        <translation>Poklepáním přidáte termosnímek</translation>
    </message>
    <message>
        <source>双击添加图片</source>
        <translation>Poklepáním přidáte snímek</translation>
    </message>
</context>
<context>
    <name>QEditorSaveDialog</name>
    <message>
        <source>另存为报告</source>
        <translation>Uložit jako zprávu</translation>
    </message>
    <message>
        <source>另存为模板</source>
        <translation>Uložit jako šablonu</translation>
    </message>
</context>
<context>
    <name>QEditorTableItem</name>
    <message>
        <source>请选择</source>
        <translation>Vyberte</translation>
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
        <translation>Údaje o teplotě</translation>
    </message>
    <message>
        <source>环境参数</source>
        <translation>Parametry okolí</translation>
    </message>
    <message>
        <source>设备信息</source>
        <translation>Info o zařízení</translation>
    </message>
    <message>
        <source>区域</source>
        <translation>Oblast</translation>
    </message>
    <message>
        <source>最高温</source>
        <translation>Max.</translation>
    </message>
    <message>
        <source>平均温</source>
        <translation>Prům.</translation>
    </message>
    <message>
        <source>最低温</source>
        <translation>Min.</translation>
    </message>
    <message>
        <source>发射率</source>
        <translation>Emisivita</translation>
    </message>
    <message>
        <source>环境温度</source>
        <translation>Teplota okolí</translation>
    </message>
    <message>
        <source>距离</source>
        <translation>Vzdálenost</translation>
    </message>
    <message>
        <source>设备型号</source>
        <translation>Model zařízení</translation>
    </message>
    <message>
        <source>分辨率</source>
        <translation>Rozlišení</translation>
    </message>
    <message>
        <source>时间</source>
        <translation>Čas</translation>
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
        <translation>Výchozí</translation>
    </message>
    <message>
        <source>编辑于 %1</source>
        <translation>Upraveno %1</translation>
    </message>
    <message>
        <source>封面图片过大，未显示</source>
        <translation>Obrázek obálky je příliš velký na zobrazení</translation>
    </message>
    <message>
        <source>封面加载中…</source>
        <translation>Načítání obálky…</translation>
    </message>
    <message>
        <source>封面图片无法读取，未显示</source>
        <translation>Obrázek obálky nelze přečíst a nezobrazí se</translation>
    </message>
</context>
<context>
    <name>QExportReportMenuDialog</name>
    <message>
        <source>打开</source>
        <translation>Otevřít</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Kopírovat</translation>
    </message>
    <message>
        <source>打开文件夹</source>
        <translation>Otevřít složku</translation>
    </message>
    <message>
        <source>重命名</source>
        <translation>Přejmenovat</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Odstranit</translation>
    </message>
    <message>
        <source>上移</source>
        <translation>Nahoru</translation>
    </message>
    <message>
        <source>下移</source>
        <translation>Dolů</translation>
    </message>
    <message>
        <source>创建副本</source>
        <translation>Vytvořit kopii</translation>
    </message>
    <message>
        <source>创建页面</source>
        <translation>Přidat stránku</translation>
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
        <translation>Zprávy</translation>
    </message>
    <message>
        <source>模板</source>
        <translation>Šablony</translation>
    </message>
    <message>
        <source>编辑报告</source>
        <translation>Upravit</translation>
    </message>
    <message>
        <source>新建报告</source>
        <translation>Nová zpráva</translation>
    </message>
    <message>
        <source>编辑模板</source>
        <translation>Upravit</translation>
    </message>
    <message>
        <source>新建模板</source>
        <translation>Nová šablona</translation>
    </message>
    <message>
        <source>暂无模板</source>
        <translation>Žádné šablony</translation>
    </message>
    <message>
        <source>可点击下方按钮新建模板</source>
        <translation>Kliknutím na tlačítko níže vytvoříte šablonu.</translation>
    </message>
    <message>
        <source> 新建模板</source>
        <translation> Vytvořit</translation>
    </message>
    <message>
        <source>暂无报告</source>
        <translation>Žádné zprávy</translation>
    </message>
    <message>
        <source>可点击下方按钮新建报告</source>
        <translation>Kliknutím na tlačítko níže vytvoříte zprávu.</translation>
    </message>
    <message>
        <source> 新建报告</source>
        <translation> Vytvořit</translation>
    </message>
    <message>
        <source>报告编辑器过多，请关闭多余的报告编辑器后重试</source>
        <translation>Je otevřeno příliš mnoho editorů zpráv. Zavřete nadbytečné a zkuste to znovu.</translation>
    </message>
    <message>
        <source>模板编辑器过多，请关闭多余的模板编辑器后重试</source>
        <translation>Je otevřeno příliš mnoho editorů šablon. Zavřete nadbytečné a zkuste to znovu.</translation>
    </message>
    <message>
        <source>复制失败</source>
        <translation>Kopírování se nezdařilo</translation>
    </message>
    <message>
        <source>复制成功</source>
        <translation>Zkopírováno</translation>
    </message>
    <message>
        <source>这个名称已被使用</source>
        <translation>Tento název se již používá</translation>
    </message>
    <message>
        <source>文件重命名成功</source>
        <translation>Soubor byl přejmenován</translation>
    </message>
    <message>
        <source>请退出报告编辑器再进行重命名</source>
        <translation>Před přejmenováním zavřete editor zpráv.</translation>
    </message>
    <message>
        <source>文件路径不存在，请刷新列表</source>
        <translation>Soubor již neexistuje. Obnovte seznam.</translation>
    </message>
    <message>
        <source>删除成功</source>
        <translation>Odstraněno</translation>
    </message>
    <message>
        <source>删除失败，%1</source>
        <translation>Odstranění se nezdařilo: %1</translation>
    </message>
    <message>
        <source>文件正在编辑，请将文件移出报告编辑器后再删除</source>
        <translation>Soubor se právě upravuje. Zavřete jej v editoru zpráv a pak odstraňte.</translation>
    </message>
    <message>
        <source>未找到文件管理器，无法打开文件夹</source>
        <translation>Nebyl nalezen správce souborů, který by otevřel složku.</translation>
    </message>
    <message>
        <source>是否删除“%1”？删除后可在回收站找回</source>
        <translation>Odstranit „%1“? Odstraněný soubor lze obnovit z Koše.</translation>
    </message>
    <message>
        <source>已保存，但未能保存封面图片</source>
        <translation>Uloženo bez obrázku obálky</translation>
    </message>
    <message>
        <source>已复制，但未能复制封面图片</source>
        <translation>Zkopírováno bez obrázku obálky</translation>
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
        <translation>Podle názvu</translation>
    </message>
    <message>
        <source>按文件类型</source>
        <translation>Podle typu</translation>
    </message>
    <message>
        <source>按大小</source>
        <translation>Podle velikosti</translation>
    </message>
    <message>
        <source>按修改时间</source>
        <translation>Podle data změny</translation>
    </message>
    <message>
        <source>升序</source>
        <translation>Vzestupně</translation>
    </message>
    <message>
        <source>降序</source>
        <translation>Sestupně</translation>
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
        <translation>Podle názvu</translation>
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
        <translation>Vybrat soubor</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>该路径不存在</source>
        <translation>Tato cesta neexistuje</translation>
    </message>
    <message>
        <source>文件路径不存在，请刷新列表</source>
        <translation>Soubor již neexistuje. Obnovte seznam.</translation>
    </message>
    <message>
        <source>文件已被更改，请重新选择</source>
        <translation>Soubor se změnil. Vyberte jej znovu.</translation>
    </message>
</context>
<context>
    <name>QFirmwareUpdateDialog</name>
    <message>
        <source>固件更新</source>
        <translation>Aktualizace firmwaru</translation>
    </message>
    <message>
        <source>步骤一
请在官网下载对应的升级包</source>
        <translation>Krok 1
Stáhněte si z oficiálních webových stránek odpovídající aktualizační balíček.</translation>
    </message>
    <message>
        <source>仅适用于设备信息如右图所示的设备
路径：设置&gt;系统设置&gt;设备信息</source>
        <translation>Platí pouze pro zařízení s údaji jako na obrázku vpravo
Cesta: Nastavení &gt; Nastavení systému &gt; Informace o zařízení</translation>
    </message>
    <message>
        <source>取消1</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>下一步</source>
        <translation>Další</translation>
    </message>
    <message>
        <source>步骤二
连接设备，升级过程中请勿断开链接</source>
        <translation>Krok 2
Připojte zařízení. Během aktualizace jej neodpojujte.</translation>
    </message>
    <message>
        <source>上一步</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>请连接设备</source>
        <translation>Připojte zařízení</translation>
    </message>
    <message>
        <source>步骤三
上传从官网下载的固件包</source>
        <translation>Krok 3
Nahrajte balíček firmwaru stažený z oficiálních webových stránek.</translation>
    </message>
    <message>
        <source>上传固件包</source>
        <translation>Nahrát</translation>
    </message>
    <message>
        <source>选择文件</source>
        <translation>Vybrat soubor</translation>
    </message>
    <message>
        <source>所有文件 (*.zip)</source>
        <translation>Všechny soubory (*.zip)</translation>
    </message>
    <message>
        <source>固件更新中...</source>
        <translation>Aktualizace...</translation>
    </message>
    <message>
        <source>固件包解压失败！</source>
        <translation>Rozbalení balíčku firmwaru se nezdařilo.</translation>
    </message>
    <message>
        <source>固件包校验失败！</source>
        <translation>Ověření balíčku firmwaru se nezdařilo.</translation>
    </message>
    <message>
        <source>设备未连接！</source>
        <translation>Zařízení není připojeno.</translation>
    </message>
    <message>
        <source>设备连接异常！</source>
        <translation>Chyba připojení zařízení.</translation>
    </message>
    <message>
        <source>升级数据异常，请重新插拔设备再升级！</source>
        <translation>Chyba dat aktualizace. Znovu připojte zařízení a aktualizaci opakujte.</translation>
    </message>
    <message>
        <source>固件升级文件缺失！</source>
        <translation>Soubor aktualizace firmwaru chybí.</translation>
    </message>
    <message>
        <source>固件更新中.</source>
        <translation>Aktualizace.</translation>
    </message>
    <message>
        <source>固件更新中..</source>
        <translation>Aktualizace..</translation>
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
        <translation>Vzdálenost fúze</translation>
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
        <translation>Nahrát logo</translation>
    </message>
    <message>
        <source>请选择小于 5MB 的 PNG、JPG 、bmp的文件格式</source>
        <translation>Vyberte soubor PNG, JPG nebo BMP menší než 5 MB.</translation>
    </message>
    <message>
        <source>添加热成像</source>
        <translation>Přidat termosnímek</translation>
    </message>
    <message>
        <source>添加图片</source>
        <translation>Přidat obrázek</translation>
    </message>
    <message>
        <source>替换</source>
        <translation>Nahradit</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Odstranit</translation>
    </message>
    <message>
        <source>图片加载中…</source>
        <translation>Načítání obrázku…</translation>
    </message>
</context>
<context>
    <name>QMeasureMenuItemWidget</name>
    <message>
        <source>发射率</source>
        <translation>Emisivita</translation>
    </message>
    <message>
        <source>环境温度</source>
        <translation>Teplota okolí</translation>
    </message>
    <message>
        <source>距离</source>
        <translation>Vzdálenost</translation>
    </message>
</context>
<context>
    <name>QMeasureParamDialog</name>
    <message>
        <source>自定义</source>
        <translation>Vlastní</translation>
    </message>
    <message>
        <source>人体皮肤</source>
        <translation>Lidská kůže</translation>
    </message>
    <message>
        <source>印刷电路板</source>
        <translation>Deska plošných spojů</translation>
    </message>
    <message>
        <source>水泥混凝土</source>
        <translation>Cementový beton</translation>
    </message>
    <message>
        <source>陶瓷</source>
        <translation>Keramika</translation>
    </message>
    <message>
        <source>橡胶</source>
        <translation>Pryž</translation>
    </message>
    <message>
        <source>油漆</source>
        <translation>Barva</translation>
    </message>
    <message>
        <source>木材</source>
        <translation>Dřevo</translation>
    </message>
    <message>
        <source>沥青</source>
        <translation>Asfalt</translation>
    </message>
    <message>
        <source>砖</source>
        <translation>Cihla</translation>
    </message>
    <message>
        <source>沙</source>
        <translation>Písek</translation>
    </message>
    <message>
        <source>土壤</source>
        <translation>Půda</translation>
    </message>
    <message>
        <source>棉布</source>
        <translation>Bavlněná látka</translation>
    </message>
    <message>
        <source>纸</source>
        <translation>Papír</translation>
    </message>
    <message>
        <source>水</source>
        <translation>Voda</translation>
    </message>
</context>
<context>
    <name>QMeasureParamEditDialog</name>
    <message>
        <source>自定义发射率</source>
        <translation>Vlastní emisivita</translation>
    </message>
    <message>
        <source>请输入0.01～1的区间</source>
        <translation>Zadejte hodnotu od 0.01 do 1</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>环境温度</source>
        <translation>Teplota okolí</translation>
    </message>
    <message>
        <source>距离</source>
        <translation>Vzdálenost</translation>
    </message>
    <message>
        <source>请输入0.3m~5m的区间</source>
        <translation>Zadejte hodnotu od 0.3m do 5m</translation>
    </message>
    <message>
        <source>请输入%1%2～%3%4的区间</source>
        <translation>Zadejte hodnotu od %1%2 do %3%4</translation>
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
        <translation>Offline analýza</translation>
    </message>
    <message>
        <source>图片</source>
        <translation>Snímek</translation>
    </message>
    <message>
        <source>视频</source>
        <translation>Videa</translation>
    </message>
    <message>
        <source>暂无图片</source>
        <translation>Žádné snímky</translation>
    </message>
    <message>
        <source>暂无视频</source>
        <translation>Žádná videa</translation>
    </message>
    <message>
        <source>暂无离线文件</source>
        <translation>Žádné soubory pro offline analýzu</translation>
    </message>
    <message>
        <source>请在素材库中选择文件</source>
        <translation>Vyberte soubory v knihovně médií</translation>
    </message>
    <message>
        <source>区域温度 ℃</source>
        <translation>Teplota oblasti ℃</translation>
    </message>
    <message>
        <source>对比分析</source>
        <translation>Porovnání</translation>
    </message>
    <message>
        <source>区域温度 %1</source>
        <translation>Teplota oblasti %1</translation>
    </message>
    <message>
        <source>区域温度 %1(%2)</source>
        <translation>Teplota oblasti %1(%2)</translation>
    </message>
    <message>
        <source>导入文件成功</source>
        <translation>Soubory byly importovány</translation>
    </message>
    <message>
        <source>没有新文件导入</source>
        <translation>Žádné nové soubory k importu</translation>
    </message>
    <message>
        <source>图片加载失败</source>
        <translation>Snímek se nepodařilo načíst</translation>
    </message>
    <message>
        <source>暂不支持视频的对比分析，请更换为图片素材</source>
        <translation>Porovnání videí zatím není podporováno. Zvolte snímek.</translation>
    </message>
    <message>
        <source>图片保存成功</source>
        <translation>Snímek byl uložen</translation>
    </message>
    <message>
        <source>图片保存失败</source>
        <translation>Snímek se nepodařilo uložit</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Uložit jako</translation>
    </message>
    <message>
        <source>当前图片没有温度数据</source>
        <translation>Tento snímek neobsahuje teplotní data</translation>
    </message>
    <message>
        <source>请选择保存目录</source>
        <translation>Vyberte složku pro uložení</translation>
    </message>
    <message>
        <source>导出成功</source>
        <translation>Export dokončen</translation>
    </message>
    <message>
        <source>导出失败</source>
        <translation>Export se nezdařil</translation>
    </message>
    <message>
        <source>是否保存对“%1”的更改？</source>
        <translation>Uložit změny v „%1“?</translation>
    </message>
    <message>
        <source>视频加载失败</source>
        <translation>Video se nepodařilo načíst</translation>
    </message>
    <message>
        <source>“%1”为只读文件，无法保存，请另存为</source>
        <translation>„%1“ je jen pro čtení a nelze jej přepsat; uložte jej jako nový soubor</translation>
    </message>
    <message>
        <source>“%1”已被删除或移走，请选择保存的位置</source>
        <translation>„%1“ byl smazán nebo přesunut; zvolte, kam jej uložit</translation>
    </message>
    <message>
        <source>找不到图片文件</source>
        <translation>Soubor snímku nebyl nalezen</translation>
    </message>
    <message>
        <source>请在列表中选择其他文件</source>
        <translation>Vyberte jiný soubor ze seznamu.</translation>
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
        <translation>Živá analýza</translation>
    </message>
    <message>
        <source>暂无在线设备，请先连接设备</source>
        <translation>Není připojena žádná kamera. Nejprve kameru připojte.</translation>
    </message>
    <message>
        <source>暂无在线设备</source>
        <translation>Není připojena žádná kamera</translation>
    </message>
    <message>
        <source>请先连接在线设备即可在线分析</source>
        <translation>Připojte kameru a spusťte živou analýzu</translation>
    </message>
    <message>
        <source>设备正在加载中...</source>
        <translation>Načítání kamery...</translation>
    </message>
    <message>
        <source>伪彩</source>
        <translation>Paleta</translation>
    </message>
    <message>
        <source>白热</source>
        <translation>Bílá horká</translation>
    </message>
    <message>
        <source>区域温度 ℃</source>
        <translation>Teplota oblasti ℃</translation>
    </message>
    <message>
        <source>对比分析</source>
        <translation>Porovnání</translation>
    </message>
    <message>
        <source>彩虹</source>
        <translation>Duha</translation>
    </message>
    <message>
        <source>丛林</source>
        <translation>Džungle</translation>
    </message>
    <message>
        <source>黑热</source>
        <translation>Černá horká</translation>
    </message>
    <message>
        <source>红热</source>
        <translation>Červená horká</translation>
    </message>
    <message>
        <source>极光</source>
        <translation>Arktida</translation>
    </message>
    <message>
        <source>金光</source>
        <translation>Zlatá</translation>
    </message>
    <message>
        <source>铁红</source>
        <translation>Železo</translation>
    </message>
    <message>
        <source>微光</source>
        <translation>Třpyt</translation>
    </message>
    <message>
        <source>医疗</source>
        <translation>Lékařská</translation>
    </message>
    <message>
        <source>暂不支持视频的对比分析，请更换为图片素材</source>
        <translation>Porovnání videí zatím není podporováno. Zvolte snímek.</translation>
    </message>
    <message>
        <source>区域温度 %1</source>
        <translation>Teplota oblasti %1</translation>
    </message>
    <message>
        <source>区域温度 %1(%2)</source>
        <translation>Teplota oblasti %1(%2)</translation>
    </message>
    <message>
        <source>设备正在加载中.</source>
        <translation>Načítání kamery.</translation>
    </message>
    <message>
        <source>设备正在加载中..</source>
        <translation>Načítání kamery..</translation>
    </message>
    <message>
        <source>设备视频流中断，请重新连接设备</source>
        <translation>Kamera přestala posílat obraz. Připojte kameru znovu.</translation>
    </message>
    <message>
        <source>拍照失败</source>
        <translation>Snímek se nepodařilo pořídit</translation>
    </message>
    <message>
        <source>图片已保存到素材库“Photo”</source>
        <translation>Snímek byl uložen do složky knihovny „Photo“</translation>
    </message>
    <message>
        <source>视频已保存到素材库“Photo”</source>
        <translation>Video bylo uloženo do složky knihovny „Photo“</translation>
    </message>
    <message>
        <source>录像失败</source>
        <translation>Nahrávání videa se nezdařilo</translation>
    </message>
    <message>
        <source>手动快门</source>
        <translation>Ruční kalibrace</translation>
    </message>
    <message>
        <source>手动快门失败</source>
        <translation>Ruční kalibrace se nezdařila</translation>
    </message>
    <message>
        <source>切换测温档位失败</source>
        <translation>Přepnutí rozsahu měření se nezdařilo</translation>
    </message>
    <message>
        <source>切换高温</source>
        <translation>Přepnuto na rozsah vysokých teplot</translation>
    </message>
    <message>
        <source>切换低温</source>
        <translation>Přepnuto na rozsah nízkých teplot</translation>
    </message>
    <message>
        <source>请勿频繁操作</source>
        <translation>Neprovádějte akce tak často</translation>
    </message>
    <message>
        <source>相机登录未配置</source>
        <translation>Přihlášení kamery není nastaveno</translation>
    </message>
    <message>
        <source>请重新安装软件以恢复相机的登录设置</source>
        <translation>Přeinstalujte program, abyste obnovili přihlášení kamery</translation>
    </message>
    <message>
        <source>缺少温度校正表，温度未经校正</source>
        <translation>Chybí tabulky korekce teploty; teploty nejsou korigovány</translation>
    </message>
    <message>
        <source>相机驱动文件缺失</source>
        <translation>Chybí soubor ovladače kamery</translation>
    </message>
    <message>
        <source>请重新安装软件以恢复文件 %1</source>
        <translation>Přeinstalujte program, aby se obnovil soubor %1</translation>
    </message>
    <message>
        <source>程序文件夹路径过长</source>
        <translation>Cesta ke složce programu je příliš dlouhá</translation>
    </message>
    <message>
        <source>请将软件安装到路径不超过 %1 字节的文件夹</source>
        <translation>Nainstalujte program do složky, jejíž cesta má nejvýše %1 bajtů</translation>
    </message>
    <message>
        <source>相机驱动文件缺失：%1</source>
        <translation>Chybí soubor ovladače kamery: %1</translation>
    </message>
    <message>
        <source>程序文件夹路径过长，此相机最多支持 %1 字节</source>
        <translation>Cesta ke složce programu je pro tuto kameru příliš dlouhá (nejvýše %1 bajtů)</translation>
    </message>
    <message>
        <source>相机驱动文件无法加载</source>
        <translation>Soubor ovladače kamery nelze načíst</translation>
    </message>
    <message>
        <source>相机驱动文件无法加载：%1</source>
        <translation>Soubor ovladače kamery nelze načíst: %1</translation>
    </message>
    <message>
        <source>相机无法打开</source>
        <translation>Kameru nelze otevřít</translation>
    </message>
    <message>
        <source>相机未响应登录</source>
        <translation>Kamera neodpovídá na přihlášení</translation>
    </message>
    <message>
        <source>请拔下相机后重新连接</source>
        <translation>Odpojte kameru a znovu ji připojte</translation>
    </message>
    <message>
        <source>相机未响应登录，请拔下相机后重新连接</source>
        <translation>Kamera neodpovídá na přihlášení; odpojte ji a znovu ji připojte</translation>
    </message>
    <message>
        <source>已跳过无法打开的相机 %1：%2</source>
        <translation>Kamera %1 byla přeskočena, nelze ji otevřít: %2</translation>
    </message>
    <message>
        <source>切换伪彩失败</source>
        <translation>Přepnutí palety se nezdařilo</translation>
    </message>
    <message>
        <source>视频已保存到素材库“Photo”，但未能写入时长，仍可播放</source>
        <translation>Video bylo uloženo do složky knihovny „Photo“ bez údaje o délce; lze je přehrát</translation>
    </message>
    <message>
        <source>相机未激活</source>
        <translation>Kamera není aktivována</translation>
    </message>
    <message>
        <source>相机登录密码错误</source>
        <translation>Nesprávné přihlašovací heslo kamery</translation>
    </message>
    <message>
        <source>相机登录已锁定 %1 秒</source>
        <translation>Přihlášení ke kameře je zablokováno na %1 s</translation>
    </message>
    <message>
        <source>相机拒绝登录</source>
        <translation>Kamera odmítla přihlášení</translation>
    </message>
    <message>
        <source>请先激活相机后重新连接</source>
        <translation>Aktivujte kameru a poté ji znovu připojte</translation>
    </message>
    <message>
        <source>请检查相机的登录密码设置后重新连接相机</source>
        <translation>Zkontrolujte nastavení přihlašovacího hesla kamery a poté kameru znovu připojte</translation>
    </message>
    <message>
        <source>请在锁定结束后重新连接相机</source>
        <translation>Po skončení blokování kameru znovu připojte</translation>
    </message>
    <message>
        <source>登陆错误：请先激活设备</source>
        <translation>Chyba přihlášení: nejprve aktivujte zařízení</translation>
    </message>
    <message>
        <source>用户名密码错误!还剩%1次尝试机会</source>
        <translation>Nesprávné uživatelské jméno nebo heslo! Zbývající pokusy: %1</translation>
    </message>
    <message>
        <source>用户被锁定，剩余锁定时间%1秒</source>
        <translation>Uživatel je zablokován, zbývající doba blokování: %1 s</translation>
    </message>
    <message>
        <source>相机拒绝登录，请拔下相机后重新连接</source>
        <translation>Kamera odmítla přihlášení; odpojte ji a znovu ji připojte</translation>
    </message>
    <message>
        <source>相机画面停止，已重新启动相机</source>
        <translation>Kamera přestala posílat obraz a byla znovu spuštěna</translation>
    </message>
    <message>
        <source>相机视频流中断，正在重新打开相机</source>
        <translation>Přenos z kamery se přerušil; kamera se znovu otevírá</translation>
    </message>
    <message>
        <source>正在关闭上一台相机...</source>
        <translation>Zavírání předchozí kamery...</translation>
    </message>
    <message>
        <source>视频已保存到素材库“Photo”，但磁盘写入过慢，丢失了 %1 帧画面</source>
        <translation>Video bylo uloženo do složky knihovny „Photo“, ale disk byl příliš pomalý: ztraceno snímků: %1</translation>
    </message>
    <message>
        <source>相机的双光标定不可用，融合模式和可见光模式已关闭</source>
        <translation>Dvojitou kalibraci kamery nelze použít; režimy fúze a režim viditelného světla jsou vypnuty</translation>
    </message>
    <message>
        <source>录像失败，已录下的部分保存在素材库“Photo”：%1</source>
        <translation>Nahrávání videa se nezdařilo; nahraná část je ve složce knihovny „Photo“: %1</translation>
    </message>
    <message>
        <source>温度校正文件无法使用：%1，温度未经校正</source>
        <translation>Soubor korekce teploty %1 nelze použít; teploty nejsou korigovány</translation>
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
        <translation>Dvojitý 1</translation>
    </message>
    <message>
        <source>双光2</source>
        <translation>Dvojitý 2</translation>
    </message>
    <message>
        <source>红外</source>
        <translation>Termální</translation>
    </message>
    <message>
        <source>可见光</source>
        <translation>Viditelné světlo</translation>
    </message>
    <message>
        <source>配准</source>
        <translation>Zarovnání</translation>
    </message>
</context>
<context>
    <name>QReportEditorDialog</name>
    <message>
        <source>报告编辑器</source>
        <translation>Editor zpráv</translation>
    </message>
    <message>
        <source>删除元素</source>
        <translation>Odstranit</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>导出文档</source>
        <translation>Exportovat</translation>
    </message>
    <message>
        <source>元素</source>
        <translation>Prvky</translation>
    </message>
    <message>
        <source>图像</source>
        <translation>Obraz</translation>
    </message>
    <message>
        <source>红外图</source>
        <translation>Termosnímek</translation>
    </message>
    <message>
        <source>图片</source>
        <translation>Snímek</translation>
    </message>
    <message>
        <source>文字</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>标题</source>
        <translation>Nadpis 1</translation>
    </message>
    <message>
        <source>副标题</source>
        <translation>Nadpis 2</translation>
    </message>
    <message>
        <source>正文</source>
        <translation>Základní text</translation>
    </message>
    <message>
        <source>图表</source>
        <translation>Graf</translation>
    </message>
    <message>
        <source>柱状图</source>
        <translation>Sloupcový graf</translation>
    </message>
    <message>
        <source>折线图</source>
        <translation>Spojnicový graf</translation>
    </message>
    <message>
        <source>表格</source>
        <translation>Tabulka</translation>
    </message>
    <message>
        <source>温度信息</source>
        <translation>Údaje o teplotě</translation>
    </message>
    <message>
        <source>环境参数</source>
        <translation>Parametry okolí</translation>
    </message>
    <message>
        <source>设备信息</source>
        <translation>Info o zařízení</translation>
    </message>
    <message>
        <source>页面设置</source>
        <translation>Nastavení stránky</translation>
    </message>
    <message>
        <source>标题1</source>
        <translation>Titulek</translation>
    </message>
    <message>
        <source>热成像</source>
        <translation>Termosnímek</translation>
    </message>
    <message>
        <source>字体设置</source>
        <translation>Písmo</translation>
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
        <translation>Zarovnání</translation>
    </message>
    <message>
        <source>关联热成像</source>
        <translation>Propojit s termosnímkem</translation>
    </message>
    <message>
        <source>请选择</source>
        <translation>Vyberte</translation>
    </message>
    <message>
        <source>请选择区域</source>
        <translation>Vyberte oblast</translation>
    </message>
    <message>
        <source>显示表头</source>
        <translation>Zobrazit záhlaví tabulky</translation>
    </message>
    <message>
        <source>最高温</source>
        <translation>Max.</translation>
    </message>
    <message>
        <source>平均温</source>
        <translation>Prům.</translation>
    </message>
    <message>
        <source>最低温</source>
        <translation>Min.</translation>
    </message>
    <message>
        <source>发射率</source>
        <translation>Emisivita</translation>
    </message>
    <message>
        <source>环境温度</source>
        <translation>Teplota okolí</translation>
    </message>
    <message>
        <source>距离</source>
        <translation>Vzdálenost</translation>
    </message>
    <message>
        <source>设备型号</source>
        <translation>Model zařízení</translation>
    </message>
    <message>
        <source>分辨率</source>
        <translation>Rozlišení</translation>
    </message>
    <message>
        <source>时间</source>
        <translation>Čas</translation>
    </message>
    <message>
        <source>文件打开失败</source>
        <translation>Soubor se nepodařilo otevřít.</translation>
    </message>
    <message>
        <source>已存在相同的名称，请更换名称</source>
        <translation>Tento název již existuje. Zvolte prosím jiný.</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Uložení se nezdařilo</translation>
    </message>
    <message>
        <source>是否保存对“%1”的更改？</source>
        <translation>Uložit změny v „%1“?</translation>
    </message>
    <message>
        <source>PDF文件 (*.pdf)</source>
        <translation>Soubory PDF (*.pdf)</translation>
    </message>
    <message>
        <source>导出失败</source>
        <translation>Export se nezdařil</translation>
    </message>
    <message>
        <source>导出成功</source>
        <translation>Export dokončen</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Uloženo</translation>
    </message>
    <message>
        <source>选择图片</source>
        <translation>Vložit obrázek</translation>
    </message>
    <message>
        <source>图片文件 (*.png *.jpg *.jpeg *.bmp)</source>
        <translation>Obrázky (*.png *.jpg *.jpeg *.bmp)</translation>
    </message>
    <message>
        <source>文件中的图片过大，无法打开</source>
        <translation>Obrázky v tomto souboru jsou příliš velké na otevření.</translation>
    </message>
    <message>
        <source>已保存，但未能保存封面图片</source>
        <translation>Uloženo bez obrázku obálky</translation>
    </message>
    <message>
        <source>文件中有部分内容无法读取，保存覆盖此文件将丢失这些内容</source>
        <translation>Části tohoto souboru nelze přečíst; jeho přepsáním by se ztratily</translation>
    </message>
    <message>
        <source>“%1”中有部分内容无法读取，保存将覆盖此文件并丢失这些内容；“另存为”可保留原文件。是否保存？</source>
        <translation>Části souboru „%1“ nelze přečíst. Uložení soubor nahradí a tyto části se ztratí; „Uložit jako“ zachová původní soubor. Uložit?</translation>
    </message>
    <message>
        <source>模板中有部分内容无法读取，新报告中不含这些内容</source>
        <translation>Části šablony nelze přečíst; nová zpráva je neobsahuje</translation>
    </message>
    <message>
        <source>保存失败：文件为只读</source>
        <translation>Uložení se nezdařilo: soubor je jen pro čtení</translation>
    </message>
    <message>
        <source>图片过大，无法使用</source>
        <translation>Obrázek je příliš velký na použití</translation>
    </message>
    <message>
        <source>图片无法读取，无法使用</source>
        <translation>Obrázek nelze přečíst a nepoužije se</translation>
    </message>
    <message>
        <source>文件过大，无法打开</source>
        <translation>Soubor je příliš velký na otevření</translation>
    </message>
    <message>
        <source>照片无法读取，请重新选择</source>
        <translation>Fotografii nelze přečíst. Vyberte znovu.</translation>
    </message>
    <message>
        <source>报告最多可含%1个元素</source>
        <translation>Zpráva může obsahovat nejvýše %1 prvků</translation>
    </message>
    <message>
        <source>正在读取...</source>
        <translation>Načítání...</translation>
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
        <translation>Poklepáním upravíte nadpis 1</translation>
    </message>
    <message>
        <source>双击编辑副标题</source>
        <translation>Poklepáním upravíte nadpis 2</translation>
    </message>
    <message>
        <source>双击编辑正文</source>
        <translation>Poklepáním upravíte text</translation>
    </message>
    <message>
        <source>源自: </source>
        <translation>Zdroj: </translation>
    </message>
</context>
<context>
    <name>QReportPdfFileDialog</name>
    <message>
        <source>名称过长</source>
        <translation>Název je příliš dlouhý.</translation>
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
        <translation>Nejprve vložte termosnímek.</translation>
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
        <translation>Služba aktualizací neodpověděla do %1 s</translation>
    </message>
    <message>
        <source>更新服务的应答无法识别</source>
        <translation>Odpověď služby aktualizací nelze přečíst</translation>
    </message>
    <message>
        <source>更新服务返回错误%1</source>
        <translation>Služba aktualizací odpověděla chybou %1</translation>
    </message>
    <message>
        <source>更新服务以HTTP状态%1应答</source>
        <translation>Služba aktualizací odpověděla stavem HTTP %1</translation>
    </message>
    <message>
        <source>更新服务以HTTP状态%1（%2）应答</source>
        <translation>Služba aktualizací odpověděla stavem HTTP %1 (%2)</translation>
    </message>
    <message>
        <source>更新服务拒绝了连接</source>
        <translation>Služba aktualizací odmítla spojení</translation>
    </message>
    <message>
        <source>更新服务在应答前关闭了连接</source>
        <translation>Služba aktualizací ukončila spojení před odpovědí</translation>
    </message>
    <message>
        <source>找不到更新服务的服务器</source>
        <translation>Server služby aktualizací nebyl nalezen</translation>
    </message>
    <message>
        <source>连接更新服务超时</source>
        <translation>Vypršel časový limit spojení se službou aktualizací</translation>
    </message>
    <message>
        <source>无法与更新服务建立安全连接（证书不受信任或无效）</source>
        <translation>Nelze navázat zabezpečené spojení se službou aktualizací (její certifikát není důvěryhodný nebo není platný)</translation>
    </message>
    <message>
        <source>网络不可用</source>
        <translation>Síť není dostupná</translation>
    </message>
    <message>
        <source>代理服务器出错（%1）</source>
        <translation>Chyba proxy serveru (%1)</translation>
    </message>
    <message>
        <source>网络错误（%1）</source>
        <translation>Chyba sítě (%1)</translation>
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
        <translation>Parametry měření</translation>
    </message>
    <message>
        <source>软件更新</source>
        <translation>Aktualizace programu</translation>
    </message>
    <message>
        <source>固件更新</source>
        <translation>Aktualizace firmwaru</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>Jazyk</translation>
    </message>
    <message>
        <source>使用帮助</source>
        <translation>Nápověda</translation>
    </message>
    <message>
        <source>温度单位</source>
        <translation>Jednotka teploty</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>O programu</translation>
    </message>
    <message>
        <source>当前软件有新版本，请到官网下载最新版本！</source>
        <translation>Je k dispozici nová verze programu. Stáhněte si ji z oficiálních webových stránek.</translation>
    </message>
    <message>
        <source>当前软件是最新版本，无需更新！</source>
        <translation>Používáte nejnovější verzi programu. Aktualizace není potřeba.</translation>
    </message>
    <message>
        <source>未设置更新服务，未检查更新。</source>
        <translation>Není nastavena žádná aktualizační služba, proto nebylo nic zkontrolováno.</translation>
    </message>
    <message>
        <source>更新服务的设置不完整，缺少%1，未检查更新。</source>
        <translation>Aktualizační služba není úplně nastavena (chybí %1), proto nebylo nic zkontrolováno.</translation>
    </message>
    <message>
        <source>检查更新失败：%1</source>
        <translation>Kontrola aktualizací selhala: %1</translation>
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
        <translation>Teplota oblasti ℃ (název souboru)</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>最高</source>
        <translation>Max.</translation>
    </message>
    <message>
        <source>平均</source>
        <translation>Prům.</translation>
    </message>
    <message>
        <source>最低</source>
        <translation>Min.</translation>
    </message>
</context>
<context>
    <name>QTemplateSelectDialog</name>
    <message>
        <source>选择模板</source>
        <translation>Výběr šablony</translation>
    </message>
    <message>
        <source>新建空白</source>
        <translation>Prázdná</translation>
    </message>
    <message>
        <source>我的模板</source>
        <translation>Moje šablony</translation>
    </message>
</context>
<context>
    <name>QTipMessageBoxByER</name>
    <message>
        <source>重命名</source>
        <translation>Přejmenovat</translation>
    </message>
    <message>
        <source>取消1</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>确定1</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Upozornění</translation>
    </message>
    <message>
        <source>不保存</source>
        <translation>Neukládat</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>另存为报告</source>
        <translation>Uložit jako zprávu</translation>
    </message>
    <message>
        <source>请输入文件名称</source>
        <translation>Zadejte název souboru.</translation>
    </message>
    <message>
        <source>文件位置</source>
        <translation>Umístění souboru</translation>
    </message>
    <message>
        <source>另存为模板</source>
        <translation>Uložit jako šablonu</translation>
    </message>
    <message>
        <source>首页/报告/模板/</source>
        <translation>Domů/Zprávy/Šablony/</translation>
    </message>
    <message>
        <source>首页/报告/报告/</source>
        <translation>Domů/Zprávy/Zprávy/</translation>
    </message>
    <message>
        <source>名称过长</source>
        <translation>Název je příliš dlouhý.</translation>
    </message>
    <message>
        <source>文件名无效</source>
        <translation>Neplatný název souboru</translation>
    </message>
</context>
<context>
    <name>QUpgradeProgressBar</name>
    <message>
        <source>正在上传 0%</source>
        <translation>Nahrávání 0%</translation>
    </message>
    <message>
        <source>正在上传 %1%</source>
        <translation>Nahrávání %1%</translation>
    </message>
</context>
<context>
    <name>QUpgradeTip</name>
    <message>
        <source>固件更新</source>
        <translation>Aktualizace firmwaru</translation>
    </message>
    <message>
        <source>固件更新成功</source>
        <translation>Aktualizace dokončena</translation>
    </message>
    <message>
        <source>升级成功，快去体验新变化</source>
        <translation>Firmware byl úspěšně aktualizován. Vyzkoušejte novinky!</translation>
    </message>
    <message>
        <source>我知道了</source>
        <translation>Rozumím</translation>
    </message>
    <message>
        <source>固件更新失败</source>
        <translation>Aktualizace selhala</translation>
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
        <translation>Vyfotit</translation>
    </message>
    <message>
        <source>录像</source>
        <translation>Nahrát video</translation>
    </message>
    <message>
        <source>手动快门</source>
        <translation>Ruční kalibrace</translation>
    </message>
    <message>
        <source>切换测温档位</source>
        <translation>Přepnout rozsah</translation>
    </message>
    <message>
        <source>图像模式</source>
        <translation>Režim obrazu</translation>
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
        <translation>Přidat k porovnání</translation>
    </message>
    <message>
        <source>全屏</source>
        <translation>Celá obrazovka</translation>
    </message>
    <message>
        <source>对比分析</source>
        <translation>Porovnání</translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <source>设置文件无法读取，已另存为 %1</source>
        <translation>Soubor nastavení nelze přečíst; byl uschován jako %1</translation>
    </message>
    <message>
        <source>已使用默认设置</source>
        <translation>Používá se výchozí nastavení</translation>
    </message>
    <message>
        <source>已使用可读取的设置</source>
        <translation>Používá se čitelné nastavení</translation>
    </message>
    <message>
        <source>设置文件无法读取，也无法另存；更改的设置不会保留</source>
        <translation>Soubor nastavení nelze přečíst ani zkopírovat; změny nebudou zachovány</translation>
    </message>
    <message>
        <source>设置文件无法读取；更改的设置不会保留</source>
        <translation>Soubor nastavení nelze přečíst; změny nebudou zachovány</translation>
    </message>
    <message>
        <source>设置无法保存</source>
        <translation>Nastavení nelze uložit</translation>
    </message>
    <message>
        <source>设置文件无法写入；更改的设置不会保留</source>
        <translation>Do souboru nastavení nelze zapisovat; změny nebudou zachovány</translation>
    </message>
    <message>
        <source>录像已恢复</source>
        <translation>Záznamy obnoveny</translation>
    </message>
    <message>
        <source>上次运行中断的录像已完成，保存在素材库“Photo”：%1</source>
        <translation>Záznamy přerušené při posledním ukončení programu byly dokončeny a jsou ve složce knihovny „Photo“: %1</translation>
    </message>
    <message>
        <source>单实例保护已关闭</source>
        <translation>Ochrana proti vícenásobnému spuštění je vypnutá</translation>
    </message>
    <message>
        <source>实例文件夹 %1 无法使用，本次启动无法阻止程序同时运行多次</source>
        <translation>Složku instance %1 nelze použít: při tomto spuštění nelze zabránit tomu, aby program běžel vícekrát současně</translation>
    </message>
    <message>
        <source>上次运行中断、没有可用内容的录像文件已删除：%1</source>
        <translation>Soubory záznamů přerušených při posledním ukončení programu, které neobsahovaly nic použitelného, byly odstraněny: %1</translation>
    </message>
    <message>
        <source>上次运行中断的录像无法读取或无法完成，已原样保留：%1</source>
        <translation>Záznamy přerušené při posledním ukončení programu nešlo přečíst ani dokončit; jsou ponechány beze změny: %1</translation>
    </message>
    <message>
        <source>中断的录像</source>
        <translation>Přerušené záznamy</translation>
    </message>
    <message>
        <source>不保存日志</source>
        <translation>Protokol se neukládá</translation>
    </message>
    <message>
        <source>日志文件 %1 无法使用，本次运行不保存日志</source>
        <translation>Soubor protokolu %1 nelze použít: tento běh neukládá žádný protokol</translation>
    </message>
    <message>
        <source>打开文件夹</source>
        <translation>Otevřít složku</translation>
    </message>
    <message>
        <source>未找到文件管理器，无法打开文件夹</source>
        <translation>Nebyl nalezen správce souborů, který by otevřel složku.</translation>
    </message>
    <message>
        <source>设置文件为只读；更改的设置不会保留</source>
        <translation>Soubor nastavení je jen pro čtení; změny nebudou zachovány</translation>
    </message>
    <message>
        <source>设置文件中的设置过多，已另存为 %1</source>
        <translation>Soubor nastavení obsahuje příliš mnoho nastavení; byl uschován jako %1</translation>
    </message>
    <message>
        <source>设置文件过大，无法读取；更改的设置不会保留</source>
        <translation>Soubor nastavení je příliš velký na přečtení; změny nebudou zachovány</translation>
    </message>
</context>
<context>
    <name>TempDataCsvFile</name>
    <message>
        <source>文件名称</source>
        <translation>Název souboru</translation>
    </message>
    <message>
        <source>单位(%1)</source>
        <translation>Jednotka (%1)</translation>
    </message>
    <message>
        <source>区域名称</source>
        <translation>Název oblasti</translation>
    </message>
    <message>
        <source>最高温</source>
        <translation>Max.</translation>
    </message>
    <message>
        <source>平均温</source>
        <translation>Prům.</translation>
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
        <translation>Odstranit tento soubor?</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Odstranit</translation>
    </message>
    <message>
        <source>重命名</source>
        <translation>Přejmenovat</translation>
    </message>
    <message>
        <source>确定关闭软件？</source>
        <translation>Zavřít program?</translation>
    </message>
    <message>
        <source>确定删除%1文件？</source>
        <translation>Odstranit vybrané soubory (%1)?</translation>
    </message>
    <message>
        <source>该文件删除后不可恢复</source>
        <translation>Po odstranění nebude možné soubor obnovit.</translation>
    </message>
    <message>
        <source>这%1个文件删除后不可恢复</source>
        <translation>Po odstranění nebude možné tyto soubory (%1) obnovit.</translation>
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
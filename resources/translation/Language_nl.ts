<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="zh_CN">
<context>
    <name>AppWidget</name>
    <message>
        <source>Mirelo 2.0</source>
        <translation>Mirelo 2.0</translation>
    </message>
    <message>
        <source>选择</source>
        <translation>Selecteren</translation>
    </message>
    <message>
        <source>鼠标跟随</source>
        <translation>Cursortemperatuur</translation>
    </message>
    <message>
        <source>点</source>
        <translation>Punt</translation>
    </message>
    <message>
        <source>线</source>
        <translation>Lijn</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>Rechthoek</translation>
    </message>
    <message>
        <source>圆</source>
        <translation>Cirkel</translation>
    </message>
    <message>
        <source>多边形</source>
        <translation>Veelhoek</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>Inzoomen</translation>
    </message>
    <message>
        <source>缩小</source>
        <translation>Uitzoomen</translation>
    </message>
    <message>
        <source>对比分析</source>
        <translation>Vergelijking</translation>
    </message>
    <message>
        <source>旋转</source>
        <translation>Draaien</translation>
    </message>
    <message>
        <source>左右镜像</source>
        <translation>Horizontaal spiegelen</translation>
    </message>
    <message>
        <source>上下镜像</source>
        <translation>Verticaal spiegelen</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Opslaan als</translation>
    </message>
    <message>
        <source>导出CSV</source>
        <translation>CSV exporteren</translation>
    </message>
    <message>
        <source>导出报告</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>3D分析</source>
        <translation>3D-analyse</translation>
    </message>
    <message>
        <source>最小化</source>
        <translation>Minimaliseren</translation>
    </message>
    <message>
        <source>向下还原</source>
        <translation>Vorig formaat</translation>
    </message>
    <message>
        <source>最大化</source>
        <translation>Maximaliseren</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>3D视图</source>
        <translation>3D-weergave</translation>
    </message>
</context>
<context>
    <name>CameraWaitTexts</name>
    <message>
        <source>已连接的相机</source>
        <translation>Aangesloten camera</translation>
    </message>
    <message>
        <source>新连接的相机</source>
        <translation>Nieuwe camera</translation>
    </message>
    <message>
        <source>新连接的相机正在等待上一台相机释放驱动</source>
        <translation>De nieuwe camera wacht tot de vorige camera zijn stuurprogramma vrijgeeft</translation>
    </message>
    <message>
        <source>此相机正在等待上一台相机释放驱动</source>
        <translation>Deze camera wacht tot de vorige camera het stuurprogramma vrijgeeft</translation>
    </message>
    <message>
        <source>相机驱动文件缺失：%1</source>
        <translation>Stuurprogrammabestand van de camera ontbreekt: %1</translation>
    </message>
    <message>
        <source>相机驱动文件无法加载：%1</source>
        <translation>Stuurprogrammabestand van de camera kan niet worden geladen: %1</translation>
    </message>
    <message>
        <source>同系列的多台相机同时连接，无法区分，请拔下其中一台后重新连接</source>
        <translation>Meerdere camera’s van dezelfde serie zijn tegelijk aangesloten en zijn niet van elkaar te onderscheiden; koppel er één los en sluit hem opnieuw aan</translation>
    </message>
    <message>
        <source>新连接的相机与另一台已连接的同名相机无法区分，请拔下其中一台</source>
        <translation>De nieuwe camera is niet te onderscheiden van een andere aangesloten camera met dezelfde naam; koppel er één los</translation>
    </message>
    <message>
        <source>此相机与另一台已连接的同名相机无法区分，请拔下其中一台</source>
        <translation>Deze camera is niet te onderscheiden van een andere aangesloten camera met dezelfde naam; koppel er één los</translation>
    </message>
    <message>
        <source>无法读取新连接相机的型号，正在重试</source>
        <translation>Het model van de nieuwe camera kon niet worden gelezen; er wordt opnieuw geprobeerd</translation>
    </message>
    <message>
        <source>无法读取此相机的型号，正在重试</source>
        <translation>Het model van deze camera kon niet worden gelezen; nieuwe poging</translation>
    </message>
    <message>
        <source>新连接的相机正在等待上一台相机关闭</source>
        <translation>De nieuwe camera wacht tot de vorige camera is gesloten</translation>
    </message>
    <message>
        <source>此相机正在等待上一台相机关闭</source>
        <translation>Deze camera wacht tot de vorige camera is gesloten</translation>
    </message>
    <message>
        <source>新连接的相机正在等待正在使用的相机重新启动</source>
        <translation>De nieuwe camera wacht tot de gebruikte camera opnieuw is gestart</translation>
    </message>
    <message>
        <source>此相机正在等待正在使用的相机重新启动</source>
        <translation>Deze camera wacht tot de gebruikte camera opnieuw is opgestart</translation>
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
        <translation>Mediabibliotheek</translation>
    </message>
    <message>
        <source>在线分析</source>
        <translation>Live-analyse</translation>
    </message>
    <message>
        <source>离线分析</source>
        <translation>Offline analyse</translation>
    </message>
    <message>
        <source>报告</source>
        <translation>Rapporten</translation>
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
        <translation>Draaiing</translation>
    </message>
    <message>
        <source>镜像方式</source>
        <translation>Spiegeling</translation>
    </message>
    <message>
        <source>距离</source>
        <translation>Afstand</translation>
    </message>
    <message>
        <source>发射率</source>
        <translation>Emissiviteit</translation>
    </message>
    <message>
        <source>环境温度</source>
        <translation>Omgevingstemperatuur</translation>
    </message>
    <message>
        <source>缩放倍数</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>相机型号</source>
        <translation>cameramodel</translation>
    </message>
    <message>
        <source>。</source>
        <translation>. </translation>
    </message>
    <message>
        <source>图片的温度数据已损坏，读数低于绝对零度并高于相机的测温范围</source>
        <translation>De temperatuurgegevens van de foto zijn beschadigd: de metingen liggen onder het absolute nulpunt en boven het meetbereik van de camera</translation>
    </message>
    <message>
        <source>图片的温度数据已损坏，读数低于绝对零度</source>
        <translation>De temperatuurgegevens van de foto zijn beschadigd: de metingen liggen onder het absolute nulpunt</translation>
    </message>
    <message>
        <source>图片的温度数据已损坏，读数高于相机的测温范围</source>
        <translation>De temperatuurgegevens van de foto zijn beschadigd: de metingen liggen boven het meetbereik van de camera</translation>
    </message>
    <message>
        <source>图片未记录相机型号，已按 %1 读取</source>
        <translation>De foto noemt geen cameramodel; hij wordt gelezen als %1</translation>
    </message>
    <message>
        <source>图片的相机型号“%1”未知，已按 %2 读取</source>
        <translation>Het cameramodel “%1” van de foto is onbekend; hij wordt gelezen als %2</translation>
    </message>
    <message>
        <source>图片的以下测温参数超出范围，已改用默认值：%1</source>
        <translation>Deze meetwaarden van de foto lagen buiten het bereik; de standaardwaarden worden gebruikt: %1</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>图片参数中有内容无法读取</source>
        <translation>Een deel van de fotoparameters kon niet worden gelezen</translation>
    </message>
    <message>
        <source>“%1”</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>其余内容</source>
        <translation>de rest</translation>
    </message>
    <message>
        <source>图片参数中以下内容无法读取：%1</source>
        <translation>Deze delen van de fotoparameters konden niet worden gelezen: %1</translation>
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
        <translation>3D-weergave</translation>
    </message>
    <message>
        <source>3D</source>
        <translation>3D</translation>
    </message>
    <message>
        <source>俯视</source>
        <translation>Boven</translation>
    </message>
    <message>
        <source>左视</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>右视</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>正视</source>
        <translation>Voor</translation>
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
        <translation>Begrepen</translation>
    </message>
    <message>
        <source>当前版本号：%1</source>
        <translation>Huidige versie: %1</translation>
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
        <translation>Wit heet</translation>
    </message>
    <message>
        <source>彩虹</source>
        <translation>Regenboog</translation>
    </message>
    <message>
        <source>丛林</source>
        <translation>Jungle</translation>
    </message>
    <message>
        <source>黑热</source>
        <translation>Zwart heet</translation>
    </message>
    <message>
        <source>红热</source>
        <translation>Rood heet</translation>
    </message>
    <message>
        <source>极光</source>
        <translation>Arctisch</translation>
    </message>
    <message>
        <source>金光</source>
        <translation>Goudrood</translation>
    </message>
    <message>
        <source>铁红</source>
        <translation>IJzer</translation>
    </message>
    <message>
        <source>微光</source>
        <translation>Schemer</translation>
    </message>
    <message>
        <source>医疗</source>
        <translation>Medisch</translation>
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
        <translation>Sluit het apparaat aan en kies de galerijmap ervan, bijvoorbeeld ‘DCIM’.</translation>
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
        <translation>Mediabibliotheek</translation>
    </message>
    <message>
        <source>这里还没有文件</source>
        <translation>Hier zijn nog geen bestanden</translation>
    </message>
    <message>
        <source>暂无素材，请连接设备并选择设备图库文件夹例如“DCIM”</source>
        <translation>Nog geen media. Sluit het apparaat aan en kies de galerijmap ervan, bijvoorbeeld ‘DCIM’.</translation>
    </message>
    <message>
        <source>导入文件</source>
        <translation>Importeren</translation>
    </message>
    <message>
        <source>导入分析</source>
        <translation>Analyseren</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>选择文件夹</source>
        <translation>Map selecteren</translation>
    </message>
    <message>
        <source>文件夹已存在</source>
        <translation>De map bestaat al.</translation>
    </message>
    <message>
        <source>路径：%1</source>
        <translation>Pad: %1</translation>
    </message>
    <message>
        <source>该路径不存在</source>
        <translation>Dit pad bestaat niet.</translation>
    </message>
    <message>
        <source>刷新成功</source>
        <translation>Vernieuwd</translation>
    </message>
    <message>
        <source>刷新失败</source>
        <translation>Vernieuwen mislukt</translation>
    </message>
    <message>
        <source>%1个项目</source>
        <translation>Items: %1</translation>
    </message>
    <message>
        <source>%1个项目 选中%2个项目</source>
        <translation>Items: %1, geselecteerd: %2</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Vernieuwen</translation>
    </message>
    <message>
        <source>重命名</source>
        <translation>Naam wijzigen</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>Alles selecteren</translation>
    </message>
    <message>
        <source>排序</source>
        <translation>Sorteren</translation>
    </message>
    <message>
        <source>文件路径不存在，请刷新列表</source>
        <translation>Het bestandspad bestaat niet meer. Vernieuw de lijst.</translation>
    </message>
    <message>
        <source>复制成功</source>
        <translation>Gekopieerd</translation>
    </message>
    <message>
        <source>文件名无效</source>
        <translation>Ongeldige bestandsnaam</translation>
    </message>
    <message>
        <source>这个名称已被使用</source>
        <translation>Deze naam is al in gebruik.</translation>
    </message>
    <message>
        <source>重命名失败，正在录像中，文件被占用，请停止录像后再重命名</source>
        <translation>Naam wijzigen mislukt: het bestand wordt opgenomen en is in gebruik. Stop de opname voordat u de naam wijzigt.</translation>
    </message>
    <message>
        <source>请退出离线分析再进行重命名</source>
        <translation>Sluit het bestand in de offline analyse voordat u de naam wijzigt.</translation>
    </message>
    <message>
        <source>正在录像中，文件被占用，请停止录像后再删除</source>
        <translation>Het bestand wordt opgenomen en is in gebruik. Stop de opname voordat u het verwijdert.</translation>
    </message>
    <message>
        <source>文件正在离线分析，请将文件移出离线分析后再删除</source>
        <translation>Het bestand is geopend in de offline analyse. Verwijder het eerst uit de offline analyse en verwijder het daarna.</translation>
    </message>
    <message>
        <source>删除成功</source>
        <translation>Verwijderd</translation>
    </message>
    <message>
        <source>删除失败，%1</source>
        <translation>Verwijderen mislukt: %1</translation>
    </message>
    <message>
        <source>文件在确认删除前已被更改，未删除</source>
        <translation>Het bestand is vóór de bevestiging gewijzigd en niet verwijderd.</translation>
    </message>
</context>
<context>
    <name>QEditorChartItem</name>
    <message>
        <source>请选择</source>
        <translation>Selecteer</translation>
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
        <translation>Selecteer de gekoppelde markering</translation>
    </message>
</context>
<context>
    <name>QEditorComboDialog</name>
    <message>
        <source>此红外图无标记区域</source>
        <translation>Dit warmtebeeld heeft geen gemarkeerde gebieden.</translation>
    </message>
    <message>
        <source>请先插入红外图</source>
        <translation>Voeg eerst een warmtebeeld in.</translation>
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
        <translation>Dubbelklik om een warmtebeeld toe te voegen</translation>
    </message>
    <message>
        <source>双击添加图片</source>
        <translation>Dubbelklik om een visueel beeld toe te voegen</translation>
    </message>
</context>
<context>
    <name>QEditorSaveDialog</name>
    <message>
        <source>另存为报告</source>
        <translation>Opslaan als rapport</translation>
    </message>
    <message>
        <source>另存为模板</source>
        <translation>Opslaan als sjabloon</translation>
    </message>
</context>
<context>
    <name>QEditorTableItem</name>
    <message>
        <source>请选择</source>
        <translation>Selecteer</translation>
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
        <translation>Temperaturen</translation>
    </message>
    <message>
        <source>环境参数</source>
        <translation>Omgeving</translation>
    </message>
    <message>
        <source>设备信息</source>
        <translation>Apparaatinformatie</translation>
    </message>
    <message>
        <source>区域</source>
        <translation>Gebied</translation>
    </message>
    <message>
        <source>最高温</source>
        <translation>Max.</translation>
    </message>
    <message>
        <source>平均温</source>
        <translation>Gem.</translation>
    </message>
    <message>
        <source>最低温</source>
        <translation>Min.</translation>
    </message>
    <message>
        <source>发射率</source>
        <translation>Emissiviteit</translation>
    </message>
    <message>
        <source>环境温度</source>
        <translation>Omgevingstemperatuur</translation>
    </message>
    <message>
        <source>距离</source>
        <translation>Afstand</translation>
    </message>
    <message>
        <source>设备型号</source>
        <translation>Apparaatmodel</translation>
    </message>
    <message>
        <source>分辨率</source>
        <translation>Resolutie</translation>
    </message>
    <message>
        <source>时间</source>
        <translation>Tijd</translation>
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
        <translation>Standaard</translation>
    </message>
    <message>
        <source>编辑于 %1</source>
        <translation>Bewerkt op %1</translation>
    </message>
    <message>
        <source>封面图片过大，未显示</source>
        <translation>De omslagafbeelding is te groot om te tonen</translation>
    </message>
    <message>
        <source>封面加载中…</source>
        <translation>Omslag laden…</translation>
    </message>
    <message>
        <source>封面图片无法读取，未显示</source>
        <translation>De omslagafbeelding kan niet worden gelezen en wordt niet getoond</translation>
    </message>
</context>
<context>
    <name>QExportReportMenuDialog</name>
    <message>
        <source>打开</source>
        <translation>Openen</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Kopiëren</translation>
    </message>
    <message>
        <source>打开文件夹</source>
        <translation>Map openen</translation>
    </message>
    <message>
        <source>重命名</source>
        <translation>Naam wijzigen</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>上移</source>
        <translation>Omhoog</translation>
    </message>
    <message>
        <source>下移</source>
        <translation>Omlaag</translation>
    </message>
    <message>
        <source>创建副本</source>
        <translation>Kopie maken</translation>
    </message>
    <message>
        <source>创建页面</source>
        <translation>Pagina toevoegen</translation>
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
        <translation>Rapporten</translation>
    </message>
    <message>
        <source>模板</source>
        <translation>Sjablonen</translation>
    </message>
    <message>
        <source>编辑报告</source>
        <translation>Bewerken</translation>
    </message>
    <message>
        <source>新建报告</source>
        <translation>Nieuw</translation>
    </message>
    <message>
        <source>编辑模板</source>
        <translation>Bewerken</translation>
    </message>
    <message>
        <source>新建模板</source>
        <translation>Nieuw</translation>
    </message>
    <message>
        <source>暂无模板</source>
        <translation>Geen sjablonen</translation>
    </message>
    <message>
        <source>可点击下方按钮新建模板</source>
        <translation>Klik op de knop hieronder om een nieuw sjabloon te maken.</translation>
    </message>
    <message>
        <source> 新建模板</source>
        <translation> Nieuw</translation>
    </message>
    <message>
        <source>暂无报告</source>
        <translation>Geen rapporten</translation>
    </message>
    <message>
        <source>可点击下方按钮新建报告</source>
        <translation>Klik op de knop hieronder om een nieuw rapport te maken.</translation>
    </message>
    <message>
        <source> 新建报告</source>
        <translation> Nieuw</translation>
    </message>
    <message>
        <source>报告编辑器过多，请关闭多余的报告编辑器后重试</source>
        <translation>Er zijn te veel rapporteditors geopend. Sluit de overbodige rapporteditors en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>模板编辑器过多，请关闭多余的模板编辑器后重试</source>
        <translation>Er zijn te veel sjablooneditors geopend. Sluit de overbodige sjablooneditors en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>复制失败</source>
        <translation>Kopiëren mislukt</translation>
    </message>
    <message>
        <source>复制成功</source>
        <translation>Gekopieerd</translation>
    </message>
    <message>
        <source>这个名称已被使用</source>
        <translation>Deze naam is al in gebruik.</translation>
    </message>
    <message>
        <source>文件重命名成功</source>
        <translation>Bestand hernoemd</translation>
    </message>
    <message>
        <source>请退出报告编辑器再进行重命名</source>
        <translation>Sluit de rapporteditor voordat u de naam wijzigt.</translation>
    </message>
    <message>
        <source>文件路径不存在，请刷新列表</source>
        <translation>Het bestandspad bestaat niet meer. Vernieuw de lijst.</translation>
    </message>
    <message>
        <source>删除成功</source>
        <translation>Verwijderd</translation>
    </message>
    <message>
        <source>删除失败，%1</source>
        <translation>Verwijderen mislukt: %1</translation>
    </message>
    <message>
        <source>文件正在编辑，请将文件移出报告编辑器后再删除</source>
        <translation>Het bestand wordt bewerkt. Verwijder het eerst uit de rapporteditor en verwijder het daarna.</translation>
    </message>
    <message>
        <source>未找到文件管理器，无法打开文件夹</source>
        <translation>Geen bestandsbeheerder gevonden om de map te openen.</translation>
    </message>
    <message>
        <source>是否删除“%1”？删除后可在回收站找回</source>
        <translation>Wilt u ‘%1’ verwijderen? Verwijderde bestanden kunnen worden teruggezet vanuit de Prullenbak.</translation>
    </message>
    <message>
        <source>已保存，但未能保存封面图片</source>
        <translation>Opgeslagen zonder omslagafbeelding</translation>
    </message>
    <message>
        <source>已复制，但未能复制封面图片</source>
        <translation>Gekopieerd zonder omslagafbeelding</translation>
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
        <translation>Op naam</translation>
    </message>
    <message>
        <source>按文件类型</source>
        <translation>Op type</translation>
    </message>
    <message>
        <source>按大小</source>
        <translation>Op grootte</translation>
    </message>
    <message>
        <source>按修改时间</source>
        <translation>Op wijzigingsdatum</translation>
    </message>
    <message>
        <source>升序</source>
        <translation>Oplopend</translation>
    </message>
    <message>
        <source>降序</source>
        <translation>Aflopend</translation>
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
        <translation>Op naam</translation>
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
        <translation>Bestand selecteren</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuleer</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>该路径不存在</source>
        <translation>Dit pad bestaat niet.</translation>
    </message>
    <message>
        <source>文件路径不存在，请刷新列表</source>
        <translation>Het bestandspad bestaat niet meer. Vernieuw de lijst.</translation>
    </message>
    <message>
        <source>文件已被更改，请重新选择</source>
        <translation>Het bestand is gewijzigd. Kies opnieuw.</translation>
    </message>
</context>
<context>
    <name>QFirmwareUpdateDialog</name>
    <message>
        <source>固件更新</source>
        <translation>Firmware-update</translation>
    </message>
    <message>
        <source>步骤一
请在官网下载对应的升级包</source>
        <translation>Stap 1
Download het bijbehorende updatepakket van de officiële website.</translation>
    </message>
    <message>
        <source>仅适用于设备信息如右图所示的设备
路径：设置&gt;系统设置&gt;设备信息</source>
        <translation>Alleen voor apparaten waarvan de apparaatinformatie overeenkomt met de afbeelding rechts.
Pad: Instellingen &gt; Systeeminstellingen &gt; Apparaatinformatie</translation>
    </message>
    <message>
        <source>取消1</source>
        <translation>Annuleer</translation>
    </message>
    <message>
        <source>下一步</source>
        <translation>Volgende</translation>
    </message>
    <message>
        <source>步骤二
连接设备，升级过程中请勿断开链接</source>
        <translation>Stap 2
Sluit het apparaat aan en verbreek de verbinding niet tijdens het bijwerken.</translation>
    </message>
    <message>
        <source>上一步</source>
        <translation>Vorige</translation>
    </message>
    <message>
        <source>请连接设备</source>
        <translation>Sluit het apparaat aan</translation>
    </message>
    <message>
        <source>步骤三
上传从官网下载的固件包</source>
        <translation>Stap 3
Upload het firmwarepakket dat u van de officiële website hebt gedownload.</translation>
    </message>
    <message>
        <source>上传固件包</source>
        <translation>Uploaden</translation>
    </message>
    <message>
        <source>选择文件</source>
        <translation>Bestand selecteren</translation>
    </message>
    <message>
        <source>所有文件 (*.zip)</source>
        <translation>Alle bestanden (*.zip)</translation>
    </message>
    <message>
        <source>固件更新中...</source>
        <translation>Bezig met bijwerken...</translation>
    </message>
    <message>
        <source>固件包解压失败！</source>
        <translation>Het firmwarepakket kon niet worden uitgepakt.</translation>
    </message>
    <message>
        <source>固件包校验失败！</source>
        <translation>Controle van het firmwarepakket mislukt.</translation>
    </message>
    <message>
        <source>设备未连接！</source>
        <translation>Het apparaat is niet verbonden.</translation>
    </message>
    <message>
        <source>设备连接异常！</source>
        <translation>De verbinding met het apparaat is verstoord.</translation>
    </message>
    <message>
        <source>升级数据异常，请重新插拔设备再升级！</source>
        <translation>Fout in de updategegevens. Koppel het apparaat los en sluit het opnieuw aan voordat u opnieuw bijwerkt.</translation>
    </message>
    <message>
        <source>固件升级文件缺失！</source>
        <translation>Het firmware-updatebestand ontbreekt.</translation>
    </message>
    <message>
        <source>固件更新中.</source>
        <translation>Bezig met bijwerken.</translation>
    </message>
    <message>
        <source>固件更新中..</source>
        <translation>Bezig met bijwerken..</translation>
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
        <translation>Fusieafstand</translation>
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
        <translation>Logo uploaden</translation>
    </message>
    <message>
        <source>请选择小于 5MB 的 PNG、JPG 、bmp的文件格式</source>
        <translation>Kies een PNG-, JPG- of BMP-bestand kleiner dan 5 MB.</translation>
    </message>
    <message>
        <source>添加热成像</source>
        <translation>Warmtebeeld toevoegen</translation>
    </message>
    <message>
        <source>添加图片</source>
        <translation>Afbeelding toevoegen</translation>
    </message>
    <message>
        <source>替换</source>
        <translation>Vervangen</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>图片加载中…</source>
        <translation>Afbeelding laden…</translation>
    </message>
</context>
<context>
    <name>QMeasureMenuItemWidget</name>
    <message>
        <source>发射率</source>
        <translation>Emissiviteit</translation>
    </message>
    <message>
        <source>环境温度</source>
        <translation>Omgevingstemperatuur</translation>
    </message>
    <message>
        <source>距离</source>
        <translation>Afstand</translation>
    </message>
</context>
<context>
    <name>QMeasureParamDialog</name>
    <message>
        <source>自定义</source>
        <translation>Aangepast</translation>
    </message>
    <message>
        <source>人体皮肤</source>
        <translation>Menselijke huid</translation>
    </message>
    <message>
        <source>印刷电路板</source>
        <translation>Printplaat</translation>
    </message>
    <message>
        <source>水泥混凝土</source>
        <translation>Cementbeton</translation>
    </message>
    <message>
        <source>陶瓷</source>
        <translation>Keramiek</translation>
    </message>
    <message>
        <source>橡胶</source>
        <translation>Rubber</translation>
    </message>
    <message>
        <source>油漆</source>
        <translation>Verf</translation>
    </message>
    <message>
        <source>木材</source>
        <translation>Hout</translation>
    </message>
    <message>
        <source>沥青</source>
        <translation>Asfalt</translation>
    </message>
    <message>
        <source>砖</source>
        <translation>Baksteen</translation>
    </message>
    <message>
        <source>沙</source>
        <translation>Zand</translation>
    </message>
    <message>
        <source>土壤</source>
        <translation>Aarde</translation>
    </message>
    <message>
        <source>棉布</source>
        <translation>Katoenen stof</translation>
    </message>
    <message>
        <source>纸</source>
        <translation>Papier</translation>
    </message>
    <message>
        <source>水</source>
        <translation>Water</translation>
    </message>
</context>
<context>
    <name>QMeasureParamEditDialog</name>
    <message>
        <source>自定义发射率</source>
        <translation>Aangepaste emissiviteit</translation>
    </message>
    <message>
        <source>请输入0.01～1的区间</source>
        <translation>Voer een waarde in van 0.01 tot 1.</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuleer</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>环境温度</source>
        <translation>Omgevingstemperatuur</translation>
    </message>
    <message>
        <source>距离</source>
        <translation>Afstand</translation>
    </message>
    <message>
        <source>请输入0.3m~5m的区间</source>
        <translation>Voer een waarde in van 0.3 m tot 5 m.</translation>
    </message>
    <message>
        <source>请输入%1%2～%3%4的区间</source>
        <translation>Voer een waarde in van %1%2 tot %3%4.</translation>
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
        <translation>Offline analyse</translation>
    </message>
    <message>
        <source>图片</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>视频</source>
        <translation>Video’s</translation>
    </message>
    <message>
        <source>暂无图片</source>
        <translation>Geen foto’s</translation>
    </message>
    <message>
        <source>暂无视频</source>
        <translation>Geen video’s</translation>
    </message>
    <message>
        <source>暂无离线文件</source>
        <translation>Geen offline bestanden</translation>
    </message>
    <message>
        <source>请在素材库中选择文件</source>
        <translation>Kies bestanden in de mediabibliotheek.</translation>
    </message>
    <message>
        <source>区域温度 ℃</source>
        <translation>Gebiedstemperatuur ℃</translation>
    </message>
    <message>
        <source>对比分析</source>
        <translation>Vergelijking</translation>
    </message>
    <message>
        <source>区域温度 %1</source>
        <translation>Gebiedstemperatuur %1</translation>
    </message>
    <message>
        <source>区域温度 %1(%2)</source>
        <translation>Gebiedstemperatuur %1(%2)</translation>
    </message>
    <message>
        <source>导入文件成功</source>
        <translation>Bestanden geïmporteerd</translation>
    </message>
    <message>
        <source>没有新文件导入</source>
        <translation>Geen nieuwe bestanden om te importeren</translation>
    </message>
    <message>
        <source>图片加载失败</source>
        <translation>De foto kon niet worden geladen.</translation>
    </message>
    <message>
        <source>暂不支持视频的对比分析，请更换为图片素材</source>
        <translation>Video’s kunnen nog niet worden vergeleken. Kies een foto.</translation>
    </message>
    <message>
        <source>图片保存成功</source>
        <translation>Foto opgeslagen</translation>
    </message>
    <message>
        <source>图片保存失败</source>
        <translation>De foto kon niet worden opgeslagen.</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Opslaan als</translation>
    </message>
    <message>
        <source>当前图片没有温度数据</source>
        <translation>Deze foto bevat geen temperatuurgegevens.</translation>
    </message>
    <message>
        <source>请选择保存目录</source>
        <translation>Kies een map om in op te slaan.</translation>
    </message>
    <message>
        <source>导出成功</source>
        <translation>Geëxporteerd</translation>
    </message>
    <message>
        <source>导出失败</source>
        <translation>Exporteren mislukt</translation>
    </message>
    <message>
        <source>是否保存对“%1”的更改？</source>
        <translation>Wilt u de wijzigingen in ‘%1’ opslaan?</translation>
    </message>
    <message>
        <source>视频加载失败</source>
        <translation>De video kon niet worden geladen</translation>
    </message>
    <message>
        <source>“%1”为只读文件，无法保存，请另存为</source>
        <translation>‘%1’ is alleen-lezen en kan niet worden overschreven; sla het op als nieuw bestand</translation>
    </message>
    <message>
        <source>“%1”已被删除或移走，请选择保存的位置</source>
        <translation>‘%1’ is verwijderd of verplaatst; kies waar u het wilt opslaan</translation>
    </message>
    <message>
        <source>找不到图片文件</source>
        <translation>Fotobestand niet gevonden</translation>
    </message>
    <message>
        <source>请在列表中选择其他文件</source>
        <translation>Kies een ander bestand in de lijst.</translation>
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
        <translation>Live-analyse</translation>
    </message>
    <message>
        <source>暂无在线设备，请先连接设备</source>
        <translation>Geen camera verbonden. Sluit eerst een camera aan.</translation>
    </message>
    <message>
        <source>暂无在线设备</source>
        <translation>Geen camera verbonden</translation>
    </message>
    <message>
        <source>请先连接在线设备即可在线分析</source>
        <translation>Sluit een camera aan om de live-analyse te starten.</translation>
    </message>
    <message>
        <source>设备正在加载中...</source>
        <translation>Camera wordt geladen...</translation>
    </message>
    <message>
        <source>伪彩</source>
        <translation>Palet</translation>
    </message>
    <message>
        <source>白热</source>
        <translation>Wit heet</translation>
    </message>
    <message>
        <source>区域温度 ℃</source>
        <translation>Gebiedstemperatuur ℃</translation>
    </message>
    <message>
        <source>对比分析</source>
        <translation>Vergelijking</translation>
    </message>
    <message>
        <source>彩虹</source>
        <translation>Regenboog</translation>
    </message>
    <message>
        <source>丛林</source>
        <translation>Jungle</translation>
    </message>
    <message>
        <source>黑热</source>
        <translation>Zwart heet</translation>
    </message>
    <message>
        <source>红热</source>
        <translation>Rood heet</translation>
    </message>
    <message>
        <source>极光</source>
        <translation>Arctisch</translation>
    </message>
    <message>
        <source>金光</source>
        <translation>Goudrood</translation>
    </message>
    <message>
        <source>铁红</source>
        <translation>IJzer</translation>
    </message>
    <message>
        <source>微光</source>
        <translation>Schemer</translation>
    </message>
    <message>
        <source>医疗</source>
        <translation>Medisch</translation>
    </message>
    <message>
        <source>暂不支持视频的对比分析，请更换为图片素材</source>
        <translation>Video’s kunnen nog niet worden vergeleken. Kies een foto.</translation>
    </message>
    <message>
        <source>区域温度 %1</source>
        <translation>Gebiedstemperatuur %1</translation>
    </message>
    <message>
        <source>区域温度 %1(%2)</source>
        <translation>Gebiedstemperatuur %1(%2)</translation>
    </message>
    <message>
        <source>设备正在加载中.</source>
        <translation>Camera wordt geladen.</translation>
    </message>
    <message>
        <source>设备正在加载中..</source>
        <translation>Camera wordt geladen..</translation>
    </message>
    <message>
        <source>设备视频流中断，请重新连接设备</source>
        <translation>De camera verstuurt geen beelden meer. Sluit de camera opnieuw aan.</translation>
    </message>
    <message>
        <source>拍照失败</source>
        <translation>De foto kon niet worden gemaakt.</translation>
    </message>
    <message>
        <source>图片已保存到素材库“Photo”</source>
        <translation>Foto opgeslagen in de map ‘Photo’ van de mediabibliotheek</translation>
    </message>
    <message>
        <source>视频已保存到素材库“Photo”</source>
        <translation>Video opgeslagen in de map ‘Photo’ van de mediabibliotheek</translation>
    </message>
    <message>
        <source>录像失败</source>
        <translation>Video-opname mislukt.</translation>
    </message>
    <message>
        <source>手动快门</source>
        <translation>Handmatige sluiter</translation>
    </message>
    <message>
        <source>手动快门失败</source>
        <translation>Handmatige sluiter mislukt.</translation>
    </message>
    <message>
        <source>切换测温档位失败</source>
        <translation>Het meetbereik kon niet worden gewisseld.</translation>
    </message>
    <message>
        <source>切换高温</source>
        <translation>Overgeschakeld naar het hoge meetbereik</translation>
    </message>
    <message>
        <source>切换低温</source>
        <translation>Overgeschakeld naar het lage meetbereik</translation>
    </message>
    <message>
        <source>请勿频繁操作</source>
        <translation>Wacht even voordat u de handeling herhaalt.</translation>
    </message>
    <message>
        <source>相机登录未配置</source>
        <translation>De aanmelding van de camera is niet ingesteld</translation>
    </message>
    <message>
        <source>请重新安装软件以恢复相机的登录设置</source>
        <translation>Installeer het programma opnieuw om de aanmelding van de camera te herstellen</translation>
    </message>
    <message>
        <source>缺少温度校正表，温度未经校正</source>
        <translation>Temperatuurcorrectietabellen ontbreken; temperaturen worden niet gecorrigeerd</translation>
    </message>
    <message>
        <source>相机驱动文件缺失</source>
        <translation>Het stuurprogrammabestand van de camera ontbreekt</translation>
    </message>
    <message>
        <source>请重新安装软件以恢复文件 %1</source>
        <translation>Installeer het programma opnieuw om %1 te herstellen</translation>
    </message>
    <message>
        <source>程序文件夹路径过长</source>
        <translation>Het mappad van het programma is te lang</translation>
    </message>
    <message>
        <source>请将软件安装到路径不超过 %1 字节的文件夹</source>
        <translation>Installeer het programma in een map waarvan het pad hoogstens %1 bytes lang is</translation>
    </message>
    <message>
        <source>相机驱动文件缺失：%1</source>
        <translation>Stuurprogrammabestand van de camera ontbreekt: %1</translation>
    </message>
    <message>
        <source>程序文件夹路径过长，此相机最多支持 %1 字节</source>
        <translation>Het mappad van het programma is te lang voor deze camera (hoogstens %1 bytes)</translation>
    </message>
    <message>
        <source>相机驱动文件无法加载</source>
        <translation>Het stuurprogrammabestand van de camera kan niet worden geladen</translation>
    </message>
    <message>
        <source>相机驱动文件无法加载：%1</source>
        <translation>Stuurprogrammabestand van de camera kan niet worden geladen: %1</translation>
    </message>
    <message>
        <source>相机无法打开</source>
        <translation>De camera kan niet worden geopend</translation>
    </message>
    <message>
        <source>相机未响应登录</source>
        <translation>De camera reageert niet op de aanmelding</translation>
    </message>
    <message>
        <source>请拔下相机后重新连接</source>
        <translation>Koppel de camera los en sluit hem opnieuw aan</translation>
    </message>
    <message>
        <source>相机未响应登录，请拔下相机后重新连接</source>
        <translation>De camera reageert niet op de aanmelding; koppel hem los en sluit hem opnieuw aan</translation>
    </message>
    <message>
        <source>已跳过无法打开的相机 %1：%2</source>
        <translation>%1 is overgeslagen, want deze kan niet worden geopend: %2</translation>
    </message>
    <message>
        <source>切换伪彩失败</source>
        <translation>Het palet kon niet worden gewisseld.</translation>
    </message>
    <message>
        <source>视频已保存到素材库“Photo”，但未能写入时长，仍可播放</source>
        <translation>Video opgeslagen in de map ‘Photo’ van de mediabibliotheek zonder lengte; hij is af te spelen</translation>
    </message>
    <message>
        <source>相机未激活</source>
        <translation>De camera is niet geactiveerd</translation>
    </message>
    <message>
        <source>相机登录密码错误</source>
        <translation>Verkeerd aanmeldwachtwoord van de camera</translation>
    </message>
    <message>
        <source>相机登录已锁定 %1 秒</source>
        <translation>De aanmelding van de camera is %1 s geblokkeerd</translation>
    </message>
    <message>
        <source>相机拒绝登录</source>
        <translation>De camera heeft de aanmelding geweigerd</translation>
    </message>
    <message>
        <source>请先激活相机后重新连接</source>
        <translation>Activeer de camera en sluit hem daarna opnieuw aan</translation>
    </message>
    <message>
        <source>请检查相机的登录密码设置后重新连接相机</source>
        <translation>Controleer de instelling van het aanmeldwachtwoord van de camera en sluit de camera daarna opnieuw aan</translation>
    </message>
    <message>
        <source>请在锁定结束后重新连接相机</source>
        <translation>Sluit de camera opnieuw aan zodra de blokkering voorbij is</translation>
    </message>
    <message>
        <source>登陆错误：请先激活设备</source>
        <translation>Aanmeldfout: activeer eerst het apparaat</translation>
    </message>
    <message>
        <source>用户名密码错误!还剩%1次尝试机会</source>
        <translation>Verkeerde gebruikersnaam of verkeerd wachtwoord! Nog %1 pogingen over</translation>
    </message>
    <message>
        <source>用户被锁定，剩余锁定时间%1秒</source>
        <translation>De gebruiker is geblokkeerd, resterende blokkeertijd %1 s</translation>
    </message>
    <message>
        <source>相机拒绝登录，请拔下相机后重新连接</source>
        <translation>De camera heeft de aanmelding geweigerd; koppel hem los en sluit hem opnieuw aan</translation>
    </message>
    <message>
        <source>相机画面停止，已重新启动相机</source>
        <translation>De camera verstuurde geen beelden meer en is opnieuw gestart</translation>
    </message>
    <message>
        <source>相机视频流中断，正在重新打开相机</source>
        <translation>De beeldstroom van de camera is onderbroken; de camera wordt opnieuw geopend</translation>
    </message>
    <message>
        <source>正在关闭上一台相机...</source>
        <translation>De vorige camera wordt gesloten...</translation>
    </message>
    <message>
        <source>视频已保存到素材库“Photo”，但磁盘写入过慢，丢失了 %1 帧画面</source>
        <translation>Video opgeslagen in de map ‘Photo’ van de mediabibliotheek, maar de schijf was te traag: %1 beelden gingen verloren</translation>
    </message>
    <message>
        <source>相机的双光标定不可用，融合模式和可见光模式已关闭</source>
        <translation>De bispectrale kalibratie van de camera is onbruikbaar; de fusiemodi en zichtbaar licht staan uit</translation>
    </message>
    <message>
        <source>录像失败，已录下的部分保存在素材库“Photo”：%1</source>
        <translation>Video-opname mislukt; het opgenomen deel staat in de map ‘Photo’ van de mediabibliotheek: %1</translation>
    </message>
    <message>
        <source>温度校正文件无法使用：%1，温度未经校正</source>
        <translation>Het temperatuurcorrectiebestand %1 is onbruikbaar; temperaturen worden niet gecorrigeerd</translation>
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
        <translation>Bispectraal 1</translation>
    </message>
    <message>
        <source>双光2</source>
        <translation>Bispectraal 2</translation>
    </message>
    <message>
        <source>红外</source>
        <translation>Infrarood</translation>
    </message>
    <message>
        <source>可见光</source>
        <translation>Zichtbaar licht</translation>
    </message>
    <message>
        <source>配准</source>
        <translation>Uitlijning</translation>
    </message>
</context>
<context>
    <name>QReportEditorDialog</name>
    <message>
        <source>报告编辑器</source>
        <translation>Rapporteditor</translation>
    </message>
    <message>
        <source>删除元素</source>
        <translation>Wissen</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>导出文档</source>
        <translation>Exporteren</translation>
    </message>
    <message>
        <source>元素</source>
        <translation>Element</translation>
    </message>
    <message>
        <source>图像</source>
        <translation>Afbeelding</translation>
    </message>
    <message>
        <source>红外图</source>
        <translation>Warmtebeeld</translation>
    </message>
    <message>
        <source>图片</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>文字</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>标题</source>
        <translation>Kop 1</translation>
    </message>
    <message>
        <source>副标题</source>
        <translation>Kop 2</translation>
    </message>
    <message>
        <source>正文</source>
        <translation>Hoofdtekst</translation>
    </message>
    <message>
        <source>图表</source>
        <translation>Grafiek</translation>
    </message>
    <message>
        <source>柱状图</source>
        <translation>Kolomdiagram</translation>
    </message>
    <message>
        <source>折线图</source>
        <translation>Lijndiagram</translation>
    </message>
    <message>
        <source>表格</source>
        <translation>Tabel</translation>
    </message>
    <message>
        <source>温度信息</source>
        <translation>Temperaturen</translation>
    </message>
    <message>
        <source>环境参数</source>
        <translation>Omgeving</translation>
    </message>
    <message>
        <source>设备信息</source>
        <translation>Apparaatinformatie</translation>
    </message>
    <message>
        <source>页面设置</source>
        <translation>Pagina-instelling</translation>
    </message>
    <message>
        <source>标题1</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>热成像</source>
        <translation>Warmtebeeld</translation>
    </message>
    <message>
        <source>字体设置</source>
        <translation>Lettertype</translation>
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
        <translation>Uitlijning</translation>
    </message>
    <message>
        <source>关联热成像</source>
        <translation>Warmtebeeld koppelen</translation>
    </message>
    <message>
        <source>请选择</source>
        <translation>Selecteer</translation>
    </message>
    <message>
        <source>请选择区域</source>
        <translation>Selecteer een gebied</translation>
    </message>
    <message>
        <source>显示表头</source>
        <translation>Tabelkop tonen</translation>
    </message>
    <message>
        <source>最高温</source>
        <translation>Max.</translation>
    </message>
    <message>
        <source>平均温</source>
        <translation>Gem.</translation>
    </message>
    <message>
        <source>最低温</source>
        <translation>Min.</translation>
    </message>
    <message>
        <source>发射率</source>
        <translation>Emissiviteit</translation>
    </message>
    <message>
        <source>环境温度</source>
        <translation>Omgevingstemperatuur</translation>
    </message>
    <message>
        <source>距离</source>
        <translation>Afstand</translation>
    </message>
    <message>
        <source>设备型号</source>
        <translation>Apparaatmodel</translation>
    </message>
    <message>
        <source>分辨率</source>
        <translation>Resolutie</translation>
    </message>
    <message>
        <source>时间</source>
        <translation>Tijd</translation>
    </message>
    <message>
        <source>文件打开失败</source>
        <translation>Het bestand kon niet worden geopend.</translation>
    </message>
    <message>
        <source>已存在相同的名称，请更换名称</source>
        <translation>Deze naam bestaat al. Kies een andere naam.</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Opslaan mislukt</translation>
    </message>
    <message>
        <source>是否保存对“%1”的更改？</source>
        <translation>Wilt u de wijzigingen in ‘%1’ opslaan?</translation>
    </message>
    <message>
        <source>PDF文件 (*.pdf)</source>
        <translation>PDF-bestanden (*.pdf)</translation>
    </message>
    <message>
        <source>导出失败</source>
        <translation>Exporteren mislukt</translation>
    </message>
    <message>
        <source>导出成功</source>
        <translation>Geëxporteerd</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Opgeslagen</translation>
    </message>
    <message>
        <source>选择图片</source>
        <translation>Afbeelding invoegen</translation>
    </message>
    <message>
        <source>图片文件 (*.png *.jpg *.jpeg *.bmp)</source>
        <translation>Afbeeldingen (*.png *.jpg *.jpeg *.bmp)</translation>
    </message>
    <message>
        <source>文件中的图片过大，无法打开</source>
        <translation>De afbeeldingen in dit bestand zijn te groot om het te openen.</translation>
    </message>
    <message>
        <source>已保存，但未能保存封面图片</source>
        <translation>Opgeslagen zonder omslagafbeelding</translation>
    </message>
    <message>
        <source>文件中有部分内容无法读取，保存覆盖此文件将丢失这些内容</source>
        <translation>Delen van dit bestand konden niet worden gelezen; bij overschrijven gaan ze verloren</translation>
    </message>
    <message>
        <source>“%1”中有部分内容无法读取，保存将覆盖此文件并丢失这些内容；“另存为”可保留原文件。是否保存？</source>
        <translation>Delen van “%1” konden niet worden gelezen. Opslaan vervangt het bestand en ze gaan verloren; “Opslaan als” behoudt het origineel. Opslaan?</translation>
    </message>
    <message>
        <source>模板中有部分内容无法读取，新报告中不含这些内容</source>
        <translation>Delen van de sjabloon konden niet worden gelezen; het nieuwe rapport bevat ze niet</translation>
    </message>
    <message>
        <source>保存失败：文件为只读</source>
        <translation>Opslaan mislukt: het bestand is alleen-lezen</translation>
    </message>
    <message>
        <source>图片过大，无法使用</source>
        <translation>De afbeelding is te groot om te gebruiken</translation>
    </message>
    <message>
        <source>图片无法读取，无法使用</source>
        <translation>De afbeelding kan niet worden gelezen en wordt niet gebruikt</translation>
    </message>
    <message>
        <source>文件过大，无法打开</source>
        <translation>Het bestand is te groot om te openen</translation>
    </message>
    <message>
        <source>照片无法读取，请重新选择</source>
        <translation>De foto kan niet worden gelezen. Kies opnieuw.</translation>
    </message>
    <message>
        <source>报告最多可含%1个元素</source>
        <translation>Een rapport bevat hoogstens %1 elementen</translation>
    </message>
    <message>
        <source>正在读取...</source>
        <translation>Bezig met lezen...</translation>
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
        <translation>Dubbelklik om kop 1 te bewerken</translation>
    </message>
    <message>
        <source>双击编辑副标题</source>
        <translation>Dubbelklik om kop 2 te bewerken</translation>
    </message>
    <message>
        <source>双击编辑正文</source>
        <translation>Dubbelklik om de hoofdtekst te bewerken</translation>
    </message>
    <message>
        <source>源自: </source>
        <translation>Bron: </translation>
    </message>
</context>
<context>
    <name>QReportPdfFileDialog</name>
    <message>
        <source>名称过长</source>
        <translation>De naam is te lang.</translation>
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
        <translation>Voeg eerst een warmtebeeld in.</translation>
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
        <translation>De updatedienst antwoordde niet binnen %1 s</translation>
    </message>
    <message>
        <source>更新服务的应答无法识别</source>
        <translation>Het antwoord van de updatedienst kon niet worden gelezen</translation>
    </message>
    <message>
        <source>更新服务返回错误%1</source>
        <translation>De updatedienst antwoordde met fout %1</translation>
    </message>
    <message>
        <source>更新服务以HTTP状态%1应答</source>
        <translation>De updatedienst antwoordde met HTTP-status %1</translation>
    </message>
    <message>
        <source>更新服务以HTTP状态%1（%2）应答</source>
        <translation>De updatedienst antwoordde met HTTP-status %1 (%2)</translation>
    </message>
    <message>
        <source>更新服务拒绝了连接</source>
        <translation>De updatedienst weigerde de verbinding</translation>
    </message>
    <message>
        <source>更新服务在应答前关闭了连接</source>
        <translation>De updatedienst sloot de verbinding voordat hij antwoordde</translation>
    </message>
    <message>
        <source>找不到更新服务的服务器</source>
        <translation>De server van de updatedienst is niet gevonden</translation>
    </message>
    <message>
        <source>连接更新服务超时</source>
        <translation>De verbinding met de updatedienst is verlopen</translation>
    </message>
    <message>
        <source>无法与更新服务建立安全连接（证书不受信任或无效）</source>
        <translation>Er kon geen beveiligde verbinding met de updatedienst worden gemaakt (het certificaat is niet vertrouwd of niet geldig)</translation>
    </message>
    <message>
        <source>网络不可用</source>
        <translation>Het netwerk is niet beschikbaar</translation>
    </message>
    <message>
        <source>代理服务器出错（%1）</source>
        <translation>Fout van de proxyserver (%1)</translation>
    </message>
    <message>
        <source>网络错误（%1）</source>
        <translation>Netwerkfout (%1)</translation>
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
        <translation>Meetparameters</translation>
    </message>
    <message>
        <source>软件更新</source>
        <translation>Software-update</translation>
    </message>
    <message>
        <source>固件更新</source>
        <translation>Firmware-update</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>Taal</translation>
    </message>
    <message>
        <source>使用帮助</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>温度单位</source>
        <translation>Temperatuureenheid</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>Over</translation>
    </message>
    <message>
        <source>当前软件有新版本，请到官网下载最新版本！</source>
        <translation>Er is een nieuwe versie van de software beschikbaar. Download de nieuwste versie van de officiële website.</translation>
    </message>
    <message>
        <source>当前软件是最新版本，无需更新！</source>
        <translation>De software is up-to-date; bijwerken is niet nodig.</translation>
    </message>
    <message>
        <source>未设置更新服务，未检查更新。</source>
        <translation>Er is geen updateservice ingesteld, dus er is niets gecontroleerd.</translation>
    </message>
    <message>
        <source>更新服务的设置不完整，缺少%1，未检查更新。</source>
        <translation>De updateservice is niet volledig ingesteld (%1 ontbreekt), dus er is niets gecontroleerd.</translation>
    </message>
    <message>
        <source>检查更新失败：%1</source>
        <translation>Controleren op updates mislukt: %1</translation>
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
        <translation>Gebiedstemperatuur ℃ (bestandsnaam)</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>最高</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>平均</source>
        <translation>Gem</translation>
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
        <translation>Sjabloon selecteren</translation>
    </message>
    <message>
        <source>新建空白</source>
        <translation>Leeg</translation>
    </message>
    <message>
        <source>我的模板</source>
        <translation>Mijn sjablonen</translation>
    </message>
</context>
<context>
    <name>QTipMessageBoxByER</name>
    <message>
        <source>重命名</source>
        <translation>Naam wijzigen</translation>
    </message>
    <message>
        <source>取消1</source>
        <translation>Annuleer</translation>
    </message>
    <message>
        <source>确定1</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Melding</translation>
    </message>
    <message>
        <source>不保存</source>
        <translation>Nee</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>另存为报告</source>
        <translation>Opslaan als rapport</translation>
    </message>
    <message>
        <source>请输入文件名称</source>
        <translation>Voer de bestandsnaam in.</translation>
    </message>
    <message>
        <source>文件位置</source>
        <translation>Bestandslocatie</translation>
    </message>
    <message>
        <source>另存为模板</source>
        <translation>Opslaan als sjabloon</translation>
    </message>
    <message>
        <source>首页/报告/模板/</source>
        <translation>Start/Rapporten/Sjablonen/</translation>
    </message>
    <message>
        <source>首页/报告/报告/</source>
        <translation>Start/Rapporten/Rapporten/</translation>
    </message>
    <message>
        <source>名称过长</source>
        <translation>De naam is te lang.</translation>
    </message>
    <message>
        <source>文件名无效</source>
        <translation>Ongeldige bestandsnaam</translation>
    </message>
</context>
<context>
    <name>QUpgradeProgressBar</name>
    <message>
        <source>正在上传 0%</source>
        <translation>Uploaden 0%</translation>
    </message>
    <message>
        <source>正在上传 %1%</source>
        <translation>Uploaden %1%</translation>
    </message>
</context>
<context>
    <name>QUpgradeTip</name>
    <message>
        <source>固件更新</source>
        <translation>Firmware-update</translation>
    </message>
    <message>
        <source>固件更新成功</source>
        <translation>Update geslaagd</translation>
    </message>
    <message>
        <source>升级成功，快去体验新变化</source>
        <translation>De firmware is bijgewerkt. Ontdek nu de nieuwe functies.</translation>
    </message>
    <message>
        <source>我知道了</source>
        <translation>Begrepen</translation>
    </message>
    <message>
        <source>固件更新失败</source>
        <translation>Update mislukt</translation>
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
        <translation>Foto maken</translation>
    </message>
    <message>
        <source>录像</source>
        <translation>Video opnemen</translation>
    </message>
    <message>
        <source>手动快门</source>
        <translation>Handmatige sluiter</translation>
    </message>
    <message>
        <source>切换测温档位</source>
        <translation>Meetbereik wisselen</translation>
    </message>
    <message>
        <source>图像模式</source>
        <translation>Beeldmodus</translation>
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
        <translation>Vergelijkingsbestand toevoegen</translation>
    </message>
    <message>
        <source>全屏</source>
        <translation>Volledig scherm</translation>
    </message>
    <message>
        <source>对比分析</source>
        <translation>Vergelijking</translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <source>设置文件无法读取，已另存为 %1</source>
        <translation>Het instellingenbestand kon niet worden gelezen en is bewaard als %1</translation>
    </message>
    <message>
        <source>已使用默认设置</source>
        <translation>Standaardinstellingen in gebruik</translation>
    </message>
    <message>
        <source>已使用可读取的设置</source>
        <translation>Leesbare instellingen in gebruik</translation>
    </message>
    <message>
        <source>设置文件无法读取，也无法另存；更改的设置不会保留</source>
        <translation>Het instellingenbestand kon niet worden gelezen of gekopieerd; wijzigingen worden niet bewaard</translation>
    </message>
    <message>
        <source>设置文件无法读取；更改的设置不会保留</source>
        <translation>Het instellingenbestand kan niet worden gelezen; wijzigingen worden niet bewaard</translation>
    </message>
    <message>
        <source>设置无法保存</source>
        <translation>Instellingen kunnen niet worden opgeslagen</translation>
    </message>
    <message>
        <source>设置文件无法写入；更改的设置不会保留</source>
        <translation>Het instellingenbestand kan niet worden geschreven; wijzigingen worden niet bewaard</translation>
    </message>
    <message>
        <source>录像已恢复</source>
        <translation>Opnamen hersteld</translation>
    </message>
    <message>
        <source>上次运行中断的录像已完成，保存在素材库“Photo”：%1</source>
        <translation>Opnamen die bij het laatste afsluiten van het programma werden afgebroken, zijn voltooid en staan in de map ‘Photo’ van de mediabibliotheek: %1</translation>
    </message>
    <message>
        <source>单实例保护已关闭</source>
        <translation>Bescherming tegen meervoudig starten staat uit</translation>
    </message>
    <message>
        <source>实例文件夹 %1 无法使用，本次启动无法阻止程序同时运行多次</source>
        <translation>De instantiemap %1 kan niet worden gebruikt: bij deze start kan niet worden voorkomen dat het programma meer dan eens tegelijk draait</translation>
    </message>
    <message>
        <source>上次运行中断、没有可用内容的录像文件已删除：%1</source>
        <translation>Opnamebestanden die bij het laatste afsluiten van het programma werden afgebroken en niets bruikbaars bevatten, zijn verwijderd: %1</translation>
    </message>
    <message>
        <source>上次运行中断的录像无法读取或无法完成，已原样保留：%1</source>
        <translation>Opnamen die bij het laatste afsluiten van het programma werden afgebroken, konden niet worden gelezen of voltooid en zijn ongewijzigd bewaard: %1</translation>
    </message>
    <message>
        <source>中断的录像</source>
        <translation>Afgebroken opnamen</translation>
    </message>
    <message>
        <source>不保存日志</source>
        <translation>Er wordt geen logboek bijgehouden</translation>
    </message>
    <message>
        <source>日志文件 %1 无法使用，本次运行不保存日志</source>
        <translation>Het logbestand %1 kan niet worden gebruikt: deze keer wordt geen logboek bijgehouden</translation>
    </message>
    <message>
        <source>打开文件夹</source>
        <translation>Map openen</translation>
    </message>
    <message>
        <source>未找到文件管理器，无法打开文件夹</source>
        <translation>Geen bestandsbeheerder gevonden om de map te openen.</translation>
    </message>
    <message>
        <source>设置文件为只读；更改的设置不会保留</source>
        <translation>Het instellingenbestand is alleen-lezen; wijzigingen worden niet bewaard</translation>
    </message>
    <message>
        <source>设置文件中的设置过多，已另存为 %1</source>
        <translation>Het instellingenbestand bevat te veel instellingen en is bewaard als %1</translation>
    </message>
    <message>
        <source>设置文件过大，无法读取；更改的设置不会保留</source>
        <translation>Het instellingenbestand is te groot om te lezen; wijzigingen worden niet bewaard</translation>
    </message>
</context>
<context>
    <name>TempDataCsvFile</name>
    <message>
        <source>文件名称</source>
        <translation>Bestandsnaam</translation>
    </message>
    <message>
        <source>单位(%1)</source>
        <translation>Eenheid (%1)</translation>
    </message>
    <message>
        <source>区域名称</source>
        <translation>Naam gebied</translation>
    </message>
    <message>
        <source>最高温</source>
        <translation>Max.</translation>
    </message>
    <message>
        <source>平均温</source>
        <translation>Gem.</translation>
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
        <translation>Weet u zeker dat u dit bestand wilt verwijderen?</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuleer</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>重命名</source>
        <translation>Naam wijzigen</translation>
    </message>
    <message>
        <source>确定关闭软件？</source>
        <translation>Weet u zeker dat u de software wilt sluiten?</translation>
    </message>
    <message>
        <source>确定删除%1文件？</source>
        <translation>Weet u zeker dat u deze %1 bestanden wilt verwijderen?</translation>
    </message>
    <message>
        <source>该文件删除后不可恢复</source>
        <translation>Eenmaal verwijderd kan het bestand niet worden hersteld.</translation>
    </message>
    <message>
        <source>这%1个文件删除后不可恢复</source>
        <translation>Eenmaal verwijderd kunnen deze %1 bestanden niet worden hersteld.</translation>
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
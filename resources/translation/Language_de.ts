<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="zh_CN">
<context>
    <name>AppWidget</name>
    <message>
        <source>Mirelo 2.0</source>
        <translation>Mirelo 2.0</translation>
    </message>
    <message>
        <source>选择</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>鼠标跟随</source>
        <translation>Cursortemperatur</translation>
    </message>
    <message>
        <source>点</source>
        <translation>Punkt</translation>
    </message>
    <message>
        <source>线</source>
        <translation>Linie</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <source>圆</source>
        <translation>Kreis</translation>
    </message>
    <message>
        <source>多边形</source>
        <translation>Polygon</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>缩小</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>对比分析</source>
        <translation>Vergleich</translation>
    </message>
    <message>
        <source>旋转</source>
        <translation>Drehen</translation>
    </message>
    <message>
        <source>左右镜像</source>
        <translation>Horizontal spiegeln</translation>
    </message>
    <message>
        <source>上下镜像</source>
        <translation>Vertikal spiegeln</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>导出CSV</source>
        <translation>CSV exportieren</translation>
    </message>
    <message>
        <source>导出报告</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>3D分析</source>
        <translation>3D-Analyse</translation>
    </message>
    <message>
        <source>最小化</source>
        <translation>Minimieren</translation>
    </message>
    <message>
        <source>向下还原</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>最大化</source>
        <translation>Maximieren</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>3D视图</source>
        <translation>3D-Ansicht</translation>
    </message>
</context>
<context>
    <name>CameraWaitTexts</name>
    <message>
        <source>已连接的相机</source>
        <translation>Angeschlossene Kamera</translation>
    </message>
    <message>
        <source>新连接的相机</source>
        <translation>Neue Kamera</translation>
    </message>
    <message>
        <source>新连接的相机正在等待上一台相机释放驱动</source>
        <translation>Die neue Kamera wartet auf die Freigabe des Treibers</translation>
    </message>
    <message>
        <source>此相机正在等待上一台相机释放驱动</source>
        <translation>Diese Kamera wartet auf die Freigabe des Treibers</translation>
    </message>
    <message>
        <source>相机驱动文件缺失：%1</source>
        <translation>Treiberdatei der Kamera fehlt: %1</translation>
    </message>
    <message>
        <source>相机驱动文件无法加载：%1</source>
        <translation>Treiberdatei der Kamera kann nicht geladen werden: %1</translation>
    </message>
    <message>
        <source>同系列的多台相机同时连接，无法区分，请拔下其中一台后重新连接</source>
        <translation>Mehrere Kameras derselben Serie wurden zusammen angeschlossen und lassen sich nicht unterscheiden; ziehen Sie eine davon ab und schließen Sie sie erneut an</translation>
    </message>
    <message>
        <source>新连接的相机与另一台已连接的同名相机无法区分，请拔下其中一台</source>
        <translation>Die neue Kamera lässt sich nicht von einer anderen angeschlossenen Kamera gleichen Namens unterscheiden; ziehen Sie eine davon ab</translation>
    </message>
    <message>
        <source>此相机与另一台已连接的同名相机无法区分，请拔下其中一台</source>
        <translation>Diese Kamera lässt sich nicht von einer anderen angeschlossenen Kamera gleichen Namens unterscheiden; ziehen Sie eine davon ab</translation>
    </message>
    <message>
        <source>无法读取新连接相机的型号，正在重试</source>
        <translation>Das Modell der neuen Kamera konnte nicht gelesen werden; neuer Versuch läuft</translation>
    </message>
    <message>
        <source>无法读取此相机的型号，正在重试</source>
        <translation>Das Modell dieser Kamera konnte nicht gelesen werden; neuer Versuch läuft</translation>
    </message>
    <message>
        <source>新连接的相机正在等待上一台相机关闭</source>
        <translation>Die neue Kamera wartet, bis die vorherige geschlossen ist</translation>
    </message>
    <message>
        <source>此相机正在等待上一台相机关闭</source>
        <translation>Diese Kamera wartet, bis die vorherige geschlossen ist</translation>
    </message>
    <message>
        <source>新连接的相机正在等待正在使用的相机重新启动</source>
        <translation>Die neue Kamera wartet, bis die verwendete Kamera neu gestartet ist</translation>
    </message>
    <message>
        <source>此相机正在等待正在使用的相机重新启动</source>
        <translation>Diese Kamera wartet, bis die verwendete Kamera neu gestartet ist</translation>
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
        <translation>Medienbibliothek</translation>
    </message>
    <message>
        <source>在线分析</source>
        <translation>Live-Analyse</translation>
    </message>
    <message>
        <source>离线分析</source>
        <translation>Offline-Analyse</translation>
    </message>
    <message>
        <source>报告</source>
        <translation>Berichte</translation>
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
        <translation>Drehung</translation>
    </message>
    <message>
        <source>镜像方式</source>
        <translation>Spiegelung</translation>
    </message>
    <message>
        <source>距离</source>
        <translation>Entfernung</translation>
    </message>
    <message>
        <source>发射率</source>
        <translation>Emissionsgrad</translation>
    </message>
    <message>
        <source>环境温度</source>
        <translation>Umgebungstemperatur</translation>
    </message>
    <message>
        <source>缩放倍数</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>相机型号</source>
        <translation>Kameramodell</translation>
    </message>
    <message>
        <source>。</source>
        <translation>. </translation>
    </message>
    <message>
        <source>图片的温度数据已损坏，读数低于绝对零度并高于相机的测温范围</source>
        <translation>Die Temperaturdaten des Fotos sind beschädigt: die Messwerte liegen unter dem absoluten Nullpunkt und über dem Messbereich der Kamera</translation>
    </message>
    <message>
        <source>图片的温度数据已损坏，读数低于绝对零度</source>
        <translation>Die Temperaturdaten des Fotos sind beschädigt: die Messwerte liegen unter dem absoluten Nullpunkt</translation>
    </message>
    <message>
        <source>图片的温度数据已损坏，读数高于相机的测温范围</source>
        <translation>Die Temperaturdaten des Fotos sind beschädigt: die Messwerte liegen über dem Messbereich der Kamera</translation>
    </message>
    <message>
        <source>图片未记录相机型号，已按 %1 读取</source>
        <translation>Das Foto nennt kein Kameramodell; es wird als %1 gelesen</translation>
    </message>
    <message>
        <source>图片的相机型号“%1”未知，已按 %2 读取</source>
        <translation>Das Kameramodell „%1“ des Fotos ist unbekannt; es wird als %2 gelesen</translation>
    </message>
    <message>
        <source>图片的以下测温参数超出范围，已改用默认值：%1</source>
        <translation>Diese Messwerte des Fotos lagen außerhalb des Bereichs; es werden die Standardwerte verwendet: %1</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>图片参数中有内容无法读取</source>
        <translation>Ein Teil der Fotoparameter konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>“%1”</source>
        <translation>„%1“</translation>
    </message>
    <message>
        <source>其余内容</source>
        <translation>der Rest</translation>
    </message>
    <message>
        <source>图片参数中以下内容无法读取：%1</source>
        <translation>Diese Teile der Fotoparameter konnten nicht gelesen werden: %1</translation>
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
        <translation>3D-Ansicht</translation>
    </message>
    <message>
        <source>3D</source>
        <translation>3D</translation>
    </message>
    <message>
        <source>俯视</source>
        <translation>Oben</translation>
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
        <translation>Vorne</translation>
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
        <translation>Verstanden</translation>
    </message>
    <message>
        <source>当前版本号：%1</source>
        <translation>Aktuelle Version: %1</translation>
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
        <translation>Weiß heiß</translation>
    </message>
    <message>
        <source>彩虹</source>
        <translation>Regenbogen</translation>
    </message>
    <message>
        <source>丛林</source>
        <translation>Dschungel</translation>
    </message>
    <message>
        <source>黑热</source>
        <translation>Schwarz heiß</translation>
    </message>
    <message>
        <source>红热</source>
        <translation>Rot heiß</translation>
    </message>
    <message>
        <source>极光</source>
        <translation>Arktis</translation>
    </message>
    <message>
        <source>金光</source>
        <translation>Goldrot</translation>
    </message>
    <message>
        <source>铁红</source>
        <translation>Eisen</translation>
    </message>
    <message>
        <source>微光</source>
        <translation>Schimmer</translation>
    </message>
    <message>
        <source>医疗</source>
        <translation>Medizinisch</translation>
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
        <translation>Bitte schließen Sie das Gerät an und wählen Sie seinen Galerieordner, z. B. „DCIM“.</translation>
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
        <translation>Medienbibliothek</translation>
    </message>
    <message>
        <source>这里还没有文件</source>
        <translation>Hier sind noch keine Dateien</translation>
    </message>
    <message>
        <source>暂无素材，请连接设备并选择设备图库文件夹例如“DCIM”</source>
        <translation>Noch keine Medien. Bitte schließen Sie das Gerät an und wählen Sie seinen Galerieordner, z. B. „DCIM“.</translation>
    </message>
    <message>
        <source>导入文件</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>导入分析</source>
        <translation>Analysieren</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>选择文件夹</source>
        <translation>Ordner auswählen</translation>
    </message>
    <message>
        <source>文件夹已存在</source>
        <translation>Der Ordner ist bereits vorhanden.</translation>
    </message>
    <message>
        <source>路径：%1</source>
        <translation>Pfad: %1</translation>
    </message>
    <message>
        <source>该路径不存在</source>
        <translation>Dieser Pfad existiert nicht.</translation>
    </message>
    <message>
        <source>刷新成功</source>
        <translation>Aktualisiert</translation>
    </message>
    <message>
        <source>刷新失败</source>
        <translation>Aktualisierung fehlgeschlagen</translation>
    </message>
    <message>
        <source>%1个项目</source>
        <translation>Elemente: %1</translation>
    </message>
    <message>
        <source>%1个项目 选中%2个项目</source>
        <translation>Elemente: %1, ausgewählt: %2</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>重命名</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <source>排序</source>
        <translation>Sortieren</translation>
    </message>
    <message>
        <source>文件路径不存在，请刷新列表</source>
        <translation>Der Dateipfad existiert nicht mehr. Bitte aktualisieren Sie die Liste.</translation>
    </message>
    <message>
        <source>复制成功</source>
        <translation>Kopiert</translation>
    </message>
    <message>
        <source>文件名无效</source>
        <translation>Ungültiger Dateiname</translation>
    </message>
    <message>
        <source>这个名称已被使用</source>
        <translation>Dieser Name wird bereits verwendet.</translation>
    </message>
    <message>
        <source>重命名失败，正在录像中，文件被占用，请停止录像后再重命名</source>
        <translation>Umbenennen fehlgeschlagen: Die Datei wird gerade aufgezeichnet und ist in Verwendung. Bitte beenden Sie die Aufnahme, bevor Sie sie umbenennen.</translation>
    </message>
    <message>
        <source>请退出离线分析再进行重命名</source>
        <translation>Bitte schließen Sie die Datei in der Offline-Analyse, bevor Sie sie umbenennen.</translation>
    </message>
    <message>
        <source>正在录像中，文件被占用，请停止录像后再删除</source>
        <translation>Die Datei wird gerade aufgezeichnet und ist in Verwendung. Bitte beenden Sie die Aufnahme, bevor Sie sie löschen.</translation>
    </message>
    <message>
        <source>文件正在离线分析，请将文件移出离线分析后再删除</source>
        <translation>Die Datei ist in der Offline-Analyse geöffnet. Bitte entfernen Sie sie zuerst aus der Offline-Analyse und löschen Sie sie dann.</translation>
    </message>
    <message>
        <source>删除成功</source>
        <translation>Gelöscht</translation>
    </message>
    <message>
        <source>删除失败，%1</source>
        <translation>Löschen fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>文件在确认删除前已被更改，未删除</source>
        <translation>Die Datei wurde vor der Bestätigung geändert und nicht gelöscht.</translation>
    </message>
</context>
<context>
    <name>QEditorChartItem</name>
    <message>
        <source>请选择</source>
        <translation>Bitte wählen</translation>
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
        <translation>Zugehörige Markierung wählen</translation>
    </message>
</context>
<context>
    <name>QEditorComboDialog</name>
    <message>
        <source>此红外图无标记区域</source>
        <translation>Dieses Wärmebild hat keine markierten Bereiche.</translation>
    </message>
    <message>
        <source>请先插入红外图</source>
        <translation>Bitte fügen Sie zuerst ein Wärmebild ein.</translation>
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
        <translation>Doppelklicken, um ein Wärmebild hinzuzufügen</translation>
    </message>
    <message>
        <source>双击添加图片</source>
        <translation>Doppelklicken, um ein Realbild hinzuzufügen</translation>
    </message>
</context>
<context>
    <name>QEditorSaveDialog</name>
    <message>
        <source>另存为报告</source>
        <translation>Als Bericht speichern</translation>
    </message>
    <message>
        <source>另存为模板</source>
        <translation>Als Vorlage speichern</translation>
    </message>
</context>
<context>
    <name>QEditorTableItem</name>
    <message>
        <source>请选择</source>
        <translation>Bitte wählen</translation>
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
        <translation>Temperaturdaten</translation>
    </message>
    <message>
        <source>环境参数</source>
        <translation>Umgebung</translation>
    </message>
    <message>
        <source>设备信息</source>
        <translation>Geräteinfo</translation>
    </message>
    <message>
        <source>区域</source>
        <translation>Bereich</translation>
    </message>
    <message>
        <source>最高温</source>
        <translation>Max.</translation>
    </message>
    <message>
        <source>平均温</source>
        <translation>Mittelw.</translation>
    </message>
    <message>
        <source>最低温</source>
        <translation>Min.</translation>
    </message>
    <message>
        <source>发射率</source>
        <translation>Emissionsgrad</translation>
    </message>
    <message>
        <source>环境温度</source>
        <translation>Umgebungstemperatur</translation>
    </message>
    <message>
        <source>距离</source>
        <translation>Entfernung</translation>
    </message>
    <message>
        <source>设备型号</source>
        <translation>Gerätemodell</translation>
    </message>
    <message>
        <source>分辨率</source>
        <translation>Auflösung</translation>
    </message>
    <message>
        <source>时间</source>
        <translation>Zeit</translation>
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
        <translation>Standard</translation>
    </message>
    <message>
        <source>编辑于 %1</source>
        <translation>Bearbeitet am %1</translation>
    </message>
    <message>
        <source>封面图片过大，未显示</source>
        <translation>Das Titelbild ist zu groß zum Anzeigen</translation>
    </message>
    <message>
        <source>封面加载中…</source>
        <translation>Titelbild wird geladen…</translation>
    </message>
    <message>
        <source>封面图片无法读取，未显示</source>
        <translation>Das Titelbild kann nicht gelesen werden und wird nicht angezeigt</translation>
    </message>
</context>
<context>
    <name>QExportReportMenuDialog</name>
    <message>
        <source>打开</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>打开文件夹</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <source>重命名</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>上移</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>下移</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>创建副本</source>
        <translation>Kopie erstellen</translation>
    </message>
    <message>
        <source>创建页面</source>
        <translation>Seite hinzufügen</translation>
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
        <translation>Berichte</translation>
    </message>
    <message>
        <source>模板</source>
        <translation>Vorlagen</translation>
    </message>
    <message>
        <source>编辑报告</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>新建报告</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>编辑模板</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>新建模板</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>暂无模板</source>
        <translation>Keine Vorlagen</translation>
    </message>
    <message>
        <source>可点击下方按钮新建模板</source>
        <translation>Klicken Sie auf die Schaltfläche unten, um eine neue Vorlage zu erstellen.</translation>
    </message>
    <message>
        <source> 新建模板</source>
        <translation> Neu</translation>
    </message>
    <message>
        <source>暂无报告</source>
        <translation>Keine Berichte</translation>
    </message>
    <message>
        <source>可点击下方按钮新建报告</source>
        <translation>Klicken Sie auf die Schaltfläche unten, um einen neuen Bericht zu erstellen.</translation>
    </message>
    <message>
        <source> 新建报告</source>
        <translation> Neu</translation>
    </message>
    <message>
        <source>报告编辑器过多，请关闭多余的报告编辑器后重试</source>
        <translation>Es sind zu viele Berichtseditoren geöffnet. Bitte schließen Sie nicht benötigte Berichtseditoren und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>模板编辑器过多，请关闭多余的模板编辑器后重试</source>
        <translation>Es sind zu viele Vorlageneditoren geöffnet. Bitte schließen Sie nicht benötigte Vorlageneditoren und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>复制失败</source>
        <translation>Kopieren fehlgeschlagen</translation>
    </message>
    <message>
        <source>复制成功</source>
        <translation>Kopiert</translation>
    </message>
    <message>
        <source>这个名称已被使用</source>
        <translation>Dieser Name wird bereits verwendet.</translation>
    </message>
    <message>
        <source>文件重命名成功</source>
        <translation>Datei umbenannt</translation>
    </message>
    <message>
        <source>请退出报告编辑器再进行重命名</source>
        <translation>Bitte schließen Sie den Berichtseditor, bevor Sie umbenennen.</translation>
    </message>
    <message>
        <source>文件路径不存在，请刷新列表</source>
        <translation>Der Dateipfad existiert nicht mehr. Bitte aktualisieren Sie die Liste.</translation>
    </message>
    <message>
        <source>删除成功</source>
        <translation>Gelöscht</translation>
    </message>
    <message>
        <source>删除失败，%1</source>
        <translation>Löschen fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>文件正在编辑，请将文件移出报告编辑器后再删除</source>
        <translation>Die Datei wird gerade bearbeitet. Bitte entfernen Sie sie zuerst aus dem Berichtseditor und löschen Sie sie dann.</translation>
    </message>
    <message>
        <source>未找到文件管理器，无法打开文件夹</source>
        <translation>Kein Dateimanager gefunden, um den Ordner zu öffnen.</translation>
    </message>
    <message>
        <source>是否删除“%1”？删除后可在回收站找回</source>
        <translation>Möchten Sie „%1“ löschen? Gelöschte Dateien können aus dem Papierkorb wiederhergestellt werden.</translation>
    </message>
    <message>
        <source>已保存，但未能保存封面图片</source>
        <translation>Ohne Titelbild gespeichert</translation>
    </message>
    <message>
        <source>已复制，但未能复制封面图片</source>
        <translation>Ohne Titelbild kopiert</translation>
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
        <translation>Nach Name</translation>
    </message>
    <message>
        <source>按文件类型</source>
        <translation>Nach Typ</translation>
    </message>
    <message>
        <source>按大小</source>
        <translation>Nach Größe</translation>
    </message>
    <message>
        <source>按修改时间</source>
        <translation>Nach Änderungsdatum</translation>
    </message>
    <message>
        <source>升序</source>
        <translation>Aufsteigend</translation>
    </message>
    <message>
        <source>降序</source>
        <translation>Absteigend</translation>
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
        <translation>Nach Name</translation>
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
        <translation>Datei auswählen</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Abbruch</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>该路径不存在</source>
        <translation>Dieser Pfad existiert nicht.</translation>
    </message>
    <message>
        <source>文件路径不存在，请刷新列表</source>
        <translation>Der Dateipfad existiert nicht mehr. Bitte aktualisieren Sie die Liste.</translation>
    </message>
    <message>
        <source>文件已被更改，请重新选择</source>
        <translation>Die Datei wurde geändert. Bitte wählen Sie erneut.</translation>
    </message>
</context>
<context>
    <name>QFirmwareUpdateDialog</name>
    <message>
        <source>固件更新</source>
        <translation>Firmware-Update</translation>
    </message>
    <message>
        <source>步骤一
请在官网下载对应的升级包</source>
        <translation>Schritt 1
Bitte laden Sie das passende Update-Paket von der offiziellen Website herunter.</translation>
    </message>
    <message>
        <source>仅适用于设备信息如右图所示的设备
路径：设置&gt;系统设置&gt;设备信息</source>
        <translation>Nur für Geräte, deren Geräteinformationen wie im Bild rechts aussehen.
Pfad: Einstellungen &gt; Systemeinstellungen &gt; Geräteinformationen</translation>
    </message>
    <message>
        <source>取消1</source>
        <translation>Abbruch</translation>
    </message>
    <message>
        <source>下一步</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>步骤二
连接设备，升级过程中请勿断开链接</source>
        <translation>Schritt 2
Schließen Sie das Gerät an und trennen Sie die Verbindung während der Aktualisierung nicht.</translation>
    </message>
    <message>
        <source>上一步</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>请连接设备</source>
        <translation>Gerät anschließen</translation>
    </message>
    <message>
        <source>步骤三
上传从官网下载的固件包</source>
        <translation>Schritt 3
Laden Sie das von der offiziellen Website heruntergeladene Firmware-Paket hoch.</translation>
    </message>
    <message>
        <source>上传固件包</source>
        <translation>Hochladen</translation>
    </message>
    <message>
        <source>选择文件</source>
        <translation>Datei auswählen</translation>
    </message>
    <message>
        <source>所有文件 (*.zip)</source>
        <translation>Alle Dateien (*.zip)</translation>
    </message>
    <message>
        <source>固件更新中...</source>
        <translation>Wird aktualisiert...</translation>
    </message>
    <message>
        <source>固件包解压失败！</source>
        <translation>Das Firmware-Paket konnte nicht entpackt werden.</translation>
    </message>
    <message>
        <source>固件包校验失败！</source>
        <translation>Die Prüfung des Firmware-Pakets ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>设备未连接！</source>
        <translation>Das Gerät ist nicht verbunden.</translation>
    </message>
    <message>
        <source>设备连接异常！</source>
        <translation>Die Verbindung zum Gerät ist gestört.</translation>
    </message>
    <message>
        <source>升级数据异常，请重新插拔设备再升级！</source>
        <translation>Fehlerhafte Aktualisierungsdaten. Bitte trennen Sie das Gerät, schließen Sie es erneut an und starten Sie die Aktualisierung noch einmal.</translation>
    </message>
    <message>
        <source>固件升级文件缺失！</source>
        <translation>Die Firmware-Aktualisierungsdatei fehlt.</translation>
    </message>
    <message>
        <source>固件更新中.</source>
        <translation>Wird aktualisiert.</translation>
    </message>
    <message>
        <source>固件更新中..</source>
        <translation>Wird aktualisiert..</translation>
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
        <translation>Fusionsabstand</translation>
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
        <translation>Logo hochladen</translation>
    </message>
    <message>
        <source>请选择小于 5MB 的 PNG、JPG 、bmp的文件格式</source>
        <translation>Bitte eine PNG-, JPG- oder BMP-Datei unter 5 MB wählen.</translation>
    </message>
    <message>
        <source>添加热成像</source>
        <translation>Wärmebild hinzufügen</translation>
    </message>
    <message>
        <source>添加图片</source>
        <translation>Bild hinzufügen</translation>
    </message>
    <message>
        <source>替换</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>图片加载中…</source>
        <translation>Bild wird geladen…</translation>
    </message>
</context>
<context>
    <name>QMeasureMenuItemWidget</name>
    <message>
        <source>发射率</source>
        <translation>Emissionsgrad</translation>
    </message>
    <message>
        <source>环境温度</source>
        <translation>Umgebungstemperatur</translation>
    </message>
    <message>
        <source>距离</source>
        <translation>Entfernung</translation>
    </message>
</context>
<context>
    <name>QMeasureParamDialog</name>
    <message>
        <source>自定义</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>人体皮肤</source>
        <translation>Menschliche Haut</translation>
    </message>
    <message>
        <source>印刷电路板</source>
        <translation>Leiterplatte</translation>
    </message>
    <message>
        <source>水泥混凝土</source>
        <translation>Zementbeton</translation>
    </message>
    <message>
        <source>陶瓷</source>
        <translation>Keramik</translation>
    </message>
    <message>
        <source>橡胶</source>
        <translation>Gummi</translation>
    </message>
    <message>
        <source>油漆</source>
        <translation>Lack</translation>
    </message>
    <message>
        <source>木材</source>
        <translation>Holz</translation>
    </message>
    <message>
        <source>沥青</source>
        <translation>Asphalt</translation>
    </message>
    <message>
        <source>砖</source>
        <translation>Ziegel</translation>
    </message>
    <message>
        <source>沙</source>
        <translation>Sand</translation>
    </message>
    <message>
        <source>土壤</source>
        <translation>Erde</translation>
    </message>
    <message>
        <source>棉布</source>
        <translation>Baumwollstoff</translation>
    </message>
    <message>
        <source>纸</source>
        <translation>Papier</translation>
    </message>
    <message>
        <source>水</source>
        <translation>Wasser</translation>
    </message>
</context>
<context>
    <name>QMeasureParamEditDialog</name>
    <message>
        <source>自定义发射率</source>
        <translation>Benutzerdefinierter Emissionsgrad</translation>
    </message>
    <message>
        <source>请输入0.01～1的区间</source>
        <translation>Bitte geben Sie einen Wert von 0,01 bis 1 ein.</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Abbruch</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>环境温度</source>
        <translation>Umgebungstemperatur</translation>
    </message>
    <message>
        <source>距离</source>
        <translation>Entfernung</translation>
    </message>
    <message>
        <source>请输入0.3m~5m的区间</source>
        <translation>Bitte geben Sie einen Wert von 0,3 m bis 5 m ein.</translation>
    </message>
    <message>
        <source>请输入%1%2～%3%4的区间</source>
        <translation>Bitte geben Sie einen Wert von %1%2 bis %3%4 ein.</translation>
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
        <translation>Offline-Analyse</translation>
    </message>
    <message>
        <source>图片</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>视频</source>
        <translation>Videos</translation>
    </message>
    <message>
        <source>暂无图片</source>
        <translation>Keine Fotos</translation>
    </message>
    <message>
        <source>暂无视频</source>
        <translation>Keine Videos</translation>
    </message>
    <message>
        <source>暂无离线文件</source>
        <translation>Keine Offline-Dateien</translation>
    </message>
    <message>
        <source>请在素材库中选择文件</source>
        <translation>Bitte wählen Sie Dateien in der Medienbibliothek.</translation>
    </message>
    <message>
        <source>区域温度 ℃</source>
        <translation>Bereichstemperatur ℃</translation>
    </message>
    <message>
        <source>对比分析</source>
        <translation>Vergleich</translation>
    </message>
    <message>
        <source>区域温度 %1</source>
        <translation>Bereichstemperatur %1</translation>
    </message>
    <message>
        <source>区域温度 %1(%2)</source>
        <translation>Bereichstemperatur %1(%2)</translation>
    </message>
    <message>
        <source>导入文件成功</source>
        <translation>Dateien importiert</translation>
    </message>
    <message>
        <source>没有新文件导入</source>
        <translation>Keine neuen Dateien zum Importieren</translation>
    </message>
    <message>
        <source>图片加载失败</source>
        <translation>Das Foto konnte nicht geladen werden.</translation>
    </message>
    <message>
        <source>暂不支持视频的对比分析，请更换为图片素材</source>
        <translation>Videos können noch nicht verglichen werden. Bitte wählen Sie stattdessen ein Foto.</translation>
    </message>
    <message>
        <source>图片保存成功</source>
        <translation>Foto gespeichert</translation>
    </message>
    <message>
        <source>图片保存失败</source>
        <translation>Das Foto konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>当前图片没有温度数据</source>
        <translation>Dieses Foto enthält keine Temperaturdaten.</translation>
    </message>
    <message>
        <source>请选择保存目录</source>
        <translation>Bitte wählen Sie einen Speicherordner.</translation>
    </message>
    <message>
        <source>导出成功</source>
        <translation>Export erfolgreich</translation>
    </message>
    <message>
        <source>导出失败</source>
        <translation>Export fehlgeschlagen</translation>
    </message>
    <message>
        <source>是否保存对“%1”的更改？</source>
        <translation>Möchten Sie die Änderungen an „%1“ speichern?</translation>
    </message>
    <message>
        <source>视频加载失败</source>
        <translation>Das Video konnte nicht geladen werden</translation>
    </message>
    <message>
        <source>“%1”为只读文件，无法保存，请另存为</source>
        <translation>„%1“ ist schreibgeschützt und kann nicht überschrieben werden; speichern Sie es als neue Datei</translation>
    </message>
    <message>
        <source>“%1”已被删除或移走，请选择保存的位置</source>
        <translation>„%1“ wurde gelöscht oder verschoben; wählen Sie, wo es gespeichert werden soll</translation>
    </message>
    <message>
        <source>找不到图片文件</source>
        <translation>Fotodatei nicht gefunden</translation>
    </message>
    <message>
        <source>请在列表中选择其他文件</source>
        <translation>Bitte wählen Sie eine andere Datei in der Liste.</translation>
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
        <translation>Live-Analyse</translation>
    </message>
    <message>
        <source>暂无在线设备，请先连接设备</source>
        <translation>Keine Kamera verbunden. Bitte schließen Sie zuerst eine Kamera an.</translation>
    </message>
    <message>
        <source>暂无在线设备</source>
        <translation>Keine Kamera verbunden</translation>
    </message>
    <message>
        <source>请先连接在线设备即可在线分析</source>
        <translation>Schließen Sie eine Kamera an, um die Live-Analyse zu starten.</translation>
    </message>
    <message>
        <source>设备正在加载中...</source>
        <translation>Kamera wird geladen...</translation>
    </message>
    <message>
        <source>伪彩</source>
        <translation>Palette</translation>
    </message>
    <message>
        <source>白热</source>
        <translation>Weiß heiß</translation>
    </message>
    <message>
        <source>区域温度 ℃</source>
        <translation>Bereichstemperatur ℃</translation>
    </message>
    <message>
        <source>对比分析</source>
        <translation>Vergleich</translation>
    </message>
    <message>
        <source>彩虹</source>
        <translation>Regenbogen</translation>
    </message>
    <message>
        <source>丛林</source>
        <translation>Dschungel</translation>
    </message>
    <message>
        <source>黑热</source>
        <translation>Schwarz heiß</translation>
    </message>
    <message>
        <source>红热</source>
        <translation>Rot heiß</translation>
    </message>
    <message>
        <source>极光</source>
        <translation>Arktis</translation>
    </message>
    <message>
        <source>金光</source>
        <translation>Goldrot</translation>
    </message>
    <message>
        <source>铁红</source>
        <translation>Eisen</translation>
    </message>
    <message>
        <source>微光</source>
        <translation>Schimmer</translation>
    </message>
    <message>
        <source>医疗</source>
        <translation>Medizinisch</translation>
    </message>
    <message>
        <source>暂不支持视频的对比分析，请更换为图片素材</source>
        <translation>Videos können noch nicht verglichen werden. Bitte wählen Sie stattdessen ein Foto.</translation>
    </message>
    <message>
        <source>区域温度 %1</source>
        <translation>Bereichstemperatur %1</translation>
    </message>
    <message>
        <source>区域温度 %1(%2)</source>
        <translation>Bereichstemperatur %1(%2)</translation>
    </message>
    <message>
        <source>设备正在加载中.</source>
        <translation>Kamera wird geladen.</translation>
    </message>
    <message>
        <source>设备正在加载中..</source>
        <translation>Kamera wird geladen..</translation>
    </message>
    <message>
        <source>设备视频流中断，请重新连接设备</source>
        <translation>Die Kamera sendet keine Bilder mehr. Bitte schließen Sie die Kamera erneut an.</translation>
    </message>
    <message>
        <source>拍照失败</source>
        <translation>Das Foto konnte nicht aufgenommen werden.</translation>
    </message>
    <message>
        <source>图片已保存到素材库“Photo”</source>
        <translation>Foto in der Medienbibliothek im Ordner „Photo“ gespeichert</translation>
    </message>
    <message>
        <source>视频已保存到素材库“Photo”</source>
        <translation>Video in der Medienbibliothek im Ordner „Photo“ gespeichert</translation>
    </message>
    <message>
        <source>录像失败</source>
        <translation>Die Videoaufnahme ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>手动快门</source>
        <translation>Manueller Shutter</translation>
    </message>
    <message>
        <source>手动快门失败</source>
        <translation>Der manuelle Shutter ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>切换测温档位失败</source>
        <translation>Der Messbereich konnte nicht gewechselt werden.</translation>
    </message>
    <message>
        <source>切换高温</source>
        <translation>Auf hohen Messbereich umgeschaltet</translation>
    </message>
    <message>
        <source>切换低温</source>
        <translation>Auf niedrigen Messbereich umgeschaltet</translation>
    </message>
    <message>
        <source>请勿频繁操作</source>
        <translation>Bitte warten Sie einen Moment, bevor Sie die Aktion wiederholen.</translation>
    </message>
    <message>
        <source>相机登录未配置</source>
        <translation>Die Anmeldung der Kamera ist nicht eingerichtet</translation>
    </message>
    <message>
        <source>请重新安装软件以恢复相机的登录设置</source>
        <translation>Installieren Sie das Programm neu, um die Anmeldeeinstellung der Kamera wiederherzustellen</translation>
    </message>
    <message>
        <source>缺少温度校正表，温度未经校正</source>
        <translation>Temperaturkorrekturtabellen fehlen; Temperaturen werden nicht korrigiert</translation>
    </message>
    <message>
        <source>相机驱动文件缺失</source>
        <translation>Die Treiberdatei der Kamera fehlt</translation>
    </message>
    <message>
        <source>请重新安装软件以恢复文件 %1</source>
        <translation>Installieren Sie das Programm neu, um %1 wiederherzustellen</translation>
    </message>
    <message>
        <source>程序文件夹路径过长</source>
        <translation>Der Ordnerpfad des Programms ist zu lang</translation>
    </message>
    <message>
        <source>请将软件安装到路径不超过 %1 字节的文件夹</source>
        <translation>Installieren Sie das Programm in einem Ordner, dessen Pfad höchstens %1 Bytes lang ist</translation>
    </message>
    <message>
        <source>相机驱动文件缺失：%1</source>
        <translation>Treiberdatei der Kamera fehlt: %1</translation>
    </message>
    <message>
        <source>程序文件夹路径过长，此相机最多支持 %1 字节</source>
        <translation>Der Ordnerpfad des Programms ist für diese Kamera zu lang (höchstens %1 Bytes)</translation>
    </message>
    <message>
        <source>相机驱动文件无法加载</source>
        <translation>Die Treiberdatei der Kamera kann nicht geladen werden</translation>
    </message>
    <message>
        <source>相机驱动文件无法加载：%1</source>
        <translation>Treiberdatei der Kamera kann nicht geladen werden: %1</translation>
    </message>
    <message>
        <source>相机无法打开</source>
        <translation>Die Kamera kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>相机未响应登录</source>
        <translation>Die Kamera antwortet nicht auf die Anmeldung</translation>
    </message>
    <message>
        <source>请拔下相机后重新连接</source>
        <translation>Trennen Sie die Kamera und schließen Sie sie wieder an</translation>
    </message>
    <message>
        <source>相机未响应登录，请拔下相机后重新连接</source>
        <translation>Die Kamera antwortet nicht auf die Anmeldung; trennen Sie sie und schließen Sie sie wieder an</translation>
    </message>
    <message>
        <source>已跳过无法打开的相机 %1：%2</source>
        <translation>%1 wurde übersprungen, sie kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>切换伪彩失败</source>
        <translation>Die Palette konnte nicht gewechselt werden.</translation>
    </message>
    <message>
        <source>视频已保存到素材库“Photo”，但未能写入时长，仍可播放</source>
        <translation>Video im Ordner „Photo“ der Medienbibliothek ohne Längenangabe gespeichert; es lässt sich abspielen</translation>
    </message>
    <message>
        <source>相机未激活</source>
        <translation>Die Kamera ist nicht aktiviert</translation>
    </message>
    <message>
        <source>相机登录密码错误</source>
        <translation>Falsches Anmeldepasswort der Kamera</translation>
    </message>
    <message>
        <source>相机登录已锁定 %1 秒</source>
        <translation>Die Anmeldung der Kamera ist für %1 s gesperrt</translation>
    </message>
    <message>
        <source>相机拒绝登录</source>
        <translation>Die Kamera hat die Anmeldung abgelehnt</translation>
    </message>
    <message>
        <source>请先激活相机后重新连接</source>
        <translation>Aktivieren Sie die Kamera und schließen Sie sie dann wieder an</translation>
    </message>
    <message>
        <source>请检查相机的登录密码设置后重新连接相机</source>
        <translation>Prüfen Sie die Einstellung des Anmeldepassworts der Kamera und schließen Sie die Kamera dann wieder an</translation>
    </message>
    <message>
        <source>请在锁定结束后重新连接相机</source>
        <translation>Schließen Sie die Kamera wieder an, sobald die Sperre abgelaufen ist</translation>
    </message>
    <message>
        <source>登陆错误：请先激活设备</source>
        <translation>Anmeldefehler: Aktivieren Sie zuerst das Gerät</translation>
    </message>
    <message>
        <source>用户名密码错误!还剩%1次尝试机会</source>
        <translation>Falscher Benutzername oder falsches Passwort! Noch %1 Versuche</translation>
    </message>
    <message>
        <source>用户被锁定，剩余锁定时间%1秒</source>
        <translation>Der Benutzer ist gesperrt, verbleibende Sperrzeit %1 s</translation>
    </message>
    <message>
        <source>相机拒绝登录，请拔下相机后重新连接</source>
        <translation>Die Kamera hat die Anmeldung abgelehnt; trennen Sie sie und schließen Sie sie wieder an</translation>
    </message>
    <message>
        <source>相机画面停止，已重新启动相机</source>
        <translation>Die Kamera hat keine Bilder mehr gesendet und wurde neu gestartet</translation>
    </message>
    <message>
        <source>相机视频流中断，正在重新打开相机</source>
        <translation>Der Bildstrom der Kamera ist abgebrochen; die Kamera wird erneut geöffnet</translation>
    </message>
    <message>
        <source>正在关闭上一台相机...</source>
        <translation>Die vorherige Kamera wird geschlossen...</translation>
    </message>
    <message>
        <source>视频已保存到素材库“Photo”，但磁盘写入过慢，丢失了 %1 帧画面</source>
        <translation>Video in der Medienbibliothek im Ordner „Photo“ gespeichert, aber der Datenträger war zu langsam: %1 Bilder gingen verloren</translation>
    </message>
    <message>
        <source>相机的双光标定不可用，融合模式和可见光模式已关闭</source>
        <translation>Die Bispektral-Kalibrierung der Kamera ist unbrauchbar; Fusionsmodi und sichtbares Licht sind aus</translation>
    </message>
    <message>
        <source>录像失败，已录下的部分保存在素材库“Photo”：%1</source>
        <translation>Die Videoaufnahme ist fehlgeschlagen; das Aufgenommene liegt in der Medienbibliothek im Ordner „Photo“: %1</translation>
    </message>
    <message>
        <source>温度校正文件无法使用：%1，温度未经校正</source>
        <translation>Die Temperaturkorrekturdatei %1 ist nicht verwendbar; Temperaturen werden nicht korrigiert</translation>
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
        <translation>Bispektral 1</translation>
    </message>
    <message>
        <source>双光2</source>
        <translation>Bispektral 2</translation>
    </message>
    <message>
        <source>红外</source>
        <translation>Infrarot</translation>
    </message>
    <message>
        <source>可见光</source>
        <translation>Sichtbares Licht</translation>
    </message>
    <message>
        <source>配准</source>
        <translation>Ausrichtung</translation>
    </message>
</context>
<context>
    <name>QReportEditorDialog</name>
    <message>
        <source>报告编辑器</source>
        <translation>Berichtseditor</translation>
    </message>
    <message>
        <source>删除元素</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>导出文档</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>元素</source>
        <translation>Element</translation>
    </message>
    <message>
        <source>图像</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>红外图</source>
        <translation>Wärmebild</translation>
    </message>
    <message>
        <source>图片</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>文字</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>标题</source>
        <translation>Überschrift 1</translation>
    </message>
    <message>
        <source>副标题</source>
        <translation>Überschrift 2</translation>
    </message>
    <message>
        <source>正文</source>
        <translation>Fließtext</translation>
    </message>
    <message>
        <source>图表</source>
        <translation>Diagramm</translation>
    </message>
    <message>
        <source>柱状图</source>
        <translation>Säulendiagramm</translation>
    </message>
    <message>
        <source>折线图</source>
        <translation>Liniendiagramm</translation>
    </message>
    <message>
        <source>表格</source>
        <translation>Tabelle</translation>
    </message>
    <message>
        <source>温度信息</source>
        <translation>Temperaturdaten</translation>
    </message>
    <message>
        <source>环境参数</source>
        <translation>Umgebung</translation>
    </message>
    <message>
        <source>设备信息</source>
        <translation>Geräteinfo</translation>
    </message>
    <message>
        <source>页面设置</source>
        <translation>Seite einrichten</translation>
    </message>
    <message>
        <source>标题1</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>热成像</source>
        <translation>Wärmebild</translation>
    </message>
    <message>
        <source>字体设置</source>
        <translation>Schriftart</translation>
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
        <translation>Ausrichtung</translation>
    </message>
    <message>
        <source>关联热成像</source>
        <translation>Wärmebild zuordnen</translation>
    </message>
    <message>
        <source>请选择</source>
        <translation>Bitte wählen</translation>
    </message>
    <message>
        <source>请选择区域</source>
        <translation>Bitte einen Bereich wählen</translation>
    </message>
    <message>
        <source>显示表头</source>
        <translation>Tabellenkopf anzeigen</translation>
    </message>
    <message>
        <source>最高温</source>
        <translation>Max.</translation>
    </message>
    <message>
        <source>平均温</source>
        <translation>Mittelw.</translation>
    </message>
    <message>
        <source>最低温</source>
        <translation>Min.</translation>
    </message>
    <message>
        <source>发射率</source>
        <translation>Emissionsgrad</translation>
    </message>
    <message>
        <source>环境温度</source>
        <translation>Umgebungstemperatur</translation>
    </message>
    <message>
        <source>距离</source>
        <translation>Entfernung</translation>
    </message>
    <message>
        <source>设备型号</source>
        <translation>Gerätemodell</translation>
    </message>
    <message>
        <source>分辨率</source>
        <translation>Auflösung</translation>
    </message>
    <message>
        <source>时间</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>文件打开失败</source>
        <translation>Die Datei konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>已存在相同的名称，请更换名称</source>
        <translation>Dieser Name ist bereits vorhanden. Bitte wählen Sie einen anderen Namen.</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Speichern fehlgeschlagen</translation>
    </message>
    <message>
        <source>是否保存对“%1”的更改？</source>
        <translation>Möchten Sie die Änderungen an „%1“ speichern?</translation>
    </message>
    <message>
        <source>PDF文件 (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <source>导出失败</source>
        <translation>Export fehlgeschlagen</translation>
    </message>
    <message>
        <source>导出成功</source>
        <translation>Export erfolgreich</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Gespeichert</translation>
    </message>
    <message>
        <source>选择图片</source>
        <translation>Bild einfügen</translation>
    </message>
    <message>
        <source>图片文件 (*.png *.jpg *.jpeg *.bmp)</source>
        <translation>Bilddateien (*.png *.jpg *.jpeg *.bmp)</translation>
    </message>
    <message>
        <source>文件中的图片过大，无法打开</source>
        <translation>Die Bilder in dieser Datei sind zu groß zum Öffnen.</translation>
    </message>
    <message>
        <source>已保存，但未能保存封面图片</source>
        <translation>Ohne Titelbild gespeichert</translation>
    </message>
    <message>
        <source>文件中有部分内容无法读取，保存覆盖此文件将丢失这些内容</source>
        <translation>Teile dieser Datei konnten nicht gelesen werden; beim Überschreiben gehen sie verloren</translation>
    </message>
    <message>
        <source>“%1”中有部分内容无法读取，保存将覆盖此文件并丢失这些内容；“另存为”可保留原文件。是否保存？</source>
        <translation>Teile von „%1“ konnten nicht gelesen werden. Speichern ersetzt die Datei, und sie gehen verloren; „Speichern unter“ behält das Original. Speichern?</translation>
    </message>
    <message>
        <source>模板中有部分内容无法读取，新报告中不含这些内容</source>
        <translation>Teile der Vorlage konnten nicht gelesen werden; der neue Bericht enthält sie nicht</translation>
    </message>
    <message>
        <source>保存失败：文件为只读</source>
        <translation>Speichern fehlgeschlagen: Die Datei ist schreibgeschützt</translation>
    </message>
    <message>
        <source>图片过大，无法使用</source>
        <translation>Das Bild ist zu groß, um es zu verwenden</translation>
    </message>
    <message>
        <source>图片无法读取，无法使用</source>
        <translation>Das Bild kann nicht gelesen werden und wird nicht verwendet</translation>
    </message>
    <message>
        <source>文件过大，无法打开</source>
        <translation>Die Datei ist zu groß zum Öffnen</translation>
    </message>
    <message>
        <source>照片无法读取，请重新选择</source>
        <translation>Das Foto kann nicht gelesen werden. Bitte wählen Sie erneut.</translation>
    </message>
    <message>
        <source>报告最多可含%1个元素</source>
        <translation>Ein Bericht enthält höchstens %1 Elemente</translation>
    </message>
    <message>
        <source>正在读取...</source>
        <translation>Wird gelesen...</translation>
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
        <translation>Doppelklicken, um Überschrift 1 zu bearbeiten</translation>
    </message>
    <message>
        <source>双击编辑副标题</source>
        <translation>Doppelklicken, um Überschrift 2 zu bearbeiten</translation>
    </message>
    <message>
        <source>双击编辑正文</source>
        <translation>Doppelklicken, um den Text zu bearbeiten</translation>
    </message>
    <message>
        <source>源自: </source>
        <translation>Quelle: </translation>
    </message>
</context>
<context>
    <name>QReportPdfFileDialog</name>
    <message>
        <source>名称过长</source>
        <translation>Der Name ist zu lang.</translation>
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
        <translation>Bitte fügen Sie zuerst ein Wärmebild ein.</translation>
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
        <translation>Der Aktualisierungsdienst hat nicht innerhalb von %1 s geantwortet</translation>
    </message>
    <message>
        <source>更新服务的应答无法识别</source>
        <translation>Die Antwort des Aktualisierungsdienstes konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>更新服务返回错误%1</source>
        <translation>Der Aktualisierungsdienst hat mit Fehler %1 geantwortet</translation>
    </message>
    <message>
        <source>更新服务以HTTP状态%1应答</source>
        <translation>Der Aktualisierungsdienst hat mit HTTP-Status %1 geantwortet</translation>
    </message>
    <message>
        <source>更新服务以HTTP状态%1（%2）应答</source>
        <translation>Der Aktualisierungsdienst hat mit HTTP-Status %1 (%2) geantwortet</translation>
    </message>
    <message>
        <source>更新服务拒绝了连接</source>
        <translation>Der Aktualisierungsdienst hat die Verbindung abgelehnt</translation>
    </message>
    <message>
        <source>更新服务在应答前关闭了连接</source>
        <translation>Der Aktualisierungsdienst hat die Verbindung vor der Antwort geschlossen</translation>
    </message>
    <message>
        <source>找不到更新服务的服务器</source>
        <translation>Der Server des Aktualisierungsdienstes wurde nicht gefunden</translation>
    </message>
    <message>
        <source>连接更新服务超时</source>
        <translation>Die Verbindung zum Aktualisierungsdienst hat zu lange gedauert</translation>
    </message>
    <message>
        <source>无法与更新服务建立安全连接（证书不受信任或无效）</source>
        <translation>Es konnte keine sichere Verbindung zum Aktualisierungsdienst hergestellt werden (sein Zertifikat ist nicht vertrauenswürdig oder ungültig)</translation>
    </message>
    <message>
        <source>网络不可用</source>
        <translation>Das Netzwerk ist nicht verfügbar</translation>
    </message>
    <message>
        <source>代理服务器出错（%1）</source>
        <translation>Fehler des Proxyservers (%1)</translation>
    </message>
    <message>
        <source>网络错误（%1）</source>
        <translation>Netzwerkfehler (%1)</translation>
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
        <translation>Messparameter</translation>
    </message>
    <message>
        <source>软件更新</source>
        <translation>Software-Update</translation>
    </message>
    <message>
        <source>固件更新</source>
        <translation>Firmware-Update</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>使用帮助</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>温度单位</source>
        <translation>Temperatureinheit</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>当前软件有新版本，请到官网下载最新版本！</source>
        <translation>Eine neue Version der Software ist verfügbar. Bitte laden Sie die neueste Version von der offiziellen Website herunter.</translation>
    </message>
    <message>
        <source>当前软件是最新版本，无需更新！</source>
        <translation>Die Software ist auf dem neuesten Stand. Eine Aktualisierung ist nicht erforderlich.</translation>
    </message>
    <message>
        <source>未设置更新服务，未检查更新。</source>
        <translation>Es ist kein Aktualisierungsdienst eingerichtet, daher wurde nichts geprüft.</translation>
    </message>
    <message>
        <source>更新服务的设置不完整，缺少%1，未检查更新。</source>
        <translation>Der Aktualisierungsdienst ist nicht vollständig eingerichtet (es fehlt %1), daher wurde nichts geprüft.</translation>
    </message>
    <message>
        <source>检查更新失败：%1</source>
        <translation>Die Suche nach Aktualisierungen ist fehlgeschlagen: %1</translation>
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
        <translation>Bereichstemperatur ℃ (Dateiname)</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>最高</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>平均</source>
        <translation>Mittel</translation>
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
        <translation>Vorlage auswählen</translation>
    </message>
    <message>
        <source>新建空白</source>
        <translation>Leer</translation>
    </message>
    <message>
        <source>我的模板</source>
        <translation>Meine Vorlagen</translation>
    </message>
</context>
<context>
    <name>QTipMessageBoxByER</name>
    <message>
        <source>重命名</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>取消1</source>
        <translation>Abbruch</translation>
    </message>
    <message>
        <source>确定1</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>不保存</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>另存为报告</source>
        <translation>Als Bericht speichern</translation>
    </message>
    <message>
        <source>请输入文件名称</source>
        <translation>Bitte geben Sie den Dateinamen ein.</translation>
    </message>
    <message>
        <source>文件位置</source>
        <translation>Speicherort</translation>
    </message>
    <message>
        <source>另存为模板</source>
        <translation>Als Vorlage speichern</translation>
    </message>
    <message>
        <source>首页/报告/模板/</source>
        <translation>Start/Berichte/Vorlagen/</translation>
    </message>
    <message>
        <source>首页/报告/报告/</source>
        <translation>Start/Berichte/Berichte/</translation>
    </message>
    <message>
        <source>名称过长</source>
        <translation>Der Name ist zu lang.</translation>
    </message>
    <message>
        <source>文件名无效</source>
        <translation>Ungültiger Dateiname</translation>
    </message>
</context>
<context>
    <name>QUpgradeProgressBar</name>
    <message>
        <source>正在上传 0%</source>
        <translation>Hochladen: 0%</translation>
    </message>
    <message>
        <source>正在上传 %1%</source>
        <translation>Hochladen: %1%</translation>
    </message>
</context>
<context>
    <name>QUpgradeTip</name>
    <message>
        <source>固件更新</source>
        <translation>Firmware-Update</translation>
    </message>
    <message>
        <source>固件更新成功</source>
        <translation>Update erfolgreich</translation>
    </message>
    <message>
        <source>升级成功，快去体验新变化</source>
        <translation>Die Firmware wurde erfolgreich aktualisiert. Entdecken Sie jetzt die Neuerungen.</translation>
    </message>
    <message>
        <source>我知道了</source>
        <translation>Verstanden</translation>
    </message>
    <message>
        <source>固件更新失败</source>
        <translation>Update fehlgeschlagen</translation>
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
        <translation>Foto aufnehmen</translation>
    </message>
    <message>
        <source>录像</source>
        <translation>Video aufnehmen</translation>
    </message>
    <message>
        <source>手动快门</source>
        <translation>Manueller Shutter</translation>
    </message>
    <message>
        <source>切换测温档位</source>
        <translation>Messbereich wechseln</translation>
    </message>
    <message>
        <source>图像模式</source>
        <translation>Bildmodus</translation>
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
        <translation>Vergleichsdatei hinzufügen</translation>
    </message>
    <message>
        <source>全屏</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>对比分析</source>
        <translation>Vergleich</translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <source>设置文件无法读取，已另存为 %1</source>
        <translation>Die Einstellungsdatei konnte nicht gelesen werden und wurde als %1 aufbewahrt</translation>
    </message>
    <message>
        <source>已使用默认设置</source>
        <translation>Standardeinstellungen aktiv</translation>
    </message>
    <message>
        <source>已使用可读取的设置</source>
        <translation>Lesbare Einstellungen aktiv</translation>
    </message>
    <message>
        <source>设置文件无法读取，也无法另存；更改的设置不会保留</source>
        <translation>Die Einstellungsdatei konnte weder gelesen noch kopiert werden; Änderungen werden nicht gespeichert</translation>
    </message>
    <message>
        <source>设置文件无法读取；更改的设置不会保留</source>
        <translation>Die Einstellungsdatei kann nicht gelesen werden; Änderungen werden nicht gespeichert</translation>
    </message>
    <message>
        <source>设置无法保存</source>
        <translation>Einstellungen können nicht gespeichert werden</translation>
    </message>
    <message>
        <source>设置文件无法写入；更改的设置不会保留</source>
        <translation>Die Einstellungsdatei kann nicht geschrieben werden; Änderungen werden nicht gespeichert</translation>
    </message>
    <message>
        <source>录像已恢复</source>
        <translation>Aufnahmen wiederhergestellt</translation>
    </message>
    <message>
        <source>上次运行中断的录像已完成，保存在素材库“Photo”：%1</source>
        <translation>Beim letzten Beenden des Programms abgebrochene Aufnahmen wurden fertiggestellt und liegen in der Medienbibliothek im Ordner „Photo“: %1</translation>
    </message>
    <message>
        <source>单实例保护已关闭</source>
        <translation>Schutz vor Mehrfachstart ist aus</translation>
    </message>
    <message>
        <source>实例文件夹 %1 无法使用，本次启动无法阻止程序同时运行多次</source>
        <translation>Der Instanzordner %1 kann nicht verwendet werden: Bei diesem Start kann nicht verhindert werden, dass das Programm mehrfach gleichzeitig läuft</translation>
    </message>
    <message>
        <source>上次运行中断、没有可用内容的录像文件已删除：%1</source>
        <translation>Beim letzten Beenden des Programms abgebrochene Aufnahmedateien ohne verwertbaren Inhalt wurden gelöscht: %1</translation>
    </message>
    <message>
        <source>上次运行中断的录像无法读取或无法完成，已原样保留：%1</source>
        <translation>Beim letzten Beenden des Programms abgebrochene Aufnahmen konnten nicht gelesen oder fertiggestellt werden und bleiben unverändert erhalten: %1</translation>
    </message>
    <message>
        <source>中断的录像</source>
        <translation>Abgebrochene Aufnahmen</translation>
    </message>
    <message>
        <source>不保存日志</source>
        <translation>Kein Protokoll</translation>
    </message>
    <message>
        <source>日志文件 %1 无法使用，本次运行不保存日志</source>
        <translation>Die Protokolldatei %1 kann nicht verwendet werden: Bei diesem Lauf wird kein Protokoll geführt</translation>
    </message>
    <message>
        <source>打开文件夹</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <source>未找到文件管理器，无法打开文件夹</source>
        <translation>Kein Dateimanager gefunden, um den Ordner zu öffnen.</translation>
    </message>
    <message>
        <source>设置文件为只读；更改的设置不会保留</source>
        <translation>Die Einstellungsdatei ist schreibgeschützt; Änderungen werden nicht gespeichert</translation>
    </message>
    <message>
        <source>设置文件中的设置过多，已另存为 %1</source>
        <translation>Die Einstellungsdatei enthält zu viele Einstellungen und wurde als %1 aufbewahrt</translation>
    </message>
    <message>
        <source>设置文件过大，无法读取；更改的设置不会保留</source>
        <translation>Die Einstellungsdatei ist zu groß, um gelesen zu werden; Änderungen werden nicht gespeichert</translation>
    </message>
</context>
<context>
    <name>TempDataCsvFile</name>
    <message>
        <source>文件名称</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>单位(%1)</source>
        <translation>Einheit (%1)</translation>
    </message>
    <message>
        <source>区域名称</source>
        <translation>Bereichsname</translation>
    </message>
    <message>
        <source>最高温</source>
        <translation>Max.</translation>
    </message>
    <message>
        <source>平均温</source>
        <translation>Mittelw.</translation>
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
        <translation>Möchten Sie diese Datei wirklich löschen?</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Abbruch</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>重命名</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>确定关闭软件？</source>
        <translation>Möchten Sie die Software wirklich schließen?</translation>
    </message>
    <message>
        <source>确定删除%1文件？</source>
        <translation>Möchten Sie diese %1 Dateien wirklich löschen?</translation>
    </message>
    <message>
        <source>该文件删除后不可恢复</source>
        <translation>Nach dem Löschen kann die Datei nicht wiederhergestellt werden.</translation>
    </message>
    <message>
        <source>这%1个文件删除后不可恢复</source>
        <translation>Nach dem Löschen können diese %1 Dateien nicht wiederhergestellt werden.</translation>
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
<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="zh_CN">
<context>
    <name>AppWidget</name>
    <message>
        <source>Mirelo 2.0</source>
        <translation>Mirelo 2.0</translation>
    </message>
    <message>
        <source>选择</source>
        <translation>Zaznacz</translation>
    </message>
    <message>
        <source>鼠标跟随</source>
        <translation>Temperatura kursora</translation>
    </message>
    <message>
        <source>点</source>
        <translation>Punkt</translation>
    </message>
    <message>
        <source>线</source>
        <translation>Linia</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>Prostokąt</translation>
    </message>
    <message>
        <source>圆</source>
        <translation>Okrąg</translation>
    </message>
    <message>
        <source>多边形</source>
        <translation>Wielokąt</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>Powiększ</translation>
    </message>
    <message>
        <source>缩小</source>
        <translation>Pomniejsz</translation>
    </message>
    <message>
        <source>对比分析</source>
        <translation>Porównanie</translation>
    </message>
    <message>
        <source>旋转</source>
        <translation>Obróć</translation>
    </message>
    <message>
        <source>左右镜像</source>
        <translation>Odbij w poziomie</translation>
    </message>
    <message>
        <source>上下镜像</source>
        <translation>Odbij w pionie</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Zapisz jako</translation>
    </message>
    <message>
        <source>导出CSV</source>
        <translation>Eksport CSV</translation>
    </message>
    <message>
        <source>导出报告</source>
        <translation>Eksport</translation>
    </message>
    <message>
        <source>3D分析</source>
        <translation>Analiza 3D</translation>
    </message>
    <message>
        <source>最小化</source>
        <translation>Minimalizuj</translation>
    </message>
    <message>
        <source>向下还原</source>
        <translation>Przywróć w dół</translation>
    </message>
    <message>
        <source>最大化</source>
        <translation>Maksymalizuj</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>3D视图</source>
        <translation>Widok 3D</translation>
    </message>
</context>
<context>
    <name>CameraWaitTexts</name>
    <message>
        <source>已连接的相机</source>
        <translation>Podłączona kamera</translation>
    </message>
    <message>
        <source>新连接的相机</source>
        <translation>Nowa kamera</translation>
    </message>
    <message>
        <source>新连接的相机正在等待上一台相机释放驱动</source>
        <translation>Nowa kamera czeka, aż poprzednia kamera zwolni sterownik</translation>
    </message>
    <message>
        <source>此相机正在等待上一台相机释放驱动</source>
        <translation>Ta kamera czeka, aż poprzednia kamera zwolni sterownik</translation>
    </message>
    <message>
        <source>相机驱动文件缺失：%1</source>
        <translation>Brak pliku sterownika kamery: %1</translation>
    </message>
    <message>
        <source>相机驱动文件无法加载：%1</source>
        <translation>Nie można załadować pliku sterownika kamery: %1</translation>
    </message>
    <message>
        <source>同系列的多台相机同时连接，无法区分，请拔下其中一台后重新连接</source>
        <translation>Kilka kamer tej samej serii podłączono jednocześnie i nie da się ich rozróżnić; odłącz jedną z nich i podłącz ją ponownie</translation>
    </message>
    <message>
        <source>新连接的相机与另一台已连接的同名相机无法区分，请拔下其中一台</source>
        <translation>Nowej kamery nie da się odróżnić od innej podłączonej kamery o tej samej nazwie; odłącz jedną z nich</translation>
    </message>
    <message>
        <source>此相机与另一台已连接的同名相机无法区分，请拔下其中一台</source>
        <translation>Tej kamery nie da się odróżnić od innej podłączonej kamery o tej samej nazwie; odłącz jedną z nich</translation>
    </message>
    <message>
        <source>无法读取新连接相机的型号，正在重试</source>
        <translation>Nie udało się odczytać modelu nowej kamery; ponawianie próby</translation>
    </message>
    <message>
        <source>无法读取此相机的型号，正在重试</source>
        <translation>Nie udało się odczytać modelu tej kamery; ponawianie próby</translation>
    </message>
    <message>
        <source>新连接的相机正在等待上一台相机关闭</source>
        <translation>Nowa kamera czeka na zamknięcie poprzedniej kamery</translation>
    </message>
    <message>
        <source>此相机正在等待上一台相机关闭</source>
        <translation>Ta kamera czeka na zamknięcie poprzedniej kamery</translation>
    </message>
    <message>
        <source>新连接的相机正在等待正在使用的相机重新启动</source>
        <translation>Nowa kamera czeka na ponowne uruchomienie używanej kamery</translation>
    </message>
    <message>
        <source>此相机正在等待正在使用的相机重新启动</source>
        <translation>Ta kamera czeka na ponowne uruchomienie używanej kamery</translation>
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
        <translation>Biblioteka multimediów</translation>
    </message>
    <message>
        <source>在线分析</source>
        <translation>Analiza na żywo</translation>
    </message>
    <message>
        <source>离线分析</source>
        <translation>Analiza offline</translation>
    </message>
    <message>
        <source>报告</source>
        <translation>Raporty</translation>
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
        <translation>Obrót</translation>
    </message>
    <message>
        <source>镜像方式</source>
        <translation>Odbicie</translation>
    </message>
    <message>
        <source>距离</source>
        <translation>Odległość</translation>
    </message>
    <message>
        <source>发射率</source>
        <translation>Emisyjność</translation>
    </message>
    <message>
        <source>环境温度</source>
        <translation>Temperatura otoczenia</translation>
    </message>
    <message>
        <source>缩放倍数</source>
        <translation>Powiększenie</translation>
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
        <translation>Dane temperatury zdjęcia są uszkodzone: odczyty są poniżej zera absolutnego i przekraczają zakres pomiarowy kamery</translation>
    </message>
    <message>
        <source>图片的温度数据已损坏，读数低于绝对零度</source>
        <translation>Dane temperatury zdjęcia są uszkodzone: odczyty są poniżej zera absolutnego</translation>
    </message>
    <message>
        <source>图片的温度数据已损坏，读数高于相机的测温范围</source>
        <translation>Dane temperatury zdjęcia są uszkodzone: odczyty przekraczają zakres pomiarowy kamery</translation>
    </message>
    <message>
        <source>图片未记录相机型号，已按 %1 读取</source>
        <translation>Zdjęcie nie podaje modelu kamery; odczytano je jako %1</translation>
    </message>
    <message>
        <source>图片的相机型号“%1”未知，已按 %2 读取</source>
        <translation>Model kamery „%1” ze zdjęcia jest nieznany; odczytano je jako %2</translation>
    </message>
    <message>
        <source>图片的以下测温参数超出范围，已改用默认值：%1</source>
        <translation>Te parametry pomiaru zdjęcia były poza zakresem; użyto wartości domyślnych: %1</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>图片参数中有内容无法读取</source>
        <translation>Nie można odczytać części parametrów zdjęcia</translation>
    </message>
    <message>
        <source>“%1”</source>
        <translation>„%1”</translation>
    </message>
    <message>
        <source>其余内容</source>
        <translation>pozostała część</translation>
    </message>
    <message>
        <source>图片参数中以下内容无法读取：%1</source>
        <translation>Nie można odczytać tych części parametrów zdjęcia: %1</translation>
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
        <translation>Widok 3D</translation>
    </message>
    <message>
        <source>3D</source>
        <translation>3D</translation>
    </message>
    <message>
        <source>俯视</source>
        <translation>Z góry</translation>
    </message>
    <message>
        <source>左视</source>
        <translation>Z lewej</translation>
    </message>
    <message>
        <source>右视</source>
        <translation>Z prawej</translation>
    </message>
    <message>
        <source>正视</source>
        <translation>Z przodu</translation>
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
        <translation>Rozumiem</translation>
    </message>
    <message>
        <source>当前版本号：%1</source>
        <translation>Bieżąca wersja: %1</translation>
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
        <translation>Biały gorący</translation>
    </message>
    <message>
        <source>彩虹</source>
        <translation>Tęcza</translation>
    </message>
    <message>
        <source>丛林</source>
        <translation>Dżungla</translation>
    </message>
    <message>
        <source>黑热</source>
        <translation>Czarny gorący</translation>
    </message>
    <message>
        <source>红热</source>
        <translation>Czerwony gorący</translation>
    </message>
    <message>
        <source>极光</source>
        <translation>Arktyka</translation>
    </message>
    <message>
        <source>金光</source>
        <translation>Złoty</translation>
    </message>
    <message>
        <source>铁红</source>
        <translation>Żelazo</translation>
    </message>
    <message>
        <source>微光</source>
        <translation>Poświata</translation>
    </message>
    <message>
        <source>医疗</source>
        <translation>Medyczna</translation>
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
        <translation>Podłącz urządzenie i wybierz jego folder galerii, np. „DCIM”</translation>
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
        <translation>Biblioteka multimediów</translation>
    </message>
    <message>
        <source>这里还没有文件</source>
        <translation>Nie ma tu jeszcze plików</translation>
    </message>
    <message>
        <source>暂无素材，请连接设备并选择设备图库文件夹例如“DCIM”</source>
        <translation>Brak multimediów. Podłącz urządzenie i wybierz jego folder galerii, np. „DCIM”.</translation>
    </message>
    <message>
        <source>导入文件</source>
        <translation>Importuj pliki</translation>
    </message>
    <message>
        <source>导入分析</source>
        <translation>Analizuj</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>选择文件夹</source>
        <translation>Wybierz folder</translation>
    </message>
    <message>
        <source>文件夹已存在</source>
        <translation>Ten folder jest już na liście</translation>
    </message>
    <message>
        <source>路径：%1</source>
        <translation>Ścieżka: %1</translation>
    </message>
    <message>
        <source>该路径不存在</source>
        <translation>Ta ścieżka nie istnieje</translation>
    </message>
    <message>
        <source>刷新成功</source>
        <translation>Odświeżono</translation>
    </message>
    <message>
        <source>刷新失败</source>
        <translation>Nie udało się odświeżyć</translation>
    </message>
    <message>
        <source>%1个项目</source>
        <translation>Elementy: %1</translation>
    </message>
    <message>
        <source>%1个项目 选中%2个项目</source>
        <translation>Elementy: %1, zaznaczone: %2</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Odśwież</translation>
    </message>
    <message>
        <source>重命名</source>
        <translation>Zmień nazwę</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>Zaznacz wszystko</translation>
    </message>
    <message>
        <source>排序</source>
        <translation>Sortuj</translation>
    </message>
    <message>
        <source>文件路径不存在，请刷新列表</source>
        <translation>Plik już nie istnieje. Odśwież listę.</translation>
    </message>
    <message>
        <source>复制成功</source>
        <translation>Skopiowano</translation>
    </message>
    <message>
        <source>文件名无效</source>
        <translation>Nieprawidłowa nazwa pliku</translation>
    </message>
    <message>
        <source>这个名称已被使用</source>
        <translation>Ta nazwa jest już używana</translation>
    </message>
    <message>
        <source>重命名失败，正在录像中，文件被占用，请停止录像后再重命名</source>
        <translation>Nie udało się zmienić nazwy: trwa nagrywanie do tego pliku. Zatrzymaj nagrywanie i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>请退出离线分析再进行重命名</source>
        <translation>Zamknij plik w analizie offline przed zmianą jego nazwy</translation>
    </message>
    <message>
        <source>正在录像中，文件被占用，请停止录像后再删除</source>
        <translation>Trwa nagrywanie do tego pliku. Zatrzymaj nagrywanie, a potem usuń plik.</translation>
    </message>
    <message>
        <source>文件正在离线分析，请将文件移出离线分析后再删除</source>
        <translation>Plik jest otwarty w analizie offline. Najpierw usuń go z analizy offline, a potem skasuj.</translation>
    </message>
    <message>
        <source>删除成功</source>
        <translation>Usunięto</translation>
    </message>
    <message>
        <source>删除失败，%1</source>
        <translation>Nie udało się usunąć: %1</translation>
    </message>
    <message>
        <source>文件在确认删除前已被更改，未删除</source>
        <translation>Plik zmienił się przed potwierdzeniem i nie został usunięty.</translation>
    </message>
</context>
<context>
    <name>QEditorChartItem</name>
    <message>
        <source>请选择</source>
        <translation>Wybierz</translation>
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
        <translation>Wybierz powiązany element</translation>
    </message>
</context>
<context>
    <name>QEditorComboDialog</name>
    <message>
        <source>此红外图无标记区域</source>
        <translation>Na tym termogramie nie ma zaznaczonych obszarów.</translation>
    </message>
    <message>
        <source>请先插入红外图</source>
        <translation>Najpierw wstaw termogram.</translation>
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
        <translation>Kliknij dwukrotnie, aby dodać termogram</translation>
    </message>
    <message>
        <source>双击添加图片</source>
        <translation>Kliknij dwukrotnie, aby dodać zdjęcie</translation>
    </message>
</context>
<context>
    <name>QEditorSaveDialog</name>
    <message>
        <source>另存为报告</source>
        <translation>Zapisz jako raport</translation>
    </message>
    <message>
        <source>另存为模板</source>
        <translation>Zapisz jako szablon</translation>
    </message>
</context>
<context>
    <name>QEditorTableItem</name>
    <message>
        <source>请选择</source>
        <translation>Wybierz</translation>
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
        <translation>Dane temperatury</translation>
    </message>
    <message>
        <source>环境参数</source>
        <translation>Param. otoczenia</translation>
    </message>
    <message>
        <source>设备信息</source>
        <translation>Dane urządzenia</translation>
    </message>
    <message>
        <source>区域</source>
        <translation>Obszar</translation>
    </message>
    <message>
        <source>最高温</source>
        <translation>Maks.</translation>
    </message>
    <message>
        <source>平均温</source>
        <translation>Śr.</translation>
    </message>
    <message>
        <source>最低温</source>
        <translation>Min.</translation>
    </message>
    <message>
        <source>发射率</source>
        <translation>Emisyjność</translation>
    </message>
    <message>
        <source>环境温度</source>
        <translation>Temperatura otoczenia</translation>
    </message>
    <message>
        <source>距离</source>
        <translation>Odległość</translation>
    </message>
    <message>
        <source>设备型号</source>
        <translation>Model urządzenia</translation>
    </message>
    <message>
        <source>分辨率</source>
        <translation>Rozdzielczość</translation>
    </message>
    <message>
        <source>时间</source>
        <translation>Czas</translation>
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
        <translation>Domyślny</translation>
    </message>
    <message>
        <source>编辑于 %1</source>
        <translation>Zmodyfikowano %1</translation>
    </message>
    <message>
        <source>封面图片过大，未显示</source>
        <translation>Obraz okładki jest zbyt duży, aby go wyświetlić</translation>
    </message>
    <message>
        <source>封面加载中…</source>
        <translation>Wczytywanie okładki…</translation>
    </message>
    <message>
        <source>封面图片无法读取，未显示</source>
        <translation>Nie można odczytać obrazu okładki, nie jest wyświetlany</translation>
    </message>
</context>
<context>
    <name>QExportReportMenuDialog</name>
    <message>
        <source>打开</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>打开文件夹</source>
        <translation>Otwórz folder</translation>
    </message>
    <message>
        <source>重命名</source>
        <translation>Zmień nazwę</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>上移</source>
        <translation>W górę</translation>
    </message>
    <message>
        <source>下移</source>
        <translation>W dół</translation>
    </message>
    <message>
        <source>创建副本</source>
        <translation>Utwórz kopię</translation>
    </message>
    <message>
        <source>创建页面</source>
        <translation>Dodaj stronę</translation>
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
        <translation>Raporty</translation>
    </message>
    <message>
        <source>模板</source>
        <translation>Szablony</translation>
    </message>
    <message>
        <source>编辑报告</source>
        <translation>Edytuj</translation>
    </message>
    <message>
        <source>新建报告</source>
        <translation>Nowy raport</translation>
    </message>
    <message>
        <source>编辑模板</source>
        <translation>Edytuj</translation>
    </message>
    <message>
        <source>新建模板</source>
        <translation>Nowy szablon</translation>
    </message>
    <message>
        <source>暂无模板</source>
        <translation>Brak szablonów</translation>
    </message>
    <message>
        <source>可点击下方按钮新建模板</source>
        <translation>Kliknij przycisk poniżej, aby utworzyć szablon.</translation>
    </message>
    <message>
        <source> 新建模板</source>
        <translation> Utwórz</translation>
    </message>
    <message>
        <source>暂无报告</source>
        <translation>Brak raportów</translation>
    </message>
    <message>
        <source>可点击下方按钮新建报告</source>
        <translation>Kliknij przycisk poniżej, aby utworzyć raport.</translation>
    </message>
    <message>
        <source> 新建报告</source>
        <translation> Utwórz</translation>
    </message>
    <message>
        <source>报告编辑器过多，请关闭多余的报告编辑器后重试</source>
        <translation>Otwarto zbyt wiele edytorów raportów. Zamknij zbędne i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>模板编辑器过多，请关闭多余的模板编辑器后重试</source>
        <translation>Otwarto zbyt wiele edytorów szablonów. Zamknij zbędne i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>复制失败</source>
        <translation>Nie udało się skopiować</translation>
    </message>
    <message>
        <source>复制成功</source>
        <translation>Skopiowano</translation>
    </message>
    <message>
        <source>这个名称已被使用</source>
        <translation>Ta nazwa jest już używana</translation>
    </message>
    <message>
        <source>文件重命名成功</source>
        <translation>Zmieniono nazwę pliku</translation>
    </message>
    <message>
        <source>请退出报告编辑器再进行重命名</source>
        <translation>Zamknij edytor raportów przed zmianą nazwy.</translation>
    </message>
    <message>
        <source>文件路径不存在，请刷新列表</source>
        <translation>Plik już nie istnieje. Odśwież listę.</translation>
    </message>
    <message>
        <source>删除成功</source>
        <translation>Usunięto</translation>
    </message>
    <message>
        <source>删除失败，%1</source>
        <translation>Nie udało się usunąć: %1</translation>
    </message>
    <message>
        <source>文件正在编辑，请将文件移出报告编辑器后再删除</source>
        <translation>Plik jest edytowany. Zamknij go w edytorze raportów, a potem usuń.</translation>
    </message>
    <message>
        <source>未找到文件管理器，无法打开文件夹</source>
        <translation>Nie znaleziono menedżera plików, aby otworzyć folder.</translation>
    </message>
    <message>
        <source>是否删除“%1”？删除后可在回收站找回</source>
        <translation>Czy usunąć „%1”? Usunięty plik można przywrócić z Kosza.</translation>
    </message>
    <message>
        <source>已保存，但未能保存封面图片</source>
        <translation>Zapisano bez obrazu okładki</translation>
    </message>
    <message>
        <source>已复制，但未能复制封面图片</source>
        <translation>Skopiowano bez obrazu okładki</translation>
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
        <translation>Wg nazwy</translation>
    </message>
    <message>
        <source>按文件类型</source>
        <translation>Wg typu</translation>
    </message>
    <message>
        <source>按大小</source>
        <translation>Wg rozmiaru</translation>
    </message>
    <message>
        <source>按修改时间</source>
        <translation>Wg daty modyfikacji</translation>
    </message>
    <message>
        <source>升序</source>
        <translation>Rosnąco</translation>
    </message>
    <message>
        <source>降序</source>
        <translation>Malejąco</translation>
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
        <translation>Wg nazwy</translation>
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
        <translation>Wybierz plik</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>该路径不存在</source>
        <translation>Ta ścieżka nie istnieje</translation>
    </message>
    <message>
        <source>文件路径不存在，请刷新列表</source>
        <translation>Plik już nie istnieje. Odśwież listę.</translation>
    </message>
    <message>
        <source>文件已被更改，请重新选择</source>
        <translation>Plik został zmieniony. Wybierz go ponownie.</translation>
    </message>
</context>
<context>
    <name>QFirmwareUpdateDialog</name>
    <message>
        <source>固件更新</source>
        <translation>Aktualizacja firmware</translation>
    </message>
    <message>
        <source>步骤一
请在官网下载对应的升级包</source>
        <translation>Krok 1
Pobierz odpowiedni pakiet aktualizacji z oficjalnej strony internetowej.</translation>
    </message>
    <message>
        <source>仅适用于设备信息如右图所示的设备
路径：设置&gt;系统设置&gt;设备信息</source>
        <translation>Dotyczy tylko urządzeń z informacjami jak na rysunku po prawej
Ścieżka: Ustawienia &gt; Ustawienia systemowe &gt; Informacje o urządzeniu</translation>
    </message>
    <message>
        <source>取消1</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>下一步</source>
        <translation>Dalej</translation>
    </message>
    <message>
        <source>步骤二
连接设备，升级过程中请勿断开链接</source>
        <translation>Krok 2
Podłącz urządzenie. Nie odłączaj go podczas aktualizacji.</translation>
    </message>
    <message>
        <source>上一步</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>请连接设备</source>
        <translation>Podłącz urządzenie</translation>
    </message>
    <message>
        <source>步骤三
上传从官网下载的固件包</source>
        <translation>Krok 3
Wgraj pakiet firmware pobrany z oficjalnej strony internetowej.</translation>
    </message>
    <message>
        <source>上传固件包</source>
        <translation>Wgraj</translation>
    </message>
    <message>
        <source>选择文件</source>
        <translation>Wybierz plik</translation>
    </message>
    <message>
        <source>所有文件 (*.zip)</source>
        <translation>Wszystkie pliki (*.zip)</translation>
    </message>
    <message>
        <source>固件更新中...</source>
        <translation>Aktualizacja...</translation>
    </message>
    <message>
        <source>固件包解压失败！</source>
        <translation>Nie udało się rozpakować pakietu firmware.</translation>
    </message>
    <message>
        <source>固件包校验失败！</source>
        <translation>Weryfikacja pakietu firmware nie powiodła się.</translation>
    </message>
    <message>
        <source>设备未连接！</source>
        <translation>Urządzenie nie jest podłączone.</translation>
    </message>
    <message>
        <source>设备连接异常！</source>
        <translation>Błąd połączenia z urządzeniem.</translation>
    </message>
    <message>
        <source>升级数据异常，请重新插拔设备再升级！</source>
        <translation>Błąd danych aktualizacji. Podłącz urządzenie ponownie i powtórz aktualizację.</translation>
    </message>
    <message>
        <source>固件升级文件缺失！</source>
        <translation>Brak pliku aktualizacji firmware.</translation>
    </message>
    <message>
        <source>固件更新中.</source>
        <translation>Aktualizacja.</translation>
    </message>
    <message>
        <source>固件更新中..</source>
        <translation>Aktualizacja..</translation>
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
        <translation>Odległość fuzji</translation>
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
        <translation>Prześlij logo</translation>
    </message>
    <message>
        <source>请选择小于 5MB 的 PNG、JPG 、bmp的文件格式</source>
        <translation>Wybierz plik PNG, JPG lub BMP mniejszy niż 5 MB.</translation>
    </message>
    <message>
        <source>添加热成像</source>
        <translation>Dodaj obraz termowizyjny</translation>
    </message>
    <message>
        <source>添加图片</source>
        <translation>Dodaj obraz</translation>
    </message>
    <message>
        <source>替换</source>
        <translation>Zamień</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>图片加载中…</source>
        <translation>Wczytywanie obrazu…</translation>
    </message>
</context>
<context>
    <name>QMeasureMenuItemWidget</name>
    <message>
        <source>发射率</source>
        <translation>Emisyjność</translation>
    </message>
    <message>
        <source>环境温度</source>
        <translation>Temperatura otoczenia</translation>
    </message>
    <message>
        <source>距离</source>
        <translation>Odległość</translation>
    </message>
</context>
<context>
    <name>QMeasureParamDialog</name>
    <message>
        <source>自定义</source>
        <translation>Własny</translation>
    </message>
    <message>
        <source>人体皮肤</source>
        <translation>Skóra ludzka</translation>
    </message>
    <message>
        <source>印刷电路板</source>
        <translation>Płytka drukowana</translation>
    </message>
    <message>
        <source>水泥混凝土</source>
        <translation>Beton cementowy</translation>
    </message>
    <message>
        <source>陶瓷</source>
        <translation>Ceramika</translation>
    </message>
    <message>
        <source>橡胶</source>
        <translation>Guma</translation>
    </message>
    <message>
        <source>油漆</source>
        <translation>Farba</translation>
    </message>
    <message>
        <source>木材</source>
        <translation>Drewno</translation>
    </message>
    <message>
        <source>沥青</source>
        <translation>Asfalt</translation>
    </message>
    <message>
        <source>砖</source>
        <translation>Cegła</translation>
    </message>
    <message>
        <source>沙</source>
        <translation>Piasek</translation>
    </message>
    <message>
        <source>土壤</source>
        <translation>Gleba</translation>
    </message>
    <message>
        <source>棉布</source>
        <translation>Tkanina bawełniana</translation>
    </message>
    <message>
        <source>纸</source>
        <translation>Papier</translation>
    </message>
    <message>
        <source>水</source>
        <translation>Woda</translation>
    </message>
</context>
<context>
    <name>QMeasureParamEditDialog</name>
    <message>
        <source>自定义发射率</source>
        <translation>Własna emisyjność</translation>
    </message>
    <message>
        <source>请输入0.01～1的区间</source>
        <translation>Wpisz wartość od 0.01 do 1</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>环境温度</source>
        <translation>Temperatura otoczenia</translation>
    </message>
    <message>
        <source>距离</source>
        <translation>Odległość</translation>
    </message>
    <message>
        <source>请输入0.3m~5m的区间</source>
        <translation>Wpisz wartość od 0.3m do 5m</translation>
    </message>
    <message>
        <source>请输入%1%2～%3%4的区间</source>
        <translation>Wpisz wartość od %1%2 do %3%4</translation>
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
        <translation>Analiza offline</translation>
    </message>
    <message>
        <source>图片</source>
        <translation>Zdjęcie</translation>
    </message>
    <message>
        <source>视频</source>
        <translation>Filmy</translation>
    </message>
    <message>
        <source>暂无图片</source>
        <translation>Brak zdjęć</translation>
    </message>
    <message>
        <source>暂无视频</source>
        <translation>Brak filmów</translation>
    </message>
    <message>
        <source>暂无离线文件</source>
        <translation>Brak plików do analizy offline</translation>
    </message>
    <message>
        <source>请在素材库中选择文件</source>
        <translation>Wybierz pliki w bibliotece multimediów</translation>
    </message>
    <message>
        <source>区域温度 ℃</source>
        <translation>Temperatura obszaru ℃</translation>
    </message>
    <message>
        <source>对比分析</source>
        <translation>Porównanie</translation>
    </message>
    <message>
        <source>区域温度 %1</source>
        <translation>Temperatura obszaru %1</translation>
    </message>
    <message>
        <source>区域温度 %1(%2)</source>
        <translation>Temperatura obszaru %1(%2)</translation>
    </message>
    <message>
        <source>导入文件成功</source>
        <translation>Pliki zaimportowane</translation>
    </message>
    <message>
        <source>没有新文件导入</source>
        <translation>Brak nowych plików do zaimportowania</translation>
    </message>
    <message>
        <source>图片加载失败</source>
        <translation>Nie udało się wczytać zdjęcia</translation>
    </message>
    <message>
        <source>暂不支持视频的对比分析，请更换为图片素材</source>
        <translation>Porównywanie filmów nie jest jeszcze obsługiwane. Wybierz zdjęcie.</translation>
    </message>
    <message>
        <source>图片保存成功</source>
        <translation>Zdjęcie zapisane</translation>
    </message>
    <message>
        <source>图片保存失败</source>
        <translation>Nie udało się zapisać zdjęcia</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Zapisz jako</translation>
    </message>
    <message>
        <source>当前图片没有温度数据</source>
        <translation>To zdjęcie nie zawiera danych temperatury</translation>
    </message>
    <message>
        <source>请选择保存目录</source>
        <translation>Wybierz folder zapisu</translation>
    </message>
    <message>
        <source>导出成功</source>
        <translation>Wyeksportowano</translation>
    </message>
    <message>
        <source>导出失败</source>
        <translation>Eksport nie powiódł się</translation>
    </message>
    <message>
        <source>是否保存对“%1”的更改？</source>
        <translation>Czy zapisać zmiany w „%1”?</translation>
    </message>
    <message>
        <source>视频加载失败</source>
        <translation>Nie udało się wczytać filmu</translation>
    </message>
    <message>
        <source>“%1”为只读文件，无法保存，请另存为</source>
        <translation>„%1” jest tylko do odczytu i nie można go nadpisać; zapisz go jako nowy plik</translation>
    </message>
    <message>
        <source>“%1”已被删除或移走，请选择保存的位置</source>
        <translation>„%1” został usunięty lub przeniesiony; wybierz, gdzie go zapisać</translation>
    </message>
    <message>
        <source>找不到图片文件</source>
        <translation>Nie znaleziono pliku zdjęcia</translation>
    </message>
    <message>
        <source>请在列表中选择其他文件</source>
        <translation>Wybierz inny plik z listy.</translation>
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
        <translation>Analiza na żywo</translation>
    </message>
    <message>
        <source>暂无在线设备，请先连接设备</source>
        <translation>Brak podłączonej kamery. Najpierw podłącz kamerę.</translation>
    </message>
    <message>
        <source>暂无在线设备</source>
        <translation>Brak podłączonej kamery</translation>
    </message>
    <message>
        <source>请先连接在线设备即可在线分析</source>
        <translation>Podłącz kamerę, aby rozpocząć analizę na żywo</translation>
    </message>
    <message>
        <source>设备正在加载中...</source>
        <translation>Wczytywanie kamery...</translation>
    </message>
    <message>
        <source>伪彩</source>
        <translation>Paleta</translation>
    </message>
    <message>
        <source>白热</source>
        <translation>Biały gorący</translation>
    </message>
    <message>
        <source>区域温度 ℃</source>
        <translation>Temperatura obszaru ℃</translation>
    </message>
    <message>
        <source>对比分析</source>
        <translation>Porównanie</translation>
    </message>
    <message>
        <source>彩虹</source>
        <translation>Tęcza</translation>
    </message>
    <message>
        <source>丛林</source>
        <translation>Dżungla</translation>
    </message>
    <message>
        <source>黑热</source>
        <translation>Czarny gorący</translation>
    </message>
    <message>
        <source>红热</source>
        <translation>Czerwony gorący</translation>
    </message>
    <message>
        <source>极光</source>
        <translation>Arktyka</translation>
    </message>
    <message>
        <source>金光</source>
        <translation>Złoty</translation>
    </message>
    <message>
        <source>铁红</source>
        <translation>Żelazo</translation>
    </message>
    <message>
        <source>微光</source>
        <translation>Poświata</translation>
    </message>
    <message>
        <source>医疗</source>
        <translation>Medyczna</translation>
    </message>
    <message>
        <source>暂不支持视频的对比分析，请更换为图片素材</source>
        <translation>Porównywanie filmów nie jest jeszcze obsługiwane. Wybierz zdjęcie.</translation>
    </message>
    <message>
        <source>区域温度 %1</source>
        <translation>Temperatura obszaru %1</translation>
    </message>
    <message>
        <source>区域温度 %1(%2)</source>
        <translation>Temperatura obszaru %1(%2)</translation>
    </message>
    <message>
        <source>设备正在加载中.</source>
        <translation>Wczytywanie kamery.</translation>
    </message>
    <message>
        <source>设备正在加载中..</source>
        <translation>Wczytywanie kamery..</translation>
    </message>
    <message>
        <source>设备视频流中断，请重新连接设备</source>
        <translation>Kamera przestała przesyłać obraz. Podłącz kamerę ponownie.</translation>
    </message>
    <message>
        <source>拍照失败</source>
        <translation>Nie udało się zrobić zdjęcia</translation>
    </message>
    <message>
        <source>图片已保存到素材库“Photo”</source>
        <translation>Zdjęcie zapisano w folderze biblioteki „Photo”</translation>
    </message>
    <message>
        <source>视频已保存到素材库“Photo”</source>
        <translation>Film zapisano w folderze biblioteki „Photo”</translation>
    </message>
    <message>
        <source>录像失败</source>
        <translation>Nie udało się nagrać wideo</translation>
    </message>
    <message>
        <source>手动快门</source>
        <translation>Ręczna kalibracja</translation>
    </message>
    <message>
        <source>手动快门失败</source>
        <translation>Ręczna kalibracja nie powiodła się</translation>
    </message>
    <message>
        <source>切换测温档位失败</source>
        <translation>Nie udało się przełączyć zakresu pomiaru</translation>
    </message>
    <message>
        <source>切换高温</source>
        <translation>Przełączono na zakres wysokich temperatur</translation>
    </message>
    <message>
        <source>切换低温</source>
        <translation>Przełączono na zakres niskich temperatur</translation>
    </message>
    <message>
        <source>请勿频繁操作</source>
        <translation>Nie wykonuj tej operacji tak często</translation>
    </message>
    <message>
        <source>相机登录未配置</source>
        <translation>Logowanie kamery nie jest skonfigurowane</translation>
    </message>
    <message>
        <source>请重新安装软件以恢复相机的登录设置</source>
        <translation>Zainstaluj program ponownie, aby przywrócić logowanie kamery</translation>
    </message>
    <message>
        <source>缺少温度校正表，温度未经校正</source>
        <translation>Brak tabel korekcji temperatury; temperatury nie są korygowane</translation>
    </message>
    <message>
        <source>相机驱动文件缺失</source>
        <translation>Brak pliku sterownika kamery</translation>
    </message>
    <message>
        <source>请重新安装软件以恢复文件 %1</source>
        <translation>Zainstaluj program ponownie, aby przywrócić plik %1</translation>
    </message>
    <message>
        <source>程序文件夹路径过长</source>
        <translation>Ścieżka folderu programu jest za długa</translation>
    </message>
    <message>
        <source>请将软件安装到路径不超过 %1 字节的文件夹</source>
        <translation>Zainstaluj program w folderze, którego ścieżka ma najwyżej %1 bajtów</translation>
    </message>
    <message>
        <source>相机驱动文件缺失：%1</source>
        <translation>Brak pliku sterownika kamery: %1</translation>
    </message>
    <message>
        <source>程序文件夹路径过长，此相机最多支持 %1 字节</source>
        <translation>Ścieżka folderu programu jest za długa dla tej kamery (najwyżej %1 bajtów)</translation>
    </message>
    <message>
        <source>相机驱动文件无法加载</source>
        <translation>Nie można załadować pliku sterownika kamery</translation>
    </message>
    <message>
        <source>相机驱动文件无法加载：%1</source>
        <translation>Nie można załadować pliku sterownika kamery: %1</translation>
    </message>
    <message>
        <source>相机无法打开</source>
        <translation>Nie można otworzyć kamery</translation>
    </message>
    <message>
        <source>相机未响应登录</source>
        <translation>Kamera nie odpowiada na logowanie</translation>
    </message>
    <message>
        <source>请拔下相机后重新连接</source>
        <translation>Odłącz kamerę i podłącz ją ponownie</translation>
    </message>
    <message>
        <source>相机未响应登录，请拔下相机后重新连接</source>
        <translation>Kamera nie odpowiada na logowanie; odłącz ją i podłącz ponownie</translation>
    </message>
    <message>
        <source>已跳过无法打开的相机 %1：%2</source>
        <translation>Pominięto %1, której nie można otworzyć: %2</translation>
    </message>
    <message>
        <source>切换伪彩失败</source>
        <translation>Nie udało się przełączyć palety</translation>
    </message>
    <message>
        <source>视频已保存到素材库“Photo”，但未能写入时长，仍可播放</source>
        <translation>Film zapisano w folderze biblioteki „Photo” bez informacji o długości; można go odtworzyć</translation>
    </message>
    <message>
        <source>相机未激活</source>
        <translation>Kamera nie jest aktywowana</translation>
    </message>
    <message>
        <source>相机登录密码错误</source>
        <translation>Nieprawidłowe hasło logowania kamery</translation>
    </message>
    <message>
        <source>相机登录已锁定 %1 秒</source>
        <translation>Logowanie do kamery jest zablokowane na %1 s</translation>
    </message>
    <message>
        <source>相机拒绝登录</source>
        <translation>Kamera odrzuciła logowanie</translation>
    </message>
    <message>
        <source>请先激活相机后重新连接</source>
        <translation>Aktywuj kamerę, a następnie podłącz ją ponownie</translation>
    </message>
    <message>
        <source>请检查相机的登录密码设置后重新连接相机</source>
        <translation>Sprawdź ustawienie hasła logowania kamery, a następnie podłącz kamerę ponownie</translation>
    </message>
    <message>
        <source>请在锁定结束后重新连接相机</source>
        <translation>Podłącz kamerę ponownie po zakończeniu blokady</translation>
    </message>
    <message>
        <source>登陆错误：请先激活设备</source>
        <translation>Błąd logowania: najpierw aktywuj urządzenie</translation>
    </message>
    <message>
        <source>用户名密码错误!还剩%1次尝试机会</source>
        <translation>Nieprawidłowa nazwa użytkownika lub hasło! Pozostało prób: %1</translation>
    </message>
    <message>
        <source>用户被锁定，剩余锁定时间%1秒</source>
        <translation>Użytkownik jest zablokowany, pozostały czas blokady: %1 s</translation>
    </message>
    <message>
        <source>相机拒绝登录，请拔下相机后重新连接</source>
        <translation>Kamera odrzuciła logowanie; odłącz ją i podłącz ponownie</translation>
    </message>
    <message>
        <source>相机画面停止，已重新启动相机</source>
        <translation>Kamera przestała przesyłać obraz i została uruchomiona ponownie</translation>
    </message>
    <message>
        <source>相机视频流中断，正在重新打开相机</source>
        <translation>Strumień kamery został przerwany; ponowne otwieranie kamery</translation>
    </message>
    <message>
        <source>正在关闭上一台相机...</source>
        <translation>Zamykanie poprzedniej kamery...</translation>
    </message>
    <message>
        <source>视频已保存到素材库“Photo”，但磁盘写入过慢，丢失了 %1 帧画面</source>
        <translation>Film zapisano w folderze biblioteki „Photo”, ale dysk był zbyt wolny: utracono klatek: %1</translation>
    </message>
    <message>
        <source>相机的双光标定不可用，融合模式和可见光模式已关闭</source>
        <translation>Kalibracji podwójnej kamery nie można użyć; tryby fuzji i tryb światła widzialnego są wyłączone</translation>
    </message>
    <message>
        <source>录像失败，已录下的部分保存在素材库“Photo”：%1</source>
        <translation>Nie udało się nagrać wideo; nagrana część jest w folderze biblioteki „Photo”: %1</translation>
    </message>
    <message>
        <source>温度校正文件无法使用：%1，温度未经校正</source>
        <translation>Nie można użyć pliku korekcji temperatury %1; temperatury nie są korygowane</translation>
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
        <translation>Podwójny 1</translation>
    </message>
    <message>
        <source>双光2</source>
        <translation>Podwójny 2</translation>
    </message>
    <message>
        <source>红外</source>
        <translation>Termiczny</translation>
    </message>
    <message>
        <source>可见光</source>
        <translation>Światło widzialne</translation>
    </message>
    <message>
        <source>配准</source>
        <translation>Dopasowanie</translation>
    </message>
</context>
<context>
    <name>QReportEditorDialog</name>
    <message>
        <source>报告编辑器</source>
        <translation>Edytor raportów</translation>
    </message>
    <message>
        <source>删除元素</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>导出文档</source>
        <translation>Eksportuj</translation>
    </message>
    <message>
        <source>元素</source>
        <translation>Elementy</translation>
    </message>
    <message>
        <source>图像</source>
        <translation>Obraz</translation>
    </message>
    <message>
        <source>红外图</source>
        <translation>Termogram</translation>
    </message>
    <message>
        <source>图片</source>
        <translation>Zdjęcie</translation>
    </message>
    <message>
        <source>文字</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>标题</source>
        <translation>Nagłówek 1</translation>
    </message>
    <message>
        <source>副标题</source>
        <translation>Nagłówek 2</translation>
    </message>
    <message>
        <source>正文</source>
        <translation>Tekst główny</translation>
    </message>
    <message>
        <source>图表</source>
        <translation>Wykres</translation>
    </message>
    <message>
        <source>柱状图</source>
        <translation>Wykres kolumnowy</translation>
    </message>
    <message>
        <source>折线图</source>
        <translation>Wykres liniowy</translation>
    </message>
    <message>
        <source>表格</source>
        <translation>Tabela</translation>
    </message>
    <message>
        <source>温度信息</source>
        <translation>Dane temperatury</translation>
    </message>
    <message>
        <source>环境参数</source>
        <translation>Param. otoczenia</translation>
    </message>
    <message>
        <source>设备信息</source>
        <translation>Dane urządzenia</translation>
    </message>
    <message>
        <source>页面设置</source>
        <translation>Ustawienia strony</translation>
    </message>
    <message>
        <source>标题1</source>
        <translation>Tytuł</translation>
    </message>
    <message>
        <source>热成像</source>
        <translation>Termogram</translation>
    </message>
    <message>
        <source>字体设置</source>
        <translation>Czcionka</translation>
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
        <translation>Wyrównanie</translation>
    </message>
    <message>
        <source>关联热成像</source>
        <translation>Powiąż z termogramem</translation>
    </message>
    <message>
        <source>请选择</source>
        <translation>Wybierz</translation>
    </message>
    <message>
        <source>请选择区域</source>
        <translation>Wybierz obszar</translation>
    </message>
    <message>
        <source>显示表头</source>
        <translation>Pokaż nagłówek tabeli</translation>
    </message>
    <message>
        <source>最高温</source>
        <translation>Maks.</translation>
    </message>
    <message>
        <source>平均温</source>
        <translation>Śr.</translation>
    </message>
    <message>
        <source>最低温</source>
        <translation>Min.</translation>
    </message>
    <message>
        <source>发射率</source>
        <translation>Emisyjność</translation>
    </message>
    <message>
        <source>环境温度</source>
        <translation>Temperatura otoczenia</translation>
    </message>
    <message>
        <source>距离</source>
        <translation>Odległość</translation>
    </message>
    <message>
        <source>设备型号</source>
        <translation>Model urządzenia</translation>
    </message>
    <message>
        <source>分辨率</source>
        <translation>Rozdzielczość</translation>
    </message>
    <message>
        <source>时间</source>
        <translation>Czas</translation>
    </message>
    <message>
        <source>文件打开失败</source>
        <translation>Nie udało się otworzyć pliku.</translation>
    </message>
    <message>
        <source>已存在相同的名称，请更换名称</source>
        <translation>Ta nazwa już istnieje. Wybierz inną nazwę.</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Nie udało się zapisać</translation>
    </message>
    <message>
        <source>是否保存对“%1”的更改？</source>
        <translation>Czy zapisać zmiany w „%1”?</translation>
    </message>
    <message>
        <source>PDF文件 (*.pdf)</source>
        <translation>Pliki PDF (*.pdf)</translation>
    </message>
    <message>
        <source>导出失败</source>
        <translation>Eksport nie powiódł się</translation>
    </message>
    <message>
        <source>导出成功</source>
        <translation>Wyeksportowano</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Zapisano</translation>
    </message>
    <message>
        <source>选择图片</source>
        <translation>Wstaw obraz</translation>
    </message>
    <message>
        <source>图片文件 (*.png *.jpg *.jpeg *.bmp)</source>
        <translation>Obrazy (*.png *.jpg *.jpeg *.bmp)</translation>
    </message>
    <message>
        <source>文件中的图片过大，无法打开</source>
        <translation>Obrazy w tym pliku są zbyt duże, aby go otworzyć.</translation>
    </message>
    <message>
        <source>已保存，但未能保存封面图片</source>
        <translation>Zapisano bez obrazu okładki</translation>
    </message>
    <message>
        <source>文件中有部分内容无法读取，保存覆盖此文件将丢失这些内容</source>
        <translation>Części tego pliku nie można odczytać; nadpisanie go spowoduje ich utratę</translation>
    </message>
    <message>
        <source>“%1”中有部分内容无法读取，保存将覆盖此文件并丢失这些内容；“另存为”可保留原文件。是否保存？</source>
        <translation>Części pliku „%1” nie można odczytać. Zapisanie zastąpi plik i spowoduje ich utratę; „Zapisz jako” zachowa oryginał. Zapisać?</translation>
    </message>
    <message>
        <source>模板中有部分内容无法读取，新报告中不含这些内容</source>
        <translation>Części szablonu nie można odczytać; nowy raport ich nie zawiera</translation>
    </message>
    <message>
        <source>保存失败：文件为只读</source>
        <translation>Nie udało się zapisać: plik jest tylko do odczytu</translation>
    </message>
    <message>
        <source>图片过大，无法使用</source>
        <translation>Obraz jest zbyt duży, aby go użyć</translation>
    </message>
    <message>
        <source>图片无法读取，无法使用</source>
        <translation>Nie można odczytać obrazu, nie zostanie użyty</translation>
    </message>
    <message>
        <source>文件过大，无法打开</source>
        <translation>Plik jest zbyt duży, aby go otworzyć</translation>
    </message>
    <message>
        <source>照片无法读取，请重新选择</source>
        <translation>Nie można odczytać zdjęcia. Wybierz ponownie.</translation>
    </message>
    <message>
        <source>报告最多可含%1个元素</source>
        <translation>Raport może zawierać najwyżej %1 elementów</translation>
    </message>
    <message>
        <source>正在读取...</source>
        <translation>Wczytywanie...</translation>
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
        <translation>Kliknij dwukrotnie, aby edytować nagłówek 1</translation>
    </message>
    <message>
        <source>双击编辑副标题</source>
        <translation>Kliknij dwukrotnie, aby edytować nagłówek 2</translation>
    </message>
    <message>
        <source>双击编辑正文</source>
        <translation>Kliknij dwukrotnie, aby edytować tekst</translation>
    </message>
    <message>
        <source>源自: </source>
        <translation>Źródło: </translation>
    </message>
</context>
<context>
    <name>QReportPdfFileDialog</name>
    <message>
        <source>名称过长</source>
        <translation>Nazwa jest za długa.</translation>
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
        <translation>Najpierw wstaw termogram.</translation>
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
        <translation>Usługa aktualizacji nie odpowiedziała w ciągu %1 s</translation>
    </message>
    <message>
        <source>更新服务的应答无法识别</source>
        <translation>Nie można odczytać odpowiedzi usługi aktualizacji</translation>
    </message>
    <message>
        <source>更新服务返回错误%1</source>
        <translation>Usługa aktualizacji odpowiedziała błędem %1</translation>
    </message>
    <message>
        <source>更新服务以HTTP状态%1应答</source>
        <translation>Usługa aktualizacji odpowiedziała stanem HTTP %1</translation>
    </message>
    <message>
        <source>更新服务以HTTP状态%1（%2）应答</source>
        <translation>Usługa aktualizacji odpowiedziała stanem HTTP %1 (%2)</translation>
    </message>
    <message>
        <source>更新服务拒绝了连接</source>
        <translation>Usługa aktualizacji odrzuciła połączenie</translation>
    </message>
    <message>
        <source>更新服务在应答前关闭了连接</source>
        <translation>Usługa aktualizacji zamknęła połączenie przed odpowiedzią</translation>
    </message>
    <message>
        <source>找不到更新服务的服务器</source>
        <translation>Nie znaleziono serwera usługi aktualizacji</translation>
    </message>
    <message>
        <source>连接更新服务超时</source>
        <translation>Upłynął limit czasu połączenia z usługą aktualizacji</translation>
    </message>
    <message>
        <source>无法与更新服务建立安全连接（证书不受信任或无效）</source>
        <translation>Nie można nawiązać bezpiecznego połączenia z usługą aktualizacji (jej certyfikat nie jest zaufany lub jest nieprawidłowy)</translation>
    </message>
    <message>
        <source>网络不可用</source>
        <translation>Sieć jest niedostępna</translation>
    </message>
    <message>
        <source>代理服务器出错（%1）</source>
        <translation>Błąd serwera proxy (%1)</translation>
    </message>
    <message>
        <source>网络错误（%1）</source>
        <translation>Błąd sieci (%1)</translation>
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
        <translation>Parametry pomiaru</translation>
    </message>
    <message>
        <source>软件更新</source>
        <translation>Aktualizacja programu</translation>
    </message>
    <message>
        <source>固件更新</source>
        <translation>Aktualizacja firmware</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>使用帮助</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>温度单位</source>
        <translation>Jednostka temperatury</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>当前软件有新版本，请到官网下载最新版本！</source>
        <translation>Dostępna jest nowa wersja programu. Pobierz ją z oficjalnej strony internetowej.</translation>
    </message>
    <message>
        <source>当前软件是最新版本，无需更新！</source>
        <translation>Masz najnowszą wersję programu. Aktualizacja nie jest potrzebna.</translation>
    </message>
    <message>
        <source>未设置更新服务，未检查更新。</source>
        <translation>Nie skonfigurowano usługi aktualizacji, więc niczego nie sprawdzono.</translation>
    </message>
    <message>
        <source>更新服务的设置不完整，缺少%1，未检查更新。</source>
        <translation>Usługa aktualizacji nie jest w pełni skonfigurowana (brak %1), więc niczego nie sprawdzono.</translation>
    </message>
    <message>
        <source>检查更新失败：%1</source>
        <translation>Sprawdzanie aktualizacji nie powiodło się: %1</translation>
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
        <translation>Temperatura obszaru ℃ (nazwa pliku)</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>最高</source>
        <translation>Maks.</translation>
    </message>
    <message>
        <source>平均</source>
        <translation>Śr.</translation>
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
        <translation>Wybór szablonu</translation>
    </message>
    <message>
        <source>新建空白</source>
        <translation>Pusty</translation>
    </message>
    <message>
        <source>我的模板</source>
        <translation>Moje szablony</translation>
    </message>
</context>
<context>
    <name>QTipMessageBoxByER</name>
    <message>
        <source>重命名</source>
        <translation>Zmień nazwę</translation>
    </message>
    <message>
        <source>取消1</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>确定1</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Informacja</translation>
    </message>
    <message>
        <source>不保存</source>
        <translation>Nie zapisuj</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>另存为报告</source>
        <translation>Zapisz jako raport</translation>
    </message>
    <message>
        <source>请输入文件名称</source>
        <translation>Wpisz nazwę pliku.</translation>
    </message>
    <message>
        <source>文件位置</source>
        <translation>Lokalizacja pliku</translation>
    </message>
    <message>
        <source>另存为模板</source>
        <translation>Zapisz jako szablon</translation>
    </message>
    <message>
        <source>首页/报告/模板/</source>
        <translation>Strona główna/Raporty/Szablony/</translation>
    </message>
    <message>
        <source>首页/报告/报告/</source>
        <translation>Strona główna/Raporty/Raporty/</translation>
    </message>
    <message>
        <source>名称过长</source>
        <translation>Nazwa jest za długa.</translation>
    </message>
    <message>
        <source>文件名无效</source>
        <translation>Nieprawidłowa nazwa pliku</translation>
    </message>
</context>
<context>
    <name>QUpgradeProgressBar</name>
    <message>
        <source>正在上传 0%</source>
        <translation>Przesyłanie 0%</translation>
    </message>
    <message>
        <source>正在上传 %1%</source>
        <translation>Przesyłanie %1%</translation>
    </message>
</context>
<context>
    <name>QUpgradeTip</name>
    <message>
        <source>固件更新</source>
        <translation>Aktualizacja firmware</translation>
    </message>
    <message>
        <source>固件更新成功</source>
        <translation>Aktualizacja udana</translation>
    </message>
    <message>
        <source>升级成功，快去体验新变化</source>
        <translation>Firmware został zaktualizowany. Wypróbuj nowe funkcje!</translation>
    </message>
    <message>
        <source>我知道了</source>
        <translation>Rozumiem</translation>
    </message>
    <message>
        <source>固件更新失败</source>
        <translation>Aktualizacja nieudana</translation>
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
        <translation>Zrób zdjęcie</translation>
    </message>
    <message>
        <source>录像</source>
        <translation>Nagraj wideo</translation>
    </message>
    <message>
        <source>手动快门</source>
        <translation>Ręczna kalibracja</translation>
    </message>
    <message>
        <source>切换测温档位</source>
        <translation>Zmień zakres</translation>
    </message>
    <message>
        <source>图像模式</source>
        <translation>Tryb obrazu</translation>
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
        <translation>Dodaj do porównania</translation>
    </message>
    <message>
        <source>全屏</source>
        <translation>Pełny ekran</translation>
    </message>
    <message>
        <source>对比分析</source>
        <translation>Porównanie</translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <source>设置文件无法读取，已另存为 %1</source>
        <translation>Nie można odczytać pliku ustawień; zachowano go jako %1</translation>
    </message>
    <message>
        <source>已使用默认设置</source>
        <translation>Używane są ustawienia domyślne</translation>
    </message>
    <message>
        <source>已使用可读取的设置</source>
        <translation>Używane są odczytane ustawienia</translation>
    </message>
    <message>
        <source>设置文件无法读取，也无法另存；更改的设置不会保留</source>
        <translation>Nie można odczytać ani skopiować pliku ustawień; zmiany nie zostaną zachowane</translation>
    </message>
    <message>
        <source>设置文件无法读取；更改的设置不会保留</source>
        <translation>Nie można odczytać pliku ustawień; zmiany nie zostaną zachowane</translation>
    </message>
    <message>
        <source>设置无法保存</source>
        <translation>Nie można zapisać ustawień</translation>
    </message>
    <message>
        <source>设置文件无法写入；更改的设置不会保留</source>
        <translation>Nie można zapisać pliku ustawień; zmiany nie zostaną zachowane</translation>
    </message>
    <message>
        <source>录像已恢复</source>
        <translation>Nagrania odzyskane</translation>
    </message>
    <message>
        <source>上次运行中断的录像已完成，保存在素材库“Photo”：%1</source>
        <translation>Nagrania przerwane przy ostatnim zakończeniu programu zostały dokończone i znajdują się w folderze biblioteki „Photo”: %1</translation>
    </message>
    <message>
        <source>单实例保护已关闭</source>
        <translation>Ochrona przed wielokrotnym uruchomieniem jest wyłączona</translation>
    </message>
    <message>
        <source>实例文件夹 %1 无法使用，本次启动无法阻止程序同时运行多次</source>
        <translation>Nie można użyć folderu instancji %1: przy tym uruchomieniu nie można zapobiec jednoczesnemu działaniu kilku kopii programu</translation>
    </message>
    <message>
        <source>上次运行中断、没有可用内容的录像文件已删除：%1</source>
        <translation>Usunięto pliki nagrań przerwanych przy ostatnim zakończeniu programu, które nie zawierały użytecznej treści: %1</translation>
    </message>
    <message>
        <source>上次运行中断的录像无法读取或无法完成，已原样保留：%1</source>
        <translation>Nagrań przerwanych przy ostatnim zakończeniu programu nie udało się odczytać ani dokończyć; pozostawiono je bez zmian: %1</translation>
    </message>
    <message>
        <source>中断的录像</source>
        <translation>Przerwane nagrania</translation>
    </message>
    <message>
        <source>不保存日志</source>
        <translation>Dziennik nie jest zapisywany</translation>
    </message>
    <message>
        <source>日志文件 %1 无法使用，本次运行不保存日志</source>
        <translation>Nie można użyć pliku dziennika %1: w tym uruchomieniu dziennik nie jest zapisywany</translation>
    </message>
    <message>
        <source>打开文件夹</source>
        <translation>Otwórz folder</translation>
    </message>
    <message>
        <source>未找到文件管理器，无法打开文件夹</source>
        <translation>Nie znaleziono menedżera plików, aby otworzyć folder.</translation>
    </message>
    <message>
        <source>设置文件为只读；更改的设置不会保留</source>
        <translation>Plik ustawień jest tylko do odczytu; zmiany nie zostaną zachowane</translation>
    </message>
    <message>
        <source>设置文件中的设置过多，已另存为 %1</source>
        <translation>Plik ustawień zawiera zbyt wiele ustawień; zachowano go jako %1</translation>
    </message>
    <message>
        <source>设置文件过大，无法读取；更改的设置不会保留</source>
        <translation>Plik ustawień jest zbyt duży, aby go odczytać; zmiany nie zostaną zachowane</translation>
    </message>
</context>
<context>
    <name>TempDataCsvFile</name>
    <message>
        <source>文件名称</source>
        <translation>Nazwa pliku</translation>
    </message>
    <message>
        <source>单位(%1)</source>
        <translation>Jednostka (%1)</translation>
    </message>
    <message>
        <source>区域名称</source>
        <translation>Nazwa obszaru</translation>
    </message>
    <message>
        <source>最高温</source>
        <translation>Maks.</translation>
    </message>
    <message>
        <source>平均温</source>
        <translation>Śr.</translation>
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
        <translation>Usunąć ten plik?</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>重命名</source>
        <translation>Zmień nazwę</translation>
    </message>
    <message>
        <source>确定关闭软件？</source>
        <translation>Zamknąć program?</translation>
    </message>
    <message>
        <source>确定删除%1文件？</source>
        <translation>Usunąć zaznaczone pliki (%1)?</translation>
    </message>
    <message>
        <source>该文件删除后不可恢复</source>
        <translation>Po usunięciu pliku nie będzie można przywrócić.</translation>
    </message>
    <message>
        <source>这%1个文件删除后不可恢复</source>
        <translation>Po usunięciu tych plików (%1) nie będzie można przywrócić.</translation>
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
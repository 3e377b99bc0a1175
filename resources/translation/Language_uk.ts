<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk" sourcelanguage="zh_CN">
<context>
    <name>AppWidget</name>
    <message>
        <source>Mirelo 2.0</source>
        <translation>Mirelo 2.0</translation>
    </message>
    <message>
        <source>选择</source>
        <translation>Вибір</translation>
    </message>
    <message>
        <source>鼠标跟随</source>
        <translation>Температура під курсором</translation>
    </message>
    <message>
        <source>点</source>
        <translation>Точка</translation>
    </message>
    <message>
        <source>线</source>
        <translation>Лінія</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>Прямокутник</translation>
    </message>
    <message>
        <source>圆</source>
        <translation>Коло</translation>
    </message>
    <message>
        <source>多边形</source>
        <translation>Багатокутник</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>Збільшити</translation>
    </message>
    <message>
        <source>缩小</source>
        <translation>Зменшити</translation>
    </message>
    <message>
        <source>对比分析</source>
        <translation>Порівняння</translation>
    </message>
    <message>
        <source>旋转</source>
        <translation>Повернути</translation>
    </message>
    <message>
        <source>左右镜像</source>
        <translation>Відобразити горизонтально</translation>
    </message>
    <message>
        <source>上下镜像</source>
        <translation>Відобразити вертикально</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Зберегти</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Зберегти як</translation>
    </message>
    <message>
        <source>导出CSV</source>
        <translation>Експорт CSV</translation>
    </message>
    <message>
        <source>导出报告</source>
        <translation>Експорт</translation>
    </message>
    <message>
        <source>3D分析</source>
        <translation>3D-аналіз</translation>
    </message>
    <message>
        <source>最小化</source>
        <translation>Згорнути</translation>
    </message>
    <message>
        <source>向下还原</source>
        <translation>Відновити</translation>
    </message>
    <message>
        <source>最大化</source>
        <translation>Розгорнути</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>3D视图</source>
        <translation>3D-вигляд</translation>
    </message>
</context>
<context>
    <name>CameraWaitTexts</name>
    <message>
        <source>已连接的相机</source>
        <translation>Підключена камера</translation>
    </message>
    <message>
        <source>新连接的相机</source>
        <translation>Нова камера</translation>
    </message>
    <message>
        <source>新连接的相机正在等待上一台相机释放驱动</source>
        <translation>Нова камера чекає, доки попередня камера звільнить драйвер</translation>
    </message>
    <message>
        <source>此相机正在等待上一台相机释放驱动</source>
        <translation>Ця камера чекає, доки попередня камера звільнить драйвер</translation>
    </message>
    <message>
        <source>相机驱动文件缺失：%1</source>
        <translation>Відсутній файл драйвера камери: %1</translation>
    </message>
    <message>
        <source>相机驱动文件无法加载：%1</source>
        <translation>Не вдається завантажити файл драйвера камери: %1</translation>
    </message>
    <message>
        <source>同系列的多台相机同时连接，无法区分，请拔下其中一台后重新连接</source>
        <translation>Кілька камер однієї серії підключено одночасно, і їх неможливо розрізнити; від’єднайте одну з них і підключіть знову</translation>
    </message>
    <message>
        <source>新连接的相机与另一台已连接的同名相机无法区分，请拔下其中一台</source>
        <translation>Нову камеру неможливо відрізнити від іншої підключеної камери з тією самою назвою; від’єднайте одну з них</translation>
    </message>
    <message>
        <source>此相机与另一台已连接的同名相机无法区分，请拔下其中一台</source>
        <translation>Цю камеру неможливо відрізнити від іншої підключеної камери з тією самою назвою; від’єднайте одну з них</translation>
    </message>
    <message>
        <source>无法读取新连接相机的型号，正在重试</source>
        <translation>Не вдалося визначити модель нової камери; повторна спроба</translation>
    </message>
    <message>
        <source>无法读取此相机的型号，正在重试</source>
        <translation>Не вдалося визначити модель цієї камери; повторна спроба</translation>
    </message>
    <message>
        <source>新连接的相机正在等待上一台相机关闭</source>
        <translation>Нова камера чекає на закриття попередньої камери</translation>
    </message>
    <message>
        <source>此相机正在等待上一台相机关闭</source>
        <translation>Ця камера чекає на закриття попередньої камери</translation>
    </message>
    <message>
        <source>新连接的相机正在等待正在使用的相机重新启动</source>
        <translation>Нова камера чекає на перезапуск камери, що використовується</translation>
    </message>
    <message>
        <source>此相机正在等待正在使用的相机重新启动</source>
        <translation>Ця камера чекає на перезапуск камери, що використовується</translation>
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
        <translation>Медіатека</translation>
    </message>
    <message>
        <source>在线分析</source>
        <translation>Онлайн-аналіз</translation>
    </message>
    <message>
        <source>离线分析</source>
        <translation>Офлайн-аналіз</translation>
    </message>
    <message>
        <source>报告</source>
        <translation>Звіти</translation>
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
        <translation>Поворот</translation>
    </message>
    <message>
        <source>镜像方式</source>
        <translation>Віддзеркалення</translation>
    </message>
    <message>
        <source>距离</source>
        <translation>Відстань</translation>
    </message>
    <message>
        <source>发射率</source>
        <translation>Коеф. випромінювання</translation>
    </message>
    <message>
        <source>环境温度</source>
        <translation>Темп. середовища</translation>
    </message>
    <message>
        <source>缩放倍数</source>
        <translation>Збільшення</translation>
    </message>
    <message>
        <source>相机型号</source>
        <translation>модель камери</translation>
    </message>
    <message>
        <source>。</source>
        <translation>. </translation>
    </message>
    <message>
        <source>图片的温度数据已损坏，读数低于绝对零度并高于相机的测温范围</source>
        <translation>Температурні дані знімка пошкоджено: показання нижчі за абсолютний нуль і вищі за діапазон вимірювання камери</translation>
    </message>
    <message>
        <source>图片的温度数据已损坏，读数低于绝对零度</source>
        <translation>Температурні дані знімка пошкоджено: показання нижчі за абсолютний нуль</translation>
    </message>
    <message>
        <source>图片的温度数据已损坏，读数高于相机的测温范围</source>
        <translation>Температурні дані знімка пошкоджено: показання вищі за діапазон вимірювання камери</translation>
    </message>
    <message>
        <source>图片未记录相机型号，已按 %1 读取</source>
        <translation>У знімку не вказано модель камери; його прочитано як %1</translation>
    </message>
    <message>
        <source>图片的相机型号“%1”未知，已按 %2 读取</source>
        <translation>Модель камери знімка «%1» невідома; його прочитано як %2</translation>
    </message>
    <message>
        <source>图片的以下测温参数超出范围，已改用默认值：%1</source>
        <translation>Ці параметри вимірювання знімка поза допустимим діапазоном; використано типові значення: %1</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>图片参数中有内容无法读取</source>
        <translation>Частину параметрів знімка не вдалося прочитати</translation>
    </message>
    <message>
        <source>“%1”</source>
        <translation>«%1»</translation>
    </message>
    <message>
        <source>其余内容</source>
        <translation>решта</translation>
    </message>
    <message>
        <source>图片参数中以下内容无法读取：%1</source>
        <translation>Ці частини параметрів знімка не вдалося прочитати: %1</translation>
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
        <translation>3D-вигляд</translation>
    </message>
    <message>
        <source>3D</source>
        <translation>3D</translation>
    </message>
    <message>
        <source>俯视</source>
        <translation>Згори</translation>
    </message>
    <message>
        <source>左视</source>
        <translation>Зліва</translation>
    </message>
    <message>
        <source>右视</source>
        <translation>Справа</translation>
    </message>
    <message>
        <source>正视</source>
        <translation>Спереду</translation>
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
        <translation>Зрозуміло</translation>
    </message>
    <message>
        <source>当前版本号：%1</source>
        <translation>Поточна версія: %1</translation>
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
        <translation>Білий гарячий</translation>
    </message>
    <message>
        <source>彩虹</source>
        <translation>Веселка</translation>
    </message>
    <message>
        <source>丛林</source>
        <translation>Джунглі</translation>
    </message>
    <message>
        <source>黑热</source>
        <translation>Чорний гарячий</translation>
    </message>
    <message>
        <source>红热</source>
        <translation>Червоний гарячий</translation>
    </message>
    <message>
        <source>极光</source>
        <translation>Арктика</translation>
    </message>
    <message>
        <source>金光</source>
        <translation>Золотий</translation>
    </message>
    <message>
        <source>铁红</source>
        <translation>Залізо</translation>
    </message>
    <message>
        <source>微光</source>
        <translation>Мерехтіння</translation>
    </message>
    <message>
        <source>医疗</source>
        <translation>Медична</translation>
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
        <translation>Під’єднайте пристрій і виберіть на ньому папку галереї, наприклад «DCIM»</translation>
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
        <translation>Медіатека</translation>
    </message>
    <message>
        <source>这里还没有文件</source>
        <translation>Тут поки немає файлів</translation>
    </message>
    <message>
        <source>暂无素材，请连接设备并选择设备图库文件夹例如“DCIM”</source>
        <translation>Медіафайлів поки немає. Під’єднайте пристрій і виберіть на ньому папку галереї, наприклад «DCIM».</translation>
    </message>
    <message>
        <source>导入文件</source>
        <translation>Імпорт файлів</translation>
    </message>
    <message>
        <source>导入分析</source>
        <translation>Аналіз</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Видалити</translation>
    </message>
    <message>
        <source>选择文件夹</source>
        <translation>Вибрати папку</translation>
    </message>
    <message>
        <source>文件夹已存在</source>
        <translation>Ця папка вже є в списку</translation>
    </message>
    <message>
        <source>路径：%1</source>
        <translation>Шлях: %1</translation>
    </message>
    <message>
        <source>该路径不存在</source>
        <translation>Шлях не існує</translation>
    </message>
    <message>
        <source>刷新成功</source>
        <translation>Оновлено</translation>
    </message>
    <message>
        <source>刷新失败</source>
        <translation>Не вдалося оновити</translation>
    </message>
    <message>
        <source>%1个项目</source>
        <translation>Елементів: %1</translation>
    </message>
    <message>
        <source>%1个项目 选中%2个项目</source>
        <translation>Елементів: %1, вибрано: %2</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Оновити</translation>
    </message>
    <message>
        <source>重命名</source>
        <translation>Перейменувати</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>Вибрати все</translation>
    </message>
    <message>
        <source>排序</source>
        <translation>Сортування</translation>
    </message>
    <message>
        <source>文件路径不存在，请刷新列表</source>
        <translation>Файл більше не існує. Оновіть список.</translation>
    </message>
    <message>
        <source>复制成功</source>
        <translation>Скопійовано</translation>
    </message>
    <message>
        <source>文件名无效</source>
        <translation>Неприпустиме ім’я файлу</translation>
    </message>
    <message>
        <source>这个名称已被使用</source>
        <translation>Ця назва вже використовується</translation>
    </message>
    <message>
        <source>重命名失败，正在录像中，文件被占用，请停止录像后再重命名</source>
        <translation>Не вдалося перейменувати: триває запис у цей файл. Зупиніть запис і спробуйте ще раз.</translation>
    </message>
    <message>
        <source>请退出离线分析再进行重命名</source>
        <translation>Закрийте файл в офлайн-аналізі, перш ніж перейменовувати його</translation>
    </message>
    <message>
        <source>正在录像中，文件被占用，请停止录像后再删除</source>
        <translation>Триває запис у цей файл. Зупиніть запис, потім видаліть файл.</translation>
    </message>
    <message>
        <source>文件正在离线分析，请将文件移出离线分析后再删除</source>
        <translation>Файл відкрито в офлайн-аналізі. Спершу приберіть його з офлайн-аналізу, потім видаліть.</translation>
    </message>
    <message>
        <source>删除成功</source>
        <translation>Видалено</translation>
    </message>
    <message>
        <source>删除失败，%1</source>
        <translation>Не вдалося видалити: %1</translation>
    </message>
    <message>
        <source>文件在确认删除前已被更改，未删除</source>
        <translation>Файл змінився до підтвердження видалення і не був видалений.</translation>
    </message>
</context>
<context>
    <name>QEditorChartItem</name>
    <message>
        <source>请选择</source>
        <translation>Виберіть</translation>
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
        <translation>Виберіть пов’язаний об’єкт</translation>
    </message>
</context>
<context>
    <name>QEditorComboDialog</name>
    <message>
        <source>此红外图无标记区域</source>
        <translation>На цій термограмі немає позначених областей.</translation>
    </message>
    <message>
        <source>请先插入红外图</source>
        <translation>Спершу вставте термограму.</translation>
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
        <translation>Двічі клацніть, щоб додати термограму</translation>
    </message>
    <message>
        <source>双击添加图片</source>
        <translation>Двічі клацніть, щоб додати знімок</translation>
    </message>
</context>
<context>
    <name>QEditorSaveDialog</name>
    <message>
        <source>另存为报告</source>
        <translation>Зберегти як звіт</translation>
    </message>
    <message>
        <source>另存为模板</source>
        <translation>Зберегти як шаблон</translation>
    </message>
</context>
<context>
    <name>QEditorTableItem</name>
    <message>
        <source>请选择</source>
        <translation>Виберіть</translation>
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
        <translation>Температура</translation>
    </message>
    <message>
        <source>环境参数</source>
        <translation>Середовище</translation>
    </message>
    <message>
        <source>设备信息</source>
        <translation>Пристрій</translation>
    </message>
    <message>
        <source>区域</source>
        <translation>Область</translation>
    </message>
    <message>
        <source>最高温</source>
        <translation>Макс.</translation>
    </message>
    <message>
        <source>平均温</source>
        <translation>Сер.</translation>
    </message>
    <message>
        <source>最低温</source>
        <translation>Мін.</translation>
    </message>
    <message>
        <source>发射率</source>
        <translation>Коеф. випромінювання</translation>
    </message>
    <message>
        <source>环境温度</source>
        <translation>Темп. середовища</translation>
    </message>
    <message>
        <source>距离</source>
        <translation>Відстань</translation>
    </message>
    <message>
        <source>设备型号</source>
        <translation>Модель пристрою</translation>
    </message>
    <message>
        <source>分辨率</source>
        <translation>Роздільна здатність</translation>
    </message>
    <message>
        <source>时间</source>
        <translation>Час</translation>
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
        <translation>Основний</translation>
    </message>
    <message>
        <source>编辑于 %1</source>
        <translation>Змінено %1</translation>
    </message>
    <message>
        <source>封面图片过大，未显示</source>
        <translation>Зображення обкладинки завелике для показу</translation>
    </message>
    <message>
        <source>封面加载中…</source>
        <translation>Завантаження обкладинки…</translation>
    </message>
    <message>
        <source>封面图片无法读取，未显示</source>
        <translation>Зображення обкладинки не вдається прочитати, його не показано</translation>
    </message>
</context>
<context>
    <name>QExportReportMenuDialog</name>
    <message>
        <source>打开</source>
        <translation>Відкрити</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Копіювати</translation>
    </message>
    <message>
        <source>打开文件夹</source>
        <translation>Відкрити папку</translation>
    </message>
    <message>
        <source>重命名</source>
        <translation>Перейменувати</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Видалити</translation>
    </message>
    <message>
        <source>上移</source>
        <translation>Вгору</translation>
    </message>
    <message>
        <source>下移</source>
        <translation>Вниз</translation>
    </message>
    <message>
        <source>创建副本</source>
        <translation>Створити копію</translation>
    </message>
    <message>
        <source>创建页面</source>
        <translation>Додати сторінку</translation>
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
        <translation>Звіти</translation>
    </message>
    <message>
        <source>模板</source>
        <translation>Шаблони</translation>
    </message>
    <message>
        <source>编辑报告</source>
        <translation>Змінити</translation>
    </message>
    <message>
        <source>新建报告</source>
        <translation>Новий звіт</translation>
    </message>
    <message>
        <source>编辑模板</source>
        <translation>Змінити</translation>
    </message>
    <message>
        <source>新建模板</source>
        <translation>Шаблон</translation>
    </message>
    <message>
        <source>暂无模板</source>
        <translation>Немає шаблонів</translation>
    </message>
    <message>
        <source>可点击下方按钮新建模板</source>
        <translation>Натисніть кнопку нижче, щоб створити шаблон.</translation>
    </message>
    <message>
        <source> 新建模板</source>
        <translation> Створити</translation>
    </message>
    <message>
        <source>暂无报告</source>
        <translation>Немає звітів</translation>
    </message>
    <message>
        <source>可点击下方按钮新建报告</source>
        <translation>Натисніть кнопку нижче, щоб створити звіт.</translation>
    </message>
    <message>
        <source> 新建报告</source>
        <translation> Створити</translation>
    </message>
    <message>
        <source>报告编辑器过多，请关闭多余的报告编辑器后重试</source>
        <translation>Відкрито забагато редакторів звітів. Закрийте зайві та спробуйте ще раз.</translation>
    </message>
    <message>
        <source>模板编辑器过多，请关闭多余的模板编辑器后重试</source>
        <translation>Відкрито забагато редакторів шаблонів. Закрийте зайві та спробуйте ще раз.</translation>
    </message>
    <message>
        <source>复制失败</source>
        <translation>Не вдалося скопіювати</translation>
    </message>
    <message>
        <source>复制成功</source>
        <translation>Скопійовано</translation>
    </message>
    <message>
        <source>这个名称已被使用</source>
        <translation>Ця назва вже використовується</translation>
    </message>
    <message>
        <source>文件重命名成功</source>
        <translation>Файл перейменовано</translation>
    </message>
    <message>
        <source>请退出报告编辑器再进行重命名</source>
        <translation>Закрийте редактор звітів, перш ніж перейменовувати.</translation>
    </message>
    <message>
        <source>文件路径不存在，请刷新列表</source>
        <translation>Файл більше не існує. Оновіть список.</translation>
    </message>
    <message>
        <source>删除成功</source>
        <translation>Видалено</translation>
    </message>
    <message>
        <source>删除失败，%1</source>
        <translation>Не вдалося видалити: %1</translation>
    </message>
    <message>
        <source>文件正在编辑，请将文件移出报告编辑器后再删除</source>
        <translation>Файл редагується. Закрийте його в редакторі звітів, потім видаліть.</translation>
    </message>
    <message>
        <source>未找到文件管理器，无法打开文件夹</source>
        <translation>Не знайдено файлового менеджера, щоб відкрити теку.</translation>
    </message>
    <message>
        <source>是否删除“%1”？删除后可在回收站找回</source>
        <translation>Видалити «%1»? Видалений файл можна відновити з кошика.</translation>
    </message>
    <message>
        <source>已保存，但未能保存封面图片</source>
        <translation>Збережено без зображення обкладинки</translation>
    </message>
    <message>
        <source>已复制，但未能复制封面图片</source>
        <translation>Скопійовано без зображення обкладинки</translation>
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
        <translation>За назвою</translation>
    </message>
    <message>
        <source>按文件类型</source>
        <translation>За типом</translation>
    </message>
    <message>
        <source>按大小</source>
        <translation>За розміром</translation>
    </message>
    <message>
        <source>按修改时间</source>
        <translation>За датою зміни</translation>
    </message>
    <message>
        <source>升序</source>
        <translation>За зростанням</translation>
    </message>
    <message>
        <source>降序</source>
        <translation>За спаданням</translation>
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
        <translation>За назвою</translation>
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
        <translation>Вибрати файл</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Відміна</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>该路径不存在</source>
        <translation>Шлях не існує</translation>
    </message>
    <message>
        <source>文件路径不存在，请刷新列表</source>
        <translation>Файл більше не існує. Оновіть список.</translation>
    </message>
    <message>
        <source>文件已被更改，请重新选择</source>
        <translation>Файл змінився. Виберіть його знову.</translation>
    </message>
</context>
<context>
    <name>QFirmwareUpdateDialog</name>
    <message>
        <source>固件更新</source>
        <translation>Оновлення прошивки</translation>
    </message>
    <message>
        <source>步骤一
请在官网下载对应的升级包</source>
        <translation>Крок 1
Завантажте відповідний пакет оновлення з офіційного сайту.</translation>
    </message>
    <message>
        <source>仅适用于设备信息如右图所示的设备
路径：设置&gt;系统设置&gt;设备信息</source>
        <translation>Підходить лише для пристроїв із відомостями, як на рисунку праворуч
Шлях: Налаштування &gt; Системні налаштування &gt; Відомості про пристрій</translation>
    </message>
    <message>
        <source>取消1</source>
        <translation>Відміна</translation>
    </message>
    <message>
        <source>下一步</source>
        <translation>Далі</translation>
    </message>
    <message>
        <source>步骤二
连接设备，升级过程中请勿断开链接</source>
        <translation>Крок 2
Під’єднайте пристрій. Не від’єднуйте його під час оновлення.</translation>
    </message>
    <message>
        <source>上一步</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>请连接设备</source>
        <translation>Під’єднайте пристрій</translation>
    </message>
    <message>
        <source>步骤三
上传从官网下载的固件包</source>
        <translation>Крок 3
Завантажте на пристрій пакет прошивки, отриманий з офіційного сайту.</translation>
    </message>
    <message>
        <source>上传固件包</source>
        <translation>Завантажити</translation>
    </message>
    <message>
        <source>选择文件</source>
        <translation>Вибрати файл</translation>
    </message>
    <message>
        <source>所有文件 (*.zip)</source>
        <translation>Усі файли (*.zip)</translation>
    </message>
    <message>
        <source>固件更新中...</source>
        <translation>Оновлення...</translation>
    </message>
    <message>
        <source>固件包解压失败！</source>
        <translation>Не вдалося розпакувати пакет прошивки.</translation>
    </message>
    <message>
        <source>固件包校验失败！</source>
        <translation>Не вдалося перевірити пакет прошивки.</translation>
    </message>
    <message>
        <source>设备未连接！</source>
        <translation>Пристрій не під’єднано.</translation>
    </message>
    <message>
        <source>设备连接异常！</source>
        <translation>Помилка з’єднання з пристроєм.</translation>
    </message>
    <message>
        <source>升级数据异常，请重新插拔设备再升级！</source>
        <translation>Помилка даних оновлення. Перепідключіть пристрій і повторіть оновлення.</translation>
    </message>
    <message>
        <source>固件升级文件缺失！</source>
        <translation>Файл оновлення прошивки відсутній.</translation>
    </message>
    <message>
        <source>固件更新中.</source>
        <translation>Оновлення.</translation>
    </message>
    <message>
        <source>固件更新中..</source>
        <translation>Оновлення..</translation>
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
        <translation>Відстань суміщення</translation>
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
        <translation>Завантажити логотип</translation>
    </message>
    <message>
        <source>请选择小于 5MB 的 PNG、JPG 、bmp的文件格式</source>
        <translation>Виберіть файл PNG, JPG або BMP, менший за 5 МБ.</translation>
    </message>
    <message>
        <source>添加热成像</source>
        <translation>Додати термозображення</translation>
    </message>
    <message>
        <source>添加图片</source>
        <translation>Додати зображення</translation>
    </message>
    <message>
        <source>替换</source>
        <translation>Замінити</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Видалити</translation>
    </message>
    <message>
        <source>图片加载中…</source>
        <translation>Завантаження зображення…</translation>
    </message>
</context>
<context>
    <name>QMeasureMenuItemWidget</name>
    <message>
        <source>发射率</source>
        <translation>Коеф. випромінювання</translation>
    </message>
    <message>
        <source>环境温度</source>
        <translation>Темп. середовища</translation>
    </message>
    <message>
        <source>距离</source>
        <translation>Відстань</translation>
    </message>
</context>
<context>
    <name>QMeasureParamDialog</name>
    <message>
        <source>自定义</source>
        <translation>Власний</translation>
    </message>
    <message>
        <source>人体皮肤</source>
        <translation>Шкіра людини</translation>
    </message>
    <message>
        <source>印刷电路板</source>
        <translation>Друкована плата</translation>
    </message>
    <message>
        <source>水泥混凝土</source>
        <translation>Бетон</translation>
    </message>
    <message>
        <source>陶瓷</source>
        <translation>Кераміка</translation>
    </message>
    <message>
        <source>橡胶</source>
        <translation>Гума</translation>
    </message>
    <message>
        <source>油漆</source>
        <translation>Фарба</translation>
    </message>
    <message>
        <source>木材</source>
        <translation>Деревина</translation>
    </message>
    <message>
        <source>沥青</source>
        <translation>Асфальт</translation>
    </message>
    <message>
        <source>砖</source>
        <translation>Цегла</translation>
    </message>
    <message>
        <source>沙</source>
        <translation>Пісок</translation>
    </message>
    <message>
        <source>土壤</source>
        <translation>Ґрунт</translation>
    </message>
    <message>
        <source>棉布</source>
        <translation>Бавовняна тканина</translation>
    </message>
    <message>
        <source>纸</source>
        <translation>Папір</translation>
    </message>
    <message>
        <source>水</source>
        <translation>Вода</translation>
    </message>
</context>
<context>
    <name>QMeasureParamEditDialog</name>
    <message>
        <source>自定义发射率</source>
        <translation>Власний коефіцієнт випромінювання</translation>
    </message>
    <message>
        <source>请输入0.01～1的区间</source>
        <translation>Введіть значення від 0.01 до 1</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Відміна</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>环境温度</source>
        <translation>Темп. середовища</translation>
    </message>
    <message>
        <source>距离</source>
        <translation>Відстань</translation>
    </message>
    <message>
        <source>请输入0.3m~5m的区间</source>
        <translation>Введіть значення від 0.3m до 5m</translation>
    </message>
    <message>
        <source>请输入%1%2～%3%4的区间</source>
        <translation>Введіть значення від %1%2 до %3%4</translation>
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
        <translation>Офлайн-аналіз</translation>
    </message>
    <message>
        <source>图片</source>
        <translation>Знімок</translation>
    </message>
    <message>
        <source>视频</source>
        <translation>Відео</translation>
    </message>
    <message>
        <source>暂无图片</source>
        <translation>Немає знімків</translation>
    </message>
    <message>
        <source>暂无视频</source>
        <translation>Немає відео</translation>
    </message>
    <message>
        <source>暂无离线文件</source>
        <translation>Немає файлів для офлайн-аналізу</translation>
    </message>
    <message>
        <source>请在素材库中选择文件</source>
        <translation>Виберіть файли в медіатеці</translation>
    </message>
    <message>
        <source>区域温度 ℃</source>
        <translation>Температура області ℃</translation>
    </message>
    <message>
        <source>对比分析</source>
        <translation>Порівняння</translation>
    </message>
    <message>
        <source>区域温度 %1</source>
        <translation>Температура області %1</translation>
    </message>
    <message>
        <source>区域温度 %1(%2)</source>
        <translation>Температура області %1(%2)</translation>
    </message>
    <message>
        <source>导入文件成功</source>
        <translation>Файли імпортовано</translation>
    </message>
    <message>
        <source>没有新文件导入</source>
        <translation>Немає нових файлів для імпорту</translation>
    </message>
    <message>
        <source>图片加载失败</source>
        <translation>Не вдалося завантажити знімок</translation>
    </message>
    <message>
        <source>暂不支持视频的对比分析，请更换为图片素材</source>
        <translation>Порівняння відео поки не підтримується. Виберіть знімок.</translation>
    </message>
    <message>
        <source>图片保存成功</source>
        <translation>Знімок збережено</translation>
    </message>
    <message>
        <source>图片保存失败</source>
        <translation>Не вдалося зберегти знімок</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Зберегти як</translation>
    </message>
    <message>
        <source>当前图片没有温度数据</source>
        <translation>Цей знімок не містить даних про температуру</translation>
    </message>
    <message>
        <source>请选择保存目录</source>
        <translation>Виберіть папку для збереження</translation>
    </message>
    <message>
        <source>导出成功</source>
        <translation>Експорт виконано</translation>
    </message>
    <message>
        <source>导出失败</source>
        <translation>Не вдалося експортувати</translation>
    </message>
    <message>
        <source>是否保存对“%1”的更改？</source>
        <translation>Зберегти зміни в «%1»?</translation>
    </message>
    <message>
        <source>视频加载失败</source>
        <translation>Не вдалося завантажити відео</translation>
    </message>
    <message>
        <source>“%1”为只读文件，无法保存，请另存为</source>
        <translation>«%1» доступний лише для читання й не може бути перезаписаний; збережіть його як новий файл</translation>
    </message>
    <message>
        <source>“%1”已被删除或移走，请选择保存的位置</source>
        <translation>«%1» видалено або переміщено; виберіть, куди його зберегти</translation>
    </message>
    <message>
        <source>找不到图片文件</source>
        <translation>Файл знімка не знайдено</translation>
    </message>
    <message>
        <source>请在列表中选择其他文件</source>
        <translation>Виберіть інший файл у списку.</translation>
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
        <translation>Онлайн-аналіз</translation>
    </message>
    <message>
        <source>暂无在线设备，请先连接设备</source>
        <translation>Камеру не під’єднано. Спершу під’єднайте камеру.</translation>
    </message>
    <message>
        <source>暂无在线设备</source>
        <translation>Камеру не під’єднано</translation>
    </message>
    <message>
        <source>请先连接在线设备即可在线分析</source>
        <translation>Під’єднайте камеру, щоб почати онлайн-аналіз</translation>
    </message>
    <message>
        <source>设备正在加载中...</source>
        <translation>Завантаження камери...</translation>
    </message>
    <message>
        <source>伪彩</source>
        <translation>Палітра</translation>
    </message>
    <message>
        <source>白热</source>
        <translation>Білий гарячий</translation>
    </message>
    <message>
        <source>区域温度 ℃</source>
        <translation>Температура області ℃</translation>
    </message>
    <message>
        <source>对比分析</source>
        <translation>Порівняння</translation>
    </message>
    <message>
        <source>彩虹</source>
        <translation>Веселка</translation>
    </message>
    <message>
        <source>丛林</source>
        <translation>Джунглі</translation>
    </message>
    <message>
        <source>黑热</source>
        <translation>Чорний гарячий</translation>
    </message>
    <message>
        <source>红热</source>
        <translation>Червоний гарячий</translation>
    </message>
    <message>
        <source>极光</source>
        <translation>Арктика</translation>
    </message>
    <message>
        <source>金光</source>
        <translation>Золотий</translation>
    </message>
    <message>
        <source>铁红</source>
        <translation>Залізо</translation>
    </message>
    <message>
        <source>微光</source>
        <translation>Мерехтіння</translation>
    </message>
    <message>
        <source>医疗</source>
        <translation>Медична</translation>
    </message>
    <message>
        <source>暂不支持视频的对比分析，请更换为图片素材</source>
        <translation>Порівняння відео поки не підтримується. Виберіть знімок.</translation>
    </message>
    <message>
        <source>区域温度 %1</source>
        <translation>Температура області %1</translation>
    </message>
    <message>
        <source>区域温度 %1(%2)</source>
        <translation>Температура області %1(%2)</translation>
    </message>
    <message>
        <source>设备正在加载中.</source>
        <translation>Завантаження камери.</translation>
    </message>
    <message>
        <source>设备正在加载中..</source>
        <translation>Завантаження камери..</translation>
    </message>
    <message>
        <source>设备视频流中断，请重新连接设备</source>
        <translation>Камера перестала передавати зображення. Перепід’єднайте камеру.</translation>
    </message>
    <message>
        <source>拍照失败</source>
        <translation>Не вдалося зробити знімок</translation>
    </message>
    <message>
        <source>图片已保存到素材库“Photo”</source>
        <translation>Знімок збережено в папку медіатеки «Photo»</translation>
    </message>
    <message>
        <source>视频已保存到素材库“Photo”</source>
        <translation>Відео збережено в папку медіатеки «Photo»</translation>
    </message>
    <message>
        <source>录像失败</source>
        <translation>Не вдалося записати відео</translation>
    </message>
    <message>
        <source>手动快门</source>
        <translation>Ручне калібрування</translation>
    </message>
    <message>
        <source>手动快门失败</source>
        <translation>Не вдалося виконати ручне калібрування</translation>
    </message>
    <message>
        <source>切换测温档位失败</source>
        <translation>Не вдалося перемкнути діапазон вимірювання</translation>
    </message>
    <message>
        <source>切换高温</source>
        <translation>Вибрано високотемпературний діапазон</translation>
    </message>
    <message>
        <source>切换低温</source>
        <translation>Вибрано низькотемпературний діапазон</translation>
    </message>
    <message>
        <source>请勿频繁操作</source>
        <translation>Не виконуйте дії так часто</translation>
    </message>
    <message>
        <source>相机登录未配置</source>
        <translation>Вхід до камери не налаштовано</translation>
    </message>
    <message>
        <source>请重新安装软件以恢复相机的登录设置</source>
        <translation>Перевстановіть програму, щоб відновити вхід до камери</translation>
    </message>
    <message>
        <source>缺少温度校正表，温度未经校正</source>
        <translation>Бракує таблиць корекції температури; температури не коригуються</translation>
    </message>
    <message>
        <source>相机驱动文件缺失</source>
        <translation>Відсутній файл драйвера камери</translation>
    </message>
    <message>
        <source>请重新安装软件以恢复文件 %1</source>
        <translation>Перевстановіть програму, щоб відновити файл %1</translation>
    </message>
    <message>
        <source>程序文件夹路径过长</source>
        <translation>Шлях до папки програми задовгий</translation>
    </message>
    <message>
        <source>请将软件安装到路径不超过 %1 字节的文件夹</source>
        <translation>Установіть програму в папку, шлях до якої не довший за %1 байт</translation>
    </message>
    <message>
        <source>相机驱动文件缺失：%1</source>
        <translation>Відсутній файл драйвера камери: %1</translation>
    </message>
    <message>
        <source>程序文件夹路径过长，此相机最多支持 %1 字节</source>
        <translation>Шлях до папки програми задовгий для цієї камери (не більше %1 байт)</translation>
    </message>
    <message>
        <source>相机驱动文件无法加载</source>
        <translation>Не вдається завантажити файл драйвера камери</translation>
    </message>
    <message>
        <source>相机驱动文件无法加载：%1</source>
        <translation>Не вдається завантажити файл драйвера камери: %1</translation>
    </message>
    <message>
        <source>相机无法打开</source>
        <translation>Не вдається відкрити камеру</translation>
    </message>
    <message>
        <source>相机未响应登录</source>
        <translation>Камера не відповідає на вхід</translation>
    </message>
    <message>
        <source>请拔下相机后重新连接</source>
        <translation>Від’єднайте камеру та під’єднайте її знову</translation>
    </message>
    <message>
        <source>相机未响应登录，请拔下相机后重新连接</source>
        <translation>Камера не відповідає на вхід; від’єднайте її та під’єднайте знову</translation>
    </message>
    <message>
        <source>已跳过无法打开的相机 %1：%2</source>
        <translation>Камеру %1 пропущено, її не вдається відкрити: %2</translation>
    </message>
    <message>
        <source>切换伪彩失败</source>
        <translation>Не вдалося перемкнути палітру</translation>
    </message>
    <message>
        <source>视频已保存到素材库“Photo”，但未能写入时长，仍可播放</source>
        <translation>Відео збережено в папку медіатеки «Photo» без тривалості; його можна відтворити</translation>
    </message>
    <message>
        <source>相机未激活</source>
        <translation>Камеру не активовано</translation>
    </message>
    <message>
        <source>相机登录密码错误</source>
        <translation>Неправильний пароль входу камери</translation>
    </message>
    <message>
        <source>相机登录已锁定 %1 秒</source>
        <translation>Вхід до камери заблоковано на %1 с</translation>
    </message>
    <message>
        <source>相机拒绝登录</source>
        <translation>Камера відхилила вхід</translation>
    </message>
    <message>
        <source>请先激活相机后重新连接</source>
        <translation>Активуйте камеру, потім підключіть її знову</translation>
    </message>
    <message>
        <source>请检查相机的登录密码设置后重新连接相机</source>
        <translation>Перевірте налаштування пароля входу камери, потім підключіть камеру знову</translation>
    </message>
    <message>
        <source>请在锁定结束后重新连接相机</source>
        <translation>Підключіть камеру знову, коли блокування закінчиться</translation>
    </message>
    <message>
        <source>登陆错误：请先激活设备</source>
        <translation>Помилка входу: спершу активуйте пристрій</translation>
    </message>
    <message>
        <source>用户名密码错误!还剩%1次尝试机会</source>
        <translation>Неправильне ім’я користувача або пароль! Залишилося спроб: %1</translation>
    </message>
    <message>
        <source>用户被锁定，剩余锁定时间%1秒</source>
        <translation>Користувача заблоковано, залишок часу блокування: %1 с</translation>
    </message>
    <message>
        <source>相机拒绝登录，请拔下相机后重新连接</source>
        <translation>Камера відхилила вхід; від’єднайте її та підключіть знову</translation>
    </message>
    <message>
        <source>相机画面停止，已重新启动相机</source>
        <translation>Камера перестала передавати зображення і була перезапущена</translation>
    </message>
    <message>
        <source>相机视频流中断，正在重新打开相机</source>
        <translation>Потік камери перервався; камера відкривається знову</translation>
    </message>
    <message>
        <source>正在关闭上一台相机...</source>
        <translation>Закриття попередньої камери...</translation>
    </message>
    <message>
        <source>视频已保存到素材库“Photo”，但磁盘写入过慢，丢失了 %1 帧画面</source>
        <translation>Відео збережено в папку медіатеки «Photo», але диск не встигав записувати: втрачено кадрів: %1</translation>
    </message>
    <message>
        <source>相机的双光标定不可用，融合模式和可见光模式已关闭</source>
        <translation>Подвійне калібрування камери недоступне; режими поєднання та видимого світла вимкнено</translation>
    </message>
    <message>
        <source>录像失败，已录下的部分保存在素材库“Photo”：%1</source>
        <translation>Не вдалося записати відео; записана частина в папці медіатеки «Photo»: %1</translation>
    </message>
    <message>
        <source>温度校正文件无法使用：%1，温度未经校正</source>
        <translation>Файл корекції температури %1 не можна використати; температури не коригуються</translation>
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
        <translation>Подвійний 1</translation>
    </message>
    <message>
        <source>双光2</source>
        <translation>Подвійний 2</translation>
    </message>
    <message>
        <source>红外</source>
        <translation>Тепловий</translation>
    </message>
    <message>
        <source>可见光</source>
        <translation>Видиме світло</translation>
    </message>
    <message>
        <source>配准</source>
        <translation>Суміщення</translation>
    </message>
</context>
<context>
    <name>QReportEditorDialog</name>
    <message>
        <source>报告编辑器</source>
        <translation>Редактор звітів</translation>
    </message>
    <message>
        <source>删除元素</source>
        <translation>Видалити</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Зберегти</translation>
    </message>
    <message>
        <source>导出文档</source>
        <translation>Експорт</translation>
    </message>
    <message>
        <source>元素</source>
        <translation>Елементи</translation>
    </message>
    <message>
        <source>图像</source>
        <translation>Зображення</translation>
    </message>
    <message>
        <source>红外图</source>
        <translation>Термограма</translation>
    </message>
    <message>
        <source>图片</source>
        <translation>Знімок</translation>
    </message>
    <message>
        <source>文字</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>标题</source>
        <translation>Заголовок 1</translation>
    </message>
    <message>
        <source>副标题</source>
        <translation>Заголовок 2</translation>
    </message>
    <message>
        <source>正文</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>图表</source>
        <translation>Діаграма</translation>
    </message>
    <message>
        <source>柱状图</source>
        <translation>Гістограма</translation>
    </message>
    <message>
        <source>折线图</source>
        <translation>Лінійна діаграма</translation>
    </message>
    <message>
        <source>表格</source>
        <translation>Таблиця</translation>
    </message>
    <message>
        <source>温度信息</source>
        <translation>Температура</translation>
    </message>
    <message>
        <source>环境参数</source>
        <translation>Середовище</translation>
    </message>
    <message>
        <source>设备信息</source>
        <translation>Пристрій</translation>
    </message>
    <message>
        <source>页面设置</source>
        <translation>Параметри сторінки</translation>
    </message>
    <message>
        <source>标题1</source>
        <translation>Заголовок</translation>
    </message>
    <message>
        <source>热成像</source>
        <translation>Термограма</translation>
    </message>
    <message>
        <source>字体设置</source>
        <translation>Шрифт</translation>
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
        <translation>Вирівнювання</translation>
    </message>
    <message>
        <source>关联热成像</source>
        <translation>Зв’язати з термограмою</translation>
    </message>
    <message>
        <source>请选择</source>
        <translation>Виберіть</translation>
    </message>
    <message>
        <source>请选择区域</source>
        <translation>Виберіть область</translation>
    </message>
    <message>
        <source>显示表头</source>
        <translation>Заголовки таблиці</translation>
    </message>
    <message>
        <source>最高温</source>
        <translation>Макс.</translation>
    </message>
    <message>
        <source>平均温</source>
        <translation>Сер.</translation>
    </message>
    <message>
        <source>最低温</source>
        <translation>Мін.</translation>
    </message>
    <message>
        <source>发射率</source>
        <translation>Коеф. випромінювання</translation>
    </message>
    <message>
        <source>环境温度</source>
        <translation>Темп. середовища</translation>
    </message>
    <message>
        <source>距离</source>
        <translation>Відстань</translation>
    </message>
    <message>
        <source>设备型号</source>
        <translation>Модель пристрою</translation>
    </message>
    <message>
        <source>分辨率</source>
        <translation>Роздільна здатність</translation>
    </message>
    <message>
        <source>时间</source>
        <translation>Час</translation>
    </message>
    <message>
        <source>文件打开失败</source>
        <translation>Не вдалося відкрити файл.</translation>
    </message>
    <message>
        <source>已存在相同的名称，请更换名称</source>
        <translation>Така назва вже існує. Виберіть іншу назву.</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Не вдалося зберегти</translation>
    </message>
    <message>
        <source>是否保存对“%1”的更改？</source>
        <translation>Зберегти зміни в «%1»?</translation>
    </message>
    <message>
        <source>PDF文件 (*.pdf)</source>
        <translation>Файли PDF (*.pdf)</translation>
    </message>
    <message>
        <source>导出失败</source>
        <translation>Не вдалося експортувати</translation>
    </message>
    <message>
        <source>导出成功</source>
        <translation>Експорт виконано</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Збережено</translation>
    </message>
    <message>
        <source>选择图片</source>
        <translation>Вставити зображення</translation>
    </message>
    <message>
        <source>图片文件 (*.png *.jpg *.jpeg *.bmp)</source>
        <translation>Зображення (*.png *.jpg *.jpeg *.bmp)</translation>
    </message>
    <message>
        <source>文件中的图片过大，无法打开</source>
        <translation>Зображення у файлі завеликі, щоб його відкрити.</translation>
    </message>
    <message>
        <source>已保存，但未能保存封面图片</source>
        <translation>Збережено без зображення обкладинки</translation>
    </message>
    <message>
        <source>文件中有部分内容无法读取，保存覆盖此文件将丢失这些内容</source>
        <translation>Частину цього файлу не вдалося прочитати; під час перезапису її буде втрачено</translation>
    </message>
    <message>
        <source>“%1”中有部分内容无法读取，保存将覆盖此文件并丢失这些内容；“另存为”可保留原文件。是否保存？</source>
        <translation>Частину файлу «%1» не вдалося прочитати. Збереження замінить файл, і її буде втрачено; «Зберегти як» залишить вихідний файл. Зберегти?</translation>
    </message>
    <message>
        <source>模板中有部分内容无法读取，新报告中不含这些内容</source>
        <translation>Частину шаблону не вдалося прочитати; у новому звіті її немає</translation>
    </message>
    <message>
        <source>保存失败：文件为只读</source>
        <translation>Не вдалося зберегти: файл доступний лише для читання</translation>
    </message>
    <message>
        <source>图片过大，无法使用</source>
        <translation>Зображення завелике для використання</translation>
    </message>
    <message>
        <source>图片无法读取，无法使用</source>
        <translation>Зображення не вдається прочитати, його не використано</translation>
    </message>
    <message>
        <source>文件过大，无法打开</source>
        <translation>Файл завеликий, його неможливо відкрити</translation>
    </message>
    <message>
        <source>照片无法读取，请重新选择</source>
        <translation>Не вдається прочитати фото. Виберіть знову.</translation>
    </message>
    <message>
        <source>报告最多可含%1个元素</source>
        <translation>Звіт може містити не більше %1 елементів</translation>
    </message>
    <message>
        <source>正在读取...</source>
        <translation>Читання...</translation>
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
        <translation>Двічі клацніть, щоб змінити заголовок 1</translation>
    </message>
    <message>
        <source>双击编辑副标题</source>
        <translation>Двічі клацніть, щоб змінити заголовок 2</translation>
    </message>
    <message>
        <source>双击编辑正文</source>
        <translation>Двічі клацніть, щоб змінити текст</translation>
    </message>
    <message>
        <source>源自: </source>
        <translation>Джерело: </translation>
    </message>
</context>
<context>
    <name>QReportPdfFileDialog</name>
    <message>
        <source>名称过长</source>
        <translation>Занадто довга назва.</translation>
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
        <translation>Спершу вставте термограму.</translation>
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
        <translation>Служба оновлень не відповіла протягом %1 с</translation>
    </message>
    <message>
        <source>更新服务的应答无法识别</source>
        <translation>Не вдалося прочитати відповідь служби оновлень</translation>
    </message>
    <message>
        <source>更新服务返回错误%1</source>
        <translation>Служба оновлень відповіла помилкою %1</translation>
    </message>
    <message>
        <source>更新服务以HTTP状态%1应答</source>
        <translation>Служба оновлень відповіла з HTTP-статусом %1</translation>
    </message>
    <message>
        <source>更新服务以HTTP状态%1（%2）应答</source>
        <translation>Служба оновлень відповіла з HTTP-статусом %1 (%2)</translation>
    </message>
    <message>
        <source>更新服务拒绝了连接</source>
        <translation>Служба оновлень відхилила з'єднання</translation>
    </message>
    <message>
        <source>更新服务在应答前关闭了连接</source>
        <translation>Служба оновлень закрила з'єднання, не відповівши</translation>
    </message>
    <message>
        <source>找不到更新服务的服务器</source>
        <translation>Сервер служби оновлень не знайдено</translation>
    </message>
    <message>
        <source>连接更新服务超时</source>
        <translation>Вичерпано час очікування з'єднання зі службою оновлень</translation>
    </message>
    <message>
        <source>无法与更新服务建立安全连接（证书不受信任或无效）</source>
        <translation>Не вдалося встановити захищене з'єднання зі службою оновлень (її сертифікат не є довіреним або недійсний)</translation>
    </message>
    <message>
        <source>网络不可用</source>
        <translation>Мережа недоступна</translation>
    </message>
    <message>
        <source>代理服务器出错（%1）</source>
        <translation>Помилка проксі-сервера (%1)</translation>
    </message>
    <message>
        <source>网络错误（%1）</source>
        <translation>Помилка мережі (%1)</translation>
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
        <translation>Параметри виміру</translation>
    </message>
    <message>
        <source>软件更新</source>
        <translation>Оновлення програми</translation>
    </message>
    <message>
        <source>固件更新</source>
        <translation>Оновлення прошивки</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>Мова</translation>
    </message>
    <message>
        <source>使用帮助</source>
        <translation>Довідка</translation>
    </message>
    <message>
        <source>温度单位</source>
        <translation>Одиниця температури</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>Про програму</translation>
    </message>
    <message>
        <source>当前软件有新版本，请到官网下载最新版本！</source>
        <translation>Доступна нова версія програми. Завантажте її з офіційного сайту.</translation>
    </message>
    <message>
        <source>当前软件是最新版本，无需更新！</source>
        <translation>У вас встановлено останню версію програми. Оновлення не потрібне.</translation>
    </message>
    <message>
        <source>未设置更新服务，未检查更新。</source>
        <translation>Службу оновлень не налаштовано, тому нічого не перевірено.</translation>
    </message>
    <message>
        <source>更新服务的设置不完整，缺少%1，未检查更新。</source>
        <translation>Службу оновлень налаштовано не повністю (бракує %1), тому нічого не перевірено.</translation>
    </message>
    <message>
        <source>检查更新失败：%1</source>
        <translation>Не вдалося перевірити оновлення: %1</translation>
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
        <translation>Температура області ℃ (ім’я файлу)</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Назва</translation>
    </message>
    <message>
        <source>最高</source>
        <translation>Макс.</translation>
    </message>
    <message>
        <source>平均</source>
        <translation>Сер.</translation>
    </message>
    <message>
        <source>最低</source>
        <translation>Мін.</translation>
    </message>
</context>
<context>
    <name>QTemplateSelectDialog</name>
    <message>
        <source>选择模板</source>
        <translation>Вибір шаблону</translation>
    </message>
    <message>
        <source>新建空白</source>
        <translation>Порожній</translation>
    </message>
    <message>
        <source>我的模板</source>
        <translation>Мої шаблони</translation>
    </message>
</context>
<context>
    <name>QTipMessageBoxByER</name>
    <message>
        <source>重命名</source>
        <translation>Перейменувати</translation>
    </message>
    <message>
        <source>取消1</source>
        <translation>Відміна</translation>
    </message>
    <message>
        <source>确定1</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Повідомлення</translation>
    </message>
    <message>
        <source>不保存</source>
        <translation>Ні</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Зберегти</translation>
    </message>
    <message>
        <source>另存为报告</source>
        <translation>Зберегти як звіт</translation>
    </message>
    <message>
        <source>请输入文件名称</source>
        <translation>Введіть ім’я файлу.</translation>
    </message>
    <message>
        <source>文件位置</source>
        <translation>Розташування файлу</translation>
    </message>
    <message>
        <source>另存为模板</source>
        <translation>Зберегти як шаблон</translation>
    </message>
    <message>
        <source>首页/报告/模板/</source>
        <translation>Головна/Звіти/Шаблони/</translation>
    </message>
    <message>
        <source>首页/报告/报告/</source>
        <translation>Головна/Звіти/Звіти/</translation>
    </message>
    <message>
        <source>名称过长</source>
        <translation>Занадто довга назва.</translation>
    </message>
    <message>
        <source>文件名无效</source>
        <translation>Неприпустиме ім’я файлу</translation>
    </message>
</context>
<context>
    <name>QUpgradeProgressBar</name>
    <message>
        <source>正在上传 0%</source>
        <translation>Завантаження 0%</translation>
    </message>
    <message>
        <source>正在上传 %1%</source>
        <translation>Завантаження %1%</translation>
    </message>
</context>
<context>
    <name>QUpgradeTip</name>
    <message>
        <source>固件更新</source>
        <translation>Оновлення прошивки</translation>
    </message>
    <message>
        <source>固件更新成功</source>
        <translation>Оновлення виконано</translation>
    </message>
    <message>
        <source>升级成功，快去体验新变化</source>
        <translation>Прошивку успішно оновлено. Оцініть нові можливості!</translation>
    </message>
    <message>
        <source>我知道了</source>
        <translation>Зрозуміло</translation>
    </message>
    <message>
        <source>固件更新失败</source>
        <translation>Помилка оновлення</translation>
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
        <translation>Знімок</translation>
    </message>
    <message>
        <source>录像</source>
        <translation>Запис відео</translation>
    </message>
    <message>
        <source>手动快门</source>
        <translation>Ручне калібрування</translation>
    </message>
    <message>
        <source>切换测温档位</source>
        <translation>Змінити діапазон</translation>
    </message>
    <message>
        <source>图像模式</source>
        <translation>Режим зображення</translation>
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
        <translation>Додати для порівняння</translation>
    </message>
    <message>
        <source>全屏</source>
        <translation>На весь екран</translation>
    </message>
    <message>
        <source>对比分析</source>
        <translation>Порівняння</translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <source>设置文件无法读取，已另存为 %1</source>
        <translation>Файл налаштувань не вдалося прочитати; його збережено як %1</translation>
    </message>
    <message>
        <source>已使用默认设置</source>
        <translation>Використано типові налаштування</translation>
    </message>
    <message>
        <source>已使用可读取的设置</source>
        <translation>Використано прочитані налаштування</translation>
    </message>
    <message>
        <source>设置文件无法读取，也无法另存；更改的设置不会保留</source>
        <translation>Файл налаштувань не вдалося прочитати й скопіювати; зміни не буде збережено</translation>
    </message>
    <message>
        <source>设置文件无法读取；更改的设置不会保留</source>
        <translation>Не вдається прочитати файл налаштувань; зміни не буде збережено</translation>
    </message>
    <message>
        <source>设置无法保存</source>
        <translation>Не вдається зберегти налаштування</translation>
    </message>
    <message>
        <source>设置文件无法写入；更改的设置不会保留</source>
        <translation>Не вдається записати файл налаштувань; зміни не буде збережено</translation>
    </message>
    <message>
        <source>录像已恢复</source>
        <translation>Записи відновлено</translation>
    </message>
    <message>
        <source>上次运行中断的录像已完成，保存在素材库“Photo”：%1</source>
        <translation>Записи, перервані під час останнього завершення програми, завершено; вони в папці медіатеки «Photo»: %1</translation>
    </message>
    <message>
        <source>单实例保护已关闭</source>
        <translation>Захист від повторного запуску вимкнено</translation>
    </message>
    <message>
        <source>实例文件夹 %1 无法使用，本次启动无法阻止程序同时运行多次</source>
        <translation>Папку екземпляра %1 не можна використати: під час цього запуску програма не може запобігти одночасній роботі кількох копій</translation>
    </message>
    <message>
        <source>上次运行中断、没有可用内容的录像文件已删除：%1</source>
        <translation>Файли записів, перерваних під час останнього завершення програми, без придатного вмісту видалено: %1</translation>
    </message>
    <message>
        <source>上次运行中断的录像无法读取或无法完成，已原样保留：%1</source>
        <translation>Записи, перервані під час останнього завершення програми, не вдалося прочитати чи завершити; їх залишено без змін: %1</translation>
    </message>
    <message>
        <source>中断的录像</source>
        <translation>Перервані записи</translation>
    </message>
    <message>
        <source>不保存日志</source>
        <translation>Журнал не зберігається</translation>
    </message>
    <message>
        <source>日志文件 %1 无法使用，本次运行不保存日志</source>
        <translation>Файл журналу %1 не можна використати: під час цього запуску журнал не зберігається</translation>
    </message>
    <message>
        <source>打开文件夹</source>
        <translation>Відкрити папку</translation>
    </message>
    <message>
        <source>未找到文件管理器，无法打开文件夹</source>
        <translation>Не знайдено файлового менеджера, щоб відкрити теку.</translation>
    </message>
    <message>
        <source>设置文件为只读；更改的设置不会保留</source>
        <translation>Файл налаштувань доступний лише для читання; зміни не буде збережено</translation>
    </message>
    <message>
        <source>设置文件中的设置过多，已另存为 %1</source>
        <translation>У файлі налаштувань забагато параметрів; його збережено як %1</translation>
    </message>
    <message>
        <source>设置文件过大，无法读取；更改的设置不会保留</source>
        <translation>Файл налаштувань завеликий, щоб його прочитати; зміни не буде збережено</translation>
    </message>
</context>
<context>
    <name>TempDataCsvFile</name>
    <message>
        <source>文件名称</source>
        <translation>Ім’я файлу</translation>
    </message>
    <message>
        <source>单位(%1)</source>
        <translation>Одиниця (%1)</translation>
    </message>
    <message>
        <source>区域名称</source>
        <translation>Назва області</translation>
    </message>
    <message>
        <source>最高温</source>
        <translation>Макс.</translation>
    </message>
    <message>
        <source>平均温</source>
        <translation>Сер.</translation>
    </message>
    <message>
        <source>最低温</source>
        <translation>Мін.</translation>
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
        <translation>Видалити цей файл?</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Відміна</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Видалити</translation>
    </message>
    <message>
        <source>重命名</source>
        <translation>Перейменувати</translation>
    </message>
    <message>
        <source>确定关闭软件？</source>
        <translation>Закрити програму?</translation>
    </message>
    <message>
        <source>确定删除%1文件？</source>
        <translation>Видалити вибрані файли (%1)?</translation>
    </message>
    <message>
        <source>该文件删除后不可恢复</source>
        <translation>Після видалення файл не можна буде відновити.</translation>
    </message>
    <message>
        <source>这%1个文件删除后不可恢复</source>
        <translation>Після видалення ці файли (%1) не можна буде відновити.</translation>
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
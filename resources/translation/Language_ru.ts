<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="zh_CN">
<context>
    <name>AppWidget</name>
    <message>
        <source>Mirelo 2.0</source>
        <translation>Mirelo 2.0</translation>
    </message>
    <message>
        <source>选择</source>
        <translation>Выбор</translation>
    </message>
    <message>
        <source>鼠标跟随</source>
        <translation>Температура под курсором</translation>
    </message>
    <message>
        <source>点</source>
        <translation>Точка</translation>
    </message>
    <message>
        <source>线</source>
        <translation>Линия</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>Прямоугольник</translation>
    </message>
    <message>
        <source>圆</source>
        <translation>Круг</translation>
    </message>
    <message>
        <source>多边形</source>
        <translation>Многоугольник</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>Увеличить</translation>
    </message>
    <message>
        <source>缩小</source>
        <translation>Уменьшить</translation>
    </message>
    <message>
        <source>对比分析</source>
        <translation>Сравнение</translation>
    </message>
    <message>
        <source>旋转</source>
        <translation>Повернуть</translation>
    </message>
    <message>
        <source>左右镜像</source>
        <translation>Отразить по горизонтали</translation>
    </message>
    <message>
        <source>上下镜像</source>
        <translation>Отразить по вертикали</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Сохр.</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Сохранить как</translation>
    </message>
    <message>
        <source>导出CSV</source>
        <translation>Экспорт CSV</translation>
    </message>
    <message>
        <source>导出报告</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>3D分析</source>
        <translation>3D-анализ</translation>
    </message>
    <message>
        <source>最小化</source>
        <translation>Свернуть</translation>
    </message>
    <message>
        <source>向下还原</source>
        <translation>Восстановить</translation>
    </message>
    <message>
        <source>最大化</source>
        <translation>Развернуть</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>3D视图</source>
        <translation>3D-вид</translation>
    </message>
</context>
<context>
    <name>CameraWaitTexts</name>
    <message>
        <source>已连接的相机</source>
        <translation>Подключённая камера</translation>
    </message>
    <message>
        <source>新连接的相机</source>
        <translation>Новая камера</translation>
    </message>
    <message>
        <source>新连接的相机正在等待上一台相机释放驱动</source>
        <translation>Новая камера ждёт, пока предыдущая камера освободит драйвер</translation>
    </message>
    <message>
        <source>此相机正在等待上一台相机释放驱动</source>
        <translation>Эта камера ждёт, пока предыдущая камера освободит драйвер</translation>
    </message>
    <message>
        <source>相机驱动文件缺失：%1</source>
        <translation>Отсутствует файл драйвера камеры: %1</translation>
    </message>
    <message>
        <source>相机驱动文件无法加载：%1</source>
        <translation>Не удаётся загрузить файл драйвера камеры: %1</translation>
    </message>
    <message>
        <source>同系列的多台相机同时连接，无法区分，请拔下其中一台后重新连接</source>
        <translation>Несколько камер одной серии подключены одновременно, и их невозможно различить; отключите одну из них и подключите снова</translation>
    </message>
    <message>
        <source>新连接的相机与另一台已连接的同名相机无法区分，请拔下其中一台</source>
        <translation>Новую камеру невозможно отличить от другой подключённой камеры с тем же именем; отключите одну из них</translation>
    </message>
    <message>
        <source>此相机与另一台已连接的同名相机无法区分，请拔下其中一台</source>
        <translation>Эту камеру невозможно отличить от другой подключённой камеры с тем же именем; отключите одну из них</translation>
    </message>
    <message>
        <source>无法读取新连接相机的型号，正在重试</source>
        <translation>Не удалось определить модель новой камеры; повторная попытка</translation>
    </message>
    <message>
        <source>无法读取此相机的型号，正在重试</source>
        <translation>Не удалось определить модель этой камеры; повторная попытка</translation>
    </message>
    <message>
        <source>新连接的相机正在等待上一台相机关闭</source>
        <translation>Новая камера ждёт закрытия предыдущей камеры</translation>
    </message>
    <message>
        <source>此相机正在等待上一台相机关闭</source>
        <translation>Эта камера ждёт закрытия предыдущей камеры</translation>
    </message>
    <message>
        <source>新连接的相机正在等待正在使用的相机重新启动</source>
        <translation>Новая камера ждёт перезапуска используемой камеры</translation>
    </message>
    <message>
        <source>此相机正在等待正在使用的相机重新启动</source>
        <translation>Эта камера ждёт перезапуска используемой камеры</translation>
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
        <translation>Медиатека</translation>
    </message>
    <message>
        <source>在线分析</source>
        <translation>Онлайн-анализ</translation>
    </message>
    <message>
        <source>离线分析</source>
        <translation>Офлайн-анализ</translation>
    </message>
    <message>
        <source>报告</source>
        <translation>Отчёты</translation>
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
        <translation>Отражение</translation>
    </message>
    <message>
        <source>距离</source>
        <translation>Расстояние</translation>
    </message>
    <message>
        <source>发射率</source>
        <translation>Коэф. излучения</translation>
    </message>
    <message>
        <source>环境温度</source>
        <translation>Температура среды</translation>
    </message>
    <message>
        <source>缩放倍数</source>
        <translation>Увеличение</translation>
    </message>
    <message>
        <source>相机型号</source>
        <translation>модель камеры</translation>
    </message>
    <message>
        <source>。</source>
        <translation>. </translation>
    </message>
    <message>
        <source>图片的温度数据已损坏，读数低于绝对零度并高于相机的测温范围</source>
        <translation>Температурные данные снимка повреждены: показания ниже абсолютного нуля и выше диапазона измерения камеры</translation>
    </message>
    <message>
        <source>图片的温度数据已损坏，读数低于绝对零度</source>
        <translation>Температурные данные снимка повреждены: показания ниже абсолютного нуля</translation>
    </message>
    <message>
        <source>图片的温度数据已损坏，读数高于相机的测温范围</source>
        <translation>Температурные данные снимка повреждены: показания выше диапазона измерения камеры</translation>
    </message>
    <message>
        <source>图片未记录相机型号，已按 %1 读取</source>
        <translation>В снимке не указана модель камеры; он прочитан как %1</translation>
    </message>
    <message>
        <source>图片的相机型号“%1”未知，已按 %2 读取</source>
        <translation>Модель камеры снимка «%1» неизвестна; он прочитан как %2</translation>
    </message>
    <message>
        <source>图片的以下测温参数超出范围，已改用默认值：%1</source>
        <translation>Эти параметры измерения снимка вне допустимого диапазона; используются значения по умолчанию: %1</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>图片参数中有内容无法读取</source>
        <translation>Часть параметров снимка не удалось прочитать</translation>
    </message>
    <message>
        <source>“%1”</source>
        <translation>«%1»</translation>
    </message>
    <message>
        <source>其余内容</source>
        <translation>остальное</translation>
    </message>
    <message>
        <source>图片参数中以下内容无法读取：%1</source>
        <translation>Эти части параметров снимка не удалось прочитать: %1</translation>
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
        <translation>3D-вид</translation>
    </message>
    <message>
        <source>3D</source>
        <translation>3D</translation>
    </message>
    <message>
        <source>俯视</source>
        <translation>Сверху</translation>
    </message>
    <message>
        <source>左视</source>
        <translation>Слева</translation>
    </message>
    <message>
        <source>右视</source>
        <translation>Справа</translation>
    </message>
    <message>
        <source>正视</source>
        <translation>Спереди</translation>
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
        <translation>Понятно</translation>
    </message>
    <message>
        <source>当前版本号：%1</source>
        <translation>Текущая версия: %1</translation>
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
        <translation>Белый горячий</translation>
    </message>
    <message>
        <source>彩虹</source>
        <translation>Радуга</translation>
    </message>
    <message>
        <source>丛林</source>
        <translation>Джунгли</translation>
    </message>
    <message>
        <source>黑热</source>
        <translation>Чёрный горячий</translation>
    </message>
    <message>
        <source>红热</source>
        <translation>Красный горячий</translation>
    </message>
    <message>
        <source>极光</source>
        <translation>Арктика</translation>
    </message>
    <message>
        <source>金光</source>
        <translation>Золотой</translation>
    </message>
    <message>
        <source>铁红</source>
        <translation>Железо</translation>
    </message>
    <message>
        <source>微光</source>
        <translation>Мерцание</translation>
    </message>
    <message>
        <source>医疗</source>
        <translation>Медицинская</translation>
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
        <translation>Подключите устройство и выберите папку галереи на нём, например «DCIM»</translation>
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
        <translation>Медиатека</translation>
    </message>
    <message>
        <source>这里还没有文件</source>
        <translation>Здесь пока нет файлов</translation>
    </message>
    <message>
        <source>暂无素材，请连接设备并选择设备图库文件夹例如“DCIM”</source>
        <translation>Медиафайлов пока нет. Подключите устройство и выберите папку галереи на нём, например «DCIM».</translation>
    </message>
    <message>
        <source>导入文件</source>
        <translation>Импорт файлов</translation>
    </message>
    <message>
        <source>导入分析</source>
        <translation>Анализ</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>选择文件夹</source>
        <translation>Выбрать папку</translation>
    </message>
    <message>
        <source>文件夹已存在</source>
        <translation>Эта папка уже есть в списке</translation>
    </message>
    <message>
        <source>路径：%1</source>
        <translation>Путь: %1</translation>
    </message>
    <message>
        <source>该路径不存在</source>
        <translation>Путь не существует</translation>
    </message>
    <message>
        <source>刷新成功</source>
        <translation>Обновлено</translation>
    </message>
    <message>
        <source>刷新失败</source>
        <translation>Не удалось обновить</translation>
    </message>
    <message>
        <source>%1个项目</source>
        <translation>Элементов: %1</translation>
    </message>
    <message>
        <source>%1个项目 选中%2个项目</source>
        <translation>Элементов: %1, выбрано: %2</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>重命名</source>
        <translation>Переименовать</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>Выбрать все</translation>
    </message>
    <message>
        <source>排序</source>
        <translation>Сортировка</translation>
    </message>
    <message>
        <source>文件路径不存在，请刷新列表</source>
        <translation>Файл больше не существует. Обновите список.</translation>
    </message>
    <message>
        <source>复制成功</source>
        <translation>Скопировано</translation>
    </message>
    <message>
        <source>文件名无效</source>
        <translation>Недопустимое имя файла</translation>
    </message>
    <message>
        <source>这个名称已被使用</source>
        <translation>Это имя уже используется</translation>
    </message>
    <message>
        <source>重命名失败，正在录像中，文件被占用，请停止录像后再重命名</source>
        <translation>Не удалось переименовать: идёт запись в этот файл. Остановите запись и повторите попытку.</translation>
    </message>
    <message>
        <source>请退出离线分析再进行重命名</source>
        <translation>Закройте файл в офлайн-анализе, прежде чем переименовывать его</translation>
    </message>
    <message>
        <source>正在录像中，文件被占用，请停止录像后再删除</source>
        <translation>Идёт запись в этот файл. Остановите запись, затем удалите файл.</translation>
    </message>
    <message>
        <source>文件正在离线分析，请将文件移出离线分析后再删除</source>
        <translation>Файл открыт в офлайн-анализе. Сначала уберите его из офлайн-анализа, затем удалите.</translation>
    </message>
    <message>
        <source>删除成功</source>
        <translation>Удалено</translation>
    </message>
    <message>
        <source>删除失败，%1</source>
        <translation>Не удалось удалить: %1</translation>
    </message>
    <message>
        <source>文件在确认删除前已被更改，未删除</source>
        <translation>Файл изменился до подтверждения удаления и не был удалён.</translation>
    </message>
</context>
<context>
    <name>QEditorChartItem</name>
    <message>
        <source>请选择</source>
        <translation>Выберите</translation>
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
        <translation>Выберите связанный объект</translation>
    </message>
</context>
<context>
    <name>QEditorComboDialog</name>
    <message>
        <source>此红外图无标记区域</source>
        <translation>На этой термограмме нет отмеченных областей.</translation>
    </message>
    <message>
        <source>请先插入红外图</source>
        <translation>Сначала вставьте термограмму.</translation>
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
        <translation>Двойной щелчок — добавить термограмму</translation>
    </message>
    <message>
        <source>双击添加图片</source>
        <translation>Дважды щёлкните, чтобы добавить снимок</translation>
    </message>
</context>
<context>
    <name>QEditorSaveDialog</name>
    <message>
        <source>另存为报告</source>
        <translation>Сохранить отчёт</translation>
    </message>
    <message>
        <source>另存为模板</source>
        <translation>Сохранить шаблон</translation>
    </message>
</context>
<context>
    <name>QEditorTableItem</name>
    <message>
        <source>请选择</source>
        <translation>Выберите</translation>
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
        <translation>Параметры среды</translation>
    </message>
    <message>
        <source>设备信息</source>
        <translation>Устройство</translation>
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
        <translation>Сред.</translation>
    </message>
    <message>
        <source>最低温</source>
        <translation>Мин.</translation>
    </message>
    <message>
        <source>发射率</source>
        <translation>Коэф. излучения</translation>
    </message>
    <message>
        <source>环境温度</source>
        <translation>Температура среды</translation>
    </message>
    <message>
        <source>距离</source>
        <translation>Расстояние</translation>
    </message>
    <message>
        <source>设备型号</source>
        <translation>Модель устройства</translation>
    </message>
    <message>
        <source>分辨率</source>
        <translation>Разрешение</translation>
    </message>
    <message>
        <source>时间</source>
        <translation>Время</translation>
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
        <translation>Основной</translation>
    </message>
    <message>
        <source>编辑于 %1</source>
        <translation>Изменено %1</translation>
    </message>
    <message>
        <source>封面图片过大，未显示</source>
        <translation>Изображение обложки слишком велико для показа</translation>
    </message>
    <message>
        <source>封面加载中…</source>
        <translation>Загрузка обложки…</translation>
    </message>
    <message>
        <source>封面图片无法读取，未显示</source>
        <translation>Изображение обложки не удаётся прочитать, оно не показано</translation>
    </message>
</context>
<context>
    <name>QExportReportMenuDialog</name>
    <message>
        <source>打开</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>打开文件夹</source>
        <translation>Открыть папку</translation>
    </message>
    <message>
        <source>重命名</source>
        <translation>Переименовать</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>上移</source>
        <translation>Вверх</translation>
    </message>
    <message>
        <source>下移</source>
        <translation>Вниз</translation>
    </message>
    <message>
        <source>创建副本</source>
        <translation>Создать копию</translation>
    </message>
    <message>
        <source>创建页面</source>
        <translation>Добавить страницу</translation>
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
        <translation>Отчёты</translation>
    </message>
    <message>
        <source>模板</source>
        <translation>Шаблоны</translation>
    </message>
    <message>
        <source>编辑报告</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>新建报告</source>
        <translation>Новый отчёт</translation>
    </message>
    <message>
        <source>编辑模板</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>新建模板</source>
        <translation>Шаблон</translation>
    </message>
    <message>
        <source>暂无模板</source>
        <translation>Нет шаблонов</translation>
    </message>
    <message>
        <source>可点击下方按钮新建模板</source>
        <translation>Нажмите кнопку ниже, чтобы создать шаблон.</translation>
    </message>
    <message>
        <source> 新建模板</source>
        <translation> Создать</translation>
    </message>
    <message>
        <source>暂无报告</source>
        <translation>Нет отчётов</translation>
    </message>
    <message>
        <source>可点击下方按钮新建报告</source>
        <translation>Нажмите кнопку ниже, чтобы создать отчёт.</translation>
    </message>
    <message>
        <source> 新建报告</source>
        <translation> Создать</translation>
    </message>
    <message>
        <source>报告编辑器过多，请关闭多余的报告编辑器后重试</source>
        <translation>Открыто слишком много редакторов отчётов. Закройте лишние и повторите попытку.</translation>
    </message>
    <message>
        <source>模板编辑器过多，请关闭多余的模板编辑器后重试</source>
        <translation>Открыто слишком много редакторов шаблонов. Закройте лишние и повторите попытку.</translation>
    </message>
    <message>
        <source>复制失败</source>
        <translation>Не удалось скопировать</translation>
    </message>
    <message>
        <source>复制成功</source>
        <translation>Скопировано</translation>
    </message>
    <message>
        <source>这个名称已被使用</source>
        <translation>Это имя уже используется</translation>
    </message>
    <message>
        <source>文件重命名成功</source>
        <translation>Файл переименован</translation>
    </message>
    <message>
        <source>请退出报告编辑器再进行重命名</source>
        <translation>Закройте редактор отчётов, прежде чем переименовывать.</translation>
    </message>
    <message>
        <source>文件路径不存在，请刷新列表</source>
        <translation>Файл больше не существует. Обновите список.</translation>
    </message>
    <message>
        <source>删除成功</source>
        <translation>Удалено</translation>
    </message>
    <message>
        <source>删除失败，%1</source>
        <translation>Не удалось удалить: %1</translation>
    </message>
    <message>
        <source>文件正在编辑，请将文件移出报告编辑器后再删除</source>
        <translation>Файл редактируется. Закройте его в редакторе отчётов, затем удалите.</translation>
    </message>
    <message>
        <source>未找到文件管理器，无法打开文件夹</source>
        <translation>Не найден файловый менеджер, чтобы открыть папку.</translation>
    </message>
    <message>
        <source>是否删除“%1”？删除后可在回收站找回</source>
        <translation>Удалить «%1»? Удалённый файл можно восстановить из корзины.</translation>
    </message>
    <message>
        <source>已保存，但未能保存封面图片</source>
        <translation>Сохранено без изображения обложки</translation>
    </message>
    <message>
        <source>已复制，但未能复制封面图片</source>
        <translation>Скопировано без изображения обложки</translation>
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
        <translation>По имени</translation>
    </message>
    <message>
        <source>按文件类型</source>
        <translation>По типу</translation>
    </message>
    <message>
        <source>按大小</source>
        <translation>По размеру</translation>
    </message>
    <message>
        <source>按修改时间</source>
        <translation>По дате изменения</translation>
    </message>
    <message>
        <source>升序</source>
        <translation>По возрастанию</translation>
    </message>
    <message>
        <source>降序</source>
        <translation>По убыванию</translation>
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
        <translation>По имени</translation>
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
        <translation>Выбрать файл</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>该路径不存在</source>
        <translation>Путь не существует</translation>
    </message>
    <message>
        <source>文件路径不存在，请刷新列表</source>
        <translation>Файл больше не существует. Обновите список.</translation>
    </message>
    <message>
        <source>文件已被更改，请重新选择</source>
        <translation>Файл изменился. Выберите его снова.</translation>
    </message>
</context>
<context>
    <name>QFirmwareUpdateDialog</name>
    <message>
        <source>固件更新</source>
        <translation>Обновление прошивки</translation>
    </message>
    <message>
        <source>步骤一
请在官网下载对应的升级包</source>
        <translation>Шаг 1
Скачайте подходящий пакет обновления с официального сайта.</translation>
    </message>
    <message>
        <source>仅适用于设备信息如右图所示的设备
路径：设置&gt;系统设置&gt;设备信息</source>
        <translation>Подходит только для устройств со сведениями, как на рисунке справа
Путь: Настройки &gt; Системные настройки &gt; Сведения об устройстве</translation>
    </message>
    <message>
        <source>取消1</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>下一步</source>
        <translation>Далее</translation>
    </message>
    <message>
        <source>步骤二
连接设备，升级过程中请勿断开链接</source>
        <translation>Шаг 2
Подключите устройство. Не отключайте его во время обновления.</translation>
    </message>
    <message>
        <source>上一步</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>请连接设备</source>
        <translation>Подключите устройство</translation>
    </message>
    <message>
        <source>步骤三
上传从官网下载的固件包</source>
        <translation>Шаг 3
Загрузите пакет прошивки, скачанный с официального сайта.</translation>
    </message>
    <message>
        <source>上传固件包</source>
        <translation>Загрузить</translation>
    </message>
    <message>
        <source>选择文件</source>
        <translation>Выбрать файл</translation>
    </message>
    <message>
        <source>所有文件 (*.zip)</source>
        <translation>Все файлы (*.zip)</translation>
    </message>
    <message>
        <source>固件更新中...</source>
        <translation>Обновление...</translation>
    </message>
    <message>
        <source>固件包解压失败！</source>
        <translation>Не удалось распаковать пакет прошивки.</translation>
    </message>
    <message>
        <source>固件包校验失败！</source>
        <translation>Не удалось проверить пакет прошивки.</translation>
    </message>
    <message>
        <source>设备未连接！</source>
        <translation>Устройство не подключено.</translation>
    </message>
    <message>
        <source>设备连接异常！</source>
        <translation>Ошибка подключения устройства.</translation>
    </message>
    <message>
        <source>升级数据异常，请重新插拔设备再升级！</source>
        <translation>Ошибка данных обновления. Переподключите устройство и повторите обновление.</translation>
    </message>
    <message>
        <source>固件升级文件缺失！</source>
        <translation>Файл обновления прошивки отсутствует.</translation>
    </message>
    <message>
        <source>固件更新中.</source>
        <translation>Обновление.</translation>
    </message>
    <message>
        <source>固件更新中..</source>
        <translation>Обновление..</translation>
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
        <translation>Расстояние совмещения</translation>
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
        <translation>Загрузить логотип</translation>
    </message>
    <message>
        <source>请选择小于 5MB 的 PNG、JPG 、bmp的文件格式</source>
        <translation>Выберите файл PNG, JPG или BMP размером менее 5 МБ.</translation>
    </message>
    <message>
        <source>添加热成像</source>
        <translation>Добавить термоизображение</translation>
    </message>
    <message>
        <source>添加图片</source>
        <translation>Добавить изображение</translation>
    </message>
    <message>
        <source>替换</source>
        <translation>Заменить</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>图片加载中…</source>
        <translation>Загрузка изображения…</translation>
    </message>
</context>
<context>
    <name>QMeasureMenuItemWidget</name>
    <message>
        <source>发射率</source>
        <translation>Коэф. излучения</translation>
    </message>
    <message>
        <source>环境温度</source>
        <translation>Температура среды</translation>
    </message>
    <message>
        <source>距离</source>
        <translation>Расстояние</translation>
    </message>
</context>
<context>
    <name>QMeasureParamDialog</name>
    <message>
        <source>自定义</source>
        <translation>Свой</translation>
    </message>
    <message>
        <source>人体皮肤</source>
        <translation>Кожа человека</translation>
    </message>
    <message>
        <source>印刷电路板</source>
        <translation>Печатная плата</translation>
    </message>
    <message>
        <source>水泥混凝土</source>
        <translation>Бетон</translation>
    </message>
    <message>
        <source>陶瓷</source>
        <translation>Керамика</translation>
    </message>
    <message>
        <source>橡胶</source>
        <translation>Резина</translation>
    </message>
    <message>
        <source>油漆</source>
        <translation>Краска</translation>
    </message>
    <message>
        <source>木材</source>
        <translation>Дерево</translation>
    </message>
    <message>
        <source>沥青</source>
        <translation>Асфальт</translation>
    </message>
    <message>
        <source>砖</source>
        <translation>Кирпич</translation>
    </message>
    <message>
        <source>沙</source>
        <translation>Песок</translation>
    </message>
    <message>
        <source>土壤</source>
        <translation>Почва</translation>
    </message>
    <message>
        <source>棉布</source>
        <translation>Хлопковая ткань</translation>
    </message>
    <message>
        <source>纸</source>
        <translation>Бумага</translation>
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
        <translation>Свой коэффициент излучения</translation>
    </message>
    <message>
        <source>请输入0.01～1的区间</source>
        <translation>Введите значение от 0.01 до 1</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>环境温度</source>
        <translation>Температура среды</translation>
    </message>
    <message>
        <source>距离</source>
        <translation>Расстояние</translation>
    </message>
    <message>
        <source>请输入0.3m~5m的区间</source>
        <translation>Введите значение от 0.3m до 5m</translation>
    </message>
    <message>
        <source>请输入%1%2～%3%4的区间</source>
        <translation>Введите значение от %1%2 до %3%4</translation>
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
        <translation>Офлайн-анализ</translation>
    </message>
    <message>
        <source>图片</source>
        <translation>Снимок</translation>
    </message>
    <message>
        <source>视频</source>
        <translation>Видео</translation>
    </message>
    <message>
        <source>暂无图片</source>
        <translation>Нет снимков</translation>
    </message>
    <message>
        <source>暂无视频</source>
        <translation>Нет видео</translation>
    </message>
    <message>
        <source>暂无离线文件</source>
        <translation>Нет файлов для офлайн-анализа</translation>
    </message>
    <message>
        <source>请在素材库中选择文件</source>
        <translation>Выберите файлы в медиатеке</translation>
    </message>
    <message>
        <source>区域温度 ℃</source>
        <translation>Температура области ℃</translation>
    </message>
    <message>
        <source>对比分析</source>
        <translation>Сравнение</translation>
    </message>
    <message>
        <source>区域温度 %1</source>
        <translation>Температура области %1</translation>
    </message>
    <message>
        <source>区域温度 %1(%2)</source>
        <translation>Температура области %1(%2)</translation>
    </message>
    <message>
        <source>导入文件成功</source>
        <translation>Файлы импортированы</translation>
    </message>
    <message>
        <source>没有新文件导入</source>
        <translation>Нет новых файлов для импорта</translation>
    </message>
    <message>
        <source>图片加载失败</source>
        <translation>Не удалось загрузить снимок</translation>
    </message>
    <message>
        <source>暂不支持视频的对比分析，请更换为图片素材</source>
        <translation>Сравнение видео пока не поддерживается. Выберите снимок.</translation>
    </message>
    <message>
        <source>图片保存成功</source>
        <translation>Снимок сохранён</translation>
    </message>
    <message>
        <source>图片保存失败</source>
        <translation>Не удалось сохранить снимок</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Сохранить как</translation>
    </message>
    <message>
        <source>当前图片没有温度数据</source>
        <translation>Этот снимок не содержит данных о температуре</translation>
    </message>
    <message>
        <source>请选择保存目录</source>
        <translation>Выберите папку для сохранения</translation>
    </message>
    <message>
        <source>导出成功</source>
        <translation>Экспорт выполнен</translation>
    </message>
    <message>
        <source>导出失败</source>
        <translation>Не удалось экспортировать</translation>
    </message>
    <message>
        <source>是否保存对“%1”的更改？</source>
        <translation>Сохранить изменения в «%1»?</translation>
    </message>
    <message>
        <source>视频加载失败</source>
        <translation>Не удалось загрузить видео</translation>
    </message>
    <message>
        <source>“%1”为只读文件，无法保存，请另存为</source>
        <translation>«%1» доступен только для чтения и не может быть перезаписан; сохраните его как новый файл</translation>
    </message>
    <message>
        <source>“%1”已被删除或移走，请选择保存的位置</source>
        <translation>«%1» удалён или перемещён; выберите, куда его сохранить</translation>
    </message>
    <message>
        <source>找不到图片文件</source>
        <translation>Файл снимка не найден</translation>
    </message>
    <message>
        <source>请在列表中选择其他文件</source>
        <translation>Выберите другой файл в списке.</translation>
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
        <translation>Онлайн-анализ</translation>
    </message>
    <message>
        <source>暂无在线设备，请先连接设备</source>
        <translation>Камера не подключена. Сначала подключите камеру.</translation>
    </message>
    <message>
        <source>暂无在线设备</source>
        <translation>Камера не подключена</translation>
    </message>
    <message>
        <source>请先连接在线设备即可在线分析</source>
        <translation>Подключите камеру, чтобы начать онлайн-анализ</translation>
    </message>
    <message>
        <source>设备正在加载中...</source>
        <translation>Загрузка камеры...</translation>
    </message>
    <message>
        <source>伪彩</source>
        <translation>Палитра</translation>
    </message>
    <message>
        <source>白热</source>
        <translation>Белый горячий</translation>
    </message>
    <message>
        <source>区域温度 ℃</source>
        <translation>Температура области ℃</translation>
    </message>
    <message>
        <source>对比分析</source>
        <translation>Сравнение</translation>
    </message>
    <message>
        <source>彩虹</source>
        <translation>Радуга</translation>
    </message>
    <message>
        <source>丛林</source>
        <translation>Джунгли</translation>
    </message>
    <message>
        <source>黑热</source>
        <translation>Чёрный горячий</translation>
    </message>
    <message>
        <source>红热</source>
        <translation>Красный горячий</translation>
    </message>
    <message>
        <source>极光</source>
        <translation>Арктика</translation>
    </message>
    <message>
        <source>金光</source>
        <translation>Золотой</translation>
    </message>
    <message>
        <source>铁红</source>
        <translation>Железо</translation>
    </message>
    <message>
        <source>微光</source>
        <translation>Мерцание</translation>
    </message>
    <message>
        <source>医疗</source>
        <translation>Медицинская</translation>
    </message>
    <message>
        <source>暂不支持视频的对比分析，请更换为图片素材</source>
        <translation>Сравнение видео пока не поддерживается. Выберите снимок.</translation>
    </message>
    <message>
        <source>区域温度 %1</source>
        <translation>Температура области %1</translation>
    </message>
    <message>
        <source>区域温度 %1(%2)</source>
        <translation>Температура области %1(%2)</translation>
    </message>
    <message>
        <source>设备正在加载中.</source>
        <translation>Загрузка камеры.</translation>
    </message>
    <message>
        <source>设备正在加载中..</source>
        <translation>Загрузка камеры..</translation>
    </message>
    <message>
        <source>设备视频流中断，请重新连接设备</source>
        <translation>Камера перестала передавать изображение. Переподключите камеру.</translation>
    </message>
    <message>
        <source>拍照失败</source>
        <translation>Не удалось сделать снимок</translation>
    </message>
    <message>
        <source>图片已保存到素材库“Photo”</source>
        <translation>Снимок сохранён в папку медиатеки «Photo»</translation>
    </message>
    <message>
        <source>视频已保存到素材库“Photo”</source>
        <translation>Видео сохранено в папку медиатеки «Photo»</translation>
    </message>
    <message>
        <source>录像失败</source>
        <translation>Не удалось записать видео</translation>
    </message>
    <message>
        <source>手动快门</source>
        <translation>Ручная калибровка</translation>
    </message>
    <message>
        <source>手动快门失败</source>
        <translation>Не удалось выполнить ручную калибровку</translation>
    </message>
    <message>
        <source>切换测温档位失败</source>
        <translation>Не удалось переключить диапазон измерения</translation>
    </message>
    <message>
        <source>切换高温</source>
        <translation>Выбран высокотемпературный диапазон</translation>
    </message>
    <message>
        <source>切换低温</source>
        <translation>Выбран низкотемпературный диапазон</translation>
    </message>
    <message>
        <source>请勿频繁操作</source>
        <translation>Не выполняйте действия так часто</translation>
    </message>
    <message>
        <source>相机登录未配置</source>
        <translation>Вход в камеру не настроен</translation>
    </message>
    <message>
        <source>请重新安装软件以恢复相机的登录设置</source>
        <translation>Переустановите программу, чтобы восстановить вход в камеру</translation>
    </message>
    <message>
        <source>缺少温度校正表，温度未经校正</source>
        <translation>Нет таблиц коррекции температуры; температуры не корректируются</translation>
    </message>
    <message>
        <source>相机驱动文件缺失</source>
        <translation>Отсутствует файл драйвера камеры</translation>
    </message>
    <message>
        <source>请重新安装软件以恢复文件 %1</source>
        <translation>Переустановите программу, чтобы восстановить файл %1</translation>
    </message>
    <message>
        <source>程序文件夹路径过长</source>
        <translation>Путь к папке программы слишком длинный</translation>
    </message>
    <message>
        <source>请将软件安装到路径不超过 %1 字节的文件夹</source>
        <translation>Установите программу в папку, путь к которой не длиннее %1 байт</translation>
    </message>
    <message>
        <source>相机驱动文件缺失：%1</source>
        <translation>Отсутствует файл драйвера камеры: %1</translation>
    </message>
    <message>
        <source>程序文件夹路径过长，此相机最多支持 %1 字节</source>
        <translation>Путь к папке программы слишком длинный для этой камеры (не более %1 байт)</translation>
    </message>
    <message>
        <source>相机驱动文件无法加载</source>
        <translation>Не удаётся загрузить файл драйвера камеры</translation>
    </message>
    <message>
        <source>相机驱动文件无法加载：%1</source>
        <translation>Не удаётся загрузить файл драйвера камеры: %1</translation>
    </message>
    <message>
        <source>相机无法打开</source>
        <translation>Не удаётся открыть камеру</translation>
    </message>
    <message>
        <source>相机未响应登录</source>
        <translation>Камера не отвечает на вход</translation>
    </message>
    <message>
        <source>请拔下相机后重新连接</source>
        <translation>Отключите камеру и подключите её снова</translation>
    </message>
    <message>
        <source>相机未响应登录，请拔下相机后重新连接</source>
        <translation>Камера не отвечает на вход; отключите её и подключите снова</translation>
    </message>
    <message>
        <source>已跳过无法打开的相机 %1：%2</source>
        <translation>Камера %1 пропущена, её не удаётся открыть: %2</translation>
    </message>
    <message>
        <source>切换伪彩失败</source>
        <translation>Не удалось переключить палитру</translation>
    </message>
    <message>
        <source>视频已保存到素材库“Photo”，但未能写入时长，仍可播放</source>
        <translation>Видео сохранено в папку медиатеки «Photo» без длительности; его можно воспроизвести</translation>
    </message>
    <message>
        <source>相机未激活</source>
        <translation>Камера не активирована</translation>
    </message>
    <message>
        <source>相机登录密码错误</source>
        <translation>Неверный пароль входа камеры</translation>
    </message>
    <message>
        <source>相机登录已锁定 %1 秒</source>
        <translation>Вход в камеру заблокирован на %1 с</translation>
    </message>
    <message>
        <source>相机拒绝登录</source>
        <translation>Камера отклонила вход</translation>
    </message>
    <message>
        <source>请先激活相机后重新连接</source>
        <translation>Активируйте камеру, затем подключите её снова</translation>
    </message>
    <message>
        <source>请检查相机的登录密码设置后重新连接相机</source>
        <translation>Проверьте настройку пароля входа камеры, затем подключите камеру снова</translation>
    </message>
    <message>
        <source>请在锁定结束后重新连接相机</source>
        <translation>Подключите камеру снова, когда блокировка закончится</translation>
    </message>
    <message>
        <source>登陆错误：请先激活设备</source>
        <translation>Ошибка входа: сначала активируйте устройство</translation>
    </message>
    <message>
        <source>用户名密码错误!还剩%1次尝试机会</source>
        <translation>Неверное имя пользователя или пароль! Осталось попыток: %1</translation>
    </message>
    <message>
        <source>用户被锁定，剩余锁定时间%1秒</source>
        <translation>Пользователь заблокирован, оставшееся время блокировки: %1 с</translation>
    </message>
    <message>
        <source>相机拒绝登录，请拔下相机后重新连接</source>
        <translation>Камера отклонила вход; отключите её и подключите снова</translation>
    </message>
    <message>
        <source>相机画面停止，已重新启动相机</source>
        <translation>Камера перестала передавать изображение и была перезапущена</translation>
    </message>
    <message>
        <source>相机视频流中断，正在重新打开相机</source>
        <translation>Поток камеры прервался; камера открывается заново</translation>
    </message>
    <message>
        <source>正在关闭上一台相机...</source>
        <translation>Закрытие предыдущей камеры...</translation>
    </message>
    <message>
        <source>视频已保存到素材库“Photo”，但磁盘写入过慢，丢失了 %1 帧画面</source>
        <translation>Видео сохранено в папку медиатеки «Photo», но диск не успевал записывать: потеряно кадров: %1</translation>
    </message>
    <message>
        <source>相机的双光标定不可用，融合模式和可见光模式已关闭</source>
        <translation>Двойная калибровка камеры недоступна; режимы совмещения и видимого света отключены</translation>
    </message>
    <message>
        <source>录像失败，已录下的部分保存在素材库“Photo”：%1</source>
        <translation>Не удалось записать видео; записанная часть находится в папке медиатеки «Photo»: %1</translation>
    </message>
    <message>
        <source>温度校正文件无法使用：%1，温度未经校正</source>
        <translation>Файл коррекции температуры %1 нельзя использовать; температуры не корректируются</translation>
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
        <translation>Двойной 1</translation>
    </message>
    <message>
        <source>双光2</source>
        <translation>Двойной 2</translation>
    </message>
    <message>
        <source>红外</source>
        <translation>Тепловой</translation>
    </message>
    <message>
        <source>可见光</source>
        <translation>Видимый свет</translation>
    </message>
    <message>
        <source>配准</source>
        <translation>Совмещение</translation>
    </message>
</context>
<context>
    <name>QReportEditorDialog</name>
    <message>
        <source>报告编辑器</source>
        <translation>Редактор отчётов</translation>
    </message>
    <message>
        <source>删除元素</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Сохр.</translation>
    </message>
    <message>
        <source>导出文档</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>元素</source>
        <translation>Элементы</translation>
    </message>
    <message>
        <source>图像</source>
        <translation>Изображение</translation>
    </message>
    <message>
        <source>红外图</source>
        <translation>Термограмма</translation>
    </message>
    <message>
        <source>图片</source>
        <translation>Снимок</translation>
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
        <translation>Диаграмма</translation>
    </message>
    <message>
        <source>柱状图</source>
        <translation>Гистограмма</translation>
    </message>
    <message>
        <source>折线图</source>
        <translation>Линейный график</translation>
    </message>
    <message>
        <source>表格</source>
        <translation>Таблица</translation>
    </message>
    <message>
        <source>温度信息</source>
        <translation>Температура</translation>
    </message>
    <message>
        <source>环境参数</source>
        <translation>Параметры среды</translation>
    </message>
    <message>
        <source>设备信息</source>
        <translation>Устройство</translation>
    </message>
    <message>
        <source>页面设置</source>
        <translation>Параметры страницы</translation>
    </message>
    <message>
        <source>标题1</source>
        <translation>Заголовок</translation>
    </message>
    <message>
        <source>热成像</source>
        <translation>Термограмма</translation>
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
        <translation>Выравнивание</translation>
    </message>
    <message>
        <source>关联热成像</source>
        <translation>Связать с термограммой</translation>
    </message>
    <message>
        <source>请选择</source>
        <translation>Выберите</translation>
    </message>
    <message>
        <source>请选择区域</source>
        <translation>Выберите область</translation>
    </message>
    <message>
        <source>显示表头</source>
        <translation>Заголовки таблицы</translation>
    </message>
    <message>
        <source>最高温</source>
        <translation>Макс.</translation>
    </message>
    <message>
        <source>平均温</source>
        <translation>Сред.</translation>
    </message>
    <message>
        <source>最低温</source>
        <translation>Мин.</translation>
    </message>
    <message>
        <source>发射率</source>
        <translation>Коэф. излучения</translation>
    </message>
    <message>
        <source>环境温度</source>
        <translation>Температура среды</translation>
    </message>
    <message>
        <source>距离</source>
        <translation>Расстояние</translation>
    </message>
    <message>
        <source>设备型号</source>
        <translation>Модель устройства</translation>
    </message>
    <message>
        <source>分辨率</source>
        <translation>Разрешение</translation>
    </message>
    <message>
        <source>时间</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>文件打开失败</source>
        <translation>Не удалось открыть файл.</translation>
    </message>
    <message>
        <source>已存在相同的名称，请更换名称</source>
        <translation>Такое имя уже существует. Выберите другое имя.</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Не удалось сохранить</translation>
    </message>
    <message>
        <source>是否保存对“%1”的更改？</source>
        <translation>Сохранить изменения в «%1»?</translation>
    </message>
    <message>
        <source>PDF文件 (*.pdf)</source>
        <translation>Файлы PDF (*.pdf)</translation>
    </message>
    <message>
        <source>导出失败</source>
        <translation>Не удалось экспортировать</translation>
    </message>
    <message>
        <source>导出成功</source>
        <translation>Экспорт выполнен</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Сохранено</translation>
    </message>
    <message>
        <source>选择图片</source>
        <translation>Вставить изображение</translation>
    </message>
    <message>
        <source>图片文件 (*.png *.jpg *.jpeg *.bmp)</source>
        <translation>Изображения (*.png *.jpg *.jpeg *.bmp)</translation>
    </message>
    <message>
        <source>文件中的图片过大，无法打开</source>
        <translation>Изображения в файле слишком велики, чтобы его открыть.</translation>
    </message>
    <message>
        <source>已保存，但未能保存封面图片</source>
        <translation>Сохранено без изображения обложки</translation>
    </message>
    <message>
        <source>文件中有部分内容无法读取，保存覆盖此文件将丢失这些内容</source>
        <translation>Часть этого файла не удалось прочитать; при перезаписи она будет потеряна</translation>
    </message>
    <message>
        <source>“%1”中有部分内容无法读取，保存将覆盖此文件并丢失这些内容；“另存为”可保留原文件。是否保存？</source>
        <translation>Часть файла «%1» не удалось прочитать. Сохранение заменит файл, и она будет потеряна; «Сохранить как» оставит исходный файл. Сохранить?</translation>
    </message>
    <message>
        <source>模板中有部分内容无法读取，新报告中不含这些内容</source>
        <translation>Часть шаблона не удалось прочитать; в новом отчёте её нет</translation>
    </message>
    <message>
        <source>保存失败：文件为只读</source>
        <translation>Не удалось сохранить: файл доступен только для чтения</translation>
    </message>
    <message>
        <source>图片过大，无法使用</source>
        <translation>Изображение слишком велико для использования</translation>
    </message>
    <message>
        <source>图片无法读取，无法使用</source>
        <translation>Изображение не удаётся прочитать, оно не используется</translation>
    </message>
    <message>
        <source>文件过大，无法打开</source>
        <translation>Файл слишком велик, его нельзя открыть</translation>
    </message>
    <message>
        <source>照片无法读取，请重新选择</source>
        <translation>Не удаётся прочитать фото. Выберите снова.</translation>
    </message>
    <message>
        <source>报告最多可含%1个元素</source>
        <translation>Отчёт может содержать не более %1 элементов</translation>
    </message>
    <message>
        <source>正在读取...</source>
        <translation>Чтение...</translation>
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
        <translation>Дважды щёлкните, чтобы изменить заголовок 1</translation>
    </message>
    <message>
        <source>双击编辑副标题</source>
        <translation>Дважды щёлкните, чтобы изменить заголовок 2</translation>
    </message>
    <message>
        <source>双击编辑正文</source>
        <translation>Дважды щёлкните, чтобы изменить текст</translation>
    </message>
    <message>
        <source>源自: </source>
        <translation>Источник: </translation>
    </message>
</context>
<context>
    <name>QReportPdfFileDialog</name>
    <message>
        <source>名称过长</source>
        <translation>Слишком длинное имя.</translation>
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
        <translation>Сначала вставьте термограмму.</translation>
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
        <translation>Служба обновлений не ответила в течение %1 с</translation>
    </message>
    <message>
        <source>更新服务的应答无法识别</source>
        <translation>Не удалось прочитать ответ службы обновлений</translation>
    </message>
    <message>
        <source>更新服务返回错误%1</source>
        <translation>Служба обновлений ответила ошибкой %1</translation>
    </message>
    <message>
        <source>更新服务以HTTP状态%1应答</source>
        <translation>Служба обновлений ответила с HTTP-статусом %1</translation>
    </message>
    <message>
        <source>更新服务以HTTP状态%1（%2）应答</source>
        <translation>Служба обновлений ответила с HTTP-статусом %1 (%2)</translation>
    </message>
    <message>
        <source>更新服务拒绝了连接</source>
        <translation>Служба обновлений отклонила подключение</translation>
    </message>
    <message>
        <source>更新服务在应答前关闭了连接</source>
        <translation>Служба обновлений закрыла подключение, не ответив</translation>
    </message>
    <message>
        <source>找不到更新服务的服务器</source>
        <translation>Сервер службы обновлений не найден</translation>
    </message>
    <message>
        <source>连接更新服务超时</source>
        <translation>Истекло время ожидания подключения к службе обновлений</translation>
    </message>
    <message>
        <source>无法与更新服务建立安全连接（证书不受信任或无效）</source>
        <translation>Не удалось установить защищённое подключение к службе обновлений (её сертификат не является доверенным или недействителен)</translation>
    </message>
    <message>
        <source>网络不可用</source>
        <translation>Сеть недоступна</translation>
    </message>
    <message>
        <source>代理服务器出错（%1）</source>
        <translation>Ошибка прокси-сервера (%1)</translation>
    </message>
    <message>
        <source>网络错误（%1）</source>
        <translation>Ошибка сети (%1)</translation>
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
        <translation>Параметры измерения</translation>
    </message>
    <message>
        <source>软件更新</source>
        <translation>Обновление ПО</translation>
    </message>
    <message>
        <source>固件更新</source>
        <translation>Обновление прошивки</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>使用帮助</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>温度单位</source>
        <translation>Единица температуры</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>当前软件有新版本，请到官网下载最新版本！</source>
        <translation>Доступна новая версия программы. Скачайте её с официального сайта.</translation>
    </message>
    <message>
        <source>当前软件是最新版本，无需更新！</source>
        <translation>У вас установлена последняя версия программы. Обновление не требуется.</translation>
    </message>
    <message>
        <source>未设置更新服务，未检查更新。</source>
        <translation>Служба обновлений не настроена, поэтому проверка не выполнялась.</translation>
    </message>
    <message>
        <source>更新服务的设置不完整，缺少%1，未检查更新。</source>
        <translation>Служба обновлений настроена не полностью (нет %1), поэтому проверка не выполнялась.</translation>
    </message>
    <message>
        <source>检查更新失败：%1</source>
        <translation>Не удалось проверить обновления: %1</translation>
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
        <translation>Температура области ℃ (имя файла)</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>最高</source>
        <translation>Макс.</translation>
    </message>
    <message>
        <source>平均</source>
        <translation>Сред.</translation>
    </message>
    <message>
        <source>最低</source>
        <translation>Мин.</translation>
    </message>
</context>
<context>
    <name>QTemplateSelectDialog</name>
    <message>
        <source>选择模板</source>
        <translation>Выбор шаблона</translation>
    </message>
    <message>
        <source>新建空白</source>
        <translation>Пустой</translation>
    </message>
    <message>
        <source>我的模板</source>
        <translation>Мои шаблоны</translation>
    </message>
</context>
<context>
    <name>QTipMessageBoxByER</name>
    <message>
        <source>重命名</source>
        <translation>Переименовать</translation>
    </message>
    <message>
        <source>取消1</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>确定1</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Сообщение</translation>
    </message>
    <message>
        <source>不保存</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Сохр.</translation>
    </message>
    <message>
        <source>另存为报告</source>
        <translation>Сохранить отчёт</translation>
    </message>
    <message>
        <source>请输入文件名称</source>
        <translation>Введите имя файла.</translation>
    </message>
    <message>
        <source>文件位置</source>
        <translation>Расположение файла</translation>
    </message>
    <message>
        <source>另存为模板</source>
        <translation>Сохранить шаблон</translation>
    </message>
    <message>
        <source>首页/报告/模板/</source>
        <translation>Главная/Отчёты/Шаблоны/</translation>
    </message>
    <message>
        <source>首页/报告/报告/</source>
        <translation>Главная/Отчёты/Отчёты/</translation>
    </message>
    <message>
        <source>名称过长</source>
        <translation>Слишком длинное имя.</translation>
    </message>
    <message>
        <source>文件名无效</source>
        <translation>Недопустимое имя файла</translation>
    </message>
</context>
<context>
    <name>QUpgradeProgressBar</name>
    <message>
        <source>正在上传 0%</source>
        <translation>Загрузка 0%</translation>
    </message>
    <message>
        <source>正在上传 %1%</source>
        <translation>Загрузка %1%</translation>
    </message>
</context>
<context>
    <name>QUpgradeTip</name>
    <message>
        <source>固件更新</source>
        <translation>Обновление прошивки</translation>
    </message>
    <message>
        <source>固件更新成功</source>
        <translation>Обновление выполнено</translation>
    </message>
    <message>
        <source>升级成功，快去体验新变化</source>
        <translation>Прошивка успешно обновлена. Оцените новые возможности!</translation>
    </message>
    <message>
        <source>我知道了</source>
        <translation>Понятно</translation>
    </message>
    <message>
        <source>固件更新失败</source>
        <translation>Сбой обновления</translation>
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
        <translation>Снимок</translation>
    </message>
    <message>
        <source>录像</source>
        <translation>Запись видео</translation>
    </message>
    <message>
        <source>手动快门</source>
        <translation>Ручная калибровка</translation>
    </message>
    <message>
        <source>切换测温档位</source>
        <translation>Сменить диапазон</translation>
    </message>
    <message>
        <source>图像模式</source>
        <translation>Режим изображения</translation>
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
        <translation>Добавить для сравнения</translation>
    </message>
    <message>
        <source>全屏</source>
        <translation>Во весь экран</translation>
    </message>
    <message>
        <source>对比分析</source>
        <translation>Сравнение</translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <source>设置文件无法读取，已另存为 %1</source>
        <translation>Файл настроек не удалось прочитать; он сохранён как %1</translation>
    </message>
    <message>
        <source>已使用默认设置</source>
        <translation>Используются настройки по умолчанию</translation>
    </message>
    <message>
        <source>已使用可读取的设置</source>
        <translation>Используются прочитанные настройки</translation>
    </message>
    <message>
        <source>设置文件无法读取，也无法另存；更改的设置不会保留</source>
        <translation>Файл настроек не удалось прочитать и скопировать; изменения не будут сохранены</translation>
    </message>
    <message>
        <source>设置文件无法读取；更改的设置不会保留</source>
        <translation>Не удаётся прочитать файл настроек; изменения не будут сохранены</translation>
    </message>
    <message>
        <source>设置无法保存</source>
        <translation>Не удаётся сохранить настройки</translation>
    </message>
    <message>
        <source>设置文件无法写入；更改的设置不会保留</source>
        <translation>Не удаётся записать файл настроек; изменения не будут сохранены</translation>
    </message>
    <message>
        <source>录像已恢复</source>
        <translation>Записи восстановлены</translation>
    </message>
    <message>
        <source>上次运行中断的录像已完成，保存在素材库“Photo”：%1</source>
        <translation>Записи, прерванные при последнем завершении программы, завершены и находятся в папке медиатеки «Photo»: %1</translation>
    </message>
    <message>
        <source>单实例保护已关闭</source>
        <translation>Защита от повторного запуска отключена</translation>
    </message>
    <message>
        <source>实例文件夹 %1 无法使用，本次启动无法阻止程序同时运行多次</source>
        <translation>Папку экземпляра %1 нельзя использовать: при этом запуске программа не может предотвратить одновременную работу нескольких копий</translation>
    </message>
    <message>
        <source>上次运行中断、没有可用内容的录像文件已删除：%1</source>
        <translation>Файлы записей, прерванных при последнем завершении программы и не содержащих пригодных данных, удалены: %1</translation>
    </message>
    <message>
        <source>上次运行中断的录像无法读取或无法完成，已原样保留：%1</source>
        <translation>Записи, прерванные при последнем завершении программы, не удалось прочитать или завершить; они сохранены как есть: %1</translation>
    </message>
    <message>
        <source>中断的录像</source>
        <translation>Прерванные записи</translation>
    </message>
    <message>
        <source>不保存日志</source>
        <translation>Журнал не сохраняется</translation>
    </message>
    <message>
        <source>日志文件 %1 无法使用，本次运行不保存日志</source>
        <translation>Файл журнала %1 нельзя использовать: при этом запуске журнал не сохраняется</translation>
    </message>
    <message>
        <source>打开文件夹</source>
        <translation>Открыть папку</translation>
    </message>
    <message>
        <source>未找到文件管理器，无法打开文件夹</source>
        <translation>Не найден файловый менеджер, чтобы открыть папку.</translation>
    </message>
    <message>
        <source>设置文件为只读；更改的设置不会保留</source>
        <translation>Файл настроек доступен только для чтения; изменения не будут сохранены</translation>
    </message>
    <message>
        <source>设置文件中的设置过多，已另存为 %1</source>
        <translation>В файле настроек слишком много параметров; он сохранён как %1</translation>
    </message>
    <message>
        <source>设置文件过大，无法读取；更改的设置不会保留</source>
        <translation>Файл настроек слишком велик, чтобы его прочитать; изменения не будут сохранены</translation>
    </message>
</context>
<context>
    <name>TempDataCsvFile</name>
    <message>
        <source>文件名称</source>
        <translation>Имя файла</translation>
    </message>
    <message>
        <source>单位(%1)</source>
        <translation>Единица (%1)</translation>
    </message>
    <message>
        <source>区域名称</source>
        <translation>Название области</translation>
    </message>
    <message>
        <source>最高温</source>
        <translation>Макс.</translation>
    </message>
    <message>
        <source>平均温</source>
        <translation>Сред.</translation>
    </message>
    <message>
        <source>最低温</source>
        <translation>Мин.</translation>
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
        <translation>ОК</translation>
    </message>
    <message>
        <source>确定删除该文件？</source>
        <translation>Удалить этот файл?</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>重命名</source>
        <translation>Переименовать</translation>
    </message>
    <message>
        <source>确定关闭软件？</source>
        <translation>Закрыть программу?</translation>
    </message>
    <message>
        <source>确定删除%1文件？</source>
        <translation>Удалить выбранные файлы (%1)?</translation>
    </message>
    <message>
        <source>该文件删除后不可恢复</source>
        <translation>После удаления файл нельзя восстановить.</translation>
    </message>
    <message>
        <source>这%1个文件删除后不可恢复</source>
        <translation>После удаления эти файлы (%1) нельзя восстановить.</translation>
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
<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>AppWidget</name>
    <message>
        <source>Mirelo 2.0</source>
        <translation>Mirelo 2.0</translation>
    </message>
    <message>
        <source>选择</source>
        <translation>Select</translation>
    </message>
    <message>
        <source>鼠标跟随</source>
        <translation>Cursor temperature</translation>
    </message>
    <message>
        <source>点</source>
        <translation>Point</translation>
    </message>
    <message>
        <source>线</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>圆</source>
        <translation>Circle</translation>
    </message>
    <message>
        <source>多边形</source>
        <translation>Polygon</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>缩小</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>对比分析</source>
        <translation>Comparison</translation>
    </message>
    <message>
        <source>旋转</source>
        <translation>Rotate</translation>
    </message>
    <message>
        <source>左右镜像</source>
        <translation>Mirror horizontally</translation>
    </message>
    <message>
        <source>上下镜像</source>
        <translation>Flip vertically</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Save as</translation>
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
        <translation>3D analysis</translation>
    </message>
    <message>
        <source>最小化</source>
        <translation>Minimize</translation>
    </message>
    <message>
        <source>向下还原</source>
        <translation>Restore down</translation>
    </message>
    <message>
        <source>最大化</source>
        <translation>Maximize</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>3D视图</source>
        <translation>3D view</translation>
    </message>
</context>
<context>
    <name>CameraWaitTexts</name>
    <message>
        <source>已连接的相机</source>
        <translation>Connected camera</translation>
    </message>
    <message>
        <source>新连接的相机</source>
        <translation>New camera</translation>
    </message>
    <message>
        <source>新连接的相机正在等待上一台相机释放驱动</source>
        <translation>The new camera is waiting for the previous camera to release its driver</translation>
    </message>
    <message>
        <source>此相机正在等待上一台相机释放驱动</source>
        <translation>This camera is waiting for the previous camera to release its driver</translation>
    </message>
    <message>
        <source>相机驱动文件缺失：%1</source>
        <translation>Camera driver file missing: %1</translation>
    </message>
    <message>
        <source>相机驱动文件无法加载：%1</source>
        <translation>Camera driver file cannot be loaded: %1</translation>
    </message>
    <message>
        <source>同系列的多台相机同时连接，无法区分，请拔下其中一台后重新连接</source>
        <translation>Several cameras of the same series were connected together and cannot be told apart; unplug one of them and connect it again</translation>
    </message>
    <message>
        <source>新连接的相机与另一台已连接的同名相机无法区分，请拔下其中一台</source>
        <translation>The new camera cannot be told apart from another connected camera of the same name; unplug one of them</translation>
    </message>
    <message>
        <source>此相机与另一台已连接的同名相机无法区分，请拔下其中一台</source>
        <translation>This camera cannot be told apart from another connected camera of the same name; unplug one of them</translation>
    </message>
    <message>
        <source>无法读取新连接相机的型号，正在重试</source>
        <translation>The model of the new camera could not be read; trying again</translation>
    </message>
    <message>
        <source>无法读取此相机的型号，正在重试</source>
        <translation>The model of this camera could not be read; trying again</translation>
    </message>
    <message>
        <source>新连接的相机正在等待上一台相机关闭</source>
        <translation>The new camera is waiting for the previous camera to close</translation>
    </message>
    <message>
        <source>此相机正在等待上一台相机关闭</source>
        <translation>This camera is waiting for the previous camera to close</translation>
    </message>
    <message>
        <source>新连接的相机正在等待正在使用的相机重新启动</source>
        <translation>The new camera is waiting for the camera in use to restart</translation>
    </message>
    <message>
        <source>此相机正在等待正在使用的相机重新启动</source>
        <translation>This camera is waiting for the camera in use to restart</translation>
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
        <translation>Media library</translation>
    </message>
    <message>
        <source>在线分析</source>
        <translation>Live analysis</translation>
    </message>
    <message>
        <source>离线分析</source>
        <translation>Offline analysis</translation>
    </message>
    <message>
        <source>报告</source>
        <translation>Report</translation>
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
        <translation>Rotation</translation>
    </message>
    <message>
        <source>镜像方式</source>
        <translation>Mirroring</translation>
    </message>
    <message>
        <source>距离</source>
        <translation>Distance</translation>
    </message>
    <message>
        <source>发射率</source>
        <translation>Emissivity</translation>
    </message>
    <message>
        <source>环境温度</source>
        <translation>Ambient Temperature</translation>
    </message>
    <message>
        <source>缩放倍数</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>相机型号</source>
        <translation>camera model</translation>
    </message>
    <message>
        <source>。</source>
        <translation>. </translation>
    </message>
    <message>
        <source>图片的温度数据已损坏，读数低于绝对零度并高于相机的测温范围</source>
        <translation>The photo's temperature data is damaged: its readings are below absolute zero and above the camera's measuring range</translation>
    </message>
    <message>
        <source>图片的温度数据已损坏，读数低于绝对零度</source>
        <translation>The photo's temperature data is damaged: its readings are below absolute zero</translation>
    </message>
    <message>
        <source>图片的温度数据已损坏，读数高于相机的测温范围</source>
        <translation>The photo's temperature data is damaged: its readings are above the camera's measuring range</translation>
    </message>
    <message>
        <source>图片未记录相机型号，已按 %1 读取</source>
        <translation>The photo names no camera model; it is read as a %1</translation>
    </message>
    <message>
        <source>图片的相机型号“%1”未知，已按 %2 读取</source>
        <translation>The photo's camera model “%1” is unknown; it is read as a %2</translation>
    </message>
    <message>
        <source>图片的以下测温参数超出范围，已改用默认值：%1</source>
        <translation>These measurement values of the photo were out of range; the defaults are used: %1</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>图片参数中有内容无法读取</source>
        <translation>Part of the photo's parameters could not be read</translation>
    </message>
    <message>
        <source>“%1”</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>其余内容</source>
        <translation>the rest</translation>
    </message>
    <message>
        <source>图片参数中以下内容无法读取：%1</source>
        <translation>These parts of the photo's parameters could not be read: %1</translation>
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
        <translation>3D view</translation>
    </message>
    <message>
        <source>3D</source>
        <translation>3D</translation>
    </message>
    <message>
        <source>俯视</source>
        <translation>Top</translation>
    </message>
    <message>
        <source>左视</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>右视</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>正视</source>
        <translation>Front</translation>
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
        <translation>Got it</translation>
    </message>
    <message>
        <source>当前版本号：%1</source>
        <translation>Current Version:%1</translation>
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
        <translation>White hot</translation>
    </message>
    <message>
        <source>彩虹</source>
        <translation>Rainbow</translation>
    </message>
    <message>
        <source>丛林</source>
        <translation>Jungle</translation>
    </message>
    <message>
        <source>黑热</source>
        <translation>Black hot</translation>
    </message>
    <message>
        <source>红热</source>
        <translation>Red hot</translation>
    </message>
    <message>
        <source>极光</source>
        <translation>Arctic</translation>
    </message>
    <message>
        <source>金光</source>
        <translation>Golden red</translation>
    </message>
    <message>
        <source>铁红</source>
        <translation>Iron red</translation>
    </message>
    <message>
        <source>微光</source>
        <translation>Shimmer</translation>
    </message>
    <message>
        <source>医疗</source>
        <translation>Medical</translation>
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
        <translation>Connect the device and choose its gallery folder, for example "DCIM"</translation>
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
        <translation>Media library</translation>
    </message>
    <message>
        <source>这里还没有文件</source>
        <translation>No files here yet</translation>
    </message>
    <message>
        <source>暂无素材，请连接设备并选择设备图库文件夹例如“DCIM”</source>
        <translation>No media yet. Connect the device and choose its gallery folder, for example "DCIM"</translation>
    </message>
    <message>
        <source>导入文件</source>
        <translation>Import files</translation>
    </message>
    <message>
        <source>导入分析</source>
        <translation>Analyse</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>选择文件夹</source>
        <translation>Select folder</translation>
    </message>
    <message>
        <source>文件夹已存在</source>
        <translation>The folder is already listed</translation>
    </message>
    <message>
        <source>路径：%1</source>
        <translation>Path: %1</translation>
    </message>
    <message>
        <source>该路径不存在</source>
        <translation>The path does not exist</translation>
    </message>
    <message>
        <source>刷新成功</source>
        <translation>Refreshed</translation>
    </message>
    <message>
        <source>刷新失败</source>
        <translation>Refresh failed</translation>
    </message>
    <message>
        <source>%1个项目</source>
        <translation>Items: %1</translation>
    </message>
    <message>
        <source>%1个项目 选中%2个项目</source>
        <translation>Items: %1, selected: %2</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>重命名</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>Select all</translation>
    </message>
    <message>
        <source>排序</source>
        <translation>Sort</translation>
    </message>
    <message>
        <source>文件路径不存在，请刷新列表</source>
        <translation>The file path does not exist. Please refresh the list.</translation>
    </message>
    <message>
        <source>复制成功</source>
        <translation>Copy Successful</translation>
    </message>
    <message>
        <source>文件名无效</source>
        <translation>This name cannot be used for a file</translation>
    </message>
    <message>
        <source>这个名称已被使用</source>
        <translation>The name has already been used.</translation>
    </message>
    <message>
        <source>重命名失败，正在录像中，文件被占用，请停止录像后再重命名</source>
        <translation>Rename failed: the file is being recorded. Stop recording first</translation>
    </message>
    <message>
        <source>请退出离线分析再进行重命名</source>
        <translation>Close the file in offline analysis before renaming it</translation>
    </message>
    <message>
        <source>正在录像中，文件被占用，请停止录像后再删除</source>
        <translation>the file is being recorded. Stop recording first</translation>
    </message>
    <message>
        <source>文件正在离线分析，请将文件移出离线分析后再删除</source>
        <translation>the file is open in offline analysis. Remove it from offline analysis first</translation>
    </message>
    <message>
        <source>删除成功</source>
        <translation>Deletion Successful</translation>
    </message>
    <message>
        <source>删除失败，%1</source>
        <translation>Deletion Failed: %1</translation>
    </message>
    <message>
        <source>文件在确认删除前已被更改，未删除</source>
        <translation>the file changed before the deletion was confirmed and was kept</translation>
    </message>
</context>
<context>
    <name>QEditorChartItem</name>
    <message>
        <source>请选择</source>
        <translation>Select</translation>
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
        <translation>Select Relevant Marker</translation>
    </message>
</context>
<context>
    <name>QEditorComboDialog</name>
    <message>
        <source>此红外图无标记区域</source>
        <translation>No marked area on the thermal image.</translation>
    </message>
    <message>
        <source>请先插入红外图</source>
        <translation>Import a thermal image first.</translation>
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
        <translation>Import Thermal Image</translation>
    </message>
    <message>
        <source>双击添加图片</source>
        <translation>Import Real Image</translation>
    </message>
</context>
<context>
    <name>QEditorSaveDialog</name>
    <message>
        <source>另存为报告</source>
        <translation>Save as Report</translation>
    </message>
    <message>
        <source>另存为模板</source>
        <translation>Save as Template</translation>
    </message>
</context>
<context>
    <name>QEditorTableItem</name>
    <message>
        <source>请选择</source>
        <translation>Select</translation>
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
        <translation>Temp. Profile</translation>
    </message>
    <message>
        <source>环境参数</source>
        <translation>Ambient Params.</translation>
    </message>
    <message>
        <source>设备信息</source>
        <translation>Device Information</translation>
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
        <translation>Avg.</translation>
    </message>
    <message>
        <source>最低温</source>
        <translation>Min.</translation>
    </message>
    <message>
        <source>发射率</source>
        <translation>Emissivity</translation>
    </message>
    <message>
        <source>环境温度</source>
        <translation>Ambient Temperature</translation>
    </message>
    <message>
        <source>距离</source>
        <translation>Distance</translation>
    </message>
    <message>
        <source>设备型号</source>
        <translation>Device Model</translation>
    </message>
    <message>
        <source>分辨率</source>
        <translation>Resolution</translation>
    </message>
    <message>
        <source>时间</source>
        <translation>Time</translation>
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
        <translation>Default</translation>
    </message>
    <message>
        <source>编辑于 %1</source>
        <translation>Last Modified %1</translation>
    </message>
    <message>
        <source>封面图片过大，未显示</source>
        <translation>The cover picture is too large to show</translation>
    </message>
    <message>
        <source>封面加载中…</source>
        <translation>Loading cover…</translation>
    </message>
    <message>
        <source>封面图片无法读取，未显示</source>
        <translation>The cover picture cannot be read and is not shown</translation>
    </message>
</context>
<context>
    <name>QExportReportMenuDialog</name>
    <message>
        <source>打开</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>打开文件夹</source>
        <translation>Open a Folder</translation>
    </message>
    <message>
        <source>重命名</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>上移</source>
        <translation>Move Up</translation>
    </message>
    <message>
        <source>下移</source>
        <translation>Move Down</translation>
    </message>
    <message>
        <source>创建副本</source>
        <translation>Save a Copy</translation>
    </message>
    <message>
        <source>创建页面</source>
        <translation>Add Page</translation>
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
        <translation>Report</translation>
    </message>
    <message>
        <source>模板</source>
        <translation>Template</translation>
    </message>
    <message>
        <source>编辑报告</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>新建报告</source>
        <translation>New</translation>
    </message>
    <message>
        <source>编辑模板</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>新建模板</source>
        <translation>New</translation>
    </message>
    <message>
        <source>暂无模板</source>
        <translation>No Template</translation>
    </message>
    <message>
        <source>可点击下方按钮新建模板</source>
        <translation>Click the button to create a template.</translation>
    </message>
    <message>
        <source> 新建模板</source>
        <translation>New</translation>
    </message>
    <message>
        <source>暂无报告</source>
        <translation>No Report</translation>
    </message>
    <message>
        <source>可点击下方按钮新建报告</source>
        <translation>Click the button to create a report.</translation>
    </message>
    <message>
        <source> 新建报告</source>
        <translation>New</translation>
    </message>
    <message>
        <source>报告编辑器过多，请关闭多余的报告编辑器后重试</source>
        <translation>Too many report editors open. Close extras and try again.</translation>
    </message>
    <message>
        <source>模板编辑器过多，请关闭多余的模板编辑器后重试</source>
        <translation>Too many template editors open. Close extras and try again.</translation>
    </message>
    <message>
        <source>复制失败</source>
        <translation>Copy failed</translation>
    </message>
    <message>
        <source>复制成功</source>
        <translation>Copy Successful</translation>
    </message>
    <message>
        <source>这个名称已被使用</source>
        <translation>The name has already been used.</translation>
    </message>
    <message>
        <source>文件重命名成功</source>
        <translation>File Renaming Successful</translation>
    </message>
    <message>
        <source>请退出报告编辑器再进行重命名</source>
        <translation>Close the Report Editor before renaming.</translation>
    </message>
    <message>
        <source>文件路径不存在，请刷新列表</source>
        <translation>The file path does not exist. Please refresh the list.</translation>
    </message>
    <message>
        <source>删除成功</source>
        <translation>Deletion Successful</translation>
    </message>
    <message>
        <source>删除失败，%1</source>
        <translation>Deletion Failed: %1</translation>
    </message>
    <message>
        <source>文件正在编辑，请将文件移出报告编辑器后再删除</source>
        <translation>The file is being edited. Please remove it from the Report Editor before deleting.</translation>
    </message>
    <message>
        <source>未找到文件管理器，无法打开文件夹</source>
        <translation>No file manager was found to open the folder.</translation>
    </message>
    <message>
        <source>是否删除“%1”？删除后可在回收站找回</source>
        <translation>Are you sure to delete “%1”? Once deleted, the file can be restored from the Trash.</translation>
    </message>
    <message>
        <source>已保存，但未能保存封面图片</source>
        <translation>Saved without its cover picture</translation>
    </message>
    <message>
        <source>已复制，但未能复制封面图片</source>
        <translation>Copied without its cover picture</translation>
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
        <translation>By name</translation>
    </message>
    <message>
        <source>按文件类型</source>
        <translation>By type</translation>
    </message>
    <message>
        <source>按大小</source>
        <translation>By size</translation>
    </message>
    <message>
        <source>按修改时间</source>
        <translation>By modification time</translation>
    </message>
    <message>
        <source>升序</source>
        <translation>Ascending</translation>
    </message>
    <message>
        <source>降序</source>
        <translation>Descending</translation>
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
        <translation>By name</translation>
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
        <translation>Select a File</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>该路径不存在</source>
        <translation>The path does not exist</translation>
    </message>
    <message>
        <source>文件路径不存在，请刷新列表</source>
        <translation>The file path does not exist. Please refresh the list.</translation>
    </message>
    <message>
        <source>文件已被更改，请重新选择</source>
        <translation>The file has changed. Please choose again.</translation>
    </message>
</context>
<context>
    <name>QFirmwareUpdateDialog</name>
    <message>
        <source>固件更新</source>
        <translation>Firmware Update</translation>
    </message>
    <message>
        <source>步骤一
请在官网下载对应的升级包</source>
        <translation>Step 1
Please download the corresponding upgrade package from the official website.</translation>
    </message>
    <message>
        <source>仅适用于设备信息如右图所示的设备
路径：设置&gt;系统设置&gt;设备信息</source>
        <translation>Applicable device information is shown on the right, and the viewing path is as follows:
Settings &gt; System Settings &gt; Device Info</translation>
    </message>
    <message>
        <source>取消1</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>下一步</source>
        <translation>Next Step</translation>
    </message>
    <message>
        <source>步骤二
连接设备，升级过程中请勿断开链接</source>
        <translation>Step 2
Connect the device and ensure the connection is stable during the upgrade.</translation>
    </message>
    <message>
        <source>上一步</source>
        <translation>Previous Step</translation>
    </message>
    <message>
        <source>请连接设备</source>
        <translation>Connect a Device</translation>
    </message>
    <message>
        <source>步骤三
上传从官网下载的固件包</source>
        <translation>Step 3
Upload the firmware package downloaded from the official website.</translation>
    </message>
    <message>
        <source>上传固件包</source>
        <translation>Upload</translation>
    </message>
    <message>
        <source>选择文件</source>
        <translation>Select a File</translation>
    </message>
    <message>
        <source>所有文件 (*.zip)</source>
        <translation>All Files (*.zip)</translation>
    </message>
    <message>
        <source>固件更新中...</source>
        <translation>Updating...</translation>
    </message>
    <message>
        <source>固件包解压失败！</source>
        <translation>Firmware package decompression failed.</translation>
    </message>
    <message>
        <source>固件包校验失败！</source>
        <translation>Firmware package verification failed.</translation>
    </message>
    <message>
        <source>设备未连接！</source>
        <translation>The device is not connected.</translation>
    </message>
    <message>
        <source>设备连接异常！</source>
        <translation>The connection is abnormal.</translation>
    </message>
    <message>
        <source>升级数据异常，请重新插拔设备再升级！</source>
        <translation>Upgrade data error. Please reconnect the device before upgrading again.</translation>
    </message>
    <message>
        <source>固件升级文件缺失！</source>
        <translation>The firmware upgrade file is missing.</translation>
    </message>
    <message>
        <source>固件更新中.</source>
        <translation>Updating.</translation>
    </message>
    <message>
        <source>固件更新中..</source>
        <translation>Updating..</translation>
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
        <translation>Fusion distance</translation>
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
        <translation>Upload Logo</translation>
    </message>
    <message>
        <source>请选择小于 5MB 的 PNG、JPG 、bmp的文件格式</source>
        <translation>Please select a png, jpg or bmp file smaller than 5 MB.</translation>
    </message>
    <message>
        <source>添加热成像</source>
        <translation>Import Thermal Image</translation>
    </message>
    <message>
        <source>添加图片</source>
        <translation>Import Real Image</translation>
    </message>
    <message>
        <source>替换</source>
        <translation>Replace</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>图片加载中…</source>
        <translation>Loading picture…</translation>
    </message>
</context>
<context>
    <name>QMeasureMenuItemWidget</name>
    <message>
        <source>发射率</source>
        <translation>Emissivity</translation>
    </message>
    <message>
        <source>环境温度</source>
        <translation>Ambient Temperature</translation>
    </message>
    <message>
        <source>距离</source>
        <translation>Distance</translation>
    </message>
</context>
<context>
    <name>QMeasureParamDialog</name>
    <message>
        <source>自定义</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>人体皮肤</source>
        <translation>Human Skin</translation>
    </message>
    <message>
        <source>印刷电路板</source>
        <translation>Printed Circuit Board</translation>
    </message>
    <message>
        <source>水泥混凝土</source>
        <translation>Cement Concrete</translation>
    </message>
    <message>
        <source>陶瓷</source>
        <translation>Ceramic</translation>
    </message>
    <message>
        <source>橡胶</source>
        <translation>Rubber</translation>
    </message>
    <message>
        <source>油漆</source>
        <translation>Paint</translation>
    </message>
    <message>
        <source>木材</source>
        <translation>Wood</translation>
    </message>
    <message>
        <source>沥青</source>
        <translation>Asphalt</translation>
    </message>
    <message>
        <source>砖</source>
        <translation>Brick</translation>
    </message>
    <message>
        <source>沙</source>
        <translation>Sand</translation>
    </message>
    <message>
        <source>土壤</source>
        <translation>Soil</translation>
    </message>
    <message>
        <source>棉布</source>
        <translation>Cotton Cloth</translation>
    </message>
    <message>
        <source>纸</source>
        <translation>Paper</translation>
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
        <translation>Custom Emissivity</translation>
    </message>
    <message>
        <source>请输入0.01～1的区间</source>
        <translation>Enter a value from 0.01 to 1</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>环境温度</source>
        <translation>Ambient Temperature</translation>
    </message>
    <message>
        <source>距离</source>
        <translation>Distance</translation>
    </message>
    <message>
        <source>请输入0.3m~5m的区间</source>
        <translation>Enter a value from 0.3m to 5m</translation>
    </message>
    <message>
        <source>请输入%1%2～%3%4的区间</source>
        <translation>Enter a value from %1%2 to %3%4</translation>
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
        <translation>Offline analysis</translation>
    </message>
    <message>
        <source>图片</source>
        <translation>Photo</translation>
    </message>
    <message>
        <source>视频</source>
        <translation>Videos</translation>
    </message>
    <message>
        <source>暂无图片</source>
        <translation>No photos</translation>
    </message>
    <message>
        <source>暂无视频</source>
        <translation>No videos</translation>
    </message>
    <message>
        <source>暂无离线文件</source>
        <translation>No offline files</translation>
    </message>
    <message>
        <source>请在素材库中选择文件</source>
        <translation>Choose files in the media library</translation>
    </message>
    <message>
        <source>区域温度 ℃</source>
        <translation>Area temperature ℃</translation>
    </message>
    <message>
        <source>对比分析</source>
        <translation>Comparison</translation>
    </message>
    <message>
        <source>区域温度 %1</source>
        <translation>Area temperature %1</translation>
    </message>
    <message>
        <source>区域温度 %1(%2)</source>
        <translation>Area temperature %1(%2)</translation>
    </message>
    <message>
        <source>导入文件成功</source>
        <translation>Files imported</translation>
    </message>
    <message>
        <source>没有新文件导入</source>
        <translation>No new files to import</translation>
    </message>
    <message>
        <source>图片加载失败</source>
        <translation>The photo could not be loaded</translation>
    </message>
    <message>
        <source>暂不支持视频的对比分析，请更换为图片素材</source>
        <translation>Videos cannot be compared yet, please choose a photo</translation>
    </message>
    <message>
        <source>图片保存成功</source>
        <translation>Photo saved</translation>
    </message>
    <message>
        <source>图片保存失败</source>
        <translation>The photo could not be saved</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Save as</translation>
    </message>
    <message>
        <source>当前图片没有温度数据</source>
        <translation>This photo holds no temperature data</translation>
    </message>
    <message>
        <source>请选择保存目录</source>
        <translation>Choose a folder to save in</translation>
    </message>
    <message>
        <source>导出成功</source>
        <translation>Export Successful</translation>
    </message>
    <message>
        <source>导出失败</source>
        <translation>Export Failed</translation>
    </message>
    <message>
        <source>是否保存对“%1”的更改？</source>
        <translation>Do you want to save the changes to “%1”?</translation>
    </message>
    <message>
        <source>视频加载失败</source>
        <translation>The video could not be loaded</translation>
    </message>
    <message>
        <source>“%1”为只读文件，无法保存，请另存为</source>
        <translation>“%1” is read-only and cannot be saved over; save it as a new file</translation>
    </message>
    <message>
        <source>“%1”已被删除或移走，请选择保存的位置</source>
        <translation>“%1” was deleted or moved; choose where to save it</translation>
    </message>
    <message>
        <source>找不到图片文件</source>
        <translation>Photo file not found</translation>
    </message>
    <message>
        <source>请在列表中选择其他文件</source>
        <translation>Choose another file in the list</translation>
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
        <translation>Live analysis</translation>
    </message>
    <message>
        <source>暂无在线设备，请先连接设备</source>
        <translation>No camera connected, please connect a camera first</translation>
    </message>
    <message>
        <source>暂无在线设备</source>
        <translation>No camera connected</translation>
    </message>
    <message>
        <source>请先连接在线设备即可在线分析</source>
        <translation>Connect a camera to start live analysis</translation>
    </message>
    <message>
        <source>设备正在加载中...</source>
        <translation>Loading camera...</translation>
    </message>
    <message>
        <source>伪彩</source>
        <translation>Palette</translation>
    </message>
    <message>
        <source>白热</source>
        <translation>White hot</translation>
    </message>
    <message>
        <source>区域温度 ℃</source>
        <translation>Area temperature ℃</translation>
    </message>
    <message>
        <source>对比分析</source>
        <translation>Comparison</translation>
    </message>
    <message>
        <source>彩虹</source>
        <translation>Rainbow</translation>
    </message>
    <message>
        <source>丛林</source>
        <translation>Jungle</translation>
    </message>
    <message>
        <source>黑热</source>
        <translation>Black hot</translation>
    </message>
    <message>
        <source>红热</source>
        <translation>Red hot</translation>
    </message>
    <message>
        <source>极光</source>
        <translation>Arctic</translation>
    </message>
    <message>
        <source>金光</source>
        <translation>Golden red</translation>
    </message>
    <message>
        <source>铁红</source>
        <translation>Iron red</translation>
    </message>
    <message>
        <source>微光</source>
        <translation>Shimmer</translation>
    </message>
    <message>
        <source>医疗</source>
        <translation>Medical</translation>
    </message>
    <message>
        <source>暂不支持视频的对比分析，请更换为图片素材</source>
        <translation>Videos cannot be compared yet, please choose a photo</translation>
    </message>
    <message>
        <source>区域温度 %1</source>
        <translation>Area temperature %1</translation>
    </message>
    <message>
        <source>区域温度 %1(%2)</source>
        <translation>Area temperature %1(%2)</translation>
    </message>
    <message>
        <source>设备正在加载中.</source>
        <translation>Loading camera.</translation>
    </message>
    <message>
        <source>设备正在加载中..</source>
        <translation>Loading camera..</translation>
    </message>
    <message>
        <source>设备视频流中断，请重新连接设备</source>
        <translation>The camera stopped sending pictures. Please reconnect the camera.</translation>
    </message>
    <message>
        <source>拍照失败</source>
        <translation>Taking the photo failed</translation>
    </message>
    <message>
        <source>图片已保存到素材库“Photo”</source>
        <translation>Picture saved to the library folder "Photo"</translation>
    </message>
    <message>
        <source>视频已保存到素材库“Photo”</source>
        <translation>Video saved to the library folder "Photo"</translation>
    </message>
    <message>
        <source>录像失败</source>
        <translation>Recording failed</translation>
    </message>
    <message>
        <source>手动快门</source>
        <translation>Manual shutter</translation>
    </message>
    <message>
        <source>手动快门失败</source>
        <translation>Manual shutter failed</translation>
    </message>
    <message>
        <source>切换测温档位失败</source>
        <translation>Switching the measuring range failed</translation>
    </message>
    <message>
        <source>切换高温</source>
        <translation>Switched to the high temperature range</translation>
    </message>
    <message>
        <source>切换低温</source>
        <translation>Switched to the low temperature range</translation>
    </message>
    <message>
        <source>请勿频繁操作</source>
        <translation>Please do not operate so often</translation>
    </message>
    <message>
        <source>相机登录未配置</source>
        <translation>The camera's login is not configured</translation>
    </message>
    <message>
        <source>请重新安装软件以恢复相机的登录设置</source>
        <translation>Reinstall the program to restore the camera's login setting</translation>
    </message>
    <message>
        <source>缺少温度校正表，温度未经校正</source>
        <translation>Temperature correction tables are missing; temperatures are not corrected</translation>
    </message>
    <message>
        <source>相机驱动文件缺失</source>
        <translation>The camera's driver file is missing</translation>
    </message>
    <message>
        <source>请重新安装软件以恢复文件 %1</source>
        <translation>Reinstall the program to restore %1</translation>
    </message>
    <message>
        <source>程序文件夹路径过长</source>
        <translation>The program's folder path is too long</translation>
    </message>
    <message>
        <source>请将软件安装到路径不超过 %1 字节的文件夹</source>
        <translation>Install the program in a folder whose path has at most %1 bytes</translation>
    </message>
    <message>
        <source>相机驱动文件缺失：%1</source>
        <translation>Camera driver file missing: %1</translation>
    </message>
    <message>
        <source>程序文件夹路径过长，此相机最多支持 %1 字节</source>
        <translation>The program's folder path is too long for this camera (at most %1 bytes)</translation>
    </message>
    <message>
        <source>相机驱动文件无法加载</source>
        <translation>The camera's driver file cannot be loaded</translation>
    </message>
    <message>
        <source>相机驱动文件无法加载：%1</source>
        <translation>Camera driver file cannot be loaded: %1</translation>
    </message>
    <message>
        <source>相机无法打开</source>
        <translation>The camera cannot be opened</translation>
    </message>
    <message>
        <source>相机未响应登录</source>
        <translation>The camera does not answer its login</translation>
    </message>
    <message>
        <source>请拔下相机后重新连接</source>
        <translation>Unplug the camera and connect it again</translation>
    </message>
    <message>
        <source>相机未响应登录，请拔下相机后重新连接</source>
        <translation>The camera does not answer its login; unplug it and connect it again</translation>
    </message>
    <message>
        <source>已跳过无法打开的相机 %1：%2</source>
        <translation>Passed over %1, which cannot be opened: %2</translation>
    </message>
    <message>
        <source>切换伪彩失败</source>
        <translation>Switching the palette failed</translation>
    </message>
    <message>
        <source>视频已保存到素材库“Photo”，但未能写入时长，仍可播放</source>
        <translation>Video saved to the library folder "Photo" without its length; it still plays</translation>
    </message>
    <message>
        <source>相机未激活</source>
        <translation>The camera is not activated</translation>
    </message>
    <message>
        <source>相机登录密码错误</source>
        <translation>Wrong camera login password</translation>
    </message>
    <message>
        <source>相机登录已锁定 %1 秒</source>
        <translation>The camera's login is locked for %1 s</translation>
    </message>
    <message>
        <source>相机拒绝登录</source>
        <translation>The camera refused the login</translation>
    </message>
    <message>
        <source>请先激活相机后重新连接</source>
        <translation>Activate the camera, then connect it again</translation>
    </message>
    <message>
        <source>请检查相机的登录密码设置后重新连接相机</source>
        <translation>Check the camera's login password setting, then connect the camera again</translation>
    </message>
    <message>
        <source>请在锁定结束后重新连接相机</source>
        <translation>Connect the camera again once the lock has ended</translation>
    </message>
    <message>
        <source>登陆错误：请先激活设备</source>
        <translation>Login error: activate the device first</translation>
    </message>
    <message>
        <source>用户名密码错误!还剩%1次尝试机会</source>
        <translation>Wrong user name or password! %1 attempts left</translation>
    </message>
    <message>
        <source>用户被锁定，剩余锁定时间%1秒</source>
        <translation>The user is locked for %1 more seconds</translation>
    </message>
    <message>
        <source>相机拒绝登录，请拔下相机后重新连接</source>
        <translation>The camera refused the login; unplug it and connect it again</translation>
    </message>
    <message>
        <source>相机画面停止，已重新启动相机</source>
        <translation>The camera stopped sending pictures and was restarted</translation>
    </message>
    <message>
        <source>相机视频流中断，正在重新打开相机</source>
        <translation>The camera's stream broke off; opening the camera again</translation>
    </message>
    <message>
        <source>正在关闭上一台相机...</source>
        <translation>Closing the previous camera...</translation>
    </message>
    <message>
        <source>视频已保存到素材库“Photo”，但磁盘写入过慢，丢失了 %1 帧画面</source>
        <translation>Video saved to the library folder "Photo", but the disk was too slow: %1 pictures were lost</translation>
    </message>
    <message>
        <source>相机的双光标定不可用，融合模式和可见光模式已关闭</source>
        <translation>The camera's dual-light calibration cannot be used; the fused modes and the visible-light mode are off</translation>
    </message>
    <message>
        <source>录像失败，已录下的部分保存在素材库“Photo”：%1</source>
        <translation>Recording failed; what was recorded is in the library folder "Photo": %1</translation>
    </message>
    <message>
        <source>温度校正文件无法使用：%1，温度未经校正</source>
        <translation>The temperature correction file %1 cannot be used; temperatures are not corrected</translation>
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
        <translation>Dual-light 1</translation>
    </message>
    <message>
        <source>双光2</source>
        <translation>Dual-light 2</translation>
    </message>
    <message>
        <source>红外</source>
        <translation>Thermal</translation>
    </message>
    <message>
        <source>可见光</source>
        <translation>Visible light</translation>
    </message>
    <message>
        <source>配准</source>
        <translation>Calibration</translation>
    </message>
</context>
<context>
    <name>QReportEditorDialog</name>
    <message>
        <source>报告编辑器</source>
        <translation>Report Editor</translation>
    </message>
    <message>
        <source>删除元素</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>导出文档</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>元素</source>
        <translation>Element</translation>
    </message>
    <message>
        <source>图像</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>红外图</source>
        <translation>Thermal Image</translation>
    </message>
    <message>
        <source>图片</source>
        <translation>Photo</translation>
    </message>
    <message>
        <source>文字</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>标题</source>
        <translation>Heading 1</translation>
    </message>
    <message>
        <source>副标题</source>
        <translation>Heading 2</translation>
    </message>
    <message>
        <source>正文</source>
        <translation>Body</translation>
    </message>
    <message>
        <source>图表</source>
        <translation>Chart</translation>
    </message>
    <message>
        <source>柱状图</source>
        <translation>Column Chart</translation>
    </message>
    <message>
        <source>折线图</source>
        <translation>Line Chart</translation>
    </message>
    <message>
        <source>表格</source>
        <translation>Table</translation>
    </message>
    <message>
        <source>温度信息</source>
        <translation>Temp. Profile</translation>
    </message>
    <message>
        <source>环境参数</source>
        <translation>Ambient Params.</translation>
    </message>
    <message>
        <source>设备信息</source>
        <translation>Device Information</translation>
    </message>
    <message>
        <source>页面设置</source>
        <translation>Page Settings</translation>
    </message>
    <message>
        <source>标题1</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>热成像</source>
        <translation>Thermal Image</translation>
    </message>
    <message>
        <source>字体设置</source>
        <translation>Font</translation>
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
        <translation>Alignment</translation>
    </message>
    <message>
        <source>关联热成像</source>
        <translation>Associate Thermal Image</translation>
    </message>
    <message>
        <source>请选择</source>
        <translation>Select</translation>
    </message>
    <message>
        <source>请选择区域</source>
        <translation>Select an area</translation>
    </message>
    <message>
        <source>显示表头</source>
        <translation>Show Table Header</translation>
    </message>
    <message>
        <source>最高温</source>
        <translation>Max.</translation>
    </message>
    <message>
        <source>平均温</source>
        <translation>Avg.</translation>
    </message>
    <message>
        <source>最低温</source>
        <translation>Min.</translation>
    </message>
    <message>
        <source>发射率</source>
        <translation>Emissivity</translation>
    </message>
    <message>
        <source>环境温度</source>
        <translation>Ambient Temperature</translation>
    </message>
    <message>
        <source>距离</source>
        <translation>Distance</translation>
    </message>
    <message>
        <source>设备型号</source>
        <translation>Device Model</translation>
    </message>
    <message>
        <source>分辨率</source>
        <translation>Resolution</translation>
    </message>
    <message>
        <source>时间</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>文件打开失败</source>
        <translation>The file could not be opened.</translation>
    </message>
    <message>
        <source>已存在相同的名称，请更换名称</source>
        <translation>This name already exists. Please choose another.</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Save failed</translation>
    </message>
    <message>
        <source>是否保存对“%1”的更改？</source>
        <translation>Do you want to save the changes to “%1”?</translation>
    </message>
    <message>
        <source>PDF文件 (*.pdf)</source>
        <translation>PDF (*.pdf)</translation>
    </message>
    <message>
        <source>导出失败</source>
        <translation>Export Failed</translation>
    </message>
    <message>
        <source>导出成功</source>
        <translation>Export Successful</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Save successful</translation>
    </message>
    <message>
        <source>选择图片</source>
        <translation>Insert Image</translation>
    </message>
    <message>
        <source>图片文件 (*.png *.jpg *.jpeg *.bmp)</source>
        <translation>Image (*.png *.jpg *.jpeg *.bmp)</translation>
    </message>
    <message>
        <source>文件中的图片过大，无法打开</source>
        <translation>The pictures in this file are too large to open.</translation>
    </message>
    <message>
        <source>已保存，但未能保存封面图片</source>
        <translation>Saved without its cover picture</translation>
    </message>
    <message>
        <source>文件中有部分内容无法读取，保存覆盖此文件将丢失这些内容</source>
        <translation>Parts of this file could not be read; saving over it would lose them</translation>
    </message>
    <message>
        <source>“%1”中有部分内容无法读取，保存将覆盖此文件并丢失这些内容；“另存为”可保留原文件。是否保存？</source>
        <translation>Parts of “%1” could not be read. Saving replaces the file and loses them; Save as keeps the original. Save?</translation>
    </message>
    <message>
        <source>模板中有部分内容无法读取，新报告中不含这些内容</source>
        <translation>Parts of the template could not be read; the new report does not hold them</translation>
    </message>
    <message>
        <source>保存失败：文件为只读</source>
        <translation>Save failed: the file is read-only</translation>
    </message>
    <message>
        <source>图片过大，无法使用</source>
        <translation>The picture is too large to use</translation>
    </message>
    <message>
        <source>图片无法读取，无法使用</source>
        <translation>The picture cannot be read and is not used</translation>
    </message>
    <message>
        <source>文件过大，无法打开</source>
        <translation>The file is too large to open</translation>
    </message>
    <message>
        <source>照片无法读取，请重新选择</source>
        <translation>The photo cannot be read. Please choose again.</translation>
    </message>
    <message>
        <source>报告最多可含%1个元素</source>
        <translation>A report holds at most %1 elements</translation>
    </message>
    <message>
        <source>正在读取...</source>
        <translation>Reading...</translation>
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
        <translation>Double-click to Edit H1</translation>
    </message>
    <message>
        <source>双击编辑副标题</source>
        <translation>Double-click to Edit H2</translation>
    </message>
    <message>
        <source>双击编辑正文</source>
        <translation>Double-click to Edit Body</translation>
    </message>
    <message>
        <source>源自: </source>
        <translation>From: </translation>
    </message>
</context>
<context>
    <name>QReportPdfFileDialog</name>
    <message>
        <source>名称过长</source>
        <translation>The name is too long.</translation>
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
        <translation>Import a thermal image first.</translation>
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
        <translation>The update service did not answer within %1 s</translation>
    </message>
    <message>
        <source>更新服务的应答无法识别</source>
        <translation>The update service's answer could not be read</translation>
    </message>
    <message>
        <source>更新服务返回错误%1</source>
        <translation>The update service answered with error %1</translation>
    </message>
    <message>
        <source>更新服务以HTTP状态%1应答</source>
        <translation>The update service answered with HTTP status %1</translation>
    </message>
    <message>
        <source>更新服务以HTTP状态%1（%2）应答</source>
        <translation>The update service answered with HTTP status %1 (%2)</translation>
    </message>
    <message>
        <source>更新服务拒绝了连接</source>
        <translation>The update service refused the connection</translation>
    </message>
    <message>
        <source>更新服务在应答前关闭了连接</source>
        <translation>The update service closed the connection before answering</translation>
    </message>
    <message>
        <source>找不到更新服务的服务器</source>
        <translation>The update service's server was not found</translation>
    </message>
    <message>
        <source>连接更新服务超时</source>
        <translation>The connection to the update service timed out</translation>
    </message>
    <message>
        <source>无法与更新服务建立安全连接（证书不受信任或无效）</source>
        <translation>No secure connection to the update service could be made (its certificate is not trusted or not valid)</translation>
    </message>
    <message>
        <source>网络不可用</source>
        <translation>The network is not available</translation>
    </message>
    <message>
        <source>代理服务器出错（%1）</source>
        <translation>The proxy server failed (%1)</translation>
    </message>
    <message>
        <source>网络错误（%1）</source>
        <translation>Network error (%1)</translation>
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
        <translation>Measure Parameter</translation>
    </message>
    <message>
        <source>软件更新</source>
        <translation>Software Update</translation>
    </message>
    <message>
        <source>固件更新</source>
        <translation>Firmware Update</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>使用帮助</source>
        <translation>Using Help</translation>
    </message>
    <message>
        <source>温度单位</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>About</translation>
    </message>
    <message>
        <source>当前软件有新版本，请到官网下载最新版本！</source>
        <translation>A new version of the software is available. Please download the latest version from the official website.</translation>
    </message>
    <message>
        <source>当前软件是最新版本，无需更新！</source>
        <translation>The current software is up to date, and no update is needed.</translation>
    </message>
    <message>
        <source>未设置更新服务，未检查更新。</source>
        <translation>No update service is set up, so nothing was checked.</translation>
    </message>
    <message>
        <source>更新服务的设置不完整，缺少%1，未检查更新。</source>
        <translation>The update service is not fully set up (missing %1), so nothing was checked.</translation>
    </message>
    <message>
        <source>检查更新失败：%1</source>
        <translation>The update check failed: %1</translation>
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
        <translation>Area temperature ℃ (file name)</translation>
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
        <translation>Avg</translation>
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
        <translation>Select Template</translation>
    </message>
    <message>
        <source>新建空白</source>
        <translation>Blank</translation>
    </message>
    <message>
        <source>我的模板</source>
        <translation>My Template</translation>
    </message>
</context>
<context>
    <name>QTipMessageBoxByER</name>
    <message>
        <source>重命名</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>取消1</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>确定1</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>不保存</source>
        <translation>No</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>另存为报告</source>
        <translation>Save as Report</translation>
    </message>
    <message>
        <source>请输入文件名称</source>
        <translation>Input the file name.</translation>
    </message>
    <message>
        <source>文件位置</source>
        <translation>File Location</translation>
    </message>
    <message>
        <source>另存为模板</source>
        <translation>Save as Template</translation>
    </message>
    <message>
        <source>首页/报告/模板/</source>
        <translation>Home/Report/Template/</translation>
    </message>
    <message>
        <source>首页/报告/报告/</source>
        <translation>Home/Report/Report/</translation>
    </message>
    <message>
        <source>名称过长</source>
        <translation>The name is too long.</translation>
    </message>
    <message>
        <source>文件名无效</source>
        <translation>This name cannot be used for a file</translation>
    </message>
</context>
<context>
    <name>QUpgradeProgressBar</name>
    <message>
        <source>正在上传 0%</source>
        <translation>Uploading 0%</translation>
    </message>
    <message>
        <source>正在上传 %1%</source>
        <translation>Uploading %1%</translation>
    </message>
</context>
<context>
    <name>QUpgradeTip</name>
    <message>
        <source>固件更新</source>
        <translation>Firmware Update</translation>
    </message>
    <message>
        <source>固件更新成功</source>
        <translation>Update Successful</translation>
    </message>
    <message>
        <source>升级成功，快去体验新变化</source>
        <translation>The firmware upgrade is successful. Go ahead and experience the new changes.</translation>
    </message>
    <message>
        <source>我知道了</source>
        <translation>Got it</translation>
    </message>
    <message>
        <source>固件更新失败</source>
        <translation>Update Failed</translation>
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
        <translation>Take photo</translation>
    </message>
    <message>
        <source>录像</source>
        <translation>Record video</translation>
    </message>
    <message>
        <source>手动快门</source>
        <translation>Manual shutter</translation>
    </message>
    <message>
        <source>切换测温档位</source>
        <translation>Switch temperature range</translation>
    </message>
    <message>
        <source>图像模式</source>
        <translation>Image mode</translation>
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
        <translation>Add comparison material</translation>
    </message>
    <message>
        <source>全屏</source>
        <translation>Full screen</translation>
    </message>
    <message>
        <source>对比分析</source>
        <translation>Comparison</translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <source>设置文件无法读取，已另存为 %1</source>
        <translation>The settings file could not be read and was kept as %1</translation>
    </message>
    <message>
        <source>已使用默认设置</source>
        <translation>Default settings in use</translation>
    </message>
    <message>
        <source>已使用可读取的设置</source>
        <translation>Settings that could be read are in use</translation>
    </message>
    <message>
        <source>设置文件无法读取，也无法另存；更改的设置不会保留</source>
        <translation>The settings file could not be read or copied; changes will not be kept</translation>
    </message>
    <message>
        <source>设置文件无法读取；更改的设置不会保留</source>
        <translation>The settings file cannot be read; changes will not be kept</translation>
    </message>
    <message>
        <source>设置无法保存</source>
        <translation>Settings cannot be saved</translation>
    </message>
    <message>
        <source>设置文件无法写入；更改的设置不会保留</source>
        <translation>The settings file cannot be written; changes will not be kept</translation>
    </message>
    <message>
        <source>录像已恢复</source>
        <translation>Recordings recovered</translation>
    </message>
    <message>
        <source>上次运行中断的录像已完成，保存在素材库“Photo”：%1</source>
        <translation>Recordings cut off when the program last ended were finished and are in the library folder "Photo": %1</translation>
    </message>
    <message>
        <source>单实例保护已关闭</source>
        <translation>Single-instance protection is off</translation>
    </message>
    <message>
        <source>实例文件夹 %1 无法使用，本次启动无法阻止程序同时运行多次</source>
        <translation>The instance folder %1 cannot be used: this start cannot keep the program from running more than once at a time</translation>
    </message>
    <message>
        <source>上次运行中断、没有可用内容的录像文件已删除：%1</source>
        <translation>Recording files cut off when the program last ended, with nothing usable in them, were removed: %1</translation>
    </message>
    <message>
        <source>上次运行中断的录像无法读取或无法完成，已原样保留：%1</source>
        <translation>Recordings cut off when the program last ended could not be read or finished and are kept as they are: %1</translation>
    </message>
    <message>
        <source>中断的录像</source>
        <translation>Interrupted recordings</translation>
    </message>
    <message>
        <source>不保存日志</source>
        <translation>No log is kept</translation>
    </message>
    <message>
        <source>日志文件 %1 无法使用，本次运行不保存日志</source>
        <translation>The log file %1 cannot be used: this run keeps no log</translation>
    </message>
    <message>
        <source>打开文件夹</source>
        <translation>Open a Folder</translation>
    </message>
    <message>
        <source>未找到文件管理器，无法打开文件夹</source>
        <translation>No file manager was found to open the folder.</translation>
    </message>
    <message>
        <source>设置文件为只读；更改的设置不会保留</source>
        <translation>The settings file is read-only; changes will not be kept</translation>
    </message>
    <message>
        <source>设置文件中的设置过多，已另存为 %1</source>
        <translation>The settings file holds too many settings and was kept as %1</translation>
    </message>
    <message>
        <source>设置文件过大，无法读取；更改的设置不会保留</source>
        <translation>The settings file is too large to be read; changes will not be kept</translation>
    </message>
</context>
<context>
    <name>TempDataCsvFile</name>
    <message>
        <source>文件名称</source>
        <translation>File name</translation>
    </message>
    <message>
        <source>单位(%1)</source>
        <translation>Unit (%1)</translation>
    </message>
    <message>
        <source>区域名称</source>
        <translation>Area</translation>
    </message>
    <message>
        <source>最高温</source>
        <translation>Max.</translation>
    </message>
    <message>
        <source>平均温</source>
        <translation>Avg.</translation>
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
        <translation>Delete this file?</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>重命名</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>确定关闭软件？</source>
        <translation>Close the software?</translation>
    </message>
    <message>
        <source>确定删除%1文件？</source>
        <translation>Delete these %1 files?</translation>
    </message>
    <message>
        <source>该文件删除后不可恢复</source>
        <translation>Once deleted, the file cannot be restored</translation>
    </message>
    <message>
        <source>这%1个文件删除后不可恢复</source>
        <translation>Once deleted, these %1 files cannot be restored</translation>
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
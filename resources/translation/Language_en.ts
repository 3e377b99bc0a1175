<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>AppWidget</name>
    <message>
        <source>Mirelo 2.0</source>
        <translation type="unfinished" />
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
        <translation>Export report</translation>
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
    <name>MainWindow</name>
    <message>
        <source>MainWindow</source>
        <translation type="unfinished" />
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
        <translation>Reports</translation>
    </message>
</context>
<context>
    <name>MaskLayerDialog</name>
    <message>
        <source>MaskLayerDialog</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>QColorizeDialog</name>
    <message>
        <source>QColorizeDialog</source>
        <translation type="unfinished" />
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
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>QFusionDistanceDialog</name>
    <message>
        <source>QFusionDistanceDialog</source>
        <translation type="unfinished" />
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
    <name>QOnlineAnalysisWidget</name>
    <message>
        <source>QOnlineAnalysisWidget</source>
        <translation type="unfinished" />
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
</context>
<context>
    <name>QRulerItemWidget</name>
    <message>
        <source>0℃</source>
        <translation>0℃</translation>
    </message>
</context>
<context>
    <name>QTempValueItemWidget</name>
    <message>
        <source>C1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>0</source>
        <translation type="unfinished">0</translation>
    </message>
</context>
<context>
    <name>QTempValueWidget</name>
    <message>
        <source>QTempValueWidget</source>
        <translation type="unfinished" />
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
    <name>QVideoMenuDialog</name>
    <message>
        <source>QVideoMenuDialog</source>
        <translation type="unfinished" />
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
        <translation type="unfinished" />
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
    <name>TipMessageBox</name>
    <message>
        <source>TipMessageBox</source>
        <translation type="unfinished" />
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
        <source>将同时在设备上删除，删除后不可恢复</source>
        <translation>It will also be deleted on the device and cannot be restored</translation>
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
</context>
<context>
    <name>ToastTip</name>
    <message>
        <source>ToastTip</source>
        <translation type="unfinished" />
    </message>
</context>
</TS>
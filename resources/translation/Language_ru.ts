<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="zh_CN">
<context>
    <name>AppWidget</name>
    <message>
        <source>Mirelo 2.0</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>选择</source>
        <translation type="unfinished">Select</translation>
    </message>
    <message>
        <source>鼠标跟随</source>
        <translation type="unfinished">Cursor temperature</translation>
    </message>
    <message>
        <source>点</source>
        <translation type="unfinished">Point</translation>
    </message>
    <message>
        <source>线</source>
        <translation type="unfinished">Line</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation type="unfinished">Rectangle</translation>
    </message>
    <message>
        <source>圆</source>
        <translation type="unfinished">Circle</translation>
    </message>
    <message>
        <source>多边形</source>
        <translation type="unfinished">Polygon</translation>
    </message>
    <message>
        <source>放大</source>
        <translation type="unfinished">Zoom in</translation>
    </message>
    <message>
        <source>缩小</source>
        <translation type="unfinished">Zoom out</translation>
    </message>
    <message>
        <source>对比分析</source>
        <translation type="unfinished">Comparison</translation>
    </message>
    <message>
        <source>旋转</source>
        <translation type="unfinished">Rotate</translation>
    </message>
    <message>
        <source>左右镜像</source>
        <translation type="unfinished">Mirror horizontally</translation>
    </message>
    <message>
        <source>上下镜像</source>
        <translation type="unfinished">Flip vertically</translation>
    </message>
    <message>
        <source>保存</source>
        <translation type="unfinished">Save</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation type="unfinished">Save as</translation>
    </message>
    <message>
        <source>导出CSV</source>
        <translation type="unfinished">Export CSV</translation>
    </message>
    <message>
        <source>导出报告</source>
        <translation type="unfinished">Export report</translation>
    </message>
    <message>
        <source>3D分析</source>
        <translation type="unfinished">3D analysis</translation>
    </message>
    <message>
        <source>最小化</source>
        <translation type="unfinished">Minimize</translation>
    </message>
    <message>
        <source>向下还原</source>
        <translation type="unfinished">Restore down</translation>
    </message>
    <message>
        <source>最大化</source>
        <translation type="unfinished">Maximize</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation type="unfinished">Close</translation>
    </message>
    <message>
        <source>3D视图</source>
        <translation type="unfinished">3D view</translation>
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
        <translation type="unfinished">Media library</translation>
    </message>
    <message>
        <source>在线分析</source>
        <translation type="unfinished">Live analysis</translation>
    </message>
    <message>
        <source>离线分析</source>
        <translation type="unfinished">Offline analysis</translation>
    </message>
    <message>
        <source>报告</source>
        <translation type="unfinished">Reports</translation>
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
        <translation type="unfinished">White hot</translation>
    </message>
    <message>
        <source>彩虹</source>
        <translation type="unfinished">Rainbow</translation>
    </message>
    <message>
        <source>丛林</source>
        <translation type="unfinished">Jungle</translation>
    </message>
    <message>
        <source>黑热</source>
        <translation type="unfinished">Black hot</translation>
    </message>
    <message>
        <source>红热</source>
        <translation type="unfinished">Red hot</translation>
    </message>
    <message>
        <source>极光</source>
        <translation type="unfinished">Arctic</translation>
    </message>
    <message>
        <source>金光</source>
        <translation type="unfinished">Golden red</translation>
    </message>
    <message>
        <source>铁红</source>
        <translation type="unfinished">Iron red</translation>
    </message>
    <message>
        <source>微光</source>
        <translation type="unfinished">Shimmer</translation>
    </message>
    <message>
        <source>医疗</source>
        <translation type="unfinished">Medical</translation>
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
        <translation type="unfinished">Fusion distance</translation>
    </message>
    <message>
        <source>4.0m</source>
        <translation type="unfinished">4.0m</translation>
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
        <translation type="unfinished">Live analysis</translation>
    </message>
    <message>
        <source>暂无在线设备，请先连接设备</source>
        <translation type="unfinished">No camera connected, please connect a camera first</translation>
    </message>
    <message>
        <source>暂无在线设备</source>
        <translation type="unfinished">No camera connected</translation>
    </message>
    <message>
        <source>请先连接在线设备即可在线分析</source>
        <translation type="unfinished">Connect a camera to start live analysis</translation>
    </message>
    <message>
        <source>设备正在加载中...</source>
        <translation type="unfinished">Loading camera...</translation>
    </message>
    <message>
        <source>伪彩</source>
        <translation type="unfinished">Palette</translation>
    </message>
    <message>
        <source>白热</source>
        <translation type="unfinished">White hot</translation>
    </message>
    <message>
        <source>区域温度 ℃</source>
        <translation type="unfinished">Area temperature ℃</translation>
    </message>
    <message>
        <source>对比分析</source>
        <translation type="unfinished">Comparison</translation>
    </message>
    <message>
        <source>彩虹</source>
        <translation type="unfinished">Rainbow</translation>
    </message>
    <message>
        <source>丛林</source>
        <translation type="unfinished">Jungle</translation>
    </message>
    <message>
        <source>黑热</source>
        <translation type="unfinished">Black hot</translation>
    </message>
    <message>
        <source>红热</source>
        <translation type="unfinished">Red hot</translation>
    </message>
    <message>
        <source>极光</source>
        <translation type="unfinished">Arctic</translation>
    </message>
    <message>
        <source>金光</source>
        <translation type="unfinished">Golden red</translation>
    </message>
    <message>
        <source>铁红</source>
        <translation type="unfinished">Iron red</translation>
    </message>
    <message>
        <source>微光</source>
        <translation type="unfinished">Shimmer</translation>
    </message>
    <message>
        <source>医疗</source>
        <translation type="unfinished">Medical</translation>
    </message>
    <message>
        <source>暂不支持视频的对比分析，请更换为图片素材</source>
        <translation type="unfinished">Videos cannot be compared yet, please choose a photo</translation>
    </message>
    <message>
        <source>区域温度 %1</source>
        <translation type="unfinished">Area temperature %1</translation>
    </message>
    <message>
        <source>区域温度 %1(%2)</source>
        <translation type="unfinished">Area temperature %1(%2)</translation>
    </message>
    <message>
        <source>设备正在加载中.</source>
        <translation type="unfinished">Loading camera.</translation>
    </message>
    <message>
        <source>设备正在加载中..</source>
        <translation type="unfinished">Loading camera..</translation>
    </message>
</context>
<context>
    <name>QRulerItemWidget</name>
    <message>
        <source>0℃</source>
        <translation type="unfinished">0℃</translation>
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
        <translation type="unfinished" />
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
        <translation type="unfinished">Area temperature ℃ (file name)</translation>
    </message>
    <message>
        <source>名称</source>
        <translation type="unfinished">Name</translation>
    </message>
    <message>
        <source>最高</source>
        <translation type="unfinished">Max</translation>
    </message>
    <message>
        <source>平均</source>
        <translation type="unfinished">Avg</translation>
    </message>
    <message>
        <source>最低</source>
        <translation type="unfinished">Min</translation>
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
        <translation type="unfinished">-20-
150℃</translation>
    </message>
    <message>
        <source>00:00:00</source>
        <translation type="unfinished">00:00:00</translation>
    </message>
    <message>
        <source>拍照</source>
        <translation type="unfinished">Take photo</translation>
    </message>
    <message>
        <source>录像</source>
        <translation type="unfinished">Record video</translation>
    </message>
    <message>
        <source>手动快门</source>
        <translation type="unfinished">Manual shutter</translation>
    </message>
    <message>
        <source>切换测温档位</source>
        <translation type="unfinished">Switch temperature range</translation>
    </message>
    <message>
        <source>图像模式</source>
        <translation type="unfinished">Image mode</translation>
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
        <translation type="unfinished">Add comparison material</translation>
    </message>
    <message>
        <source>全屏</source>
        <translation type="unfinished">Full screen</translation>
    </message>
    <message>
        <source>对比分析</source>
        <translation type="unfinished">Comparison</translation>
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
        <translation type="unfinished">OK</translation>
    </message>
    <message>
        <source>确定删除该文件？</source>
        <translation type="unfinished">Delete this file?</translation>
    </message>
    <message>
        <source>将同时在设备上删除，删除后不可恢复</source>
        <translation type="unfinished">It will also be deleted on the device and cannot be restored</translation>
    </message>
    <message>
        <source>取消</source>
        <translation type="unfinished">Cancel</translation>
    </message>
    <message>
        <source>删除</source>
        <translation type="unfinished">Delete</translation>
    </message>
    <message>
        <source>重命名</source>
        <translation type="unfinished">Rename</translation>
    </message>
    <message>
        <source>确定关闭软件？</source>
        <translation type="unfinished">Close the software?</translation>
    </message>
    <message>
        <source>确定删除%1文件？</source>
        <translation type="unfinished">Delete these %1 files?</translation>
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
<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="zh_CN">
<context>
    <name>AppWidget</name>
    <message>
        <source>Mirelo 2.0</source>
        <translation>Mirelo 2.0</translation>
    </message>
    <message>
        <source>选择</source>
        <translation>Seleccionar</translation>
    </message>
    <message>
        <source>鼠标跟随</source>
        <translation>Temperatura del cursor</translation>
    </message>
    <message>
        <source>点</source>
        <translation>Punto</translation>
    </message>
    <message>
        <source>线</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>Rectángulo</translation>
    </message>
    <message>
        <source>圆</source>
        <translation>Círculo</translation>
    </message>
    <message>
        <source>多边形</source>
        <translation>Polígono</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>Acercar</translation>
    </message>
    <message>
        <source>缩小</source>
        <translation>Alejar</translation>
    </message>
    <message>
        <source>对比分析</source>
        <translation>Comparación</translation>
    </message>
    <message>
        <source>旋转</source>
        <translation>Girar</translation>
    </message>
    <message>
        <source>左右镜像</source>
        <translation>Voltear horizontalmente</translation>
    </message>
    <message>
        <source>上下镜像</source>
        <translation>Voltear verticalmente</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>导出CSV</source>
        <translation>Exportar CSV</translation>
    </message>
    <message>
        <source>导出报告</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>3D分析</source>
        <translation>Análisis 3D</translation>
    </message>
    <message>
        <source>最小化</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>向下还原</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>最大化</source>
        <translation>Maximizar</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Cerrar</translation>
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
        <translation>Cámara conectada</translation>
    </message>
    <message>
        <source>新连接的相机</source>
        <translation>Cámara nueva</translation>
    </message>
    <message>
        <source>新连接的相机正在等待上一台相机释放驱动</source>
        <translation>La cámara nueva espera a que la cámara anterior libere su controlador</translation>
    </message>
    <message>
        <source>此相机正在等待上一台相机释放驱动</source>
        <translation>Esta cámara espera a que la cámara anterior libere su controlador</translation>
    </message>
    <message>
        <source>相机驱动文件缺失：%1</source>
        <translation>Falta el archivo del controlador de la cámara: %1</translation>
    </message>
    <message>
        <source>相机驱动文件无法加载：%1</source>
        <translation>No se puede cargar el archivo del controlador de la cámara: %1</translation>
    </message>
    <message>
        <source>同系列的多台相机同时连接，无法区分，请拔下其中一台后重新连接</source>
        <translation>Se conectaron a la vez varias cámaras de la misma serie y no se pueden distinguir; desconecte una de ellas y vuelva a conectarla</translation>
    </message>
    <message>
        <source>新连接的相机与另一台已连接的同名相机无法区分，请拔下其中一台</source>
        <translation>La cámara nueva no se puede distinguir de otra cámara conectada con el mismo nombre; desconecte una de ellas</translation>
    </message>
    <message>
        <source>此相机与另一台已连接的同名相机无法区分，请拔下其中一台</source>
        <translation>Esta cámara no se puede distinguir de otra cámara conectada con el mismo nombre; desconecte una de ellas</translation>
    </message>
    <message>
        <source>无法读取新连接相机的型号，正在重试</source>
        <translation>No se pudo leer el modelo de la cámara nueva; se vuelve a intentar</translation>
    </message>
    <message>
        <source>无法读取此相机的型号，正在重试</source>
        <translation>No se pudo leer el modelo de esta cámara; se vuelve a intentar</translation>
    </message>
    <message>
        <source>新连接的相机正在等待上一台相机关闭</source>
        <translation>La cámara nueva espera a que se cierre la cámara anterior</translation>
    </message>
    <message>
        <source>此相机正在等待上一台相机关闭</source>
        <translation>Esta cámara espera a que se cierre la cámara anterior</translation>
    </message>
    <message>
        <source>新连接的相机正在等待正在使用的相机重新启动</source>
        <translation>La cámara nueva espera a que la cámara en uso se reinicie</translation>
    </message>
    <message>
        <source>此相机正在等待正在使用的相机重新启动</source>
        <translation>Esta cámara espera a que la cámara en uso se reinicie</translation>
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
        <translation>Biblioteca multimedia</translation>
    </message>
    <message>
        <source>在线分析</source>
        <translation>Análisis en vivo</translation>
    </message>
    <message>
        <source>离线分析</source>
        <translation>Análisis sin conexión</translation>
    </message>
    <message>
        <source>报告</source>
        <translation>Informes</translation>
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
        <translation>Rotación</translation>
    </message>
    <message>
        <source>镜像方式</source>
        <translation>Reflejo</translation>
    </message>
    <message>
        <source>距离</source>
        <translation>Distancia</translation>
    </message>
    <message>
        <source>发射率</source>
        <translation>Emisividad</translation>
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
        <translation>modelo de cámara</translation>
    </message>
    <message>
        <source>。</source>
        <translation>. </translation>
    </message>
    <message>
        <source>图片的温度数据已损坏，读数低于绝对零度并高于相机的测温范围</source>
        <translation>Los datos de temperatura de la foto están dañados: las lecturas están por debajo del cero absoluto y superan el rango de medición de la cámara</translation>
    </message>
    <message>
        <source>图片的温度数据已损坏，读数低于绝对零度</source>
        <translation>Los datos de temperatura de la foto están dañados: las lecturas están por debajo del cero absoluto</translation>
    </message>
    <message>
        <source>图片的温度数据已损坏，读数高于相机的测温范围</source>
        <translation>Los datos de temperatura de la foto están dañados: las lecturas superan el rango de medición de la cámara</translation>
    </message>
    <message>
        <source>图片未记录相机型号，已按 %1 读取</source>
        <translation>La foto no indica ningún modelo de cámara; se lee como %1</translation>
    </message>
    <message>
        <source>图片的相机型号“%1”未知，已按 %2 读取</source>
        <translation>El modelo de cámara «%1» de la foto es desconocido; se lee como %2</translation>
    </message>
    <message>
        <source>图片的以下测温参数超出范围，已改用默认值：%1</source>
        <translation>Estos valores de medición de la foto estaban fuera de rango; se usan los valores predeterminados: %1</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>图片参数中有内容无法读取</source>
        <translation>No se pudo leer parte de los parámetros de la foto</translation>
    </message>
    <message>
        <source>“%1”</source>
        <translation>«%1»</translation>
    </message>
    <message>
        <source>其余内容</source>
        <translation>el resto</translation>
    </message>
    <message>
        <source>图片参数中以下内容无法读取：%1</source>
        <translation>No se pudieron leer estas partes de los parámetros de la foto: %1</translation>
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
        <translation>Superior</translation>
    </message>
    <message>
        <source>左视</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>右视</source>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>正视</source>
        <translation>Frontal</translation>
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
        <translation>Entendido</translation>
    </message>
    <message>
        <source>当前版本号：%1</source>
        <translation>Versión actual: %1</translation>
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
        <translation>Blanco caliente</translation>
    </message>
    <message>
        <source>彩虹</source>
        <translation>Arcoíris</translation>
    </message>
    <message>
        <source>丛林</source>
        <translation>Selva</translation>
    </message>
    <message>
        <source>黑热</source>
        <translation>Negro caliente</translation>
    </message>
    <message>
        <source>红热</source>
        <translation>Rojo caliente</translation>
    </message>
    <message>
        <source>极光</source>
        <translation>Ártico</translation>
    </message>
    <message>
        <source>金光</source>
        <translation>Rojo dorado</translation>
    </message>
    <message>
        <source>铁红</source>
        <translation>Hierro</translation>
    </message>
    <message>
        <source>微光</source>
        <translation>Luz tenue</translation>
    </message>
    <message>
        <source>医疗</source>
        <translation>Médica</translation>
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
        <translation>Conecte el dispositivo y elija su carpeta de galería, por ejemplo «DCIM».</translation>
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
        <translation>Biblioteca multimedia</translation>
    </message>
    <message>
        <source>这里还没有文件</source>
        <translation>Aún no hay archivos aquí</translation>
    </message>
    <message>
        <source>暂无素材，请连接设备并选择设备图库文件夹例如“DCIM”</source>
        <translation>Aún no hay archivos multimedia. Conecte el dispositivo y elija su carpeta de galería, por ejemplo «DCIM».</translation>
    </message>
    <message>
        <source>导入文件</source>
        <translation>Importar archivos</translation>
    </message>
    <message>
        <source>导入分析</source>
        <translation>Analizar</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>选择文件夹</source>
        <translation>Seleccionar carpeta</translation>
    </message>
    <message>
        <source>文件夹已存在</source>
        <translation>La carpeta ya existe.</translation>
    </message>
    <message>
        <source>路径：%1</source>
        <translation>Ruta: %1</translation>
    </message>
    <message>
        <source>该路径不存在</source>
        <translation>Esta ruta no existe.</translation>
    </message>
    <message>
        <source>刷新成功</source>
        <translation>Actualizado</translation>
    </message>
    <message>
        <source>刷新失败</source>
        <translation>Error al actualizar</translation>
    </message>
    <message>
        <source>%1个项目</source>
        <translation>Elementos: %1</translation>
    </message>
    <message>
        <source>%1个项目 选中%2个项目</source>
        <translation>Elementos: %1, seleccionados: %2</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>重命名</source>
        <translation>Renombrar</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>排序</source>
        <translation>Ordenar</translation>
    </message>
    <message>
        <source>文件路径不存在，请刷新列表</source>
        <translation>La ruta del archivo ya no existe. Actualice la lista.</translation>
    </message>
    <message>
        <source>复制成功</source>
        <translation>Copiado</translation>
    </message>
    <message>
        <source>文件名无效</source>
        <translation>Nombre de archivo no válido</translation>
    </message>
    <message>
        <source>这个名称已被使用</source>
        <translation>Este nombre ya está en uso.</translation>
    </message>
    <message>
        <source>重命名失败，正在录像中，文件被占用，请停止录像后再重命名</source>
        <translation>Error al cambiar el nombre: el archivo se está grabando y está en uso. Detenga la grabación antes de cambiarle el nombre.</translation>
    </message>
    <message>
        <source>请退出离线分析再进行重命名</source>
        <translation>Cierre el archivo en el análisis sin conexión antes de cambiarle el nombre.</translation>
    </message>
    <message>
        <source>正在录像中，文件被占用，请停止录像后再删除</source>
        <translation>El archivo se está grabando y está en uso. Detenga la grabación antes de eliminarlo.</translation>
    </message>
    <message>
        <source>文件正在离线分析，请将文件移出离线分析后再删除</source>
        <translation>El archivo está abierto en el análisis sin conexión. Quítelo del análisis sin conexión antes de eliminarlo.</translation>
    </message>
    <message>
        <source>删除成功</source>
        <translation>Eliminado</translation>
    </message>
    <message>
        <source>删除失败，%1</source>
        <translation>Error al eliminar: %1</translation>
    </message>
    <message>
        <source>文件在确认删除前已被更改，未删除</source>
        <translation>El archivo cambió antes de confirmar la eliminación y no se eliminó.</translation>
    </message>
</context>
<context>
    <name>QEditorChartItem</name>
    <message>
        <source>请选择</source>
        <translation>Seleccione</translation>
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
        <translation>Seleccione el marcador asociado</translation>
    </message>
</context>
<context>
    <name>QEditorComboDialog</name>
    <message>
        <source>此红外图无标记区域</source>
        <translation>Esta imagen térmica no tiene áreas marcadas.</translation>
    </message>
    <message>
        <source>请先插入红外图</source>
        <translation>Inserte primero una imagen térmica.</translation>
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
        <translation>Doble clic para añadir una imagen térmica</translation>
    </message>
    <message>
        <source>双击添加图片</source>
        <translation>Doble clic para añadir una imagen visible</translation>
    </message>
</context>
<context>
    <name>QEditorSaveDialog</name>
    <message>
        <source>另存为报告</source>
        <translation>Guardar informe</translation>
    </message>
    <message>
        <source>另存为模板</source>
        <translation>Guardar plantilla</translation>
    </message>
</context>
<context>
    <name>QEditorTableItem</name>
    <message>
        <source>请选择</source>
        <translation>Seleccione</translation>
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
        <translation>Temperaturas</translation>
    </message>
    <message>
        <source>环境参数</source>
        <translation>Param. ambientales</translation>
    </message>
    <message>
        <source>设备信息</source>
        <translation>Datos del equipo</translation>
    </message>
    <message>
        <source>区域</source>
        <translation>Área</translation>
    </message>
    <message>
        <source>最高温</source>
        <translation>Máx.</translation>
    </message>
    <message>
        <source>平均温</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>最低温</source>
        <translation>Mín.</translation>
    </message>
    <message>
        <source>发射率</source>
        <translation>Emisividad</translation>
    </message>
    <message>
        <source>环境温度</source>
        <translation>Temperatura ambiente</translation>
    </message>
    <message>
        <source>距离</source>
        <translation>Distancia</translation>
    </message>
    <message>
        <source>设备型号</source>
        <translation>Modelo del dispositivo</translation>
    </message>
    <message>
        <source>分辨率</source>
        <translation>Resolución</translation>
    </message>
    <message>
        <source>时间</source>
        <translation>Hora</translation>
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
        <translation>Estándar</translation>
    </message>
    <message>
        <source>编辑于 %1</source>
        <translation>Editado el %1</translation>
    </message>
    <message>
        <source>封面图片过大，未显示</source>
        <translation>La imagen de portada es demasiado grande para mostrarla</translation>
    </message>
    <message>
        <source>封面加载中…</source>
        <translation>Cargando portada…</translation>
    </message>
    <message>
        <source>封面图片无法读取，未显示</source>
        <translation>La imagen de portada no se puede leer y no se muestra</translation>
    </message>
</context>
<context>
    <name>QExportReportMenuDialog</name>
    <message>
        <source>打开</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>打开文件夹</source>
        <translation>Abrir carpeta</translation>
    </message>
    <message>
        <source>重命名</source>
        <translation>Renombrar</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>上移</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>下移</source>
        <translation>Bajar</translation>
    </message>
    <message>
        <source>创建副本</source>
        <translation>Crear copia</translation>
    </message>
    <message>
        <source>创建页面</source>
        <translation>Añadir página</translation>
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
        <translation>Informes</translation>
    </message>
    <message>
        <source>模板</source>
        <translation>Plantillas</translation>
    </message>
    <message>
        <source>编辑报告</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>新建报告</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>编辑模板</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>新建模板</source>
        <translation>Nueva</translation>
    </message>
    <message>
        <source>暂无模板</source>
        <translation>No hay plantillas</translation>
    </message>
    <message>
        <source>可点击下方按钮新建模板</source>
        <translation>Haga clic en el botón de abajo para crear una plantilla.</translation>
    </message>
    <message>
        <source> 新建模板</source>
        <translation> Nueva</translation>
    </message>
    <message>
        <source>暂无报告</source>
        <translation>No hay informes</translation>
    </message>
    <message>
        <source>可点击下方按钮新建报告</source>
        <translation>Haga clic en el botón de abajo para crear un informe.</translation>
    </message>
    <message>
        <source> 新建报告</source>
        <translation> Nuevo</translation>
    </message>
    <message>
        <source>报告编辑器过多，请关闭多余的报告编辑器后重试</source>
        <translation>Hay demasiados editores de informes abiertos. Cierre los que no necesite e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>模板编辑器过多，请关闭多余的模板编辑器后重试</source>
        <translation>Hay demasiados editores de plantillas abiertos. Cierre los que no necesite e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>复制失败</source>
        <translation>Error al copiar</translation>
    </message>
    <message>
        <source>复制成功</source>
        <translation>Copiado</translation>
    </message>
    <message>
        <source>这个名称已被使用</source>
        <translation>Este nombre ya está en uso.</translation>
    </message>
    <message>
        <source>文件重命名成功</source>
        <translation>Archivo renombrado</translation>
    </message>
    <message>
        <source>请退出报告编辑器再进行重命名</source>
        <translation>Cierre el editor de informes antes de cambiar el nombre.</translation>
    </message>
    <message>
        <source>文件路径不存在，请刷新列表</source>
        <translation>La ruta del archivo ya no existe. Actualice la lista.</translation>
    </message>
    <message>
        <source>删除成功</source>
        <translation>Eliminado</translation>
    </message>
    <message>
        <source>删除失败，%1</source>
        <translation>Error al eliminar: %1</translation>
    </message>
    <message>
        <source>文件正在编辑，请将文件移出报告编辑器后再删除</source>
        <translation>El archivo se está editando. Quítelo del editor de informes antes de eliminarlo.</translation>
    </message>
    <message>
        <source>未找到文件管理器，无法打开文件夹</source>
        <translation>No se encontró ningún administrador de archivos para abrir la carpeta.</translation>
    </message>
    <message>
        <source>是否删除“%1”？删除后可在回收站找回</source>
        <translation>¿Desea eliminar «%1»? Los archivos eliminados se pueden recuperar desde la Papelera.</translation>
    </message>
    <message>
        <source>已保存，但未能保存封面图片</source>
        <translation>Guardado sin la imagen de portada</translation>
    </message>
    <message>
        <source>已复制，但未能复制封面图片</source>
        <translation>Copiado sin la imagen de portada</translation>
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
        <translation>Por nombre</translation>
    </message>
    <message>
        <source>按文件类型</source>
        <translation>Por tipo</translation>
    </message>
    <message>
        <source>按大小</source>
        <translation>Por tamaño</translation>
    </message>
    <message>
        <source>按修改时间</source>
        <translation>Por fecha de cambio</translation>
    </message>
    <message>
        <source>升序</source>
        <translation>Ascendente</translation>
    </message>
    <message>
        <source>降序</source>
        <translation>Descendente</translation>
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
        <translation>Por nombre</translation>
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
        <translation>Seleccionar archivo</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>该路径不存在</source>
        <translation>Esta ruta no existe.</translation>
    </message>
    <message>
        <source>文件路径不存在，请刷新列表</source>
        <translation>La ruta del archivo ya no existe. Actualice la lista.</translation>
    </message>
    <message>
        <source>文件已被更改，请重新选择</source>
        <translation>El archivo ha cambiado. Vuelva a seleccionarlo.</translation>
    </message>
</context>
<context>
    <name>QFirmwareUpdateDialog</name>
    <message>
        <source>固件更新</source>
        <translation>Actualización de firmware</translation>
    </message>
    <message>
        <source>步骤一
请在官网下载对应的升级包</source>
        <translation>Paso 1
Descargue el paquete de actualización correspondiente desde el sitio web oficial.</translation>
    </message>
    <message>
        <source>仅适用于设备信息如右图所示的设备
路径：设置&gt;系统设置&gt;设备信息</source>
        <translation>Solo para dispositivos cuya información coincide con la imagen de la derecha.
Ruta: Ajustes &gt; Ajustes del sistema &gt; Información del dispositivo</translation>
    </message>
    <message>
        <source>取消1</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>下一步</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>步骤二
连接设备，升级过程中请勿断开链接</source>
        <translation>Paso 2
Conecte el dispositivo y no lo desconecte durante la actualización.</translation>
    </message>
    <message>
        <source>上一步</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>请连接设备</source>
        <translation>Conecte el dispositivo</translation>
    </message>
    <message>
        <source>步骤三
上传从官网下载的固件包</source>
        <translation>Paso 3
Cargue el paquete de firmware descargado del sitio web oficial.</translation>
    </message>
    <message>
        <source>上传固件包</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>选择文件</source>
        <translation>Seleccionar archivo</translation>
    </message>
    <message>
        <source>所有文件 (*.zip)</source>
        <translation>Todos los archivos (*.zip)</translation>
    </message>
    <message>
        <source>固件更新中...</source>
        <translation>Actualizando...</translation>
    </message>
    <message>
        <source>固件包解压失败！</source>
        <translation>No se pudo descomprimir el paquete de firmware.</translation>
    </message>
    <message>
        <source>固件包校验失败！</source>
        <translation>Error en la verificación del paquete de firmware.</translation>
    </message>
    <message>
        <source>设备未连接！</source>
        <translation>El dispositivo no está conectado.</translation>
    </message>
    <message>
        <source>设备连接异常！</source>
        <translation>La conexión con el dispositivo presenta un error.</translation>
    </message>
    <message>
        <source>升级数据异常，请重新插拔设备再升级！</source>
        <translation>Datos de actualización erróneos. Desconecte y vuelva a conectar el dispositivo antes de actualizar de nuevo.</translation>
    </message>
    <message>
        <source>固件升级文件缺失！</source>
        <translation>Falta el archivo de actualización del firmware.</translation>
    </message>
    <message>
        <source>固件更新中.</source>
        <translation>Actualizando.</translation>
    </message>
    <message>
        <source>固件更新中..</source>
        <translation>Actualizando..</translation>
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
        <translation>Distancia de fusión</translation>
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
        <translation>Subir logotipo</translation>
    </message>
    <message>
        <source>请选择小于 5MB 的 PNG、JPG 、bmp的文件格式</source>
        <translation>Seleccione un archivo PNG, JPG o BMP de menos de 5 MB.</translation>
    </message>
    <message>
        <source>添加热成像</source>
        <translation>Añadir imagen térmica</translation>
    </message>
    <message>
        <source>添加图片</source>
        <translation>Añadir imagen</translation>
    </message>
    <message>
        <source>替换</source>
        <translation>Reemplazar</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>图片加载中…</source>
        <translation>Cargando imagen…</translation>
    </message>
</context>
<context>
    <name>QMeasureMenuItemWidget</name>
    <message>
        <source>发射率</source>
        <translation>Emisividad</translation>
    </message>
    <message>
        <source>环境温度</source>
        <translation>Temperatura ambiente</translation>
    </message>
    <message>
        <source>距离</source>
        <translation>Distancia</translation>
    </message>
</context>
<context>
    <name>QMeasureParamDialog</name>
    <message>
        <source>自定义</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>人体皮肤</source>
        <translation>Piel humana</translation>
    </message>
    <message>
        <source>印刷电路板</source>
        <translation>Circuito impreso</translation>
    </message>
    <message>
        <source>水泥混凝土</source>
        <translation>Hormigón</translation>
    </message>
    <message>
        <source>陶瓷</source>
        <translation>Cerámica</translation>
    </message>
    <message>
        <source>橡胶</source>
        <translation>Caucho</translation>
    </message>
    <message>
        <source>油漆</source>
        <translation>Pintura</translation>
    </message>
    <message>
        <source>木材</source>
        <translation>Madera</translation>
    </message>
    <message>
        <source>沥青</source>
        <translation>Asfalto</translation>
    </message>
    <message>
        <source>砖</source>
        <translation>Ladrillo</translation>
    </message>
    <message>
        <source>沙</source>
        <translation>Arena</translation>
    </message>
    <message>
        <source>土壤</source>
        <translation>Suelo</translation>
    </message>
    <message>
        <source>棉布</source>
        <translation>Tela de algodón</translation>
    </message>
    <message>
        <source>纸</source>
        <translation>Papel</translation>
    </message>
    <message>
        <source>水</source>
        <translation>Agua</translation>
    </message>
</context>
<context>
    <name>QMeasureParamEditDialog</name>
    <message>
        <source>自定义发射率</source>
        <translation>Emisividad personalizada</translation>
    </message>
    <message>
        <source>请输入0.01～1的区间</source>
        <translation>Introduzca un valor entre 0.01 y 1.</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>环境温度</source>
        <translation>Temperatura ambiente</translation>
    </message>
    <message>
        <source>距离</source>
        <translation>Distancia</translation>
    </message>
    <message>
        <source>请输入0.3m~5m的区间</source>
        <translation>Introduzca un valor entre 0.3 m y 5 m.</translation>
    </message>
    <message>
        <source>请输入%1%2～%3%4的区间</source>
        <translation>Introduzca un valor entre %1%2 y %3%4.</translation>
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
        <translation>Análisis sin conexión</translation>
    </message>
    <message>
        <source>图片</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>视频</source>
        <translation>Vídeos</translation>
    </message>
    <message>
        <source>暂无图片</source>
        <translation>No hay fotos</translation>
    </message>
    <message>
        <source>暂无视频</source>
        <translation>No hay vídeos</translation>
    </message>
    <message>
        <source>暂无离线文件</source>
        <translation>No hay archivos sin conexión</translation>
    </message>
    <message>
        <source>请在素材库中选择文件</source>
        <translation>Elija archivos en la biblioteca multimedia.</translation>
    </message>
    <message>
        <source>区域温度 ℃</source>
        <translation>Temperatura del área ℃</translation>
    </message>
    <message>
        <source>对比分析</source>
        <translation>Comparación</translation>
    </message>
    <message>
        <source>区域温度 %1</source>
        <translation>Temperatura del área %1</translation>
    </message>
    <message>
        <source>区域温度 %1(%2)</source>
        <translation>Temperatura del área %1(%2)</translation>
    </message>
    <message>
        <source>导入文件成功</source>
        <translation>Archivos importados</translation>
    </message>
    <message>
        <source>没有新文件导入</source>
        <translation>No hay archivos nuevos para importar</translation>
    </message>
    <message>
        <source>图片加载失败</source>
        <translation>No se pudo cargar la foto.</translation>
    </message>
    <message>
        <source>暂不支持视频的对比分析，请更换为图片素材</source>
        <translation>Aún no se admite la comparación de vídeos. Elija una foto.</translation>
    </message>
    <message>
        <source>图片保存成功</source>
        <translation>Foto guardada</translation>
    </message>
    <message>
        <source>图片保存失败</source>
        <translation>No se pudo guardar la foto.</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>当前图片没有温度数据</source>
        <translation>Esta foto no contiene datos de temperatura.</translation>
    </message>
    <message>
        <source>请选择保存目录</source>
        <translation>Elija una carpeta donde guardar.</translation>
    </message>
    <message>
        <source>导出成功</source>
        <translation>Exportado correctamente</translation>
    </message>
    <message>
        <source>导出失败</source>
        <translation>Error al exportar</translation>
    </message>
    <message>
        <source>是否保存对“%1”的更改？</source>
        <translation>¿Desea guardar los cambios en «%1»?</translation>
    </message>
    <message>
        <source>视频加载失败</source>
        <translation>No se pudo cargar el vídeo</translation>
    </message>
    <message>
        <source>“%1”为只读文件，无法保存，请另存为</source>
        <translation>«%1» es de solo lectura y no se puede sobrescribir; guárdelo como un archivo nuevo</translation>
    </message>
    <message>
        <source>“%1”已被删除或移走，请选择保存的位置</source>
        <translation>«%1» se eliminó o se movió; elija dónde guardarla</translation>
    </message>
    <message>
        <source>找不到图片文件</source>
        <translation>No se encuentra el archivo de la foto</translation>
    </message>
    <message>
        <source>请在列表中选择其他文件</source>
        <translation>Seleccione otro archivo de la lista.</translation>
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
        <translation>Análisis en vivo</translation>
    </message>
    <message>
        <source>暂无在线设备，请先连接设备</source>
        <translation>No hay ninguna cámara conectada. Conecte primero una cámara.</translation>
    </message>
    <message>
        <source>暂无在线设备</source>
        <translation>No hay ninguna cámara conectada</translation>
    </message>
    <message>
        <source>请先连接在线设备即可在线分析</source>
        <translation>Conecte una cámara para iniciar el análisis en vivo.</translation>
    </message>
    <message>
        <source>设备正在加载中...</source>
        <translation>Cargando la cámara...</translation>
    </message>
    <message>
        <source>伪彩</source>
        <translation>Paleta</translation>
    </message>
    <message>
        <source>白热</source>
        <translation>Blanco caliente</translation>
    </message>
    <message>
        <source>区域温度 ℃</source>
        <translation>Temperatura del área ℃</translation>
    </message>
    <message>
        <source>对比分析</source>
        <translation>Comparación</translation>
    </message>
    <message>
        <source>彩虹</source>
        <translation>Arcoíris</translation>
    </message>
    <message>
        <source>丛林</source>
        <translation>Selva</translation>
    </message>
    <message>
        <source>黑热</source>
        <translation>Negro caliente</translation>
    </message>
    <message>
        <source>红热</source>
        <translation>Rojo caliente</translation>
    </message>
    <message>
        <source>极光</source>
        <translation>Ártico</translation>
    </message>
    <message>
        <source>金光</source>
        <translation>Rojo dorado</translation>
    </message>
    <message>
        <source>铁红</source>
        <translation>Hierro</translation>
    </message>
    <message>
        <source>微光</source>
        <translation>Luz tenue</translation>
    </message>
    <message>
        <source>医疗</source>
        <translation>Médica</translation>
    </message>
    <message>
        <source>暂不支持视频的对比分析，请更换为图片素材</source>
        <translation>Aún no se admite la comparación de vídeos. Elija una foto.</translation>
    </message>
    <message>
        <source>区域温度 %1</source>
        <translation>Temperatura del área %1</translation>
    </message>
    <message>
        <source>区域温度 %1(%2)</source>
        <translation>Temperatura del área %1(%2)</translation>
    </message>
    <message>
        <source>设备正在加载中.</source>
        <translation>Cargando la cámara.</translation>
    </message>
    <message>
        <source>设备正在加载中..</source>
        <translation>Cargando la cámara..</translation>
    </message>
    <message>
        <source>设备视频流中断，请重新连接设备</source>
        <translation>La cámara ha dejado de enviar imágenes. Vuelva a conectar la cámara.</translation>
    </message>
    <message>
        <source>拍照失败</source>
        <translation>No se pudo tomar la foto.</translation>
    </message>
    <message>
        <source>图片已保存到素材库“Photo”</source>
        <translation>Foto guardada en la carpeta «Photo» de la biblioteca multimedia</translation>
    </message>
    <message>
        <source>视频已保存到素材库“Photo”</source>
        <translation>Vídeo guardado en la carpeta «Photo» de la biblioteca multimedia</translation>
    </message>
    <message>
        <source>录像失败</source>
        <translation>Error al grabar el vídeo.</translation>
    </message>
    <message>
        <source>手动快门</source>
        <translation>Obturador manual</translation>
    </message>
    <message>
        <source>手动快门失败</source>
        <translation>Error del obturador manual.</translation>
    </message>
    <message>
        <source>切换测温档位失败</source>
        <translation>No se pudo cambiar el rango de medición.</translation>
    </message>
    <message>
        <source>切换高温</source>
        <translation>Cambiado al rango de medición alto</translation>
    </message>
    <message>
        <source>切换低温</source>
        <translation>Cambiado al rango de medición bajo</translation>
    </message>
    <message>
        <source>请勿频繁操作</source>
        <translation>Espere un momento antes de repetir la operación.</translation>
    </message>
    <message>
        <source>相机登录未配置</source>
        <translation>El inicio de sesión de la cámara no está configurado</translation>
    </message>
    <message>
        <source>请重新安装软件以恢复相机的登录设置</source>
        <translation>Reinstale el programa para restaurar el inicio de sesión de la cámara</translation>
    </message>
    <message>
        <source>缺少温度校正表，温度未经校正</source>
        <translation>Faltan las tablas de corrección de temperatura; las temperaturas no se corrigen</translation>
    </message>
    <message>
        <source>相机驱动文件缺失</source>
        <translation>Falta el archivo del controlador de la cámara</translation>
    </message>
    <message>
        <source>请重新安装软件以恢复文件 %1</source>
        <translation>Reinstale el programa para restaurar %1</translation>
    </message>
    <message>
        <source>程序文件夹路径过长</source>
        <translation>La ruta de la carpeta del programa es demasiado larga</translation>
    </message>
    <message>
        <source>请将软件安装到路径不超过 %1 字节的文件夹</source>
        <translation>Instale el programa en una carpeta cuya ruta tenga como máximo %1 bytes</translation>
    </message>
    <message>
        <source>相机驱动文件缺失：%1</source>
        <translation>Falta el archivo del controlador de la cámara: %1</translation>
    </message>
    <message>
        <source>程序文件夹路径过长，此相机最多支持 %1 字节</source>
        <translation>La ruta de la carpeta del programa es demasiado larga para esta cámara (máximo %1 bytes)</translation>
    </message>
    <message>
        <source>相机驱动文件无法加载</source>
        <translation>No se puede cargar el archivo del controlador de la cámara</translation>
    </message>
    <message>
        <source>相机驱动文件无法加载：%1</source>
        <translation>No se puede cargar el archivo del controlador de la cámara: %1</translation>
    </message>
    <message>
        <source>相机无法打开</source>
        <translation>No se puede abrir la cámara</translation>
    </message>
    <message>
        <source>相机未响应登录</source>
        <translation>La cámara no responde al inicio de sesión</translation>
    </message>
    <message>
        <source>请拔下相机后重新连接</source>
        <translation>Desconecte la cámara y vuelva a conectarla</translation>
    </message>
    <message>
        <source>相机未响应登录，请拔下相机后重新连接</source>
        <translation>La cámara no responde al inicio de sesión; desconéctela y vuelva a conectarla</translation>
    </message>
    <message>
        <source>已跳过无法打开的相机 %1：%2</source>
        <translation>Se omitió %1, que no se puede abrir: %2</translation>
    </message>
    <message>
        <source>切换伪彩失败</source>
        <translation>No se pudo cambiar la paleta.</translation>
    </message>
    <message>
        <source>视频已保存到素材库“Photo”，但未能写入时长，仍可播放</source>
        <translation>Vídeo guardado en la carpeta «Photo» de la biblioteca sin su duración; se puede reproducir</translation>
    </message>
    <message>
        <source>相机未激活</source>
        <translation>La cámara no está activada</translation>
    </message>
    <message>
        <source>相机登录密码错误</source>
        <translation>Contraseña de inicio de sesión de la cámara incorrecta</translation>
    </message>
    <message>
        <source>相机登录已锁定 %1 秒</source>
        <translation>El inicio de sesión de la cámara está bloqueado durante %1 s</translation>
    </message>
    <message>
        <source>相机拒绝登录</source>
        <translation>La cámara rechazó el inicio de sesión</translation>
    </message>
    <message>
        <source>请先激活相机后重新连接</source>
        <translation>Active la cámara y vuelva a conectarla</translation>
    </message>
    <message>
        <source>请检查相机的登录密码设置后重新连接相机</source>
        <translation>Compruebe el ajuste de la contraseña de inicio de sesión de la cámara y vuelva a conectar la cámara</translation>
    </message>
    <message>
        <source>请在锁定结束后重新连接相机</source>
        <translation>Vuelva a conectar la cámara cuando termine el bloqueo</translation>
    </message>
    <message>
        <source>登陆错误：请先激活设备</source>
        <translation>Error de inicio de sesión: active primero el dispositivo</translation>
    </message>
    <message>
        <source>用户名密码错误!还剩%1次尝试机会</source>
        <translation>¡Nombre de usuario o contraseña incorrectos! Quedan %1 intentos</translation>
    </message>
    <message>
        <source>用户被锁定，剩余锁定时间%1秒</source>
        <translation>El usuario está bloqueado, tiempo de bloqueo restante: %1 s</translation>
    </message>
    <message>
        <source>相机拒绝登录，请拔下相机后重新连接</source>
        <translation>La cámara rechazó el inicio de sesión; desconéctela y vuelva a conectarla</translation>
    </message>
    <message>
        <source>相机画面停止，已重新启动相机</source>
        <translation>La cámara dejó de enviar imágenes y se ha reiniciado</translation>
    </message>
    <message>
        <source>相机视频流中断，正在重新打开相机</source>
        <translation>La transmisión de la cámara se interrumpió; abriendo la cámara de nuevo</translation>
    </message>
    <message>
        <source>正在关闭上一台相机...</source>
        <translation>Cerrando la cámara anterior...</translation>
    </message>
    <message>
        <source>视频已保存到素材库“Photo”，但磁盘写入过慢，丢失了 %1 帧画面</source>
        <translation>Vídeo guardado en la carpeta «Photo» de la biblioteca multimedia, pero el disco era demasiado lento: se perdieron %1 imágenes</translation>
    </message>
    <message>
        <source>相机的双光标定不可用，融合模式和可见光模式已关闭</source>
        <translation>La calibración biespectral no se puede usar; los modos de fusión y el visible están desactivados</translation>
    </message>
    <message>
        <source>录像失败，已录下的部分保存在素材库“Photo”：%1</source>
        <translation>Error al grabar el vídeo; lo grabado está en la carpeta «Photo» de la biblioteca multimedia: %1</translation>
    </message>
    <message>
        <source>温度校正文件无法使用：%1，温度未经校正</source>
        <translation>No se puede usar el archivo de corrección de temperatura %1; las temperaturas no se corrigen</translation>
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
        <translation>Biespectral 1</translation>
    </message>
    <message>
        <source>双光2</source>
        <translation>Biespectral 2</translation>
    </message>
    <message>
        <source>红外</source>
        <translation>Infrarrojo</translation>
    </message>
    <message>
        <source>可见光</source>
        <translation>Visible</translation>
    </message>
    <message>
        <source>配准</source>
        <translation>Alineación</translation>
    </message>
</context>
<context>
    <name>QReportEditorDialog</name>
    <message>
        <source>报告编辑器</source>
        <translation>Editor de informes</translation>
    </message>
    <message>
        <source>删除元素</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>导出文档</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>元素</source>
        <translation>Elemento</translation>
    </message>
    <message>
        <source>图像</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>红外图</source>
        <translation>Imagen térmica</translation>
    </message>
    <message>
        <source>图片</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>文字</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>标题</source>
        <translation>Título 1</translation>
    </message>
    <message>
        <source>副标题</source>
        <translation>Título 2</translation>
    </message>
    <message>
        <source>正文</source>
        <translation>Cuerpo</translation>
    </message>
    <message>
        <source>图表</source>
        <translation>Gráfico</translation>
    </message>
    <message>
        <source>柱状图</source>
        <translation>Gráfico de barras</translation>
    </message>
    <message>
        <source>折线图</source>
        <translation>Gráfico de líneas</translation>
    </message>
    <message>
        <source>表格</source>
        <translation>Tabla</translation>
    </message>
    <message>
        <source>温度信息</source>
        <translation>Temperaturas</translation>
    </message>
    <message>
        <source>环境参数</source>
        <translation>Param. ambientales</translation>
    </message>
    <message>
        <source>设备信息</source>
        <translation>Datos del equipo</translation>
    </message>
    <message>
        <source>页面设置</source>
        <translation>Configurar página</translation>
    </message>
    <message>
        <source>标题1</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>热成像</source>
        <translation>Imagen térmica</translation>
    </message>
    <message>
        <source>字体设置</source>
        <translation>Fuente</translation>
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
        <translation>Alineación</translation>
    </message>
    <message>
        <source>关联热成像</source>
        <translation>Asociar imagen térmica</translation>
    </message>
    <message>
        <source>请选择</source>
        <translation>Seleccione</translation>
    </message>
    <message>
        <source>请选择区域</source>
        <translation>Seleccione un área</translation>
    </message>
    <message>
        <source>显示表头</source>
        <translation>Mostrar encabezado</translation>
    </message>
    <message>
        <source>最高温</source>
        <translation>Máx.</translation>
    </message>
    <message>
        <source>平均温</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>最低温</source>
        <translation>Mín.</translation>
    </message>
    <message>
        <source>发射率</source>
        <translation>Emisividad</translation>
    </message>
    <message>
        <source>环境温度</source>
        <translation>Temperatura ambiente</translation>
    </message>
    <message>
        <source>距离</source>
        <translation>Distancia</translation>
    </message>
    <message>
        <source>设备型号</source>
        <translation>Modelo del dispositivo</translation>
    </message>
    <message>
        <source>分辨率</source>
        <translation>Resolución</translation>
    </message>
    <message>
        <source>时间</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>文件打开失败</source>
        <translation>No se pudo abrir el archivo.</translation>
    </message>
    <message>
        <source>已存在相同的名称，请更换名称</source>
        <translation>Ya existe un elemento con este nombre. Elija otro nombre.</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Error al guardar</translation>
    </message>
    <message>
        <source>是否保存对“%1”的更改？</source>
        <translation>¿Desea guardar los cambios en «%1»?</translation>
    </message>
    <message>
        <source>PDF文件 (*.pdf)</source>
        <translation>Archivos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>导出失败</source>
        <translation>Error al exportar</translation>
    </message>
    <message>
        <source>导出成功</source>
        <translation>Exportado correctamente</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Guardado</translation>
    </message>
    <message>
        <source>选择图片</source>
        <translation>Insertar imagen</translation>
    </message>
    <message>
        <source>图片文件 (*.png *.jpg *.jpeg *.bmp)</source>
        <translation>Imágenes (*.png *.jpg *.jpeg *.bmp)</translation>
    </message>
    <message>
        <source>文件中的图片过大，无法打开</source>
        <translation>Las imágenes de este archivo son demasiado grandes para abrirlo.</translation>
    </message>
    <message>
        <source>已保存，但未能保存封面图片</source>
        <translation>Guardado sin la imagen de portada</translation>
    </message>
    <message>
        <source>文件中有部分内容无法读取，保存覆盖此文件将丢失这些内容</source>
        <translation>No se pudieron leer partes de este archivo; se perderían al guardar encima</translation>
    </message>
    <message>
        <source>“%1”中有部分内容无法读取，保存将覆盖此文件并丢失这些内容；“另存为”可保留原文件。是否保存？</source>
        <translation>No se pudieron leer partes de «%1». Guardar reemplaza el archivo y las pierde; «Guardar como» conserva el original. ¿Guardar?</translation>
    </message>
    <message>
        <source>模板中有部分内容无法读取，新报告中不含这些内容</source>
        <translation>No se pudieron leer partes de la plantilla; el nuevo informe no las contiene</translation>
    </message>
    <message>
        <source>保存失败：文件为只读</source>
        <translation>Error al guardar: el archivo es de solo lectura</translation>
    </message>
    <message>
        <source>图片过大，无法使用</source>
        <translation>La imagen es demasiado grande para usarla</translation>
    </message>
    <message>
        <source>图片无法读取，无法使用</source>
        <translation>La imagen no se puede leer y no se usa</translation>
    </message>
    <message>
        <source>文件过大，无法打开</source>
        <translation>El archivo es demasiado grande para abrirlo</translation>
    </message>
    <message>
        <source>照片无法读取，请重新选择</source>
        <translation>No se puede leer la foto. Vuelva a seleccionar.</translation>
    </message>
    <message>
        <source>报告最多可含%1个元素</source>
        <translation>Un informe contiene como máximo %1 elementos</translation>
    </message>
    <message>
        <source>正在读取...</source>
        <translation>Leyendo...</translation>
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
        <translation>Doble clic para editar el título 1</translation>
    </message>
    <message>
        <source>双击编辑副标题</source>
        <translation>Doble clic para editar el título 2</translation>
    </message>
    <message>
        <source>双击编辑正文</source>
        <translation>Doble clic para editar el cuerpo del texto</translation>
    </message>
    <message>
        <source>源自: </source>
        <translation>Origen: </translation>
    </message>
</context>
<context>
    <name>QReportPdfFileDialog</name>
    <message>
        <source>名称过长</source>
        <translation>El nombre es demasiado largo.</translation>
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
        <translation>Inserte primero una imagen térmica.</translation>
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
        <translation>El servicio de actualizaciones no respondió en %1 s</translation>
    </message>
    <message>
        <source>更新服务的应答无法识别</source>
        <translation>No se pudo leer la respuesta del servicio de actualizaciones</translation>
    </message>
    <message>
        <source>更新服务返回错误%1</source>
        <translation>El servicio de actualizaciones respondió con el error %1</translation>
    </message>
    <message>
        <source>更新服务以HTTP状态%1应答</source>
        <translation>El servicio de actualizaciones respondió con el estado HTTP %1</translation>
    </message>
    <message>
        <source>更新服务以HTTP状态%1（%2）应答</source>
        <translation>El servicio de actualizaciones respondió con el estado HTTP %1 (%2)</translation>
    </message>
    <message>
        <source>更新服务拒绝了连接</source>
        <translation>El servicio de actualizaciones rechazó la conexión</translation>
    </message>
    <message>
        <source>更新服务在应答前关闭了连接</source>
        <translation>El servicio de actualizaciones cerró la conexión antes de responder</translation>
    </message>
    <message>
        <source>找不到更新服务的服务器</source>
        <translation>No se encontró el servidor del servicio de actualizaciones</translation>
    </message>
    <message>
        <source>连接更新服务超时</source>
        <translation>Se agotó el tiempo de conexión con el servicio de actualizaciones</translation>
    </message>
    <message>
        <source>无法与更新服务建立安全连接（证书不受信任或无效）</source>
        <translation>No se pudo establecer una conexión segura con el servicio de actualizaciones (su certificado no es de confianza o no es válido)</translation>
    </message>
    <message>
        <source>网络不可用</source>
        <translation>La red no está disponible</translation>
    </message>
    <message>
        <source>代理服务器出错（%1）</source>
        <translation>Error del servidor proxy (%1)</translation>
    </message>
    <message>
        <source>网络错误（%1）</source>
        <translation>Error de red (%1)</translation>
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
        <translation>Parámetros de medición</translation>
    </message>
    <message>
        <source>软件更新</source>
        <translation>Actualizar software</translation>
    </message>
    <message>
        <source>固件更新</source>
        <translation>Actualización de firmware</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>使用帮助</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>温度单位</source>
        <translation>Unidad de temperatura</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>当前软件有新版本，请到官网下载最新版本！</source>
        <translation>Hay una nueva versión del software disponible. Descargue la última versión desde el sitio web oficial.</translation>
    </message>
    <message>
        <source>当前软件是最新版本，无需更新！</source>
        <translation>El software está actualizado; no es necesario actualizar.</translation>
    </message>
    <message>
        <source>未设置更新服务，未检查更新。</source>
        <translation>No hay ningún servicio de actualización configurado, así que no se ha comprobado nada.</translation>
    </message>
    <message>
        <source>更新服务的设置不完整，缺少%1，未检查更新。</source>
        <translation>El servicio de actualización no está configurado por completo (falta %1), así que no se ha comprobado nada.</translation>
    </message>
    <message>
        <source>检查更新失败：%1</source>
        <translation>La comprobación de actualizaciones falló: %1</translation>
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
        <translation>Temp. del área ℃ (archivo)</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>最高</source>
        <translation>Máx</translation>
    </message>
    <message>
        <source>平均</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>最低</source>
        <translation>Mín</translation>
    </message>
</context>
<context>
    <name>QTemplateSelectDialog</name>
    <message>
        <source>选择模板</source>
        <translation>Seleccionar plantilla</translation>
    </message>
    <message>
        <source>新建空白</source>
        <translation>En blanco</translation>
    </message>
    <message>
        <source>我的模板</source>
        <translation>Mis plantillas</translation>
    </message>
</context>
<context>
    <name>QTipMessageBoxByER</name>
    <message>
        <source>重命名</source>
        <translation>Renombrar</translation>
    </message>
    <message>
        <source>取消1</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>确定1</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>不保存</source>
        <translation>No guardar</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>另存为报告</source>
        <translation>Guardar informe</translation>
    </message>
    <message>
        <source>请输入文件名称</source>
        <translation>Introduzca el nombre del archivo.</translation>
    </message>
    <message>
        <source>文件位置</source>
        <translation>Ubicación</translation>
    </message>
    <message>
        <source>另存为模板</source>
        <translation>Guardar plantilla</translation>
    </message>
    <message>
        <source>首页/报告/模板/</source>
        <translation>Inicio/Informes/Plantillas/</translation>
    </message>
    <message>
        <source>首页/报告/报告/</source>
        <translation>Inicio/Informes/Informes/</translation>
    </message>
    <message>
        <source>名称过长</source>
        <translation>El nombre es demasiado largo.</translation>
    </message>
    <message>
        <source>文件名无效</source>
        <translation>Nombre de archivo no válido</translation>
    </message>
</context>
<context>
    <name>QUpgradeProgressBar</name>
    <message>
        <source>正在上传 0%</source>
        <translation>Subiendo 0%</translation>
    </message>
    <message>
        <source>正在上传 %1%</source>
        <translation>Subiendo %1%</translation>
    </message>
</context>
<context>
    <name>QUpgradeTip</name>
    <message>
        <source>固件更新</source>
        <translation>Actualización de firmware</translation>
    </message>
    <message>
        <source>固件更新成功</source>
        <translation>Actualización correcta</translation>
    </message>
    <message>
        <source>升级成功，快去体验新变化</source>
        <translation>El firmware se ha actualizado correctamente. Descubra ya las novedades.</translation>
    </message>
    <message>
        <source>我知道了</source>
        <translation>Entendido</translation>
    </message>
    <message>
        <source>固件更新失败</source>
        <translation>Error de actualización</translation>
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
        <translation>Tomar foto</translation>
    </message>
    <message>
        <source>录像</source>
        <translation>Grabar vídeo</translation>
    </message>
    <message>
        <source>手动快门</source>
        <translation>Obturador manual</translation>
    </message>
    <message>
        <source>切换测温档位</source>
        <translation>Cambiar rango de medición</translation>
    </message>
    <message>
        <source>图像模式</source>
        <translation>Modo de imagen</translation>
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
        <translation>Añadir archivo para comparar</translation>
    </message>
    <message>
        <source>全屏</source>
        <translation>Pantalla completa</translation>
    </message>
    <message>
        <source>对比分析</source>
        <translation>Comparación</translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <source>设置文件无法读取，已另存为 %1</source>
        <translation>No se pudo leer el archivo de configuración; se guardó como %1</translation>
    </message>
    <message>
        <source>已使用默认设置</source>
        <translation>Se usa la configuración predeterminada</translation>
    </message>
    <message>
        <source>已使用可读取的设置</source>
        <translation>Se usa la configuración legible</translation>
    </message>
    <message>
        <source>设置文件无法读取，也无法另存；更改的设置不会保留</source>
        <translation>No se pudo leer ni copiar el archivo de configuración; los cambios no se conservarán</translation>
    </message>
    <message>
        <source>设置文件无法读取；更改的设置不会保留</source>
        <translation>No se puede leer el archivo de configuración; los cambios no se conservarán</translation>
    </message>
    <message>
        <source>设置无法保存</source>
        <translation>No se puede guardar la configuración</translation>
    </message>
    <message>
        <source>设置文件无法写入；更改的设置不会保留</source>
        <translation>No se puede escribir el archivo de configuración; los cambios no se conservarán</translation>
    </message>
    <message>
        <source>录像已恢复</source>
        <translation>Grabaciones recuperadas</translation>
    </message>
    <message>
        <source>上次运行中断的录像已完成，保存在素材库“Photo”：%1</source>
        <translation>Las grabaciones interrumpidas la última vez que se cerró el programa se han completado y están en la carpeta «Photo» de la biblioteca multimedia: %1</translation>
    </message>
    <message>
        <source>单实例保护已关闭</source>
        <translation>La protección de instancia única está desactivada</translation>
    </message>
    <message>
        <source>实例文件夹 %1 无法使用，本次启动无法阻止程序同时运行多次</source>
        <translation>No se puede usar la carpeta de instancia %1: en este inicio no se puede impedir que el programa se ejecute más de una vez a la vez</translation>
    </message>
    <message>
        <source>上次运行中断、没有可用内容的录像文件已删除：%1</source>
        <translation>Se han eliminado los archivos de grabación interrumpidos la última vez que se cerró el programa y sin contenido utilizable: %1</translation>
    </message>
    <message>
        <source>上次运行中断的录像无法读取或无法完成，已原样保留：%1</source>
        <translation>Las grabaciones interrumpidas la última vez que se cerró el programa no se pudieron leer ni completar y se conservan tal como están: %1</translation>
    </message>
    <message>
        <source>中断的录像</source>
        <translation>Grabaciones interrumpidas</translation>
    </message>
    <message>
        <source>不保存日志</source>
        <translation>No se guarda el registro</translation>
    </message>
    <message>
        <source>日志文件 %1 无法使用，本次运行不保存日志</source>
        <translation>No se puede usar el archivo de registro %1: en esta ejecución no se guarda ningún registro</translation>
    </message>
    <message>
        <source>打开文件夹</source>
        <translation>Abrir carpeta</translation>
    </message>
    <message>
        <source>未找到文件管理器，无法打开文件夹</source>
        <translation>No se encontró ningún administrador de archivos para abrir la carpeta.</translation>
    </message>
    <message>
        <source>设置文件为只读；更改的设置不会保留</source>
        <translation>El archivo de configuración es de solo lectura; los cambios no se conservarán</translation>
    </message>
    <message>
        <source>设置文件中的设置过多，已另存为 %1</source>
        <translation>El archivo de configuración contiene demasiados ajustes; se guardó como %1</translation>
    </message>
    <message>
        <source>设置文件过大，无法读取；更改的设置不会保留</source>
        <translation>El archivo de configuración es demasiado grande para leerlo; los cambios no se conservarán</translation>
    </message>
</context>
<context>
    <name>TempDataCsvFile</name>
    <message>
        <source>文件名称</source>
        <translation>Nombre de archivo</translation>
    </message>
    <message>
        <source>单位(%1)</source>
        <translation>Unidad (%1)</translation>
    </message>
    <message>
        <source>区域名称</source>
        <translation>Nombre del área</translation>
    </message>
    <message>
        <source>最高温</source>
        <translation>Máx.</translation>
    </message>
    <message>
        <source>平均温</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>最低温</source>
        <translation>Mín.</translation>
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
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>确定删除该文件？</source>
        <translation>¿Seguro que desea eliminar este archivo?</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>重命名</source>
        <translation>Renombrar</translation>
    </message>
    <message>
        <source>确定关闭软件？</source>
        <translation>¿Seguro que desea cerrar el software?</translation>
    </message>
    <message>
        <source>确定删除%1文件？</source>
        <translation>¿Seguro que desea eliminar estos %1 archivos?</translation>
    </message>
    <message>
        <source>该文件删除后不可恢复</source>
        <translation>Una vez eliminado, el archivo no se puede recuperar.</translation>
    </message>
    <message>
        <source>这%1个文件删除后不可恢复</source>
        <translation>Una vez eliminados, estos %1 archivos no se pueden recuperar.</translation>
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
<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="zh_CN">
<context>
    <name>AppWidget</name>
    <message>
        <source>Mirelo 2.0</source>
        <translation>Mirelo 2.0</translation>
    </message>
    <message>
        <source>选择</source>
        <translation>Sélection</translation>
    </message>
    <message>
        <source>鼠标跟随</source>
        <translation>Température au curseur</translation>
    </message>
    <message>
        <source>点</source>
        <translation>Point</translation>
    </message>
    <message>
        <source>线</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>圆</source>
        <translation>Cercle</translation>
    </message>
    <message>
        <source>多边形</source>
        <translation>Polygone</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>缩小</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>对比分析</source>
        <translation>Comparaison</translation>
    </message>
    <message>
        <source>旋转</source>
        <translation>Pivoter</translation>
    </message>
    <message>
        <source>左右镜像</source>
        <translation>Retourner horizontalement</translation>
    </message>
    <message>
        <source>上下镜像</source>
        <translation>Retourner verticalement</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Enreg.</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>导出CSV</source>
        <translation>Exporter en CSV</translation>
    </message>
    <message>
        <source>导出报告</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>3D分析</source>
        <translation>Analyse 3D</translation>
    </message>
    <message>
        <source>最小化</source>
        <translation>Réduire</translation>
    </message>
    <message>
        <source>向下还原</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>最大化</source>
        <translation>Agrandir</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>3D视图</source>
        <translation>Vue 3D</translation>
    </message>
</context>
<context>
    <name>CameraWaitTexts</name>
    <message>
        <source>已连接的相机</source>
        <translation>Caméra branchée</translation>
    </message>
    <message>
        <source>新连接的相机</source>
        <translation>Nouvelle caméra</translation>
    </message>
    <message>
        <source>新连接的相机正在等待上一台相机释放驱动</source>
        <translation>La nouvelle caméra attend que la caméra précédente libère son pilote</translation>
    </message>
    <message>
        <source>此相机正在等待上一台相机释放驱动</source>
        <translation>Cette caméra attend que la caméra précédente libère son pilote</translation>
    </message>
    <message>
        <source>相机驱动文件缺失：%1</source>
        <translation>Fichier du pilote de la caméra manquant : %1</translation>
    </message>
    <message>
        <source>相机驱动文件无法加载：%1</source>
        <translation>Impossible de charger le fichier du pilote de la caméra : %1</translation>
    </message>
    <message>
        <source>同系列的多台相机同时连接，无法区分，请拔下其中一台后重新连接</source>
        <translation>Plusieurs caméras de la même série ont été branchées ensemble et ne peuvent pas être distinguées ; débranchez-en une et rebranchez-la</translation>
    </message>
    <message>
        <source>新连接的相机与另一台已连接的同名相机无法区分，请拔下其中一台</source>
        <translation>La nouvelle caméra ne peut pas être distinguée d’une autre caméra branchée du même nom ; débranchez l’une des deux</translation>
    </message>
    <message>
        <source>此相机与另一台已连接的同名相机无法区分，请拔下其中一台</source>
        <translation>Cette caméra ne peut pas être distinguée d’une autre caméra branchée du même nom ; débranchez l’une d’elles</translation>
    </message>
    <message>
        <source>无法读取新连接相机的型号，正在重试</source>
        <translation>Impossible de lire le modèle de la nouvelle caméra ; nouvelle tentative</translation>
    </message>
    <message>
        <source>无法读取此相机的型号，正在重试</source>
        <translation>Le modèle de cette caméra n’a pas pu être lu ; nouvelle tentative</translation>
    </message>
    <message>
        <source>新连接的相机正在等待上一台相机关闭</source>
        <translation>La nouvelle caméra attend la fermeture de la caméra précédente</translation>
    </message>
    <message>
        <source>此相机正在等待上一台相机关闭</source>
        <translation>Cette caméra attend la fermeture de la caméra précédente</translation>
    </message>
    <message>
        <source>新连接的相机正在等待正在使用的相机重新启动</source>
        <translation>La nouvelle caméra attend le redémarrage de la caméra utilisée</translation>
    </message>
    <message>
        <source>此相机正在等待正在使用的相机重新启动</source>
        <translation>Cette caméra attend le redémarrage de la caméra utilisée</translation>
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
        <translation>Médiathèque</translation>
    </message>
    <message>
        <source>在线分析</source>
        <translation>Analyse en direct</translation>
    </message>
    <message>
        <source>离线分析</source>
        <translation>Analyse hors ligne</translation>
    </message>
    <message>
        <source>报告</source>
        <translation>Rapports</translation>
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
        <translation>Miroir</translation>
    </message>
    <message>
        <source>距离</source>
        <translation>Distance</translation>
    </message>
    <message>
        <source>发射率</source>
        <translation>Émissivité</translation>
    </message>
    <message>
        <source>环境温度</source>
        <translation>Température ambiante</translation>
    </message>
    <message>
        <source>缩放倍数</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>相机型号</source>
        <translation>modèle de caméra</translation>
    </message>
    <message>
        <source>。</source>
        <translation>. </translation>
    </message>
    <message>
        <source>图片的温度数据已损坏，读数低于绝对零度并高于相机的测温范围</source>
        <translation>Les données de température de la photo sont endommagées : les mesures sont sous le zéro absolu et dépassent la plage de mesure de la caméra</translation>
    </message>
    <message>
        <source>图片的温度数据已损坏，读数低于绝对零度</source>
        <translation>Les données de température de la photo sont endommagées : les mesures sont sous le zéro absolu</translation>
    </message>
    <message>
        <source>图片的温度数据已损坏，读数高于相机的测温范围</source>
        <translation>Les données de température de la photo sont endommagées : les mesures dépassent la plage de mesure de la caméra</translation>
    </message>
    <message>
        <source>图片未记录相机型号，已按 %1 读取</source>
        <translation>La photo n’indique aucun modèle de caméra ; elle est lue comme %1</translation>
    </message>
    <message>
        <source>图片的相机型号“%1”未知，已按 %2 读取</source>
        <translation>Le modèle de caméra « %1 » de la photo est inconnu ; elle est lue comme %2</translation>
    </message>
    <message>
        <source>图片的以下测温参数超出范围，已改用默认值：%1</source>
        <translation>Ces valeurs de mesure de la photo étaient hors plage ; les valeurs par défaut sont utilisées : %1</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>图片参数中有内容无法读取</source>
        <translation>Une partie des paramètres de la photo n'a pas pu être lue</translation>
    </message>
    <message>
        <source>“%1”</source>
        <translation>« %1 »</translation>
    </message>
    <message>
        <source>其余内容</source>
        <translation>le reste</translation>
    </message>
    <message>
        <source>图片参数中以下内容无法读取：%1</source>
        <translation>Ces éléments des paramètres de la photo n'ont pas pu être lus : %1</translation>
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
        <translation>Vue 3D</translation>
    </message>
    <message>
        <source>3D</source>
        <translation>3D</translation>
    </message>
    <message>
        <source>俯视</source>
        <translation>Dessus</translation>
    </message>
    <message>
        <source>左视</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>右视</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>正视</source>
        <translation>Face</translation>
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
        <translation>J’ai compris</translation>
    </message>
    <message>
        <source>当前版本号：%1</source>
        <translation>Version actuelle : %1</translation>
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
        <translation>Blanc chaud</translation>
    </message>
    <message>
        <source>彩虹</source>
        <translation>Arc-en-ciel</translation>
    </message>
    <message>
        <source>丛林</source>
        <translation>Jungle</translation>
    </message>
    <message>
        <source>黑热</source>
        <translation>Noir chaud</translation>
    </message>
    <message>
        <source>红热</source>
        <translation>Rouge chaud</translation>
    </message>
    <message>
        <source>极光</source>
        <translation>Arctique</translation>
    </message>
    <message>
        <source>金光</source>
        <translation>Rouge doré</translation>
    </message>
    <message>
        <source>铁红</source>
        <translation>Fer</translation>
    </message>
    <message>
        <source>微光</source>
        <translation>Lueur</translation>
    </message>
    <message>
        <source>医疗</source>
        <translation>Médical</translation>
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
        <translation>Veuillez connecter l’appareil et choisir son dossier de galerie, par exemple « DCIM ».</translation>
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
        <translation>Médiathèque</translation>
    </message>
    <message>
        <source>这里还没有文件</source>
        <translation>Aucun fichier ici pour l’instant</translation>
    </message>
    <message>
        <source>暂无素材，请连接设备并选择设备图库文件夹例如“DCIM”</source>
        <translation>Aucun média pour l’instant. Veuillez connecter l’appareil et choisir son dossier de galerie, par exemple « DCIM ».</translation>
    </message>
    <message>
        <source>导入文件</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>导入分析</source>
        <translation>Analyser</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>选择文件夹</source>
        <translation>Choisir un dossier</translation>
    </message>
    <message>
        <source>文件夹已存在</source>
        <translation>Le dossier existe déjà.</translation>
    </message>
    <message>
        <source>路径：%1</source>
        <translation>Chemin : %1</translation>
    </message>
    <message>
        <source>该路径不存在</source>
        <translation>Ce chemin n’existe pas.</translation>
    </message>
    <message>
        <source>刷新成功</source>
        <translation>Actualisé</translation>
    </message>
    <message>
        <source>刷新失败</source>
        <translation>Échec de l’actualisation</translation>
    </message>
    <message>
        <source>%1个项目</source>
        <translation>Éléments : %1</translation>
    </message>
    <message>
        <source>%1个项目 选中%2个项目</source>
        <translation>Éléments : %1, sélectionnés : %2</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>重命名</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>排序</source>
        <translation>Trier</translation>
    </message>
    <message>
        <source>文件路径不存在，请刷新列表</source>
        <translation>Le chemin du fichier n’existe plus. Veuillez actualiser la liste.</translation>
    </message>
    <message>
        <source>复制成功</source>
        <translation>Copié</translation>
    </message>
    <message>
        <source>文件名无效</source>
        <translation>Nom de fichier non valide</translation>
    </message>
    <message>
        <source>这个名称已被使用</source>
        <translation>Ce nom est déjà utilisé.</translation>
    </message>
    <message>
        <source>重命名失败，正在录像中，文件被占用，请停止录像后再重命名</source>
        <translation>Échec du renommage : le fichier est en cours d’enregistrement et donc utilisé. Veuillez arrêter l’enregistrement avant de le renommer.</translation>
    </message>
    <message>
        <source>请退出离线分析再进行重命名</source>
        <translation>Veuillez fermer le fichier dans l’analyse hors ligne avant de le renommer.</translation>
    </message>
    <message>
        <source>正在录像中，文件被占用，请停止录像后再删除</source>
        <translation>Le fichier est en cours d’enregistrement et donc utilisé. Veuillez arrêter l’enregistrement avant de le supprimer.</translation>
    </message>
    <message>
        <source>文件正在离线分析，请将文件移出离线分析后再删除</source>
        <translation>Le fichier est ouvert dans l’analyse hors ligne. Veuillez le retirer de l’analyse hors ligne avant de le supprimer.</translation>
    </message>
    <message>
        <source>删除成功</source>
        <translation>Supprimé</translation>
    </message>
    <message>
        <source>删除失败，%1</source>
        <translation>Échec de la suppression : %1</translation>
    </message>
    <message>
        <source>文件在确认删除前已被更改，未删除</source>
        <translation>Le fichier a été modifié avant la confirmation et n’a pas été supprimé.</translation>
    </message>
</context>
<context>
    <name>QEditorChartItem</name>
    <message>
        <source>请选择</source>
        <translation>Sélectionner</translation>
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
        <translation>Sélectionner le marqueur associé</translation>
    </message>
</context>
<context>
    <name>QEditorComboDialog</name>
    <message>
        <source>此红外图无标记区域</source>
        <translation>Cette image thermique ne contient aucune zone marquée.</translation>
    </message>
    <message>
        <source>请先插入红外图</source>
        <translation>Veuillez d’abord insérer une image thermique.</translation>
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
        <translation>Double-clic pour ajouter une image thermique</translation>
    </message>
    <message>
        <source>双击添加图片</source>
        <translation>Double-cliquez pour ajouter une image visible</translation>
    </message>
</context>
<context>
    <name>QEditorSaveDialog</name>
    <message>
        <source>另存为报告</source>
        <translation>Sauver en rapport</translation>
    </message>
    <message>
        <source>另存为模板</source>
        <translation>Sauver en modèle</translation>
    </message>
</context>
<context>
    <name>QEditorTableItem</name>
    <message>
        <source>请选择</source>
        <translation>Sélectionner</translation>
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
        <translation>Températures</translation>
    </message>
    <message>
        <source>环境参数</source>
        <translation>Param. ambiants</translation>
    </message>
    <message>
        <source>设备信息</source>
        <translation>Infos appareil</translation>
    </message>
    <message>
        <source>区域</source>
        <translation>Zone</translation>
    </message>
    <message>
        <source>最高温</source>
        <translation>Max.</translation>
    </message>
    <message>
        <source>平均温</source>
        <translation>Moy.</translation>
    </message>
    <message>
        <source>最低温</source>
        <translation>Min.</translation>
    </message>
    <message>
        <source>发射率</source>
        <translation>Émissivité</translation>
    </message>
    <message>
        <source>环境温度</source>
        <translation>Température ambiante</translation>
    </message>
    <message>
        <source>距离</source>
        <translation>Distance</translation>
    </message>
    <message>
        <source>设备型号</source>
        <translation>Modèle de l’appareil</translation>
    </message>
    <message>
        <source>分辨率</source>
        <translation>Résolution</translation>
    </message>
    <message>
        <source>时间</source>
        <translation>Heure</translation>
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
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>编辑于 %1</source>
        <translation>Modifié le %1</translation>
    </message>
    <message>
        <source>封面图片过大，未显示</source>
        <translation>L’image de couverture est trop grande pour être affichée</translation>
    </message>
    <message>
        <source>封面加载中…</source>
        <translation>Chargement de la couverture…</translation>
    </message>
    <message>
        <source>封面图片无法读取，未显示</source>
        <translation>L’image de couverture est illisible et n’est pas affichée</translation>
    </message>
</context>
<context>
    <name>QExportReportMenuDialog</name>
    <message>
        <source>打开</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>打开文件夹</source>
        <translation>Ouvrir le dossier</translation>
    </message>
    <message>
        <source>重命名</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>上移</source>
        <translation>Monter</translation>
    </message>
    <message>
        <source>下移</source>
        <translation>Descendre</translation>
    </message>
    <message>
        <source>创建副本</source>
        <translation>Créer une copie</translation>
    </message>
    <message>
        <source>创建页面</source>
        <translation>Ajouter une page</translation>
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
        <translation>Rapports</translation>
    </message>
    <message>
        <source>模板</source>
        <translation>Modèles</translation>
    </message>
    <message>
        <source>编辑报告</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>新建报告</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>编辑模板</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>新建模板</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>暂无模板</source>
        <translation>Aucun modèle</translation>
    </message>
    <message>
        <source>可点击下方按钮新建模板</source>
        <translation>Cliquez sur le bouton ci-dessous pour créer un modèle.</translation>
    </message>
    <message>
        <source> 新建模板</source>
        <translation> Nouveau</translation>
    </message>
    <message>
        <source>暂无报告</source>
        <translation>Aucun rapport</translation>
    </message>
    <message>
        <source>可点击下方按钮新建报告</source>
        <translation>Cliquez sur le bouton ci-dessous pour créer un rapport.</translation>
    </message>
    <message>
        <source> 新建报告</source>
        <translation> Nouveau</translation>
    </message>
    <message>
        <source>报告编辑器过多，请关闭多余的报告编辑器后重试</source>
        <translation>Trop d’éditeurs de rapports sont ouverts. Veuillez fermer ceux qui ne sont pas nécessaires, puis réessayer.</translation>
    </message>
    <message>
        <source>模板编辑器过多，请关闭多余的模板编辑器后重试</source>
        <translation>Trop d’éditeurs de modèles sont ouverts. Veuillez fermer ceux qui ne sont pas nécessaires, puis réessayer.</translation>
    </message>
    <message>
        <source>复制失败</source>
        <translation>Échec de la copie</translation>
    </message>
    <message>
        <source>复制成功</source>
        <translation>Copié</translation>
    </message>
    <message>
        <source>这个名称已被使用</source>
        <translation>Ce nom est déjà utilisé.</translation>
    </message>
    <message>
        <source>文件重命名成功</source>
        <translation>Fichier renommé</translation>
    </message>
    <message>
        <source>请退出报告编辑器再进行重命名</source>
        <translation>Veuillez fermer l’éditeur de rapports avant de renommer.</translation>
    </message>
    <message>
        <source>文件路径不存在，请刷新列表</source>
        <translation>Le chemin du fichier n’existe plus. Veuillez actualiser la liste.</translation>
    </message>
    <message>
        <source>删除成功</source>
        <translation>Supprimé</translation>
    </message>
    <message>
        <source>删除失败，%1</source>
        <translation>Échec de la suppression : %1</translation>
    </message>
    <message>
        <source>文件正在编辑，请将文件移出报告编辑器后再删除</source>
        <translation>Le fichier est en cours de modification. Veuillez le retirer de l’éditeur de rapports avant de le supprimer.</translation>
    </message>
    <message>
        <source>未找到文件管理器，无法打开文件夹</source>
        <translation>Aucun gestionnaire de fichiers trouvé pour ouvrir le dossier.</translation>
    </message>
    <message>
        <source>是否删除“%1”？删除后可在回收站找回</source>
        <translation>Voulez-vous supprimer « %1 » ? Le fichier supprimé peut être récupéré dans la Corbeille.</translation>
    </message>
    <message>
        <source>已保存，但未能保存封面图片</source>
        <translation>Enregistré sans image de couverture</translation>
    </message>
    <message>
        <source>已复制，但未能复制封面图片</source>
        <translation>Copié sans image de couverture</translation>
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
        <translation>Par nom</translation>
    </message>
    <message>
        <source>按文件类型</source>
        <translation>Par type</translation>
    </message>
    <message>
        <source>按大小</source>
        <translation>Par taille</translation>
    </message>
    <message>
        <source>按修改时间</source>
        <translation>Par date de modif.</translation>
    </message>
    <message>
        <source>升序</source>
        <translation>Croissant</translation>
    </message>
    <message>
        <source>降序</source>
        <translation>Décroissant</translation>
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
        <translation>Par nom</translation>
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
        <translation>Choisir un fichier</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>该路径不存在</source>
        <translation>Ce chemin n’existe pas.</translation>
    </message>
    <message>
        <source>文件路径不存在，请刷新列表</source>
        <translation>Le chemin du fichier n’existe plus. Veuillez actualiser la liste.</translation>
    </message>
    <message>
        <source>文件已被更改，请重新选择</source>
        <translation>Le fichier a été modifié. Veuillez le sélectionner à nouveau.</translation>
    </message>
</context>
<context>
    <name>QFirmwareUpdateDialog</name>
    <message>
        <source>固件更新</source>
        <translation>Mise à jour du micrologiciel</translation>
    </message>
    <message>
        <source>步骤一
请在官网下载对应的升级包</source>
        <translation>Étape 1
Veuillez télécharger le paquet de mise à jour correspondant sur le site officiel.</translation>
    </message>
    <message>
        <source>仅适用于设备信息如右图所示的设备
路径：设置&gt;系统设置&gt;设备信息</source>
        <translation>Uniquement pour les appareils dont les informations correspondent à l’image de droite.
Chemin : Paramètres &gt; Paramètres système &gt; Informations sur l’appareil</translation>
    </message>
    <message>
        <source>取消1</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>下一步</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>步骤二
连接设备，升级过程中请勿断开链接</source>
        <translation>Étape 2
Connectez l’appareil et ne le déconnectez pas pendant la mise à jour.</translation>
    </message>
    <message>
        <source>上一步</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>请连接设备</source>
        <translation>Connecter l’appareil</translation>
    </message>
    <message>
        <source>步骤三
上传从官网下载的固件包</source>
        <translation>Étape 3
Chargez le paquet de micrologiciel téléchargé sur le site officiel.</translation>
    </message>
    <message>
        <source>上传固件包</source>
        <translation>Charger</translation>
    </message>
    <message>
        <source>选择文件</source>
        <translation>Choisir un fichier</translation>
    </message>
    <message>
        <source>所有文件 (*.zip)</source>
        <translation>Tous les fichiers (*.zip)</translation>
    </message>
    <message>
        <source>固件更新中...</source>
        <translation>Mise à jour en cours...</translation>
    </message>
    <message>
        <source>固件包解压失败！</source>
        <translation>La décompression du paquet de micrologiciel a échoué.</translation>
    </message>
    <message>
        <source>固件包校验失败！</source>
        <translation>La vérification du paquet de micrologiciel a échoué.</translation>
    </message>
    <message>
        <source>设备未连接！</source>
        <translation>L’appareil n’est pas connecté.</translation>
    </message>
    <message>
        <source>设备连接异常！</source>
        <translation>La connexion à l’appareil est anormale.</translation>
    </message>
    <message>
        <source>升级数据异常，请重新插拔设备再升级！</source>
        <translation>Données de mise à jour erronées. Veuillez débrancher puis rebrancher l’appareil avant de relancer la mise à jour.</translation>
    </message>
    <message>
        <source>固件升级文件缺失！</source>
        <translation>Le fichier de mise à jour du micrologiciel est manquant.</translation>
    </message>
    <message>
        <source>固件更新中.</source>
        <translation>Mise à jour en cours.</translation>
    </message>
    <message>
        <source>固件更新中..</source>
        <translation>Mise à jour en cours..</translation>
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
        <translation>Distance de fusion</translation>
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
        <translation>Importer un logo</translation>
    </message>
    <message>
        <source>请选择小于 5MB 的 PNG、JPG 、bmp的文件格式</source>
        <translation>Choisissez un fichier PNG, JPG ou BMP de moins de 5 Mo.</translation>
    </message>
    <message>
        <source>添加热成像</source>
        <translation>Ajouter une image thermique</translation>
    </message>
    <message>
        <source>添加图片</source>
        <translation>Ajouter une image</translation>
    </message>
    <message>
        <source>替换</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>图片加载中…</source>
        <translation>Chargement de l’image…</translation>
    </message>
</context>
<context>
    <name>QMeasureMenuItemWidget</name>
    <message>
        <source>发射率</source>
        <translation>Émissivité</translation>
    </message>
    <message>
        <source>环境温度</source>
        <translation>Température ambiante</translation>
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
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>人体皮肤</source>
        <translation>Peau humaine</translation>
    </message>
    <message>
        <source>印刷电路板</source>
        <translation>Circuit imprimé</translation>
    </message>
    <message>
        <source>水泥混凝土</source>
        <translation>Béton de ciment</translation>
    </message>
    <message>
        <source>陶瓷</source>
        <translation>Céramique</translation>
    </message>
    <message>
        <source>橡胶</source>
        <translation>Caoutchouc</translation>
    </message>
    <message>
        <source>油漆</source>
        <translation>Peinture</translation>
    </message>
    <message>
        <source>木材</source>
        <translation>Bois</translation>
    </message>
    <message>
        <source>沥青</source>
        <translation>Asphalte</translation>
    </message>
    <message>
        <source>砖</source>
        <translation>Brique</translation>
    </message>
    <message>
        <source>沙</source>
        <translation>Sable</translation>
    </message>
    <message>
        <source>土壤</source>
        <translation>Sol</translation>
    </message>
    <message>
        <source>棉布</source>
        <translation>Tissu de coton</translation>
    </message>
    <message>
        <source>纸</source>
        <translation>Papier</translation>
    </message>
    <message>
        <source>水</source>
        <translation>Eau</translation>
    </message>
</context>
<context>
    <name>QMeasureParamEditDialog</name>
    <message>
        <source>自定义发射率</source>
        <translation>Émissivité personnalisée</translation>
    </message>
    <message>
        <source>请输入0.01～1的区间</source>
        <translation>Veuillez saisir une valeur comprise entre 0.01 et 1.</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>环境温度</source>
        <translation>Température ambiante</translation>
    </message>
    <message>
        <source>距离</source>
        <translation>Distance</translation>
    </message>
    <message>
        <source>请输入0.3m~5m的区间</source>
        <translation>Veuillez saisir une valeur comprise entre 0.3 m et 5 m.</translation>
    </message>
    <message>
        <source>请输入%1%2～%3%4的区间</source>
        <translation>Veuillez saisir une valeur comprise entre %1%2 et %3%4.</translation>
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
        <translation>Analyse hors ligne</translation>
    </message>
    <message>
        <source>图片</source>
        <translation>Photo</translation>
    </message>
    <message>
        <source>视频</source>
        <translation>Vidéos</translation>
    </message>
    <message>
        <source>暂无图片</source>
        <translation>Aucune photo</translation>
    </message>
    <message>
        <source>暂无视频</source>
        <translation>Aucune vidéo</translation>
    </message>
    <message>
        <source>暂无离线文件</source>
        <translation>Aucun fichier hors ligne</translation>
    </message>
    <message>
        <source>请在素材库中选择文件</source>
        <translation>Veuillez choisir des fichiers dans la médiathèque.</translation>
    </message>
    <message>
        <source>区域温度 ℃</source>
        <translation>Température de la zone ℃</translation>
    </message>
    <message>
        <source>对比分析</source>
        <translation>Comparaison</translation>
    </message>
    <message>
        <source>区域温度 %1</source>
        <translation>Température de la zone %1</translation>
    </message>
    <message>
        <source>区域温度 %1(%2)</source>
        <translation>Température de la zone %1(%2)</translation>
    </message>
    <message>
        <source>导入文件成功</source>
        <translation>Fichiers importés</translation>
    </message>
    <message>
        <source>没有新文件导入</source>
        <translation>Aucun nouveau fichier à importer</translation>
    </message>
    <message>
        <source>图片加载失败</source>
        <translation>La photo n’a pas pu être chargée.</translation>
    </message>
    <message>
        <source>暂不支持视频的对比分析，请更换为图片素材</source>
        <translation>La comparaison de vidéos n’est pas encore prise en charge. Veuillez choisir une photo.</translation>
    </message>
    <message>
        <source>图片保存成功</source>
        <translation>Photo enregistrée</translation>
    </message>
    <message>
        <source>图片保存失败</source>
        <translation>La photo n’a pas pu être enregistrée.</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>当前图片没有温度数据</source>
        <translation>Cette photo ne contient aucune donnée de température.</translation>
    </message>
    <message>
        <source>请选择保存目录</source>
        <translation>Veuillez choisir un dossier d’enregistrement.</translation>
    </message>
    <message>
        <source>导出成功</source>
        <translation>Exportation réussie</translation>
    </message>
    <message>
        <source>导出失败</source>
        <translation>Échec de l’exportation</translation>
    </message>
    <message>
        <source>是否保存对“%1”的更改？</source>
        <translation>Voulez-vous enregistrer les modifications apportées à « %1 » ?</translation>
    </message>
    <message>
        <source>视频加载失败</source>
        <translation>Impossible de charger la vidéo</translation>
    </message>
    <message>
        <source>“%1”为只读文件，无法保存，请另存为</source>
        <translation>« %1 » est en lecture seule et ne peut pas être remplacé ; enregistrez-le sous un nouveau nom</translation>
    </message>
    <message>
        <source>“%1”已被删除或移走，请选择保存的位置</source>
        <translation>« %1 » a été supprimé ou déplacé ; choisissez où l’enregistrer</translation>
    </message>
    <message>
        <source>找不到图片文件</source>
        <translation>Fichier de la photo introuvable</translation>
    </message>
    <message>
        <source>请在列表中选择其他文件</source>
        <translation>Veuillez choisir un autre fichier dans la liste.</translation>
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
        <translation>Analyse en direct</translation>
    </message>
    <message>
        <source>暂无在线设备，请先连接设备</source>
        <translation>Aucune caméra connectée. Veuillez d’abord connecter une caméra.</translation>
    </message>
    <message>
        <source>暂无在线设备</source>
        <translation>Aucune caméra connectée</translation>
    </message>
    <message>
        <source>请先连接在线设备即可在线分析</source>
        <translation>Connectez une caméra pour lancer l’analyse en direct.</translation>
    </message>
    <message>
        <source>设备正在加载中...</source>
        <translation>Chargement de la caméra...</translation>
    </message>
    <message>
        <source>伪彩</source>
        <translation>Palette</translation>
    </message>
    <message>
        <source>白热</source>
        <translation>Blanc chaud</translation>
    </message>
    <message>
        <source>区域温度 ℃</source>
        <translation>Température de la zone ℃</translation>
    </message>
    <message>
        <source>对比分析</source>
        <translation>Comparaison</translation>
    </message>
    <message>
        <source>彩虹</source>
        <translation>Arc-en-ciel</translation>
    </message>
    <message>
        <source>丛林</source>
        <translation>Jungle</translation>
    </message>
    <message>
        <source>黑热</source>
        <translation>Noir chaud</translation>
    </message>
    <message>
        <source>红热</source>
        <translation>Rouge chaud</translation>
    </message>
    <message>
        <source>极光</source>
        <translation>Arctique</translation>
    </message>
    <message>
        <source>金光</source>
        <translation>Rouge doré</translation>
    </message>
    <message>
        <source>铁红</source>
        <translation>Fer</translation>
    </message>
    <message>
        <source>微光</source>
        <translation>Lueur</translation>
    </message>
    <message>
        <source>医疗</source>
        <translation>Médical</translation>
    </message>
    <message>
        <source>暂不支持视频的对比分析，请更换为图片素材</source>
        <translation>La comparaison de vidéos n’est pas encore prise en charge. Veuillez choisir une photo.</translation>
    </message>
    <message>
        <source>区域温度 %1</source>
        <translation>Température de la zone %1</translation>
    </message>
    <message>
        <source>区域温度 %1(%2)</source>
        <translation>Température de la zone %1(%2)</translation>
    </message>
    <message>
        <source>设备正在加载中.</source>
        <translation>Chargement de la caméra.</translation>
    </message>
    <message>
        <source>设备正在加载中..</source>
        <translation>Chargement de la caméra..</translation>
    </message>
    <message>
        <source>设备视频流中断，请重新连接设备</source>
        <translation>La caméra n’envoie plus d’images. Veuillez reconnecter la caméra.</translation>
    </message>
    <message>
        <source>拍照失败</source>
        <translation>La prise de photo a échoué.</translation>
    </message>
    <message>
        <source>图片已保存到素材库“Photo”</source>
        <translation>Photo enregistrée dans le dossier « Photo » de la médiathèque</translation>
    </message>
    <message>
        <source>视频已保存到素材库“Photo”</source>
        <translation>Vidéo enregistrée dans le dossier « Photo » de la médiathèque</translation>
    </message>
    <message>
        <source>录像失败</source>
        <translation>L’enregistrement vidéo a échoué.</translation>
    </message>
    <message>
        <source>手动快门</source>
        <translation>Obturateur manuel</translation>
    </message>
    <message>
        <source>手动快门失败</source>
        <translation>L’obturateur manuel a échoué.</translation>
    </message>
    <message>
        <source>切换测温档位失败</source>
        <translation>Le changement de plage de mesure a échoué.</translation>
    </message>
    <message>
        <source>切换高温</source>
        <translation>Passage à la plage de mesure haute</translation>
    </message>
    <message>
        <source>切换低温</source>
        <translation>Passage à la plage de mesure basse</translation>
    </message>
    <message>
        <source>请勿频繁操作</source>
        <translation>Veuillez patienter avant de répéter l’opération.</translation>
    </message>
    <message>
        <source>相机登录未配置</source>
        <translation>La connexion de la caméra n’est pas configurée</translation>
    </message>
    <message>
        <source>请重新安装软件以恢复相机的登录设置</source>
        <translation>Réinstallez le programme pour rétablir la connexion de la caméra</translation>
    </message>
    <message>
        <source>缺少温度校正表，温度未经校正</source>
        <translation>Tables de correction de température manquantes ; températures non corrigées</translation>
    </message>
    <message>
        <source>相机驱动文件缺失</source>
        <translation>Le fichier du pilote de la caméra est manquant</translation>
    </message>
    <message>
        <source>请重新安装软件以恢复文件 %1</source>
        <translation>Réinstallez le programme pour rétablir %1</translation>
    </message>
    <message>
        <source>程序文件夹路径过长</source>
        <translation>Le chemin du dossier du programme est trop long</translation>
    </message>
    <message>
        <source>请将软件安装到路径不超过 %1 字节的文件夹</source>
        <translation>Installez le programme dans un dossier dont le chemin ne dépasse pas %1 octets</translation>
    </message>
    <message>
        <source>相机驱动文件缺失：%1</source>
        <translation>Fichier du pilote de la caméra manquant : %1</translation>
    </message>
    <message>
        <source>程序文件夹路径过长，此相机最多支持 %1 字节</source>
        <translation>Le chemin du dossier du programme est trop long pour cette caméra (%1 octets au plus)</translation>
    </message>
    <message>
        <source>相机驱动文件无法加载</source>
        <translation>Le fichier du pilote de la caméra ne peut pas être chargé</translation>
    </message>
    <message>
        <source>相机驱动文件无法加载：%1</source>
        <translation>Impossible de charger le fichier du pilote de la caméra : %1</translation>
    </message>
    <message>
        <source>相机无法打开</source>
        <translation>Impossible d’ouvrir la caméra</translation>
    </message>
    <message>
        <source>相机未响应登录</source>
        <translation>La caméra ne répond pas à la connexion</translation>
    </message>
    <message>
        <source>请拔下相机后重新连接</source>
        <translation>Débranchez la caméra puis rebranchez-la</translation>
    </message>
    <message>
        <source>相机未响应登录，请拔下相机后重新连接</source>
        <translation>La caméra ne répond pas à la connexion ; débranchez-la puis rebranchez-la</translation>
    </message>
    <message>
        <source>已跳过无法打开的相机 %1：%2</source>
        <translation>%1 a été ignorée, elle ne peut pas être ouverte : %2</translation>
    </message>
    <message>
        <source>切换伪彩失败</source>
        <translation>Le changement de palette a échoué.</translation>
    </message>
    <message>
        <source>视频已保存到素材库“Photo”，但未能写入时长，仍可播放</source>
        <translation>Vidéo enregistrée dans le dossier « Photo » de la médiathèque sans sa durée ; elle reste lisible</translation>
    </message>
    <message>
        <source>相机未激活</source>
        <translation>La caméra n'est pas activée</translation>
    </message>
    <message>
        <source>相机登录密码错误</source>
        <translation>Mot de passe de connexion de la caméra incorrect</translation>
    </message>
    <message>
        <source>相机登录已锁定 %1 秒</source>
        <translation>La connexion de la caméra est verrouillée pendant %1 s</translation>
    </message>
    <message>
        <source>相机拒绝登录</source>
        <translation>La caméra a refusé la connexion</translation>
    </message>
    <message>
        <source>请先激活相机后重新连接</source>
        <translation>Activez la caméra, puis rebranchez-la</translation>
    </message>
    <message>
        <source>请检查相机的登录密码设置后重新连接相机</source>
        <translation>Vérifiez le réglage du mot de passe de connexion de la caméra, puis rebranchez la caméra</translation>
    </message>
    <message>
        <source>请在锁定结束后重新连接相机</source>
        <translation>Rebranchez la caméra une fois le verrouillage terminé</translation>
    </message>
    <message>
        <source>登陆错误：请先激活设备</source>
        <translation>Erreur de connexion : activez d'abord l'appareil</translation>
    </message>
    <message>
        <source>用户名密码错误!还剩%1次尝试机会</source>
        <translation>Nom d'utilisateur ou mot de passe incorrect ! %1 tentatives restantes</translation>
    </message>
    <message>
        <source>用户被锁定，剩余锁定时间%1秒</source>
        <translation>L'utilisateur est verrouillé, temps de verrouillage restant : %1 s</translation>
    </message>
    <message>
        <source>相机拒绝登录，请拔下相机后重新连接</source>
        <translation>La caméra a refusé la connexion ; débranchez-la puis rebranchez-la</translation>
    </message>
    <message>
        <source>相机画面停止，已重新启动相机</source>
        <translation>La caméra n’envoyait plus d’images et a été redémarrée</translation>
    </message>
    <message>
        <source>相机视频流中断，正在重新打开相机</source>
        <translation>Le flux de la caméra s’est interrompu ; réouverture de la caméra</translation>
    </message>
    <message>
        <source>正在关闭上一台相机...</source>
        <translation>Fermeture de la caméra précédente...</translation>
    </message>
    <message>
        <source>视频已保存到素材库“Photo”，但磁盘写入过慢，丢失了 %1 帧画面</source>
        <translation>Vidéo enregistrée dans le dossier « Photo » de la médiathèque, mais le disque était trop lent : %1 images perdues</translation>
    </message>
    <message>
        <source>相机的双光标定不可用，融合模式和可见光模式已关闭</source>
        <translation>L’étalonnage bispectral est inutilisable ; les modes fusionnés et le mode visible sont désactivés</translation>
    </message>
    <message>
        <source>录像失败，已录下的部分保存在素材库“Photo”：%1</source>
        <translation>L’enregistrement vidéo a échoué ; la partie enregistrée se trouve dans le dossier « Photo » de la médiathèque : %1</translation>
    </message>
    <message>
        <source>温度校正文件无法使用：%1，温度未经校正</source>
        <translation>Le fichier de correction de température %1 est inutilisable ; températures non corrigées</translation>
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
        <translation>Bispectral 1</translation>
    </message>
    <message>
        <source>双光2</source>
        <translation>Bispectral 2</translation>
    </message>
    <message>
        <source>红外</source>
        <translation>Infrarouge</translation>
    </message>
    <message>
        <source>可见光</source>
        <translation>Visible</translation>
    </message>
    <message>
        <source>配准</source>
        <translation>Alignement</translation>
    </message>
</context>
<context>
    <name>QReportEditorDialog</name>
    <message>
        <source>报告编辑器</source>
        <translation>Éditeur de rapports</translation>
    </message>
    <message>
        <source>删除元素</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Enreg.</translation>
    </message>
    <message>
        <source>导出文档</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>元素</source>
        <translation>Élément</translation>
    </message>
    <message>
        <source>图像</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>红外图</source>
        <translation>Image thermique</translation>
    </message>
    <message>
        <source>图片</source>
        <translation>Photo</translation>
    </message>
    <message>
        <source>文字</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>标题</source>
        <translation>Titre 1</translation>
    </message>
    <message>
        <source>副标题</source>
        <translation>Titre 2</translation>
    </message>
    <message>
        <source>正文</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>图表</source>
        <translation>Graphique</translation>
    </message>
    <message>
        <source>柱状图</source>
        <translation>Histogramme</translation>
    </message>
    <message>
        <source>折线图</source>
        <translation>Courbes</translation>
    </message>
    <message>
        <source>表格</source>
        <translation>Tableau</translation>
    </message>
    <message>
        <source>温度信息</source>
        <translation>Températures</translation>
    </message>
    <message>
        <source>环境参数</source>
        <translation>Param. ambiants</translation>
    </message>
    <message>
        <source>设备信息</source>
        <translation>Infos appareil</translation>
    </message>
    <message>
        <source>页面设置</source>
        <translation>Mise en page</translation>
    </message>
    <message>
        <source>标题1</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>热成像</source>
        <translation>Image thermique</translation>
    </message>
    <message>
        <source>字体设置</source>
        <translation>Police</translation>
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
        <translation>Alignement</translation>
    </message>
    <message>
        <source>关联热成像</source>
        <translation>Lier une image thermique</translation>
    </message>
    <message>
        <source>请选择</source>
        <translation>Sélectionner</translation>
    </message>
    <message>
        <source>请选择区域</source>
        <translation>Sélectionner une zone</translation>
    </message>
    <message>
        <source>显示表头</source>
        <translation>Afficher l’en-tête</translation>
    </message>
    <message>
        <source>最高温</source>
        <translation>Max.</translation>
    </message>
    <message>
        <source>平均温</source>
        <translation>Moy.</translation>
    </message>
    <message>
        <source>最低温</source>
        <translation>Min.</translation>
    </message>
    <message>
        <source>发射率</source>
        <translation>Émissivité</translation>
    </message>
    <message>
        <source>环境温度</source>
        <translation>Température ambiante</translation>
    </message>
    <message>
        <source>距离</source>
        <translation>Distance</translation>
    </message>
    <message>
        <source>设备型号</source>
        <translation>Modèle de l’appareil</translation>
    </message>
    <message>
        <source>分辨率</source>
        <translation>Résolution</translation>
    </message>
    <message>
        <source>时间</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>文件打开失败</source>
        <translation>Le fichier n’a pas pu être ouvert.</translation>
    </message>
    <message>
        <source>已存在相同的名称，请更换名称</source>
        <translation>Ce nom existe déjà. Veuillez en choisir un autre.</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Échec de l’enregistrement</translation>
    </message>
    <message>
        <source>是否保存对“%1”的更改？</source>
        <translation>Voulez-vous enregistrer les modifications apportées à « %1 » ?</translation>
    </message>
    <message>
        <source>PDF文件 (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
    <message>
        <source>导出失败</source>
        <translation>Échec de l’exportation</translation>
    </message>
    <message>
        <source>导出成功</source>
        <translation>Exportation réussie</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Enregistré</translation>
    </message>
    <message>
        <source>选择图片</source>
        <translation>Insérer une image</translation>
    </message>
    <message>
        <source>图片文件 (*.png *.jpg *.jpeg *.bmp)</source>
        <translation>Images (*.png *.jpg *.jpeg *.bmp)</translation>
    </message>
    <message>
        <source>文件中的图片过大，无法打开</source>
        <translation>Les images de ce fichier sont trop volumineuses pour l’ouvrir.</translation>
    </message>
    <message>
        <source>已保存，但未能保存封面图片</source>
        <translation>Enregistré sans image de couverture</translation>
    </message>
    <message>
        <source>文件中有部分内容无法读取，保存覆盖此文件将丢失这些内容</source>
        <translation>Certaines parties de ce fichier n’ont pas pu être lues ; elles seraient perdues en l’écrasant</translation>
    </message>
    <message>
        <source>“%1”中有部分内容无法读取，保存将覆盖此文件并丢失这些内容；“另存为”可保留原文件。是否保存？</source>
        <translation>Certaines parties de « %1 » n’ont pas pu être lues. Enregistrer remplace le fichier et les perd ; « Enregistrer sous » conserve l’original. Enregistrer ?</translation>
    </message>
    <message>
        <source>模板中有部分内容无法读取，新报告中不含这些内容</source>
        <translation>Certaines parties du modèle n’ont pas pu être lues ; le nouveau rapport ne les contient pas</translation>
    </message>
    <message>
        <source>保存失败：文件为只读</source>
        <translation>Échec de l’enregistrement : le fichier est en lecture seule</translation>
    </message>
    <message>
        <source>图片过大，无法使用</source>
        <translation>L’image est trop grande pour être utilisée</translation>
    </message>
    <message>
        <source>图片无法读取，无法使用</source>
        <translation>L’image est illisible et n’est pas utilisée</translation>
    </message>
    <message>
        <source>文件过大，无法打开</source>
        <translation>Le fichier est trop volumineux pour être ouvert</translation>
    </message>
    <message>
        <source>照片无法读取，请重新选择</source>
        <translation>La photo ne peut pas être lue. Veuillez sélectionner à nouveau.</translation>
    </message>
    <message>
        <source>报告最多可含%1个元素</source>
        <translation>Un rapport contient au plus %1 éléments</translation>
    </message>
    <message>
        <source>正在读取...</source>
        <translation>Lecture...</translation>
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
        <translation>Double-cliquez pour modifier le titre 1</translation>
    </message>
    <message>
        <source>双击编辑副标题</source>
        <translation>Double-cliquez pour modifier le titre 2</translation>
    </message>
    <message>
        <source>双击编辑正文</source>
        <translation>Double-cliquez pour modifier le corps de texte</translation>
    </message>
    <message>
        <source>源自: </source>
        <translation>Source : </translation>
    </message>
</context>
<context>
    <name>QReportPdfFileDialog</name>
    <message>
        <source>名称过长</source>
        <translation>Le nom est trop long.</translation>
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
        <translation>Veuillez d’abord insérer une image thermique.</translation>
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
        <translation>Le service de mise à jour n'a pas répondu en %1 s</translation>
    </message>
    <message>
        <source>更新服务的应答无法识别</source>
        <translation>La réponse du service de mise à jour est illisible</translation>
    </message>
    <message>
        <source>更新服务返回错误%1</source>
        <translation>Le service de mise à jour a répondu par l'erreur %1</translation>
    </message>
    <message>
        <source>更新服务以HTTP状态%1应答</source>
        <translation>Le service de mise à jour a répondu avec le statut HTTP %1</translation>
    </message>
    <message>
        <source>更新服务以HTTP状态%1（%2）应答</source>
        <translation>Le service de mise à jour a répondu avec le statut HTTP %1 (%2)</translation>
    </message>
    <message>
        <source>更新服务拒绝了连接</source>
        <translation>Le service de mise à jour a refusé la connexion</translation>
    </message>
    <message>
        <source>更新服务在应答前关闭了连接</source>
        <translation>Le service de mise à jour a fermé la connexion avant de répondre</translation>
    </message>
    <message>
        <source>找不到更新服务的服务器</source>
        <translation>Le serveur du service de mise à jour est introuvable</translation>
    </message>
    <message>
        <source>连接更新服务超时</source>
        <translation>La connexion au service de mise à jour a expiré</translation>
    </message>
    <message>
        <source>无法与更新服务建立安全连接（证书不受信任或无效）</source>
        <translation>Impossible d'établir une connexion sécurisée avec le service de mise à jour (son certificat n'est pas fiable ou pas valide)</translation>
    </message>
    <message>
        <source>网络不可用</source>
        <translation>Le réseau n'est pas disponible</translation>
    </message>
    <message>
        <source>代理服务器出错（%1）</source>
        <translation>Erreur du serveur proxy (%1)</translation>
    </message>
    <message>
        <source>网络错误（%1）</source>
        <translation>Erreur réseau (%1)</translation>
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
        <translation>Paramètres de mesure</translation>
    </message>
    <message>
        <source>软件更新</source>
        <translation>Mise à jour du logiciel</translation>
    </message>
    <message>
        <source>固件更新</source>
        <translation>Mise à jour du micrologiciel</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>使用帮助</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>温度单位</source>
        <translation>Unité de température</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>当前软件有新版本，请到官网下载最新版本！</source>
        <translation>Une nouvelle version du logiciel est disponible. Veuillez télécharger la dernière version sur le site officiel.</translation>
    </message>
    <message>
        <source>当前软件是最新版本，无需更新！</source>
        <translation>Le logiciel est à jour, aucune mise à jour n’est nécessaire.</translation>
    </message>
    <message>
        <source>未设置更新服务，未检查更新。</source>
        <translation>Aucun service de mise à jour n’est configuré, rien n’a donc été vérifié.</translation>
    </message>
    <message>
        <source>更新服务的设置不完整，缺少%1，未检查更新。</source>
        <translation>Le service de mise à jour n’est pas entièrement configuré (il manque %1), rien n’a donc été vérifié.</translation>
    </message>
    <message>
        <source>检查更新失败：%1</source>
        <translation>La recherche de mises à jour a échoué : %1</translation>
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
        <translation>Temp. de la zone ℃ (fichier)</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>最高</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>平均</source>
        <translation>Moy</translation>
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
        <translation>Choisir un modèle</translation>
    </message>
    <message>
        <source>新建空白</source>
        <translation>Vierge</translation>
    </message>
    <message>
        <source>我的模板</source>
        <translation>Mes modèles</translation>
    </message>
</context>
<context>
    <name>QTipMessageBoxByER</name>
    <message>
        <source>重命名</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>取消1</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>确定1</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>不保存</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Enreg.</translation>
    </message>
    <message>
        <source>另存为报告</source>
        <translation>Sauver en rapport</translation>
    </message>
    <message>
        <source>请输入文件名称</source>
        <translation>Veuillez saisir le nom du fichier.</translation>
    </message>
    <message>
        <source>文件位置</source>
        <translation>Emplacement</translation>
    </message>
    <message>
        <source>另存为模板</source>
        <translation>Sauver en modèle</translation>
    </message>
    <message>
        <source>首页/报告/模板/</source>
        <translation>Accueil/Rapports/Modèles/</translation>
    </message>
    <message>
        <source>首页/报告/报告/</source>
        <translation>Accueil/Rapports/Rapports/</translation>
    </message>
    <message>
        <source>名称过长</source>
        <translation>Le nom est trop long.</translation>
    </message>
    <message>
        <source>文件名无效</source>
        <translation>Nom de fichier non valide</translation>
    </message>
</context>
<context>
    <name>QUpgradeProgressBar</name>
    <message>
        <source>正在上传 0%</source>
        <translation>Chargement 0%</translation>
    </message>
    <message>
        <source>正在上传 %1%</source>
        <translation>Chargement %1%</translation>
    </message>
</context>
<context>
    <name>QUpgradeTip</name>
    <message>
        <source>固件更新</source>
        <translation>Mise à jour du micrologiciel</translation>
    </message>
    <message>
        <source>固件更新成功</source>
        <translation>Mise à jour réussie</translation>
    </message>
    <message>
        <source>升级成功，快去体验新变化</source>
        <translation>La mise à jour du micrologiciel a réussi. Découvrez dès maintenant les nouveautés.</translation>
    </message>
    <message>
        <source>我知道了</source>
        <translation>J’ai compris</translation>
    </message>
    <message>
        <source>固件更新失败</source>
        <translation>Échec de la mise à jour</translation>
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
        <translation>Capturer</translation>
    </message>
    <message>
        <source>录像</source>
        <translation>Filmer</translation>
    </message>
    <message>
        <source>手动快门</source>
        <translation>Obturateur manuel</translation>
    </message>
    <message>
        <source>切换测温档位</source>
        <translation>Changer la plage de mesure</translation>
    </message>
    <message>
        <source>图像模式</source>
        <translation>Mode d’image</translation>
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
        <translation>Ajouter un fichier à comparer</translation>
    </message>
    <message>
        <source>全屏</source>
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>对比分析</source>
        <translation>Comparaison</translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <source>设置文件无法读取，已另存为 %1</source>
        <translation>Le fichier de paramètres est illisible ; il a été conservé sous le nom %1</translation>
    </message>
    <message>
        <source>已使用默认设置</source>
        <translation>Paramètres par défaut utilisés</translation>
    </message>
    <message>
        <source>已使用可读取的设置</source>
        <translation>Paramètres lisibles utilisés</translation>
    </message>
    <message>
        <source>设置文件无法读取，也无法另存；更改的设置不会保留</source>
        <translation>Le fichier de paramètres est illisible et n'a pas pu être copié ; les modifications ne seront pas conservées</translation>
    </message>
    <message>
        <source>设置文件无法读取；更改的设置不会保留</source>
        <translation>Le fichier de paramètres est illisible ; les modifications ne seront pas conservées</translation>
    </message>
    <message>
        <source>设置无法保存</source>
        <translation>Impossible d'enregistrer les paramètres</translation>
    </message>
    <message>
        <source>设置文件无法写入；更改的设置不会保留</source>
        <translation>Impossible d'écrire le fichier de paramètres ; les modifications ne seront pas conservées</translation>
    </message>
    <message>
        <source>录像已恢复</source>
        <translation>Enregistrements récupérés</translation>
    </message>
    <message>
        <source>上次运行中断的录像已完成，保存在素材库“Photo”：%1</source>
        <translation>Les enregistrements interrompus lors de la dernière fermeture du programme ont été terminés et se trouvent dans le dossier « Photo » de la médiathèque : %1</translation>
    </message>
    <message>
        <source>单实例保护已关闭</source>
        <translation>La protection d'instance unique est désactivée</translation>
    </message>
    <message>
        <source>实例文件夹 %1 无法使用，本次启动无法阻止程序同时运行多次</source>
        <translation>Le dossier d'instance %1 ne peut pas être utilisé : ce démarrage ne peut pas empêcher le programme de s'exécuter plusieurs fois en même temps</translation>
    </message>
    <message>
        <source>上次运行中断、没有可用内容的录像文件已删除：%1</source>
        <translation>Les fichiers d’enregistrement interrompus lors de la dernière fermeture du programme, sans contenu utilisable, ont été supprimés : %1</translation>
    </message>
    <message>
        <source>上次运行中断的录像无法读取或无法完成，已原样保留：%1</source>
        <translation>Les enregistrements interrompus lors de la dernière fermeture du programme n’ont pu être ni lus ni terminés et sont conservés tels quels : %1</translation>
    </message>
    <message>
        <source>中断的录像</source>
        <translation>Enregistrements interrompus</translation>
    </message>
    <message>
        <source>不保存日志</source>
        <translation>Aucun journal n'est conservé</translation>
    </message>
    <message>
        <source>日志文件 %1 无法使用，本次运行不保存日志</source>
        <translation>Le fichier journal %1 ne peut pas être utilisé : cette exécution ne conserve aucun journal</translation>
    </message>
    <message>
        <source>打开文件夹</source>
        <translation>Ouvrir le dossier</translation>
    </message>
    <message>
        <source>未找到文件管理器，无法打开文件夹</source>
        <translation>Aucun gestionnaire de fichiers trouvé pour ouvrir le dossier.</translation>
    </message>
    <message>
        <source>设置文件为只读；更改的设置不会保留</source>
        <translation>Le fichier de paramètres est en lecture seule ; les modifications ne seront pas conservées</translation>
    </message>
    <message>
        <source>设置文件中的设置过多，已另存为 %1</source>
        <translation>Le fichier de paramètres contient trop de paramètres ; il a été conservé sous le nom %1</translation>
    </message>
    <message>
        <source>设置文件过大，无法读取；更改的设置不会保留</source>
        <translation>Le fichier de paramètres est trop volumineux pour être lu ; les modifications ne seront pas conservées</translation>
    </message>
</context>
<context>
    <name>TempDataCsvFile</name>
    <message>
        <source>文件名称</source>
        <translation>Nom du fichier</translation>
    </message>
    <message>
        <source>单位(%1)</source>
        <translation>Unité (%1)</translation>
    </message>
    <message>
        <source>区域名称</source>
        <translation>Nom de la zone</translation>
    </message>
    <message>
        <source>最高温</source>
        <translation>Max.</translation>
    </message>
    <message>
        <source>平均温</source>
        <translation>Moy.</translation>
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
        <translation>Voulez-vous vraiment supprimer ce fichier ?</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>重命名</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>确定关闭软件？</source>
        <translation>Voulez-vous vraiment fermer le logiciel ?</translation>
    </message>
    <message>
        <source>确定删除%1文件？</source>
        <translation>Voulez-vous vraiment supprimer ces %1 fichiers ?</translation>
    </message>
    <message>
        <source>该文件删除后不可恢复</source>
        <translation>Une fois supprimé, le fichier ne pourra pas être restauré.</translation>
    </message>
    <message>
        <source>这%1个文件删除后不可恢复</source>
        <translation>Une fois supprimés, ces %1 fichiers ne pourront pas être restaurés.</translation>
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
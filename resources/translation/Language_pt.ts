<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="zh_CN">
<context>
    <name>AppWidget</name>
    <message>
        <source>Mirelo 2.0</source>
        <translation>Mirelo 2.0</translation>
    </message>
    <message>
        <source>选择</source>
        <translation>Selecionar</translation>
    </message>
    <message>
        <source>鼠标跟随</source>
        <translation>Temperatura do cursor</translation>
    </message>
    <message>
        <source>点</source>
        <translation>Ponto</translation>
    </message>
    <message>
        <source>线</source>
        <translation>Linha</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>Retângulo</translation>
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
        <translation>Ampliar</translation>
    </message>
    <message>
        <source>缩小</source>
        <translation>Reduzir</translation>
    </message>
    <message>
        <source>对比分析</source>
        <translation>Comparação</translation>
    </message>
    <message>
        <source>旋转</source>
        <translation>Girar</translation>
    </message>
    <message>
        <source>左右镜像</source>
        <translation>Inverter horizontalmente</translation>
    </message>
    <message>
        <source>上下镜像</source>
        <translation>Inverter verticalmente</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Salvar como</translation>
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
        <translation>Análise 3D</translation>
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
        <translation>Fechar</translation>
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
        <translation>Câmara ligada</translation>
    </message>
    <message>
        <source>新连接的相机</source>
        <translation>Nova câmara</translation>
    </message>
    <message>
        <source>新连接的相机正在等待上一台相机释放驱动</source>
        <translation>A nova câmara aguarda que a câmara anterior liberte o seu controlador</translation>
    </message>
    <message>
        <source>此相机正在等待上一台相机释放驱动</source>
        <translation>Esta câmara aguarda que a câmara anterior liberte o controlador</translation>
    </message>
    <message>
        <source>相机驱动文件缺失：%1</source>
        <translation>Arquivo do driver da câmera faltando: %1</translation>
    </message>
    <message>
        <source>相机驱动文件无法加载：%1</source>
        <translation>Não é possível carregar o arquivo do driver da câmera: %1</translation>
    </message>
    <message>
        <source>同系列的多台相机同时连接，无法区分，请拔下其中一台后重新连接</source>
        <translation>Várias câmaras da mesma série foram ligadas em conjunto e não é possível distingui-las; desligue uma delas e volte a ligá-la</translation>
    </message>
    <message>
        <source>新连接的相机与另一台已连接的同名相机无法区分，请拔下其中一台</source>
        <translation>A nova câmara não se distingue de outra câmara ligada com o mesmo nome; desligue uma delas</translation>
    </message>
    <message>
        <source>此相机与另一台已连接的同名相机无法区分，请拔下其中一台</source>
        <translation>Esta câmara não se distingue de outra câmara ligada com o mesmo nome; desligue uma delas</translation>
    </message>
    <message>
        <source>无法读取新连接相机的型号，正在重试</source>
        <translation>Não foi possível ler o modelo da nova câmara; a tentar novamente</translation>
    </message>
    <message>
        <source>无法读取此相机的型号，正在重试</source>
        <translation>Não foi possível ler o modelo desta câmara; a tentar novamente</translation>
    </message>
    <message>
        <source>新连接的相机正在等待上一台相机关闭</source>
        <translation>A nova câmara aguarda que a câmara anterior seja fechada</translation>
    </message>
    <message>
        <source>此相机正在等待上一台相机关闭</source>
        <translation>Esta câmara aguarda que a câmara anterior seja fechada</translation>
    </message>
    <message>
        <source>新连接的相机正在等待正在使用的相机重新启动</source>
        <translation>A nova câmara aguarda que a câmara em uso reinicie</translation>
    </message>
    <message>
        <source>此相机正在等待正在使用的相机重新启动</source>
        <translation>Esta câmara aguarda que a câmara em uso reinicie</translation>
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
        <translation>Biblioteca de mídia</translation>
    </message>
    <message>
        <source>在线分析</source>
        <translation>Análise ao vivo</translation>
    </message>
    <message>
        <source>离线分析</source>
        <translation>Análise offline</translation>
    </message>
    <message>
        <source>报告</source>
        <translation>Relatórios</translation>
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
        <translation>Rotação</translation>
    </message>
    <message>
        <source>镜像方式</source>
        <translation>Espelhamento</translation>
    </message>
    <message>
        <source>距离</source>
        <translation>Distância</translation>
    </message>
    <message>
        <source>发射率</source>
        <translation>Emissividade</translation>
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
        <translation>modelo de câmara</translation>
    </message>
    <message>
        <source>。</source>
        <translation>. </translation>
    </message>
    <message>
        <source>图片的温度数据已损坏，读数低于绝对零度并高于相机的测温范围</source>
        <translation>Os dados de temperatura da foto estão danificados: as leituras estão abaixo do zero absoluto e acima da faixa de medição da câmara</translation>
    </message>
    <message>
        <source>图片的温度数据已损坏，读数低于绝对零度</source>
        <translation>Os dados de temperatura da foto estão danificados: as leituras estão abaixo do zero absoluto</translation>
    </message>
    <message>
        <source>图片的温度数据已损坏，读数高于相机的测温范围</source>
        <translation>Os dados de temperatura da foto estão danificados: as leituras estão acima da faixa de medição da câmara</translation>
    </message>
    <message>
        <source>图片未记录相机型号，已按 %1 读取</source>
        <translation>A foto não indica nenhum modelo de câmara; é lida como %1</translation>
    </message>
    <message>
        <source>图片的相机型号“%1”未知，已按 %2 读取</source>
        <translation>O modelo de câmara “%1” da foto é desconhecido; é lida como %2</translation>
    </message>
    <message>
        <source>图片的以下测温参数超出范围，已改用默认值：%1</source>
        <translation>Estes valores de medição da foto estavam fora do intervalo; são usados os valores padrão: %1</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>图片参数中有内容无法读取</source>
        <translation>Não foi possível ler parte dos parâmetros da foto</translation>
    </message>
    <message>
        <source>“%1”</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>其余内容</source>
        <translation>o resto</translation>
    </message>
    <message>
        <source>图片参数中以下内容无法读取：%1</source>
        <translation>Não foi possível ler estas partes dos parâmetros da foto: %1</translation>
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
        <translation>Esquerda</translation>
    </message>
    <message>
        <source>右视</source>
        <translation>Direita</translation>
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
        <translation>Entendi</translation>
    </message>
    <message>
        <source>当前版本号：%1</source>
        <translation>Versão atual: %1</translation>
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
        <translation>Branco quente</translation>
    </message>
    <message>
        <source>彩虹</source>
        <translation>Arco-íris</translation>
    </message>
    <message>
        <source>丛林</source>
        <translation>Selva</translation>
    </message>
    <message>
        <source>黑热</source>
        <translation>Preto quente</translation>
    </message>
    <message>
        <source>红热</source>
        <translation>Vermelho quente</translation>
    </message>
    <message>
        <source>极光</source>
        <translation>Ártico</translation>
    </message>
    <message>
        <source>金光</source>
        <translation>Vermelho dourado</translation>
    </message>
    <message>
        <source>铁红</source>
        <translation>Ferro</translation>
    </message>
    <message>
        <source>微光</source>
        <translation>Luz tênue</translation>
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
        <translation>Conecte o dispositivo e escolha a pasta da galeria dele, por exemplo “DCIM”.</translation>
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
        <translation>Biblioteca de mídia</translation>
    </message>
    <message>
        <source>这里还没有文件</source>
        <translation>Ainda não há arquivos aqui</translation>
    </message>
    <message>
        <source>暂无素材，请连接设备并选择设备图库文件夹例如“DCIM”</source>
        <translation>Ainda não há mídias. Conecte o dispositivo e escolha a pasta da galeria dele, por exemplo “DCIM”.</translation>
    </message>
    <message>
        <source>导入文件</source>
        <translation>Importar arquivos</translation>
    </message>
    <message>
        <source>导入分析</source>
        <translation>Analisar</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>选择文件夹</source>
        <translation>Selecionar pasta</translation>
    </message>
    <message>
        <source>文件夹已存在</source>
        <translation>A pasta já existe.</translation>
    </message>
    <message>
        <source>路径：%1</source>
        <translation>Caminho: %1</translation>
    </message>
    <message>
        <source>该路径不存在</source>
        <translation>Este caminho não existe.</translation>
    </message>
    <message>
        <source>刷新成功</source>
        <translation>Atualizado</translation>
    </message>
    <message>
        <source>刷新失败</source>
        <translation>Falha ao atualizar</translation>
    </message>
    <message>
        <source>%1个项目</source>
        <translation>Itens: %1</translation>
    </message>
    <message>
        <source>%1个项目 选中%2个项目</source>
        <translation>Itens: %1, selecionados: %2</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>重命名</source>
        <translation>Renomear</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>Selecionar tudo</translation>
    </message>
    <message>
        <source>排序</source>
        <translation>Ordenar</translation>
    </message>
    <message>
        <source>文件路径不存在，请刷新列表</source>
        <translation>O caminho do arquivo não existe mais. Atualize a lista.</translation>
    </message>
    <message>
        <source>复制成功</source>
        <translation>Copiado</translation>
    </message>
    <message>
        <source>文件名无效</source>
        <translation>Nome de arquivo inválido</translation>
    </message>
    <message>
        <source>这个名称已被使用</source>
        <translation>Este nome já está em uso.</translation>
    </message>
    <message>
        <source>重命名失败，正在录像中，文件被占用，请停止录像后再重命名</source>
        <translation>Falha ao renomear: o arquivo está sendo gravado e está em uso. Pare a gravação antes de renomeá-lo.</translation>
    </message>
    <message>
        <source>请退出离线分析再进行重命名</source>
        <translation>Feche o arquivo na análise offline antes de renomeá-lo.</translation>
    </message>
    <message>
        <source>正在录像中，文件被占用，请停止录像后再删除</source>
        <translation>O arquivo está sendo gravado e está em uso. Pare a gravação antes de excluí-lo.</translation>
    </message>
    <message>
        <source>文件正在离线分析，请将文件移出离线分析后再删除</source>
        <translation>O arquivo está aberto na análise offline. Remova-o da análise offline antes de excluí-lo.</translation>
    </message>
    <message>
        <source>删除成功</source>
        <translation>Excluído</translation>
    </message>
    <message>
        <source>删除失败，%1</source>
        <translation>Falha ao excluir: %1</translation>
    </message>
    <message>
        <source>文件在确认删除前已被更改，未删除</source>
        <translation>O arquivo foi alterado antes da confirmação e não foi excluído.</translation>
    </message>
</context>
<context>
    <name>QEditorChartItem</name>
    <message>
        <source>请选择</source>
        <translation>Selecione</translation>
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
        <translation>Selecione o marcador associado</translation>
    </message>
</context>
<context>
    <name>QEditorComboDialog</name>
    <message>
        <source>此红外图无标记区域</source>
        <translation>Esta imagem térmica não tem áreas marcadas.</translation>
    </message>
    <message>
        <source>请先插入红外图</source>
        <translation>Insira primeiro uma imagem térmica.</translation>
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
        <translation>Duplo clique para adicionar imagem térmica</translation>
    </message>
    <message>
        <source>双击添加图片</source>
        <translation>Duplo clique para adicionar imagem visível</translation>
    </message>
</context>
<context>
    <name>QEditorSaveDialog</name>
    <message>
        <source>另存为报告</source>
        <translation>Salvar como relatório</translation>
    </message>
    <message>
        <source>另存为模板</source>
        <translation>Salvar como modelo</translation>
    </message>
</context>
<context>
    <name>QEditorTableItem</name>
    <message>
        <source>请选择</source>
        <translation>Selecione</translation>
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
        <translation>Param. ambientais</translation>
    </message>
    <message>
        <source>设备信息</source>
        <translation>Dados do aparelho</translation>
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
        <translation>Méd.</translation>
    </message>
    <message>
        <source>最低温</source>
        <translation>Mín.</translation>
    </message>
    <message>
        <source>发射率</source>
        <translation>Emissividade</translation>
    </message>
    <message>
        <source>环境温度</source>
        <translation>Temperatura ambiente</translation>
    </message>
    <message>
        <source>距离</source>
        <translation>Distância</translation>
    </message>
    <message>
        <source>设备型号</source>
        <translation>Modelo do dispositivo</translation>
    </message>
    <message>
        <source>分辨率</source>
        <translation>Resolução</translation>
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
        <translation>Padrão</translation>
    </message>
    <message>
        <source>编辑于 %1</source>
        <translation>Editado em %1</translation>
    </message>
    <message>
        <source>封面图片过大，未显示</source>
        <translation>A imagem de capa é grande demais para ser exibida</translation>
    </message>
    <message>
        <source>封面加载中…</source>
        <translation>Carregando capa…</translation>
    </message>
    <message>
        <source>封面图片无法读取，未显示</source>
        <translation>A imagem de capa não pode ser lida e não é exibida</translation>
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
        <translation>Abrir pasta</translation>
    </message>
    <message>
        <source>重命名</source>
        <translation>Renomear</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>上移</source>
        <translation>Mover para cima</translation>
    </message>
    <message>
        <source>下移</source>
        <translation>Mover para baixo</translation>
    </message>
    <message>
        <source>创建副本</source>
        <translation>Criar cópia</translation>
    </message>
    <message>
        <source>创建页面</source>
        <translation>Adicionar página</translation>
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
        <translation>Relatórios</translation>
    </message>
    <message>
        <source>模板</source>
        <translation>Modelos</translation>
    </message>
    <message>
        <source>编辑报告</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>新建报告</source>
        <translation>Novo</translation>
    </message>
    <message>
        <source>编辑模板</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>新建模板</source>
        <translation>Novo</translation>
    </message>
    <message>
        <source>暂无模板</source>
        <translation>Nenhum modelo</translation>
    </message>
    <message>
        <source>可点击下方按钮新建模板</source>
        <translation>Clique no botão abaixo para criar um modelo.</translation>
    </message>
    <message>
        <source> 新建模板</source>
        <translation> Novo</translation>
    </message>
    <message>
        <source>暂无报告</source>
        <translation>Nenhum relatório</translation>
    </message>
    <message>
        <source>可点击下方按钮新建报告</source>
        <translation>Clique no botão abaixo para criar um relatório.</translation>
    </message>
    <message>
        <source> 新建报告</source>
        <translation> Novo</translation>
    </message>
    <message>
        <source>报告编辑器过多，请关闭多余的报告编辑器后重试</source>
        <translation>Há muitos editores de relatórios abertos. Feche os que não forem necessários e tente novamente.</translation>
    </message>
    <message>
        <source>模板编辑器过多，请关闭多余的模板编辑器后重试</source>
        <translation>Há muitos editores de modelos abertos. Feche os que não forem necessários e tente novamente.</translation>
    </message>
    <message>
        <source>复制失败</source>
        <translation>Falha ao copiar</translation>
    </message>
    <message>
        <source>复制成功</source>
        <translation>Copiado</translation>
    </message>
    <message>
        <source>这个名称已被使用</source>
        <translation>Este nome já está em uso.</translation>
    </message>
    <message>
        <source>文件重命名成功</source>
        <translation>Arquivo renomeado</translation>
    </message>
    <message>
        <source>请退出报告编辑器再进行重命名</source>
        <translation>Feche o editor de relatórios antes de renomear.</translation>
    </message>
    <message>
        <source>文件路径不存在，请刷新列表</source>
        <translation>O caminho do arquivo não existe mais. Atualize a lista.</translation>
    </message>
    <message>
        <source>删除成功</source>
        <translation>Excluído</translation>
    </message>
    <message>
        <source>删除失败，%1</source>
        <translation>Falha ao excluir: %1</translation>
    </message>
    <message>
        <source>文件正在编辑，请将文件移出报告编辑器后再删除</source>
        <translation>O arquivo está sendo editado. Remova-o do editor de relatórios antes de excluí-lo.</translation>
    </message>
    <message>
        <source>未找到文件管理器，无法打开文件夹</source>
        <translation>Nenhum gerenciador de arquivos encontrado para abrir a pasta.</translation>
    </message>
    <message>
        <source>是否删除“%1”？删除后可在回收站找回</source>
        <translation>Deseja excluir “%1”? Os arquivos excluídos podem ser recuperados na Lixeira.</translation>
    </message>
    <message>
        <source>已保存，但未能保存封面图片</source>
        <translation>Salvo sem a imagem de capa</translation>
    </message>
    <message>
        <source>已复制，但未能复制封面图片</source>
        <translation>Copiado sem a imagem de capa</translation>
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
        <translation>Por nome</translation>
    </message>
    <message>
        <source>按文件类型</source>
        <translation>Por tipo</translation>
    </message>
    <message>
        <source>按大小</source>
        <translation>Por tamanho</translation>
    </message>
    <message>
        <source>按修改时间</source>
        <translation>Por data de alteração</translation>
    </message>
    <message>
        <source>升序</source>
        <translation>Crescente</translation>
    </message>
    <message>
        <source>降序</source>
        <translation>Decrescente</translation>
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
        <translation>Por nome</translation>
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
        <translation>Selecionar arquivo</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>该路径不存在</source>
        <translation>Este caminho não existe.</translation>
    </message>
    <message>
        <source>文件路径不存在，请刷新列表</source>
        <translation>O caminho do arquivo não existe mais. Atualize a lista.</translation>
    </message>
    <message>
        <source>文件已被更改，请重新选择</source>
        <translation>O arquivo foi alterado. Selecione novamente.</translation>
    </message>
</context>
<context>
    <name>QFirmwareUpdateDialog</name>
    <message>
        <source>固件更新</source>
        <translation>Atualização de firmware</translation>
    </message>
    <message>
        <source>步骤一
请在官网下载对应的升级包</source>
        <translation>Etapa 1
Baixe o pacote de atualização correspondente no site oficial.</translation>
    </message>
    <message>
        <source>仅适用于设备信息如右图所示的设备
路径：设置&gt;系统设置&gt;设备信息</source>
        <translation>Somente para dispositivos cujas informações correspondem à imagem à direita.
Caminho: Configurações &gt; Configurações do sistema &gt; Informações do dispositivo</translation>
    </message>
    <message>
        <source>取消1</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>下一步</source>
        <translation>Próximo</translation>
    </message>
    <message>
        <source>步骤二
连接设备，升级过程中请勿断开链接</source>
        <translation>Etapa 2
Conecte o dispositivo e não o desconecte durante a atualização.</translation>
    </message>
    <message>
        <source>上一步</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>请连接设备</source>
        <translation>Conecte o dispositivo</translation>
    </message>
    <message>
        <source>步骤三
上传从官网下载的固件包</source>
        <translation>Etapa 3
Envie o pacote de firmware baixado do site oficial.</translation>
    </message>
    <message>
        <source>上传固件包</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>选择文件</source>
        <translation>Selecionar arquivo</translation>
    </message>
    <message>
        <source>所有文件 (*.zip)</source>
        <translation>Todos os arquivos (*.zip)</translation>
    </message>
    <message>
        <source>固件更新中...</source>
        <translation>Atualizando...</translation>
    </message>
    <message>
        <source>固件包解压失败！</source>
        <translation>Não foi possível descompactar o pacote de firmware.</translation>
    </message>
    <message>
        <source>固件包校验失败！</source>
        <translation>Falha na verificação do pacote de firmware.</translation>
    </message>
    <message>
        <source>设备未连接！</source>
        <translation>O dispositivo não está conectado.</translation>
    </message>
    <message>
        <source>设备连接异常！</source>
        <translation>A conexão com o dispositivo apresenta um erro.</translation>
    </message>
    <message>
        <source>升级数据异常，请重新插拔设备再升级！</source>
        <translation>Dados de atualização com erro. Desconecte e reconecte o dispositivo antes de atualizar novamente.</translation>
    </message>
    <message>
        <source>固件升级文件缺失！</source>
        <translation>O arquivo de atualização do firmware está ausente.</translation>
    </message>
    <message>
        <source>固件更新中.</source>
        <translation>Atualizando.</translation>
    </message>
    <message>
        <source>固件更新中..</source>
        <translation>Atualizando..</translation>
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
        <translation>Distância de fusão</translation>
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
        <translation>Carregar logótipo</translation>
    </message>
    <message>
        <source>请选择小于 5MB 的 PNG、JPG 、bmp的文件格式</source>
        <translation>Selecione um ficheiro PNG, JPG ou BMP com menos de 5 MB.</translation>
    </message>
    <message>
        <source>添加热成像</source>
        <translation>Adicionar imagem térmica</translation>
    </message>
    <message>
        <source>添加图片</source>
        <translation>Adicionar imagem</translation>
    </message>
    <message>
        <source>替换</source>
        <translation>Substituir</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>图片加载中…</source>
        <translation>Carregando imagem…</translation>
    </message>
</context>
<context>
    <name>QMeasureMenuItemWidget</name>
    <message>
        <source>发射率</source>
        <translation>Emissividade</translation>
    </message>
    <message>
        <source>环境温度</source>
        <translation>Temperatura ambiente</translation>
    </message>
    <message>
        <source>距离</source>
        <translation>Distância</translation>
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
        <translation>Pele humana</translation>
    </message>
    <message>
        <source>印刷电路板</source>
        <translation>Circuito impresso</translation>
    </message>
    <message>
        <source>水泥混凝土</source>
        <translation>Concreto de cimento</translation>
    </message>
    <message>
        <source>陶瓷</source>
        <translation>Cerâmica</translation>
    </message>
    <message>
        <source>橡胶</source>
        <translation>Borracha</translation>
    </message>
    <message>
        <source>油漆</source>
        <translation>Tinta</translation>
    </message>
    <message>
        <source>木材</source>
        <translation>Madeira</translation>
    </message>
    <message>
        <source>沥青</source>
        <translation>Asfalto</translation>
    </message>
    <message>
        <source>砖</source>
        <translation>Tijolo</translation>
    </message>
    <message>
        <source>沙</source>
        <translation>Areia</translation>
    </message>
    <message>
        <source>土壤</source>
        <translation>Solo</translation>
    </message>
    <message>
        <source>棉布</source>
        <translation>Tecido de algodão</translation>
    </message>
    <message>
        <source>纸</source>
        <translation>Papel</translation>
    </message>
    <message>
        <source>水</source>
        <translation>Água</translation>
    </message>
</context>
<context>
    <name>QMeasureParamEditDialog</name>
    <message>
        <source>自定义发射率</source>
        <translation>Emissividade personalizada</translation>
    </message>
    <message>
        <source>请输入0.01～1的区间</source>
        <translation>Insira um valor entre 0.01 e 1.</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>环境温度</source>
        <translation>Temperatura ambiente</translation>
    </message>
    <message>
        <source>距离</source>
        <translation>Distância</translation>
    </message>
    <message>
        <source>请输入0.3m~5m的区间</source>
        <translation>Insira um valor entre 0.3 m e 5 m.</translation>
    </message>
    <message>
        <source>请输入%1%2～%3%4的区间</source>
        <translation>Insira um valor entre %1%2 e %3%4.</translation>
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
        <translation>Análise offline</translation>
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
        <translation>Nenhuma foto</translation>
    </message>
    <message>
        <source>暂无视频</source>
        <translation>Nenhum vídeo</translation>
    </message>
    <message>
        <source>暂无离线文件</source>
        <translation>Nenhum arquivo offline</translation>
    </message>
    <message>
        <source>请在素材库中选择文件</source>
        <translation>Escolha arquivos na biblioteca de mídia.</translation>
    </message>
    <message>
        <source>区域温度 ℃</source>
        <translation>Temperatura da área ℃</translation>
    </message>
    <message>
        <source>对比分析</source>
        <translation>Comparação</translation>
    </message>
    <message>
        <source>区域温度 %1</source>
        <translation>Temperatura da área %1</translation>
    </message>
    <message>
        <source>区域温度 %1(%2)</source>
        <translation>Temperatura da área %1(%2)</translation>
    </message>
    <message>
        <source>导入文件成功</source>
        <translation>Arquivos importados</translation>
    </message>
    <message>
        <source>没有新文件导入</source>
        <translation>Nenhum arquivo novo para importar</translation>
    </message>
    <message>
        <source>图片加载失败</source>
        <translation>Não foi possível carregar a foto.</translation>
    </message>
    <message>
        <source>暂不支持视频的对比分析，请更换为图片素材</source>
        <translation>A comparação de vídeos ainda não é suportada. Escolha uma foto.</translation>
    </message>
    <message>
        <source>图片保存成功</source>
        <translation>Foto salva</translation>
    </message>
    <message>
        <source>图片保存失败</source>
        <translation>Não foi possível salvar a foto.</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Salvar como</translation>
    </message>
    <message>
        <source>当前图片没有温度数据</source>
        <translation>Esta foto não contém dados de temperatura.</translation>
    </message>
    <message>
        <source>请选择保存目录</source>
        <translation>Escolha uma pasta para salvar.</translation>
    </message>
    <message>
        <source>导出成功</source>
        <translation>Exportado com sucesso</translation>
    </message>
    <message>
        <source>导出失败</source>
        <translation>Falha na exportação</translation>
    </message>
    <message>
        <source>是否保存对“%1”的更改？</source>
        <translation>Deseja salvar as alterações em “%1”?</translation>
    </message>
    <message>
        <source>视频加载失败</source>
        <translation>Não foi possível carregar o vídeo</translation>
    </message>
    <message>
        <source>“%1”为只读文件，无法保存，请另存为</source>
        <translation>“%1” é somente leitura e não pode ser substituído; salve-o como um novo arquivo</translation>
    </message>
    <message>
        <source>“%1”已被删除或移走，请选择保存的位置</source>
        <translation>“%1” foi excluída ou movida; escolha onde salvá-la</translation>
    </message>
    <message>
        <source>找不到图片文件</source>
        <translation>Arquivo da foto não encontrado</translation>
    </message>
    <message>
        <source>请在列表中选择其他文件</source>
        <translation>Selecione outro arquivo na lista.</translation>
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
        <translation>Análise ao vivo</translation>
    </message>
    <message>
        <source>暂无在线设备，请先连接设备</source>
        <translation>Nenhuma câmera conectada. Conecte uma câmera primeiro.</translation>
    </message>
    <message>
        <source>暂无在线设备</source>
        <translation>Nenhuma câmera conectada</translation>
    </message>
    <message>
        <source>请先连接在线设备即可在线分析</source>
        <translation>Conecte uma câmera para iniciar a análise ao vivo.</translation>
    </message>
    <message>
        <source>设备正在加载中...</source>
        <translation>Carregando a câmera...</translation>
    </message>
    <message>
        <source>伪彩</source>
        <translation>Paleta</translation>
    </message>
    <message>
        <source>白热</source>
        <translation>Branco quente</translation>
    </message>
    <message>
        <source>区域温度 ℃</source>
        <translation>Temperatura da área ℃</translation>
    </message>
    <message>
        <source>对比分析</source>
        <translation>Comparação</translation>
    </message>
    <message>
        <source>彩虹</source>
        <translation>Arco-íris</translation>
    </message>
    <message>
        <source>丛林</source>
        <translation>Selva</translation>
    </message>
    <message>
        <source>黑热</source>
        <translation>Preto quente</translation>
    </message>
    <message>
        <source>红热</source>
        <translation>Vermelho quente</translation>
    </message>
    <message>
        <source>极光</source>
        <translation>Ártico</translation>
    </message>
    <message>
        <source>金光</source>
        <translation>Vermelho dourado</translation>
    </message>
    <message>
        <source>铁红</source>
        <translation>Ferro</translation>
    </message>
    <message>
        <source>微光</source>
        <translation>Luz tênue</translation>
    </message>
    <message>
        <source>医疗</source>
        <translation>Médica</translation>
    </message>
    <message>
        <source>暂不支持视频的对比分析，请更换为图片素材</source>
        <translation>A comparação de vídeos ainda não é suportada. Escolha uma foto.</translation>
    </message>
    <message>
        <source>区域温度 %1</source>
        <translation>Temperatura da área %1</translation>
    </message>
    <message>
        <source>区域温度 %1(%2)</source>
        <translation>Temperatura da área %1(%2)</translation>
    </message>
    <message>
        <source>设备正在加载中.</source>
        <translation>Carregando a câmera.</translation>
    </message>
    <message>
        <source>设备正在加载中..</source>
        <translation>Carregando a câmera..</translation>
    </message>
    <message>
        <source>设备视频流中断，请重新连接设备</source>
        <translation>A câmera parou de enviar imagens. Reconecte a câmera.</translation>
    </message>
    <message>
        <source>拍照失败</source>
        <translation>Não foi possível tirar a foto.</translation>
    </message>
    <message>
        <source>图片已保存到素材库“Photo”</source>
        <translation>Foto salva na pasta “Photo” da biblioteca de mídia</translation>
    </message>
    <message>
        <source>视频已保存到素材库“Photo”</source>
        <translation>Vídeo salvo na pasta “Photo” da biblioteca de mídia</translation>
    </message>
    <message>
        <source>录像失败</source>
        <translation>Falha na gravação de vídeo.</translation>
    </message>
    <message>
        <source>手动快门</source>
        <translation>Obturador manual</translation>
    </message>
    <message>
        <source>手动快门失败</source>
        <translation>Falha no obturador manual.</translation>
    </message>
    <message>
        <source>切换测温档位失败</source>
        <translation>Não foi possível alterar a faixa de medição.</translation>
    </message>
    <message>
        <source>切换高温</source>
        <translation>Alterado para a faixa de medição alta</translation>
    </message>
    <message>
        <source>切换低温</source>
        <translation>Alterado para a faixa de medição baixa</translation>
    </message>
    <message>
        <source>请勿频繁操作</source>
        <translation>Aguarde um momento antes de repetir a operação.</translation>
    </message>
    <message>
        <source>相机登录未配置</source>
        <translation>O login da câmera não está configurado</translation>
    </message>
    <message>
        <source>请重新安装软件以恢复相机的登录设置</source>
        <translation>Reinstale o programa para restaurar o login da câmera</translation>
    </message>
    <message>
        <source>缺少温度校正表，温度未经校正</source>
        <translation>Faltam as tabelas de correção de temperatura; as temperaturas não são corrigidas</translation>
    </message>
    <message>
        <source>相机驱动文件缺失</source>
        <translation>O arquivo do driver da câmera está faltando</translation>
    </message>
    <message>
        <source>请重新安装软件以恢复文件 %1</source>
        <translation>Reinstale o programa para restaurar %1</translation>
    </message>
    <message>
        <source>程序文件夹路径过长</source>
        <translation>O caminho da pasta do programa é longo demais</translation>
    </message>
    <message>
        <source>请将软件安装到路径不超过 %1 字节的文件夹</source>
        <translation>Instale o programa em uma pasta cujo caminho tenha no máximo %1 bytes</translation>
    </message>
    <message>
        <source>相机驱动文件缺失：%1</source>
        <translation>Arquivo do driver da câmera faltando: %1</translation>
    </message>
    <message>
        <source>程序文件夹路径过长，此相机最多支持 %1 字节</source>
        <translation>O caminho da pasta do programa é longo demais para esta câmera (no máximo %1 bytes)</translation>
    </message>
    <message>
        <source>相机驱动文件无法加载</source>
        <translation>Não é possível carregar o arquivo do driver da câmera</translation>
    </message>
    <message>
        <source>相机驱动文件无法加载：%1</source>
        <translation>Não é possível carregar o arquivo do driver da câmera: %1</translation>
    </message>
    <message>
        <source>相机无法打开</source>
        <translation>Não é possível abrir a câmera</translation>
    </message>
    <message>
        <source>相机未响应登录</source>
        <translation>A câmera não responde ao login</translation>
    </message>
    <message>
        <source>请拔下相机后重新连接</source>
        <translation>Desconecte a câmera e conecte-a novamente</translation>
    </message>
    <message>
        <source>相机未响应登录，请拔下相机后重新连接</source>
        <translation>A câmera não responde ao login; desconecte-a e conecte-a novamente</translation>
    </message>
    <message>
        <source>已跳过无法打开的相机 %1：%2</source>
        <translation>%1 foi ignorada, pois não pode ser aberta: %2</translation>
    </message>
    <message>
        <source>切换伪彩失败</source>
        <translation>Não foi possível alterar a paleta.</translation>
    </message>
    <message>
        <source>视频已保存到素材库“Photo”，但未能写入时长，仍可播放</source>
        <translation>Vídeo salvo na pasta “Photo” da biblioteca sem a duração; ele pode ser reproduzido</translation>
    </message>
    <message>
        <source>相机未激活</source>
        <translation>A câmera não está ativada</translation>
    </message>
    <message>
        <source>相机登录密码错误</source>
        <translation>Senha de login da câmera incorreta</translation>
    </message>
    <message>
        <source>相机登录已锁定 %1 秒</source>
        <translation>O login da câmera está bloqueado por %1 s</translation>
    </message>
    <message>
        <source>相机拒绝登录</source>
        <translation>A câmera recusou o login</translation>
    </message>
    <message>
        <source>请先激活相机后重新连接</source>
        <translation>Ative a câmera e conecte-a novamente</translation>
    </message>
    <message>
        <source>请检查相机的登录密码设置后重新连接相机</source>
        <translation>Verifique a configuração da senha de login da câmera e conecte a câmera novamente</translation>
    </message>
    <message>
        <source>请在锁定结束后重新连接相机</source>
        <translation>Conecte a câmera novamente quando o bloqueio terminar</translation>
    </message>
    <message>
        <source>登陆错误：请先激活设备</source>
        <translation>Erro de login: ative o dispositivo primeiro</translation>
    </message>
    <message>
        <source>用户名密码错误!还剩%1次尝试机会</source>
        <translation>Nome de usuário ou senha incorretos! Restam %1 tentativas</translation>
    </message>
    <message>
        <source>用户被锁定，剩余锁定时间%1秒</source>
        <translation>O usuário está bloqueado, tempo de bloqueio restante: %1 s</translation>
    </message>
    <message>
        <source>相机拒绝登录，请拔下相机后重新连接</source>
        <translation>A câmera recusou o login; desconecte-a e conecte-a novamente</translation>
    </message>
    <message>
        <source>相机画面停止，已重新启动相机</source>
        <translation>A câmera parou de enviar imagens e foi reiniciada</translation>
    </message>
    <message>
        <source>相机视频流中断，正在重新打开相机</source>
        <translation>A transmissão da câmera foi interrompida; abrindo a câmera novamente</translation>
    </message>
    <message>
        <source>正在关闭上一台相机...</source>
        <translation>Fechando a câmera anterior...</translation>
    </message>
    <message>
        <source>视频已保存到素材库“Photo”，但磁盘写入过慢，丢失了 %1 帧画面</source>
        <translation>Vídeo salvo na pasta “Photo” da biblioteca de mídia, mas o disco estava lento demais: %1 quadros foram perdidos</translation>
    </message>
    <message>
        <source>相机的双光标定不可用，融合模式和可见光模式已关闭</source>
        <translation>A calibração biespectral da câmera não pode ser usada; os modos de fusão e o visível estão desativados</translation>
    </message>
    <message>
        <source>录像失败，已录下的部分保存在素材库“Photo”：%1</source>
        <translation>Falha na gravação de vídeo; a parte gravada está na pasta “Photo” da biblioteca de mídia: %1</translation>
    </message>
    <message>
        <source>温度校正文件无法使用：%1，温度未经校正</source>
        <translation>Não é possível usar o arquivo de correção de temperatura %1; as temperaturas não são corrigidas</translation>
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
        <translation>Infravermelho</translation>
    </message>
    <message>
        <source>可见光</source>
        <translation>Visível</translation>
    </message>
    <message>
        <source>配准</source>
        <translation>Alinhamento</translation>
    </message>
</context>
<context>
    <name>QReportEditorDialog</name>
    <message>
        <source>报告编辑器</source>
        <translation>Editor de relatórios</translation>
    </message>
    <message>
        <source>删除元素</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Salvar</translation>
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
        <translation>Imagem</translation>
    </message>
    <message>
        <source>红外图</source>
        <translation>Imagem térmica</translation>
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
        <translation>Corpo</translation>
    </message>
    <message>
        <source>图表</source>
        <translation>Gráfico</translation>
    </message>
    <message>
        <source>柱状图</source>
        <translation>Gráfico de colunas</translation>
    </message>
    <message>
        <source>折线图</source>
        <translation>Gráfico de linhas</translation>
    </message>
    <message>
        <source>表格</source>
        <translation>Tabela</translation>
    </message>
    <message>
        <source>温度信息</source>
        <translation>Temperaturas</translation>
    </message>
    <message>
        <source>环境参数</source>
        <translation>Param. ambientais</translation>
    </message>
    <message>
        <source>设备信息</source>
        <translation>Dados do aparelho</translation>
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
        <translation>Imagem térmica</translation>
    </message>
    <message>
        <source>字体设置</source>
        <translation>Fonte</translation>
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
        <translation>Alinhamento</translation>
    </message>
    <message>
        <source>关联热成像</source>
        <translation>Associar imagem térmica</translation>
    </message>
    <message>
        <source>请选择</source>
        <translation>Selecione</translation>
    </message>
    <message>
        <source>请选择区域</source>
        <translation>Selecione uma área</translation>
    </message>
    <message>
        <source>显示表头</source>
        <translation>Mostrar cabeçalho</translation>
    </message>
    <message>
        <source>最高温</source>
        <translation>Máx.</translation>
    </message>
    <message>
        <source>平均温</source>
        <translation>Méd.</translation>
    </message>
    <message>
        <source>最低温</source>
        <translation>Mín.</translation>
    </message>
    <message>
        <source>发射率</source>
        <translation>Emissividade</translation>
    </message>
    <message>
        <source>环境温度</source>
        <translation>Temperatura ambiente</translation>
    </message>
    <message>
        <source>距离</source>
        <translation>Distância</translation>
    </message>
    <message>
        <source>设备型号</source>
        <translation>Modelo do dispositivo</translation>
    </message>
    <message>
        <source>分辨率</source>
        <translation>Resolução</translation>
    </message>
    <message>
        <source>时间</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>文件打开失败</source>
        <translation>Não foi possível abrir o arquivo.</translation>
    </message>
    <message>
        <source>已存在相同的名称，请更换名称</source>
        <translation>Este nome já existe. Escolha outro nome.</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Falha ao salvar</translation>
    </message>
    <message>
        <source>是否保存对“%1”的更改？</source>
        <translation>Deseja salvar as alterações em “%1”?</translation>
    </message>
    <message>
        <source>PDF文件 (*.pdf)</source>
        <translation>Arquivos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>导出失败</source>
        <translation>Falha na exportação</translation>
    </message>
    <message>
        <source>导出成功</source>
        <translation>Exportado com sucesso</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Salvo</translation>
    </message>
    <message>
        <source>选择图片</source>
        <translation>Inserir imagem</translation>
    </message>
    <message>
        <source>图片文件 (*.png *.jpg *.jpeg *.bmp)</source>
        <translation>Imagens (*.png *.jpg *.jpeg *.bmp)</translation>
    </message>
    <message>
        <source>文件中的图片过大，无法打开</source>
        <translation>As imagens deste arquivo são grandes demais para abri-lo.</translation>
    </message>
    <message>
        <source>已保存，但未能保存封面图片</source>
        <translation>Salvo sem a imagem de capa</translation>
    </message>
    <message>
        <source>文件中有部分内容无法读取，保存覆盖此文件将丢失这些内容</source>
        <translation>Partes deste arquivo não puderam ser lidas; seriam perdidas ao salvar por cima dele</translation>
    </message>
    <message>
        <source>“%1”中有部分内容无法读取，保存将覆盖此文件并丢失这些内容；“另存为”可保留原文件。是否保存？</source>
        <translation>Partes de “%1” não puderam ser lidas. Salvar substitui o arquivo e as perde; “Salvar como” mantém o original. Salvar?</translation>
    </message>
    <message>
        <source>模板中有部分内容无法读取，新报告中不含这些内容</source>
        <translation>Partes do modelo não puderam ser lidas; o novo relatório não as contém</translation>
    </message>
    <message>
        <source>保存失败：文件为只读</source>
        <translation>Falha ao salvar: o arquivo é somente leitura</translation>
    </message>
    <message>
        <source>图片过大，无法使用</source>
        <translation>A imagem é grande demais para ser usada</translation>
    </message>
    <message>
        <source>图片无法读取，无法使用</source>
        <translation>A imagem não pode ser lida e não é usada</translation>
    </message>
    <message>
        <source>文件过大，无法打开</source>
        <translation>O arquivo é grande demais para ser aberto</translation>
    </message>
    <message>
        <source>照片无法读取，请重新选择</source>
        <translation>Não é possível ler a foto. Selecione novamente.</translation>
    </message>
    <message>
        <source>报告最多可含%1个元素</source>
        <translation>Um relatório contém no máximo %1 elementos</translation>
    </message>
    <message>
        <source>正在读取...</source>
        <translation>Lendo...</translation>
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
        <translation>Clique duas vezes para editar o título 1</translation>
    </message>
    <message>
        <source>双击编辑副标题</source>
        <translation>Clique duas vezes para editar o título 2</translation>
    </message>
    <message>
        <source>双击编辑正文</source>
        <translation>Clique duas vezes para editar o corpo do texto</translation>
    </message>
    <message>
        <source>源自: </source>
        <translation>Origem: </translation>
    </message>
</context>
<context>
    <name>QReportPdfFileDialog</name>
    <message>
        <source>名称过长</source>
        <translation>O nome é longo demais.</translation>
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
        <translation>Insira primeiro uma imagem térmica.</translation>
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
        <translation>O serviço de atualização não respondeu em %1 s</translation>
    </message>
    <message>
        <source>更新服务的应答无法识别</source>
        <translation>Não foi possível ler a resposta do serviço de atualização</translation>
    </message>
    <message>
        <source>更新服务返回错误%1</source>
        <translation>O serviço de atualização respondeu com o erro %1</translation>
    </message>
    <message>
        <source>更新服务以HTTP状态%1应答</source>
        <translation>O serviço de atualização respondeu com o estado HTTP %1</translation>
    </message>
    <message>
        <source>更新服务以HTTP状态%1（%2）应答</source>
        <translation>O serviço de atualização respondeu com o estado HTTP %1 (%2)</translation>
    </message>
    <message>
        <source>更新服务拒绝了连接</source>
        <translation>O serviço de atualização recusou a ligação</translation>
    </message>
    <message>
        <source>更新服务在应答前关闭了连接</source>
        <translation>O serviço de atualização fechou a ligação antes de responder</translation>
    </message>
    <message>
        <source>找不到更新服务的服务器</source>
        <translation>O servidor do serviço de atualização não foi encontrado</translation>
    </message>
    <message>
        <source>连接更新服务超时</source>
        <translation>A ligação ao serviço de atualização excedeu o tempo limite</translation>
    </message>
    <message>
        <source>无法与更新服务建立安全连接（证书不受信任或无效）</source>
        <translation>Não foi possível estabelecer uma ligação segura ao serviço de atualização (o seu certificado não é fidedigno ou não é válido)</translation>
    </message>
    <message>
        <source>网络不可用</source>
        <translation>A rede não está disponível</translation>
    </message>
    <message>
        <source>代理服务器出错（%1）</source>
        <translation>Erro do servidor proxy (%1)</translation>
    </message>
    <message>
        <source>网络错误（%1）</source>
        <translation>Erro de rede (%1)</translation>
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
        <translation>Parâmetros de medição</translation>
    </message>
    <message>
        <source>软件更新</source>
        <translation>Atualização de software</translation>
    </message>
    <message>
        <source>固件更新</source>
        <translation>Atualização de firmware</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>使用帮助</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>温度单位</source>
        <translation>Unidade de temperatura</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>当前软件有新版本，请到官网下载最新版本！</source>
        <translation>Uma nova versão do software está disponível. Baixe a versão mais recente no site oficial.</translation>
    </message>
    <message>
        <source>当前软件是最新版本，无需更新！</source>
        <translation>O software está atualizado; nenhuma atualização é necessária.</translation>
    </message>
    <message>
        <source>未设置更新服务，未检查更新。</source>
        <translation>Nenhum serviço de atualização está configurado, por isso nada foi verificado.</translation>
    </message>
    <message>
        <source>更新服务的设置不完整，缺少%1，未检查更新。</source>
        <translation>O serviço de atualização não está totalmente configurado (falta %1), por isso nada foi verificado.</translation>
    </message>
    <message>
        <source>检查更新失败：%1</source>
        <translation>A verificação de atualizações falhou: %1</translation>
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
        <translation>Temp. da área ℃ (arquivo)</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>最高</source>
        <translation>Máx</translation>
    </message>
    <message>
        <source>平均</source>
        <translation>Méd</translation>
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
        <translation>Selecionar modelo</translation>
    </message>
    <message>
        <source>新建空白</source>
        <translation>Em branco</translation>
    </message>
    <message>
        <source>我的模板</source>
        <translation>Meus modelos</translation>
    </message>
</context>
<context>
    <name>QTipMessageBoxByER</name>
    <message>
        <source>重命名</source>
        <translation>Renomear</translation>
    </message>
    <message>
        <source>取消1</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>确定1</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>不保存</source>
        <translation>Não salvar</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>另存为报告</source>
        <translation>Salvar como relatório</translation>
    </message>
    <message>
        <source>请输入文件名称</source>
        <translation>Insira o nome do arquivo.</translation>
    </message>
    <message>
        <source>文件位置</source>
        <translation>Local do arquivo</translation>
    </message>
    <message>
        <source>另存为模板</source>
        <translation>Salvar como modelo</translation>
    </message>
    <message>
        <source>首页/报告/模板/</source>
        <translation>Início/Relatórios/Modelos/</translation>
    </message>
    <message>
        <source>首页/报告/报告/</source>
        <translation>Início/Relatórios/Relatórios/</translation>
    </message>
    <message>
        <source>名称过长</source>
        <translation>O nome é longo demais.</translation>
    </message>
    <message>
        <source>文件名无效</source>
        <translation>Nome de arquivo inválido</translation>
    </message>
</context>
<context>
    <name>QUpgradeProgressBar</name>
    <message>
        <source>正在上传 0%</source>
        <translation>Enviando 0%</translation>
    </message>
    <message>
        <source>正在上传 %1%</source>
        <translation>Enviando %1%</translation>
    </message>
</context>
<context>
    <name>QUpgradeTip</name>
    <message>
        <source>固件更新</source>
        <translation>Atualização de firmware</translation>
    </message>
    <message>
        <source>固件更新成功</source>
        <translation>Atualização concluída</translation>
    </message>
    <message>
        <source>升级成功，快去体验新变化</source>
        <translation>O firmware foi atualizado com sucesso. Confira as novidades.</translation>
    </message>
    <message>
        <source>我知道了</source>
        <translation>Entendi</translation>
    </message>
    <message>
        <source>固件更新失败</source>
        <translation>Falha na atualização</translation>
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
        <translation>Tirar foto</translation>
    </message>
    <message>
        <source>录像</source>
        <translation>Gravar vídeo</translation>
    </message>
    <message>
        <source>手动快门</source>
        <translation>Obturador manual</translation>
    </message>
    <message>
        <source>切换测温档位</source>
        <translation>Alterar faixa de medição</translation>
    </message>
    <message>
        <source>图像模式</source>
        <translation>Modo de imagem</translation>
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
        <translation>Adicionar arquivo para comparar</translation>
    </message>
    <message>
        <source>全屏</source>
        <translation>Tela cheia</translation>
    </message>
    <message>
        <source>对比分析</source>
        <translation>Comparação</translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <source>设置文件无法读取，已另存为 %1</source>
        <translation>Não foi possível ler o arquivo de configurações; foi guardado como %1</translation>
    </message>
    <message>
        <source>已使用默认设置</source>
        <translation>Configurações padrão em uso</translation>
    </message>
    <message>
        <source>已使用可读取的设置</source>
        <translation>Configurações legíveis em uso</translation>
    </message>
    <message>
        <source>设置文件无法读取，也无法另存；更改的设置不会保留</source>
        <translation>Não foi possível ler nem copiar o arquivo de configurações; as alterações não serão mantidas</translation>
    </message>
    <message>
        <source>设置文件无法读取；更改的设置不会保留</source>
        <translation>Não é possível ler o arquivo de configurações; as alterações não serão mantidas</translation>
    </message>
    <message>
        <source>设置无法保存</source>
        <translation>Não é possível salvar as configurações</translation>
    </message>
    <message>
        <source>设置文件无法写入；更改的设置不会保留</source>
        <translation>Não é possível gravar o arquivo de configurações; as alterações não serão mantidas</translation>
    </message>
    <message>
        <source>录像已恢复</source>
        <translation>Gravações recuperadas</translation>
    </message>
    <message>
        <source>上次运行中断的录像已完成，保存在素材库“Photo”：%1</source>
        <translation>As gravações interrompidas na última vez que o programa foi encerrado foram concluídas e estão na pasta “Photo” da biblioteca de mídia: %1</translation>
    </message>
    <message>
        <source>单实例保护已关闭</source>
        <translation>A proteção de instância única está desativada</translation>
    </message>
    <message>
        <source>实例文件夹 %1 无法使用，本次启动无法阻止程序同时运行多次</source>
        <translation>Não é possível usar a pasta de instância %1: neste início não é possível impedir que o programa seja executado mais de uma vez ao mesmo tempo</translation>
    </message>
    <message>
        <source>上次运行中断、没有可用内容的录像文件已删除：%1</source>
        <translation>Os arquivos de gravação interrompidos na última vez que o programa foi encerrado, sem conteúdo utilizável, foram removidos: %1</translation>
    </message>
    <message>
        <source>上次运行中断的录像无法读取或无法完成，已原样保留：%1</source>
        <translation>As gravações interrompidas na última vez que o programa foi encerrado não puderam ser lidas nem concluídas e foram mantidas como estão: %1</translation>
    </message>
    <message>
        <source>中断的录像</source>
        <translation>Gravações interrompidas</translation>
    </message>
    <message>
        <source>不保存日志</source>
        <translation>O registo não é guardado</translation>
    </message>
    <message>
        <source>日志文件 %1 无法使用，本次运行不保存日志</source>
        <translation>Não é possível usar o ficheiro de registo %1: nesta execução não é guardado nenhum registo</translation>
    </message>
    <message>
        <source>打开文件夹</source>
        <translation>Abrir pasta</translation>
    </message>
    <message>
        <source>未找到文件管理器，无法打开文件夹</source>
        <translation>Nenhum gerenciador de arquivos encontrado para abrir a pasta.</translation>
    </message>
    <message>
        <source>设置文件为只读；更改的设置不会保留</source>
        <translation>O arquivo de configurações é somente leitura; as alterações não serão mantidas</translation>
    </message>
    <message>
        <source>设置文件中的设置过多，已另存为 %1</source>
        <translation>O arquivo de configurações contém configurações demais; foi guardado como %1</translation>
    </message>
    <message>
        <source>设置文件过大，无法读取；更改的设置不会保留</source>
        <translation>O arquivo de configurações é grande demais para ser lido; as alterações não serão mantidas</translation>
    </message>
</context>
<context>
    <name>TempDataCsvFile</name>
    <message>
        <source>文件名称</source>
        <translation>Nome do arquivo</translation>
    </message>
    <message>
        <source>单位(%1)</source>
        <translation>Unidade (%1)</translation>
    </message>
    <message>
        <source>区域名称</source>
        <translation>Nome da área</translation>
    </message>
    <message>
        <source>最高温</source>
        <translation>Máx.</translation>
    </message>
    <message>
        <source>平均温</source>
        <translation>Méd.</translation>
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
        <translation>OK</translation>
    </message>
    <message>
        <source>确定删除该文件？</source>
        <translation>Deseja realmente excluir este arquivo?</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>重命名</source>
        <translation>Renomear</translation>
    </message>
    <message>
        <source>确定关闭软件？</source>
        <translation>Deseja realmente fechar o software?</translation>
    </message>
    <message>
        <source>确定删除%1文件？</source>
        <translation>Deseja realmente excluir estes %1 arquivos?</translation>
    </message>
    <message>
        <source>该文件删除后不可恢复</source>
        <translation>Depois de excluído, o arquivo não pode ser recuperado.</translation>
    </message>
    <message>
        <source>这%1个文件删除后不可恢复</source>
        <translation>Depois de excluídos, estes %1 arquivos não podem ser recuperados.</translation>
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
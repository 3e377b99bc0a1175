# English texts of the report editor's elements, pages, document and files.
ENGLISH = {
    '双击添加热成像': 'Import Thermal Image',
    '双击添加图片': 'Import Real Image',
    '双击编辑标题': 'Double-click to Edit H1',
    '双击编辑副标题': 'Double-click to Edit H2',
    '双击编辑正文': 'Double-click to Edit Body',
    '源自: ': 'From: ',
}

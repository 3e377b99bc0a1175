# English texts of the report editor's elements, pages, document and files.
ENGLISH = {
    '双击添加热成像': 'Import Thermal Image',
    '双击添加图片': 'Import Real Image',
}

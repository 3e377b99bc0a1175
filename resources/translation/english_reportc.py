# English texts of the report editor's picture slots and its picture choosers.
ENGLISH = {
    '上传LOGO': 'Upload Logo',
    '请选择小于 5MB 的 PNG、JPG 、bmp的文件格式': 'Please select a png, jpg or bmp file smaller than 5 MB.',
    '添加热成像': 'Import Thermal Image',
    '添加图片': 'Import Real Image',
    '替换': 'Replace',
    '选择图片': 'Insert Image',
    '图片文件 (*.png *.jpg *.jpeg *.bmp)': 'Image (*.png *.jpg *.jpeg *.bmp)',
}

# English texts of the media library, the photo picker and their tiles, by Chinese source text.
ENGLISH = {
    '选择文件': 'Select file',
    '该路径不存在': 'The path does not exist',
}

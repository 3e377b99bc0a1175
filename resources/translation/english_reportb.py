# English texts of the report editor's window, panels, pickers and file tiles.
ENGLISH = {
    '默认': 'Default',
    '编辑于 %1': 'Last Modified %1',
    '此红外图无标记区域': 'No marked area on the thermal image.',
    '请先插入红外图': 'Import a thermal image first.',
}

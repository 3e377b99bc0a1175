# English texts of the report editor's window, panels, pickers and file tiles.
ENGLISH = {
    '默认': 'Default',
    '编辑于 %1': 'Last Modified %1',
    '此红外图无标记区域': 'No marked area on the thermal image.',
    '请先插入红外图': 'Import a thermal image first.',
    '请选择关联内容': 'Select Relevant Marker',
    '温度信息': 'Temp. Profile',
    '环境参数': 'Ambient Params.',
    '设备信息': 'Device Information',
    '区域': 'Area',
}

# English texts of the start-up's notices, by Chinese source text; merged by english.py.
ENGLISH = {
    '已使用默认设置': 'Default settings in use',
    '设置文件无法读取，也无法另存': 'The settings file could not be read, and no copy of it could be kept',
    '设置文件无法读取，已另存为 %1': 'The settings file could not be read and was kept as %1',
}

# English texts of the start-up's notices, by Chinese source text; merged by english.py.
ENGLISH = {
    '已使用默认设置': 'Default settings in use',
    '设置文件无法读取，已另存为 %1': 'The settings file could not be read and was kept as %1',
    '已使用可读取的设置': 'Settings that could be read are in use',
    '设置无法保存': 'Settings cannot be saved',
    '设置文件无法读取，也无法另存；更改的设置不会保留': 'The settings file could not be read or copied; changes will not be kept',
    '设置文件无法读取；更改的设置不会保留': 'The settings file cannot be read; changes will not be kept',
    '设置文件无法写入；更改的设置不会保留': 'The settings file cannot be written; changes will not be kept',
    '录像已恢复': 'Recordings recovered',
    '上次运行中断的录像已完成，保存在素材库“Photo”：%1': 'Recordings cut off when the program last ended were finished and are in the library folder "Photo": %1',
    '上次运行中断、没有可用内容的录像文件已删除：%1': 'Recording files cut off when the program last ended, with nothing usable in them, were removed: %1',
    '上次运行中断的录像无法读取或无法完成，已原样保留：%1': 'Recordings cut off when the program last ended could not be read or finished and are kept as they are: %1',
    '中断的录像': 'Interrupted recordings',
    '单实例保护已关闭': 'Single-instance protection is off',
    '实例文件夹 %1 无法使用，本次启动无法阻止程序同时运行多次': 'The instance folder %1 cannot be used: this start cannot keep the program from running more than once at a time',
    '不保存日志': 'No log is kept',
    '日志文件 %1 无法使用，本次运行不保存日志': 'The log file %1 cannot be used: this run keeps no log',
}

# English texts of the settings menu, the language and unit chooser and the about box, by Chinese source text.
ENGLISH = {
    '测量参数': 'Measure Parameter',
    '软件更新': 'Software Update',
    '固件更新': 'Firmware Update',
    '语言': 'Language',
    '使用帮助': 'Using Help',
    '温度单位': 'Unit',
    '关于': 'About',
    '当前软件有新版本，请到官网下载最新版本！':
        'A new version of the software is available. Please download the latest version from the official website.',
    '当前软件是最新版本，无需更新！': 'The current software is up to date, and no update is needed.',
    '更新服务在%1秒内没有应答': 'The update service did not answer within %1 s',
    '更新服务的应答无法识别': "The update service's answer could not be read",
    '更新服务返回错误%1': 'The update service answered with error %1',
    '检查更新失败：%1': 'The update check failed: %1',
    '未设置更新服务，未检查更新。': 'No update service is set up, so nothing was checked.',
    '更新服务的设置不完整，缺少%1，未检查更新。': 'The update service is not fully set up (missing %1), so nothing was checked.',
    '当前版本号：%1': 'Current Version:%1',
    '我知道了': 'Got it',
}

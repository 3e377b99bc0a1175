# English texts of the live page's notices about a camera that cannot be used as it is: its login (not configured,
# not answered), its driver files, the program's folder path, its dual-light calibration, its temperature correction
# tables, a camera passed over for another, and a palette the camera could not take.
ENGLISH = {
    '相机登录未配置': "The camera's login is not configured",
    '请重新安装软件以恢复相机的登录设置': "Reinstall the program to restore the camera's login setting",
    '相机驱动文件缺失': "The camera's driver file is missing",
    '请重新安装软件以恢复文件 %1': 'Reinstall the program to restore %1',
    '程序文件夹路径过长': "The program's folder path is too long",
    '请将软件安装到路径不超过 %1 字节的文件夹': 'Install the program in a folder whose path has at most %1 bytes',
    '相机驱动文件缺失：%1': 'Camera driver file missing: %1',
    '程序文件夹路径过长，此相机最多支持 %1 字节': "The program's folder path is too long for this camera (at most %1 bytes)",
    '相机的双光标定不可用，融合模式已关闭': "The camera's dual-light calibration cannot be used; the fused modes are off",
    '缺少温度校正表，温度未经校正': 'Temperature correction tables are missing; temperatures are not corrected',
    '相机无法打开': 'The camera cannot be opened',
    '相机未响应登录': 'The camera does not answer its login',
    '请拔下相机后重新连接': 'Unplug the camera and connect it again',
    '相机未响应登录，请拔下相机后重新连接': 'The camera does not answer its login; unplug it and connect it again',
    '已跳过无法打开的相机 %1：%2': 'Passed over %1, which cannot be opened: %2',
    '切换伪彩失败': 'Switching the palette failed',
    '相机驱动文件无法加载': "The camera's driver file cannot be loaded",
    '相机驱动文件无法加载：%1': 'Camera driver file cannot be loaded: %1',
}

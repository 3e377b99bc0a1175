# English texts of the live page's notices about a camera that cannot be used as it is: its login, its dual-light
# calibration and its temperature correction tables.
ENGLISH = {
    '相机登录未配置': "The camera's login is not configured",
    '请重新安装软件以恢复相机的登录设置': "Reinstall the program to restore the camera's login setting",
    '相机的双光标定不可用，融合模式已关闭': "The camera's dual-light calibration cannot be used; the fused modes are off",
    '缺少温度校正表，温度未经校正': 'Temperature correction tables are missing; temperatures are not corrected',
}

# English texts of the VX340SE's live view and of the firmware upgrade wizard.
ENGLISH = {
    '设备视频流中断，请重新连接设备': 'The camera stopped sending pictures. Please reconnect the camera.',
    '固件更新': 'Firmware Update',
    '步骤一\n请在官网下载对应的升级包':
        'Step 1\nPlease download the corresponding upgrade package from the official website.',
    '仅适用于设备信息如右图所示的设备\n路径：设置>系统设置>设备信息':
        'Applicable device information is shown on the right, and the viewing path is as follows:\n'
        'Settings > System Settings > Device Info',
    '取消1': 'Cancel',
    '下一步': 'Next Step',
    '上一步': 'Previous Step',
    '步骤二\n连接设备，升级过程中请勿断开链接':
        'Step 2\nConnect the device and ensure the connection is stable during the upgrade.',
    '请连接设备': 'Connect a Device',
    '步骤三\n上传从官网下载的固件包': 'Step 3\nUpload the firmware package downloaded from the official website.',
    '上传固件包': 'Upload',
    '正在上传 0%': 'Uploading 0%',
    '正在上传 %1%': 'Uploading %1%',
    '选择文件': 'Select a File',
    '所有文件 (*.zip)': 'All Files (*.zip)',
    '固件更新中.': 'Updating.',
    '固件更新中..': 'Updating..',
    '固件更新中...': 'Updating...',
    '固件更新成功': 'Update Successful',
    '升级成功，快去体验新变化': 'The firmware upgrade is successful. Go ahead and experience the new changes.',
    '固件更新失败': 'Update Failed',
    '我知道了': 'Got it',
    '固件包解压失败！': 'Firmware package decompression failed.',
    '固件包校验失败！': 'Firmware package verification failed.',
    '设备未连接！': 'The device is not connected.',
    '设备连接异常！': 'The connection is abnormal.',
    '升级数据异常，请重新插拔设备再升级！': 'Upgrade data error. Please reconnect the device before upgrading again.',
    '固件升级文件缺失！': 'The firmware upgrade file is missing.',
}

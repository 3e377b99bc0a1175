# English texts of the VX340SE's live view and of the firmware upgrade wizard.
ENGLISH = {
    '设备视频流中断，请重新连接设备': 'The camera stopped sending pictures. Please reconnect the camera.',
}

# English texts of the live page's photos, recordings and camera commands, by Chinese source text.
ENGLISH = {
    '拍照失败': 'Taking the photo failed',
    '图片已保存到素材库“Photo”': 'Picture saved to the library folder "Photo"',
    '视频已保存到素材库“Photo”': 'Video saved to the library folder "Photo"',
    '视频已保存到素材库“Photo”，但未能写入时长，仍可播放': 'Video saved to the library folder "Photo" without its length; it still plays',
    '视频已保存到素材库“Photo”，但磁盘写入过慢，丢失了 %1 帧画面': 'Video saved to the library folder "Photo", but the disk was too slow: %1 pictures were lost',
    '录像失败': 'Recording failed',
    '手动快门失败': 'Manual shutter failed',
    '切换高温': 'Switched to the high temperature range',
    '切换低温': 'Switched to the low temperature range',
    '切换测温档位失败': 'Switching the measuring range failed',
    '请勿频繁操作': 'Please do not operate so often',
    '录像失败，已录下的部分保存在素材库“Photo”：%1': 'Recording failed; what was recorded is in the library folder "Photo": %1',
}

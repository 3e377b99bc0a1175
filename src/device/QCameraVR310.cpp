/*
 * Gives the shared UVC camera its VR310 worker and turns palette ids 0 to 9 into camera colours,
 * for example 2 into 9, once InitDevice has filled the map.
 */
#include "QCameraVR310.h"

QCameraVR310::QCameraVR310()
    : QCameraUvc(new CameraVR310Thread)
{
}

const QMap<int, int>& QCameraVR310::PaletteToDeviceColour()
{
    static const QMap<int, int> map = {{0, 1}, {1, 5}, {2, 9},  {3, 11}, {4, 8},
                                       {5, 7}, {6, 3}, {7, 4}, {8, 6},  {9, 10}};
    return map;
}

int QCameraVR310::InitDevice()
{
    m_paletteMap = PaletteToDeviceColour();
    return 0;
}

int QCameraVR310::PaletteValue(int nColorizeType) const { return m_paletteMap.value(nColorizeType, 0); }

#include "FrameContract.h"

#include <QMetaType>
#include <QTransform>

namespace FrameContract {

void RegisterFrameTypes() { qRegisterMetaType<uint8_t*>("uint8_t*"); }

float RulerLimitToRaw(float fValue, int nUnitId)
{
    float fKelvin;
    switch (nUnitId) {
    case 2: // ℉
        fKelvin = (fValue - 32.0f) / 1.8f + kZeroCelsiusInKelvin;
        break;
    case 1: // K
        fKelvin = fValue;
        break;
    default: // ℃
        fKelvin = fValue + kZeroCelsiusInKelvin;
        break;
    }
    return fKelvin * kRawPerKelvin;
}

QImage TurnPicture(const QImage& image, int nDegrees)
{
    return image.transformed(QTransform().rotate(nDegrees), Qt::SmoothTransformation);
}

} // namespace FrameContract

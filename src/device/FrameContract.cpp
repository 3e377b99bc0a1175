/*
 * Converts isotherm limits to the raw kelvin scale, greys the pixels outside them and turns the
 * finished picture. IsothermPicture needs the picture unturned, because the plane keeps the
 * sensor's orientation.
 */
#include "FrameContract.h"

#include <QMetaType>
#include <QTransform>

namespace FrameContract {

// Queued connections look argument types up by name, so the string has to match the spelling in
// the signal.
void RegisterFrameTypes() { qRegisterMetaType<uint8_t*>("uint8_t*"); }

// For example, 0 °C gives 273.15 x 64 = 17481.6; an unknown unit counts as Celsius.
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

QImage IsothermPicture(const QImage& picture, const uint8_t* pPlane, float fLower, float fUpper)
{
    QImage isotherm = picture.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < isotherm.height(); ++y) {
        auto* pLine = reinterpret_cast<QRgb*>(isotherm.scanLine(y));
        for (int x = 0; x < isotherm.width(); ++x) {
            // The picture's width serves as the plane's row length, so both must have the same
            // size.
            const float fRaw = RawAt(pPlane, y * isotherm.width() + x);
            if (!InIsothermBand(fRaw, fLower, fUpper))
                pLine[x] = IsothermGrey(qRed(pLine[x]), qGreen(pLine[x]), qBlue(pLine[x]));
        }
    }
    return isotherm;
}

QImage TurnPicture(const QImage& image, int nDegrees)
{
    return image.transformed(QTransform().rotate(nDegrees), Qt::SmoothTransformation);
}

} // namespace FrameContract

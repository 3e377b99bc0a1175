/*
 * Prepares a stored thermal picture for display and ties it to its temperature plane, through free
 * functions that keep no state. ShownPicture scales or turns the image and then mirrors it;
 * GreyedOutsideBand takes a picture that already sits as shown and looks each pixel up in the
 * plane through a TempGrid reader. PhotoGridPoint finds the plane cell under a cursor and
 * IsInsidePhotoPlane tests a cell, both led by the same portrait flag. Band limits must be in the
 * unit the reader returns, since they are compared as plain numbers.
 */
#include "PhotoPicture.h"

#include <QTransform>
#include <QtGlobal>

#include <optional>

#include "CorrectTemp.h"
#include "CursorReadout.h"
#include "PublicDefsData.h"
#include "SensorMapping.h"
#include "TempPixelRule.h"
#include "ThermalPhotoFile.h"

namespace PhotoPicture {

namespace {
constexpr double kKelvinOffset = 273.15;
constexpr int kQuarterTurn = 90;
// Stand for the plane's shape where a photo's device text, not its device type, decides it.
constexpr int kLandscapeModel = PublicDefsData::VX310;
constexpr int kPortraitModel = PublicDefsData::VX340;
} // namespace

bool IsQuarterTurn(int nRotate) { return nRotate == 1 || nRotate == 3; }

QSize ViewSize(int nRotate)
{
    return IsQuarterTurn(nRotate) ? QSize(kViewLongSide, kViewShortSide) : QSize(kViewShortSide, kViewLongSide);
}

QImage TurnedByAngle(const QImage& image, int nAngle)
{
    if (nAngle == 0 || image.isNull())
        return image;
    QTransform transform;
    transform.rotate(nAngle);
    // A multiple of 90 degrees keeps or swaps the sides; any other angle enlarges the image to the
    // bounding box of the turned picture.
    return image.transformed(transform, Qt::SmoothTransformation);
}

QImage Turned(const QImage& image, int nRotate)
{
    // Code 0 leaves here as well, so only 90, 180 and 270 degrees are worked out below.
    if (nRotate < 1 || nRotate > 3)
        return image;
    return TurnedByAngle(image, nRotate * kQuarterTurn);
}

QImage Mirrored(const QImage& image, int nMirror)
{
    if (nMirror < 1 || nMirror > 3 || image.isNull())
        return image;
    // The first flag flips left-right, the second top-bottom. Code 3 sets both, which equals a
    // half turn.
    return image.mirrored(nMirror == 1 || nMirror == 3, nMirror == 2 || nMirror == 3);
}

QImage ShownPicture(const QImage& image, int nRotate, int nMirror, QSizeF sceneSize)
{
    QImage picture = image;
    // A null image takes the other branch even when upright, and Turned hands it back for code 0.
    if (nRotate == 0 && !image.isNull())
        picture = image.scaled(sceneSize.toSize(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    else
        picture = Turned(image, nRotate);
    // Mirroring comes last, so it works along the axes of the screen. Done before a quarter turn,
    // a left-right flip would show as a top-bottom one.
    return Mirrored(picture, nMirror);
}

float ConvertTempUnit(int nFromUnit, int nToUnit, float fValue)
{
    // Converted through Celsius in double precision; the unknown cases hand the value back.
    double dCelsius = 0;
    switch (nFromUnit) {
    case 0:
        dCelsius = fValue;
        break;
    case 1:
        dCelsius = fValue - kKelvinOffset;
        break;
    case 2:
        // 212 Fahrenheit gives (212 - 32) / 1.8 = 100 Celsius.
        dCelsius = (fValue - 32.0) / 1.8;
        break;
    default:
        return fValue;
    }
    // Equal units return the input itself, because a trip through Celsius and back could change
    // its last bits.
    switch (nToUnit) {
    case 0:
        return nFromUnit == 0 ? fValue : static_cast<float>(dCelsius);
    case 1:
        return nFromUnit == 1 ? fValue : static_cast<float>(dCelsius + kKelvinOffset);
    case 2:
        return nFromUnit == 2 ? fValue : static_cast<float>(dCelsius * 1.8 + 32.0);
    default:
        return fValue;
    }
}

QRgb Grey(QRgb rgb)
{
    // The weights add up to 32, so the shift by 5 divides by their sum and the result stays within
    // 0..255. Pure red gives 11 * 255 = 2805, and 2805 >> 5 = 87.
    const int g = (11 * qRed(rgb) + 16 * qGreen(rgb) + 5 * qBlue(rgb)) >> 5;
    return qRgba(g, g, g, 255);
}

// A NaN fails both comparisons and so counts as inside the band.
bool IsOutsideBand(float fTemp, float fMaxTemp, float fMinTemp) { return fTemp < fMinTemp || fTemp > fMaxTemp; }

QImage GreyedOutsideBand(const QImage& picture, const PhotoPlane& plane, float fMaxTemp, float fMinTemp)
{
    if (picture.isNull() || !plane.pTempData)
        return picture;
    QImage result = picture.convertToFormat(QImage::Format_ARGB32);

    // Each temperature once per distinct raw value and the cursor readout's mapping built once: bit-identical
    // to reading the pixels one by one.
    const TempGrid::ShownPlaneReader reader(plane);

    const int nShownWidth = IsQuarterTurn(plane.nRotate) ? TempPlane::kLongSide : TempPlane::kShortSide;
    // One scale serves both axes, taken from the width. An upright picture 288 wide gives 288 /
    // 192 = 1.5, so picture column 100 reads plane column 66.
    const float fScale = static_cast<float>(result.width()) / nShownWidth;
    for (int i = 0; i < result.height(); ++i) {
        // Format_ARGB32 makes a scan line an array of QRgb. The non-const scanLine detaches shared
        // pixels, so the caller's picture is not changed.
        auto* pLine = reinterpret_cast<QRgb*>(result.scanLine(i));
        const int nRow = static_cast<int>(i / fScale);
        for (int j = 0; j < result.width(); ++j) {
            const QPoint ptFrame = reader.FramePoint(QPoint(static_cast<int>(j / fScale), nRow));
            // A picture taller than the plane's proportions gives rows past its edge, so the cell
            // is tested before its temperature is read.
            if (!CursorReadout::IsInsidePlane(ptFrame, plane.nDeviceType))
                continue;
            const float fTemp = reader.At(ptFrame);
            if (IsOutsideBand(fTemp, fMaxTemp, fMinTemp))
                pLine[j] = Grey(pLine[j]);
        }
    }
    return result;
}

bool IsPortraitText(const QString& sDeviceType)
{
    // The comparison is exact and case-sensitive; an empty or unknown text therefore counts as
    // landscape.
    return sDeviceType == QLatin1String("VX340") || sDeviceType == QLatin1String("VX350");
}

std::optional<QPoint> PhotoGridPoint(QPoint posScene, QSizeF sceneSize, int nRotate, bool bPortraitText,
                                     float* pfScale)
{
    const bool bQuarter = IsQuarterTurn(nRotate);
    const int nWidth = bQuarter ? TempPlane::kLongSide : TempPlane::kShortSide;
    const int nHeight = bQuarter ? TempPlane::kShortSide : TempPlane::kLongSide;
    if (!bPortraitText) {
        // The live readout's landscape form, whatever model the view was last given.
        return CursorReadout::GridPoint(posScene, sceneSize, kLandscapeModel, static_cast<float>(nWidth), nWidth,
                                        nHeight, pfScale);
    }
    // Written as negated comparisons so that a NaN size is refused along with zero and negative
    // ones, before the divisions below. This path does not write *pfScale.
    if (!(sceneSize.width() > 0) || !(sceneSize.height() > 0))
        return std::nullopt;
    // In an upright scene of 288 x 384 both axes have 1.5 scene units per cell, so position (150,
    // 300) falls on cell (100, 200).
    return QPoint(CursorReadout::ClampedCell(posScene.x() / (sceneSize.width() / nWidth), nWidth),
                  CursorReadout::ClampedCell(posScene.y() / (sceneSize.height() / nHeight), nHeight));
}

bool IsInsidePhotoPlane(QPoint ptFrame, bool bPortraitText)
{
    return CursorReadout::IsInsidePlane(ptFrame, bPortraitText ? kPortraitModel : kLandscapeModel);
}

std::unique_ptr<CorrectTemp> MakePhotoCorrectTemp(const ThermalPhotoFile::PhotoContent& content)
{
    if (!content.device.bCorrect)
        return nullptr;
    auto pCorrectTemp = std::make_unique<CorrectTemp>();
    // A model whose tables cannot be read keeps its object: it then hands temperatures back uncorrected.
    pCorrectTemp->GetTempCorrectTable(content.device.eDeviceType);
    pCorrectTemp->SetDistance(content.info.correct_dist);
    pCorrectTemp->SetEmissivity(content.info.correct_ems);
    pCorrectTemp->SetAtmosphericTemp(content.info.correct_ta);
    return pCorrectTemp;
}

} // namespace PhotoPicture

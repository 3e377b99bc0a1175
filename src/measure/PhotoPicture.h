// What the view pane does to a saved photo's picture: turning and mirroring it as the photo's parameters say,
// the view size that goes with a rotation, converting the isotherm band between units, greying the picture
// outside the band by the temperatures of the photo's plane, the plane pixel under the cursor, and the
// correction a photo asks for.
#pragma once

#include <QImage>
#include <QPoint>
#include <QSize>
#include <QSizeF>
#include <QRgb>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>

#include "TempGrid.h"

class CorrectTemp;

namespace ThermalPhotoFile {
struct PhotoContent;
}

namespace PhotoPicture {

// The photo view at 100 %: portrait, or landscape when the photo is turned by a quarter.
inline constexpr int kViewShortSide = 288;
inline constexpr int kViewLongSide = 384;

[[nodiscard]] bool IsQuarterTurn(int nRotate);
// 288 x 384, or 384 x 288 for rotation codes 1 and 3.
[[nodiscard]] QSize ViewSize(int nRotate);

// Turned clockwise by the angle in degrees with smooth filtering; 0 leaves the picture as it is.
[[nodiscard]] QImage TurnedByAngle(const QImage& image, int nAngle);
// Turned by a rotation code 0-3 (0, 90, 180, 270 degrees); any other code leaves it unturned.
[[nodiscard]] QImage Turned(const QImage& image, int nRotate);
// Mirror codes: 0 none, 1 left-right, 2 top-bottom, 3 both; any other code leaves it as it is.
[[nodiscard]] QImage Mirrored(const QImage& image, int nMirror);
// The picture as the view shows it for a rotation and mirror code: upright it is scaled to fit the scene
// (aspect ratio kept), turned it keeps its own size.
[[nodiscard]] QImage ShownPicture(const QImage& image, int nRotate, int nMirror, QSizeF sceneSize);

// A temperature from one unit id to another (0 Celsius, 1 kelvin, 2 Fahrenheit); an unknown id on either side
// gives the value back unchanged.
[[nodiscard]] float ConvertTempUnit(int nFromUnit, int nToUnit, float fValue);

// Opaque grey of the same brightness: (11 R + 16 G + 5 B) >> 5 on the 8-bit channels.
[[nodiscard]] QRgb Grey(QRgb rgb);
// Both limits are exclusive: a temperature equal to a limit lies inside the band.
[[nodiscard]] bool IsOutsideBand(float fTemp, float fMaxTemp, float fMinTemp);

// The plane a photo picture is measured on, and how the shown picture sits on it.
using PhotoPlane = TempGrid::Source;

// Replaces every pixel whose plane temperature lies outside (fMinTemp, fMaxTemp) by its grey. Picture pixel
// (j, i) is the shown plane pixel (j / s, i / s) with s = picture width / shown plane width; pixels that map
// outside the plane keep their colour. The result is 32-bit ARGB.
[[nodiscard]] QImage GreyedOutsideBand(const QImage& picture, const PhotoPlane& plane, float fMaxTemp,
                                       float fMinTemp);

// Whether a photo's device text names one of the portrait models ("VX340", "VX350"); the cursor readout of a
// photo goes by this text, not by the view's device type.
[[nodiscard]] bool IsPortraitText(const QString& sDeviceType);
// The shown plane pixel under a scene position of a photo, clamped to the shown plane (256 x 192 at rotation
// codes 1 and 3, else 192 x 256). Portrait photos scale each axis on its own; the others scale both by scene
// width / shown width, which is returned in *pfScale when given. None while the scene has no size.
[[nodiscard]] std::optional<QPoint> PhotoGridPoint(QPoint posScene, QSizeF sceneSize, int nRotate,
                                                   bool bPortraitText, float* pfScale = nullptr);
// Column 0..191 and row 0..255 for portrait photos, column 0..255 and row 0..191 for the others.
[[nodiscard]] bool IsInsidePhotoPlane(QPoint ptFrame, bool bPortraitText);

// The correction a photo's parameters ask for: one made for the model the photo is read as (its own, or the
// stand-in for a missing or unknown one) with its distance, emissivity and ambient temperature (its range stays
// the default), or none for a model that is corrected by no table.
[[nodiscard]] std::unique_ptr<CorrectTemp> MakePhotoCorrectTemp(const ThermalPhotoFile::PhotoContent& content);

} // namespace PhotoPicture

// Thermal photo files made on the spot for the tests and the fuzz seed corpus: the current layout through the
// codec's own writer, the two old layouts and broken files byte by byte.
#pragma once

#include "ThermalPhotoFile.h"

#include <QColor>
#include <QImage>
#include <QString>
#include <QVector>

namespace PhotoFixtures {

using namespace ThermalPhotoFile;

// Raw values between 0x4A00 and 0x4AFF (about 23 to 27 C at 64 per kelvin): every high byte is 0x4A, so the
// plane never holds "IEND" or a marker by chance. nSeed moves the pattern.
inline QByteArray Plane(int nSeed = 0)
{
    QByteArray plane(kTempDataSize, '\0');
    for (int i = 0; i < kTempDataSize / 2; ++i) {
        const int nRow = i / 256;
        const int nColumn = i % 256;
        plane[2 * i] = static_cast<char>((nRow + nColumn + nSeed * 7) & 0xFF);
        plane[2 * i + 1] = static_cast<char>(0x4A);
    }
    return plane;
}

// A small picture with a diagonal edge, so encoders and decoders have something to keep.
inline QImage Picture(int nWidth, int nHeight, const QColor& color)
{
    QImage image(nWidth, nHeight, QImage::Format_ARGB32);
    image.fill(color);
    for (int x = 0; x < nWidth; ++x)
        image.setPixel(x, x * nHeight / nWidth, qRgb(0xFF, 0xFF, 0xFF));
    return image;
}

inline QByteArray Png(int nWidth = 24, int nHeight = 32, const QColor& color = QColor(0x00, 0x5F, 0xFC))
{
    return EncodePicture(Picture(nWidth, nHeight, color), "PNG");
}

inline QByteArray Jpeg(int nWidth = 24, int nHeight = 32, const QColor& color = QColor(0xFF, 0x8A, 0x00))
{
    return EncodePicture(Picture(nWidth, nHeight, color), "JPG");
}

inline QString ItemJson()
{
    return QStringLiteral(
        "[\n    {\n        \"id\": 1,\n        \"type\": \"P\",\n        \"x\": 100,\n        \"y\": 120\n    },\n"
        "    {\n        \"id\": 2,\n        \"type\": \"R\",\n        \"h\": 40,\n        \"w\": 60,\n"
        "        \"x\": 10,\n        \"y\": 20\n    },\n"
        "    {\n        \"id\": 1,\n        \"points\": [\n            {\n                \"x\": 1,\n"
        "                \"y\": 2\n            },\n            {\n                \"x\": 30,\n"
        "                \"y\": 2\n            },\n            {\n                \"x\": 15,\n"
        "                \"y\": 40\n            }\n        ],\n        \"type\": \"PO\"\n    }\n]\n");
}

inline PhotoParamInfo LiveParams()
{
    PhotoParamInfo info;
    info.colorize_id = 7;
    info.isuse_ruler = true;
    info.maxtemp_ruler = 36.5f;
    info.mintemp_ruler = 20.25f;
    info.tempunit_id_ruler = 2;
    info.gain = 0;
    info.correct_dist = 1.7f;
    info.correct_ems = 0.95f;
    info.correct_ta = 18.0f;
    return info;
}

// The current layout with a DataJson section.
inline QByteArray FullPhoto(const QByteArray& picture, const QByteArray& source, const QString& sItemJson,
                            const QByteArray& dataJson, const QByteArray& plane)
{
    return BuildPhotoBytes(picture, source, sItemJson, dataJson, plane);
}

inline QByteArray FullPhoto()
{
    PhotoParamInfo info = LiveParams();
    info.device_type = QStringLiteral("VX310");
    return FullPhoto(Png(), Png(24, 32, Qt::darkGreen), ItemJson(), DataJsonText(info, false), Plane());
}

// The current layout without a DataJson section.
inline QByteArray PhotoWithoutDataJson(const QByteArray& source, const QByteArray& plane)
{
    return Png() + kImageSrcMarker + source + kImageSrcMarker + kItemJsonMarker + ItemJson().toUtf8() +
           kItemJsonMarker + plane;
}

// Old layout A: PNG, one byte holding the zoom multiple, plane.
inline QByteArray OldLayoutA(const QByteArray& png, quint8 nMultiple, const QByteArray& plane)
{
    return png + QByteArray(1, static_cast<char>(nMultiple)) + plane;
}

// Old layout B: PNG, DataJson between markers, plane.
inline QByteArray OldLayoutB(const QByteArray& png, const QByteArray& dataJson, const QByteArray& plane)
{
    return png + kDataJsonMarker + dataJson + kDataJsonMarker + plane;
}

inline QByteArray OldDataJson()
{
    return QByteArrayLiteral("{\"multiple\": 2, \"colorize_id\": 3, \"gain\": 0, \"correct_dist\": 2.5,"
                             " \"correct_ems\": 0.9, \"correct_ta\": 30, \"device_type\": \"VQ72\","
                             " \"photo_rotate\": 1, \"photo_mirror\": 2, \"isuse_ruler\": true}");
}

// Sections out of order: every reader must refuse them without reading outside the file.
inline QVector<QByteArray> BrokenLayouts()
{
    QVector<QByteArray> inputs;
    // Two source markers sharing their "WK": the section between them would have a negative length.
    inputs << QByteArray("WKImageSrcWKImageSrcWK") + QByteArray(kTempDataSize + 1, 'x');
    // Shapes markers inside the source picture and DataJson markers before the shapes.
    inputs << QByteArray(kItemJsonMarker) + kImageSrcMarker + kItemJsonMarker + kImageSrcMarker +
                  QByteArray(kTempDataSize + 1, 'x');
    inputs << QByteArray(kImageSrcMarker) + kDataJsonMarker + kImageSrcMarker + kItemJsonMarker +
                  kDataJsonMarker + kItemJsonMarker + QByteArray(kTempDataSize, 'x');
    return inputs;
}

} // namespace PhotoFixtures

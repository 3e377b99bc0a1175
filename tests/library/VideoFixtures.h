// Videos written on the spot for the tests: H.264 in MP4 in YUV 4:2:0, the way the program records.
#pragma once

#include <QColor>
#include <QImage>
#include <QString>
#include <QVector>

namespace VideoFixtures {

// Four flat quarters (top left, top right, bottom left, bottom right), easy to recognise after lossy coding.
QImage QuarterFrame(int nWidth, int nHeight, const QColor& topLeft, const QColor& topRight,
                    const QColor& bottomLeft, const QColor& bottomRight);

// Encodes the frames at 25 per second; false when FFmpeg refuses (the error goes to the debug stream).
bool WriteMp4(const QString& sPath, const QVector<QImage>& frames);

// The largest difference of one colour channel between two pictures sampled at the centres of their quarters.
int QuarterDifference(const QImage& image1, const QImage& image2);

} // namespace VideoFixtures

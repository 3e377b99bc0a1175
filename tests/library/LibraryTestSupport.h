// What the media library tests share: folders of photos and other files written on the spot.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QString>
#include <QStringList>

#include "DebugCapture.h"
#include "LogCapture.h"

namespace LibraryTest {

bool WriteFile(const QString& sPath, const QByteArray& bytes);
// A thermal photo of the current layout (small pictures, a plane and three shapes).
QByteArray ThermalPhoto();
// Writes nCount thermal photos "photoNN.png" (NN from nFirst, two digits) into the folder.
bool WritePhotos(const QDir& dir, int nCount, int nFirst = 0);

// The process log's records (shared with other modules' tests).
using ::LogCapture;

} // namespace LibraryTest

// What the photo pane tests share: planes, and the mapping of the displayed plane pixel to the raw plane
// written out as the two tables the pane follows.
#pragma once

#include <QByteArray>
#include <QPoint>

#include <cstdint>
#include <memory>

#include "TestAppDir.h"

namespace PhotoTest {

// The application directory with the correction tables (tests/support).
using AppDir = TestAppDir;

void SetRaw(QByteArray& plane, int nIndex, uint16_t nRaw);
uint16_t RawAt(const QByteArray& plane, int nIndex);
// Every value nFill.
QByteArray FilledPlane(uint16_t nFill);
inline const uint8_t* Bytes(const QByteArray& plane) { return reinterpret_cast<const uint8_t*>(plane.constData()); }

// The turning table (view rotation r against frame rotation code) and then the mirroring table, written out
// one row per case, independent of the program's own mapping.
QPoint ReferenceFramePoint(QPoint ptShown, int nFrameRotate, int nRotate, int nMirror, int nDeviceType);

} // namespace PhotoTest

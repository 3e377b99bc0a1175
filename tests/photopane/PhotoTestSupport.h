// What the photo pane tests share: an application directory with the built correction tables, planes, and the
// mapping of the displayed plane pixel to the raw plane written out as the two tables the pane follows.
#pragma once

#include <QByteArray>
#include <QPoint>
#include <QTemporaryDir>

#include <cstdint>
#include <memory>

namespace PhotoTest {

// A temporary application directory holding the correction tables and model libraries of the build, set as
// the application directory for as long as it lives.
class AppDir {
public:
    AppDir();
    ~AppDir();
    [[nodiscard]] bool IsValid() const { return m_bValid; }
    [[nodiscard]] QString Path() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
    bool m_bValid = false;
};

void SetRaw(QByteArray& plane, int nIndex, uint16_t nRaw);
uint16_t RawAt(const QByteArray& plane, int nIndex);
// Every value nFill.
QByteArray FilledPlane(uint16_t nFill);
inline const uint8_t* Bytes(const QByteArray& plane) { return reinterpret_cast<const uint8_t*>(plane.constData()); }

// The turning table (view rotation r against frame rotation code) and then the mirroring table, written out
// one row per case, independent of the program's own mapping.
QPoint ReferenceFramePoint(QPoint ptShown, int nFrameRotate, int nRotate, int nMirror, int nDeviceType);

} // namespace PhotoTest

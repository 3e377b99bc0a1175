// What the VX320CDuo tests share: an application directory of their own with the SDK stand-in and the login
// setting, scenarios of simulated VX320CDuo cameras, the journal of the SDK calls and a frame receiver.
#pragma once

#include "SimTestHost.h"

#include <QByteArray>
#include <QImage>
#include <QObject>
#include <QString>
#include <QTemporaryDir>
#include <QVector>

#include <SimCamera.h>
#include <SimHardware.h>

class QOnlineAnalysisWidget;

#include <cstdint>
#include <memory>
#include <vector>

namespace DuoTestHost {

// The login the tests' settings and cameras share unless a scenario says otherwise.
inline const QString kPassword = QStringLiteral("Tq7e2");

using SimTestHost::ClearCapture;
using SimTestHost::DebugLines;
using SimTestHost::HasDebug;
using SimTestHost::InstallCapture;
using SimTestHost::LogTexts;

// An application directory in a temporary folder: the build's driver folders, stream configurations and simulated
// hardware linked in
// (or the given SDK library alone in the camera's folder), and a settings file holding the login password (none
// when it is null). sSubPath makes the directory a folder that deep inside the temporary one.
struct AppDirOptions {
    QString sPassword = kPassword;
    QString sSdkLibrary;   // this file as the camera's SDK, without the other drivers
    bool bDrivers = true;  // false: no driver folders at all
    QString sDriverLeftOut; // this driver folder of the build's ("dll_x310p") missing, the others there
    QString sSubPath;
};

class AppDir
{
public:
    explicit AppDir(const AppDirOptions& options = AppDirOptions());
    ~AppDir();
    QString Path() const { return m_sPath; }

private:
    QTemporaryDir m_dir;
    QString m_sPath;
};

// Plugs in one simulated VX320CDuo with the tests' login, a fast frame rate and the given extra keys.
void UseDuo(const QTemporaryDir& dir, const QString& sExtraJson = QString());
// {"model": "VX320CDuo", ...} with the tests' login and frame rate.
QString DuoDevice(const QString& sExtraJson = QString());

// The live page, shown and active; it is told that every camera went before it is deleted, so that it owns the planes
// of the frames queued for it.
struct PageDeleter {
    void operator()(QOnlineAnalysisWidget* pPage) const;
};
using PagePtr = std::unique_ptr<QOnlineAnalysisWidget, PageDeleter>;
PagePtr MakePage();

std::shared_ptr<sim::SimCamera> Camera(int nIndex = 0);
std::vector<sim::CallRecord> Calls(const char* pszCall);
// The names of the journal's calls, in order, leaving out the command-state polls.
QStringList CallNames();

// The produced frame whose plane this is, searching from nFrom; -1 when none.
long long ProducedIndex(const QByteArray& plane, long long nFrom = 0, int nCamera = 0);

} // namespace DuoTestHost

struct ReceivedFrame {
    QImage imageSrc;
    QImage imageDest;
    QByteArray plane;
};

// Receives frames as the live page does: it owns each plane and frees it.
class DuoFrameSink : public QObject
{
    Q_OBJECT

public:
    QVector<ReceivedFrame> frames;

public slots:
    void slot_cameraFrameReceived(QImage imageSrc, QImage imageDest, uint8_t* pTempData);
};

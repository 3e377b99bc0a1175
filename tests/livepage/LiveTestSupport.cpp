#include "LiveTestSupport.h"

#include "AppSettings.h"

#include <QDir>
#include <QFile>
#include <QMetaMethod>

namespace LiveTest {

void InstallCapture()
{
    SimTestHost::InstallCapture(SimTestHost::Warnings::Shown);
}

QStringList LogLines()
{
    return SimTestHost::LogTexts();
}

void RegisterPageTypes()
{
    qRegisterMetaType<PublicDefsData::WKItemShapeType>("PublicDefsData::WKItemShapeType");
    // The string must match the name Qt derives from the signal's signature, spacing included, or
    // a queued delivery cannot find the type.
    qRegisterMetaType<QMap<QString, QMap<int, PublicDefsData::WKItemShapeType>>>(
        "QMap<QString,QMap<int,PublicDefsData::WKItemShapeType> >");
}

} // namespace LiveTest

namespace {

// Consumes the script from the front: {5, 0} answers 5, then 0, and 0 from then on.
int TakeCode(QList<int>& codes)
{
    return codes.isEmpty() ? 0 : codes.takeFirst();
}

QString When(bool bDeferred)
{
    return bDeferred ? QStringLiteral("deferred") : QStringLiteral("now");
}

} // namespace

int RecordingCamera::InitDevice()
{
    calls << "InitDevice";
    return TakeCode(initCodes);
}

void RecordingCamera::UninitDevice()
{
    calls << "UninitDevice";
}

int RecordingCamera::OpenDevice()
{
    calls << "OpenDevice";
    return TakeCode(openCodes);
}

void RecordingCamera::CloseDevice()
{
    calls << "CloseDevice";
}

void RecordingCamera::SetDeviceName(QString sDeviceName)
{
    calls << "SetDeviceName " + sDeviceName;
}

bool RecordingCamera::SetColorizeType(int nColorizeType, bool bDeferred)
{
    calls << QString("SetColorizeType %1 %2").arg(nColorizeType).arg(When(bDeferred));
    return true;
}

bool RecordingCamera::SwitchTempRange(int nRange, bool bDeferred)
{
    calls << QString("SwitchTempRange %1 %2").arg(nRange).arg(When(bDeferred));
    return true;
}

// At most one receiver may be connected, since each would free the same plane. The images are null
// and the plane is a single byte, so a receiver must not read picture data from them.
void RecordingCamera::SendPicture()
{
    static const QMetaMethod frameSignal = QMetaMethod::fromSignal(&RecordingCamera::signal_cameraFrameReceived);
    // The plane is the receiver's; without one it is nobody's.
    if (isSignalConnected(frameSignal))
        emit signal_cameraFrameReceived(QImage(), QImage(), new uint8_t[1]);
}

void SlotRecorder::slot_showCameraStream(QImage, QImage, uint8_t* pTempData)
{
    received << "frame";
    if (fnFrame)
        fnFrame(sender());
    // Freed only after the hook has run; the hook is given the sender, not the plane.
    delete[] pTempData;
}

void SlotRecorder::slot_setColorizeTypeByDevice(PublicDefsData::ColorizeType eTypeId)
{
    received << QString("colorize %1").arg(eTypeId);
}

void SlotRecorder::slot_setTempRange(int nGain)
{
    received << QString("range %1").arg(nGain);
}

// Six significant digits at most, so 0.3f is recorded as "distance 0.3".
void SlotRecorder::slot_setDistance(float fDistance)
{
    received << QString("distance %1").arg(fDistance);
}

void SlotRecorder::slot_setAtmosphericTemp(float fAtmosphericTemp)
{
    received << QString("ambient %1").arg(fAtmosphericTemp);
}

void SlotRecorder::slot_setEmissivity(float fEmissivity)
{
    received << QString("emissivity %1").arg(fEmissivity);
}

void SlotRecorder::slot_resetCamera()
{
    received << "reset";
}

void SlotRecorder::slot_cameraFailed()
{
    received << "failed";
}

namespace LiveTest {

namespace {

// Links the entries of a folder of the build's into sTo; the folders on the way to the left-out file are made,
// with their other entries linked.
void LinkEntries(const QDir& from, const QString& sTo, const QStringList& leftOut, const QStringList& skipped)
{
    for (const QString& sEntry : from.entryList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
        if (skipped.contains(sEntry))
            continue;
        // With "dll/dll_x310p/libsenuvc.so", dll and then dll_x310p become real folders, and the
        // last call passes over the library. A real folder is needed because a linked one would
        // show all its entries.
        if (!leftOut.isEmpty() && sEntry == leftOut.first()) {
            if (leftOut.size() > 1 && QDir().mkpath(sTo + "/" + sEntry))
                LinkEntries(QDir(from.filePath(sEntry)), sTo + "/" + sEntry, leftOut.mid(1), {});
            continue;
        }
        QFile::link(from.filePath(sEntry), sTo + "/" + sEntry);
    }
}

} // namespace

LinkedAppDir::LinkedAppDir(const QString& sLeftOut)
{
    const QDir build(QStringLiteral(CORVALE_APP_DIR));
    const QString sPath = m_dir.path();
    const QStringList leftOut = sLeftOut.split('/', Qt::SkipEmptyParts);
    LinkEntries(build, sPath, leftOut, {QStringLiteral("config")});
    // The correction tables, whole or but for what is left out of them.
    const QString sTables = QStringLiteral("config/tpform");
    // A real folder, not a link, so files written here stay out of the build's config.
    QDir().mkpath(sPath + "/config");
    // "config/tpform" alone has two parts, so neither branch runs and no tables exist; a third
    // part leaves out just that entry.
    if (!sLeftOut.startsWith(sTables))
        QFile::link(build.filePath(sTables), sPath + "/" + sTables);
    else if (leftOut.size() > 2 && QDir().mkpath(sPath + "/" + sTables))
        LinkEntries(QDir(build.filePath(sTables)), sPath + "/" + sTables, leftOut.mid(2), {});
    // Read before the switch, while the previous directory's settings are still in force, then
    // written to the new ones.
    const QString sPassword = AppSettings::ReadString(AppSettings::kVX320CDuoPasswordKey);
    AppSettings::SetApplicationDirectory(sPath);
    AppSettings::Write(AppSettings::kVX320CDuoPasswordKey, sPassword);
}

LinkedAppDir::~LinkedAppDir()
{
    // Runs before m_dir is destroyed, so the settings never point at a deleted folder. It returns
    // to the build's directory, whichever was set before.
    AppSettings::SetApplicationDirectory(QStringLiteral(CORVALE_APP_DIR));
}

} // namespace LiveTest

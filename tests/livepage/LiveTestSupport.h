// What the live page tests share: capture of the process log and the debug stream, a camera that records the
// calls it receives and answers with scripted codes, and a camera that declares every signal the page links.
#pragma once

#include "PublicDefsData.h"
#include "DeviceBase.h"

#include "SimTestHost.h"

#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <cstdint>
#include <functional>

namespace LiveTest {

// From now on the process log and the debug stream are captured (the log replaces any logger set before, so
// it also serves again after a page has shut the log down); warnings still reach the test output.
void InstallCapture();
using SimTestHost::ClearCapture;
using SimTestHost::DebugLines;
// The log records' texts.
QStringList LogLines();
// Registers the types the page's queued signals carry.
void RegisterPageTypes();

// An application directory that shares the build's drivers, tables and libraries but keeps a settings file of
// its own, set as the application directory for as long as it lives. sLeftOut names one file or folder of the
// build's (relative, "dll/dll_x310p/libsenuvc.so", or "config/tpform" for no correction tables) that it lacks.
class LinkedAppDir
{
public:
    explicit LinkedAppDir(const QString& sLeftOut = QString());
    ~LinkedAppDir();
    LinkedAppDir(const LinkedAppDir&) = delete;
    LinkedAppDir& operator=(const LinkedAppDir&) = delete;

private:
    QTemporaryDir m_dir;
};

} // namespace LiveTest

// Records every operation as one text ("SetColorizeType 7 deferred"); InitDevice and OpenDevice answer with the
// scripted codes in turn, 0 once they are used up. It sends a picture when asked.
class RecordingCamera : public DeviceBase
{
    Q_OBJECT

public:
    QStringList calls;
    QList<int> initCodes;
    QList<int> openCodes;

    // One frame, as the camera's stream sends them once it runs.
    void SendPicture();

    int InitDevice() override;
    void UninitDevice() override;
    int OpenDevice() override;
    void CloseDevice() override;
    void SetDeviceName(QString sDeviceName) override;
    bool SetColorizeType(int nColorizeType, bool bDeferred) override;
    bool SwitchTempRange(int nRange, bool bDeferred) override;

signals:
    void signal_cameraFrameReceived(QImage imageSrc, QImage imageDest, uint8_t* pTempData);
};

// Declares the frame and failure signals and the model signals the page connects for the VX340SE and the
// VX320C Duo.
class SignalCamera : public DeviceBase
{
    Q_OBJECT

signals:
    void signal_cameraFrameReceived(QImage imageSrc, QImage imageDest, uint8_t* pTempData);
    void signal_cameraFailed();
    void signal_setColorizeType(PublicDefsData::ColorizeType eTypeId);
    void signal_setTempRange(int nTempRange);
    void signal_setDistance(float fDistance);
    void signal_setAtmosphericTemp(float fAtmosphericTemp);
    void signal_setEmissivity(float fEmissivity);
    void signal_resetCamera();
};

// Stands in for the page: records which of its camera slots ran, with the argument.
class SlotRecorder : public QObject
{
    Q_OBJECT

public:
    QStringList received;
    // Runs for each frame with its sender, as the page's frame slot sees it.
    std::function<void(const QObject* pSender)> fnFrame;

public slots:
    void slot_showCameraStream(QImage imageSrc, QImage imageDest, uint8_t* pTempData);
    void slot_setColorizeTypeByDevice(PublicDefsData::ColorizeType eTypeId);
    void slot_setTempRange(int nGain);
    void slot_setDistance(float fDistance);
    void slot_setAtmosphericTemp(float fAtmosphericTemp);
    void slot_setEmissivity(float fEmissivity);
    void slot_resetCamera();
    void slot_cameraFailed();
};

// The VX340SE (device type 0): a capture device whose frames carry picture, raw temperatures and the camera's
// own parameter block, read by a capture thread, and a serial command channel (QSerialUser) for palette,
// shutter, range and the switch into the firmware-update mode. Parameters the user changes on the camera
// itself are reported by the five parameter signals.
#pragma once

#include "BasicParameter.h"
#include "DeviceBase.h"
#include "PublicDefsData.h"

#include <QImage>
#include <QMutex>
#include <QString>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class CameraVX340SEThread;
class QSerialUser;

class QCameraVX340SE : public DeviceBase
{
    Q_OBJECT

public:
    QCameraVX340SE();
    ~QCameraVX340SE() override;

    // Starts the search for the camera's serial port on the channel's thread and returns 0 at once; commands wait
    // behind the search.
    int InitDevice() override;
    void UninitDevice() override;
    // Returns 0 at once; the capture thread starts once the serial commands asked for before have gone out.
    int OpenDevice() override;
    void CloseDevice() override;
    void SetDeviceName(QString sDeviceName) override;
    void SetDevicePath(QString sDevicePath) override;
    void SetTempValueFromRuler(float fUpperLimit, float fLowerLimit, int nUnitId) override;
    void ClearTempValueFromRuler() override;
    // The commands go out on the serial channel's thread, after those asked for before them (bDeferred is not looked
    // at): true when the command was taken, false for a palette the camera does not know. A palette asked for
    // while an earlier one still waits replaces it.
    bool SetColorizeType(int nColorizeType, bool bDeferred) override;
    bool OpenShutter() override;
    bool SwitchTempRange(int nRange, bool bDeferred) override;
    // As above, with the result once the camera has been sent the command (or failed to be). A palette the user
    // chose that could not be sent is also told by signal_colorizeTypeNotSent.
    void SetColorizeTypeThen(int nColorizeType, CommandDone fnDone) override;
    void OpenShutterThen(CommandDone fnDone) override;
    void SwitchTempRangeThen(int nRange, CommandDone fnDone) override;

    // The parameters of the next frame are compared with the program's values as they stand now, as a new camera's
    // first frame is: each one in which the camera differs is reported then.
    void ReportAgainstProgramValues();

    // Switches the camera into its firmware-update mode. While pAsker (the one who asked, if any) has gone or
    // withdrawn the request by the time the channel is free, the command is not sent; fnDone gets the result.
    void UpgradeByFirmware(QObject* pAsker = nullptr, CommandDone fnDone = {});

    // The result of the last search for the serial port; false while none has succeeded.
    [[nodiscard]] bool IsSerialFound() const { return *m_pSerialFound; }
    [[nodiscard]] bool IsOpened() const { return m_bOpened; }
    [[nodiscard]] CameraVX340SEThread* Worker() const { return m_pWorker; }

signals:
    void signal_cameraFrameReceived(QImage imageSrc, QImage imageDest, uint8_t* pTempData);
    void signal_cameraFailed();
    void signal_setColorizeType(PublicDefsData::ColorizeType eTypeId);
    void signal_setTempRange(int nTempRange);
    void signal_setDistance(float fDistance);
    void signal_setEmissivity(float fEmissivity);
    void signal_setAtmosphericTemp(float fAtmosphericTemp);
    // A palette the user chose could not be sent: the camera keeps eTypeInForce.
    void signal_colorizeTypeNotSent(PublicDefsData::ColorizeType eTypeInForce);

public slots:
    void slot_cameraFrameReceived(QImage imageSrc, QImage imageDest, uint8_t* pTempData, BasicParameter* pParam);
    void slot_cameraFailed();

private:
    // Queues one command on the serial channel; it finds the channel's port first while none was found.
    void SendCommand(std::function<bool(QSerialUser&)> fnCommand, const std::vector<QObject*>& askers,
                     CommandDone fnDone, int nMergeKey = 0);
    void SendColorize(int nColorizeType, CommandDone fnDone);
    void StopWorker();
    void EmitParameterChanges(const BasicParameter& block);

    CameraVX340SEThread* m_pWorker = nullptr;
    QString m_sDeviceName;
    QString m_sDevicePath;
    bool m_bOpened = false;
    QMutex m_mutex;
    // Set by the channel's jobs on its thread, which may still run as the camera goes: shared with them.
    std::shared_ptr<std::atomic_bool> m_pSerialFound = std::make_shared<std::atomic_bool>(false);
    int m_nFramesTaken = 0;
    // The values the camera's frames last reported.
    DeviceParameterValues m_last;
    // The palette the camera has: the last one it acknowledged or, changed on the camera since, the one its frames
    // report. Frames may still show the palette before an acknowledged change for a while.
    int m_nColorizeInForce = 0;
};

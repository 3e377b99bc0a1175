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

#include <cstdint>
#include <functional>

class CameraVX340SEThread;
class QSerialUser;

class QCameraVX340SE : public DeviceBase
{
    Q_OBJECT

public:
    QCameraVX340SE();
    ~QCameraVX340SE() override;

    int InitDevice() override;
    void UninitDevice() override;
    int OpenDevice() override;
    void CloseDevice() override;
    void SetDeviceName(QString sDeviceName) override;
    void SetTempValueFromRuler(float fUpperLimit, float fLowerLimit, int nUnitId) override;
    void ClearTempValueFromRuler() override;
    // bDeferred is not looked at: every command goes out at once. While the serial channel waits for the camera
    // (a probe, the shutter, a range switch), the palette goes out once it is free, the last one asked for
    // meanwhile winning; true then means it will. signal_colorizeTypeNotSent tells of one that could not.
    bool SetColorizeType(int nColorizeType, bool bDeferred) override;
    bool OpenShutter() override;
    bool SwitchTempRange(int nRange, bool bDeferred) override;

    // Switches the camera into its firmware-update mode.
    bool UpgradeByFirmware();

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
    // A palette asked for while the channel waited could not be sent: the camera keeps eTypeInForce.
    void signal_colorizeTypeNotSent(PublicDefsData::ColorizeType eTypeInForce);

public slots:
    void slot_cameraFrameReceived(QImage imageSrc, QImage imageDest, uint8_t* pTempData, BasicParameter* pParam);
    void slot_cameraFailed();

private slots:
    // The serial channel is free: the palette asked for while it waited goes out.
    void slot_sendWaitingColorize();

private:
    // Sends one command over the serial channel, finding the channel's port first while none was found.
    bool SendCommand(const std::function<bool(QSerialUser&)>& fnCommand);
    bool SendColorize(int nColorizeType);
    void StopWorker();
    void EmitParameterChanges(const BasicParameter& block);

    CameraVX340SEThread* m_pWorker = nullptr;
    QString m_sDeviceName;
    bool m_bOpened = false;
    QMutex m_mutex;
    bool m_bSerialFound = false;
    int m_nFramesTaken = 0;
    DeviceParameterValues m_last;
    // The palette asked for while the serial channel waited; kNoColorize when none is.
    static constexpr int kNoColorize = -1;
    int m_nWaitingColorize = kNoColorize;
};

// The base of every camera model: ten operations with do-nothing defaults that report success.
// Frames arrive by each model's signal_cameraFrameReceived(QImage imageSrc, QImage imageDest, uint8_t* pTempData);
// from the moment it is emitted the receiver owns the plane (TempData, see FrameContract.h).
#pragma once

#include <QObject>
#include <QString>

#include <atomic>

class DeviceBase : public QObject
{
    Q_OBJECT

public:
    // What OpenDevice returns when the camera's driver library could not be loaded (its file is missing or
    // the loader refused it); the log names the file.
    static constexpr int kDriverNotLoaded = -1000;
    // What OpenDevice returns when the camera was abandoned (see Abandon) while the open waited for it.
    static constexpr int kAbandoned = -1001;

    DeviceBase();
    ~DeviceBase() override = default;

    virtual int InitDevice();
    virtual void UninitDevice();
    // 0 on success, otherwise a failure code for the caller's log.
    virtual int OpenDevice();
    virtual void CloseDevice();
    virtual void SetDeviceName(QString sDeviceName);
    // Isotherm band in uncorrected temperatures of unit nUnitId (TemperatureUnitMap).
    virtual void SetTempValueFromRuler(float fUpperLimit, float fLowerLimit, int nUnitId);
    virtual void ClearTempValueFromRuler();
    // bDeferred: remembered and applied by the stream that the next OpenDevice starts.
    virtual bool SetColorizeType(int nColorizeType, bool bDeferred);
    virtual bool OpenShutter();
    // nRange: 0 high-temperature range, 1 low-temperature range.
    virtual bool SwitchTempRange(int nRange, bool bDeferred);

    // Whether the camera's open and commands (range, shutter, palette, parameters) wait for the device between
    // their steps: such a camera is opened and commanded from a thread of its owner's, never from the window's, and
    // its waits there hold nothing the user sees. A camera that answers at once is opened and commanded where it
    // lives.
    [[nodiscard]] virtual bool CommandsWaitForDevice() const { return false; }

    // The camera is being taken away (pulled out or replaced) while one of its calls may still wait for the device:
    // such a call ends as a failure at its next step and sends the device nothing more. Closing, uninitialising and
    // deleting the object follow once the call has returned. Set from the GUI thread, read from any.
    void Abandon() { m_bAbandoned = true; }
    [[nodiscard]] bool IsAbandoned() const { return m_bAbandoned; }

private:
    std::atomic<bool> m_bAbandoned{false};
};

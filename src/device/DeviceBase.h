// The base of every camera model: ten operations with do-nothing defaults that report success.
// Frames arrive by each model's signal_cameraFrameReceived(QImage imageSrc, QImage imageDest, uint8_t* pTempData);
// from the moment it is emitted the receiver owns the plane (TempData, see FrameContract.h).
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>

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
    // Closes the camera, waiting on the calling thread for whatever has to end first (its frame loop).
    virtual void CloseDevice();
    // Closes the camera as CloseDevice does, without waiting on the GUI thread: a camera whose frame loop has to end
    // first asks it to and finishes the close once it has, however long the driver holds it, from the event loop. fnClosed runs on the GUI thread when the camera is closed, before this returns
    // when nothing had to end. A CloseDevice meanwhile finishes the close at once, and fnClosed then never runs.
    using Closed = std::function<void()>;
    virtual void CloseDeviceThen(Closed fnClosed);
    // The program's end, which has no event loop left: a close begun by CloseDeviceThen finishes now when what it
    // waits for (the frame loop) ends within nWaitMs, a plain wait, and fnClosed runs. False when it still waits
    // (the driver holds the loop); true too when no close was under way.
    virtual bool FinishCloseWithin(int nWaitMs);
    virtual void SetDeviceName(QString sDeviceName);
    // The device path detection announced the camera under: a camera that opens its device among others of its name
    // by their listing's paths (a capture camera) opens the one at this path. Nothing for the others.
    virtual void SetDevicePath(QString sDevicePath);
    // The serial number the camera gave when it was first opened (empty while it is not known): a camera that opens
    // its device among others of its name opens the one that gives it. Nothing for the others.
    virtual void SetSerialNumber(QString sSerialNumber);
    // The serial numbers of the cameras the program holds besides this one: a camera whose devices list their serial
    // numbers, opened without one of its own, opens a device that gives none of these. Nothing for the others.
    virtual void SetSerialNumbersTaken(QStringList serialNumbers);
    // The serial number of the device the camera opened last, where its listing gives it; empty else.
    [[nodiscard]] virtual QString OpenedSerialNumber() const { return QString(); }
    // What an open would fail on before it reaches the device (its driver library, a setting it needs), checked
    // without touching the device or what another camera uses: 0 when nothing stands in the way, else the code
    // OpenDevice would return for it.
    virtual int CheckOpenable();
    // Isotherm band in uncorrected temperatures of unit nUnitId (TemperatureUnitMap).
    virtual void SetTempValueFromRuler(float fUpperLimit, float fLowerLimit, int nUnitId);
    virtual void ClearTempValueFromRuler();
    // bDeferred: remembered and applied by the stream that the next OpenDevice starts.
    virtual bool SetColorizeType(int nColorizeType, bool bDeferred);
    virtual bool OpenShutter();
    // nRange: 0 high-temperature range, 1 low-temperature range.
    virtual bool SwitchTempRange(int nRange, bool bDeferred);

    // The user's commands with their result given later: fnDone runs on the GUI thread once the camera has carried
    // the command out, while the camera object still exists; a camera that goes first sends nothing it has not
    // sent yet and fnDone never runs. A camera whose commands wait for the device (the VX340SE's serial channel)
    // carries them out away from the GUI thread; the others call the operation above and fnDone at once.
    using CommandDone = std::function<void(bool bDone)>;
    virtual void SetColorizeTypeThen(int nColorizeType, CommandDone fnDone);
    virtual void OpenShutterThen(CommandDone fnDone);
    virtual void SwitchTempRangeThen(int nRange, CommandDone fnDone);

    // Whether the camera's open and commands (range, shutter, palette, parameters) wait for the device between
    // their steps: such a camera is opened and commanded from a thread of its owner's, never from the window's, and
    // its waits there hold nothing the user sees. A camera that answers at once is opened and commanded where it
    // lives.
    [[nodiscard]] virtual bool CommandsWaitForDevice() const { return false; }
    // Whether OpenDevice only starts the camera's worker, which opens the device itself afterwards: the device is
    // open with the first picture, and a device that refuses its open is reported as a failed stream.
    [[nodiscard]] virtual bool OpensInBackground() const { return false; }

    // The camera is being taken away (pulled out or replaced) while one of its calls may still wait for the device:
    // such a call ends as a failure at its next step and sends the device nothing more. Closing, uninitialising and
    // deleting the object follow once the call has returned. Set from the GUI thread, read from any.
    void Abandon() { m_bAbandoned = true; }
    [[nodiscard]] bool IsAbandoned() const { return m_bAbandoned; }

private:
    std::atomic<bool> m_bAbandoned{false};
};

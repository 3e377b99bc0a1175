// The camera class of the UVC family (VX310, VX310Plus, VR310): the DeviceBase operations on top of the
// model's worker, and the hand-over of the worker's frames in the GUI thread.
#pragma once

#include "DeviceBase.h"

#include <QImage>
#include <QMap>
#include <QMutex>

#include <cstdint>

class CameraUvcThread;
class StreamCloser;

class QCameraUvc : public DeviceBase
{
    Q_OBJECT

public:
    ~QCameraUvc() override;

    int OpenDevice() override;
    [[nodiscard]] bool OpensInBackground() const override { return true; }
    void CloseDevice() override;
    void CloseDeviceThen(Closed fnClosed) override;
    bool FinishCloseWithin(int nWaitMs) override;
    int CheckOpenable() override;
    // The name the driver lists the device under, as detection identified it: the device this object opens.
    void SetDeviceName(QString sDeviceName) override;
    void SetSerialNumber(QString sSerialNumber) override;
    void SetTempValueFromRuler(float fUpperLimit, float fLowerLimit, int nUnitId) override;
    void ClearTempValueFromRuler() override;
    bool SetColorizeType(int nColorizeType, bool bDeferred) override;
    bool OpenShutter() override;
    bool SwitchTempRange(int nRange, bool bDeferred) override;

signals:
    void signal_cameraFrameReceived(QImage imageSrc, QImage imageDest, uint8_t* pTempData);
    // The stream did not start or stopped by itself after failed reads (a close does not count).
    void signal_cameraFailed();
    void signal_startCameraStreaming();

public slots:
    void slot_cameraFrameReceived(QImage imageSrc, QImage imageDest, uint8_t* pTempData);
    void slot_cameraFailed();

protected:
    // Takes ownership of the worker and starts its thread.
    explicit QCameraUvc(CameraUvcThread* pWorker);

    // What the worker's palette command takes for a palette id: the id itself, or a device colour.
    virtual int PaletteValue(int nColorizeType) const;

    // Palette id -> the camera's own colour index; filled by the models that colour in the camera.
    QMap<int, int> m_paletteMap;

private:
    void ConnectFrames();
    // Frames of the stream being closed reach nobody from now on.
    void StopFrames();
    // After the worker's close: frames still queued for this camera belong to the stream just closed.
    void DropStreamFrames();
    // The last step of a close, once the frame loop has ended or the close wait has passed.
    void FinishClose();

    CameraUvcThread* m_pWorker;
    StreamCloser* m_pCloser;
    QMutex m_frameMutex;
    QMetaObject::Connection m_frameConnection;
    QMetaObject::Connection m_startConnection;
    QMetaObject::Connection m_failedConnection;
};

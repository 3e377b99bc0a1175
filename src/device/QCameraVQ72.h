// The VQ72 camera (device type 1): its worker reads raw frames as the stream configuration's product 8 says; the
// camera turns each into the two pictures and the temperature plane of the frame contract in the GUI thread, and
// sends palette, range and shutter commands over the product's command channel.
#pragma once

#include "DeviceBase.h"

#include <QImage>
#include <QMap>
#include <QMutex>
#include <QString>

#include <cstdint>

class CameraVQ72Thread;
class StreamCloser;

class QCameraVQ72 : public DeviceBase
{
    Q_OBJECT

public:
    QCameraVQ72();
    ~QCameraVQ72() override;

    int InitDevice() override;
    void UninitDevice() override;
    int OpenDevice() override;
    [[nodiscard]] bool OpensInBackground() const override { return true; }
    void CloseDevice() override;
    void CloseDeviceThen(Closed fnClosed) override;
    bool FinishCloseWithin(int nWaitMs) override;
    void SetDeviceName(QString sDeviceName) override;
    void SetTempValueFromRuler(float fUpperLimit, float fLowerLimit, int nUnitId) override;
    void ClearTempValueFromRuler() override;
    bool SetColorizeType(int nColorizeType, bool bDeferred) override;
    bool OpenShutter() override;
    bool SwitchTempRange(int nRange, bool bDeferred) override;

    // The worker, for those who watch the stream (null after UninitDevice).
    CameraVQ72Thread* Worker() const { return m_pWorker; }

signals:
    void signal_startCameraStreaming();
    void signal_cameraFrameReceived(QImage imageSrc, QImage imageDest, uint8_t* pTempData);
    void signal_cameraFailed();

public slots:
    void slot_cameraFrameReceived(uint8_t* pYuvData);
    void slot_cameraFailed();

private:
    void ConnectFrames();
    // Frames of the stream being closed reach nobody from now on.
    void StopFrames();
    // After the worker's close: frames still queued for this camera belong to the stream just closed.
    void DropStreamFrames();
    // The last step of a close, once the frame loop has ended or the close wait has passed.
    void FinishClose();
    void HandOver(const uint8_t* pYuvData);

    CameraVQ72Thread* m_pWorker;
    StreamCloser* m_pCloser;
    QString m_sDeviceName;
    QMutex m_frameMutex;
    bool m_bIsotherm = false;
    float m_fLowerLimit = 0.0f;
    float m_fUpperLimit = 0.0f;
    // Palette id (PublicDefsData::ColorizeType) -> the camera's palette index; built by InitDevice.
    QMap<int, int> m_paletteMap;
    QMetaObject::Connection m_startConnection;
    QMetaObject::Connection m_frameConnection;
    QMetaObject::Connection m_failedConnection;
};

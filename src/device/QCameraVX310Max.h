// The dual-light camera VX310Max (device type 8): its worker reads the thermal and visible pictures and, in the
// fused photo modes, fuses them; the camera turns each frame into the two pictures and the temperature plane of
// the frame contract in the GUI thread.
#pragma once

#include "DeviceBase.h"

#include <QImage>
#include <QMutex>
#include <QString>

#include <cstdint>

class CameraVX310MaxThread;
class StreamCloser;

class QCameraVX310Max : public DeviceBase
{
    Q_OBJECT

public:
    QCameraVX310Max();
    ~QCameraVX310Max() override;

    int InitDevice() override;
    void UninitDevice() override;
    int OpenDevice() override;
    [[nodiscard]] bool OpensInBackground() const override { return true; }
    void CloseDevice() override;
    void CloseDeviceThen(Closed fnClosed) override;
    bool FinishCloseWithin(int nWaitMs) override;
    int CheckOpenable() override;
    void SetDeviceName(QString sDeviceName) override;
    // The device the stream opens among those of its USB identity: the one giving this serial number once known (the
    // camera opened before), else the first giving none of those taken (by the cameras the program holds besides).
    void SetSerialNumber(QString sSerialNumber) override;
    void SetSerialNumbersTaken(QStringList serialNumbers) override;
    [[nodiscard]] QString OpenedSerialNumber() const override;
    void SetTempValueFromRuler(float fUpperLimit, float fLowerLimit, int nUnitId) override;
    void ClearTempValueFromRuler() override;
    bool SetColorizeType(int nColorizeType, bool bDeferred) override;
    bool OpenShutter() override;
    bool SwitchTempRange(int nRange, bool bDeferred) override;

    // The photo mode, the disparity range of the fusion and the slider position of the fusion distance.
    void GetFusionParams(int* photoModeType, int* minDisparity, int* maxDisparity, int* fusionDistance) const;
    // False once the stream has found the camera's calibration unusable: the fused and visible photo modes then show
    // the thermal picture, so they are not worth offering.
    bool FusedModesAvailable() const;
    // The distance in metres that the slider position stands for (the largest position the largest distance);
    // 0 before the fusion is set up, which is then left alone.
    double SetFusionDistance(int nDistance);
    // The new mode takes effect at the next frame; the palette follows it at once.
    bool SetPhotoModeType(int eType);

    CameraVX310MaxThread* Worker() const { return m_pWorker; }

signals:
    void signal_startCameraStreaming();
    void signal_cameraFrameReceived(QImage imageSrc, QImage imageDest, uint8_t* pTempData);
    void signal_cameraFailed();

public slots:
    void slot_cameraFrameReceived(uint8_t* pYuvDataByIrAndTemp, uint8_t* pYuvDataByVl);
    void slot_cameraFrameReceivedEx(uint8_t* pDataByFusion, uint8_t* pYuvDataByIrAndTemp, uint8_t* pYuvDataByVl);
    void slot_cameraFailed();

private:
    void ConnectFrames();
    // Frames of the stream being closed reach nobody from now on.
    void StopFrames();
    // After the worker's close: frames still queued for this camera belong to the stream just closed.
    void DropStreamFrames();
    // The last step of a close, once the frame loop has ended or the close wait has passed.
    void FinishClose();
    // The 256 x 192 picture of a frame made in nPhotoMode; null when there is none.
    QImage Picture(int nPhotoMode, const uint8_t* pDataByFusion, const uint8_t* pIrAndTemp, QImage& isotherm) const;
    void EmitFrame(const QImage& picture, const QImage& isotherm, const uint8_t* pIrAndTemp);

    CameraVX310MaxThread* m_pWorker;
    StreamCloser* m_pCloser;
    QString m_sDeviceName;
    QMutex m_frameMutex;
    bool m_bIsotherm = false;
    float m_fLowerLimit = 0.0f;
    float m_fUpperLimit = 0.0f;
    int m_nPhotoMode = 1;
    int m_nFusionDistance = 0;
    QMetaObject::Connection m_startConnection;
    QMetaObject::Connection m_frameConnection;
    QMetaObject::Connection m_frameExConnection;
    QMetaObject::Connection m_failedConnection;
};

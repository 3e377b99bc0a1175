// The serial command channel of the VX340SE: one object per process that finds the camera's serial port by
// an identity probe, remembers it, and sends the fixed command frames for palette, shutter, temperature
// range and the switch into the firmware-update mode, opening the port for each command and closing it after.
// Apart from the probe, nothing the camera sends is read.
#pragma once

#include <QByteArray>
#include <QMap>
#include <QObject>
#include <QSharedPointer>
#include <QString>

class QSerialPort;

class QSerialUser : public QObject
{
    Q_OBJECT

public:
    // The frames as the camera takes them: 55 AA, code, data length, data, check byte, 5A.
    static constexpr const char* kProbeFrame = "55AA1600155A";
    static constexpr const char* kShutterFrame = "55AA0300025A";
    static constexpr const char* kHighRangeFrame = "55AA020100025A";
    static constexpr const char* kLowRangeFrame = "55AA020101035A";
    static constexpr const char* kUpgradeFrame = "55AA20001F5A";

    static constexpr int kBaudRate = 115200;
    static constexpr int kProbeWaitMs = 1000;
    static constexpr int kCommandWaitMs = 500;
    static constexpr int kWriteWaitMs = 200;

    // The one instance of the process, made on first use. Callers keep a copy while they use it.
    static QSharedPointer<QSerialUser>& instance();
    ~QSerialUser() override;

    // Makes the remembered port usable (after probing it again) or finds the camera's port among all.
    bool OpenSerial();
    // The identity probe on the port that is open now.
    bool CheckSerial();
    // A fresh port object on the remembered port, opened; false when none is remembered or it does not open.
    bool ReopenSerial();

    // One command frame each; true when it was written.
    bool ChangeColorizeType(int nType);
    bool OpenShutter();
    bool SwitchTempRange(int nRange);
    // Also probes the port first, so no device but the camera receives the frame.
    bool Upgrade();

    // The remembered port; empty until a probe has succeeded.
    [[nodiscard]] QString PortName() const { return m_sPortName; }
    // Whether what a port delivered after the probe, as upper-case hexadecimal text, is the camera's answer.
    [[nodiscard]] static bool IsIdentityReply(const QByteArray& hexReply);
    // The palette command frame of a palette id; empty for an id the camera does not know.
    [[nodiscard]] QString PaletteFrame(int nType) const { return m_colorizeCommands.value(nType); }
    // True while a call waits for the camera (a probe, or the camera's time after a command): every other call is
    // refused meanwhile. signal_channelFree tells when that wait is over.
    [[nodiscard]] bool IsBusy() const { return m_bBusy; }

signals:
    void signal_channelFree();

public slots:
    void slot_ReadData();

private:
    class BusyScope;

    QSerialUser();

    // A new port object on sName (or none) with the channel's line settings.
    void CreatePort(const QString& sName);
    bool OpenPort();
    void ClosePort();
    bool Probe();
    bool WriteFrame(const QString& sFrame, const char* pszOperation);
    bool SendCommand(const QString& sFrame, const char* pszOperation, bool bWait, bool bAlwaysProbe);
    // Runs the event loop for nMs; other events are handled meanwhile.
    void Wait(int nMs);
    // Refuses a call while another one waits further up the stack.
    bool RefuseWhileBusy(const char* pszOperation) const;

    QString m_sPortName;
    QSerialPort* m_pSerialPort = nullptr;
    QByteArray m_receiveBuffer;
    QMap<int, QString> m_colorizeCommands;
    bool m_bBusy = false;
    // The remembered port must answer the probe again before the next command (it was gone meanwhile).
    bool m_bProbeNeeded = false;
};

// The serial command channel of the VX340SE: one object per process that finds the camera's serial port by
// an identity probe, remembers it, and sends the fixed command frames for palette, shutter, temperature
// range and the switch into the firmware-update mode, opening the port for each command and closing it after.
// Apart from the probe, nothing the camera sends is read.
//
// The operations block while they wait for the camera (up to a second per port searched): the program runs them
// as jobs on the channel's own thread (Post), one after the other, and takes their results on the GUI thread.
// A job whose asker has gone or withdrawn it is never sent.
#pragma once

#include "SerialJobQueue.h"

#include <QByteArray>
#include <QMap>
#include <QObject>
#include <QSharedPointer>
#include <QString>

#include <atomic>
#include <functional>
#include <vector>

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

    // A piece of work on the channel, run on its thread.
    using Job = std::function<bool(QSerialUser& serial)>;

    // The one instance of the process, made on first use. Callers keep a copy while they use it.
    static QSharedPointer<QSerialUser>& instance();
    ~QSerialUser() override;

    // Runs fnJob on the channel's thread after the jobs posted before it; fnDone gets the result on the GUI thread.
    // The job is dropped when any of askers goes or withdraws before it starts; nMergeKey: see SerialJobQueue.
    void Post(const std::vector<QObject*>& askers, Job fnJob, SerialJobQueue::Done fnDone = {},
              int nMergeKey = SerialJobQueue::kNoMerge);
    // The jobs pAsker asked for are not sent, and their results not delivered.
    void Withdraw(const QObject* pAsker);
    // The program quits: nothing more is sent; the job that runs ends its waits at once.
    void Shutdown();
    // Jobs posted and not yet finished.
    [[nodiscard]] int PendingJobs() const { return m_pJobs->PendingCount(); }
    [[nodiscard]] const QThread* ChannelThread() const { return m_pJobs->WorkerThread(); }

    // The operations of the channel. They block while they wait for the camera: the program calls them from jobs
    // only, and a job told to stop sends nothing more and ends its waits.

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
public slots:
    void slot_ReadData();

private:
    QSerialUser();

    // A new port object on sName (or none) with the channel's line settings.
    void CreatePort(const QString& sName);
    bool OpenPort();
    void ClosePort();
    bool Probe();
    bool WriteFrame(const QString& sFrame, const char* pszOperation);
    bool SendCommand(const QString& sFrame, const char* pszOperation, bool bWait, bool bAlwaysProbe);
    // Blocks for nMs, or less when the job is told to stop.
    void Wait(int nMs);
    // The job that runs was told to stop: it sends nothing more.
    [[nodiscard]] bool IsStopped() const { return m_pStop && *m_pStop; }
    // Runs one job on the channel's thread.
    bool RunJob(const Job& fnJob, const std::atomic_bool& bStop);

    QString m_sPortName;
    QSerialPort* m_pSerialPort = nullptr;
    QByteArray m_receiveBuffer;
    QMap<int, QString> m_colorizeCommands;
    SerialJobQueue* m_pJobs;
    // The stop flag of the job that runs; null outside jobs.
    const std::atomic_bool* m_pStop = nullptr;
    // The remembered port must answer the probe again before the next command (it was gone meanwhile).
    bool m_bProbeNeeded = false;
};

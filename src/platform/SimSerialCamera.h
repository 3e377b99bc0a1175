// A simulated VX340SE: the simulator program of sim/vx340se, started for one device of the CORVALE_SIM
// scenario. It owns the camera's serial port (a pseudo-terminal) and its capture pipe and reports on each
// change what is present: the camera, the camera in its firmware-update mode, or nothing.
#pragma once

#include <QObject>
#include <QProcess>
#include <QString>
#include <QStringList>

class SimSerialCamera : public QObject
{
    Q_OBJECT

public:
    static constexpr const char* kProgramName = "corvale_vx340se_sim";
    static constexpr int kControlWaitMs = 1000;

    enum class Mode { Gone, Camera, Firmware };

    // nDevice: the device's index in the scenario.
    explicit SimSerialCamera(int nDevice, QObject* parent = nullptr);
    ~SimSerialCamera() override;

    // Starts the simulator from the application directory (in the firmware-update mode when asked) and
    // waits until it reports what is present, at most nTimeoutMs. False when it did not start or report.
    bool Start(bool bFirmwareMode = false, int nTimeoutMs = 10000);
    // Starts the simulator without waiting: what it reports follows from the event loop (signal_stateChanged), and
    // a start that fails is logged.
    void StartInBackground();
    [[nodiscard]] bool IsRunning() const { return m_process.state() != QProcess::NotRunning; }

    [[nodiscard]] Mode CurrentMode() const { return m_eMode; }
    [[nodiscard]] QString SerialPort() const { return m_sSerialPort; }
    [[nodiscard]] QString CapturePipe() const { return m_sCapturePipe; }

    // A control line of the simulator: "set distance 2.5", "unplug", "plug", "end-capture", ...
    void Control(const QString& sLine);

    // Every line the simulator has reported, in order.
    [[nodiscard]] QStringList Lines() const { return m_lines; }
    void ClearLines() { m_lines.clear(); }
    // Waits in an event loop until a line starting with sPrefix has been reported (also before the call);
    // returns the first such line, or an empty text after nTimeoutMs.
    QString WaitForLine(const QString& sPrefix, int nTimeoutMs);

signals:
    // What is present changed; CurrentMode and the ports tell the new state.
    void signal_stateChanged();
    void signal_line(QString sLine);

private:
    void Launch(bool bFirmwareMode);
    void ReadLines();
    void TakeState(const QString& sLine);

    const int m_nDevice;
    QProcess m_process;
    QByteArray m_pending;
    QStringList m_lines;
    Mode m_eMode = Mode::Gone;
    bool m_bReported = false;
    QString m_sSerialPort;
    QString m_sCapturePipe;
};

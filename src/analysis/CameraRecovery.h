// How the live page brings back a camera whose stream failed (it did not start, or it stopped after failed
// reads): the camera is reopened after a pause, at most kTries times in a row; a frame from it shows that it
// works again and starts the count afresh. Once the tries are used up the page gives the camera up.
#pragma once

#include <QObject>
#include <QTimer>

class CameraRecovery : public QObject
{
    Q_OBJECT

public:
    static constexpr int kTries = 3;
    static constexpr int kPauseMs = 2000;

    explicit CameraRecovery(QObject* parent = nullptr);

    // The camera failed: a reopening follows after the pause (true), or the tries are used up (false).
    bool Failed();
    // A frame came from the camera.
    void FrameArrived();
    // Another camera, or none: nothing is pending and the count starts afresh.
    void Reset();

    [[nodiscard]] int Tries() const { return m_nTries; }
    [[nodiscard]] bool IsPending() const { return m_pause.isActive(); }

signals:
    // The pause is over: close the failed camera and open it again.
    void signal_reopen();

private:
    QTimer m_pause;
    int m_nTries = 0;
};

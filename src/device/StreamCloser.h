// The end of a camera's close whose frame loop runs on a thread of its own, without a wait on the GUI thread: the
// camera asks its loop to stop and hands the rest of its close here, which runs it once the loop has ended (the
// worker says so, queued), however long the driver holds it: until then what the loop uses stays the camera's.
// Then whoever closed the camera hears that it is closed.
#pragma once

#include "DeviceBase.h"

#include <QObject>

#include <functional>

class QTimer;

class StreamCloser : public QObject
{
    Q_OBJECT

public:
    // fnBusy: whether the frame loop still runs (any thread). nPauseMs: the pause after asking it to stop, before
    // the close looks.
    StreamCloser(std::function<bool()> fnBusy, int nPauseMs, QObject* pParent);

    // fnFinish (the rest of the close), then fnClosed: at once when the loop does not run and nothing is to pause
    // for, else from the event loop when it has ended or the wait has passed. A close under way is dropped first.
    void Start(std::function<void()> fnFinish, DeviceBase::Closed fnClosed);
    // Drops a close under way (its camera closes at once instead): neither of its functions runs.
    void Drop();
    // Finishes the close under way at once, its pause not waited out, when the loop has ended: true then, or when
    // none is under way; false while the loop runs.
    bool FinishNow();
    [[nodiscard]] bool IsPending() const { return static_cast<bool>(m_fnFinish); }

public slots:
    // The frame loop has ended; one of an earlier stream is told apart by the busy flag.
    void slot_loopEnded();

private:
    // Finishes the close unless the loop still runs (its end finishes it then).
    void Look();
    void Finish();

    std::function<bool()> m_fnBusy;
    int m_nPauseMs;
    QTimer* m_pPause;
    std::function<void()> m_fnFinish;
    DeviceBase::Closed m_fnClosed;
};

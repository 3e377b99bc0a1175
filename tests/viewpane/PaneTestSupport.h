// What the pane tests share: a pane whose live lock and clock a test holds, planes made and read like the cameras',
// the texts in a view's scene, and a frame source that emits frames from a thread of its own as a camera does.
#pragma once

#include <QColor>
#include <QImage>
#include <QMutex>
#include <QObject>
#include <QStringList>

#include <cstdint>

#include "QVideoViewWidget.h"

class QCameraGraphicsView;
class QThread;
class QTimer;

// A pane whose live lock a test can hold and whose live clock only moves when the test steps it.
class TestPane : public QVideoViewWidget {
public:
    using QVideoViewWidget::QVideoViewWidget;
    QMutex& LiveMutex() { return m_mutexLive; }
    void StepClock(qint64 nMs) { m_nClockMs += nMs; }

protected:
    qint64 LiveClockMs() const override { return m_nClockMs; }

private:
    qint64 m_nClockMs = 0;
};

namespace PaneTest {

// A plane allocated as the cameras allocate it (new[]), every value nFill; the receiver frees it.
uint8_t* NewPlane(uint16_t nFill);
void SetRaw(uint8_t* pTempData, int nIndex, uint16_t nRaw);
// The plain texts of the text items in the view's scene, sorted.
QStringList SceneTexts(QCameraGraphicsView* pView);
// The colour of frame n: different for neighbouring frames.
QColor FrameColour(int nFrame);

} // namespace PaneTest

// Emits frames at a fixed interval from its own thread, each with a picture of its frame colour and a plane
// whose every value is the frame number plus a base; the planes are new[] arrays for the receiver to free.
class FrameSource : public QObject {
    Q_OBJECT
public:
    static constexpr uint16_t kRawBase = 19000;

    explicit FrameSource(int nIntervalMs);
    ~FrameSource() override;

    void Start();
    // Returns once no further frame will be emitted; frames already queued still arrive.
    void Stop();
    // Frames emitted so far; read after Stop.
    int Produced() const { return m_nFrame; }

signals:
    void signal_cameraFrameReceived(QImage imageSrc, QImage imageDest, uint8_t* pTempData);

private slots:
    void slot_startTimer();
    void slot_stopTimer();
    void slot_produce();

private:
    int m_nIntervalMs;
    int m_nFrame = 0;
    QThread* m_pThread = nullptr;
    QTimer* m_pTimer = nullptr;
};

/*
 * Builds raw temperature planes as the cameras deliver them and sends them, with coloured
 * pictures, from a timer in a second thread. FrameSource moves itself into that thread and reaches
 * its timer through queued calls, so the frame counter is written there alone; Stop blocks until
 * the timer has stopped, which makes the counter readable afterwards.
 */
#include "PaneTestSupport.h"

#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QMetaObject>
#include <QThread>
#include <QTimer>

#include "QCameraGraphicsView.h"
#include "TempPixelRule.h"

namespace PaneTest {

uint8_t* NewPlane(uint16_t nFill)
{
    auto* pTempData = new uint8_t[TempPlane::kBytes];
    for (int n = 0; n < TempPlane::kPixelCount; ++n)
        SetRaw(pTempData, n, nFill);
    return pTempData;
}

void SetRaw(uint8_t* pTempData, int nIndex, uint16_t nRaw)
{
    // Low byte first: 19402 is 0x4BCA and is stored as CA, 4B.
    pTempData[2 * nIndex] = static_cast<uint8_t>(nRaw & 0xFF);
    pTempData[2 * nIndex + 1] = static_cast<uint8_t>(nRaw >> 8);
}

QStringList SceneTexts(QCameraGraphicsView* pView)
{
    QStringList vTexts;
    for (QGraphicsItem* pItem : pView->GetScene()->items()) {
        if (auto* pText = dynamic_cast<QGraphicsTextItem*>(pItem))
            vTexts << pText->toPlainText();
    }
    vTexts.sort();
    return vTexts;
}

QColor FrameColour(int nFrame) { return QColor::fromHsv((nFrame * 47) % 360, 255, 255); }

} // namespace PaneTest

FrameSource::FrameSource(int nIntervalMs) : m_nIntervalMs(nIntervalMs)
{
    qRegisterMetaType<uint8_t*>("uint8_t*");
    m_pThread = new QThread;
    moveToThread(m_pThread);
    m_pThread->start();
}

FrameSource::~FrameSource()
{
    Stop();
    m_pThread->quit();
    m_pThread->wait();
    delete m_pThread;
}

void FrameSource::Start() { QMetaObject::invokeMethod(this, "slot_startTimer", Qt::QueuedConnection); }

void FrameSource::Stop()
{
    // A blocking call into a thread with no event loop running would wait forever.
    if (m_pThread->isRunning())
        QMetaObject::invokeMethod(this, "slot_stopTimer", Qt::BlockingQueuedConnection);
}

void FrameSource::slot_startTimer()
{
    // Created here, not in the constructor, so that the timer belongs to the thread it fires in.
    if (!m_pTimer) {
        m_pTimer = new QTimer(this);
        m_pTimer->setTimerType(Qt::PreciseTimer);
        connect(m_pTimer, &QTimer::timeout, this, &FrameSource::slot_produce);
    }
    m_pTimer->start(m_nIntervalMs);
}

void FrameSource::slot_stopTimer()
{
    if (m_pTimer)
        m_pTimer->stop();
}

void FrameSource::slot_produce()
{
    QImage image(256, 192, QImage::Format_RGB32);
    image.fill(PaneTest::FrameColour(m_nFrame));
    emit signal_cameraFrameReceived(image, image, PaneTest::NewPlane(static_cast<uint16_t>(kRawBase + m_nFrame)));
    ++m_nFrame;
}

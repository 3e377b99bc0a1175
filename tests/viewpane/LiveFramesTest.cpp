#include "LiveFramesTest.h"

#include <QFile>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include "AppSettings.h"
#include "PaneTestSupport.h"
#include "PublicDefsData.h"
#include "QCameraGraphicsView.h"
#include "QCameraVX310.h"

using namespace PublicDefsData;

namespace {
constexpr int kFrameIntervalMs = 40; // 25 frames per second
// How long a test waits for frames from another thread (a loaded machine may be slow).
constexpr int kWaitMs = 30000;

struct FrameRecord {
    qint64 nClockMs = 0; // the pane's clock when the frame came
    bool bShown = false;
    bool bDropped = false;
    bool bSubmitted = false;
    bool bRequested = false;
    bool bAnswerOutstanding = false; // the last whole-plane request had no answer yet
};

// Stands in for the live page: hands every frame to its pane, picture first, and notes what the pane did with it.
// The pane's clock moves on by one frame interval with every frame after the first, as at 25 frames a second.
class LivePageStandIn : public QObject {
    Q_OBJECT
public:
    LivePageStandIn(TestPane* pPane, int nBusyEvery) : m_pPane(pPane), m_nBusyEvery(nBusyEvery)
    {
        connect(pPane->GetCameraGraphicsView(), &QCameraGraphicsView::signal_calculateTempValue, this,
                [this] { ++m_nSubmissions; });
        connect(pPane, &QVideoViewWidget::signal_getTempValue, this, [this] { ++m_nRequests; });
        connect(pPane, &QVideoViewWidget::signal_setIsothermalRuler, this, [this] { ++m_nAnswers; });
    }

    QVector<FrameRecord> records;
    int Requests() const { return m_nRequests; }
    int Answers() const { return m_nAnswers; }

public slots:
    void slot_cameraFrameReceived(QImage imageSrc, QImage imageDest, uint8_t* pTempData)
    {
        FrameRecord record;
        if (!records.isEmpty()) {
            m_pPane->StepClock(kFrameIntervalMs);
            m_nClockMs += kFrameIntervalMs;
        }
        record.nClockMs = m_nClockMs;
        m_pPane->SetCameraImage(imageDest, imageSrc);
        record.bShown = IsShown(imageDest);
        record.bDropped = m_nBusyEvery > 0 && records.size() % m_nBusyEvery == m_nBusyEvery - 1;
        const int nSubmissions = m_nSubmissions;
        const int nRequests = m_nRequests;
        record.bAnswerOutstanding = m_nRequests > m_nAnswers;
        if (record.bDropped)
            m_pPane->LiveMutex().lock();
        m_pPane->SetCameraTempData(pTempData, VX310, nullptr);
        if (record.bDropped)
            m_pPane->LiveMutex().unlock();
        record.bSubmitted = m_nSubmissions > nSubmissions;
        record.bRequested = m_nRequests > nRequests;
        records << record;
    }

private:
    // The view shows the picture stretched over its scene.
    bool IsShown(const QImage& imageShow) const
    {
        const QSize sizeScene(QCameraGraphicsView::kSceneWidth, QCameraGraphicsView::kSceneHeight);
        const QImage expected = imageShow.scaled(sizeScene, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const QImage scene = m_pPane->GetCameraGraphicsView()->GetSceneImage();
        for (const QPoint& pt : {QPoint(144, 192), QPoint(72, 96), QPoint(216, 288)}) {
            if (scene.pixelColor(pt) != expected.pixelColor(pt))
                return false;
        }
        return true;
    }

    TestPane* m_pPane;
    int m_nBusyEvery;
    qint64 m_nClockMs = 0;
    int m_nSubmissions = 0;
    int m_nRequests = 0;
    int m_nAnswers = 0;
};

std::unique_ptr<TestPane> MakeLivePane()
{
    auto pPane = std::make_unique<TestPane>(0, false, true);
    pPane->GetCameraGraphicsView()->SetViewSize(QCameraGraphicsView::kSceneWidth, QCameraGraphicsView::kSceneHeight,
                                                0, 0);
    pPane->GetStackedWidget()->setCurrentIndex(1);
    return pPane;
}

// Streams at least nFrames frames from a thread of their own; afterwards every emitted frame has been handled.
void Stream(LivePageStandIn& page, int nFrames)
{
    FrameSource source(kFrameIntervalMs);
    QObject::connect(&source, &FrameSource::signal_cameraFrameReceived, &page,
                     &LivePageStandIn::slot_cameraFrameReceived, Qt::QueuedConnection);
    source.Start();
    QTRY_VERIFY_WITH_TIMEOUT(page.records.size() >= nFrames, kWaitMs);
    source.Stop();
    QTRY_COMPARE_WITH_TIMEOUT(page.records.size(), source.Produced(), kWaitMs);
}

// The frames the pane handled (those that did not meet the lock), in order.
QVector<FrameRecord> Handled(const QVector<FrameRecord>& vRecords)
{
    QVector<FrameRecord> vHandled;
    for (const FrameRecord& record : vRecords) {
        if (!record.bDropped)
            vHandled << record;
    }
    return vHandled;
}

// A shape submission on the first frame a second or more after the last one (or after the pane was made), a
// whole-plane request exactly on the first frame and on each frame right after a submission, unless the last
// request is still unanswered (one is in flight at most).
void CheckPacing(const QVector<FrameRecord>& vHandled, int nMinSubmissions)
{
    qint64 nLastSubmitMs = 0;
    int nSubmissions = 0;
    for (int n = 0; n < vHandled.size(); ++n) {
        const FrameRecord& record = vHandled.at(n);
        const QByteArray sFrame = QStringLiteral("frame %1 at %2 ms").arg(n).arg(record.nClockMs).toUtf8();
        const bool bRequestDue = (n == 0 || vHandled.at(n - 1).bSubmitted) && !record.bAnswerOutstanding;
        QVERIFY2(record.bRequested == bRequestDue, sFrame.constData());
        const bool bSubmitDue = record.nClockMs - nLastSubmitMs >= LiveFramePacer::kShapeIntervalMs;
        QVERIFY2(record.bSubmitted == bSubmitDue, sFrame.constData());
        if (!record.bSubmitted)
            continue;
        ++nSubmissions;
        nLastSubmitMs = record.nClockMs;
    }
    QVERIFY2(nSubmissions >= nMinSubmissions, qPrintable(QString::number(nSubmissions)));
}
} // namespace

void LiveFramesTest::init()
{
    g_nTemperatureUnitId = 0;
}

void LiveFramesTest::twentyFiveFramesPerSecond()
{
    auto pPane = MakeLivePane();
    LivePageStandIn page(pPane.get(), 0);
    Stream(page, 60);

    for (int n = 0; n < page.records.size(); ++n)
        QVERIFY2(page.records.at(n).bShown, qPrintable(QStringLiteral("frame %1 not shown").arg(n)));
    CheckPacing(page.records, 2);
    // Every request is answered, and the answers reach the ruler.
    QTRY_COMPARE_WITH_TIMEOUT(page.Answers(), page.Requests(), kWaitMs);
}

void LiveFramesTest::simulatedCameraAtTwentyFiveFramesPerSecond()
{
    QTemporaryDir dir;
    QFile scenario(dir.filePath(QStringLiteral("scenario.json")));
    QVERIFY(scenario.open(QIODevice::WriteOnly));
    scenario.write(R"({"devices": [{"model": "VX310", "fps": 25}]})");
    scenario.close();
    qputenv("CORVALE_SIM", scenario.fileName().toLocal8Bit());
    AppSettings::SetApplicationDirectory(QStringLiteral(CORVALE_APP_DIR));

    auto pPane = MakeLivePane();
    pPane->GetCameraGraphicsView()->SetDeviceType(VX310);
    LivePageStandIn page(pPane.get(), 0);
    {
        // Opened as the live page opens it, frames queued to the page.
        QCameraVX310 camera;
        QObject::connect(&camera, &QCameraUvc::signal_cameraFrameReceived, &page,
                         &LivePageStandIn::slot_cameraFrameReceived, Qt::QueuedConnection);
        QCOMPARE(camera.InitDevice(), 0);
        camera.SetColorizeType(IronRed, true);
        camera.SwitchTempRange(1, true);
        camera.SetDeviceName(QStringLiteral("VX310 Thermal Camera"));
        QCOMPARE(camera.OpenDevice(), 0);
        // Frames up to the one three seconds after the first.
        QTRY_VERIFY_WITH_TIMEOUT(page.records.size() > 3000 / kFrameIntervalMs, kWaitMs);
        camera.CloseDevice();
        camera.UninitDevice();
    }
    // Frames already queued to the page still arrive and are freed by the pane.
    QTest::qWait(200);
    qunsetenv("CORVALE_SIM");

    for (int n = 0; n < page.records.size(); ++n)
        QVERIFY2(page.records.at(n).bShown, qPrintable(QStringLiteral("frame %1 not shown").arg(n)));
    CheckPacing(page.records, 3);
    QTRY_COMPARE_WITH_TIMEOUT(page.Answers(), page.Requests(), kWaitMs);
}

void LiveFramesTest::busyLockDropsFramesInTheStream()
{
    auto pPane = MakeLivePane();
    LivePageStandIn page(pPane.get(), 5);
    Stream(page, 60);

    int nDropped = 0;
    for (const FrameRecord& record : qAsConst(page.records)) {
        QVERIFY(record.bShown);
        if (!record.bDropped)
            continue;
        ++nDropped;
        QVERIFY(!record.bSubmitted);
        QVERIFY(!record.bRequested);
    }
    QVERIFY(nDropped >= 5);
    CheckPacing(Handled(page.records), 2);
}

#include "LiveFramesTest.moc"

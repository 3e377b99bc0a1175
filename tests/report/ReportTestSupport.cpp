/*
 * Drives the report editor and library page as a user would, and builds the files and conditions
 * they are tried on. Mouse helpers share the held buttons and the press position, so a gesture has
 * to begin with a press and end with a release. Waiting helpers keep the event loop running until
 * a worker's result or a tile has arrived. Message boxes are answered by a timer armed before the
 * action that opens them, and toast texts are read from a property recorded as the toast shows.
 * Changes to the process, such as the application directory and the file size limit, last as long
 * as the object that made them.
 */
#include "ReportTestSupport.h"

#include "AppFonts.h"
#include "AppSettings.h"
#include "PhotoFixtures.h"
#include "QEditorComboDialog.h"
#include "QEditorComboItemWidget.h"
#include "QExportFileItemWidget.h"
#include "QExportReportWidget.h"
#include "QReportEditorDialog.h"
#include "ReportFileListFiller.h"
#include "QTipMessageBoxByER.h"
#include "ToastTip.h"

#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QtEndian>
#include <QtMath>

#include <array>
#include <csignal>

#include <sys/resource.h>

namespace ReportTestSupport {

namespace {

// Reading a chosen picture or a cover takes a moment on a worker; the deadline only catches a hang.
constexpr int kReadingDeadlineMs = 60000;

QtMessageHandler g_previousHandler = nullptr;

// Drops every debug message and any message naming propagateSizeHints; the rest goes to the
// handler that was installed before.
void FilterMessage(QtMsgType eType, const QMessageLogContext& context, const QString& sMessage)
{
    if (eType == QtDebugMsg || sMessage.contains(QLatin1String("propagateSizeHints")))
        return;
    if (g_previousHandler)
        g_previousHandler(eType, context, sMessage);
}

// A toast clears its text when it hides, two seconds after it showed or when another window becomes active,
// and the pages go on processing events after a notice (making list tiles does): on a busy machine the text
// could be gone before the test reads it. The text is therefore kept as the toast shows it.
const char* const kShownNotice = "shownNotice";

class NoticeRecorder : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject* pWatched, QEvent* pEvent) override
    {
        // The label's text is copied at the Show event, so it has to be set before the toast is
        // shown. Returning false below lets the event go on to its receiver.
        if (pEvent->type() == QEvent::Show) {
            if (auto* pToast = qobject_cast<ToastTip*>(pWatched))
                pToast->setProperty(kShownNotice, pToast->findChild<QLabel*>("labelToastMessage")->text());
        }
        return false;
    }
};

void RecordShownNotices()
{
    qApp->installEventFilter(new NoticeRecorder(qApp));
}

} // namespace

void InitTestCase()
{
    AppFonts::Load();
    // The test framework installs its own handler when a class starts; this one passes on to it.
    const QtMessageHandler previous = qInstallMessageHandler(FilterMessage);
    // Keeping FilterMessage as its own predecessor would make it call itself without end, so a
    // second call leaves the stored handler alone.
    if (previous != FilterMessage)
        g_previousHandler = previous;
}

namespace {

// Left by Press and Release for the events that follow: a Move between them reports the left
// button held, one outside them reports none.
Qt::MouseButtons g_heldButtons;
QPointF g_pressPos;

void Send(QGraphicsScene& scene, QEvent::Type eType, const QPointF& pos, Qt::MouseButton button)
{
    QGraphicsSceneMouseEvent event(eType);
    event.setScenePos(pos);
    event.setScreenPos(pos.toPoint());
    // The last position equals the current one, so an item that measures movement from
    // lastScenePos sees none; the distance shows only against the button-down position set below.
    event.setLastScenePos(pos);
    event.setButton(button);
    event.setButtons(g_heldButtons);
    event.setButtonDownScenePos(Qt::LeftButton, g_pressPos);
    event.setButtonDownScreenPos(Qt::LeftButton, g_pressPos.toPoint());
    event.setAccepted(false);
    QApplication::sendEvent(&scene, &event);
}

} // namespace

void Press(QGraphicsScene& scene, const QPointF& pos)
{
    g_pressPos = pos;
    g_heldButtons = Qt::LeftButton;
    Send(scene, QEvent::GraphicsSceneMousePress, pos, Qt::LeftButton);
}

void Move(QGraphicsScene& scene, const QPointF& pos)
{
    Send(scene, QEvent::GraphicsSceneMouseMove, pos, Qt::NoButton);
}

void Release(QGraphicsScene& scene, const QPointF& pos)
{
    // Cleared before sending, because a release event reports the buttons still held after it.
    g_heldButtons = Qt::NoButton;
    Send(scene, QEvent::GraphicsSceneMouseRelease, pos, Qt::LeftButton);
}

void DoubleClick(QGraphicsScene& scene, const QPointF& pos)
{
    Press(scene, pos);
    Release(scene, pos);
    // Qt delivers a double click as press, release, double click, release. The second press is
    // replaced by the double-click event, so the held button is set here by hand; the press
    // position still stands from Press.
    g_heldButtons = Qt::LeftButton;
    Send(scene, QEvent::GraphicsSceneMouseDoubleClick, pos, Qt::LeftButton);
    Release(scene, pos);
}

void Drag(QGraphicsScene& scene, const QPointF& from, const QPointF& to)
{
    Press(scene, from);
    // Rounded up so that no step exceeds one unit: from (0,0) to (3,4) the length is 5, giving
    // five moves of (0.6, 0.8), the last exactly on the target. A drag of no length still sends
    // one move.
    const int nSteps = qMax(1, qCeil(QLineF(from, to).length()));
    for (int i = 1; i <= nSteps; ++i)
        Move(scene, from + (to - from) * (qreal(i) / nSteps));
    Release(scene, to);
}

TempAppDir::TempAppDir()
{
    AppSettings::SetApplicationDirectory(m_dir.path());
    QDir().mkpath(ReportFolder());
    QDir().mkpath(TemplateFolder());
}

TempAppDir::~TempAppDir()
{
    // Runs before m_dir is destroyed and its folder removed. The setting goes back to empty, not
    // to an earlier value, so these objects are not to be nested.
    AppSettings::SetApplicationDirectory(QString());
}

FileSizeLimit::FileSizeLimit(long nBytes)
{
    // By default SIGXFSZ ends the process when a write passes the limit; ignored, the write fails
    // with an error instead.
    m_pOldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    m_nOldSoftLimit = limit.rlim_cur;
    // Only the soft limit is lowered. The hard limit stays as it was, which lets the destructor
    // raise the soft one again without privileges.
    limit.rlim_cur = static_cast<rlim_t>(nBytes);
    setrlimit(RLIMIT_FSIZE, &limit);
}

FileSizeLimit::~FileSizeLimit()
{
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = m_nOldSoftLimit;
    // The limit is lifted before the signal gets its old handler back, so no write in between can
    // meet the low limit with the signal active.
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, m_pOldHandler);
}

QString TempAppDir::Path() const
{
    return m_dir.path();
}

QString TempAppDir::ReportFolder() const
{
    return m_dir.path() + "/Export/Report";
}

QString TempAppDir::TemplateFolder() const
{
    return m_dir.path() + "/Export/Template";
}

namespace {

// Polls for the box, which opens only once the action under test runs.
void AnswerWhenOpen(QObject* pContext, const std::function<void(QTipMessageBoxByER&)>& fAnswer, int nTriesLeft)
{
    // Each try is a new 10 ms single shot, so 1000 tries left means about ten seconds of polling
    // before it gives up silently. The timers also fire inside the box's own modal loop, and none
    // fires once pContext is destroyed.
    QTimer::singleShot(10, pContext, [pContext, fAnswer, nTriesLeft]() {
        auto* pBox = qobject_cast<QTipMessageBoxByER*>(QApplication::activeModalWidget());
        if (pBox)
            fAnswer(*pBox);
        else if (nTriesLeft > 0)
            AnswerWhenOpen(pContext, fAnswer, nTriesLeft - 1);
    });
}

} // namespace

void AnswerNextBox(QObject* pContext, const std::function<void(QTipMessageBoxByER&)>& fAnswer)
{
    // Has to be called before the action that opens the box, since that action does not return
    // while the box is waiting for an answer.
    AnswerWhenOpen(pContext, fAnswer, 1000);
}

void AnswerName(QTipMessageBoxByER& box, const QString& sName)
{
    box.findChild<QLineEdit*>("lineEditSaveAsByER")->setText(sName);
    ClickButton(box, "btnYesSaveAsByER");
    // A box that stays open after the click is closed here, otherwise its modal loop would go on
    // and hold up the test.
    if (box.isVisible())
        box.reject();
}

void ClickButton(QWidget& box, const QString& sButton)
{
    QTest::mouseClick(box.findChild<QPushButton*>(sButton), Qt::LeftButton);
}

QString NoticeText(const QWidget& window)
{
    ToastTip* pToast = window.findChild<ToastTip*>();
    if (!pToast)
        return QString();
    const QString sText = pToast->property(kShownNotice).toString();
    // Cleared after reading, so a second call without a new toast returns an empty text.
    pToast->setProperty(kShownNotice, QVariant());
    return sText;
}

void WriteFile(const QString& sPath, const QDateTime& modified)
{
    QFile file(sPath);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(R"({"graphicsViewData": [{"controls": [], "graphicsViewIndex": 1}]})");
    file.close();
    // The file is closed first so that the written bytes are out before the time is set; a later
    // flush would change it again. ReadWrite keeps the contents, where WriteOnly would truncate
    // them. A failed QVERIFY returns from this helper only, and the caller runs on.
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(modified, QFileDevice::FileModificationTime));
}

std::unique_ptr<QExportReportWidget> NewPage()
{
    auto pPage = std::make_unique<QExportReportWidget>();
    pPage->resize(1540, 953);
    pPage->show();
    return pPage;
}

QListWidget* List(QWidget& page, ReportFileType eKind)
{
    return page.findChild<QListWidget*>(eKind == ReportFileKind ? "listWidgetERByReport" : "listWidgetERByTemplate");
}

QExportFileItemWidget* Tile(QListWidget* pList, int nRow)
{
    return qobject_cast<QExportFileItemWidget*>(pList->itemWidget(pList->item(nRow)));
}

void WaitForTiles(QListWidget* pList, int nCount)
{
    QTRY_COMPARE(pList->count(), nCount);
    // Checks the last tile of the first batch: with nCount 3 and kFirstTiles at least 3, row 2. An
    // empty list has no such row, hence the test for zero first.
    QTRY_VERIFY(nCount == 0 || Tile(pList, qMin(nCount, ReportFileListFiller::kFirstTiles) - 1));
}

bool WaitForChosenPicture(const QReportEditorDialog& editor)
{
    // Returns true at once when nothing is being read, so the picture has to be chosen before the
    // call.
    return QTest::qWaitFor([&editor] { return !editor.IsReadingPicture(); }, kReadingDeadlineMs);
}

bool WaitForCover(const QWidget& tile)
{
    const auto* pCover = tile.findChild<QLabel*>("labelExportFileItemImage");
    // Loading is recognised by the label's text, so text and translation context have to match
    // those the tile uses, or the wait would end at once.
    const QString sLoading = QCoreApplication::translate("QExportFileItemWidget", "封面加载中…");
    return pCover && QTest::qWaitFor([pCover, sLoading] { return pCover->text() != sLoading; }, kReadingDeadlineMs);
}

bool ReadWhole(const QReportEditorDialog& editor)
{
    // A report of thousands of elements on a loaded machine under the sanitizers takes minutes.
    constexpr int kHangMs = 15 * 60 * 1000;
    return QTest::qWaitFor([&editor] { return !editor.IsReading(); }, kHangMs);
}

QStringList TickedRows(QEditorComboDialog& picker)
{
    auto* pList = picker.findChild<QListWidget*>("listWidgetEditorCombo");
    QStringList ticked;
    for (int i = 0; pList && i < pList->count(); ++i) {
        auto* pRow = qobject_cast<QEditorComboItemWidget*>(pList->itemWidget(pList->item(i)));
        if (pRow && pRow->IsTicked())
            ticked.append(pRow->GetText());
    }
    return ticked;
}

QByteArray BmpHeader(qint32 nWidth, qint32 nHeight)
{
    // 14 bytes of file header and 40 of info header make 54, which is also the offset at which
    // pixels would start. Fields not set below stay zero, among them the compression, meaning
    // uncompressed.
    std::array<char, 54> header{};
    header[0] = 'B';
    header[1] = 'M';
    qToLittleEndian<quint32>(54, header.data() + 10);
    qToLittleEndian<quint32>(40, header.data() + 14);
    qToLittleEndian<qint32>(nWidth, header.data() + 18);
    qToLittleEndian<qint32>(nHeight, header.data() + 22);
    qToLittleEndian<quint16>(1, header.data() + 26);
    qToLittleEndian<quint16>(24, header.data() + 28);
    return QByteArray(header.data(), static_cast<int>(header.size()));
}

QByteArray JpegClaiming(int nSide)
{
    QImage small(16, 16, QImage::Format_RGB32);
    small.fill(Qt::gray);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    small.save(&buffer, "JPG");
    // The baseline frame header: marker, length, precision, then height and width, big-endian.
    const int nFrame = bytes.indexOf("\xFF\xC0");
    if (nFrame < 0)
        return QByteArray();
    // Two bytes of marker, two of length and one of precision put the height at offset 5 and the
    // width at 7. Both are 16-bit fields, so nSide may be at most 65535; 65536 would wrap to 0.
    qToBigEndian<quint16>(quint16(nSide), bytes.data() + nFrame + 5);
    qToBigEndian<quint16>(quint16(nSide), bytes.data() + nFrame + 7);
    return bytes;
}

QString Words(int n, QChar letter)
{
    QString sText;
    sText.reserve(n);
    while (sText.size() < n)
        sText += (sText.size() % 6 == 5) ? QChar(' ') : letter;
    return sText;
}

bool WriteThermalPhoto(const QString& sPath, const QString& sItemJson)
{
    PhotoParamInfo info = PhotoFixtures::LiveParams();
    info.device_type = QStringLiteral("VX310");
    info.correct_ta = 25.0f;
    const QByteArray bytes = PhotoFixtures::FullPhoto(PhotoFixtures::Png(288, 384), PhotoFixtures::Png(), sItemJson,
                                                      ThermalPhotoFile::DataJsonText(info, false),
                                                      PhotoFixtures::Plane());
    QFile file(sPath);
    // A short write counts as failure too, so true means the whole photo was accepted.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Every application object of the test gets the recorder as it is made.
Q_COREAPP_STARTUP_FUNCTION(RecordShownNotices)

} // namespace ReportTestSupport

/*
 * Drives a whole pane as its page does and checks what it emits, draws and shows. A test builds a
 * pane, sends the view's mouse signals or whole frames into it, and reads the result from signal
 * spies, from the scene's shapes and texts, or from named child widgets. The live lock and clock
 * belong to the test, so frame pacing is stepped and not waited for; answers from workers and the
 * recording are waited for up to kWaitMs. The temperature unit and the recording flag are
 * process-wide, so init resets them and sets up a fresh application directory.
 */
#include "ViewPaneTest.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSlider>
#include <QStackedWidget>
#include <QTimer>
#include <QtTest>

#include <cmath>
#include <memory>
#include <vector>

#include "AppSettings.h"
#include "CursorReadout.h"
#include "PaneTestSupport.h"
#include "PublicDefsData.h"
#include "QCameraGraphicsView.h"
#include "QFusionDistanceDialog.h"
#include "QPhotoModeDialog.h"
#include "QVideoMenuDialog.h"
#include "QVideoPlayer.h"
#include "TempPixelRule.h"

using namespace PublicDefsData;
using PaneTest::NewPlane;
using PaneTest::SceneTexts;
using PaneTest::SetRaw;

namespace {
// The size from which the toolbar tests calculate the expected position.
constexpr int kPaneWidth = 808;
constexpr int kPaneHeight = 953;
// The toolbar's buttons ignore further clicks for this long.
constexpr int kDebounceMs = 150;
// How long a test waits for something that runs on a timer or another thread (a loaded machine may be slow).
constexpr int kWaitMs = 30000;

// A pane as the live page builds it: camera page, view of 288 x 384, shown.
std::unique_ptr<TestPane> MakePane(int nIndex = 0, bool bIsOffline = false, bool bIsPlayer = true)
{
    auto pPane = std::make_unique<TestPane>(nIndex, bIsOffline, bIsPlayer);
    pPane->GetCameraGraphicsView()->SetViewSize(QCameraGraphicsView::kSceneWidth, QCameraGraphicsView::kSceneHeight,
                                                0, 0);
    // Page 1 holds the camera view; a new pane starts on the placeholder, page 0.
    pPane->GetStackedWidget()->setCurrentIndex(1);
    pPane->resize(kPaneWidth, kPaneHeight);
    pPane->move(100, 50);
    pPane->show();
    return pPane;
}

template <typename T> T* Child(QObject* pParent, const char* pszName)
{
    // Logs the name, so that a test failing on the null pointer says which child was not found.
    T* pChild = pParent->findChild<T*>(QString::fromLatin1(pszName));
    if (!pChild)
        qWarning() << "no child" << pszName;
    return pChild;
}

// QIcon has no comparison, so icons are compared as pixels, brought to one size and one format.
QImage IconImage(const QIcon& icon) { return icon.pixmap(24, 24).toImage().convertToFormat(QImage::Format_ARGB32); }

QImage IconImage(const char* pszPath) { return IconImage(QIcon(QString::fromLatin1(pszPath))); }

// Emits the view's own signal instead of sending a mouse event, so the point reaches the pane
// unmapped and the view need not lie under a real cursor.
void Press(QVideoViewWidget& pane, QPoint point) { emit pane.GetCameraGraphicsView()->signal_mousePressed(point); }

void Move(QVideoViewWidget& pane, QPoint point) { emit pane.GetCameraGraphicsView()->signal_mouseMovePoint(point); }

void ReleaseLeft(QVideoViewWidget& pane, QPoint point)
{
    emit pane.GetCameraGraphicsView()->signal_mouseReleased_Left(point);
}

void ReleaseRight(QVideoViewWidget& pane, QPoint point)
{
    emit pane.GetCameraGraphicsView()->signal_mouseReleased_Right(point);
}

void Drag(QVideoViewWidget& pane, QPoint from, QPoint to)
{
    // Two moves lie between press and release, so a preview has to be changed on the way and not
    // just created.
    Press(pane, from);
    Move(pane, (from + to) / 2);
    Move(pane, to);
    ReleaseLeft(pane, to);
}

// The indices of the recorded signal_addItem (or signal_removeItemFromScene) emissions of one kind.
QList<int> Indices(const QSignalSpy& spy, WKItemShapeType eKind)
{
    QList<int> vIndices;
    // Argument 0 is the shape's number within its kind, argument 1 the kind.
    for (const QList<QVariant>& args : spy) {
        if (args.at(1).value<WKItemShapeType>() == eKind)
            vIndices << args.at(0).toInt();
    }
    return vIndices;
}

// The shapes in the view's scene as their JSON objects (previews included).
QList<QJsonObject> Shapes(QVideoViewWidget& pane)
{
    // Finished shapes and the preview come back alike, so an empty list also proves that no
    // preview was left behind.
    QList<QJsonObject> vShapes;
    for (const QJsonValue& value : pane.GetCameraGraphicsView()->GetItemJson())
        vShapes << value.toObject();
    return vShapes;
}

// Null for a pane built without a toolbar.
QVideoMenuDialog* Menu(QVideoViewWidget& pane) { return pane.findChild<QVideoMenuDialog*>(); }

// Gives the live pane one frame of a landscape camera with a plane of nFill everywhere but one pixel.
void FeedFrame(QVideoViewWidget& pane, int eDeviceType, uint16_t nFill, int nIndex = -1, uint16_t nRaw = 0)
{
    // The pane takes this plane over and frees it, so nothing is deleted here.
    uint8_t* pTempData = NewPlane(nFill);
    if (nIndex >= 0)
        SetRaw(pTempData, nIndex, nRaw);
    QImage image(256, 192, QImage::Format_RGB32);
    image.fill(Qt::darkGray);
    // Picture first, then plane: a plane belongs to the picture set just before it, which the
    // photo test relies on.
    pane.SetCameraImage(image, image);
    pane.SetCameraTempData(pTempData, eDeviceType, nullptr);
}
} // namespace

void ViewPaneTest::initTestCase()
{
    // The spies store signal arguments as QVariant, which needs the enums registered under the
    // names the signals use.
    qRegisterMetaType<WKItemShapeType>("PublicDefsData::WKItemShapeType");
    qRegisterMetaType<PhotoModeType>("PublicDefsData::PhotoModeType");
}

void ViewPaneTest::init()
{
    // A new directory per test keeps the settings and recordings of one test out of the next.
    m_pAppDir = std::make_unique<QTemporaryDir>();
    AppSettings::SetApplicationDirectory(m_pAppDir->path());
    // One test switches the unit to kelvin, and a failed one can leave the recording flag set;
    // both globals start at 0 here.
    g_nTemperatureUnitId = 0;
    g_bIsRecording = 0;
}

void ViewPaneTest::cleanup()
{
    m_pAppDir.reset();
}

// ---- Structure and buttons ------------------------------------------------------------------------------------

void ViewPaneTest::construction_data()
{
    QTest::addColumn<int>("nIndex");
    QTest::addColumn<bool>("bIsOffline");
    QTest::addColumn<bool>("bIsPlayer");
    QTest::addColumn<bool>("bHasToolbar");
    QTest::newRow("live pane") << 0 << false << true << true;
    QTest::newRow("offline pane") << 0 << true << true << false;
    QTest::newRow("comparison pane") << 1 << true << false << false;
}

void ViewPaneTest::construction()
{
    QFETCH(int, nIndex);
    QFETCH(bool, bIsOffline);
    QFETCH(bool, bIsPlayer);
    QFETCH(bool, bHasToolbar);
    TestPane pane(nIndex, bIsOffline, bIsPlayer);
    // Page 0 is the placeholder, 1 the camera view, 2 the video view.
    QCOMPARE(pane.GetStackedWidget()->count(), 3);
    QCOMPARE(pane.GetStackedWidget()->currentIndex(), 0);
    QCOMPARE(pane.GetStackedWidget()->widget(1)->findChild<QCameraGraphicsView*>(), pane.GetCameraGraphicsView());
    QCOMPARE(pane.GetStackedWidget()->widget(2)->findChild<QCameraGraphicsView*>(), pane.GetVideoGraphicsView());
    QCOMPARE(Child<QLabel>(&pane, "labelVideoItemName")->text(), QStringLiteral("VX340 Camera"));
    QCOMPARE(Child<QLabel>(&pane, "labelNoCameraViewText")->text(), QStringLiteral("添加对比素材"));
    QCOMPARE(Child<QPushButton>(&pane, "btnFullScreen")->toolTip(), QStringLiteral("全屏"));
    QCOMPARE(Child<QLabel>(&pane, "labelTimeCurrent")->text(), QStringLiteral("00:00:00"));
    QCOMPARE(Child<QLabel>(&pane, "labelTimeTotal")->text(), QStringLiteral("00:00:00"));
    QCOMPARE(Child<QPushButton>(&pane, "btnPlaySpeed")->text(), QStringLiteral("1X"));
    QVERIFY(!Child<QLabel>(&pane, "labelNoCameraViewIcon")->pixmap(Qt::ReturnByValue).isNull());
    // In these three rows the toolbar exists just for the pane that is not offline.
    QCOMPARE(Menu(pane) != nullptr, bHasToolbar);
    QCOMPARE(Child<QLabel>(&pane, "labelVideoItemName")->font().pixelSize(), 14);

    // Without toolbar the range forwards do nothing and the range reads 1.
    pane.SetTempRange(0);
    pane.SetTemperatureUnit(1);
    QCOMPARE(pane.GetTempRange(), bHasToolbar ? 0 : 1);
    // Nothing is compared after the last two calls: they must merely return where there is no
    // toolbar to forward to.
    pane.SetFusionParams(true, 2, 5, 100, 50);
    pane.ShowVideoMenu(true);
}

void ViewPaneTest::buttonsEmitWithIndex()
{
    // Built with index 1, so a button that sent a fixed 0 would be noticed.
    auto pPane = MakePane(1, true, false);
    QSignalSpy spyLeft(pPane.get(), &QVideoViewWidget::signal_scaleLeft);
    QSignalSpy spyRight(pPane.get(), &QVideoViewWidget::signal_scaleRight);
    QSignalSpy spyFull(pPane.get(), &QVideoViewWidget::signal_fullScreen);
    QSignalSpy spyClose(pPane.get(), &QVideoViewWidget::signal_closeVideoView);

    QTest::mouseClick(Child<QPushButton>(pPane.get(), "btnScaleLeft"), Qt::LeftButton);
    QTest::mouseClick(Child<QPushButton>(pPane.get(), "btnScaleRight"), Qt::LeftButton);
    QCOMPARE(spyLeft.count(), 1);
    QCOMPARE(spyLeft.at(0).at(0).toInt(), 1);
    QCOMPARE(spyRight.count(), 1);
    QCOMPARE(spyRight.at(0).at(0).toInt(), 1);
    QVERIFY(Child<QPushButton>(pPane.get(), "btnScaleLeft")->isEnabled());

    pPane->SetTitle(QStringLiteral("IR_0001.png"));
    QTest::mouseClick(Child<QPushButton>(pPane.get(), "btnFullScreen"), Qt::LeftButton);
    QCOMPARE(spyFull.count(), 1);
    QCOMPARE(spyFull.at(0).at(0).toInt(), 1);
    QCOMPARE(spyFull.at(0).at(1).toString(), QStringLiteral("IR_0001.png"));

    QTest::mouseClick(Child<QPushButton>(pPane.get(), "btnCloseVideoView"), Qt::LeftButton);
    QCOMPARE(spyClose.count(), 1);
    // Closing replaces the photo's name with the pane's comparison title.
    QCOMPARE(Child<QLabel>(pPane.get(), "labelVideoItemName")->text(), QStringLiteral("对比分析"));

    pPane->SetCloseBtnVisible(false);
    pPane->SetScaleLeftBtnVisible(false);
    pPane->SetScaleRightBtnVisible(false);
    pPane->SetFullScreenBtnVisible(false);
    // isHidden looks at the widget's own state, whatever its parents show.
    for (const char* pszName : {"btnCloseVideoView", "btnScaleLeft", "btnScaleRight", "btnFullScreen"})
        QVERIFY2(Child<QPushButton>(pPane.get(), pszName)->isHidden(), pszName);
}

void ViewPaneTest::placeholderPressAsksForAPhotoOnce()
{
    auto pPane = MakePane(1, true, false);
    pPane->GetStackedWidget()->setCurrentIndex(0);
    QSignalSpy spySelect(pPane.get(), &QVideoViewWidget::signal_setSelectPhoto);
    QSignalSpy spyAdd(pPane.get(), &QVideoViewWidget::signal_addItem);

    // The view's signals reach the pane on a hidden page too, so the counter can be brought to 2
    // before the placeholder is pressed.
    pPane->SetDrawPoint();
    Press(*pPane, QPoint(10, 10));
    Press(*pPane, QPoint(20, 10));
    QCOMPARE(Indices(spyAdd, ShapePoint), (QList<int>{1, 2}));

    // The icon lies on the placeholder: one press, one request.
    QTest::mouseClick(Child<QLabel>(pPane.get(), "labelNoCameraViewIcon"), Qt::LeftButton);
    // Qt hands a press the label ignores up to its parent. Were the icon and the placeholder both
    // to answer it, this would count 2.
    QCOMPARE(spySelect.count(), 1);
    QTest::mouseClick(Child<QWidget>(pPane.get(), "widgetNoCameraView"), Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(spySelect.count(), 2);
    QVERIFY(Child<QWidget>(pPane.get(), "widgetNoCameraView")->isEnabled());

    // The counters start again at 1.
    Press(*pPane, QPoint(30, 10));
    // Pressing the placeholder put the numbering back, so the third point is number 1, not 3.
    QCOMPARE(Indices(spyAdd, ShapePoint), (QList<int>{1, 2, 1}));
}

void ViewPaneTest::scaleButtonIcons()
{
    TestPane pane(0, false, true);
    auto* pLeft = Child<QPushButton>(&pane, "btnScaleLeft");
    auto* pRight = Child<QPushButton>(&pane, "btnScaleRight");
    QCOMPARE(IconImage(pLeft->icon()), IconImage(":/icon/image/icon/left1.png"));
    pane.SetScaleBtnIcon(0, true);
    QCOMPARE(IconImage(pLeft->icon()), IconImage(":/icon/image/icon/left2.png"));
    pane.SetScaleBtnIcon(1, true);
    QCOMPARE(IconImage(pRight->icon()), IconImage(":/icon/image/icon/right2.png"));
    // Code 2 is neither button. Treated as the right one, it would have put right1 back, so the
    // icon must still be right2.
    pane.SetScaleBtnIcon(2, false);
    QCOMPARE(IconImage(pRight->icon()), IconImage(":/icon/image/icon/right2.png"));
    pane.SetScaleBtnIcon(0, false);
    pane.SetScaleBtnIcon(1, false);
    QCOMPARE(IconImage(pLeft->icon()), IconImage(":/icon/image/icon/left1.png"));
    QCOMPARE(IconImage(pRight->icon()), IconImage(":/icon/image/icon/right1.png"));
    // The pictures differ, or the check above says nothing.
    QVERIFY(IconImage(":/icon/image/icon/left1.png") != IconImage(":/icon/image/icon/left2.png"));
}

void ViewPaneTest::titleIsElidedAndKeptAcrossLanguageChange()
{
    auto pPane = MakePane(1, true, true);
    auto* pLabel = Child<QLabel>(pPane.get(), "labelVideoItemName");
    // 11 x 20 + 4 = 224 characters, more than the title bar has room for.
    const QString sLong = QStringLiteral("Inspection_").repeated(20) + QStringLiteral(".png");
    pPane->SetTitle(sLong);
    QVERIFY(pLabel->text().endsWith(QChar(0x2026)));
    QVERIFY(pLabel->text().size() < sLong.size());
    QCOMPARE(pLabel->toolTip(), sLong);
    // The room for text is the bar's width less 59 pixels; the elided text has to fit in it as
    // measured with the label's own font.
    const int nRoom = Child<QWidget>(pPane.get(), "widgetVideoViewTitle")->width() - 12 - 6 - 20 - 21;
    QVERIFY(QFontMetrics(pLabel->font()).horizontalAdvance(pLabel->text()) <= nRoom);
    const QString sElided = pLabel->text();

    QEvent languageChange(QEvent::LanguageChange);
    // Put to 2X first, because a language change sets the texts again and could bring back the 1X
    // of a new pane.
    QTest::mouseClick(Child<QPushButton>(pPane.get(), "btnPlaySpeed"), Qt::LeftButton);
    // sendEvent returns after the event has been handled, so the label can be compared at once.
    QCoreApplication::sendEvent(pPane.get(), &languageChange);
    QCOMPARE(pLabel->text(), sElided);
    QCOMPARE(Child<QPushButton>(pPane.get(), "btnPlaySpeed")->text(), QStringLiteral("2X"));

    pPane->SetTitle(QStringLiteral("short.png"));
    QCOMPARE(pLabel->text(), QStringLiteral("short.png"));

    // A camera name replaces the title as it is, and stays over a language change.
    pPane->SetCameraName(QStringLiteral("VX310 Camera"));
    QCOMPARE(pLabel->text(), QStringLiteral("VX310 Camera"));
    QCoreApplication::sendEvent(pPane.get(), &languageChange);
    QCOMPARE(pLabel->text(), QStringLiteral("VX310 Camera"));
    // The tooltip follows too; it must not keep a file name from before.
    QCOMPARE(pLabel->toolTip(), QStringLiteral("VX310 Camera"));

    // A pane not shown yet elides against its own width, not a title bar of no size.
    TestPane hidden(1, true, false);
    // Before the first layout the title bar has no real width, and measured against it even this
    // short title could be cut.
    hidden.SetTitle(QStringLiteral("对比分析"));
    QCOMPARE(Child<QLabel>(&hidden, "labelVideoItemName")->text(), QStringLiteral("对比分析"));
}

// ---- Drawing tools --------------------------------------------------------------------------------------------

void ViewPaneTest::pointsAreNumberedByTheCounters()
{
    auto pPane = MakePane();
    QSignalSpy spyAdd(pPane.get(), &QVideoViewWidget::signal_addItem);
    QSignalSpy spyRemoved(pPane.get(), &QVideoViewWidget::signal_removeItemFromScene);
    QSignalSpy spyMove(pPane.get(), &QVideoViewWidget::signal_setMove);

    pPane->SetDrawPoint();
    QCOMPARE(pPane->GetCameraGraphicsView()->cursor().shape(), Qt::CrossCursor);
    Press(*pPane, QPoint(10, 10));
    ReleaseLeft(*pPane, QPoint(10, 10));
    // The signal announces the move tool to others, but the pane itself stays in the point tool:
    // the presses below still draw.
    QCOMPARE(spyMove.count(), 1);
    Press(*pPane, QPoint(20, 20));
    Press(*pPane, QPoint(30, 30));
    // A fourth point replaces the first: the counters stay between 1 and 4.
    Press(*pPane, QPoint(40, 40));
    // At most three points exist. The fourth press removes number 1, the remaining two become 1
    // and 2, and the new point takes 3.
    QCOMPARE(Indices(spyAdd, ShapePoint), (QList<int>{1, 2, 3, 3}));
    QCOMPARE(Indices(spyRemoved, ShapePoint), (QList<int>{1}));
    QCOMPARE(Shapes(*pPane).size(), 3);

    pPane->ClearItem();
    QVERIFY(Shapes(*pPane).isEmpty());
    Press(*pPane, QPoint(50, 50));
    // ClearItem empties the scene and the counters together, so numbering starts at 1 again.
    QCOMPARE(Indices(spyAdd, ShapePoint).last(), 1);

    pPane->SetMoveItem();
    QCOMPARE(pPane->GetCameraGraphicsView()->cursor().shape(), Qt::ArrowCursor);
    // The count before the press; in the move tool it must stay as it is.
    const int nAdded = spyAdd.count();
    Press(*pPane, QPoint(60, 60));
    QCOMPARE(spyAdd.count(), nAdded);
}

void ViewPaneTest::rectangleRelease_data()
{
    QTest::addColumn<QPoint>("press");
    QTest::addColumn<QPoint>("release");
    QTest::addColumn<QRectF>("rect");
    // Both corner pixels count: 50 - 10 + 1 = 41 wide, 40 - 10 + 1 = 31 high.
    QTest::newRow("dragged right and down") << QPoint(10, 10) << QPoint(50, 40) << QRectF(10, 10, 41, 31);
    QTest::newRow("dragged left and up") << QPoint(50, 40) << QPoint(10, 10) << QRectF(10, 10, 41, 31);
    QTest::newRow("dragged right and up") << QPoint(10, 40) << QPoint(50, 10) << QRectF(10, 10, 41, 31);
    // Cut one pixel short of the scene's edges: 288 - 200 - 1 = 87 and 384 - 300 - 1 = 83.
    QTest::newRow("reaching past the scene") << QPoint(200, 300) << QPoint(300, 400) << QRectF(200, 300, 87, 83);
    QTest::newRow("released level with the press") << QPoint(10, 10) << QPoint(50, 10) << QRectF();
    QTest::newRow("released straight above") << QPoint(10, 40) << QPoint(10, 10) << QRectF();
    QTest::newRow("released on the press") << QPoint(10, 10) << QPoint(10, 10) << QRectF();
}

void ViewPaneTest::rectangleRelease()
{
    QFETCH(QPoint, press);
    QFETCH(QPoint, release);
    QFETCH(QRectF, rect);
    auto pPane = MakePane();
    QSignalSpy spyAdd(pPane.get(), &QVideoViewWidget::signal_addItem);
    QSignalSpy spyMove(pPane.get(), &QVideoViewWidget::signal_setMove);
    pPane->SetDrawRect();
    Drag(*pPane, press, release);
    // The move signal goes out with the release even when no rectangle comes of it.
    QCOMPARE(spyMove.count(), 1);
    const QList<QJsonObject> vShapes = Shapes(*pPane);
    // A null rectangle in the table means cancelled: no signal, and the preview is gone as well.
    if (rect.isNull()) {
        QCOMPARE(spyAdd.count(), 0);
        QVERIFY(vShapes.isEmpty());
        return;
    }
    QCOMPARE(Indices(spyAdd, ShapeRectangle), (QList<int>{1}));
    QCOMPARE(vShapes.size(), 1);
    const QJsonObject shape = vShapes.first();
    QCOMPARE(QRectF(shape["x"].toDouble(), shape["y"].toDouble(), shape["w"].toDouble(), shape["h"].toDouble()),
             rect);
}

void ViewPaneTest::circleRelease_data()
{
    QTest::addColumn<QPoint>("centre");
    QTest::addColumn<QPoint>("release");
    QTest::addColumn<int>("nRadius");
    QTest::newRow("inside") << QPoint(100, 100) << QPoint(130, 140) << 50;
    // The cursor is 80 pixels away, but 288 - 280 - 1 = 7 is the limit.
    QTest::newRow("limited at the right edge") << QPoint(280, 100) << QPoint(200, 100) << 7;
    // There is no room to the left, so the radius is 0 and no circle is made, however far the drag
    // went.
    QTest::newRow("centre on the edge") << QPoint(0, 100) << QPoint(50, 100) << 0;
    QTest::newRow("released on the centre") << QPoint(100, 100) << QPoint(100, 100) << 0;
}

void ViewPaneTest::circleRelease()
{
    QFETCH(QPoint, centre);
    QFETCH(QPoint, release);
    QFETCH(int, nRadius);
    auto pPane = MakePane();
    QSignalSpy spyAdd(pPane.get(), &QVideoViewWidget::signal_addItem);
    pPane->SetDrawEllipse();
    Drag(*pPane, centre, release);
    const QList<QJsonObject> vShapes = Shapes(*pPane);
    if (nRadius == 0) {
        QCOMPARE(spyAdd.count(), 0);
        QVERIFY(vShapes.isEmpty());
        return;
    }
    QCOMPARE(Indices(spyAdd, ShapeCircle), (QList<int>{1}));
    QCOMPARE(vShapes.size(), 1);
    QCOMPARE(vShapes.first()["radius"].toInt(), nRadius);
    // The centre stays on the press: near an edge the radius shrinks and the circle is not moved.
    QCOMPARE(QPoint(vShapes.first()["x"].toInt(), vShapes.first()["y"].toInt()), centre);
}

void ViewPaneTest::lineReleasedOnThePressIsCancelled()
{
    auto pPane = MakePane();
    QSignalSpy spyAdd(pPane.get(), &QVideoViewWidget::signal_addItem);
    pPane->SetDrawLine();
    Press(*pPane, QPoint(10, 10));
    Move(*pPane, QPoint(40, 40));
    QCOMPARE(Shapes(*pPane).size(), 1); // the preview
    // The way the mouse took does not matter, just that it ends where it began.
    ReleaseLeft(*pPane, QPoint(10, 10));
    QVERIFY(Shapes(*pPane).isEmpty());
    QCOMPARE(spyAdd.count(), 0);

    Drag(*pPane, QPoint(10, 10), QPoint(60, 30));
    // The cancelled line used up no number, so this one is 1.
    QCOMPARE(Indices(spyAdd, ShapeLine), (QList<int>{1}));
    const QJsonObject line = Shapes(*pPane).first();
    // A line ends exactly on the release point, without the extra pixel a rectangle gets.
    QCOMPARE(QLineF(line["x1"].toDouble(), line["y1"].toDouble(), line["x2"].toDouble(), line["y2"].toDouble()),
             QLineF(10, 10, 60, 30));
}

void ViewPaneTest::polygonOfTwoVerticesIsDropped()
{
    auto pPane = MakePane();
    QSignalSpy spyAdd(pPane.get(), &QVideoViewWidget::signal_addItem);
    QSignalSpy spyOther(pPane.get(), &QVideoViewWidget::signal_setOtherStopDrawPolygon);
    QSignalSpy spyMove(pPane.get(), &QVideoViewWidget::signal_setMove);
    pPane->SetDrawPolygon();
    Press(*pPane, QPoint(10, 10));
    Move(*pPane, QPoint(30, 30));
    Press(*pPane, QPoint(50, 50));
    // Sent once per polygon, with its first vertex, and not again with the second.
    QCOMPARE(spyOther.count(), 1);
    ReleaseRight(*pPane, QPoint(50, 50));
    QCOMPARE(spyAdd.count(), 0);
    // Dropped or kept, the polygon ends with the right button and the move signal goes out. The
    // pane itself goes on in the polygon tool, as the next presses show.
    QCOMPARE(spyMove.count(), 1);
    QVERIFY(Shapes(*pPane).isEmpty());

    // The next polygon starts afresh.
    Press(*pPane, QPoint(10, 10));
    Press(*pPane, QPoint(60, 10));
    Press(*pPane, QPoint(30, 50));
    ReleaseRight(*pPane, QPoint(30, 50));
    QCOMPARE(spyOther.count(), 2);
    QCOMPARE(Indices(spyAdd, ShapePolygon), (QList<int>{1}));
    // Three, so neither vertex of the dropped polygon was carried over.
    QCOMPARE(Shapes(*pPane).first()["points"].toArray().size(), 3);
}

void ViewPaneTest::tenthVertexFinishesThePolygon()
{
    auto pPane = MakePane();
    QSignalSpy spyAdd(pPane.get(), &QVideoViewWidget::signal_addItem);
    QSignalSpy spyMove(pPane.get(), &QVideoViewWidget::signal_setMove);
    pPane->SetDrawPolygon();
    for (int n = 0; n < QVideoViewWidget::kPolygonMaxVertices; ++n) {
        // Checked before the press, so a polygon closing at the ninth vertex or sooner fails here.
        QCOMPARE(spyAdd.count(), 0);
        // Points on a circle of radius 80 around the middle of the scene, (144, 192), so that no
        // two coincide and the polygon encloses real pixels.
        const double dAngle = 2 * M_PI * n / QVideoViewWidget::kPolygonMaxVertices;
        Press(*pPane, QPoint(144 + int(80 * std::cos(dAngle)), 192 + int(80 * std::sin(dAngle))));
    }
    // Finished by the press itself; no right button was released.
    QCOMPARE(Indices(spyAdd, ShapePolygon), (QList<int>{1}));
    QCOMPARE(spyMove.count(), 1);
    QCOMPARE(Shapes(*pPane).first()["points"].toArray().size(), 10);

    // An eleventh press begins a new polygon instead of extending the finished one.
    QSignalSpy spyOther(pPane.get(), &QVideoViewWidget::signal_setOtherStopDrawPolygon);
    Press(*pPane, QPoint(10, 10));
    // The signal belongs to a polygon's first vertex, which shows that a new one was begun.
    QCOMPARE(spyOther.count(), 1);
}

void ViewPaneTest::stopDrawItemFinishesOrDropsThePolygon()
{
    auto pPane = MakePane();
    QSignalSpy spyAdd(pPane.get(), &QVideoViewWidget::signal_addItem);
    // Cancelled first, then finished, on the same pane. The cancelled polygon may leave neither a
    // shape nor a used number, so the second one is number 1.
    for (bool bIsCancel : {true, false}) {
        pPane->SetDrawPolygon();
        Press(*pPane, QPoint(10, 10));
        Press(*pPane, QPoint(60, 10));
        Press(*pPane, QPoint(30, 50));
        pPane->StopDrawItem(bIsCancel);
        QCOMPARE(pPane->GetCameraGraphicsView()->cursor().shape(), Qt::ArrowCursor);
    }
    QCOMPARE(Indices(spyAdd, ShapePolygon), (QList<int>{1}));
    QCOMPARE(Shapes(*pPane).size(), 1);

    // After the stop the pane is in the move tool: presses draw nothing.
    Press(*pPane, QPoint(100, 100));
    Press(*pPane, QPoint(120, 100));
    ReleaseRight(*pPane, QPoint(120, 100));
    QCOMPARE(spyAdd.count(), 1);
}

void ViewPaneTest::removalsLowerTheCounters()
{
    auto pPane = MakePane();
    QSignalSpy spyAdd(pPane.get(), &QVideoViewWidget::signal_addItem);
    QSignalSpy spyRemove(pPane.get(), &QVideoViewWidget::signal_removeItem);
    QSignalSpy spyRemoveMore(pPane.get(), &QVideoViewWidget::signal_removeMoreItem);
    QSignalSpy spySelected(pPane.get(), &QVideoViewWidget::signal_setItemIsSelected);
    pPane->SetDrawPoint();
    for (int x : {10, 20, 30})
        Press(*pPane, QPoint(x, 10));

    // The temperature list removes point 2: relayed to the view, which renumbers the rest 1 and 2.
    pPane->slot_removeItem(2, ShapePoint);
    QCOMPARE(spyRemove.count(), 1);
    QCOMPARE(Shapes(*pPane).size(), 2);
    Press(*pPane, QPoint(40, 10));
    // Two points remained after the removal and the counter went back with them, so the new point
    // is 3 and not 4.
    QCOMPARE(Indices(spyAdd, ShapePoint).last(), 3);

    QMap<QString, QMap<int, WKItemShapeType>> mapRemove;
    // The inner map goes from number to kind. Both points are removed in one call, and three less
    // two leaves one.
    mapRemove["P"] = QMap<int, WKItemShapeType>{{1, ShapePoint}, {2, ShapePoint}};
    pPane->slot_removeMoreItem(mapRemove);
    QCOMPARE(spyRemoveMore.count(), 1);
    QCOMPARE(Shapes(*pPane).size(), 1);
    Press(*pPane, QPoint(50, 10));
    // One point is left, so the next is 2.
    QCOMPARE(Indices(spyAdd, ShapePoint).last(), 2);

    pPane->slot_setItemIsSelected(1, ShapePoint, true);
    QCOMPARE(spySelected.count(), 1);
    // Argument 2 is the selected flag, after the number and the kind.
    QCOMPARE(spySelected.at(0).at(2).toBool(), true);
}

// ---- Live frames ----------------------------------------------------------------------------------------------

void ViewPaneTest::cursorReadoutFollowsTheRequestedFrames()
{
    auto pPane = MakePane();
    QCameraGraphicsView* pView = pPane->GetCameraGraphicsView();
    pView->SetDeviceType(VX310);
    pPane->SetTrackTemp();
    // Scene (150, 3) is displayed pixel (100, 2); the VX310's frames, turned 3, put it at column 2, row 91.
    Move(*pPane, QPoint(150, 3));
    // Shown (x, y) is frame column y and row 191 - x, so (100, 2) gives column 2 and row 91. The
    // other pixels hold 17000, which is -7.5 C, so a reading taken from a wrong pixel cannot pass
    // as 30.0.
    const int nIndex = 91 * 256 + 2;
    FeedFrame(*pPane, VX310, 17000, nIndex, 19402); // 30.00625 C, refreshed: the first frame is requested
    QVERIFY(SceneTexts(pView).contains(QStringLiteral("30.0")));
    FeedFrame(*pPane, VX310, 17000, nIndex, 20042); // 40.00625 C, shown with the old reading
    // The clock has not moved, so the second frame is neither submitted nor requested, and the new
    // value in its plane is not read.
    QCOMPARE(SceneTexts(pView), QStringList{QStringLiteral("30.0")});
    // One millisecond short of the interval.
    pPane->StepClock(LiveFramePacer::kShapeIntervalMs - 1);
    FeedFrame(*pPane, VX310, 17000, nIndex, 20042); // not yet a second: shown with the old reading
    QCOMPARE(SceneTexts(pView), QStringList{QStringLiteral("30.0")});
    // This millisecond completes the interval. The reading comes not from the submitted frame but
    // from the one after it, which the two comparisons below tell apart.
    pPane->StepClock(1);
    FeedFrame(*pPane, VX310, 17000, nIndex, 20042); // goes to the shape worker
    QCOMPARE(SceneTexts(pView), QStringList{QStringLiteral("30.0")});
    FeedFrame(*pPane, VX310, 17000, nIndex, 20042); // the frame after it refreshes the reading
    QCOMPARE(SceneTexts(pView), QStringList{QStringLiteral("40.0")});

    pPane->StopDrawItem(false);
    // Leaving the tool clears the reading at once, without another frame.
    QVERIFY(SceneTexts(pView).isEmpty());

    // The portrait models refresh the reading with every frame: displayed (100, 2) is their column 100, row 2.
    pView->SetDeviceType(VX340);
    pPane->SetTrackTemp();
    Move(*pPane, QPoint(150, 3));
    // A portrait row has 192 values and no turn is applied: 2 * 192 + 100 = 484.
    const int nPortraitIndex = 2 * 192 + 100;
    // The clock stands still here, so three new readings in a row show that these frames are not
    // paced.
    for (uint16_t nRaw : {3100, 3200, 3300}) {
        FeedFrame(*pPane, VX340, 2900, nPortraitIndex, nRaw);
        // 3100 is 36.85 C, which as text lies on the border between 36.8 and 36.9. The expected
        // number therefore comes from the same conversion, on a plane filled with the one value,
        // where point (0, 0) is as good as another.
        uint8_t* pExpected = NewPlane(nRaw);
        const float fExpected = CursorReadout::PointTempValue(pExpected, QPoint(0, 0), VX340, nullptr, 0);
        // This plane was not handed to the pane, so it is freed here.
        delete[] pExpected;
        QCOMPARE(SceneTexts(pView), QStringList{QString::number(fExpected, 'f', 1)});
    }
}

void ViewPaneTest::cursorReadoutLeavesWithTheMouse()
{
    auto pPane = MakePane();
    QCameraGraphicsView* pView = pPane->GetCameraGraphicsView();
    pView->SetDeviceType(VX310);
    pPane->SetTrackTemp();
    Move(*pPane, QPoint(30, 30));
    FeedFrame(*pPane, VX310, 19402);
    QCOMPARE(SceneTexts(pView), QStringList{QStringLiteral("30.0")});

    emit pView->signal_mouseOutByView(MouseLeaveView);
    // The live pane takes the reading away with its next frame.
    QCOMPARE(SceneTexts(pView).size(), 1);
    FeedFrame(*pPane, VX310, 19402);
    QVERIFY(SceneTexts(pView).isEmpty());
    emit pView->signal_mouseOutByView(MouseEnterView);
    FeedFrame(*pPane, VX310, 19402);
    // The reading is back with the first frame after the return, though the clock has not moved in
    // between.
    QCOMPARE(SceneTexts(pView), QStringList{QStringLiteral("30.0")});

    // The offline pane takes it away at once.
    auto pOffline = MakePane(0, true, true);
    QCameraGraphicsView* pOfflineView = pOffline->GetCameraGraphicsView();
    pOffline->SetTrackTemp();
    // No frames are fed to this pane, so the text is put into the scene directly.
    pOfflineView->SetCursorTemp(QPointF(30, 30), QStringLiteral("25.0"));
    emit pOfflineView->signal_mouseOutByView(MouseLeaveView);
    QVERIFY(SceneTexts(pOfflineView).isEmpty());
}

void ViewPaneTest::wholePlaneAnswerReachesTheRuler()
{
    auto pPane = MakePane();
    QSignalSpy spyRuler(pPane.get(), &QVideoViewWidget::signal_setIsothermalRuler);
    FeedFrame(*pPane, VX340, 3000, 5000, 3500);
    // The answer is not there yet when FeedFrame returns; it arrives while the event loop runs.
    QVERIFY(spyRuler.wait(kWaitMs));
    // Hottest first, 3500 / 10 - 273.15 = 76.85 from the one odd pixel, then coldest, 26.85, then
    // the unit they are in.
    QCOMPARE(spyRuler.at(0).at(0).toFloat(), static_cast<float>(3500 / 10.0f - 273.15));
    QCOMPARE(spyRuler.at(0).at(1).toFloat(), static_cast<float>(3000 / 10.0f - 273.15));
    QCOMPARE(spyRuler.at(0).at(2).toInt(), 0);

    // A landscape plane without correction reads 0 everywhere, here in kelvin.
    auto pLandscape = MakePane();
    QSignalSpy spyLandscape(pLandscape.get(), &QVideoViewWidget::signal_setIsothermalRuler);
    // Set before the frame, so that the answer is made in kelvin: 0 C is 273.15.
    g_nTemperatureUnitId = 1;
    FeedFrame(*pLandscape, VX310, 19000, 10, 21000);
    QVERIFY(spyLandscape.wait(kWaitMs));
    // Both ends are equal although the plane holds 19000 and 21000. The cursor reading differs
    // here: without a correction it shows the uncorrected temperature.
    QCOMPARE(spyLandscape.at(0).at(0).toFloat(), 273.15f);
    QCOMPARE(spyLandscape.at(0).at(1).toFloat(), 273.15f);
    QCOMPARE(spyLandscape.at(0).at(2).toInt(), 1);
}

void ViewPaneTest::frameMeetingTheBusyLockIsDropped()
{
    auto pPane = MakePane();
    QSignalSpy spyRequest(pPane.get(), &QVideoViewWidget::signal_getTempValue);
    QSignalSpy spyCalc(pPane->GetCameraGraphicsView(), &QCameraGraphicsView::signal_calculateTempValue);
    pPane->SetTrackTemp();
    Move(*pPane, QPoint(30, 30));
    pPane->StepClock(LiveFramePacer::kShapeIntervalMs);

    // This frame would go to both workers and the readout; it meets the lock and is dropped whole.
    pPane->LiveMutex().lock();
    // The test holds the lock in this same thread, so a pane that waited for it instead of giving
    // up would hang here.
    FeedFrame(*pPane, VX310, 19402);
    pPane->LiveMutex().unlock();
    QCOMPARE(spyRequest.count(), 0);
    QCOMPARE(spyCalc.count(), 0);
    QVERIFY(SceneTexts(pPane->GetCameraGraphicsView()).isEmpty());

    // The pacing did not advance: the next frame is handled as that one would have been.
    FeedFrame(*pPane, VX310, 19402);
    // Request and submission are both still due, although the clock was not stepped again.
    QCOMPARE(spyRequest.count(), 1);
    QCOMPARE(spyCalc.count(), 1);
    QCOMPARE(SceneTexts(pPane->GetCameraGraphicsView()), QStringList{QStringLiteral("30.0")});

    // A null plane is nothing to measure.
    pPane->SetCameraTempData(nullptr, VX310, nullptr);
    // The frame after a submission is due a request, so a null plane treated like a real one would
    // make this 2.
    QCOMPARE(spyRequest.count(), 1);
}

// The shape worker gets a plane once a second; a photo taken between two of those takes the plane of the frame
// whose picture it shows, also when that frame met the busy lock.
void ViewPaneTest::photoTakesThePlaneOfThePictureShown()
{
    auto pPane = MakePane();
    QCameraGraphicsView* pView = pPane->GetCameraGraphicsView();
    QSignalSpy spyCalc(pView, &QCameraGraphicsView::signal_calculateTempValue);
    // Returns the plane that goes with the photo, or an empty vector when the view gives none.
    // GetPhotoData fills the caller's buffer, so the vector is sized to a full plane beforehand.
    const auto fnPhotoPlane = [pView] {
        QImage image;
        QImage imageSrc;
        QString sItemJson;
        std::vector<uint8_t> vPlane(TempPlane::kBytes);
        if (!pView->GetPhotoData(image, imageSrc, vPlane.data(), sItemJson, false))
            return std::vector<uint8_t>();
        return vPlane;
    };
    // A fill value stands for one frame, so comparing whole planes tells which frame a photo
    // belongs to.
    const auto fnPlaneOf = [](uint16_t nFill) {
        const std::unique_ptr<uint8_t[]> pTempData(NewPlane(nFill));
        return std::vector<uint8_t>(pTempData.get(), pTempData.get() + TempPlane::kBytes);
    };

    pPane->StepClock(LiveFramePacer::kShapeIntervalMs);
    FeedFrame(*pPane, VX310, 17001); // goes to the shape worker
    QCOMPARE(spyCalc.count(), 1);
    QVERIFY(fnPhotoPlane() == fnPlaneOf(17001));
    pPane->StepClock(40);
    FeedFrame(*pPane, VX310, 17002); // only shown
    pPane->StepClock(40);
    FeedFrame(*pPane, VX310, 17003);
    // 17002 and 17003 did not reach the shape worker, so a photo that took the worker's plane
    // would still give 17001.
    QCOMPARE(spyCalc.count(), 1);
    QVERIFY(fnPhotoPlane() == fnPlaneOf(17003));
    pPane->LiveMutex().lock();
    FeedFrame(*pPane, VX310, 17004); // its plane is not measured, its picture is shown all the same
    pPane->LiveMutex().unlock();
    // The busy lock keeps a plane from being measured, not from being kept for a photo.
    QVERIFY(fnPhotoPlane() == fnPlaneOf(17004));

    // A picture shown without a plane makes no photo: the plane before is another moment's.
    QImage image(256, 192, QImage::Format_RGB32);
    image.fill(Qt::darkGray);
    pPane->SetCameraImage(image, image);
    pPane->SetCameraTempData(nullptr, VX310, nullptr);
    QVERIFY(fnPhotoPlane().empty());
}

// ---- Toolbar, popups and recording ----------------------------------------------------------------------------

void ViewPaneTest::toolbarSignalsAreRelayed()
{
    auto pPane = MakePane();
    QVideoMenuDialog* pMenu = Menu(*pPane);
    QVERIFY(pMenu);
    QSignalSpy spyPhoto(pPane.get(), &QVideoViewWidget::signal_takePhoto);
    QSignalSpy spyFrequently(pPane.get(), &QVideoViewWidget::signal_takePhotoByFrequently);
    QSignalSpy spyShutter(pPane.get(), &QVideoViewWidget::signal_openShutter);
    QSignalSpy spyRange(pPane.get(), &QVideoViewWidget::signal_switchRange);

    auto* pPhoto = Child<QPushButton>(pMenu, "btnTakePhoto");
    // The second click arrives while the first still holds the toolbar.
    QTimer::singleShot(50, pMenu, [pMenu] { QMetaObject::invokeMethod(pMenu, "slot_btnTakePhoto_clicked"); });
    // The timer set above is due 50 ms after it was armed, inside the 150 ms of kDebounceMs, and
    // calls the slot itself, which gets through even where the button is disabled.
    pPhoto->click();
    QCOMPARE(spyPhoto.count(), 1);
    QTRY_COMPARE(spyFrequently.count(), 1);
    // Lets the debounce run out; a click before that would be ignored and the next count would
    // stay 0.
    QTest::qWait(kDebounceMs);

    Child<QPushButton>(pMenu, "btnOpenShutter")->click();
    QCOMPARE(spyShutter.count(), 1);
    QTest::qWait(kDebounceMs);

    pPane->SetTemperatureUnit(2);
    Child<QPushButton>(pMenu, "btnSwitchRange")->click();
    QCOMPARE(spyRange.count(), 1);
    // The signal carries 0 and the range still reads 0 afterwards; it goes to 1 with the
    // SetTempRange call below.
    QCOMPARE(spyRange.at(0).at(0).toInt(), 0);
    QCOMPARE(pPane->GetTempRange(), 0);
    pPane->SetTempRange(1);
    pPane->SetTemperatureUnit(2);
    // The limits -4 and 302 are -20 C and 150 C turned into fahrenheit: -20 x 1.8 + 32 and 150 x
    // 1.8 + 32.
    QCOMPARE(Child<QPushButton>(pMenu, "btnSwitchRange")->text(), QStringLiteral("-4-\n302℉"));
}

void ViewPaneTest::toolbarPlacement()
{
    auto pPane = MakePane();
    QVideoMenuDialog* pMenu = Menu(*pPane);
    // Read back from the window, since the window system need not honour the move to (100, 50).
    const QPoint posPane = pPane->mapToGlobal(QPoint(0, 0));
    pPane->ShowVideoMenu(true);
    QVERIFY(pMenu->isVisible());
    // Centred across, with 81 pixels left free below. The two halves are divided separately as
    // whole numbers, which decides the rounding for an odd toolbar width.
    QCOMPARE(pMenu->pos(), QPoint(posPane.x() + kPaneWidth / 2 - pMenu->width() / 2,
                                  posPane.y() + kPaneHeight - pMenu->height() - 81));
    // The window moved: the same place.
    pMenu->move(0, 0);
    // The point passed in does not shift the toolbar; its place follows from where the pane is
    // now.
    pPane->slot_moveApp(QPoint(0, 0));
    QCOMPARE(pMenu->pos(), QPoint(posPane.x() + kPaneWidth / 2 - pMenu->width() / 2,
                                  posPane.y() + kPaneHeight - pMenu->height() - 81));
    pPane->ShowVideoMenu(false);
    QVERIFY(!pMenu->isVisible());
}

void ViewPaneTest::toolbarCentredWithItsButtons_data()
{
    QTest::addColumn<bool>("bButtonFirst");
    QTest::addColumn<bool>("bButtonRemoved");
    QTest::newRow("shown, then the photo mode button") << false << false;
    QTest::newRow("the photo mode button, then shown") << true << false;
    QTest::newRow("shown with the button, which then goes") << true << true;
}

void ViewPaneTest::toolbarCentredWithItsButtons()
{
    QFETCH(bool, bButtonFirst);
    QFETCH(bool, bButtonRemoved);
    auto pPane = MakePane();
    QVideoMenuDialog* pMenu = Menu(*pPane);
    // The dual-light camera's first frame: the photo mode button and the toolbar, in either order.
    if (bButtonFirst)
        pPane->SetFusionParams(true, MeanFusion, 5, 100, 60);
    pPane->ShowVideoMenu(true);
    // Narrow just in the row where the button is not there yet; in the other two this is already
    // the wide toolbar.
    const int nNarrow = pMenu->width();
    if (!bButtonFirst)
        pPane->SetFusionParams(true, MeanFusion, 5, 100, 60);
    if (bButtonRemoved)
        pPane->SetFusionParams(false, 0, 0, 0, 0);
    QVERIFY(pMenu->isVisible());
    // The width must change when the button comes or goes after showing, and stay when the button
    // was there before and remains.
    QCOMPARE(pMenu->width() != nNarrow, !bButtonFirst || bButtonRemoved);
    // Centred under the pane as wide as its buttons make it.
    const int nPaneCentre = pPane->mapToGlobal(QPoint(0, 0)).x() + kPaneWidth / 2;
    // Halving an odd width can be off by one pixel.
    QVERIFY2(std::abs(pMenu->x() + pMenu->width() / 2 - nPaneCentre) <= 1,
             qPrintable(QString("toolbar at %1, %2 wide, pane centre %3").arg(pMenu->x()).arg(pMenu->width())
                            .arg(nPaneCentre)));
}

void ViewPaneTest::photoModePopupToggles()
{
    auto pPane = MakePane();
    QVideoMenuDialog* pMenu = Menu(*pPane);
    pPane->ShowVideoMenu(true);
    pPane->SetFusionParams(true, ThermalOnly, 5, 100, 60);
    QVERIFY(!Child<QPushButton>(pMenu, "btnPhotoMode")->isHidden());
    auto* pPhotoMode = pPane->findChild<QPhotoModeDialog*>();
    auto* pFusion = pPane->findChild<QFusionDistanceDialog*>();
    QVERIFY(pPhotoMode && pFusion);

    // Emitted directly and not by a click, so the toolbar's debounce does not stand between the
    // toggles.
    emit pMenu->signal_setPhotoMode(ThermalOnly);
    QVERIFY(pPhotoMode->isVisible());
    const QPoint posMenu = pMenu->mapToGlobal(QPoint(0, 0));
    // Left edges aligned, with 12 pixels between the popup and the toolbar below it.
    QCOMPARE(pPhotoMode->pos(), QPoint(posMenu.x(), posMenu.y() - pPhotoMode->height() - 12));
    emit pMenu->signal_setPhotoMode(ThermalOnly);
    QVERIFY(!pPhotoMode->isVisible());

    // Closed from outside (a press elsewhere): the next toolbar action opens it again.
    emit pMenu->signal_setPhotoMode(ThermalOnly);
    // If the pane counted toggles instead of looking at the popup, the next action would try to
    // close what is already closed.
    pPhotoMode->hide();
    emit pMenu->signal_setPhotoMode(ThermalOnly);
    QVERIFY(pPhotoMode->isVisible());
    pPhotoMode->hide();

    QSignalSpy spyMode(pPane.get(), &QVideoViewWidget::signal_setPhotoModeType);
    emit pPhotoMode->signal_setPhotoModeType(VisibleOnly);
    QCOMPARE(spyMode.count(), 1);
    QCOMPARE(spyMode.at(0).at(0).value<PhotoModeType>(), VisibleOnly);
    // The choice also reaches the toolbar, whose button takes the icon of the picked mode.
    QCOMPARE(IconImage(Child<QPushButton>(pMenu, "btnPhotoMode")->icon()),
             IconImage(":/icon/image/icon/Fusion/fusion_VL.png"));

    QSignalSpy spyDistance(pPane.get(), &QVideoViewWidget::signal_setFusionDistance);
    // The distance dialog toggles on this signal like the mode popup: open now, closed by the
    // second one below.
    emit pPhotoMode->signal_setPhotoModeByCalibration();
    QVERIFY(pFusion->isVisible());
    emit pFusion->signal_setFusionDistance(70);
    QCOMPARE(spyDistance.count(), 1);
    QCOMPARE(spyDistance.at(0).at(0).toInt(), 70);
    emit pPhotoMode->signal_setPhotoModeByCalibration();
    QVERIFY(!pFusion->isVisible());
}

void ViewPaneTest::recordingRendersAndStops()
{
    auto pPane = MakePane();
    QVideoMenuDialog* pMenu = Menu(*pPane);
    pPane->ShowVideoMenu(true);
    // The recording's clock, stepped by the test: the ticks of the pane's timer may come as late as they like.
    auto pNowMs = std::make_shared<qint64>(0);
    // The lambda shares ownership of the value, so it stays readable however long the player keeps
    // it.
    pPane->GetVideoPlayer()->SetRecordClock([pNowMs] { return *pNowMs; });
    QSignalSpy spyEncode(pPane.get(), &QVideoViewWidget::signal_encodeFrame);
    QSignalSpy spyFinish(pPane.get(), &QVideoViewWidget::signal_recordFinish);
    auto* pRecord = Child<QPushButton>(pMenu, "btnRecord");
    auto* pTime = Child<QLabel>(pMenu, "labelRecordTime");
    // The next tick of the pane's timer, with the clock at nNowMs.
    const auto fnTickAt = [&](qint64 nNowMs) {
        *pNowMs = nNowMs;
        // Waits for one more encoded frame than before, so a tick has run with the new time on
        // return; false after kWaitMs fails the caller's check.
        const int nEncoded = spyEncode.count();
        return QTest::qWaitFor([&] { return spyEncode.count() > nEncoded; }, kWaitMs);
    };

    // The recording starts at 1000 on its clock (the toolbar's click lets the timer tick meanwhile).
    *pNowMs = 1000;
    // The recording's time is the clock less the 1000 set here: 1360 is 360 ms, 2999 is 1999 ms
    // and 12500 is 11500 ms.
    pRecord->click();
    QCOMPARE(g_bIsRecording, 1);
    const QString sFolder = QDir(m_pAppDir->path()).filePath(QStringLiteral("Photo"));
    QVERIFY(QDir(sFolder).exists());
    // The folder is escaped, because a directory name may contain characters that have a meaning
    // in a pattern.
    QVERIFY(QRegularExpression(QStringLiteral("^%1/\\d{14}\\.mp4$").arg(QRegularExpression::escape(sFolder)))
                .match(g_sRecordFilePath)
                .hasMatch());
    // Locked from the start, so this button cannot end a recording in its first two seconds.
    QVERIFY(!pRecord->isEnabled());
    QVERIFY(fnTickAt(1000));
    // The recorded picture has the size of the view.
    QCOMPARE(spyEncode.first().first().value<QImage>().size(), QSize(288, 384));
    QVERIFY(Child<QWidget>(pMenu, "widgetRecordTime")->isHidden());

    // The time box and the recorded seconds follow the recording's clock, not the count of ticks.
    QVERIFY(fnTickAt(1360));
    // 360 ms is the time at which the box appears, while the seconds still read 0.
    QVERIFY(!Child<QWidget>(pMenu, "widgetRecordTime")->isHidden());
    QCOMPARE(pTime->text(), QString("00:00:00"));
    QVERIFY(!pRecord->isEnabled());
    QVERIFY(fnTickAt(2999));
    // 1999 ms is one whole second, and one millisecond short of what unlocks the button.
    QCOMPARE(pTime->text(), QString("00:00:01"));
    QVERIFY(!pRecord->isEnabled());
    // Two seconds in, the button can stop the recording.
    QVERIFY(fnTickAt(12500));
    // 11500 ms is 11 whole seconds. No tick ran in between, and the time is right all the same.
    QCOMPARE(pTime->text(), QVideoMenuDialog::RecordTimeText(11));
    QVERIFY(pRecord->isEnabled());

    const QString sPath = g_sRecordFilePath;
    pPane->StopRecord();
    // The finish may arrive during StopRecord or later; wait alone would miss the first case, as
    // it looks for a new emission.
    QVERIFY(spyFinish.count() == 1 || spyFinish.wait(kWaitMs));
    QCOMPARE(spyFinish.at(0).at(0).toBool(), true);
    QCOMPARE(g_bIsRecording, 0);
    QCOMPARE(g_sRecordFilePath, sPath);
    const int nEncoded = spyEncode.count();
    QTest::qWait(200);
    // 200 ms without a new frame shows that rendering has stopped.
    QCOMPARE(spyEncode.count(), nEncoded);
    pPane->StopRecord();
    // Waits for the recordings to end; the posted events are then delivered, so a second finish
    // signal would be counted below.
    QVERIFY(pPane->GetVideoPlayer()->EndRecordings(kWaitMs));
    QCoreApplication::sendPostedEvents();
    QCOMPARE(spyFinish.count(), 1);
}

void ViewPaneTest::destroyingWhileRecordingEndsTheRecording()
{
    auto pPane = MakePane();
    QVERIFY(pPane->StartRecord());
    QCOMPARE(g_bIsRecording, 1);
    pPane.reset();
    // The flag is global and outlives the pane, so the pane's destruction has to clear it.
    QCOMPARE(g_bIsRecording, 0);
}

// ---- Player bar -----------------------------------------------------------------------------------------------

void ViewPaneTest::formatVideoTime_data()
{
    QTest::addColumn<int>("nSeconds");
    QTest::addColumn<QString>("sText");
    QTest::newRow("zero") << 0 << "00:00:00";
    QTest::newRow("ninety minutes") << 5400 << "01:30:00";
    QTest::newRow("3725 s") << 3725 << "01:02:05";
    // The hours neither wrap at a day nor are cut to two digits: 360000 / 3600 = 100.
    QTest::newRow("a hundred hours") << 360000 << "100:00:00";
}

void ViewPaneTest::formatVideoTime()
{
    QFETCH(int, nSeconds);
    QFETCH(QString, sText);
    QCOMPARE(QVideoViewWidget::FormatVideoTime(nSeconds), sText);
}

void ViewPaneTest::playButtonStatus_data()
{
    QTest::addColumn<int>("nStatus");
    QTest::addColumn<bool>("bPrevious");
    QTest::addColumn<bool>("bNext");
    QTest::newRow("0 both off") << 0 << false << false;
    QTest::newRow("1 next only") << 1 << false << true;
    QTest::newRow("2 both on") << 2 << true << true;
    QTest::newRow("3 previous only") << 3 << true << false;
    // The test sets 1 before the row's value, so unchanged means previous off and next on.
    QTest::newRow("other values leave them") << 7 << false << true;
}

void ViewPaneTest::playButtonStatus()
{
    QFETCH(int, nStatus);
    QFETCH(bool, bPrevious);
    QFETCH(bool, bNext);
    TestPane pane(0, true, true);
    pane.SetPlayBtnStatus(1);
    pane.SetPlayBtnStatus(nStatus);
    auto* pPrevious = Child<QPushButton>(&pane, "btnPlayPrevious");
    auto* pNext = Child<QPushButton>(&pane, "btnPlayNext");
    QCOMPARE(pPrevious->isEnabled(), bPrevious);
    QCOMPARE(pNext->isEnabled(), bNext);
    // A disabled button also shows its own picture, so state and icon must change together.
    QCOMPARE(IconImage(pPrevious->icon()),
             IconImage(bPrevious ? ":/icon/image/icon/player_last.png" : ":/icon/image/icon/player_last_disable.png"));
    QCOMPARE(IconImage(pNext->icon()),
             IconImage(bNext ? ":/icon/image/icon/player_next.png" : ":/icon/image/icon/player_next_disable.png"));
}

void ViewPaneTest::speedToggleAndDuration()
{
    TestPane pane(0, true, true);
    auto* pSpeed = Child<QPushButton>(&pane, "btnPlaySpeed");
    QTest::mouseClick(pSpeed, Qt::LeftButton);
    QCOMPARE(pSpeed->text(), QStringLiteral("2X"));
    QTest::mouseClick(pSpeed, Qt::LeftButton);
    QCOMPARE(pSpeed->text(), QStringLiteral("1X"));

    // The duration is in microseconds: 5400.999999 s is cut to 5400, not rounded. The number does
    // not fit in 32 bits, which is why the argument is an int64_t.
    QVERIFY(QMetaObject::invokeMethod(&pane, "slot_setVideoTime", Q_ARG(int64_t, int64_t(5400999999))));
    QCOMPARE(Child<QLabel>(&pane, "labelTimeTotal")->text(), QStringLiteral("01:30:00"));
    auto* pSlider = Child<QSlider>(&pane, "sliderVideoPlayer");
    // One slider step per second.
    QCOMPARE(pSlider->maximum(), 5400);
    QCOMPARE(pSlider->value(), 0);

    // Not playing: a frame from the player is dropped.
    QPixmap pixmap(32, 24);
    pixmap.fill(Qt::red);
    // Called with second 12, which would have moved both the time and the slider had the frame
    // been taken.
    QVERIFY(QMetaObject::invokeMethod(&pane, "slot_sendVideoFrameData", Q_ARG(QPixmap, pixmap), Q_ARG(int, 12)));
    QCOMPARE(Child<QLabel>(&pane, "labelTimeCurrent")->text(), QStringLiteral("00:00:00"));
    QCOMPARE(pSlider->value(), 0);

    pane.SetPlayerVisible(false);
    // 32 for the part that stays, plus 120 for the player area, makes the 152 below.
    QCOMPARE(Child<QWidget>(&pane, "widgetFullScreen")->height(), 32);
    QVERIFY(Child<QWidget>(&pane, "widgetPlayerArea")->isHidden());
    pane.SetPlayerVisible(true);
    QCOMPARE(Child<QWidget>(&pane, "widgetFullScreen")->maximumHeight(), 152);
    QCOMPARE(Child<QWidget>(&pane, "widgetPlayerArea")->maximumHeight(), 120);
}

void ViewPaneTest::loadVideoShowsTheFirstFrame()
{
    auto pPane = MakePane(0, true, true);
    pPane->SetDrawPoint();
    Press(*pPane, QPoint(10, 10));
    QImage frame(320, 240, QImage::Format_RGB32);
    frame.fill(Qt::red);

    // An empty path is refused: the pane stays on the camera page.
    pPane->LoadVideo(QString(), QStringLiteral("none.mp4"), frame);
    QCOMPARE(pPane->GetStackedWidget()->currentIndex(), 1);

    // The test does not create this file. Page, title and picture come from the arguments, so they
    // do not depend on opening it.
    pPane->LoadVideo(QDir(m_pAppDir->path()).filePath(QStringLiteral("clip.mp4")), QStringLiteral("clip.mp4"), frame);
    QCOMPARE(pPane->GetStackedWidget()->currentIndex(), 2);
    QCOMPARE(Child<QLabel>(pPane.get(), "labelVideoItemName")->text(), QStringLiteral("clip.mp4"));
    // The video view takes the size of the frame and not the camera view's 288 x 384.
    QCOMPARE(pPane->GetVideoGraphicsView()->size(), QSize(320, 240));
    QCOMPARE(pPane->GetVideoGraphicsView()->GetSceneImage().pixelColor(160, 120), QColor(Qt::red));
    // The point drawn on the camera page is gone after the load.
    QVERIFY(Shapes(*pPane).isEmpty());
    auto* pPlay = Child<QPushButton>(pPane.get(), "btnPlay");
    QVERIFY(pPlay->isEnabled());

    // A file that cannot be prepared stays stopped.
    QTest::mouseClick(pPlay, Qt::LeftButton);
    // Playing needs the file, which fails here; the play icon and an enabled button let the user
    // try again.
    QCOMPARE(IconImage(pPlay->icon()), IconImage(":/icon/image/icon/player_play.png"));
    QVERIFY(pPlay->isEnabled());
}

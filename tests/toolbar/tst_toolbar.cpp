// The mode tool bars of the title bar: drawing tool selection, the one-shot buttons, the compare, CSV, report
// and 3D labels, the enabled and video states, the language-dependent label texts and the wiring to the pages.
#include "AppLog.h"
#include "AppSettings.h"
#include "AppWidget.h"
#include "MainWindow.h"
#include "ModeToolBar.h"
#include "PublicDefsData.h"
#include "QCameraGraphicsView.h"
#include "QDocumentWidget.h"
#include "QOfflineAnalysisWidget.h"
#include "QOnlineAnalysisWidget.h"
#include "QVideoViewWidget.h"
#include "ThermalPhotoFile.h"
#include "TipMessageBox.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolTip>

#include <functional>

using namespace ModeToolBar;

// A Button has to fit into a QVariant to be a test data column, so addColumn<Button> and QFETCH
// need this declaration, which must stand at global scope.
Q_DECLARE_METATYPE(ModeToolBar::Button)
Q_DECLARE_METATYPE(ModeToolBar::Action)

namespace {

// Compared for equality with a pixel grabbed from a button, without tolerance, so it has to match
// the colour in the tool button style exactly.
const QColor kSelectionColour(0x00, 0x5F, 0xFC);

// Indexed by the drawing tool's value, as in kDrawToolNames[ToolPoint], so the order must follow
// that enumeration. Each entry is also the tail of an object name and of a signal name: "Point"
// gives btnOnlinePoint and signal_btnOnlinePoint.
const char* const kDrawToolNames[kDrawToolCount] = {"Move", "Track", "Point", "Line", "Rectangle", "Circle",
                                                    "Polygon"};
// Indexed by the Button value. The first kLiveButtonCount entries also name the live bar's
// buttons, so the ones that exist on the offline bar alone have to stay behind Zoomout.
const char* const kOfflineButtonNames[kOfflineButtonCount] = {
    "Move",    "Track",   "Point", "Line",             "Rectangle",        "Circle", "Polygon",
    "Enlarge", "Zoomout", "Turn",  "MirrorHorizontal", "MirrorVertically", "Save",   "SaveAs"};

// The live bar is spelled "Online" in object and signal names; BarName makes that translation, and
// the lookups and expected signal names built from a Bar rely on it.
enum Bar { Live, Offline };
const char* BarName(Bar eBar)
{
    return eBar == Live ? "Online" : "Offline";
}

// Live with "Turn" would look for btnOnlineTurn, which is not on the live page, and give null.
// Callers therefore pass names that exist on the bar they ask for.
QPushButton* ButtonOf(AppWidget& window, Bar eBar, const char* sButton)
{
    return window.findChild<QPushButton*>(QStringLiteral("btn%1%2").arg(BarName(eBar), sButton));
}

// The name has to match the object name letter for letter; findChild gives null otherwise.
QLabel* LabelOf(AppWidget& window, const char* sName)
{
    return window.findChild<QLabel*>(sName);
}

// The page host is a descendant of the window. The tests emit its signals themselves to put the
// bars into a state, so the window's real wiring to the host is exercised on the way.
MainWindow* HostOf(AppWidget& window)
{
    return window.findChild<MainWindow*>();
}

// Leaves the bar in the state of a connected camera or a shown photo, with move as the selected
// tool. The second offline argument is the video flag, so false here means a photo.
void EnableBar(AppWidget& window, Bar eBar)
{
    if (eBar == Live)
        emit HostOf(window)->signal_setOnlineTitleStatus(true);
    else
        emit HostOf(window)->signal_setOfflineTitleStatus(true, false);
}

// eButton is the button that changed and buttons are those held after the event: a press passes
// the same button in both, a release passes none as held, and a move passes none as changed.
void SendMouse(QWidget* pWidget, QEvent::Type eType, Qt::MouseButton eButton, Qt::MouseButtons buttons,
               QPoint localPos = QPoint(5, 5))
{
    // The global position is derived from the local one, so a handler that reads either sees the
    // same point.
    QMouseEvent event(eType, localPos, pWidget->mapToGlobal(localPos), eButton, buttons, Qt::NoModifier);
    // The event is delivered at once and straight to the widget, so its effects can be checked on
    // the next line, with no hit test and no trip through the event queue.
    QApplication::sendEvent(pWidget, &event);
}

// The release follows directly, so no widget is left believing that a button is still held.
void Press(QWidget* pWidget, Qt::MouseButton eButton = Qt::LeftButton)
{
    SendMouse(pWidget, QEvent::MouseButtonPress, eButton, eButton);
    SendMouse(pWidget, QEvent::MouseButtonRelease, eButton, Qt::NoButton);
}

// Images of different formats never compare equal, whatever their pixels, so both sides of a
// comparison are brought to one format first.
QImage Normalised(const QImage& image)
{
    return image.convertToFormat(QImage::Format_ARGB32);
}

// Both sides pass through a pixmap, so translucent pixels are rounded alike.
QImage PictureOf(const char* sPicture)
{
    // A picture that cannot be loaded ends as a null image here. That the pictures do load is
    // checked on its own in picturesExist.
    return Normalised(QPixmap(sPicture).toImage());
}

// Normal mode asks which picture was set, even on a disabled button. Disabled mode asks for what
// Qt draws on a disabled button, which Qt greys by itself unless the icon has its own pixmap for
// that mode.
bool ButtonShows(QPushButton* pButton, const char* sPicture, QIcon::Mode eMode = QIcon::Normal)
{
    // The size equals the pictures' own 24 by 24, so no scaling blurs the comparison.
    return Normalised(pButton->icon().pixmap(QSize(24, 24), eMode).toImage()) == PictureOf(sPicture);
}

// The ByValue argument picks the overload of pixmap() that returns a pixmap instead of a pointer,
// so a label without a picture gives a null image and not a null pointer.
bool LabelShows(QLabel* pLabel, const char* sPicture)
{
    return Normalised(pLabel->pixmap(Qt::ReturnByValue).toImage()) == PictureOf(sPicture);
}

// The colour a button is drawn with inside its rounded corners.
QColor ButtonFill(QPushButton* pButton)
{
    // On a 40 by 40 button this is the pixel (20, 3): far from the rounded corners to the sides,
    // and above the centred 24 pixel icon, which begins at row 8.
    return pButton->grab().toImage().pixelColor(pButton->width() / 2, 3);
}

// Looks for the literal text in the style sheet and not for the drawn colour, so the spacing and
// the semicolon in that sheet matter.
bool TextIsGrey(QLabel* pText)
{
    return pText->styleSheet().contains("color: #959595;");
}

// The picture and text labels of every action, with the bar each belongs to.
struct ActionCase {
    // The names are those of the window's objects, to the letter. Two of them begin with "labe"
    // and not "label"; correcting them here alone would make the lookup return null.
    const char* sPicture;
    const char* sText;
    Action eAction;
    Bar eBar;
};
// The order counts: labelTextsFollowTheLanguage collects the texts in this order and compares them
// with lists written as live compare, CSV, report, offline compare, 3D.
const ActionCase kActionCases[] = {
    {"labelOnlineContrast", "labelOnlineContrastText", ActionContrast, Live},
    {"labeOfflineExportCVS", "labelOfflineExportCVSText", ActionExportCsv, Offline},
    {"labeOfflineExportReport", "labelOfflineExportReportText", ActionExportReport, Offline},
    {"labelOfflineContrast", "labelOfflineContrastText", ActionContrast, Offline},
    {"labelOffline3DAnalysia", "labelOffline3DAnalysiaText", Action3DView, Offline},
};

// Counts every tool bar signal of the window, by name.
class ToolBarSignals
{
public:
    // Finds the signals through the meta object instead of a list, so a new signal_btn signal of
    // the window is watched without a change here, and a test that expects one signal also notices
    // any other.
    explicit ToolBarSignals(AppWidget& window)
    {
        const QMetaObject* pMeta = window.metaObject();
        // Starting at methodOffset() leaves out the methods inherited from the base classes.
        for (int i = pMeta->methodOffset(); i < pMeta->methodCount(); ++i) {
            const QMetaMethod method = pMeta->method(i);
            // The leading "2" is the code the SIGNAL() macro puts before a signature; the string
            // constructor of QSignalSpy expects it and would not connect without it.
            if (method.methodType() == QMetaMethod::Signal && method.name().startsWith("signal_btn"))
                m_spies.insert(QString::fromLatin1(method.name()),
                               new QSignalSpy(&window, ("2" + method.methodSignature()).constData()));
        }
    }
    // The spies have no parent and belong to this object alone, which is why copying is ruled out
    // below: two owners would delete them twice.
    ~ToolBarSignals() { qDeleteAll(m_spies); }
    ToolBarSignals(const ToolBarSignals&) = delete;
    ToolBarSignals& operator=(const ToolBarSignals&) = delete;

    // The name must be that of an existing signal_btn signal, since the looked-up pointer is
    // dereferenced unchecked. The reference stays valid as long as this object lives, but Take()
    // empties the spy behind it.
    QSignalSpy& Of(const QString& sSignal) const { return *m_spies.value(sSignal); }
    // Names of the signals emitted since the last call, each as often as it was emitted.
    QStringList Take()
    {
        // The map is sorted by name, so the result is in alphabetical order and not in the order
        // of emission. Two different signals therefore cannot be checked for their sequence this
        // way.
        QStringList listEmitted;
        for (auto it = m_spies.cbegin(); it != m_spies.cend(); ++it) {
            for (int n = 0; n < it.value()->count(); ++n)
                listEmitted << it.key();
            // Emptying each spy makes the next call start from zero, so a test can check one step
            // after another with the same object.
            it.value()->clear();
        }
        return listEmitted;
    }

private:
    QMap<QString, QSignalSpy*> m_spies;
};

// The connections from the window to the pages and the page host. Those towards the window's own (private)
// slots are checked by their effects.
struct ConnectionCase {
    // Becomes the name of the data row, so it should be unique within the list.
    const char* sName;
    // Returns true if there was a connection to break. That is the whole test: QObject::disconnect
    // gives false when the signal was not connected to that slot. It also destroys what it checks,
    // so a window can be asked once per connection.
    std::function<bool(AppWidget&, MainWindow&)> disconnect;
};

// Expands to one ConnectionCase whose row name is the signal's name. Signal and slot are member
// pointers, so a misspelt or renamed one fails to compile instead of failing at run time.
#define TO_PAGE(Page, GetPage, Signal, Slot)                                                                      \
    {                                                                                                          \
        #Signal, [](AppWidget& w, MainWindow& h) {                                                             \
            return QObject::disconnect(&w, &AppWidget::Signal, h.GetPage(), &Page::Slot);                      \
        }                                                                                                      \
    }
// Builds both names from one stem: TO_LIVE(btnOnlineMove) checks signal_btnOnlineMove of the
// window against slot_btnOnlineMove of the live page.
#define TO_LIVE(Name) TO_PAGE(QOnlineAnalysisWidget, GetOnlineAnalysisWidget, signal_##Name, slot_##Name)
#define TO_OFFLINE(Name) TO_PAGE(QOfflineAnalysisWidget, GetOfflineAnalysisWidget, signal_##Name, slot_##Name)

// One list serves both the data function and the test, so a row's index means the same entry in
// both.
const QList<ConnectionCase>& ConnectionCases()
{
    // Built on the first call and kept until the program ends; the row names handed to Qt Test
    // point into it.
    static const QList<ConnectionCase> cases = {
        {"move to host",
         [](AppWidget& w, MainWindow& h) {
             // One signal goes to four receivers. The four cases are written out with names of
             // their own because the macro would give them all the same row name.
             return QObject::disconnect(&w, &AppWidget::signal_moveApp, &h, &MainWindow::slot_moveApp);
         }},
        {"move to library",
         [](AppWidget& w, MainWindow& h) {
             // The pages' slot_moveApp is overloaded, so the version with a point and a flag has
             // to be picked by its types.
             return QObject::disconnect(&w, &AppWidget::signal_moveApp, h.GetDocumentWidget(),
                                        qOverload<QPoint, bool>(&QDocumentWidget::slot_moveApp));
         }},
        {"move to live",
         [](AppWidget& w, MainWindow& h) {
             return QObject::disconnect(&w, &AppWidget::signal_moveApp, h.GetOnlineAnalysisWidget(),
                                        qOverload<QPoint, bool>(&QOnlineAnalysisWidget::slot_moveApp));
         }},
        {"move to offline",
         [](AppWidget& w, MainWindow& h) {
             return QObject::disconnect(&w, &AppWidget::signal_moveApp, h.GetOfflineAnalysisWidget(),
                                        qOverload<QPoint, bool>(&QOfflineAnalysisWidget::slot_moveApp));
         }},
        TO_LIVE(btnOnlineMove),
        TO_LIVE(btnOnlineTrack),
        TO_LIVE(btnOnlinePoint),
        TO_LIVE(btnOnlineLine),
        TO_LIVE(btnOnlineRectangle),
        TO_LIVE(btnOnlineCircle),
        TO_LIVE(btnOnlinePolygon),
        TO_LIVE(btnOnlineEnlarge),
        TO_LIVE(btnOnlineZoomout),
        TO_LIVE(btnOnlineContrast),
        {"live compare to host",
         [](AppWidget& w, MainWindow& h) {
             // The live compare signal has two receivers, the live page above and the host here,
             // so this one is named by hand as well.
             return QObject::disconnect(&w, &AppWidget::signal_btnOnlineContrast, &h,
                                        &MainWindow::slot_setOnlineContrast);
         }},
        TO_LIVE(setWindowStatus),
        TO_OFFLINE(btnOfflineMove),
        TO_OFFLINE(btnOfflineTrack),
        TO_OFFLINE(btnOfflinePoint),
        TO_OFFLINE(btnOfflineLine),
        TO_OFFLINE(btnOfflineRectangle),
        TO_OFFLINE(btnOfflineCircle),
        TO_OFFLINE(btnOfflinePolygon),
        TO_OFFLINE(btnOfflineEnlarge),
        TO_OFFLINE(btnOfflineZoomout),
        TO_OFFLINE(btnOfflineTurn),
        TO_OFFLINE(btnOfflineMirrorHorizontal),
        TO_OFFLINE(btnOfflineMirrorVertically),
        TO_OFFLINE(btnOfflineSave),
        TO_OFFLINE(btnOfflineSaveAs),
        TO_OFFLINE(btnOfflineExportCVS),
        TO_OFFLINE(btnOfflineExportReport),
        TO_OFFLINE(btnOfflineContrast),
        TO_OFFLINE(btnOffline3DAnalysia),
    };
    return cases;
}

#undef TO_LIVE
#undef TO_OFFLINE
#undef TO_PAGE

} // namespace

// Stands outside the unnamed namespace because the macro specialises a template of Qt at global
// scope, and before the data functions that use Bar as a column type.
Q_DECLARE_METATYPE(Bar)

class TestToolBar : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test finds the private slots by itself: it runs them in the order of declaration, takes
    // the rows of a test from the slot with the same name plus _data, and calls init() before each
    // row.
    void initTestCase();
    void cleanupTestCase();
    void init();

    // The widget-free rules.
    void offlineAvailability_data();
    void offlineAvailability();
    void actionText_data();
    void actionText();
    void picturesExist();

    // The window's tool bars.
    void pagesHoldTheControlsInOrder_data();
    void pagesHoldTheControlsInOrder();
    void controlsHaveTheirSizes();
    void barsStartDisabled();
    void selectingAToolMovesTheSelection_data();
    void selectingAToolMovesTheSelection();
    void selectedToolShowsTheSelectionColour();
    void finishedShapeSelectsMove_data();
    void finishedShapeSelectsMove();
    void oneShotButtonsOnlyEmit_data();
    void oneShotButtonsOnlyEmit();
    void compareToggles_data();
    void compareToggles();
    void offlineActionLabelsEmit_data();
    void offlineActionLabelsEmit();
    void disabledLabelsIgnorePresses_data();
    void disabledLabelsIgnorePresses();
    void hoverShowsToolTips_data();
    void hoverShowsToolTips();
    void labelDragDoesNotMoveTheWindow();
    void liveStatusSelectsMove();
    void offlineVideoState();
    void offlineDisabledState();
    void labelTextsFollowTheLanguage_data();
    void labelTextsFollowTheLanguage();
    void connectionsAreMade_data();
    void connectionsAreMade();
    void removedOfflinePhotoSaves_data();
    void removedOfflinePhotoSaves();

private:
    // Holds the settings and logs of the run and is removed with the test object, thus after
    // cleanupTestCase().
    QTemporaryDir m_appDir;
};

// Runs once before the first case. The settings directory is set before the defaults are written,
// so they land in the temporary folder; the order of these lines must stay.
void TestToolBar::initTestCase()
{
    QVERIFY(m_appDir.isValid());
    QVERIFY(QDir().mkpath(m_appDir.path() + "/config"));
    AppSettings::SetApplicationDirectory(m_appDir.path());
    AppSettings::WriteAllDefaults();
}

// The log lies below m_appDir, so it is closed before that folder is removed; an open file can
// keep a folder from being deleted on some systems.
void TestToolBar::cleanupTestCase()
{
    AppLog::Shutdown();
}

void TestToolBar::init()
{
    // The language id is a global that labelTextsFollowTheLanguage changes. Resetting it here
    // keeps a case independent of the ones before it, also when one of them failed halfway.
    g_nLanguageId = 0;
    // The window's pages log while they are built and close the log when they go, so each case opens it.
    AppLog::Setup(m_appDir.path() + "/logs");
}

void TestToolBar::offlineAvailability_data()
{
    // The columns have to be declared before the first row, and each row must stream its values in
    // this order and with these types.
    QTest::addColumn<Button>("button");
    QTest::addColumn<bool>("enable");
    QTest::addColumn<bool>("video");
    QTest::addColumn<bool>("available");

    // Four rows per button, one for each pair of the two flags: 14 buttons give 56 rows.
    for (int n = 0; n < kOfflineButtonCount; ++n) {
        const auto eButton = Button(n);
        // The expected set is spelled out button by button, so the rule under test is not checked
        // against itself.
        const bool bIsViewTool = eButton == ButtonEnlarge || eButton == ButtonZoomout || eButton == ButtonTurn ||
                                 eButton == ButtonMirrorHorizontal || eButton == ButtonMirrorVertically;
        QTest::addRow("%s photo", kOfflineButtonNames[n]) << eButton << true << false << true;
        QTest::addRow("%s video", kOfflineButtonNames[n]) << eButton << true << true << bIsViewTool;
        QTest::addRow("%s no photos", kOfflineButtonNames[n]) << eButton << false << false << false;
        // The enable flag wins over the video flag: without content even the view tools are off.
        QTest::addRow("%s no videos", kOfflineButtonNames[n]) << eButton << false << true << false;
    }
}

void TestToolBar::offlineAvailability()
{
    QFETCH(Button, button);
    QFETCH(bool, enable);
    QFETCH(bool, video);
    QFETCH(bool, available);
    QCOMPARE(IsOfflineButtonAvailable(button, enable, video), available);
    // The labels have no view tool among them, so one rule holds for all of them: of the four flag
    // pairs, only enabled without video gives true.
    QCOMPARE(IsOfflineActionAvailable(enable, video), enable && !video);
}

// The ids 12 and 13 give the Chinese texts. The others listed, also those outside the known range
// such as 14 and -1, fall back to the short Latin ones.
void TestToolBar::actionText_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QStringList>("texts"); // compare, CSV, report, 3D

    const QStringList chinese = {"对比分析", "导出CSV", "导出报告", "3D视图"};
    // The report text is the same in both lists; only the other three depend on the language.
    const QStringList latin = {"VS", "CSV", "导出报告", "3D"};
    QTest::newRow("English") << 0 << latin;
    QTest::newRow("Japanese") << 1 << latin;
    QTest::newRow("Dutch") << 11 << latin;
    QTest::newRow("traditional Chinese") << 12 << chinese;
    QTest::newRow("simplified Chinese") << 13 << chinese;
    QTest::newRow("unknown id") << 14 << latin;
    QTest::newRow("negative id") << -1 << latin;
}

void TestToolBar::actionText()
{
    QFETCH(int, language);
    QFETCH(QStringList, texts);
    // The order is that of the texts column and has to change together with it.
    const QStringList actual = {ActionText(ActionContrast, language), ActionText(ActionExportCsv, language),
                                ActionText(ActionExportReport, language), ActionText(Action3DView, language)};
    QCOMPARE(actual, texts);
}

void TestToolBar::picturesExist()
{
    // The checks return from the lambda and not from the test, so a bad picture is recorded as a
    // failure while the loops go on to the remaining ones.
    auto verifyPicture = [](const char* sPicture) {
        const QImage image(sPicture);
        QVERIFY2(!image.isNull(), sPicture);
        // The size matters beyond looks: ButtonShows asks the icon for 24 by 24 and compares pixel
        // by pixel.
        QCOMPARE(image.size(), QSize(24, 24));
    };
    for (int n = 0; n < kOfflineButtonCount; ++n) {
        verifyPicture(ButtonLook(Button(n)).sPicture);
        // One of these names has no suffix. QImage then tries the suffixes of the formats it
        // knows, so the picture still loads.
        verifyPicture(ButtonLook(Button(n)).sUnavailablePicture);
    }
    for (Action eAction : {ActionContrast, ActionExportCsv, ActionExportReport, Action3DView}) {
        verifyPicture(ActionLook(eAction).sPicture);
        verifyPicture(ActionLook(eAction).sUnavailablePicture);
    }
    // The point tool's unavailable picture is named without its suffix.
    QCOMPARE(QString(ButtonLook(ButtonPoint).sUnavailablePicture), QString(":/icon/image/icon/title_disable_point"));
    verifyPicture(":/icon/image/icon/dividingline.png");
}

void TestToolBar::pagesHoldTheControlsInOrder_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("spacing");
    QTest::addColumn<QStringList>("controls");

    // "spacer" stands for a layout item without a widget. One at each end keeps the controls
    // together in the middle, and the test fails if a control is added, lost or moved.
    QTest::newRow("live") << "pageOnlineAnalysisToolBar" << 4
                          << QStringList{"spacer",
                                         "btnOnlineMove",
                                         "btnOnlineTrack",
                                         "labelOnlineLine1",
                                         "btnOnlinePoint",
                                         "btnOnlineLine",
                                         "btnOnlineRectangle",
                                         "btnOnlineCircle",
                                         "btnOnlinePolygon",
                                         "labelOnlineLine2",
                                         "btnOnlineEnlarge",
                                         "btnOnlineZoomout",
                                         "labelOnlineLine3",
                                         "widgetOnlineContrast",
                                         "spacer"};
    QTest::newRow("offline") << "pageOfflineAnalysisToolBar" << 5
                             << QStringList{"spacer",
                                            "btnOfflineMove",
                                            "btnOfflineTrack",
                                            "labelOfflineLine1",
                                            "btnOfflinePoint",
                                            "btnOfflineLine",
                                            "btnOfflineRectangle",
                                            "btnOfflineCircle",
                                            "btnOfflinePolygon",
                                            "labelOfflineLine2",
                                            "btnOfflineEnlarge",
                                            "btnOfflineZoomout",
                                            "btnOfflineTurn",
                                            "btnOfflineMirrorHorizontal",
                                            "btnOfflineMirrorVertically",
                                            "labelOfflineLine3",
                                            "btnOfflineSave",
                                            "btnOfflineSaveAs",
                                            "labelOfflineLine4",
                                            "widgetOfflineExportCVS",
                                            "widgetOfflineExportReport",
                                            "widgetOfflineContrast",
                                            "widgetOffline3DAnalysia",
                                            "spacer"};
}

void TestToolBar::pagesHoldTheControlsInOrder()
{
    QFETCH(QString, page);
    QFETCH(int, spacing);
    QFETCH(QStringList, controls);

    AppWidget window;
    auto* pPage = window.findChild<QWidget*>(page);
    QVERIFY(pPage);
    // Putting a page into a stacked widget makes that widget its parent, so the parent shows that
    // the page really sits in the tool bar stack.
    QCOMPARE(pPage->parentWidget(), window.findChild<QStackedWidget*>("stackedWidgetToolBar"));
    auto* pLayout = qobject_cast<QHBoxLayout*>(pPage->layout());
    QVERIFY(pLayout);
    QCOMPARE(pLayout->spacing(), spacing);
    // A default QMargins is zero on all four sides.
    QCOMPARE(pLayout->contentsMargins(), QMargins());
    QStringList actual;
    for (int i = 0; i < pLayout->count(); ++i) {
        QLayoutItem* pItem = pLayout->itemAt(i);
        // An item without a widget has no object name to report, so it gets the placeholder used
        // in the expected lists.
        actual << (pItem->widget() ? pItem->widget()->objectName() : QStringLiteral("spacer"));
    }
    QCOMPARE(actual, controls);
}

void TestToolBar::controlsHaveTheirSizes()
{
    AppWidget window;
    for (Bar eBar : {Live, Offline}) {
        const int nButtons = eBar == Live ? kLiveButtonCount : kOfflineButtonCount;
        for (int n = 0; n < nButtons; ++n) {
            // The offline names serve both bars because the live buttons are the first ones in the
            // same order.
            QPushButton* pButton = ButtonOf(window, eBar, kOfflineButtonNames[n]);
            QVERIFY(pButton);
            // Equal minimum and maximum fix the size, whatever room the layout has.
            QCOMPARE(pButton->minimumSize(), QSize(40, 40));
            QCOMPARE(pButton->maximumSize(), QSize(40, 40));
            QCOMPARE(pButton->iconSize(), QSize(24, 24));
            QVERIFY(pButton->text().isEmpty());
            QCOMPARE(pButton->toolTip(), QString(ButtonLook(Button(n)).sToolTip));
        }
    }
    for (const char* sDivider : {"labelOnlineLine1", "labelOnlineLine2", "labelOnlineLine3", "labelOfflineLine1",
                                 "labelOfflineLine2", "labelOfflineLine3", "labelOfflineLine4"}) {
        QLabel* pDivider = LabelOf(window, sDivider);
        QCOMPARE(pDivider->maximumSize(), QSize(24, 24));
        QVERIFY(LabelShows(pDivider, ":/icon/image/icon/dividingline.png"));
    }
    for (const ActionCase& action : kActionCases) {
        QLabel* pPicture = LabelOf(window, action.sPicture);
        QLabel* pText = LabelOf(window, action.sText);
        // Picture and text must share one container, as their positions below are measured within
        // it.
        QCOMPARE(pPicture->parentWidget(), pText->parentWidget());
        QCOMPARE(pPicture->parentWidget()->minimumSize(), QSize(48, 53));
        QCOMPARE(pPicture->parentWidget()->maximumSize(), QSize(48, 53));
        // The window is not shown here, so the positions have to be set explicitly and not by a
        // layout. The picture is centred in the 48 pixel width, 6 + 36 + 6, and the text ends at
        // the container's lower edge, 39 + 14 = 53.
        QCOMPARE(pPicture->geometry(), QRect(6, 0, 36, 36));
        QCOMPARE(pText->geometry(), QRect(0, 39, 48, 14));
        QCOMPARE(pText->alignment(), Qt::AlignCenter);
    }
}

void TestToolBar::barsStartDisabled()
{
    // No status signal is sent, so what is checked is the state the constructor leaves.
    AppWidget window;
    for (Bar eBar : {Live, Offline}) {
        const int nButtons = eBar == Live ? kLiveButtonCount : kOfflineButtonCount;
        for (int n = 0; n < nButtons; ++n) {
            QPushButton* pButton = ButtonOf(window, eBar, kOfflineButtonNames[n]);
            QVERIFY2(!pButton->isEnabled(), qPrintable(pButton->objectName()));
            // Read in normal mode, so the unavailable picture itself has to be set as the icon;
            // the greying Qt applies to a disabled button would not pass.
            QVERIFY(ButtonShows(pButton, ButtonLook(Button(n)).sUnavailablePicture));
        }
    }
    for (const ActionCase& action : kActionCases) {
        QVERIFY(LabelShows(LabelOf(window, action.sPicture), ActionLook(action.eAction).sUnavailablePicture));
        QVERIFY(TextIsGrey(LabelOf(window, action.sText)));
    }
}

void TestToolBar::selectingAToolMovesTheSelection_data()
{
    QTest::addColumn<Bar>("bar");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");

    // The pairs go forwards and backwards in tool order and both from and to move, the tool that
    // is selected when a bar is enabled.
    for (Bar eBar : {Live, Offline}) {
        QTest::addRow("%s rectangle to point", BarName(eBar)) << eBar << int(ToolRectangle) << int(ToolPoint);
        QTest::addRow("%s move to track", BarName(eBar)) << eBar << int(ToolMove) << int(ToolTrack);
        QTest::addRow("%s polygon to move", BarName(eBar)) << eBar << int(ToolPolygon) << int(ToolMove);
        QTest::addRow("%s line to circle", BarName(eBar)) << eBar << int(ToolLine) << int(ToolCircle);
    }
}

void TestToolBar::selectingAToolMovesTheSelection()
{
    QFETCH(Bar, bar);
    QFETCH(int, from);
    QFETCH(int, to);

    AppWidget window;
    EnableBar(window, bar);
    // With move as the starting tool this click does nothing, since the selected tool's button is
    // already disabled. The starting state is the wanted one all the same.
    ButtonOf(window, bar, kDrawToolNames[from])->click();
    // Created after the preparing click, so that click's signal is not counted.
    ToolBarSignals emitted(window);

    ButtonOf(window, bar, kDrawToolNames[to])->click();
    // Exactly one signal is expected: from rectangle to point on the live bar gives
    // signal_btnOnlinePoint and nothing for the rectangle that lost the selection.
    QCOMPARE(emitted.Take(), QStringList{QStringLiteral("signal_btn%1%2").arg(BarName(bar), kDrawToolNames[to])});
    // The selection is expressed by the enabled state: the selected tool is the one disabled
    // button among the drawing tools. That also keeps it from being clicked again.
    for (int nTool = 0; nTool < kDrawToolCount; ++nTool)
        QCOMPARE(ButtonOf(window, bar, kDrawToolNames[nTool])->isEnabled(), nTool != to);

    // The selected tool cannot be clicked again.
    ButtonOf(window, bar, kDrawToolNames[to])->click();
    // click() on a disabled button has no effect, so no second signal may come.
    QVERIFY(emitted.Take().isEmpty());
}

void TestToolBar::selectedToolShowsTheSelectionColour()
{
    AppWidget window;
    window.show();
    // The colours are read from the drawn button, so the window has to be on screen first.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    EnableBar(window, Live);
    QPushButton* pCircle = ButtonOf(window, Live, "Circle");
    pCircle->click();

    QCOMPARE(ButtonFill(pCircle), kSelectionColour);
    // Enabling the bar had selected move, so its colour must have gone when the circle was
    // clicked.
    QVERIFY(ButtonFill(ButtonOf(window, Live, "Move")) != kSelectionColour);
    // On the selection colour the picture is the normal one, not a greyed copy.
    QVERIFY(ButtonShows(pCircle, ButtonLook(ButtonCircle).sPicture, QIcon::Disabled));

    // A disabled bar shows no selection.
    emit HostOf(window)->signal_setOnlineTitleStatus(false);
    QVERIFY(ButtonFill(ButtonOf(window, Live, "Move")) != kSelectionColour);
}

void TestToolBar::finishedShapeSelectsMove_data()
{
    QTest::addColumn<Bar>("bar");
    QTest::newRow("live") << Live;
    QTest::newRow("offline") << Offline;
}

void TestToolBar::finishedShapeSelectsMove()
{
    QFETCH(Bar, bar);
    AppWidget window;
    MainWindow* pHost = HostOf(window);
    EnableBar(window, bar);
    ButtonOf(window, bar, "Rectangle")->click();
    ToolBarSignals emitted(window);

    if (bar == Live)
        emit pHost->GetOnlineAnalysisWidget()->signal_setMoveByOnline();
    else
        emit pHost->GetOfflineAnalysisWidget()->signal_setMoveByOffline();
    // Falling back to move goes through the same signal as a click on the button, so the page
    // learns that its tool changed.
    QCOMPARE(emitted.Take(), QStringList{QStringLiteral("signal_btn%1Move").arg(BarName(bar))});
    QVERIFY(!ButtonOf(window, bar, "Move")->isEnabled());
    QVERIFY(ButtonOf(window, bar, "Rectangle")->isEnabled());
}

void TestToolBar::oneShotButtonsOnlyEmit_data()
{
    QTest::addColumn<Bar>("bar");
    QTest::addColumn<QString>("button");

    // The live page has no other one-shot buttons; turning, mirroring and saving belong to the
    // offline bar.
    for (const char* sButton : {"Enlarge", "Zoomout"})
        QTest::addRow("live %s", sButton) << Live << sButton;
    for (const char* sButton : {"Enlarge", "Zoomout", "Turn", "MirrorHorizontal", "MirrorVertically", "Save", "SaveAs"})
        QTest::addRow("offline %s", sButton) << Offline << sButton;
}

void TestToolBar::oneShotButtonsOnlyEmit()
{
    QFETCH(Bar, bar);
    QFETCH(QString, button);
    AppWidget window;
    EnableBar(window, bar);
    // Selects a tool other than the default, so that a one-shot button which wrongly resets the
    // selection to move is noticed at the end.
    ButtonOf(window, bar, "Line")->click();
    ToolBarSignals emitted(window);

    QPushButton* pButton = ButtonOf(window, bar, qPrintable(button));
    pButton->click();
    // The second click matters: a button that became selected or disabled by the first would stay
    // silent and leave one signal instead of two.
    pButton->click();
    const QString sSignal = QStringLiteral("signal_btn%1%2").arg(BarName(bar), button);
    QCOMPARE(emitted.Take(), (QStringList{sSignal, sSignal}));
    QVERIFY(pButton->isEnabled());
    QVERIFY(!ButtonOf(window, bar, "Line")->isEnabled());
}

void TestToolBar::compareToggles_data()
{
    QTest::addColumn<Bar>("bar");
    QTest::newRow("live") << Live;
    QTest::newRow("offline") << Offline;
}

void TestToolBar::compareToggles()
{
    QFETCH(Bar, bar);
    AppWidget window;
    EnableBar(window, bar);
    MainWindow* pHost = HostOf(window);
    const QString sSignal = QStringLiteral("signal_btn%1Contrast").arg(BarName(bar));
    ToolBarSignals emitted(window);
    // The counts are read through this reference up to the end; calling Take() earlier would clear
    // them and shift the indexes below.
    QSignalSpy& contrast = emitted.Of(sSignal);
    QLabel* pPicture = LabelOf(window, bar == Live ? "labelOnlineContrast" : "labelOfflineContrast");
    QLabel* pText = LabelOf(window, bar == Live ? "labelOnlineContrastText" : "labelOfflineContrastText");

    Press(pPicture);
    Press(pText, Qt::RightButton); // any button, and the text counts as the label
    // The signal carries the wanted state of the compare view. It starts closed, so the first
    // press sends true and the second false.
    QCOMPARE(contrast.count(), 2);
    QCOMPARE(contrast.at(0).at(0).toBool(), true);
    QCOMPARE(contrast.at(1).at(0).toBool(), false);

    // Opened again, then closed by the compare view's own button: the next press opens it again.
    Press(pPicture);
    if (bar == Live)
        emit pHost->GetOnlineAnalysisWidget()->signal_closeVideoView();
    else
        emit pHost->GetOfflineAnalysisWidget()->signal_closeVideoView();
    Press(pPicture);
    // The presses so far sent true, false, true, true. The page's close signal reset the state in
    // between; without that the fourth press would have sent false.
    QCOMPARE(contrast.count(), 4);
    QCOMPARE(contrast.at(3).at(0).toBool(), true);

    // A status change does not touch the compare state.
    EnableBar(window, bar);
    Press(pPicture);
    QCOMPARE(contrast.count(), 5);
    // The view was open from the fourth press, so false is the right answer. Had the status signal
    // reset the state, true would come here.
    QCOMPARE(contrast.at(4).at(0).toBool(), false);
    const QStringList taken = emitted.Take();
    // The total and the count for the compare signal are both 5, so no other tool bar signal was
    // emitted, not even by enabling the bar again.
    QCOMPARE(taken.count(), 5);
    QCOMPARE(taken.count(sSignal), 5);
}

void TestToolBar::offlineActionLabelsEmit_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("signal");

    QTest::newRow("CSV") << "labeOfflineExportCVS" << "labelOfflineExportCVSText" << "signal_btnOfflineExportCVS";
    QTest::newRow("report") << "labeOfflineExportReport" << "labelOfflineExportReportText"
                            << "signal_btnOfflineExportReport";
    QTest::newRow("3D") << "labelOffline3DAnalysia" << "labelOffline3DAnalysiaText" << "signal_btnOffline3DAnalysia";
}

void TestToolBar::offlineActionLabelsEmit()
{
    QFETCH(QString, picture);
    QFETCH(QString, text);
    QFETCH(QString, signal);
    AppWidget window;
    EnableBar(window, Offline);
    // Only the bar is under test: the page's own answers (dialogs, notices) stay out of it.
    QObject::disconnect(&window, nullptr, HostOf(window)->GetOfflineAnalysisWidget(), nullptr);
    ToolBarSignals emitted(window);

    // Picture and text are two separate widgets that act as one control, so each press must lead
    // to the same signal.
    Press(LabelOf(window, qPrintable(picture)));
    Press(LabelOf(window, qPrintable(text)));
    QCOMPARE(emitted.Take(), (QStringList{signal, signal}));
}

void TestToolBar::disabledLabelsIgnorePresses_data()
{
    // The flags are for the offline bar; the live bar is off in all rows. "video shown" is the row
    // where the offline bar is enabled but its labels are not.
    QTest::addColumn<bool>("offlineEnable");
    QTest::addColumn<bool>("offlineVideo");
    QTest::newRow("no photos") << false << false;
    QTest::newRow("no videos") << false << true;
    QTest::newRow("video shown") << true << true;
}

void TestToolBar::disabledLabelsIgnorePresses()
{
    QFETCH(bool, offlineEnable);
    QFETCH(bool, offlineVideo);
    AppWidget window;
    emit HostOf(window)->signal_setOnlineTitleStatus(false);
    emit HostOf(window)->signal_setOfflineTitleStatus(offlineEnable, offlineVideo);
    ToolBarSignals emitted(window);

    // Covers both bars: five labels with a picture and a text each make ten presses.
    for (const ActionCase& action : kActionCases) {
        Press(LabelOf(window, action.sPicture));
        Press(LabelOf(window, action.sText));
    }
    QVERIFY(emitted.Take().isEmpty());

    // Enabled afterwards, the first compare press opens: the ignored presses left no trace.
    emit HostOf(window)->signal_setOnlineTitleStatus(true);
    Press(LabelOf(window, "labelOnlineContrast"));
    // Had the ignored presses been counted as toggles, the state after them would be unknown; true
    // as the first value shows that it stayed closed.
    QCOMPARE(emitted.Of("signal_btnOnlineContrast").count(), 1);
    QCOMPARE(emitted.Of("signal_btnOnlineContrast").first().first().toBool(), true);
}

void TestToolBar::hoverShowsToolTips_data()
{
    QTest::addColumn<QString>("object");
    // The tips do not follow the language: init() sets id 0, where the compare label reads "VS",
    // yet its tip is the long Chinese text.
    QTest::addColumn<QString>("tip");
    QTest::addColumn<bool>("enabled");

    // The disabled rows are there because a tip also has to explain a control that cannot be used
    // at the moment.
    for (bool bIsEnabled : {true, false}) {
        const char* sState = bIsEnabled ? "enabled" : "disabled";
        QTest::addRow("point button %s", sState) << "btnOnlinePoint" << "点" << bIsEnabled;
        QTest::addRow("save as button %s", sState) << "btnOfflineSaveAs" << "另存为" << bIsEnabled;
        QTest::addRow("compare picture %s", sState) << "labelOnlineContrast" << "对比分析" << bIsEnabled;
        QTest::addRow("CSV text %s", sState) << "labelOfflineExportCVSText" << "导出CSV" << bIsEnabled;
        QTest::addRow("3D picture %s", sState) << "labelOffline3DAnalysia" << "3D视图" << bIsEnabled;
    }
}

void TestToolBar::hoverShowsToolTips()
{
    QFETCH(QString, object);
    QFETCH(QString, tip);
    QFETCH(bool, enabled);
    AppWidget window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    emit HostOf(window)->signal_setOnlineTitleStatus(enabled);
    emit HostOf(window)->signal_setOfflineTitleStatus(enabled, false);
    // The button for the page of the hovered control is clicked first, so the control's bar is the
    // one in front when its tip is requested.
    HostOf(window)->findChild<QPushButton*>(object.contains("Online") ? "btnOnlineAnalysis" : "btnOfflineAnalysis")
        ->click();
    // The tip is shared by the whole application, so one left from an earlier row could pass for
    // the new one.
    QToolTip::hideText();

    auto* pWidget = window.findChild<QWidget*>(object);
    // A move without a held button is a hover. The tip has to come from this move itself, as no
    // tool tip event is sent.
    SendMouse(pWidget, QEvent::MouseMove, Qt::NoButton, Qt::NoButton);
    // Polls, since the tip need not be up in the moment the event returns.
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), tip);
    QToolTip::hideText();
}

void TestToolBar::labelDragDoesNotMoveTheWindow()
{
    AppWidget window;
    // Lifts the upper size limit so that the geometry on the next line is not clipped by it.
    window.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    window.setGeometry(100, 80, 1400, 700);
    EnableBar(window, Live);
    QSignalSpy moves(&window, &AppWidget::signal_moveApp);
    QLabel* pPicture = LabelOf(window, "labelOnlineContrast");

    // The drag runs from (10, 10) to (60, 40), thus by (50, 30). A window that followed it would
    // end at (150, 110) instead of staying at (100, 80).
    SendMouse(pPicture, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, QPoint(10, 10));
    SendMouse(pPicture, QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, QPoint(60, 40));
    SendMouse(pPicture, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, QPoint(60, 40));
    QCOMPARE(window.pos(), QPoint(100, 80));
    // The pages move along through signal_moveApp, so the signal has to stay away as well, not
    // just the window's own motion.
    QCOMPARE(moves.count(), 0);
}

void TestToolBar::liveStatusSelectsMove()
{
    AppWidget window;
    MainWindow* pHost = HostOf(window);
    emit pHost->signal_setOnlineTitleStatus(true);
    for (int n = 0; n < kLiveButtonCount; ++n) {
        QPushButton* pButton = ButtonOf(window, Live, kOfflineButtonNames[n]);
        // Move is the selected tool after enabling, and a selected tool is a disabled button.
        QCOMPARE(pButton->isEnabled(), n != ButtonMove);
        // Also holds for move: it is disabled because it is selected, not because it is
        // unavailable, so it keeps the normal picture.
        QVERIFY(ButtonShows(pButton, ButtonLook(Button(n)).sPicture));
    }
    QVERIFY(LabelShows(LabelOf(window, "labelOnlineContrast"), ActionLook(ActionContrast).sPicture));
    QVERIFY(!TextIsGrey(LabelOf(window, "labelOnlineContrastText")));

    // Camera removed while the polygon tool was selected, then connected again: move is selected.
    ButtonOf(window, Live, "Polygon")->click();
    emit pHost->signal_setOnlineTitleStatus(false);
    for (int n = 0; n < kLiveButtonCount; ++n) {
        QPushButton* pButton = ButtonOf(window, Live, kOfflineButtonNames[n]);
        QVERIFY(!pButton->isEnabled());
        // Here the polygon tool, selected a moment ago, has to look as unavailable as the rest.
        QVERIFY(ButtonShows(pButton, ButtonLook(Button(n)).sUnavailablePicture));
    }
    QVERIFY(TextIsGrey(LabelOf(window, "labelOnlineContrastText")));
    // A finished shape reported while the bar is off selects move without waking any button.
    emit pHost->GetOnlineAnalysisWidget()->signal_setMoveByOnline();
    // The reported shape changes the remembered tool but must not override the bar's off state.
    for (int n = 0; n < kLiveButtonCount; ++n)
        QVERIFY(!ButtonOf(window, Live, kOfflineButtonNames[n])->isEnabled());

    emit pHost->signal_setOnlineTitleStatus(true);
    // The polygon tool chosen before the interruption is enabled again and thus no longer
    // selected.
    for (int nTool = 0; nTool < kDrawToolCount; ++nTool)
        QCOMPARE(ButtonOf(window, Live, kDrawToolNames[nTool])->isEnabled(), nTool != ToolMove);
}

void TestToolBar::offlineVideoState()
{
    AppWidget window;
    MainWindow* pHost = HostOf(window);
    emit pHost->signal_setOfflineTitleStatus(true, false);
    // Gives the change to video a selection other than move to clear away.
    ButtonOf(window, Offline, "Rectangle")->click();

    emit pHost->signal_setOfflineTitleStatus(true, true);
    for (int n = 0; n < kOfflineButtonCount; ++n) {
        const auto eButton = Button(n);
        QPushButton* pButton = ButtonOf(window, Offline, kOfflineButtonNames[n]);
        // Uses the order of the buttons: the view tools lie side by side from Enlarge to
        // MirrorVertically, 7 to 11 when counted from 0. A button inserted in between would count
        // as a view tool.
        const bool bIsViewTool = eButton >= ButtonEnlarge && eButton <= ButtonMirrorVertically;
        const ControlLook& look = ButtonLook(eButton);
        QCOMPARE(pButton->isEnabled(), bIsViewTool);
        QVERIFY(ButtonShows(pButton, bIsViewTool ? look.sPicture : look.sUnavailablePicture));
        // Drawing tools and save buttons are plain, not in the selection colour.
        QCOMPARE(pButton->styleSheet(), ToolButtonStyle(bIsViewTool));
    }
    for (const ActionCase& action : kActionCases) {
        if (action.eBar != Offline)
            continue;
        QVERIFY(LabelShows(LabelOf(window, action.sPicture), ActionLook(action.eAction).sUnavailablePicture));
        QVERIFY(TextIsGrey(LabelOf(window, action.sText)));
    }

    // The view tools work on the video.
    ToolBarSignals emitted(window);
    for (const char* sButton : {"Enlarge", "Zoomout", "Turn", "MirrorHorizontal", "MirrorVertically"})
        ButtonOf(window, Offline, sButton)->click();
    // One signal for each of the five clicks, so none of the view tools is merely enabled without
    // working.
    QCOMPARE(emitted.Take().count(), 5);
    // A finished shape reported meanwhile wakes no drawing tool.
    emit pHost->GetOfflineAnalysisWidget()->signal_setMoveByOffline();
    for (int nTool = 0; nTool < kDrawToolCount; ++nTool)
        QVERIFY(!ButtonOf(window, Offline, kDrawToolNames[nTool])->isEnabled());

    // Back to a photo: everything works again with move selected.
    emit pHost->signal_setOfflineTitleStatus(true, false);
    for (int n = 0; n < kOfflineButtonCount; ++n) {
        QPushButton* pButton = ButtonOf(window, Offline, kOfflineButtonNames[n]);
        QCOMPARE(pButton->isEnabled(), n != ButtonMove);
        QVERIFY(ButtonShows(pButton, ButtonLook(Button(n)).sPicture));
        // Move is included although it is selected: the style sheet depends on whether a button is
        // available and not on the selection.
        QCOMPARE(pButton->styleSheet(), ToolButtonStyle(true));
    }
    for (const ActionCase& action : kActionCases) {
        if (action.eBar == Offline)
            QVERIFY(!TextIsGrey(LabelOf(window, action.sText)));
    }
}

void TestToolBar::offlineDisabledState()
{
    AppWidget window;
    MainWindow* pHost = HostOf(window);
    // Enables the bar first, so that switching it off is a real change and not the starting state.
    emit pHost->signal_setOfflineTitleStatus(true, false);
    // The video flag is set on purpose: with it alone the view tools would stay on, so this shows
    // that the missing content takes precedence.
    emit pHost->signal_setOfflineTitleStatus(false, true);
    for (int n = 0; n < kOfflineButtonCount; ++n) {
        QPushButton* pButton = ButtonOf(window, Offline, kOfflineButtonNames[n]);
        QVERIFY(!pButton->isEnabled());
        QVERIFY(ButtonShows(pButton, ButtonLook(Button(n)).sUnavailablePicture));
        QCOMPARE(pButton->styleSheet(), ToolButtonStyle(false));
    }
    for (const ActionCase& action : kActionCases) {
        if (action.eBar == Offline)
            QVERIFY(TextIsGrey(LabelOf(window, action.sText)));
    }
}

void TestToolBar::labelTextsFollowTheLanguage_data()
{
    QTest::addColumn<int>("language");
    // One text per entry of kActionCases, in that order, so the compare text appears twice.
    QTest::addColumn<QStringList>("texts"); // live compare, offline CSV, report, compare, 3D

    QTest::newRow("English") << 0 << QStringList{"VS", "CSV", "导出报告", "VS", "3D"};
    QTest::newRow("German") << 3 << QStringList{"VS", "CSV", "导出报告", "VS", "3D"};
    QTest::newRow("simplified Chinese") << 13 << QStringList{"对比分析", "导出CSV", "导出报告", "对比分析", "3D视图"};
    QTest::newRow("traditional Chinese") << 12 << QStringList{"对比分析", "导出CSV", "导出报告", "对比分析", "3D视图"};
}

void TestToolBar::labelTextsFollowTheLanguage()
{
    QFETCH(int, language);
    QFETCH(QStringList, texts);
    // Set before the window is built, so the first comparison covers the texts given at
    // construction.
    g_nLanguageId = language;
    AppWidget window;
    // Reads the labels afresh on each call, as the texts are compared three times.
    auto labelTexts = [&window]() {
        QStringList listTexts;
        for (const ActionCase& action : kActionCases)
            listTexts << LabelOf(window, action.sText)->text();
        return listTexts;
    };
    QCOMPARE(labelTexts(), texts);

    // A language change passes through the form's texts and ends with the language's own.
    g_nLanguageId = IsChineseLanguage(language) ? 0 : 13;
    // Sent by hand, so no translator has to be installed. The window looks up the language id
    // while handling it, and the same event object can be sent twice because sendEvent does not
    // take ownership.
    QEvent change(QEvent::LanguageChange);
    QApplication::sendEvent(&window, &change);
    // The other language is taken from the other group, 13 for a Latin row and 0 for a Chinese
    // one. The report text is equal in both, but the rest differs, so the lists must too.
    QVERIFY(labelTexts() != texts);
    g_nLanguageId = language;
    QApplication::sendEvent(&window, &change);
    QCOMPARE(labelTexts(), texts);
    // The title must not change with the language, and must survive the form's texts being set
    // again.
    QCOMPARE(window.windowTitle(), QString("Corvale"));
}

void TestToolBar::connectionsAreMade_data()
{
    QTest::addColumn<int>("index");
    // The row holds the index and not the function, as a plain number needs no registration as a
    // data type.
    for (int i = 0; i < ConnectionCases().size(); ++i)
        QTest::newRow(ConnectionCases().at(i).sName) << i;
}

void TestToolBar::connectionsAreMade()
{
    QFETCH(int, index);
    // A new window for each row, because the check breaks the connection it finds.
    AppWidget window;
    QVERIFY(ConnectionCases().at(index).disconnect(window, *HostOf(window)));
}

void TestToolBar::removedOfflinePhotoSaves_data()
{
    QTest::addColumn<QString>("button");
    QTest::newRow("Save") << "Save";
    QTest::newRow("Save As") << "SaveAs";
}

// The photo the offline page shows, its file removed from outside, saved by the title bar's button: the folder
// question comes and the photo is written there whole.
void TestToolBar::removedOfflinePhotoSaves()
{
    QFETCH(QString, button);
    // Two folders, so that the target holds nothing but what the save writes and its single file
    // can be counted.
    QTemporaryDir photos;
    QTemporaryDir target;
    const QString sPath = photos.filePath(QStringLiteral("gone.png"));
    QImage picture(240, 320, QImage::Format_ARGB32);
    picture.fill(Qt::darkCyan);
    PhotoParamInfo info;
    info.device_type = QStringLiteral("VX310");
    // A plane of one repeated byte is easy to recognise: the saved file must give back the same
    // bytes in full length.
    const QByteArray plane(ThermalPhotoFile::kTempDataSize, '\x50');
    const QByteArray source = ThermalPhotoFile::EncodePicture(picture, "PNG");
    QFile file(sPath);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The encoded picture is passed for both images, and the item list is empty, so an item in the
    // saved file can come only from the rectangle added later.
    file.write(ThermalPhotoFile::BuildPhotoBytes(source, source, QStringLiteral("[]"),
                                                 ThermalPhotoFile::DataJsonText(info, false), plane));
    // Closed before the page is told about it, so that all bytes are on the disk when it reads
    // them.
    file.close();

    AppWidget window;
    window.show();
    MainWindow* pHost = HostOf(window);
    emit pHost->signal_setSelectPhotoByOfflineAnalysis({sPath}, {QStringLiteral("gone.png")});
    QOfflineAnalysisWidget* pOffline = pHost->GetOfflineAnalysisWidget();
    // Waits, as the page may still be loading the photo after the signal returns.
    QTRY_COMPARE(pOffline->CurrentPhotoFile().name, QStringLiteral("gone.png"));
    // A click on a button that is still disabled would do nothing, and the test would fail without
    // showing why.
    QTRY_VERIFY(ButtonOf(window, Offline, qPrintable(button))->isEnabled());
    // Added after loading, so the file on disk never had it; it can reach the saved photo only
    // from the page's current state.
    pOffline->GetVideoView()->GetCameraGraphicsView()->AddRectItem(1, QRectF(20, 20, 60, 40), true);
    // Removed after the page has shown it, so the save has to work from what the page holds in
    // memory.
    QVERIFY(QFile::remove(sPath));

    // The boxes that come are answered as the user would: the one that tells is taken note of, the folder chosen.
    QStringList listTold;
    bool bAsked = false;
    QTimer answerer; // stops with the case, whatever came
    answerer.setInterval(10);
    // The modal boxes run an event loop of their own inside click(), and this timer fires in it.
    // The captured variables are declared before the timer and outlive it.
    QObject::connect(&answerer, &QTimer::timeout, [&] {
        // Null while no box is open; both casts then fail and the tick does nothing.
        QWidget* pModal = QApplication::activeModalWidget();
        if (auto* pBox = qobject_cast<TipMessageBox*>(pModal)) {
            // The text is taken before the button is pressed, as the box may be gone afterwards.
            listTold << pBox->findChild<QLabel*>(QStringLiteral("labelMessageInfoTitle"))->text();
            pBox->findChild<QPushButton*>(QStringLiteral("btnYesInfo"))->click();
        } else if (auto* pDialog = qobject_cast<QFileDialog*>(pModal)) {
            bAsked = true;
            pDialog->setDirectory(target.path());
            pDialog->selectFile(target.path());
            // accept() is protected in QFileDialog but public in QDialog. The cast makes the call
            // possible, and as the method is virtual, the file dialog's own version still runs.
            static_cast<QDialog*>(pDialog)->accept();
        }
    });
    answerer.start();
    // Does not return while a box is open, so the save and its questions are over on the next
    // line.
    ButtonOf(window, Offline, qPrintable(button))->click();
    answerer.stop();
    // Save first tells that the picture file was not found and then asks for a folder; Save As
    // asks right away, so its list of notices is empty.
    QCOMPARE(listTold, button == QLatin1String("Save") ? QStringList{QStringLiteral("找不到图片文件")} : QStringList());
    QVERIFY(bAsked);
    const QStringList listWritten = QDir(target.path()).entryList(QDir::Files);
    // Checked before the first entry is used below, so an empty folder ends the test here.
    QCOMPARE(listWritten.size(), 1);
    ThermalPhotoFile::PhotoContent written;
    QCOMPARE(ThermalPhotoFile::ReadPhotoFile(QDir(target.path()).filePath(listWritten.first()),
                                             ThermalPhotoFile::ReadMode::Source, PhotoParamInfo(), written),
             ThermalPhotoFile::ReadError::None);
    // Byte for byte, so the picture was not decoded and encoded again on the way.
    QVERIFY(written.imageBytes == source);
    QVERIFY(written.tempData == plane);
    // The photo started with an empty list, so the one item is the rectangle drawn before the file
    // was removed.
    QCOMPARE(QJsonDocument::fromJson(written.sItemJson.toUtf8()).array().size(), 1);
    // The photo goes to the chosen folder; the removed file must not come back at its old place.
    QVERIFY(!QFileInfo::exists(sPath));
}

// Supplies main() with an application object, which the widgets need. The moc file is included
// below because the class with Q_OBJECT is defined in this source and not in a header.
QTEST_MAIN(TestToolBar)
#include "tst_toolbar.moc"

// The page host: pages and buttons, the wiring between the pages, photo routing, the settings popup,
// language and unit changes, and the update badge at start-up.
#include "AppSettings.h"
#include "MainWindow.h"
#include "PublicDefsData.h"
#include "QtOwnTranslation.h"
#include "QMeasureMenuDialog.h"
#include "QMeasureMenuItemWidget.h"
#include "QMeasureParamDialog.h"
#include "QMeasureParamEditDialog.h"
#include "QMeasureParamItemWidget.h"
#include "ReportTableRows.h"
#include "QDocumentWidget.h"
#include "QExportReportWidget.h"
#include "QOfflineAnalysisWidget.h"
#include "QOnlineAnalysisWidget.h"
#include "QServerUser.h"
#include "QSettingDialog.h"
#include "QSettingListWidget.h"
#include "TestHttpsServer.h"
#include "ToastTip.h"
#include "WhenModalRuns.h"

#include <QApplication>
#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTranslator>

#include <functional>
#include <memory>


namespace {

// An unknown name gives null, and the callers dereference the result at once, so the names used
// here must match the objectName values of the window's buttons exactly.
QPushButton* Button(MainWindow& window, const char* sName)
{
    return window.findChild<QPushButton*>(sName);
}

// The index is compared with the MainWindow page enumerators, so it is a page number only as long
// as the stack holds its pages in the order of that enum.
int CurrentPage(MainWindow& window)
{
    return window.findChild<QStackedWidget*>("stackedWidgetOperate")->currentIndex();
}

// The popup is looked up by type, not by name, so this relies on the window owning it as a child
// even while it is hidden. With more than one QSettingDialog below the window, the first one found
// would be returned.
QSettingDialog* SettingDialog(MainWindow& window)
{
    return window.findChild<QSettingDialog*>();
}

// Counts the language changes a widget receives.
class LanguageChangeCounter : public QObject
{
public:
    int nCount = 0;

protected:
    // Runs for the events of the object it is installed on, before that object sees them.
    // Installed on one window, it does not count the events that Qt sends to that window's
    // children.
    bool eventFilter(QObject*, QEvent* pEvent) override
    {
        if (pEvent->type() == QEvent::LanguageChange)
            ++nCount;
        // Returning false lets the event go on to the window, which still has to handle it.
        // Returning true would swallow the language change that the case wants to observe.
        return false;
    }
};

} // namespace

class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the first case. The settings directory is chosen before the defaults are
    // written, so they go below the temporary directory, and the config folder is created before
    // that.
    void initTestCase();
    // Qt Test calls this before each case and also before each data row, so a row cannot inherit
    // the server, language or unit of the row before it.
    void init();

    void startsOnTheLibraryPage();
    void pageSwitching_data();
    void pageSwitching();
    void noticeGoesWithItsPage_data();
    void noticeGoesWithItsPage();
    void connectionsAreMade_data();
    void connectionsAreMade();
    void photoGoesToTheLivePageThatAsked();
    void photoGoesToTheOfflinePageOtherwise();
    void offlinePageAskingComesForward();
    void closedCompareViewSendsPhotosOffline();
    void pickerListsTheCurrentFolder_data();
    void pickerListsTheCurrentFolder();
    void titleStatusIsRelayed();
    void unitIsSavedBeforeThePagesHear();
    void typedValuesReadBackAsTyped_data();
    void typedValuesReadBackAsTyped();
    void languageIsSavedAndAnnounced_data();
    void languageIsSavedAndAnnounced();
    void settingsPopupOpensAboveTheButton();
    void settingsPopupCloses();
    void deviceStateIsAnswered();
    void moveAndResizeRefitThePages();
    void packageLanguage_data();
    void packageLanguage();
    void updateBadge_data();
    void updateBadge();
    void startUpWithoutServerShowsNoBadge();
    void failedUpdateCheckIsTold_data();
    void failedUpdateCheckIsTold();

private:
    // Holds both the settings and the generated certificates. As a member it lasts as long as the
    // test object, and its destructor removes the directory with its contents after the last case.
    QTemporaryDir m_appDir;
    TestCertificates m_certificates;
};

void TestMainWindow::initTestCase()
{
    // Makes the enum known to Qt's meta-object system at run time, which is needed wherever a
    // queued connection or a signal spy has to copy an argument of this type.
    qRegisterMetaType<PublicDefsData::DeviceType>();
    QVERIFY(m_appDir.isValid());
    QVERIFY(QDir().mkpath(m_appDir.path() + "/config"));
    AppSettings::SetApplicationDirectory(m_appDir.path());
    AppSettings::WriteAllDefaults();
    QString sError;
    QVERIFY2(m_certificates.Make(m_appDir.path(), sError), qPrintable(sError));
    // Has to follow Make, which creates the authority. The HTTPS cases depend on it, because the
    // client would otherwise reject the certificate that the test server presents.
    m_certificates.TrustAuthority();
}

void TestMainWindow::init()
{
    // Only these globals are reset. The settings file, the measurement globals such as g_fDistance
    // and any installed translator carry over from case to case, so a case that depends on one of
    // them sets it first or puts it back at its end.
    g_sServerAddress.clear();
    g_sAppKey.clear();
    g_sAppSecret.clear();
    g_nLanguageId = 0;
    g_nTemperatureUnitId = 0;
}

void TestMainWindow::startsOnTheLibraryPage()
{
    MainWindow window;
    QCOMPARE(CurrentPage(window), int(MainWindow::PageDocument));
    // The button of the page on show is the disabled one. That marks the current page and also
    // means that a click on it does nothing, which the page switching cases have to allow for.
    QVERIFY(!Button(window, "btnDocument")->isEnabled());
    QVERIFY(Button(window, "btnOnlineAnalysis")->isEnabled());
    QVERIFY(Button(window, "btnOfflineAnalysis")->isEnabled());
    QVERIFY(Button(window, "btnExportReport")->isEnabled());
    // The window is never shown here, so isVisible would be false for every child and prove
    // nothing. isHidden tells whether the label itself was hidden explicitly, whatever the state
    // of its window.
    QVERIFY(window.findChild<QLabel*>("labelUpdateTipIcon")->isHidden());

    auto* pStack = window.findChild<QStackedWidget*>("stackedWidgetOperate");
    // The position in the stack is the page number that the buttons and the routing use. Inserting
    // or reordering a page shifts the numbers, so the count and each position are checked.
    QCOMPARE(pStack->count(), 4);
    QCOMPARE(pStack->widget(0), window.GetDocumentWidget());
    QCOMPARE(pStack->widget(0)->objectName(), QString("pagePartDocument"));
    QCOMPARE(pStack->widget(1), window.GetOnlineAnalysisWidget());
    QCOMPARE(pStack->widget(2), window.GetOfflineAnalysisWidget());
    QVERIFY(qobject_cast<QExportReportWidget*>(pStack->widget(3)));
    QCOMPARE(window.findChild<QWidget*>("widgetActionList")->width(), 80);
    QCOMPARE(Button(window, "btnExportReport")->iconSize(), QSize(40, 40));
    QCOMPARE(Button(window, "btnDocument")->iconSize(), QSize(24, 24));
    QVERIFY(SettingDialog(window));
}

void TestMainWindow::pageSwitching_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("page");
    // The number carried by signal_showToolBar. It is not the page number: the report page, number
    // 3, announces 0 just as the library page does.
    QTest::addColumn<int>("toolBar");
    QTest::addColumn<bool>("liveActive");
    QTest::addColumn<bool>("offlineActive");

    QTest::newRow("library") << "btnDocument" << 0 << 0 << false << false;
    QTest::newRow("live") << "btnOnlineAnalysis" << 1 << 1 << true << false;
    QTest::newRow("offline") << "btnOfflineAnalysis" << 2 << 2 << false << true;
    QTest::newRow("reports") << "btnExportReport" << 3 << 0 << false << false;
}

void TestMainWindow::pageSwitching()
{
    // Each row runs in a new window. It first goes to a page other than its target, because the
    // target's own button would be disabled if that page were already on show and the click would
    // then switch nothing.
    QFETCH(QString, button);
    QFETCH(int, page);
    QFETCH(int, toolBar);
    QFETCH(bool, liveActive);
    QFETCH(bool, offlineActive);

    MainWindow window;
    // Start from another page so that every switch is a change.
    Button(window, page == 1 ? "btnOfflineAnalysis" : "btnOnlineAnalysis")->click();
    // Created after the preparatory click, so that it records the switch under test alone and the
    // count of exactly one holds.
    QSignalSpy toolBarSpy(&window, &MainWindow::signal_showToolBar);
    Button(window, qPrintable(button))->click();

    QCOMPARE(CurrentPage(window), page);
    QCOMPARE(toolBarSpy.count(), 1);
    QCOMPARE(toolBarSpy.first().first().toInt(), toolBar);
    // Exactly one of the four buttons may be disabled, the one just pressed. Checking all of them
    // also catches a button that stayed disabled from the page before.
    for (const char* sName : {"btnDocument", "btnOnlineAnalysis", "btnOfflineAnalysis", "btnExportReport"})
        QCOMPARE(Button(window, sName)->isEnabled(), button != sName);
    // Both analysis pages are asked in each row, so a page that is left without being told shows
    // up as still active. For the live row, the offline page was active just before.
    QCOMPARE(window.GetOnlineAnalysisWidget()->IsPageActive(), liveActive);
    QCOMPARE(window.GetOfflineAnalysisWidget()->IsPageActive(), offlineActive);
}

// Connections whose receiver slot does nothing visible yet; disconnect() succeeds only for one that exists.
// The connections into the page host's own slots are checked by their effects in the other cases.
struct ConnectionCase {
    const char* sName;
    // Returns what QObject::disconnect returns, which is true only if a matching connection
    // existed. A true result also means that the connection is now gone from that window.
    std::function<bool(MainWindow&)> disconnect;
};

// The list is static and built on the first call. The data function and the test function
// therefore see the same order, and an index taken in one is valid in the other.
const QList<ConnectionCase>& ConnectionCases()
{
    using Live = QOnlineAnalysisWidget;
    using Offline = QOfflineAnalysisWidget;
    static const QList<ConnectionCase> cases = {
        {"photo to live", [](MainWindow& w) {
             return QObject::disconnect(&w, &MainWindow::signal_setSelectPhotoByOnlineAnalysis,
                                        w.GetOnlineAnalysisWidget(), &Live::slot_setSelectPhotoByOnlineAnalysis);
         }},
        {"photo to offline", [](MainWindow& w) {
             return QObject::disconnect(&w, &MainWindow::signal_setSelectPhotoByOfflineAnalysis,
                                        w.GetOfflineAnalysisWidget(), &Offline::slot_setSelectFileByOfflineAnalysis);
         }},
        {"distance", [](MainWindow& w) {
             return QObject::disconnect(SettingDialog(w), &QSettingDialog::signal_setDistance,
                                        w.GetOnlineAnalysisWidget(), &Live::slot_setDistance);
         }},
        {"ambient temperature", [](MainWindow& w) {
             return QObject::disconnect(SettingDialog(w), &QSettingDialog::signal_setAtmosphericTemp,
                                        w.GetOnlineAnalysisWidget(), &Live::slot_setAtmosphericTemp);
         }},
        {"emissivity", [](MainWindow& w) {
             return QObject::disconnect(SettingDialog(w), &QSettingDialog::signal_setEmissivity,
                                        w.GetOnlineAnalysisWidget(), &Live::slot_setEmissivity);
         }},
        {"emissivity preset", [](MainWindow& w) {
             return QObject::disconnect(SettingDialog(w), &QSettingDialog::signal_setEmissivityId,
                                        w.GetOnlineAnalysisWidget(), &Live::slot_setEmissivityId);
         }},
        {"custom emissivity", [](MainWindow& w) {
             return QObject::disconnect(SettingDialog(w), &QSettingDialog::signal_setEmissivityByCustom,
                                        w.GetOnlineAnalysisWidget(), &Live::slot_setEmissivityByCustom);
         }},
        {"firmware upgrade", [](MainWindow& w) {
             return QObject::disconnect(SettingDialog(w), &QSettingDialog::signal_startUpgrade,
                                        w.GetOnlineAnalysisWidget(), &Live::slot_upgradeByFirmware);
         }},
        {"camera status to settings", [](MainWindow& w) {
             return QObject::disconnect(w.GetOnlineAnalysisWidget(), &Live::signal_cameraShown, SettingDialog(w),
                                        &QSettingDialog::slot_setCameraStatus);
         }},
        {"firmware-mode camera to settings", [](MainWindow& w) {
             return QObject::disconnect(&w, &MainWindow::signal_setCameraStatusByVX340SE, SettingDialog(w),
                                        &QSettingDialog::slot_setCameraStatusByVX340SE);
         }},
        {"unit to live", [](MainWindow& w) {
             return QObject::disconnect(&w, &MainWindow::signal_resetTemperatureUnit, w.GetOnlineAnalysisWidget(),
                                        &Live::slot_resetTemperatureUnit);
         }},
        {"unit to offline", [](MainWindow& w) {
             return QObject::disconnect(&w, &MainWindow::signal_resetTemperatureUnit, w.GetOfflineAnalysisWidget(),
                                        &Offline::slot_resetTemperatureUnit);
         }},
        {"live saved a file", [](MainWindow& w) {
             return QObject::disconnect(w.GetOnlineAnalysisWidget(), &Live::signal_refreshDocument,
                                        w.GetDocumentWidget(), &QDocumentWidget::slot_refreshDocument);
         }},
        {"offline saved a file", [](MainWindow& w) {
             return QObject::disconnect(w.GetOfflineAnalysisWidget(), &Offline::signal_refreshDocument,
                                        w.GetDocumentWidget(), &QDocumentWidget::slot_refreshDocument);
         }},
        {"library deleted files", [](MainWindow& w) {
             return QObject::disconnect(w.GetDocumentWidget(), &QDocumentWidget::signal_resetAnalysisFileByDelete,
                                        w.GetOfflineAnalysisWidget(), &Offline::slot_resetAnalysisFileByDelete);
         }},
        {"library renamed a file", [](MainWindow& w) {
             return QObject::disconnect(w.GetDocumentWidget(), &QDocumentWidget::signal_resetAnalysisFileByReName,
                                        w.GetOfflineAnalysisWidget(), &Offline::slot_resetAnalysisFileByReName);
         }},
        {"template to the report library", [](MainWindow& w) {
             // Written with signature strings, unlike the other entries. Qt matches a connection
             // made with SIGNAL and SLOT only when it is also removed that way, and one made with
             // member pointers only through pointers, so this form has to follow the form of the
             // connect call.
             return QObject::disconnect(w.GetOfflineAnalysisWidget(),
                                        SIGNAL(signal_openReportDialog(QTemplateSelectDialog*)),
                                        w.findChild<QExportReportWidget*>(),
                                        SLOT(slot_openReportDialog(QTemplateSelectDialog*)));
         }},
        {"camera status to live, at start-up", [](MainWindow& w) {
             return QObject::disconnect(&w, &MainWindow::signal_setCameraStatus, w.GetOnlineAnalysisWidget(),
                                        &Live::slot_setCameraStatus);
         }},
    };
    return cases;
}

void TestMainWindow::noticeGoesWithItsPage_data()
{
    // The live page has no row, because the test leaves each page by going to the live page. From
    // there the click would meet a disabled button and the page would not change.
    QTest::addColumn<int>("page");
    QTest::newRow("library") << int(MainWindow::PageDocument);
    QTest::newRow("reports") << int(MainWindow::PageExportReport);
}

// A notice the page shows (a refresh, a delete) is gone as soon as another page is shown; it does not stay over
// that page for the rest of its time.
void TestMainWindow::noticeGoesWithItsPage()
{
    QFETCH(int, page);
    MainWindow window;
    window.show();
    // A child counts as visible only when its window and all widgets between are shown, so the
    // window has to be up before the notice's visibility means anything.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Indexed by page number, so the order must be that of the stack. For the library row the
    // click meets a disabled button and does nothing, which is fine because a new window already
    // shows that page.
    const char* const buttons[] = {"btnDocument", "btnOnlineAnalysis", "btnOfflineAnalysis", "btnExportReport"};
    Button(window, buttons[page])->click();
    QWidget* pPage = window.findChild<QStackedWidget*>("stackedWidgetOperate")->widget(page);
    // Only direct children are searched, so a notice that belongs to a widget deeper inside the
    // page is not taken for the page's own.
    ToastTip* pNotice = pPage->findChild<ToastTip*>(QString(), Qt::FindDirectChildrenOnly);
    QVERIFY(pNotice);
    pNotice->setTipMessage("notice", ToastTip::SuccessTip);
    pNotice->showTip(true);
    QVERIFY(pNotice->isVisible());

    Button(window, "btnOnlineAnalysis")->click();
    QVERIFY(!pNotice->isVisible());
}

void TestMainWindow::connectionsAreMade_data()
{
    QTest::addColumn<int>("index");
    // The row carries an index into the list instead of the function itself, since a test column
    // needs a type known to Qt's meta-type system. The case's name becomes the row name, so a
    // failure says which connection is absent.
    for (int i = 0; i < ConnectionCases().size(); ++i)
        QTest::newRow(ConnectionCases().at(i).sName) << i;
}

void TestMainWindow::connectionsAreMade()
{
    QFETCH(int, index);
    // Each row needs its own window, because the check removes the connection that it finds.
    MainWindow window;
    // Called before the check because the list includes a connection named as made at start-up.
    // The server address is empty at this point, as init left it.
    window.StartUp();
    QVERIFY(ConnectionCases().at(index).disconnect(window));
}

// The page's signals are emitted directly in place of user actions. The host has to remember which
// page asked between the request and the library's answer, and forget it once it has delivered one
// selection.
void TestMainWindow::photoGoesToTheLivePageThatAsked()
{
    MainWindow window;
    window.findChild<QPushButton*>("btnOnlineAnalysis")->click();
    QSignalSpy toLive(&window, &MainWindow::signal_setSelectPhotoByOnlineAnalysis);
    QSignalSpy toOffline(&window, &MainWindow::signal_setSelectPhotoByOfflineAnalysis);
    const QStringList paths = {"/photos/a.png"};
    const QStringList names = {"a.png"};

    emit window.GetOnlineAnalysisWidget()->signal_setSelectPhoto();
    // A request brings the library forward to act as the picker. The selection that follows brings
    // the asking page back, so the user ends where they began.
    QCOMPARE(CurrentPage(window), int(MainWindow::PageDocument));
    emit window.GetDocumentWidget()->signal_documentImportAnalysis(paths, names);
    QCOMPARE(toLive.count(), 1);
    QCOMPARE(toLive.first().at(0).toStringList(), paths);
    QCOMPARE(toLive.first().at(1).toStringList(), names);
    // Both routes are watched, since a selection sent to both pages would still pass a check of
    // the live route alone.
    QCOMPARE(toOffline.count(), 0);
    QCOMPARE(CurrentPage(window), int(MainWindow::PageOnlineAnalysis));
    QVERIFY(window.GetOnlineAnalysisWidget()->IsPageActive());

    // The request was used up: the offline page's request now wins.
    emit window.GetOfflineAnalysisWidget()->signal_setSelectPhoto();
    QCOMPARE(CurrentPage(window), int(MainWindow::PageDocument));
    emit window.GetDocumentWidget()->signal_documentImportAnalysis({"/photos/b.png"}, {"b.png"});
    // The count still stands at 1 from the first selection. A live request that had not been
    // cleared would have raised it to 2 and left the offline count at 0.
    QCOMPARE(toLive.count(), 1);
    QCOMPARE(toOffline.count(), 1);
    QCOMPARE(toOffline.first().at(1).toStringList(), QStringList{"b.png"});
    QCOMPARE(CurrentPage(window), int(MainWindow::PageOfflineAnalysis));
    QVERIFY(window.GetOfflineAnalysisWidget()->IsPageActive());
    QVERIFY(!window.GetOnlineAnalysisWidget()->IsPageActive());
}

// The offline page about to ask about its photo's work (at a quit) is shown first.
void TestMainWindow::offlinePageAskingComesForward()
{
    MainWindow window;
    QCOMPARE(CurrentPage(window), int(MainWindow::PageDocument));
    emit window.GetOfflineAnalysisWidget()->signal_showPage();
    QCOMPARE(CurrentPage(window), int(MainWindow::PageOfflineAnalysis));
    QVERIFY(window.GetOfflineAnalysisWidget()->IsPageActive());
}

void TestMainWindow::photoGoesToTheOfflinePageOtherwise()
{
    // No page has asked for a photo in this window, so this covers a selection that starts in the
    // library itself, for which the offline page is the default receiver.
    MainWindow window;
    QSignalSpy toLive(&window, &MainWindow::signal_setSelectPhotoByOnlineAnalysis);
    QSignalSpy toOffline(&window, &MainWindow::signal_setSelectPhotoByOfflineAnalysis);
    QSignalSpy toolBar(&window, &MainWindow::signal_showToolBar);

    emit window.GetDocumentWidget()->signal_documentImportAnalysis({"/photos/a.png"}, {"a.png"});
    QCOMPARE(toOffline.count(), 1);
    QCOMPARE(toLive.count(), 0);
    QCOMPARE(CurrentPage(window), int(MainWindow::PageOfflineAnalysis));
    // The last announcement is read, not the first, because what matters is the tool bar left in
    // place once the routing is done, however many announcements came before.
    QCOMPARE(toolBar.last().first().toInt(), int(MainWindow::ToolBarOffline));

    // The live compare button alone makes the next selection go live.
    window.slot_setOnlineContrast(true);
    emit window.GetDocumentWidget()->signal_documentImportAnalysis({"/photos/c.png"}, {"c.png"});
    QCOMPARE(toLive.count(), 1);
    QCOMPARE(CurrentPage(window), int(MainWindow::PageOnlineAnalysis));
}

void TestMainWindow::closedCompareViewSendsPhotosOffline()
{
    // There are two ways to withdraw a live request: closing the video view, and setting the
    // compare state to true and then false. After either one a selection must take the default
    // route to the offline page.
    MainWindow window;
    QSignalSpy toLive(&window, &MainWindow::signal_setSelectPhotoByOnlineAnalysis);
    QSignalSpy toOffline(&window, &MainWindow::signal_setSelectPhotoByOfflineAnalysis);

    window.slot_setOnlineContrast(true);
    emit window.GetOnlineAnalysisWidget()->signal_closeVideoView();
    emit window.GetDocumentWidget()->signal_documentImportAnalysis({"/photos/a.png"}, {"a.png"});
    QCOMPARE(toLive.count(), 0);
    QCOMPARE(toOffline.count(), 1);

    window.slot_setOnlineContrast(true);
    window.slot_setOnlineContrast(false);
    emit window.GetDocumentWidget()->signal_documentImportAnalysis({"/photos/a.png"}, {"a.png"});
    QCOMPARE(toLive.count(), 0);
    // The spies keep counting through the whole case, so 2 stands for one selection from each
    // half, while the live count has to stay at 0 throughout.
    QCOMPARE(toOffline.count(), 2);
}

void TestMainWindow::pickerListsTheCurrentFolder_data()
{
    QTest::addColumn<bool>("bLive");
    QTest::newRow("live compare view") << true;
    QTest::newRow("offline page") << false;
}

void TestMainWindow::pickerListsTheCurrentFolder()
{
    QFETCH(bool, bLive);
    MainWindow window;
    auto* pFolderPages = window.GetDocumentWidget()->findChild<QStackedWidget*>("stackedWidgetDocument");
    // Confirms the starting state, in which no folder is open. Without it the later check for the
    // list page could pass although the request had changed nothing.
    QCOMPARE(pFolderPages->currentWidget()->objectName(), QString("pageNoDocument"));

    if (bLive)
        emit window.GetOnlineAnalysisWidget()->signal_setSelectPhoto();
    else
        emit window.GetOfflineAnalysisWidget()->signal_setSelectPhoto();
    QCOMPARE(CurrentPage(window), int(MainWindow::PageDocument));
    QCOMPARE(pFolderPages->currentWidget()->objectName(), QString("pageDocumentList"));
    // Only the end of the path is compared, because its beginning depends on where the temporary
    // application directory was created.
    QVERIFY(window.GetDocumentWidget()->findChild<QLabel*>("labelDocumentPath")->text().endsWith("Photo"));
}

void TestMainWindow::titleStatusIsRelayed()
{
    MainWindow window;
    // The title bar state reaches the outside through the host's own signals, so the spies watch
    // the host while the pages emit. The offline signal is sent with both true and false to show
    // that its values are passed on and not fixed.
    QSignalSpy online(&window, &MainWindow::signal_setOnlineTitleStatus);
    QSignalSpy offline(&window, &MainWindow::signal_setOfflineTitleStatus);

    emit window.GetOnlineAnalysisWidget()->signal_setOnlineTitleStatus(true);
    emit window.GetOfflineAnalysisWidget()->signal_setOfflineTitleStatus(true, true);
    emit window.GetOfflineAnalysisWidget()->signal_setOfflineTitleStatus(false, false);

    QCOMPARE(online.count(), 1);
    QCOMPARE(online.first().first().toBool(), true);
    QCOMPARE(offline.count(), 2);
    // The extra parentheses are needed because the preprocessor does not treat braces as grouping.
    // Without them the comma between the two values would split the macro's arguments.
    QCOMPARE(offline.at(0), (QList<QVariant>{true, true}));
    QCOMPARE(offline.at(1), (QList<QVariant>{false, false}));
}

void TestMainWindow::unitIsSavedBeforeThePagesHear()
{
    MainWindow window;
    // Writes a value other than the one announced later, so that reading 2 can only come from this
    // change and not from what an earlier case left in the file.
    AppSettings::Write("software/tempunit", 0);
    // Starts at a value that is no unit id, so a slot that was never called shows up as -1 in the
    // checks below.
    int nSavedWhenHeard = -1;
    int nCurrentWhenHeard = -1;
    // Both values are read at the moment the pages are told, since a page may read them in its own
    // slot. Reading them after the emit would also pass if the host saved the unit last.
    connect(&window, &MainWindow::signal_resetTemperatureUnit, &window, [&](int nUnitId) {
        // A failing QCOMPARE returns from the lambda only and not from the test. The two values
        // then stay at -1, so the checks after the emit fail as well.
        QCOMPARE(nUnitId, 2);
        nSavedWhenHeard = AppSettings::ReadInt("software/tempunit");
        nCurrentWhenHeard = g_nTemperatureUnitId;
    });

    emit SettingDialog(window)->signal_resetTemperatureUnit(2);
    QCOMPARE(nSavedWhenHeard, 2);
    QCOMPARE(nCurrentWhenHeard, 2);
}

namespace {

// The measurement menu's edit of one value: the icon that opens its entry dialog, the dialog's field and OK.
struct MeasureEntry {
    // Belongs to the menu and is only borrowed here, so an entry must not be kept beyond the life
    // of the menu or of its list rows.
    QWidget* pIconRow = nullptr;
    const char* pszIcon = nullptr;
    const char* pszLineEdit = nullptr;
    const char* pszYes = nullptr;
    const char* pszCancel = nullptr;
};

// More than a lookup: for the emissivity it opens the parameter dialog when that is not visible
// yet. The two other kinds only return their menu row with the matching object names.
MeasureEntry EntryOf(QMeasureMenuDialog* pMenu, PublicDefsData::MeasureMenuItemType eKind)
{
    using namespace PublicDefsData;
    if (eKind == MeasureEmissivity) {
        // The custom emissivity is edited from the preset list that the emissivity row opens.
        if (!pMenu->GetParamDialog()->isVisible())
            pMenu->slot_mousePressPos(QPoint(40, 20));
        // Row 0 of the list is taken as the custom emissivity, the row that carries the edit icon.
        // If the presets were reordered, the icon would have to be looked for in another row.
        QListWidget* pList = pMenu->GetParamDialog()->findChild<QListWidget*>("listMeasureParamItemByDialog");
        return {pList->itemWidget(pList->item(0)), "labelMeasureParamItemEditIcon", "lineEditEmissivity",
                "btnYesEmissivity", "btnCancelEmissivity"};
    }
    if (eKind == MeasureAtmosphericTemp)
        return {pMenu->GetItem(eKind), "labelMeasureEditIcon", "lineEditAtmosphericTemp", "btnYesAtmosphericTemp",
                "btnCancelAtmosphericTemp"};
    // Reached for every kind other than the two handled above, so a new kind would be treated as
    // the distance until it gets its own branch.
    return {pMenu->GetItem(eKind), "labelMeasureEditIcon", "lineEditDistance", "btnYesDistance",
            "btnCancelDistance"};
}

// Opens the entry dialog of the kind from its icon; fnAct acts in it while it runs.
void RunEntry(QMeasureMenuDialog* pMenu, PublicDefsData::MeasureMenuItemType eKind,
              std::function<void(QMeasureParamEditDialog*, const MeasureEntry&)> fnAct)
{
    // Resolved before the dialog opens and then copied into the handler together with fnAct,
    // because the handler runs later, from within the dialog's event loop.
    const MeasureEntry entry = EntryOf(pMenu, eKind);
    // Armed before the press, because the dialog is modal and the press does not return until it
    // has closed. For the same reason fnAct has to end by closing the dialog, as both callers do
    // with Yes or Cancel.
    WhenModalRuns<QMeasureParamEditDialog>([fnAct, entry](QMeasureParamEditDialog* pEdit) { fnAct(pEdit, entry); });
    QTest::mousePress(entry.pIconRow->findChild<QLabel*>(entry.pszIcon), Qt::LeftButton);
    // Delivers what the closed dialog left in the event queue, so that the caller looks at a
    // settled state.
    QCoreApplication::processEvents();
}

} // namespace

// A value typed into a measurement entry, in each unit, is what the menu, the entry opened again, the settings
// file and a report's ambient table show: typed through the settings popup's menu, relayed by the page host to
// the live page, which keeps it.
void TestMainWindow::typedValuesReadBackAsTyped_data()
{
    using namespace PublicDefsData;
    QTest::addColumn<int>("unit");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("row");    // the menu row (the preset list's custom row for the emissivity)
    QTest::addColumn<QString>("stored"); // the settings file
    // Follows from the kind: 0 is the emissivity, 1 the ambient temperature and 2 the distance.
    QTest::addColumn<int>("column");     // of the report's ambient table
    QTest::addColumn<QString>("cell");

    QTest::newRow("C -10") << 0 << int(MeasureAtmosphericTemp) << "-10" << "-10℃" << "-10.0" << 1 << "-10.0℃";
    QTest::newRow("C 37") << 0 << int(MeasureAtmosphericTemp) << "37" << "37℃" << "37.0" << 1 << "37.0℃";
    // 263 K is the range's end, -10 °C (263.15 K), which the report shows with its decimal.
    QTest::newRow("K 263") << 1 << int(MeasureAtmosphericTemp) << "263" << "263K" << "-10.0" << 1 << "263.1K";
    // The file holds degrees Celsius whatever the unit: 298 - 273.15 = 24.85. Going back, 24.85 +
    // 273.15 gives 298.0. With a single decimal in the file the value would come back a little
    // off.
    QTest::newRow("K 298") << 1 << int(MeasureAtmosphericTemp) << "298" << "298K" << "24.85" << 1 << "298.0K";
    QTest::newRow("K 323") << 1 << int(MeasureAtmosphericTemp) << "323" << "323K" << "49.85" << 1 << "323.0K";
    QTest::newRow("F 14") << 2 << int(MeasureAtmosphericTemp) << "14" << "14℉" << "-10.0" << 1 << "14.0℉";
    // Two decimals are enough for the way back: (70 - 32) / 1.8 = 21.111, stored as 21.11, and
    // 21.11 * 1.8 + 32 = 69.998, which is shown as 70.0.
    QTest::newRow("F 70") << 2 << int(MeasureAtmosphericTemp) << "70" << "70℉" << "21.11" << 1 << "70.0℉";
    QTest::newRow("F 121") << 2 << int(MeasureAtmosphericTemp) << "121" << "121℉" << "49.44" << 1 << "121.0℉";
    // The temperature unit must leave the distance alone, so 1.5 is expected unchanged everywhere
    // although Fahrenheit is in force. The emissivity row does the same check under Kelvin.
    QTest::newRow("distance 1.5 in F") << 2 << int(MeasureDistance) << "1.5" << "1.5m" << "1.5" << 2 << "1.5m";
    QTest::newRow("distance 5") << 0 << int(MeasureDistance) << "5" << "5m" << "5.0" << 2 << "5.0m";
    QTest::newRow("emissivity 0.87 in K") << 1 << int(MeasureEmissivity) << "0.87" << "0.87" << "0.87" << 0
                                          << "0.87";
}

void TestMainWindow::typedValuesReadBackAsTyped()
{
    using namespace PublicDefsData;
    QFETCH(int, unit);
    QFETCH(int, kind);
    QFETCH(QString, typed);
    QFETCH(QString, row);
    QFETCH(QString, stored);
    QFETCH(int, column);
    QFETCH(QString, cell);
    const auto eKind = static_cast<MeasureMenuItemType>(kind);
    // Set before the window exists, so that the menu and its entries are built with this unit
    // already in force.
    g_nTemperatureUnitId = unit;
    // Values in force that no row types, so that each entry is a change.
    g_fDistance = 0.3f;
    // These globals are not reset by init, so they are set in each row. Otherwise the value typed
    // in one row could already be in force in the next, and the entry would then change nothing.
    g_fAtmosphericTemp = 40.0f;
    g_fEmissivityByCustom = 0.98f;
    MainWindow window;
    window.resize(1540, 953);
    window.show();
    QMeasureMenuDialog* pMenu = SettingDialog(window)->GetMeasureMenu();
    // The temperature was assigned straight to the global, which tells no widget, so the menu has
    // to be asked to take it over before it is shown.
    pMenu->RefreshAtmosphericTemp();
    pMenu->show();

    RunEntry(pMenu, eKind, [&](QMeasureParamEditDialog* pEdit, const MeasureEntry& entry) {
        // The references captured here stay valid because RunEntry returns only after the dialog
        // has closed, while the test's locals are still alive.
        pEdit->findChild<QLineEdit*>(entry.pszLineEdit)->setText(typed);
        QTest::mouseClick(pEdit->findChild<QPushButton*>(entry.pszYes), Qt::LeftButton);
    });

    // The settings file, and what a start reads from it.
    const char* const pszKeys[] = {"", "measure/emissivitycustom", "measure/atmospherictemp", "measure/distance"};
    // The kind's enum value is the index into the key list, so the list has to follow the enum's
    // order, with the unused entry at 0. The text is compared as it stands in the file, which is
    // why a typed 5 is expected as 5.0.
    QCOMPARE(AppSettings::ReadString(pszKeys[kind]), stored);
    // Everything from here to the report table uses the number as read back from the file, so
    // digits lost in saving show up in the report cell.
    const float fStored = stored.toFloat();
    // The menu, as the settings popup refreshes it before it shows the menu.
    pMenu->RefreshAtmosphericTemp();
    // The menu row opens the preset list, so the typed emissivity is read from the custom row of
    // that list. The other kinds show their value in the menu row itself.
    if (eKind == MeasureEmissivity) {
        QCOMPARE(EntryOf(pMenu, eKind).pIconRow->findChild<QLabel*>("labelMeasureParamItemValue2")->text(), row);
    } else {
        QCOMPARE(pMenu->GetItem(eKind)->findChild<QLabel*>("labelMeasureEditValue")->text(), row);
    }
    // The entry opened again shows what was typed.
    QString sShownAgain;
    // Ends with Cancel, so that this second visit only reads the field and cannot store anything
    // that would affect the checks after it.
    RunEntry(pMenu, eKind, [&](QMeasureParamEditDialog* pEdit, const MeasureEntry& entry) {
        sShownAgain = pEdit->findChild<QLineEdit*>(entry.pszLineEdit)->text();
        QTest::mouseClick(pEdit->findChild<QPushButton*>(entry.pszCancel), Qt::LeftButton);
    });
    // Guards against drift when an entry is opened repeatedly. In the row for 263 K the file holds
    // -10.0, which is 263.15 K, and the field still has to show 263 and not a converted fraction.
    QCOMPARE(sShownAgain, typed);
    // A photo taken now, or after a start, keeps the stored value; a report's ambient table shows it.
    PhotoParamInfo info;
    // Only the field under test takes the stored value; the other two get fixed numbers. A report
    // that mixed up its columns would therefore show a number that the row does not expect.
    info.correct_ems = eKind == MeasureEmissivity ? fStored : 0.98f;
    info.correct_ta = eKind == MeasureAtmosphericTemp ? fStored : 25.0f;
    info.correct_dist = eKind == MeasureDistance ? fStored : 0.3f;
    // value returns an empty default when the index is out of range, so a table without the row or
    // column fails the comparison instead of crashing the test.
    QCOMPARE(ReportTableRows::AmbientRows(info, unit).value(0).value(column), cell);
}

void TestMainWindow::languageIsSavedAndAnnounced_data()
{
    QTest::addColumn<int>("languageId");
    QTest::addColumn<QString>("sLookIn"); // Qt's file chooser in the new language
    QTest::newRow("Russian") << 2 << QString("Перейти к:");
    QTest::newRow("simplified Chinese") << 13 << QString("查找范围：");
    // An id without a translation must still be saved and announced. The lookup then gives back
    // the English source text, which shows that the language installed before has been dropped.
    QTest::newRow("id without a translation") << 99 << QString("Look in:");
}

void TestMainWindow::languageIsSavedAndAnnounced()
{
    QFETCH(int, languageId);
    QFETCH(QString, sLookIn);
    MainWindow window;
    // As after start-up: a loaded translation is installed.
    if (!g_translator)
        g_translator = new QTranslator(qApp);
    // Loads traditional Chinese, which is not the language of any row, so the expected text cannot
    // come from this preparation.
    QVERIFY(g_translator->load(":/translation/Language_zh_TW"));
    QCoreApplication::installTranslator(g_translator);
    LanguageChangeCounter counter;
    window.installEventFilter(&counter);

    emit SettingDialog(window)->signal_resetLanguage(languageId);
    QCOMPARE(g_nLanguageId, languageId);
    QCOMPARE(AppSettings::ReadInt("software/language"), languageId);
    // Qt posts the language change to the top-level windows instead of delivering it at once, so
    // the counter sees it only after the event queue has run.
    QCoreApplication::processEvents();
    QVERIFY(counter.nCount > 0);
    // This text comes from Qt's own catalogue and not from the program's, so it shows that the
    // change of language also reaches Qt's standard dialogs.
    QCOMPARE(QCoreApplication::translate("QFileDialog", "Look in:"), sLookIn);
    QVERIFY(g_translator);
    // Returns true only if the translator was installed, so the line checks that the host left it
    // in place and at the same time takes it out. Translators belong to the application and would
    // otherwise carry over into the following cases.
    QVERIFY(QCoreApplication::removeTranslator(g_translator));
    QtOwnTranslation::Install(QString());
}

void TestMainWindow::settingsPopupOpensAboveTheButton()
{
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Switches on the measurement row, which makes the popup taller: 220 with the row and 180
    // without it, as the second half of the case checks.
    emit window.GetOnlineAnalysisWidget()->signal_setShowMeasureParam(true);

    Button(window, "btnSetting")->click();
    QSettingDialog* pPopup = SettingDialog(window);
    QVERIFY(pPopup->isVisible());
    // Converted to screen coordinates, because the popup is a window of its own and its position
    // is not relative to the main window.
    const QPoint settingPos = window.findChild<QWidget*>("widgetSetting")->mapToGlobal(QPoint(0, 0));
    QCOMPARE(pPopup->height(), 220);
    // The height enters the position, so the popup grows upwards and keeps its distance to the
    // button. With the button area at (100, 700) it is placed at (106, 470) and ends at 690.
    QCOMPARE(pPopup->pos(), QPoint(settingPos.x() + 6, settingPos.y() - 220 - 10));
    // QRect's bottom is top + height - 1, hence the 1 added here: 470 + 220 - 1 + 1 = 690, which
    // is 700 - 10. As pos includes a window frame and geometry does not, both checks hold together
    // only for a popup without a frame.
    QCOMPARE(pPopup->geometry().bottom() + 1, settingPos.y() - 10);

    // A second press closes it.
    Button(window, "btnSetting")->click();
    QVERIFY(!pPopup->isVisible());

    emit window.GetOnlineAnalysisWidget()->signal_setShowMeasureParam(false);
    Button(window, "btnSetting")->click();
    QVERIFY(pPopup->isVisible());
    QCOMPARE(pPopup->height(), 180);
    pPopup->close();
}

void TestMainWindow::settingsPopupCloses()
{
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QSettingDialog* pPopup = SettingDialog(window);
    QPushButton* pSetting = Button(window, "btnSetting");

    // Hidden by itself (a press outside): the next press opens it again.
    pSetting->click();
    pPopup->hide();
    // The popup was hidden without the button being involved, so the host has to go by its real
    // visibility. A flag toggled on each press would take this press for a closing one.
    pSetting->click();
    QVERIFY(pPopup->isVisible());

    // Moving the window closes it; so does the live page losing its camera.
    window.slot_moveApp(QPoint(10, 10), true);
    // The second argument says that the move is still going on, so the popup goes as soon as the
    // window starts to move and does not stay behind at its old place.
    QVERIFY(!pPopup->isVisible());
    pSetting->click();
    QVERIFY(pPopup->isVisible());
    emit window.GetOnlineAnalysisWidget()->signal_setCloseSettingDialog();
    QVERIFY(!pPopup->isVisible());
    pSetting->click();
    QVERIFY(pPopup->isVisible());
    pPopup->close();
}

void TestMainWindow::deviceStateIsAnswered()
{
    MainWindow window;
    // All three variables start with values that differ from the expected answer, so each check
    // proves that the host wrote that one.
    bool bIsInsert = true;
    QString sCameraName = "video=stale";
    PublicDefsData::DeviceType eDeviceType = PublicDefsData::VX310Max;
    // The arguments are references that the host's slot fills in, so the signal works as a
    // question. That needs a direct connection, since the answer is read as soon as the emit
    // returns.
    emit SettingDialog(window)->signal_getDeviceInsert(bIsInsert, sCameraName, eDeviceType);
    QCOMPARE(bIsInsert, false);
    QCOMPARE(sCameraName, QString());
    QCOMPARE(eDeviceType, PublicDefsData::VX340SE);
}

void TestMainWindow::moveAndResizeRefitThePages()
{
    MainWindow window;
    window.resize(1200, 800);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QWidget* pLive = window.GetOnlineAnalysisWidget();
    QWidget* pOffline = window.GetOfflineAnalysisWidget();
    QWidget* pLibrary = window.GetDocumentWidget();

    // Resized while the library is shown: the hidden analysis pages follow the library page.
    window.resize(1000, 700);
    // The new size arrives through the event loop, so the comparison is repeated until it holds or
    // times out. Once it holds, the other two pages are compared directly.
    QTRY_COMPARE(pLibrary->size(), window.findChild<QStackedWidget*>("stackedWidgetOperate")->size());
    // A stacked widget lays out only its current page, so the hidden ones keep their old size
    // unless the host sets it.
    QCOMPARE(pLive->size(), pLibrary->size());
    QCOMPARE(pOffline->size(), pLibrary->size());
    // Kept as a copy, because the pages are resized by hand next and can no longer be asked for
    // the right size.
    const QSize stackSize = pLibrary->size();

    for (QWidget* pPage : {pLibrary, pLive, pOffline})
        pPage->resize(10, 10);
    window.slot_moveApp(QPoint(), true);
    // While the move goes on the pages stay as they are, at the deliberately wrong size of 10 by
    // 10. Only the call with false, which ends the move, fits all three to the stack again.
    QCOMPARE(pLive->size(), QSize(10, 10));
    window.slot_moveApp(QPoint(), false);
    for (QWidget* pPage : {pLibrary, pLive, pOffline})
        QCOMPARE(pPage->size(), stackSize);
}

void TestMainWindow::packageLanguage_data()
{
    QTest::addColumn<int>("languageId");
    QTest::addColumn<int>("packageLangId");
    // Covers each id from 0 to 13. Only 12 and 13 map to 1, so 11 gives 7 and 12 gives 1, and the
    // remaining ids give 7.
    for (int nId = 0; nId <= 13; ++nId)
        QTest::addRow("language %d", nId) << nId << (nId == 12 || nId == 13 ? 1 : 7);
}

void TestMainWindow::packageLanguage()
{
    QFETCH(int, languageId);
    QFETCH(int, packageLangId);
    QCOMPARE(MainWindow::PackageLanguageId(languageId), packageLangId);
}

void TestMainWindow::updateBadge_data()
{
    QTest::addColumn<int>("languageId");
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<int>("packageLangId");
    QTest::addColumn<bool>("badge");

    QTest::newRow("Chinese, newer version") << 12 << QByteArray(R"({"code":2000,"data":[{"versionNo":"V1.21"}]})")
                                            << 1 << true;
    QTest::newRow("English, up to date") << 2 << QByteArray(R"({"code":2000,"data":[{"versionNo":"V1.20"}]})") << 7
                                         << false;
    // The reply names the same newer version as the first row, but with an error code. No badge
    // may appear, so the code has to be looked at before the version.
    QTest::newRow("service error") << 13 << QByteArray(R"({"code":4001,"data":[{"versionNo":"V1.21"}]})") << 1
                                   << false;
}

void TestMainWindow::updateBadge()
{
    QFETCH(int, languageId);
    QFETCH(QByteArray, reply);
    QFETCH(int, packageLangId);
    QFETCH(bool, badge);

    TestHttpsServer server(m_certificates.serverCertificate, m_certificates.serverKey);
    QVERIFY(server.Start());
    server.SetReply(reply);
    // Address, key and language are set before StartUp, because the check runs inside that call
    // and takes them from these globals.
    g_sServerAddress = server.BaseAddress();
    g_sAppKey = "0123456789ABCDEF0123456789ABCDEF";
    g_sAppSecret = "FEDCBA9876543210FEDCBA9876543210";
    g_nLanguageId = languageId;

    MainWindow window;
    window.StartUp();
    // Checked straight after StartUp without waiting, so the check has to be complete when the
    // call returns. A wrong count ends the case here, before first is called on a list that could
    // be empty.
    QCOMPARE(server.requests.size(), 1);
    QCOMPARE(QJsonDocument::fromJson(server.requests.first().body).object().value("packageLangId").toInt(),
             packageLangId);
    // isHidden is used because this window is never shown; with isVisible the row that expects a
    // badge could not pass.
    QCOMPARE(!window.findChild<QLabel*>("labelUpdateTipIcon")->isHidden(), badge);
}

void TestMainWindow::startUpWithoutServerShowsNoBadge()
{
    // With no server address set, StartUp has to come back without a badge, and the case needs no
    // network at all.
    MainWindow window;
    window.StartUp();
    QVERIFY(window.findChild<QLabel*>("labelUpdateTipIcon")->isHidden());
}

void TestMainWindow::failedUpdateCheckIsTold_data()
{
    QTest::addColumn<QByteArray>("status"); // the service's HTTP status; none: nothing listens at its address
    QTest::addColumn<QString>("sChinese");
    QTest::addColumn<QString>("sGerman");
    QTest::newRow("nothing listens") << QByteArray() << QString("检查更新失败：更新服务拒绝了连接")
                                     << QString("Die Suche nach Aktualisierungen ist fehlgeschlagen: Der "
                                                "Aktualisierungsdienst hat die Verbindung abgelehnt");
    QTest::newRow("HTTP 500") << QByteArray("500 Internal Server Error")
                              << QString("检查更新失败：更新服务以HTTP状态500（Internal Server Error）应答")
                              << QString("Die Suche nach Aktualisierungen ist fehlgeschlagen: Der Aktualisierungsdienst "
                                         "hat mit HTTP-Status 500 (Internal Server Error) geantwortet");
}

// The start-up check fails: no badge, and the update notice says that the check failed and why, not that the
// program is up to date; in the language in force when it shows, also after a change of language, and without
// anything of the request (its address, key, nonce or signature).
void TestMainWindow::failedUpdateCheckIsTold()
{
    QFETCH(QByteArray, status);
    QFETCH(QString, sChinese);
    QFETCH(QString, sGerman);
    // Declared outside the branch so that the server lives until the end of the case. It stays
    // empty in the row where nothing listens.
    std::unique_ptr<TestHttpsServer> pServer;
    if (status.isEmpty()) {
        QTcpServer closed;
        // Listening without a port number lets the system choose a free one. The socket closes at
        // the end of this block, which leaves an address where connections are refused, without
        // relying on a fixed port being unused.
        QVERIFY(closed.listen(QHostAddress::LocalHost));
        g_sServerAddress = QString("https://127.0.0.1:%1").arg(closed.serverPort());
    } else {
        pServer = std::make_unique<TestHttpsServer>(m_certificates.serverCertificate, m_certificates.serverKey);
        QVERIFY(pServer->Start());
        // The body announces a newer version on purpose. If the HTTP status were ignored, the
        // badge would appear and the check after StartUp would fail.
        pServer->SetReply(R"({"code":2000,"data":[{"versionNo":"V1.21"}]})");
        pServer->SetStatus(status);
        g_sServerAddress = pServer->BaseAddress();
    }
    g_sAppKey = "0123456789ABCDEF0123456789ABCDEF";
    g_sAppSecret = "FEDCBA9876543210FEDCBA9876543210";
    g_nLanguageId = 13;
    // Runs also when a failed check returns early. Declared before the window, it runs after the
    // window's destruction, so the globals and translators stay in place for as long as the window
    // exists.
    const auto forget = qScopeGuard([] {
        g_sServerAddress.clear();
        g_sAppKey.clear();
        g_sAppSecret.clear();
        if (g_translator)
            QCoreApplication::removeTranslator(g_translator);
        QtOwnTranslation::Install(QString());
    });

    MainWindow window;
    window.StartUp();
    QVERIFY(window.findChild<QLabel*>("labelUpdateTipIcon")->isHidden());

    QSettingDialog* pMenu = SettingDialog(window);
    // The update notice as the menu's update row shows it.
    const auto fnNotice = [pMenu] {
        pMenu->initSettingMenu(g_nLanguageId, 0, false, false);
        pMenu->show();
        QString sNotice;
        // Set up before the press, because the message box is modal and the emit below blocks
        // until it closes. The timer fires inside the box's event loop. If no box comes up in
        // time, the text stays empty and the comparison fails.
        QTimer::singleShot(0, pMenu, [&sNotice] {
            QWidget* pBox = nullptr;
            if (!QTest::qWaitFor([&pBox] { return (pBox = QApplication::activeModalWidget()) != nullptr; }))
                return;
            sNotice = pBox->findChild<QLabel*>("labelMessageInfo")->text();
            // Closing the box ends its event loop, so that the emit can return and the lambda can
            // hand back the text it read.
            pBox->close();
        });
        // Without the measurement row the update row is the first.
        QSettingListWidget* pList = pMenu->GetList();
        // The list is told of a press at the middle of its first row. The position comes from the
        // laid-out row, so it does not depend on row heights.
        emit pList->signal_mousePressPos(pList->visualItemRect(pList->item(0)).center());
        return sNotice;
    };
    QCOMPARE(fnNotice(), sChinese);
    // The user switches to German: the same failure, told in German.
    emit pMenu->signal_resetLanguage(3);
    QCOMPARE(g_nLanguageId, 3);
    // No second StartUp comes before this, so the failure has to be kept in a form that can be
    // told again in another language. A finished sentence kept from the first time would still be
    // Chinese.
    const QString sNotice = fnNotice();
    QCOMPARE(sNotice, sGerman);
    // The comparison ignores case, so that a differently written parameter name is found too. Each
    // part has to be non-empty, because contains is true for an empty string and the check would
    // then fail for no reason.
    for (const QString& sPart : {g_sAppKey, QString("appkey"), QString("nonceStr"), QString("sign="),
                                 QString(QServerUser::kRequestPath), g_sServerAddress})
        QVERIFY2(!sNotice.contains(sPart, Qt::CaseInsensitive), qPrintable(sNotice));
}

// Supplies a main function that creates the QApplication the widgets need and runs the private
// slots as test cases. The moc output is included below because the class with Q_OBJECT is defined
// in this source file and not in a header.
QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"

// The shell's message box, toast notice and mask layer.
#include "MaskLayerDialog.h"
#include "MaskShade.h"
#include "ProgramWindowTitles.h"
#include "PublicDefsData.h"
#include "QAppAboutDialog.h"
#include "QMeasureParamEditDialog.h"
#include "QTipMessageBoxByER.h"
#include "QUpgradeTip.h"
#include "TipMessageBox.h"
#include "ToastPlace.h"
#include "ToastTip.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

// Reads the page by the object name of the widget the stack shows now, so a test compares page
// names and not index numbers. The stack is looked up by name and used unchecked: renaming it in
// the form makes this dereference null.
QString CurrentPage(TipMessageBox& box)
{
    return box.findChild<QStackedWidget*>("stackedWidgetMessageBox")->currentWidget()->objectName();
}

// Runs the box modally and presses the named button once its loop is running; returns the exec result.
int ExecAndClick(TipMessageBox& box, const QString& sButton)
{
    // Queued before exec() starts its loop, so the press runs inside the modal run, not before it.
    // The box is the timer's context object, which drops the call if the box goes first. The
    // button name is captured by copy and the box by reference.
    QTimer::singleShot(0, &box, [&box, sButton]() {
        QPushButton* pButton = box.findChild<QPushButton*>(sButton);
        QVERIFY(pButton);
        QTest::mouseClick(pButton, Qt::LeftButton);
        // A press that does not end the run is followed by the cancel of that page.
        if (box.isVisible()) {
            // reject() ends the run with 0, the same number a cancel button gives. The dynamic
            // property is what lets a caller tell a press that was refused from a press that
            // cancelled.
            box.setProperty("stillOpen", true);
            box.reject();
        }
    });
    return box.exec();
}

// A box of the program, on the page a kind names, as its opener fills it ("message box: delete", "entry: distance").
std::unique_ptr<QDialog> MakeBox(const QString& sKind)
{
    // Takes what follows the first ": ", so "message box: delete" gives "delete". A kind without
    // the separator, such as "about box", gives an empty string.
    const QString sPage = sKind.section(": ", 1);
    if (sKind.startsWith("message box")) {
        // value() returns 0 for a word that is not in the map, and type 0 is the information page.
        // A misspelled page in a row therefore shows up as a wrong focus name, not as a failed
        // lookup.
        const QMap<QString, int> types{{"information", TipMessageBox::InfoType}, {"delete", TipMessageBox::DeleteType},
                                       {"rename", TipMessageBox::RenameType}, {"quit", TipMessageBox::QuestionType}};
        auto pBox = std::make_unique<TipMessageBox>(nullptr);
        pBox->setMessageBoxType(types.value(sPage));
        // Set for each type, though just the rename page offers it. That page needs it: with an
        // empty name its confirming button leaves the box open, as emptyRenameCannotBeConfirmed()
        // checks.
        pBox->setRenameText("site");
        if (sPage == "information")
            pBox->setInfoText("软件更新", "已是最新版本");
        return pBox;
    }
    if (sKind.startsWith("entry")) {
        // These three are globals, assigned on each call before the box is built, so an entry row
        // starts from 0.95, 25 and 1 whatever ran before it. They keep these values afterwards.
        g_fEmissivityByCustom = 0.95f;
        g_fAtmosphericTemp = 25.0f;
        g_fDistance = 1.0f;
        const QMap<QString, PublicDefsData::MeasureMenuItemType> types{
            {"emissivity", PublicDefsData::MeasureEmissivity},
            {"ambient", PublicDefsData::MeasureAtmosphericTemp},
            {"distance", PublicDefsData::MeasureDistance}};
        auto pBox = std::make_unique<QMeasureParamEditDialog>(nullptr);
        pBox->SetParamType(types.value(sPage));
        return pBox;
    }
    if (sKind.startsWith("report box")) {
        const QMap<QString, int> types{{"rename", QTipMessageBoxByER::RenameType},
                                       {"delete", QTipMessageBoxByER::DeleteType},
                                       {"save question", QTipMessageBoxByER::SaveQuestionType},
                                       {"save as report", QTipMessageBoxByER::SaveAsReportType}};
        auto pBox = std::make_unique<QTipMessageBoxByER>(nullptr);
        pBox->SetMessageBoxType(types.value(sPage), "Site A");
        return pBox;
    }
    if (sKind.startsWith("upgrade result")) {
        auto pBox = std::make_unique<QUpgradeTip>(nullptr);
        // The first argument is true for a failure: "upgrade result: success" passes false and has
        // to open on the success button. The reason text is passed in both cases.
        pBox->SetUpgradeResult(sPage == "failure", "timeout");
        return pBox;
    }
    // A kind that matches none of the prefixes above ends here, not just "about box".
    return std::make_unique<QAppAboutDialog>(nullptr);
}

// A window on screen for a mask to lie over.
const QRect kWindowGeometry(100, 100, 400, 300);

// The geometry is set before the window is shown and describes the area inside the window frame,
// in screen coordinates. The wait gives up after a time limit and then returns false, so callers
// wrap the call in QVERIFY.
bool ShowAt(QWidget& window, const QRect& geometry)
{
    window.setGeometry(geometry);
    window.show();
    return QTest::qWaitForWindowExposed(&window);
}

} // namespace

// Checks the message boxes, toast notices and mask layer through real widgets. Qt Test calls each
// private slot as a test, and a slot ending in _data first fills the rows that the slot of the
// same name reads with QFETCH. Tests build their own widgets on the stack and reach inner labels,
// edits and buttons by object name, so those names are part of what is checked. Modal boxes are
// driven by a timer started before exec(), because exec() returns only once the box has closed.
class TestDialogs : public QObject
{
    Q_OBJECT

private slots:
    void messageBoxForm();
    void messageBoxTexts_data();
    void messageBoxTexts();
    void messageBoxType_data();
    void messageBoxType();
    void deleteFileCount_data();
    void deleteFileCount();
    void renameRefusesForbiddenCharacters_data();
    void renameRefusesForbiddenCharacters();
    void messageBoxResults_data();
    void messageBoxResults();
    void emptyRenameCannotBeConfirmed();
    void escapeRejects();
    void infoTextFocusesOk();
    void boxesAnswerTheKeyboard_data();
    void boxesAnswerTheKeyboard();

    void toastSize_data();
    void toastSize();
    void toastOtherKindKeepsItsLook();
    void toastPlace_data();
    void toastPlace();
    void toastOfALongWordFitsItsScreen();
    void toastHidesAfterTwoSeconds();
    void toastSecondShowRestartsTheTime();
    void toastHidesOnDeactivation_data();
    void toastHidesOnDeactivation();
    void maskShadesTheWindowItCovers_data();
    void maskShadesTheWindowItCovers();
    void windowsShownUnderTheMask_data();
    void windowsShownUnderTheMask();
    void windowGoingUnderTheMask();
    void maskKeepsItsPlaceOnItsWindow();
    void maskShadeDimsWhatItCovers();
    void closedBoxGivesTheFocusBack();
    void windowSystemTitles_data();
    void windowSystemTitles();
    void toastLanguageChangeClearsTexts();

    void maskLayer();
};

// Looks at a box as it is built, before it is shown or given a type, so these sizes and the
// information page are what a caller starts from.
void TestDialogs::messageBoxForm()
{
    TipMessageBox box(nullptr);
    QCOMPARE(box.size(), QSize(571, 216));
    QCOMPARE(box.minimumSize(), QSize(571, 216));
    auto* pStack = box.findChild<QStackedWidget*>("stackedWidgetMessageBox");
    QCOMPARE(pStack->minimumSize(), QSize(571, 216));
    QCOMPARE(pStack->maximumSize(), QSize(571, 216));
    QCOMPARE(pStack->count(), 4);
    QCOMPARE(CurrentPage(box), QString("pageInfo"));
    QVERIFY(box.windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(box.testAttribute(Qt::WA_TranslucentBackground));
    // findChildren() searches the whole tree, so the buttons on the three pages not showing are
    // measured too.
    for (QPushButton* pButton : box.findChildren<QPushButton*>())
        QCOMPARE(pButton->size(), QSize(88, 56));
    // As long as a file name may be, in UTF-8 bytes.
    QCOMPARE(box.findChild<QLineEdit*>("lineEditRename")->maxLength(), 255);
}

// The rectangles are relative to each widget's parent. The right button spans 459 to 547, which
// leaves 24 to the page's width of 571. The left one starts at 355 and ends at 443, 16 before the
// right one. Both end at 192, again 24 short of the height of 216. Moving one button means
// recomputing these numbers together.
void TestDialogs::messageBoxTexts_data()
{
    QTest::addColumn<QString>("objectName");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QRect>("geometry");

    // The information title is empty until setInfoText() fills it. The other pages bring their
    // texts with them.
    QTest::newRow("info title") << "labelMessageInfoTitle" << "" << QRect(24, 24, 512, 32);
    QTest::newRow("info ok") << "btnYesInfo" << "确定" << QRect(459, 136, 88, 56);
    QTest::newRow("delete title") << "labelMessageDeleteTitle" << "确定删除该文件？" << QRect(24, 24, 512, 32);
    QTest::newRow("delete text") << "labelMessageDelete" << "该文件删除后不可恢复"
                                 << QRect(24, 80, 512, 46);
    QTest::newRow("delete cancel") << "btnCancelDelete" << "取消" << QRect(355, 136, 88, 56);
    QTest::newRow("delete yes") << "btnYesDeleteFile" << "删除" << QRect(459, 136, 88, 56);
    QTest::newRow("rename title") << "labelMessageRenameTitle" << "重命名" << QRect(24, 24, 512, 32);
    QTest::newRow("rename cancel") << "btnCancelRename" << "取消" << QRect(355, 136, 88, 56);
    QTest::newRow("rename yes") << "btnYesRename" << "确定" << QRect(459, 136, 88, 56);
    QTest::newRow("question title") << "labelMessageQuestionTitle" << "确定关闭软件？" << QRect(24, 24, 512, 32);
    QTest::newRow("question cancel") << "btnCancelQuestion" << "取消" << QRect(355, 136, 88, 56);
    QTest::newRow("question yes") << "btnYesQuestion" << "确定" << QRect(459, 136, 88, 56);
}

void TestDialogs::messageBoxTexts()
{
    QFETCH(QString, objectName);
    QFETCH(QString, text);
    QFETCH(QRect, geometry);
    TipMessageBox box(nullptr);
    QWidget* pWidget = box.findChild<QWidget*>(objectName);
    QVERIFY(pWidget);
    // The text is read as a property because labels and buttons share no base class with a text()
    // method, while both have a property of that name.
    QCOMPARE(pWidget->property("text").toString(), text);
    QCOMPARE(pWidget->geometry(), geometry);
}

void TestDialogs::messageBoxType_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("page");

    // The numbers are written out instead of the enumerators, so renumbering the types fails here
    // even when the code still compiles.
    QTest::newRow("0 information") << 0 << "pageInfo";
    QTest::newRow("3 question") << 3 << "pageQuestion";
    QTest::newRow("4 delete") << 4 << "pageDelete";
    QTest::newRow("5 rename") << 5 << "pageRename";
    QTest::newRow("1 unchanged") << 1 << "pageRename";
    QTest::newRow("2 unchanged") << 2 << "pageRename";
    QTest::newRow("-1 unchanged") << -1 << "pageRename";
}

void TestDialogs::messageBoxType()
{
    QFETCH(int, type);
    QFETCH(QString, page);
    TipMessageBox box(nullptr);
    // Starts on the rename page, so a type that is ignored can be seen: 1, 2 and -1 must leave
    // "pageRename" showing. Starting from the fresh box could not tell an ignored type from one
    // that leads to the information page.
    box.setMessageBoxType(TipMessageBox::RenameType);
    box.setMessageBoxType(type);
    QCOMPARE(CurrentPage(box), page);
}

void TestDialogs::deleteFileCount_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("message");

    // A count of 0 is worded as one file. The number appears in the texts from 2 upwards.
    QTest::newRow("0") << 0 << "确定删除该文件？" << "该文件删除后不可恢复";
    QTest::newRow("1") << 1 << "确定删除该文件？" << "该文件删除后不可恢复";
    QTest::newRow("2") << 2 << "确定删除2文件？" << "这2个文件删除后不可恢复";
    QTest::newRow("15") << 15 << "确定删除15文件？" << "这15个文件删除后不可恢复";
}

// The title and the line below it speak of one file or of as many as are asked about, and of no device: the
// files may lie in any folder of the computer.
void TestDialogs::deleteFileCount()
{
    QFETCH(int, count);
    QFETCH(QString, title);
    QFETCH(QString, message);
    TipMessageBox box(nullptr);
    // The plural texts are put in first. For the rows 0 and 1 the second call then has to bring
    // the singular texts back; without this line the form's own texts would pass even if the call
    // did nothing.
    box.setDeleteFileCount(2);
    box.setDeleteFileCount(count);
    QCOMPARE(box.findChild<QLabel*>("labelMessageDeleteTitle")->text(), title);
    QCOMPARE(box.findChild<QLabel*>("labelMessageDelete")->text(), message);
}

void TestDialogs::renameRefusesForbiddenCharacters_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");

    QTest::newRow("slash") << "a/b" << "ab";
    // A name starting with "." is hidden from listings and file managers.
    QTest::newRow("a dot first") << "..Name" << "Name";
    QTest::newRow("a dot inside") << "a.b" << "a.b";
    QTest::newRow("all forbidden") << "<x>:y\"z/\\|?*" << "xyz";
    QTest::newRow("ordinary name") << "IR 2024-03-05 (2).png" << "IR 2024-03-05 (2).png";
    QTest::newRow("60 characters kept") << QString(60, 'n') << QString(60, 'n');
    // The limit counts bytes, not characters. 255 one-byte letters fill it exactly, while in the
    // row below 127 letters make 254 bytes and one more would make 256, so typing stops at 127.
    QTest::newRow("cut at 255 bytes") << QString(300, 'n') << QString(255, 'n');
    // Two bytes each in UTF-8.
    QTest::newRow("cut at 255 bytes of UTF-8") << QString(200, QChar(0xE9)) << QString(127, QChar(0xE9));
}

// Characters arrive one at a time, so each is judged against the name typed so far. That is how
// "..Name" loses both dots: the name is still empty when the second one comes. The keys go
// straight to the edit, so the box need not be shown.
void TestDialogs::renameRefusesForbiddenCharacters()
{
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    TipMessageBox box(nullptr);
    box.setMessageBoxType(TipMessageBox::RenameType);
    // Typed as a keyboard gives each character, beyond ASCII too.
    for (const QChar c : typed)
        QTest::sendKeyEvent(QTest::Click, box.findChild<QLineEdit*>("lineEditRename"), Qt::Key_unknown, QString(c),
                            Qt::NoModifier);
    // Read through the box's own getter, which is how a caller gets the name, so this covers the
    // getter along with the edit.
    QCOMPARE(box.getRenameText(), kept);
}

void TestDialogs::messageBoxResults_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("result");

    // Confirming the information page gives 0, just as a cancel does on the other pages. A caller
    // cannot read 1 as "the user pressed the button" there.
    QTest::newRow("info ok") << 0 << "btnYesInfo" << 0;
    QTest::newRow("delete cancel") << 4 << "btnCancelDelete" << 0;
    QTest::newRow("delete yes") << 4 << "btnYesDeleteFile" << 1;
    QTest::newRow("rename cancel") << 5 << "btnCancelRename" << 0;
    QTest::newRow("rename yes") << 5 << "btnYesRename" << 1;
    QTest::newRow("question cancel") << 3 << "btnCancelQuestion" << 0;
    QTest::newRow("question yes") << 3 << "btnYesQuestion" << 1;
}

void TestDialogs::messageBoxResults()
{
    QFETCH(int, type);
    QFETCH(QString, button);
    QFETCH(int, result);
    TipMessageBox box(nullptr);
    box.setMessageBoxType(type);
    // The name is set for the other types too. On the rename page it lets the button confirm, and
    // on each page it must come back unchanged after the run, cancelled or not.
    box.setRenameText("photo");
    QCOMPARE(ExecAndClick(box, button), result);
    // Without this check the rows that expect 0 would also pass when the button did nothing,
    // because ExecAndClick() then rejects the box and returns 0 as well.
    QVERIFY(!box.property("stillOpen").toBool());
    QCOMPARE(box.getRenameText(), QString("photo"));
}

void TestDialogs::emptyRenameCannotBeConfirmed()
{
    TipMessageBox box(nullptr);
    box.setMessageBoxType(TipMessageBox::RenameType);
    // No name was set, so the press is refused and the 0 comes from the reject() in
    // ExecAndClick(). The property checked next is the real proof that the press did not close the
    // box.
    QCOMPARE(ExecAndClick(box, "btnYesRename"), 0);
    QVERIFY(box.property("stillOpen").toBool());
}

void TestDialogs::escapeRejects()
{
    TipMessageBox box(nullptr);
    box.setMessageBoxType(TipMessageBox::QuestionType);
    // The key is sent to the dialog itself and not to its focused child. QDialog turns Escape into
    // reject(), which ends exec() with 0.
    QTimer::singleShot(0, &box, [&box]() { QTest::keyClick(&box, Qt::Key_Escape); });
    QCOMPARE(box.exec(), 0);
}

void TestDialogs::infoTextFocusesOk()
{
    TipMessageBox box(nullptr);
    // No type is set here: a fresh box already shows the information page, so filling in the texts
    // is enough.
    box.setInfoText("软件更新", "已是最新版本");
    QCOMPARE(box.findChild<QLabel*>("labelMessageInfoTitle")->text(), QString("软件更新"));
    QCOMPARE(box.findChild<QLabel*>("labelMessageInfo")->text(), QString("已是最新版本"));
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    // Asks the box for its focus child, not the application for its focus widget. The answer does
    // not depend on the box being the active window, so waiting until it is exposed is enough.
    QCOMPARE(box.focusWidget(), box.findChild<QPushButton*>("btnYesInfo"));
}

void TestDialogs::boxesAnswerTheKeyboard_data()
{
    QTest::addColumn<QString>("box");
    // Where the box puts the keyboard focus when it opens, as its opener fills it.
    QTest::addColumn<QString>("focus");
    // Typed there before the key: it takes the place of the name the box offered.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("result");

    // Qt Test wants a row's value to have exactly the type of its column. The key column is int
    // and Qt::Key_Return is an enumerator of Qt::Key, so the keys are converted once here.
    const int nReturn = Qt::Key_Return;
    const int nEscape = Qt::Key_Escape;
    // Return presses the box's default button, wherever the box put the focus (a name or value to type included);
    // Escape cancels.
    QTest::newRow("message box, information: Return") << "message box: information" << "btnYesInfo" << "" << nReturn
                                                      << 0;
    QTest::newRow("message box, delete: Return") << "message box: delete" << "btnYesDeleteFile" << "" << nReturn << 1;
    QTest::newRow("message box, rename: a name and Return") << "message box: rename" << "lineEditRename" << "Site B"
                                                            << nReturn << 1;
    QTest::newRow("message box, rename: Escape") << "message box: rename" << "lineEditRename" << "" << nEscape << 0;
    QTest::newRow("message box, quit: Return") << "message box: quit" << "btnYesQuestion" << "" << nReturn << 1;
    QTest::newRow("message box, quit: Escape") << "message box: quit" << "btnYesQuestion" << "" << nEscape << 0;
    // Boxes that only inform, such as this one and the upgrade results, end with 0 on Return too.
    // For them the result alone proves nothing; the focus name and the check that the box closed
    // carry the test.
    QTest::newRow("about box: Return") << "about box" << "btnAboutKnow" << "" << nReturn << 0;
    QTest::newRow("about box: Space") << "about box" << "btnAboutKnow" << "" << int(Qt::Key_Space) << 0;
    QTest::newRow("entry, emissivity: Return in the value") << "entry: emissivity" << "lineEditEmissivity" << ""
                                                            << nReturn << 1;
    QTest::newRow("entry, ambient: Return in the value") << "entry: ambient" << "lineEditAtmosphericTemp" << ""
                                                         << nReturn << 1;
    QTest::newRow("entry, distance: Return in the value") << "entry: distance" << "lineEditDistance" << "" << nReturn
                                                          << 1;
    QTest::newRow("entry, ambient: Escape") << "entry: ambient" << "lineEditAtmosphericTemp" << "" << nEscape << 0;
    QTest::newRow("report box, rename: a name and Return") << "report box: rename" << "lineEditRenameByER"
                                                           << "Site B" << nReturn << 1;
    QTest::newRow("report box, delete: Return") << "report box: delete" << "btnYesDeleteByER" << "" << nReturn << 1;
    QTest::newRow("report box, delete: Escape") << "report box: delete" << "btnYesDeleteByER" << "" << nEscape << 0;
    QTest::newRow("report box, save question: Return") << "report box: save question" << "btnYesSaveCloseSaveTipByER"
                                                       << "" << nReturn << 1;
    QTest::newRow("report box, save as report: Return in the name") << "report box: save as report"
                                                                     << "lineEditSaveAsByER" << "" << nReturn << 1;
    QTest::newRow("report box, save question: Escape") << "report box: save question" << "btnYesSaveCloseSaveTipByER"
                                                       << "" << nEscape << 0;
    QTest::newRow("upgrade result, success: Return") << "upgrade result: success" << "btnUpgradeSuccessKnow" << ""
                                                     << nReturn << 0;
    QTest::newRow("upgrade result, failure: Return") << "upgrade result: failure" << "btnUpgradeFailKnow" << ""
                                                     << nReturn << 0;
}

// Each box opens with the keyboard focus where the user answers it, has a default button that Return presses, as
// desktop users expect, and Escape cancels it. The keys go where the box itself put the focus.
void TestDialogs::boxesAnswerTheKeyboard()
{
    QFETCH(QString, box);
    QFETCH(QString, focus);
    QFETCH(QString, typed);
    QFETCH(int, key);
    QFETCH(int, result);
    const std::unique_ptr<QDialog> pBox = MakeBox(box);
    // The timer's function writes these locals by reference. They stay alive while it runs because
    // exec() below does not return until the box is closed.
    bool bStillOpen = false;
    QString sFocus;
    QPointer<QLineEdit> pName;
    QTimer::singleShot(0, pBox.get(), [&] {
        // The guard closes the box on each way out of this function, the two early returns
        // included. Without it a box that never became active would keep exec() running for good.
        const auto closing = qScopeGuard([&] {
            // A key that does not end the run leaves the box open: it is closed for the next case.
            if (pBox->isVisible()) {
                bStillOpen = true;
                pBox->reject();
            }
        });
        // The window manager gives the box the focus as it maps it.
        pBox->activateWindow();
        // QApplication::focusWidget() speaks of the active window, so the box has to be active
        // before it is asked. When the wait fails, sFocus stays empty and the focus comparison
        // below reports it.
        if (!QTest::qWaitFor([&] { return QApplication::activeWindow() == pBox.get(); }))
            return;
        QWidget* pFocus = QApplication::focusWidget();
        // Focus that lies in another window does not count: the keys would go to that window and
        // the result would say nothing about this box.
        if (!pFocus || pFocus->window() != pBox.get())
            return;
        sFocus = pFocus->objectName();
        // Null when the focus is on a button. The edit is remembered so that its text can be read
        // after the run.
        pName = qobject_cast<QLineEdit*>(pFocus);
        if (!typed.isEmpty())
            QTest::keyClicks(pFocus, typed);
        // The key goes to the focused widget, never to a button picked by name. Return pressed in
        // an edit has to find its own way to the dialog's default button, which is the behaviour
        // under test.
        QTest::keyClick(pFocus, Qt::Key(key));
    });
    const int nResult = pBox->exec();
    // The focus is compared first because the later checks mean little when the key was never sent
    // or went to the wrong widget.
    QCOMPARE(sFocus, focus);
    QVERIFY2(!bStillOpen, "the key left the box open");
    QCOMPARE(nResult, result);
    if (!typed.isEmpty()) {
        // The box is closed by now but not destroyed, since pBox still owns it, so its edit can be
        // read. Equality also shows that the typed name replaced the offered one: "Site B", not
        // "siteSite B".
        QVERIFY(pName);
        QCOMPARE(pName->text(), typed);
    }
}

void TestDialogs::toastSize_data()
{
    QTest::addColumn<int>("type");
    // What the notice adds to the width of its message: 60 with an icon, 24 without. A message 100
    // wide would give a notice 160 or 124 wide.
    QTest::addColumn<int>("extraWidth");
    QTest::addColumn<bool>("iconShown");
    QTest::addColumn<QString>("color");

    QTest::newRow("success") << 0 << 60 << true << "#11F127";
    QTest::newRow("failure") << 1 << 60 << true << "#FF8A00";
    QTest::newRow("plain") << 2 << 24 << false << "#FFFFFF";
}

void TestDialogs::toastSize()
{
    QFETCH(int, type);
    QFETCH(int, extraWidth);
    QFETCH(bool, iconShown);
    QFETCH(QString, color);
    QWidget page;
    ToastTip toast(&page);
    toast.setTipMessage("图片保存成功", type);

    auto* pMessage = toast.findChild<QLabel*>("labelToastMessage");
    auto* pIcon = toast.findChild<QLabel*>("labelToastIcon");
    QCOMPARE(pMessage->text(), QString("图片保存成功"));
    QVERIFY(pMessage->width() > 0);
    // The width of the text depends on the font of the machine, so it is compared with the label's
    // own size hint and not with a fixed number.
    QCOMPARE(pMessage->width(), pMessage->sizeHint().width());
    QCOMPARE(toast.size(), QSize(pMessage->width() + extraWidth, 44));
    // Equal limits mean a fixed size: a layout or a user cannot stretch the notice away from its
    // text.
    QCOMPARE(toast.minimumSize(), toast.maximumSize());
    QVERIFY(pMessage->styleSheet().contains("color: " + color));
    QVERIFY(pMessage->styleSheet().contains("font-size: 16px"));
    // isHidden() is asked because the notice itself has not been shown. isVisible() would be false
    // for the icon in each row, while isHidden() tells whether the icon was hidden on its own
    // account.
    QCOMPARE(!pIcon->isHidden(), iconShown);
    if (iconShown)
        QVERIFY(!pIcon->pixmap(Qt::ReturnByValue).isNull());
    QVERIFY(toast.isHidden());
}

void TestDialogs::toastOtherKindKeepsItsLook()
{
    QWidget page;
    ToastTip toast(&page);
    toast.setTipMessage("保存失败", ToastTip::FailureTip);
    auto* pMessage = toast.findChild<QLabel*>("labelToastMessage");
    const QString sStyle = pMessage->styleSheet();
    // 7 is none of the known kinds. The text changes, but the colour and the icon of the failure
    // before it stay, and the notice gets no extra width: it is exactly as wide as its message.
    toast.setTipMessage("已复制", 7);
    QCOMPARE(pMessage->styleSheet(), sStyle);
    QVERIFY(!toast.findChild<QLabel*>("labelToastIcon")->isHidden());
    QCOMPARE(toast.width(), pMessage->width());
}

void TestDialogs::toastPlace_data()
{
    QTest::addColumn<QRect>("wanted");
    QTest::addColumn<QList<QRect>>("shown");
    QTest::addColumn<QRect>("placed");
    const QRect screen(0, 0, 800, 600);
    // The rows fix three rules: a free place is kept, an overlapped notice moves to 6 below the
    // one it overlaps, and the result is pushed back inside the screen.
    QTest::newRow("alone") << QRect(300, 40, 200, 44) << QList<QRect>() << QRect(300, 40, 200, 44);
    QTest::newRow("beside another") << QRect(300, 40, 200, 44) << QList<QRect>{QRect(0, 40, 200, 44)}
                                    << QRect(300, 40, 200, 44);
    // The shown notice spans 30 to 74 in height and overlaps the wanted 40 to 84, so the new one
    // goes to 30 + 44 + 6 = 80. Its x stays at 300.
    QTest::newRow("over another") << QRect(300, 40, 200, 44) << QList<QRect>{QRect(320, 30, 160, 44)}
                                  << QRect(300, 80, 200, 44);
    // The lower notice comes first in the list on purpose. The wanted 40 clears it but overlaps
    // the second one, which gives 90; at 90 it overlaps the first, which gives 140. A single pass
    // in list order would stop at 90.
    QTest::newRow("over two stacked") << QRect(300, 40, 200, 44)
                                      << QList<QRect>{QRect(300, 90, 200, 44), QRect(300, 40, 200, 44)}
                                      << QRect(300, 140, 200, 44);
    // 700 + 200 reaches past 800, so x becomes 800 - 200 = 600 and the height of the place is
    // untouched.
    QTest::newRow("past the screen's right") << QRect(700, 40, 200, 44) << QList<QRect>() << QRect(600, 40, 200, 44);
    QTest::newRow("past the screen's left and top") << QRect(-50, -10, 200, 44) << QList<QRect>()
                                                    << QRect(0, 0, 200, 44);
}

// A notice goes below the notices shown where it is wanted, and stays on its screen.
void TestDialogs::toastPlace()
{
    QFETCH(QRect, wanted);
    QFETCH(QList<QRect>, shown);
    QFETCH(QRect, placed);
    // Works on plain rectangles, so no notice has to be on screen. The right-edge row counts on
    // this width of 800.
    QCOMPARE(ToastPlace::Placed(wanted, shown.toVector(), QRect(0, 0, 800, 600)), placed);
}

// A word wider than the screen breaks inside itself: the notice takes more lines and fits its screen.
void TestDialogs::toastOfALongWordFitsItsScreen()
{
    QWidget page;
    page.resize(400, 300);
    page.show();
    ToastTip toast(&page);
    // The 200 letters hold no space, so wrapping between words alone could not make the notice
    // narrow enough.
    const QString sText = QString("“%1.png”为只读文件，无法保存，请另存为").arg(QString(200, 'n'));
    toast.setTipMessage(sText, ToastTip::FailureTip);
    // The caller chooses the place before showing: centred on the page and 80 below its top, in
    // screen coordinates. The move uses the width that setTipMessage() has just set, so it has to
    // come after that call.
    toast.move(page.mapToGlobal(QPoint(page.width() / 2 - toast.width() / 2, 80)));
    // False keeps the notice up when another window becomes active, so the checks below do not
    // depend on which window has the focus.
    toast.showTip(false);
    const QRect screen = page.screen()->availableGeometry();
    QVERIFY2(screen.contains(toast.geometry()), qPrintable(QString("%1 px wide on %2 px").arg(toast.width())
                                                               .arg(screen.width())));
    auto* pMessage = toast.findChild<QLabel*>("labelToastMessage");
    // The text has to be whole: it may wrap, but not be shortened to fit.
    QCOMPARE(pMessage->text(), sText);
    // 44 is the height of a notice with one line, so more than that means the text really wrapped.
    QVERIFY(toast.height() > 44);
    // The height the text needs at this width must not exceed the label's height, or the last line
    // would be cut. The check after it keeps the label itself inside the notice.
    QVERIFY(pMessage->heightForWidth(pMessage->width()) <= pMessage->height());
    QVERIFY(pMessage->geometry().bottom() < toast.height());
}

namespace {
// How long a test waits for a toast's timer (a loaded machine may be slow).
constexpr int kToastWaitMs = 30000;

// Finds the timer among the direct children, so timers inside inner widgets are not taken for it.
// It returns null unless there is exactly one: giving the notice a second timer makes the tests
// using this helper fail instead of watching the wrong one.
QTimer* HideTimer(ToastTip& toast)
{
    const QList<QTimer*> timers = toast.findChildren<QTimer*>(QString(), Qt::FindDirectChildrenOnly);
    return timers.size() == 1 ? timers.first() : nullptr;
}
} // namespace

void TestDialogs::toastHidesAfterTwoSeconds()
{
    QWidget page;
    ToastTip toast(&page);
    toast.setTipMessage("图片保存成功", ToastTip::SuccessTip);
    toast.showTip(true);
    QVERIFY(toast.isVisible());
    QTimer* pTimer = HideTimer(toast);
    QVERIFY(pTimer && pTimer->isActive());
    // The time is checked on the timer's interval, not by a clock, which a loaded machine would
    // upset. The wait below only has to see that the hiding happens at all.
    QCOMPARE(pTimer->interval(), ToastTip::kShowTimeMs);
    QTRY_VERIFY_WITH_TIMEOUT(!toast.isVisible(), kToastWaitMs);
    // Hiding also stops the timer and clears the text, so the next showing needs a new
    // setTipMessage().
    QVERIFY(!pTimer->isActive());
    QVERIFY(toast.findChild<QLabel*>("labelToastMessage")->text().isEmpty());
}

void TestDialogs::toastSecondShowRestartsTheTime()
{
    QWidget page;
    ToastTip toast(&page);
    toast.setTipMessage("图片保存成功", ToastTip::SuccessTip);
    toast.showTip(false);
    QTimer* pTimer = HideTimer(toast);
    QVERIFY(pTimer);
    // Lets more than half of the time run off first, so that a restarted timer stands clearly
    // apart from one that merely went on.
    QTRY_VERIFY_WITH_TIMEOUT(pTimer->remainingTime() < ToastTip::kShowTimeMs / 2, kToastWaitMs);
    const int nLeft = pTimer->remainingTime();
    toast.showTip(false);
    QVERIFY(toast.isVisible());
    // The remaining time can only fall unless the timer is started again, so a larger value than
    // before proves the restart.
    QVERIFY2(pTimer->remainingTime() > nLeft, qPrintable(QString("%1 ms left before").arg(nLeft)));
    QTRY_VERIFY_WITH_TIMEOUT(!toast.isVisible(), kToastWaitMs);
}

void TestDialogs::toastHidesOnDeactivation_data()
{
    QTest::addColumn<bool>("hideOnDeactivate");
    QTest::addColumn<bool>("pageActive");
    QTest::newRow("flag set, notice active") << true << false;
    QTest::newRow("flag clear, notice active") << false << false;
    // The notice takes no focus: it follows its page's window.
    QTest::newRow("flag set, page active") << true << true;
    QTest::newRow("flag clear, page active") << false << true;
}

// Three windows take part: the page, the notice and another window that finally takes the
// activation. The outcome depends on the flag alone, whether the page or the notice was active
// before.
void TestDialogs::toastHidesOnDeactivation()
{
    QFETCH(bool, hideOnDeactivate);
    QFETCH(bool, pageActive);
    QWidget page;
    page.show();
    QWidget otherWindow;
    otherWindow.show();
    ToastTip toast(&page);
    toast.setTipMessage("图片保存成功", ToastTip::SuccessTip);
    // The activations that showing the two windows asked for are over before the page is made the active one.
    QVERIFY(QTest::qWaitForWindowActive(&otherWindow));
    if (pageActive)
        QApplication::setActiveWindow(&page);
    // The page is made active before the notice is shown, but the notice only after it, because it
    // has to be on screen before it can be the active window.
    toast.showTip(hideOnDeactivate);
    if (!pageActive)
        QApplication::setActiveWindow(&toast);
    QVERIFY(toast.isVisible());

    // Qt changes its active window and delivers the activation events within this call, so the
    // result can be compared at once, without waiting.
    QApplication::setActiveWindow(&otherWindow);
    QCOMPARE(toast.isVisible(), !hideOnDeactivate);
}

void TestDialogs::maskShadesTheWindowItCovers_data()
{
    // The mask's rectangle and the shade expected in the window, both from the window's top-left corner.
    QTest::addColumn<QRect>("mask");
    QTest::addColumn<QRect>("shade");
    QTest::newRow("the whole window") << QRect(0, 0, 400, 300) << QRect(0, 0, 400, 300);
    // The mask runs from -30 to 170 in height and the window begins at 0, so the shade keeps the
    // 170 that overlap. Its sides, 50 to 350, already lie inside the width of 400.
    QTest::newRow("a page and the title bar above it") << QRect(50, -30, 300, 200) << QRect(50, 0, 300, 170);
    QTest::newRow("past every edge") << QRect(-20, -20, 440, 340) << QRect(0, 0, 400, 300);
    // Nothing overlaps, so there must be no shade at all. The test below turns an absent shade
    // into an empty rectangle to compare it with this one.
    QTest::newRow("beside the window") << QRect(450, 0, 100, 100) << QRect();
}

void TestDialogs::maskShadesTheWindowItCovers()
{
    QFETCH(QRect, mask);
    QFETCH(QRect, shade);
    QWidget window;
    QVERIFY(ShowAt(window, kWindowGeometry));
    QWidget page(&window);
    {
        // The layer has a scope of its own: its end destroys the layer, and the check after the
        // scope then shows that the shade went with it.
        MaskLayerDialog layer(&page);
        // A layer is a window and is placed in screen coordinates, while the rows count from the
        // window's corner, so the rectangle is shifted by where that corner lies.
        layer.setGeometry(mask.translated(window.mapToGlobal(QPoint(0, 0))));
        layer.show();
        auto* pShade = window.findChild<MaskShade*>();
        QCOMPARE(pShade ? pShade->geometry() : QRect(), shade);
        // Over the window's other children, and taking the clicks meant for them.
        if (pShade) {
            // Qt keeps a widget's children in stacking order, so the last one in the list lies on
            // top.
            QCOMPARE(window.children().last(), pShade);
            QVERIFY(pShade->isVisible() && pShade->testAttribute(Qt::WA_NoMousePropagation));
            // A child the window makes while dimmed lies under the shade.
            auto* pLater = new QWidget(&window);
            // A new child is added at the end of the list and would cover the shade. The shade has
            // to be raised again for the next check to hold.
            pLater->show();
            QCOMPARE(window.children().last(), pShade);
        }
        // Never on the screen itself.
        QVERIFY(layer.isVisible() && layer.testAttribute(Qt::WA_DontShowOnScreen));
    }
    QVERIFY(!window.findChild<MaskShade*>());
}

void TestDialogs::windowsShownUnderTheMask_data()
{
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("dimmed");
    // Only a window that belongs to the masked window is dimmed. The modal box and its panel are
    // what the user is meant to work with, and a window without that parent has nothing to do with
    // the mask.
    QTest::newRow("a panel of the window") << "panel" << true;
    QTest::newRow("a modal box") << "box" << false;
    QTest::newRow("a panel of the box") << "box panel" << false;
    QTest::newRow("another window of the program") << "other window" << false;
}

void TestDialogs::windowsShownUnderTheMask()
{
    QFETCH(QString, shown);
    QFETCH(bool, dimmed);
    QWidget window;
    QVERIFY(ShowAt(window, kWindowGeometry));
    // The mask is up before the windows below are shown, so this covers windows appearing under a
    // mask and not those it found on starting.
    MaskLayerDialog mask(&window);
    mask.setGeometry(window.geometry());
    mask.show();

    // Built in each row but shown in just two of them. Declared after the window it belongs to, it
    // is destroyed first and leaves its parent's list, so the parent does not delete an object on
    // the stack.
    QDialog box(&window);
    box.setGeometry(150, 150, 200, 100);
    // Qt::Tool makes the panel a window of its own although it has a parent. That parent, the box
    // or the main window, decides whether it is dimmed.
    QWidget panel(shown == "box panel" ? static_cast<QWidget*>(&box) : &window, Qt::Tool);
    panel.setGeometry(120, 120, 100, 50);
    QWidget other;
    other.setGeometry(120, 120, 100, 50);
    QWidget* pShown = shown == "other window" ? &other : &panel;
    if (shown == "box" || shown == "box panel") {
        box.setModal(true);
        box.show();
        if (shown == "box")
            pShown = &box;
    }
    // For the row "box" this shows a box that is already visible, which changes nothing.
    pShown->show();
    auto* pShade = pShown->findChild<MaskShade*>();
    QCOMPARE(pShade != nullptr, dimmed);
    if (pShade)
        QCOMPARE(pShade->geometry(), pShown->rect());
}

namespace {

// A child of a shade whose going shows another window: the mask then shades that window while the first shade is
// still being taken down.
class ShowsOnItsWay : public QWidget
{
public:
    ShowsOnItsWay(QWidget* pParent, QWidget& toShow)
        : QWidget(pParent)
        , m_toShow(toShow)
    {
    }
    // Runs while the parent shade's destructor is deleting its children, so the show() falls in
    // the middle of that shade's removal.
    ~ShowsOnItsWay() override { m_toShow.show(); }

private:
    // Not owned. The widget has to outlive this object, because the destructor still calls it.
    QWidget& m_toShow;
};

} // namespace

void TestDialogs::windowGoingUnderTheMask()
{
    QWidget window;
    QVERIFY(ShowAt(window, kWindowGeometry));
    MaskLayerDialog mask(&window);
    mask.setGeometry(window.geometry());
    mask.show();
    // On the heap because the test deletes it itself while the mask is still up.
    auto* pPanel = new QWidget(&window, Qt::Tool);
    pPanel->setGeometry(120, 120, 100, 50);
    pPanel->show();
    auto* pShade = pPanel->findChild<MaskShade*>();
    QVERIFY(pShade);
    QWidget other(&window, Qt::Tool);
    other.setGeometry(140, 140, 100, 50);
    // Owned by the panel's shade. Deleting the panel deletes the shade, the shade deletes this
    // child, and this child shows the other window, so the mask has to add a shade while it is
    // still losing one.
    new ShowsOnItsWay(pShade, other);

    // The panel goes while the mask is up; as its shade goes, another window shows and is shaded.
    delete pPanel;
    QVERIFY(other.isVisible());
    auto* pOtherShade = other.findChild<MaskShade*>();
    QVERIFY(pOtherShade);
    QCOMPARE(pOtherShade->geometry(), other.rect());
    // Hiding the mask has to take the new shade away too. This fails if the mask lost track of the
    // shade it added during the removal.
    mask.hide();
    QVERIFY(!other.findChild<MaskShade*>());
}

void TestDialogs::maskKeepsItsPlaceOnItsWindow()
{
    QWidget window;
    QVERIFY(ShowAt(window, kWindowGeometry));
    MaskLayerDialog mask(&window);
    // 50 shorter than the window, so that a mask which keeps its own height can be told from one
    // that simply fills the window.
    mask.setGeometry(QRect(window.mapToGlobal(QPoint(0, 0)), QSize(400, 250)));
    mask.show();
    auto* pShade = window.findChild<MaskShade*>();
    QVERIFY(pShade);
    // The window moved (by the window manager) and grown: the shade stays on the same part of it.
    window.move(window.pos() + QPoint(30, 40));
    // Retried, because news of a window's move may reach the program later. The shade's rectangle
    // is relative to the window, so it should read the same as before.
    QTRY_COMPARE(pShade->geometry(), QRect(0, 0, 400, 250));
    window.resize(500, 350);
    // The window grew by 100 and 50, and the mask grows by as much: 400 + 100 = 500 and 250 + 50 =
    // 300.
    QTRY_COMPARE(pShade->geometry(), QRect(0, 0, 500, 300));
    // Moved by its caller, it moves its shade.
    mask.move(mask.pos() + QPoint(0, 100));
    // The mask is 300 high and now starts 100 down, so it reaches to 400. The window ends at 350,
    // which leaves 250 of it as the shade. No wait is needed, as the mask is moved directly by the
    // program.
    QCOMPARE(pShade->geometry(), QRect(0, 100, 500, 250));
    mask.hide();
    QVERIFY(!window.findChild<MaskShade*>());
}

void TestDialogs::maskShadeDimsWhatItCovers()
{
    // What white becomes under black of the mask's alpha, which comes to 255 minus that alpha. An
    // alpha of 100, for example, would leave 155.
    const int nDimmed = 255 * (255 - MaskLayerDialog::kMaskAlpha) / 255;
    QWidget window;
    window.setStyleSheet("background: #ffffff;");
    // Twice as wide as the mask below, so one picture holds a dimmed half and an untouched half.
    window.setGeometry(100, 100, 200, 100);
    // A translucent panel whose middle alone is painted, as the tool bar's rounded frame.
    QWidget panel(&window, Qt::Tool | Qt::FramelessWindowHint);
    panel.setAttribute(Qt::WA_TranslucentBackground);
    panel.setGeometry(100, 100, 100, 100);
    QLabel middle(&panel);
    middle.setStyleSheet("background: #ffffff;");
    middle.setGeometry(25, 25, 50, 50);
    window.show();
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    MaskLayerDialog mask(&window);
    mask.setGeometry(100, 100, 100, 100);
    mask.show();

    // grab() paints the window with its child widgets into a picture, without the screen. The
    // shade is in it as a child, while the panel, a window of its own, is not and is grabbed
    // separately.
    const QImage picture = window.grab().toImage();
    QCOMPARE(picture.pixelColor(50, 50), QColor(nDimmed, nDimmed, nDimmed));
    QCOMPARE(picture.pixelColor(150, 50), QColor(Qt::white));
    const QImage panelPicture = panel.grab().toImage();
    // 50, 50 lies in the white label, which covers 25 to 75 both ways, so it is dimmed just as the
    // window is.
    QCOMPARE(panelPicture.pixelColor(50, 50).red(), nDimmed);
    // The clear corner stays clear: nothing black is laid where the panel shows what lies behind it.
    QCOMPARE(panelPicture.pixelColor(2, 2).alpha(), 0);
}

void TestDialogs::closedBoxGivesTheFocusBack()
{
    QWidget window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    MaskLayerDialog mask(&window);
    mask.show();
    TipMessageBox box(&window);
    box.setMessageBoxType(TipMessageBox::QuestionType);
    // Closed once the window system has given it the focus, as when the user answers it.
    QTimer poll;
    connect(&poll, &QTimer::timeout, &box, [&box] {
        // Visibility is asked first: before the box is shown, the focus window and the box's
        // handle could both be null and would compare equal. Polling goes on until the focus has
        // really arrived, which a single shot at the start of the loop could miss.
        if (box.isVisible() && QGuiApplication::focusWindow() == box.windowHandle())
            box.reject();
    });
    poll.start(10);
    box.exec();
    // Not left to the window system, which may give the focus to no window (and a program without it has its
    // popups closed): the window over which the box ran takes it.
    QTRY_COMPARE(QApplication::activeWindow(), &window);
}

void TestDialogs::windowSystemTitles_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("objectName");
    QTest::addColumn<QString>("expected");
    // A title that merely repeats the class name or the object name tells the user nothing, so the
    // program's name takes its place. The next row has a title equal to the object name alone,
    // which shows that either match is enough.
    QTest::newRow("form named after its class") << "TipMessageBox" << "TipMessageBox" << "TipMessageBox" << "Corvale";
    QTest::newRow("form named after its object") << "QVideoMenu" << "QVideoMenuDialog" << "QVideoMenu" << "Corvale";
    QTest::newRow("no title") << "" << "QTipMessageBoxByER" << "" << "Corvale";
    // The program's own name is not joined to itself; only a title that says something else gets
    // the name added behind it.
    QTest::newRow("the program's own") << "Corvale" << "AppWidget" << "AppWidget" << "Corvale";
    QTest::newRow("a document") << "Site A" << "QReportEditorDialog" << "QReportEditorDialog" << "Site A - Corvale";
    // A name from outside beginning with U+202E would draw the whole title backwards in a window list.
    QTest::newRow("a document named from outside")
        << QString(QChar(0x202E)) + "fdp.A" << "QReportEditorDialog" << "QReportEditorDialog"
        << QString(QChar(QChar::ReplacementCharacter)) + "fdp.A - Corvale";
}

void TestDialogs::windowSystemTitles()
{
    QFETCH(QString, title);
    QFETCH(QString, className);
    QFETCH(QString, objectName);
    QFETCH(QString, expected);
    // A function of plain strings, so the rule is checked without opening a window.
    QCOMPARE(ProgramWindowTitles::NativeTitle(title, className, objectName, "Corvale"), expected);
}

void TestDialogs::toastLanguageChangeClearsTexts()
{
    QWidget page;
    ToastTip toast(&page);
    toast.setTipMessage("图片保存成功", ToastTip::SuccessTip);
    QEvent languageChange(QEvent::LanguageChange);
    // sendEvent() delivers the event before it returns, so the effect can be read on the next
    // line.
    QApplication::sendEvent(&toast, &languageChange);
    QVERIFY(toast.findChild<QLabel*>("labelToastMessage")->text().isEmpty());
    // The title goes back to the form's own text, as the message does. After a language change a
    // notice has no message until it is set again.
    QCOMPARE(toast.windowTitle(), QString("ToastTip"));
}

void TestDialogs::maskLayer()
{
    QWidget window;
    MaskLayerDialog mask(&window);
    QCOMPARE(mask.objectName(), QString("MaskLayerDialog"));
    // The size before a caller gives the layer a geometry. Callers set their own, as the tests
    // above do.
    QCOMPARE(mask.size(), QSize(600, 400));
    QVERIFY(mask.isWindow());
    QVERIFY(mask.windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(mask.testAttribute(Qt::WA_TranslucentBackground));

    mask.resize(120, 80);
    // The layer is never shown here. grab() makes it paint itself, which gives a look at its
    // colour apart from the shades it lays in windows.
    const QImage picture = mask.grab().toImage();
    // Two opposite corners and the middle: 119, 79 is the last pixel of a picture 120 by 80. Each
    // is black with the mask's alpha, so the fill reaches the edges.
    for (const QPoint& point : {QPoint(0, 0), QPoint(60, 40), QPoint(119, 79)})
        QCOMPARE(picture.pixelColor(point), QColor(0, 0, 0, MaskLayerDialog::kMaskAlpha));
}

// Supplies main() with a QApplication, which widgets need before they can be built. The include
// after it brings in the meta-object code, because the Q_OBJECT class is declared in a source file
// and not in a header.
QTEST_MAIN(TestDialogs)
#include "tst_dialogs.moc"

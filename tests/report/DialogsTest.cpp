/*
 * Works the report's dialogs and popup menus the way a user does, by typing, pasting and clicking,
 * and checks results, texts, positions and signals. Widgets are looked up by the object names
 * given in the forms, so renaming one there breaks the test that uses it. A modal dialog blocks
 * its caller, so the tests queue their answer with a zero timer before they start it. File names
 * are checked twice, against the rule and by really writing files in a temporary folder, so that
 * the dialogs accept what can be saved.
 */
#include "DialogsTest.h"

#include "QEditorSaveDialog.h"
#include "QExportReportListWidget.h"
#include "QExportReportMenuDialog.h"
#include "QReportPdfFileDialog.h"
#include "QTipMessageBoxByER.h"
#include "ReportFileName.h"
#include "ReportFiles.h"
#include "ReportModal.h"
#include "ReportPdfFile.h"
#include "ReportTestSupport.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QScreen>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTextEdit>
#include <QTimer>
#include <QtTest>

namespace {

// Names the page shown and not its index, so the tests do not depend on the order of the pages in
// the form.
QString PageOf(QTipMessageBoxByER& box)
{
    return box.findChild<QStackedWidget*>("stackedWidgetTipMessageBoxByER")->currentWidget()->objectName();
}

// Runs the box and clicks the named button once its loop runs; a click that does not end the run is followed by
// a rejection, so the run always ends.
int ExecAndClick(QTipMessageBoxByER& box, const QString& sButton)
{
    // exec() does not return until the box is closed, so the click is queued beforehand and runs
    // inside the box's own loop. The button's name is captured by value; the box is also the
    // timer's context, so the call is dropped if the box is gone. A result of 0 can mean a cancel
    // or a confirmation that was refused.
    QTimer::singleShot(0, &box, [&box, sButton]() {
        QTest::mouseClick(box.findChild<QPushButton*>(sButton), Qt::LeftButton);
        if (box.isVisible())
            box.reject();
    });
    return box.exec();
}

// Sends a press without a release, since the menu acts on the press. The rectangle of a row is in
// the viewport's coordinates, so the event has to go to the viewport and not to the list. nRow
// counts hidden rows too.
void PressRow(QExportReportMenuDialog& menu, int nRow, Qt::MouseButton button = Qt::LeftButton)
{
    auto* pList = menu.findChild<QExportReportListWidget*>("listWidgetExportReportMenu");
    const QRect rect = pList->visualItemRect(pList->item(nRow));
    QTest::mousePress(pList->viewport(), button, Qt::NoModifier, rect.center());
}

} // namespace

void DialogsTest::initTestCase()
{
    ReportTestSupport::InitTestCase();
}

void DialogsTest::boxSizes_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QSize>("size");
    QTest::newRow("rename") << 0 << "pageRenameByER" << QSize(571, 285);
    QTest::newRow("delete") << 1 << "pageDeleteByER" << QSize(571, 236);
    QTest::newRow("save question") << 2 << "pageCloseSaveTipByER" << QSize(571, 216);
    // Both ways of saving under another name share one page; the type decides its title and
    // location, as locationFollowsTheName() checks.
    QTest::newRow("save as report") << 3 << "pageSaveAsByER" << QSize(571, 383);
    QTest::newRow("save as template") << 4 << "pageSaveAsByER" << QSize(571, 383);
}

void DialogsTest::boxSizes()
{
    QFETCH(int, type);
    QFETCH(QString, page);
    QFETCH(QSize, size);
    QTipMessageBoxByER box(nullptr);
    // A new box shows the rename page before a type has been set.
    QCOMPARE(PageOf(box), QString("pageRenameByER"));
    QVERIFY(box.windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(box.testAttribute(Qt::WA_TranslucentBackground));
    box.SetMessageBoxType(type, "name");
    QCOMPARE(PageOf(box), page);
    QCOMPARE(box.size(), size);
    // Equal minimum and maximum sizes keep the user from resizing the box.
    QCOMPARE(box.minimumSize(), size);
    QCOMPARE(box.maximumSize(), size);
}

void DialogsTest::unknownTypeChangesNothing()
{
    QTipMessageBoxByER box(nullptr);
    box.SetMessageBoxType(1, "a.tpr");
    // The delete page set first has to survive both numbers, one above the known types and one
    // below.
    box.SetMessageBoxType(5, "other");
    box.SetMessageBoxType(-1, "other");
    QCOMPARE(PageOf(box), QString("pageDeleteByER"));
    QCOMPARE(box.size(), QSize(571, 236));
}

// The kept text is what remains after typing. A refused character is skipped and the next one is
// taken, so "ab<c" becomes "abc".
void DialogsTest::namesTypedAndPasted_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    for (const char* sForbidden : {"<", ">", ":", "\"", "/", "\\", "|", "?", "*"})
        QTest::newRow(sForbidden) << QString("ab%1c").arg(sForbidden) << "abc";
    // The field holds 100 characters at most. This is a count of characters; the limit in bytes is
    // checked when the name is confirmed.
    QTest::newRow("101 characters") << QString(101, 'n') << QString(100, 'n');
    QTest::newRow("blanks and dots are allowed") << "my report 2.1" << "my report 2.1";
    QTest::newRow("Chinese") << QString::fromUtf8("检测报告") << QString::fromUtf8("检测报告");
}

void DialogsTest::namesTypedAndPasted()
{
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    QTipMessageBoxByER box(nullptr);
    for (const char* sField : {"lineEditRenameByER", "lineEditSaveAsByER"}) {
        auto* pEdit = box.findChild<QLineEdit*>(sField);
        // Typed one character after the other.
        pEdit->clear();
        // insert() runs the field's validation for the one character, so a refusal leaves the text
        // typed so far.
        for (const QChar c : typed)
            pEdit->insert(QString(c));
        QCOMPARE(pEdit->text(), kept);

        // Pasted whole: a text the rule refuses is not taken at all.
        pEdit->clear();
        QApplication::clipboard()->setText(typed);
        pEdit->paste();
        // A pasted text is judged as a whole. Allowed texts are kept, one that is merely too long
        // is cut to 100 characters, and one with a forbidden character leaves the field empty,
        // where typing would have kept the rest.
        QCOMPARE(pEdit->text(), typed == kept ? kept : QString(typed.size() > 100 ? kept : QString()));
    }
}

// For an empty or blank name the confirm button does not end the box; the 0 expected then comes
// from the rejection in ExecAndClick(). The delete page has no name field, so its button confirms
// at once.
void DialogsTest::confirmNeedsAName_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("result");
    QTest::newRow("rename, empty") << 0 << "btnYesRenameByER" << "" << 0;
    QTest::newRow("rename, blanks only") << 0 << "btnYesRenameByER" << "   " << 0;
    QTest::newRow("rename, a name") << 0 << "btnYesRenameByER" << "b" << 1;
    QTest::newRow("save as, empty") << 3 << "btnYesSaveAsByER" << "" << 0;
    QTest::newRow("save as, blanks only") << 4 << "btnYesSaveAsByER" << "  " << 0;
    QTest::newRow("save as, a name") << 4 << "btnYesSaveAsByER" << " t " << 1;
    QTest::newRow("delete") << 1 << "btnYesDeleteByER" << "a.tpr" << 1;
    QTest::newRow("cancel rename") << 0 << "btnCancelRenameByER" << "b" << 0;
    QTest::newRow("cancel delete") << 1 << "btnCancelDeleteByER" << "b" << 0;
    QTest::newRow("cancel save as") << 3 << "btnCancelSaveAsByER" << "b" << 0;
}

void DialogsTest::confirmNeedsAName()
{
    QFETCH(int, type);
    QFETCH(QString, button);
    QFETCH(QString, name);
    QFETCH(int, result);
    QTipMessageBoxByER box(nullptr);
    box.SetMessageBoxType(type, name);
    QCOMPARE(ExecAndClick(box, button), result);
    // The blanks around " t " come back as typed, so the caller has to trim the name if it wants
    // to.
    if (type == 3 || type == 4)
        QCOMPARE(box.GetSaveAsText(), name); // untrimmed
    if (type == 0)
        QCOMPARE(box.GetRenameText(), name);
}

// The limit is 255 bytes in UTF-8 for name, dot and suffix together, not a number of characters.
// 251 letters plus ".tpr" are 255 and fit; 83 Han characters are 249 + 4 = 253 and fit; 84 are 252
// + 4 = 256 and do not.
void DialogsTest::fileNameCheck_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<int>("refusal");
    const int nNone = int(ReportFileName::Refusal::None);
    const int nInvalid = int(ReportFileName::Refusal::Invalid);
    const int nTooLong = int(ReportFileName::Refusal::TooLong);
    const QString sHan = QString::fromUtf8("检"); // three bytes in UTF-8
    QTest::newRow("a name") << "Site A" << "tpr" << nNone;
    QTest::newRow("dots inside and at the end") << "v1.2 hall..." << "tpr" << nNone;
    QTest::newRow("empty") << "" << "tpr" << nInvalid;
    QTest::newRow("blanks only") << "   " << "tpr" << nInvalid;
    QTest::newRow("one dot") << "." << "tpr" << nInvalid;
    QTest::newRow("two dots") << ".." << "tpr" << nInvalid;
    QTest::newRow("dots only") << "....." << "tpt" << nInvalid;
    QTest::newRow("hidden") << ".site" << "tpr" << nInvalid;
    // Blanks in front do not hide the leading dot from the check.
    QTest::newRow("hidden behind blanks") << "  .site" << "tpt" << nInvalid;
    QTest::newRow("a slash") << "a/b" << "tpr" << nInvalid;
    QTest::newRow("a tab") << "a\tb" << "tpr" << nInvalid;
    // Any name a file may have: the file beside it that replaces it takes a name that fits.
    QTest::newRow("248 bytes with the suffix") << QString(244, 'n') << "tpr" << nNone;
    QTest::newRow("249 bytes with the suffix") << QString(245, 'n') << "tpr" << nNone;
    QTest::newRow("255 bytes with the suffix") << QString(251, 'n') << "tpr" << nNone;
    QTest::newRow("256 bytes with the suffix") << QString(252, 'n') << "tpr" << nTooLong;
    QTest::newRow("81 Han characters") << sHan.repeated(81) << "tpt" << nNone;
    QTest::newRow("83 Han characters") << sHan.repeated(83) << "tpr" << nNone;
    QTest::newRow("84 Han characters") << sHan.repeated(84) << "tpr" << nTooLong;
    QTest::newRow("90 Han characters") << sHan.repeated(90) << "tpr" << nTooLong;
}

void DialogsTest::fileNameCheck()
{
    QFETCH(QString, name);
    QFETCH(QString, suffix);
    QFETCH(int, refusal);
    QCOMPARE(int(ReportFileName::Check(name, suffix)), refusal);
    // The disk cannot confirm this refusal: a file system may well take a tab or a leading dot, so
    // these rows end with the rule's own answer.
    if (refusal == int(ReportFileName::Refusal::Invalid))
        return;
    // Accepted exactly when the file can be saved, and saved again.
    QTemporaryDir dir;
    // The second pass writes over the file of the first, which is the harder case, since replacing
    // a file can need a second name beside it. The answer of the disk has to agree with Check() at
    // the limit too.
    bool bSavedTwice = true;
    for (int i = 0; i < 2; ++i)
        bSavedTwice = bSavedTwice && ReportFiles::WriteWhole(dir.filePath(name + "." + suffix), "x") ==
                                         FileWriter::Result::Written;
    QCOMPARE(bSavedTwice, refusal == int(ReportFileName::Refusal::None));
}

void DialogsTest::refusedNameKeepsTheBoxOpen_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("reason");
    const QString sInvalid = QString::fromUtf8("文件名无效");
    const QString sTooLong = QString::fromUtf8("名称过长");
    // 90 characters pass the field's limit of 100 but take 270 bytes, so the refusal has to come
    // from the check on confirming.
    const QString sLong = QString::fromUtf8("检").repeated(90);
    // These are the types whose page has a name field.
    for (int nType : {0, 3, 4}) {
        const QString sType = QString::number(nType);
        QTest::newRow(qPrintable(sType + ", two dots")) << nType << ".." << sInvalid;
        QTest::newRow(qPrintable(sType + ", hidden")) << nType << ".site" << sInvalid;
        QTest::newRow(qPrintable(sType + ", blanks only")) << nType << "  " << sInvalid;
        QTest::newRow(qPrintable(sType + ", 270 bytes")) << nType << sLong << sTooLong;
    }
}

void DialogsTest::refusedNameKeepsTheBoxOpen()
{
    QFETCH(int, type);
    QFETCH(QString, name);
    QFETCH(QString, reason);
    QTipMessageBoxByER box(nullptr);
    box.SetMessageBoxType(type, name);
    const bool bRename = type == QTipMessageBoxByER::RenameType;
    auto* pReason = box.findChild<QLabel*>(bRename ? "labelRenameReasonByER" : "labelSaveAsReasonByER");
    // The refused name is in the field already, yet no reason shows before the user tries to
    // confirm.
    QVERIFY(pReason->text().isEmpty());
    bool bOpenAfterTheClick = false;
    QTimer::singleShot(0, &box, [&]() {
        QTest::mouseClick(box.findChild<QPushButton*>(bRename ? "btnYesRenameByER" : "btnYesSaveAsByER"),
                          Qt::LeftButton);
        // Noted inside the loop, before the rejection: once exec() has returned the box is hidden
        // in any case, and the check would say nothing.
        bOpenAfterTheClick = box.isVisible();
        box.reject();
    });
    QCOMPARE(box.exec(), 0);
    QVERIFY(bOpenAfterTheClick);
    QCOMPARE(pReason->text(), reason);
    // Another name takes the reason away.
    box.findChild<QLineEdit*>(bRename ? "lineEditRenameByER" : "lineEditSaveAsByER")->setText("Site A");
    QVERIFY(pReason->text().isEmpty());
}

// Saving and not saving both end the box with 1, and only IsSaveChosen() tells them apart.
// Cancelling gives false there as well, so the result has to be looked at first, or a cancel would
// pass for "do not save".
void DialogsTest::saveQuestionAnswers_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("result");
    QTest::addColumn<bool>("save");
    QTest::newRow("save") << "btnYesSaveCloseSaveTipByER" << 1 << true;
    QTest::newRow("do not save") << "btnNoSaveCloseSaveTipByER" << 1 << false;
    QTest::newRow("cancel") << "btnCanceCloseSaveTipByER" << 0 << false;
}

void DialogsTest::saveQuestionAnswers()
{
    QFETCH(QString, button);
    QFETCH(int, result);
    QFETCH(bool, save);
    QTipMessageBoxByER box(nullptr);
    box.SetMessageBoxType(2, "Save the changes?");
    QCOMPARE(box.findChild<QTextEdit*>("textEditCloseSaveTipByER")->toPlainText(), QString("Save the changes?"));
    QCOMPARE(ExecAndClick(box, button), result);
    QCOMPARE(box.IsSaveChosen(), save);
}

void DialogsTest::locationFollowsTheName_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("prefix");
    QTest::newRow("report") << 3 << QString::fromUtf8("另存为报告") << QString::fromUtf8("首页/报告/报告/");
    QTest::newRow("template") << 4 << QString::fromUtf8("另存为模板") << QString::fromUtf8("首页/报告/模板/");
}

void DialogsTest::locationFollowsTheName()
{
    QFETCH(int, type);
    QFETCH(QString, title);
    QFETCH(QString, prefix);
    QTipMessageBoxByER box(nullptr);
    box.SetMessageBoxType(type, "DefaultTemplate");
    auto* pPath = box.findChild<QLabel*>("labelPathSaveAsByER");
    QCOMPARE(box.findChild<QLabel*>("labelMessageTitleSaveAsByER")->text(), title);
    QCOMPARE(pPath->text(), prefix + "DefaultTemplate");
    auto* pEdit = box.findChild<QLineEdit*>("lineEditSaveAsByER");
    QCOMPARE(pEdit->text(), QString("DefaultTemplate"));
    // With the whole name selected the first key replaces it, as when a user types over the
    // suggestion. The location label has to follow the keys, and not just the name set at the
    // start.
    pEdit->selectAll();
    QTest::keyClicks(pEdit, "Boiler");
    QCOMPARE(pPath->text(), prefix + "Boiler");
    QCOMPARE(pEdit->placeholderText(), QString::fromUtf8("请输入文件名称"));
}

void DialogsTest::deleteQuestionShownWhole_data()
{
    QTest::addColumn<QString>("question");
    // Whether the question takes more than one line and so makes the box higher.
    QTest::addColumn<bool>("grows");
    const QString sEnglish = "Are you sure to delete \u201c%1\u201d? Once deleted, the file can be restored from the Trash.";
    QTest::newRow("one line") << "short.tpr" << false;
    QTest::newRow("a short name") << sEnglish.arg("RepA") << true;
    QTest::newRow("a long name") << sEnglish.arg("Kesselhaus Nord " + QString(20, 'x') + " Messung 2024") << true;
    // 300 letters without a blank offer no place to break at a word, so the line has to be broken
    // inside the name.
    QTest::newRow("a name wider than a line") << sEnglish.arg("start_" + QString(300, 'w') + "_end") << true;
    QTest::newRow("German") << QString::fromUtf8("Möchten Sie \u201e%1\u201c löschen? Gelöschte Dateien können aus "
                                                 "dem Papierkorb wiederhergestellt werden.")
                                   .arg("Schaltschrank")
                            << true;
}

void DialogsTest::deleteQuestionShownWhole()
{
    QFETCH(QString, question);
    QFETCH(bool, grows);
    QTipMessageBoxByER box(nullptr);
    box.SetMessageBoxType(1, question);
    auto* pLabel = box.findChild<QLabel*>("labelDeleteByER");
    // The box puts the line breaks into the label's text itself, so the lines can be counted and
    // measured here.
    const QStringList lines = pLabel->text().split('\n');
    // Every character is there, nothing elided.
    QString sShown = lines.join(QString());
    QString sAsked = question;
    // Blanks are left out on both sides because one may disappear where a line is broken. remove()
    // changes the string it is called on, so it works on copies and the question stays whole for
    // the tooltip check.
    QCOMPARE(sShown.remove(' '), sAsked.remove(' '));
    // U+2026 is the ellipsis that Qt puts in place of text it cuts off.
    QVERIFY(!pLabel->text().contains(QChar(0x2026)));
    QCOMPARE(pLabel->toolTip(), question);
    // Each line fits the label, which is as high as its lines.
    const QFontMetrics metrics(pLabel->font());
    // The text must fit by taking more lines, not by a smaller font.
    QCOMPARE(pLabel->font().pixelSize(), 16);
    for (const QString& sLine : lines)
        QVERIFY2(metrics.horizontalAdvance(sLine) <= pLabel->width(), qPrintable(sLine));
    QVERIFY(pLabel->height() >= lines.size() * metrics.lineSpacing());
    QCOMPARE(lines.size() > 1, grows);
    // The separator and the buttons lie under the text, and the box grows with it.
    const int nGrowth = pLabel->height() - 23;
    auto* pSeparator = box.findChild<QWidget*>("lineDeleteByER");
    QVERIFY(pSeparator->y() > pLabel->geometry().bottom());
    // 23 is the label's height for one line, and 132, 156 and 236 are the places and the height
    // that go with it. A label 63 pixels high grows by 40, which puts the separator at 172, the
    // buttons at 196 and makes the box 276 high.
    QCOMPARE(pSeparator->y(), 132 + nGrowth);
    for (const char* sButton : {"btnCancelDeleteByER", "btnYesDeleteByER"})
        QCOMPARE(box.findChild<QPushButton*>(sButton)->y(), 156 + nGrowth);
    QCOMPARE(box.size(), QSize(571, 236 + nGrowth));
    QCOMPARE(box.findChild<QWidget*>("widgetDeleteByER")->size(), box.size());
    // The page lies inside the stacked widget, which would cut off the buttons if it did not grow
    // too.
    QVERIFY(box.findChild<QWidget*>("stackedWidgetTipMessageBoxByER")->height() >= box.height());

    // A shorter question afterwards takes the form's size again.
    box.SetMessageBoxType(1, "short.tpr");
    // The same box is used again, so growth must be reckoned from the form's size and not added to
    // the last one.
    QCOMPARE(pLabel->text(), QString("short.tpr"));
    QCOMPARE(box.size(), QSize(571, 236));
}

void DialogsTest::saveChooserRows()
{
    QWidget owner;
    QEditorSaveDialog chooser(&owner);
    QVERIFY(chooser.windowFlags() & Qt::Popup);
    QCOMPARE(chooser.size(), QSize(217, 96));
    chooser.InitSaveItems();
    chooser.InitSaveItems(); // rebuilt, not doubled
    auto* pList = chooser.findChild<QListWidget*>("listWidgetEditorSave");
    QCOMPARE(pList->count(), 2);
    // The rows' texts are in labels of item widgets, not in the items themselves, so item->text()
    // would not find them.
    QCOMPARE(pList->itemWidget(pList->item(1))->findChild<QLabel*>("labelEditorSaveItemText")->text(),
             QString::fromUtf8("另存为模板"));

    QSignalSpy report(&chooser, &QEditorSaveDialog::signal_setSaveAsReport);
    QSignalSpy saveTemplate(&chooser, &QEditorSaveDialog::signal_setSaveAsTemplate);
    chooser.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chooser));
    // One click on the second row must give one signal, the template's, and close the chooser
    // without further help.
    QTest::mouseClick(pList->viewport(), Qt::LeftButton, Qt::NoModifier, pList->visualItemRect(pList->item(1)).center());
    QCOMPARE(saveTemplate.count(), 1);
    QCOMPARE(report.count(), 0);
    QVERIFY(!chooser.isVisible());
}

void DialogsTest::listReportsPresses()
{
    QExportReportListWidget list;
    list.addItem("row");
    QSignalSpy pressed(&list, &QExportReportListWidget::signal_mousePressPos);
    QSignalSpy right(&list, &QExportReportListWidget::signal_rightButtonClicked);
    QVector<QString> order;
    // A spy counts one signal but cannot tell which of two came first. Both lambdas write into the
    // same list to record the order.
    connect(&list, &QExportReportListWidget::signal_mousePressPos, this, [&order]() { order.append("press"); });
    connect(&list, &QExportReportListWidget::signal_rightButtonClicked, this, [&order]() { order.append("right"); });

    QTest::mousePress(list.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QCOMPARE(pressed.count(), 1);
    QCOMPARE(right.count(), 0);
    QTest::mousePress(list.viewport(), Qt::RightButton, Qt::NoModifier, QPoint(7, 6));
    // The left press gives one entry. The right press gives two, the general signal before the one
    // for the right button, so a receiver of the second finds the first already handled.
    QCOMPARE(order, QVector<QString>({"press", "press", "right"}));
    // The position is the one in the viewport, as it was pressed.
    QCOMPARE(right.at(0).at(0).toPoint(), QPoint(7, 6));
    // Both presses hit the single row, which is the current one afterwards.
    QCOMPARE(list.currentRow(), 0);
}

void DialogsTest::menuRows_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QStringList>("rows");
    QTest::newRow("file menu") << 0
                               << QString::fromUtf8("打开 复制 打开文件夹 重命名 删除").split(' ');
    QTest::newRow("page menu") << 1 << QString::fromUtf8("上移 下移 创建副本 创建页面 删除").split(' ');
    // An unknown mode gives an empty menu, which still has the height of a full one.
    QTest::newRow("other mode") << 2 << QStringList();
}

void DialogsTest::menuRows()
{
    QFETCH(int, mode);
    QFETCH(QStringList, rows);
    QWidget owner;
    QExportReportMenuDialog menu(&owner, mode);
    auto* pList = menu.findChild<QListWidget*>("listWidgetExportReportMenu");
    QStringList texts;
    for (int i = 0; i < pList->count(); ++i)
        texts.append(pList->item(i)->text());
    QCOMPARE(texts, rows);
    QCOMPARE(menu.height(), 216);
    QVERIFY(menu.windowFlags() & Qt::Popup);
    QVERIFY(menu.windowFlags() & Qt::NoDropShadowWindowHint);
}

// A visible row takes 40 pixels and the frame around the rows 16: five rows give 5 * 40 + 16 =
// 216, two give 96. A true in the list hides the row at that place, in the order of the page menu
// in menuRows_data().
void DialogsTest::menuHeights_data()
{
    QTest::addColumn<QVector<bool>>("hidden");
    QTest::addColumn<int>("height");
    QTest::newRow("none") << QVector<bool>{false, false, false, false, false} << 216;
    QTest::newRow("page 1: up, down and delete") << QVector<bool>{true, true, false, false, true} << 96;
    QTest::newRow("page 2 of 2: up and down") << QVector<bool>{true, true, false, false, false} << 136;
    QTest::newRow("last page: down") << QVector<bool>{false, true, false, false, false} << 176;
}

void DialogsTest::menuHeights()
{
    QFETCH(QVector<bool>, hidden);
    QFETCH(int, height);
    QWidget owner;
    QExportReportMenuDialog menu(&owner, 1);
    menu.SetMenuItemHidden(hidden[0], hidden[1], hidden[2], hidden[3], hidden[4]);
    QCOMPARE(menu.height(), height);
    auto* pList = menu.findChild<QListWidget*>("listWidgetExportReportMenu");
    // The rows are hidden and not removed, so their indices stay the same whatever is shown.
    for (int i = 0; i < 5; ++i)
        QCOMPARE(pList->item(i)->isHidden(), hidden[i]);
}

void DialogsTest::menuActsOnThePress()
{
    QWidget owner;
    QExportReportMenuDialog menu(&owner, 1);
    menu.SetMenuItemHidden(true, true, false, false, true);
    menu.ClearMenuSelection();
    QSignalSpy create(&menu, &QExportReportMenuDialog::signal_createPageFile);
    QSignalSpy copy(&menu, &QExportReportMenuDialog::signal_createACopyFolder);
    QSignalSpy hidden(&menu, &QExportReportMenuDialog::signal_setHidden);
    menu.show();
    QVERIFY(QTest::qWaitForWindowExposed(&menu));
    // Row 3 is the entry for a new page even though rows 0 and 1 are hidden. The right button
    // works like the left one, and the press alone is enough: the action is signalled once and the
    // menu closes.
    PressRow(menu, 3, Qt::RightButton);
    QCOMPARE(create.count(), 1);
    QCOMPARE(copy.count(), 0);
    QVERIFY(!menu.isVisible());
    QCOMPARE(hidden.count(), 1);
}

void DialogsTest::menuPressOnTheMarginOrOutside()
{
    QWidget owner;
    QExportReportMenuDialog menu(&owner, 0);
    QList<QSignalSpy*> spies;
    // The loop over member pointers works because these signals have the same signature; one with
    // other parameters would not compile in this list.
    for (auto signal : {&QExportReportMenuDialog::signal_openFile, &QExportReportMenuDialog::signal_copyFile,
                        &QExportReportMenuDialog::signal_openFolder, &QExportReportMenuDialog::signal_renameFile,
                        &QExportReportMenuDialog::signal_deleteFile})
        spies.append(new QSignalSpy(&menu, signal));
    QSignalSpy hidden(&menu, &QExportReportMenuDialog::signal_setHidden);
    menu.show();
    QVERIFY(QTest::qWaitForWindowExposed(&menu));

    // The list's own margin below the last row.
    auto* pList = menu.findChild<QExportReportListWidget*>("listWidgetExportReportMenu");
    menu.SetMenuItemHidden(false, false, false, false, true);
    menu.SetMenuItemHidden(false, false, false, false, false);
    // The position is 100 pixels below the viewport, where there is no row. Calling the slot
    // directly stands for a press that hits none, and the menu has to stay open.
    menu.slot_mousePressPos(QPoint(5, pList->viewport()->height() + 100));
    QVERIFY(menu.isVisible());

    // A press outside a popup closes it.
    QTest::mouseClick(&menu, Qt::LeftButton, Qt::NoModifier, QPoint(-20, -20));
    // Waits for the menu to close, since the closing may need further events. Closing it this way
    // is reported by signal_setHidden as well, but no action may be signalled.
    QTRY_VERIFY(!menu.isVisible());
    QCOMPARE(hidden.count(), 1);
    for (QSignalSpy* pSpy : spies) {
        QCOMPARE(pSpy->count(), 0);
        delete pSpy;
    }
}

void DialogsTest::centredOnTheOpenersScreen()
{
    QWidget opener;
    opener.resize(300, 200);
    opener.show();
    QDialog dialog;
    dialog.resize(571, 216);
    ReportModal::CenterOnOpenerScreen(&dialog, &opener);
    const QScreen* pScreen = QGuiApplication::primaryScreen();
    const QRect geometry = pScreen->geometry();
    // The width is that of the whole screen, the height the part that panels leave free, counted
    // from the top of the whole screen. On a screen of 1920 by 1080 at 0, 0 with 1040 free, the
    // dialog goes to (1920 - 571) / 2 = 674 and (1040 - 216) / 2 = 412.
    QCOMPARE(dialog.pos(), QPoint(geometry.left() + (geometry.width() - 571) / 2,
                                  geometry.top() + (pScreen->availableGeometry().height() - 216) / 2));
}

void DialogsTest::pdfDialogAsksAboutTheFileWritten()
{
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir("reports"));
    {
        QReportPdfFileDialog dialog(nullptr, "Export", dir.path(), "PDF (*.pdf)");
        // This is the name field inside Qt's own file dialog. A native dialog of the platform has
        // no such child, so the check that follows also shows that Qt's dialog is in use.
        auto* pName = dialog.findChild<QLineEdit*>("fileNameEdit");
        QVERIFY(pName);
        // A folder's name opens the folder.
        pName->setText("reports");
        dialog.accept();
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(dialog.directory().absolutePath(), QDir(dir.filePath("reports")).absolutePath());
        // Entering the folder changed the dialog's directory; going back makes the next name land
        // in the temporary folder.
        dialog.setDirectory(dir.path());
        // A name with a dot of its own is no PDF's name yet.
        pName->setText("Site 15.12");
        dialog.accept();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        // The ".12" is not taken for a suffix; ".pdf" is added behind it. The caller gets this
        // full name, so it writes the same file that the dialog checked.
        QCOMPARE(dialog.selectedFiles(), QStringList{dir.filePath("Site 15.12.pdf")});
    }

    // That PDF exists: the dialog asks about it before it is replaced, and stays open when the answer is no.
    QFile existing(dir.filePath("Site 15.12.pdf"));
    QVERIFY(existing.open(QIODevice::WriteOnly));
    existing.close();
    QReportPdfFileDialog dialog(nullptr, "Export", dir.path(), "PDF (*.pdf)");
    dialog.findChild<QLineEdit*>("fileNameEdit")->setText("Site 15.12");
    QString sQuestion;
    // accept() opens the question in a loop of its own, in which this timer fires. If no box
    // appears, the text stays empty and the check below fails, where using a null pointer would
    // crash.
    QTimer::singleShot(0, &dialog, [&sQuestion]() {
        auto* pBox = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!pBox)
            return;
        sQuestion = pBox->text();
        pBox->button(QMessageBox::No)->click();
    });
    // Sets a known start value: an accept() that is held back leaves the result alone, so Rejected
    // at the end means that the dialog did not accept.
    dialog.setResult(QDialog::Rejected);
    dialog.accept();
    // The question has to name the file with the added suffix, because that is the one to be
    // replaced and not the text typed.
    QVERIFY2(sQuestion.contains("Site 15.12.pdf"), qPrintable(sQuestion));
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
}

void DialogsTest::pdfDialogRefusesNamesTooLongToReplace_data()
{
    QTest::addColumn<QString>("name"); // as typed
    QTest::addColumn<bool>("bAccepted");
    QTest::newRow("248 bytes with the suffix") << QString(244, 'p') << true;
    QTest::newRow("255 bytes with the suffix") << QString(251, 'p') << true;
    // A suffix typed in capitals counts as one: 249 + 4 = 253 bytes. Adding ".pdf" to it would
    // make 257, and the name would be refused.
    QTest::newRow("253 bytes, suffix typed") << QString(249, 'p') + ".PDF" << true;
    QTest::newRow("256 bytes with the suffix") << QString(252, 'p') << false;
    QTest::newRow("83 Han characters") << QString::fromUtf8("检").repeated(83) << true;
    QTest::newRow("84 Han characters") << QString::fromUtf8("检").repeated(84) << false;
}

void DialogsTest::pdfDialogRefusesNamesTooLongToReplace()
{
    // A name a file may have is taken, and a PDF exported again replaces its file.
    QFETCH(QString, name);
    QFETCH(bool, bAccepted);
    QTemporaryDir dir;
    QReportPdfFileDialog dialog(nullptr, "Export", dir.path(), "PDF (*.pdf)");
    dialog.findChild<QLineEdit*>("fileNameEdit")->setText(name);
    QString sWarning;
    // For a refused name this reads the warning and closes it, so that accept() can return. For an
    // accepted name no warning is expected, and sWarning has to stay empty.
    QTimer::singleShot(0, &dialog, [&sWarning]() {
        if (auto* pBox = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            sWarning = pBox->text();
            pBox->accept();
        }
    });
    dialog.setResult(QDialog::Rejected);
    dialog.accept();
    QCOMPARE(dialog.result(), int(bAccepted ? QDialog::Accepted : QDialog::Rejected));
    QCOMPARE(sWarning, bAccepted ? QString() : QString::fromUtf8("名称过长"));
    if (!bAccepted)
        return;
    // What is accepted is exported, and exported again.
    const auto fDraw = [](QPainter& painter, int) { painter.drawText(10, 10, "x"); };
    // The dialog's answer already holds the suffix, so this is the complete path with up to 255
    // bytes in its last part.
    const QString sPath = dialog.selectedFiles().first();
    QVERIFY(ReportPdfFile::WriteFile(sPath, 1, fDraw));
    // The second run finds the file in place. With a name of 255 bytes nothing can be appended to
    // it for a temporary file, which is where replacing would fail first.
    QVERIFY(ReportPdfFile::WriteFile(sPath, 1, fDraw));
}

void DialogsTest::saveQuestionShownWhole_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("grows");
    QTest::newRow("a short name") << "Hall 4" << false;
    // 81 Han characters and one letter are 244 bytes, a name that can be saved and is yet too wide
    // for one line.
    QTest::newRow("a long Han name") << QString::fromUtf8("检").repeated(81) + "n" << true;
    QTest::newRow("a name wider than a line") << "start_" + QString(300, 'w') + "_end" << true;
}

void DialogsTest::saveQuestionShownWhole()
{
    // The close question names the document whose changes would be lost: every character of it shows.
    QFETCH(QString, name);
    QFETCH(bool, grows);
    const QString sQuestion = QString::fromUtf8("是否保存对“%1”的更改？").arg(name);
    QTipMessageBoxByER box(nullptr);
    box.SetMessageBoxType(2, sQuestion);
    // The box is shown first because the ranges of the scroll bars are settled by the layout of a
    // visible widget.
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    auto* pText = box.findChild<QTextEdit*>("textEditCloseSaveTipByER");
    // The line breaks put in for display are taken out again before the texts are compared.
    QString sShown = pText->toPlainText().remove('\n');
    QString sAsked = sQuestion;
    QCOMPARE(sShown.remove(' '), sAsked.remove(' '));
    // Nothing lies beyond what the text edit shows, and nothing under it covers it.
    QCOMPARE(pText->verticalScrollBar()->maximum(), 0);
    QCOMPARE(pText->horizontalScrollBar()->maximum(), 0);
    // 50 is the text field's height in the form. If it needs 90, the growth is 40: the buttons
    // move from 136 to 176 and the box from 216 to 256.
    const int nGrowth = pText->height() - 50;
    QCOMPARE(nGrowth > 0, grows);
    for (const char* sButton : {"btnCanceCloseSaveTipByER", "btnNoSaveCloseSaveTipByER", "btnYesSaveCloseSaveTipByER"}) {
        QVERIFY(box.findChild<QPushButton*>(sButton)->y() > pText->geometry().bottom());
        QCOMPARE(box.findChild<QPushButton*>(sButton)->y(), 136 + nGrowth);
    }
    QCOMPARE(box.size(), QSize(571, 216 + nGrowth));
    // The object names are spelled this way in the form, "widge" and "btnCance" included;
    // findChild() needs the exact spelling and gives null otherwise.
    QCOMPARE(box.findChild<QWidget*>("widgeCloseSaveTipByER")->size(), box.size());
}

/*
 * Drives the report editor as a user would, by calling its slots, pressing widgets found by object
 * name and answering its message boxes, and then compares what the page map, the page list, the
 * page area, the files on disk and the log say. The helpers at the top build documents, look up
 * widgets and read exported PDFs with the poppler command line tools. A test makes its TempAppDir
 * before its editor, so that files go to the test's own folders and an editor held by a local
 * smart pointer ends before them. A box is answered by a function registered with AnswerNextBox
 * before the action that opens it, because the code after that action already checks the outcome.
 * Tests that let the editor close hold it in a QPointer, which turns null when the editor is
 * deleted.
 */
#include "EditorTest.h"

#include "ElidedLabel.h"
#include "LogCapture.h"
#include "QEditorChartItem.h"
#include "QEditorPhotoItem.h"
#include "QEditorTableItem.h"
#include "QEditorTableItemWidget.h"
#include "QEditorTableWidget.h"
#include "QEditorTextItem.h"
#include "QExportReportListWidget.h"
#include "QExportReportMenuDialog.h"
#include "QReportEditorDialog.h"
#include "QReportFileItemWidget.h"
#include "QReportGraphicsView.h"
#include "QTipMessageBoxByER.h"
#include "ReportControlType.h"
#include "ReportFileCodec.h"
#include "ReportFiles.h"
#include "ReportTestSupport.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTextEdit>
#include <QTranslator>
#include <QVBoxLayout>
#include <QtTest>

#include <cerrno>
#include <cstring>

using namespace ReportTestSupport;

namespace {

QReportEditorDialog* NewEditor(ReportFileType eType = ReportFileKind, const QString& sName = "report")
{
    // The editor has no parent, so the caller owns it. An empty path makes it a new document
    // without a file, and the name serves both as base name and as window title. The index 7 comes
    // back in the close signal, which closeSignalCarriesTheIndex checks.
    auto* pEditor = new QReportEditorDialog(nullptr);
    pEditor->InitDocument(eType, 7, QString(), sName, sName);
    return pEditor;
}

QListWidget* PageList(QReportEditorDialog& editor)
{
    // Found by object name, like the other widgets here. A name changed in the editor's form gives
    // null, and the helpers built on this one use the pointer without a check.
    return editor.findChild<QExportReportListWidget*>("listWidgetFileListByReportEditor");
}

QReportFileItemWidget* Entry(QReportEditorDialog& editor, int nRow)
{
    // Rows count from 0 and pages from 1, so row 2 is the entry of page 3. The row must exist.
    QListWidget* pList = PageList(editor);
    return qobject_cast<QReportFileItemWidget*>(pList->itemWidget(pList->item(nRow)));
}

// The numbers the entries show, in row order.
QVector<int> EntryNumbers(QReportEditorDialog& editor)
{
    QVector<int> numbers;
    for (int i = 0; i < PageList(editor)->count(); ++i)
        numbers.append(Entry(editor, i)->GetIndex());
    return numbers;
}

// The pages in the order the page area shows them.
QVector<QReportGraphicsView*> LaidOutPages(QReportEditorDialog& editor)
{
    // Reads the layout itself and not the map, so that the two can be compared. The layout has to
    // hold page views only: a spacer or another widget would give a null here and make VerifyPages
    // fail.
    auto* pLayout = editor.findChild<QVBoxLayout*>("verticalLayoutRepoetView");
    QVector<QReportGraphicsView*> pages;
    for (int i = 0; i < pLayout->count(); ++i)
        pages.append(qobject_cast<QReportGraphicsView*>(pLayout->itemAt(i)->widget()));
    return pages;
}

// The map and the page area agree, keys 1..n, each page knowing its number.
void VerifyPages(QReportEditorDialog& editor)
{
    // A failing QCOMPARE returns from this helper only. The test is marked as failed, but the
    // calling test function runs on with its next line.
    const QMap<int, QReportGraphicsView*> pages = editor.GetPageMap();
    QVector<int> expected;
    // For three pages this is 1, 2, 3. A QMap gives its keys in ascending order, so a gap or a key
    // left over after an insert, move or delete shows up as a difference.
    for (int i = 1; i <= pages.size(); ++i)
        expected.append(i);
    QCOMPARE(pages.keys().toVector(), expected);
    QCOMPARE(EntryNumbers(editor), expected);
    QCOMPARE(LaidOutPages(editor), pages.values().toVector());
    for (auto it = pages.cbegin(); it != pages.cend(); ++it)
        QCOMPARE(it.value()->GetIndex(), it.key());
}

void ClickEntry(QReportEditorDialog& editor, int nRow)
{
    // Setting the row only moves the list's own selection. The slot is called as well, as after a
    // real click, so that the editor takes the page as its current one. Page actions work on that
    // page, so the tests call this before them.
    PageList(editor)->setCurrentRow(nRow);
    editor.slot_listWidgetFileListByReportEditor_itemClicked(PageList(editor)->item(nRow));
}

// A document of n pages, page k holding k - 1 body texts so that the pages can be told apart.
QReportEditorDialog* EditorWithPages(int nPages)
{
    QReportEditorDialog* pEditor = NewEditor();
    // A page is added after the clicked one, so clicking the last entry each time builds the
    // document in order. For three pages, row 0 is clicked and page 2 added, then row 1 and page
    // 3.
    for (int i = 2; i <= nPages; ++i) {
        ClickEntry(*pEditor, i - 2);
        pEditor->on_btnAddNewBytToolBar_clicked();
    }
    // The texts go in once all pages exist, by the final page number. Page 3 gets the elements 301
    // and 302, page 2 gets 201 and page 1 none, so both the count and the numbers tell the pages
    // apart.
    for (int n = 2; n <= nPages; ++n) {
        for (int k = 1; k < n; ++k)
            pEditor->GetPageMap().value(n)->AddBodyText(100 * n + k);
    }
    return pEditor;
}

QPushButton* Button(QReportEditorDialog& editor, const char* sName)
{
    return editor.findChild<QPushButton*>(sName);
}

// The texts of the document's text elements, page after page in layout order.
QStringList TextsInOrder(QReportEditorDialog& editor)
{
    QStringList texts;
    // The map is walked in key order, which is page order. Elements that are not texts are passed
    // over by the cast. The heading of page 1 is not among a page's controls, so it does not
    // appear in the list.
    for (QReportGraphicsView* pPage : editor.GetPageMap()) {
        for (const ControlPositionInfo& info : pPage->GetControls()) {
            if (auto* pText = qobject_cast<QEditorTextItem*>(info.pElement))
                texts.append(pText->GetText());
        }
    }
    return texts;
}

// The text element numbered nIndex, wherever it is.
QEditorTextItem* TextNumbered(QReportEditorDialog& editor, int nIndex)
{
    // Searches all pages because an overflow may have moved the element away from the page it was
    // added to. Null comes back when no element has the number and also when the one that has it
    // is not a text.
    for (QReportGraphicsView* pPage : editor.GetPageMap()) {
        for (const ControlPositionInfo& info : pPage->GetControls()) {
            if (info.nIndex == nIndex)
                return qobject_cast<QEditorTextItem*>(info.pElement);
        }
    }
    return nullptr;
}

// The number of A4 pages pdfinfo finds in the file; -1 when it cannot read it or a page is not A4.
int PdfPageCount(const QString& sPath)
{
    QProcess info;
    info.start("pdfinfo", {sPath});
    // waitForFinished is false too when the program cannot be started, so a machine without
    // pdfinfo gives -1, like a broken file. A comparison with a page count then fails instead of
    // passing by accident.
    if (!info.waitForFinished(60000) || info.exitCode() != 0)
        return -1;
    const QString sInfo = QString::fromUtf8(info.readAllStandardOutput());
    // The multiline option lets ^ and $ match at each line of the output, so a line such as
    // "Pages:   2" is found anywhere in it and 2 is captured.
    const QRegularExpressionMatch pages =
        QRegularExpression("^Pages:\\s+(\\d+)$", QRegularExpression::MultilineOption).match(sInfo);
    if (!pages.hasMatch() || !sInfo.contains(QRegularExpression("^Page size:.*\\(A4\\)$",
                                                                 QRegularExpression::MultilineOption)))
        return -1;
    return pages.captured(1).toInt();
}

// The pages pdftoppm renders from the file, in page order.
QVector<QImage> RenderedPdfPages(const QString& sPath, const QString& sFolder)
{
    QProcess render;
    // At 20 dots per inch an A4 page becomes a picture of about 165 by 234 pixels. That is enough
    // to look for a patch of colour and keeps the pixel by pixel search short.
    render.start("pdftoppm", {"-r", "20", "-png", sPath, sFolder + "/page"});
    QVector<QImage> pages;
    if (!render.waitForFinished(120000) || render.exitCode() != 0)
        return pages;
    // pdftoppm pads the page numbers to equal width, so sorting by name gives page order. The
    // folder must not hold other files named like these, since they would be counted as pages.
    const QFileInfoList files = QDir(sFolder).entryInfoList({"page-*.png"}, QDir::Files, QDir::Name);
    for (const QFileInfo& file : files)
        pages.append(QImage(file.filePath()));
    return pages;
}

// The text pdftotext reads from the file, its runs of white space made single blanks; empty when it fails.
QString PdfText(const QString& sPath)
{
    QProcess text;
    // The last argument sends the text to standard output instead of a file. The encoding is named
    // so that it agrees with the decoding below, which the umlauts and other letters beyond ASCII
    // depend on.
    text.start("pdftotext", {"-enc", "UTF-8", sPath, "-"});
    if (!text.waitForFinished(60000) || text.exitCode() != 0)
        return QString();
    return QString::fromUtf8(text.readAllStandardOutput()).simplified();
}

// A new document shown, with an element added by the user: a document with changes.
QPointer<QReportEditorDialog> ShownChangedEditor(const QString& sName)
{
    // The QPointer turns null when the editor deletes itself on closing, so a test can ask whether
    // it is gone without touching a dead object. If the test keeps it open, the test has to delete
    // it.
    QPointer<QReportEditorDialog> pEditor = NewEditor(ReportFileKind, sName);
    pEditor->show();
    // A failure here is only a warning, because a helper that returns a value cannot use the
    // QVERIFY macros. The callers therefore check HasChanges themselves before they go on.
    if (!QTest::qWaitForWindowExposed(pEditor.data()) || !pEditor->AddElement(BodyTextControl))
        qWarning() << "the editor is not shown with a change";
    return pEditor;
}

// Whether the picture holds the photos' orange.
bool ShowsOrange(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor colour = image.pixelColor(x, y);
            // The tests fill photos with red 200, green 80, blue 20, which passes with room on
            // each side for the blending that scaling brings. White paper fails on green and blue,
            // black text on red.
            if (colour.red() > 150 && colour.green() < 130 && colour.blue() < 80)
                return true;
        }
    }
    return false;
}

} // namespace

void EditorTest::initTestCase()
{
    // Qt Test calls this slot once before the first test. The set-up itself is the shared function
    // of the support code, whose name differs from the slot's in its first letter only.
    InitTestCase();
}

void EditorTest::newDocument()
{
    TempAppDir app;
    std::unique_ptr<QReportEditorDialog> pEditor(NewEditor(ReportFileKind, "Boiler room"));
    // A new document is never empty: it starts with page 1, which is already current, has a
    // thumbnail in its entry and cannot be deleted. Building that page must not count as a change,
    // or closing an untouched document would ask about saving.
    QCOMPARE(pEditor->GetPageMap().size(), 1);
    VerifyPages(*pEditor);
    QVERIFY(pEditor->IsNewDocument());
    QVERIFY(!pEditor->HasChanges());
    QCOMPARE(pEditor->GetCurrentPageNumber(), 1);
    QCOMPARE(pEditor->GetCurrentPageItem(), PageList(*pEditor)->item(0));
    QVERIFY(!Button(*pEditor, "btnDeleteBytToolBar")->isEnabled());
    QCOMPARE(pEditor->windowTitle(), QString("Boiler room"));
    QCOMPARE(pEditor->findChild<QLabel*>("labelReportEditorTitle")->text(), QString("Boiler room"));
    QVERIFY(!Entry(*pEditor, 0)->GetPixmap().isNull());
    QCOMPARE(pEditor->findChild<QStackedWidget*>("swAttributeByReportEditor")->currentIndex(), 0);
    QVERIFY(!Button(*pEditor, "btnDeleteByAttribute")->isVisible());
    // The title a new document starts with is 19 characters long. Another default text, or a
    // translation of it, changes this count.
    QCOMPARE(pEditor->findChild<QLabel*>("labelTitleCountByTitleSetting")->text(), QString("19/500"));
    // Changes made while the document is built count; changes by the user do.
    pEditor->GetPageMap().value(1)->GetTitleItem()->GetEditor()->setPlainText("changed");
    QVERIFY(pEditor->HasChanges());
}

void EditorTest::pagesStandOneUnderAnother()
{
    TempAppDir app;
    // Pages made before the window is first shown.
    std::unique_ptr<QReportEditorDialog> pEditor(EditorWithPages(3));
    // The size is set before the window is shown, and the positions are read only once it is
    // exposed, because a layout gives its widgets their final places no earlier than that.
    pEditor->resize(1620, 1024);
    pEditor->show();
    QVERIFY(QTest::qWaitForWindowExposed(pEditor.get()));
    const QVector<QReportGraphicsView*> pages = LaidOutPages(*pEditor);
    // The first page starts 40 pixels down and each following one 20 pixels below the end of the
    // one before. The loop takes the heights from the pages, so it holds for any page height.
    QCOMPARE(pages.first()->y(), 40);
    for (int i = 1; i < pages.size(); ++i)
        QCOMPARE(pages[i]->y(), pages[i - 1]->y() + pages[i - 1]->height() + 20);
    // And one added afterwards.
    ClickEntry(*pEditor, 2);
    pEditor->on_btnAddNewBytToolBar_clicked();
    // Here the height is written out: with pages 857 high, the fourth page starts at 40 + 3 * 877
    // = 2671. The layout moves the new page in a later turn of the event loop, so the check is
    // repeated until it holds.
    QTRY_COMPARE(LaidOutPages(*pEditor).last()->y(), 40 + 3 * (857 + 20));
}

void EditorTest::addAfterPageTwoOfFour()
{
    TempAppDir app;
    std::unique_ptr<QReportEditorDialog> pEditor(EditorWithPages(4));
    VerifyPages(*pEditor);
    // The views are remembered as pointers. After the insert the same objects must stand under the
    // keys 4 and 5, which shows that pages are renumbered and not rebuilt.
    QReportGraphicsView* pOldThree = pEditor->GetPageMap().value(3);
    QReportGraphicsView* pOldFour = pEditor->GetPageMap().value(4);

    // Row 1 is page 2, so the new, empty page takes number 3.
    ClickEntry(*pEditor, 1);
    pEditor->on_btnAddNewBytToolBar_clicked();

    VerifyPages(*pEditor);
    QCOMPARE(pEditor->GetPageMap().size(), 5);
    QVERIFY(pEditor->GetPageMap().value(3)->GetControls().isEmpty());
    QCOMPARE(pEditor->GetPageMap().value(4), pOldThree);
    QCOMPARE(pEditor->GetPageMap().value(5), pOldFour);
    QVERIFY(!Entry(*pEditor, 2)->GetPixmap().isNull());
    QVERIFY(Button(*pEditor, "btnDeleteBytToolBar")->isEnabled());
    QVERIFY(pEditor->HasChanges());
    // The page menu's "Add Page" does the same.
    ClickEntry(*pEditor, 4);
    pEditor->slot_createPageFile();
    VerifyPages(*pEditor);
    QCOMPARE(pEditor->GetPageMap().size(), 6);
}

void EditorTest::copyPage()
{
    TempAppDir app;
    std::unique_ptr<QReportEditorDialog> pEditor(EditorWithPages(3));
    QReportGraphicsView* pTwo = pEditor->GetPageMap().value(2);
    // Page 2 now holds its text 201 and photo 50. The record's photo index 3 is the mark by which
    // its copy is recognised later.
    pTwo->AddIrPhoto(50);
    auto* pPhoto = qobject_cast<QEditorPhotoItem*>(pTwo->GetControls().last().pElement);
    ReportPhotoInfo photo;
    photo.nPhotoIndex = 3;
    photo.pElement = pPhoto;
    // The map is taken as a copy, extended and set back. Changing the copy alone would leave the
    // editor's records as they were.
    auto photos = pEditor->GetPhotoInfoMap();
    photos.insert(pPhoto, photo);
    pEditor->SetPhotoInfoMap(photos);
    // The counter is the number the next element will get. The first copied element must therefore
    // have exactly this number, and with two elements copied the counter ends two higher, so no
    // number is used twice.
    const int nCounter = pEditor->GetElementCounter();

    ClickEntry(*pEditor, 1);
    pEditor->slot_createACopyFolder();

    VerifyPages(*pEditor);
    QReportGraphicsView* pCopy = pEditor->GetPageMap().value(3);
    QCOMPARE(pCopy->GetControls().size(), pTwo->GetControls().size());
    QCOMPARE(pCopy->GetControls().first().nIndex, nCounter);
    QCOMPARE(pEditor->GetElementCounter(), nCounter + pTwo->GetControls().size());
    // One record belongs to the original photo and one to its copy, each under its own element.
    // Were the copy's record missing, the copied photo would lose its link to the photo it shows.
    QCOMPARE(pEditor->GetPhotoInfoMap().size(), 2);
    QCOMPARE(pEditor->GetPhotoInfoMap().value(pCopy->GetControls().last().pElement).nPhotoIndex, 3);
}

void EditorTest::moveUp()
{
    TempAppDir app;
    std::unique_ptr<QReportEditorDialog> pEditor(EditorWithPages(4));
    QReportGraphicsView* pTwo = pEditor->GetPageMap().value(2);
    QReportGraphicsView* pThree = pEditor->GetPageMap().value(3);
    // A cache key names the picture data of a pixmap, so equal keys mean the same picture without
    // comparing pixels. The thumbnails have to travel with their pages when two entries trade
    // places.
    const qint64 twoThumbnail = Entry(*pEditor, 1)->GetPixmap().cacheKey();
    const qint64 threeThumbnail = Entry(*pEditor, 2)->GetPixmap().cacheKey();

    ClickEntry(*pEditor, 2);
    pEditor->slot_upFile();

    VerifyPages(*pEditor);
    QCOMPARE(pEditor->GetPageMap().value(2), pThree);
    QCOMPARE(pEditor->GetPageMap().value(3), pTwo);
    // The numbers belong to the rows and not to the pages: after the swap they still read 1 to 4,
    // while views and thumbnails have changed places.
    QCOMPARE(EntryNumbers(*pEditor), QVector<int>({1, 2, 3, 4}));
    QCOMPARE(Entry(*pEditor, 1)->GetPixmap().cacheKey(), threeThumbnail);
    QCOMPARE(Entry(*pEditor, 2)->GetPixmap().cacheKey(), twoThumbnail);
    QCOMPARE(pEditor->GetCurrentPageItem(), PageList(*pEditor)->item(1));

    // Down moves it back.
    pEditor->slot_downFile();
    // No click is needed before moving down, because the current entry has followed the moved page
    // to row 1. A current entry left at row 2 would send the wrong page down.
    QCOMPARE(pEditor->GetPageMap().value(2), pTwo);
    VerifyPages(*pEditor);
}

void EditorTest::deletePageTwoOfThree()
{
    TempAppDir app;
    std::unique_ptr<QReportEditorDialog> pEditor(EditorWithPages(3));
    QReportGraphicsView* pTwo = pEditor->GetPageMap().value(2);
    QReportGraphicsView* pThree = pEditor->GetPageMap().value(3);
    pTwo->AddIrPhoto(60);
    pTwo->AddVlPhoto(61);
    pThree->AddIrPhoto(62);
    // Taken before the delete, in the order the elements were added: at 0 the text 201, at 1 the
    // infrared photo 60, at 2 the visible light photo 61.
    const QVector<ControlPositionInfo> two = pTwo->GetControls();
    QMap<QWKGraphicsProxyWidget*, ReportPhotoInfo> photos;
    // One photo record belongs to page 2 and one to page 3, and the only image record to page 2.
    // After the delete just the record of page 3 may remain, since the keys are pointers to
    // elements and those of page 2 are gone.
    photos.insert(two.at(1).pElement, ReportPhotoInfo());
    photos.insert(pThree->GetControls().last().pElement, ReportPhotoInfo());
    QMap<QWKGraphicsProxyWidget*, ReportImageInfo> images;
    images.insert(two.at(2).pElement, ReportImageInfo());
    pEditor->SetPhotoInfoMap(photos);
    pEditor->SetImageInfoMap(images);

    ClickEntry(*pEditor, 1);
    pEditor->on_btnDeleteBytToolBar_clicked();

    VerifyPages(*pEditor);
    QCOMPARE(pEditor->GetPageMap().size(), 2);
    QCOMPARE(pEditor->GetPageMap().value(2), pThree);
    // The old page 3 has moved up into row 1, so the current entry stays in the same row and shows
    // the page that followed the deleted one.
    QCOMPARE(pEditor->GetCurrentPageItem(), PageList(*pEditor)->item(1));
    QCOMPARE(pEditor->GetPhotoInfoMap().keys(), QList<QWKGraphicsProxyWidget*>({pThree->GetControls().last().pElement}));
    QVERIFY(pEditor->GetImageInfoMap().isEmpty());
    // The pages answer for the records as well as the editor, so the deleted elements have to
    // vanish from each page's maps too. A record left in one of them would hold a pointer to an
    // element that no longer exists.
    for (QReportGraphicsView* pPage : pEditor->GetPageMap()) {
        QCOMPARE(pPage->GetPhotoInfoMap().keys(), pEditor->GetPhotoInfoMap().keys());
        QVERIFY(pPage->GetImageInfoMap().isEmpty());
    }
    QVERIFY(pEditor->HasChanges());

    // Page 1 is never deleted by the button.
    ClickEntry(*pEditor, 0);
    QVERIFY(!Button(*pEditor, "btnDeleteBytToolBar")->isEnabled());
    // Calling the slot goes round the disabled button. The slot has to refuse page 1 by itself, so
    // the count stays at 2.
    pEditor->on_btnDeleteBytToolBar_clicked();
    QCOMPARE(pEditor->GetPageMap().size(), 2);
}

void EditorTest::deleteTheLastPage()
{
    TempAppDir app;
    std::unique_ptr<QReportEditorDialog> pEditor(EditorWithPages(3));
    ClickEntry(*pEditor, 2);
    pEditor->slot_deleteFile();
    VerifyPages(*pEditor);
    QCOMPARE(pEditor->GetPageMap().size(), 2);
    // No page follows the deleted one, so the page before it becomes current, at row 1. The
    // editor's current item and the list's current row are asked separately, because they are two
    // states that must agree.
    QCOMPARE(pEditor->GetCurrentPageItem(), PageList(*pEditor)->item(1));
    QCOMPARE(PageList(*pEditor)->currentRow(), 1);
}

void EditorTest::deletingAPageForgetsItsSelection()
{
    TempAppDir app;
    std::unique_ptr<QReportEditorDialog> pEditor(EditorWithPages(2));
    // isVisible is true only for a widget whose window is shown too, so without this the check
    // that the delete button appears could not pass.
    pEditor->show();
    QWKGraphicsProxyWidget* pElement = pEditor->GetPageMap().value(2)->GetControls().first().pElement;
    pEditor->slot_setSelectCtrl(2, pElement);
    QCOMPARE(pEditor->GetSelectedItem(), pElement);
    QVERIFY(Button(*pEditor, "btnDeleteByAttribute")->isVisible());

    ClickEntry(*pEditor, 1);
    pEditor->on_btnDeleteBytToolBar_clicked();
    // The selection is a pointer to an element of the deleted page. It has to be cleared along
    // with the page, and the attribute panel goes back to page 0, as for a new document.
    QCOMPARE(pEditor->GetSelectedItem(), nullptr);
    QVERIFY(!Button(*pEditor, "btnDeleteByAttribute")->isVisible());
    QCOMPARE(pEditor->findChild<QStackedWidget*>("swAttributeByReportEditor")->currentIndex(), 0);
}

void EditorTest::pageLimit()
{
    TempAppDir app;
    std::unique_ptr<QReportEditorDialog> pEditor(NewEditor());
    // The document starts with one page, so 49 of the 60 presses add a page and the last 11 do
    // nothing.
    for (int i = 0; i < 60; ++i)
        pEditor->on_btnAddNewBytToolBar_clicked();
    QCOMPARE(pEditor->GetPageMap().size(), 50);
    // Tried again from a page in the middle, because the page menu's add and copy are separate
    // ways to a new page and must keep to the same limit.
    ClickEntry(*pEditor, 10);
    pEditor->slot_createPageFile();
    pEditor->slot_createACopyFolder();
    QCOMPARE(pEditor->GetPageMap().size(), 50);
    VerifyPages(*pEditor);
}

void EditorTest::pageMenuRows_data()
{
    QTest::addColumn<int>("pages");
    QTest::addColumn<int>("row");
    // One flag for each row of the menu, from the top, true for a hidden row. The first row shows
    // from page 3 on, the second for pages between page 1 and the last one, and the fifth from
    // page 2 on. The third and fourth are there for every page.
    QTest::addColumn<QVector<bool>>("hidden");
    QTest::newRow("page 1 of 1") << 1 << 0 << QVector<bool>{true, true, false, false, true};
    QTest::newRow("page 1 of 3") << 3 << 0 << QVector<bool>{true, true, false, false, true};
    QTest::newRow("page 2 of 2") << 2 << 1 << QVector<bool>{true, true, false, false, false};
    QTest::newRow("page 2 of 3") << 3 << 1 << QVector<bool>{true, false, false, false, false};
    QTest::newRow("page 3 of 3") << 3 << 2 << QVector<bool>{false, true, false, false, false};
    QTest::newRow("page 3 of 4") << 4 << 2 << QVector<bool>{false, false, false, false, false};
}

void EditorTest::pageMenuRows()
{
    QFETCH(int, pages);
    QFETCH(int, row);
    QFETCH(QVector<bool>, hidden);
    TempAppDir app;
    std::unique_ptr<QReportEditorDialog> pEditor(EditorWithPages(pages));
    pEditor->show();
    QListWidget* pList = PageList(*pEditor);
    // The slot takes a point in the list's viewport and finds the entry below it. visualItemRect
    // uses the same coordinates, so the middle of the entry's rectangle stands for the pointer.
    pEditor->slot_listWidgetFileListByReportEditor_itemRightClicked(pList->visualItemRect(pList->item(row)).center());

    auto* pMenu = pEditor->findChild<QExportReportMenuDialog*>();
    QVERIFY(pMenu->isVisible());
    auto* pRows = pMenu->findChild<QListWidget*>("listWidgetExportReportMenu");
    QVector<bool> shown;
    for (int i = 0; i < pRows->count(); ++i)
        shown.append(pRows->item(i)->isHidden());
    QCOMPARE(shown, hidden);
    // The right click also makes the entry current, so the menu's actions apply to the page it was
    // opened on.
    QCOMPARE(pEditor->GetCurrentPageItem(), pList->item(row));

    // A second right click closes the menu.
    pEditor->slot_listWidgetFileListByReportEditor_itemRightClicked(pList->visualItemRect(pList->item(row)).center());
    QVERIFY(!pMenu->isVisible());
}

void EditorTest::cascadeOverTwoPages()
{
    TempAppDir app;
    std::unique_ptr<QReportEditorDialog> pEditor(NewEditor());
    // Twelve photos that no longer fit page 1 arrive at once: page 2 keeps six and hands six to page 3.
    QReportGraphicsView scratch(nullptr, 5, false);
    QVector<ControlPositionInfo> controls;
    for (int i = 1; i <= 12; ++i) {
        scratch.AddIrPhoto(i);
        // The control's data is copied before the element is taken off the scratch page. Once
        // detached, the element no longer belongs to a page that ends with this test and can be
        // handed to the editor.
        ControlPositionInfo info = scratch.GetControls().last();
        scratch.DetachControl(info);
        controls.append(info);
    }

    // The first argument is the page that ran over, so the photos go to the page after it. No such
    // page exists yet and the editor makes it. Photos 1 to 6 stay there, and 7 to 12 move on to
    // another new page, whose first element is therefore number 7.
    pEditor->slot_setExceededControls(1, controls);

    VerifyPages(*pEditor);
    QCOMPARE(pEditor->GetPageMap().size(), 3);
    QCOMPARE(pEditor->GetPageMap().value(2)->GetControls().size(), 6);
    QCOMPARE(pEditor->GetPageMap().value(3)->GetControls().size(), 6);
    QCOMPARE(pEditor->GetPageMap().value(3)->GetControls().first().nIndex, 7);
    // The outer hand-off finishes last: the first new page ends current.
    QCOMPARE(pEditor->GetCurrentPageNumber(), 2);
    QCOMPARE(pEditor->GetCurrentPageItem(), PageList(*pEditor)->item(1));
    QCOMPARE(PageList(*pEditor)->currentRow(), 1);
    QVERIFY(pEditor->HasChanges());
}

// A report of three pages into which the user types a hundred body texts of 2,000 characters: the overflow cascade
// spreads them over a page each, far beyond the pages the user's own page actions make. Saved, the report reads back
// whole: every page and every text in its place, and nothing told as read in part.
void EditorTest::overflowBeyondTheUsersPagesReadsBackWhole()
{
    constexpr int kTexts = 100;
    TempAppDir app;
    QObject guard; // ends the answers still waiting
    std::unique_ptr<QReportEditorDialog> pEditor(NewEditor(ReportFileKind, "Long"));
    pEditor->show();
    QVERIFY(QTest::qWaitForWindowExposed(pEditor.get()));
    pEditor->on_btnAddNewBytToolBar_clicked();
    pEditor->on_btnAddNewBytToolBar_clicked();
    ClickEntry(*pEditor, 0);
    auto* pBodyTile = pEditor->findChild<QWidget*>("widgetBodyByText");
    for (int i = 0; i < kTexts; ++i) {
        // Read before the press, since this is the number the press gives to the new element. By
        // it the text is found again even if the overflow has put it on another page.
        const int nIndex = pEditor->GetElementCounter();
        QTest::mousePress(pBodyTile, Qt::LeftButton);
        QEditorTextItem* pText = TextNumbered(*pEditor, nIndex);
        QVERIFY(pText);
        // The prefix is ten characters long, as in "Text 007: ", and the words fill the rest up to
        // 2,000. The padded number makes each text different, so a lost, doubled or misplaced one
        // shows in the comparison.
        pText->GetEditor()->setPlainText(QString("Text %1: ").arg(i, 3, 10, QChar('0')) + Words(2000 - 10));
        QCOMPARE(pText->GetText().size(), 2000);
    }
    VerifyPages(*pEditor);
    const int nPages = pEditor->GetPageMap().size();
    // The test has a meaning only if the overflow really went past the limit for the user's own
    // page actions. If pages come to hold more text, more texts are needed here.
    QVERIFY2(nPages > QReportEditorDialog::kPageLimit, qPrintable(QString("%1 pages").arg(nPages)));
    const QStringList written = TextsInOrder(*pEditor);
    QCOMPARE(written.size(), kTexts);

    AnswerNextBox(&guard, [](QTipMessageBoxByER& box) { AnswerName(box, "Long"); });
    Button(*pEditor, "btnExportFileBySave")->click();
    QCOMPARE(NoticeText(*pEditor), QString::fromUtf8("保存成功"));
    // The writing editor is gone before the file is read, so the reader's pages can come only from
    // the file. The log is captured from here on, so that it holds the messages of the reading
    // alone.
    pEditor.reset();

    LogCapture log;
    std::unique_ptr<QReportEditorDialog> pReader(new QReportEditorDialog(nullptr));
    pReader->InitDocument(ReportFileKind, 8, ReportFiles::DocumentPath(ReportFileKind, "Long"), "Long", "Long.tpr");
    QVERIFY(ReadWhole(*pReader));
    QCOMPARE(NoticeText(*pReader), QString());
    QCOMPARE(log.Texts().filter("read in part"), QStringList());
    VerifyPages(*pReader);
    QCOMPARE(pReader->GetPageMap().size(), nPages);
    QCOMPARE(TextsInOrder(*pReader), written);
    QVERIFY(!pReader->HasChanges());
}

// A report holds at most the elements that the pages of the user's page actions hold, and its reader reads that many:
// the element panel adds none beyond them and says so.
void EditorTest::noElementBeyondWhatAReportHolds()
{
    TempAppDir app;
    ReportFileCodec::DocumentRecord document;
    int nIndex = 0;
    // The file is written by the codec directly, without an editor, with every page as full as it
    // may be. The numbers run on across the pages from 1, so no two elements share one, while
    // position and size are the same for all.
    for (int nPage = 1; nPage <= ReportFileCodec::kMaxPages; ++nPage) {
        ReportFileCodec::PageRecord page;
        page.nNumber = nPage;
        for (int i = 0; i < ReportPageGeometry::kMaxPageControls; ++i) {
            ReportFileCodec::ControlRecord control;
            control.nIndex = ++nIndex;
            control.nType = TitleControl;
            control.pos = QPointF(46, 40);
            control.size = QSizeF(516, 42);
            page.controls.append(control);
        }
        document.pages.append(page);
    }
    const QString sPath = ReportFiles::DocumentPath(ReportFileKind, "Full");
    QFile file(sPath);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(ReportFileCodec::Write(document, ReportFileKind));
    // Closing writes out what is still buffered. The editor opens the file by its path and would
    // otherwise read only a part of it.
    file.close();

    LogCapture log;
    std::unique_ptr<QReportEditorDialog> pEditor(new QReportEditorDialog(nullptr));
    pEditor->InitDocument(ReportFileKind, 9, sPath, "Full", "Full.tpr");
    pEditor->show();
    QVERIFY(ReadWhole(*pEditor));
    QCOMPARE(NoticeText(*pEditor), QString());
    QCOMPARE(log.Texts().filter("read in part"), QStringList());
    // The pages times the elements of a page must equal the editor's limit. If one of the
    // constants changes alone, either the file is read in part or there is still room for another
    // element.
    QCOMPARE(pEditor->ElementCount(), QReportEditorDialog::kElementLimit);

    ClickEntry(*pEditor, 0);
    // The panel's tile and the photo button are two ways to add an element, and both have to be
    // refused. A refused element is not a change, so HasChanges stays false.
    QTest::mousePress(pEditor->findChild<QWidget*>("widgetBodyByText"), Qt::LeftButton);
    pEditor->on_btnIRPhotoByImage_clicked();
    QCOMPARE(pEditor->ElementCount(), QReportEditorDialog::kElementLimit);
    QCOMPARE(NoticeText(*pEditor), QString::fromUtf8("报告最多可含2000个元素"));
    QVERIFY(!pEditor->HasChanges());
}

void EditorTest::removeLastEmptyPage()
{
    TempAppDir app;
    std::unique_ptr<QReportEditorDialog> pEditor(EditorWithPages(3));
    pEditor->RemoveLastEmptyPage(); // page 3 holds controls
    QCOMPARE(pEditor->GetPageMap().size(), 3);
    ClickEntry(*pEditor, 1);
    pEditor->on_btnAddNewBytToolBar_clicked(); // an empty page 3; the old one becomes 4
    ClickEntry(*pEditor, 3);
    // Deleting page 4, the one with texts, leaves the empty page 3 at the end. Only then is there
    // something to remove, and the count goes from 3 to 2.
    pEditor->slot_deleteFile();
    QCOMPARE(pEditor->GetPageMap().size(), 3);
    pEditor->RemoveLastEmptyPage();
    QCOMPARE(pEditor->GetPageMap().size(), 2);
    QCOMPARE(EntryNumbers(*pEditor), QVector<int>({1, 2}));
}

void EditorTest::titleCutBeforeTheCursor()
{
    TempAppDir app;
    std::unique_ptr<QReportEditorDialog> pEditor(NewEditor());
    auto* pTitle = pEditor->findChild<QTextEdit*>("textEditTitleByTitleSetting");
    pTitle->setPlainText(QString(400, 'a'));
    QTextCursor cursor = pTitle->textCursor();
    cursor.setPosition(100);
    pTitle->setTextCursor(cursor);
    // 400 characters and 200 inserted make 600, which is 100 too many. The cut takes the 100 just
    // before the cursor, which are the C's, so the B's and the old text behind the cursor stay.
    // The cursor ends after the B's, at 200.
    pTitle->insertPlainText(QString(100, 'B') + QString(100, 'C'));

    const QString sExpected = QString(100, 'a') + QString(100, 'B') + QString(300, 'a');
    QCOMPARE(pTitle->toPlainText(), sExpected);
    QCOMPARE(pTitle->textCursor().position(), 200);
    QCOMPARE(pEditor->findChild<QLabel*>("labelTitleCountByTitleSetting")->text(), QString("500/500"));
    // The heading on page 1 must get the shortened text and not the 600 characters the field held
    // for a moment.
    QCOMPARE(pEditor->GetPageMap().value(1)->GetTitleItem()->GetText(), sExpected);
}

void EditorTest::titleFromThePage()
{
    TempAppDir app;
    std::unique_ptr<QReportEditorDialog> pEditor(NewEditor());
    QEditorTextItem* pHeaderTitle = pEditor->GetPageMap().value(1)->GetTitleItem();
    QSignalSpy pageText(pEditor->GetPageMap().value(1), &QReportGraphicsView::signal_textChanged);
    pHeaderTitle->GetEditor()->setPlainText("Inspection, hall 4");
    // Exactly one signal: the title field takes over the page's text, but must not write it back
    // to the page, or the two would answer each other's changes.
    QCOMPARE(pageText.count(), 1);
    QCOMPARE(pEditor->findChild<QTextEdit*>("textEditTitleByTitleSetting")->toPlainText(), QString("Inspection, hall 4"));
    QCOMPARE(pEditor->findChild<QLabel*>("labelTitleCountByTitleSetting")->text(), QString("18/500"));
    QCOMPARE(pHeaderTitle->GetText(), QString("Inspection, hall 4"));
}

void EditorTest::firstSaveAsksForAName()
{
    TempAppDir app;
    QObject guard; // ends the answers still waiting
    std::unique_ptr<QReportEditorDialog> pEditor(NewEditor(ReportFileKind, "Untitled"));
    pEditor->show();
    pEditor->GetPageMap().value(1)->AddBodyText(1);
    pEditor->GetPageMap().value(1)->GetTitleItem()->GetEditor()->setPlainText("changed");
    // Counts how often the editor asks for the file list to be renewed. It has to be once for each
    // successful save, whether or not a name was asked.
    QSignalSpy listed(pEditor.get(), &QReportEditorDialog::signal_updateFileList);
    QString sPreset;
    AnswerNextBox(&guard, [&sPreset](QTipMessageBoxByER& box) {
        // The preset is read inside the answer, while the box is open. The name is then typed with
        // blanks around it, and the file names below show that they are trimmed to "Hall 4".
        sPreset = box.GetSaveAsText();
        AnswerName(box, "  Hall 4 ");
    });
    Button(*pEditor, "btnExportFileBySave")->click();

    QCOMPARE(sPreset, QString("Untitled"));
    QVERIFY(QFile::exists(app.ReportFolder() + "/Hall 4.tpr"));
    QVERIFY(QFile::exists(app.ReportFolder() + "/Hall 4.jpg"));
    QVERIFY(!pEditor->IsNewDocument());
    QVERIFY(!pEditor->HasChanges());
    QCOMPARE(pEditor->GetBaseName(), QString("Hall 4"));
    QCOMPARE(pEditor->windowTitle(), QString("Hall 4"));
    QCOMPARE(listed.count(), 1);
    QCOMPARE(NoticeText(*pEditor), QString::fromUtf8("保存成功"));

    // The next save writes the same file without asking.
    pEditor->GetPageMap().value(1)->GetTitleItem()->GetEditor()->setPlainText("again");
    Button(*pEditor, "btnExportFileBySave")->click();
    QCOMPARE(listed.count(), 2);
    QVERIFY(!pEditor->HasChanges());
}

void EditorTest::existingNameRefused()
{
    TempAppDir app;
    QObject guard; // ends the answers still waiting
    QFile existing(app.TemplateFolder() + "/Taken.tpt");
    QVERIFY(existing.open(QIODevice::WriteOnly));
    // The content only has to be recognisable. After the refused save it must still be these two
    // bytes, which shows that the file was not touched.
    existing.write("{}");
    existing.close();
    std::unique_ptr<QReportEditorDialog> pEditor(NewEditor(TemplateFileKind, "Taken"));
    pEditor->show();

    AnswerNextBox(&guard, [](QTipMessageBoxByER& box) { AnswerName(box, "Taken"); });
    Button(*pEditor, "btnExportFileBySave")->click();
    QCOMPARE(NoticeText(*pEditor), QString::fromUtf8("已存在相同的名称，请更换名称"));
    // The refusal leaves the document without a file, which is why the next save has to ask for a
    // name again.
    QVERIFY(pEditor->IsNewDocument());
    QFile check(app.TemplateFolder() + "/Taken.tpt");
    QVERIFY(check.open(QIODevice::ReadOnly));
    QCOMPARE(check.readAll(), QByteArray("{}"));

    // Asked again on the next save.
    bool bAsked = false;
    AnswerNextBox(&guard, [&bAsked](QTipMessageBoxByER& box) {
        bAsked = true;
        AnswerName(box, "Fresh");
    });
    Button(*pEditor, "btnExportFileBySave")->click();
    QVERIFY(bAsked);
    QVERIFY(QFile::exists(app.TemplateFolder() + "/Fresh.tpt"));
    QVERIFY(!pEditor->IsNewDocument());
}

void EditorTest::nameNoFileCanHaveRefused()
{
    TempAppDir app;
    QObject guard; // ends the answers still waiting
    std::unique_ptr<QReportEditorDialog> pEditor(NewEditor(ReportFileKind, "Untitled"));
    pEditor->show();
    // The box keeps such a name, and the answer cancels it then.
    for (const QString& sName : {QString(".."), QString(" .hall"), QString::fromUtf8("检").repeated(90)}) {
        // Each name is tried twice, through the save button and through saving as a template,
        // because both ask for a name and write to different folders.
        AnswerNextBox(&guard, [sName](QTipMessageBoxByER& box) { AnswerName(box, sName); });
        Button(*pEditor, "btnExportFileBySave")->click();
        QVERIFY(pEditor->IsNewDocument());
        AnswerNextBox(&guard, [sName](QTipMessageBoxByER& box) { AnswerName(box, sName); });
        pEditor->slot_setSaveAsTemplate();
    }
    // Hidden files are listed too, because a name that begins with a dot would make a file that a
    // plain listing leaves out.
    QVERIFY(QDir(app.ReportFolder()).entryList(QDir::Files | QDir::Hidden).isEmpty());
    QVERIFY(QDir(app.TemplateFolder()).entryList(QDir::Files | QDir::Hidden).isEmpty());
    QCOMPARE(NoticeText(*pEditor), QString());
}

void EditorTest::longNameSavedAgainOrRefused_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("bAccepted");
    // The limit of 255 counts bytes, not characters, and includes the four bytes of the suffix. 83
    // * 3 + 2 + 4 = 255 is the longest name that fits, and 84 * 3 + 4 = 256 is one too many. Close
    // to the limit there is little or no room for a longer temporary name beside the file.
    const QString sHan = QString::fromUtf8("检"); // three bytes
    QTest::newRow("248 bytes with the suffix") << sHan.repeated(81) + "n" << true;
    QTest::newRow("253 bytes with the suffix") << sHan.repeated(83) << true;
    QTest::newRow("255 bytes with the suffix") << sHan.repeated(83) + "nn" << true;
    QTest::newRow("256 bytes with the suffix") << sHan.repeated(84) << false;
}

void EditorTest::longNameSavedAgainOrRefused()
{
    // A name is taken when a file may have it, and every later save replaces the file and its cover.
    QFETCH(QString, name);
    QFETCH(bool, bAccepted);
    TempAppDir app;
    QObject guard; // ends the answers still waiting
    std::unique_ptr<QReportEditorDialog> pEditor(NewEditor(ReportFileKind, "Untitled"));
    pEditor->show();
    QString sReason;
    // Done step by step, because a refused name leaves the box open with its reason. The reason is
    // read before the box is closed, and reject is called only if the box is still there.
    AnswerNextBox(&guard, [&](QTipMessageBoxByER& box) {
        box.findChild<QLineEdit*>("lineEditSaveAsByER")->setText(name);
        ClickButton(box, "btnYesSaveAsByER");
        sReason = box.findChild<QLabel*>("labelSaveAsReasonByER")->text();
        if (box.isVisible())
            box.reject();
    });
    Button(*pEditor, "btnExportFileBySave")->click();
    if (!bAccepted) {
        QCOMPARE(sReason, QString::fromUtf8("名称过长"));
        QVERIFY(pEditor->IsNewDocument());
        QVERIFY(QDir(app.ReportFolder()).entryList(QDir::Files | QDir::Hidden).isEmpty());
        return;
    }
    QCOMPARE(NoticeText(*pEditor), QString::fromUtf8("保存成功"));
    const QString sPath = app.ReportFolder() + "/" + name + ".tpr";
    QFile first(sPath);
    QVERIFY(first.open(QIODevice::ReadOnly));
    const QByteArray firstBytes = first.readAll();
    first.close();

    // Adds an element so that the second save has to write other bytes. Otherwise a save that did
    // nothing would look the same as one that replaced the file.
    pEditor->GetPageMap().value(1)->AddBodyText(1);
    Button(*pEditor, "btnExportFileBySave")->click();
    QCOMPARE(NoticeText(*pEditor), QString::fromUtf8("保存成功"));
    QFile second(sPath);
    QVERIFY(second.open(QIODevice::ReadOnly));
    QVERIFY(second.readAll() != firstBytes);
    // The listing must be exact: the document and its cover, with no temporary file left behind.
    QCOMPARE(QDir(app.ReportFolder()).entryList(QDir::Files | QDir::Hidden),
             QStringList({name + ".jpg", name + ".tpr"}));

    // The editor's title shows as much of the name as fits before its buttons, cut with an ellipsis.
    auto* pTitle = pEditor->findChild<ElidedLabel*>("labelReportEditorTitle");
    QVERIFY(pTitle);
    QCOMPARE(pTitle->text(), name);
    const QWidget* pSave = Button(*pEditor, "btnExportFileBySave");
    // Both points are turned into the editor's coordinates: the right edge of the title must not
    // pass the left edge of the save button. The layout may still be settling, so the check is
    // repeated.
    QTRY_VERIFY(pTitle->mapTo(pEditor.get(), QPoint(pTitle->width(), 0)).x() <=
                pSave->mapTo(pEditor.get(), QPoint()).x());
    // text() still gives the whole name, and only what is painted is shortened. The drawn text
    // ends in the ellipsis character and has to fit the width inside the label.
    QVERIFY(pTitle->ShownText().endsWith(QChar(0x2026)));
    QVERIFY(pTitle->fontMetrics().horizontalAdvance(pTitle->ShownText()) <= pTitle->contentsRect().width());
}

void EditorTest::saveFailureKeepsTheChanges_data()
{
    QTest::addColumn<QString>("sWhy");
    QTest::addColumn<QString>("sNotice");
    QTest::addColumn<QString>("sLogged"); // the cause the log gives
    // The third column is a regular expression. For the missing folder any cause will do, but
    // there has to be one.
    QTest::newRow("the folder gone") << "folder" << QString::fromUtf8("保存失败") << QString(".+");
    // Made read-only by its owner: the reason is told.
    QTest::newRow("the file made read-only")
        << "read-only" << QString::fromUtf8("保存失败：文件为只读") << QString("the file is read-only.*");
    // Room for part of the file only: the system's own cause, never "Unknown error".
    QTest::newRow("a full disk") << "full" << QString::fromUtf8("保存失败")
                                 << QRegularExpression::escape(QString::fromLocal8Bit(std::strerror(EFBIG)));
}

void EditorTest::saveFailureKeepsTheChanges()
{
    QFETCH(QString, sWhy);
    QFETCH(QString, sNotice);
    QFETCH(QString, sLogged);
    TempAppDir app;
    QObject guard; // ends the answers still waiting
    std::unique_ptr<QReportEditorDialog> pEditor(NewEditor());
    pEditor->show();
    // A first save gives the document its file and cover. The bytes of the file are kept, to be
    // compared after the save that fails.
    AnswerNextBox(&guard, [](QTipMessageBoxByER& box) { AnswerName(box, "Kept"); });
    Button(*pEditor, "btnExportFileBySave")->click();
    QVERIFY(!pEditor->IsNewDocument());
    const QString sPath = app.ReportFolder() + "/Kept.tpr";
    QFile file(sPath);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray saved = file.readAll();
    file.close();

    // Held by a pointer so that the limit can start in one branch and end right after the save.
    // The other rows leave it null, and resetting it then does nothing.
    std::unique_ptr<FileSizeLimit> pDiskFull;
    if (sWhy == "folder") {
        // A file stands in the report folder's place.
        QVERIFY(QDir(app.ReportFolder()).removeRecursively());
        QFile blocker(app.ReportFolder());
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
    } else if (sWhy == "read-only") {
        QVERIFY(file.setPermissions(QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    } else {
        pDiskFull = std::make_unique<FileSizeLimit>(1024);
    }
    // The changes also make the document longer. The row with the full disk needs a file that does
    // not fit into 1,024 bytes, or the save would succeed.
    for (int i = 1; i <= 3; ++i)
        pEditor->GetPageMap().value(1)->AddBodyText(i);
    pEditor->GetPageMap().value(1)->GetTitleItem()->GetEditor()->setPlainText("changed");
    QVERIFY(pEditor->HasChanges());
    LogCapture log;
    Button(*pEditor, "btnExportFileBySave")->click();
    pDiskFull.reset();
    QCOMPARE(NoticeText(*pEditor), sNotice);
    QVERIFY(pEditor->HasChanges());
    // The cause is in the log.
    QCOMPARE(log.Texts().filter(QRegularExpression("/Kept\\.tpr not saved: " + sLogged + "$")).size(), 1);
    if (sWhy == "folder")
        return;
    // The file is as it was, and nothing is left beside it.
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), saved);
    // Lists entries of every kind, hidden ones included, so that a temporary file left by the
    // failed save would be seen.
    QCOMPARE(QDir(app.ReportFolder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList({"Kept.jpg", "Kept.tpr"}));
}

void EditorTest::coverThatCannotBeWrittenIsTold_data()
{
    // The kind passes through the table as an int, which needs no registration with Qt's meta
    // types, and is cast back in the test.
    QTest::addColumn<int>("eType");
    QTest::newRow("report") << int(ReportFileKind);
    QTest::newRow("template, whose cover comes after") << int(TemplateFileKind);
}

void EditorTest::coverThatCannotBeWrittenIsTold()
{
    QFETCH(int, eType);
    const auto eKind = static_cast<ReportFileType>(eType);
    TempAppDir app;
    QObject guard; // ends the answers still waiting
    std::unique_ptr<QReportEditorDialog> pEditor(NewEditor(eKind, "Untitled"));
    pEditor->show();
    AnswerNextBox(&guard, [](QTipMessageBoxByER& box) { AnswerName(box, "Hall"); });
    Button(*pEditor, "btnExportFileBySave")->click();
    QCOMPARE(NoticeText(*pEditor), QString::fromUtf8("保存成功"));
    const QString sCover = ReportFiles::DocumentCoverPath(eKind, "Hall");
    // A template's cover is drawn after the save has returned, so its file is waited for. For a
    // report it is there at the first look.
    QTRY_VERIFY(QFile::exists(sCover));

    // A folder in the cover's place: the file is saved, its cover cannot be.
    QVERIFY(QFile::remove(sCover));
    // A folder with the cover's name blocks the write, while the document beside it can still be
    // replaced.
    QVERIFY(QDir().mkpath(sCover));
    LogCapture log;
    pEditor->GetPageMap().value(1)->AddBodyText(1);
    Button(*pEditor, "btnExportFileBySave")->click();
    // A missing cover does not make the save fail: the document is on disk, so it no longer counts
    // as changed.
    QVERIFY(!pEditor->HasChanges());
    // Said when it is known: at once for a report, once its cover is drawn for a template.
    const QString sWithout = QString::fromUtf8("已保存，但未能保存封面图片");
    if (eKind == TemplateFileKind) {
        QCOMPARE(NoticeText(*pEditor), QString::fromUtf8("保存成功"));
        QString sNotice;
        // A template gives two notices, first that it is saved and later that the cover is
        // missing. The text is kept from the very call that found it and not asked for a second
        // time.
        QVERIFY(QTest::qWaitFor([&] { return !(sNotice = NoticeText(*pEditor)).isEmpty(); }));
        QCOMPARE(sNotice, sWithout);
    } else {
        QCOMPARE(NoticeText(*pEditor), sWithout);
    }
    const QStringList lines = log.Texts().filter("cover picture " + sCover + " not written");
    QCOMPARE(lines.size(), 1);
}

void EditorTest::closeWithoutChanges()
{
    TempAppDir app;
    QObject guard; // ends the answers still waiting
    QPointer<QReportEditorDialog> pEditor = NewEditor();
    pEditor->show();
    bool bAsked = false;
    // This answer is not expected to run. If a box does open, it is closed and noted, so the test
    // fails at the end instead of waiting in the box.
    AnswerNextBox(&guard, [&bAsked](QTipMessageBoxByER& box) {
        bAsked = true;
        box.reject();
    });
    Button(*pEditor, "btnAppCloseByEditor")->click();
    QTRY_VERIFY(pEditor.isNull());
    QVERIFY(!bAsked);
}

void EditorTest::closeQuestion_data()
{
    // The columns give the button to press, whether the editor goes away, and whether a file
    // appears. Only "cancel" keeps the editor open.
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("closes");
    QTest::addColumn<bool>("saved");
    QTest::newRow("save") << "btnYesSaveCloseSaveTipByER" << true << true;
    QTest::newRow("do not save") << "btnNoSaveCloseSaveTipByER" << true << false;
    QTest::newRow("cancel") << "btnCanceCloseSaveTipByER" << false << false;
}

void EditorTest::closeQuestion()
{
    QFETCH(QString, button);
    QFETCH(bool, closes);
    QFETCH(bool, saved);
    TempAppDir app;
    QObject guard; // ends the answers still waiting
    QPointer<QReportEditorDialog> pEditor = NewEditor(ReportFileKind, "Question");
    pEditor->show();
    pEditor->GetPageMap().value(1)->AddIrPhoto(1);
    pEditor->GetPageMap().value(1)->GetTitleItem()->GetEditor()->setPlainText("changed");

    QString sQuestion;
    // With "Save" the second answer is registered before the button is clicked, because that click
    // leads straight to the name box.
    AnswerNextBox(&guard, [&guard, &sQuestion, button](QTipMessageBoxByER& box) {
        sQuestion = box.findChild<QTextEdit*>("textEditCloseSaveTipByER")->toPlainText();
        // Saving a new document asks for its name next.
        if (button == "btnYesSaveCloseSaveTipByER")
            AnswerNextBox(&guard, [](QTipMessageBoxByER& nameBox) { AnswerName(nameBox, "Closed"); });
        ClickButton(box, button);
    });
    Button(*pEditor, "btnAppCloseByEditor")->click();

    QVERIFY(sQuestion.contains("Question"));
    if (closes)
        QTRY_VERIFY(pEditor.isNull());
    else
        QVERIFY(!pEditor.isNull() && pEditor->isVisible());
    // The file must exist in the "save" row and in no other, which also shows that "do not save"
    // writes nothing.
    QCOMPARE(QFile::exists(app.ReportFolder() + "/Closed.tpr"), saved);
    // Does nothing when the editor has already deleted itself, since the QPointer is null then.
    // After "cancel" this is what ends it.
    delete pEditor.data();
}

void EditorTest::everyCloseAsks_data()
{
    QTest::addColumn<QString>("route");
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("closes");
    QTest::newRow("window's close event, cancel") << "window" << "btnCanceCloseSaveTipByER" << false;
    QTest::newRow("window's close event, do not save") << "window" << "btnNoSaveCloseSaveTipByER" << true;
    QTest::newRow("close, cancel") << "close" << "btnCanceCloseSaveTipByER" << false;
    QTest::newRow("Escape, cancel") << "escape" << "btnCanceCloseSaveTipByER" << false;
}

void EditorTest::everyCloseAsks()
{
    // The desktop's close (a window manager's, a task bar's or a pager's) reaches the window as its close event.
    QFETCH(QString, route);
    QFETCH(QString, button);
    QFETCH(bool, closes);
    TempAppDir app;
    QObject guard; // ends the answers still waiting
    QPointer<QReportEditorDialog> pEditor = ShownChangedEditor("Desk");
    QVERIFY(pEditor->HasChanges());

    bool bAsked = false;
    AnswerNextBox(&guard, [&bAsked, button](QTipMessageBoxByER& box) {
        bAsked = true;
        ClickButton(box, button);
    });
    if (route == "window") {
        QCloseEvent event;
        // Sent to the native window and not to the widget, which is the way a close from the
        // desktop arrives. The window handle exists only once the editor has been shown, as
        // ShownChangedEditor does.
        QApplication::sendEvent(pEditor->windowHandle(), &event);
    } else if (route == "close") {
        pEditor->close();
    } else {
        QTest::keyClick(pEditor.data(), Qt::Key_Escape);
    }
    QVERIFY(bAsked);
    if (closes) {
        QTRY_VERIFY(pEditor.isNull());
        return;
    }
    // Cancel must leave both the window and its changes. A close that hid the editor and kept its
    // data would fail here on isVisible.
    QVERIFY(!pEditor.isNull() && pEditor->isVisible());
    QVERIFY(pEditor->HasChanges());
    delete pEditor.data();
}

void EditorTest::closeDuringAWaitAsksAfterIt()
{
    TempAppDir app;
    QObject guard; // ends the answers still waiting
    QPointer<QReportEditorDialog> pEditor = ShownChangedEditor("Waiting");
    QVERIFY(pEditor->HasChanges());

    bool bInWait = false;
    bool bAsked = false;
    bool bAskedInWait = false;
    AnswerNextBox(&guard, [&](QTipMessageBoxByER& box) {
        bAsked = true;
        // Notes whether the wait was still running when the box opened. The close event arrives
        // inside it, so a box opened straight away would find the flag set.
        bAskedInWait = bInWait;
        ClickButton(box, "btnCanceCloseSaveTipByER");
    });
    // The program's event loop, and within it a wait of the window's thread (as a camera's open runs one), in
    // which the desktop's close arrives.
    QEventLoop mainLoop;
    // The order is: the main loop starts the wait, the wait delivers the close event, 200 ms later
    // the wait ends and clears the flag, and then the main loop ends.
    QTimer::singleShot(0, &mainLoop, [&] {
        QEventLoop wait;
        QTimer::singleShot(0, &wait, [&] {
            bInWait = true;
            QCloseEvent event;
            QApplication::sendEvent(pEditor->windowHandle(), &event);
        });
        QTimer::singleShot(200, &wait, &QEventLoop::quit);
        wait.exec();
        bInWait = false;
        mainLoop.quit();
    });
    mainLoop.exec();
    // This holds too when no box has opened yet, so it proves something only together with the
    // wait for bAsked that follows.
    QVERIFY(!bAskedInWait);
    // Asked once the wait has ended; Cancel keeps the editor.
    QTRY_VERIFY(bAsked);
    QVERIFY(!pEditor.isNull() && pEditor->isVisible());
    delete pEditor.data();
}

void EditorTest::fileOfALongNameSavedInPlace_data()
{
    QTest::addColumn<bool>("bFromCloseQuestion");
    QTest::newRow("save button") << false;
    QTest::newRow("save in the close question") << true;
}

// A file of a name as long as a file name may be, as earlier versions saved or a user copies in, is saved again in
// place: its temporary takes a name that fits.
void EditorTest::fileOfALongNameSavedInPlace()
{
    QFETCH(bool, bFromCloseQuestion);
    TempAppDir app;
    QObject guard; // ends the answers still waiting
    LogCapture log;
    // 255 bytes with its suffix.
    const QString sLong = QString::fromUtf8("检").repeated(83) + "nn";
    const QString sPath = app.ReportFolder() + "/" + sLong + ".tpr";
    {
        std::unique_ptr<QReportEditorDialog> pWriter(NewEditor(ReportFileKind, "short"));
        QVERIFY(pWriter->SaveReportFile(app.ReportFolder() + "/short.tpr", "short"));
    }
    // The file is written under a short name and then renamed together with its cover, so the long
    // name does not depend on the editor accepting it in its name box.
    QVERIFY(QFile::rename(app.ReportFolder() + "/short.tpr", sPath));
    QVERIFY(QFile::rename(app.ReportFolder() + "/short.jpg", app.ReportFolder() + "/" + sLong + ".jpg"));
    QFile original(sPath);
    QVERIFY(original.open(QIODevice::ReadOnly));
    const QByteArray originalBytes = original.readAll();
    original.close();

    QPointer<QReportEditorDialog> pEditor = new QReportEditorDialog(nullptr);
    pEditor->InitDocument(ReportFileKind, 3, sPath, sLong, sLong + ".tpr");
    pEditor->show();
    QVERIFY(ReadWhole(*pEditor));
    QVERIFY(pEditor->AddElement(BodyTextControl));
    if (bFromCloseQuestion) {
        // One answer is enough: the document has a file already, so "Save" writes there and no
        // name box follows.
        AnswerNextBox(&guard, [](QTipMessageBoxByER& box) { ClickButton(box, "btnYesSaveCloseSaveTipByER"); });
        pEditor->close();
        QTRY_VERIFY(pEditor.isNull());
    } else {
        Button(*pEditor, "btnExportFileBySave")->click();
        QCOMPARE(NoticeText(*pEditor), QString::fromUtf8("保存成功"));
        QVERIFY(!pEditor->HasChanges());
        delete pEditor.data();
    }
    // A closed QFile keeps only its path. Opening it again reads whichever file has that name now,
    // so a replaced file is seen as well as one written in place.
    QVERIFY(original.open(QIODevice::ReadOnly));
    QVERIFY(original.readAll() != originalBytes);
    QCOMPARE(QDir(app.ReportFolder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList({sLong + ".jpg", sLong + ".tpr"}));
    QCOMPARE(log.Texts().filter("not saved"), QStringList());
}

void EditorTest::closeWithAFailedSaveStaysOpen()
{
    TempAppDir app;
    QObject guard; // ends the answers still waiting
    QPointer<QReportEditorDialog> pEditor = NewEditor();
    pEditor->show();
    pEditor->GetPageMap().value(1)->GetTitleItem()->GetEditor()->setPlainText("changed");
    QVERIFY(QDir(app.ReportFolder()).removeRecursively());
    // A plain file where the folder was makes every save into it fail, while the name itself is
    // acceptable.
    QFile blocker(app.ReportFolder());
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    // "Save", then a name the folder cannot take; then "Save" and a cancelled name box.
    AnswerNextBox(&guard, [&guard](QTipMessageBoxByER& box) {
        AnswerNextBox(&guard, [](QTipMessageBoxByER& nameBox) { AnswerName(nameBox, "Nowhere"); });
        ClickButton(box, "btnYesSaveCloseSaveTipByER");
    });
    Button(*pEditor, "btnAppCloseByEditor")->click();
    // Gives a close that was put off to the event loop the chance to happen, so that the check for
    // a living editor does not come too early.
    QCoreApplication::processEvents();
    QVERIFY(!pEditor.isNull());
    QCOMPARE(NoticeText(*pEditor), QString::fromUtf8("保存失败"));

    AnswerNextBox(&guard, [&guard](QTipMessageBoxByER& box) {
        // The second way for a save not to happen: the name box is cancelled. That must not be
        // taken for a successful save, or the editor would close and the changes would be lost.
        AnswerNextBox(&guard, [](QTipMessageBoxByER& nameBox) { ClickButton(nameBox, "btnCancelSaveAsByER"); });
        ClickButton(box, "btnYesSaveCloseSaveTipByER");
    });
    Button(*pEditor, "btnAppCloseByEditor")->click();
    QCoreApplication::processEvents();
    QVERIFY(!pEditor.isNull());
    QVERIFY(pEditor->HasChanges());
    delete pEditor.data();
}

void EditorTest::saveAsKeepsTheDocument()
{
    TempAppDir app;
    QObject guard; // ends the answers still waiting
    const QString sTemplate = app.TemplateFolder() + "/Base.tpt";
    {
        // The template is saved straight to a path, without a name box, by an editor that ends
        // with this block.
        std::unique_ptr<QReportEditorDialog> pWriter(NewEditor(TemplateFileKind, "Base"));
        QVERIFY(pWriter->SaveTemplateFile(sTemplate, "Base"));
    }
    std::unique_ptr<QReportEditorDialog> pEditor(new QReportEditorDialog(nullptr));
    pEditor->InitDocument(TemplateFileKind, 3, sTemplate, "Base", "Base.tpt");
    pEditor->show();
    QVERIFY(ReadWhole(*pEditor));
    QVERIFY(!pEditor->IsNewDocument());

    AnswerNextBox(&guard, [](QTipMessageBoxByER& box) { AnswerName(box, "From base"); });
    pEditor->slot_setSaveAsReport();
    QVERIFY(QFile::exists(app.ReportFolder() + "/From base.tpr"));
    // Saving as a report makes a second file, but the document stays the template it was: path,
    // base name, title and type are unchanged, so the next save goes to the template again.
    QCOMPARE(pEditor->GetFilePath(), sTemplate);
    QCOMPARE(pEditor->GetBaseName(), QString("Base"));
    QCOMPARE(pEditor->windowTitle(), QString("Base.tpt"));
    QCOMPARE(pEditor->GetDocumentType(), TemplateFileKind);
}

void EditorTest::dottedNameSavedToItsOwnFile()
{
    TempAppDir app;
    const QString sPath = app.ReportFolder() + "/v1.2 hall.tpr";
    {
        std::unique_ptr<QReportEditorDialog> pWriter(NewEditor(ReportFileKind, "v1.2 hall"));
        QVERIFY(pWriter->SaveReportFile(sPath, "v1.2 hall"));
    }
    std::unique_ptr<QReportEditorDialog> pEditor(new QReportEditorDialog(nullptr));
    pEditor->InitDocument(ReportFileKind, 3, sPath, "v1.2 hall", "v1.2 hall.tpr");
    QVERIFY(ReadWhole(*pEditor));
    pEditor->GetPageMap().value(1)->AddBodyText(1);
    Button(*pEditor, "btnExportFileBySave")->click();
    // A name cut at its first dot would have given "v1.tpr" beside the right file. The exact list
    // rules out a second report.
    QCOMPARE(QDir(app.ReportFolder()).entryList({"*.tpr"}), QStringList({"v1.2 hall.tpr"}));
    QFile file(sPath);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readAll().contains("\"type\": 6"));
}

void EditorTest::pdfOfThePagesWithItems()
{
    TempAppDir app;
    std::unique_ptr<QReportEditorDialog> pEditor(EditorWithPages(1));
    // Page 2 is added after page 1 and page 3 after page 2. Only the first two get photos,
    // numbered 10 and 11, and 20 and 21. The third stays empty.
    pEditor->on_btnAddNewBytToolBar_clicked();
    ClickEntry(*pEditor, 1);
    pEditor->on_btnAddNewBytToolBar_clicked();
    QImage picture(640, 480, QImage::Format_RGB32);
    picture.fill(QColor(200, 80, 20));
    for (int n : {1, 2}) {
        QReportGraphicsView* pPage = pEditor->GetPageMap().value(n);
        pPage->AddIrPhoto(10 * n);
        pPage->AddVlPhoto(10 * n + 1);
        for (const ControlPositionInfo& info : pPage->GetControls())
            qobject_cast<QEditorPhotoItem*>(info.pElement)->SetImage(picture);
    }
    // Selected elements are printed without their frame.
    pEditor->GetPageMap().value(2)->GetControls().first().pElement->SetSelectFrame(true);
    QVERIFY(pEditor->GetPageMap().value(3)->GetControls().isEmpty());

    const QString sPdf = app.Path() + "/report.pdf";
    QVERIFY(pEditor->ExportPdf(sPdf));
    QCOMPARE(NoticeText(*pEditor), QString::fromUtf8("导出成功"));
    // The empty page 3 is left out of the PDF, so two pages are printed.
    QCOMPARE(PdfPageCount(sPdf), 2);
    const QVector<QImage> pages = RenderedPdfPages(sPdf, app.Path());
    QCOMPARE(pages.size(), 2);
    for (const QImage& page : pages)
        QVERIFY(ShowsOrange(page));
    // Exporting takes the selection frame off, and it is still off afterwards.
    QVERIFY(!pEditor->GetPageMap().value(2)->GetControls().first().pElement->IsSelectFrame());
    const QString sOut = qEnvironmentVariable("CORVALE_REPORT_PDF");
    // Leaves a copy for looking at by hand when the variable names a path. QFile::copy does not
    // overwrite, so an existing file there stays as it is.
    if (!sOut.isEmpty())
        QFile::copy(sPdf, sOut);
}

void EditorTest::pdfFailures_data()
{
    QTest::addColumn<QString>("path"); // %1: the test's folder
    QTest::addColumn<int>("room");     // the bytes a file may take; 0: no limit
    QTest::addColumn<QString>("sCause"); // as the log gives it
    QTest::newRow("folder missing") << "/nonexistent-folder/report.pdf" << 0
                                    << "no file can be made beside it: " + QString::fromLocal8Bit(std::strerror(ENOENT));
    QTest::newRow("no room to finish the file") << "%1/report.pdf" << 1024
                                                << QString::fromLocal8Bit(std::strerror(EFBIG));
}

void EditorTest::pdfFailures()
{
    QFETCH(QString, path);
    QFETCH(int, room);
    QFETCH(QString, sCause);
    TempAppDir app;
    std::unique_ptr<QReportEditorDialog> pEditor(NewEditor());
    // Only pages with elements are printed, so the document gets one. Otherwise the export would
    // have nothing to write.
    pEditor->GetPageMap().value(1)->AddIrPhoto(1);
    LogCapture log;
    bool bExported;
    {
        // The limit ends with this block, before the notice, the file and the log are looked at.
        // Without a limit the pointer is null and nothing is restricted.
        std::unique_ptr<FileSizeLimit> pLimit(room > 0 ? new FileSizeLimit(room) : nullptr);
        bExported = pEditor->ExportPdf(path.arg(app.Path()));
    }
    QVERIFY(!bExported);
    QCOMPARE(NoticeText(*pEditor), QString::fromUtf8("导出失败"));
    QVERIFY(!QFile::exists(path.arg(app.Path())));
    // The cause is in the log.
    QCOMPARE(log.Texts().filter(QString("PDF %1 not written: %2").arg(path.arg(app.Path()), sCause)).size(), 1);
}

void EditorTest::pdfOnAFullDiskKeepsTheOldFile()
{
    TempAppDir app;
    std::unique_ptr<QReportEditorDialog> pEditor(NewEditor());
    QReportGraphicsView* pPage = pEditor->GetPageMap().value(1);
    QImage picture(640, 480, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb(x * 7 % 256, y * 13 % 256, (x * y) % 256));
    }
    for (int i = 1; i <= 4; ++i) {
        pPage->AddIrPhoto(i);
        qobject_cast<QEditorPhotoItem*>(pPage->GetControls().last().pElement)->SetImage(picture);
    }
    const QString sPdf = app.Path() + "/report.pdf";
    const QByteArray old = "%PDF-1.4 the export before\n%%EOF\n";
    QFile file(sPdf);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(old);
    file.close();

    bool bExported;
    {
        // Room for a part of the file only: the writes beyond fail, as on a full disk.
        FileSizeLimit diskFull(16 * 1024);
        bExported = pEditor->ExportPdf(sPdf);
    }
    QVERIFY(!bExported);
    QCOMPARE(NoticeText(*pEditor), QString::fromUtf8("导出失败"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), old);
    // The pattern allows text before and after the name and includes hidden files, so a temporary
    // named after the target would be listed too.
    QCOMPARE(QDir(app.Path()).entryList({"*report.pdf*"}, QDir::Files | QDir::Hidden), QStringList{"report.pdf"});

    // With room the export replaces it.
    QVERIFY(pEditor->ExportPdf(sPdf));
    QCOMPARE(PdfPageCount(sPdf), 1);
}

void EditorTest::pdfNameWithoutSuffix()
{
    TempAppDir app;
    std::unique_ptr<QReportEditorDialog> pEditor(NewEditor());
    pEditor->GetPageMap().value(1)->AddBodyText(1);
    QVERIFY(pEditor->ExportPdf(app.Path() + "/site-a"));
    // The suffix is added before the file is made: "site-a" becomes "site-a.pdf", and nothing is
    // left under the bare name.
    QVERIFY(!QFile::exists(app.Path() + "/site-a"));
    QCOMPARE(PdfPageCount(app.Path() + "/site-a.pdf"), 1);
}

void EditorTest::pdfTextReadsBack()
{
    TempAppDir app;
    QTranslator german;
    QVERIFY(german.load(":/translation/Language_de.qm"));
    // Installed before the editor is made, so that the tables take their column titles in German.
    QCoreApplication::installTranslator(&german);
    std::unique_ptr<QReportEditorDialog> pEditor(NewEditor());
    QReportGraphicsView* pPage = pEditor->GetPageMap().value(1);
    // Words with letter pairs that fonts like to draw as one glyph: tt, tf, ff, ffi, fl, ft.
    const QStringList words = {"Mittelwert", "Entfernung", "Stoffe", "Auffinden", "Pflicht", "Kraftwerk"};
    pPage->GetTitleItem()->SetText("Schaltschrank Mittelwert");
    pPage->AddBodyText(1);
    // Each word stands on its own line. If the PDF kept a joined glyph without its letters,
    // "Stoffe" would come back without its double f and the search below would miss it.
    qobject_cast<QEditorTextItem*>(pPage->GetControls().last().pElement)->SetText(words.join('\n'));
    pPage->AddTemperatureTable(2);
    pPage->AddAmbientTable(3);
    for (int i : {1, 2}) {
        auto* pTable = qobject_cast<QEditorTableItem*>(pPage->GetControls().at(i).pElement);
        // The row has seven cells and is cut to the number of columns the table has, so one list
        // serves both tables. The tables are at 1 and 2 because the body text is at 0.
        pTable->SetRows({QStringList{"Abluftschacht", "1", "2", "3", "4", "5", "6"}.mid(0, pTable->ColumnCount())});
        // A table comes into view with the event loop's next turn, as in the running program.
        QTRY_VERIFY(pTable->TableItemWidget()->TableWidget()->isVisible());
    }
    pPage->AddLineChart(4);
    auto* pChart = qobject_cast<QEditorChartItem*>(pPage->GetControls().last().pElement);
    pChart->SetPhotoName("Luftfilter");
    pChart->SetAreaName("L1");
    pPage->SetControlCaption(pChart, true);
    const QString sPdf = app.Path() + "/text.pdf";
    const bool bExported = pEditor->ExportPdf(sPdf);
    // Removed before the result is checked, so that a failed export does not leave German texts to
    // the tests that follow.
    QCoreApplication::removeTranslator(&german);
    QVERIFY(bExported);

    const QString sText = PdfText(sPdf);
    QStringList printed = words;
    // The header's title, the tables' column titles (in German) and rows, and a chart's caption.
    printed << "Schaltschrank Mittelwert" << "Mittelw." << "Entfernung" << "Abluftschacht" << "Luftfilter L1";
    for (const QString& sWords : printed)
        QVERIFY2(sText.contains(sWords), qPrintable(QString("\"%1\" not in: %2").arg(sWords, sText)));
}

void EditorTest::closeSignalCarriesTheIndex()
{
    TempAppDir app;
    QReportEditorDialog* pEditor = NewEditor();
    // The signal is sent while the editor is being destroyed. The spy keeps copies of the
    // arguments, so they can be read after the editor is gone.
    QSignalSpy closed(pEditor, &QReportEditorDialog::signal_closeEditorDialog);
    delete pEditor;
    QCOMPARE(closed.count(), 1);
    QCOMPARE(closed.at(0).at(0).toInt(), 7);
}

void EditorTest::alignButtons_data()
{
    QTest::addColumn<int>("alignment");
    QTest::addColumn<QVector<bool>>("enabled"); // left, centre, right
    QTest::newRow("left") << 1 << QVector<bool>{false, true, true};
    // The numbers are Qt's alignment flags: 1 is left, 2 right, 8 justified, and 132 is centred
    // both ways, 4 + 128. The button of the alignment in force is the disabled one.
    QTest::newRow("centre") << 132 << QVector<bool>{true, false, true};
    QTest::newRow("right") << 2 << QVector<bool>{true, true, false};
    QTest::newRow("justified changes nothing") << 8 << QVector<bool>{true, false, true};
}

void EditorTest::alignButtons()
{
    QFETCH(int, alignment);
    QFETCH(QVector<bool>, enabled);
    TempAppDir app;
    std::unique_ptr<QReportEditorDialog> pEditor(NewEditor());
    // Starts from centre, so that a value without a button of its own has a known state to leave
    // alone: after 8, centre is still the disabled button.
    pEditor->SetTextAlignButtons(132);
    pEditor->SetTextAlignButtons(alignment);
    QCOMPARE(QVector<bool>({Button(*pEditor, "btnLeftAlignByTextAlign")->isEnabled(),
                            Button(*pEditor, "btnCenterAlignByTextAlign")->isEnabled(),
                            Button(*pEditor, "btnRightAlignByTextAlign")->isEnabled()}),
             enabled);
}

void EditorTest::pageEntry()
{
    TempAppDir app;
    QReportFileItemWidget entry(nullptr);
    QCOMPARE(entry.size(), QSize(150, 177));
    QCOMPARE(entry.GetIndex(), 0);
    entry.SetIndex(12);
    QCOMPARE(entry.findChild<QLabel*>("labelIndexByReportFileItem")->text(), QString("12"));

    QImage page(608, 855, QImage::Format_ARGB32);
    page.fill(Qt::white);
    entry.SetPixmap(QPixmap::fromImage(page));
    // The height decides: 608 * 138 / 855 is about 98.1, so the picture becomes 98 wide and stays
    // one pixel short of the label's width.
    QCOMPARE(entry.GetPixmap().size(), QSize(98, 138)); // within the 99 x 138 label, keeping the page's shape
    const qint64 thumbnail = entry.GetPixmap().cacheKey();
    // An empty picture, an empty path and a file that does not exist must each leave the thumbnail
    // as it was. The key compared afterwards covers all three.
    entry.SetPixmap(QPixmap());
    entry.SetImagePath("");
    // Has to come before the call that gives the warning. Qt Test also fails the test when an
    // announced message does not come.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Failed to load image:.*missing.png"));
    entry.SetImagePath(app.Path() + "/missing.png");
    QCOMPARE(entry.GetPixmap().cacheKey(), thumbnail);
    QVERIFY(page.save(app.Path() + "/page.png"));
    entry.SetImagePath(app.Path() + "/page.png");
    QVERIFY(entry.GetPixmap().cacheKey() != thumbnail);
}


void EditorTest::oneEntryFramedAfterAMove_data()
{
    QTest::addColumn<bool>("bOverflow");
    QTest::newRow("move up") << false;
    QTest::newRow("overflow") << true;
}

void EditorTest::oneEntryFramedAfterAMove()
{
    QFETCH(bool, bOverflow);
    TempAppDir app;
    std::unique_ptr<QReportEditorDialog> pEditor(EditorWithPages(3));
    pEditor->show();
    QListWidget* pList = PageList(*pEditor);
    // The entries whose edges show the blue frame of the current entry, or of the one under the pointer.
    const auto Framed = [pList]() {
        // Works on a picture of the list as drawn, because the frame is visible there and not in
        // the list's data. Only the top line of pixels of each entry is looked at.
        const QImage shot = pList->viewport()->grab().toImage();
        QVector<int> rows;
        for (int i = 0; i < pList->count(); ++i) {
            const QRect entry = pList->visualItemRect(pList->item(i));
            int nBlue = 0;
            for (int x = entry.left(); x <= entry.right(); ++x) {
                const QColor colour = shot.pixelColor(x, entry.top());
                nBlue += colour.blue() > 200 && colour.red() < 60 ? 1 : 0;
            }
            // More than half of the line has to be blue, for an entry 150 pixels wide at least 76
            // pixels. Some blue in a thumbnail or a number does not make an entry count as framed.
            if (nBlue > entry.width() / 2)
                rows.append(i);
        }
        return rows;
    };

    // The pointer on the entry the page menu was opened on, or on page 1's while an element is added to it.
    const int nRow = bOverflow ? 0 : 2;
    ClickEntry(*pEditor, nRow);
    QTest::mouseMove(pList->viewport(), pList->visualItemRect(pList->item(nRow)).center());
    // Waits until the list has drawn the entry under the pointer, so that the move starts from a
    // known frame.
    QTRY_COMPARE(Framed(), QVector<int>{nRow});
    if (bOverflow) {
        // Adds photos until one no longer fits on page 1 and the editor goes on to page 2. The
        // number needed depends on the page's size, so it is not written down.
        while (pEditor->GetCurrentPageNumber() == 1)
            pEditor->AddElement(IrPhotoControl);
    } else {
        pEditor->slot_upFile();
    }
    // The pointer has not moved, but the entry it was on is no longer the current one. Its frame
    // must be gone at once, without waiting for another mouse event, so this is a plain
    // comparison. In both rows the current entry ends at row 1: page 3 moved up to 2, or the
    // overflow went on to page 2.
    QCOMPARE(Framed(), QVector<int>{pList->currentRow()});
    QCOMPARE(pList->currentRow(), 1);
}

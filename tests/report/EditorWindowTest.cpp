/*
 * Drives a QReportEditorDialog through its child widgets and slots, and checks the window's
 * geometry, the element panel, adding and deleting elements, the keys, and the binding of photos
 * and areas. After the shared set-up, each test builds its own editor with NewEditor(), so no
 * editor passes from one test to the next. Widgets are found by object name, pages by number and
 * controls by their index, and the results are read back from the page map, the labels and the
 * pickers. Tests that read visibility or on-screen positions show the window first and wait until
 * it is exposed.
 */
#include "EditorWindowTest.h"

#include "QEditorChartItem.h"
#include "QEditorComboDialog.h"
#include "QEditorPhotoItem.h"
#include "QSelectIrPhotoDialog.h"
#include "QEditorTableItem.h"
#include "QEditorTextItem.h"
#include "QExportReportListWidget.h"
#include "QReportEditorDialog.h"
#include "QReportGraphicsView.h"
#include "ReportControlType.h"
#include "ReportTestSupport.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QtTest>

namespace {

// The editor has no parent, so the caller owns it. Tests hold it in a unique_ptr, except where the
// window deletes itself on closing.
QReportEditorDialog* NewEditor()
{
    auto* pEditor = new QReportEditorDialog(nullptr);
    pEditor->InitDocument(ReportFileKind, 3, QString(), "report", "report");
    return pEditor;
}

// Page numbers start at 1. A number that is not in the map gives a null pointer, so a test that
// expects several pages checks the map's size before it asks for them.
QReportGraphicsView* Page(QReportEditorDialog& editor, int nNumber)
{
    return editor.GetPageMap().value(nNumber);
}

// Keeps the order of GetControls(), so comparing two of these lists checks both which elements a
// page holds and how they are ordered.
QVector<int> Indexes(QReportGraphicsView* pPage)
{
    QVector<int> indexes;
    for (const ControlPositionInfo& info : pPage->GetControls())
        indexes.append(info.nIndex);
    return indexes;
}

// The button is looked up by its object name, so renaming it in the form breaks the tests at run
// time and not at compile time. The click is a press and a release at the button's centre, and it
// also works on an editor that was never shown.
void Click(QReportEditorDialog& editor, const char* pButton)
{
    QTest::mouseClick(editor.findChild<QPushButton*>(pButton), Qt::LeftButton);
}

// Selects an element as a press on the page does.
void Select(QReportEditorDialog& editor, int nPage, QWKGraphicsProxyWidget* pElement)
{
    // Calls the slot directly, so no mouse event reaches the page and the element's position
    // doesn't matter.
    editor.slot_setSelectCtrl(nPage, pElement);
}

} // namespace

// Qt Test calls this once before the first test.
void EditorWindowTest::initTestCase()
{
    ReportTestSupport::InitTestCase();
}

void EditorWindowTest::maximiseAndRestore()
{
    std::unique_ptr<QReportEditorDialog> editor(NewEditor());
    editor->show();
    QVERIFY(QTest::qWaitForWindowExposed(editor.get()));
    editor->setGeometry(0, 30, 800, 500);
    const QRect before = editor->geometry();
    // Proves that the window took the requested geometry unchanged. If a minimum size had enlarged
    // it, the comparison after the restore would check some other rectangle.
    QCOMPARE(before, QRect(0, 30, 800, 500));
    Click(*editor, "btnAppMaxByEditor");
    QVERIFY(editor->IsMaximized());
    // The available geometry leaves out space the desktop reserves, such as a taskbar, so it can
    // be smaller than the screen.
    QCOMPARE(editor->geometry(), editor->screen()->availableGeometry());
    // The same button toggles: the first click maximises, the second restores the geometry held
    // before.
    Click(*editor, "btnAppMaxByEditor");
    QVERIFY(!editor->IsMaximized());
    QCOMPARE(editor->geometry(), before);
    // The height limit has to be the available height after the restore as well, so the window
    // can't be made taller than the usable screen.
    QCOMPARE(editor->maximumHeight(), editor->screen()->availableGeometry().height());
}

void EditorWindowTest::nothingMovesWhileMaximised()
{
    std::unique_ptr<QReportEditorDialog> editor(NewEditor());
    editor->show();
    QVERIFY(QTest::qWaitForWindowExposed(editor.get()));
    Click(*editor, "btnAppMaxByEditor");
    // Taken after the click, as the reference that both drags must leave unchanged.
    const QRect maximised = editor->geometry();
    QWidget* pTitle = editor->findChild<QWidget*>("widgetReportEditorTitle");
    // A drag on the title bar and one on the left border.
    QTest::mousePress(pTitle, Qt::LeftButton, Qt::NoModifier, QPoint(400, 30));
    QTest::mouseMove(pTitle, QPoint(300, 60));
    QTest::mouseRelease(pTitle, Qt::LeftButton, Qt::NoModifier, QPoint(300, 60));
    // x = 3 lies on the left border. In a window that can be resized, the drag to x = 80 would
    // move that edge, so the geometry would differ from the reference.
    QTest::mousePress(editor.get(), Qt::LeftButton, Qt::NoModifier, QPoint(3, 400));
    QTest::mouseMove(editor.get(), QPoint(80, 400));
    QTest::mouseRelease(editor.get(), Qt::LeftButton, Qt::NoModifier, QPoint(80, 400));
    QCOMPARE(editor->geometry(), maximised);
    // The arrow shows that no resize cursor is left over from the border drag.
    QCOMPARE(editor->cursor().shape(), Qt::ArrowCursor);
}

void EditorWindowTest::titleBarDragMovesTheWindow()
{
    std::unique_ptr<QReportEditorDialog> editor(NewEditor());
    // Lowers the minimum size so that the 700 x 500 set below is accepted, whatever minimum the
    // editor starts with.
    editor->setMinimumSize(400, 300);
    editor->show();
    QVERIFY(QTest::qWaitForWindowExposed(editor.get()));
    editor->setGeometry(100, 100, 700, 500);
    QWidget* pTitle = editor->findChild<QWidget*>("widgetReportEditorTitle");
    QTest::mousePress(pTitle, Qt::LeftButton, Qt::NoModifier, QPoint(400, 30));
    // Built by hand so that the event carries both the held left button and the global position of
    // the pointer; a drag handler depends on these to tell a drag from a plain move and to work
    // out the distance.
    QMouseEvent move(QEvent::MouseMove, QPointF(380, 20), pTitle->mapToGlobal(QPoint(380, 20)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(pTitle, &move);
    QTest::mouseRelease(pTitle, Qt::LeftButton, Qt::NoModifier, QPoint(380, 20));
    // The pointer went from (400, 30) to (380, 20), which is 20 left and 10 up, so the window goes
    // from (100, 100) to (80, 90). pos() counts a window frame while setGeometry() doesn't, so the
    // equality also relies on the window having none.
    QCOMPARE(editor->pos(), QPoint(80, 90));
    QCOMPARE(editor->size(), QSize(700, 500));
}

void EditorWindowTest::elementPanelFolds()
{
    std::unique_ptr<QReportEditorDialog> editor(NewEditor());
    auto* pPanel = editor->findChild<QStackedWidget*>("stackedWidgetElementByReportEditor");
    // Index 0 is the open panel and index 1 the folded strip. Folding has to cap the width at 64
    // and unfolding has to demand at least 300, because changing the index alone would not resize
    // the panel this way.
    QCOMPARE(pPanel->currentIndex(), 0);
    Click(*editor, "btnHideElement");
    QCOMPARE(pPanel->currentIndex(), 1);
    QCOMPARE(pPanel->maximumWidth(), 64);
    Click(*editor, "btnShowElement");
    QCOMPARE(pPanel->currentIndex(), 0);
    QCOMPARE(pPanel->minimumWidth(), 300);
}

void EditorWindowTest::smallScreenReachesPanelAndPage_data()
{
    QTest::addColumn<QSize>("windowSize");
    QTest::newRow("1366 x 768") << QSize(1366, 768);
    QTest::newRow("1280 x 720") << QSize(1280, 720);
}

// The element panel's last button and page 1's right part (its logo box among it) are on screen or within reach of
// a scroll bar the user sees.
void EditorWindowTest::smallScreenReachesPanelAndPage()
{
    QFETCH(QSize, windowSize);
    std::unique_ptr<QReportEditorDialog> editor(NewEditor());
    // As the window is capped on a laptop screen of that size.
    editor->setMaximumSize(windowSize);
    editor->resize(windowSize);
    editor->show();
    QVERIFY(QTest::qWaitForWindowExposed(editor.get()));
    // Fails if the editor's minimum size is larger than the laptop screen, in which case the reach
    // checks below would run on a window of the wrong size.
    QCOMPARE(editor->size(), windowSize);
    // The last button of the panel, below the window's edge: the panel scrolls to it.
    auto* pButton = editor->findChild<QPushButton*>("btnDeviceInfoByTable");
    QScrollArea* pArea = nullptr;
    // Climbs from the button to the nearest enclosing scroll area, so the test doesn't depend on
    // that area's object name or on how deeply the button is nested.
    for (QWidget* pWidget = pButton->parentWidget(); pWidget && !pArea; pWidget = pWidget->parentWidget())
        pArea = qobject_cast<QScrollArea*>(pWidget);
    QVERIFY(pArea);
    pArea->ensureWidgetVisible(pButton);
    const QRect shown(pButton->mapTo(editor.get(), QPoint(0, 0)), pButton->size());
    // Two checks are needed: the button must lie inside the viewport, and also inside the window,
    // because a viewport that sticks out past the window's edge would pass the first check alone.
    QVERIFY(pArea->viewport()->rect().contains(QRect(pButton->mapTo(pArea->viewport(), QPoint(0, 0)), pButton->size())));
    QVERIFY2(editor->rect().contains(shown), qPrintable(QString("%1,%2 in %3 x %4").arg(shown.x()).arg(shown.y())
                                                           .arg(editor->width()).arg(editor->height())));

    auto* pPageArea = editor->findChild<QScrollArea*>("scrollAreaEditByReportEditor");
    QWidget* pViewport = pPageArea->viewport();
    QVERIFY(editor->rect().contains(QRect(pViewport->mapTo(editor.get(), QPoint(0, 0)), pViewport->size())));
    QReportGraphicsView* pPage = Page(*editor, 1);
    // The logo's box is in scene coordinates; mapFromScene() gives a polygon in view pixels, and
    // its bounding rectangle can then be mapped on to the viewport.
    const QRect logo = pPage->mapFromScene(pPage->GetLogoItem()->sceneBoundingRect()).boundingRect();
    // Maps the page's right edge afresh on each call, so the same check gives a new answer after
    // scrolling. The y value only completes the point. The edge may equal the viewport's width,
    // since x = width() is one past the last pixel.
    const auto fnRightEdgeShown = [&] {
        return pPage->mapTo(pViewport, QPoint(pPage->width(), logo.center().y())).x() <= pViewport->width();
    };
    QScrollBar* pBar = pPageArea->horizontalScrollBar();
    QVERIFY2(fnRightEdgeShown() || pBar->isVisible(), "the page is cut on the right and no scroll bar reaches it");
    // Dragged to its end, the bar brings the right edge into view.
    pBar->setValue(pBar->maximum());
    QVERIFY(fnRightEdgeShown());
    // Only the horizontal bar was moved, so the whole logo must also fit vertically at the initial
    // scroll position.
    QVERIFY(pViewport->rect().contains(QRect(pPage->mapTo(pViewport, logo.topLeft()), logo.size())));
}

void EditorWindowTest::everyKindAddedWithConsecutiveIndexes()
{
    std::unique_ptr<QReportEditorDialog> editor(NewEditor());
    // The counter is read first because the expected indexes are relative to it: with a start of
    // 4, the ten elements would get 4 to 13 and the counter would end at 14.
    const int nFirst = editor->GetElementCounter();
    for (const char* pButton : {"btnIRPhotoByImage", "btnVLPhotoByImage", "btnBarChartByChart",
                                "btnLineChartByChart", "btnTemperatureInfoByTable", "btnEnvParamByTable",
                                "btnDeviceInfoByTable"})
        Click(*editor, pButton);
    // Text tiles add their element on the press itself, so no release is sent.
    for (const char* pTile : {"widgetTitleByText", "widgetSubTitleByText", "widgetBodyByText"})
        QTest::mousePress(editor->findChild<QWidget*>(pTile), Qt::LeftButton);
    QVector<int> types;
    QVector<int> indexes;
    // Joins the controls of all pages into one list, so the test holds even if some of the ten
    // elements land on a later page, as long as their order is the order of adding.
    for (const auto& pPage : editor->GetPageMap()) {
        for (const ControlPositionInfo& info : pPage->GetControls()) {
            types.append(info.nType);
            indexes.append(info.nIndex);
        }
    }
    QCOMPARE(types, QVector<int>({IrPhotoControl, VlPhotoControl, BarChartControl, LineChartControl,
                                  TemperatureTableControl, AmbientTableControl, DeviceTableControl, TitleControl,
                                  SubtitleControl, BodyTextControl}));
    QVector<int> expected;
    for (int i = 0; i < 10; ++i)
        expected.append(nFirst + i);
    QCOMPARE(indexes, expected);
    QCOMPARE(editor->GetElementCounter(), nFirst + 10);
    QVERIFY(editor->HasChanges());
}

void EditorWindowTest::textTilesSetTheFontLabels_data()
{
    QTest::addColumn<QString>("tile");
    QTest::addColumn<QString>("size");
    QTest::newRow("title") << "widgetTitleByText" << "32";
    QTest::newRow("subtitle") << "widgetSubTitleByText" << "24";
    QTest::newRow("body") << "widgetBodyByText" << "14";
}

void EditorWindowTest::textTilesSetTheFontLabels()
{
    QFETCH(QString, tile);
    QFETCH(QString, size);
    std::unique_ptr<QReportEditorDialog> editor(NewEditor());
    // A right press adds the element too, as the single control on page 1 confirms. The labels
    // take the new element's font without a separate selection.
    QTest::mousePress(editor->findChild<QWidget*>(tile), Qt::RightButton);
    QCOMPARE(editor->findChild<QLabel*>("labelValueByFontType")->text(), QString("MiSans"));
    QCOMPARE(editor->findChild<QLabel*>("labelValueByFontSize")->text(), size);
    QCOMPARE(Page(*editor, 1)->GetControls().size(), 1);
}

void EditorWindowTest::deletingPullsTheNextPagesForward()
{
    std::unique_ptr<QReportEditorDialog> editor(NewEditor());
    // Page 1 holds six IR photos below its header, page 2 six more, page 3 the rest.
    for (int i = 0; i < 16; ++i)
        Click(*editor, "btnIRPhotoByImage");
    QCOMPARE(editor->GetPageMap().size(), 3);
    // Both lists are copied before the delete, as the expected results are built from them.
    const QVector<int> page2 = Indexes(Page(*editor, 2));
    const QVector<int> page3 = Indexes(Page(*editor, 3));
    QVERIFY(!page3.isEmpty());
    QWKGraphicsProxyWidget* pFirst = Page(*editor, 1)->GetControls().at(0).pElement;
    Select(*editor, 1, pFirst);
    Click(*editor, "btnDeleteByAttribute");
    // The first control of page 2 moves up into the freed place; the rest stays where it fits no more.
    QCOMPARE(Indexes(Page(*editor, 1)).last(), page2.first());
    // Page 2 gives up its first control and takes none from page 3: the pull fills the gap on the
    // page of the deletion and doesn't run on through the later pages.
    QCOMPARE(Indexes(Page(*editor, 2)), page2.mid(1));
    QCOMPARE(Indexes(Page(*editor, 3)), page3);
    // From here pFirst serves only as a value to look up; it must not be dereferenced after the
    // delete.
    QCOMPARE(Page(*editor, 1)->IndexOfControl(pFirst), -1);
}

void EditorWindowTest::deletingOnTheLastPagePullsNothing()
{
    std::unique_ptr<QReportEditorDialog> editor(NewEditor());
    for (int i = 0; i < 8; ++i)
        Click(*editor, "btnIRPhotoByImage");
    QCOMPARE(editor->GetPageMap().size(), 2);
    const QVector<int> page1 = Indexes(Page(*editor, 1));
    // A copy of the control list, not a view of it. After the delete below, the last entry's
    // pElement is stale, and only the first entry's index is still used.
    const QVector<ControlPositionInfo> page2 = Page(*editor, 2)->GetControls();
    QCOMPARE(page2.size(), 2);
    Select(*editor, 2, page2.last().pElement);
    Click(*editor, "btnDeleteByAttribute");
    QCOMPARE(Indexes(Page(*editor, 1)), page1);
    QCOMPARE(Indexes(Page(*editor, 2)), QVector<int>{page2.first().nIndex});

    // A pull-back that empties the last page removes it.
    Select(*editor, 1, Page(*editor, 1)->GetControls().at(0).pElement);
    Click(*editor, "btnDeleteByAttribute");
    QCOMPARE(editor->GetPageMap().size(), 1);
    QCOMPARE(Indexes(Page(*editor, 1)), page1.mid(1) + QVector<int>{page2.first().nIndex});
}

void EditorWindowTest::deleteKeysNeedTheDeleteButton()
{
    std::unique_ptr<QReportEditorDialog> editor(NewEditor());
    editor->show();
    QVERIFY(QTest::qWaitForWindowExposed(editor.get()));
    Click(*editor, "btnBarChartByChart");
    Click(*editor, "btnLineChartByChart");
    QWKGraphicsProxyWidget* pBar = Page(*editor, 1)->GetControls().at(0).pElement;
    // Nothing selected: the keys do nothing.
    QTest::keyClick(editor.get(), Qt::Key_Delete);
    QCOMPARE(Page(*editor, 1)->GetControls().size(), 2);
    Select(*editor, 1, pBar);
    // isVisible() is true only if all parents are visible too, which is why this test shows the
    // window. The button's visibility follows the selection and is what allows the keys to delete.
    QVERIFY(editor->findChild<QPushButton*>("btnDeleteByAttribute")->isVisible());
    QTest::keyClick(editor.get(), Qt::Key_Backspace);
    QCOMPARE(Page(*editor, 1)->GetControls().size(), 1);
    QVERIFY(!editor->findChild<QPushButton*>("btnDeleteByAttribute")->isVisible());
}

void EditorWindowTest::enterIsSwallowed()
{
    std::unique_ptr<QReportEditorDialog> editor(NewEditor());
    editor->show();
    QVERIFY(QTest::qWaitForWindowExposed(editor.get()));
    // Qt has separate codes for the main Return key and the keypad's Enter, so both are sent.
    QTest::keyClick(editor.get(), Qt::Key_Return);
    QTest::keyClick(editor.get(), Qt::Key_Enter);
    QVERIFY(editor->isVisible());
}

void EditorWindowTest::escapeTakesTheCloseButtonsPath()
{
    // An unchanged document closes at once by the close button's path, and the window is gone.
    QPointer<QReportEditorDialog> editor(NewEditor());
    editor->show();
    QVERIFY(QTest::qWaitForWindowExposed(editor.data()));
    QSignalSpy closed(editor.data(), &QReportEditorDialog::signal_closeEditorDialog);
    QTest::keyClick(editor.data(), Qt::Key_Escape);
    // Runs the event loop until the window is gone, or fails after a timeout. The spy is a
    // separate object and keeps its count after the sender is destroyed.
    QTRY_VERIFY(editor.isNull());
    QCOMPARE(closed.count(), 1);
}

void EditorWindowTest::bindingAPhotoToATable()
{
    std::unique_ptr<QReportEditorDialog> editor(NewEditor());
    editor->show();
    QVERIFY(QTest::qWaitForWindowExposed(editor.get()));
    Click(*editor, "btnEnvParamByTable");
    auto* pTable = qobject_cast<QEditorTableItem*>(Page(*editor, 1)->GetControls().at(0).pElement);
    ReportPhotoInfo record;
    record.nPhotoIndex = 5;
    record.sName = "IR_0005.jpg";
    record.info.correct_ems = 0.95f;
    record.info.correct_ta = 25.0f;
    record.info.correct_dist = 1.5f;
    // The record is found by its nPhotoIndex, not by the map key, so a null key is enough for a
    // single photo.
    editor->SetPhotoInfoMap({{nullptr, record}});
    Select(*editor, 1, pTable);
    // slot_setIrPhoto() receives only an index, so both the selection and the target have to be
    // set before the call to tell it which element to fill.
    editor->SetIrPhotoChooserTarget(QReportEditorDialog::AmbientTableTarget);
    editor->slot_setIrPhoto(5);
    QCOMPARE(pTable->PhotoIndex(), 5);
    QCOMPARE(pTable->text(), QString("IR_0005.jpg"));
    // One row in the order emissivity, ambient temperature, distance: 0.95 keeps two decimals,
    // while 25.0 and 1.5 show one decimal and their unit.
    QCOMPARE(pTable->Rows(), QVector<QStringList>({{"0.95", QString::fromUtf8("25.0℃"), "1.5m"}}));
    QCOMPARE(editor->findChild<QLabel*>("labelValueByEnvParam")->text(), QString("IR_0005.jpg"));
    const ControlPositionInfo info = Page(*editor, 1)->GetControls().at(0);
    QVERIFY(info.pCaption->isVisible());

    // An index without a record: the label empties, the table keeps its rows and binding.
    editor->slot_setIrPhoto(9);
    QCOMPARE(editor->findChild<QLabel*>("labelValueByEnvParam")->text(), QString());
    QCOMPARE(pTable->PhotoIndex(), 5);
    QCOMPARE(pTable->Rows().size(), 1);
}

void EditorWindowTest::bindingAPhotoToAChart()
{
    std::unique_ptr<QReportEditorDialog> editor(NewEditor());
    editor->show();
    QVERIFY(QTest::qWaitForWindowExposed(editor.get()));
    Click(*editor, "btnBarChartByChart");
    auto* pChart = qobject_cast<QEditorChartItem*>(Page(*editor, 1)->GetControls().at(0).pElement);
    ReportPhotoInfo record;
    record.nPhotoIndex = 2;
    record.sName = "IR_0002.jpg";
    editor->SetPhotoInfoMap({{nullptr, record}});
    Select(*editor, 1, pChart);
    editor->SetIrPhotoChooserTarget(QReportEditorDialog::ChartTarget);
    editor->slot_setIrPhoto(2);
    QCOMPARE(pChart->PhotoIndex(), 2);
    QCOMPARE(pChart->text(), QString("IR_0002.jpg"));
    // The chart keeps its placeholder until an area is bound.
    QCOMPARE(pChart->ChartWidget()->CurrentPage(), int(QEditorChartItemWidget::BarPlaceholderPage));
    // An index without a record: the chart takes it with an empty name.
    editor->slot_setIrPhoto(8);
    // Unlike the table, which stays bound to its earlier photo when the record is missing, the
    // chart does switch to the unknown index.
    QCOMPARE(pChart->PhotoIndex(), 8);
    QCOMPARE(pChart->text(), QString());
}

void EditorWindowTest::fontSizePickerOpensUnderItsBox()
{
    std::unique_ptr<QReportEditorDialog> editor(NewEditor());
    editor->show();
    QVERIFY(QTest::qWaitForWindowExposed(editor.get()));
    QTest::mousePress(editor->findChild<QWidget*>("widgetSubTitleByText"), Qt::LeftButton);
    auto* pSubtitle = qobject_cast<QEditorTextItem*>(Page(*editor, 1)->GetControls().at(0).pElement);
    Select(*editor, 1, pSubtitle);
    QWidget* pBox = editor->findChild<QWidget*>("widgetFontSizeByFontSetting");
    QEditorComboDialog* pPicker = nullptr;
    // The editor owns several pickers of the same class, so the right one is told apart by its
    // mode.
    for (auto* pCandidate : editor->findChildren<QEditorComboDialog*>()) {
        if (pCandidate->GetMode() == QEditorComboDialog::FontSizeMode)
            pPicker = pCandidate;
    }
    QVERIFY(pPicker);
    QTest::mousePress(editor->findChild<QLabel*>("labelValueExpandByFontSize"), Qt::LeftButton);
    QVERIFY(pPicker->isVisible());
    const QPoint box = pBox->mapToGlobal(QPoint(0, 0));
    // Opens 8 pixels left of the box and 12 below it: a box at (500, 300) that is 32 high puts the
    // picker at (492, 344).
    QCOMPARE(pPicker->pos(), QPoint(box.x() - 8, box.y() + pBox->height() + 12));
    // The shown size is applied once more.
    QCOMPARE(pSubtitle->GetFontSize(), 24);
    QCOMPARE(editor->findChild<QLabel*>("labelValueByFontSize")->text(), QString("24"));
}

void EditorWindowTest::photoChooserListsTheReportsPhotos()
{
    std::unique_ptr<QReportEditorDialog> editor(NewEditor());
    editor->show();
    QVERIFY(QTest::qWaitForWindowExposed(editor.get()));
    ReportPhotoInfo first;
    first.nPhotoIndex = 0;
    first.sName = "IR_0000.jpg";
    ReportPhotoInfo second;
    second.nPhotoIndex = 1;
    second.sName = "IR_0001.jpg";
    // The addresses of two local integers give two distinct keys; with null for both, the second
    // record would replace the first. They point to no widget, so nothing reached from this test
    // may dereference a key.
    int nKeyA = 0;
    int nKeyB = 0;
    editor->SetPhotoInfoMap({{reinterpret_cast<QWKGraphicsProxyWidget*>(&nKeyA), first},
                             {reinterpret_cast<QWKGraphicsProxyWidget*>(&nKeyB), second}});
    QWidget* pBox = editor->findChild<QWidget*>("widgetSelectedPhotoByDeviceInfo");
    QTest::mousePress(pBox, Qt::LeftButton);
    auto* pChooser = editor->findChild<QSelectIrPhotoDialog*>();
    QVERIFY(pChooser->isVisible());
    const QPoint box = pBox->mapToGlobal(QPoint(0, 0));
    // Aligned with the box's left edge, without the 8 pixel shift of the font size picker.
    QCOMPARE(pChooser->pos(), QPoint(box.x(), box.y() + pBox->height() + 12));
    QCOMPARE(pChooser->findChild<QListWidget*>("listWidgetSelectIrPhoto")->count(), 2);
}

void EditorWindowTest::areaPickerOffersTheChartsKind()
{
    std::unique_ptr<QReportEditorDialog> editor(NewEditor());
    editor->show();
    QVERIFY(QTest::qWaitForWindowExposed(editor.get()));
    Click(*editor, "btnLineChartByChart");
    auto* pChart = qobject_cast<QEditorChartItem*>(Page(*editor, 1)->GetControls().at(0).pElement);
    ReportPhotoInfo record;
    record.nPhotoIndex = 3;
    record.sName = "IR_0003.jpg";
    // One area of type R and two of type L, so a line chart must be offered exactly two of the
    // three.
    for (const char* pName : {"R1", "L1", "L2"}) {
        PhotoAreaInfo area;
        area.type = QString::fromLatin1(pName).left(1);
        area.temps = {20.0f, 21.0f, 22.5f};
        record.areaMap.insert(pName, area);
    }
    editor->SetPhotoInfoMap({{nullptr, record}});
    Select(*editor, 1, pChart);
    QEditorComboDialog* pPicker = nullptr;
    for (auto* pCandidate : editor->findChildren<QEditorComboDialog*>()) {
        if (pCandidate->GetMode() == QEditorComboDialog::IrAreaMode)
            pPicker = pCandidate;
    }
    // Without its photo: the notice page.
    QTest::mousePress(editor->findChild<QWidget*>("widgetSelectedAreaByChartSetting"), Qt::LeftButton);
    QCOMPARE(pPicker->height(), 232);
    pPicker->hide();
    // Set directly on the chart while the picker is closed; the next press has to read the chart's
    // current photo and fill the list again.
    pChart->SetPhotoIndex(3);
    QTest::mousePress(editor->findChild<QWidget*>("widgetSelectedAreaByChartSetting"), Qt::LeftButton);
    QCOMPARE(pPicker->findChild<QListWidget*>("listWidgetEditorCombo")->count(), 2);
    QCOMPARE(pPicker->height(), 96);
    // Choosing L2 binds it: samples, area name and caption.
    editor->slot_setIrArea("L2");
    QCOMPARE(pChart->AreaName(), QString("L2"));
    QCOMPARE(pChart->TemperatureData(), QVector<float>({20.0f, 21.0f, 22.5f}));
    // Binding an area is what moves the chart from its placeholder to the drawn page; a photo
    // alone doesn't.
    QCOMPARE(pChart->ChartWidget()->CurrentPage(), int(QEditorChartItemWidget::LineChartPage));
}

/*
 * Edits one report or template as a column of pages beside a list of their thumbnails. m_pageMap
 * holds the pages by number and the code takes row n - 1 of the list for page n, so adding,
 * deleting or moving a page must change the map, the list and the column's layout together. The
 * photo maps bind photo elements to their records, while charts and tables refer to a record by
 * its number. A file is decoded on a worker thread and then built in the window's thread by queued
 * steps, and FinishInit ends either start by turning on change tracking. Saving and closing meet
 * in WriteDocument, which collects the pages into one record.
 */
#include "QReportEditorDialog.h"

#include "AppLog.h"
#include "AskingStep.h"
#include "KeptIcons.h"
#include "PlainText.h"
#include "QEditorChartItem.h"
#include "QEditorComboDialog.h"
#include "QEditorPhotoItem.h"
#include "QEditorSaveDialog.h"
#include "QEditorTableItem.h"
#include "QEditorTextItem.h"
#include "QExportReportMenuDialog.h"
#include "QFilelistDialog.h"
#include "QImageDisplayWidget.h"
#include "QReportFileItemWidget.h"
#include "QReportGraphicsView.h"
#include "QReportPdfFileDialog.h"
#include "QSelectIrPhotoDialog.h"
#include "PhotoPathName.h"
#include "PhotoReadingNotice.h"
#include "PlainFileReader.h"
#include "ReportFileSize.h"
#include "ReportPictureChoice.h"
#include "QTipMessageBoxByER.h"
#include "ReportControlType.h"
#include "ReportChartAreas.h"
#include "ReportFiles.h"
#include "ReportModal.h"
#include "ReportPdfFile.h"
#include "ReportPhotoNumber.h"
#include "ReportTableRows.h"
#include "ScreenAreaWatch.h"
#include "ScreenFit.h"
#include "PublicDefsData.h"
#include "SharpPicture.h"
#include "SteppedWork.h"
#include "ToastTip.h"
#include "ui_QReportEditorDialog.h"

#include <QCloseEvent>
#include <QDebug>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QFutureWatcher>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QPainter>
#include <QProgressBar>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>
#include <QtConcurrent>

namespace {

// Leaves the event loop time for pending layout and paint events before thumbnails are drawn or
// the view jumps to a page just made.
constexpr int kRefreshDelayMs = 100;
// The pickers open this far below their value box, the font and area pickers also this far to its left.
constexpr int kPopupGap = 12;
constexpr int kPickerLeftShift = 8;
// A template's cover is rendered once its tables have settled.
constexpr int kCoverDelayMs = 200;
constexpr int kNoticeTop = 72;
constexpr int kPageMenuRows = 5;
// The bar of a file's reading, in the page area.
constexpr int kReadingBarWidth = 360;
constexpr int kReadingBarHeight = 8;
// The page's offset on the PDF page, in the writer's units (pixels at 96 dpi).
const QPointF kPdfPageOffset(8, 16);
const char kDeleteIcon[] = ":/icon/image/icon/ExportReport/report_delete.png";
const char kDeleteDisabledIcon[] = ":/icon/image/icon/ExportReport/report_delete_disable.png";
const char kEditorLogo[] = ":/logo/image/logo/logo_editor_corvale.png";


} // namespace

// Leaves a window without pages: the first one is made by InitDocument or by the reading it
// starts. Until then m_pageMap is empty, so code that looks up page 1 has to accept null.
QReportEditorDialog::QReportEditorDialog(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::QReportEditorDialog)
{
    qRegisterMetaType<ReportFileType>("ReportFileType");
    ui->setupUi(this);
    SharpPicture::ShowNamedPictures(this);
    PlainText::ForLabelsOf(this);
    InitWindow();
    InitPopups();
}

QReportEditorDialog::~QReportEditorDialog()
{
    // A reading cut short: its worker's result goes with its watcher, and what was carried between pages has no
    // page to own it.
    m_pReadWork->Clear();
    m_pThumbnailWork->Clear();
    for (const ControlPositionInfo& info : qAsConst(m_vCarried)) {
        delete info.pCaption;
        delete info.pElement;
    }
    m_vCarried.clear();
    // A template saved just before closing still gets its cover.
    SaveTemplateCover();
    // Sent from the destructor with nothing but the index. A receiver may use it to drop its own
    // entry, but must not call back into the editor, whose pages are about to be deleted.
    emit signal_closeEditorDialog(m_nEditorIndex);
    for (QReportGraphicsView* pPage : qAsConst(m_pageMap)) {
        // Disconnected first, so that a signal sent while a page goes down cannot reach slots that
        // search the list and the map being emptied.
        DisconnectPageSignals(pPage);
        delete pPage;
    }
    m_pageMap.clear();
    delete m_pPageMenu;
    delete ui;
}

void QReportEditorDialog::InitWindow()
{
    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowMaximizeButtonHint);
    // An accepted close also deletes the editor, through the event loop. Nobody may use the
    // pointer after that, and whatever still has to be written must be written in closeEvent or in
    // the destructor.
    setAttribute(Qt::WA_DeleteOnClose);
    installEventFilter(this);
    ui->widgetReportEditorTitle->installEventFilter(this);
    ui->labelReportEditorLogo->setPixmap(SharpPicture::Load(kEditorLogo));
    ui->stackedWidgetElementByReportEditor->setCurrentIndex(0);
    for (QWidget* pTile : {ui->widgetTitleByText, ui->widgetSubTitleByText, ui->widgetBodyByText})
        pTile->installEventFilter(this);
    // Without tracking, a widget gets move events only while a button is held, but the cursor must
    // change as soon as the pointer nears an edge. The children are included because a move that a
    // child ignores goes on to its parent and so reaches the dialog.
    setMouseTracking(true);
    for (QWidget* pChild : findChildren<QWidget*>())
        pChild->setMouseTracking(true);
    WindowFrame::MoveToScreenCenter(this);
    new ScreenAreaWatch(this, [this] { KeepInWorkArea(); });
    InitImageSlots();

    m_pPageMenu = new QExportReportMenuDialog(this, QExportReportMenuDialog::PageMenu);
    m_pPageMenu->hide();
    connect(m_pPageMenu, &QExportReportMenuDialog::signal_upFile, this, &QReportEditorDialog::slot_upFile);
    connect(m_pPageMenu, &QExportReportMenuDialog::signal_downFile, this, &QReportEditorDialog::slot_downFile);
    connect(m_pPageMenu, &QExportReportMenuDialog::signal_createACopyFolder, this,
            &QReportEditorDialog::slot_createACopyFolder);
    connect(m_pPageMenu, &QExportReportMenuDialog::signal_createPageFile, this,
            &QReportEditorDialog::slot_createPageFile);
    connect(m_pPageMenu, &QExportReportMenuDialog::signal_deleteFile, this, &QReportEditorDialog::slot_deleteFile);
    // The menu can hide without a second right click. If the flag stayed set, the next right click
    // would close a menu already gone instead of opening one.
    connect(m_pPageMenu, &QExportReportMenuDialog::signal_setHidden, this, [this]() { m_bPageMenuShown = false; });

    QListWidget* pList = ui->listWidgetFileListByReportEditor;
    pList->clear();
    pList->setViewMode(QListView::IconMode);
    pList->setIconSize(QSize(QReportFileItemWidget::kWidth, QReportFileItemWidget::kHeight));
    pList->setSpacing(6);
    pList->setResizeMode(QListView::Adjust);
    pList->setMovement(QListView::Static);
    pList->setFlow(QListView::LeftToRight);
    pList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    pList->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(pList, &QListWidget::itemClicked, this,
            &QReportEditorDialog::slot_listWidgetFileListByReportEditor_itemClicked);
    connect(ui->listWidgetFileListByReportEditor, &QExportReportListWidget::signal_rightButtonClicked, this,
            &QReportEditorDialog::slot_listWidgetFileListByReportEditor_itemRightClicked);

    // A window narrower than a page (a small laptop screen) scrolls to the page's right part.
    ui->scrollAreaEditByReportEditor->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    ui->scrollAreaEditByReportEditor->style()->polish(ui->scrollAreaEditByReportEditor->verticalScrollBar());
    ui->scrollAreaEditByReportEditor->style()->polish(ui->scrollAreaEditByReportEditor->horizontalScrollBar());
    m_pageMap.clear();

    // With both scroll bars off, a long title without spaces would run out of reach; breaking at
    // any character keeps it inside the box.
    ui->textEditTitleByTitleSetting->setWordWrapMode(QTextOption::WrapAnywhere);
    connect(ui->textEditTitleByTitleSetting, &QTextEdit::textChanged, this, &QReportEditorDialog::slot_onTextChanged);
    ui->textEditTitleByTitleSetting->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ui->textEditTitleByTitleSetting->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    ui->btnDeleteByAttribute->hide();
    // In a dialog, Enter presses the auto-default button. Clearing both flags keeps a key meant
    // for a field from triggering a button. Only buttons that exist by now are covered, not those
    // of the popups that InitPopups makes afterwards.
    for (QPushButton* pButton : findChildren<QPushButton*>()) {
        pButton->setAutoDefault(false);
        pButton->setDefault(false);
    }
}

void QReportEditorDialog::InitPopups()
{
    const std::initializer_list<QWidget*> fontBoxes = {
        ui->widgetFontTypeByFontSetting, ui->labelValueByFontType, ui->labelValueExpandByFontType,
        ui->widgetFontSizeByFontSetting, ui->labelValueByFontSize, ui->labelValueExpandByFontSize};
    for (QWidget* pBox : fontBoxes)
        pBox->installEventFilter(this);
    m_pFontFamilyPicker = new QEditorComboDialog(this, QEditorComboDialog::FontFamilyMode);
    m_pFontSizePicker = new QEditorComboDialog(this, QEditorComboDialog::FontSizeMode);
    m_pIrAreaPicker = new QEditorComboDialog(this, QEditorComboDialog::IrAreaMode);
    for (QEditorComboDialog* pPicker : {m_pFontFamilyPicker, m_pFontSizePicker, m_pIrAreaPicker})
        pPicker->hide();
    connect(m_pFontFamilyPicker, &QEditorComboDialog::signal_setFontFamily, this,
            &QReportEditorDialog::slot_setFontFamily);
    connect(m_pFontSizePicker, &QEditorComboDialog::signal_setFontSize, this, &QReportEditorDialog::slot_setFontSize);
    connect(m_pIrAreaPicker, &QEditorComboDialog::signal_setIrArea, this, &QReportEditorDialog::slot_setIrArea);
    m_pIrPhotoChooser = new QSelectIrPhotoDialog(this);
    m_pIrPhotoChooser->hide();
    connect(m_pIrPhotoChooser, &QSelectIrPhotoDialog::signal_setIrPhoto, this, &QReportEditorDialog::slot_setIrPhoto);
    const std::initializer_list<QWidget*> selectionBoxes = {
        ui->widgetSelectedPhotoByChart, ui->labelValueBySelectedPhoto,
        ui->labelValueExpandBySelectedPhoto, ui->widgetSelectedAreaByChartSetting,
        ui->labelValueBySelectedArea, ui->labelValueExpandBySelectedArea,
        ui->widgetSelectedPhotoByTemperatureInfo, ui->labelValueByTemperatureInfo,
        ui->labelValueExpandByTemperatureInfo, ui->widgetSelectedPhotoByEnvParam,
        ui->labelValueByEnvParam, ui->labelValueExpandByEnvParam,
        ui->widgetSelectedPhotoByDeviceInfo, ui->labelValueByDeviceInfo,
        ui->labelValueExpandByDeviceInfo};
    for (QWidget* pBox : selectionBoxes)
        pBox->installEventFilter(this);
    m_photoInfoMap.clear();
    m_imageInfoMap.clear();
    m_pSaveDialog = new QEditorSaveDialog(this);
    m_pSaveDialog->hide();
    connect(m_pSaveDialog, &QEditorSaveDialog::signal_setSaveAsReport, this, &QReportEditorDialog::slot_setSaveAsReport);
    connect(m_pSaveDialog, &QEditorSaveDialog::signal_setSaveAsTemplate, this,
            &QReportEditorDialog::slot_setSaveAsTemplate);
    m_pToast = new ToastTip(this);
    m_pCloseStep = new AskingStep(this);
    // Created before InitReadingPanel, which connects to this queue's progress. Thumbnails get a
    // queue of their own, so that their steps do not count in the reading bar.
    m_pReadWork = new SteppedWork(this);
    m_pThumbnailWork = new SteppedWork(this);
    InitReadingPanel();
    m_pCoverTimer = new QTimer(this);
    m_pCoverTimer->setSingleShot(true);
    connect(m_pCoverTimer, &QTimer::timeout, this, &QReportEditorDialog::SaveTemplateCover);
}

// ---- Document ----

void QReportEditorDialog::InitDocument(ReportFileType eType, int nIndex, QString sPath, QString sName, QString sTitle)
{
    // An empty path builds a blank page and finishes before returning. Any other path only starts
    // the reading: the pages arrive later, and FinishInit is then reached through EndDocumentRead
    // or EndReadingShown. A caller that needs the pages has to wait until IsReading gives false.
    m_eDocumentType = eType;
    m_nEditorIndex = nIndex;
    m_sFilePath = sPath;
    m_sBaseName = sName;
    ui->labelReportEditorTitle->setText(sTitle);
    setWindowTitle(sTitle);

    if (sPath.isEmpty()) {
        BuildBlankDocument();
        FinishInit();
        return;
    }
    // A new report made from a template has no file of its own yet.
    if (eType == ReportFileKind && QFileInfo(sPath).suffix().compare("tpt", Qt::CaseInsensitive) == 0)
        m_bNew = true;
    if (eType == ReportFileKind)
        LoadReportFile(sPath);
    else
        LoadTemplateFile(sPath);
}

void QReportEditorDialog::FinishInit()
{
    UpdateDeleteButton();
    // What reading did (a page made for the overflow of the one before tracks from the start) is not the user's.
    ClearModified();
    // MarkModified does nothing before this is set, so slots that run while a document is being
    // built can call it freely.
    m_bReady = true;
    for (QReportGraphicsView* pPage : qAsConst(m_pageMap))
        pPage->SetTrackChanges(true);
}

bool QReportEditorDialog::IsReading() const
{
    return m_bReadingDocument;
}

// Used for a new document and after a failed reading. In both cases the map and the list are still
// empty, so row 0 and number 1 are free.
void QReportEditorDialog::BuildBlankDocument()
{
    QListWidgetItem* pItem = NewEntry(0, 1);
    QReportGraphicsView* pPage = new QReportGraphicsView(ui->scrollAreaEditByReportEditor, 1, false);
    ConnectPageSignals(pPage);
    m_pageMap.insert(1, pPage);
    ui->verticalLayoutRepoetView->addWidget(pPage);
    ActivatePageLayout();
    ui->swAttributeByReportEditor->setCurrentIndex(0);
    ui->listWidgetFileListByReportEditor->setCurrentItem(pItem);
    m_pCurrentPageItem = pItem;
    m_nCurrentPage = 1;
    ui->checkBoxTitleByTitleSetting->setChecked(true);
    ui->checkBoxLogoByTitleSetting->setChecked(true);
    ui->labelTitleCountByTitleSetting->setText(
        QString("%1/500").arg(ui->textEditTitleByTitleSetting->toPlainText().length()));
    EntryWidget(pItem)->SetPixmap(QPixmap::fromImage(pPage->RenderToImage()));
    // With no file behind it, the first save goes through SaveNewFile, which asks for a name, and
    // HeldFilePath answers with an empty path.
    m_bNew = true;
}

void QReportEditorDialog::ConnectPageSignals(QReportGraphicsView* pView)
{
    connect(pView, &QReportGraphicsView::signal_updateSenceImage, this, &QReportEditorDialog::slot_updateSenceImage);
    connect(pView, &QReportGraphicsView::signal_setSelectCtrl, this, &QReportEditorDialog::slot_setSelectCtrl);
    connect(pView, &QReportGraphicsView::signal_setImage, this, &QReportEditorDialog::slot_setImage);
    connect(pView, &QReportGraphicsView::signal_textChanged, this, &QReportEditorDialog::slot_onTextChangedFormView);
    connect(pView, &QReportGraphicsView::signal_setExceededControls, this,
            &QReportEditorDialog::slot_setExceededControls);
}

// Mirrors ConnectPageSignals. A signal added there needs its line here too, or a page that is
// being removed could still call the editor.
void QReportEditorDialog::DisconnectPageSignals(QReportGraphicsView* pView)
{
    disconnect(pView, &QReportGraphicsView::signal_updateSenceImage, this, &QReportEditorDialog::slot_updateSenceImage);
    disconnect(pView, &QReportGraphicsView::signal_setSelectCtrl, this, &QReportEditorDialog::slot_setSelectCtrl);
    disconnect(pView, &QReportGraphicsView::signal_setImage, this, &QReportEditorDialog::slot_setImage);
    disconnect(pView, &QReportGraphicsView::signal_textChanged, this, &QReportEditorDialog::slot_onTextChangedFormView);
    disconnect(pView, &QReportGraphicsView::signal_setExceededControls, this,
               &QReportEditorDialog::slot_setExceededControls);
}

// Null for a null item as well as for an item without an entry widget. Callers use it both to
// fetch the entry and to ask whether there is a current page at all.
QReportFileItemWidget* QReportEditorDialog::EntryWidget(QListWidgetItem* pItem) const
{
    if (!pItem)
        return nullptr;
    return qobject_cast<QReportFileItemWidget*>(ui->listWidgetFileListByReportEditor->itemWidget(pItem));
}

// nRow decides where the entry stands, nNumber what it shows and answers to in GetIndex; the
// caller has to keep the two in step. The widget is set after the insertion because the list can
// attach one only to an item it already holds.
QListWidgetItem* QReportEditorDialog::NewEntry(int nRow, int nNumber)
{
    auto* pItem = new QListWidgetItem;
    pItem->setSizeHint(QSize(QReportFileItemWidget::kWidth, QReportFileItemWidget::kHeight));
    ui->listWidgetFileListByReportEditor->insertItem(nRow, pItem);
    auto* pEntry = new QReportFileItemWidget(ui->listWidgetFileListByReportEditor);
    pEntry->SetImagePath("");
    pEntry->SetIndex(nNumber);
    ui->listWidgetFileListByReportEditor->setItemWidget(pItem, pEntry);
    return pItem;
}

// A negative position appends the page to the column, any other is its place counted from 0. The
// map insert would silently replace a page held under the same number without deleting it, so the
// number must be free, as ShiftPages leaves it.
QReportGraphicsView* QReportEditorDialog::NewPage(int nNumber, int nLayoutPosition)
{
    auto* pPage = new QReportGraphicsView(ui->scrollAreaEditByReportEditor, nNumber, true);
    ConnectPageSignals(pPage);
    m_pageMap.insert(nNumber, pPage);
    if (nLayoutPosition < 0)
        ui->verticalLayoutRepoetView->addWidget(pPage);
    else
        ui->verticalLayoutRepoetView->insertWidget(nLayoutPosition, pPage);
    ActivatePageLayout();
    return pPage;
}

void QReportEditorDialog::ActivatePageLayout()
{
    // While a file is read, once at its end: each activation lays out every page so far.
    if (m_bReadingDocument)
        return;
    // The page area's size follows the pages at once, also while the window is hidden: left to the first showing,
    // the scroll area resizes it twice and the second size never reaches the layout.
    ui->saEditByReportEditor->layout()->activate();
}

// Compares addresses only and never looks into pItem, so it may be asked about an item that could
// have been deleted since its pointer was kept. Null gives false.
bool QReportEditorDialog::IsListItem(const QListWidgetItem* pItem) const
{
    const QListWidget* pList = ui->listWidgetFileListByReportEditor;
    for (int i = 0; pItem && i < pList->count(); ++i) {
        if (pList->item(i) == pItem)
            return true;
    }
    return false;
}

void QReportEditorDialog::SetDeleteButtonEnabled(bool bEnabled)
{
    ui->btnDeleteBytToolBar->setIcon(KeptIcons::Of(QLatin1String(bEnabled ? kDeleteIcon : kDeleteDisabledIcon)));
    ui->btnDeleteBytToolBar->setEnabled(bEnabled);
}

// Counts pages only: with two or more the button is on, whichever page is current. A click on a
// thumbnail then sets it by number, and the button's own slot refuses page 1 in any case.
void QReportEditorDialog::UpdateDeleteButton()
{
    SetDeleteButtonEnabled(ui->listWidgetFileListByReportEditor->count() >= 2);
}

void QReportEditorDialog::MarkModified()
{
    if (m_bReady)
        m_bModified = true;
}

void QReportEditorDialog::ClearModified()
{
    m_bModified = false;
    for (QReportGraphicsView* pPage : qAsConst(m_pageMap))
        pPage->SetModified(false);
}

bool QReportEditorDialog::HasChanges() const
{
    // What a reading has built so far is no change of the user's: a close or a quit meanwhile asks nothing.
    if (m_bReadingDocument)
        return false;
    if (m_bModified)
        return true;
    // The pages keep change flags of their own, apart from the editor's; either kind is enough to
    // make closing ask.
    for (const QReportGraphicsView* pPage : m_pageMap) {
        if (pPage->IsModified())
            return true;
    }
    return false;
}

// ---- Thumbnails ----

void QReportEditorDialog::slot_updateSenceImage(int nViewIndex, QImage image)
{
    // Looks for the entry by number, not by row, so the picture lands on the right entry whatever
    // its place. A number without an entry is ignored.
    QListWidget* pList = ui->listWidgetFileListByReportEditor;
    for (int i = 0; i < pList->count(); ++i) {
        QReportFileItemWidget* pEntry = EntryWidget(pList->item(i));
        if (pEntry && pEntry->GetIndex() == nViewIndex) {
            pEntry->SetPixmap(QPixmap::fromImage(image));
            return;
        }
    }
}

void QReportEditorDialog::UpdateCurrentPageImage()
{
    QReportFileItemWidget* pEntry = EntryWidget(m_pCurrentPageItem);
    if (!pEntry)
        return;
    if (QReportGraphicsView* pPage = m_pageMap.value(pEntry->GetIndex()))
        pEntry->SetPixmap(QPixmap::fromImage(pPage->RenderToImage()));
}

void QReportEditorDialog::ScheduleThumbnailRefresh()
{
    // A page a step: a document of many pages is drawn over several turns, and the window answers meanwhile.
    QTimer::singleShot(kRefreshDelayMs, this, [this]() {
        // The numbers are listed when the timer fires and each step looks its page up again, so a
        // page deleted in between gives null and its step passes without effect.
        for (int nNumber : m_pageMap.keys()) {
            m_pThumbnailWork->Add([this, nNumber] {
                if (QReportGraphicsView* pPage = m_pageMap.value(nNumber))
                    pPage->RefreshImage();
            });
        }
    });
}

// ---- Page actions ----

void QReportEditorDialog::ShiftPages(int nFrom, int nStep)
{
    QMap<int, QReportGraphicsView*> shifted;
    for (auto it = m_pageMap.cbegin(); it != m_pageMap.cend(); ++it) {
        const int nNumber = it.key() >= nFrom ? it.key() + nStep : it.key();
        it.value()->SetIndex(nNumber);
        shifted.insert(nNumber, it.value());
    }
    m_pageMap = shifted;
    QListWidget* pList = ui->listWidgetFileListByReportEditor;
    for (int i = 0; i < pList->count(); ++i) {
        QReportFileItemWidget* pEntry = EntryWidget(pList->item(i));
        if (pEntry && pEntry->GetIndex() >= nFrom)
            pEntry->SetIndex(pEntry->GetIndex() + nStep);
    }
}

// The kept item counts while it is still in the list; otherwise the list's own current row is
// used, which is -1 when there is none.
int QReportEditorDialog::CurrentRow() const
{
    const QListWidget* pList = ui->listWidgetFileListByReportEditor;
    return IsListItem(m_pCurrentPageItem) ? pList->row(m_pCurrentPageItem) : pList->currentRow();
}

// Needs a current entry, which the callers check first. With page 2 of 3 current, in row 1, old
// page 3 becomes 4 and the new entry takes row 2 and number 3. Row 2 is not the last of the four
// rows, so the page is inserted at position 2 of the column; after the last page it would be
// appended.
QReportGraphicsView* QReportEditorDialog::InsertPageAfterCurrent(QReportFileItemWidget*& pNewEntry)
{
    const int nRow = CurrentRow();
    const int nNumber = EntryWidget(m_pCurrentPageItem)->GetIndex();
    // The pages behind move up one number, then the new entry and page take the free one.
    ShiftPages(nNumber + 1, 1);
    pNewEntry = EntryWidget(NewEntry(nRow + 1, nNumber + 1));
    const bool bLast = nRow + 1 >= ui->listWidgetFileListByReportEditor->count() - 1;
    return NewPage(nNumber + 1, bLast ? -1 : nRow + 1);
}

void QReportEditorDialog::on_btnAddNewBytToolBar_clicked()
{
    if (m_pageMap.size() >= kPageLimit)
        return;
    QReportGraphicsView* pPage;
    QReportFileItemWidget* pEntry = nullptr;
    QListWidget* pList = ui->listWidgetFileListByReportEditor;
    // Unlike slot_createPageFile, which gives up here, the button also works without a current
    // entry and then appends the page at the end.
    if (EntryWidget(m_pCurrentPageItem)) {
        pPage = InsertPageAfterCurrent(pEntry);
    } else {
        const int nNumber = pList->count() + 1;
        pEntry = EntryWidget(NewEntry(pList->count(), nNumber));
        pPage = NewPage(nNumber);
    }
    pEntry->SetPixmap(QPixmap::fromImage(pPage->RenderToImage()));
    UpdateDeleteButton();
    MarkModified();
}

void QReportEditorDialog::slot_createPageFile()
{
    if (m_pageMap.size() >= kPageLimit || !EntryWidget(m_pCurrentPageItem))
        return;
    QReportFileItemWidget* pEntry = nullptr;
    QReportGraphicsView* pPage = InsertPageAfterCurrent(pEntry);
    pEntry->SetPixmap(QPixmap::fromImage(pPage->RenderToImage()));
    UpdateDeleteButton();
    MarkModified();
}

void QReportEditorDialog::slot_createACopyFolder()
{
    QReportFileItemWidget* pCurrent = EntryWidget(m_pCurrentPageItem);
    if (m_pageMap.size() >= kPageLimit || !pCurrent)
        return;
    QReportGraphicsView* pSource = m_pageMap.value(pCurrent->GetIndex());
    // Tested on the sum before anything is made, so a refused copy leaves no empty page behind.
    // With two places left under kElementLimit, a page of two elements can be copied and one of
    // three cannot.
    if (pSource && ElementCount() + pSource->GetControls().size() > kElementLimit) {
        ShowNotice(tr("报告最多可含%1个元素").arg(kElementLimit), ToastTip::FailureTip);
        return;
    }
    QReportFileItemWidget* pEntry = nullptr;
    QReportGraphicsView* pPage = InsertPageAfterCurrent(pEntry);
    pEntry->SetPixmap(pCurrent->GetPixmap());
    if (pSource)
        pPage->CopyControlsFrom(pSource, m_nElementCounter, m_photoInfoMap, m_imageInfoMap);
    pEntry->SetPixmap(QPixmap::fromImage(pPage->RenderToImage()));
    UpdateDeleteButton();
    MarkModified();
}

void QReportEditorDialog::on_btnDeleteBytToolBar_clicked()
{
    QReportFileItemWidget* pCurrent = EntryWidget(m_pCurrentPageItem);
    if (!pCurrent || pCurrent->GetIndex() == 1)
        return;
    DeletePage(m_pCurrentPageItem);
}

void QReportEditorDialog::slot_deleteFile()
{
    if (EntryWidget(m_pCurrentPageItem))
        DeletePage(m_pCurrentPageItem);
}

// The caller makes sure that the item has an entry. Number, row and count are read first, because
// each of them changes or loses its meaning during the steps below.
void QReportEditorDialog::DeletePage(QListWidgetItem* pItem)
{
    QListWidget* pList = ui->listWidgetFileListByReportEditor;
    const int nNumber = EntryWidget(pItem)->GetIndex();
    const int nRow = pList->row(pItem);
    const int nCount = pList->count();

    // The page may hold the selected element: nothing may point at it once the page is gone.
    ForgetSelection();

    // Out of the map before the rest: RemovePagePhotoInfo hands the reduced photo maps to the
    // pages still in m_pageMap, and this one must not be among them. It also reads the page's
    // controls, so the page can be deleted only after it.
    if (QReportGraphicsView* pPage = m_pageMap.take(nNumber)) {
        ui->verticalLayoutRepoetView->removeWidget(pPage);
        RemovePagePhotoInfo(pPage);
        DisconnectPageSignals(pPage);
        delete pPage;
    }
    // The entry about to go still carries nNumber, which lies below the shifted range, so only the
    // entries behind it are renumbered.
    ShiftPages(nNumber + 1, -1);
    delete pList->takeItem(pList->row(pItem));
    m_pCurrentPageItem = nullptr;
    if (pList->count() > 0) {
        // The row that moves up into the gap becomes current, or the one before it if the last row
        // went. Of four rows, deleting row 1 keeps row 1 and deleting row 3 goes to row 2.
        const int nNewRow = nRow >= nCount - 1 ? nRow - 1 : nRow;
        if (nNewRow >= 0) {
            pList->setCurrentRow(nNewRow);
            m_pCurrentPageItem = pList->item(nNewRow);
        }
    }
    UpdateDeleteButton();
    MarkModified();
}

void QReportEditorDialog::slot_upFile()
{
    const int nRow = CurrentRow();
    if (EntryWidget(m_pCurrentPageItem) && nRow > 0)
        MovePage(nRow - 1);
}

void QReportEditorDialog::slot_downFile()
{
    const int nRow = CurrentRow();
    if (EntryWidget(m_pCurrentPageItem) && nRow >= 0 && nRow < ui->listWidgetFileListByReportEditor->count() - 1)
        MovePage(nRow + 1);
}

// The two list entries keep their rows and numbers. What changes places is the page, in the map,
// in the column and in its own index, together with the thumbnails. Moving page 3 up leaves entry
// 2 in row 1, which now shows the former page 3 and becomes current.
void QReportEditorDialog::MovePage(int nNeighbourRow)
{
    QListWidget* pList = ui->listWidgetFileListByReportEditor;
    QReportFileItemWidget* pCurrent = EntryWidget(m_pCurrentPageItem);
    QListWidgetItem* pNeighbourItem = pList->item(nNeighbourRow);
    QReportFileItemWidget* pNeighbour = EntryWidget(pNeighbourItem);
    const int nNumber = pCurrent->GetIndex();
    const int nOther = pNeighbour->GetIndex();
    QReportGraphicsView* pPage = m_pageMap.value(nNumber);
    QReportGraphicsView* pOtherPage = m_pageMap.value(nOther);
    if (!pPage || !pOtherPage)
        return;

    ui->verticalLayoutRepoetView->removeWidget(pPage);
    // One index serves both directions. Going from row 2 to 1, the page lands in front of its
    // neighbour; going from 1 to 2, the removal has already slid the neighbour to 1, so the page
    // lands behind it.
    ui->verticalLayoutRepoetView->insertWidget(nNeighbourRow, pPage);
    m_pageMap.insert(nNumber, pOtherPage);
    m_pageMap.insert(nOther, pPage);
    pOtherPage->SetIndex(nNumber);
    pPage->SetIndex(nOther);

    const QPixmap thumbnail = pCurrent->GetPixmap();
    pCurrent->SetPixmap(pNeighbour->GetPixmap());
    pNeighbour->SetPixmap(thumbnail);

    pList->setCurrentItem(pNeighbourItem);
    m_pCurrentPageItem = pNeighbourItem;
    DropEntryHover();
    MarkModified();
}

// The list notices the pointer only through events. When rows change under a resting pointer, a
// leave event sent by hand makes the viewport drop the hover mark it would otherwise keep.
void QReportEditorDialog::DropEntryHover()
{
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(ui->listWidgetFileListByReportEditor->viewport(), &leave);
}

void QReportEditorDialog::slot_listWidgetFileListByReportEditor_itemClicked(QListWidgetItem* item)
{
    QReportFileItemWidget* pEntry = EntryWidget(item);
    if (!pEntry)
        return;
    // Only the entry becomes current here. m_nCurrentPage and the selected element stay with their
    // page until slot_setSelectCtrl runs, so the two can name different pages for a while. Code
    // that needs the page of the selected element must not take it from this entry.
    m_pCurrentPageItem = item;
    const int nNumber = pEntry->GetIndex();
    if (QReportGraphicsView* pPage = m_pageMap.value(nNumber)) {
        // The position is taken within the scrolled content, so it does not depend on how far the
        // view is scrolled now. The page's middle is brought to the middle of the viewport: a
        // centre at 1500 in a viewport 800 high gives 1100. The scroll bar limits values beyond
        // its range, as for the first page.
        const QRect rect(pPage->mapTo(ui->saEditByReportEditor, QPoint(0, 0)), pPage->size());
        QScrollArea* pArea = ui->scrollAreaEditByReportEditor;
        pArea->verticalScrollBar()->setValue(rect.center().y() - pArea->viewport()->height() / 2);
    }
    SetDeleteButtonEnabled(nNumber != 1);
}

void QReportEditorDialog::slot_listWidgetFileListByReportEditor_itemRightClicked(QPoint pos)
{
    QListWidget* pList = ui->listWidgetFileListByReportEditor;
    QListWidgetItem* pItem = pList->itemAt(pos);
    QReportFileItemWidget* pEntry = EntryWidget(pItem);
    if (!pEntry)
        return;
    if (m_bPageMenuShown) {
        m_bPageMenuShown = false;
        m_pPageMenu->close();
        return;
    }
    m_pCurrentPageItem = pItem;
    m_bPageMenuShown = true;
    const int nNumber = pEntry->GetIndex();
    const int nCount = m_pageMap.size();
    // Page 1 carries the header and never moves or goes; nothing moves up onto it.
    const bool bFirst = nNumber == 1;
    const bool bSecond = nNumber == 2;
    // A true flag hides its action. Of four pages, page 2 can only go down, page 3 both ways and
    // page 4 only up. In a document of two pages, page 2 can move neither way.
    m_pPageMenu->SetMenuItemHidden(bFirst || bSecond, bFirst || (bSecond && nCount == 2) || nNumber == nCount,
                                   false, false, bFirst);
    m_pPageMenu->move(pList->mapToGlobal(pos));
    m_pPageMenu->ClearMenuSelection();
    m_pPageMenu->show();
}

void QReportEditorDialog::slot_setExceededControls(int nIndex, QVector<ControlPositionInfo> vRemainingControls)
{
    // nIndex is the number of the page that overflowed, and with rows counted from 0 it is also
    // the row of the page after it. If page 2 overflows, the rest goes to page 3, m_nCurrentPage
    // becomes 3, and row 2 is selected.
    const int nNext = nIndex + 1;
    // Page after page, each laid out once: what a page does not hold goes on to the next, which is made when the
    // document has none.
    QVector<ControlPositionInfo> vCarried = vRemainingControls;
    for (int nNumber = nNext; !vCarried.isEmpty(); ++nNumber) {
        QReportGraphicsView* pPage = m_pageMap.value(nNumber);
        if (!pPage) {
            NewEntry(ui->listWidgetFileListByReportEditor->count(), nNumber);
            pPage = NewPage(nNumber);
        }
        vCarried = pPage->TakeCarriedControls(vCarried);
    }

    m_nCurrentPage = nNext;
    QListWidget* pList = ui->listWidgetFileListByReportEditor;
    pList->setCurrentRow(nIndex);
    QListWidgetItem* pItem = pList->item(nIndex);
    if (pItem) {
        pItem->setSelected(true);
        pList->scrollToItem(pItem, QAbstractItemView::EnsureVisible);
    }
    m_pCurrentPageItem = pItem;
    DropEntryHover();
    UpdateDeleteButton();
    MarkModified();

    // The scroll waits until the new pages have been laid out. Page and entry are both looked up
    // again when the timer fires, since either may have been removed by then.
    QTimer::singleShot(kRefreshDelayMs, this, [this]() {
        if (QReportGraphicsView* pCurrent = m_pageMap.value(m_nCurrentPage))
            pCurrent->RefreshImage();
        if (IsListItem(m_pCurrentPageItem))
            slot_listWidgetFileListByReportEditor_itemClicked(m_pCurrentPageItem);
    });
}

// Takes away at most one page: the last, when it holds no controls. The only page of a document
// stays even when it is empty.
void QReportEditorDialog::RemoveLastEmptyPage()
{
    if (m_pageMap.size() <= 1)
        return;
    const int nLast = m_pageMap.lastKey();
    QReportGraphicsView* pPage = m_pageMap.value(nLast);
    if (!pPage->GetControls().isEmpty())
        return;
    ui->verticalLayoutRepoetView->removeWidget(pPage);
    DisconnectPageSignals(pPage);
    // Taken out of the window now but deleted only when the event loop runs again, so a call still
    // on the stack that came from one of the page's own handlers can finish.
    pPage->setParent(nullptr);
    pPage->deleteLater();
    m_pageMap.remove(nLast);

    QListWidget* pList = ui->listWidgetFileListByReportEditor;
    if (nLast - 1 < pList->count()) {
        QListWidgetItem* pItem = pList->takeItem(nLast - 1);
        // Compared while the item still exists. The current entry moves to the new last row before
        // the delete, so that m_pCurrentPageItem does not point at a freed item.
        if (pItem == m_pCurrentPageItem) {
            m_pCurrentPageItem = pList->item(pList->count() - 1);
            pList->setCurrentItem(m_pCurrentPageItem);
        }
        delete pItem;
    }
    if (m_pageMap.size() < m_nCurrentPage)
        m_nCurrentPage = m_pageMap.size();
    UpdateDeleteButton();
}

// Both maps are keyed by the address of the element, so the records must go while the page still
// has its elements. A key left behind would dangle, and a later element made at the same address
// would seem to be bound already.
void QReportEditorDialog::RemovePagePhotoInfo(QReportGraphicsView* pView)
{
    for (const ControlPositionInfo& info : pView->GetControls()) {
        if (info.nType == IrPhotoControl)
            m_photoInfoMap.remove(info.pElement);
        else if (info.nType == VlPhotoControl)
            m_imageInfoMap.remove(info.pElement);
    }
    for (QReportGraphicsView* pPage : qAsConst(m_pageMap)) {
        pPage->SetPhotoInfoMap(m_photoInfoMap);
        pPage->SetImageInfoMap(m_imageInfoMap);
    }
}

// ---- Title of page 1's header ----

void QReportEditorDialog::slot_onTextChanged()
{
    // The guard is up while the code itself fills the box, so a title that came from the page is
    // not written back to it and not counted as an edit made in the panel.
    if (m_bTitleGuard)
        return;
    QTextEdit* pEditor = ui->textEditTitleByTitleSetting;
    const QString sText = pEditor->toPlainText();
    const int nExcess = sText.length() - kTitleMaxLength;
    if (nExcess > 0) {
        // The characters just typed or pasted stand before the cursor. Setting the text again runs this slot
        // once more with the shortened text, which passes it on.
        const int nCursor = pEditor->textCursor().position();
        // With a limit of 500, pasting 10 characters at position 200 of a 495 character title
        // gives 505, with the cursor at 210. The excess is 5, so characters 205 to 209 go and the
        // cursor is set to 205. The lower bound of 0 covers a cursor that stands closer to the
        // start than the excess is long.
        const int nStart = qMax(0, nCursor - nExcess);
        pEditor->setPlainText(QString(sText).remove(nStart, nExcess));
        QTextCursor cursor = pEditor->textCursor();
        cursor.setPosition(nStart);
        pEditor->setTextCursor(cursor);
        return;
    }

    ui->labelTitleCountByTitleSetting->setText(QString("%1/500").arg(sText.length()));
    QReportGraphicsView* pFirst = m_pageMap.value(1);
    if (pFirst && pFirst->GetTitleItem()) {
        pFirst->GetTitleItem()->SetText(sText);
        MarkModified();
    }
    UpdateCurrentPageImage();
}

void QReportEditorDialog::slot_onTextChangedFormView(QString sText)
{
    m_bTitleGuard = true;
    ui->labelTitleCountByTitleSetting->setText(QString("%1/500").arg(sText.length()));
    ui->textEditTitleByTitleSetting->setPlainText(sText);
    m_bTitleGuard = false;
}

// The button of the alignment in force is disabled and the other two are enabled. The values are
// compared whole, so centred text needs both centre flags, and a value that matches none of the
// three leaves the buttons as they were.
void QReportEditorDialog::SetTextAlignButtons(int nAlignment)
{
    QPushButton* pDisabled = nullptr;
    if (nAlignment == Qt::AlignLeft)
        pDisabled = ui->btnLeftAlignByTextAlign;
    else if (nAlignment == (Qt::AlignHCenter | Qt::AlignVCenter))
        pDisabled = ui->btnCenterAlignByTextAlign;
    else if (nAlignment == Qt::AlignRight)
        pDisabled = ui->btnRightAlignByTextAlign;
    if (!pDisabled)
        return;
    for (QPushButton* pButton :
         {ui->btnLeftAlignByTextAlign, ui->btnCenterAlignByTextAlign, ui->btnRightAlignByTextAlign})
        pButton->setEnabled(pButton != pDisabled);
}

// ---- Page settings ----

void QReportEditorDialog::on_checkBoxTitleByTitleSetting_clicked(bool bChecked)
{
    // The editor keeps the flag because WriteDocument stores it with the document. The clicked
    // signal comes from the user only, so setChecked in ApplyHeaderSettings does not lead here.
    m_bShowTitle = bChecked;
    qDebug() << "slot_checkBoxTitleByTitleSetting_clicked:" << bChecked;
    if (QReportGraphicsView* pFirst = m_pageMap.value(1)) {
        pFirst->SetTitleVisible(bChecked);
        MarkModified();
    }
    ScheduleThumbnailRefresh();
}

void QReportEditorDialog::on_checkBoxLogoByTitleSetting_clicked(bool bChecked)
{
    m_bShowLogo = bChecked;
    qDebug() << "slot_checkBoxLogoByTitleSetting_clicked:" << bChecked;
    if (QReportGraphicsView* pFirst = m_pageMap.value(1)) {
        pFirst->SetLogoVisible(bChecked);
        MarkModified();
    }
    ScheduleThumbnailRefresh();
}

// ---- Selection ----

void QReportEditorDialog::slot_setSelectCtrl(int nReportRGViewIndex, QWKGraphicsProxyWidget* pSelectItem)
{
    // A page unframes what it selected itself; an element that the overflow carried to another page while it
    // was selected is no longer that page's, so the window unframes it whenever the selection moves on.
    if (m_pSelectedItem && m_pSelectedItem != pSelectItem)
        m_pSelectedItem->SetSelectFrame(false);
    if (nReportRGViewIndex != m_nCurrentPage) {
        if (!EntryWidget(m_pCurrentPageItem))
            return;
        // The page that was current keeps its last look in the list. Its picture goes to the entry that
        // carries its number: after a click on another thumbnail the current entry is not that page's.
        if (QReportGraphicsView* pPage = m_pageMap.value(m_nCurrentPage, nullptr))
            slot_updateSenceImage(m_nCurrentPage, pPage->RenderToImage());
    }

    // From here on the page of the selection and the list's current entry agree again, which ends
    // any difference that a click on another thumbnail had left.
    m_nCurrentPage = nReportRGViewIndex;
    QListWidget* pList = ui->listWidgetFileListByReportEditor;
    QListWidgetItem* pItem = pList->item(nReportRGViewIndex - 1);
    if (pItem) {
        pList->setCurrentItem(pItem);
        pItem->setSelected(true);
        pList->scrollToItem(pItem, QAbstractItemView::EnsureVisible);
        m_pCurrentPageItem = pItem;
    }

    m_pSelectedItem = pSelectItem;
    if (!pSelectItem) {
        ui->btnDeleteByAttribute->hide();
        ui->swAttributeByReportEditor->setCurrentIndex(TitleSettingPage);
        return;
    }
    ShowSelectionValues(pSelectItem);
    ui->btnDeleteByAttribute->show();
}

// Each Show function fills the widgets of its attribute page and returns that page's index.
// KeepAttributePage means that the panel stays where it is. An element kind without a case of its
// own ends on the title settings.
void QReportEditorDialog::ShowSelectionValues(QWKGraphicsProxyWidget* pItem)
{
    int nPage = TitleSettingPage;
    switch (pItem->GetElementKind()) {
    case TextElementKind:
        nPage = ShowTextValues(qobject_cast<QEditorTextItem*>(pItem));
        break;
    case ChartElementKind:
        nPage = ShowChartValues(qobject_cast<QEditorChartItem*>(pItem));
        break;
    case TableElementKind:
        nPage = ShowTableValues(qobject_cast<QEditorTableItem*>(pItem));
        break;
    case PhotoElementKind:
        nPage = ShowPhotoValues(qobject_cast<QEditorPhotoItem*>(pItem));
        break;
    default:
        break;
    }
    if (nPage != KeepAttributePage)
        ui->swAttributeByReportEditor->setCurrentIndex(nPage);
}

int QReportEditorDialog::ShowTextValues(QEditorTextItem* pText)
{
    if (!pText)
        return KeepAttributePage;
    ui->labelValueByFontType->setText(pText->GetFontFamily());
    ui->labelValueByFontSize->setText(QString::number(pText->GetFontSize()));
    SetTextAlignButtons(int(pText->GetAlignment()));
    return FontSettingPage;
}

int QReportEditorDialog::ShowChartValues(QEditorChartItem* pChart)
{
    if (!pChart)
        return KeepAttributePage;
    ShowValue(ui->labelValueBySelectedArea, pChart->AreaName());
    ShowValue(ui->labelValueBySelectedPhoto, pChart->text());
    return ChartSettingPage;
}

int QReportEditorDialog::ShowTableValues(QEditorTableItem* pTable)
{
    if (!pTable)
        return TitleSettingPage;
    const int nKind = pTable->TableType();
    // Has to come before ColumnSwitchesOf, which takes each kind it does not know for a
    // temperature table.
    if (nKind < ReportTableRows::TemperatureTable || nKind > ReportTableRows::DeviceTable)
        return KeepAttributePage;
    const ColumnSwitches switches = ColumnSwitchesOf(nKind);
    ShowValue(switches.pPhotoLabel, pTable->text());
    // Switch i stands for column nFirstColumn + i: columns 1 to 3 in a temperature table, 0 to 2
    // in the other two.
    for (int i = 0; i < 3; ++i)
        switches.boxes[i]->setChecked(pTable->IsColumnVisible(switches.nFirstColumn + i));
    return switches.nPage;
}

int QReportEditorDialog::ShowPhotoValues(QEditorPhotoItem* pPhoto)
{
    if (!pPhoto)
        return TitleSettingPage;
    switch (pPhoto->GetPhotoType()) {
    case QEditorPhotoItemWidget::IrImagePhoto:
        ShowPhotoInSlot(ui->widgetIRPhotoByIRImage, pPhoto, m_photoInfoMap.contains(pPhoto));
        return IrImagePage;
    case QEditorPhotoItemWidget::VlImagePhoto:
        ShowPhotoInSlot(ui->widgetVLPhotoByVLImage, pPhoto, m_imageInfoMap.contains(pPhoto));
        return VlImagePage;
    default:
        return KeepAttributePage;
    }
}

void QReportEditorDialog::ShowPhotoInSlot(QImageDisplayWidget* pSlot, QEditorPhotoItem* pPhoto, bool bRecorded)
{
    // A photo without its record is emptied with its slot: what it may still show is bound to nothing.
    if (bRecorded)
        pSlot->SetImage(pPhoto->GetImage());
    else
        pSlot->ClearImage();
}

// The label may hold a shortened text ending in an ellipsis; the whole one is in the tool tip.
// Code that needs the value must ask the element, not the label.
void QReportEditorDialog::ShowValue(QLabel* pLabel, const QString& sText)
{
    pLabel->setText(QFontMetrics(pLabel->font()).elidedText(sText, Qt::ElideRight, pLabel->width()));
    PlainText::SetToolTip(pLabel, sText);
}

// ---- Text of the selected element ----

QEditorTextItem* QReportEditorDialog::SelectedText() const
{
    // A cast of an empty selection gives null as well, so callers need only one test for no
    // selection and for an element of another kind.
    auto* pText = qobject_cast<QEditorTextItem*>(m_pSelectedItem.data());
    return pText && pText->GetElementKind() == TextElementKind ? pText : nullptr;
}

void QReportEditorDialog::ApplyAlignment(Qt::Alignment eAlignment)
{
    QEditorTextItem* pText = SelectedText();
    if (!pText)
        return;
    pText->SetAlignment(eAlignment);
    SetTextAlignButtons(int(eAlignment));
    UpdateCurrentPageImage();
    MarkModified();
}

void QReportEditorDialog::on_btnLeftAlignByTextAlign_clicked()
{
    ApplyAlignment(Qt::AlignLeft);
}

void QReportEditorDialog::on_btnCenterAlignByTextAlign_clicked()
{
    ApplyAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
}

void QReportEditorDialog::on_btnRightAlignByTextAlign_clicked()
{
    ApplyAlignment(Qt::AlignRight);
}

// ---- Column switches of the selected table ----

QReportEditorDialog::ColumnSwitches QReportEditorDialog::ColumnSwitchesOf(int nTableKind) const
{
    switch (nTableKind) {
    case ReportTableRows::AmbientTable:
        return {EnvParamPage, ui->labelValueByEnvParam,
                {ui->checkBoxEmissivityByEnvParam, ui->checkBoxRoomTempByEnvParam, ui->checkBoxDistanceByEnvParam},
                0};
    case ReportTableRows::DeviceTable:
        return {DeviceInfoPage, ui->labelValueByDeviceInfo,
                {ui->checkBoxTypeByDeviceInfo, ui->checkBoxResolutionByDeviceInfo, ui->checkBoxTimeByDeviceInfo},
                0};
    default:
        // The area name in column 0 always shows; the switches hold the three temperatures.
        return {TemperatureInfoPage, ui->labelValueByTemperatureInfo,
                {ui->checkBoxMaxByTemperatureInfo, ui->checkBoxAverByTemperatureInfo,
                 ui->checkBoxMinByTemperatureInfo},
                1};
    }
}

void QReportEditorDialog::ApplyColumnSwitch(int nTableKind, int nSwitch, bool bChecked)
{
    const ColumnSwitches switches = ColumnSwitchesOf(nTableKind);
    if (!bChecked && nTableKind != ReportTableRows::TemperatureTable) {
        // An ambient or device table keeps at least one of its columns.
        bool bOtherOn = false;
        for (int i = 0; i < 3; ++i)
            bOtherOn = bOtherOn || (i != nSwitch && switches.boxes[i]->isChecked());
        if (!bOtherOn) {
            // The box has already changed when clicked arrives, so refusing means switching it on
            // again. setChecked does not emit clicked, so this slot is not entered a second time.
            switches.boxes[nSwitch]->setChecked(true);
            return;
        }
    }
    auto* pTable = qobject_cast<QEditorTableItem*>(m_pSelectedItem.data());
    // The selection has to be a table of the very kind the switch belongs to; a switch of another
    // panel must not hide a column here.
    if (!pTable || pTable->GetElementKind() != TableElementKind || pTable->TableType() != nTableKind)
        return;
    pTable->SetColumnVisible(switches.nFirstColumn + nSwitch, bChecked);
    UpdateCurrentPageImage();
    MarkModified();
}

void QReportEditorDialog::on_checkBoxMaxByTemperatureInfo_clicked(bool bChecked)
{
    ApplyColumnSwitch(ReportTableRows::TemperatureTable, 0, bChecked);
}

void QReportEditorDialog::on_checkBoxAverByTemperatureInfo_clicked(bool bChecked)
{
    ApplyColumnSwitch(ReportTableRows::TemperatureTable, 1, bChecked);
}

void QReportEditorDialog::on_checkBoxMinByTemperatureInfo_clicked(bool bChecked)
{
    ApplyColumnSwitch(ReportTableRows::TemperatureTable, 2, bChecked);
}

void QReportEditorDialog::on_checkBoxEmissivityByEnvParam_clicked(bool bChecked)
{
    ApplyColumnSwitch(ReportTableRows::AmbientTable, 0, bChecked);
}

void QReportEditorDialog::on_checkBoxRoomTempByEnvParam_clicked(bool bChecked)
{
    ApplyColumnSwitch(ReportTableRows::AmbientTable, 1, bChecked);
}

void QReportEditorDialog::on_checkBoxDistanceByEnvParam_clicked(bool bChecked)
{
    ApplyColumnSwitch(ReportTableRows::AmbientTable, 2, bChecked);
}

void QReportEditorDialog::on_checkBoxTypeByDeviceInfo_clicked(bool bChecked)
{
    ApplyColumnSwitch(ReportTableRows::DeviceTable, 0, bChecked);
}

void QReportEditorDialog::on_checkBoxResolutionByDeviceInfo_clicked(bool bChecked)
{
    ApplyColumnSwitch(ReportTableRows::DeviceTable, 1, bChecked);
}

void QReportEditorDialog::on_checkBoxTimeByDeviceInfo_clicked(bool bChecked)
{
    ApplyColumnSwitch(ReportTableRows::DeviceTable, 2, bChecked);
}

// ---- Picture slots and photo binding ----

void QReportEditorDialog::InitImageSlots()
{
    ui->widgetLogoByTitleSetting->SetImageType(LogoImageDisplay);
    ui->widgetIRPhotoByIRImage->SetImageType(IrImageDisplay);
    ui->widgetVLPhotoByVLImage->SetImageType(VlImageDisplay);
    connect(ui->widgetLogoByTitleSetting, &QImageDisplayWidget::signal_setLogo, this,
            &QReportEditorDialog::slot_setLogoByAttribute);
    connect(ui->widgetIRPhotoByIRImage, &QImageDisplayWidget::signal_setIrImage, this,
            &QReportEditorDialog::slot_setIrImageByAttribute);
    connect(ui->widgetVLPhotoByVLImage, &QImageDisplayWidget::signal_setVlImage, this,
            &QReportEditorDialog::slot_setVlImageByAttribute);
    for (QImageDisplayWidget* pSlot :
         {ui->widgetLogoByTitleSetting, ui->widgetIRPhotoByIRImage, ui->widgetVLPhotoByVLImage})
        connect(pSlot, &QImageDisplayWidget::signal_clearImage, this, &QReportEditorDialog::slot_clearImage);
    m_pPictureChoice = new ReportPictureChoice(this);
    connect(m_pPictureChoice, &ReportPictureChoice::signal_read, this, &QReportEditorDialog::TakeChosenPicture);
}

void QReportEditorDialog::slot_setImage(QEditorPhotoItemWidget::PhotoItemType eType)
{
    switch (eType) {
    case QEditorPhotoItemWidget::LogoPhoto: slot_setLogoByAttribute(); break;
    case QEditorPhotoItemWidget::IrImagePhoto: slot_setIrImageByAttribute(); break;
    case QEditorPhotoItemWidget::VlImagePhoto: slot_setVlImageByAttribute(); break;
    }
}

QString QReportEditorDialog::ChooseImageFile()
{
    return QFileDialog::getOpenFileName(this, tr("选择图片"), QString(), tr("图片文件 (*.png *.jpg *.jpeg *.bmp)"));
}

// The path is read before the picker is deleted. A cancelled picker gives an empty path, which
// ReadChosenPicture takes as nothing chosen, so the slot keeps what it shows.
QString QReportEditorDialog::ChooseIrPhotoFile()
{
    auto* pPicker = new QFilelistDialog(this);
    const bool bAccepted = ReportModal::ExecOverMask(pPicker, this) == QDialog::Accepted;
    const QString sPath = bAccepted ? pPicker->GetSelectFilePath() : QString();
    delete pPicker;
    return sPath;
}

// The element must be of the asked photo type too: a thermal photo that is selected does not take
// a visible picture.
QEditorPhotoItem* QReportEditorDialog::SelectedPhoto(QEditorPhotoItemWidget::PhotoItemType eType) const
{
    if (!m_pageMap.contains(m_nCurrentPage))
        return nullptr;
    auto* pPhoto = qobject_cast<QEditorPhotoItem*>(m_pSelectedItem.data());
    return pPhoto && pPhoto->GetPhotoType() == eType ? pPhoto : nullptr;
}

QImageDisplayWidget* QReportEditorDialog::SlotOf(ImageDisplayTypeByER eKind) const
{
    switch (eKind) {
    case IrImageDisplay: return ui->widgetIRPhotoByIRImage;
    case VlImageDisplay: return ui->widgetVLPhotoByVLImage;
    case LogoImageDisplay: break;
    }
    return ui->widgetLogoByTitleSetting;
}

void QReportEditorDialog::ReadChosenPicture(const QString& sPath, ImageDisplayTypeByER eKind)
{
    if (sPath.isEmpty())
        return;
    // A reading still under way for another slot is dropped: that slot shows what it showed before.
    if (m_pPictureChoice->IsReading())
        SlotOf(m_pPictureChoice->ReadingKind())->EndLoading();
    SlotOf(eKind)->ShowLoading();
    // The cast holds only while both enums give logo, thermal and visible photo the same values.
    const auto eType = static_cast<QEditorPhotoItemWidget::PhotoItemType>(eKind);
    // The target is fixed when the reading starts, since the user may select something else before
    // it ends and the picture belongs to the element it was chosen for. The logo needs none:
    // TakeChosenPicture finds it on page 1.
    m_pPictureChoice->Start(eKind, sPath, eKind == LogoImageDisplay ? nullptr : SelectedPhoto(eType));
}

bool QReportEditorDialog::IsReadingPicture() const
{
    return m_pPictureChoice->IsReading();
}

void QReportEditorDialog::TakeChosenPicture(const ReportChosenPicture& chosen, QObject* pElement)
{
    QImageDisplayWidget* pBox = SlotOf(chosen.eKind);
    // Comes before any check, so each way out below leaves the box with its former picture or
    // placeholder, no longer marked as loading.
    pBox->EndLoading();
    if (!chosen.outcome.IsTaken()) {
        qWarning().noquote() << "Failed to load image:" << chosen.sPath << chosen.outcome.Reason();
        ShowNotice(chosen.outcome.IsTooLarge() ? tr("图片过大，无法使用") : tr("图片无法读取，无法使用"),
                   ToastTip::FailureTip);
        return;
    }
    if (chosen.eKind == IrImageDisplay && !chosen.thermal) {
        // A picture that is no thermal photo (one written over since it was chosen, say) changes nothing: the user
        // is told and chooses again.
        ShowNotice(tr("照片无法读取，请重新选择"), ToastTip::FailureTip);
        return;
    }
    // The logo belongs to page 1 whichever page is current, so this case is finished before the
    // element passed along is looked at.
    if (chosen.eKind == LogoImageDisplay) {
        pBox->SetImage(chosen.picture);
        QReportGraphicsView* pFirst = m_pageMap.value(1, nullptr);
        if (pFirst && pFirst->GetLogoItem()) {
            pFirst->GetLogoItem()->SetPhotoPath(chosen.sPath);
            pFirst->GetLogoItem()->SetImage(chosen.picture);
            pFirst->RefreshImage();
            MarkModified();
        }
        return;
    }
    // The element chosen for went away meanwhile: nothing is bound. The slot shows the picture only while it
    // still stands for that element (or for none, as when nothing was selected).
    auto* pPhoto = qobject_cast<QEditorPhotoItem*>(pElement);
    const auto eType = static_cast<QEditorPhotoItemWidget::PhotoItemType>(chosen.eKind);
    if (pPhoto == SelectedPhoto(eType))
        pBox->SetImage(chosen.picture);
    if (!pPhoto)
        return;
    pPhoto->SetPhotoPath(chosen.sPath);
    pPhoto->SetImage(chosen.picture);
    if (chosen.eKind == VlImageDisplay)
        BindVisiblePicture(pPhoto, chosen);
    else
        BindThermalPhoto(pPhoto, chosen);
}

void QReportEditorDialog::ShowBoundPhoto(QEditorPhotoItem* pPhoto)
{
    ShowBoundCaption(pPhoto, true);
    UpdateCurrentPageImage();
    MarkModified();
}

bool QReportEditorDialog::EmptyPhoto(QEditorPhotoItem* pPhoto)
{
    if (!pPhoto)
        return false;
    // Asked before the reset, which would change the answer. The reset itself happens either way;
    // the result only tells the caller whether a picture went.
    const bool bShowedPicture = pPhoto->ShowsPicture();
    pPhoto->ResetImage();
    return bShowedPicture;
}

void QReportEditorDialog::ShowBoundCaption(QWKGraphicsProxyWidget* pElement, bool bShow)
{
    if (QReportGraphicsView* pPage = m_pageMap.value(m_nCurrentPage, nullptr))
        pPage->SetControlCaption(pElement, bShow);
}

void QReportEditorDialog::slot_setLogoByAttribute()
{
    ReadChosenPicture(ChooseImageFile(), LogoImageDisplay);
}

void QReportEditorDialog::slot_setIrImageByAttribute()
{
    ReadChosenPicture(ChooseIrPhotoFile(), IrImageDisplay);
}

// chosen.thermal must hold a value: TakeChosenPicture has already turned away a thermal choice
// without one. Each binding takes a new photo number, also when the element had a photo before.
void QReportEditorDialog::BindThermalPhoto(QEditorPhotoItem* pPhoto, const ReportChosenPicture& chosen)
{
    ReportPhotoInfo record = *chosen.thermal;
    record.nPhotoIndex = TakePhotoNumber();
    record.sPath = chosen.sPath;
    record.sName = PhotoPathName::Of(chosen.sPath);
    record.pElement = pPhoto;
    qDebug() << "analysisPhotoData seccess";
    // The old number must be read before the insert below replaces the record. If a photo numbered
    // 4 gives way to number 7 and no other record has 4 any more, each page is told to go from 4
    // to the new record. A first binding finds nothing, leaves -1 and skips that step.
    const auto previous = m_photoInfoMap.constFind(pPhoto);
    const int nOldNumber = previous != m_photoInfoMap.cend() ? previous->nPhotoIndex : -1;
    m_photoInfoMap.insert(pPhoto, record);
    // What was bound to the photo put out of the slot follows the slot, unless another slot still shows that number.
    if (nOldNumber != -1 && !ReportPhotoNumber::Find(m_photoInfoMap, nOldNumber)) {
        for (QReportGraphicsView* pPage : qAsConst(m_pageMap))
            pPage->FollowReplacedPhoto(nOldNumber, record);
    }
    ShowBoundPhoto(pPhoto);
    // Readings that cannot be measurements, or values not read as the file gave them, are told as the photo comes.
    const QString sFindings = PhotoReadingNotice::Text(chosen.findings);
    if (!sFindings.isEmpty())
        ShowNotice(sFindings, ToastTip::FailureTip);
}

void QReportEditorDialog::slot_setVlImageByAttribute()
{
    ReadChosenPicture(ChooseImageFile(), VlImageDisplay);
}

void QReportEditorDialog::BindVisiblePicture(QEditorPhotoItem* pPhoto, const ReportChosenPicture& chosen)
{
    m_imageInfoMap.insert(pPhoto, ReportImageInfo{chosen.sPath, PhotoPathName::Of(chosen.sPath), chosen.picture});
    ShowBoundPhoto(pPhoto);
}

// Runs for the user's Delete and also when code calls ClearImage on a slot, as ShowPhotoInSlot
// does on a mere selection. It therefore has to find out by itself whether anything was really
// taken away.
void QReportEditorDialog::slot_clearImage(ImageDisplayTypeByER eType)
{
    if (!m_pageMap.contains(m_nCurrentPage))
        return;
    bool bChanged = false;
    if (eType == LogoImageDisplay) {
        QReportGraphicsView* pFirst = m_pageMap.value(1, nullptr);
        // Page 1's entry need not be the current one.
        bChanged = pFirst && EmptyPhoto(pFirst->GetLogoItem());
        if (bChanged)
            pFirst->RefreshImage();
    } else if (auto* pPhoto = qobject_cast<QEditorPhotoItem*>(m_pSelectedItem.data())) {
        const bool bEmptied = EmptyPhoto(pPhoto);
        // The picture and the record are emptied separately, and either one going counts as a
        // change. A record that is removed also takes the bound caption with it.
        const bool bRemoved = eType == IrImageDisplay ? m_photoInfoMap.remove(pPhoto) > 0
                                                       : m_imageInfoMap.remove(pPhoto) > 0;
        if (bRemoved)
            ShowBoundCaption(pPhoto, false);
        bChanged = bEmptied || bRemoved;
        if (bChanged)
            UpdateCurrentPageImage();
    }
    // Selecting a photo without a picture empties its slot too; only what was really emptied is a change.
    if (bChanged)
        MarkModified();
}

// ---- The window: frame, element panel, deleting ----

bool QReportEditorDialog::eventFilter(QObject* pObject, QEvent* pEvent)
{
    // A press that the element panel or a value box has used must not start a drag or a resize as
    // well. The event goes on to the base class in both cases.
    if (!HandlePanelPress(pObject, pEvent))
        HandleMoveAndResize(pObject, pEvent);
    return QDialog::eventFilter(pObject, pEvent);
}

bool QReportEditorDialog::HandlePanelPress(QObject* pObject, QEvent* pEvent)
{
    if (pEvent->type() != QEvent::MouseButtonPress)
        return false;
    if (pObject == ui->widgetTitleByText)
        AddTextElement(TitleControl, "QReportEditorDialog::EventFilterSetting1", 32);
    else if (pObject == ui->widgetSubTitleByText)
        AddTextElement(SubtitleControl, "QReportEditorDialog::EventFilterSetting2", 24);
    else if (pObject == ui->widgetBodyByText)
        AddTextElement(BodyTextControl, "QReportEditorDialog::EventFilterSetting3", 14);
    else
        return HandleValueBoxPress(pObject);
    return true;
}

// The result tells eventFilter whether the press was used. Each branch gives its popup the current
// value or the photos on offer before showing it under the box.
bool QReportEditorDialog::HandleValueBoxPress(QObject* pObject)
{
    // A box counts as pressed on itself or on either of its labels.
    const auto isBox = [pObject](QWidget* pBox, QWidget* pValue, QWidget* pExpand) {
        return pObject == pBox || pObject == pValue || pObject == pExpand;
    };
    if (isBox(ui->widgetFontTypeByFontSetting, ui->labelValueByFontType, ui->labelValueExpandByFontType)) {
        m_pFontFamilyPicker->SetFontFamily(ui->labelValueByFontType->text());
        ShowPopupUnder(m_pFontFamilyPicker, ui->widgetFontTypeByFontSetting, kPickerLeftShift);
    } else if (isBox(ui->widgetFontSizeByFontSetting, ui->labelValueByFontSize, ui->labelValueExpandByFontSize)) {
        m_pFontSizePicker->SetFontSize(ui->labelValueByFontSize->text().toInt());
        ShowPopupUnder(m_pFontSizePicker, ui->widgetFontSizeByFontSetting, kPickerLeftShift);
    } else if (isBox(ui->widgetSelectedPhotoByChart, ui->labelValueBySelectedPhoto,
                     ui->labelValueExpandBySelectedPhoto)) {
        OpenIrPhotoChooser(ChartTarget, ui->widgetSelectedPhotoByChart);
    } else if (isBox(ui->widgetSelectedPhotoByTemperatureInfo, ui->labelValueByTemperatureInfo,
                     ui->labelValueExpandByTemperatureInfo)) {
        OpenIrPhotoChooser(TemperatureTableTarget, ui->widgetSelectedPhotoByTemperatureInfo);
    } else if (isBox(ui->widgetSelectedPhotoByEnvParam, ui->labelValueByEnvParam, ui->labelValueExpandByEnvParam)) {
        OpenIrPhotoChooser(AmbientTableTarget, ui->widgetSelectedPhotoByEnvParam);
    } else if (isBox(ui->widgetSelectedPhotoByDeviceInfo, ui->labelValueByDeviceInfo,
                     ui->labelValueExpandByDeviceInfo)) {
        OpenIrPhotoChooser(DeviceTableTarget, ui->widgetSelectedPhotoByDeviceInfo);
    } else if (isBox(ui->widgetSelectedAreaByChartSetting, ui->labelValueBySelectedArea,
                     ui->labelValueExpandBySelectedArea)) {
        OpenAreaPicker();
    } else {
        return false;
    }
    return true;
}

// Works in screen coordinates. A box at (500, 300) and 32 high, with a shift of 8, puts the popup
// at (492, 344), which leaves the gap of 12 below the box.
void QReportEditorDialog::ShowPopupUnder(QWidget* pPopup, QWidget* pBox, int nLeftShift)
{
    const QPoint topLeft = pBox->mapToGlobal(QPoint(0, 0));
    pPopup->move(topLeft.x() - nLeftShift, topLeft.y() + pBox->height() + kPopupGap);
    pPopup->show();
}

// The target remembers which panel opened the one shared chooser; slot_setIrPhoto reads it when
// the choice comes back. The choices are keyed by photo number, so records that share a number
// appear as one entry.
void QReportEditorDialog::OpenIrPhotoChooser(int nTarget, QWidget* pBox)
{
    m_nIrPhotoChooserTarget = nTarget;
    QMap<int, IrPhotoChoice> photos;
    for (const ReportPhotoInfo& record : qAsConst(m_photoInfoMap)) {
        // A photo without a number of its own can be shown by no chart or table.
        if (ReportPhotoNumber::IsValid(record.nPhotoIndex))
            photos.insert(record.nPhotoIndex, IrPhotoChoice{record.sName, record.image});
    }
    m_pIrPhotoChooser->SetPhotoList(photos);
    ShowPopupUnder(m_pIrPhotoChooser, pBox, 0);
}

void QReportEditorDialog::OpenAreaPicker()
{
    if (auto* pChart = qobject_cast<QEditorChartItem*>(m_pSelectedItem.data())) {
        if (const ReportPhotoInfo* pRecord = ReportPhotoNumber::Find(m_photoInfoMap, pChart->PhotoIndex())) {
            m_pIrAreaPicker->SetIrAreaList(ReportChartAreas::AreasFor(pRecord->areaMap, pChart->ChartType()));
            m_pIrAreaPicker->SetIrArea(pChart->AreaName());
        } else {
            m_pIrAreaPicker->ShowNoIrImage();
        }
    }
    ShowPopupUnder(m_pIrAreaPicker, ui->widgetSelectedAreaByChartSetting, kPickerLeftShift);
}

void QReportEditorDialog::slot_setFontFamily(QString sFontFamily)
{
    qDebug() << "slot_setFontFamily:" << sFontFamily;
    QEditorTextItem* pText = SelectedText();
    if (!pText)
        return;
    pText->SetFontFamily(sFontFamily);
    ui->labelValueByFontType->setText(sFontFamily);
    UpdateCurrentPageImage();
    MarkModified();
}

void QReportEditorDialog::slot_setFontSize(int nFontSize)
{
    qDebug() << "slot_setFontSize:" << nFontSize;
    QEditorTextItem* pText = SelectedText();
    if (!pText)
        return;
    pText->SetFontSize(nFontSize);
    ui->labelValueByFontSize->setText(QString::number(nFontSize));
    UpdateCurrentPageImage();
    MarkModified();
}

// Looks for a record that has both the number the chart refers to and an area of this name. If
// there is none, the chart and its label stay as they are, with the old area and its temperatures.
void QReportEditorDialog::slot_setIrArea(QString sIrArea)
{
    qDebug() << "slot_setIrArea:" << sIrArea;
    auto* pChart = qobject_cast<QEditorChartItem*>(m_pSelectedItem.data());
    if (!pChart || pChart->GetElementKind() != ChartElementKind)
        return;
    for (const ReportPhotoInfo& record : qAsConst(m_photoInfoMap)) {
        if (!ReportPhotoNumber::Binds(record.nPhotoIndex, pChart->PhotoIndex()))
            continue;
        const auto area = record.areaMap.constFind(sIrArea);
        if (area == record.areaMap.cend())
            continue;
        pChart->SetAreaName(sIrArea);
        ui->labelValueBySelectedArea->setText(sIrArea);
        pChart->SetTemperatureData(area->temps);
        UpdateCurrentPageImage();
        MarkModified();
        if (QReportGraphicsView* pPage = m_pageMap.value(m_nCurrentPage, nullptr))
            pPage->SetControlCaption(pChart, true);
    }
}

void QReportEditorDialog::AddTextElement(int nType, const char* pTrace, int nPixelSize)
{
    qDebug() << pTrace;
    if (!AddElement(nType))
        return;
    // These lines fill the panel only; the element got its font when the page made it. The size
    // passed for each text type therefore has to match the one the page uses. The 1 below is the
    // value of Qt::AlignLeft.
    ui->labelValueByFontType->setText("MiSans");
    ui->labelValueByFontSize->setText(QString::number(nPixelSize));
    SetTextAlignButtons(1);
    MarkModified();
}

// A press decides between resizing, near an edge, and dragging, anywhere else; moves then follow
// that decision until the release clears it. Only moves that arrive through the title bar drag the
// window, though a press elsewhere sets the flag too.
void QReportEditorDialog::HandleMoveAndResize(QObject* pObject, QEvent* pEvent)
{
    const QEvent::Type eType = pEvent->type();
    if (eType == QEvent::MouseButtonPress) {
        auto* pMouse = static_cast<QMouseEvent*>(pEvent);
        if (pMouse->button() != Qt::LeftButton)
            return;
        m_eEdgeRegion = WindowFrame::RegionAt(mapFromGlobal(pMouse->globalPos()), size());
        if (m_eEdgeRegion != WindowFrame::RegionNone) {
            m_bResizing = true;
        } else {
            m_bDragging = true;
            // The distance from the window's corner to the pointer stays the same during the drag.
            // Pressed at (520, 110) with the window at (500, 100) it is (20, 10), so moving the
            // pointer to (620, 210) puts the window at (600, 200).
            m_dragOffset = pMouse->globalPos() - pos();
        }
    } else if (eType == QEvent::MouseButtonRelease) {
        m_bDragging = false;
        m_bResizing = false;
        m_eEdgeRegion = WindowFrame::RegionNone;
        setCursor(Qt::ArrowCursor);
    } else if (eType == QEvent::MouseMove) {
        auto* pMouse = static_cast<QMouseEvent*>(pEvent);
        // During a resize the region stays the one that was pressed, even when the pointer runs
        // ahead of the border. Otherwise the edge being pulled could change halfway.
        if (!m_bResizing)
            m_eEdgeRegion = WindowFrame::RegionAt(mapFromGlobal(pMouse->globalPos()), size());
        // A maximised window neither moves nor resizes: this return comes before both, whatever
        // the press has set.
        if (m_bMaximized) {
            m_eEdgeRegion = WindowFrame::RegionNone;
            setCursor(Qt::ArrowCursor);
            return;
        }
        setCursor(WindowFrame::CursorFor(m_eEdgeRegion));
        if (m_bResizing)
            setGeometry(WindowFrame::ResizedGeometry(m_eEdgeRegion, geometry(), pMouse->globalPos(), minimumSize()));
        else if (m_bDragging && (pMouse->buttons() & Qt::LeftButton) && pObject == ui->widgetReportEditorTitle)
            move(pMouse->globalPos() - m_dragOffset);
    }
}

void QReportEditorDialog::KeepInWorkArea()
{
    // A window that was never shown may have no handle and so no screen yet; it is left as it is.
    QScreen* pScreen = windowHandle() ? windowHandle()->screen() : nullptr;
    // A drag or an edge drag places the window as it goes.
    if (!pScreen || !isVisible() || isMinimized() || m_bDragging || m_bResizing)
        return;
    const QRect available = WindowFrame::WindowArea(pScreen);
    // The cap it opened with, for the screen as it is now.
    if (!m_bMaximized)
        setMaximumSize(pScreen->geometry().width(), available.height());
    QVector<QRect> areas;
    for (const QScreen* pEach : QGuiApplication::screens())
        areas.append(WindowFrame::WindowArea(pEach));
    const QRect kept = ScreenFit::KeptInAreas(geometry(), m_bMaximized, minimumSize(), pScreen->availableGeometry(),
                                              available, areas);
    if (kept != geometry())
        setGeometry(kept);
}

bool QReportEditorDialog::IsMaximized() const
{
    return m_bMaximized;
}

// Maximising is done with setGeometry, so Qt's own isMaximized() does not report it; ask
// m_bMaximized instead. The size cap is lifted first because it would cut the new geometry down,
// and the normal geometry is stored before it is overwritten, for the way back.
void QReportEditorDialog::on_btnAppMaxByEditor_clicked()
{
    QScreen* pScreen = WindowFrame::ScreenOf(this);
    if (!m_bMaximized) {
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        m_normalGeometry = geometry();
        if (pScreen)
            setGeometry(pScreen->availableGeometry());
        ui->btnAppMaxByEditor->setIcon(KeptIcons::Of(QStringLiteral(":/icon/image/icon/fagnda2.png")));
        m_bMaximized = true;
        return;
    }
    setGeometry(m_normalGeometry);
    ui->btnAppMaxByEditor->setIcon(KeptIcons::Of(QStringLiteral(":/icon/image/icon/fagnda.png")));
    // Without a known screen the window keeps no cap, rather than one of a screen it is not on.
    if (pScreen)
        setMaximumSize(pScreen->geometry().width(), pScreen->availableGeometry().height());
    m_bMaximized = false;
}

void QReportEditorDialog::on_btnAppMinByEditor_clicked()
{
    ui->btnAppMinByEditor->setEnabled(false);
    showMinimized();
    ui->btnAppMinByEditor->setEnabled(true);
}

void QReportEditorDialog::on_btnHideElement_clicked()
{
    ui->stackedWidgetElementByReportEditor->setCurrentIndex(1);
    ui->stackedWidgetElementByReportEditor->setFixedWidth(64);
}

void QReportEditorDialog::on_btnShowElement_clicked()
{
    ui->stackedWidgetElementByReportEditor->setCurrentIndex(0);
    ui->stackedWidgetElementByReportEditor->setFixedWidth(300);
}

QReportGraphicsView* QReportEditorDialog::CurrentEntryPage() const
{
    QReportFileItemWidget* pEntry = m_pCurrentPageItem ? EntryWidget(m_pCurrentPageItem) : nullptr;
    return pEntry ? m_pageMap.value(pEntry->GetIndex(), nullptr) : nullptr;
}

// The element goes to the page of the current entry, which is the thumbnail last clicked, not to
// the page of the selection. False means that nothing was added: no such page, a type that is no
// page control, or a full document.
bool QReportEditorDialog::AddElement(int nType)
{
    QReportGraphicsView* pPage = CurrentEntryPage();
    if (!pPage || !ReportControlTypes::IsPageControl(nType))
        return false;
    if (ElementCount() >= kElementLimit) {
        ShowNotice(tr("报告最多可含%1个元素").arg(kElementLimit), ToastTip::FailureTip);
        return false;
    }
    // The limit above counts the elements present, while the number given here comes from a
    // running counter that deleting an element does not lower.
    pPage->AddControl(nType, m_nElementCounter++);
    MarkModified();
    return true;
}

int QReportEditorDialog::ElementCount() const
{
    int nCount = 0;
    for (const QReportGraphicsView* pPage : m_pageMap)
        nCount += pPage->GetControls().size();
    return nCount;
}

void QReportEditorDialog::on_btnIRPhotoByImage_clicked()
{
    AddElement(IrPhotoControl);
}

void QReportEditorDialog::on_btnVLPhotoByImage_clicked()
{
    AddElement(VlPhotoControl);
}

void QReportEditorDialog::on_btnBarChartByChart_clicked()
{
    AddElement(BarChartControl);
}

void QReportEditorDialog::on_btnLineChartByChart_clicked()
{
    AddElement(LineChartControl);
}

void QReportEditorDialog::on_btnTemperatureInfoByTable_clicked()
{
    AddElement(TemperatureTableControl);
}

void QReportEditorDialog::on_btnEnvParamByTable_clicked()
{
    AddElement(AmbientTableControl);
}

void QReportEditorDialog::on_btnDeviceInfoByTable_clicked()
{
    AddElement(DeviceTableControl);
}

void QReportEditorDialog::on_btnDeleteByAttribute_clicked()
{
    DeleteSelectedElement();
}

void QReportEditorDialog::DeleteSelectedElement()
{
    // The pointer is copied first, so the steps below work on one element even if the selection
    // changes on the way.
    QWKGraphicsProxyWidget* pElement = m_pSelectedItem;
    if (!pElement || !m_pCurrentPageItem || !EntryWidget(m_pCurrentPageItem))
        return;
    // The page that holds the element, whichever thumbnail was clicked since it was selected.
    int nPage = -1;
    for (auto it = m_pageMap.cbegin(); it != m_pageMap.cend() && nPage < 0; ++it) {
        if (it.value()->IndexOfControl(pElement) >= 0)
            nPage = it.key();
    }
    if (nPage < 0)
        return;
    QReportGraphicsView* pPage = m_pageMap.value(nPage);
    if (auto* pPhoto = qobject_cast<QEditorPhotoItem*>(pElement)) {
        pPhoto->ResetImage();
        if (pPhoto->GetPhotoType() == QEditorPhotoItemWidget::IrImagePhoto)
            m_photoInfoMap.remove(pElement);
        else if (pPhoto->GetPhotoType() == QEditorPhotoItemWidget::VlImagePhoto)
            m_imageInfoMap.remove(pElement);
    }
    // By now the photo's record is gone from its map, whose key is this element's address; the
    // element may be deleted only after that.
    pPage->DeleteControl(pElement);
    // PullBackControls starts at m_nCurrentPage, so it must name the page that has just lost the
    // element.
    m_nCurrentPage = nPage;
    PullBackControls();
    MarkModified();
}

// Closes the gap from the front. After a deletion on page 2, the elements of page 3 move there in
// order until one does not fit, and that refusal ends the pass. If all of them fit, page 3 is
// empty and takes those of page 4 in the same way. The last page may end up empty and is then
// removed.
void QReportEditorDialog::PullBackControls()
{
    const int nCurrent = m_nCurrentPage;
    const int nCount = m_pageMap.size();
    QReportGraphicsView* pTarget = m_pageMap.value(nCurrent, nullptr);
    if (!pTarget)
        return;
    // Every following page's list, taken before anything moves.
    QMap<int, QVector<ControlPositionInfo>> following;
    for (int e = nCurrent + 1; e <= nCount; ++e) {
        if (QReportGraphicsView* pPage = m_pageMap.value(e, nullptr))
            following.insert(e, pPage->GetControls());
    }
    if (following.isEmpty())
        return;
    for (auto it = following.cbegin(); it != following.cend(); ++it) {
        QReportGraphicsView* pSource = m_pageMap.value(it.key());
        bool bRefused = false;
        for (ControlPositionInfo info : it.value()) {
            if (!pTarget->TryPlaceControl(info)) {
                bRefused = true;
                break;
            }
            // Placing is tried before the element leaves its page, so a refused one has never
            // moved. It is detached before the other page adopts it, so that two pages do not hold
            // it at once.
            pSource->DetachControl(info);
            pTarget->AdoptControl(info);
        }
        pTarget->LayoutControls();
        if (bRefused) {
            pSource->LayoutControls();
            break;
        }
        pTarget = pSource;
    }
    RemoveLastEmptyPage();
}

void QReportEditorDialog::SetIrPhotoChooserTarget(int nTarget)
{
    m_nIrPhotoChooserTarget = nTarget;
}

void QReportEditorDialog::slot_setIrPhoto(int nIndex)
{
    const ReportPhotoInfo* pRecord = ReportPhotoNumber::Find(m_photoInfoMap, nIndex);
    const QString sName = pRecord ? pRecord->sName : QString();
    // The order of the labels has to follow the chooser's targets, since the target is used as the
    // index. The range test below must stay in front of that access.
    QLabel* const labels[] = {ui->labelValueBySelectedPhoto, ui->labelValueByTemperatureInfo,
                              ui->labelValueByEnvParam, ui->labelValueByDeviceInfo};
    if (m_nIrPhotoChooserTarget < ChartTarget || m_nIrPhotoChooserTarget > DeviceTableTarget)
        return;
    QLabel* pLabel = labels[m_nIrPhotoChooserTarget];
    pLabel->setText(QFontMetrics(pLabel->font()).elidedText(sName, Qt::ElideRight, pLabel->width()));

    // The readings of the photo go into a chart or a temperature table: told when they cannot be measurements.
    const bool bTakesReadings = m_nIrPhotoChooserTarget == ChartTarget
                                    ? qobject_cast<QEditorChartItem*>(m_pSelectedItem.data()) != nullptr
                                    : m_nIrPhotoChooserTarget == TemperatureTableTarget &&
                                          qobject_cast<QEditorTableItem*>(m_pSelectedItem.data());
    if (bTakesReadings && pRecord && pRecord->readingsFaults)
        ShowNotice(PhotoReadingNotice::ReadingsText(pRecord->readingsFaults), ToastTip::FailureTip);

    if (m_nIrPhotoChooserTarget == ChartTarget) {
        if (auto* pChart = qobject_cast<QEditorChartItem*>(m_pSelectedItem.data())) {
            // A chart takes only the photo's number and name here. Its temperatures come with the
            // choice of an area, in slot_setIrArea.
            pChart->SetPhotoIndex(nIndex);
            pChart->SetPhotoName(sName);
        }
    } else if (auto* pTable = qobject_cast<QEditorTableItem*>(m_pSelectedItem.data()); pTable && pRecord) {
        // The subtraction turns the chooser's target into a table kind, with
        // TemperatureTableTarget giving 0. It holds only while the targets and the table kinds run
        // in the same order. An unknown photo never gets here, since the branch needs a record.
        const QVector<QStringList> rows =
            ReportTableRows::RowsFor(m_nIrPhotoChooserTarget - TemperatureTableTarget, *pRecord, g_nTemperatureUnitId);
        pTable->SetPhotoIndex(nIndex);
        pTable->SetPhotoName(sName);
        if (QReportGraphicsView* pPage = m_pageMap.value(m_nCurrentPage, nullptr))
            pPage->SetControlCaption(pTable, true);
        pTable->SetRows(rows);
        UpdateCurrentPageImage();
    }
    MarkModified();
}

void QReportEditorDialog::keyPressEvent(QKeyEvent* pEvent)
{
    switch (pEvent->key()) {
    case Qt::Key_Enter:
    case Qt::Key_Return:
        // Not passed on: QDialog would look for a default button to press on Enter.
        return;
    case Qt::Key_Escape:
        // Escape closes as the close button does: with the save question, not by discarding the work.
        close();
        return;
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
        // The key works only while the delete button is visible, so both always agree on whether
        // there is something to delete. Otherwise the base class gets the key.
        if (m_pSelectedItem && ui->btnDeleteByAttribute->isVisible()) {
            DeleteSelectedElement();
            return;
        }
        break;
    default:
        break;
    }
    QDialog::keyPressEvent(pEvent);
}

void QReportEditorDialog::showEvent(QShowEvent* pEvent)
{
    setAttribute(Qt::WA_Mapped);
    QDialog::showEvent(pEvent);
}

void QReportEditorDialog::changeEvent(QEvent* pEvent)
{
    if (pEvent->type() == QEvent::LanguageChange) {
        // The form's defaults would replace what the document shows.
        const QString sTitle = ui->labelReportEditorTitle->text();
        ui->retranslateUi(this);
        setWindowTitle(sTitle);
        ui->labelReportEditorTitle->setText(sTitle);
        // The value labels show the selection again. A photo's box holds a picture, not a text: it stays.
        if (m_pSelectedItem && m_pSelectedItem->GetElementKind() != PhotoElementKind)
            ShowSelectionValues(m_pSelectedItem);
        ui->labelTitleCountByTitleSetting->setText(
            QString("%1/%2").arg(ui->textEditTitleByTitleSetting->toPlainText().size()).arg(kTitleMaxLength));
        for (QReportGraphicsView* pPage : qAsConst(m_pageMap))
            pPage->RetranslateCaptions();
        if (m_pReadingLabel)
            m_pReadingLabel->setText(tr("正在读取..."));
    }
    QDialog::changeEvent(pEvent);
}

// Drops the editor's own side of the selection: the frame, the pointer, and the panel, which goes
// back to its first page. It must run before the selected element can be deleted with its page,
// since the frame is taken off through the pointer.
void QReportEditorDialog::ForgetSelection()
{
    if (m_pSelectedItem)
        m_pSelectedItem->SetSelectFrame(false);
    m_pSelectedItem = nullptr;
    ui->swAttributeByReportEditor->setCurrentIndex(0);
    ui->btnDeleteByAttribute->hide();
}

// The editor and the pages each keep a selection. Both have to be cleared before a page is
// rendered, or the frame around the element would be drawn into the cover or the PDF.
void QReportEditorDialog::ClearSelectionForOutput()
{
    ForgetSelection();
    for (QReportGraphicsView* pPage : qAsConst(m_pageMap))
        pPage->ClearSelection();
}

// ---- Saving and closing ----

void QReportEditorDialog::ShowNotice(const QString& sText, int nType)
{
    m_pToast->setTipMessage(sText, nType);
    // The toast is placed in screen coordinates, centred on the window. For a window at x = 100
    // that is 1200 wide and a toast of 300, the left edge is 100 + 600 - 150 = 550. The text is
    // set first, and the width is read after it.
    m_pToast->move(pos().x() + width() / 2 - m_pToast->width() / 2, pos().y() + kNoticeTop);
    m_pToast->showTip(true);
}

// Cancelling and entering only blanks both give an empty name, since the text is trimmed;
// SaveNewFile then returns without writing anything or showing a notice.
QString QReportEditorDialog::AskForName(ReportFileType eKind, const QString& sPreset)
{
    auto* pBox = new QTipMessageBoxByER(this);
    pBox->SetMessageBoxType(eKind == TemplateFileKind ? QTipMessageBoxByER::SaveAsTemplateType
                                                      : QTipMessageBoxByER::SaveAsReportType,
                            sPreset);
    const int nResult = ReportModal::ExecOverMask(pBox, this);
    const QString sName = nResult == QDialog::Accepted ? pBox->GetSaveAsText().trimmed() : QString();
    delete pBox;
    return sName;
}

void QReportEditorDialog::LogFailedSave(const QString& sPath, const QString& sCause)
{
    LOG_ERROR(QString("%1 not saved: %2").arg(sPath, sCause));
}

// False covers a cancelled name, a name already taken and a failed write; only the last two show a
// notice. The folder is made before the name is tested, so the first file of a kind can be saved
// as well.
bool QReportEditorDialog::SaveNewFile(ReportFileType eKind, bool bKeepDocument, const QString& sPreset)
{
    const QString sName = AskForName(eKind, sPreset);
    if (sName.isEmpty())
        return false;
    QDir().mkpath(ReportFiles::Folder(eKind));
    const QString sPath = ReportFiles::DocumentPath(eKind, sName);
    // A link at the file's or the cover's name, even one that leads nowhere, takes the name: nothing is written
    // through it. A plain cover left by a file of the name that is gone is replaced.
    if (ReportFiles::IsNameHeld(sPath) || !ReportFiles::IsWritableName(ReportFiles::DocumentCoverPath(eKind, sName))) {
        LogFailedSave(sPath, QStringLiteral("a file of that name exists"));
        ShowNotice(tr("已存在相同的名称，请更换名称"), ToastTip::FailureTip);
        return false;
    }
    const bool bSaved = eKind == TemplateFileKind ? SaveTemplateFile(sPath, sName) : SaveReportFile(sPath, sName);
    if (!bSaved) {
        ShowNotice(tr("保存失败"), ToastTip::FailureTip);
        qDebug() << "文件打开失败";
        return false;
    }
    // With bKeepDocument the file is a copy, and the editor stays with its own path, name and
    // title. Without it the new file becomes the document's own, and later saves go there.
    if (!bKeepDocument) {
        // The document's file is now one that holds all of it.
        m_unreadParts.clear();
        m_sFilePath = sPath;
        m_sBaseName = sName;
        ui->labelReportEditorTitle->setText(sName);
        setWindowTitle(sName);
    }
    return true;
}

bool QReportEditorDialog::SaveNewReportFile()
{
    return SaveNewFile(ReportFileKind, false, m_sBaseName);
}

bool QReportEditorDialog::SaveNewTemplateFile()
{
    return SaveNewFile(TemplateFileKind, false, m_sBaseName);
}

// The question about unread parts comes before the file is touched, and a refusal there returns
// false without a notice, since the user has just decided it.
bool QReportEditorDialog::SaveToOwnFile(const QString& sPath)
{
    if (!MayReplaceReadInPart())
        return false;
    const bool bSaved = m_eDocumentType == TemplateFileKind ? SaveTemplateFile(sPath, m_sBaseName)
                                                            : SaveReportFile(sPath, m_sBaseName);
    // m_bWriteProtected was set by the WriteDocument call just made, so the notice can tell a
    // read-only file from other failures. After a good write the file holds what the editor holds,
    // and there is nothing unread left to warn about.
    if (!bSaved)
        ShowNotice(m_bWriteProtected ? tr("保存失败：文件为只读") : tr("保存失败"), ToastTip::FailureTip);
    else
        m_unreadParts.clear();
    return bSaved;
}

bool QReportEditorDialog::MayReplaceReadInPart()
{
    if (m_unreadParts.isEmpty())
        return true;
    auto* pBox = new QTipMessageBoxByER(this);
    pBox->SetMessageBoxType(
        QTipMessageBoxByER::SaveQuestionType,
        tr("“%1”中有部分内容无法读取，保存将覆盖此文件并丢失这些内容；“另存为”可保留原文件。是否保存？").arg(m_sBaseName));
    // While this flag is set, closeEvent refuses to close and CloseForQuit asks nothing more. The
    // former value is put back rather than false, so that a question opened within another does
    // not end the outer one's protection.
    const bool bWasAsking = m_bAsking;
    m_bAsking = true;
    const int nResult = ReportModal::ExecOverMask(pBox, this);
    m_bAsking = bWasAsking;
    // Accepted alone is not enough: the box is also accepted when the user chooses not to save,
    // and only IsSaveChosen tells the two apart.
    const bool bReplace = nResult == QDialog::Accepted && pBox->IsSaveChosen();
    delete pBox;
    if (!bReplace)
        LOG_INFO(QString("%1 not saved over: parts of it could not be read").arg(m_sFilePath));
    return bReplace;
}

// A new document asks for a name, any other goes back to the path made from its kind and base
// name. m_bNew falls only after a successful write, so a cancelled first save asks for the name
// again next time.
bool QReportEditorDialog::SaveDocument()
{
    bool bSaved;
    if (m_bNew) {
        bSaved = m_eDocumentType == TemplateFileKind ? SaveNewTemplateFile() : SaveNewReportFile();
        if (bSaved)
            m_bNew = false;
    } else {
        bSaved = SaveToOwnFile(ReportFiles::DocumentPath(m_eDocumentType, m_sBaseName));
    }
    // Only a document that reached its file counts as unchanged.
    if (bSaved)
        ClearModified();
    return bSaved;
}

void QReportEditorDialog::on_btnExportFileBySave_clicked()
{
    SaveDocument();
}

void QReportEditorDialog::slot_setSaveAsReport()
{
    SaveNewFile(ReportFileKind, true, m_sBaseName);
}

void QReportEditorDialog::slot_setSaveAsTemplate()
{
    SaveNewFile(TemplateFileKind, true, m_sBaseName);
}

void QReportEditorDialog::on_btnSaveTypeByEditor_clicked()
{
    m_pSaveDialog->InitSaveItems();
    const QPoint bottomRight = ui->btnSaveTypeByEditor->mapToGlobal(
        QPoint(ui->btnSaveTypeByEditor->width(), ui->btnSaveTypeByEditor->height()));
    m_pSaveDialog->move(bottomRight.x() - m_pSaveDialog->width(), bottomRight.y() + 12);
    m_pSaveDialog->show();
}

void QReportEditorDialog::on_btnAppCloseByEditor_clicked()
{
    // The close event asks, as for every other way of closing.
    close();
}

// True means that the window may go: nothing was changed, the work was saved, or the user gave it
// up. False means that the question was cancelled or the save did not succeed, and the editor
// stays open with its changes.
bool QReportEditorDialog::AnswerCloseQuestion()
{
    if (!HasChanges())
        return true;

    auto* pBox = new QTipMessageBoxByER(this);
    pBox->SetMessageBoxType(QTipMessageBoxByER::SaveQuestionType, tr("是否保存对“%1”的更改？").arg(m_sBaseName));
    m_bAsking = true;
    const int nResult = ReportModal::ExecOverMask(pBox, this);
    m_bAsking = false;
    const bool bSaveChosen = pBox->IsSaveChosen();
    delete pBox;
    if (nResult != QDialog::Accepted)
        return false;
    if (!bSaveChosen)
        return true;

    // The editor goes once the file is saved: what the save has to tell after it is told by the report page.
    m_bLeaving = true;
    const bool bSaved = m_bNew ? SaveNewFile(m_eDocumentType, true, m_sBaseName) : SaveToOwnFile(m_sFilePath);
    // The work stays open when it could not be kept.
    m_bLeaving = bSaved;
    return bSaved;
}

void QReportEditorDialog::CloseAnswered()
{
    // Lets the close event raised by the next line pass without asking the same question again.
    m_bCloseAnswered = true;
    close();
}

// False only when the user or a failed save keeps the editor open. With nothing to ask, or with a
// question already on screen, it returns true but leaves the window standing; only an answered
// question closes it here.
bool QReportEditorDialog::CloseForQuit()
{
    if (m_bAsking || !HasChanges())
        return true;
    // The question is shown over this window, so a minimised one has to come back first and be
    // brought to the front.
    if (isMinimized())
        showNormal();
    raise();
    activateWindow();
    if (!AnswerCloseQuestion())
        return false;
    CloseAnswered();
    return true;
}

void QReportEditorDialog::closeEvent(QCloseEvent* pEvent)
{
    // A quit asked the user before it closes the editors; one the system asks for ends at once.
    if (!m_bCloseAnswered && !g_bAppClosing) {
        // A question is already open on this editor. A further close must not put a second one on
        // top of it or delete the window beneath it.
        if (m_bAsking) {
            pEvent->ignore();
            return;
        }
        // Asked inside a wait, the question would hold it: it comes once the wait has ended.
        if (!AskingStep::IsAskingAllowed()) {
            pEvent->ignore();
            m_pCloseStep->Run([this] {
                if (AnswerCloseQuestion())
                    CloseAnswered();
            });
            return;
        }
        if (!AnswerCloseQuestion()) {
            pEvent->ignore();
            return;
        }
    }
    // A template's cover still waiting is drawn now: the program may end before the editor is deleted.
    m_bLeaving = true;
    SaveTemplateCover();
    QDialog::closeEvent(pEvent);
}

// ---- PDF ----

void QReportEditorDialog::on_btnExportFileByEditor_clicked()
{
    QReportPdfFileDialog dialog(this, tr("导出文档"), QDir::homePath(), tr("PDF文件 (*.pdf)"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    ExportPdf(dialog.selectedFiles().first());
}

bool QReportEditorDialog::ExportPdf(const QString& sPath)
{
    ClearSelectionForOutput();

    qDebug() << "开始获取场景，视图数量:" << m_pageMap.size();
    QVector<QGraphicsScene*> scenes;
    // Pages without anything in their scene are left out, so the PDF counts scenes and not editor
    // pages. If page 2 of three is empty, two pages are written, and index 1 draws page 3.
    for (QReportGraphicsView* pPage : qAsConst(m_pageMap)) {
        QGraphicsScene* pScene = pPage->graphicsScene();
        if (!pScene || pScene->items().isEmpty()) {
            qWarning() << "跳过空场景或无效场景";
            continue;
        }
        qDebug() << "添加场景，项目数量:" << pScene->items().size() << "场景矩形:" << pScene->sceneRect()
                 << "项目边界:" << pScene->itemsBoundingRect();
        scenes.append(pScene);
    }
    qDebug() << "最终获取到的场景数量:" << scenes.size();

    // A PDF writer: the elements' widgets reach it as texts, lines and pictures at their full resolution, where a
    // printer would have them drawn through pictures of its own resolution, tens of megabytes each. Its units are
    // about the scene's own, since the widgets nested in an element are clipped in device units, which a scene
    // scaled up many times misplaces: a chart then lost its axis labels and the caption under it.
    const bool bExported = ReportPdfFile::WriteFile(
        ReportPdfFile::WithPdfSuffix(sPath), scenes.size(), [&scenes](QPainter& painter, int nPage) {
            painter.save();
            // The offset lasts for one page only, between save and restore. Without the restore it
            // would add up, and the second page would start at (16, 32) instead of (8, 16).
            painter.translate(kPdfPageOffset);
            scenes.at(nPage)->render(&painter, QRectF(), QRectF(), Qt::KeepAspectRatio);
            painter.restore();
        });
    ShowNotice(bExported ? tr("导出成功") : tr("导出失败"), bExported ? ToastTip::SuccessTip : ToastTip::FailureTip);
    return bExported;
}

// ---- Files ----

bool QReportEditorDialog::WriteDocument(const QString& sPath, ReportFileType eMode)
{
    ReportFileCodec::DocumentRecord document;
    // The map is ordered by key, so the pages go into the record by rising number, whatever order
    // they were made in.
    for (QReportGraphicsView* pPage : qAsConst(m_pageMap)) {
        // Every page describes every bound photo.
        if (eMode == ReportFileKind) {
            pPage->SetPhotoInfoMap(m_photoInfoMap);
            pPage->SetImageInfoMap(m_imageInfoMap);
        }
        document.pages.append(pPage->PageToRecord(eMode));
    }
    document.bShowTitle = m_bShowTitle;
    document.bShowLogo = m_bShowLogo;

    // Written beside the file and renamed over it: a failed write leaves the old file whole.
    QString sError;
    const FileWriter::Result eResult = ReportFiles::WriteWhole(sPath, ReportFileCodec::Write(document, eMode), &sError);
    m_bWriteProtected = eResult == FileWriter::Result::Protected;
    if (eResult != FileWriter::Result::Written) {
        LogFailedSave(sPath, sError);
        return false;
    }
    return true;
}

// Writes the document first and the cover after it. A cover that fails changes the notice but not
// the result: the document is on disk, so the save counts. bCovered starts as true, so a document
// without page 1 is not told about a missing cover.
bool QReportEditorDialog::SaveReportFile(QString sPath, QString sName)
{
    if (!WriteDocument(sPath, ReportFileKind))
        return false;
    bool bCovered = true;
    if (QReportGraphicsView* pFirst = m_pageMap.value(1)) {
        ClearSelectionForOutput();
        bCovered = ReportFiles::SaveCover(pFirst->RenderPageImage(),
                                          ReportFiles::DocumentCoverPath(ReportFileKind, sName));
    }
    emit signal_updateFileList(ReportFileKind);
    if (bCovered)
        ShowNotice(tr("保存成功"), ToastTip::SuccessTip);
    else
        TellSavedWithoutCover();
    return true;
}

void QReportEditorDialog::TellSavedWithoutCover()
{
    // An editor that goes would take its notice with it: the report page tells it then.
    if (isVisible() && !m_bLeaving)
        ShowNotice(tr("已保存，但未能保存封面图片"), ToastTip::FailureTip);
    else
        emit signal_savedWithoutCover();
}

// Returns once the document is written; the cover follows from the timer. The update of the
// template list is sent with the cover, from SaveTemplateCover, and not from here.
bool QReportEditorDialog::SaveTemplateFile(QString sPath, QString sName)
{
    if (!WriteDocument(sPath, TemplateFileKind))
        return false;
    if (QReportGraphicsView* pFirst = m_pageMap.value(1)) {
        ClearSelectionForOutput();
        // One cover at a time: one still waiting is written now.
        SaveTemplateCover();
        // The cover is drawn from a separate page built out of page 1's controls, so the page
        // being edited is not touched. It belongs to no widget and lives until SaveTemplateCover
        // deletes it.
        m_pCoverPage = new QReportGraphicsView(nullptr, 1, true);
        m_pCoverPage->BuildDefaultControls(pFirst->GetControls());
        m_sCoverName = sName;
        m_pCoverTimer->start(kCoverDelayMs);
    }
    ShowNotice(tr("保存成功"), ToastTip::SuccessTip);
    return true;
}

// Reached from the timer, the next save, the close event and the destructor. The null test makes a
// second call harmless, and stopping the timer keeps it from firing for a cover already written.
void QReportEditorDialog::SaveTemplateCover()
{
    m_pCoverTimer->stop();
    if (!m_pCoverPage)
        return;
    if (!ReportFiles::SaveCover(m_pCoverPage->RenderPageImage(),
                                ReportFiles::DocumentCoverPath(TemplateFileKind, m_sCoverName)))
        TellSavedWithoutCover();
    delete m_pCoverPage;
    m_pCoverPage = nullptr;
    emit signal_updateFileList(TemplateFileKind);
}

// True says only that the reading has begun. Whether the file could be read shows later, in
// TakeReadDocument, and a failure is told by EndDocumentRead.
bool QReportEditorDialog::LoadReportFile(QString sPath)
{
    StartReading(sPath, ReportFileKind);
    return true;
}

bool QReportEditorDialog::LoadTemplateFile(QString sPath)
{
    StartReading(sPath, TemplateFileKind);
    return true;
}

void QReportEditorDialog::StartReading(const QString& sPath, ReportFileType eMode)
{
    m_bReadingDocument = true;
    m_eReadMode = eMode;
    ShowReading(true);
    // The watcher goes with the editor without waiting for the worker, whose result then has no one to take it.
    auto* pWatcher = new QFutureWatcher<ReportDocumentRead::Result>(this);
    connect(pWatcher, &QFutureWatcherBase::finished, this, [this, pWatcher, sPath] {
        pWatcher->deleteLater();
        TakeReadDocument(sPath, pWatcher->result());
    });
    // The future is set after the connection is made, so that a reading that ends very quickly
    // cannot finish unnoticed. The worker gets copies of the path and the kind and only decodes;
    // the pages are built from its result in the window's thread.
    pWatcher->setFuture(QtConcurrent::run(&ReportDocumentRead::Read, sPath, eMode));
}

// Runs in the window's thread once the worker is done. Both kinds of failure return before a page
// exists, so EndDocumentRead can start a blank document on an empty list.
void QReportEditorDialog::TakeReadDocument(const QString& sPath, ReportDocumentRead::Result result)
{
    m_eLoadError = result.eError;
    if (result.eRefusal != PlainFileReader::Refusal::None) {
        qDebug().noquote() << "Failed to open report file:" << sPath << PlainFileReader::Reason(result.eRefusal);
        EndDocumentRead(false);
        return;
    }
    if (!result.bRead) {
        qDebug() << "Failed to No data:" << sPath;
        EndDocumentRead(false);
        return;
    }
    m_unreadParts = result.document.unreadParts;
    if (!m_unreadParts.isEmpty()) {
        // The count in the log line is the full one; only the list of parts is cut, after the
        // first 20.
        const int kLoggedParts = 20;
        LOG_INFO(QString("%1 read in part, %2 parts not read: %3")
                     .arg(sPath)
                     .arg(m_unreadParts.size())
                     .arg(m_unreadParts.mid(0, kLoggedParts).join("; ")));
    }
    // The result moves into a member because the steps queued below read it after this function
    // has returned. EndDocumentRead releases it, so a step that needs the record has to be queued
    // ahead of that call.
    m_pRead = std::make_shared<const ReportDocumentRead::Result>(std::move(result));
    // A step each element, and one to begin and one to end each page.
    const QVector<ReportFileCodec::PageRecord>& pages = m_pRead->document.pages;
    // Two pages with 3 and 1 controls give (1 + 3 + 1) + (1 + 1 + 1) = 8 steps, and then CarryOn.
    // The steps have to run in the order they were added, since ReadPageBegin sets the m_pReadPage
    // that the steps behind it use.
    for (int nPage = 0; nPage < pages.size(); ++nPage) {
        m_pReadWork->Add([this, nPage] { ReadPageBegin(nPage); });
        for (int nControl = 0; nControl < pages[nPage].controls.size(); ++nControl) {
            m_pReadWork->Add([this, nPage, nControl] {
                const ReportFileCodec::ControlRecord& record = m_pRead->document.pages[nPage].controls[nControl];
                if (m_eReadMode == ReportFileKind)
                    m_pReadPage->ReadReportControl(record);
                else
                    m_pReadPage->ReadTemplateControl(record);
            });
        }
        m_pReadWork->Add([this] { ReadPageEnd(); });
    }
    m_pReadWork->Add([this] { CarryOn(); });
}

// Returns the page of that number, made if need be together with its entry at the end of the list.
// Layouts are held back until the whole file is read.
QReportGraphicsView* QReportEditorDialog::PageForReading(int nNumber)
{
    // A page the overflow of the page before made already is this page.
    if (QReportGraphicsView* pPage = m_pageMap.value(nNumber))
        return pPage;
    NewEntry(ui->listWidgetFileListByReportEditor->count(), nNumber);
    // Made in the page area's column itself: a page moved there from another parent is polished a second time.
    auto* pPage = new QReportGraphicsView(ui->saEditByReportEditor, nNumber, false);
    ConnectPageSignals(pPage);
    m_pageMap.insert(nNumber, pPage);
    // The page area is out of sight until the file is read; its pages and entries are polished now rather than all
    // at once when it shows.
    ui->verticalLayoutRepoetView->addWidget(pPage);
    pPage->ensurePolished();
    QListWidget* pList = ui->listWidgetFileListByReportEditor;
    EntryWidget(pList->item(pList->count() - 1))->ensurePolished();
    return pPage;
}

void QReportEditorDialog::ReadPageBegin(int nRecord)
{
    const ReportFileCodec::PageRecord& record = m_pRead->document.pages[nRecord];
    m_pReadPage = PageForReading(record.nNumber);
    m_pReadPage->BeginReading();
    if (m_eReadMode == ReportFileKind)
        m_pReadPage->ReadReportHeader(record.header);
}

void QReportEditorDialog::ReadPageEnd()
{
    // What the pages before could not hold goes in front of this page's own controls.
    m_vCarried = m_pReadPage->EndReading(m_vCarried);
}

// Queues itself again until nothing is left over. With five elements left and room for two on a
// page, the rest goes 5, 3, 1, 0: three pages are added, and the fourth run goes on to
// AfterPagesRead.
void QReportEditorDialog::CarryOn()
{
    if (m_vCarried.isEmpty()) {
        AfterPagesRead();
        return;
    }
    // A page of its own for what the last page could not hold, a page a step.
    QReportGraphicsView* pPage = PageForReading(m_pageMap.isEmpty() ? 1 : m_pageMap.lastKey() + 1);
    pPage->BeginReading();
    m_vCarried = pPage->EndReading(m_vCarried);
    m_pReadWork->Add([this] { CarryOn(); });
}

void QReportEditorDialog::AfterPagesRead()
{
    ApplyHeaderSettings(m_pRead->document, m_eReadMode);
    if (m_eReadMode == ReportFileKind) {
        // Must come before the steps below, in which charts and tables are refreshed from
        // m_photoInfoMap.
        TakePhotoRecordsFromPages();
        // Charts and tables show what their photos hold again, a page a step, each page laid out once after.
        for (int nNumber : m_pageMap.keys()) {
            m_pReadWork->Add([this, nNumber] {
                QReportGraphicsView* pPage = m_pageMap.value(nNumber);
                if (!pPage)
                    return;
                // Layout waits until the linked elements are filled, and EndReading then returns
                // what no longer fits on the page. That goes to the pages behind it in the same
                // way as an overflow during editing.
                pPage->DeferLayouts();
                pPage->RefreshLinkedElements(m_photoInfoMap);
                const QVector<ControlPositionInfo> vExceeded = pPage->EndReading();
                if (!vExceeded.isEmpty())
                    slot_setExceededControls(nNumber, vExceeded);
            });
        }
    }
    m_pReadWork->Add([this] { EndDocumentRead(true); });
}

void QReportEditorDialog::EndDocumentRead(bool bRead)
{
    m_pRead.reset();
    m_pReadPage = nullptr;
    if (!bRead) {
        // Cleared before BuildBlankDocument, since ActivatePageLayout does nothing while a reading
        // is marked as going on.
        m_bReadingDocument = false;
        // Saving would write an empty document over the file: the editor opens a new one instead.
        m_sFilePath.clear();
        BuildBlankDocument();
        ShowNotice(m_eLoadError == ReportFileCodec::ReadError::PicturesTooLarge ? tr("文件中的图片过大，无法打开")
                   : m_eLoadError == ReportFileCodec::ReadError::FileTooLarge   ? tr("文件过大，无法打开")
                                                                                : tr("文件打开失败"),
                   ToastTip::FailureTip);
        ShowReading(false);
        AllowEditing(true);
        FinishInit();
        return;
    }
    // Laid out and set to page 1 while out of sight, then shown: each a turn of its own, for a thousand pages take a
    // while to place and a while to show.
    m_pReadWork->Add([this] {
        // Called directly because ActivatePageLayout still holds back here: m_bReadingDocument
        // falls only in the next step, EndReadingShown.
        ui->saEditByReportEditor->layout()->activate();
        FillPageList();
        ui->listWidgetFileListByReportEditor->show();
    });
    m_pReadWork->Add([this] { EndReadingShown(); });
}

void QReportEditorDialog::EndReadingShown()
{
    m_bReadingDocument = false;
    ShowReading(false);
    AllowEditing(true);
    if (m_bNew) {
        // A template read as the start of a new report is never written over by it, but what the new report could
        // not take from it (a text longer than the editor takes) is told.
        if (!m_unreadParts.isEmpty())
            ShowNotice(tr("模板中有部分内容无法读取，新报告中不含这些内容"), ToastTip::FailureTip);
        // Cleared so that a later save of the new report does not ask about losing parts: they are
        // missing from the template's reading, not from the report's own file.
        m_unreadParts.clear();
    } else if (!m_unreadParts.isEmpty()) {
        ShowNotice(tr("文件中有部分内容无法读取，保存覆盖此文件将丢失这些内容"), ToastTip::FailureTip);
    }
    FinishInit();
}

void QReportEditorDialog::InitReadingPanel()
{
    m_pReadingPanel = new QWidget(ui->widgetEditByReportEditor);
    m_pReadingPanel->setObjectName("widgetReadingByReportEditor");
    auto* pLayout = new QVBoxLayout(m_pReadingPanel);
    pLayout->setSpacing(16);
    pLayout->addStretch();
    m_pReadingLabel = new QLabel(m_pReadingPanel);
    m_pReadingLabel->setObjectName("labelReadingByReportEditor");
    m_pReadingLabel->setTextFormat(Qt::PlainText);
    m_pReadingLabel->setAlignment(Qt::AlignCenter);
    m_pReadingLabel->setStyleSheet("color: #FFFFFF; font-family: MiSans; font-size: 16px; background: transparent;");
    pLayout->addWidget(m_pReadingLabel);
    m_pReadingBar = new QProgressBar(m_pReadingPanel);
    m_pReadingBar->setObjectName("progressBarReadingByReportEditor");
    m_pReadingBar->setTextVisible(false);
    m_pReadingBar->setFixedSize(kReadingBarWidth, kReadingBarHeight);
    m_pReadingBar->setStyleSheet("QProgressBar {background: #3F3F3F; border: none; border-radius: 4px;}"
                                 "QProgressBar::chunk {background: #005FFC; border-radius: 4px;}");
    pLayout->addWidget(m_pReadingBar, 0, Qt::AlignHCenter);
    pLayout->addStretch();
    ui->widgetEditByReportEditor->layout()->addWidget(m_pReadingPanel);
    m_pReadingPanel->hide();
    connect(m_pReadWork, &SteppedWork::signal_progress, m_pReadingBar, [this](int nDone, int nTotal) {
        // Steps are added while the queue runs, so the total can grow. The maximum is set first
        // because a progress bar ignores a value outside its range.
        m_pReadingBar->setMaximum(nTotal);
        m_pReadingBar->setValue(nDone);
    });
}

void QReportEditorDialog::ShowReading(bool bReading)
{
    m_pReadingLabel->setText(tr("正在读取..."));
    // Busy until the file is decoded, then the steps of its pages.
    if (bReading)
        m_pReadingBar->setRange(0, 0);
    m_pReadingPanel->setVisible(bReading);
    // The pages and their list are filled out of sight: a shown list lays out all its entries at each one added.
    ui->scrollAreaEditByReportEditor->setVisible(!bReading);
    ui->listWidgetFileListByReportEditor->setVisible(!bReading);
    if (bReading)
        AllowEditing(false);
}

void QReportEditorDialog::AllowEditing(bool bAllowed)
{
    // The casts give the braced list one common type. The title bar is not in it, so the window
    // can still be moved, minimised and closed during a reading.
    for (QWidget* pPart : {static_cast<QWidget*>(ui->stackedWidgetElementByReportEditor),
                           static_cast<QWidget*>(ui->widgetFileListByReportEditor),
                           static_cast<QWidget*>(ui->widgetAttributeByReportEditor),
                           static_cast<QWidget*>(ui->widgetExportFileByEditor),
                           static_cast<QWidget*>(ui->btnExportFileByEditor)})
        pPart->setEnabled(bAllowed);
}

void QReportEditorDialog::ApplyHeaderSettings(const ReportFileCodec::DocumentRecord& document, ReportFileType eMode)
{
    // A file that says nothing about title or logo leaves the editor's present setting in force.
    // Page 1 and both check boxes then get the same values.
    m_bShowTitle = document.bShowTitle.value_or(m_bShowTitle);
    m_bShowLogo = document.bShowLogo.value_or(m_bShowLogo);
    QReportGraphicsView* pFirst = m_pageMap.value(1);
    if (pFirst) {
        pFirst->SetTitleVisible(m_bShowTitle);
        pFirst->SetLogoVisible(m_bShowLogo);
    }
    ui->checkBoxTitleByTitleSetting->setChecked(m_bShowTitle);
    ui->checkBoxLogoByTitleSetting->setChecked(m_bShowLogo);
    if (pFirst && eMode == ReportFileKind) {
        // The title as the file brought it, not a change of the user's.
        m_bTitleGuard = true;
        ui->textEditTitleByTitleSetting->setPlainText(pFirst->GetTitleItem()->GetText());
        m_bTitleGuard = false;
    }
    ui->labelTitleCountByTitleSetting->setText(
        QString("%1/500").arg(ui->textEditTitleByTitleSetting->toPlainText().length()));
    // The page settings show the logo the file brought.
    if (pFirst && pFirst->GetLogoItem() && !pFirst->GetLogoItem()->GetImage().isNull())
        ui->widgetLogoByTitleSetting->SetImage(pFirst->GetLogoItem()->GetImage());
}

// Gathers the records from all pages into the editor's two maps. Several pages may describe the
// same element; the first description found is kept, in order of page number.
void QReportEditorDialog::TakePhotoRecordsFromPages()
{
    m_photoInfoMap.clear();
    m_imageInfoMap.clear();
    for (const QReportGraphicsView* pPage : qAsConst(m_pageMap)) {
        const QMap<QWKGraphicsProxyWidget*, ReportPhotoInfo> photos = pPage->GetPhotoInfoMap();
        for (auto it = photos.cbegin(); it != photos.cend(); ++it) {
            if (!m_photoInfoMap.contains(it.key()))
                m_photoInfoMap.insert(it.key(), it.value());
        }
        const QMap<QWKGraphicsProxyWidget*, ReportImageInfo> images = pPage->GetImageInfoMap();
        for (auto it = images.cbegin(); it != images.cend(); ++it) {
            if (!m_imageInfoMap.contains(it.key()))
                m_imageInfoMap.insert(it.key(), it.value());
        }
    }
    // Moves the counter past each number in use: with photos 3 and 7 and the counter at 1, it
    // becomes 8. Without photos it still goes up by one.
    int nHighest = m_nIrPhotoCounter;
    for (const ReportPhotoInfo& info : qAsConst(m_photoInfoMap))
        nHighest = qMax(nHighest, info.nPhotoIndex);
    m_nIrPhotoCounter = nHighest + 1;
}

// Makes page 1 current in both senses, the list's entry and m_nCurrentPage, and puts the attribute
// panel in the state of no selection. Thumbnails follow later, since the pages were read without
// drawing them.
void QReportEditorDialog::FillPageList()
{
    // The entries and the pages in the page area were made with the pages, in page order.
    QListWidget* pList = ui->listWidgetFileListByReportEditor;
    ActivatePageLayout();
    m_nCurrentPage = 1;
    m_pCurrentPageItem = pList->item(0);
    if (m_pCurrentPageItem) {
        pList->setCurrentRow(0);
        m_pCurrentPageItem->setSelected(true);
        pList->scrollToItem(m_pCurrentPageItem);
    }
    ui->btnDeleteByAttribute->hide();
    ui->swAttributeByReportEditor->setCurrentIndex(0);
    ScheduleThumbnailRefresh();
}

// Numbers reported by the pages count as taken, besides those of the records. A chart may still
// refer to photo 5 after its record is gone, and giving 5 to a new photo would tie that chart to
// it.
int QReportEditorDialog::TakePhotoNumber()
{
    QSet<int> taken;
    for (const ReportPhotoInfo& info : qAsConst(m_photoInfoMap))
        taken.insert(info.nPhotoIndex);
    for (const QReportGraphicsView* pPage : qAsConst(m_pageMap))
        taken.unite(pPage->ShownPhotoNumbers());
    return ReportPhotoNumber::Take(m_nIrPhotoCounter, taken);
}

int QReportEditorDialog::GetPhotoCounter() const
{
    return m_nIrPhotoCounter;
}

// ---- State ----

ReportFileType QReportEditorDialog::GetDocumentType() const
{
    return m_eDocumentType;
}

int QReportEditorDialog::GetEditorIndex() const
{
    return m_nEditorIndex;
}

QString QReportEditorDialog::GetFilePath() const
{
    return m_sFilePath;
}

// A new report made from a template has the template's path in m_sFilePath but does not write
// there, so it must not pass for an editor that holds that file.
QString QReportEditorDialog::HeldFilePath() const
{
    return m_bNew ? QString() : m_sFilePath;
}

QString QReportEditorDialog::GetBaseName() const
{
    return m_sBaseName;
}

bool QReportEditorDialog::IsNewDocument() const
{
    return m_bNew;
}

// The map is a copy, but its pointers lead to the editor's own pages. They are good only until a
// page is deleted or the editor goes.
QMap<int, QReportGraphicsView*> QReportEditorDialog::GetPageMap() const
{
    return m_pageMap;
}

int QReportEditorDialog::GetCurrentPageNumber() const
{
    return m_nCurrentPage;
}

QListWidgetItem* QReportEditorDialog::GetCurrentPageItem() const
{
    return m_pCurrentPageItem;
}

QWKGraphicsProxyWidget* QReportEditorDialog::GetSelectedItem() const
{
    return m_pSelectedItem;
}

// The keys are addresses of elements on the pages. A copy kept for longer may name elements that
// have been deleted since.
QMap<QWKGraphicsProxyWidget*, ReportPhotoInfo> QReportEditorDialog::GetPhotoInfoMap() const
{
    return m_photoInfoMap;
}

QMap<QWKGraphicsProxyWidget*, ReportImageInfo> QReportEditorDialog::GetImageInfoMap() const
{
    return m_imageInfoMap;
}

// Replaces the editor's map alone and does not count as a change. The pages are handed the map
// later, when a report is written or a page is deleted.
void QReportEditorDialog::SetPhotoInfoMap(const QMap<QWKGraphicsProxyWidget*, ReportPhotoInfo>& map)
{
    m_photoInfoMap = map;
}

void QReportEditorDialog::SetImageInfoMap(const QMap<QWKGraphicsProxyWidget*, ReportImageInfo>& map)
{
    m_imageInfoMap = map;
}

int QReportEditorDialog::GetElementCounter() const
{
    return m_nElementCounter;
}

bool QReportEditorDialog::IsTitleShown() const
{
    return m_bShowTitle;
}

bool QReportEditorDialog::IsLogoShown() const
{
    return m_bShowLogo;
}

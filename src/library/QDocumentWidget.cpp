#include "QDocumentWidget.h"

#include "ui_QDocumentWidget.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDebug>
#include <QFile>
#include <QFileDialog>
#include <QHideEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <QTimer>
#include <QToolTip>
#include <QtConcurrent>

#include <cerrno>
#include <cstring>

#include "AppSettings.h"
#include "FileBaseName.h"
#include "FileNameValidator.h"
#include "FolderFollower.h"
#include "FreeFileName.h"
#include "KeptIcons.h"
#include "MaskLayerDialog.h"
#include "PlainText.h"
#include "QDocumentImportTip.h"
#include "QDocumentItemWidget.h"
#include "QFileSortDialog.h"
#include "SharpPicture.h"
#include "TipMessageBox.h"
#include "ToastTip.h"

namespace {

constexpr int kFirstCells = 42;
constexpr int kCellsPerStep = 21;
constexpr int kGuardMs = 1000;
const QSize kCellSize(160, 252);
constexpr int kGridSpacing = 14;

// Where the popups and notices sit relative to their anchors.
const QPoint kImportTipOffset(-81, 37);
const QPoint kImportTipShowOffset(7, 69);
const QPoint kSortPopupOffset(-168, 50);
constexpr int kToastLeftShift = 40;
constexpr int kToastTop = 72;
// The mask covers the window around the page: the title bar above it and the mode bar to its left.
constexpr int kMaskLeft = 80;
constexpr int kMaskTop = 72;

// Width budget of the path label: CJK ideographs cost 14, every other character 8.
constexpr int kPathBudget = 600;
constexpr int kWideCharCost = 14;
constexpr int kNarrowCharCost = 8;

// Longest file name the file systems take, in UTF-8 bytes.
constexpr int kMaxFileNameBytes = 255;

const char* const kEditIcon = ":/icon/image/icon/edit.png";
const char* const kEditProhibitIcon = ":/icon/image/icon/edit-prohibit.png";
const char* const kDeleteIcon = ":/icon/image/icon/delete.png";
const char* const kDeleteProhibitIcon = ":/icon/image/icon/delete-prohibit.png";

const char* const kMenuStyle = "QMenu{background-color:#262626;border:0px solid #F3F3F3;font-family: MiSans, "
                               "MiSans;font-size:14px;font-weight:400;color:#FFFFFF;}";

bool IsWideChar(QChar c) { return c.unicode() >= 0x4E00 && c.unicode() <= 0x9FA5; }

} // namespace

// ---- Construction -----------------------------------------------------------------------------------------

QDocumentWidget::QDocumentWidget(QWidget* parent)
    : QWidget(parent), ui(new Ui::QDocumentWidget)
{
    ui->setupUi(this);
    SharpPicture::ShowNamedPictures(this);
    // The folder's path.
    ui->labelDocumentPath->setTextFormat(Qt::PlainText);
    FitEmptyHintHeight();
    m_pGrid = std::make_unique<LibraryGrid>(
        ui->listWidgetDocument, LibraryListing::Rules{kFirstCells, kCellsPerStep, true}, kCellSize, kGridSpacing,
        this, [this] { onDirectoryScanFinished(); }, [this] { slot_loadingFileNextBatch(); }, GridCellKind());
    m_pFollower = new FolderFollower(
        true, [this](const QVector<LibraryListing::CheckedFile>& vFiles) { TakeFolderChanges(vFiles); },
        [this] { FollowLostFolder(); }, this);
    m_pDeletion = new QFutureWatcher<QVector<LibraryDeletion::Outcome>>(this);
    m_pDeletion->setObjectName(QStringLiteral("libraryDeletion"));
    connect(m_pDeletion, &QFutureWatcherBase::finished, this, &QDocumentWidget::FinishDeletion);
    setAttribute(Qt::WA_StyledBackground);

    for (QWidget* pChild : findChildren<QWidget*>())
        pChild->setAttribute(Qt::WA_MouseTracking);
    for (QObject* pWatched : std::initializer_list<QObject*>{
             ui->btnRefresh, ui->btnReName, ui->btnDeleteFile, ui->btnSeleteAll, ui->btnRanking, ui->labelImportTip,
             ui->labelImport, ui->listWidgetDirectory, ui->listWidgetDirectory->viewport(), ui->labelDocumentPath})
        pWatched->installEventFilter(this);
    ui->listWidgetDirectory->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QScrollBar* pDirScrollBar = ui->listWidgetDirectory->verticalScrollBar();
    pDirScrollBar->style()->unpolish(pDirScrollBar);
    pDirScrollBar->style()->polish(pDirScrollBar);

    SetRenameEnabled(false);
    SetDeleteAndImportEnabled(false);

    connect(ui->listWidgetDocument->verticalScrollBar(), &QScrollBar::valueChanged, this,
            &QDocumentWidget::slot_documentItemLoadingByScrollBar);
    m_pImportTip = new QDocumentImportTip(this);
    connect(m_pImportTip, &QDocumentImportTip::signal_setHidden, this, [this] { m_bIsImportTipShown = false; });
    m_pSortDialog = new QFileSortDialog(this);
    connect(m_pSortDialog, &QFileSortDialog::signal_setFileSortType, this, &QDocumentWidget::slot_setFileSortType);
    connect(m_pSortDialog, &QFileSortDialog::signal_setFileSortOrder, this, &QDocumentWidget::slot_setFileSortOrder);
    connect(m_pSortDialog, &QFileSortDialog::signal_resetFileSort, this, &QDocumentWidget::slot_resetFileSort);
    connect(m_pSortDialog, &QFileSortDialog::signal_setHidden, this, [this] { m_bIsSortShown = false; });
    m_pToastTip = new ToastTip(this);
    m_pMenu = new QMenu(this);
    m_pMenu->setStyleSheet(kMenuStyle);
    m_pDeleteAction = new QAction(tr("删除"), this);
    m_pMenu->addAction(m_pDeleteAction);
    connect(m_pDeleteAction, &QAction::triggered, this, &QDocumentWidget::slot_deleteDirPath);
    m_pMaskLayer = new MaskLayerDialog(this);
    InitDirectoryList();
}

QDocumentWidget::~QDocumentWidget()
{
    delete m_pDeleteAction;
    delete m_pMenu;
    delete m_pToastTip;
    delete m_pImportTip;
    delete m_pSortDialog;
    delete m_pMaskLayer;
    delete ui;
}

void QDocumentWidget::InitDirectoryList()
{
    // Each guard's end enables its button again, so the button never looks usable while clicks are dropped.
    m_pRefreshGuard = new QTimer(this);
    m_pRefreshGuard->setSingleShot(true);
    connect(m_pRefreshGuard, &QTimer::timeout, this, [this] { ui->btnRefresh->setEnabled(true); });
    m_pSelectAllGuard = new QTimer(this);
    m_pSelectAllGuard->setSingleShot(true);
    connect(m_pSelectAllGuard, &QTimer::timeout, this, [this] { ui->btnSeleteAll->setEnabled(true); });
    LibraryGrid::FillFolders(ui->listWidgetDirectory, m_vDirRecord);
    m_eSortKey = m_eAppliedSortKey = LibraryFiles::SortKey(g_nFileSortType, QDir::Name);
    m_bAscending = m_bAppliedAscending = g_nFileSortOrder != PublicDefsData::SortDescending;
}

void QDocumentWidget::WriteDirectoryList()
{
    QStringList listPath;
    for (int i = 1; i < m_vDirRecord.size(); ++i)
        listPath << m_vDirRecord.at(i).sPath;
    LibraryFiles::WriteDocumentPaths(listPath);
}

// ---- Folders ----------------------------------------------------------------------------------------------

void QDocumentWidget::on_btnImportFile_clicked()
{
    if (!m_addDirMutex.tryLock())
        return;
    AddDirectory();
    m_addDirMutex.unlock();
}

void QDocumentWidget::AddDirectory()
{
    const QString sPath = QFileDialog::getExistingDirectory(nullptr, tr("选择文件夹"), QDir::currentPath(),
                                                            QFileDialog::ShowDirsOnly);
    if (sPath.isEmpty())
        return;
    for (const DocumentDirRecord& record : qAsConst(m_vDirRecord)) {
        if (record.sPath == sPath) {
            ShowToast(tr("文件夹已存在"), ToastTip::PlainTip);
            return;
        }
    }
    qDebug() << "文件夹路径:" << sPath;
    qDebug() << "文件夹名称:" << QDir(sPath).dirName();
    LibraryGrid::AppendFolder(ui->listWidgetDirectory, m_vDirRecord, sPath);
    WriteDirectoryList();
}

void QDocumentWidget::ShowDirectoryMenu(const QPoint& posViewport, const QPoint& posGlobal)
{
    m_pRightClickedRow = ui->listWidgetDirectory->itemAt(posViewport);
    if (!m_pRightClickedRow || ui->listWidgetDirectory->row(m_pRightClickedRow) == 0)
        return;
    m_pMenu->exec(posGlobal);
}

void QDocumentWidget::ClearListing()
{
    m_pGrid->Clear();
    m_pFollower->Follow(QString());
    m_bRelistPending = false;
    m_bRelistWhenShown = false;
    m_nSelectedCount = 0;
    m_vSelected.clear();
}

void QDocumentWidget::slot_deleteDirPath()
{
    if (!m_pRightClickedRow)
        return;
    if (m_pRightClickedRow == m_pOpenedRow) {
        // A listing of the removed folder stops here; a scan still running is not listed.
        ClearListing();
        m_pOpenedRow = nullptr;
        m_sOpenedPath.clear();
        ui->stackedWidgetDocument->setCurrentWidget(ui->pageNoDocument);
    }
    for (int i = 0; i < m_vDirRecord.size(); ++i) {
        if (m_vDirRecord.at(i).pItem == m_pRightClickedRow) {
            m_vDirRecord.remove(i);
            break;
        }
    }
    if (m_pRowToOpen == m_pRightClickedRow)
        m_pRowToOpen = nullptr;
    delete ui->listWidgetDirectory->takeItem(ui->listWidgetDirectory->row(m_pRightClickedRow));
    m_pRightClickedRow = nullptr;
    WriteDirectoryList();
    if (QListWidgetItem* pCurrent = ui->listWidgetDirectory->currentItem())
        on_listWidgetDirectory_itemClicked(pCurrent);
}

void QDocumentWidget::ReselectOpenedRow()
{
    if (m_pOpenedRow)
        ui->listWidgetDirectory->setCurrentItem(m_pOpenedRow);
}

void QDocumentWidget::on_listWidgetDirectory_itemClicked(QListWidgetItem* item)
{
    if (m_pGrid->IsBusy()) {
        ReselectOpenedRow();
        return;
    }
    QString sPath = m_sOpenedPath;
    for (const DocumentDirRecord& record : qAsConst(m_vDirRecord)) {
        if (record.pItem == item)
            sPath = record.sPath;
    }
    qDebug() << "选择的文件夹路径:" << sPath;
    if (!sPath.isEmpty() && QDir(sPath).exists()) {
        ui->stackedWidgetDocument->setCurrentWidget(ui->pageDocumentList);
        m_sOpenedPath = LibraryFiles::NativePath(sPath);
        SetDocumentPathText(tr("路径：%1").arg(m_sOpenedPath));
        ScanDirectory(m_sOpenedPath);
        m_pOpenedRow = item;
        return;
    }
    ShowToast(tr("该路径不存在"), ToastTip::FailureTip);
    ui->stackedWidgetDocument->setCurrentWidget(ui->pageNoDocument);
}

void QDocumentWidget::OpenCurrentFolder()
{
    if (ui->stackedWidgetDocument->currentWidget() == ui->pageDocumentList)
        return;
    QListWidgetItem* pRow = ui->listWidgetDirectory->currentItem();
    if (!pRow)
        pRow = ui->listWidgetDirectory->item(0);
    if (!pRow)
        return;
    ui->listWidgetDirectory->setCurrentItem(pRow);
    on_listWidgetDirectory_itemClicked(pRow);
}

bool QDocumentWidget::ScanDirectory(QString sPath)
{
    if (m_pGrid->IsBusy()) {
        ReselectOpenedRow();
        return false;
    }
    ClearListing();
    // Followed from before the scan, and its changes taken once it has been listed.
    m_pFollower->Follow(sPath);
    m_pFollower->Hold(true);
    m_pGrid->StartScan(sPath, LibraryFiles::SortFlags(m_eSortKey, m_bAscending));
    return true;
}

void QDocumentWidget::onDirectoryScanFinished()
{
    FileScanResult result;
    // Nothing is listed for a folder removed from the list while it was scanned.
    if (!m_pGrid->TakeScanResult(result) || !m_pGrid->IsBusy() || !LibraryFiles::IsSamePath(result.sDirPath, m_sOpenedPath))
        return;
    m_nSelectedCount = 0;
    m_pGrid->StartListing(result);
    slot_loadingFileNextBatch();
}

LibraryGrid::CellKind QDocumentWidget::GridCellKind()
{
    const auto fnMake = [this](QWidget* pParent) {
        auto* pCell = new QDocumentItemWidget(pParent);
        connect(pCell, &QDocumentItemWidget::singal_documentItemSelected, this,
                &QDocumentWidget::slot_documentItemSelected);
        connect(pCell, &QDocumentItemWidget::singal_documentItemDoubleClicked, this,
                &QDocumentWidget::slot_documentItemDoubleClicked);
        return pCell;
    };
    const auto fnShow = [this](QWidget* pCell, const DocumentFileRecord& record) {
        return ShowInCell(static_cast<QDocumentItemWidget*>(pCell), record);
    };
    const auto fnShowThumbnail = [](QWidget* pCell, const QImage& thumbnail) {
        static_cast<QDocumentItemWidget*>(pCell)->SetThumbnail(thumbnail);
    };
    return {fnMake, fnShow, fnShowThumbnail};
}

ThumbnailLoader::Make QDocumentWidget::ShowInCell(QDocumentItemWidget* pCell, const DocumentFileRecord& record)
{
    pCell->ClearThumbnail(record.bIsVideo);
    pCell->SetFileName(record.sFileName, record.bIsThermal);
    {
        // The cell shows the page's selection: nothing for the page to hear.
        const QSignalBlocker blocker(pCell);
        pCell->SetSelected(IsSelected(record.nIndex));
    }
    pCell->SetIndex(record.nIndex);
    return [sPath = record.sPath, bIsVideo = record.bIsVideo] {
        return QDocumentItemWidget::MakeThumbnail(sPath, bIsVideo);
    };
}

bool QDocumentWidget::IsSelected(int nIndex) const
{
    return std::binary_search(m_vSelected.cbegin(), m_vSelected.cend(), nIndex);
}

bool QDocumentWidget::IsAllSelected() const
{
    // The selection holds listed records only, each once.
    return !Listing().Records().isEmpty() && m_vSelected.size() == Listing().Records().size();
}

void QDocumentWidget::ShowSelectionInCells()
{
    const QHash<int, QWidget*>& cells = m_pGrid->ShownCells();
    for (auto it = cells.cbegin(); it != cells.cend(); ++it) {
        auto* pCell = static_cast<QDocumentItemWidget*>(it.value());
        const bool bSelected = IsSelected(it.key());
        // The cell shows the page's selection: nothing for the page to hear.
        if (pCell->IsSelected() != bSelected) {
            const QSignalBlocker blocker(pCell);
            pCell->SetSelected(bSelected);
        }
    }
}

void QDocumentWidget::slot_loadingFileNextBatch()
{
    if (!m_pGrid->ListNextBatch())
        return;
    if (m_bRelistPending) {
        ScanDirectory(m_sOpenedPath);
        return;
    }
    if (m_eSortKey != m_eAppliedSortKey || m_bAscending != m_bAppliedAscending) {
        slot_resetFileSort();
        return;
    }
    m_pFollower->Hold(false);
    if (ui->listWidgetDocument->count() < 1)
        return;
    // A cell ticked while the folder was listed shows the emptied selection too.
    m_vSelected.clear();
    ApplyButtonRule();
}

void QDocumentWidget::slot_documentItemLoadingByScrollBar(int nValue)
{
    if (m_pGrid->IsBusy()) {
        ReselectOpenedRow();
        return;
    }
    m_pGrid->ScrollStep(nValue);
}

void QDocumentWidget::on_btnRefresh_clicked()
{
    static int s_nRefreshCount = 0;
    if (m_pRefreshGuard->isActive())
        return;
    m_pRefreshGuard->start(kGuardMs);
    ui->btnRefresh->setEnabled(false);
    // A listing that runs is followed by this one.
    if (!m_sOpenedPath.isEmpty()) {
        RelistOpenedFolder();
        ShowToast(tr("刷新成功"), ToastTip::SuccessTip);
    } else {
        ShowToast(tr("刷新失败"), ToastTip::FailureTip);
    }
    qDebug() << "refresh count:" << ++s_nRefreshCount;
}

void QDocumentWidget::RelistOpenedFolder()
{
    if (m_sOpenedPath.isEmpty())
        return;
    if (m_pGrid->IsBusy()) {
        m_bRelistPending = true;
        return;
    }
    if (!isVisible()) {
        m_bRelistWhenShown = true;
        return;
    }
    ScanDirectory(m_sOpenedPath);
}

void QDocumentWidget::FollowLostFolder()
{
    if (m_sOpenedPath.isEmpty())
        return;
    if (QDir(m_sOpenedPath).exists()) {
        // Another folder may be in its place: nothing listed before stays selected.
        RelistOpenedFolder();
        if (m_pGrid->IsBusy())
            ApplyButtonRule();
        return;
    }
    // The folder went: nothing of it is listed, selected or counted any more.
    ClearListing();
    m_sOpenedPath.clear();
    m_pOpenedRow = nullptr;
    ui->labelDocumentCount->clear();
    m_bCountLineShown = false;
    SetRenameEnabled(false);
    SetDeleteAndImportEnabled(false);
    ui->stackedWidgetDocument->setCurrentWidget(ui->pageNoDocument);
    ShowToast(tr("该路径不存在"), ToastTip::FailureTip);
}

void QDocumentWidget::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    OpenSavedIntoFolder();
    if (m_bRelistWhenShown) {
        m_bRelistWhenShown = false;
        RelistOpenedFolder();
    }
}

void QDocumentWidget::slot_refreshDocument(QString sFilePath)
{
    // Only a file of the opened folder itself can be listed in it.
    if (!m_sOpenedPath.isEmpty()) {
        m_pFollower->Saved(sFilePath);
        return;
    }
    // No folder is opened yet: the folder of the library that holds the file is, when the page shows, rather than
    // a page that says there are no files.
    const QString sFolder = QFileInfo(LibraryFiles::ComparablePath(sFilePath)).path();
    for (const DocumentDirRecord& record : qAsConst(m_vDirRecord)) {
        if (LibraryFiles::IsSamePath(record.sPath, sFolder)) {
            m_pRowToOpen = record.pItem;
            break;
        }
    }
    if (m_pRowToOpen && isVisible())
        OpenSavedIntoFolder();
}

void QDocumentWidget::OpenSavedIntoFolder()
{
    QListWidgetItem* pRow = std::exchange(m_pRowToOpen, nullptr);
    if (!pRow || !m_sOpenedPath.isEmpty())
        return;
    ui->listWidgetDirectory->setCurrentItem(pRow);
    on_listWidgetDirectory_itemClicked(pRow);
}

void QDocumentWidget::TakeFolderChanges(const QVector<LibraryListing::CheckedFile>& vFiles)
{
    if (m_pGrid->TakeChanges(vFiles))
        ShowCountOfRecords();
}

bool QDocumentWidget::UnselectGoneRecords()
{
    const int nSelected = m_vSelected.size();
    m_vSelected.erase(std::remove_if(m_vSelected.begin(), m_vSelected.end(),
                                     [this](int nIndex) { return !Listing().Records().contains(nIndex); }),
                      m_vSelected.end());
    return m_vSelected.size() != nSelected;
}

void QDocumentWidget::ShowCountOfRecords()
{
    // Selected records that left the listing are no longer selected: the buttons follow.
    if (UnselectGoneRecords()) {
        ApplyButtonRule();
        return;
    }
    ui->labelDocumentCount->setText(CountText());
    m_bCountLineShown = true;
}

// ---- Texts ------------------------------------------------------------------------------------------------

void QDocumentWidget::SetDocumentPathText(QString sPathText)
{
    m_sPathText = sPathText;
    const QString sText = PlainText::AsWritten(sPathText);
    int nCost = 0;
    for (int i = 0; i < sText.size(); ++i) {
        nCost += IsWideChar(sText.at(i)) ? kWideCharCost : kNarrowCharCost;
        if (nCost > kPathBudget) {
            ui->labelDocumentPath->setText(sText.left(i) + QStringLiteral("..."));
            PlainText::SetToolTip(ui->labelDocumentPath, sText);
            return;
        }
    }
    ui->labelDocumentPath->setText(sText);
    ui->labelDocumentPath->setToolTip(QString());
}

QString QDocumentWidget::CountText() const
{
    const int nRecords = Listing().Records().size();
    if (m_nSelectedCount == 0)
        return tr("%1个项目").arg(nRecords);
    return tr("%1个项目 选中%2个项目").arg(nRecords).arg(m_nSelectedCount);
}

void QDocumentWidget::RefreshStatusText()
{
    if (!m_sOpenedPath.isEmpty())
        SetDocumentPathText(tr("路径：%1").arg(m_sOpenedPath));
    m_nSelectedCount = m_vSelected.size();
    if (m_bCountLineShown)
        ui->labelDocumentCount->setText(CountText());
    m_pDeleteAction->setText(tr("删除"));
}

void QDocumentWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        RefreshStatusText();
        FitEmptyHintHeight();
    }
    QWidget::changeEvent(event);
}

void QDocumentWidget::hideEvent(QHideEvent* event)
{
    // Another page is shown (a minimised window hides its pages spontaneously, and keeps its notices).
    if (!event->spontaneous())
        m_pToastTip->slot_dialogHide();
    QWidget::hideEvent(event);
}

void QDocumentWidget::FitEmptyHintHeight()
{
    // The layout centres the hint and so does not ask it for a height by its width: give it the lines its text
    // wraps into in the current language.
    QLabel* pHint = ui->labelTip2;
    pHint->ensurePolished();
    pHint->setMinimumHeight(pHint->heightForWidth(pHint->maximumWidth()));
}

void QDocumentWidget::resizeEvent(QResizeEvent* event) { QWidget::resizeEvent(event); }

// ---- Popups and notices -------------------------------------------------------------------------------------

void QDocumentWidget::ShowToast(const QString& sText, int nType)
{
    m_pToastTip->setTipMessage(sText, nType);
    const QPoint topLeft = mapToGlobal(QPoint(0, 0));
    m_pToastTip->move(topLeft.x() + width() / 2 - m_pToastTip->width() / 2 - kToastLeftShift,
                      topLeft.y() + kToastTop);
    m_pToastTip->showTip(true);
}

void QDocumentWidget::PlacePopups()
{
    m_pImportTip->move(ui->labelImportTip->mapToGlobal(QPoint(0, 0)) + kImportTipOffset);
    m_pSortDialog->move(ui->btnRanking->mapToGlobal(QPoint(0, 0)) + kSortPopupOffset);
    const QPoint topLeft = mapToGlobal(QPoint(0, 0));
    m_pToastTip->move(topLeft.x() + width() / 2 - m_pToastTip->width() / 2 - kToastLeftShift,
                      topLeft.y() + kToastTop);
}

void QDocumentWidget::slot_moveApp(QPoint, bool) { PlacePopups(); }

void QDocumentWidget::slot_moveApp(QPoint point) { slot_moveApp(point, false); }

void QDocumentWidget::ToggleImportTip()
{
    if (m_bIsImportTipShown) {
        m_bIsImportTipShown = false;
        m_pImportTip->hide();
        return;
    }
    m_bIsImportTipShown = true;
    m_pImportTip->move(ui->widgetDocumentMeun->mapToGlobal(QPoint(0, 0)) + kImportTipShowOffset);
    m_pImportTip->ShowImportTip();
}

void QDocumentWidget::on_btnRanking_clicked()
{
    if (m_bIsSortShown) {
        m_bIsSortShown = false;
        m_pSortDialog->hide();
        return;
    }
    m_bIsSortShown = true;
    m_pSortDialog->InitSortInfo(g_nFileSortType, g_nFileSortOrder);
    m_pSortDialog->move(ui->btnRanking->mapToGlobal(QPoint(0, 0)) + kSortPopupOffset);
    m_pSortDialog->show();
}

bool QDocumentWidget::ShowToolTip(QObject* watched)
{
    const std::pair<QObject*, const char*> tips[] = {{ui->btnRefresh, QT_TR_NOOP("刷新")},
                                                     {ui->btnReName, QT_TR_NOOP("重命名")},
                                                     {ui->btnDeleteFile, QT_TR_NOOP("删除")},
                                                     {ui->btnSeleteAll, QT_TR_NOOP("全选")},
                                                     {ui->btnRanking, QT_TR_NOOP("排序")}};
    for (const auto& tip : tips) {
        if (tip.first == watched) {
            QToolTip::showText(QCursor::pos(), tr(tip.second));
            return true;
        }
    }
    return false;
}

bool QDocumentWidget::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseMove:
        ShowToolTip(watched);
        break;
    case QEvent::MouseButtonPress: {
        const auto* pMouse = static_cast<QMouseEvent*>(event);
        if (watched == ui->labelImportTip) {
            ToggleImportTip();
        } else if (watched == ui->labelImport) {
            on_btnImportFile_clicked();
        } else if (watched == ui->labelDocumentPath && pMouse->button() == Qt::LeftButton) {
            CopyPathToClipboard();
        }
        break;
    }
    case QEvent::ContextMenu:
        if (watched == ui->listWidgetDirectory || watched == ui->listWidgetDirectory->viewport()) {
            const auto* pMenuEvent = static_cast<QContextMenuEvent*>(event);
            const QPoint posViewport =
                ui->listWidgetDirectory->viewport()->mapFromGlobal(pMenuEvent->globalPos());
            ShowDirectoryMenu(posViewport, pMenuEvent->globalPos());
            return true;
        }
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

// ---- Selection and buttons ----------------------------------------------------------------------------------

void QDocumentWidget::SetRenameEnabled(bool bEnabled)
{
    ui->btnReName->setEnabled(bEnabled);
    ui->btnReName->setIcon(KeptIcons::Of(QLatin1String(bEnabled ? kEditIcon : kEditProhibitIcon)));
}

void QDocumentWidget::SetDeleteAndImportEnabled(bool bEnabled)
{
    ui->btnDeleteFile->setEnabled(bEnabled);
    ui->btnDeleteFile->setIcon(KeptIcons::Of(QLatin1String(bEnabled ? kDeleteIcon : kDeleteProhibitIcon)));
    ui->btnDocumentImportAnalysis->setEnabled(bEnabled);
}

void QDocumentWidget::ApplyButtonRule()
{
    // Whatever changed the selection, the ticks on screen show it.
    ShowSelectionInCells();
    m_nSelectedCount = m_vSelected.size();
    ui->labelDocumentCount->setText(CountText());
    m_bCountLineShown = true;
    SetRenameEnabled(m_nSelectedCount == 1);
    SetDeleteAndImportEnabled(m_nSelectedCount > 0);
    if (m_nSelectedCount == 0)
        m_nLastSelectedIndex = -1;
}

void QDocumentWidget::slot_documentItemSelected(int nIndex, bool bIsSelected)
{
    // The selection stays in index order.
    const auto at = std::lower_bound(m_vSelected.begin(), m_vSelected.end(), nIndex);
    const bool bListed = at != m_vSelected.end() && *at == nIndex;
    if (bIsSelected && !bListed) {
        m_vSelected.insert(at, nIndex);
        m_nLastSelectedIndex = nIndex;
    } else if (!bIsSelected && bListed) {
        m_vSelected.erase(at);
    }
    ApplyButtonRule();
}

void QDocumentWidget::slot_documentItemDoubleClicked(int nIndex)
{
    const DocumentFileRecord record = Listing().Records().value(nIndex);
    const auto at = std::lower_bound(m_vSelected.begin(), m_vSelected.end(), nIndex);
    if (!record.sPath.isEmpty() && (at == m_vSelected.end() || *at != nIndex))
        m_vSelected.insert(at, nIndex);
    ApplyButtonRule();
    if (record.sPath.isEmpty() || !QFile::exists(record.sPath)) {
        ShowToast(tr("文件路径不存在，请刷新列表"), ToastTip::FailureTip);
        return;
    }
    m_nLastSelectedIndex = nIndex;
    emit signal_documentImportAnalysis({record.sPath}, {record.sFileName});
}

void QDocumentWidget::on_btnDocumentImportAnalysis_clicked()
{
    QStringList listFilePath, listFileName;
    // In the order the grid shows the files.
    for (int nIndex : Listing().Order()) {
        if (!IsSelected(nIndex))
            continue;
        const DocumentFileRecord record = Listing().Records().value(nIndex);
        if (record.sPath.isEmpty() || !QFile::exists(record.sPath)) {
            ShowToast(tr("文件路径不存在，请刷新列表"), ToastTip::FailureTip);
            return;
        }
        listFilePath << record.sPath;
        listFileName << record.sFileName;
    }
    if (!listFilePath.isEmpty())
        emit signal_documentImportAnalysis(listFilePath, listFileName);
}

void QDocumentWidget::on_btnSeleteAll_clicked()
{
    if (m_pSelectAllGuard->isActive())
        return;
    m_pSelectAllGuard->start(kGuardMs);
    ui->btnSeleteAll->setEnabled(false);
    // Everything listed when not all of it is selected, else nothing: the button follows what the selection holds
    // however it came to hold it (ticks, deletions, files that came or went).
    const bool bSelect = !IsAllSelected();
    // The selection is the set of record indexes, kept in index order; only the cells on screen show it anew.
    m_vSelected.clear();
    if (bSelect) {
        m_vSelected.reserve(Listing().Records().size());
        for (auto it = Listing().Records().keyBegin(); it != Listing().Records().keyEnd(); ++it)
            m_vSelected.append(*it);
    }
    m_nLastSelectedIndex = m_vSelected.isEmpty() ? -1 : m_vSelected.last();
    ApplyButtonRule();
}

// ---- Copying the path -------------------------------------------------------------------------------------

void QDocumentWidget::CopyPathToClipboard()
{
    if (m_sPathText.isEmpty())
        return;
    QString sPath = m_sPathText;
    const QString sPrefix = tr("路径：%1").arg(QString());
    if (sPath.startsWith(sPrefix))
        sPath = sPath.mid(sPrefix.size());
    QApplication::clipboard()->setText(sPath);
    ShowToast(tr("复制成功"), ToastTip::SuccessTip);
}

// ---- Sorting ------------------------------------------------------------------------------------------------

void QDocumentWidget::slot_setFileSortType(PublicDefsData::FileSortType eTypeId)
{
    g_nFileSortType = eTypeId;
    AppSettings::Write(QStringLiteral("software/filesorttype"), static_cast<int>(eTypeId));
    m_eSortKey = LibraryFiles::SortKey(eTypeId, m_eSortKey);
}

void QDocumentWidget::slot_setFileSortOrder(PublicDefsData::FileSortOrderType eTypeId)
{
    g_nFileSortOrder = eTypeId;
    AppSettings::Write(QStringLiteral("software/filesortorder"), static_cast<int>(eTypeId));
    if (eTypeId == PublicDefsData::SortAscending)
        m_bAscending = true;
    else if (eTypeId == PublicDefsData::SortDescending)
        m_bAscending = false;
}

void QDocumentWidget::slot_resetFileSort()
{
    if (m_eSortKey == m_eAppliedSortKey && m_bAscending == m_bAppliedAscending)
        return;
    // Without an opened folder the next opening sorts by the new pair. While the folder is still being listed the
    // pair stays pending; the end of the listing applies it.
    if (!m_sOpenedPath.isEmpty() && !ScanDirectory(m_sOpenedPath))
        return;
    m_eAppliedSortKey = m_eSortKey;
    m_bAppliedAscending = m_bAscending;
}

// ---- Renaming and deleting ----------------------------------------------------------------------------------

QString QDocumentWidget::ChangedFileText() { return tr("文件在确认删除前已被更改，未删除"); }

QDocumentItemWidget* QDocumentWidget::Cell(const DocumentFileRecord& record) const
{
    return qobject_cast<QDocumentItemWidget*>(record.pCell);
}

DocumentFileRecord* QDocumentWidget::RecordByPath(const QString& sPath)
{
    for (DocumentFileRecord& record : Listing().Records()) {
        if (LibraryFiles::IsSamePath(record.sPath, sPath))
            return &record;
    }
    return nullptr;
}

int QDocumentWidget::RenameFile(QString sSrcFilePath, QString sDstFilePath)
{
    QFile file(sSrcFilePath);
    if (!file.exists()) {
        qDebug() << "文件不存在：" << sSrcFilePath;
        return RenameNoSource;
    }
    // Never onto a name something holds, not even a link that leads nowhere: the file would be written through it.
    switch (FreeFileName::MoveWithoutReplacing(sSrcFilePath, sDstFilePath)) {
    case FreeFileName::Move::Moved:
        break;
    case FreeFileName::Move::NameHeld:
        qDebug() << "文件重命名失败：" << sDstFilePath << "is taken";
        return RenameFailed;
    case FreeFileName::Move::Failed:
        qDebug() << "文件重命名失败：" << QString::fromLocal8Bit(std::strerror(errno));
        return RenameFailed;
    }
    qDebug() << "文件重命名成功：" << sSrcFilePath << " -> " << sDstFilePath;
    return RenameDone;
}

bool QDocumentWidget::RunBox(int nType, const std::function<void(TipMessageBox&)>& prepare, QString* pRenameText)
{
    const QPoint topLeft = mapToGlobal(QPoint(0, 0));
    m_pMaskLayer->resize(width() + kMaskLeft, height() + kMaskTop);
    m_pMaskLayer->move(topLeft - QPoint(kMaskLeft, kMaskTop));
    m_pMaskLayer->show();

    auto* pBox = new TipMessageBox(this);
    pBox->setMessageBoxType(nType);
    prepare(*pBox);
    QScreen* pScreen = screen();
    if (!pScreen)
        pScreen = QGuiApplication::primaryScreen();
    if (pScreen) {
        const QRect screenRect = pScreen->geometry();
        const QRect available = pScreen->availableGeometry();
        pBox->move(screenRect.left() + (screenRect.width() - pBox->width()) / 2,
                   screenRect.top() + (available.height() - pBox->height()) / 2);
    }
    const bool bConfirmed = pBox->exec() == QDialog::Accepted;
    if (pRenameText)
        *pRenameText = pBox->getRenameText();
    delete pBox;
    m_pMaskLayer->hide();
    return bConfirmed;
}

QString QDocumentWidget::CheckNewName(const QString& sBaseName, const QString& sNewFileName,
                                      const QString& sNewPath) const
{
    // The name becomes one path component, shown in listings: nothing that would move the file elsewhere, hide it
    // or cannot be stored (the rule of the name field, for a name set otherwise too).
    if (!FileNameValidator::IsUsableName(sBaseName, kMaxFileNameBytes) ||
        !FileNameValidator::IsUsableName(sNewFileName, kMaxFileNameBytes))
        return tr("文件名无效");
    for (const DocumentFileRecord& record : Listing().Records()) {
        if (record.sBaseName == sBaseName)
            return tr("这个名称已被使用");
    }
    if (FreeFileName::IsHeld(sNewPath))
        return tr("这个名称已被使用");
    return QString();
}

void QDocumentWidget::on_btnReName_clicked()
{
    if (m_vSelected.size() != 1 || !Listing().Records().contains(m_vSelected.first()))
        return;
    // The box runs a nested event loop in which the listing may change: the file is taken now.
    const DocumentFileRecord record = Listing().Records().value(m_vSelected.first());
    if (g_bIsRecording && LibraryFiles::IsSamePath(record.sPath, g_sRecordFilePath)) {
        ShowToast(tr("重命名失败，正在录像中，文件被占用，请停止录像后再重命名"), ToastTip::FailureTip);
        return;
    }
    QString sBaseName;
    if (!RunBox(TipMessageBox::RenameType,
                [&record](TipMessageBox& box) { box.setRenameText(record.sBaseName); }, &sBaseName) ||
        sBaseName.isEmpty())
        return;

    QString sNewBaseName = sBaseName;
    if (record.sSuffix == QLatin1String("jpg") && !sNewBaseName.endsWith(QLatin1String("-IR")))
        sNewBaseName += QLatin1String("-IR");
    const QString sNewFileName = QStringLiteral("%1.%2").arg(sNewBaseName, record.sSuffix);
    const QString sNewPath =
        LibraryFiles::NativePath(QFileInfo(QDir::fromNativeSeparators(record.sPath)).path() + '/' + sNewFileName);
    const QString sRefusal = CheckNewName(sBaseName, sNewFileName, sNewPath);
    if (!sRefusal.isEmpty()) {
        ShowToast(sRefusal, ToastTip::FailureTip);
        return;
    }
    switch (RenameFile(record.sPath, sNewPath)) {
    case RenameDone:
        emit signal_resetAnalysisFileByReName(sNewPath, sNewFileName, record.sPath, record.sFileName);
        if (DocumentFileRecord* pRecord = RecordByPath(record.sPath)) {
            m_pGrid->Rename(pRecord->nIndex, sNewPath);
        }
        break;
    case RenameFailed:
        ShowToast(tr("请退出离线分析再进行重命名"), ToastTip::FailureTip);
        break;
    default:
        ShowToast(tr("文件路径不存在，请刷新列表"), ToastTip::FailureTip);
        break;
    }
}

void QDocumentWidget::on_btnDeleteFile_clicked()
{
    m_nSelectedCount = m_vSelected.size();
    if (m_nSelectedCount == 0 || m_pDeletion->isRunning())
        return;
    // The files the question is about, as the listing knows them now. The box runs a nested event loop in which
    // files may go, come, be put in the place of others or be written over, and the listing follows.
    // In the selection's order, which is the record indexes' (the selection is kept sorted).
    struct Asked {
        int nIndex;
        LibraryDeletion::Target target;
    };
    QVector<Asked> vAsked;
    vAsked.reserve(m_vSelected.size());
    for (int nIndex : qAsConst(m_vSelected)) {
        const auto it = Listing().Records().constFind(nIndex);
        if (it != Listing().Records().cend())
            vAsked.append({nIndex, {it->sPath, it->identity}});
    }
    const int nCount = m_nSelectedCount;
    if (!RunBox(TipMessageBox::DeleteType, [nCount](TipMessageBox& box) { box.setDeleteFileCount(nCount); },
                nullptr))
        return;

    // Each file asked about goes only while it is still the file it was asked about.
    m_vDeleting.clear();
    m_vDeletingIndexes.clear();
    m_sDeletingError.clear();
    QVector<int> vStillSelected;
    for (const Asked& asked : qAsConst(vAsked)) {
        const auto it = Listing().Records().constFind(asked.nIndex);
        if (it != Listing().Records().cend()) {
            if (!IsSelected(asked.nIndex))
                continue;
            // Another file listed under the name meanwhile, or the file written over, is not the one asked about:
            // it stays, is not selected, and the user is told.
            if (it->identity != asked.target.identity) {
                m_sDeletingError = ChangedFileText();
                continue;
            }
            vStillSelected << asked.nIndex;
        }
        if (g_bIsRecording && LibraryFiles::IsSamePath(asked.target.sPath, g_sRecordFilePath)) {
            m_sDeletingError = tr("正在录像中，文件被占用，请停止录像后再删除");
            continue;
        }
        // A file that left the listing meanwhile is looked at all the same: gone, it is no failure; another file in
        // its place (one the listing does not show) stays, and the user is told.
        m_vDeleting << asked.target;
        m_vDeletingIndexes << asked.nIndex;
    }
    m_vSelected = vStillSelected;
    ApplyButtonRule();
    m_pDeletion->setFuture(QtConcurrent::run(&LibraryDeletion::RemoveAll, m_vDeleting));
}

void QDocumentWidget::FinishDeletion()
{
    const QVector<LibraryDeletion::Outcome> vOutcomes =
        m_pDeletion->future().resultCount() > 0 ? m_pDeletion->result() : QVector<LibraryDeletion::Outcome>();
    QString sError = m_sDeletingError;
    QStringList listDeleted;
    QSet<QString> setGoneNames;
    for (int n = 0; n < m_vDeleting.size() && n < vOutcomes.size(); ++n) {
        const LibraryDeletion::Target& target = m_vDeleting.at(n);
        // The record, unless another file has been listed under the name meanwhile.
        const auto it = Listing().Records().constFind(m_vDeletingIndexes.at(n));
        const bool bListed = it != Listing().Records().cend() && it->identity == target.identity;
        switch (vOutcomes.at(n)) {
        case LibraryDeletion::Outcome::Removed:
            listDeleted << QDir::fromNativeSeparators(target.sPath);
            break;
        case LibraryDeletion::Outcome::Gone:
            // Moved or removed from outside meanwhile: not there to delete, and no failure of this one.
            break;
        case LibraryDeletion::Outcome::Replaced: {
            // Another file holds the name now, or the file was written over: not the one confirmed, so it stays,
            // unselected, the listing takes it as the folder's change, and the user is told.
            const auto at = std::lower_bound(m_vSelected.begin(), m_vSelected.end(), m_vDeletingIndexes.at(n));
            if (at != m_vSelected.end() && *at == m_vDeletingIndexes.at(n))
                m_vSelected.erase(at);
            sError = ChangedFileText();
            continue;
        }
        case LibraryDeletion::Outcome::Failed:
            sError = tr("文件正在离线分析，请将文件移出离线分析后再删除");
            continue;
        }
        if (bListed)
            setGoneNames.insert(it->sFileName);
    }
    m_vDeleting.clear();
    m_vDeletingIndexes.clear();
    m_sDeletingError.clear();
    // Their records and rows go, and the rows of the records after them come up.
    m_pGrid->DropFiles(setGoneNames);
    UnselectGoneRecords();
    emit signal_resetAnalysisFileByDelete(listDeleted);
    ApplyButtonRule();
    if (sError.isEmpty())
        ShowToast(tr("删除成功"), ToastTip::SuccessTip);
    else
        ShowToast(tr("删除失败，%1").arg(sError), ToastTip::FailureTip);
}

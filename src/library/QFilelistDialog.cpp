#include "QFilelistDialog.h"

#include "ui_QFilelistDialog.h"

#include <QListWidgetItem>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <QtConcurrent>

#include "PublicDefsData.h"
#include "QPhotoFileItemByER.h"
#include "ToastTip.h"

namespace {

constexpr int kFirstTiles = 40;
constexpr int kTilesPerStep = 15;
constexpr int kBatchGapMs = 10;
const QSize kTileSize(162, 254);
constexpr int kGridSpacing = 20;
constexpr int kToastTop = 40;

} // namespace

QFilelistDialog::QFilelistDialog(QWidget* parent)
    : QDialog(parent), ui(new Ui::QFilelistDialog), m_listing({kFirstTiles, kTilesPerStep, false, 0})
{
    ui->setupUi(this);
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);

    QListWidget* pDirList = ui->listWidgetDirByFilelistDialog;
    pDirList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QScrollBar* pDirScrollBar = pDirList->verticalScrollBar();
    pDirScrollBar->style()->unpolish(pDirScrollBar);
    pDirScrollBar->style()->polish(pDirScrollBar);
    connect(ui->listWidgetFileByFilelistDialog->verticalScrollBar(), &QScrollBar::valueChanged, this,
            &QFilelistDialog::slot_documentItemLoadingByScrollBar);
    m_pToastTip = new ToastTip(this);
    ui->btnYesByFilelistDialog->setEnabled(false);

    InitDirectoryList();
    // Read once: a sort chosen later in the media library does not reach an open picker.
    m_eSortKey = LibraryFiles::SortKey(g_nFileSortType, QDir::Name);
    m_bAscending = g_nFileSortOrder != PublicDefsData::SortDescending;
}

QFilelistDialog::~QFilelistDialog()
{
    if (m_pScanWatcher)
        m_pScanWatcher->waitForFinished();
    delete m_pScanWatcher;
    delete m_pToastTip;
    delete ui;
}

void QFilelistDialog::AppendDirectory(const QString& sPath)
{
    auto* pItem = new QListWidgetItem(QDir(sPath).dirName(), ui->listWidgetDirByFilelistDialog);
    m_vDirRecord.append({pItem, sPath});
}

void QFilelistDialog::InitDirectoryList()
{
    AppendDirectory(LibraryFiles::PhotoFolder());
    for (const QString& sPath : LibraryFiles::ReadDocumentPaths())
        AppendDirectory(sPath);
}

QString QFilelistDialog::GetSelectFilePath() { return LibraryFiles::NativePath(m_selectRecord.sPath); }

void QFilelistDialog::on_btnCancelByFilelistDialog_clicked() { reject(); }

void QFilelistDialog::on_btnYesByFilelistDialog_clicked() { accept(); }

void QFilelistDialog::on_btnCloseByFilelistDialog_clicked() { reject(); }

void QFilelistDialog::ReselectScannedRow()
{
    if (m_pScanningRow)
        ui->listWidgetDirByFilelistDialog->setCurrentItem(m_pScanningRow);
}

void QFilelistDialog::on_listWidgetDirByFilelistDialog_itemClicked(QListWidgetItem* item)
{
    if (m_bIsBusy) {
        ReselectScannedRow();
        return;
    }
    for (const DocumentDirRecord& record : qAsConst(m_vDirRecord)) {
        if (record.pItem == item)
            m_currentDir = record;
    }
    if (!m_currentDir.sPath.isEmpty() && QDir(m_currentDir.sPath).exists()) {
        ScanDirectory();
        m_pScanningRow = item;
        return;
    }
    m_pToastTip->setTipMessage(tr("该路径不存在"), ToastTip::FailureTip);
    m_pToastTip->move(x() + width() / 2 - m_pToastTip->width() / 2, y() + kToastTop);
    m_pToastTip->showTip(true);
}

void QFilelistDialog::ScanDirectory()
{
    if (m_bIsBusy) {
        ReselectScannedRow();
        return;
    }
    m_bIsBusy = true;
    ui->btnYesByFilelistDialog->setEnabled(false);
    m_listing.Clear();
    ui->listWidgetFileByFilelistDialog->clear();

    const QFuture<FileScanResultByImage> future =
        QtConcurrent::run(&LibraryFiles::ScanDirectoryFiles, m_currentDir.sPath, LibraryFiles::ScanFilters(),
                          LibraryFiles::SortFlags(m_eSortKey, m_bAscending));
    if (!m_pScanWatcher) {
        m_pScanWatcher = new QFutureWatcher<FileScanResultByImage>(this);
        connect(m_pScanWatcher, &QFutureWatcher<FileScanResultByImage>::finished, this,
                &QFilelistDialog::onDirectoryScanFinished);
    }
    m_pScanWatcher->setFuture(future);
}

void QFilelistDialog::onDirectoryScanFinished()
{
    if (!m_pScanWatcher || !m_pScanWatcher->isFinished())
        return;
    m_listing.Start(m_pScanWatcher->resultAt(0));

    QListWidget* pGrid = ui->listWidgetFileByFilelistDialog;
    pGrid->setViewMode(QListView::IconMode);
    pGrid->setIconSize(kTileSize);
    pGrid->setSpacing(kGridSpacing);
    pGrid->setResizeMode(QListView::Adjust);
    pGrid->setMovement(QListView::Static);
    pGrid->setFlow(QListView::LeftToRight);
    pGrid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    pGrid->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    slot_loadingFileNextBatch();
}

void QFilelistDialog::MakeTile(DocumentFileRecord& record)
{
    QListWidget* pGrid = ui->listWidgetFileByFilelistDialog;
    auto* pItem = new QListWidgetItem(pGrid);
    pItem->setSizeHint(kTileSize);
    auto* pTile = new QPhotoFileItemByER(pGrid);
    pTile->SetFileImage(record.sPath);
    pTile->SetFileName(record.sFileName, record.bIsThermal);
    pTile->SetIndex(record.nIndex);
    pGrid->setItemWidget(pItem, pTile);
    record.pItem = pItem;
    record.pCell = pTile;
}

void QFilelistDialog::slot_loadingFileNextBatch()
{
    if (!m_bIsBusy && !m_listing.HasScannedEntries())
        return;
    if (m_listing.ListNextBatch([this](DocumentFileRecord& record) { MakeTile(record); }))
        m_bIsBusy = false;
    else
        QTimer::singleShot(kBatchGapMs, this, &QFilelistDialog::slot_loadingFileNextBatch);
}

void QFilelistDialog::slot_documentItemLoadingByScrollBar(int nValue)
{
    if (m_bIsBusy) {
        ReselectScannedRow();
        return;
    }
    if (nValue != ui->listWidgetFileByFilelistDialog->verticalScrollBar()->maximum() || !m_scrollMutex.tryLock())
        return;
    m_bIsBusy = true;
    m_listing.MakeNextCells([this](DocumentFileRecord& record) {
        record.bIsSelected = false;
        MakeTile(record);
    });
    m_bIsBusy = false;
    m_scrollMutex.unlock();
}

void QFilelistDialog::on_listWidgetFileByFilelistDialog_itemClicked(QListWidgetItem* item)
{
    const auto* pTile = qobject_cast<QPhotoFileItemByER*>(ui->listWidgetFileByFilelistDialog->itemWidget(item));
    if (!pTile)
        return;
    const auto it = m_listing.Records().constFind(pTile->GetIndex());
    if (it == m_listing.Records().constEnd())
        return;
    m_selectRecord = *it;
    ui->btnYesByFilelistDialog->setEnabled(true);
    ui->btnYesByFilelistDialog->setFocus(Qt::OtherFocusReason);
}

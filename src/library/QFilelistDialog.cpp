/*
 * Lets the user pick a photo in three stages. A folder click starts a scan in m_pGrid; its end
 * starts the listing with a first batch of tiles, and later batches follow through the grid's
 * callback. Meanwhile m_pFollower watches the same folder, held back until the listing is through.
 * A tile click stores m_selectRecord, which folder changes may clear again. Confirming does not
 * accept at once: a worker reads the file's identity anew, and FinishChoice accepts or drops the
 * choice.
 */
#include "QFilelistDialog.h"

#include "ui_QFilelistDialog.h"

#include <QFutureWatcher>
#include <QListWidgetItem>
#include <QtConcurrent>
#include <QScrollBar>
#include <QStyle>

#include "FolderFollower.h"
#include "PublicDefsData.h"
#include "QPhotoFileItemByER.h"
#include "ToastTip.h"

namespace {

constexpr int kFirstTiles = 40;
constexpr int kTilesPerStep = 15;
const QSize kTileSize(162, 254);
constexpr int kGridSpacing = 20;
constexpr int kToastTop = 40;

} // namespace

QFilelistDialog::QFilelistDialog(QWidget* parent)
    : QDialog(parent), ui(new Ui::QFilelistDialog)
{
    ui->setupUi(this);
    // The grid calls back for the end of a scan and for the next batch. The cell functions create,
    // fill and picture a tile; the casts to QPhotoFileItemByER hold because the first of them
    // makes every tile.
    m_pGrid = std::make_unique<LibraryGrid>(
        ui->listWidgetFileByFilelistDialog, LibraryListing::Rules{kFirstTiles, kTilesPerStep, false}, kTileSize,
        kGridSpacing, this, [this] { onDirectoryScanFinished(); }, [this] { slot_loadingFileNextBatch(); },
        LibraryGrid::CellKind{[](QWidget* pParent) { return new QPhotoFileItemByER(pParent); }, &ShowInTile,
                              [](QWidget* pTile, const QImage& thumbnail) {
                                  static_cast<QPhotoFileItemByER*>(pTile)->SetThumbnail(thumbnail);
                              }});
    m_pFollower = new FolderFollower(
        false, [this](const QVector<LibraryListing::CheckedFile>& vFiles) { TakeFolderChanges(vFiles); },
        [this] { FollowLostFolder(); }, this);
    m_pChoiceCheck = new QFutureWatcher<FileIdentity>(this);
    m_pChoiceCheck->setObjectName(QStringLiteral("choiceCheck"));
    connect(m_pChoiceCheck, &QFutureWatcherBase::finished, this, &QFilelistDialog::FinishChoice);
    // A dialog of its opener's window, which the window system keeps above it (a plain window it would not).
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);

    QListWidget* pDirList = ui->listWidgetDirByFilelistDialog;
    pDirList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QScrollBar* pDirScrollBar = pDirList->verticalScrollBar();
    // Polishing the scroll bar again makes the style apply its rules to it anew.
    pDirScrollBar->style()->unpolish(pDirScrollBar);
    pDirScrollBar->style()->polish(pDirScrollBar);
    connect(ui->listWidgetFileByFilelistDialog->verticalScrollBar(), &QScrollBar::valueChanged, this,
            &QFilelistDialog::slot_documentItemLoadingByScrollBar);
    m_pToastTip = new ToastTip(this);
    ui->btnYesByFilelistDialog->setEnabled(false);

    LibraryGrid::FillFolders(ui->listWidgetDirByFilelistDialog, m_vDirRecord);
    // Read once: a sort chosen later in the media library does not reach an open picker.
    m_eSortKey = LibraryFiles::SortKey(g_nFileSortType, QDir::Name);
    // Any order other than SortDescending counts as ascending.
    m_bAscending = g_nFileSortOrder != PublicDefsData::SortDescending;
}

QFilelistDialog::~QFilelistDialog()
{
    delete m_pToastTip;
    delete ui;
}

QString QFilelistDialog::GetSelectFilePath() { return LibraryFiles::NativePath(m_selectRecord.sPath); }

void QFilelistDialog::on_btnCancelByFilelistDialog_clicked() { reject(); }

void QFilelistDialog::on_btnYesByFilelistDialog_clicked()
{
    // One check at a time: pressing again while one runs does nothing. The task below holds its
    // own copy of the path, so the worker never reads the dialog's members.
    if (m_selectRecord.sPath.isEmpty() || m_pChoiceCheck->isRunning())
        return;
    // The photo may have gone or been replaced since it was listed: looked at once more, off the window's thread.
    m_pChoiceCheck->setFuture(
        QtConcurrent::run([sPath = m_selectRecord.sPath] { return LibraryFiles::IdentityOf(sPath); }));
}

void QFilelistDialog::FinishChoice()
{
    // result() may be called only when the future holds one; otherwise a default FileIdentity
    // stands in and is judged like any other.
    const FileIdentity identity =
        m_pChoiceCheck->future().resultCount() > 0 ? m_pChoiceCheck->result() : FileIdentity();
    // The choice can change while the check runs, so the answer is compared with the record as it
    // is now, not as it was when the button was pressed.
    if (identity.IsKnown() && identity == m_selectRecord.identity) {
        accept();
        return;
    }
    DropChoice(identity);
}

void QFilelistDialog::DropChoice(const FileIdentity& now)
{
    Unchoose();
    // A photo written over or replaced is not the one the user saw, even where it keeps its name.
    ShowToast(now.IsKnown() ? tr("文件已被更改，请重新选择") : tr("文件路径不存在，请刷新列表"));
}

// Record, button and selection are reset together, so that the button cannot confirm a photo that
// is no longer chosen.
void QFilelistDialog::Unchoose()
{
    m_selectRecord = DocumentFileRecord();
    ui->btnYesByFilelistDialog->setEnabled(false);
    ui->listWidgetFileByFilelistDialog->clearSelection();
}

void QFilelistDialog::ShowToast(const QString& sText)
{
    m_pToastTip->setTipMessage(sText, ToastTip::FailureTip);
    // Centred across the dialog: with x() at 100, a width of 800 and a toast 200 wide, it starts
    // at 100 + 400 - 100 = 400.
    m_pToastTip->move(x() + width() / 2 - m_pToastTip->width() / 2, y() + kToastTop);
    m_pToastTip->showTip(true);
}

void QFilelistDialog::TakeFolderChanges(const QVector<LibraryListing::CheckedFile>& vFiles)
{
    m_pGrid->TakeChanges(vFiles);
    // The choice may come from a folder listed earlier. Below, files are matched by name alone, so
    // a file of the same name in this folder must not be taken for it.
    if (m_selectRecord.sPath.isEmpty() || !LibraryFiles::IsSamePath(QFileInfo(m_selectRecord.sPath).path(),
                                                                    m_pGrid->Listing().DirPath()))
        return;
    for (const LibraryListing::CheckedFile& file : vFiles) {
        // Differing identities cover both a file written anew under its name and one that is gone;
        // DropChoice words the toast by which it was.
        if (file.fileInfo.fileName() == m_selectRecord.sFileName && file.identity != m_selectRecord.identity) {
            DropChoice(file.identity);
            return;
        }
    }
}

void QFilelistDialog::FollowLostFolder()
{
    if (m_currentDir.sPath.isEmpty())
        return;
    // A folder that exists under the path again is listed afresh; otherwise following stops, and
    // the tiles and the choice go.
    if (QDir(m_currentDir.sPath).exists()) {
        ScanDirectory();
        return;
    }
    m_pFollower->Follow(QString());
    m_pGrid->Clear();
    Unchoose();
    ShowToast(tr("该路径不存在"));
}

void QFilelistDialog::on_btnCloseByFilelistDialog_clicked() { reject(); }

// A click moves the list's highlight before the slot can refuse it; this puts it back on the
// folder being scanned. There is no such row before the first scan.
void QFilelistDialog::ReselectScannedRow()
{
    if (m_pScanningRow)
        ui->listWidgetDirByFilelistDialog->setCurrentItem(m_pScanningRow);
}

void QFilelistDialog::on_listWidgetDirByFilelistDialog_itemClicked(QListWidgetItem* item)
{
    // Refused before m_currentDir changes, so that it keeps naming the folder the running scan is
    // for.
    if (m_pGrid->IsBusy()) {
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
    ShowToast(tr("该路径不存在"));
}

void QFilelistDialog::ScanDirectory()
{
    // Asked here as well, because FollowLostFolder comes here without asking first.
    if (m_pGrid->IsBusy()) {
        ReselectScannedRow();
        return;
    }
    ui->btnYesByFilelistDialog->setEnabled(false);
    // Followed from before the scan, and its changes taken once it has been listed.
    m_pFollower->Follow(m_currentDir.sPath);
    // Held until slot_loadingFileNextBatch learns from ListNextBatch that the follower may go on;
    // until then changes would meet a list still being built.
    m_pFollower->Hold(true);
    m_pGrid->StartScan(m_currentDir.sPath, LibraryFiles::SortFlags(m_eSortKey, m_bAscending));
}

void QFilelistDialog::onDirectoryScanFinished()
{
    FileScanResultByImage result;
    // Without a result nothing is listed, and the follower stays held.
    if (!m_pGrid->TakeScanResult(result))
        return;
    m_pGrid->StartListing(result);
    slot_loadingFileNextBatch();
}

ThumbnailLoader::Make QFilelistDialog::ShowInTile(QWidget* pWidget, const DocumentFileRecord& record)
{
    auto* pTile = static_cast<QPhotoFileItemByER*>(pWidget);
    // The tile may have served another row, so its old picture is removed at once rather than
    // shown under the new name until the worker delivers.
    pTile->ClearThumbnail();
    pTile->SetFileName(record.sFileName, record.bIsThermal);
    pTile->SetIndex(record.nIndex);
    // Runs later on a worker thread, when the tile may belong to another row; it therefore carries
    // a copy of the path and no widget.
    return [sPath = record.sPath] { return QPhotoFileItemByER::MakeThumbnail(sPath); };
}

void QFilelistDialog::slot_loadingFileNextBatch()
{
    if (m_pGrid->ListNextBatch())
        m_pFollower->Hold(false);
}

void QFilelistDialog::slot_documentItemLoadingByScrollBar(int nValue)
{
    if (m_pGrid->IsBusy()) {
        ReselectScannedRow();
        return;
    }
    m_pGrid->ScrollStep(nValue);
}

void QFilelistDialog::on_listWidgetFileByFilelistDialog_itemClicked(QListWidgetItem* item)
{
    // A row is a tile's place, whether or not the tile is over it now.
    const auto it = m_pGrid->Listing().Records().constFind(LibraryGrid::RecordOf(item));
    if (it == m_pGrid->Listing().Records().constEnd())
        return;
    // A copy, so the choice keeps its path and identity whatever later happens to the listing.
    m_selectRecord = *it;
    ui->btnYesByFilelistDialog->setEnabled(true);
    // With the focus on the button, the choice can be confirmed from the keyboard straight away.
    ui->btnYesByFilelistDialog->setFocus(Qt::OtherFocusReason);
}

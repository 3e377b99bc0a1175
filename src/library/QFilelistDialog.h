// The modal photo picker of the report editor: the media folders on the left and, for the folder clicked, its
// thermal photos as a grid of tiles; "确定" accepts the tile clicked last.
#pragma once

#include <QDialog>
#include <QDir>
#include <QVector>

#include <memory>

#include "LibraryFiles.h"
#include "LibraryGrid.h"

class FolderFollower;
class QListWidgetItem;
template <typename T>
class QFutureWatcher;
class ToastTip;

namespace Ui {
class QFilelistDialog;
}

class QFilelistDialog : public QDialog
{
    Q_OBJECT

public:
    explicit QFilelistDialog(QWidget* parent = nullptr);
    // Waits for a scan still running.
    ~QFilelistDialog() override;

    // The chosen photo's path in native separators; empty when none was chosen.
    QString GetSelectFilePath();

private slots:
    void on_btnCancelByFilelistDialog_clicked();
    void on_btnYesByFilelistDialog_clicked();
    void on_btnCloseByFilelistDialog_clicked();
    void on_listWidgetDirByFilelistDialog_itemClicked(QListWidgetItem* item);
    void on_listWidgetFileByFilelistDialog_itemClicked(QListWidgetItem* item);

public slots:
    void slot_loadingFileNextBatch();
    void slot_documentItemLoadingByScrollBar(int nValue);
    void onDirectoryScanFinished();

private:
    void ScanDirectory();
    void ReselectScannedRow();
    // Files of the listed folder that came, went or were replaced since its listing: the grid follows, and a chosen
    // photo that is no longer the one listed is chosen no more.
    void TakeFolderChanges(const QVector<LibraryListing::CheckedFile>& vFiles);
    // The listed folder itself went or was replaced: listed again when a folder is there, else emptied and told.
    void FollowLostFolder();
    // The chosen photo was looked at once more as "确定" was pressed: taken when it is still the file listed.
    void FinishChoice();
    void ShowToast(const QString& sText);
    void Unchoose();
    // The chosen photo is not the one the user saw any more (now: what its name holds now): chosen no more, and told.
    void DropChoice(const FileIdentity& now);
    // The tile shows the record's name; returns how its picture is made.
    static ThumbnailLoader::Make ShowInTile(QWidget* pTile, const DocumentFileRecord& record);

    Ui::QFilelistDialog* ui;
    ToastTip* m_pToastTip = nullptr;
    QVector<DocumentDirRecord> m_vDirRecord;
    QDir::SortFlag m_eSortKey = QDir::Name;
    bool m_bAscending = true;
    DocumentDirRecord m_currentDir;
    std::unique_ptr<LibraryGrid> m_pGrid;
    DocumentFileRecord m_selectRecord;
    QListWidgetItem* m_pScanningRow = nullptr;
    FolderFollower* m_pFollower = nullptr;
    QFutureWatcher<FileIdentity>* m_pChoiceCheck = nullptr;
};

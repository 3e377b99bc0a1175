// The media library page: the media folders on the left, the opened folder's photos and videos as a grid of
// thumbnail cells on the right, and what the user does with them (selecting, opening in the analysis pages,
// renaming, deleting, sorting).
#pragma once

#include <QDir>
#include <QFutureWatcher>
#include <QMutex>
#include <QPoint>
#include <QSet>
#include <QStringList>
#include <QVector>
#include <QWidget>

#include <memory>

#include "LibraryDeletion.h"
#include "LibraryFiles.h"
#include "LibraryGrid.h"
#include "PublicDefsData.h"

class FolderFollower;
class MaskLayerDialog;
class QAction;
class QDocumentImportTip;
class QDocumentItemWidget;
class QFileSortDialog;
class QListWidgetItem;
class QMenu;
class QPushButton;
class QTimer;
class TipMessageBox;
class ToastTip;

namespace Ui {
class QDocumentWidget;
}

class QDocumentWidget : public QWidget
{
    Q_OBJECT

public:
    // Results of RenameFile.
    enum RenameResult {
        RenameDone = 0,
        RenameFailed = 1,   // the source exists but the rename did not happen (the new name is held, even by a link
                            // that leads nowhere, or the file system refused)
        RenameNoSource = 2, // the source does not exist
    };

    explicit QDocumentWidget(QWidget* parent = nullptr);
    ~QDocumentWidget() override;

    // Renames a file, with a line on the debug stream, never onto a name something holds; one of RenameResult.
    static int RenameFile(QString sSrcFilePath, QString sDstFilePath);

    // The page is about to be shown to pick files: unless a folder is listed already, the current folder (the
    // photo folder when no row is current) is opened, so the picker never shows an empty page over full folders.
    void OpenCurrentFolder();

signals:
    // Files to analyse (record paths and file names) in selection order.
    void signal_documentImportAnalysis(QStringList listFilePath, QStringList listFileName);
    // The paths one delete action removed, with "/" separators.
    void signal_resetAnalysisFileByDelete(QStringList listFilePath);
    void signal_resetAnalysisFileByReName(QString sCurFilePath, QString sCurFileName, QString sSrcFilePath,
                                          QString sSrcFileName);

public slots:
    void slot_moveApp(QPoint point, bool bIsMove);
    void slot_moveApp(QPoint point);
    // A photo or video was saved: when it lies in the opened folder, it is taken into the listing where a listing
    // would put it (FolderFollower).
    void slot_refreshDocument(QString sFilePath);
    void onDirectoryScanFinished();

private slots:
    void on_btnImportFile_clicked();
    void on_listWidgetDirectory_itemClicked(QListWidgetItem* item);
    void on_btnDocumentImportAnalysis_clicked();
    void on_btnRefresh_clicked();
    void on_btnReName_clicked();
    void on_btnDeleteFile_clicked();
    void on_btnSeleteAll_clicked();
    void on_btnRanking_clicked();

public slots:
    void slot_loadingFileNextBatch();
    void slot_documentItemLoadingByScrollBar(int nValue);
    void slot_documentItemSelected(int nIndex, bool bIsSelected);
    void slot_documentItemDoubleClicked(int nIndex);
    void slot_setFileSortType(PublicDefsData::FileSortType eTypeId);
    void slot_setFileSortOrder(PublicDefsData::FileSortOrderType eTypeId);
    void slot_resetFileSort();
    void slot_deleteDirPath();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    // A notice of the page goes with the page.
    void hideEvent(QHideEvent* event) override;
    // A re-listing asked for while the page was hidden runs now.
    void showEvent(QShowEvent* event) override;

private:
    // ---- Folders and listing (media library page) ----
    void InitDirectoryList();
    void AddDirectory();
    void WriteDirectoryList();
    bool ScanDirectory(QString sPath);
    // The opened folder listed again: now, or once the listing that runs has ended, or, while the page is hidden,
    // once it is shown.
    void RelistOpenedFolder();
    // The opened folder itself went, was replaced, or its changes were lost count of: listed again when a folder
    // is there, else the page empties and says so.
    void FollowLostFolder();
    // Opens the folder a file was saved into while none was opened (m_pRowToOpen).
    void OpenSavedIntoFolder();
    // Files of the opened folder that changed since its listing (came, went, saved again), as FolderFollower found
    // them: each takes its place in the listing or leaves it.
    void TakeFolderChanges(const QVector<LibraryListing::CheckedFile>& vFiles);
    // Records that left the listing leave the selection; true when any did.
    bool UnselectGoneRecords();
    // The count line after records came or went without a listing.
    void ShowCountOfRecords();
    void ReselectOpenedRow();
    void ClearListing();
    LibraryListing& Listing() { return m_pGrid->Listing(); }
    const LibraryListing& Listing() const { return m_pGrid->Listing(); }
    // How the grid's cells are made and show a record.
    LibraryGrid::CellKind GridCellKind();
    // The cell shows the record's file, name and selection; returns how its thumbnail is made.
    ThumbnailLoader::Make ShowInCell(QDocumentItemWidget* pCell, const DocumentFileRecord& record);
    [[nodiscard]] bool IsSelected(int nIndex) const;
    // Every listed record is selected (and there is one at least).
    [[nodiscard]] bool IsAllSelected() const;
    // The shown cells' ticks show the selection.
    void ShowSelectionInCells();
    void SetDocumentPathText(QString sText);
    void RefreshStatusText();
    void FitEmptyHintHeight();
    QString CountText() const;
    void ShowToast(const QString& sText, int nType);
    void PlacePopups();
    void ShowDirectoryMenu(const QPoint& posViewport, const QPoint& posGlobal);
    void ToggleImportTip();
    bool ShowToolTip(QObject* watched);

    // ---- File operations ----
    // After every change of the selection: the ticks, the count line and the buttons show it.
    void ApplyButtonRule();
    void SetDeleteAndImportEnabled(bool bEnabled);
    void SetRenameEnabled(bool bEnabled);
    // Runs a box over the mask: true when confirmed. prepare sets the box up before it is shown.
    bool RunBox(int nType, const std::function<void(TipMessageBox&)>& prepare, QString* pRenameText);
    // The name check of a rename; an empty text when the name can be used, else the notice to show.
    QString CheckNewName(const QString& sBaseName, const QString& sNewFileName, const QString& sNewPath) const;
    // The confirmed files have been looked at and removed on a worker thread: the listing, the selection and the
    // analysis pages follow, and the notice tells how it went.
    void FinishDeletion();
    // Why a file confirmed for deletion was kept: it is not the file the question was about any more.
    static QString ChangedFileText();
    DocumentFileRecord* RecordByPath(const QString& sPath);
    QDocumentItemWidget* Cell(const DocumentFileRecord& record) const;
    void CopyPathToClipboard();

    Ui::QDocumentWidget* ui;
    QVector<DocumentDirRecord> m_vDirRecord;
    std::unique_ptr<LibraryGrid> m_pGrid;
    QVector<int> m_vSelected;
    int m_nLastSelectedIndex = -1;
    int m_nSelectedCount = 0;
    QMutex m_addDirMutex;
    QString m_sOpenedPath; // native separators
    QListWidgetItem* m_pOpenedRow = nullptr;
    QListWidgetItem* m_pRightClickedRow = nullptr;
    QDir::SortFlag m_eSortKey = QDir::Name;
    bool m_bAscending = true;
    QDir::SortFlag m_eAppliedSortKey = QDir::Name;
    bool m_bAppliedAscending = true;
    FolderFollower* m_pFollower = nullptr;
    // The deletion under way: its files, and the error already known when it started (empty: none).
    QFutureWatcher<QVector<LibraryDeletion::Outcome>>* m_pDeletion = nullptr;
    QVector<LibraryDeletion::Target> m_vDeleting;
    QVector<int> m_vDeletingIndexes; // their records
    QString m_sDeletingError;
    bool m_bRelistPending = false;   // asked for while a listing ran
    bool m_bRelistWhenShown = false; // asked for while the page was hidden
    // The row of the folder a photo or video was saved into while no folder was opened: opened when the page shows.
    QListWidgetItem* m_pRowToOpen = nullptr;
    QTimer* m_pRefreshGuard = nullptr;
    QTimer* m_pSelectAllGuard = nullptr;
    QDocumentImportTip* m_pImportTip = nullptr;
    QFileSortDialog* m_pSortDialog = nullptr;
    ToastTip* m_pToastTip = nullptr;
    MaskLayerDialog* m_pMaskLayer = nullptr;
    QMenu* m_pMenu = nullptr;
    QAction* m_pDeleteAction = nullptr;
    bool m_bIsImportTipShown = false;
    bool m_bIsSortShown = false;
    QString m_sPathText;
    bool m_bCountLineShown = false; // a listing or a selection has written the count line
};

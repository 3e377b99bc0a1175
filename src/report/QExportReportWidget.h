// The report library page: a tab of report files and a tab of template files, listed as tiles with their
// covers; the place from which report editors are opened, and where files are copied, shown in their folder,
// renamed and deleted together with their covers.
#pragma once

#include "ReportFileRecord.h"
#include "ReportFileType.h"

#include <QMap>
#include <QWidget>

class FolderEntryWatch;
class MaskLayerDialog;
class QDialog;
class QExportReportMenuDialog;
class QListWidget;
class QListWidgetItem;
class QReportEditorDialog;
class QTemplateSelectDialog;
class QTimer;
class ReportFileListFiller;
class ToastTip;

namespace Ui {
class QExportReportWidget;
}

class QExportReportWidget : public QWidget
{
    Q_OBJECT

public:
    // Pages of stackedWidgetExportReport.
    enum ListPage {
        NoTemplatePage = 0,
        TemplateListPage = 1,
        NoReportPage = 2,
        ReportListPage = 3,
    };
    // An opener refuses once more editors of its kind than this are open.
    static constexpr int kEditorLimit = 50;

    explicit QExportReportWidget(QWidget* parent = nullptr);
    ~QExportReportWidget() override;

    // The copy of a file beside itself under the first free "Name (n)" name; empty when it failed.
    QString CopyFileToFreeName(QString sSrcPath);

    // The open editors of a kind by the index each was given.
    QMap<int, QReportEditorDialog*> OpenEditors(ReportFileType eKind) const;
    // The program quits: every editor with changes asks its save question, reports first. False as soon as one
    // stays open (the user's Cancel), and the quit stops.
    bool CloseEditorsForQuit();
    // The records of the shown list by key, and the current one (-1 for none).
    const QMap<int, ReportFileRecord>& Records() const;
    int CurrentRecordIndex() const;

signals:
    void signal_showFilePhoto();

public slots:
    void slot_openReportDialog(QTemplateSelectDialog* pTemplateSelectDialog);

    void on_btnByReport_clicked();
    void on_btnByTemplate_clicked();
    void on_btnAddNewReport_clicked();
    void on_btnImportReportFile_clicked();
    void on_btnAddNewTemplate_clicked();
    void on_btnImportTemplateFile_clicked();
    void on_btnEditReport_clicked();
    void on_btnEditTemplate_clicked();
    void slot_loadingFileNextBatch();
    void slot_documentItemLoadingByScrollBar(int nValue);
    void slot_showFilePhoto();
    void slot_listWidgetERByReport_itemClicked(QListWidgetItem* item);
    void slot_listWidgetERByTemplate_itemClicked(QListWidgetItem* item);
    void slot_listWidgetERByReport_itemDouleClicked(QListWidgetItem* item);
    void slot_listWidgetERByTemplate_itemDouleClicked(QListWidgetItem* item);
    void slot_listWidgetERByReport_itemRightClicked(QPoint pos);
    void slot_listWidgetERByTemplate_itemRightClicked(QPoint pos);
    void slot_openFile();
    void slot_copyFile();
    void slot_openFolder();
    void slot_renameFile();
    void slot_deleteFile();
    void slot_updateFileList(ReportFileType eReportFileType);
    void slot_closeReportDialog(int nIndex);
    void slot_closeTemplateDialog(int nIndex);
    // An editor saved while it went and could not write the cover: told here, or when the page shows next.
    void slot_savedWithoutCover();

protected:
    void changeEvent(QEvent* pEvent) override;
    void showEvent(QShowEvent* pEvent) override;
    // A notice of the page goes with the page.
    void hideEvent(QHideEvent* pEvent) override;

private:
    // The kind of the list page shown; false on an empty page.
    bool ShownKind(ReportFileType& eKind) const;
    QListWidget* ListOf(ReportFileType eKind) const;
    void SelectTab(ReportFileType eKind);
    void SelectItem(ReportFileType eKind, QListWidgetItem* pItem);
    void OpenItem(ReportFileType eKind, QListWidgetItem* pItem);
    void ShowFileMenu(ReportFileType eKind, const QPoint& pos);

    // Editors.
    bool EditorLimitReached(ReportFileType eKind);
    void OpenRecord(ReportFileType eKind, int nRecordIndex);
    // The open editor that would write the file back when it saves; null when none would.
    QReportEditorDialog* HoldingEditor(const QString& sPath) const;
    bool IsHeldByEditor(const QString& sPath) const;
    static void BringForward(QReportEditorDialog* pEditor);
    QReportEditorDialog* OpenEditor(ReportFileType eKind, const QString& sPath, const QString& sName,
                                    const QString& sFileName);
    void OpenReportFromChooser(QTemplateSelectDialog* pChooser);
    void NewReport();
    void NewTemplate();

    // The page's boxes and notices.
    int ExecBox(QDialog* pBox);
    void ShowNotice(const QString& sText, int nType);
    // The record the file actions work on; null when the current index has none.
    ReportFileRecord* CurrentRecord();
    void RefreshShownTab();
    // The tab chosen (its list or its empty page shown).
    ReportFileType ChosenKind() const;
    // While the page is shown, the chosen tab's folder is watched: a file that comes, goes or is replaced there is
    // listed anew a moment later (not while a box of the page is open: once it closes).
    void FollowChosenFolder();
    void FolderChanged();

    FolderEntryWatch* m_pFolderWatch = nullptr;
    QTimer* m_pFolderSettle = nullptr;
    bool m_bBoxOpen = false;
    bool m_bRelistAfterBox = false;
    // What the list was filled from (name, size, modification and change times): a change of the folder that leaves
    // it so, as the page's own save listed at once, keeps the list and its chosen tile.
    QStringList m_listedFiles;

    Ui::QExportReportWidget* ui;
    // The last scan, the records of the list filled last (the file map) and the fill's counters.
    ReportFileListFiller* m_pFiller;
    int m_nCurrentRecord = -1;
    QExportReportMenuDialog* m_pFileMenu = nullptr;
    bool m_bFileMenuShown = false;
    MaskLayerDialog* m_pMask = nullptr;
    ToastTip* m_pToast = nullptr;
    int m_nNextReportNumber = 1;
    int m_nNextTemplateNumber = 1;
    int m_nNextReportEditor = 0;
    int m_nNextTemplateEditor = 0;
    // A notice for the page while it is not shown.
    QString m_sNoticeWhenShown;
    QMap<int, QReportEditorDialog*> m_reportEditors;
    QMap<int, QReportEditorDialog*> m_templateEditors;
};

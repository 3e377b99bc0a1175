/*
 * Lists the files of one kind as tiles and opens, copies, renames or trashes them. SelectTab scans
 * the kind's folder and hands the files to a filler, which makes tiles in batches and on
 * scrolling. A tile's key, kept in m_nCurrentRecord, leads from a click or menu action to its
 * record; a relisting resets it to -1. Editors stand in two registers, one per kind, which are
 * asked before a file is opened, renamed or deleted. Folder changes pass through a settling timer
 * to FolderChanged. A hidden page follows no folder and lists anew when shown.
 */
#include "QExportReportWidget.h"

#include "DesktopTrash.h"
#include "FolderEntryWatch.h"
#include "FileManager.h"
#include "FreeFileName.h"
#include "MaskLayerDialog.h"
#include "PublicDefsData.h"
#include "QDocumentWidget.h"
#include "QExportFileItemWidget.h"
#include "QExportReportMenuDialog.h"
#include "QReportEditorDialog.h"
#include "QTemplateSelectDialog.h"
#include "QTipMessageBoxByER.h"
#include "ReportFileListFiller.h"
#include "ReportFiles.h"
#include "ReportModal.h"
#include "SharpPicture.h"
#include "ToastTip.h"
#include "WindowFrame.h"
#include "ui_QExportReportWidget.h"

#include <QDebug>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QHideEvent>
#include <QPointer>
#include <QScrollBar>
#include <QTimer>

#include <utility>

namespace {

constexpr int kListSpacing = 30;
// Time between an editor's request for a new list and the listing itself, see slot_updateFileList.
constexpr int kRefreshDelayMs = 100;
// Changes of a folder that come together (a file written beside its name, then renamed) are listed once.
constexpr int kFolderSettleMs = 200;

QStringList ListingOf(const QFileInfoList& files)
{
    QStringList listing;
    listing.reserve(files.size());
    for (const QFileInfo& file : files)
        listing.append(QString("%1/%2/%3/%4")
                           .arg(file.fileName())
                           .arg(file.size())
                           .arg(file.lastModified().toMSecsSinceEpoch())
                           .arg(file.metadataChangeTime().toMSecsSinceEpoch()));
    return listing;
}
// The mask also covers the strips of the main window left of and above the page.
constexpr int kMaskLeft = 80;
constexpr int kMaskTop = 72;
constexpr int kNoticeTop = 72;
constexpr int kNoticeShiftLeft = 40;

} // namespace

QExportReportWidget::QExportReportWidget(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::QExportReportWidget)
    , m_pFiller(new ReportFileListFiller(this))
{
    // Queued connections can carry a ReportFileType argument only when the type is registered
    // under the name used in the signal.
    qRegisterMetaType<ReportFileType>("ReportFileType");
    ui->setupUi(this);
    SharpPicture::ShowNamedPictures(this);
    setAttribute(Qt::WA_StyledBackground);

    m_pMask = new MaskLayerDialog(this);
    m_pMask->hide();
    m_pToast = new ToastTip(this);
    m_pFileMenu = new QExportReportMenuDialog(this, QExportReportMenuDialog::FileMenu);
    m_pFileMenu->hide();
    m_reportEditors.clear();
    m_templateEditors.clear();

    for (QListWidget* pList : {static_cast<QListWidget*>(ui->listWidgetERByReport),
                               static_cast<QListWidget*>(ui->listWidgetERByTemplate)}) {
        connect(pList->verticalScrollBar(), &QScrollBar::valueChanged, this,
                &QExportReportWidget::slot_documentItemLoadingByScrollBar);
    }
    connect(ui->listWidgetERByTemplate, &QListWidget::itemClicked, this,
            &QExportReportWidget::slot_listWidgetERByTemplate_itemClicked);
    connect(ui->listWidgetERByTemplate, &QListWidget::itemDoubleClicked, this,
            &QExportReportWidget::slot_listWidgetERByTemplate_itemDouleClicked);
    connect(ui->listWidgetERByTemplate, &QExportReportListWidget::signal_rightButtonClicked, this,
            &QExportReportWidget::slot_listWidgetERByTemplate_itemRightClicked);
    connect(ui->listWidgetERByReport, &QListWidget::itemClicked, this,
            &QExportReportWidget::slot_listWidgetERByReport_itemClicked);
    connect(ui->listWidgetERByReport, &QListWidget::itemDoubleClicked, this,
            &QExportReportWidget::slot_listWidgetERByReport_itemDouleClicked);
    connect(ui->listWidgetERByReport, &QExportReportListWidget::signal_rightButtonClicked, this,
            &QExportReportWidget::slot_listWidgetERByReport_itemRightClicked);
    connect(m_pFileMenu, &QExportReportMenuDialog::signal_openFile, this, &QExportReportWidget::slot_openFile);
    connect(m_pFileMenu, &QExportReportMenuDialog::signal_copyFile, this, &QExportReportWidget::slot_copyFile);
    connect(m_pFileMenu, &QExportReportMenuDialog::signal_openFolder, this, &QExportReportWidget::slot_openFolder);
    connect(m_pFileMenu, &QExportReportMenuDialog::signal_renameFile, this, &QExportReportWidget::slot_renameFile);
    connect(m_pFileMenu, &QExportReportMenuDialog::signal_deleteFile, this, &QExportReportWidget::slot_deleteFile);
    // The menu can close without a row being pressed, so the flag is cleared from its hide signal
    // and not from the action slots.
    connect(m_pFileMenu, &QExportReportMenuDialog::signal_setHidden, this, [this]() { m_bFileMenuShown = false; });
    connect(this, &QExportReportWidget::signal_showFilePhoto, this, &QExportReportWidget::slot_showFilePhoto);

    // Watch and timer have to exist before SelectTab at the end of the constructor, because it
    // reaches m_pFolderWatch through FollowChosenFolder.
    m_pFolderWatch = new FolderEntryWatch(this);
    m_pFolderSettle = new QTimer(this);
    m_pFolderSettle->setSingleShot(true);
    m_pFolderSettle->setInterval(kFolderSettleMs);
    connect(m_pFolderSettle, &QTimer::timeout, this, &QExportReportWidget::FolderChanged);
    // Starting a running timer restarts it, so a burst of changes leads to one listing: changes at
    // 0 ms and 150 ms give a single timeout at about 350 ms. A lost track takes the same way,
    // since changes may have gone unreported.
    connect(m_pFolderWatch, &FolderEntryWatch::signal_entriesChanged, m_pFolderSettle, qOverload<>(&QTimer::start));
    connect(m_pFolderWatch, &FolderEntryWatch::signal_trackLost, m_pFolderSettle, qOverload<>(&QTimer::start));

    ui->btnEditTemplate->setEnabled(false);
    // The page is not visible yet, so this lists the reports without following their folder; the
    // first showEvent finds no running watch, lists again and starts it.
    SelectTab(ReportFileKind);
}

QExportReportWidget::~QExportReportWidget()
{
    // Mask, toast, menu, watch and timer are children and go with the page. The editors have no
    // parent and are not deleted here.
    delete ui;
}

// ---- Tabs and lists ----

bool QExportReportWidget::ShownKind(ReportFileType& eKind) const
{
    // Tells the kind from the page in view and not from the chosen tab: on the two pages for an
    // empty list it returns false and leaves eKind unset, so a caller must test the result before
    // using eKind.
    const int nPage = ui->stackedWidgetExportReport->currentIndex();
    if (nPage == ReportListPage)
        eKind = ReportFileKind;
    else if (nPage == TemplateListPage)
        eKind = TemplateFileKind;
    else
        return false;
    return true;
}

QListWidget* QExportReportWidget::ListOf(ReportFileType eKind) const
{
    if (eKind == TemplateFileKind)
        return ui->listWidgetERByTemplate;
    return ui->listWidgetERByReport;
}

void QExportReportWidget::on_btnByReport_clicked()
{
    SelectTab(ReportFileKind);
}

void QExportReportWidget::on_btnByTemplate_clicked()
{
    SelectTab(TemplateFileKind);
}

// Lists a kind from scratch, even when its tab is already chosen. Selection and current record are
// lost, and pointers to records taken before the call must not be used after it.
void QExportReportWidget::SelectTab(ReportFileType eKind)
{
    const bool bReport = eKind == ReportFileKind;
    (bReport ? ui->btnEditReport : ui->btnEditTemplate)->setEnabled(false);
    ui->lineBtnByReport->setVisible(bReport);
    ui->lineBtnByTemplate->setVisible(!bReport);
    // The button of the chosen tab is the disabled one, and ChosenKind reads the choice back from
    // it. This must therefore be set before FollowChosenFolder, which would otherwise follow the
    // folder of the previous tab.
    ui->btnByReport->setEnabled(!bReport);
    ui->btnByTemplate->setEnabled(bReport);
    ui->stackedWidgetExportByEdit->setCurrentIndex(bReport ? 0 : 1);
    // The records are listed anew: no tile is chosen.
    m_nCurrentRecord = -1;
    // The watch starts before the scan. A file that arrives during or after the scan is then
    // reported and leads to another comparison; in the reverse order a change between the two
    // steps would go unnoticed.
    FollowChosenFolder();

    // A folder that is missing leaves the last scan as it was.
    QFileInfoList files;
    const bool bFolderFound = ReportFiles::Scan(eKind, files);
    // Kept for FolderChanged to compare with. A missing folder counts as an empty list here.
    m_listedFiles = bFolderFound ? ListingOf(files) : QStringList();
    if (bFolderFound)
        m_pFiller->SetFiles(files);
    if (!bFolderFound || files.isEmpty()) {
        ui->stackedWidgetExportReport->setCurrentIndex(bReport ? NoReportPage : NoTemplatePage);
        return;
    }
    // The page is switched before the first batch, because slot_loadingFileNextBatch loads nothing
    // unless the page in view shows the list that the filler was reset to.
    ui->stackedWidgetExportReport->setCurrentIndex(bReport ? ReportListPage : TemplateListPage);
    m_pFiller->Reset(ListOf(eKind), eKind, kListSpacing);
    slot_loadingFileNextBatch();
}

// Has an answer even when an empty-list page is shown, where ShownKind has none; following the
// folder and relisting depend on that.
ReportFileType QExportReportWidget::ChosenKind() const
{
    return ui->btnByReport->isEnabled() ? TemplateFileKind : ReportFileKind;
}

void QExportReportWidget::FollowChosenFolder()
{
    // An empty path stands for following nothing and is what a hidden page asks for.
    const QString sFolder = isVisible() ? ReportFiles::Folder(ChosenKind()) : QString();
    // A watch that has stopped is set up again even for the same folder, while a running one on
    // the right folder is left alone so that relisting does not interrupt it.
    if (sFolder != m_pFolderWatch->Folder() || !m_pFolderWatch->IsWatching())
        m_pFolderWatch->Watch(sFolder);
}

void QExportReportWidget::FolderChanged()
{
    if (!isVisible())
        return;
    // A box was opened for a record of the present list, and relisting now would replace that
    // record under it. The change is noted, and ExecBox starts the timer again after the box has
    // closed.
    if (m_bBoxOpen) {
        m_bRelistAfterBox = true;
        return;
    }
    QFileInfoList files;
    // Unchanged files keep their tiles, the selection and the current record. This also absorbs
    // the reports of changes the page has already listed itself, such as a copy it made. A folder
    // that cannot be scanned falls through to SelectTab, which shows the empty page.
    if (ReportFiles::Scan(ChosenKind(), files) && ListingOf(files) == m_listedFiles)
        return;
    SelectTab(ChosenKind());
}

void QExportReportWidget::slot_loadingFileNextBatch()
{
    // A call queued before a tab change is not cancelled. It ends here if an empty page is in view
    // or the filler serves another list; otherwise it simply loads the next batch of the present
    // list.
    ReportFileType eKind;
    if (!ShownKind(eKind) || m_pFiller->List() != ListOf(eKind))
        return;
    // The zero delay returns to the event loop between batches, so painting and clicks go on while
    // a long list fills. The chain ends when LoadBatch returns false.
    if (m_pFiller->LoadBatch())
        QTimer::singleShot(0, this, &QExportReportWidget::slot_loadingFileNextBatch);
}

void QExportReportWidget::slot_documentItemLoadingByScrollBar(int)
{
    // A scroll change that comes while a pass is running is dropped here. The signal sent after
    // EndPass runs slot_showFilePhoto once more, so tiles that came into view during the first
    // pass are made as well.
    if (!m_pFiller->TryBeginPass()) {
        qDebug() << "slot_photoFileItemLoadingByScrollBar:mutex is locked";
        return;
    }
    slot_showFilePhoto();
    m_pFiller->EndPass();
    emit signal_showFilePhoto();
}

void QExportReportWidget::slot_showFilePhoto()
{
    ReportFileType eKind;
    if (ShownKind(eKind) && m_pFiller->List() == ListOf(eKind))
        m_pFiller->MakeVisibleTiles();
}

// ---- Selection and the file menu ----

void QExportReportWidget::SelectItem(ReportFileType eKind, QListWidgetItem* pItem)
{
    (eKind == ReportFileKind ? ui->btnEditReport : ui->btnEditTemplate)->setEnabled(true);
    if (const auto* pTile = qobject_cast<QExportFileItemWidget*>(ListOf(eKind)->itemWidget(pItem)))
        m_nCurrentRecord = pTile->itemIndex();
}

void QExportReportWidget::slot_listWidgetERByReport_itemClicked(QListWidgetItem* item)
{
    qDebug() << "slot_listWidgetERByReport_itemClicked";
    SelectItem(ReportFileKind, item);
}

void QExportReportWidget::slot_listWidgetERByTemplate_itemClicked(QListWidgetItem* item)
{
    SelectItem(TemplateFileKind, item);
}

void QExportReportWidget::OpenItem(ReportFileType eKind, QListWidgetItem* pItem)
{
    (eKind == ReportFileKind ? ui->btnEditReport : ui->btnEditTemplate)->setEnabled(true);
    // The key is held by the tile and not by the list item; an item without a tile leads to no
    // record, and nothing is opened.
    const auto* pTile = qobject_cast<QExportFileItemWidget*>(ListOf(eKind)->itemWidget(pItem));
    if (!pTile)
        return;
    m_nCurrentRecord = pTile->itemIndex();
    OpenRecord(eKind, m_nCurrentRecord);
}

void QExportReportWidget::slot_listWidgetERByReport_itemDouleClicked(QListWidgetItem* item)
{
    OpenItem(ReportFileKind, item);
}

void QExportReportWidget::slot_listWidgetERByTemplate_itemDouleClicked(QListWidgetItem* item)
{
    OpenItem(TemplateFileKind, item);
}

void QExportReportWidget::slot_listWidgetERByReport_itemRightClicked(QPoint pos)
{
    qDebug() << "slot_listWidgetERByReport_itemRightClicked23322222";
    ShowFileMenu(ReportFileKind, pos);
}

void QExportReportWidget::slot_listWidgetERByTemplate_itemRightClicked(QPoint pos)
{
    ShowFileMenu(TemplateFileKind, pos);
}

void QExportReportWidget::ShowFileMenu(ReportFileType eKind, const QPoint& pos)
{
    QListWidget* pList = ListOf(eKind);
    QListWidgetItem* pItem = pList->itemAt(pos);
    if (!pItem)
        return;
    // A second right press on an item while the menu counts as shown closes it instead of moving
    // it.
    if (m_bFileMenuShown) {
        m_bFileMenuShown = false;
        m_pFileMenu->close();
        return;
    }
    if (const auto* pTile = qobject_cast<QExportFileItemWidget*>(pList->itemWidget(pItem)))
        m_nCurrentRecord = pTile->itemIndex();
    m_bFileMenuShown = true;
    m_pFileMenu->move(pList->mapToGlobal(pos));
    m_pFileMenu->ClearMenuSelection();
    // The default template keeps its name.
    const ReportFileRecord* pRecord = CurrentRecord();
    const bool bNoRename = eKind == TemplateFileKind && pRecord && ReportFiles::IsDefaultTemplate(pRecord->sFileName);
    // One menu serves both lists, so the flags are set before each show: after the default
    // template, shown with four rows, an ordinary file has to get its rename row back.
    m_pFileMenu->SetMenuItemHidden(false, false, false, bNoRename, false);
    m_pFileMenu->show();
}

// Gives null when the key is not in the list. The pointer leads into the filler's map and lasts no
// longer than the entry, so it has to be fetched anew after a box has run or the list was filled
// again.
ReportFileRecord* QExportReportWidget::CurrentRecord()
{
    auto it = m_pFiller->Records().find(m_nCurrentRecord);
    return it == m_pFiller->Records().end() ? nullptr : &*it;
}

// ---- Editors ----

bool QExportReportWidget::EditorLimitReached(ReportFileType eKind)
{
    const bool bReport = eKind == ReportFileKind;
    if ((bReport ? m_reportEditors : m_templateEditors).size() <= kEditorLimit)
        return false;
    ShowNotice(bReport ? tr("报告编辑器过多，请关闭多余的报告编辑器后重试")
                       : tr("模板编辑器过多，请关闭多余的模板编辑器后重试"),
               ToastTip::PlainTip);
    return true;
}

QReportEditorDialog* QExportReportWidget::HoldingEditor(const QString& sPath) const
{
    // Both registers are searched, whatever the kind of the file, and paths are compared through
    // IsSameFile and not as plain text. The registers hold bare pointers, so an editor must be
    // taken out by its close slot before it can no longer be used.
    for (const QMap<int, QReportEditorDialog*>* pEditors : {&m_reportEditors, &m_templateEditors}) {
        for (QReportEditorDialog* pEditor : *pEditors) {
            if (ReportFiles::IsSameFile(pEditor->HeldFilePath(), sPath))
                return pEditor;
        }
    }
    return nullptr;
}

bool QExportReportWidget::IsHeldByEditor(const QString& sPath) const
{
    return HoldingEditor(sPath) != nullptr;
}

// Creates, shows and registers an editor, then loads its document; an empty sPath stands for a new
// document without a file. The signals are connected before InitDocument, so one sent while
// loading is not missed.
QReportEditorDialog* QExportReportWidget::OpenEditor(ReportFileType eKind, const QString& sPath,
                                                     const QString& sName, const QString& sFileName)
{
    auto* pEditor = new QReportEditorDialog(nullptr);
    connect(pEditor, &QReportEditorDialog::signal_updateFileList, this, &QExportReportWidget::slot_updateFileList);
    connect(pEditor, &QReportEditorDialog::signal_savedWithoutCover, this,
            &QExportReportWidget::slot_savedWithoutCover);
    if (eKind == ReportFileKind)
        connect(pEditor, &QReportEditorDialog::signal_closeEditorDialog, this,
                &QExportReportWidget::slot_closeReportDialog);
    else
        connect(pEditor, &QReportEditorDialog::signal_closeEditorDialog, this,
                &QExportReportWidget::slot_closeTemplateDialog);
    // It has no parent, so it would open on the first screen: it opens on the screen the program's window is on.
    WindowFrame::MoveToOwnerScreenCenter(pEditor, this);
    pEditor->show();
    int& nNext = eKind == ReportFileKind ? m_nNextReportEditor : m_nNextTemplateEditor;
    // The number goes to the editor and comes back in signal_closeEditorDialog as the key to
    // remove. It counts up and is not reused, so a late close cannot remove a newer editor.
    // Reports and templates count separately and may carry equal numbers, which is why each kind
    // has its own close slot.
    const int nIndex = nNext++;
    (eKind == ReportFileKind ? m_reportEditors : m_templateEditors).insert(nIndex, pEditor);
    pEditor->InitDocument(eKind, nIndex, sPath, sName, sFileName);
    return pEditor;
}

void QExportReportWidget::OpenRecord(ReportFileType eKind, int nRecordIndex)
{
    const auto it = m_pFiller->Records().constFind(nRecordIndex);
    if (it == m_pFiller->Records().cend())
        return;
    // Gone since it was listed: the list follows a moment later; nothing is opened in its place.
    if (!QFileInfo::exists(it->sPath)) {
        ShowNotice(tr("文件路径不存在，请刷新列表"), ToastTip::FailureTip);
        // FolderChanged runs 200 ms later, finds that the listing differs and drops the tile, even
        // if the watch has reported nothing.
        m_pFolderSettle->start();
        return;
    }
    // A second editor on the same file would save over the first one's work, and the first over the second's.
    if (QReportEditorDialog* pHolder = HoldingEditor(it->sPath)) {
        BringForward(pHolder);
        return;
    }
    // Asked after the search for a holder, so a file that is already open can be brought forward
    // even when no further editor is allowed.
    if (EditorLimitReached(eKind))
        return;
    OpenEditor(eKind, it->sPath, ReportFiles::DocumentName(it->sFileName), it->sFileName);
}

void QExportReportWidget::BringForward(QReportEditorDialog* pEditor)
{
    // Restricted to a minimised editor, because showNormal would take a maximised one out of that
    // state.
    if (pEditor->isMinimized())
        pEditor->showNormal();
    pEditor->show();
    pEditor->raise();
    pEditor->activateWindow();
}

void QExportReportWidget::OpenReportFromChooser(QTemplateSelectDialog* pChooser)
{
    if (pChooser->IsBlankTemplate()) {
        // The number goes up with every blank report opened, saved or not: at 3 the document is
        // called "新建报告 3", and its file name is that text with the marker of reports added. The
        // next one gets 4.
        const QString sName = QString("%1 %2").arg(tr("新建报告")).arg(m_nNextReportNumber++);
        OpenEditor(ReportFileKind, QString(), sName, sName + ReportFiles::Marker(ReportFileKind));
        return;
    }
    // The template's file is read as the content of the new report.
    const ReportFileRecord record = pChooser->GetSelectedTemplate();
    OpenEditor(ReportFileKind, record.sPath, ReportFiles::DocumentName(record.sFileName), record.sFileName);
}

void QExportReportWidget::slot_openReportDialog(QTemplateSelectDialog* pTemplateSelectDialog)
{
    if (pTemplateSelectDialog)
        OpenReportFromChooser(pTemplateSelectDialog);
}

// The limit is checked before the chooser opens, so nobody picks a template in vain. The chooser
// is deleted last, since OpenReportFromChooser still reads the choice from it.
void QExportReportWidget::NewReport()
{
    if (EditorLimitReached(ReportFileKind))
        return;
    auto* pChooser = new QTemplateSelectDialog(this);
    if (ExecBox(pChooser) == QDialog::Accepted)
        OpenReportFromChooser(pChooser);
    delete pChooser;
}

void QExportReportWidget::NewTemplate()
{
    if (EditorLimitReached(TemplateFileKind))
        return;
    const QString sName = QString("%1 %2").arg(tr("新建模板")).arg(m_nNextTemplateNumber++);
    OpenEditor(TemplateFileKind, QString(), sName, sName + ReportFiles::Marker(TemplateFileKind));
}

void QExportReportWidget::on_btnAddNewReport_clicked()
{
    NewReport();
}

void QExportReportWidget::on_btnImportReportFile_clicked()
{
    NewReport();
}

void QExportReportWidget::on_btnAddNewTemplate_clicked()
{
    NewTemplate();
}

void QExportReportWidget::on_btnImportTemplateFile_clicked()
{
    NewTemplate();
}

void QExportReportWidget::on_btnEditReport_clicked()
{
    OpenRecord(ReportFileKind, m_nCurrentRecord);
}

void QExportReportWidget::on_btnEditTemplate_clicked()
{
    OpenRecord(TemplateFileKind, m_nCurrentRecord);
}

void QExportReportWidget::slot_openFile()
{
    qDebug() << "slot_openFile";
    ReportFileType eKind;
    if (!ShownKind(eKind))
        return;
    const ReportFileRecord* pRecord = CurrentRecord();
    // The menu can be opened on an item whose tile is not made yet; the record then has no tile
    // and is not opened from here.
    if (!pRecord || !pRecord->pTile)
        return;
    (eKind == ReportFileKind ? ui->btnEditReport : ui->btnEditTemplate)->setEnabled(true);
    OpenRecord(eKind, m_nCurrentRecord);
}

void QExportReportWidget::slot_updateFileList(ReportFileType eReportFileType)
{
    // Chooses the tab of the given kind even if the other one is in view. It does not wait for an
    // open box as FolderChanged does, so code that runs a box has to look its record up again
    // afterwards. With the page as context, the call is dropped if the page is deleted first.
    QTimer::singleShot(kRefreshDelayMs, this, [this, eReportFileType]() { SelectTab(eReportFileType); });
}

void QExportReportWidget::slot_closeReportDialog(int nIndex)
{
    m_reportEditors.remove(nIndex);
}

void QExportReportWidget::slot_closeTemplateDialog(int nIndex)
{
    m_templateEditors.remove(nIndex);
}

// Returns a copy of the register, so a caller may close editors while walking it.
QMap<int, QReportEditorDialog*> QExportReportWidget::OpenEditors(ReportFileType eKind) const
{
    return eKind == ReportFileKind ? m_reportEditors : m_templateEditors;
}

// Stops at the first editor that does not agree to close and returns false; editors closed before
// it stay closed. True means that no visible editor refused.
bool QExportReportWidget::CloseEditorsForQuit()
{
    // Closing an editor changes the registers only once it is deleted; a taken copy is walked all the same.
    QList<QPointer<QReportEditorDialog>> editors;
    for (QReportEditorDialog* pEditor : m_reportEditors.values() + m_templateEditors.values())
        editors.append(pEditor);
    for (const QPointer<QReportEditorDialog>& pEditor : qAsConst(editors)) {
        // A quit the system asked for meanwhile asks nothing more.
        if (g_bAppClosing)
            return false;
        // The guarded pointer turns null if its editor was deleted while an earlier one was
        // closing. Hidden editors are passed over.
        if (pEditor && pEditor->isVisible() && !pEditor->CloseForQuit())
            return false;
    }
    return true;
}

// A hidden page cannot place a toast sensibly, so the text waits for showEvent. One text is kept,
// and a repeated failure replaces it.
void QExportReportWidget::slot_savedWithoutCover()
{
    const QString sNotice = tr("已保存，但未能保存封面图片");
    if (isVisible())
        ShowNotice(sNotice, ToastTip::FailureTip);
    else
        m_sNoticeWhenShown = sNotice;
}

const QMap<int, ReportFileRecord>& QExportReportWidget::Records() const
{
    return m_pFiller->Records();
}

int QExportReportWidget::CurrentRecordIndex() const
{
    return m_nCurrentRecord;
}

// ---- Boxes and notices ----

int QExportReportWidget::ExecBox(QDialog* pBox)
{
    // Global coordinates, since mask and page do not share an origin. A page of 1000 x 600 at
    // (200, 100) gets a mask of 1080 x 672 at (120, 28).
    const QPoint topLeft = mapToGlobal(QPoint(0, 0));
    m_pMask->resize(width() + kMaskLeft, height() + kMaskTop);
    m_pMask->move(topLeft.x() - kMaskLeft, topLeft.y() - kMaskTop);
    m_pMask->show();
    ReportModal::CenterOnOpenerScreen(pBox, this);
    // While exec runs, its event loop still delivers timers and folder signals; the flag makes
    // FolderChanged hold back. The box stays the caller's to delete, which lets the caller read
    // the entered text after this returns.
    m_bBoxOpen = true;
    const int nResult = pBox->exec();
    m_bBoxOpen = false;
    m_pMask->hide();
    // What the folder's changes bring is listed once the action of the box is done.
    if (std::exchange(m_bRelistAfterBox, false))
        m_pFolderSettle->start();
    return nResult;
}

void QExportReportWidget::ShowNotice(const QString& sText, int nType)
{
    const QPoint topLeft = mapToGlobal(QPoint(0, 0));
    // The text is set first because the centring below uses the toast's width. With a page 1000
    // wide at x = 200 and a toast 300 wide, x is 200 + 500 - 150 - 40 = 510.
    m_pToast->setTipMessage(sText, nType);
    m_pToast->move(topLeft.x() + width() / 2 - m_pToast->width() / 2 - kNoticeShiftLeft, topLeft.y() + kNoticeTop);
    m_pToast->showTip(true);
}

// ---- File actions ----

QString QExportReportWidget::CopyFileToFreeName(QString sSrcPath)
{
    return ReportFiles::CopyFileToFreeName(sSrcPath);
}

void QExportReportWidget::RefreshShownTab()
{
    const int nPage = ui->stackedWidgetExportReport->currentIndex();
    if (nPage == ReportListPage)
        on_btnByReport_clicked();
    else if (nPage == TemplateListPage)
        on_btnByTemplate_clicked();
}

void QExportReportWidget::slot_copyFile()
{
    qDebug() << "slot_copyFile";
    const ReportFileRecord* pRecord = CurrentRecord();
    if (!pRecord)
        return;
    // The file and its cover under one number, free for both.
    const ReportFiles::CopyWithCover copy = ReportFiles::CopyFileAndCover(pRecord->sPath);
    if (copy.sPath.isEmpty()) {
        ShowNotice(tr("复制失败"), ToastTip::FailureTip);
        return;
    }
    qDebug() << "Copied file path:" << copy.sPath;
    // A copy without the cover its source has shows no picture in its tile: that is no success.
    if (copy.bCoverFailed) {
        qDebug() << "Copied cover image path faile";
        ShowNotice(tr("已复制，但未能复制封面图片"), ToastTip::FailureTip);
    } else {
        ShowNotice(tr("复制成功"), ToastTip::SuccessTip);
    }
    // Last, because it fills the records anew and pRecord may not outlive that. The listing taken
    // here already holds the copy, so the folder's own report of it finds nothing new.
    RefreshShownTab();
}

void QExportReportWidget::slot_openFolder()
{
    qDebug() << "slot_openFolder";
    const ReportFileRecord* pRecord = CurrentRecord();
    if (!pRecord)
        return;
    if (!QFileInfo::exists(pRecord->sPath)) {
        qWarning() << "File does not exist:" << pRecord->sPath;
        return;
    }
    // The callback keeps its own copy of the path, because the record may be gone from the list by
    // the time it runs.
    const QString sPath = pRecord->sPath;
    FileManager::Current().ShowItem(QFileInfo(sPath).absoluteFilePath(), this, [this, sPath](bool bShown) {
        if (bShown)
            return;
        qWarning() << "No file manager could show:" << sPath;
        ShowNotice(tr("未找到文件管理器，无法打开文件夹"), ToastTip::FailureTip);
    });
}

void QExportReportWidget::slot_renameFile()
{
    qDebug() << "slot_renameFile";
    if (!CurrentRecord())
        return;
    auto* pBox = new QTipMessageBoxByER(this);
    pBox->SetMessageBoxType(QTipMessageBoxByER::RenameType, CurrentRecord()->sBaseName);
    pBox->SetFileSuffix(CurrentRecord()->sSuffix);
    const int nResult = ExecBox(pBox);
    const QString sNewName = pBox->GetRenameText();
    delete pBox;
    // The box's run may have changed the list: the record is looked up again.
    ReportFileRecord* pRecord = CurrentRecord();
    if (nResult != QDialog::Accepted || sNewName.isEmpty() || !pRecord)
        return;
    // The record being renamed is among those compared, so confirming the unchanged name is
    // answered as a name in use.
    for (const ReportFileRecord& other : qAsConst(m_pFiller->Records())) {
        if (other.sBaseName == sNewName) {
            ShowNotice(tr("这个名称已被使用"), ToastTip::FailureTip);
            return;
        }
    }
    if (!pRecord->pTile)
        return;

    // Both texts go into one arg call, which replaces them in a single pass. With chained calls, a
    // typed name such as a%2b would have its %2 replaced by the suffix.
    const QString sNewFileName = QString("%1.%2").arg(sNewName, pRecord->sSuffix);
    const QString sNewPath = QFileInfo(pRecord->sPath).dir().filePath(sNewFileName);
    // The list leaves out what is no report (a link among them, even one that leads nowhere): the names on disk of
    // the report and of its cover decide too.
    if (FreeFileName::IsHeld(sNewPath) || FreeFileName::IsHeld(ReportFiles::CoverPath(sNewPath))) {
        ShowNotice(tr("这个名称已被使用"), ToastTip::FailureTip);
        return;
    }
    // Nothing locks a file here: an editor holding it would write it back under its old name when it saves.
    const int nRenamed = IsHeldByEditor(pRecord->sPath) ? QDocumentWidget::RenameFailed
                                                        : QDocumentWidget::RenameFile(pRecord->sPath, sNewPath);
    switch (nRenamed) {
    case QDocumentWidget::RenameDone: {
        // Both cover paths are worked out before the record's path is overwritten; afterwards the
        // old cover could no longer be found from it.
        const QString sOldCover = ReportFiles::CoverPath(pRecord->sPath);
        const QString sNewCover = ReportFiles::CoverPath(sNewPath);
        pRecord->sBaseName = ReportFiles::DocumentName(sNewFileName);
        pRecord->sFileName = sNewFileName;
        pRecord->sPath = sNewPath;
        // Record and tile are changed in place under the same key, so the new name is seen at once
        // and the tile stays chosen until the folder is listed again.
        pRecord->pTile->SetFileName(pRecord->sBaseName);
        // The result is logged and nothing more: a report without a cover, or one whose cover
        // cannot be renamed, still counts as renamed.
        const int nCoverResult = QDocumentWidget::RenameFile(sOldCover, sNewCover);
        qDebug() << "Cover image renamed from:" << sOldCover << " to:" << sNewCover << " ret:" << nCoverResult;
        ShowNotice(tr("文件重命名成功"), ToastTip::SuccessTip);
        break;
    }
    case QDocumentWidget::RenameFailed:
        ShowNotice(tr("请退出报告编辑器再进行重命名"), ToastTip::FailureTip);
        break;
    default:
        ShowNotice(tr("文件路径不存在，请刷新列表"), ToastTip::FailureTip);
        break;
    }
}

void QExportReportWidget::slot_deleteFile()
{
    qDebug() << "slot_deleteFile";
    if (!CurrentRecord())
        return;
    auto* pBox = new QTipMessageBoxByER(this);
    pBox->SetMessageBoxType(QTipMessageBoxByER::DeleteType,
                            tr("是否删除“%1”？删除后可在回收站找回").arg(CurrentRecord()->sBaseName));
    const int nResult = ExecBox(pBox);
    delete pBox;
    ReportFileRecord* pRecord = CurrentRecord();
    if (nResult != QDialog::Accepted || !pRecord)
        return;

    // Read once, before the move: the branches below must tell a file that could not be moved from
    // one that was already missing, and after a successful move the path no longer exists.
    const bool bExists = QFileInfo::exists(pRecord->sPath);
    // An editor holding the file would bring it back when it saves.
    const bool bHeld = IsHeldByEditor(pRecord->sPath);
    QString sError = bHeld ? QStringLiteral("the file is open in a report editor") : QString();
    if (bExists && !bHeld && DesktopTrash::MoveToTrash(pRecord->sPath, &sError)) {
        qDebug() << QString("File: %1  moved to trash successfully.").arg(pRecord->sPath);
        // The list is fetched from the item before the item is deleted, and the tile is detached
        // first. Deleting the item takes its row out of the list.
        QListWidget* pList = pRecord->pItem->listWidget();
        pList->setItemWidget(pRecord->pItem, nullptr);
        delete pRecord->pItem;
        const QString sCover = ReportFiles::CoverPath(pRecord->sPath);
        if (QFileInfo::exists(sCover) && DesktopTrash::MoveToTrash(sCover))
            qDebug() << QString("Cover image: %1  moved to trash successfully.").arg(sCover);
        // The record goes last, since the path of the cover is derived from it. A cover that
        // cannot be moved does not undo the deletion of the report.
        m_pFiller->Records().remove(m_nCurrentRecord);
        ShowNotice(tr("删除成功"), ToastTip::SuccessTip);
    } else if (bExists) {
        qDebug() << "删除文件失败，原因：" << sError;
        qDebug() << QString("File: %1  ,Failed to move file to trash, %2.").arg(pRecord->sPath, sError);
        ShowNotice(tr("删除失败，%1").arg(tr("文件正在编辑，请将文件移出报告编辑器后再删除")), ToastTip::FailureTip);
    } else {
        qDebug() << "File does not exist.";
        ShowNotice(tr("删除失败，%1").arg(tr("文件路径不存在，请刷新列表")), ToastTip::FailureTip);
    }
    m_pFiller->RecountItems();
    m_nCurrentRecord = -1;
    // No record is current any more: no tile may look chosen (the list moves its selection to the next one), and
    // Edit has nothing to open.
    ReportFileType eKind;
    if (ShownKind(eKind)) {
        ListOf(eKind)->clearSelection();
        (eKind == ReportFileKind ? ui->btnEditReport : ui->btnEditTemplate)->setEnabled(false);
    }
    // After the last file the page changes to the empty one of the same kind directly, without
    // waiting for the folder to be listed again.
    if (m_pFiller->Records().isEmpty()) {
        QStackedWidget* pPages = ui->stackedWidgetExportReport;
        if (pPages->currentIndex() == ReportListPage)
            pPages->setCurrentIndex(NoReportPage);
        else if (pPages->currentIndex() == TemplateListPage)
            pPages->setCurrentIndex(NoTemplatePage);
    }
}

// ---- Events ----

void QExportReportWidget::changeEvent(QEvent* pEvent)
{
    // This renews the texts of the form; the file menu and the tiles handle the language change in
    // their own changeEvent.
    if (pEvent->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    QWidget::changeEvent(pEvent);
}

void QExportReportWidget::showEvent(QShowEvent* pEvent)
{
    qDebug() << "showEvent";
    // The widget already counts as visible here, so the SelectTab below gets a real folder to
    // follow. After a minimised window is restored the watch is still running, and the list with
    // its selection is left as it was.
    QWidget::showEvent(pEvent);
    // What changed in the folder while the page was hidden is listed now, and it is followed from now on.
    if (!m_pFolderWatch->IsWatching())
        SelectTab(ChosenKind());
    // The stored text is emptied as it is taken, so the notice appears once and not on every later
    // show.
    if (!m_sNoticeWhenShown.isEmpty())
        ShowNotice(std::exchange(m_sNoticeWhenShown, QString()), ToastTip::FailureTip);
}

void QExportReportWidget::hideEvent(QHideEvent* pEvent)
{
    // Another page is shown (a minimised window hides its pages spontaneously, and keeps its notices).
    if (!pEvent->spontaneous())
        m_pToast->slot_dialogHide();
    QWidget::hideEvent(pEvent);
    // A hidden page follows nothing; it lists its folder anew when it shows.
    if (!pEvent->spontaneous()) {
        m_pFolderWatch->Watch(QString());
        // A listing still pending is dropped, since the next showEvent finds the watch stopped and
        // lists the folder anyway.
        m_pFolderSettle->stop();
    }
}

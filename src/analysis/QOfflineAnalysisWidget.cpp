/*
 * Runs the offline analysis page: lists of imported photos and videos, a main pane, an optional
 * comparison pane, temperature lists and the isotherm ruler. Imports become list entries in
 * batches, and tiles are built near the visible rows. Clicks, keys and tab changes end in
 * LoadPhotoItem or LoadVideoItem, which fill the pane and update the list's nCurRow, the row the
 * mark is held to. Steps that would drop unsaved work on the shown photo first pass
 * MayLeaveShownPhoto. Because questions and key waits run event loops, try-locks and flags refuse
 * a second step meanwhile.
 */
#include "QOfflineAnalysisWidget.h"

#include "ui_QOfflineAnalysisWidget.h"

#include "AppLog.h"
#include "AskingStep.h"
#include "FreeFileName.h"
#include "ItemJson.h"
#include "KeptIcons.h"
#include "LibraryFiles.h"
#include "MaskLayerDialog.h"
#include "PublicDefsData.h"
#include "Q3DAnalysisDialog.h"
#include "QCameraGraphicsView.h"
#include "QFileItemWidget.h"
#include "QFullScreenShow.h"
#include "QIsothermalRulerWidget.h"
#include "QTemplateSelectDialog.h"
#include "QTempValueWidget.h"
#include "QTipMessageBoxByER.h"
#include "QVideoViewWidget.h"
#include "PhotoReadingNotice.h"
#include "RotateMirrorSteps.h"
#include "SharpPicture.h"
#include "TempDataCsvFile.h"
#include "TempGrid.h"
#include "TempPixelRule.h"
#include "TipMessageBox.h"
#include "ToastTip.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QIcon>
#include <QKeyEvent>
#include <QListWidget>
#include <QScreen>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTimer>

#include <functional>
#include <mutex>
#include <vector>

using namespace PublicDefsData;

namespace {

// Pages of the page's stacked widgets.
enum FilePage { PagePhotoList = 0, PageVideoList = 1, PageNoPhoto = 2, PageNoVideo = 3 };
enum AnalysisPage { PageNoFile = 0, PageAnalysis = 1 };
enum OffineViewPage { PageOffineView = 0 };
// Pages of a view pane's picture area.
enum PanePage { PanePhotoInvite = 0, PaneCamera = 1, PaneVideo = 2 };

// Video buttons of the pane's player bar.
enum PlayButtons { PlayNone = 0, PlayNextOnly = 1, PlayBoth = 2, PlayPreviousOnly = 3 };

constexpr int kPhotoViewWidth = 288;
constexpr int kPhotoViewHeight = 384;
constexpr int kVideoViewWidth = 240;
constexpr int kVideoViewHeight = 320;
constexpr int kTileSide = 268;
// Tiles built around the top row of the viewport when the list scrolls: rows top - 3 to top + 2.
constexpr int kTilesAboveTop = 3;
constexpr int kTilesBelowTop = 2;
// A list keeps the tiles of the rows within this many of those on screen; farther ones are let go, and built again
// when they come near. So a list that grows with every Analyse costs the tiles about the screen, not one an entry.
constexpr int kTilesKeptAroundView = 10;

// Nothing is at the name any more, not even a link: the file was deleted or moved away.
bool IsGone(const QString& sPath)
{
    const QFileInfo file(sPath);
    // QFileInfo::exists follows a link, so a link whose target is missing reads as not existing.
    // The second test keeps such a name counted as taken, and SaveShownPhoto then does not treat
    // the photo as deleted.
    return !file.exists() && !file.isSymLink();
}

constexpr int kZoomIn = 0;
constexpr int kZoomOut = 1;

// Notices sit this far below the top of what they are centred over.
constexpr int kNoticeTop = 83;
constexpr int kExportNoticeTop = 47;
constexpr int kExportNoticeShift = 40;
// The mask over the main window reaches this far above the page host, over the tool bar.
constexpr int kMaskTopReach = 72;

const char* const kIconDelete = ":/icon/image/icon/delete.png";
const char* const kIconDeleteProhibit = ":/icon/image/icon/delete-prohibit.png";

const char* const kSaveAsDeviceTypes[] = {"VX340", "VX350"};

// Lets the layouts take their new geometry before a title is shortened to the width it gets. Only the layout
// requests are handled: a queued step (a list's last-row selection, a batch) never runs inside the caller.
void SettleLayouts()
{
    // A null receiver means the requests of all widgets are handled, while the event type keeps
    // everything else in the queue. Titles set right after this call are measured against the new
    // widths.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
}

// Whether a photo can be read whole, without touching any pane.
bool IsReadablePhoto(const QString& sPath)
{
    if (sPath.isEmpty())
        return false;
    QImage image;
    // The parser writes through a raw pointer, so the buffer gets its full size first. Image,
    // plane and texts are thrown away: the pane parses the file again when it loads it, which
    // costs a second read but lets the caller refuse a bad file before it has changed anything.
    std::vector<uint8_t> plane(ThermalPhotoFile::kTempDataSize);
    QString sItemJson;
    PhotoParamInfo info;
    return ThermalPhotoFile::ParsePhotoFile(sPath, image, plane.data(), sItemJson, info);
}

void LogUnreadablePhoto(const QString& sPath)
{
    qDebug() << "photo cannot be read:" << sPath;
    LOG_ERROR(QStringLiteral("photo cannot be read: %1").arg(sPath));
}

// Gathers what TempGrid::Read needs from a pane, so that the 3D view and the CSV export read the
// grid with the same correction, turn, mirroring and unit. The turn of the frame and the turn made
// by the user stay separate values. The plane pointer can be null for a pane without temperature
// data, and the 3D view tests for that.
TempGrid::Source PaneGridSource(QVideoViewWidget* pPane)
{
    const QCameraGraphicsView* pView = pPane->GetCameraGraphicsView();
    TempGrid::Source source;
    source.pTempData = pPane->GetTempData();
    source.nDeviceType = pView->GetDeviceType();
    source.pCorrectTemp = pView->GetCorrectTemp();
    source.nFrameRotate = pPane->GetFrameRotate();
    source.nRotate = pView->GetRotate();
    source.nMirror = pView->GetMirror();
    source.nTempUnit = g_nTemperatureUnitId;
    return source;
}

} // namespace

QOfflineAnalysisWidget::QOfflineAnalysisWidget(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::QOfflineAnalysisWidget)
{
    // Builds and translates the form and connects the four on_ button slots by name.
    ui->setupUi(this);
    SharpPicture::ShowNamedPictures(this);
    setAttribute(Qt::WA_StyledBackground);
    // The two list records get their widgets here, before InitFileLists, which sets up both lists
    // through these pointers. From here on most code works on a FileList and needs bIsVideo only
    // where photos and videos differ.
    m_photo.pList = ui->listWidgetPhotoFileByOffine;
    m_video.pList = ui->listWidgetVideoFileByOffine;
    m_video.bIsVideo = true;
    m_video.nBatchSize = kVideoBatch;

    InitFileLists();
    InitViews();
    ShowNoFilePage(false);
    m_pAskStep = new AskingStep(this);
}

QOfflineAnalysisWidget::~QOfflineAnalysisWidget()
{
    delete m_pToastTip;
    m_pToastTip = nullptr;
    // The temperature lists are the panes' receivers: they go first.
    delete m_pTempValueWidget;
    delete m_pContrastTempValueWidget;
    delete m_pVideoView;
    m_pVideoView = nullptr;
    // While no comparison is open this pane has no parent (TakeContrastViewOut and
    // slot_closeVideoView take it out), so Qt's deletion of children would not reach it.
    delete m_pContrastView;
    m_pContrastView = nullptr;
    delete ui;
}

// ---- Construction ---------------------------------------------------------------------------------------------

void QOfflineAnalysisWidget::InitFileLists()
{
    // The page starts on the photo tab. The button of the tab on screen is the disabled one, a
    // rule ShowTab keeps up later.
    ui->linePhotoFileByOffine->show();
    ui->lineVideoFileByOffine->hide();
    ui->btnPhotoFileByOffine->setEnabled(false);
    ui->stackedWidgetFileByOffine->setCurrentIndex(PageNoPhoto);
    ui->btnDeleteFileItem->hide();
    for (QListWidget* pList : {m_photo.pList, m_video.pList}) {
        pList->setViewMode(QListView::IconMode);
        pList->setIconSize(QSize(kTileSide, kTileSide));
        pList->setResizeMode(QListView::Adjust);
        pList->setMovement(QListView::Static);
        pList->setFlow(QListView::LeftToRight);
        pList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        pList->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    }
    connect(m_photo.pList->verticalScrollBar(), &QScrollBar::valueChanged, this,
            &QOfflineAnalysisWidget::slot_photoFileItemLoadingByScrollBar);
    connect(m_video.pList->verticalScrollBar(), &QScrollBar::valueChanged, this,
            &QOfflineAnalysisWidget::slot_videoFileItemLoadingByScrollBar);
    connect(m_photo.pList, &QListWidget::itemClicked, this,
            &QOfflineAnalysisWidget::slot_listWidgetPhotoFileByOffine_itemClicked);
    connect(m_video.pList, &QListWidget::itemClicked, this,
            &QOfflineAnalysisWidget::slot_listWidgetVideoFileByOffine_itemClicked);
    // An item view gets its keys on the list widget itself but its mouse events on the viewport,
    // so both need the filter. eventFilter tells them apart by the watched object.
    for (QListWidget* pList : {m_photo.pList, m_video.pList}) {
        pList->installEventFilter(this);
        // The page takes the mouse of each list: see ClickListByMouse.
        pList->viewport()->installEventFilter(this);
    }
}

// Runs once, from the constructor. The null tests guard the creation of the widgets but not the
// connections below, so a second run would deliver each of these signals twice.
void QOfflineAnalysisWidget::InitViews()
{
    QIsothermalRulerWidget* pRuler = ui->widgetIsothermalRulerByOffine;
    if (!m_pVideoView) {
        m_pVideoView = new QVideoViewWidget(0, true, true);
        m_pVideoView->SetCloseBtnVisible(false);
        ui->gridLayoutOffineViewGV->addWidget(m_pVideoView, 0, 0);
        m_pVideoView->SetPlayerVisible(false);
        m_pVideoView->GetStackedWidget()->setCurrentIndex(PaneCamera);
        m_pVideoView->GetCameraGraphicsView()->SetViewSize(kPhotoViewWidth, kPhotoViewHeight, 0, 0);
        m_pVideoView->GetVideoGraphicsView()->SetViewSize(kVideoViewWidth, kVideoViewHeight, 0, 0);
    }
    if (!m_pContrastView) {
        // The comparison pane is created up front but not put into the grid;
        // slot_btnOfflineContrast adds it when the comparison is opened. Its signals and its
        // temperature list can therefore be connected here, one time, and other code can use the
        // pointer whether the comparison is open or not.
        m_pContrastView = new QVideoViewWidget(1, true, false);
        m_pContrastView->SetTitle(tr("对比分析"));
        m_pContrastView->SetFullScreenBtnVisible(false);
        m_pContrastView->SetPlayerVisible(false);
        m_pContrastView->GetStackedWidget()->setCurrentIndex(PanePhotoInvite);
        m_pContrastView->GetCameraGraphicsView()->SetViewSize(kPhotoViewWidth, kPhotoViewHeight, 0, 0);
    }
    ui->saOffineTempValueShow->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    if (!m_pTempValueWidget) {
        m_pTempValueWidget = new QTempValueWidget(nullptr, false);
        ui->verticalLayoutTempValueShowByOffine->addWidget(m_pTempValueWidget);
    }
    if (!m_pContrastTempValueWidget) {
        m_pContrastTempValueWidget = new QTempValueWidget(nullptr, true);
        ui->verticalLayoutTempValueShowByOffine->addWidget(m_pContrastTempValueWidget);
        m_pContrastTempValueWidget->hide();
    }
    ui->verticalLayoutTempValueShowByOffine->addStretch();
    ui->btnDeleteTVItemByOffine->setEnabled(false);
    if (!m_pToastTip)
        m_pToastTip = new ToastTip(this);
    ui->labelOffineTempValShowTitle->setText(AreaTitle());
    pRuler->InstallMarkerEventFilter();

    QVideoViewWidget* pMain = m_pVideoView;
    QVideoViewWidget* pContrast = m_pContrastView;
    connect(pMain, &QVideoViewWidget::signal_setOtherStopDrawPolygon, this,
            &QOfflineAnalysisWidget::slot_setOtherStopDrawPolygon);
    connect(pMain, &QVideoViewWidget::signal_scaleLeft, this, &QOfflineAnalysisWidget::slot_scaleLeft);
    connect(pMain, &QVideoViewWidget::signal_scaleRight, this, &QOfflineAnalysisWidget::slot_scaleRight);
    connect(pMain, &QVideoViewWidget::signal_fullScreen, this, &QOfflineAnalysisWidget::slot_fullScreenByVideo);
    connect(pMain, &QVideoViewWidget::signal_setMove, this, &QOfflineAnalysisWidget::slot_setMoveByOffline);
    connect(pMain, &QVideoViewWidget::signal_playPrevious, this, &QOfflineAnalysisWidget::slot_playPrevious);
    connect(pMain, &QVideoViewWidget::signal_playNext, this, &QOfflineAnalysisWidget::slot_playNext);
    connect(pMain, &QVideoViewWidget::signal_playFinish, this, &QOfflineAnalysisWidget::slot_playFinish);
    connect(pMain, &QVideoViewWidget::signal_setRulerByPhotoData, pRuler,
            &QIsothermalRulerWidget::slot_setRulerByPhotoData);
    connect(pMain, &QVideoViewWidget::signal_setIsothermalRuler, pRuler,
            &QIsothermalRulerWidget::slot_setRulerTempValue);
    connect(pRuler, &QIsothermalRulerWidget::signal_setTempValueFromRuler, this,
            &QOfflineAnalysisWidget::slot_setTempValueFromRuler);
    connect(pMain, &QVideoViewWidget::signal_setRulerLockStutasByPhotoData, this,
            &QOfflineAnalysisWidget::slot_setRulerLockStutasByPhotoData);
    connect(pContrast, &QVideoViewWidget::signal_setOtherStopDrawPolygon, this,
            &QOfflineAnalysisWidget::slot_setOtherStopDrawPolygonByContrast);
    connect(pContrast, &QVideoViewWidget::signal_scaleLeft, this, &QOfflineAnalysisWidget::slot_scaleLeft);
    connect(pContrast, &QVideoViewWidget::signal_scaleRight, this, &QOfflineAnalysisWidget::slot_scaleRight);
    connect(pContrast, &QVideoViewWidget::signal_closeVideoView, this, &QOfflineAnalysisWidget::slot_closeVideoView);
    connect(pContrast, &QVideoViewWidget::signal_setMove, this, &QOfflineAnalysisWidget::slot_setMoveByOffline);
    connect(pContrast, &QVideoViewWidget::signal_setSelectPhoto, this, &QOfflineAnalysisWidget::slot_setSelectPhoto);
    ConnectTempValueWidget(m_pTempValueWidget, pMain);
    ConnectTempValueWidget(m_pContrastTempValueWidget, pContrast);
    // Queued, so the ruler follows the move after the emitting slot has returned. slot_scaleLeft
    // and slot_scaleRight emit this signal right after changing a column's width.
    connect(this, &QOfflineAnalysisWidget::signal_moveApp, pRuler, &QIsothermalRulerWidget::slot_moveApp,
            Qt::QueuedConnection);
    connect(pRuler, &QIsothermalRulerWidget::signal_setRulerByKeyBoard, this,
            &QOfflineAnalysisWidget::slot_setRulerByKeyBoard);
    // The band is not part of ShownPhotoState, so a change of it has to be reported separately to
    // count as work on the photo. This signal is used for that, not signal_setTempValueFromRuler,
    // which carries the band's values to the panes.
    connect(pRuler, &QIsothermalRulerWidget::signal_bandChangedByUser, this, [this] { m_photoChanges.BandChanged(); });
}

// Both temperature lists are wired the same way, each to its own pane. They share the delete
// button: one press sends signal_deleteTVItem to both lists, and a change of ticks in either makes
// slot_setDeleteBtnEnabled look at both again.
void QOfflineAnalysisWidget::ConnectTempValueWidget(QTempValueWidget* pList, QVideoViewWidget* pPane)
{
    connect(this, &QOfflineAnalysisWidget::signal_deleteTVItem, pList, &QTempValueWidget::slot_removeTempValueItem);
    connect(pList, &QTempValueWidget::signal_setDeleteBtnEnabled, this,
            &QOfflineAnalysisWidget::slot_setDeleteBtnEnabled);
    pList->ConnectToPane(pPane);
}

// ---- Titles and notices ---------------------------------------------------------------------------------------

QString QOfflineAnalysisWidget::UnitString() const { return TemperatureUnitMap.value(g_nTemperatureUnitId); }

QString QOfflineAnalysisWidget::AreaTitle() const { return tr("区域温度 %1").arg(UnitString()); }

QString QOfflineAnalysisWidget::ContrastAreaTitle() const
{
    return tr("区域温度 %1(%2)").arg(UnitString(), m_sContrastName);
}

void QOfflineAnalysisWidget::UpdateUnitTitles()
{
    ui->labelOffineTempValShowTitle->setText(AreaTitle());
    m_pContrastTempValueWidget->SetTitle(ContrastAreaTitle());
}

// The panes shorten a title to the width they have when it is set, so the full names are handed
// over again whenever that width may have changed. The comparison pane gets a file name only once
// a photo is loaded in it; before that it keeps its general title.
void QOfflineAnalysisWidget::RetitlePanes()
{
    if (IsPhotoTab()) {
        m_pVideoView->SetTitle(m_curPhotoFile.name);
        if (m_bIsContrastOpen && m_bIsContrastLoaded)
            m_pContrastView->SetTitle(m_sContrastName);
    } else {
        m_pVideoView->SetTitle(m_curVideoFile.name);
    }
}

// Centres the notice over the space between the file column on the left and the temperature list
// and ruler on the right. With a page 1600 wide, a left column of 260, a list of 300, a ruler of
// 100 and a notice 200 wide, nCentre is 470 and the notice starts 260 + 370 = 630 from the page's
// left edge. The text is set first, as the notice's width enters the sum.
void QOfflineAnalysisWidget::PlaceNoticeOverFileView(const QString& sText)
{
    m_pToastTip->setTipMessage(sText, ToastTip::PlainTip);
    const QPoint posPage = mapToGlobal(QPoint(0, 0));
    const int nLeft = ui->widgetOffineFileTitleMenu->width();
    const int nCentre = (width() - nLeft - ui->widgetTemperatureValueByOffine->width() -
                         ui->widgetIsothermalRulerByOffine->width()) /
                        2;
    m_pToastTip->move(posPage.x() + nLeft + (nCentre - m_pToastTip->width() / 2), posPage.y() + kNoticeTop);
    m_pToastTip->showTip(false);
}

void QOfflineAnalysisWidget::TellPhotoFindings(const QVideoViewWidget* pPane)
{
    // Readings that cannot be measurements, and whatever changes what the readings are taken from: a value the check
    // replaced (the model too), or one that could not be read.
    const QString sText = PhotoReadingNotice::Text(pPane->GetPhotoFindings());
    if (!sText.isEmpty())
        PlaceNoticeOverPane(sText);
}

// Placed over the main pane even when the text concerns the comparison photo. slot_moveApp repeats
// this sum to keep the notice over the pane when the window moves.
void QOfflineAnalysisWidget::PlaceNoticeOverPane(const QString& sText)
{
    m_pToastTip->setTipMessage(sText, ToastTip::PlainTip);
    const QPoint posPane = m_pVideoView->mapToGlobal(QPoint(0, 0));
    m_pToastTip->move(posPane.x() + m_pVideoView->width() / 2 - m_pToastTip->width() / 2, posPane.y() + kNoticeTop);
    m_pToastTip->showTip(true);
}

// ---- Taking files from the library ----------------------------------------------------------------------------

bool QOfflineAnalysisWidget::IsListed(const FileList& list, const QString& sPath) const
{
    // Listed, or waiting in the pending lists of an import still being listed.
    if (FindRecord(list, sPath) >= 0)
        return true;
    // The search starts at nBatchPos because earlier paths have already become entries, which
    // FindRecord covers. With 50 paths of which 20 are listed, positions 20 to 49 are searched. An
    // entry that was listed and then removed is thus not found here, and its file can be imported
    // again.
    return list.listPath.indexOf(sPath, list.nBatchPos) >= 0;
}

// Returns the entry's key in mapFile, not its row, or -1 if no entry has the path. Paths are
// compared as plain text, so callers pass them through LibraryFiles::ComparablePath, the form in
// which the records hold them.
int QOfflineAnalysisWidget::FindRecord(const FileList& list, const QString& sPath) const
{
    for (auto it = list.mapFile.cbegin(); it != list.mapFile.cend(); ++it) {
        if (it->path == sPath)
            return it.key();
    }
    return -1;
}

void QOfflineAnalysisWidget::slot_setSelectFileByOfflineAnalysis(QStringList listFilePath, QStringList listFileName)
{
    // slot_setSelectPhoto sets this flag before the library is asked for a file, so the next
    // choice goes to the comparison pane instead of the lists. It is cleared before the load: one
    // request covers one choice, whether the photo can be read or not.
    if (m_bIsSelectContrast) {
        m_bIsSelectContrast = false;
        LoadContrastFile(listFilePath, listFileName);
        return;
    }
    QStringList listNewPhotoPath, listNewPhotoName, listNewVideoPath, listNewVideoName;
    // Path and name belong together by position; if the lists differ in length, the surplus
    // entries are left out. Files that are neither photo nor video by name are skipped too, and an
    // import made up of such files ends in the "no new file" notice.
    const int nFiles = qMin(listFilePath.size(), listFileName.size());
    for (int i = 0; i < nFiles; ++i) {
        const QString& sName = listFileName.at(i);
        const QString sPath = LibraryFiles::ComparablePath(listFilePath.at(i));
        if (LibraryFiles::IsPhotoName(sName)) {
            // Two tests for duplicates: the first finds files already listed or waiting from an
            // earlier import, the second finds a path that occurs twice in this one.
            if (!IsListed(m_photo, sPath) && !listNewPhotoPath.contains(sPath)) {
                listNewPhotoPath << sPath;
                listNewPhotoName << sName;
            }
        } else if (LibraryFiles::IsVideoName(sName)) {
            if (!IsListed(m_video, sPath) && !listNewVideoPath.contains(sPath)) {
                listNewVideoPath << sPath;
                listNewVideoName << sName;
            }
        }
    }

    const bool bNewVideos = !listNewVideoPath.isEmpty();
    const bool bNewPhotos = !listNewPhotoPath.isEmpty();
    if (bNewVideos) {
        ui->btnDeleteFileItem->show();
        TakeFiles(m_video, listNewVideoPath, listNewVideoName);
        // Videos have no comparison, and the list selects its last new video shortly, so an open
        // comparison is closed here already.
        if (m_bIsContrastOpen)
            slot_closeVideoView();
    } else if (IsPhotoTab() && m_photo.pList->count() == 0) {
        // The photo tab is on screen without entries. Entering it again puts the page into its
        // empty state; if this import brings photos, the lines below switch to the list and the
        // selection of the last row replaces that state.
        on_btnPhotoFileByOffine_clicked();
        ui->btnDeleteFileItem->hide();
    }
    if (bNewPhotos) {
        ui->btnDeleteFileItem->show();
        ui->stackedWidgetFileByOffine->setCurrentIndex(PagePhotoList);
        TakeFiles(m_photo, listNewPhotoPath, listNewPhotoName);
    } else if (!bNewVideos && IsPhotoTab() && m_photo.pList->count() == 0) {
        ui->btnDeleteFileItem->hide();
        ui->stackedWidgetFileByOffine->setCurrentIndex(PageNoPhoto);
    }
    if (bNewPhotos || bNewVideos) {
        updateGeometry();
        PlaceNoticeOverFileView(tr("导入文件成功"));
    } else {
        PlaceNoticeOverFileView(tr("没有新文件导入"));
    }
}

// Files arrive here already filtered for duplicates. At least one path is expected, as the caller
// tests: the first batch is listed before this returns, and the last batch schedules the selection
// of the list's last row.
void QOfflineAnalysisWidget::TakeFiles(FileList& list, const QStringList& listPath, const QStringList& listName)
{
    // An import that arrives while an earlier one is still being listed joins its pending entries; the batch
    // already scheduled lists them.
    if (list.nBatchPos < list.listPath.size()) {
        list.listPath += listPath;
        list.listName += listName;
        return;
    }
    // The earlier import is fully listed, so its paths are no longer needed: its entries live in
    // mapFile. Position and lists have to be reset together, since nBatchPos tells which paths are
    // still waiting.
    list.listPath = listPath;
    list.listName = listName;
    list.nBatchPos = 0;
    LoadNextBatch(list);
}

void QOfflineAnalysisWidget::slot_loadingPhotoFileNextBatch() { LoadNextBatch(m_photo); }

void QOfflineAnalysisWidget::slot_loadingVideoFileNextBatch() { LoadNextBatch(m_video); }

// Turns up to nBatchSize waiting paths into list entries, then returns to the event loop and
// continues from a zero timer, so a long import does not block the window. With a batch size of
// 10, 25 files come in as 10, 10 and 5. Entries start without a tile but with the tile's size as
// their hint, so the list can lay them out and scroll over them correctly before their tiles
// exist.
void QOfflineAnalysisWidget::LoadNextBatch(FileList& list)
{
    for (int n = 0; n < list.nBatchSize && list.nBatchPos < list.listPath.size(); ++n) {
        auto* pItem = new QListWidgetItem;
        pItem->setSizeHint(QSize(kTileSide, kTileSide));
        list.pList->addItem(pItem);
        OfflineFileRecord record;
        // The key is stored in the record as well, and the tile carries it, which leads from an
        // item back to its record. Keys are counted up and not reused after a removal, so a key
        // kept across a question or a timer cannot end up naming a different file.
        record.index = list.nKey;
        record.path = list.listPath.at(list.nBatchPos);
        record.name = list.listName.value(list.nBatchPos);
        record.isVideo = list.bIsVideo;
        record.item = pItem;
        list.mapFile.insert(list.nKey, record);
        ++list.nKey;
        ++list.nFileCount;
        ++list.nBatchPos;
    }
    // More paths are waiting, including those TakeFiles appended meanwhile. The slots exist per
    // list so that the timer can call the right one. The tiles and the selection below wait for
    // the last batch.
    if (list.listPath.size() > list.nBatchPos) {
        QTimer::singleShot(0, this, list.bIsVideo ? &QOfflineAnalysisWidget::slot_loadingVideoFileNextBatch
                                                  : &QOfflineAnalysisWidget::slot_loadingPhotoFileNextBatch);
        return;
    }
    if (list.pList->count() > 0) {
        // The last entries of this import (earlier entries keep or let go their tiles by where they are).
        const int nFirstNew = list.nKey - static_cast<int>(list.listPath.size());
        // nKey is one past the newest key. If it stands at 45 after an import of 5 files, the
        // first new key is 40, and the loop starts at 40 or at 45 - kTilesAfterImport, whichever
        // is larger. Keys are looked up with find because entries may have been removed between
        // two batches.
        for (int nKey = qMax(list.nKey - kTilesAfterImport, nFirstNew); nKey < list.nKey; ++nKey) {
            auto it = list.mapFile.find(nKey);
            if (nKey >= 0 && it != list.mapFile.end() && !it->tileBuilt)
                BuildTile(list, *it);
        }
    }
    // Deferred until control is back in the event loop. The reference stays valid because both
    // lists are members of the page, and the page as context object cancels the call if it is
    // destroyed first.
    QTimer::singleShot(0, this, [this, &list] { SelectLastRow(list); });
}

// The list takes the tile over with setItemWidget and removes it with the entry. tileBuilt must
// follow each setItemWidget and removeItemWidget, since the scroll handling decides by it what to
// build and what to let go.
void QOfflineAnalysisWidget::BuildTile(FileList& list, OfflineFileRecord& record)
{
    auto* pTile = new QFileItemWidget(list.pList);
    pTile->SetFileItem(record.index, record.name, record.path, list.bIsVideo);
    list.pList->setItemWidget(record.item, pTile);
    record.tileBuilt = true;
}

void QOfflineAnalysisWidget::slot_photoFileItemLoadingByScrollBar(int nValue)
{
    Q_UNUSED(nValue)
    BuildTilesAroundTop(m_photo);
}

void QOfflineAnalysisWidget::slot_videoFileItemLoadingByScrollBar(int nValue)
{
    Q_UNUSED(nValue)
    BuildTilesAroundTop(m_video);
}

// Works from the entry at the viewport's top left corner; an empty list has none and is left
// alone. With entry 10 there, rows 7 to 12 get their tiles if they lack them. The item is searched
// for in the map since records are keyed by import order, which after removals no longer matches
// the row.
void QOfflineAnalysisWidget::BuildTilesAroundTop(FileList& list)
{
    QListWidgetItem* pTop = list.pList->itemAt(list.pList->viewport()->rect().topLeft());
    if (!pTop)
        return;
    const int nTop = list.pList->row(pTop);
    for (int nRow = nTop - kTilesAboveTop; nRow <= nTop + kTilesBelowTop; ++nRow) {
        if (nRow < 0 || nRow >= list.pList->count())
            continue;
        QListWidgetItem* pItem = list.pList->item(nRow);
        for (auto it = list.mapFile.begin(); it != list.mapFile.end(); ++it) {
            if (it->item == pItem) {
                if (!it->tileBuilt)
                    BuildTile(list, *it);
                break;
            }
        }
    }
    LetGoTilesAwayFromView(list, nTop);
}

// With rows 30 to 34 at the top and bottom left of the viewport, tiles of rows 20 to 44 stay. If
// the entries end above the viewport's bottom there is no bottom item, and the top row stands in
// for it. The row last loaded keeps its tile wherever it is. The entries themselves stay, so the
// scroll range does not change.
void QOfflineAnalysisWidget::LetGoTilesAwayFromView(FileList& list, int nTop)
{
    const QListWidgetItem* pBottom = list.pList->itemAt(list.pList->viewport()->rect().bottomLeft());
    const int nBottom = pBottom ? list.pList->row(pBottom) : nTop;
    for (OfflineFileRecord& record : list.mapFile) {
        if (!record.tileBuilt)
            continue;
        const int nRow = list.pList->row(record.item);
        if (nRow == list.nCurRow || (nRow >= nTop - kTilesKeptAroundView && nRow <= nBottom + kTilesKeptAroundView))
            continue;
        list.pList->removeItemWidget(record.item);
        record.tileBuilt = false;
    }
}

// ---- Tabs and the states of a list ----------------------------------------------------------------------------

void QOfflineAnalysisWidget::ShowNoFilePage(bool bRowsUnloaded)
{
    // Kept so that ShowNoFileTexts can write the same message again after a language change: true
    // for a list whose photo could not be loaded, false for no file at all.
    m_bRowsUnloaded = bRowsUnloaded;
    ShowNoFileTexts();
    ui->stackedWidgetOfflineAnalysis->setCurrentIndex(PageNoFile);
}

void QOfflineAnalysisWidget::ShowNoFileTexts()
{
    ui->labelNoFileByOffline1->setText(m_bRowsUnloaded ? tr("图片加载失败") : tr("暂无离线文件"));
    ui->labelNoFileByOffline2->setText(m_bRowsUnloaded ? tr("请在列表中选择其他文件") : tr("请在素材库中选择文件"));
}

// Switches the tab's buttons, underline, ruler lock and tab number, but neither loads nor selects
// anything. The callers follow it with a load or with ShowEmptyList, which relies on m_nCurrentTab
// being set here.
void QOfflineAnalysisWidget::ShowTab(FileList& list)
{
    m_pVideoView->GetCameraGraphicsView()->ResetView(true);
    m_pVideoView->GetVideoGraphicsView()->ResetView(true);
    ui->btnPhotoFileByOffine->setEnabled(list.bIsVideo);
    ui->btnVideoFileByOffine->setEnabled(!list.bIsVideo);
    ui->linePhotoFileByOffine->setVisible(!list.bIsVideo);
    ui->lineVideoFileByOffine->setVisible(list.bIsVideo);
    ui->widgetIsothermalRulerByOffine->SetLockEnabled(!list.bIsVideo);
    m_nCurrentTab = list.bIsVideo ? 1 : 0;
}

void QOfflineAnalysisWidget::ShowEmptyList(FileList& list)
{
    // Cleared even if the other tab is on screen. When this tab is entered again with new entries,
    // its button slot finds the -1 and starts at row 0.
    list.nCurRow = -1;
    // A list emptied behind the other tab leaves what is on screen alone.
    if (m_nCurrentTab != (list.bIsVideo ? 1 : 0))
        return;
    QIsothermalRulerWidget* pRuler = ui->widgetIsothermalRulerByOffine;
    if (list.bIsVideo)
        m_pVideoView->SetPlayBtnStatus(PlayNone);
    ui->btnDeleteFileItem->hide();
    ui->stackedWidgetFileByOffine->setCurrentIndex(list.bIsVideo ? PageNoVideo : PageNoPhoto);
    ShowNoFilePage(false);
    pRuler->SetRulerLock(false);
    pRuler->SetMarkerVisible(false, true);
    if (list.bIsVideo)
        m_pVideoView->StopVideo();
    // A photo still in the pane keeps its work there, off the screen, until its tab brings it back.
    if (list.bIsVideo)
        m_photoChanges.Hidden();
    emit signal_setOfflineTitleStatus(false, list.bIsVideo);
}

// Runs from a timer after an import, so the list may have been emptied in between; that case is
// handled as well as the usual one. The question about the photo comes before ShowTab: if the user
// wants to stay, the photo tab remains as it is, and the new videos are simply listed.
void QOfflineAnalysisWidget::SelectLastRow(FileList& list)
{
    const int nLast = list.pList->count() - 1;
    // A video takes the pane from the photo shown (a photo asks when it loads).
    if (list.bIsVideo && nLast >= 0 && !MayLeaveShownPhoto([this, &list] { SelectLastRow(list); }))
        return;
    ShowTab(list);
    if (nLast < 0) {
        // Row -1 clears the list's mark.
        list.pList->setCurrentRow(nLast);
        ShowEmptyList(list);
        return;
    }
    if (list.bIsVideo)
        slot_closeVideoView();
    ui->btnDeleteFileItem->show();
    ui->stackedWidgetFileByOffine->setCurrentIndex(list.bIsVideo ? PageVideoList : PagePhotoList);
    LoadItem(list, list.pList->item(nLast));
}

void QOfflineAnalysisWidget::on_btnPhotoFileByOffine_clicked()
{
    ShowTab(m_photo);
    if (m_photo.pList->count() == 0) {
        ShowEmptyList(m_photo);
        return;
    }
    ui->btnDeleteFileItem->show();
    ui->stackedWidgetFileByOffine->setCurrentIndex(PagePhotoList);
    // nCurRow is -1 after the loaded entry was removed, or before a first load; the tab then opens
    // on its first entry. Otherwise it comes back to the row last loaded, and LoadPhotoItem
    // decides whether that photo is read again or shown as it was left.
    if (m_photo.nCurRow < 0 || m_photo.nCurRow >= m_photo.pList->count())
        m_photo.nCurRow = 0;
    LoadRow(m_photo, m_photo.nCurRow);
}

void QOfflineAnalysisWidget::on_btnVideoFileByOffine_clicked()
{
    // Asked before anything on the page changes. With an empty video list no question is needed,
    // since the photo stays in the pane off the screen and no video replaces it.
    if (m_video.pList->count() > 0 && !MayLeaveShownPhoto([this] { on_btnVideoFileByOffine_clicked(); }))
        return;
    ShowTab(m_video);
    if (m_video.pList->count() == 0) {
        ShowEmptyList(m_video);
        return;
    }
    slot_closeVideoView();
    ui->btnDeleteFileItem->show();
    ui->stackedWidgetFileByOffine->setCurrentIndex(PageVideoList);
    if (m_video.nCurRow < 0 || m_video.nCurRow >= m_video.pList->count())
        m_video.nCurRow = 0;
    LoadRow(m_video, m_video.nCurRow);
}

void QOfflineAnalysisWidget::LoadRow(FileList& list, int nRow)
{
    // The load marks the row once it is shown.
    LoadItem(list, list.pList->item(nRow));
}

// The outcome matters to StepByKey: Shown means the entry is on screen, Unreadable that a photo
// could not be read, Kept that nothing was loaded. A missing item counts as Kept.
ListKeyStep::Outcome QOfflineAnalysisWidget::LoadItem(FileList& list, QListWidgetItem* item)
{
    if (!item)
        return ListKeyStep::Outcome::Kept;
    return list.bIsVideo ? LoadVideoItem(item) : LoadPhotoItem(item);
}

// Copies the item's record out, found through its tile, or by searching the map if the tile was
// let go; in the second case the tile is built again. After a true return the item therefore has a
// tile, which LoadVideoItem and StepVideo count on when they take the first frame from it. False
// means a null or unknown item, with *pRecord untouched.
bool QOfflineAnalysisWidget::RecordOfItem(FileList& list, QListWidgetItem* item, OfflineFileRecord* pRecord)
{
    if (!item)
        return false;
    if (const auto* pTile = qobject_cast<QFileItemWidget*>(list.pList->itemWidget(item))) {
        *pRecord = list.mapFile.value(pTile->GetIndex());
        return true;
    }
    for (auto it = list.mapFile.begin(); it != list.mapFile.end(); ++it) {
        if (it->item == item) {
            BuildTile(list, *it);
            *pRecord = *it;
            return true;
        }
    }
    return false;
}

// ---- Loading ----------------------------------------------------------------------------------------------------

void QOfflineAnalysisWidget::slot_listWidgetPhotoFileByOffine_itemClicked(QListWidgetItem* item)
{
    LoadPhotoItem(item);
}

void QOfflineAnalysisWidget::slot_listWidgetVideoFileByOffine_itemClicked(QListWidgetItem* item)
{
    LoadVideoItem(item);
}

ListKeyStep::Outcome QOfflineAnalysisWidget::LoadPhotoItem(QListWidgetItem* item)
{
    using Outcome = ListKeyStep::Outcome;
    // The guard is held until this method returns, through the question about unsaved work and its
    // event loop. A click or key that arrives in that time comes on the same thread, so waiting
    // for the mutex would hang; try_to_lock turns the second load away instead.
    std::unique_lock<QMutex> lock(m_photo.mutexClick, std::try_to_lock);
    if (!lock.owns_lock()) {
        qDebug() << "slot_listWidgetPhotoFileByOffine_itemClicked:failed";
        return Outcome::Kept;
    }
    qDebug() << "slot_listWidgetPhotoFileByOffine_itemClicked:success";
    m_pVideoView->SetPlayerVisible(false);
    OfflineFileRecord record;
    if (!RecordOfItem(m_photo, item, &record)) {
        MarkShownRow(m_photo);
        return Outcome::Kept;
    }
    const int nKey = record.index;
    // The photo shown, with work on it: read again it would lose that work. It is on screen already, or comes
    // back as it was left.
    switch (m_photoChanges.OnPhotoClicked(record.index == m_curPhotoFile.index, IsShownPhotoChanged())) {
    case OfflinePhotoChanges::PhotoClick::KeepShown:
        MarkShownRow(m_photo);
        return Outcome::Shown;
    case OfflinePhotoChanges::PhotoClick::ShowAgain:
        ShowShownPhotoAgain();
        MarkShownRow(m_photo);
        return Outcome::Shown;
    case OfflinePhotoChanges::PhotoClick::Load:
        break;
    }
    // The question's loop may change the list: the entry is looked up again after it.
    if (!MayLeaveShownPhoto([this, nKey] { LoadPhotoOfKey(nKey); }) || !m_photo.mapFile.contains(nKey)) {
        MarkShownRow(m_photo);
        return Outcome::Kept;
    }
    // Read again from the map, because a save made from the question may have given an entry a new
    // name, and rows may have shifted. Only the key is carried over the question.
    record = m_photo.mapFile.value(nKey);
    item = record.item;
    // A photo that cannot be read leaves the page as it was: the row last loaded stays the current one.
    if (!IsReadablePhoto(record.path)) {
        LogUnreadablePhoto(record.path);
        MarkShownRow(m_photo);
        // With no photo shown, the page says that the list's photo could not be loaded, not that there is none.
        if (ui->stackedWidgetOfflineAnalysis->currentIndex() == PageNoFile)
            ShowNoFilePage(true);
        PlaceNoticeOverPane(tr("图片加载失败"));
        return Outcome::Unreadable;
    }
    // From here on the load goes through: the checks that can refuse it are done. The row is set
    // before MarkShownRow moves the mark to it, and m_curPhotoFile before saving, titles or
    // renames refer to it.
    m_photo.nCurRow = m_photo.pList->row(item);
    m_curPhotoFile = record;
    qDebug() << "选择的文件路径:" << record.path;
    ForEachOpenPane(&QVideoViewWidget::SetMoveItem);
    m_pTempValueWidget->ClearTempValueItem();

    // Both records start empty so that no turn, mirroring or band of the previous photo carries
    // over. LoadPhoto fills m_photoParamInfo from the file, and the lines below derive the page's
    // own state from it.
    m_photoSaveInfo = PhotoSaveInfo();
    m_photoParamInfo = PhotoParamInfo();
    m_pVideoView->LoadPhoto(record.path, record.name, m_photoParamInfo);
    TellPhotoFindings(m_pVideoView);
    // A code outside 0-3 in the file is taken as 0, so no stale turn is kept.
    m_photoSaveInfo.photo_rotate = RotateMirrorSteps::ValidCode(m_photoParamInfo.photo_rotate);
    m_photoSaveInfo.photo_mirror = RotateMirrorSteps::ValidCode(m_photoParamInfo.photo_mirror);
    // The band in the unit shown, as the ruler gets it.
    m_photoBandUnit.TakePhotoBand(m_photoParamInfo, g_nTemperatureUnitId, m_photoSaveInfo);
    m_nPhotoAngle = RotateMirrorSteps::AngleOf(m_photoSaveInfo.photo_rotate);
    // Takes the state just loaded as the one later states are compared with. It has to follow the
    // load and the turn codes above, since the state is read from the pane's shapes and from
    // m_photoSaveInfo; taken earlier, an untouched photo would count as changed.
    m_photoChanges.Loaded(ShownPhotoState());

    ui->widgetIsothermalRulerByOffine->SetColorizeType(m_photoParamInfo.colorize_id);
    ui->stackedWidgetOfflineAnalysis->setCurrentIndex(PageAnalysis);
    ui->stackedWidgetOffineView->setCurrentIndex(PageOffineView);
    m_bIsPhotoShown = true;
    MarkShownRow(m_photo);
    emit signal_setOfflineTitleStatus(true, false);
    // The comparison photo shares the ruler with the main one, so it takes over the new photo's
    // band, or goes back to its plain picture if the new photo has none.
    if (m_bIsContrastOpen && m_bIsContrastLoaded) {
        if (m_photoSaveInfo.isuse_ruler)
            m_pContrastView->SetPhotoIsotherm(m_photoSaveInfo.maxtemp_ruler, m_photoSaveInfo.mintemp_ruler);
        else
            m_pContrastView->ResetPhotoImage();
    }
    return Outcome::Shown;
}

void QOfflineAnalysisWidget::ShowShownPhotoAgain()
{
    // The photo never left the pane: its shapes, turn and mirroring are there as they were left. What the empty
    // list of videos changed around it is put back, the band from what the page keeps of it.
    ui->btnDeleteFileItem->show();
    ui->stackedWidgetFileByOffine->setCurrentIndex(PagePhotoList);
    ui->stackedWidgetOfflineAnalysis->setCurrentIndex(PageAnalysis);
    ui->stackedWidgetOffineView->setCurrentIndex(PageOffineView);
    m_pVideoView->SetPlayerVisible(false);
    m_bIsPhotoShown = true;
    QIsothermalRulerWidget* pRuler = ui->widgetIsothermalRulerByOffine;
    pRuler->SetColorizeType(m_photoParamInfo.colorize_id);
    if (m_photoSaveInfo.isuse_ruler)
        pRuler->slot_setRulerByPhotoData(m_photoSaveInfo.maxtemp_ruler, m_photoSaveInfo.mintemp_ruler);
    // The ruler takes its range, and the band its place, from the photo's whole-plane answer.
    m_pVideoView->slot_setTempValueByPhoto();
    m_photoChanges.ShownAgain();
    emit signal_setOfflineTitleStatus(true, false);
}

// Called right before the question about unsaved work, so that the user sees the photo it is
// about. The steps are worked out first, from whether this page is the active one: showing the
// page, bringing back the photo, both or neither.
void QOfflineAnalysisWidget::BringShownPhotoIntoView()
{
    const OfflinePhotoChanges::IntoView steps = m_photoChanges.StepsIntoView(m_bIsPageActive);
    if (steps.bShowPage)
        emit signal_showPage();
    if (steps.bShowPhoto) {
        ShowTab(m_photo);
        MarkShownRow(m_photo);
        ShowShownPhotoAgain();
    }
}

// Loads without asking about unsaved work on a photo. The ways from the photo tab to the videos,
// the tab button and SelectLastRow, have asked by then, and a new caller has to do the same. Like
// the photo load it is guarded by a try-lock, on the video list's own mutex.
ListKeyStep::Outcome QOfflineAnalysisWidget::LoadVideoItem(QListWidgetItem* item)
{
    std::unique_lock<QMutex> lock(m_video.mutexClick, std::try_to_lock);
    if (!lock.owns_lock()) {
        qDebug() << "slot_listWidgetVideoFileByOffine_itemClicked:failed";
        return ListKeyStep::Outcome::Kept;
    }
    qDebug() << "slot_listWidgetVideoFileByOffine_itemClicked:success";
    m_pVideoView->SetPlayerVisible(true);
    OfflineFileRecord record;
    if (!RecordOfItem(m_video, item, &record)) {
        MarkShownRow(m_video);
        return ListKeyStep::Outcome::Kept;
    }
    const int nRow = m_video.pList->row(item);
    m_video.nCurRow = nRow;
    MarkShownRow(m_video);
    // The video takes the pane over from the photo, so there is no photo work left to ask about.
    m_photoChanges.Closed();
    ui->stackedWidgetOfflineAnalysis->setCurrentIndex(PageAnalysis);
    ui->stackedWidgetOffineView->setCurrentIndex(PageOffineView);
    ui->widgetIsothermalRulerByOffine->SetRulerLock(false);
    ui->widgetIsothermalRulerByOffine->SetMarkerVisible(false, true);
    m_pTempValueWidget->ClearTempValueItem();
    emit signal_setOfflineTitleStatus(true, true);
    m_curVideoFile = record;
    qDebug() << "选择的文件路径:" << record.path;
    const auto* pTile = qobject_cast<QFileItemWidget*>(m_video.pList->itemWidget(item));
    LoadVideoIntoPane(record, pTile->GetImage());
    // Called for its reset rather than for an end of playback: a turn or mirroring left from a
    // photo must not be applied to the video.
    slot_playFinish();
    SetPlayButtons(nRow, m_video.pList->count());
    // A video that cannot be read is told in its pane, which stays on it.
    return ListKeyStep::Outcome::Shown;
}

// Of three videos, row 0 offers the next one, row 1 both directions and row 2 the previous one.
// The count is tested first, because a single video is first and last at once and offers neither.
void QOfflineAnalysisWidget::SetPlayButtons(int nRow, int nRows)
{
    int nStatus = PlayBoth;
    if (nRows <= 1)
        nStatus = PlayNone;
    else if (nRow == 0)
        nStatus = PlayNextOnly;
    else if (nRow == nRows - 1)
        nStatus = PlayPreviousOnly;
    m_pVideoView->SetPlayBtnStatus(nStatus);
}

// Repeats a click on a photo that had to wait for its question. It works by key, as the row may
// have moved by then, and does nothing if the entry is gone or the user has changed to the videos.
void QOfflineAnalysisWidget::LoadPhotoOfKey(int nKey)
{
    const auto it = m_photo.mapFile.constFind(nKey);
    if (it != m_photo.mapFile.cend() && IsPhotoTab())
        LoadRow(m_photo, m_photo.pList->row(it->item));
}

void QOfflineAnalysisWidget::slot_playNext() { StepVideo(1); }

void QOfflineAnalysisWidget::slot_playPrevious() { StepVideo(-1); }

// Moves by one video from the marked row and stops at both ends without wrapping: in a list of
// three, a step forward from row 2 gives row 3 and is ignored. The page is already set up for
// videos here, so only the parts that change with the file are updated, not the whole of
// LoadVideoItem.
void QOfflineAnalysisWidget::StepVideo(int nStep)
{
    const int nRow = m_video.pList->currentRow() + nStep;
    if (m_video.pList->currentRow() < 0 || nRow < 0 || nRow >= m_video.pList->count())
        return;
    m_video.pList->setCurrentRow(nRow);
    QListWidgetItem* pItem = m_video.pList->item(nRow);
    OfflineFileRecord record;
    if (!RecordOfItem(m_video, pItem, &record))
        return;
    // The page keeps the video now shown as its current one, so titles and renames follow it.
    m_video.nCurRow = nRow;
    m_curVideoFile = record;
    qDebug() << "选择的文件路径:" << record.path;
    const auto* pTile = qobject_cast<QFileItemWidget*>(m_video.pList->itemWidget(pItem));
    LoadVideoIntoPane(record, pTile->GetImage());
    SetPlayButtons(nRow, m_video.pList->count());
}

// A failed load is logged and told, but the caller's state stays on this entry, so the play
// buttons can still move on from it.
void QOfflineAnalysisWidget::LoadVideoIntoPane(const OfflineFileRecord& record, const QImage& firstFrame)
{
    if (m_pVideoView->LoadVideo(record.path, record.name, firstFrame))
        return;
    qDebug() << "video cannot be read:" << record.path;
    LOG_ERROR(QStringLiteral("video cannot be read: %1").arg(record.path));
    PlaceNoticeOverPane(tr("视频加载失败"));
}

// Resets the stored turn and mirroring of the main pane, at the end of a playback and when a video
// is loaded from the list.
void QOfflineAnalysisWidget::slot_playFinish()
{
    m_nPhotoAngle = 0;
    m_photoSaveInfo.photo_rotate = 0;
    m_photoSaveInfo.photo_mirror = 0;
}

// ---- Removing entries -------------------------------------------------------------------------------------------

void QOfflineAnalysisWidget::RemoveEntry(FileList& list, int nKey)
{
    // take() removes the record from the map and returns a copy, which the rest of the method
    // works with. The file on disk is not touched. pPressedItem is cleared if it points to this
    // item, as the item is deleted below and a later release would compare with it.
    const OfflineFileRecord record = list.mapFile.take(nKey);
    if (record.item == list.pPressedItem)
        list.pPressedItem = nullptr;
    const int nRow = list.pList->row(record.item);
    // takeItem hands the item over to the caller, hence the delete. The row was read before, since
    // the list no longer knows the item afterwards. The correction below needs it: with row 5
    // loaded, removing row 2 makes nCurRow 4, removing row 7 leaves it at 5, and removing row 5
    // makes it -1.
    delete list.pList->takeItem(nRow);
    --list.nFileCount;
    // The row last loaded keeps pointing at the same entry, or at none once that entry is gone.
    if (nRow >= 0 && nRow < list.nCurRow)
        --list.nCurRow;
    else if (nRow == list.nCurRow)
        list.nCurRow = -1;
    // A later in-place save must never write to a file that left the list this way.
    OfflineFileRecord& current = list.bIsVideo ? m_curVideoFile : m_curPhotoFile;
    // Key and path must both match. An empty record in place of the current file makes
    // SaveShownPhoto and Save As find an empty path and write nothing.
    if (current.index == nKey && current.path == record.path) {
        current = OfflineFileRecord();
        if (!list.bIsVideo)
            m_photoChanges.Closed();
    }
}

// Takes the marked entry out of the list, then loads the entry the list has marked in its place.
// If the entry is the shown photo with unsaved work, the user is asked first; when the question
// has to wait, the whole slot is run again later.
void QOfflineAnalysisWidget::on_btnDeleteFileItem_clicked()
{
    FileList& list = IsPhotoTab() ? m_photo : m_video;
    OfflineFileRecord record;
    const bool bHasTile = RecordOfItem(list, list.pList->currentItem(), &record);
    // The shown photo's work is asked about before its entry goes.
    if (bHasTile && !list.bIsVideo && record.index == m_curPhotoFile.index
        && !MayLeaveShownPhoto([this] { on_btnDeleteFileItem_clicked(); }))
        return;
    // Disabled while the entry goes and the next one loads, because that load may ask a question
    // of its own and run an event loop in which the button could be pressed again.
    ui->btnDeleteFileItem->setEnabled(false);
    // The question above may have changed the list, so the key is tested once more before the
    // entry is removed.
    if (bHasTile && list.mapFile.contains(record.index)) {
        if (list.bIsVideo) {
            ui->widgetIsothermalRulerByOffine->SetRulerLock(false);
            qDebug() << "m_nVideoFileCount count:" << list.nFileCount;
        }
        m_bIsPhotoShown = false;
        RemoveEntry(list, record.index);
        if (list.pList->count() == 0)
            ShowEmptyList(list);
        else
            LoadRow(list, qMax(0, list.pList->currentRow()));
    }
    ui->btnDeleteFileItem->setEnabled(true);
}

QOfflineAnalysisWidget::FileList& QOfflineAnalysisWidget::ListOfPath(const QString& sPath)
{
    // As the library named the file when it listed it.
    return LibraryFiles::IsPhotoName(QFileInfo(LibraryFiles::ComparablePath(sPath)).fileName()) ? m_photo : m_video;
}

// Called with the paths of files deleted elsewhere; a path that is not listed is skipped. Each
// path is looked up afresh, since removing one entry shifts the rows of the others.
void QOfflineAnalysisWidget::slot_resetAnalysisFileByDelete(QStringList listFilePath)
{
    for (const QString& sFilePath : listFilePath) {
        FileList& list = ListOfPath(sFilePath);
        const int nKey = FindRecord(list, LibraryFiles::ComparablePath(sFilePath));
        if (nKey < 0)
            continue;
        const bool bOnScreen = m_nCurrentTab == (list.bIsVideo ? 1 : 0);
        const int nRow = list.pList->row(list.mapFile.value(nKey).item);
        // Worked out before RemoveEntry, which changes nCurRow. A list on screen with no loaded
        // row counts as showing the removed file, so that it loads another entry or shows its
        // empty state. If some other file is shown, nothing is loaded and its unsaved shapes
        // survive.
        const bool bIsShownFile = bOnScreen && (list.nCurRow < 0 || nRow == list.nCurRow);
        RemoveEntry(list, nKey);
        if (!bIsShownFile) {
            // What is on screen stays as it is, with any shapes not yet saved; its mark follows its row.
            if (list.pList->count() == 0)
                ShowEmptyList(list);
            else if (bOnScreen)
                MarkShownRow(list);
            continue;
        }
        ui->widgetIsothermalRulerByOffine->SetRulerLock(false);
        m_bIsPhotoShown = false;
        if (list.pList->count() == 0)
            ShowEmptyList(list);
        else
            LoadRow(list, qMax(0, list.pList->currentRow()));
    }
}

void QOfflineAnalysisWidget::slot_resetAnalysisFileByReName(QString sCurFilePath, QString sCurFileName,
                                                             QString sSrcFilePath, QString sSrcFileName)
{
    Q_UNUSED(sSrcFileName)
    FileList& list = ListOfPath(sSrcFilePath);
    const QString sSrc = LibraryFiles::ComparablePath(sSrcFilePath);
    const QString sCur = LibraryFiles::ComparablePath(sCurFilePath);
    const int nKey = FindRecord(list, sSrc);
    if (nKey < 0)
        return;
    OfflineFileRecord& record = list.mapFile[nKey];
    // An entry away from the visible rows may have no tile. It needs nothing here, because
    // BuildTile later takes the new name and path from the record updated below.
    if (auto* pTile = qobject_cast<QFileItemWidget*>(list.pList->itemWidget(record.item)))
        pTile->SetFileItem(record.index, sCurFileName, sCurFilePath, record.isVideo);
    const bool bShown = m_nCurrentTab == (list.bIsVideo ? 1 : 0);
    // The title is changed only if the renamed file's row is the marked one of the tab on screen;
    // the record changes in either case.
    if (bShown && list.pList->row(record.item) == list.pList->currentRow())
        m_pVideoView->SetTitle(sCurFileName);
    record.name = sCurFileName;
    record.path = sCur;
    // The loaded entry's copy follows too: a later in-place save writes the file under its new name.
    OfflineFileRecord& current = list.bIsVideo ? m_curVideoFile : m_curPhotoFile;
    if (current.index == nKey && current.path == sSrc) {
        current.name = sCurFileName;
        current.path = sCur;
    }
}

// ---- Keys -------------------------------------------------------------------------------------------------------

bool QOfflineAnalysisWidget::MoveByKey(FileList& list, int nKey)
{
    // Down and Right go forward, Up and Left back. Another key returns false, and eventFilter then
    // leaves it to the list's own handling.
    const bool bForward = nKey == Qt::Key_Down || nKey == Qt::Key_Right;
    if (!bForward && nKey != Qt::Key_Up && nKey != Qt::Key_Left)
        return false;
    return StepByKey(list, bForward, true);
}

// Moves to the neighbouring entry by loading it; the mark follows the load, not the key. The
// result tells whether the key has been used up: false at the end of the list lets the list handle
// it. The arrow keys pass bIsWait true, the ruler's keys false. The caller holds the list's
// mutexKey during the call.
bool QOfflineAnalysisWidget::StepByKey(FileList& list, bool bForward, bool bIsWait)
{
    const ListKeyStep::Aim aim = list.keyStep.Target(list.pList->currentRow(), list.pList->count(), bForward);
    QListWidgetItem* pItem = aim.nRow >= 0 ? list.pList->item(aim.nRow) : nullptr;
    // Past a row that could not be loaded the key has no row to go to, but the mark stays on the row shown.
    if (!pItem)
        return aim.bPastUnloaded;
    if (bIsWait) {
        // Keys that arrive during this wait or the load find the guard held and are dropped.
        QEventLoop loop;
        // A local event loop for kKeyWaitMs keeps the window responsive and paces a key that is
        // held down: the repeats arrive inside this loop and are dropped by the guard.
        QTimer::singleShot(kKeyWaitMs, &loop, &QEventLoop::quit);
        loop.exec();
    }
    const ListKeyStep::Outcome eOutcome = LoadItem(list, pItem);
    // The load moved the mark to the row it showed, or kept it on the row shown before.
    MarkShownRow(list);
    // Tells keyStep how the attempt ended and where the mark stands now. After an unreadable photo
    // the mark is still on the old row, and without this record the next press would aim at the
    // same bad entry again.
    list.keyStep.Done(aim.nRow, eOutcome, list.pList->currentRow(), list.pList->count(), bForward);
    return true;
}

// Puts the list's mark back on the row last loaded, or clears it for -1. Loads that were refused
// or failed call it too, so the mark keeps naming what the pane shows. The comparison spares the
// list a change of row that is none.
void QOfflineAnalysisWidget::MarkShownRow(FileList& list)
{
    if (list.pList->currentRow() != list.nCurRow)
        list.pList->setCurrentRow(list.nCurRow);
}

bool QOfflineAnalysisWidget::ClickListByMouse(FileList& list, QEvent* event)
{
    // The list would mark the entry under a press at once, before the question about the photo shown, and leave it
    // marked whatever the answer. The page takes the click itself instead: the entry is loaded on the release over
    // the entry pressed, and the load marks it once it is shown.
    const QEvent::Type eType = event->type();
    if (eType != QEvent::MouseButtonPress && eType != QEvent::MouseButtonDblClick &&
        eType != QEvent::MouseButtonRelease && eType != QEvent::MouseMove)
        return false;
    const auto* pMouse = static_cast<QMouseEvent*>(event);
    // No dragging a mark across the entries either.
    if (eType == QEvent::MouseMove)
        return pMouse->buttons() != Qt::NoButton;
    QListWidgetItem* pItem = list.pList->itemAt(pMouse->pos());
    const bool bLeft = pMouse->button() == Qt::LeftButton;
    if (eType != QEvent::MouseButtonRelease) {
        // Remembers the entry a left press began on; a press with another button or beside the
        // entries clears it. The focus goes to the list explicitly, so that arrow keys reach the
        // key branch of eventFilter.
        list.pPressedItem = bLeft ? pItem : nullptr;
        list.pList->setFocus(Qt::MouseFocusReason);
        return true;
    }
    // A click is a left release over the entry that was pressed, and the null test excludes a
    // release beside the entries. pPressedItem is cleared before the load, as the load may run an
    // event loop or remove entries.
    const bool bClick = bLeft && pItem && pItem == list.pPressedItem;
    list.pPressedItem = nullptr;
    if (bClick)
        LoadItem(list, pItem);
    return true;
}

bool QOfflineAnalysisWidget::eventFilter(QObject* watched, QEvent* event)
{
    for (FileList* pList : {&m_photo, &m_video}) {
        if (watched == pList->pList->viewport() && ClickListByMouse(*pList, event))
            return true;
    }
    // Keys are taken from the list widgets, not from their viewports. The guard is a different
    // mutex from the one for clicks: it also covers the wait before the load, and a key that finds
    // it held is swallowed so that the list does not move the mark by itself.
    if (event->type() == QEvent::KeyPress && (watched == m_photo.pList || watched == m_video.pList)) {
        FileList& list = watched == m_photo.pList ? m_photo : m_video;
        std::unique_lock<QMutex> lock(list.mutexKey, std::try_to_lock);
        if (!lock.owns_lock())
            return true;
        // A key that led to a load has been dealt with: the list's own handling would move the mark off the
        // row shown.
        if (MoveByKey(list, static_cast<QKeyEvent*>(event)->key()))
            return true;
    }
    return QWidget::eventFilter(watched, event);
}

// Steps through the photos when the ruler has the keyboard. It shares the photo list's key guard
// with eventFilter, so the two ways cannot overlap. Giving the list the focus sends the following
// arrow keys there directly.
void QOfflineAnalysisWidget::slot_setRulerByKeyBoard(bool bIsSetNext)
{
    std::unique_lock<QMutex> lock(m_photo.mutexKey, std::try_to_lock);
    if (!lock.owns_lock())
        return;
    m_photo.pList->setFocus(Qt::OtherFocusReason);
    StepByKey(m_photo, bIsSetNext, false);
}

// ---- Page, window, language, unit ---------------------------------------------------------------------------------

void QOfflineAnalysisWidget::SetPageActive(bool bIsActive)
{
    // Remembered for BringShownPhotoIntoView, which has to know whether the page must be brought
    // up before a question. The ruler's markers follow the page while a photo is shown; without
    // one, or on the video tab, the ruler is unlocked. Leaving the page also hides the notice and
    // pauses a running video.
    m_bIsPageActive = bIsActive;
    QIsothermalRulerWidget* pRuler = ui->widgetIsothermalRulerByOffine;
    if (m_bIsPhotoShown)
        pRuler->SetMarkerVisible(bIsActive, false);
    else
        pRuler->SetRulerLock(false);
    if (!IsPhotoTab())
        pRuler->SetRulerLock(false);
    if (!bIsActive) {
        m_pToastTip->hide();
        m_pVideoView->PauseVideo();
    }
}

// Handles hiding alone; a call with true does nothing. The markers come back through
// SetPageActive(true) while a photo is shown.
void QOfflineAnalysisWidget::SetRulerMarkerVisible(bool bIsVisible)
{
    if (!bIsVisible)
        ui->widgetIsothermalRulerByOffine->SetMarkerVisible(false, false);
}

// The layouts are settled before the titles are set, because a title is shortened to the width its
// pane has at that moment.
void QOfflineAnalysisWidget::showEvent(QShowEvent* event)
{
    if (IsPhotoTab())
        SettleLayouts();
    RetitlePanes();
    QWidget::showEvent(event);
}

void QOfflineAnalysisWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        // retranslateUi writes the form's own texts again, over those set by code. The unit titles
        // and the no-file message are therefore put back after it, not before.
        ui->retranslateUi(this);
        UpdateUnitTitles();
        ShowNoFileTexts();
    }
    QWidget::changeEvent(event);
}

// The titles read the process-wide unit while the band is converted to the unit passed in, so both
// must name the same unit when this is called. The band is converted before the panes and the
// ruler are asked to refresh, so that they find it in the new unit.
void QOfflineAnalysisWidget::slot_resetTemperatureUnit(int nTemperatureUnitId)
{
    UpdateUnitTitles();
    // The band stays the same temperatures: a turn greys, and a save writes, the band the ruler shows.
    m_photoBandUnit.ChangeUnit(nTemperatureUnitId, m_photoSaveInfo);
    m_pVideoView->slot_setTempValueByPhoto();
    m_pContrastView->slot_setTempValueByPhoto();
    ui->widgetIsothermalRulerByOffine->ResetTemperatureUnit();
}

// With bIsMove true the window has merely moved and the notice is carried along. With false the
// size may have changed too: the views are reset and the titles are fitted to their new widths.
// The form with a point alone counts as the second case.
void QOfflineAnalysisWidget::slot_moveApp(QPoint point, bool bIsMove)
{
    if (!m_pVideoView)
        return;
    const QPoint posPane = m_pVideoView->mapToGlobal(QPoint(0, 0));
    m_pToastTip->move(posPane.x() + m_pVideoView->width() / 2 - m_pToastTip->width() / 2, posPane.y() + kNoticeTop);
    if (!bIsMove) {
        m_pVideoView->GetVideoGraphicsView()->ResetView(false);
        m_pVideoView->GetCameraGraphicsView()->ResetView(false);
        if (m_bIsContrastOpen)
            m_pContrastView->GetCameraGraphicsView()->ResetView(false);
        RetitlePanes();
    }
    emit signal_moveApp(point);
}

void QOfflineAnalysisWidget::slot_moveApp(QPoint point) { slot_moveApp(point, false); }

void QOfflineAnalysisWidget::slot_scaleLeft(int nIndex)
{
    Q_UNUSED(nIndex)
    m_bIsLeftHidden = !m_bIsLeftHidden;
    // Minimum and maximum are both set, which fixes the column at this width; 0 folds it away.
    // Both panes get the new icon, whichever button was pressed. The signal below makes the ruler
    // follow the shifted layout.
    const int nWidth = m_bIsLeftHidden ? 0 : kLeftColumnWidth;
    ui->widgetOffineFileMenu->setMinimumWidth(nWidth);
    ui->widgetOffineFileMenu->setMaximumWidth(nWidth);
    m_pVideoView->SetScaleBtnIcon(0, m_bIsLeftHidden);
    m_pContrastView->SetScaleBtnIcon(0, m_bIsLeftHidden);
    emit signal_moveApp(QPoint(0, 0));
}

void QOfflineAnalysisWidget::slot_scaleRight(int nIndex)
{
    Q_UNUSED(nIndex)
    m_bIsRightHidden = !m_bIsRightHidden;
    const int nWidth = m_bIsRightHidden ? 0 : kRightColumnWidth;
    ui->widgetTemperatureValueByOffine->setMinimumWidth(nWidth);
    ui->widgetTemperatureValueByOffine->setMaximumWidth(nWidth);
    m_pVideoView->SetScaleBtnIcon(1, m_bIsRightHidden);
    m_pContrastView->SetScaleBtnIcon(1, m_bIsRightHidden);
    emit signal_moveApp(QPoint(0, 0));
}

void QOfflineAnalysisWidget::slot_setMoveByOffline() { emit signal_setMoveByOffline(); }

void QOfflineAnalysisWidget::on_btnDeleteTVItemByOffine_clicked() { emit signal_deleteTVItem(); }

// ---- Shape tools and zoom -----------------------------------------------------------------------------------------

template <typename Fn>
void QOfflineAnalysisWidget::ForEachOpenPane(Fn fnTool)
{
    // std::invoke lets the callers pass either a member function of the pane or a lambda taking
    // the pane. The comparison pane takes part as soon as it is open, with or without a photo, so
    // both panes keep the same tool.
    std::invoke(fnTool, m_pVideoView);
    if (m_bIsContrastOpen)
        std::invoke(fnTool, m_pContrastView);
}

// Ends a shape still being drawn in the open panes. Turning and mirroring pass true, saving and
// exporting pass false.
void QOfflineAnalysisWidget::StopDrawing(bool bIsCancel)
{
    ForEachOpenPane([bIsCancel](QVideoViewWidget* pPane) { pPane->StopDrawItem(bIsCancel); });
}

void QOfflineAnalysisWidget::slot_btnOfflineMove() { ForEachOpenPane(&QVideoViewWidget::SetMoveItem); }

void QOfflineAnalysisWidget::slot_btnOfflineTrack() { ForEachOpenPane(&QVideoViewWidget::SetTrackTemp); }

void QOfflineAnalysisWidget::slot_btnOfflinePoint() { ForEachOpenPane(&QVideoViewWidget::SetDrawPoint); }

void QOfflineAnalysisWidget::slot_btnOfflineLine() { ForEachOpenPane(&QVideoViewWidget::SetDrawLine); }

void QOfflineAnalysisWidget::slot_btnOfflineRectangle() { ForEachOpenPane(&QVideoViewWidget::SetDrawRect); }

void QOfflineAnalysisWidget::slot_btnOfflineCircle() { ForEachOpenPane(&QVideoViewWidget::SetDrawEllipse); }

void QOfflineAnalysisWidget::slot_btnOfflinePolygon() { ForEachOpenPane(&QVideoViewWidget::SetDrawPolygon); }

// A polygon is drawn in one pane at a time: when one pane sends its signal, the other goes back to
// the move tool. The slot below does the same in the other direction.
void QOfflineAnalysisWidget::slot_setOtherStopDrawPolygon() { m_pContrastView->SetMoveItem(); }

void QOfflineAnalysisWidget::slot_setOtherStopDrawPolygonByContrast() { m_pVideoView->SetMoveItem(); }

// The main pane zooms whichever view its stacked page shows, and on the invitation page nothing.
// The comparison pane holds photos only, so its camera view is used without a test.
void QOfflineAnalysisWidget::slot_btnOfflineEnlarge()
{
    const int nPage = m_pVideoView->GetStackedWidget()->currentIndex();
    if (nPage == PaneCamera)
        m_pVideoView->GetCameraGraphicsView()->SetZoom(kZoomIn);
    else if (nPage == PaneVideo)
        m_pVideoView->GetVideoGraphicsView()->SetZoom(kZoomIn);
    if (m_bIsContrastOpen)
        m_pContrastView->GetCameraGraphicsView()->SetZoom(kZoomIn);
}

void QOfflineAnalysisWidget::slot_btnOfflineZoomout()
{
    const int nPage = m_pVideoView->GetStackedWidget()->currentIndex();
    if (nPage == PaneCamera)
        m_pVideoView->GetCameraGraphicsView()->SetZoom(kZoomOut);
    else if (nPage == PaneVideo)
        m_pVideoView->GetVideoGraphicsView()->SetZoom(kZoomOut);
    if (m_bIsContrastOpen)
        m_pContrastView->GetCameraGraphicsView()->SetZoom(kZoomOut);
}

// ---- Turning and mirroring ------------------------------------------------------------------------------------------

void QOfflineAnalysisWidget::slot_btnOfflineTurn()
{
    if (!m_pVideoView || !m_pTempValueWidget)
        return;
    StopDrawing(true);
    // Each pane's next turn is computed from its own stored codes, so two photos that started with
    // different turns keep their difference. The mirroring goes into the step as well as the turn.
    // Only the stored state changes here; ApplyRotateMirror brings it to the screen.
    const auto turned = RotateMirrorSteps::Turn(m_photoSaveInfo.photo_rotate, m_photoSaveInfo.photo_mirror);
    m_photoSaveInfo.photo_rotate = turned.nRotate;
    m_nPhotoAngle = turned.nAngle;
    if (m_bIsContrastOpen && m_bIsContrastLoaded) {
        const auto contrast = RotateMirrorSteps::Turn(m_contrastSaveInfo.photo_rotate, m_contrastSaveInfo.photo_mirror);
        m_contrastSaveInfo.photo_rotate = contrast.nRotate;
        m_nContrastAngle = contrast.nAngle;
    }
    ApplyRotateMirror();
}

void QOfflineAnalysisWidget::slot_btnOfflineMirrorHorizontal()
{
    if (!m_pVideoView || !m_pTempValueWidget)
        return;
    StopDrawing(true);
    m_photoSaveInfo.photo_mirror = RotateMirrorSteps::MirrorHorizontal(m_photoSaveInfo.photo_mirror);
    if (m_bIsContrastOpen && m_bIsContrastLoaded)
        m_contrastSaveInfo.photo_mirror = RotateMirrorSteps::MirrorHorizontal(m_contrastSaveInfo.photo_mirror);
    ApplyRotateMirror();
}

void QOfflineAnalysisWidget::slot_btnOfflineMirrorVertically()
{
    if (!m_pVideoView || !m_pTempValueWidget)
        return;
    StopDrawing(true);
    m_photoSaveInfo.photo_mirror = RotateMirrorSteps::MirrorVertical(m_photoSaveInfo.photo_mirror);
    if (m_bIsContrastOpen && m_bIsContrastLoaded)
        m_contrastSaveInfo.photo_mirror = RotateMirrorSteps::MirrorVertical(m_contrastSaveInfo.photo_mirror);
    ApplyRotateMirror();
}

// Hands the panes the complete stored state, not the latest step, so the slots above must update
// codes and angle before they call it. The temperature lists are emptied before the panes turn.
// bIsPhoto is false when the pane shows a video; the comparison pane is used once a photo is
// loaded in it.
void QOfflineAnalysisWidget::ApplyRotateMirror()
{
    const bool bIsPhoto = m_pVideoView->GetStackedWidget()->currentIndex() == PaneCamera;
    const bool bContrast = m_bIsContrastOpen && m_bIsContrastLoaded;
    m_pTempValueWidget->ClearTempValueItem();
    if (bContrast)
        m_pContrastTempValueWidget->ClearTempValueItem();
    m_pVideoView->RotatePhoto(m_photoSaveInfo, m_nPhotoAngle, bIsPhoto);
    if (bContrast)
        m_pContrastView->RotatePhoto(m_contrastSaveInfo, m_nContrastAngle, true);
}

// ---- Comparison ---------------------------------------------------------------------------------------------------

void QOfflineAnalysisWidget::slot_btnOfflineContrast(bool bIsOpen)
{
    // Comparison exists for photos alone, so a request on the video tab is ignored in both
    // directions.
    if (!IsPhotoTab())
        return;
    m_pVideoView->GetCameraGraphicsView()->ResetView(false);
    m_pVideoView->GetVideoGraphicsView()->ResetView(true);
    m_pContrastView->GetCameraGraphicsView()->ResetView(true);
    if (bIsOpen) {
        // Open and loaded are separate states. From here the shape tools and the zoom reach the
        // second pane, while turning, mirroring and the export's second block wait for
        // m_bIsContrastLoaded, which LoadContrastFile sets. show() is needed because a pane
        // without a parent was hidden. The equal stretches give both panes the same width.
        m_bIsContrastOpen = true;
        ui->gridLayoutOffineViewGV->addWidget(m_pContrastView, 0, 1);
        ui->gridLayoutOffineViewGV->setColumnStretch(0, 1);
        ui->gridLayoutOffineViewGV->setColumnStretch(1, 1);
        m_pContrastView->show();
        m_pContrastView->ClearItem();
        m_pContrastView->SetTitle(tr("对比分析"));
        m_pContrastView->SetScaleLeftBtnVisible(false);
        m_pContrastView->GetStackedWidget()->setCurrentIndex(PanePhotoInvite);
        m_pVideoView->SetScaleRightBtnVisible(false);
    } else {
        m_bIsContrastLoaded = false;
        m_bIsSelectContrast = false;
        m_bIsContrastOpen = false;
        TakeContrastViewOut();
        m_pVideoView->SetScaleRightBtnVisible(true);
        m_pContrastTempValueWidget->hide();
    }
    // Opening or closing the comparison changes the main pane's width, so its title is set again
    // from the full name once the layouts have settled.
    SettleLayouts();
    m_pVideoView->SetTitle(m_curPhotoFile.name);
}

// Removing a widget from a layout leaves its parent in place; setParent(nullptr) detaches it and
// hides it as well. The pane is kept for the next opening. With both stretches back at 0 the empty
// second column takes no share of the width.
void QOfflineAnalysisWidget::TakeContrastViewOut()
{
    ui->gridLayoutOffineViewGV->removeWidget(m_pContrastView);
    ui->gridLayoutOffineViewGV->setColumnStretch(0, 0);
    ui->gridLayoutOffineViewGV->setColumnStretch(1, 0);
    m_pContrastView->setParent(nullptr);
}

// Closes the comparison from its own close button and also when a video is about to take the page.
// Unlike the closing branch of slot_btnOfflineContrast it clears the comparison's temperature rows
// and reports the closing, which happens even if no comparison was open.
void QOfflineAnalysisWidget::slot_closeVideoView()
{
    m_bIsContrastLoaded = false;
    m_bIsSelectContrast = false;
    m_bIsContrastOpen = false;
    m_pContrastTempValueWidget->hide();
    m_pContrastTempValueWidget->ClearTempValueItem();
    m_pVideoView->GetCameraGraphicsView()->ResetView(false);
    m_pContrastView->GetCameraGraphicsView()->ResetView(true);
    ui->gridLayoutOffineViewGV->removeWidget(m_pContrastView);
    ui->gridLayoutOffineViewGV->setColumnStretch(0, 0);
    ui->gridLayoutOffineViewGV->setColumnStretch(1, 0);
    SettleLayouts();
    m_pVideoView->SetTitle(m_curPhotoFile.name);
    m_pContrastView->setParent(nullptr);
    m_pVideoView->SetScaleRightBtnVisible(true);
    emit signal_closeVideoView();
}

// The flag is set before the signal, since a receiver connected directly could answer with a file
// during the emit. slot_setSelectFileByOfflineAnalysis then takes that file for the comparison.
void QOfflineAnalysisWidget::slot_setSelectPhoto()
{
    m_bIsSelectContrast = true;
    emit signal_setSelectPhoto();
}

// Uses the first of the files chosen and ignores the rest. An empty choice changes nothing, and a
// video gets a notice, as videos cannot be compared.
void QOfflineAnalysisWidget::LoadContrastFile(QStringList listFilePath, QStringList listFileName)
{
    if (listFilePath.isEmpty() || listFileName.isEmpty())
        return;
    const QString& sName = listFileName.first();
    if (LibraryFiles::IsPhotoName(sName)) {
        const QString sPath = LibraryFiles::ComparablePath(listFilePath.first());
        // Tested before anything is cleared, so an unreadable file leaves the comparison photo
        // loaded earlier in place, with its shapes and readings.
        if (!IsReadablePhoto(sPath)) {
            LogUnreadablePhoto(sPath);
            PlaceNoticeOverPane(tr("图片加载失败"));
            return;
        }
        m_contrastSaveInfo = PhotoSaveInfo();
        m_pContrastView->ClearItem();
        m_pContrastTempValueWidget->ClearTempValueItem();
        m_contrastParamInfo = PhotoParamInfo();
        m_pContrastView->LoadContrastPhoto({sPath}, {sName}, m_contrastParamInfo);
        TellPhotoFindings(m_pContrastView);
        m_contrastSaveInfo.photo_rotate = RotateMirrorSteps::ValidCode(m_contrastParamInfo.photo_rotate);
        m_contrastSaveInfo.photo_mirror = RotateMirrorSteps::ValidCode(m_contrastParamInfo.photo_mirror);
        m_pContrastTempValueWidget->show();
        m_sContrastName = sName;
        m_pContrastTempValueWidget->SetTitle(ContrastAreaTitle());
        emit signal_setOfflineTitleStatus(true, false);
        ForEachOpenPane(&QVideoViewWidget::SetMoveItem);
        // Set last, once photo, codes and title are in place. Code that tests this flag can rely
        // on m_contrastSaveInfo and m_sContrastName belonging to the photo shown.
        m_bIsContrastLoaded = true;
    } else if (LibraryFiles::IsVideoName(sName)) {
        PlaceNoticeOverFileView(tr("暂不支持视频的对比分析，请更换为图片素材"));
    }
}

// ---- Isotherm band and the delete button ----------------------------------------------------------------------------

void QOfflineAnalysisWidget::slot_setTempValueFromRuler(float fMaxTemp, float fMinTemp, bool bIsSetting)
{
    // The band is kept here for saving, for turning and for a comparison photo's refresh, besides
    // being sent to the open panes. isuse_ruler alone tells whether there is a band; the zeros
    // written below are placeholders, not temperatures.
    m_photoSaveInfo.isuse_ruler = bIsSetting;
    // The values arrive in the unit the ruler shows. That unit is noted with them, so that
    // slot_resetTemperatureUnit can later convert from the right one.
    m_photoBandUnit.TakeBandIn(g_nTemperatureUnitId);
    if (bIsSetting) {
        m_photoSaveInfo.maxtemp_ruler = fMaxTemp;
        m_photoSaveInfo.mintemp_ruler = fMinTemp;
        ForEachOpenPane([fMaxTemp, fMinTemp](QVideoViewWidget* pPane) { pPane->SetPhotoIsotherm(fMaxTemp, fMinTemp); });
    } else {
        m_photoSaveInfo.maxtemp_ruler = 0;
        m_photoSaveInfo.mintemp_ruler = 0;
        ForEachOpenPane(&QVideoViewWidget::ResetPhotoImage);
    }
}

void QOfflineAnalysisWidget::slot_setRulerLockStutasByPhotoData(bool bIsLock)
{
    Q_UNUSED(bIsLock)
    ui->widgetIsothermalRulerByOffine->SetRulerLock(false);
}

// One delete button serves both temperature lists, so a tick in either enables it, and it is
// disabled again when neither has one.
void QOfflineAnalysisWidget::slot_setDeleteBtnEnabled()
{
    const bool bTicked = m_pTempValueWidget->IsHaveSelectedItem() || m_pContrastTempValueWidget->IsHaveSelectedItem();
    ui->btnDeleteTVItemByOffine->setIcon(KeptIcons::Of(QLatin1String(bTicked ? kIconDelete : kIconDeleteProhibit)));
    ui->btnDeleteTVItemByOffine->setEnabled(bTicked);
}

// ---- Saving -------------------------------------------------------------------------------------------------------

QString QOfflineAnalysisWidget::ChooseFolder(const QString& sTitle, const QString& sStart)
{
    return QFileDialog::getExistingDirectory(sStart.isEmpty() ? this : nullptr, sTitle, sStart,
                                             QFileDialog::ShowDirsOnly);
}

int QOfflineAnalysisWidget::RunDialog(QDialog* pDialog) { return pDialog->exec(); }

void QOfflineAnalysisWidget::slot_btnOfflineSave()
{
    SaveShownPhoto();
}

// Writes the work back into the photo's own file and returns whether it was stored, there or in a
// file chosen instead. A caller that wants to leave the photo relies on that result. A file that
// is gone or read-only leads to the folder question; other failures end with a notice. A second
// save that arrives while one is running returns false.
bool QOfflineAnalysisWidget::SaveShownPhoto()
{
    std::unique_lock<QMutex> lock(m_mutexSave, std::try_to_lock);
    if (!lock.owns_lock()) {
        qDebug() << "mutex is locked by other thread";
        return false;
    }
    // Ends a drawing in progress before the shapes are read, so that no half-drawn one is left in
    // the pane while the file is written.
    StopDrawing(false);
    const QString sPath = m_curPhotoFile.path;
    if (!sPath.isEmpty() && IsGone(sPath))
        return SaveGonePhoto();
    // The pane writes a new file beside the photo and puts it in place only once it is whole.
    ThermalPhotoFile::SaveResult eResult = ThermalPhotoFile::SaveResult::NoImage;
    const bool bSaved = !sPath.isEmpty() && m_pVideoView->SavePhoto(m_photoSaveInfo, sPath, &eResult);
    if (eResult == ThermalPhotoFile::SaveResult::WriteProtected) {
        // The file its owner made read-only stays as it is; the work may go into a new file.
        PlaceNoticeOverPane(tr("“%1”为只读文件，无法保存，请另存为").arg(m_curPhotoFile.name));
        // Released before the folder question, which runs a modal loop of its own. The return
        // value then depends on that second save: an empty path means that the user cancelled or
        // that writing failed.
        lock.unlock();
        return !SaveShownPhotoAs().isEmpty();
    }
    if (bSaved) {
        emit signal_refreshDocument(sPath);
        const int nKey = FindRecord(m_photo, LibraryFiles::ComparablePath(sPath));
        if (nKey >= 0) {
            // The entry is found by path, not by the current row. Its name and path are unchanged;
            // the tile is handed them again because the file's content is new. An entry without a
            // tile needs no refresh.
            const OfflineFileRecord& record = m_photo.mapFile[nKey];
            if (auto* pTile = qobject_cast<QFileItemWidget*>(m_photo.pList->itemWidget(record.item)))
                pTile->SetFileItem(record.index, record.name, record.path, record.isVideo);
        }
        // The saved state becomes the one later states are compared with, so the photo no longer
        // counts as changed.
        m_photoChanges.Loaded(ShownPhotoState());
    }
    PlaceNoticeOverPane(bSaved ? tr("图片保存成功") : tr("图片保存失败"));
    return bSaved;
}

// ---- The work on the shown photo ------------------------------------------------------------------------------------

OfflinePhotoChanges::State QOfflineAnalysisWidget::ShownPhotoState() const
{
    // Shapes as text plus the two turn codes, enough to compare two states for equality. The
    // isotherm band is left out and reported through BandChanged instead.
    OfflinePhotoChanges::State state;
    state.sShapes = ItemJson::ToText(m_pVideoView->GetCameraGraphicsView()->GetItemJson());
    state.nRotate = m_photoSaveInfo.photo_rotate;
    state.nMirror = m_photoSaveInfo.photo_mirror;
    return state;
}

bool QOfflineAnalysisWidget::IsShownPhotoChanged() const
{
    return m_photoChanges.IsShown() && m_photoChanges.IsChanged(ShownPhotoState());
}

// Returns true if the shown photo may be replaced: it has no unsaved work, or the answer and a
// save, if one was chosen, allow it. On false the caller must stop without changing anything.
// fnAgain is the caller's whole step, to be repeated later if the question cannot be put now, so
// it should look things up afresh and not hold items or rows.
bool QOfflineAnalysisWidget::MayLeaveShownPhoto(std::function<void()> fnAgain)
{
    if (!IsShownPhotoChanged())
        return true;
    // One question at a time: a step its loop lets through is refused, as the page's guards refuse a second load.
    if (m_bIsAskingAboutPhoto)
        return false;
    // Asking is not possible at the moment, so the step is handed to m_pAskStep and this attempt
    // ends. When fnAgain runs, it comes through this method again and the question is put then.
    if (!AskingStep::IsAskingAllowed()) {
        if (fnAgain)
            m_pAskStep->Run(std::move(fnAgain));
        return false;
    }
    // Covers the question and the save that may follow, both of which can run event loops. It is
    // cleared before the answer is returned, so the caller's load is not refused by it.
    m_bIsAskingAboutPhoto = true;
    BringShownPhotoIntoView();
    const OfflinePhotoChanges::Answer eAnswer = AskAboutShownPhoto();
    // The save runs for the answer Save alone, thanks to the short circuit. Its result goes into
    // the decision, so a save that failed or was cancelled is told apart from one that worked.
    const bool bSaved = eAnswer == OfflinePhotoChanges::Answer::Save && SaveShownPhoto();
    m_bIsAskingAboutPhoto = false;
    return OfflinePhotoChanges::MayLeave(eAnswer, bSaved);
}

OfflinePhotoChanges::Answer QOfflineAnalysisWidget::AskAboutShownPhoto()
{
    QWidget* pHost = MaskHost();
    MaskLayerDialog* pMask = ShowMask(pHost);
    auto* pBox = new QTipMessageBoxByER(pHost);
    pBox->SetMessageBoxType(QTipMessageBoxByER::SaveQuestionType,
                            tr("是否保存对“%1”的更改？").arg(m_curPhotoFile.name));
    CentreOnScreen(pBox);
    const int nResult = RunDialog(pBox);
    // Read before the box is deleted. A box that was not accepted counts as Cancel, whichever way
    // it was closed; between the two accepting answers this flag decides.
    const bool bSaveChosen = pBox->IsSaveChosen();
    delete pBox;
    delete pMask;
    if (nResult != QDialog::Accepted)
        return OfflinePhotoChanges::Answer::Cancel;
    return bSaveChosen ? OfflinePhotoChanges::Answer::Save : OfflinePhotoChanges::Answer::Discard;
}

bool QOfflineAnalysisWidget::SaveGonePhoto()
{
    // The photo's file went while it was shown (deleted or moved from outside). The page holds the photo: the user
    // is told and chooses where it goes, as with Save As, and its entry then names the new file, which later saves
    // write. Nothing is made under the old name, which the user may have emptied on purpose.
    const OfflineFileRecord gone = m_curPhotoFile;
    // The copy taken above keeps the old name and path through the two dialogs and the renaming,
    // which overwrites m_curPhotoFile. The save guard of SaveShownPhoto is still held here, so a
    // save requested during the dialogs is refused.
    TellPhotoGone(gone.name);
    const QString sTarget = SaveShownPhotoAs();
    if (sTarget.isEmpty())
        return false;
    // Treated as a renaming from the lost path to the new one: entry, tile, title and
    // m_curPhotoFile then all name the new file.
    slot_resetAnalysisFileByReName(sTarget, QFileInfo(sTarget).fileName(), gone.path, gone.name);
    // The work is stored now, so the state just saved becomes the one to compare with.
    m_photoChanges.Loaded(ShownPhotoState());
    return true;
}

void QOfflineAnalysisWidget::TellPhotoGone(const QString& sName)
{
    // A box, not a notice: the folder question that follows would hide a notice before it is read.
    QWidget* pHost = MaskHost();
    MaskLayerDialog* pMask = ShowMask(pHost);
    auto* pBox = new TipMessageBox(pHost);
    pBox->setMessageBoxType(TipMessageBox::InfoType);
    pBox->setInfoText(tr("找不到图片文件"), tr("“%1”已被删除或移走，请选择保存的位置").arg(sName));
    CentreOnScreen(pBox);
    RunDialog(pBox);
    delete pBox;
    delete pMask;
}

void QOfflineAnalysisWidget::slot_btnOfflineSaveAs()
{
    StopDrawing(false);
    // Without a loaded photo there is nothing to write, and no folder is asked for.
    if (m_curPhotoFile.path.isEmpty())
        return;
    // The result is not needed here. The photo's own file was not written, so no new state is
    // noted: a changed photo still counts as changed after Save As.
    SaveShownPhotoAs();
}

// Asks for a folder, writes a copy there under a name made from the time, and returns its path; an
// empty string stands for a cancelled question or a failed save. The caller is expected to have
// ended any drawing and to have checked that a photo is loaded.
QString QOfflineAnalysisWidget::SaveShownPhotoAs()
{
    const QString sFolder = ChooseFolder(tr("另存为"), QString());
    if (sFolder.isEmpty())
        return QString();
    const QString sStamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddhhmmss"));
    // The device type decides the ending. For a type in the list the name is the 14 digits of the
    // stamp plus "-IR.jpg", for others the digits plus ".png".
    bool bJpeg = false;
    for (const char* pszType : kSaveAsDeviceTypes)
        bJpeg = bJpeg || m_pVideoView->GetPhotoDeviceType() == QLatin1String(pszType);
    // Two saves in one second never share a name, and nothing already in the folder is replaced.
    // A link there, even one that leads nowhere, holds its name; one put there meanwhile fails the save.
    const QString sTarget =
        FreeFileName::FirstFree(sFolder, sStamp, bJpeg ? QStringLiteral("-IR.jpg") : QStringLiteral(".png"));
    const bool bSaved = !sTarget.isEmpty() && m_pVideoView->SavePhotoAs(m_photoSaveInfo, sTarget);
    if (bSaved)
        emit signal_refreshDocument(sTarget);
    PlaceNoticeOverPane(bSaved ? tr("图片保存成功") : tr("图片保存失败"));
    return bSaved ? sTarget : QString();
}

// ---- Full screen, 3D, report --------------------------------------------------------------------------------------

void QOfflineAnalysisWidget::slot_fullScreenByVideo(int nPageIndex, QString sName)
{
    // The page index tells whether the video or the photo view is to be enlarged. The window gets
    // that view's scene and size, and for a photo also the faults found in its readings; a video
    // has none to pass on. The dialog is modal and is deleted here once it closes.
    QCameraGraphicsView* pView = nPageIndex == PaneVideo ? m_pVideoView->GetVideoGraphicsView()
                                                         : m_pVideoView->GetCameraGraphicsView();
    auto* pFullScreen = new QFullScreenShow(this);
    pFullScreen->SetTitle(sName);
    pFullScreen->SetScene(pView->GetScene());
    if (nPageIndex != PaneVideo)
        pFullScreen->SetReadingsFaults(m_pVideoView->GetPhotoFindings().faults);
    pFullScreen->SetViewSize(pView->width(), pView->height(), pView);
    RunDialog(pFullScreen);
    delete pFullScreen;
}

// Two parents up from this page, the widget the dialogs are centred on and the mask covers. If the
// page is not nested that deeply, its window is used, so the result is not null.
QWidget* QOfflineAnalysisWidget::MaskHost() const
{
    QWidget* pParent = parentWidget();
    QWidget* pHost = pParent ? pParent->parentWidget() : nullptr;
    return pHost ? pHost : window();
}

// Horizontally the whole screen counts, vertically the height left free by a task bar. On a 1920 x
// 1080 screen with 1040 free, a dialog of 800 x 600 at a screen origin of 0, 0 goes to x = 560, y
// = 220. The dialog needs its final size before this call. Without a screen it stays where it is.
void QOfflineAnalysisWidget::CentreOnScreen(QWidget* pDialog) const
{
    const QScreen* pScreen = screen();
    if (!pScreen)
        return;
    const QRect rcScreen = pScreen->geometry();
    const QRect rcAvailable = pScreen->availableGeometry();
    pDialog->move(rcScreen.x() + (rcScreen.width() - pDialog->width()) / 2,
                  rcScreen.y() + (rcAvailable.height() - pDialog->height()) / 2);
}

// The caller owns the mask and deletes it after its dialog. A host 1000 high whose top lies at y =
// 72 gets a mask 1072 high starting at y = 0.
MaskLayerDialog* QOfflineAnalysisWidget::ShowMask(QWidget* pHost) const
{
    // The mask reaches up over the tool bar above the page host as well.
    auto* pMask = new MaskLayerDialog(pHost);
    pMask->resize(pHost->width(), pHost->height() + kMaskTopReach);
    pMask->move(pHost->mapToGlobal(QPoint(0, 0)) - QPoint(0, kMaskTopReach));
    pMask->show();
    return pMask;
}

void QOfflineAnalysisWidget::slot_btnOffline3DAnalysia()
{
    if (!IsPhotoTab())
        return;
    StopDrawing(false);
    const TempGrid::Source source = PaneGridSource(m_pVideoView);
    // Without a plane there is nothing to raise: say so instead of showing an empty surface.
    if (!source.pTempData) {
        PlaceNoticeOverPane(tr("当前图片没有温度数据"));
        return;
    }
    QWidget* pHost = MaskHost();
    MaskLayerDialog* pMask = ShowMask(pHost);

    auto* pDialog = new Q3DAnalysisDialog(pHost);
    // The size is fitted before the centring, which computes the position from it.
    if (const QScreen* pScreen = screen())
        pDialog->FitInto(pScreen->availableGeometry().size());
    CentreOnScreen(pDialog);
    // The dialog is given a bare pointer into grid.values, so the grid is a local variable that
    // lives until after RunDialog has returned and the dialog is deleted.
    TempGrid::Grid grid = TempGrid::Read(source);
    pDialog->SetSurfaceData(m_photoParamInfo.colorize_id, grid.values.data(), g_nTemperatureUnitId, source.nRotate);
    RunDialog(pDialog);
    delete pDialog;
    delete pMask;
}

void QOfflineAnalysisWidget::slot_btnOfflineExportReport()
{
    if (!IsPhotoTab())
        return;
    QWidget* pHost = MaskHost();
    MaskLayerDialog* pMask = ShowMask(pHost);
    auto* pChooser = new QTemplateSelectDialog(pHost, 0, 0);
    CentreOnScreen(pChooser);
    const bool bAccepted = RunDialog(pChooser) == QDialog::Accepted;
    // Hidden before the report dialog opens, so the page is not dimmed behind it. The chooser is
    // deleted right after the emit, so a receiver has to be connected directly and must not keep
    // the pointer.
    pMask->hide();
    // The report library reads the choice out of the chooser while this call lasts.
    if (bAccepted)
        emit signal_openReportDialog(pChooser);
    delete pChooser;
    delete pMask;
}

// ---- CSV export -----------------------------------------------------------------------------------------------------

void QOfflineAnalysisWidget::slot_btnOfflineExportCVS()
{
    if (!IsPhotoTab())
        return;
    StopDrawing(false);
    if (m_curPhotoFile.path.isEmpty())
        return;
    TempDataCsvFile::Block main;
    // The temperature rows are taken before the folder question, so a cancelled question has cost
    // no reading of the grid, which follows once a folder is known.
    main.mapRows = m_pTempValueWidget->GetTempValueData();
    const QString sFolder = ChooseFolder(tr("请选择保存目录"), QStringLiteral("./"));
    if (sFolder.isEmpty())
        return;
    main.sFileName = m_curPhotoFile.name;
    main.sUnit = UnitString();
    main.grid = TempGrid::Read(PaneGridSource(m_pVideoView));
    QString sText;
    if (m_bIsContrastOpen && m_bIsContrastLoaded) {
        TempDataCsvFile::Block contrast;
        contrast.mapRows = m_pContrastTempValueWidget->GetTempValueData();
        contrast.sFileName = m_sContrastName;
        contrast.sUnit = main.sUnit;
        contrast.grid = TempGrid::Read(PaneGridSource(m_pContrastView));
        // The comparison block exists only inside this branch and is passed by address, so the
        // text is put together here. Without a loaded comparison photo a null pointer stands for
        // the missing second block.
        sText = TempDataCsvFile::FileText(main, &contrast);
    } else {
        sText = TempDataCsvFile::FileText(main, nullptr);
    }
    QString sPath;
    const TempDataCsvFile::Result eResult =
        TempDataCsvFile::Write(sFolder, QDateTime::currentDateTime(), sText, &sPath);
    if (eResult == TempDataCsvFile::Result::OpenFailed)
        return;
    // Centred over the whole page, then shifted left. With a page 1600 wide and a notice 200 wide,
    // it starts 800 - 100 - 40 = 660 from the page's left edge. The text comes first because the
    // notice's width is part of the sum.
    m_pToastTip->setTipMessage(eResult == TempDataCsvFile::Result::Written ? tr("导出成功") : tr("导出失败"),
                               ToastTip::PlainTip);
    const QPoint posPage = mapToGlobal(QPoint(0, 0));
    m_pToastTip->move(posPage.x() + width() / 2 - m_pToastTip->width() / 2 - kExportNoticeShift,
                      posPage.y() + kExportNoticeTop);
    m_pToastTip->showTip(true);
}

// The offline analysis page: the photos and videos picked in the media library in two lists of tiles, the
// analysis pane that shows the chosen one, a comparison pane, the isotherm ruler and the temperature lists;
// the tools that turn, mirror, compare, save and export the shown photo, and its 3D surface.
#pragma once

#include <QMap>
#include <QMutex>
#include <QPoint>
#include <QStringList>
#include <QWidget>

#include "ListKeyStep.h"
#include "OfflineFileRecord.h"
#include "OfflinePhotoChanges.h"
#include "PhotoBandUnit.h"
#include "ThermalPhotoFile.h"

#include <functional>

class AskingStep;
class MaskLayerDialog;
class QDialog;
class QListWidget;
class QListWidgetItem;
class QTempValueWidget;
class QTemplateSelectDialog;
class QVideoViewWidget;
class ToastTip;

namespace Ui {
class QOfflineAnalysisWidget;
}

class QOfflineAnalysisWidget : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kLeftColumnWidth = 300;
    static constexpr int kRightColumnWidth = 360;
    static constexpr int kPhotoBatch = 50;
    static constexpr int kVideoBatch = 30;
    // Tiles built after an import: for the last entries added.
    static constexpr int kTilesAfterImport = 10;
    static constexpr int kKeyWaitMs = 50;

    // The two lists are twins; this is what each keeps.
    struct FileList {
        bool bIsVideo = false;
        int nBatchSize = kPhotoBatch;
        QListWidget* pList = nullptr;
        int nFileCount = 0;
        int nBatchPos = 0;
        int nKey = 0; // next map key; never falls
        int nCurRow = -1;
        QMap<int, OfflineFileRecord> mapFile;
        QStringList listPath; // pending entries of the imports
        QStringList listName;
        QMutex mutexClick;
        QMutex mutexKey;
        ListKeyStep keyStep;
        QListWidgetItem* pPressedItem = nullptr; // the entry under the left button's press, until its release
    };

    explicit QOfflineAnalysisWidget(QWidget* parent = nullptr);
    ~QOfflineAnalysisWidget() override;

    void SetPageActive(bool bIsActive);
    bool IsPageActive() const { return m_bIsPageActive; }
    void SetRulerMarkerVisible(bool bIsVisible);
    void LoadContrastFile(QStringList listFilePath, QStringList listFileName);
    // Before the shown photo leaves the pane (another photo, a video, its entry removed, the program quitting):
    // work on it that is not saved is asked about (save, do not save, cancel). True when the page may go on.
    // Asked for inside a wait of the window's thread, the question comes once the wait has ended, and fnAgain then
    // repeats the action; false meanwhile.
    bool MayLeaveShownPhoto(std::function<void()> fnAgain = {});
    bool IsShownPhotoChanged() const;

    // For the tools and the tests.
    QVideoViewWidget* GetVideoView() const { return m_pVideoView; }
    QVideoViewWidget* GetContrastView() const { return m_pContrastView; }
    QTempValueWidget* GetTempValueWidget() const { return m_pTempValueWidget; }
    QTempValueWidget* GetContrastTempValueWidget() const { return m_pContrastTempValueWidget; }
    ToastTip* GetToastTip() const { return m_pToastTip; }
    const FileList& PhotoList() const { return m_photo; }
    const FileList& VideoList() const { return m_video; }
    int CurrentTab() const { return m_nCurrentTab; }
    const OfflineFileRecord& CurrentPhotoFile() const { return m_curPhotoFile; }
    const OfflineFileRecord& CurrentVideoFile() const { return m_curVideoFile; }
    const PhotoSaveInfo& PhotoSave() const { return m_photoSaveInfo; }
    const PhotoSaveInfo& ContrastSave() const { return m_contrastSaveInfo; }
    int PhotoAngle() const { return m_nPhotoAngle; }
    int ContrastAngle() const { return m_nContrastAngle; }
    bool IsContrastOpen() const { return m_bIsContrastOpen; }
    bool IsContrastLoaded() const { return m_bIsContrastLoaded; }
    bool IsPhotoShown() const { return m_bIsPhotoShown; }

signals:
    void signal_moveApp(QPoint point);
    void signal_deleteTVItem();
    void signal_setMoveByOffline();
    void signal_closeVideoView();
    void signal_setSelectPhoto();
    void signal_setOfflineTitleStatus(bool bIsEnabeld, bool bIsVideo);
    void signal_refreshDocument(QString sFilePath);
    void signal_openReportDialog(QTemplateSelectDialog* pTemplateSelectDialog);
    // The page asks to be shown: it is about to ask about the work on its photo (the program quits).
    void signal_showPage();

public slots:
    void slot_moveApp(QPoint point, bool bIsMove);
    void slot_moveApp(QPoint point);
    void slot_setSelectFileByOfflineAnalysis(QStringList listFilePath, QStringList listFileName);
    void slot_scaleLeft(int nIndex);
    void slot_scaleRight(int nIndex);
    void slot_setMoveByOffline();
    void slot_playPrevious();
    void slot_playNext();
    void slot_playFinish();
    void slot_resetTemperatureUnit(int nTemperatureUnitId);
    void slot_resetAnalysisFileByDelete(QStringList listFilePath);
    void slot_resetAnalysisFileByReName(QString sCurFilePath, QString sCurFileName, QString sSrcFilePath,
                                        QString sSrcFileName);
    void slot_setRulerByKeyBoard(bool bIsSetNext);

    void slot_btnOfflineMove();
    void slot_btnOfflineTrack();
    void slot_btnOfflinePoint();
    void slot_btnOfflineLine();
    void slot_btnOfflineRectangle();
    void slot_btnOfflineCircle();
    void slot_btnOfflinePolygon();
    void slot_btnOfflineEnlarge();
    void slot_btnOfflineZoomout();
    void slot_btnOfflineTurn();
    void slot_btnOfflineMirrorHorizontal();
    void slot_btnOfflineMirrorVertically();
    void slot_btnOfflineSave();
    void slot_btnOfflineSaveAs();
    void slot_btnOfflineExportCVS();
    void slot_btnOfflineExportReport();
    void slot_btnOfflineContrast(bool bIsOpen);
    void slot_btnOffline3DAnalysia();
    void slot_closeVideoView();
    void slot_fullScreenByVideo(int nPageIndex, QString sName);
    void slot_setSelectPhoto();
    void slot_setTempValueFromRuler(float fMaxTemp, float fMinTemp, bool bIsSetting);
    void slot_setRulerLockStutasByPhotoData(bool bIsLock);
    void slot_setDeleteBtnEnabled();
    void slot_setOtherStopDrawPolygon();
    void slot_setOtherStopDrawPolygonByContrast();

protected:
    // The folder question of save-as and the CSV export, and the modal run of the page's dialogs.
    virtual QString ChooseFolder(const QString& sTitle, const QString& sStart);
    virtual int RunDialog(QDialog* pDialog);

    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private slots:
    void on_btnDeleteFileItem_clicked();
    void on_btnPhotoFileByOffine_clicked();
    void on_btnVideoFileByOffine_clicked();
    void on_btnDeleteTVItemByOffine_clicked();
    void slot_photoFileItemLoadingByScrollBar(int nValue);
    void slot_videoFileItemLoadingByScrollBar(int nValue);
    void slot_listWidgetPhotoFileByOffine_itemClicked(QListWidgetItem* item);
    void slot_listWidgetVideoFileByOffine_itemClicked(QListWidgetItem* item);
    void slot_loadingPhotoFileNextBatch();
    void slot_loadingVideoFileNextBatch();

private:
    void InitFileLists();
    void InitViews();
    void ConnectTempValueWidget(QTempValueWidget* pList, QVideoViewWidget* pPane);

    // Lists.
    void TakeFiles(FileList& list, const QStringList& listPath, const QStringList& listName);
    bool IsListed(const FileList& list, const QString& sPath) const;
    void LoadNextBatch(FileList& list);
    void BuildTile(FileList& list, OfflineFileRecord& record);
    void BuildTilesAroundTop(FileList& list);
    // The tiles of rows far from those on screen (nTop the row at the view's top) are let go, but the shown row's.
    void LetGoTilesAwayFromView(FileList& list, int nTop);
    void SelectLastRow(FileList& list);
    void ShowTab(FileList& list);
    void ShowEmptyList(FileList& list);
    void LoadRow(FileList& list, int nRow);
    // Loads a row as a click on it does; what became of it.
    ListKeyStep::Outcome LoadItem(FileList& list, QListWidgetItem* item);
    // The entry on a row, into *pRecord; false for an item that is no entry's row. A row whose tile was not built
    // yet (it never came near the top of the view) gets it now: every row is reached as if it had been in view.
    bool RecordOfItem(FileList& list, QListWidgetItem* item, OfflineFileRecord* pRecord);
    int FindRecord(const FileList& list, const QString& sPath) const;
    void RemoveEntry(FileList& list, int nKey);
    // Loads the neighbour an arrow key points to; false when the key is left to the list itself.
    bool MoveByKey(FileList& list, int nKey);
    // Loads the row a key in its direction aims at (ListKeyStep), after the key wait when bIsWait; false when it
    // aims at none from the row shown.
    bool StepByKey(FileList& list, bool bForward, bool bIsWait);
    // The list's mark on the row last loaded from it (none when none is).
    void MarkShownRow(FileList& list);
    // The mouse over the list's entries, taken by the page; true when the event was.
    bool ClickListByMouse(FileList& list, QEvent* event);
    void StepVideo(int nStep);
    void LoadPhotoOfKey(int nKey);
    void SetPlayButtons(int nRow, int nRows);
    FileList& ListOfPath(const QString& sPath);
    // The centre page without a file: that there is none, or, while the list shown has rows (bRowsUnloaded), that
    // its photo could not be loaded.
    void ShowNoFilePage(bool bRowsUnloaded);
    void ShowNoFileTexts();

    // Loading.
    ListKeyStep::Outcome LoadPhotoItem(QListWidgetItem* item);
    // The shown photo, which an empty list of videos took off the screen, back on it with its work.
    void ShowShownPhotoAgain();
    // Before a question about the shown photo: the page and the photo in view.
    void BringShownPhotoIntoView();
    ListKeyStep::Outcome LoadVideoItem(QListWidgetItem* item);

    // The work on the shown photo.
    OfflinePhotoChanges::State ShownPhotoState() const;
    OfflinePhotoChanges::Answer AskAboutShownPhoto();
    // Writes the shown photo back to its file with what the page shows; says how it went. A file its owner made
    // read-only is not saved over: the page says so and offers Save As.
    bool SaveShownPhoto();
    // The same when its file has gone: asks where to, then the entry names the new file.
    bool SaveGonePhoto();
    void TellPhotoGone(const QString& sName);
    // Writes the shown photo as a new file in a folder the user chooses; says how it went. The path written, empty
    // when nothing was.
    QString SaveShownPhotoAs();

    // Tools.
    template <typename Fn>
    void ForEachOpenPane(Fn fnTool);
    void StopDrawing(bool bIsCancel);
    void ApplyRotateMirror();
    void TakeContrastViewOut();
    QString UnitString() const;
    QString AreaTitle() const;
    QString ContrastAreaTitle() const;
    void UpdateUnitTitles();
    void RetitlePanes();
    void PlaceNoticeOverFileView(const QString& sText);
    void PlaceNoticeOverPane(const QString& sText);
    // Tells the user what reading the pane's photo found: readings that cannot be measurements, values replaced or
    // not read.
    void TellPhotoFindings(const QVideoViewWidget* pPane);
    // The video into the main pane; one that cannot be opened is told.
    void LoadVideoIntoPane(const OfflineFileRecord& record, const QImage& firstFrame);
    QWidget* MaskHost() const;
    void CentreOnScreen(QWidget* pDialog) const;
    MaskLayerDialog* ShowMask(QWidget* pHost) const;
    bool IsPhotoTab() const { return m_nCurrentTab == 0; }

    Ui::QOfflineAnalysisWidget* ui;

    int m_nCurrentTab = 0;
    FileList m_photo;
    FileList m_video;

    QVideoViewWidget* m_pVideoView = nullptr;
    QVideoViewWidget* m_pContrastView = nullptr;
    QTempValueWidget* m_pTempValueWidget = nullptr;
    QTempValueWidget* m_pContrastTempValueWidget = nullptr;
    ToastTip* m_pToastTip = nullptr;

    bool m_bIsLeftHidden = false;
    bool m_bIsRightHidden = false;
    bool m_bIsContrastOpen = false;
    bool m_bIsContrastLoaded = false;
    bool m_bIsSelectContrast = false;
    bool m_bIsPhotoShown = false;
    bool m_bRowsUnloaded = false; // the page without file says the shown list's photo could not be loaded
    bool m_bIsPageActive = false;
    OfflineFileRecord m_curPhotoFile;
    OfflineFileRecord m_curVideoFile;
    QString m_sContrastName;

    PhotoSaveInfo m_photoSaveInfo;
    PhotoBandUnit m_photoBandUnit; // the unit of m_photoSaveInfo's band limits
    PhotoSaveInfo m_contrastSaveInfo;
    int m_nPhotoAngle = 0;
    int m_nContrastAngle = 0;
    PhotoParamInfo m_photoParamInfo;
    PhotoParamInfo m_contrastParamInfo;
    QMutex m_mutexSave;

    OfflinePhotoChanges m_photoChanges;
    bool m_bIsAskingAboutPhoto = false;
    AskingStep* m_pAskStep = nullptr;
};

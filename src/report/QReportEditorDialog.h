// The window in which one report or one template is edited, and the document behind it: its kind and file, the
// A4 pages keyed by page number with the page list of thumbnails, the records of the photos placed in it, the
// page actions, the overflow cascade that carries controls to the following pages, the title of page 1's
// header, saving, closing with the save question, and the PDF export.
#pragma once

#include "ControlPositionInfo.h"
#include "ImageDisplayTypeByER.h"
#include "QEditorPhotoItemWidget.h"
#include "ReportDocumentRead.h"
#include "ReportFileCodec.h"
#include "ReportFileType.h"
#include "ReportImageInfo.h"
#include "ReportPhotoInfo.h"
#include "WindowFrame.h"

#include <QDialog>
#include <QMap>
#include <QPointer>

#include <memory>

class AskingStep;
class QCheckBox;
class QExportReportMenuDialog;
class QEditorChartItem;
class QEditorComboDialog;
class QEditorTableItem;
class QEditorTextItem;
class QImageDisplayWidget;
class QLabel;
class QEditorSaveDialog;
class QEditorPhotoItem;
class ReportPictureChoice;
struct ReportChosenPicture;
class QSelectIrPhotoDialog;
class QListWidgetItem;
class QProgressBar;
class QReportFileItemWidget;
class QReportGraphicsView;
class QTimer;
class QWKGraphicsProxyWidget;
class SteppedWork;
class ToastTip;

namespace Ui {
class QReportEditorDialog;
}

class QReportEditorDialog : public QDialog
{
    Q_OBJECT

public:
    // The user's page actions stop here; the overflow cascade does not.
    static constexpr int kPageLimit = ReportFileCodec::kMaxPages;
    // No element is added beyond these, so that the reader reads back whole whatever the editor writes.
    static constexpr int kElementLimit = ReportFileCodec::kMaxElements;
    static constexpr int kTitleMaxLength = ReportFileCodec::kMaxTitleLength;

    explicit QReportEditorDialog(QWidget* parent = nullptr);
    ~QReportEditorDialog() override;

    // Called once by the opener: the kind, the opener's index for this editor, the file (empty for a new blank
    // document; a template's path for a new report from it), the base name and the title to show. A file is read
    // after the call returns: decoded off the window's thread, its pages built a few elements a turn, while the
    // window shows the reading's progress.
    void InitDocument(ReportFileType eType, int nIndex, QString sPath, QString sName, QString sTitle);
    // The document's file is being read: the window shows the progress and takes no editing until it is done.
    bool IsReading() const;

    void ConnectPageSignals(QReportGraphicsView* pView);
    void DisconnectPageSignals(QReportGraphicsView* pView);
    void RemoveLastEmptyPage();
    void UpdateCurrentPageImage();
    // Drops the photo records of the page's photo elements and hands every page the maps again.
    void RemovePagePhotoInfo(QReportGraphicsView* pView);
    void SetTextAlignButtons(int nAlignment);

    // Writes every page that holds an item as one A4 page of a PDF file (".pdf" added to a name without a suffix);
    // an existing file is replaced only by a whole new one. Reports the outcome by a notice.
    bool ExportPdf(const QString& sPath);

    // The report and template files. The writers show the success notice themselves.
    bool SaveReportFile(QString sPath, QString sName);
    bool SaveTemplateFile(QString sPath, QString sName);
    void SaveTemplateCover();
    // Start reading the file into this freshly made editor; the reading ends after the call (IsReading).
    bool LoadReportFile(QString sPath);
    bool LoadTemplateFile(QString sPath);

    // The document's state.
    ReportFileType GetDocumentType() const;
    int GetEditorIndex() const;
    QString GetFilePath() const;
    // The file this editor writes back when it saves: its file path, or empty while the document has no file of
    // its own (a new one, also one made from a template).
    QString HeldFilePath() const;
    QString GetBaseName() const;
    bool IsNewDocument() const;
    // Whether the document or any page changed since the last save.
    bool HasChanges() const;
    // A picture chosen for a slot is being read.
    bool IsReadingPicture() const;
    // The program quits: a changed document asks its save question over the editor brought to the front, and the
    // editor closes unless the user keeps it. False when it stays open (Cancel, or a save that failed). An editor
    // whose question is open already is left to it.
    bool CloseForQuit();
    QMap<int, QReportGraphicsView*> GetPageMap() const;
    int GetCurrentPageNumber() const;
    QListWidgetItem* GetCurrentPageItem() const;
    QWKGraphicsProxyWidget* GetSelectedItem() const;
    QMap<QWKGraphicsProxyWidget*, ReportPhotoInfo> GetPhotoInfoMap() const;
    QMap<QWKGraphicsProxyWidget*, ReportImageInfo> GetImageInfoMap() const;
    void SetPhotoInfoMap(const QMap<QWKGraphicsProxyWidget*, ReportPhotoInfo>& map);
    void SetImageInfoMap(const QMap<QWKGraphicsProxyWidget*, ReportImageInfo>& map);
    // The next element index; copying a page draws from it.
    int GetElementCounter() const;
    // The number the next thermal photo placed in the document gets.
    int GetPhotoCounter() const;
    bool IsTitleShown() const;
    bool IsLogoShown() const;

    // ---- The window: frame, element panel, deleting ----
    // The element of a control type (2 to 11) on the page of the current page-list entry, numbered by the
    // element counter. False when there is no such page, or the document holds kElementLimit elements (told).
    bool AddElement(int nType);
    // The elements of every page.
    int ElementCount() const;
    // Deletes the selected element from the page that holds it and pulls the following pages' controls forward.
    void DeleteSelectedElement();
    // After the current page lost an element: the controls of the following pages move forward while they fit.
    void PullBackControls();
    bool IsMaximized() const;
    // What the IR photo chooser binds: the selected chart, or a temperature, ambient or device table.
    enum IrPhotoChooserTarget {
        ChartTarget = 0,
        TemperatureTableTarget = 1,
        AmbientTableTarget = 2,
        DeviceTableTarget = 3,
    };
    void SetIrPhotoChooserTarget(int nTarget);
    // The pages of the attribute panel.
    enum AttributePage {
        KeepAttributePage = -1,
        TitleSettingPage = 0,
        IrImagePage = 1,
        VlImagePage = 2,
        FontSettingPage = 3,
        ChartSettingPage = 4,
        TemperatureInfoPage = 5,
        EnvParamPage = 6,
        DeviceInfoPage = 7,
    };

signals:
    void signal_updateFileList(ReportFileType eReportFileType);
    void signal_closeEditorDialog(int nIndex);
    // A file was saved while the editor went (from its close question, or a template's cover drawn as it
    // closed), and its cover picture could not be written: the editor can no longer say so itself.
    void signal_savedWithoutCover();

public slots:
    void on_btnAddNewBytToolBar_clicked();
    void on_btnDeleteBytToolBar_clicked();
    void slot_upFile();
    void slot_downFile();
    void slot_createACopyFolder();
    void slot_createPageFile();
    void slot_deleteFile();
    void slot_listWidgetFileListByReportEditor_itemClicked(QListWidgetItem* item);
    void slot_listWidgetFileListByReportEditor_itemRightClicked(QPoint pos);
    void slot_updateSenceImage(int nViewIndex, QImage image);
    void slot_setExceededControls(int nIndex, QVector<ControlPositionInfo> vRemainingControls);
    void slot_onTextChanged();
    void slot_onTextChangedFormView(QString sText);
    void on_btnExportFileBySave_clicked();
    void slot_setSaveAsReport();
    void slot_setSaveAsTemplate();
    void on_btnAppCloseByEditor_clicked();
    void on_btnExportFileByEditor_clicked();
    void on_btnSaveTypeByEditor_clicked();
    void on_checkBoxTitleByTitleSetting_clicked(bool bChecked);
    void on_checkBoxLogoByTitleSetting_clicked(bool bChecked);
    void slot_setSelectCtrl(int nReportRGViewIndex, QWKGraphicsProxyWidget* pSelectItem);
    void slot_setImage(QEditorPhotoItemWidget::PhotoItemType eType);
    void slot_setLogoByAttribute();
    void slot_setIrImageByAttribute();
    void slot_setVlImageByAttribute();
    void slot_clearImage(ImageDisplayTypeByER eType);
    void slot_setIrPhoto(int nIndex);
    void slot_setIrArea(QString sIrArea);
    void slot_setFontFamily(QString sFontFamily);
    void slot_setFontSize(int nFontSize);
    void on_btnAppMinByEditor_clicked();
    void on_btnAppMaxByEditor_clicked();
    void on_btnDeleteByAttribute_clicked();
    void on_btnHideElement_clicked();
    void on_btnShowElement_clicked();
    void on_btnIRPhotoByImage_clicked();
    void on_btnVLPhotoByImage_clicked();
    void on_btnBarChartByChart_clicked();
    void on_btnLineChartByChart_clicked();
    void on_btnTemperatureInfoByTable_clicked();
    void on_btnEnvParamByTable_clicked();
    void on_btnDeviceInfoByTable_clicked();
    void on_btnLeftAlignByTextAlign_clicked();
    void on_btnCenterAlignByTextAlign_clicked();
    void on_btnRightAlignByTextAlign_clicked();
    void on_checkBoxMaxByTemperatureInfo_clicked(bool bChecked);
    void on_checkBoxAverByTemperatureInfo_clicked(bool bChecked);
    void on_checkBoxMinByTemperatureInfo_clicked(bool bChecked);
    void on_checkBoxEmissivityByEnvParam_clicked(bool bChecked);
    void on_checkBoxRoomTempByEnvParam_clicked(bool bChecked);
    void on_checkBoxDistanceByEnvParam_clicked(bool bChecked);
    void on_checkBoxTypeByDeviceInfo_clicked(bool bChecked);
    void on_checkBoxResolutionByDeviceInfo_clicked(bool bChecked);
    void on_checkBoxTimeByDeviceInfo_clicked(bool bChecked);

protected:
    bool eventFilter(QObject* pObject, QEvent* pEvent) override;
    void keyPressEvent(QKeyEvent* pEvent) override;
    // Every way of closing a changed document (its close button, Escape, the desktop's close) asks the save
    // question first; Cancel keeps the editor open.
    void closeEvent(QCloseEvent* pEvent) override;
    void showEvent(QShowEvent* pEvent) override;
    void changeEvent(QEvent* pEvent) override;
    // Where the picture slots get their files; empty when the user chose none. A picture file from the
    // open-file dialog, a thermal photo from the media library's photo picker run over a mask.
    virtual QString ChooseImageFile();
    virtual QString ChooseIrPhotoFile();

private:
    void InitWindow();
    void InitPopups();
    // Kinds and signals of the three picture slots of the attribute panel.
    void InitImageSlots();
    // The selected element when it is a photo element of the kind on a page of the document, else null.
    QEditorPhotoItem* SelectedPhoto(QEditorPhotoItemWidget::PhotoItemType eType) const;
    QImageDisplayWidget* SlotOf(ImageDisplayTypeByER eKind) const;
    // Reads a chosen file for the slot of the kind (and the photo element of the kind selected now) on a worker,
    // the slot showing the reading until it ends; nothing for an empty path.
    void ReadChosenPicture(const QString& sPath, ImageDisplayTypeByER eKind);
    // A chosen file read: a picture the door refused is told and changes nothing; a taken one goes into its slot
    // and into the element it was chosen for, which is bound to it.
    void TakeChosenPicture(const ReportChosenPicture& chosen, QObject* pElement);
    void BindVisiblePicture(QEditorPhotoItem* pPhoto, const ReportChosenPicture& chosen);
    // A thermal photo takes the next photo number, and a record when the photo reader could read the file.
    void BindThermalPhoto(QEditorPhotoItem* pPhoto, const ReportChosenPicture& chosen);
    // After a photo element got its record: its caption, the thumbnail and the modified mark.
    void ShowBoundPhoto(QEditorPhotoItem* pPhoto);
    // Puts a photo element back on its placeholder; whether it showed a picture before.
    static bool EmptyPhoto(QEditorPhotoItem* pPhoto);
    // Shows or hides an element's caption on the current page.
    void ShowBoundCaption(QWKGraphicsProxyWidget* pElement, bool bShow);
    // A press on a text tile adds its text element.
    bool HandlePanelPress(QObject* pObject, QEvent* pEvent);
    void HandleMoveAndResize(QObject* pObject, QEvent* pEvent);
    // Once the screens' areas have changed (a task bar, a resolution, a monitor that went or came): the window stays
    // whole in its screen's work area, as the main window does; maximised, it fills that area as it is now.
    void KeepInWorkArea();
    // The page of the current page-list entry, or null.
    QReportGraphicsView* CurrentEntryPage() const;
    void AddTextElement(int nType, const char* pTrace, int nPixelSize);
    // A press on a value box of the attribute panel (the box or one of its labels) opens its picker.
    bool HandleValueBoxPress(QObject* pObject);
    void OpenIrPhotoChooser(int nTarget, QWidget* pBox);
    void OpenAreaPicker();
    void ShowPopupUnder(QWidget* pPopup, QWidget* pBox, int nLeftShift);

    // The attribute panel. Each kind's filler shows the element's values and returns the page to show
    // (KeepAttributePage leaves the shown page).
    void ShowSelectionValues(QWKGraphicsProxyWidget* pItem);
    int ShowTextValues(QEditorTextItem* pText);
    int ShowChartValues(QEditorChartItem* pChart);
    int ShowTableValues(QEditorTableItem* pTable);
    int ShowPhotoValues(QEditorPhotoItem* pPhoto);
    void ShowPhotoInSlot(QImageDisplayWidget* pSlot, QEditorPhotoItem* pPhoto, bool bRecorded);
    // A name in a value label, elided to its width, whole in its tooltip.
    static void ShowValue(QLabel* pLabel, const QString& sText);
    // The selected element when it is a text element, or null.
    QEditorTextItem* SelectedText() const;
    void ApplyAlignment(Qt::Alignment eAlignment);
    // A table kind's page, its photo label and its three column switches, the first for column nFirstColumn.
    struct ColumnSwitches {
        int nPage;
        QLabel* pPhotoLabel;
        QCheckBox* boxes[3];
        int nFirstColumn;
    };
    ColumnSwitches ColumnSwitchesOf(int nTableKind) const;
    void ApplyColumnSwitch(int nTableKind, int nSwitch, bool bChecked);

    // Page list entries and pages.
    QReportFileItemWidget* EntryWidget(QListWidgetItem* pItem) const;
    QListWidgetItem* NewEntry(int nRow, int nNumber);
    QReportGraphicsView* NewPage(int nNumber, int nLayoutPosition = -1);
    void BuildBlankDocument();
    void ActivatePageLayout();
    bool IsListItem(const QListWidgetItem* pItem) const;
    void UpdateDeleteButton();
    void SetDeleteButtonEnabled(bool bEnabled);
    void MarkModified();
    void ClearModified();
    // The row of the current page entry.
    int CurrentRow() const;
    // Adds an entry and a page after the current entry, renumbering those behind; the new page and entry.
    QReportGraphicsView* InsertPageAfterCurrent(QReportFileItemWidget*& pNewEntry);
    // Gives the pages behind number nFrom (inclusive) numbers one higher (nStep 1) or one lower (nStep -1).
    void ShiftPages(int nFrom, int nStep);
    void MovePage(int nNeighbourRow);
    // The entry under the pointer shows the current entry's frame. When the current entry moves while the pointer
    // rests (under the closed page menu, or over the page being edited), that frame stays on the entry the pointer
    // was over until it moves again, and two entries look current: the list forgets it.
    void DropEntryHover();
    void DeletePage(QListWidgetItem* pItem);
    void ScheduleThumbnailRefresh();
    // The selected element loses its frame and is forgotten; the panel shows the page settings.
    void ForgetSelection();
    // Also every page's frames, before a page is rendered for a file.
    void ClearSelectionForOutput();

    // Saving.
    bool SaveDocument();
    bool SaveNewReportFile();
    bool SaveNewTemplateFile();
    // The name box (with sPreset), then the file under that name; with bKeepDocument the file is a copy, else the
    // document is that file from now on.
    bool SaveNewFile(ReportFileType eKind, bool bKeepDocument, const QString& sPreset);
    QString AskForName(ReportFileType eKind, const QString& sPreset);
    // Writes the document back to its file at sPath.
    bool SaveToOwnFile(const QString& sPath);
    // Whether the user lets a save replace a file that was read only in part (asked only then).
    bool MayReplaceReadInPart();
    // Every save that fails leaves its cause in the log.
    static void LogFailedSave(const QString& sPath, const QString& sCause);
    // The save question of a changed document; true when the editor may close (no change, saved, or not to be
    // saved).
    bool AnswerCloseQuestion();
    // Closes without asking again: the question was answered.
    void CloseAnswered();
    void ShowNotice(const QString& sText, int nType);
    // A file saved without its cover picture: said so instead of the success notice.
    void TellSavedWithoutCover();

    // Files. A write that fails is logged with its cause; one refused because the file is read-only is noted in
    // m_bWriteProtected, which the failure notice tells.
    bool WriteDocument(const QString& sPath, ReportFileType eMode);
    // The end of the initialisation, once the document stands: from now on changes are the user's.
    void FinishInit();
    // Reading a file: ReportDocumentRead on a worker thread, then the pages built from its record in steps
    // (SteppedWork), page after page; what a page's flow does not hold is carried to the next (m_vCarried), where
    // it goes in front of that page's own controls, and at the end onto pages made for it. Each element is built
    // once and enters the scene of the page that keeps it.
    void StartReading(const QString& sPath, ReportFileType eMode);
    void TakeReadDocument(const QString& sPath, ReportDocumentRead::Result result);
    void ReadPageBegin(int nRecord);
    void ReadPageEnd();
    void CarryOn();
    void AfterPagesRead();
    void EndDocumentRead(bool bRead);
    void EndReadingShown();
    // The page numbered nNumber, made with its entry when the document has none yet.
    QReportGraphicsView* PageForReading(int nNumber);
    // While a file is read: its progress instead of the pages, and no editing.
    void InitReadingPanel();
    void ShowReading(bool bReading);
    void AllowEditing(bool bAllowed);
    void ApplyHeaderSettings(const ReportFileCodec::DocumentRecord& document, ReportFileType eMode);
    void TakePhotoRecordsFromPages();
    // The number for a thermal photo placed now (ReportPhotoNumber::Take).
    int TakePhotoNumber();
    void FillPageList();

    Ui::QReportEditorDialog* ui;
    ReportFileType m_eDocumentType = ReportFileKind;
    int m_nEditorIndex = 0;
    QString m_sFilePath;
    QString m_sBaseName;
    // Why the last file read was refused.
    ReportFileCodec::ReadError m_eLoadError = ReportFileCodec::ReadError::None;
    // The file being read, its record once decoded, the page being built, and the controls carried to the next.
    bool m_bReadingDocument = false;
    ReportFileType m_eReadMode = ReportFileKind;
    std::shared_ptr<const ReportDocumentRead::Result> m_pRead;
    QReportGraphicsView* m_pReadPage = nullptr;
    QVector<ControlPositionInfo> m_vCarried;
    SteppedWork* m_pReadWork = nullptr;
    // Thumbnails of many pages, a few a turn.
    SteppedWork* m_pThumbnailWork = nullptr;
    QWidget* m_pReadingPanel = nullptr;
    QLabel* m_pReadingLabel = nullptr;
    QProgressBar* m_pReadingBar = nullptr;
    // What the document's own file holds that the document lacks: a save over the file would lose it.
    QStringList m_unreadParts;
    bool m_bWriteProtected = false;
    bool m_bNew = false;
    bool m_bModified = false;
    bool m_bReady = false;
    bool m_bTitleGuard = false;
    bool m_bPageMenuShown = false;
    // The save question is open; it was answered and the editor closes; the editor goes (its notices would not be
    // seen).
    bool m_bAsking = false;
    bool m_bCloseAnswered = false;
    bool m_bLeaving = false;
    // A close asked for inside a wait of the window's thread: its question comes once the wait has ended.
    AskingStep* m_pCloseStep = nullptr;
    bool m_bShowTitle = true;
    bool m_bShowLogo = true;
    QMap<int, QReportGraphicsView*> m_pageMap;
    QListWidgetItem* m_pCurrentPageItem = nullptr;
    int m_nCurrentPage = -1;
    int m_nElementCounter = 1;
    int m_nIrPhotoCounter = 0;
    QMap<QWKGraphicsProxyWidget*, ReportPhotoInfo> m_photoInfoMap;
    QMap<QWKGraphicsProxyWidget*, ReportImageInfo> m_imageInfoMap;
    QPointer<QWKGraphicsProxyWidget> m_pSelectedItem;

    // The frameless window.
    bool m_bMaximized = false;
    QRect m_normalGeometry;
    WindowFrame::Region m_eEdgeRegion = WindowFrame::RegionNone;
    bool m_bDragging = false;
    bool m_bResizing = false;
    QPoint m_dragOffset;
    int m_nIrPhotoChooserTarget = ChartTarget;

    QEditorComboDialog* m_pFontFamilyPicker = nullptr;
    QEditorComboDialog* m_pFontSizePicker = nullptr;
    QEditorComboDialog* m_pIrAreaPicker = nullptr;
    QSelectIrPhotoDialog* m_pIrPhotoChooser = nullptr;
    QExportReportMenuDialog* m_pPageMenu = nullptr;
    QEditorSaveDialog* m_pSaveDialog = nullptr;
    ToastTip* m_pToast = nullptr;
    // The page 1 of a saved template, waiting to be rendered as its cover.
    QReportGraphicsView* m_pCoverPage = nullptr;
    QString m_sCoverName;
    QTimer* m_pCoverTimer = nullptr;
    // Reads the pictures and thermal photos chosen for the slots.
    ReportPictureChoice* m_pPictureChoice = nullptr;
};

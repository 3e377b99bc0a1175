// One A4 page of a report or template: a view with a 608 x 855 scene of its own that holds the report's elements
// in one ordered list and places them by a flow layout. Controls that cross the bottom margin are taken off the
// page and handed to the editor, which puts them first on the next page. Page 1 also carries the header: a
// title, a logo and a grey separator line. The page selects elements on a press, reorders them by dragging and
// renders itself for the editor's page thumbnail after every change.
#pragma once

#include "ControlPositionInfo.h"
#include "QEditorPhotoItemWidget.h"
#include "ReportFlowLayout.h"
#include "ReportImageInfo.h"
#include "ReportFileCodec.h"
#include "ReportFileType.h"
#include "ReportPageGeometry.h"
#include "ReportPhotoInfo.h"

#include <QGraphicsView>
#include <QMap>
#include <QSet>
#include <QPointer>

class QEditorPhotoItem;
class QEditorTextItem;
class QGraphicsLineItem;
class QGraphicsTextItem;
class QWKGraphicsProxyWidget;

class QReportGraphicsView : public QGraphicsView
{
    Q_OBJECT

public:
    // Page geometry in scene units.
    static constexpr int kSceneWidth = ReportPageGeometry::kSceneWidth;
    static constexpr int kSceneHeight = ReportPageGeometry::kSceneHeight;
    static constexpr int kMargin = ReportPageGeometry::kMargin;
    static constexpr int kTopMargin = ReportPageGeometry::kTopMargin;
    static constexpr int kBottomMargin = ReportPageGeometry::kBottomMargin;
    static constexpr int kHeaderContentTop = ReportPageGeometry::kHeaderContentTop;
    static constexpr qreal kColumnGap = ReportPageGeometry::kColumnGap;
    static constexpr qreal kRowGap = ReportPageGeometry::kRowGap;
    static constexpr int kPhotoWidth = ReportPageGeometry::kPhotoWidth;
    static constexpr int kPhotoHeight = ReportPageGeometry::kPhotoHeight;
    static constexpr int kTableHeight = ReportPageGeometry::kTableHeight;
    static constexpr int kTextHeight = ReportPageGeometry::kTextHeight;
    static constexpr int kDragThreshold = 5;

    enum PageKind {
        HeaderPage = 0, // made as page 1: carries the header
        PlainPage = 1,
    };

    QReportGraphicsView(QWidget* parent, int nIndex, bool bTrackChanges);
    ~QReportGraphicsView() override;

    QGraphicsScene* graphicsScene() const;
    QEditorTextItem* GetTitleItem() const;
    QEditorPhotoItem* GetLogoItem() const;
    QVector<ControlPositionInfo> GetControls() const;
    QMap<QWKGraphicsProxyWidget*, ReportPhotoInfo> GetPhotoInfoMap() const;
    QMap<QWKGraphicsProxyWidget*, ReportImageInfo> GetImageInfoMap() const;
    void SetPhotoInfoMap(const QMap<QWKGraphicsProxyWidget*, ReportPhotoInfo>& map);
    void SetImageInfoMap(const QMap<QWKGraphicsProxyWidget*, ReportImageInfo>& map);
    void SetIndex(int nIndex);
    int GetIndex() const;
    int GetPageKind() const;
    bool IsModified() const;
    void SetModified(bool bModified);
    void SetTrackChanges(bool bTrackChanges);
    QRectF GetContentRect() const;
    QWKGraphicsProxyWidget* GetSelectedItem() const;
    int IndexOfControl(const QWKGraphicsProxyWidget* pElement) const;

    // New default elements, numbered nIndex: after the selected control, else after the last one.
    void AddTitle(int nIndex);
    void AddSubtitle(int nIndex);
    void AddBodyText(int nIndex);
    void AddIrPhoto(int nIndex);
    void AddVlPhoto(int nIndex);
    void AddBarChart(int nIndex);
    void AddLineChart(int nIndex);
    void AddTemperatureTable(int nIndex);
    void AddAmbientTable(int nIndex);
    void AddDeviceTable(int nIndex);
    // The default element of a control type (2 to 11); other types add nothing.
    void AddControl(int nType, int nIndex);

    // Elements read from a file: the record holds index, type, position and size; appended without a layout.
    QWKGraphicsProxyWidget* RestoreIrPhoto(ControlPositionInfo info);
    QWKGraphicsProxyWidget* RestoreVlPhoto(ControlPositionInfo info);
    QWKGraphicsProxyWidget* RestoreTitle(ControlPositionInfo info);
    QWKGraphicsProxyWidget* RestoreSubtitle(ControlPositionInfo info);
    QWKGraphicsProxyWidget* RestoreBodyText(ControlPositionInfo info);
    QWKGraphicsProxyWidget* RestoreTemperatureTable(ControlPositionInfo info);
    QWKGraphicsProxyWidget* RestoreAmbientTable(ControlPositionInfo info);
    QWKGraphicsProxyWidget* RestoreDeviceTable(ControlPositionInfo info);
    QWKGraphicsProxyWidget* RestoreControl(ControlPositionInfo info);

    // Moving controls between pages.
    bool TryPlaceControl(ControlPositionInfo& info) const;
    void AdoptControl(ControlPositionInfo info);
    void DetachControl(ControlPositionInfo info);
    // The controls the page before had no room for go in front of this page's own; those that then do not fit are
    // handed on (signal_setExceededControls).
    void PrependControls(QVector<ControlPositionInfo> vControls);
    // The same, but what does not fit is returned rather than handed on: the overflow cascade carries it to the
    // next page itself. Each control enters the scene of the page that keeps it, and only that one, so a cascade
    // over many pages costs what it moves once. Drawn once, unless the page is being read.
    QVector<ControlPositionInfo> TakeCarriedControls(const QVector<ControlPositionInfo>& vCarried);
    void CopyControlsFrom(QReportGraphicsView* pSource, int& nNextIndex,
                          QMap<QWKGraphicsProxyWidget*, ReportPhotoInfo>& photos,
                          QMap<QWKGraphicsProxyWidget*, ReportImageInfo>& images);

    // Takes the element off the page; it is deleted once control returns to the event loop.
    void DeleteControl(QWKGraphicsProxyWidget* pItem);
    void ClearSelection();
    void SetControlCaption(QWKGraphicsProxyWidget* pItem, bool bShow);
    void RetranslateCaptions();

    void SetTitleVisible(bool bVisible);
    void SetLogoVisible(bool bVisible);
    void SetLogoImagePath(const QString& sPath);

    // Once a whole report is read: every chart gets the samples of its bound area and every table the rows of
    // its bound photo, from the document's photo records.
    void RefreshLinkedElements(const QMap<QWKGraphicsProxyWidget*, ReportPhotoInfo>& records);
    // The photo numbered nOldNumber was put out of its slot by record's: the charts and tables bound to the old
    // number follow the slot, taking the new number, name ("From:") and values. Returns whether any did.
    bool FollowReplacedPhoto(int nOldNumber, const ReportPhotoInfo& record);
    // The numbers of the photos this page's charts and tables show.
    QSet<int> ShownPhotoNumbers() const;

    QImage RenderToImage() const;
    void RefreshImage();
    void LayoutControls();

    // ---- The report and template files ----
    // The page as the file keeps it: report mode with every content (photos from the page's photo maps),
    // template mode with the controls alone.
    ReportFileCodec::PageRecord PageToRecord(ReportFileType eMode) const;
    ReportFileCodec::ControlRecord ControlToRecord(const ControlPositionInfo& info, ReportFileType eMode) const;
    QJsonObject PageToJson(ReportFileType eMode) const;
    // A report's controls at their stored places with their contents; the header's title and logo on page 1.
    void ReadReportControls(const ReportFileCodec::PageRecord& page);
    // A template's controls as new default elements, in the stored order, numbered as stored.
    void ReadTemplateControls(const ReportFileCodec::PageRecord& page);
    // The same a control at a time, as the editor reads a file over several turns of the event loop. While a page
    // is read it is neither laid out nor drawn; EndReading puts the controls carried from the page before
    // (vCarried) in front of those read, lays the page out once if anything moved or was laid out wrongly, and
    // returns what does not fit, for the next page. Drawing the page is left to the caller.
    void BeginReading();
    // The same for changes of controls already laid out (a table's new rows): the page is laid out once, at
    // EndReading, and only when one of them asked for it.
    void DeferLayouts();
    void ReadReportHeader(const ReportFileCodec::HeaderRecord& header);
    void ReadReportControl(const ReportFileCodec::ControlRecord& record);
    void ReadTemplateControl(const ReportFileCodec::ControlRecord& record);
    QVector<ControlPositionInfo> EndReading(const QVector<ControlPositionInfo>& vCarried = {});
    bool IsReading() const;
    void ReadIrPhotoData(const ReportFileCodec::IrPhotoItemData& data, QWKGraphicsProxyWidget* pElement);
    void ReadVlPhotoData(const ReportFileCodec::VlPhotoItemData& data, QWKGraphicsProxyWidget* pElement);
    void ReadTextData(const ReportFileCodec::TextItemData& data, QWKGraphicsProxyWidget* pElement);
    void ReadChartData(const ReportFileCodec::ChartItemData& data, QWKGraphicsProxyWidget* pElement);
    void ReadTableData(const ReportFileCodec::TableItemData& data, QWKGraphicsProxyWidget* pElement);
    // One new default element for each control of the list whose type is 2 to 11, numbered from 0.
    void BuildDefaultControls(const QVector<ControlPositionInfo>& vControls);
    // The scene on white, for the file's cover.
    QImage RenderPageImage() const;

signals:
    void signal_setTitle();
    void signal_setSelectCtrl(int nRGViewIndex, QWKGraphicsProxyWidget* pCurrentSelectItem);
    void signal_setImage(QEditorPhotoItemWidget::PhotoItemType eType);
    void signal_textChanged(QString sText);
    void signal_updateSenceImage(int nViewIndex, QImage image);
    void signal_setExceededControls(int nIndex, QVector<ControlPositionInfo> vRemainingControls);

public slots:
    void slot_blinkCursor();
    void slot_controlSizeChanged();
    void slot_setImage(QEditorPhotoItemWidget::PhotoItemType eType);
    void slot_textChanged(QString sText);
    void slot_sizeChangedByTitleProxy();
    void slot_dragStarted(QWKGraphicsProxyWidget* pItem);
    void slot_dragEnded(QPointF dropPos);
    void slot_positionRelativeToTarget(QWKGraphicsProxyWidget* target, bool isLeft);
    void slot_positionInEmptyArea(QPointF scenePos);

    // The page's fixed size. The view's own hints ask the style about its scroll bars each time, which for a document
    // of a thousand pages makes every layout of the page area take a long turn.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void mousePressEvent(QMouseEvent* pEvent) override;
    void mouseMoveEvent(QMouseEvent* pEvent) override;
    void mouseReleaseEvent(QMouseEvent* pEvent) override;

private:
    void InitScene();
    void CreateHeader();
    void SetContentTop(qreal contentTop);
    ReportFlowLayout::Metrics FlowMetrics() const;
    QPointF NextControlPosition(const QSizeF& size, bool& bOverflow) const;
    int GetInsertIndex(const QPointF& pos) const;
    void MarkModified();

    // The element of a control type at a size, or null for a type outside 2 to 11.
    QWKGraphicsProxyWidget* CreateElement(int nType, const QSizeF& size) const;
    QSizeF DefaultSize(int nType) const;
    // Size limits, resizability and this page's bounds of a control type.
    void ApplyTypeSettings(QWKGraphicsProxyWidget* pElement, int nType) const;
    void ApplyPageBounds(QWKGraphicsProxyWidget* pElement) const;
    void ConnectControl(QWKGraphicsProxyWidget* pElement);
    void DisconnectControl(QWKGraphicsProxyWidget* pElement);
    // Connects and adds the record's element, and its caption when it has one, to this page's scene.
    void TakeIntoScene(const ControlPositionInfo& info);
    void TakeOutOfScene(const ControlPositionInfo& info);
    void PlaceNewControl(ControlPositionInfo info);
    // The thumbnail after a control arrived: at once, or 100 ms later for tables, whose views settle late.
    void RefreshAfterArrival(int nType);

    // A new caption for the record, replacing (and deleting) the one it had when bReplace is set. Text
    // controls show no caption and get none.
    void CreateCaptionItem(ControlPositionInfo& info, bool bReplace);
    QString CaptionText(const ControlPositionInfo& info) const;
    void UpdateCaption(const ControlPositionInfo& info);
    void EndDrag();
    // The flow over the carried controls followed by the page's own: the page keeps those that fit, at their flow
    // positions, and returns the rest, taken out of its scene (or never taken in). Nothing is drawn.
    QVector<ControlPositionInfo> Flow(const QVector<ControlPositionInfo>& vCarried);
    // The size the flow gives room for: the element's own size, or the record's without an element.
    static QSizeF FlowSize(const ControlPositionInfo& info);
    // Ends a whole page's reading: draws it once and hands on what does not fit.
    void FinishReading();

    QGraphicsScene* m_pScene = nullptr;
    int m_nIndex;
    int m_ePageKind;
    bool m_bModified = false;
    bool m_bTrackChanges;
    bool m_bReading = false;
    bool m_bLayoutPending = false;
    bool m_bRefreshPending = false;
    bool m_bTableArrived = false;
    QEditorTextItem* m_pTitleItem = nullptr;
    QEditorPhotoItem* m_pLogoItem = nullptr;
    QGraphicsLineItem* m_pLineItem = nullptr;
    QVector<ControlPositionInfo> m_vControls;
    QRectF m_contentRect;
    qreal m_contentTop = kTopMargin;
    QPointer<QWKGraphicsProxyWidget> m_pSelectedItem;
    QMap<QWKGraphicsProxyWidget*, ReportPhotoInfo> m_photoInfoMap;
    QMap<QWKGraphicsProxyWidget*, ReportImageInfo> m_imageInfoMap;

    QPointer<QWKGraphicsProxyWidget> m_pDraggedItem;
    QPointer<QWKGraphicsProxyWidget> m_pDropTarget;
    bool m_bDropIsLeft = false;
    int m_nEmptyAreaIndex = -1;
    QPointF m_pressPos;
    bool m_bDragging = false;
    QPointF m_dragStartPos;
};

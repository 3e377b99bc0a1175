/*
 * Keeps one report page as a graphics scene whose controls stand in m_vControls in flow order.
 * Adding, restoring, adopting or copying a control creates or takes its element and caption, puts
 * them into the scene and enters them in that list. Flow then places the list from the top, and
 * what no longer fits leaves the page through signal_setExceededControls. After changes a fresh
 * picture of the page goes out by signal_updateSenceImage. Between BeginReading and EndReading or
 * FinishReading, layouts and pictures are only noted as pending. Mouse handling selects elements
 * and turns a drag into a new list order.
 */
#include "QReportGraphicsView.h"

#include "PublicDefsData.h"
#include "QEditorChartItem.h"
#include "QEditorPhotoItem.h"
#include "QEditorTableItem.h"
#include "QEditorTextItem.h"
#include "ReportChartData.h"
#include "ReportControlType.h"
#include "ReportFontShaping.h"
#include "ReportPhotoAnalysis.h"
#include "ReportPhotoNumber.h"
#include "ReportTableRows.h"

#include <QDebug>
#include <QFontMetricsF>
#include <QGraphicsLineItem>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QLineF>
#include <QMouseEvent>
#include <QPainter>
#include <QPen>
#include <QTimer>

using namespace ReportControlTypes;

namespace {

// Header of page 1.
const QLineF kHeaderLine(46, 94, 562, 94);
const QColor kHeaderLineColor("#EBEBEB");
constexpr qreal kHeaderLineWidth = 2.0;
const QPointF kHeaderTitlePos(46, 36);
constexpr int kHeaderTitleWidth = 400;
constexpr int kHeaderTitleFontSize = 18;
// The limit comes from the file codec, so the title editor and the report file work with one and
// the same value.
constexpr int kHeaderTitleMaxLength = ReportFileCodec::kMaxTitleLength;
const QPointF kHeaderLogoPos(471, 40);
constexpr int kHeaderLogoWidth = 93;
constexpr int kHeaderLogoHeight = 39;
// Below the header title's text: the line 6 under it, the content 42 under it.
constexpr qreal kHeaderLineBelowTitle = 6;
constexpr qreal kContentBelowTitle = 42;

constexpr int kTableRefreshMs = 100;
// The view's frame on both sides of the scene.
constexpr int kFrameWidth = 2;
constexpr int kCaptionFontSize = 10;
constexpr qreal kCaptionGap = 5;
// An element's bounding rectangle has room for a resize handle on both sides, hence twice the
// handle size in width and in height. Layout and captions work with the size without it.
constexpr qreal kElementMargins = 2 * ReportElementGeometry::kHandleSize;

// The element's own size: its bounding rectangle without the handle margins.
QSizeF ElementSize(const QWKGraphicsProxyWidget* pElement)
{
    return pElement->boundingRect().size() - QSizeF(kElementMargins, kElementMargins);
}

} // namespace

// The page kind is settled here once, from the number given: page 1 gets the header, any other
// number a plain page. The header pointers are set only on a header page, so code that uses them
// checks either the pointer or the kind.
QReportGraphicsView::QReportGraphicsView(QWidget* parent, int nIndex, bool bTrackChanges)
    : QGraphicsView(parent)
    , m_nIndex(nIndex)
    , m_ePageKind(nIndex == 1 ? HeaderPage : PlainPage)
    , m_bTrackChanges(bTrackChanges)
{
    ControlPositionInfo::RegisterMetaTypes();
    InitScene();
    if (m_ePageKind == HeaderPage) {
        // CreateHeader reads m_contentRect for the greatest height of the title, so the content
        // top has to be set before it runs.
        SetContentTop(kHeaderContentTop);
        CreateHeader();
    } else {
        SetContentTop(kTopMargin);
    }
}

// The scene is also a QObject child of the view. Deleting it here takes it off the child list, so
// it is not deleted a second time, and its items go while the members of the view still exist.
QReportGraphicsView::~QReportGraphicsView()
{
    // The scene deletes every item it still holds: the controls' elements and captions and the header.
    delete m_pScene;
}

void QReportGraphicsView::InitScene()
{
    setStyleSheet("background-color: white;");
    // The view is as large as the scene plus its frame, so the page is shown one to one and does
    // not scale with the window.
    setFixedSize(sizeHint());
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pScene = new QGraphicsScene(this);
    m_pScene->setSceneRect(0, 0, kSceneWidth, kSceneHeight);
    m_pScene->setBackgroundBrush(Qt::white);
    setScene(m_pScene);
    setRenderHint(QPainter::Antialiasing);
    m_photoInfoMap.clear();
    m_imageInfoMap.clear();
}

// Sets the top and the rectangle derived from it together. Flow works with the rectangle and
// ApplyPageBounds with the top, so changing one alone would let the layout and the drag limits
// drift apart. Controls already placed do not move until the next layout.
void QReportGraphicsView::SetContentTop(qreal contentTop)
{
    m_contentTop = contentTop;
    m_contentRect = ReportPageGeometry::ContentRect(contentTop);
}

void QReportGraphicsView::CreateHeader()
{
    m_pLineItem = new QGraphicsLineItem(kHeaderLine);
    QPen pen(kHeaderLineColor, kHeaderLineWidth);
    pen.setCapStyle(Qt::FlatCap);
    m_pLineItem->setPen(pen);
    m_pScene->addItem(m_pLineItem);

    m_pTitleItem = new QEditorTextItem(TitleTextKind, tr("Temperature Report"), kHeaderTitleWidth, 40);
    m_pTitleItem->SetMovable(false);
    m_pTitleItem->SetResizable(false);
    m_pTitleItem->SetPageBounds(46, 36, 46, 46);
    m_pTitleItem->SetItemPos(kHeaderTitlePos);
    // The least and the greatest width are equal, so a longer title can grow only in height, at
    // most to the height of the content area.
    m_pTitleItem->SetSizeLimits(kHeaderTitleWidth, kHeaderTitleWidth, kTextHeight,
                                static_cast<int>(m_contentRect.height()));
    m_pTitleItem->SetFontSize(kHeaderTitleFontSize);
    m_pTitleItem->SetMaxLength(kHeaderTitleMaxLength);
    // Connected after the title has its position, limits and font. Set up the other way round,
    // these calls could already reach the slots, which lay the page out and mark it modified.
    connect(m_pTitleItem, &QEditorTextItem::signal_textChanged, this, &QReportGraphicsView::slot_textChanged);
    connect(m_pTitleItem, &QEditorTextItem::signal_sizeChangedByTitleProxy, this,
            &QReportGraphicsView::slot_sizeChangedByTitleProxy);
    m_pScene->addItem(m_pTitleItem);

    m_pLogoItem = new QEditorPhotoItem(QEditorPhotoItemWidget::LogoPhoto, kHeaderLogoWidth, kHeaderLogoHeight);
    m_pLogoItem->SetItemPos(kHeaderLogoPos);
    m_pLogoItem->SetPageBounds(46, 40, 46, 46);
    m_pLogoItem->SetMovable(false);
    m_pLogoItem->SetResizable(false);
    connect(m_pLogoItem, &QEditorPhotoItem::signal_setImage, this, &QReportGraphicsView::slot_setImage);
    m_pScene->addItem(m_pLogoItem);
}

QSize QReportGraphicsView::sizeHint() const
{
    return QSize(kSceneWidth + kFrameWidth, kSceneHeight + kFrameWidth);
}

QSize QReportGraphicsView::minimumSizeHint() const
{
    return sizeHint();
}

QGraphicsScene* QReportGraphicsView::graphicsScene() const
{
    return m_pScene;
}

QEditorTextItem* QReportGraphicsView::GetTitleItem() const
{
    return m_pTitleItem;
}

QEditorPhotoItem* QReportGraphicsView::GetLogoItem() const
{
    return m_pLogoItem;
}

QVector<ControlPositionInfo> QReportGraphicsView::GetControls() const
{
    return m_vControls;
}

QMap<QWKGraphicsProxyWidget*, ReportPhotoInfo> QReportGraphicsView::GetPhotoInfoMap() const
{
    return m_photoInfoMap;
}

QMap<QWKGraphicsProxyWidget*, ReportImageInfo> QReportGraphicsView::GetImageInfoMap() const
{
    return m_imageInfoMap;
}

// Replaces the whole map. ControlToRecord looks a photo up by its element pointer, so an entry is
// written to the report only if its key is the element of a control on this page.
void QReportGraphicsView::SetPhotoInfoMap(const QMap<QWKGraphicsProxyWidget*, ReportPhotoInfo>& map)
{
    m_photoInfoMap = map;
}

void QReportGraphicsView::SetImageInfoMap(const QMap<QWKGraphicsProxyWidget*, ReportImageInfo>& map)
{
    m_imageInfoMap = map;
}

// Changes only the number that goes out with the signals and into the page record. The page kind
// stays as the constructor chose it, so a page renumbered to 1 gets no header by this.
void QReportGraphicsView::SetIndex(int nIndex)
{
    m_nIndex = nIndex;
}

int QReportGraphicsView::GetIndex() const
{
    return m_nIndex;
}

int QReportGraphicsView::GetPageKind() const
{
    return m_ePageKind;
}

bool QReportGraphicsView::IsModified() const
{
    return m_bModified;
}

void QReportGraphicsView::SetModified(bool bModified)
{
    m_bModified = bModified;
}

void QReportGraphicsView::SetTrackChanges(bool bTrackChanges)
{
    m_bTrackChanges = bTrackChanges;
}

QRectF QReportGraphicsView::GetContentRect() const
{
    return m_contentRect;
}

QWKGraphicsProxyWidget* QReportGraphicsView::GetSelectedItem() const
{
    return m_pSelectedItem;
}

// Compares pointers only and does not look into the element. It returns -1 for an element that is
// not in the list, which includes the header's title and logo; callers use this to tell controls
// from other items.
int QReportGraphicsView::IndexOfControl(const QWKGraphicsProxyWidget* pElement) const
{
    for (int i = 0; i < m_vControls.size(); ++i) {
        if (m_vControls[i].pElement == pElement)
            return i;
    }
    return -1;
}

// Has no effect while changes are not tracked, so a page can be built or filled without counting
// as edited. SetModified writes the flag regardless of tracking.
void QReportGraphicsView::MarkModified()
{
    if (m_bTrackChanges)
        m_bModified = true;
}

// The last value is the content height of a page without header, also when this page has one. It
// is computed from kTopMargin and not from m_contentTop.
ReportFlowLayout::Metrics QReportGraphicsView::FlowMetrics() const
{
    return {m_contentRect, kColumnGap, kRowGap, ReportPageGeometry::ContentRect(kTopMargin).height()};
}

// Works from the positions and sizes stored in the list, not from the elements. Flow writes both
// back after each layout, and a position found here is right only as long as they are current.
QPointF QReportGraphicsView::NextControlPosition(const QSizeF& size, bool& bOverflow) const
{
    QVector<QRectF> placed;
    placed.reserve(m_vControls.size());
    for (const ControlPositionInfo& info : m_vControls)
        placed.append(QRectF(QPointF(info.x, info.y), info.size));
    return ReportFlowLayout::NextControlPosition(placed, size, FlowMetrics(), bOverflow);
}

// The sizes include that of the control being dragged, so the index returned counts it too.
// slot_dragEnded allows for this when it moves the control.
int QReportGraphicsView::GetInsertIndex(const QPointF& pos) const
{
    QVector<QSizeF> sizes;
    sizes.reserve(m_vControls.size());
    for (const ControlPositionInfo& info : m_vControls)
        sizes.append(info.size);
    return ReportFlowLayout::GetInsertIndex(sizes, pos, FlowMetrics());
}

// ---- Elements by control type ----

QSizeF QReportGraphicsView::DefaultSize(int nType) const
{
    if (IsText(nType))
        return QSizeF(m_contentRect.width(), kTextHeight);
    if (IsTable(nType))
        return QSizeF(m_contentRect.width(), kTableHeight);
    // Photos and charts share this one default size; texts and tables above take the full content
    // width.
    return QSizeF(kPhotoWidth, kPhotoHeight);
}

// Makes the element for a type without putting it in a scene or connecting it, so it belongs to
// the caller until TakeIntoScene. Fractions of the size are cut off. An unknown type gives a null
// pointer, which callers have to check.
QWKGraphicsProxyWidget* QReportGraphicsView::CreateElement(int nType, const QSizeF& size) const
{
    const int nWidth = static_cast<int>(size.width());
    const int nHeight = static_cast<int>(size.height());
    switch (nType) {
    case IrPhotoControl:
        return new QEditorPhotoItem(QEditorPhotoItemWidget::IrImagePhoto, nWidth, nHeight);
    case VlPhotoControl:
        return new QEditorPhotoItem(QEditorPhotoItemWidget::VlImagePhoto, nWidth, nHeight);
    case TitleControl:
        return new QEditorTextItem(TitleTextKind, tr("双击编辑标题"), nWidth, nHeight);
    case SubtitleControl:
        return new QEditorTextItem(SubtitleTextKind, tr("双击编辑副标题"), nWidth, nHeight);
    case BodyTextControl:
        return new QEditorTextItem(BodyTextKind, tr("双击编辑正文"), nWidth, nHeight);
    case BarChartControl:
        return new QEditorChartItem(BarChartKind, nWidth, nHeight);
    case LineChartControl:
        return new QEditorChartItem(LineChartKind, nWidth, nHeight);
    case TemperatureTableControl:
    case AmbientTableControl:
    case DeviceTableControl: {
        auto* pTable = new QEditorTableItem(nWidth, nHeight);
        // The offset from the first table type selects title and headers, the temperature table
        // being 0. The table types must therefore stay consecutive and in the order of the kinds;
        // RefreshLinkedElements relies on the same offset for the rows.
        const int nKind = nType - TemperatureTableControl;
        pTable->SetTableHeader(QEditorTableItemWidget::KindTitle(nKind), QEditorTableItemWidget::KindHeaders(nKind));
        return pTable;
    }
    default:
        return nullptr;
    }
}

void QReportGraphicsView::ApplyTypeSettings(QWKGraphicsProxyWidget* pElement, int nType) const
{
    // The limits depend on the content height of this page, so the same type can have other limits
    // on the header page than on a plain one.
    const ReportElementGeometry::SizeLimits limits =
        ReportPageGeometry::SizeLimitsOf(nType, static_cast<int>(m_contentRect.height()));
    pElement->SetSizeLimits(limits.nMinWidth, limits.nMaxWidth, limits.nMinHeight, limits.nMaxHeight);
    if (IsTable(nType))
        pElement->SetResizable(false);
    ApplyPageBounds(pElement);
}

void QReportGraphicsView::ApplyPageBounds(QWKGraphicsProxyWidget* pElement) const
{
    pElement->SetPageBounds(kMargin, static_cast<int>(m_contentTop), -kMargin, -kBottomMargin);
}

// To be called once for each stay on a page: a second call would connect the same signals again
// and run each slot twice. TakeIntoScene calls it when an element arrives, and DisconnectControl
// undoes it.
void QReportGraphicsView::ConnectControl(QWKGraphicsProxyWidget* pElement)
{
    connect(pElement, &QWKGraphicsProxyWidget::signal_sizeChanged, this, &QReportGraphicsView::slot_controlSizeChanged);
    connect(pElement, &QWKGraphicsProxyWidget::signal_dragStarted, this, &QReportGraphicsView::slot_dragStarted);
    connect(pElement, &QWKGraphicsProxyWidget::signal_positionRelativeToTarget, this,
            &QReportGraphicsView::slot_positionRelativeToTarget);
    connect(pElement, &QWKGraphicsProxyWidget::signal_positionInEmptyArea, this,
            &QReportGraphicsView::slot_positionInEmptyArea);
    if (auto* pPhoto = qobject_cast<QEditorPhotoItem*>(pElement))
        connect(pPhoto, &QEditorPhotoItem::signal_setImage, this, &QReportGraphicsView::slot_setImage);
}

// The null signal and slot act as wildcards, so this drops all connections from the element to
// this page, the photo's own signal among them. Without it a control that moved to another page
// would still lay out this one when resized.
void QReportGraphicsView::DisconnectControl(QWKGraphicsProxyWidget* pElement)
{
    disconnect(pElement, nullptr, this, nullptr);
}

// Connects and adds to the scene but does not touch m_vControls; the caller enters the control
// there. From here on the scene owns the element and its caption.
void QReportGraphicsView::TakeIntoScene(const ControlPositionInfo& info)
{
    ConnectControl(info.pElement);
    m_pScene->addItem(info.pElement);
    if (info.pCaption)
        m_pScene->addItem(info.pCaption);
}

// The counterpart of TakeIntoScene. removeItem gives ownership back, so whoever takes the control
// out must pass it on or delete it. The scene is asked of the item itself, as an item may be in
// none.
void QReportGraphicsView::TakeOutOfScene(const ControlPositionInfo& info)
{
    DisconnectControl(info.pElement);
    if (info.pElement->scene())
        info.pElement->scene()->removeItem(info.pElement);
    if (info.pCaption && info.pCaption->scene())
        info.pCaption->scene()->removeItem(info.pCaption);
}

void QReportGraphicsView::RefreshAfterArrival(int nType)
{
    if (m_bReading) {
        // While a page is being read, a picture for each arriving control would be wasted work.
        // The flags gather the requests, and FinishReading answers them with one drawing, plus a
        // later one if a table was among them.
        m_bRefreshPending = true;
        m_bTableArrived = m_bTableArrived || IsTable(nType);
        return;
    }
    // A table is drawn after a delay of kTableRefreshMs, when its rows have settled; other
    // controls are drawn at once. The view is the timer's context object, so nothing runs if the
    // page is deleted in the meantime.
    if (IsTable(nType))
        QTimer::singleShot(kTableRefreshMs, this, &QReportGraphicsView::RefreshImage);
    else
        RefreshImage();
}

// ---- Creating elements ----

void QReportGraphicsView::AddTitle(int nIndex)
{
    AddControl(TitleControl, nIndex);
}

void QReportGraphicsView::AddSubtitle(int nIndex)
{
    AddControl(SubtitleControl, nIndex);
}

void QReportGraphicsView::AddBodyText(int nIndex)
{
    AddControl(BodyTextControl, nIndex);
}

void QReportGraphicsView::AddIrPhoto(int nIndex)
{
    AddControl(IrPhotoControl, nIndex);
}

void QReportGraphicsView::AddVlPhoto(int nIndex)
{
    AddControl(VlPhotoControl, nIndex);
}

void QReportGraphicsView::AddBarChart(int nIndex)
{
    AddControl(BarChartControl, nIndex);
}

void QReportGraphicsView::AddLineChart(int nIndex)
{
    AddControl(LineChartControl, nIndex);
}

void QReportGraphicsView::AddTemperatureTable(int nIndex)
{
    AddControl(TemperatureTableControl, nIndex);
}

void QReportGraphicsView::AddAmbientTable(int nIndex)
{
    AddControl(AmbientTableControl, nIndex);
}

void QReportGraphicsView::AddDeviceTable(int nIndex)
{
    AddControl(DeviceTableControl, nIndex);
}

// Common path of the Add methods: element, limits, caption, scene and then a place in the flow.
// nIndex is only stored with the control and does not decide where it goes; PlaceNewControl does
// that. A type without an element is ignored.
void QReportGraphicsView::AddControl(int nType, int nIndex)
{
    ControlPositionInfo info;
    info.nIndex = nIndex;
    info.nType = nType;
    info.size = DefaultSize(nType);
    // Texts are made at content width and 40 high; their height then follows one line of their font.
    const QSizeF elementSize = IsText(nType) ? QSizeF(info.size.width(), 40) : info.size;
    info.pElement = CreateElement(nType, elementSize);
    if (!info.pElement)
        return;
    // Limits and bounds are set before TakeIntoScene connects the signals, so a size change they
    // cause does not start a layout or mark the page as modified.
    ApplyTypeSettings(info.pElement, nType);
    CreateCaptionItem(info, true);
    TakeIntoScene(info);
    PlaceNewControl(info);
}

void QReportGraphicsView::PlaceNewControl(ControlPositionInfo info)
{
    // The header's title or logo can be selected too, but neither is in the list. The result is
    // then -1, as with no selection, and the new control goes to the end.
    const int nSelected = m_pSelectedItem ? IndexOfControl(m_pSelectedItem) : -1;
    if (nSelected >= 0) {
        // Inserting moves the controls behind the selected one, so the whole page is laid out
        // instead of placing the new control alone.
        m_vControls.insert(nSelected + 1, info);
        LayoutControls();
        RefreshAfterArrival(info.nType);
        return;
    }

    bool bOverflow = false;
    const QPointF pos = NextControlPosition(info.size, bOverflow);
    info.x = pos.x();
    info.y = pos.y();
    m_vControls.append(info);
    info.pElement->SetItemPos(pos);
    // The control has no room here, but it is already in the list. The layout takes it out again
    // and hands it on, and it sends the page's picture itself, so no further refresh is asked for.
    if (bOverflow) {
        LayoutControls();
        return;
    }
    RefreshAfterArrival(info.nType);
}

// The type is overwritten in the copy, so it does not matter which one the caller left in info.
// The other typed Restore methods work the same way.
QWKGraphicsProxyWidget* QReportGraphicsView::RestoreIrPhoto(ControlPositionInfo info)
{
    info.nType = IrPhotoControl;
    return RestoreControl(info);
}

QWKGraphicsProxyWidget* QReportGraphicsView::RestoreVlPhoto(ControlPositionInfo info)
{
    info.nType = VlPhotoControl;
    return RestoreControl(info);
}

QWKGraphicsProxyWidget* QReportGraphicsView::RestoreTitle(ControlPositionInfo info)
{
    info.nType = TitleControl;
    return RestoreControl(info);
}

QWKGraphicsProxyWidget* QReportGraphicsView::RestoreSubtitle(ControlPositionInfo info)
{
    info.nType = SubtitleControl;
    return RestoreControl(info);
}

QWKGraphicsProxyWidget* QReportGraphicsView::RestoreBodyText(ControlPositionInfo info)
{
    info.nType = BodyTextControl;
    return RestoreControl(info);
}

QWKGraphicsProxyWidget* QReportGraphicsView::RestoreTemperatureTable(ControlPositionInfo info)
{
    info.nType = TemperatureTableControl;
    return RestoreControl(info);
}

QWKGraphicsProxyWidget* QReportGraphicsView::RestoreAmbientTable(ControlPositionInfo info)
{
    info.nType = AmbientTableControl;
    return RestoreControl(info);
}

QWKGraphicsProxyWidget* QReportGraphicsView::RestoreDeviceTable(ControlPositionInfo info)
{
    info.nType = DeviceTableControl;
    return RestoreControl(info);
}

// Puts a control back at its stored position without a layout, unlike AddControl, which looks for
// a place in the flow. The control is added at the end of the list, so controls have to be
// restored in page order. Returns null for a type without an element.
QWKGraphicsProxyWidget* QReportGraphicsView::RestoreControl(ControlPositionInfo info)
{
    // A table is always made at the content width and keeps only its stored height; other types
    // take the stored size as it is.
    const QSizeF size = IsTable(info.nType) ? QSizeF(m_contentRect.width(), info.size.height()) : info.size;
    info.pElement = CreateElement(info.nType, size);
    if (!info.pElement)
        return nullptr;
    info.pCaption = nullptr;
    ApplyTypeSettings(info.pElement, info.nType);
    info.pElement->SetItemPos(QPointF(info.x, info.y));
    CreateCaptionItem(info, false);
    TakeIntoScene(info);
    m_vControls.append(info);
    RefreshAfterArrival(info.nType);
    return info.pElement;
}

// ---- Moving controls between pages ----

bool QReportGraphicsView::TryPlaceControl(ControlPositionInfo& info) const
{
    bool bOverflow = false;
    const QPointF pos = NextControlPosition(info.size, bOverflow);
    // Nothing on the page changes here. On success only the position in info is filled in, which
    // AdoptControl then uses; on overflow info stays as it was, so the caller can try another page
    // with it.
    if (bOverflow)
        return false;
    info.x = pos.x();
    info.y = pos.y();
    return true;
}

// Takes over a control at the position given in info, without a layout. An element that comes from
// another page must first have been released there by DetachControl, or its signals would still
// reach that page. If info has no element, one is made along with a new caption.
void QReportGraphicsView::AdoptControl(ControlPositionInfo info)
{
    if (!IsPageControl(info.nType))
        return;
    if (!info.pElement) {
        info.pElement = CreateElement(info.nType, info.size);
        if (!info.pElement)
            return;
        CreateCaptionItem(info, false);
    }
    ApplyTypeSettings(info.pElement, info.nType);
    info.pElement->SetItemPos(QPointF(info.x, info.y));
    TakeIntoScene(info);
    m_vControls.append(info);
    RefreshAfterArrival(info.nType);
}

// Releases the control without deleting it: element and caption now belong to the caller. The
// remaining controls are not laid out again, so their positions keep the gap until the next
// layout. The selection is dropped even if another control was selected.
void QReportGraphicsView::DetachControl(ControlPositionInfo info)
{
    if (!info.pElement)
        return;
    TakeOutOfScene(info);
    const int i = IndexOfControl(info.pElement);
    if (i >= 0)
        m_vControls.remove(i);
    if (m_pSelectedItem)
        m_pSelectedItem->SetSelectFrame(false);
    m_pSelectedItem = nullptr;
}

void QReportGraphicsView::PrependControls(QVector<ControlPositionInfo> vControls)
{
    // What does not fit here is passed on by the same signal that LayoutControls uses. A caller
    // that wants to handle the rest itself calls TakeCarriedControls instead.
    const QVector<ControlPositionInfo> vExceeded = TakeCarriedControls(vControls);
    if (!vExceeded.isEmpty())
        emit signal_setExceededControls(m_nIndex, vExceeded);
}

// Puts the carried controls in front of the page's own and returns those that do not fit, which
// can be old controls of this page as well as carried ones. While the page is being read it
// returns nothing, since the decision is left to the later layout.
QVector<ControlPositionInfo> QReportGraphicsView::TakeCarriedControls(const QVector<ControlPositionInfo>& vCarried)
{
    if (m_bReading) {
        // They wait in front of what is read for the page's one layout, which hands on what does not fit.
        for (const ControlPositionInfo& info : vCarried) {
            if (!info.pElement)
                continue;
            // They have to enter the scene now. The later Flow sees them as the page's own
            // controls, and it takes only controls passed to it as carried into the scene.
            TakeIntoScene(info);
            ApplyPageBounds(info.pElement);
        }
        m_vControls = vCarried + m_vControls;
        m_bLayoutPending = true;
        return {};
    }
    const QVector<ControlPositionInfo> vExceeded = Flow(vCarried);
    emit signal_updateSenceImage(m_nIndex, RenderToImage());
    return vExceeded;
}

// Rebuilds the controls of another page here with new elements. nNextIndex is counted up for each
// control copied or attempted, so one counter can run through several pages. The maps are read and
// extended: each copied photo with a record gets an entry under its new element.
void QReportGraphicsView::CopyControlsFrom(QReportGraphicsView* pSource, int& nNextIndex,
                                           QMap<QWKGraphicsProxyWidget*, ReportPhotoInfo>& photos,
                                           QMap<QWKGraphicsProxyWidget*, ReportImageInfo>& images)
{
    if (!pSource)
        return;
    for (const ControlPositionInfo& source : pSource->m_vControls) {
        if (!source.pElement)
            continue;
        ControlPositionInfo info = source;
        info.nIndex = nNextIndex++;
        const QSizeF size = IsText(source.nType) ? QSizeF(m_contentRect.width(), 40) : DefaultSize(source.nType);
        info.pElement = CreateElement(source.nType, size);
        if (!info.pElement)
            continue;
        // Copied before TakeIntoScene connects the element, so size changes during the copy do not
        // lay out a half-filled page.
        info.pElement->copyFrom(source.pElement);
        info.pElement->SetItemPos(QPointF(source.x, source.y));
        ApplyPageBounds(info.pElement);
        if (source.nType == IrPhotoControl && photos.contains(source.pElement)) {
            ReportPhotoInfo photo = photos.value(source.pElement);
            // The record carries its element as well as being filed under it, so the copy has to
            // point to the new element; otherwise it would still refer to the source page's photo.
            photo.pElement = info.pElement;
            photos.insert(info.pElement, photo);
        } else if (source.nType == VlPhotoControl && images.contains(source.pElement)) {
            images.insert(info.pElement, images.value(source.pElement));
        }
        // info still holds the source control's caption pointer. Passing false drops that pointer
        // without deleting the item, which belongs to the source page; true would destroy its
        // caption.
        CreateCaptionItem(info, false);
        TakeIntoScene(info);
        m_vControls.append(info);
    }
    m_photoInfoMap = photos;
    m_imageInfoMap = images;
    LayoutControls();
    QTimer::singleShot(kTableRefreshMs, this, &QReportGraphicsView::RefreshImage);
}

// ---- Deleting, selecting and captions ----

void QReportGraphicsView::DeleteControl(QWKGraphicsProxyWidget* pItem)
{
    // Removed from the scene at once, because the deletion below waits for the event loop and the
    // item would otherwise still show in the picture rendered at the end.
    if (pItem && pItem->scene() == m_pScene)
        m_pScene->removeItem(pItem);
    const int i = IndexOfControl(pItem);
    if (i >= 0) {
        QGraphicsTextItem* pCaption = m_vControls[i].pCaption;
        if (pCaption) {
            m_pScene->removeItem(pCaption);
            // Deferred deletion lets an event or signal that is still being handled by the item
            // finish first.
            pCaption->deleteLater();
        }
        m_vControls.remove(i);
    }
    m_pSelectedItem = nullptr;
    if (pItem) {
        // Until it is really deleted the element can still emit signals. Disconnecting it keeps
        // them from laying out a page it has already left.
        DisconnectControl(pItem);
        pItem->deleteLater();
    }
    LayoutControls();
    MarkModified();
    emit signal_setSelectCtrl(m_nIndex, nullptr);
    emit signal_updateSenceImage(m_nIndex, RenderToImage());
}

// Removes the frames from controls and header without sending a signal, neither for the selection
// nor for a new picture. The caller asks for a picture if it needs one without frames.
void QReportGraphicsView::ClearSelection()
{
    for (const ControlPositionInfo& info : qAsConst(m_vControls)) {
        if (info.pElement)
            info.pElement->SetSelectFrame(false);
    }
    m_pSelectedItem = nullptr;
    if (m_pTitleItem)
        m_pTitleItem->SetSelectFrame(false);
    if (m_pLogoItem)
        m_pLogoItem->SetSelectFrame(false);
}

// Gives the control an empty caption; text and place come with UpdateCaption. With bReplace a
// caption already in info is deleted first, which is right only if this control owns it.
void QReportGraphicsView::CreateCaptionItem(ControlPositionInfo& info, bool bReplace)
{
    if (bReplace && info.pCaption) {
        if (info.pCaption->scene())
            info.pCaption->scene()->removeItem(info.pCaption);
        delete info.pCaption;
    }
    // Text controls leave with this null pointer, and code that handles captions checks for it.
    info.pCaption = nullptr;
    if (IsText(info.nType))
        return;
    info.pCaption = new QGraphicsTextItem;
    QFont font = info.pCaption->font();
    font.setPixelSize(kCaptionFontSize);
    font.setFamily("MiSans");
    info.pCaption->setFont(ReportFontShaping::OneGlyphPerLetter(font));
    info.pCaption->setDefaultTextColor(Qt::black);
    info.pCaption->setVisible(info.bCaptionShown);
}

QString QReportGraphicsView::CaptionText(const ControlPositionInfo& info) const
{
    if (!info.pElement)
        return QString();
    switch (info.pElement->GetElementKind()) {
    case PhotoElementKind:
        return info.sName;
    case ChartElementKind: {
        const auto* pChart = qobject_cast<const QEditorChartItem*>(info.pElement);
        // The three arguments are filled in one pass, so a photo name that contains %1 or %3 is
        // not taken for a placeholder. Name \"A.jpg\" and area \"R1\" end up after the prefix as
        // \"A.jpg R1\".
        return QString("%1%2 %3").arg(tr("源自: "), info.sName, pChart ? pChart->AreaName() : QString());
    }
    case TableElementKind:
        return tr("源自: ") + info.sName;
    default:
        return QString();
    }
}

// Relies on info.x and info.y being the current place of the element, so it has to run after they
// are set. Controls without a caption are left alone.
void QReportGraphicsView::UpdateCaption(const ControlPositionInfo& info)
{
    if (!info.pCaption || !info.pElement)
        return;
    const QSizeF size = ElementSize(info.pElement);
    const QFontMetricsF metrics(info.pCaption->font());
    // Shortened in the middle, so the start and the end of a long name stay readable. The text has
    // to be set before the caption's width is measured below.
    info.pCaption->setPlainText(metrics.elidedText(CaptionText(info), Qt::ElideMiddle, static_cast<int>(size.width())));
    qreal x = info.x;
    // Under photos and charts the caption is centred: an element 240 wide with a caption 100 wide
    // moves it 70 to the right. Under a table it starts at the table's left edge.
    if (info.pElement->GetElementKind() != TableElementKind)
        x += (size.width() - info.pCaption->boundingRect().width()) * 0.5;
    info.pCaption->setPos(x, info.y + size.height() + kCaptionGap);
    info.pCaption->setVisible(info.bCaptionShown);
}

// Showing takes the name afresh from the element, so a new photo name must be set on the element
// before this call. Hiding keeps the stored name. An element that is not on this page, or has no
// caption, is ignored.
void QReportGraphicsView::SetControlCaption(QWKGraphicsProxyWidget* pItem, bool bShow)
{
    const int i = IndexOfControl(pItem);
    if (i < 0 || !m_vControls[i].pCaption)
        return;
    ControlPositionInfo& info = m_vControls[i];
    if (!bShow) {
        info.bCaptionShown = false;
        info.pCaption->hide();
        return;
    }
    info.bCaptionShown = true;
    info.sName = pItem->text();
    UpdateCaption(info);
}

// The translated prefix is part of the stored caption text, so it has to be put together again.
// Captions that are hidden stay hidden, because UpdateCaption follows bCaptionShown.
void QReportGraphicsView::RetranslateCaptions()
{
    for (const ControlPositionInfo& info : qAsConst(m_vControls))
        UpdateCaption(info);
}

// ---- Header ----

void QReportGraphicsView::SetTitleVisible(bool bVisible)
{
    // A plain page has no title item; the call then only sends a new picture.
    if (m_pTitleItem)
        m_pTitleItem->setVisible(bVisible);
    RefreshImage();
}

void QReportGraphicsView::SetLogoVisible(bool bVisible)
{
    if (m_pLogoItem)
        m_pLogoItem->setVisible(bVisible);
    RefreshImage();
}

void QReportGraphicsView::SetLogoImagePath(const QString& sPath)
{
    if (m_pLogoItem)
        m_pLogoItem->SetImagePath(sPath);
    RefreshImage();
}

// ---- Rendering and layout ----

QImage QReportGraphicsView::RenderToImage() const
{
    // The picture has the size of the scene, and the null rectangles passed to render stand for
    // the whole scene and the whole image, so one scene unit becomes one pixel. Selection frames
    // are not removed beforehand.
    QImage image(m_pScene->sceneRect().size().toSize(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    m_pScene->render(&painter, QRectF(), QRectF(), Qt::KeepAspectRatio);
    painter.end();
    return image;
}

void QReportGraphicsView::RefreshImage()
{
    emit signal_updateSenceImage(m_nIndex, RenderToImage());
}

// Lays out the page's own controls and hands on the rest. While the page is being read it only
// notes the wish, so many changes lead to a single layout at the end.
void QReportGraphicsView::LayoutControls()
{
    if (m_bReading) {
        m_bLayoutPending = true;
        return;
    }
    const QVector<ControlPositionInfo> vExceeded = Flow({});
    // Flow has already taken the surplus out of the scene, so this picture shows the page as it
    // stays. The surplus is announced afterwards and is then in no scene and no list: the receiver
    // has to take it.
    emit signal_updateSenceImage(m_nIndex, RenderToImage());
    if (!vExceeded.isEmpty())
        emit signal_setExceededControls(m_nIndex, vExceeded);
}

// The element's real size counts, since it can have changed since info.size was stored. The stored
// size serves only for a control without an element.
QSizeF QReportGraphicsView::FlowSize(const ControlPositionInfo& info)
{
    return info.pElement ? ElementSize(info.pElement) : info.size;
}

// Places carried and own controls as one sequence, keeps the leading part that fits and returns
// the rest in order. With 2 carried, 5 own and 4 positions, the two carried ones come in, two own
// ones stay, and the last three leave the scene and are returned. It sends no signal; callers draw
// and pass the rest on.
QVector<ControlPositionInfo> QReportGraphicsView::Flow(const QVector<ControlPositionInfo>& vCarried)
{
    QVector<ControlPositionInfo> vAll = vCarried + m_vControls;
    QVector<QSizeF> sizes;
    sizes.reserve(vAll.size());
    for (const ControlPositionInfo& info : qAsConst(vAll))
        sizes.append(FlowSize(info));
    // Place returns one position for each control that fits, counted from the front, so the number
    // of positions is also the index of the first control that has to leave.
    const ReportFlowLayout::Placement placement = ReportFlowLayout::Place(sizes, FlowMetrics());
    const int nKept = placement.positions.size();
    const int nCarried = vCarried.size();
    for (int i = 0; i < vAll.size(); ++i) {
        ControlPositionInfo& info = vAll[i];
        if (i >= nKept) {
            // Out of the scene it is in; a carried control that goes on never came into it.
            if (i >= nCarried && info.pElement)
                TakeOutOfScene(info);
            continue;
        }
        if (info.pElement) {
            // Only carried controls are new to this scene. Connecting the page's own ones again
            // would run their slots twice.
            if (i < nCarried) {
                TakeIntoScene(info);
                ApplyPageBounds(info.pElement);
            }
            info.pElement->RemoveDropMarker();
            info.pElement->setZValue(0);
            info.pElement->SetItemPos(placement.positions[i]);
            // Stores the size the layout was made with, which NextControlPosition, GetInsertIndex
            // and the file records read later.
            info.size = sizes[i];
        }
        info.x = placement.positions[i].x();
        info.y = placement.positions[i].y();
        // Comes after x and y are updated, as the caption is placed from them and does not move
        // along with the element.
        UpdateCaption(info);
    }
    if (nKept < vAll.size())
        qDebug() << "Warning: Content exceeds bottom boundary at control index" << nKept;
    m_vControls = vAll.mid(0, nKept);
    m_pScene->update();
    return vAll.mid(nKept);
}

// ---- Slots ----

void QReportGraphicsView::slot_blinkCursor() {}

// Any resize can shift the controls behind the element, so the whole page is laid out. During
// reading the layout is only noted.
void QReportGraphicsView::slot_controlSizeChanged()
{
    MarkModified();
    LayoutControls();
}

void QReportGraphicsView::slot_setImage(QEditorPhotoItemWidget::PhotoItemType eType)
{
    emit signal_setImage(eType);
}

void QReportGraphicsView::slot_textChanged(QString sText)
{
    MarkModified();
    emit signal_textChanged(sText);
}

// The title's height decides where the rest of the page begins. With its top at 36 and a height of
// 52, the line moves to 94 and the content starts at 130. A growing title can therefore push the
// last controls off the page.
void QReportGraphicsView::slot_sizeChangedByTitleProxy()
{
    if (!m_pTitleItem)
        return;
    const qreal top = m_pTitleItem->pos().y();
    const int nHeight = static_cast<int>(m_pTitleItem->boundingRect().height() - kElementMargins);
    if (m_pLogoItem) {
        const qreal logoHeight = m_pLogoItem->boundingRect().height();
        m_pLogoItem->SetItemPos(QPointF(kHeaderLogoPos.x(), top + (nHeight - logoHeight) * 0.5));
    }
    if (m_pLineItem) {
        const qreal lineY = nHeight + top + kHeaderLineBelowTitle;
        m_pLineItem->setLine(kHeaderLine.x1(), lineY, kHeaderLine.x2(), lineY);
    }
    // Must come before the layout, which reads the new content rectangle.
    SetContentTop(nHeight + top + kContentBelowTitle);
    LayoutControls();
    // Runs after the layout, so only the controls that stayed get the new bounds; those handed on
    // have left the list.
    for (const ControlPositionInfo& info : qAsConst(m_vControls)) {
        if (info.pElement)
            ApplyPageBounds(info.pElement);
    }
    MarkModified();
}

void QReportGraphicsView::slot_dragStarted(QWKGraphicsProxyWidget* pItem)
{
    // Only remembers the element and switches its drag mode on. The drag itself begins in
    // mouseMoveEvent, once the mouse has gone far enough.
    m_pDraggedItem = pItem;
    if (pItem)
        pItem->SetDragMode(true);
}

void QReportGraphicsView::slot_dragEnded(QPointF)
{
    const int nFrom = IndexOfControl(m_pDraggedItem);
    if (nFrom >= 0) {
        int nTo;
        if (m_pDropTarget) {
            const int nTarget = IndexOfControl(m_pDropTarget);
            // Dropping on the left half inserts before the target, on the right half after it. A
            // target that is not in the list gives -1, and the order stays as it is.
            nTo = m_bDropIsLeft || nTarget < 0 ? nTarget : nTarget + 1;
        } else {
            // Without a target and without a known empty place the control goes to the end.
            nTo = m_nEmptyAreaIndex >= 0 ? m_nEmptyAreaIndex : m_vControls.size();
        }
        // nTo still counts the dragged control, but move takes it out first, which shifts
        // everything behind it down by one. With A B C D, dropping A to the right of C gives 3,
        // then 2, and the result is B C A D. Dropping a control on itself changes nothing.
        if (nTo > nFrom)
            --nTo;
        if (nTo != nFrom && nTo >= 0)
            m_vControls.move(nFrom, nTo);
    }
    for (const ControlPositionInfo& info : qAsConst(m_vControls)) {
        if (info.pElement)
            info.pElement->setZValue(0);
    }
    if (nFrom < 0)
        return;
    EndDrag();
    LayoutControls();
}

// Resets the target and the empty place as well, so the next drag does not start with the drop
// position of the last one.
void QReportGraphicsView::EndDrag()
{
    if (m_pDraggedItem) {
        m_pDraggedItem->SetDragMode(false);
        m_pDraggedItem->RemoveDropMarker();
        m_pDraggedItem->setOpacity(1);
    }
    m_pDraggedItem = nullptr;
    m_pDropTarget = nullptr;
    m_nEmptyAreaIndex = -1;
}

void QReportGraphicsView::slot_positionRelativeToTarget(QWKGraphicsProxyWidget* target, bool isLeft)
{
    // A drop target and an empty place exclude each other: each of the two slots clears what the
    // other has set, so the last position reported before the release counts.
    m_nEmptyAreaIndex = -1;
    m_pDropTarget = target;
    m_bDropIsLeft = isLeft;
}

void QReportGraphicsView::slot_positionInEmptyArea(QPointF scenePos)
{
    m_pDropTarget = nullptr;
    m_nEmptyAreaIndex = GetInsertIndex(scenePos);
}

// ---- Mouse ----

void QReportGraphicsView::mousePressEvent(QMouseEvent* pEvent)
{
    m_pressPos = mapToScene(pEvent->pos());
    m_bDragging = false;
    if (pEvent->button() == Qt::LeftButton) {
        auto* pElement = qgraphicsitem_cast<QWKGraphicsProxyWidget*>(itemAt(pEvent->pos()));
        if (m_pSelectedItem)
            m_pSelectedItem->SetSelectFrame(false);
        // A press on an empty part of the page leaves this null, which clears the selection and
        // reports that as well. The page's picture is sent either way, since the frame is part of
        // it.
        m_pSelectedItem = pElement;
        if (pElement)
            pElement->SetSelectFrame(true);
        // The header is framed when pressed but is no control of the page.
        const bool bHeader = pElement && (pElement == m_pTitleItem || pElement == m_pLogoItem);
        emit signal_setSelectCtrl(m_nIndex, bHeader ? nullptr : pElement);
        emit signal_updateSenceImage(m_nIndex, RenderToImage());
    }
    QGraphicsView::mousePressEvent(pEvent);
}

void QReportGraphicsView::mouseMoveEvent(QMouseEvent* pEvent)
{
    if (!m_bDragging && (pEvent->buttons() & Qt::LeftButton) && m_pDraggedItem && m_pDraggedItem->IsDragMode()) {
        const QPointF pos = mapToScene(pEvent->pos());
        // The distance is measured in scene coordinates from the press. Below the threshold it
        // still counts as a click, and a small movement is undone on release.
        if (QLineF(m_pressPos, pos).length() >= kDragThreshold) {
            m_bDragging = true;
            m_pDraggedItem->setOpacity(0.5);
            // Taken when the threshold is crossed, not at the press. The release compares with
            // this point to see whether the element moved after the drag began.
            m_dragStartPos = m_pDraggedItem->pos();
        } else {
            m_pDraggedItem->setOpacity(1);
        }
    }
    QGraphicsView::mouseMoveEvent(pEvent);
}

void QReportGraphicsView::mouseReleaseEvent(QMouseEvent* pEvent)
{
    if (m_bDragging && m_pDraggedItem) {
        const QPointF moved = m_pDraggedItem->pos() - m_dragStartPos;
        // A drag that crossed the threshold but left the element where it was does not count as a
        // move. It goes on to the reset below, so the page is not marked as modified.
        if (qAbs(moved.x()) > 1e-6 || qAbs(moved.y()) > 1e-6) {
            slot_dragEnded(mapToScene(pEvent->pos()));
            m_bDragging = false;
            MarkModified();
            QGraphicsView::mouseReleaseEvent(pEvent);
            return;
        }
    }
    // No drag: an element nudged below the threshold goes back to its place in the flow.
    const int i = IndexOfControl(m_pDraggedItem);
    if (i >= 0)
        m_pDraggedItem->SetItemPos(QPointF(m_vControls[i].x, m_vControls[i].y));
    EndDrag();
    m_bDragging = false;
    QGraphicsView::mouseReleaseEvent(pEvent);
}

// ---- The report and template files ----

ReportFileCodec::ControlRecord QReportGraphicsView::ControlToRecord(const ControlPositionInfo& info,
                                                                    ReportFileType eMode) const
{
    ReportFileCodec::ControlRecord record;
    record.nIndex = info.nIndex;
    record.nType = info.nType;
    record.pos = QPointF(info.x, info.y);
    record.size = info.size;
    // A template needs only number, type, place and size. Content is added for a report alone, and
    // bHasContent stays at its default otherwise.
    if (eMode != ReportFileKind || !info.pElement)
        return record;

    if (info.nType == IrPhotoControl) {
        const auto it = m_photoInfoMap.constFind(info.pElement);
        // A thermal photo without a record in the map is written without content, so reading it
        // back gives an empty photo element.
        if (it != m_photoInfoMap.cend()) {
            record.bHasContent = true;
            record.ir.nPhotoIndex = it->nPhotoIndex;
            record.ir.sPhotoPath = it->sPath;
            record.ir.sPhotoName = it->sName;
            record.ir.sItemJson = it->sItemJson;
            record.ir.sDataJson = it->sDataJson;
            record.ir.image = it->image;
            record.ir.tempData = it->tempData;
        }
    } else if (info.nType == VlPhotoControl) {
        // A visible photo without a picture is written as an empty record.
        const ReportImageInfo image = m_imageInfoMap.value(info.pElement);
        record.bHasContent = true;
        record.vl.sPhotoPath = image.sPath;
        record.vl.sPhotoName = image.sName;
        record.vl.image = image.image;
    } else if (auto* pText = qobject_cast<QEditorTextItem*>(info.pElement)) {
        record.bHasContent = true;
        record.text.sText = pText->GetText();
        record.text.nFontSize = pText->GetFontSize();
        record.text.sFontFamily = pText->GetFontFamily();
        record.text.nAlignment = static_cast<int>(pText->GetAlignment());
    } else if (auto* pChart = qobject_cast<QEditorChartItem*>(info.pElement)) {
        record.bHasContent = true;
        record.chart.nChartType = pChart->ChartType();
        record.chart.nPhotoIndex = pChart->PhotoIndex();
        record.chart.sPhotoName = pChart->text();
        record.chart.sSelectArea = pChart->AreaName();
        record.chart.chartJson = pChart->ChartJson();
    } else if (auto* pTable = qobject_cast<QEditorTableItem*>(info.pElement)) {
        record.bHasContent = true;
        // One character per column, 1 for visible: three columns with the middle one hidden give
        // \"101\". ReadTableData reads it back by position.
        QString sVisible;
        for (int i = 0; i < pTable->ColumnCount(); ++i)
            sVisible.append(pTable->IsColumnVisible(i) ? QLatin1Char('1') : QLatin1Char('0'));
        record.table.sColumnVisible = sVisible;
        record.table.nPhotoIndex = pTable->PhotoIndex();
        record.table.sPhotoName = pTable->text();
        record.table.tableJson = pTable->TableJson();
    }
    return record;
}

ReportFileCodec::PageRecord QReportGraphicsView::PageToRecord(ReportFileType eMode) const
{
    ReportFileCodec::PageRecord page;
    page.nNumber = m_nIndex;
    // On a header page the constructor has always created title and logo, so both pointers can be
    // used here without a check.
    if (m_ePageKind == HeaderPage && eMode == ReportFileKind) {
        page.header.sTitle = m_pTitleItem->GetText();
        // A logo the user deleted shows the placeholder but keeps its picture: what is written is what is shown.
        page.header.logo = m_pLogoItem->ShowsPicture() ? m_pLogoItem->GetImage() : QImage();
    }
    for (const ControlPositionInfo& info : m_vControls)
        page.controls.append(ControlToRecord(info, eMode));
    return page;
}

QJsonObject QReportGraphicsView::PageToJson(ReportFileType eMode) const
{
    return ReportFileCodec::PageToJson(PageToRecord(eMode), eMode);
}

// Starts a phase in which layouts and pictures are only noted. Controls already on the page make a
// layout necessary, because those read next bring stored positions that know nothing of them. It
// has to be ended by EndReading or FinishReading, or the page stays without layouts.
void QReportGraphicsView::BeginReading()
{
    m_bReading = true;
    m_bLayoutPending = !m_vControls.isEmpty();
    m_bRefreshPending = false;
    m_bTableArrived = false;
}

// Like BeginReading, but controls already on the page are no reason for a layout. One is made at
// the end only if a change in between asks for it or carried controls arrive.
void QReportGraphicsView::DeferLayouts()
{
    BeginReading();
    m_bLayoutPending = false;
}

bool QReportGraphicsView::IsReading() const
{
    return m_bReading;
}

// Ends the phase and makes the one layout, if it was asked for or controls are carried in from
// outside. It neither draws nor sends a signal, so the caller has to place the controls returned;
// FinishReading does both.
QVector<ControlPositionInfo> QReportGraphicsView::EndReading(const QVector<ControlPositionInfo>& vCarried)
{
    m_bReading = false;
    QVector<ControlPositionInfo> vExceeded;
    if (m_bLayoutPending || !vCarried.isEmpty())
        vExceeded = Flow(vCarried);
    m_bLayoutPending = false;
    return vExceeded;
}

void QReportGraphicsView::FinishReading()
{
    // Drawn once, after the last control; a table again once its rows have settled.
    const bool bDraw = m_bLayoutPending || m_bRefreshPending;
    const bool bTables = m_bTableArrived;
    // The flags are copied above because EndReading clears the pending layout, and the decision to
    // draw would be lost.
    const QVector<ControlPositionInfo> vExceeded = EndReading();
    if (bDraw)
        RefreshImage();
    if (bTables)
        QTimer::singleShot(kTableRefreshMs, this, &QReportGraphicsView::RefreshImage);
    m_bRefreshPending = false;
    m_bTableArrived = false;
    if (!vExceeded.isEmpty())
        emit signal_setExceededControls(m_nIndex, vExceeded);
}

void QReportGraphicsView::ReadReportHeader(const ReportFileCodec::HeaderRecord& header)
{
    if (m_ePageKind != HeaderPage)
        return;
    // Title and logo are taken separately: what the record lacks leaves the header's current
    // content in place.
    if (header.sTitle)
        m_pTitleItem->SetText(*header.sTitle);
    if (header.logo && !header.logo->isNull())
        m_pLogoItem->SetImage(*header.logo);
}

// Belongs between BeginReading and the end of reading, where the pending layout set here is
// carried out. Without content in the record the element stays as it was made.
void QReportGraphicsView::ReadReportControl(const ReportFileCodec::ControlRecord& record)
{
    ControlPositionInfo info;
    info.nIndex = record.nIndex;
    info.nType = record.nType;
    info.x = record.pos.x();
    info.y = record.pos.y();
    info.size = record.size;
    // The record's geometry no longer matches what was stored, so the stored positions of the page
    // cannot simply be kept and the flow has to be computed again.
    if (record.bGeometryChanged)
        m_bLayoutPending = true;
    // The control must be in m_vControls before its data is read, because SetControlCaption finds
    // it there and would otherwise do nothing.
    QWKGraphicsProxyWidget* pElement = RestoreControl(info);
    if (!pElement || !record.bHasContent)
        return;
    if (record.nType == IrPhotoControl)
        ReadIrPhotoData(record.ir, pElement);
    else if (record.nType == VlPhotoControl)
        ReadVlPhotoData(record.vl, pElement);
    else if (IsText(record.nType))
        ReadTextData(record.text, pElement);
    else if (IsChart(record.nType))
        ReadChartData(record.chart, pElement);
    else if (IsTable(record.nType))
        ReadTableData(record.table, pElement);
}

// Only type and number are used. The position and size in the record are not read: the control
// gets its default size and the next place in the flow.
void QReportGraphicsView::ReadTemplateControl(const ReportFileCodec::ControlRecord& record)
{
    AddControl(record.nType, record.nIndex);
}

void QReportGraphicsView::ReadReportControls(const ReportFileCodec::PageRecord& page)
{
    BeginReading();
    ReadReportHeader(page.header);
    for (const ReportFileCodec::ControlRecord& record : page.controls)
        ReadReportControl(record);
    FinishReading();
}

void QReportGraphicsView::ReadTemplateControls(const ReportFileCodec::PageRecord& page)
{
    BeginReading();
    for (const ReportFileCodec::ControlRecord& record : page.controls)
        ReadTemplateControl(record);
    FinishReading();
}

void QReportGraphicsView::BuildDefaultControls(const QVector<ControlPositionInfo>& vControls)
{
    int nIndex = 0;
    for (const ControlPositionInfo& info : vControls) {
        // The number is counted up only for types that belong on a page, so skipped entries leave
        // no gaps: a photo, an unsuitable type and a table get 0 for the photo and 1 for the
        // table.
        if (IsPageControl(info.nType))
            AddControl(info.nType, nIndex++);
    }
}

// Fills the element and builds the record for the map from the stored data. Values missing in the
// file become empty strings or keep the record's default. The element has to be a photo element,
// or nothing happens.
void QReportGraphicsView::ReadIrPhotoData(const ReportFileCodec::IrPhotoItemData& data,
                                          QWKGraphicsProxyWidget* pElement)
{
    auto* pPhoto = qobject_cast<QEditorPhotoItem*>(pElement);
    if (!pPhoto)
        return;
    ReportPhotoInfo info;
    info.nPhotoIndex = data.nPhotoIndex.value_or(info.nPhotoIndex);
    if (data.sPhotoPath) {
        info.sPath = *data.sPhotoPath;
        pPhoto->SetPhotoPath(info.sPath);
    }
    info.sName = data.sPhotoName.value_or(QString());
    info.sItemJson = data.sItemJson.value_or(QString());
    info.sDataJson = data.sDataJson.value_or(QString());
    if (!data.image.isNull()) {
        info.image = data.image;
        pPhoto->SetImage(info.image);
    }
    info.tempData = data.tempData;
    info.pElement = pElement;
    // Without a picture the element keeps only its path.
    if (info.image.isNull())
        return;
    // Analysed off the window's thread when the editor read the document; here otherwise.
    const ReportPhotoAnalysis::AnalysedPhoto analysed =
        data.analysed ? *data.analysed : ReportPhotoAnalysis::Analyse(data);
    info.info = analysed.info;
    info.areaMap = analysed.areaMap;
    info.readingsFaults = analysed.readingsFaults;
    // Entered only once the analysis results are in, so a record that comes from here is complete.
    // ControlToRecord and the linked charts and tables work from such records.
    m_photoInfoMap.insert(pElement, info);
    SetControlCaption(pElement, true);
}

void QReportGraphicsView::ReadVlPhotoData(const ReportFileCodec::VlPhotoItemData& data,
                                          QWKGraphicsProxyWidget* pElement)
{
    auto* pPhoto = qobject_cast<QEditorPhotoItem*>(pElement);
    if (!pPhoto)
        return;
    ReportImageInfo info;
    if (data.sPhotoPath) {
        info.sPath = *data.sPhotoPath;
        pPhoto->SetPhotoPath(info.sPath);
    }
    info.sName = data.sPhotoName.value_or(QString());
    if (data.image) {
        info.image = *data.image;
        pPhoto->SetImage(info.image);
    }
    // Without a picture there is no map entry and no caption. On saving, ControlToRecord then
    // writes an empty record for this element.
    if (info.image.isNull())
        return;
    m_imageInfoMap.insert(pElement, info);
    SetControlCaption(pElement, true);
}

// Each value is applied only if the file has it; otherwise the element keeps what CreateElement
// gave it. Size changes that follow from text or font are laid out at the end of reading.
void QReportGraphicsView::ReadTextData(const ReportFileCodec::TextItemData& data, QWKGraphicsProxyWidget* pElement)
{
    auto* pText = qobject_cast<QEditorTextItem*>(pElement);
    if (!pText)
        return;
    if (data.sText)
        pText->SetText(*data.sText);
    if (data.nFontSize)
        pText->SetFontSize(*data.nFontSize);
    if (data.sFontFamily)
        pText->SetFontFamily(*data.sFontFamily);
    if (data.nAlignment)
        pText->SetAlignment(Qt::Alignment(*data.nAlignment));
}

void QReportGraphicsView::ReadChartData(const ReportFileCodec::ChartItemData& data, QWKGraphicsProxyWidget* pElement)
{
    auto* pChart = qobject_cast<QEditorChartItem*>(pElement);
    if (!pChart)
        return;
    // The stored kind is kept as a number only: the element keeps the body it was made with.
    if (data.nChartType)
        pChart->SetChartType(*data.nChartType);
    if (data.nPhotoIndex)
        pChart->SetPhotoIndex(*data.nPhotoIndex);
    if (data.sPhotoName)
        pChart->SetPhotoName(*data.sPhotoName);
    if (data.sSelectArea)
        pChart->SetAreaName(*data.sSelectArea);
    // Chart data that has already been parsed is preferred, and the JSON is used only without it.
    if (data.stored)
        pChart->SetStoredChart(*data.stored);
    else if (!data.chartJson.isEmpty())
        pChart->SetChartJson(data.chartJson);
    // -1 stands for a chart without a photo, which has no source to name. The name and the area
    // must be set by now, as the caption is made from them.
    if (pChart->PhotoIndex() != -1)
        SetControlCaption(pChart, true);
}

void QReportGraphicsView::ReadTableData(const ReportFileCodec::TableItemData& data, QWKGraphicsProxyWidget* pElement)
{
    auto* pTable = qobject_cast<QEditorTableItem*>(pElement);
    if (!pTable)
        return;
    if (data.sColumnVisible) {
        const QString& sVisible = *data.sColumnVisible;
        // A string shorter than the table hides the columns it does not cover: with three columns,
        // \"10\" shows only the first. Characters beyond the last column are ignored.
        for (int i = 0; i < pTable->ColumnCount(); ++i)
            pTable->SetColumnVisible(i, i < sVisible.size() && sVisible.at(i) == QLatin1Char('1'));
    }
    if (data.nPhotoIndex)
        pTable->SetPhotoIndex(*data.nPhotoIndex);
    if (data.sPhotoName)
        pTable->SetPhotoName(*data.sPhotoName);
    if (!data.tableJson.isEmpty())
        pTable->SetTableJson(data.tableJson);
    if (pTable->PhotoIndex() != -1)
        SetControlCaption(pTable, true);
}

// Brings charts and tables up to date with the photos they are bound to by number. Elements
// without a matching record are left as they are, so a map with a single photo updates just what
// belongs to it.
void QReportGraphicsView::RefreshLinkedElements(const QMap<QWKGraphicsProxyWidget*, ReportPhotoInfo>& records)
{
    // A table's new rows lay the page out, which may hand controls on: the loop walks the controls as they were.
    const QVector<ControlPositionInfo> vControls = m_vControls;
    for (const ControlPositionInfo& info : vControls) {
        if (auto* pChart = qobject_cast<QEditorChartItem*>(info.pElement)) {
            for (const ReportPhotoInfo& record : records) {
                if (!ReportPhotoNumber::Binds(record.nPhotoIndex, pChart->PhotoIndex()))
                    continue;
                const auto area = record.areaMap.constFind(pChart->AreaName());
                // If the photo has no area of the chart's name, the chart keeps the data it has.
                if (area != record.areaMap.cend())
                    pChart->SetTemperatureData(area->temps);
            }
        } else if (auto* pTable = qobject_cast<QEditorTableItem*>(info.pElement)) {
            // The row kind is computed from the type, so a table element entered under another
            // type must not get that far.
            if (!IsTable(info.nType))
                continue;
            for (const ReportPhotoInfo& record : records) {
                if (ReportPhotoNumber::Binds(record.nPhotoIndex, pTable->PhotoIndex()))
                    pTable->SetRows(ReportTableRows::RowsFor(info.nType - TemperatureTableControl, record,
                                                             g_nTemperatureUnitId));
            }
        }
    }
}

// The numbers are collected as they are, each once. An element that has no photo and carries -1
// adds this -1 to the set, which the caller has to expect.
QSet<int> QReportGraphicsView::ShownPhotoNumbers() const
{
    QSet<int> numbers;
    for (const ControlPositionInfo& info : qAsConst(m_vControls)) {
        if (const auto* pChart = qobject_cast<const QEditorChartItem*>(info.pElement))
            numbers.insert(pChart->PhotoIndex());
        else if (const auto* pTable = qobject_cast<const QEditorTableItem*>(info.pElement))
            numbers.insert(pTable->PhotoIndex());
    }
    return numbers;
}

// Moves charts and tables from a replaced photo to its successor and returns whether any were
// bound to the old number. If none were, nothing is changed or drawn. The page is not marked as
// modified here.
bool QReportGraphicsView::FollowReplacedPhoto(int nOldNumber, const ReportPhotoInfo& record)
{
    QVector<QWKGraphicsProxyWidget*> vFollowing;
    for (const ControlPositionInfo& info : qAsConst(m_vControls)) {
        auto* pChart = qobject_cast<QEditorChartItem*>(info.pElement);
        auto* pTable = qobject_cast<QEditorTableItem*>(info.pElement);
        if (pChart && ReportPhotoNumber::Binds(nOldNumber, pChart->PhotoIndex())) {
            pChart->SetPhotoIndex(record.nPhotoIndex);
            pChart->SetPhotoName(record.sName);
            vFollowing.append(pChart);
        } else if (pTable && IsTable(info.nType) && ReportPhotoNumber::Binds(nOldNumber, pTable->PhotoIndex())) {
            pTable->SetPhotoIndex(record.nPhotoIndex);
            pTable->SetPhotoName(record.sName);
            vFollowing.append(pTable);
        }
    }
    if (vFollowing.isEmpty())
        return false;
    // Needs the new numbers set above, because the elements are matched by the number in the
    // record. Elements that already had the new number are refreshed along with them.
    RefreshLinkedElements({{record.pElement, record}});
    // New rows may have pushed a control to another page by now. SetControlCaption does not find
    // it in the list then and leaves it alone.
    for (QWKGraphicsProxyWidget* pElement : qAsConst(vFollowing))
        SetControlCaption(pElement, true);
    RefreshImage();
    return true;
}

// Renders like RenderToImage but on an opaque white ground, and returns the picture instead of
// sending it with a signal. Selection frames stay in it unless the caller has called
// ClearSelection first.
QImage QReportGraphicsView::RenderPageImage() const
{
    QImage image(m_pScene->sceneRect().size().toSize(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    m_pScene->render(&painter, QRectF(), QRectF(), Qt::KeepAspectRatio);
    painter.end();
    return image;
}

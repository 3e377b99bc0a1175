/*
 * Lists shape temperatures in rows under a header whose tick selects or clears them together.
 * ConnectToPane wires it to a video pane: the pane's signals add, fill and remove rows, while
 * ticks and deletions made here go back to the pane. One map finds a row by its name, such as
 * "P2", the other finds the list entry belonging to a row. Both hold bare pointers, so removing a
 * row must clear the list entry and both map entries, and renumbering a row must also move it to
 * its new name.
 */
#include "QTempValueWidget.h"

#include "ElidedLabel.h"
#include "QTempValueItemWidget.h"
#include "QVideoViewWidget.h"
#include "SharpPicture.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The row width of 344 plus a margin of 7 on either side.
constexpr int kListWidth = 358;
constexpr int kListMinHeight = 140;
constexpr int kSideMargin = 7;
constexpr int kTitleHeight = 80;
constexpr int kMaxPerKind = 3;
// Counted in cost units, not pixels: 300 admits 30 narrow characters at 10 each, or 15 wide ones
// at 20.
constexpr int kTitleBudget = 300;
constexpr int kWideCharCost = 20;
constexpr int kNarrowCharCost = 10;
const QString kElision = QStringLiteral("...)");

const char* const kPanelStyle = "#widgetTempValue\n{\n\tbackground-color: transparent;\n}";
const char* const kTitleStyle = "background: #262626;";
const char* const kTitleLabelStyle = "font-family: MiSans, MiSans;\nfont-weight: 500;\nfont-size: 18px;\n"
                                     "color: #FFFFFF;\nline-height: 21px;";
const char* const kHeaderStyle = "background: #2E2E2E;\nborder-radius: 8px 8px 8px 8px;";
const char* const kListStyle =
    "QListWidget { background: #262626; border: none; outline: none; }\n"
    "QListWidget::item { height: 40px; border-radius: 8px; background: #262626; }\n"
    "QListWidget::item:hover, QListWidget::item:selected { background: #373737; }\n"
    "QScrollBar:vertical { width: 6px; background: #262626; border: none; margin: 0px; }\n"
    "QScrollBar::handle:vertical { background: #3F3F3F; border-radius: 2px; min-height: 20px; }\n"
    "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0px; border: none; }\n"
    "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: #262626; }";

// Only the ideographs U+4E00 to U+9FA5 count as wide; other full-width characters, such as the
// brackets of the default title, are charged as narrow.
bool IsWideChar(QChar c)
{
    return c.unicode() >= 0x4E00 && c.unicode() <= 0x9FA5;
}

} // namespace

QTempValueWidget::QTempValueWidget(QWidget* parent, bool bShowTitle)
    : QWidget(parent)
    , m_bShowTitle(bShowTitle)
{
    SetupUi();
    // Without a title the bar is squeezed to height 0 but still exists, so SetTitle and
    // RetranslateUi can write to its label in both cases.
    m_pWidgetTitle->setFixedHeight(m_bShowTitle ? kTitleHeight : 0);
    m_mapNameToItem.clear();
    m_mapItemToListItem.clear();
    // QLabel has no click signal, so presses on the header tick are caught in eventFilter.
    m_pLabelAllStatus->installEventFilter(this);
    UpdateHeight();
}

void QTempValueWidget::SetupUi()
{
    setObjectName("QTempValueWidget");
    resize(kListWidth, 160);
    setMinimumSize(kListWidth, kListMinHeight);
    setMaximumWidth(kListWidth);
    auto* pLayout = new QHBoxLayout(this);
    pLayout->setObjectName("horizontalLayout");
    pLayout->setSpacing(0);
    pLayout->setContentsMargins(kSideMargin, 0, kSideMargin, 0);

    auto* pWidgetTempValue = new QWidget(this);
    pWidgetTempValue->setObjectName("widgetTempValue");
    pWidgetTempValue->setMinimumSize(TempValueRow::kWidth, kListMinHeight);
    pWidgetTempValue->setMaximumWidth(TempValueRow::kWidth);
    pWidgetTempValue->setStyleSheet(kPanelStyle);
    pLayout->addWidget(pWidgetTempValue);
    auto* pVLayout = new QVBoxLayout(pWidgetTempValue);
    pVLayout->setObjectName("verticalLayout");
    pVLayout->setSpacing(0);
    pVLayout->setContentsMargins(0, 0, 0, 0);

    m_pWidgetTitle = new QWidget(pWidgetTempValue);
    m_pWidgetTitle->setObjectName("widgetTempValueTitle");
    m_pWidgetTitle->setFixedWidth(TempValueRow::kWidth);
    m_pWidgetTitle->setAttribute(Qt::WA_StyledBackground);
    m_pWidgetTitle->setStyleSheet(kTitleStyle);
    // The budget of ElideTitle counts characters: a name of wide letters still takes more than the label's width,
    // which the label then cuts with an ellipsis of its own.
    m_pLabelFileTitle = new ElidedLabel(m_pWidgetTitle);
    m_pLabelFileTitle->setObjectName("labelTempValueFileTitle");
    m_pLabelFileTitle->setGeometry(15, 36, 320, 24);
    m_pLabelFileTitle->setStyleSheet(kTitleLabelStyle);
    // The file's name.
    m_pLabelFileTitle->setTextFormat(Qt::PlainText);
    pVLayout->addWidget(m_pWidgetTitle);

    auto* pWidgetHeader = new QWidget(pWidgetTempValue);
    pWidgetHeader->setObjectName("widgetTempValueTitle_2");
    pWidgetHeader->setFixedSize(TempValueRow::kWidth, TempValueRow::kHeight);
    pWidgetHeader->setAttribute(Qt::WA_StyledBackground);
    pWidgetHeader->setStyleSheet(kHeaderStyle);
    auto* pHeaderLayout = TempValueRow::MakeLayout(pWidgetHeader, "horizontalLayout_2");
    m_pLabelAllStatus = TempValueRow::MakeTick(pWidgetHeader, "labelTempValueAllItemStatus");
    m_pLabelIndexTitle = TempValueRow::MakeColumn(pWidgetHeader, "labelTempValueIndexTitle");
    m_pLabelMaxTitle = TempValueRow::MakeColumn(pWidgetHeader, "labelMaxTempValueTitle");
    m_pLabelAverageTitle = TempValueRow::MakeColumn(pWidgetHeader, "labelAverageTempValueTitle");
    m_pLabelMinTitle = TempValueRow::MakeColumn(pWidgetHeader, "labelMinTempValueTitle");
    for (QLabel* pLabel :
         {m_pLabelAllStatus, m_pLabelIndexTitle, m_pLabelMaxTitle, m_pLabelAverageTitle, m_pLabelMinTitle}) {
        pLabel->setStyleSheet(TempValueRow::kLabelStyle);
        pHeaderLayout->addWidget(pLabel);
    }
    pVLayout->addWidget(pWidgetHeader);

    m_pListWidget = new QListWidget(pWidgetTempValue);
    // connectSlotsByName matches this name with on_listWidgetTempValue_itemClicked; renaming
    // either one alone silently disconnects row clicks.
    m_pListWidget->setObjectName("listWidgetTempValue");
    m_pListWidget->setFixedWidth(TempValueRow::kWidth);
    m_pListWidget->setFrameShape(QFrame::NoFrame);
    m_pListWidget->setFocusPolicy(Qt::NoFocus);
    m_pListWidget->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pListWidget->setStyleSheet(kListStyle);
    pVLayout->addWidget(m_pListWidget);

    RetranslateUi();
    // Has to come after the child widgets are created and named, as it looks them up by object
    // name.
    QMetaObject::connectSlotsByName(this);
}

void QTempValueWidget::RetranslateUi()
{
    setWindowTitle(tr("QTempValueWidget"));
    m_pLabelFileTitle->setText(tr("区域温度 ℃（文件名）"));
    // setText discards a label's picture, so the tick is set after it. The tick follows
    // m_bIsAllSelected and thus survives a language change.
    m_pLabelAllStatus->setText(QString());
    m_pLabelAllStatus->setPixmap(SharpPicture::Load(TempValueRow::TickIcon(m_bIsAllSelected)));
    m_pLabelIndexTitle->setText(tr("名称"));
    m_pLabelMaxTitle->setText(tr("最高"));
    m_pLabelAverageTitle->setText(tr("平均"));
    m_pLabelMinTitle->setText(tr("最低"));
}

// Walks the title until its cost exceeds the budget, then keeps one character less than had
// fitted, to make room for the ending. With 31 narrow characters the sum reaches 310 at i = 30, so
// 29 characters and "...)" remain; a title costing exactly 300 is returned whole.
QString QTempValueWidget::ElideTitle(const QString& sTitle)
{
    int nSum = 0;
    for (int i = 0; i < sTitle.size(); ++i) {
        nSum += IsWideChar(sTitle.at(i)) ? kWideCharCost : kNarrowCharCost;
        if (nSum > kTitleBudget)
            return sTitle.left(std::max(0, i - 1)) + kElision;
    }
    return sTitle;
}

void QTempValueWidget::SetTitle(QString sTitle)
{
    m_sTitle = ElideTitle(sTitle);
    m_pLabelFileTitle->setText(m_sTitle);
}

void QTempValueWidget::ClearTempValueItem()
{
    // Clearing the list deletes its entries and disposes of the row widgets, so the maps are
    // emptied right after it, before the signal lets other code ask for rows.
    m_pListWidget->clear();
    m_mapNameToItem.clear();
    m_mapItemToListItem.clear();
    m_bHasHadItems = false;
    UpdateHeight();
    emit signal_setDeleteBtnEnabled();
}

bool QTempValueWidget::IsHaveSelectedItem() const
{
    return std::any_of(m_mapNameToItem.cbegin(), m_mapNameToItem.cend(),
                       [](const QTempValueItemWidget* pRow) { return pRow->IsSelected(); });
}

// The keys are running numbers from 0 in the order the name map is walked, not shape indexes. The
// strings are name, highest, mean and lowest, as in the columns.
QMap<int, QStringList> QTempValueWidget::GetTempValueData() const
{
    QMap<int, QStringList> mapData;
    int nKey = 0;
    for (const QTempValueItemWidget* pRow : m_mapNameToItem) {
        mapData.insert(nKey++, {pRow->GetName(), pRow->GetMaxTempValue(), pRow->GetAverageTempValue(),
                                pRow->GetMinTempValue()});
    }
    return mapData;
}

void QTempValueWidget::slot_addTempValueItem(int nIndex, PublicDefsData::WKItemShapeType eWKItemShapeType)
{
    // Giving the list as parent already appends the entry, so no addItem call follows.
    auto* pListItem = new QListWidgetItem(m_pListWidget);
    auto* pRow = new QTempValueItemWidget(nIndex, eWKItemShapeType, m_pListWidget);
    m_pListWidget->setItemWidget(pListItem, pRow);
    // Inserting under a name already present would replace that entry and leave the older row
    // unreachable by name, so the index must be new for its kind.
    m_mapNameToItem.insert(pRow->GetName(), pRow);
    m_mapItemToListItem.insert(pRow, pListItem);
    UpdateHeight();
    m_bHasHadItems = true;
}

void QTempValueWidget::slot_setTempValue(int nIndex, PublicDefsData::WKItemShapeType eWKItemShapeType,
                                         QString sMaxTempValue, QString sMinTempValue, QString sAverageTempValue)
{
    // A value for a shape without a row finds null here and is dropped.
    QTempValueItemWidget* pRow = m_mapNameToItem.value(QTempValueItemWidget::ItemName(nIndex, eWKItemShapeType));
    if (pRow)
        pRow->SetTempValue(sMaxTempValue, sMinTempValue, sAverageTempValue);
}

// Handles a shape that the pane itself has removed, so no removal signal goes back to it. The
// order matters: drop the row, close the gap in the numbering, then fit the height to the
// remaining rows.
void QTempValueWidget::slot_removeItemFromScene(int nIndex, PublicDefsData::WKItemShapeType eWKItemShapeType)
{
    if (m_mapNameToItem.isEmpty())
        return;
    for (QTempValueItemWidget* pRow : m_mapNameToItem) {
        if (pRow->GetIndex() == nIndex && pRow->GetShapeType() == eWKItemShapeType) {
            // RemoveRow changes the map being walked, so the loop has to end right after it.
            RemoveRow(pRow);
            break;
        }
    }
    // The view numbers the shapes of a kind above the removed one down by one; the rows follow.
    QList<QTempValueItemWidget*> listAbove;
    for (QTempValueItemWidget* pRow : m_mapNameToItem) {
        if (pRow->GetShapeType() == eWKItemShapeType && pRow->GetIndex() > nIndex)
            listAbove.append(pRow);
    }
    // Ascending order keeps the names free: with P1 gone, P2 becomes P1 and then P3 becomes P2.
    // Taking P3 first would overwrite the entry of the row still named P2.
    std::sort(listAbove.begin(), listAbove.end(),
              [](const QTempValueItemWidget* a, const QTempValueItemWidget* b) { return a->GetIndex() < b->GetIndex(); });
    for (QTempValueItemWidget* pRow : listAbove)
        Renumber(pRow, pRow->GetIndex() - 1);
    UpdateHeight();
    emit signal_setDeleteBtnEnabled();
}

// Deletes the ticked rows in two passes. The first takes them off the list but leaves the name map
// alone, because it is being walked; the second drops the map entries, after the pane has been
// told.
void QTempValueWidget::slot_removeTempValueItem()
{
    if (m_mapNameToItem.isEmpty())
        return;
    QMap<QString, QMap<int, PublicDefsData::WKItemShapeType>> mapRemoved;
    QList<QTempValueItemWidget*> listRemoved;
    int nLastIndex = 0;
    PublicDefsData::WKItemShapeType eLastType = PublicDefsData::ShapePoint;
    for (QTempValueItemWidget* pRow : m_mapNameToItem) {
        if (!pRow->IsSelected())
            continue;
        nLastIndex = pRow->GetIndex();
        eLastType = pRow->GetShapeType();
        // The outer key is the row's name, the inner pair its index and kind: a ticked P2 is
        // stored as "P2" with 2 and the point kind.
        mapRemoved[pRow->GetName()].insert(nLastIndex, eLastType);
        listRemoved.append(pRow);
        TakeListItem(pRow);
    }

    // The pane gets the indexes as they were before renumbering. A single row goes out by index
    // and kind, several go out together in one map; with nothing ticked, neither signal is sent.
    if (listRemoved.size() == 1)
        emit signal_removeTempValueItem(nLastIndex, eLastType);
    else if (listRemoved.size() > 1)
        emit signal_removeMoreTempValueItem(mapRemoved);

    for (QTempValueItemWidget* pRow : listRemoved)
        ForgetRow(pRow);
    UpdateHeight();
    // The header tick is a toggle, so if it stayed set, the next press on it would clear the rows
    // instead of ticking them.
    if (m_bIsAllSelected) {
        m_bIsAllSelected = false;
        ShowAllTick();
    }
    emit signal_setDeleteBtnEnabled();
    RenameTempValueItem();
}

void QTempValueWidget::on_listWidgetTempValue_itemClicked(QListWidgetItem* item)
{
    if (!item)
        return;
    auto* pRow = qobject_cast<QTempValueItemWidget*>(m_pListWidget->itemWidget(item));
    if (!pRow)
        return;
    pRow->ToggleSelected();
    // Sent after the toggle, so it carries the new state; the delete button signal follows for the
    // same reason.
    emit signal_setTempValueItemIsSeleted(pRow->GetIndex(), pRow->GetShapeType(), pRow->IsSelected());
    emit signal_setDeleteBtnEnabled();
}

bool QTempValueWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_pLabelAllStatus && event->type() == QEvent::MouseButtonPress && m_bHasHadItems) {
        // The new state is derived from the header and forced on the rows, not toggled row by row,
        // so a mixed selection ends up uniform.
        const bool bTick = !m_bIsAllSelected;
        for (QTempValueItemWidget* pRow : m_mapNameToItem) {
            pRow->SetSelected(bTick);
            emit signal_setTempValueItemIsSeleted(pRow->GetIndex(), pRow->GetShapeType(), bTick);
        }
        emit signal_setDeleteBtnEnabled();
        m_bIsAllSelected = bTick;
        ShowAllTick();
    }
    // The base class returns false, so the label still receives the press.
    return QObject::eventFilter(watched, event);
}

void QTempValueWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        RetranslateUi();
        // RetranslateUi has just put the default title back, so the stored, already shortened one
        // is set again.
        if (m_bShowTitle)
            m_pLabelFileTitle->setText(m_sTitle);
    }
    QWidget::changeEvent(event);
}

// Fits the widget to its rows, so it must run after the list's count has changed. Three rows with
// a title give 3 * 40 + 40 + 80 = 240. The fixed height also replaces the minimum set in SetupUi.
void QTempValueWidget::UpdateHeight()
{
    setFixedHeight(TempValueRow::kHeight * m_pListWidget->count() + TempValueRow::kHeight +
                   (m_bShowTitle ? kTitleHeight : 0));
}

void QTempValueWidget::ShowAllTick()
{
    m_pLabelAllStatus->setPixmap(SharpPicture::Load(TempValueRow::TickIcon(m_bIsAllSelected)));
}

// Takes the row off the list only. Its entry in m_mapItemToListItem then points to a deleted
// object, so ForgetRow has to follow.
void QTempValueWidget::TakeListItem(QTempValueItemWidget* pRow)
{
    // Deleting the list entry also disposes of its row widget (deferred, so pRow stays usable here).
    if (QListWidgetItem* pListItem = m_mapItemToListItem.value(pRow))
        delete m_pListWidget->takeItem(m_pListWidget->row(pListItem));
}

void QTempValueWidget::ForgetRow(QTempValueItemWidget* pRow)
{
    m_mapItemToListItem.remove(pRow);
    // Searches by pointer for the key the row is actually stored under; a null name means it isn't
    // in the map.
    const QString sName = m_mapNameToItem.key(pRow);
    if (!sName.isNull())
        m_mapNameToItem.remove(sName);
}

void QTempValueWidget::RemoveRow(QTempValueItemWidget* pRow)
{
    TakeListItem(pRow);
    ForgetRow(pRow);
}

// Moves a row to a new index and re-keys it. The old name is dropped only if it still leads to
// this row, so another row's entry is left alone.
void QTempValueWidget::Renumber(QTempValueItemWidget* pRow, int nIndex)
{
    const QString sOldName = m_mapNameToItem.key(pRow);
    if (m_mapNameToItem.value(sOldName) == pRow)
        m_mapNameToItem.remove(sOldName);
    pRow->SetIndex(nIndex);
    m_mapNameToItem.insert(pRow->GetName(), pRow);
}

// Closes the gaps left by a deletion, kind by kind: if P1 and P3 remain, P3 becomes P2. Kinds that
// still have three or more rows are left as they are.
void QTempValueWidget::RenameTempValueItem()
{
    for (int eType = PublicDefsData::ShapePoint; eType <= PublicDefsData::ShapePolygon; ++eType) {
        QList<QTempValueItemWidget*> listRows;
        for (QTempValueItemWidget* pRow : m_mapNameToItem) {
            if (pRow->GetShapeType() == eType)
                listRows.append(pRow);
        }
        if (listRows.size() >= kMaxPerKind)
            continue;
        std::sort(listRows.begin(), listRows.end(), [](const QTempValueItemWidget* a, const QTempValueItemWidget* b) {
            return a->GetIndex() < b->GetIndex();
        });
        // Numbers only go down here, so taking the rows in ascending order never overwrites a kept name.
        for (int i = 0; i < listRows.size(); ++i)
            Renumber(listRows.at(i), i + 1);
    }
}

// To be called once for a pane: connecting the same pair again would deliver the signals twice and
// add every row double.
void QTempValueWidget::ConnectToPane(QVideoViewWidget* pPane)
{
    connect(pPane, &QVideoViewWidget::signal_addItem, this, &QTempValueWidget::slot_addTempValueItem);
    connect(pPane, &QVideoViewWidget::signal_setTempValue, this, &QTempValueWidget::slot_setTempValue);
    connect(this, &QTempValueWidget::signal_removeTempValueItem, pPane, &QVideoViewWidget::slot_removeItem);
    connect(this, &QTempValueWidget::signal_removeMoreTempValueItem, pPane, &QVideoViewWidget::slot_removeMoreItem);
    connect(this, &QTempValueWidget::signal_setTempValueItemIsSeleted, pPane,
            &QVideoViewWidget::slot_setItemIsSelected);
    connect(pPane, &QVideoViewWidget::signal_removeItemFromScene, this, &QTempValueWidget::slot_removeItemFromScene);
}

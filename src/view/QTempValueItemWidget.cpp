/*
 * Builds one row of the temperature list and the label and layout pieces it shares with the list's
 * header. The shape kind and index together decide the row's name and icon, which ShowIndex
 * refreshes whenever the index changes. Temperatures arrive as finished strings and are kept only
 * in the labels, from which the getters read them back. A change of the tick goes through
 * SetSelected, which stores it, redraws it and then emits it.
 */
#include "QTempValueItemWidget.h"

#include "SharpPicture.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>

namespace {

constexpr int kTickSize = 16;
// Same width as kColumnWidth: the index cell stands under the header's name column, and with the
// shared margins and spacing the temperature columns line up as well.
constexpr int kIndexWidth = 50;
constexpr int kIndexHeight = 20;

const char* const kRowStyle =
    "background-color: transparent;\nborder-radius: 8px 8px 8px 8px;\nborder: 0px solid #F3F3F3;";

// The name pattern and icon of one shape kind; %1 in the pattern takes the index.
struct ShapeLook {
    const char* sPrefix;
    const char* sIcon;
};

// By PublicDefsData::WKItemShapeType.
const ShapeLook kShapeLooks[] = {
    {"P%1", ":/icon/image/icon/item_point.png"},
    {"L%1", ":/icon/image/icon/item_line.png"},
    {"R%1", ":/icon/image/icon/item_rectangle.png"},
    {"C%1", ":/icon/image/icon/item_circle.png"},
    {"PO%1", ":/icon/image/icon/item_polygon.png"},
};
constexpr int kShapeCount = sizeof(kShapeLooks) / sizeof(kShapeLooks[0]);

// Gives null for a kind outside the table, so callers must check before using the result. The kind
// is the table position, so the entries have to keep the order of the enum.
const ShapeLook* LookOf(int eShapeType)
{
    return (eShapeType >= 0 && eShapeType < kShapeCount) ? &kShapeLooks[eShapeType] : nullptr;
}

} // namespace

namespace TempValueRow {

QString TickIcon(bool bIsTicked)
{
    return QString::fromLatin1(bIsTicked ? ":/icon/image/icon/item_select.png" : ":/icon/image/icon/item_noselect.png");
}

QHBoxLayout* MakeLayout(QWidget* pWidget, const char* sObjectName)
{
    // Constructing the layout with the widget installs it there and gives the widget ownership;
    // the returned pointer is only for adding cells.
    auto* pLayout = new QHBoxLayout(pWidget);
    pLayout->setObjectName(sObjectName);
    pLayout->setSpacing(20);
    pLayout->setContentsMargins(11, 10, 0, 10);
    return pLayout;
}

QLabel* MakeTick(QWidget* parent, const char* sObjectName)
{
    auto* pLabel = new QLabel(parent);
    pLabel->setObjectName(sObjectName);
    pLabel->setFixedSize(kTickSize, kTickSize);
    pLabel->setPixmap(SharpPicture::Load(TickIcon(false)));
    return pLabel;
}

QLabel* MakeColumn(QWidget* parent, const char* sObjectName)
{
    auto* pLabel = new QLabel(parent);
    pLabel->setObjectName(sObjectName);
    pLabel->setFixedSize(kColumnWidth, kColumnHeight);
    pLabel->setStyleSheet(kLabelStyle);
    return pLabel;
}

} // namespace TempValueRow

QTempValueItemWidget::QTempValueItemWidget(int nIndex, int eWKItemShapeType, QWidget* parent)
    : QWidget(parent)
    , m_nIndex(nIndex)
    , m_eShapeType(eWKItemShapeType)
{
    // The labels have to exist before ShowIndex writes the icon and name into them.
    SetupUi();
    setWindowFlags(windowFlags() ^ Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setCursor(Qt::ArrowCursor);
    ShowIndex();
}

QTempValueItemWidget::~QTempValueItemWidget() = default;

void QTempValueItemWidget::SetupUi()
{
    setObjectName("QTempValueItemWidget");
    resize(TempValueRow::kWidth, TempValueRow::kHeight);

    auto* pWidgetItem = new QWidget(this);
    pWidgetItem->setObjectName("widgetTempValueItem");
    pWidgetItem->setGeometry(0, 0, TempValueRow::kWidth, TempValueRow::kHeight);
    pWidgetItem->setFixedSize(TempValueRow::kWidth, TempValueRow::kHeight);
    pWidgetItem->setStyleSheet(kRowStyle);
    auto* pLayout = TempValueRow::MakeLayout(pWidgetItem, "horizontalLayout_2");

    m_pLabelStatus = TempValueRow::MakeTick(pWidgetItem, "labelTempValueItemStatus");
    m_pLabelStatus->setStyleSheet(TempValueRow::kLabelStyle);
    pLayout->addWidget(m_pLabelStatus);

    auto* pWidgetIndex = new QWidget(pWidgetItem);
    pWidgetIndex->setObjectName("widgetTempValueItemIndex");
    pWidgetIndex->setFixedSize(kIndexWidth, kIndexHeight);
    auto* pIndexLayout = new QHBoxLayout(pWidgetIndex);
    pIndexLayout->setObjectName("horizontalLayout");
    pIndexLayout->setSpacing(2);
    pIndexLayout->setContentsMargins(0, 0, 0, 0);
    m_pLabelIndexIcon = new QLabel(pWidgetIndex);
    m_pLabelIndexIcon->setObjectName("labelTempValueItemIndexIcon");
    m_pLabelIndexIcon->setFixedSize(kTickSize, kTickSize);
    m_pLabelIndexIcon->setStyleSheet(TempValueRow::kLabelStyle);
    m_pLabelIndex = new QLabel(pWidgetIndex);
    m_pLabelIndex->setObjectName("labelTempValueItemIndex");
    m_pLabelIndex->setFixedHeight(TempValueRow::kColumnHeight);
    m_pLabelIndex->setStyleSheet(TempValueRow::kLabelStyle);
    // A placeholder: the constructor replaces it through ShowIndex as soon as SetupUi is done.
    m_pLabelIndex->setText(tr("C1"));
    pIndexLayout->addWidget(m_pLabelIndexIcon);
    pIndexLayout->addWidget(m_pLabelIndex);
    pLayout->addWidget(pWidgetIndex);

    m_pLabelMax = TempValueRow::MakeColumn(pWidgetItem, "labelMaxTempValue");
    m_pLabelAverage = TempValueRow::MakeColumn(pWidgetItem, "labelAverageTempValue");
    m_pLabelMin = TempValueRow::MakeColumn(pWidgetItem, "labelMinTempValue");
    // The order of this list is the order of the columns: highest, mean, lowest. It has to match
    // the header built by QTempValueWidget.
    for (QLabel* pLabel : {m_pLabelMax, m_pLabelAverage, m_pLabelMin}) {
        pLabel->setText(tr("0"));
        pLayout->addWidget(pLabel);
    }
}

// Static, so that QTempValueWidget can work out the key of a row without having the row. Index 2
// of kind 4 gives "PO2"; as the prefixes differ, equal indexes of two kinds don't clash.
QString QTempValueItemWidget::ItemName(int nIndex, int eWKItemShapeType)
{
    const ShapeLook* pLook = LookOf(eWKItemShapeType);
    return pLook ? QString::fromLatin1(pLook->sPrefix).arg(nIndex) : QString();
}

// Changes the row's own name only. QTempValueWidget finds rows by name, so a listed row is
// renumbered through its Renumber, which moves the map entry too.
void QTempValueItemWidget::SetIndex(int nIndex)
{
    m_nIndex = nIndex;
    ShowIndex();
}

// The arguments come as highest, lowest, mean, unlike the columns, which run highest, mean,
// lowest. All are strings, so the compiler won't notice a swap.
void QTempValueItemWidget::SetTempValue(QString sMaxTempValue, QString sMinTempValue, QString sAverageTempValue)
{
    m_pLabelMax->setText(sMaxTempValue);
    m_pLabelMin->setText(sMinTempValue);
    m_pLabelAverage->setText(sAverageTempValue);
}

// Emits even when the state is unchanged. The tick is stored and drawn first, so a receiver that
// asks IsSelected gets the new state.
void QTempValueItemWidget::SetSelected(bool bIsSelected)
{
    m_bIsSelected = bIsSelected;
    ShowTick();
    emit signal_setTempValueItemIsSelected(m_nIndex, GetShapeType(), m_bIsSelected);
}

void QTempValueItemWidget::ToggleSelected()
{
    SetSelected(!m_bIsSelected);
}

// The kind is held as a plain int, since the constructor accepts one; the cast does no range
// check.
PublicDefsData::WKItemShapeType QTempValueItemWidget::GetShapeType() const
{
    return static_cast<PublicDefsData::WKItemShapeType>(m_eShapeType);
}

QString QTempValueItemWidget::GetMaxTempValue() const
{
    return m_pLabelMax->text();
}

QString QTempValueItemWidget::GetAverageTempValue() const
{
    return m_pLabelAverage->text();
}

QString QTempValueItemWidget::GetMinTempValue() const
{
    return m_pLabelMin->text();
}

// Keeps icon, stored name and shown name in step. For an unknown kind the icon is cleared and the
// name is empty.
void QTempValueItemWidget::ShowIndex()
{
    const ShapeLook* pLook = LookOf(m_eShapeType);
    m_pLabelIndexIcon->setPixmap(pLook ? SharpPicture::Load(pLook->sIcon) : QPixmap());
    m_sName = ItemName(m_nIndex, m_eShapeType);
    m_pLabelIndex->setText(m_sName);
}

void QTempValueItemWidget::ShowTick()
{
    m_pLabelStatus->setPixmap(SharpPicture::Load(TempValueRow::TickIcon(m_bIsSelected)));
}

/*
 * Shows a frameless popup with a list of colour types and reports the clicked one through signals.
 * The constructor builds the widgets and the map from type to translated name, but the list stays
 * empty until InitColorizeList fills it and marks the current type. That call also records which
 * type each item stands for, and the click handler reads this record to find what to emit before
 * it closes the popup.
 */
#include "QColorizeDialog.h"

#include "QColorizeItemWidget.h"

#include <QEvent>
#include <QListWidget>

namespace {

constexpr int kDialogWidth = 344;
constexpr int kDialogHeight = 416;
constexpr int kListInset = 8;

const char* const kPanelStyle =
    "#widgetColorizeType { background: #262626; border-radius: 8px; border: 1px solid #3F3F3F; }";
const char* const kListStyle =
    "QListWidget { background: #262626; border-radius: 8px; border: none; outline: none; }\n"
    "QListWidget::item { height: 40px; font-family: MiSans, MiSans; font-size: 14px; font-weight: 400;"
    " color: #FFFFFF; background: #262626; }\n"
    "QListWidget::item:hover, QListWidget::item:selected { background: #373737; }";

} // namespace

QColorizeDialog::QColorizeDialog(QWidget* parent)
    : QDialog(parent)
{
    SetupUi();
    setWindowFlags(Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    // The panel's rounded corners leave bare pixels in the window's rectangle; translucency lets
    // what lies behind show there.
    setAttribute(Qt::WA_TranslucentBackground);
    InitColorizeMap();
}

void QColorizeDialog::SetupUi()
{
    setObjectName("QColorizeDialog");
    resize(kDialogWidth, kDialogHeight);

    auto* pWidgetColorize = new QWidget(this);
    pWidgetColorize->setObjectName("widgetColorizeType");
    pWidgetColorize->setGeometry(0, 0, kDialogWidth, kDialogHeight);
    pWidgetColorize->setAttribute(Qt::WA_StyledBackground);
    pWidgetColorize->setStyleSheet(kPanelStyle);

    m_pListWidget = new QListWidget(pWidgetColorize);
    m_pListWidget->setObjectName("listWidgetColorize");
    // The inset on both sides leaves 416 - 2 * 8 = 400 pixels of height, ten rows of 40, which
    // fits the ten names in the map. With the scroll bars off, an eleventh would lie below the
    // edge with nothing to hint at it.
    m_pListWidget->setGeometry(kListInset, kListInset, kDialogWidth - 2 * kListInset, kDialogHeight - 2 * kListInset);
    m_pListWidget->setFrameShape(QFrame::NoFrame);
    m_pListWidget->setFocusPolicy(Qt::NoFocus);
    m_pListWidget->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pListWidget->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pListWidget->setStyleSheet(kListStyle);

    RetranslateUi();
    // Connects on_listWidgetColorize_itemClicked by matching the list's object name, so the list
    // must exist and be named by now, and renaming either one breaks the link.
    QMetaObject::connectSlotsByName(this);
}

void QColorizeDialog::RetranslateUi()
{
    setWindowTitle(tr("QColorizeDialog"));
}

void QColorizeDialog::InitColorizeMap()
{
    m_mapColorizeName.clear();
    m_mapColorizeName.insert(PublicDefsData::WhiteHot, tr("白热"));
    m_mapColorizeName.insert(PublicDefsData::Rainbow, tr("彩虹"));
    m_mapColorizeName.insert(PublicDefsData::Jungle, tr("丛林"));
    m_mapColorizeName.insert(PublicDefsData::BlackHot, tr("黑热"));
    m_mapColorizeName.insert(PublicDefsData::RedHot, tr("红热"));
    m_mapColorizeName.insert(PublicDefsData::Arctic, tr("极光"));
    m_mapColorizeName.insert(PublicDefsData::GoldenRed, tr("金光"));
    m_mapColorizeName.insert(PublicDefsData::IronRed, tr("铁红"));
    m_mapColorizeName.insert(PublicDefsData::Shimmer, tr("微光"));
    m_mapColorizeName.insert(PublicDefsData::Medical, tr("医疗"));
}

// Can be called again: the old items go first, along with the records keyed by their pointers. A
// type that is not in the name map leaves every row unticked.
void QColorizeDialog::InitColorizeList(int eCurrentType)
{
    m_mapItemToType.clear();
    m_pListWidget->clear();
    for (auto it = m_mapColorizeName.cbegin(); it != m_mapColorizeName.cend(); ++it) {
        auto* pListItem = new QListWidgetItem(m_pListWidget);
        auto* pRow = new QColorizeItemWidget(m_pListWidget);
        const bool bIsTicked = it.key() == eCurrentType;
        if (bIsTicked)
            m_pListWidget->setCurrentItem(pListItem);
        pRow->SetItem(it.value(), bIsTicked);
        m_pListWidget->setItemWidget(pListItem, pRow);
        m_mapItemToType.insert(pListItem, it.key());
    }
}

// Visits every row, not just the clicked one, so that the earlier tick is cleared. The type is
// emitted inside the loop and the name after it.
void QColorizeDialog::on_listWidgetColorize_itemClicked(QListWidgetItem* item)
{
    QString sName;
    for (auto it = m_mapItemToType.cbegin(); it != m_mapItemToType.cend(); ++it) {
        auto* pRow = qobject_cast<QColorizeItemWidget*>(m_pListWidget->itemWidget(it.key()));
        const bool bIsClicked = it.key() == item;
        if (pRow)
            pRow->SetTicked(bIsClicked);
        if (!bIsClicked)
            continue;
        m_pListWidget->setCurrentItem(it.key());
        sName = m_mapColorizeName.value(it.value());
        emit signal_setColorizeType(static_cast<PublicDefsData::ColorizeType>(it.value()));
    }
    emit signal_resetColorize(sName);
    close();
}

bool QColorizeDialog::event(QEvent* event)
{
    // Comes for any hiding, after a pick as well as after a press outside.
    if (event->type() == QEvent::Hide)
        emit signal_setHidden();
    return QDialog::event(event);
}

void QColorizeDialog::mousePressEvent(QMouseEvent* event)
{
    // Set before the base class closes the popup on a press outside it, so that this press is not
    // replayed to the widget underneath.
    setAttribute(Qt::WA_NoMouseReplay);
    QDialog::mousePressEvent(event);
}

void QColorizeDialog::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi();
    QDialog::changeEvent(event);
}

#include "QMeasureMenuDialog.h"

#include "ui_QMeasureMenuDialog.h"

#include "MaskLayerDialog.h"
#include "OwnedWindow.h"
#include "PageHostMask.h"
#include "QMeasureMenuItemWidget.h"
#include "QMeasureParamDialog.h"
#include "QMeasureParamEditDialog.h"
#include "ReportModal.h"

#include <QDebug>
#include <QEvent>
#include <QListWidgetItem>
#include <QPointer>

#include <utility>

using namespace PublicDefsData;

QMeasureMenuDialog::QMeasureMenuDialog(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::QMeasureMenuDialog)
{
    ui->setupUi(this);
    SetPopupFlags();
    setAttribute(Qt::WA_TranslucentBackground);
    // While a child runs it stays on screen as a panel, which must not take the focus from that child.
    setAttribute(Qt::WA_ShowWithoutActivating);
    ui->listWidgetMeasureMenu->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ui->listWidgetMeasureMenu->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(ui->listWidgetMeasureMenu, &QSettingListWidget::signal_mousePressPos, this,
            &QMeasureMenuDialog::slot_mousePressPos);

    m_pParamDialog = new QMeasureParamDialog(this);
    connect(m_pParamDialog, &QMeasureParamDialog::signal_resetEmissivityParam, this,
            &QMeasureMenuDialog::slot_resetEmissivityParam);
    connect(m_pParamDialog, &QMeasureParamDialog::signal_setOpenMenuItemDialogFlag, this,
            &QMeasureMenuDialog::slot_setOpenMenuItemDialogFlag);

    AddItem(MeasureEmissivity);
    AddItem(MeasureAtmosphericTemp);
    AddItem(MeasureDistance);
}

QMeasureMenuDialog::~QMeasureMenuDialog()
{
    delete ui;
}

void QMeasureMenuDialog::AddItem(MeasureMenuItemType eType)
{
    QListWidget* pList = ui->listWidgetMeasureMenu;
    auto* pItem = new QListWidgetItem(QString(), pList);
    auto* pRow = new QMeasureMenuItemWidget(pList);
    pRow->SetItemType(eType);
    pItem->setSizeHint(QSize(pRow->width(), kRowHeight));
    pList->setItemWidget(pItem, pRow);
    switch (eType) {
    case MeasureEmissivity:
        // This row answers presses on the list itself.
        m_pEmissivityItem = pRow;
        return;
    case MeasureAtmosphericTemp:
        m_pAtmosphericTempItem = pRow;
        break;
    default:
        m_pDistanceItem = pRow;
        break;
    }
    connect(pRow, &QMeasureMenuItemWidget::signal_measureItemChanged, this,
            &QMeasureMenuDialog::slot_measureItemChanged);
}

QMeasureMenuItemWidget* QMeasureMenuDialog::GetItem(MeasureMenuItemType eType) const
{
    switch (eType) {
    case MeasureEmissivity:
        return m_pEmissivityItem;
    case MeasureAtmosphericTemp:
        return m_pAtmosphericTempItem;
    case MeasureDistance:
        return m_pDistanceItem;
    default:
        return nullptr;
    }
}

void QMeasureMenuDialog::SetPopupFlags()
{
    OwnedWindow::SetFlagsQuietly(this, OwnedWindow::kPopupFlags, m_bIsChangingFlags);
}

void QMeasureMenuDialog::SetPanelFlags()
{
    // A panel while a child runs: a modal dialog that shows closes every popup.
    OwnedWindow::SetFlagsQuietly(this, OwnedWindow::kPanelFlags, m_bIsChangingFlags);
}

bool QMeasureMenuDialog::IsChildOpen() const
{
    return m_bIsParamDialogOpen || m_bIsDistanceEditOpen || m_bIsAtmosphericTempEditOpen;
}

bool* QMeasureMenuDialog::EntryFlagOf(MeasureMenuItemType eType)
{
    switch (eType) {
    case MeasureAtmosphericTemp:
        return &m_bIsAtmosphericTempEditOpen;
    case MeasureDistance:
        return &m_bIsDistanceEditOpen;
    default:
        return nullptr;
    }
}

bool QMeasureMenuDialog::CloseMenu()
{
    m_bIsParamDialogOpen = false;
    m_pParamDialog->CloseList();
    // An entry that runs goes with the menu (the camera whose value it asks for may have gone).
    if (m_pEntry) {
        m_bIsDistanceEditOpen = false;
        m_bIsAtmosphericTempEditOpen = false;
        m_bIsClosedDuringEntry = true;
        m_pEntry->reject();
    }
    return close();
}

void QMeasureMenuDialog::RefreshAtmosphericTemp()
{
    m_pAtmosphericTempItem->SetItemType(MeasureAtmosphericTemp);
    // A camera may have changed the distance since the menu was last open.
    m_pDistanceItem->SetItemType(MeasureDistance);
}

void QMeasureMenuDialog::slot_mousePressPos(QPoint pos)
{
    QListWidget* pList = ui->listWidgetMeasureMenu;
    QListWidgetItem* pItem = pList->itemAt(pos);
    auto* pRow = pItem ? qobject_cast<QMeasureMenuItemWidget*>(pList->itemWidget(pItem)) : nullptr;
    if (!pRow || pRow->GetItemType() != MeasureEmissivity)
        return;
    if (m_bIsParamDialogOpen) {
        m_bIsParamDialogOpen = false;
        m_pParamDialog->close();
        return;
    }
    m_bIsParamDialogOpen = true;
    m_pParamDialog->InitParamList(g_nEmissivityId);
    const QPoint posMenu = mapToGlobal(QPoint(0, 0));
    m_pParamDialog->move(posMenu.x() + width() + kChildGap, posMenu.y() - kPresetListRise);
    m_pParamDialog->show();
}

void QMeasureMenuDialog::slot_measureItemChanged(MeasureMenuItemType eType)
{
    bool* pEntryOpen = EntryFlagOf(eType);
    if (!pEntryOpen)
        return;
    m_bIsParamDialogOpen = false;
    if (m_pParamDialog->isVisible())
        m_pParamDialog->close();
    *pEntryOpen = true;
    SetPanelFlags();
    show();

    // The page host: the parent of the settings popup.
    QWidget* pHost = parentWidget() ? parentWidget()->parentWidget() : nullptr;
    QPointer<QMeasureMenuDialog> pSelf(this);
    QPointer<MaskLayerDialog> pMask(PageHostMask::Show(pHost, this));
    QPointer<QMeasureParamEditDialog> pEdit(new QMeasureParamEditDialog(this));
    pEdit->SetParamType(eType);
    ReportModal::CenterOnOpenerScreen(pEdit, this);

    m_pEntry = pEdit.data();
    const int nResult = pEdit->exec();
    // The menu may have gone during the modal loop, and the entry and the mask with it.
    if (!pSelf)
        return;
    const bool bClosed = std::exchange(m_bIsClosedDuringEntry, false);
    if (nResult == QDialog::Accepted && pEdit && !bClosed) {
        const float fValue = eType == MeasureAtmosphericTemp ? pEdit->GetAtmosphericTemp() : pEdit->GetDistance();
        if (eType == MeasureAtmosphericTemp)
            emit signal_setAtmosphericTemp(fValue);
        else
            emit signal_setDistance(fValue);
        if (pSelf)
            GetItem(eType)->SetItemValue(fValue);
    }
    if (!pSelf)
        return;
    delete pEdit;
    delete pMask;

    *pEntryOpen = false;
    // Closed with the settings menu meanwhile: nothing comes back.
    if (bClosed) {
        SetPopupFlags();
        return;
    }
    // The settings menu a popup again first, then this menu over it, as they were opened: the popup shown last
    // takes the next press, which is meant for this menu's rows (a press on the settings menu would close this
    // one first, as before the entry).
    emit signal_setOpenMenuItemDialogFlag(true);
    SetPopupFlags();
    show();
}

void QMeasureMenuDialog::slot_setOpenMenuItemDialogFlag(bool bFlag)
{
    m_bIsParamDialogOpen = bFlag;
    SetPopupFlags();
    show();
}

void QMeasureMenuDialog::slot_resetEmissivityParam(int nEmissivityId, float fEmissivity, float fEmissivityByCustom)
{
    qDebug() << "slot_resetEmissivityParam,nEmissivityId:" << nEmissivityId << ",fEmissivity:" << fEmissivity;
    emit signal_setEmissivityId(nEmissivityId);
    emit signal_setEmissivityByCustom(fEmissivityByCustom);
    emit signal_setEmissivity(fEmissivity);
}

bool QMeasureMenuDialog::event(QEvent* event)
{
    // Its own change of flags hides it for a moment; that is no closing.
    if (event->type() == QEvent::Hide && !m_bIsChangingFlags) {
        if (IsChildOpen()) {
            qDebug() << "event hide, close child dialog";
            // Shown again as a plain window once the hiding is over: a window shown from inside its own hide
            // event is taken down again by the rest of the hiding.
            QMetaObject::invokeMethod(
                this,
                [this] {
                    if (!IsChildOpen() || isVisible())
                        return;
                    SetPanelFlags();
                    show();
                },
                Qt::QueuedConnection);
        } else {
            qDebug() << "event hide, close self dialog";
            SetPopupFlags();
            emit signal_setOpenMenuItemDialogFlag(false);
        }
    }
    return QDialog::event(event);
}

void QMeasureMenuDialog::mousePressEvent(QMouseEvent* event)
{
    // The press that closes the popup must not reach the widget below it.
    setAttribute(Qt::WA_NoMouseReplay);
    QDialog::mousePressEvent(event);
}

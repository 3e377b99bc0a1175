#include "QMeasureParamDialog.h"

#include "ui_QMeasureParamDialog.h"

#include "MaskLayerDialog.h"
#include "MeasureParamText.h"
#include "OwnedWindow.h"
#include "PageHostMask.h"
#include "PublicDefsData.h"
#include "QMeasureParamEditDialog.h"
#include "QMeasureParamItemWidget.h"
#include "ReportModal.h"

#include <QEvent>
#include <QListWidgetItem>
#include <QMouseEvent>
#include <QPointer>

QMeasureParamDialog::QMeasureParamDialog(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::QMeasureParamDialog)
{
    m_fEmissivity = g_fEmissivity;
    ui->setupUi(this);
    setWindowFlags(OwnedWindow::kPopupFlags);
    setAttribute(Qt::WA_TranslucentBackground);
    m_tablePresets = MakeEmissivityPresetTable();
    ui->listMeasureParamItemByDialog->viewport()->installEventFilter(this);
}

QMeasureParamDialog::~QMeasureParamDialog()
{
    delete ui;
}

void QMeasureParamDialog::InitParamList(int nCurrentId)
{
    m_mapItemId.clear();
    ui->listMeasureParamItemByDialog->clear();
    QListWidget* pList = ui->listMeasureParamItemByDialog;
    for (auto it = m_tablePresets.cbegin(); it != m_tablePresets.cend(); ++it) {
        auto* pItem = new QListWidgetItem(QString(), pList);
        auto* pRow = new QMeasureParamItemWidget(pList);
        const bool bIsTicked = it.key() == nCurrentId;
        if (bIsTicked)
            pList->setCurrentItem(pItem);
        pRow->SetItem(it.value().first, MeasureParamText::EmissivityText(it.value().second), bIsTicked, it.key());
        connect(pRow, &QMeasureParamItemWidget::signal_measureItemChanged, this,
                &QMeasureParamDialog::slot_measureItemChanged);
        pItem->setSizeHint(QSize(pRow->width(), kRowHeight));
        pList->setItemWidget(pItem, pRow);
        m_mapItemId.insert(pItem, it.key());
    }
    setFixedHeight(kRowHeight * m_tablePresets.size() + kListPadding);
}

int QMeasureParamDialog::Tick(QListWidgetItem* pItem)
{
    QListWidget* pList = ui->listMeasureParamItemByDialog;
    int nId = -1;
    for (auto it = m_mapItemId.cbegin(); it != m_mapItemId.cend(); ++it) {
        auto* pRow = qobject_cast<QMeasureParamItemWidget*>(pList->itemWidget(it.key()));
        const bool bIsTicked = it.key() == pItem;
        if (pRow)
            pRow->SetTicked(bIsTicked);
        if (bIsTicked) {
            pList->setCurrentItem(it.key());
            nId = it.value();
        }
    }
    return nId;
}

void QMeasureParamDialog::on_listMeasureParamItemByDialog_itemClicked(QListWidgetItem* item)
{
    const int nId = Tick(item);
    if (nId == EmissivityPresets::kCustomId) {
        emit signal_resetEmissivityParam(EmissivityPresets::kCustomId, g_fEmissivityByCustom, g_fEmissivityByCustom);
    } else if (m_tablePresets.contains(nId)) {
        m_fEmissivity = m_tablePresets.value(nId).second;
        emit signal_resetEmissivityParam(nId, m_fEmissivity, g_fEmissivityByCustom);
    }
    close();
}

QListWidgetItem* QMeasureParamDialog::CustomItem() const
{
    return m_mapItemId.key(EmissivityPresets::kCustomId, nullptr);
}

void QMeasureParamDialog::slot_measureItemChanged(int nMeasureParamId)
{
    if (nMeasureParamId != EmissivityPresets::kCustomId)
        return;
    QListWidget* pList = ui->listMeasureParamItemByDialog;
    // The page host: the parent of the settings popup, three parents up from the list.
    QWidget* pHost = parentWidget() && parentWidget()->parentWidget()
                         ? parentWidget()->parentWidget()->parentWidget()
                         : nullptr;
    QPointer<QMeasureParamDialog> pSelf(this);
    // A modal dialog that shows closes every popup: the list stays on screen as a panel while the entry runs.
    OwnedWindow::SetFlagsQuietly(this, OwnedWindow::kPanelFlags, m_bIsChangingFlags);
    show();
    QPointer<MaskLayerDialog> pMask(PageHostMask::Show(pHost, pList));
    QPointer<QMeasureParamEditDialog> pEdit(new QMeasureParamEditDialog(pList));
    pEdit->SetParamType(PublicDefsData::MeasureEmissivity);
    ReportModal::CenterOnOpenerScreen(pEdit, this);

    m_pEntry = pEdit.data();
    const int nResult = pEdit->exec();
    // The list may have gone during the modal loop, and the entry and the mask with it.
    if (!pSelf)
        return;
    if (nResult == QDialog::Accepted && pEdit) {
        m_fEmissivity = pEdit->GetEmissivity();
        // The custom value is the one in use now: its row alone is ticked.
        if (QListWidgetItem* pItem = CustomItem()) {
            Tick(pItem);
            if (auto* pRow = qobject_cast<QMeasureParamItemWidget*>(pList->itemWidget(pItem)))
                pRow->SetCustomValue(MeasureParamText::EmissivityText(m_fEmissivity));
        }
        g_fEmissivityByCustom = m_fEmissivity;
        emit signal_resetEmissivityParam(EmissivityPresets::kCustomId, m_fEmissivity, m_fEmissivity);
    }
    delete pEdit;
    delete pMask;
    // A popup again, and shown again unless it was closed meanwhile or the program is closing.
    const bool bShowAgain = isVisible() && !g_bAppClosing;
    OwnedWindow::SetFlagsQuietly(this, OwnedWindow::kPopupFlags, m_bIsChangingFlags);
    if (bShowAgain)
        show();
}


void QMeasureParamDialog::CloseList()
{
    if (m_pEntry)
        m_pEntry->reject();
    if (isVisible())
        close();
}

bool QMeasureParamDialog::IsEditIconAt(QPoint pos) const
{
    QWidget* pAt = ui->listMeasureParamItemByDialog->viewport()->childAt(pos);
    for (QWidget* pWidget = pAt; pWidget; pWidget = pWidget->parentWidget()) {
        if (auto* pRow = qobject_cast<QMeasureParamItemWidget*>(pWidget))
            return pRow->IsEditIcon(pAt);
    }
    return false;
}

bool QMeasureParamDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ui->listMeasureParamItemByDialog->viewport()) {
        if (event->type() == QEvent::MouseButtonPress) {
            m_bIsEditIconPressed = IsEditIconAt(static_cast<QMouseEvent*>(event)->pos());
        } else if (event->type() == QEvent::MouseButtonRelease && m_bIsEditIconPressed) {
            // The press on the edit icon opened the entry of the custom value, before or while its release comes:
            // the release completes no click, which would choose the custom row and close the list.
            m_bIsEditIconPressed = false;
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

bool QMeasureParamDialog::event(QEvent* event)
{
    // Neither its own change of flags nor the window system taking it away with the program's window (minimised
    // while the custom value's entry runs) closes the list: the menu would turn into a popup again on the empty
    // desktop.
    if (event->type() == QEvent::Hide && !m_bIsChangingFlags && !event->spontaneous())
        emit signal_setOpenMenuItemDialogFlag(false);
    return QDialog::event(event);
}

void QMeasureParamDialog::mousePressEvent(QMouseEvent* event)
{
    // The press that closes the popup must not reach the widget below it.
    setAttribute(Qt::WA_NoMouseReplay);
    QDialog::mousePressEvent(event);
}

/*
 * Shows two lists whose rows are each a list item with a QFileSortItemWidget laid over it. One map
 * per list leads from the item to its id, the row's position, which a click casts to the sort
 * enum. A click moves the tick, emits the value, then signal_resetFileSort, and hides the popup;
 * the hide event in turn emits signal_setHidden.
 */
#include "QFileSortDialog.h"

#include "ui_QFileSortDialog.h"

#include <QEvent>
#include <QListWidget>

#include "QFileSortItemWidget.h"

QFileSortDialog::QFileSortDialog(QWidget* parent) : QDialog(parent), ui(new Ui::QFileSortDialog)
{
    ui->setupUi(this);
    SetPopupWindow();
}

QFileSortDialog::~QFileSortDialog() { delete ui; }

void QFileSortDialog::SetPopupWindow() { SetPopupWindow(this); }

void QFileSortDialog::SetPopupWindow(QWidget* pWidget)
{
    // As a Qt::Popup the window closes by itself when the user presses outside it.
    pWidget->setWindowFlags(Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    pWidget->setAttribute(Qt::WA_TranslucentBackground);
}

void QFileSortDialog::FillList(QListWidget* pList, QMap<QListWidgetItem*, int>& mapRows, const QStringList& texts,
                               int nTicked)
{
    // The keys are the items that pList->clear() deletes, so the map is emptied along with the
    // list.
    mapRows.clear();
    pList->clear();
    for (int nId = 0; nId < texts.size(); ++nId) {
        auto* pItem = new QListWidgetItem(pList);
        auto* pRow = new QFileSortItemWidget(pList);
        pRow->SetItem(texts.at(nId), nId, nId == nTicked);
        pList->setItemWidget(pItem, pRow);
        mapRows.insert(pItem, nId);
    }
}

void QFileSortDialog::InitSortInfo(int nSortType, int nSortOrder)
{
    // A text's place here is its id and has to agree with the enum's values: nSortType 2 ticks
    // "按大小".
    FillList(ui->listWidgetFileSortType, m_mapTypeRows,
             {tr("按文件名"), tr("按文件类型"), tr("按大小"), tr("按修改时间")}, nSortType);
    FillList(ui->listWidgetFileSortOrder, m_mapOrderRows, {tr("升序"), tr("降序")}, nSortOrder);
}

int QFileSortDialog::TickRow(QListWidget* pList, const QMap<QListWidgetItem*, int>& mapRows, QListWidgetItem* item)
{
    int nId = -1;
    for (auto it = mapRows.cbegin(); it != mapRows.cend(); ++it) {
        auto* pRow = qobject_cast<QFileSortItemWidget*>(pList->itemWidget(it.key()));
        // Every row is set, not just the clicked one, so the former tick goes away.
        if (pRow)
            pRow->SetTicked(it.key() == item);
        if (it.key() == item)
            nId = it.value();
    }
    return nId;
}

void QFileSortDialog::on_listWidgetFileSortType_itemClicked(QListWidgetItem* item)
{
    const int nId = TickRow(ui->listWidgetFileSortType, m_mapTypeRows, item);
    if (nId >= 0)
        emit signal_setFileSortType(static_cast<PublicDefsData::FileSortType>(nId));
    // Sent after the value, so that a directly connected receiver already has the new key when it
    // sorts.
    emit signal_resetFileSort();
    hide();
}

void QFileSortDialog::on_listWidgetFileSortOrder_itemClicked(QListWidgetItem* item)
{
    const int nId = TickRow(ui->listWidgetFileSortOrder, m_mapOrderRows, item);
    if (nId >= 0)
        emit signal_setFileSortOrder(static_cast<PublicDefsData::FileSortOrderType>(nId));
    emit signal_resetFileSort();
    hide();
}

bool QFileSortDialog::event(QEvent* e)
{
    // The hide event also comes when a press outside closes the popup, which the click slots never
    // see.
    if (e->type() == QEvent::Hide)
        emit signal_setHidden();
    return QWidget::event(e);
}

void QFileSortDialog::mousePressEvent(QMouseEvent* event)
{
    // Keeps the press that closes the popup from being replayed to the widget beneath; a press on
    // the button that opened it would otherwise open it again.
    setAttribute(Qt::WA_NoMouseReplay);
    QDialog::mousePressEvent(event);
}

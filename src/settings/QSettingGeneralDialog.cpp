/*
 * Shows one of two id tables as a list with the current choice ticked and reports a click as an
 * id. FillList builds the rows and a map from list item to id; a click goes through TickClicked,
 * which moves the tick and looks the id up in that map. The signal for m_nType goes out, then the
 * dialog closes, and event() tells the opener. The list has to be filled before the dialog is
 * first shown.
 */
#include "QSettingGeneralDialog.h"

#include "ui_QSettingGeneralDialog.h"

#include "PublicDefsData.h"
#include "QSettingGeneralItemWidget.h"

#include <QDebug>
#include <QEvent>
#include <QListWidgetItem>

QSettingGeneralDialog::QSettingGeneralDialog(QWidget* parent, int nType)
    : QDialog(parent)
    , ui(new Ui::QSettingGeneralDialog)
    , m_nType(nType)
{
    ui->setupUi(this);
    // As a Qt::Popup it is hidden by a press outside it, with no choice reported; event() still
    // tells the opener.
    setWindowFlags(Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
}

QSettingGeneralDialog::~QSettingGeneralDialog()
{
    delete ui;
}

void QSettingGeneralDialog::initLanguageList(int nLanguageId)
{
    FillList(LanguageNameMap, nLanguageId, m_mapLanguageItem);
}

void QSettingGeneralDialog::initTemperatureUnitList(int nTemperatureUnitId)
{
    FillList(TemperatureUnitMap, nTemperatureUnitId, m_mapTemperatureUnitItem);
}

void QSettingGeneralDialog::FillList(const QMap<int, QString>& table, int nCurrentId,
                                     QMap<QListWidgetItem*, int>& mapItemId)
{
    // Both maps point into the list, which is cleared here.
    m_mapLanguageItem.clear();
    m_mapTemperatureUnitItem.clear();
    QListWidget* pList = ui->listSettingMenuItemByDialog;
    pList->clear();
    // QMap runs in key order, so the rows are sorted by id. If nCurrentId is not in the table, no
    // row is ticked.
    for (auto it = table.cbegin(); it != table.cend(); ++it) {
        auto* pItem = new QListWidgetItem(QString(), pList);
        auto* pRow = new QSettingGeneralItemWidget(pList);
        const bool bIsTicked = it.key() == nCurrentId;
        if (bIsTicked)
            pList->setCurrentItem(pItem);
        pRow->SetItem(it.value(), bIsTicked);
        pItem->setSizeHint(QSize(pRow->width(), kRowHeight));
        pList->setItemWidget(pItem, pRow);
        mapItemId.insert(pItem, it.key());
    }
    setFixedHeight(kRowHeight * table.size() + kListPadding);
}

// Goes on past the clicked row, since the others must lose their tick. With ids 0, 1 and 2 and a
// click on 1, the rows get false, true, false and 1 is returned; an unknown item clears the ticks
// and gives -1.
int QSettingGeneralDialog::TickClicked(const QMap<QListWidgetItem*, int>& mapItemId, QListWidgetItem* pClicked)
{
    QListWidget* pList = ui->listSettingMenuItemByDialog;
    int nId = -1;
    for (auto it = mapItemId.cbegin(); it != mapItemId.cend(); ++it) {
        auto* pRow = qobject_cast<QSettingGeneralItemWidget*>(pList->itemWidget(it.key()));
        const bool bIsClicked = it.key() == pClicked && pRow;
        if (pRow)
            pRow->SetTicked(bIsClicked);
        if (bIsClicked) {
            pList->setCurrentItem(it.key());
            nId = it.value();
        }
    }
    return nId;
}

void QSettingGeneralDialog::on_listSettingMenuItemByDialog_itemClicked(QListWidgetItem* item)
{
    // A click on no known row reports nothing: every id of both tables is a real choice.
    if (m_nType == LanguageKind) {
        const int nId = TickClicked(m_mapLanguageItem, item);
        if (nId >= 0)
            emit signal_resetLanguage(nId);
    } else if (m_nType == TemperatureUnitKind) {
        const int nId = TickClicked(m_mapTemperatureUnitItem, item);
        if (nId >= 0)
            emit signal_resetTemperatureUnit(nId);
    }
    // Closed after the signal, so the opener has the new choice before it hears of the hide.
    close();
}

bool QSettingGeneralDialog::event(QEvent* event)
{
    // Sent for a click, an outside press and a close() from the opener alike, so the opener's flag
    // does not stay set.
    if (event->type() == QEvent::Hide) {
        qDebug() << "QSettingGeneralDialog hidden, kind" << m_nType;
        emit signal_setOpenMenuItemDialogFlag(false);
    }
    return QWidget::event(event);
}

void QSettingGeneralDialog::mousePressEvent(QMouseEvent* event)
{
    // The press that closes the popup must not reach the widget below it.
    setAttribute(Qt::WA_NoMouseReplay);
    QWidget::mousePressEvent(event);
}

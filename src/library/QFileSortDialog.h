// The sort popup under the media library's sort button: the sort keys and the two orders, each list with a
// tick on the value in force. A click reports the choice, asks for the sort to be applied and closes.
#pragma once

#include <QDialog>
#include <QMap>

#include "PublicDefsData.h"

class QListWidget;
class QListWidgetItem;

namespace Ui {
class QFileSortDialog;
}

class QFileSortDialog : public QDialog
{
    Q_OBJECT

public:
    explicit QFileSortDialog(QWidget* parent = nullptr);
    ~QFileSortDialog() override;

    // Frameless popup without shadow on a translucent background.
    void SetPopupWindow();
    static void SetPopupWindow(QWidget* pWidget);
    // Rebuilds both lists in the language in force, ticking the given type and order.
    void InitSortInfo(int nSortType, int nSortOrder);

signals:
    void signal_setFileSortType(PublicDefsData::FileSortType eTypeId);
    void signal_setFileSortOrder(PublicDefsData::FileSortOrderType eTypeId);
    void signal_resetFileSort();
    void signal_setHidden();

private slots:
    void on_listWidgetFileSortType_itemClicked(QListWidgetItem* item);
    void on_listWidgetFileSortOrder_itemClicked(QListWidgetItem* item);

protected:
    bool event(QEvent* e) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    static void FillList(QListWidget* pList, QMap<QListWidgetItem*, int>& mapRows, const QStringList& texts,
                         int nTicked);
    // Ticks the clicked row; returns its id, or -1 when the row is not one of the list's.
    static int TickRow(QListWidget* pList, const QMap<QListWidgetItem*, int>& mapRows, QListWidgetItem* item);

    Ui::QFileSortDialog* ui;
    QMap<QListWidgetItem*, int> m_mapTypeRows;
    QMap<QListWidgetItem*, int> m_mapOrderRows;
};

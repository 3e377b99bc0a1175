/*
 * Reads the waiting cameras' rows out of a page's widgets, found by object name, giving an empty
 * list unless the stack shows the list's page and skipping rows of another widget type.
 */
#include "WaitingRows.h"

#include "QWaitingDeviceItemWidget.h"

#include <QListWidget>
#include <QStackedWidget>

QStringList WaitingRows(const QWidget& page)
{
    const auto* pList = page.findChild<QListWidget*>("listWidgetDeviceList");
    const auto* pStack = page.findChild<QStackedWidget*>("stackedWidgetDeviceList");
    QStringList rows;
    if (!pList || !pStack || pStack->currentWidget() != pList->parentWidget())
        return rows;
    for (int i = 0; i < pList->count(); ++i) {
        if (const auto* pRow = qobject_cast<QWaitingDeviceItemWidget*>(pList->itemWidget(pList->item(i))))
            rows << pRow->GetTitle() + ": " + pRow->GetWhy();
    }
    return rows;
}

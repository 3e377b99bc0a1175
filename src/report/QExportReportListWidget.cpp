/*
 * Passes the press position on, then a right press separately, before QListWidget handles it, so a
 * directly connected owner acts before the selection changes.
 */
#include "QExportReportListWidget.h"

#include <QMouseEvent>

QExportReportListWidget::QExportReportListWidget(QWidget* parent)
    : QListWidget(parent)
{
}

void QExportReportListWidget::mousePressEvent(QMouseEvent* pEvent)
{
    const QPoint pos = pEvent->pos();
    emit signal_mousePressPos(pos);
    if (pEvent->button() == Qt::RightButton)
        emit signal_rightButtonClicked(pos);
    QListWidget::mousePressEvent(pEvent);
}

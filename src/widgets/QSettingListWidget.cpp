/*
 * Announces where a press landed, then passes the same event on to QListWidget, which does the
 * usual row handling.
 */
#include "QSettingListWidget.h"

#include <QDebug>
#include <QMouseEvent>

QSettingListWidget::QSettingListWidget(QWidget* parent)
    : QListWidget(parent)
{
}

void QSettingListWidget::mousePressEvent(QMouseEvent* event)
{
    qDebug() << "QSettingListWidget::mousePressEvent";
    emit signal_mousePressPos(event->pos());
    QListWidget::mousePressEvent(event);
}

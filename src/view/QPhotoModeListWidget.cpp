/*
 * Adds the press position as a signal to QListWidget, whose own handling then follows.
 */
#include "QPhotoModeListWidget.h"

#include <QMouseEvent>

QPhotoModeListWidget::QPhotoModeListWidget(QWidget* parent) : QListWidget(parent) {}

void QPhotoModeListWidget::mousePressEvent(QMouseEvent* event)
{
    emit signal_mousePressPos(event->pos());
    QListWidget::mousePressEvent(event);
}

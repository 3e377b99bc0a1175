#include "QReportPopupDialog.h"

#include <QAbstractScrollArea>

QReportPopupDialog::QReportPopupDialog(QWidget* parent)
    : QDialog(parent)
{
    setWindowFlags(Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
}

void QReportPopupDialog::FitToRows(int nRows)
{
    setFixedHeight(HeightForRows(nRows));
}

void QReportPopupDialog::HideScrollBars(QAbstractScrollArea* pList)
{
    pList->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    pList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void QReportPopupDialog::mousePressEvent(QMouseEvent* pEvent)
{
    // A press outside closes the popup; it must not also act on the widget under the pointer.
    setAttribute(Qt::WA_NoMouseReplay);
    QDialog::mousePressEvent(pEvent);
}

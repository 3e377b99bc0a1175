#include "QDocumentWidget.h"

#include "AppSettings.h"
#include "PublicDefsData.h"

QDocumentWidget::QDocumentWidget(QWidget* parent)
    : QWidget(parent)
{
    setStyleSheet("QDocumentWidget{background: #1E1E1E;}");
    setAttribute(Qt::WA_StyledBackground);
}

void QDocumentWidget::slot_setFileSortType(int nFileSortType)
{
    g_nFileSortType = nFileSortType;
    AppSettings::Write("software/filesorttype", nFileSortType);
}

void QDocumentWidget::slot_setFileSortOrder(int nFileSortOrder)
{
    g_nFileSortOrder = nFileSortOrder;
    AppSettings::Write("software/filesortorder", nFileSortOrder);
}

void QDocumentWidget::slot_moveApp(QPoint, bool) {}

void QDocumentWidget::slot_moveApp(QPoint point)
{
    slot_moveApp(point, false);
}

void QDocumentWidget::slot_refreshDocument(QString) {}

#include "QExportReportWidget.h"

QExportReportWidget::QExportReportWidget(QWidget* parent)
    : QWidget(parent)
{
    setStyleSheet("QExportReportWidget{background: #1E1E1E;}");
    setAttribute(Qt::WA_StyledBackground);
}

void QExportReportWidget::slot_openReportDialog(QTemplateSelectDialog*) {}

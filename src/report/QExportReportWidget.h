// The report and template library page.
#pragma once

#include <QWidget>

class QTemplateSelectDialog;

class QExportReportWidget : public QWidget
{
    Q_OBJECT

public:
    explicit QExportReportWidget(QWidget* parent = nullptr);

public slots:
    void slot_openReportDialog(QTemplateSelectDialog* pTemplateSelectDialog);
};

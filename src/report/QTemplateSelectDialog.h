// The modal chooser of what a new report starts from: a blank report or one of the template files, shown as
// tiles with their covers. It only reports the choice.
#pragma once

#include "ReportFileRecord.h"

#include <QDialog>

class QListWidgetItem;
class ReportFileListFiller;

namespace Ui {
class QTemplateSelectDialog;
}

class QTemplateSelectDialog : public QDialog
{
    Q_OBJECT

public:
    // The two numbers are not used; the offline page passes them.
    explicit QTemplateSelectDialog(QWidget* parent = nullptr, int nUnused1 = 0, int nUnused2 = 0);
    ~QTemplateSelectDialog() override;

    bool IsBlankTemplate() const;
    ReportFileRecord GetSelectedTemplate() const;
    // The listed templates by row.
    const QMap<int, ReportFileRecord>& Records() const;

signals:
    void signal_showFilePhoto();

public slots:
    void on_btnAddNewTemplateBlank_clicked();
    void on_btnTemplateSelectClose_clicked();
    void on_listWidgetTemplateSelect_itemClicked(QListWidgetItem* item);
    void slot_loadingFileNextBatch();
    void slot_documentItemLoadingByScrollBar(int nValue);
    void slot_showFilePhoto();

protected:
    void changeEvent(QEvent* pEvent) override;

private:
    Ui::QTemplateSelectDialog* ui;
    ReportFileListFiller* m_pFiller;
    bool m_bBlank = false;
    ReportFileRecord m_selected;
};

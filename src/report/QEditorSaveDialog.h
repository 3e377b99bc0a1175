// The popup of the editor's save-type button: "save as report" and "save as template".
#pragma once

#include "QReportPopupDialog.h"

class QListWidgetItem;

namespace Ui {
class QEditorSaveDialog;
}

class QEditorSaveDialog : public QReportPopupDialog
{
    Q_OBJECT

public:
    explicit QEditorSaveDialog(QWidget* parent);
    ~QEditorSaveDialog() override;

    // Builds the two rows again, in the current language.
    void InitSaveItems();

signals:
    void signal_setSaveAsReport();
    void signal_setSaveAsTemplate();

public slots:
    void on_listWidgetEditorSave_itemClicked(QListWidgetItem* item);

private:
    Ui::QEditorSaveDialog* ui;
};

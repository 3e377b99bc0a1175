// A popup menu of five rows: the file actions of the report library (mode 0) or the page actions of the
// editor's page list (mode 1). A press on a row emits that row's signal and closes the menu.
#pragma once

#include "QReportPopupDialog.h"

namespace Ui {
class QExportReportMenuDialog;
}

class QExportReportMenuDialog : public QReportPopupDialog
{
    Q_OBJECT

public:
    enum MenuMode {
        FileMenu = 0,
        PageMenu = 1,
    };
    static constexpr int kRowCount = 5;
    static constexpr int kFullHeight = HeightForRows(kRowCount);

    QExportReportMenuDialog(QWidget* parent, int nMode);
    ~QExportReportMenuDialog() override;

    // One flag per row, in row order: hides or shows the row; the menu's height follows.
    void SetMenuItemHidden(bool bRow0, bool bRow1, bool bRow2, bool bRow3, bool bRow4);
    void ClearMenuSelection();
    int GetMode() const;

signals:
    // Mode 0.
    void signal_openFile();
    void signal_copyFile();
    void signal_openFolder();
    void signal_renameFile();
    // Mode 1.
    void signal_upFile();
    void signal_downFile();
    void signal_createACopyFolder();
    void signal_createPageFile();
    // Both modes.
    void signal_deleteFile();
    // Whenever the menu hides, however it closes.
    void signal_setHidden();

public slots:
    void slot_mousePressPos(QPoint pos);

protected:
    bool event(QEvent* pEvent) override;
    void changeEvent(QEvent* pEvent) override;

private:
    void FillRows();
    void EmitRowSignal(int nRow);

    Ui::QExportReportMenuDialog* ui;
    int m_nMode;
};

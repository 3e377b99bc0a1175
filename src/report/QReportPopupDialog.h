// Base of the report screens' popups (menus, pickers, choosers): a frameless popup without a drop shadow on a
// translucent background, whose press outside closes it without reaching the widget underneath.
#pragma once

#include <QDialog>

class QReportPopupDialog : public QDialog
{
    Q_OBJECT

public:
    // Height of one row of a popup's list.
    static constexpr int kRowHeight = 40;

    explicit QReportPopupDialog(QWidget* parent = nullptr);

protected:
    void mousePressEvent(QMouseEvent* pEvent) override;
};

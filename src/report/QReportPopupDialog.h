// Base of the report screens' popups (menus, pickers, choosers): a frameless popup without a drop shadow on a
// translucent background, whose press outside closes it without reaching the widget underneath. Their lists
// have 40-pixel rows inside an 8-pixel frame, no visible scroll bar, and the popup's height follows the rows.
#pragma once

#include <QDialog>

class QAbstractScrollArea;

class QReportPopupDialog : public QDialog
{
    Q_OBJECT

public:
    // Height of one row of a popup's list.
    static constexpr int kRowHeight = 40;
    // The frame around a popup's list: 8 pixels above and below.
    static constexpr int kListFrame = 16;

    explicit QReportPopupDialog(QWidget* parent = nullptr);

    // The height of a popup that shows nRows rows of its list.
    static constexpr int HeightForRows(int nRows) { return nRows * kRowHeight + kListFrame; }

protected:
    // Fixes the popup's height to that of nRows rows.
    void FitToRows(int nRows);
    // The list still scrolls with the wheel.
    static void HideScrollBars(QAbstractScrollArea* pList);

    void mousePressEvent(QMouseEvent* pEvent) override;
};

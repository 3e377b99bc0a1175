// A list that reports every mouse press with its position and, separately, every right-button press, so that
// its owner can open a menu at the pressed row.
#pragma once

#include <QListWidget>

class QExportReportListWidget : public QListWidget
{
    Q_OBJECT

public:
    explicit QExportReportListWidget(QWidget* parent = nullptr);

signals:
    void signal_mousePressPos(QPoint pos);
    void signal_rightButtonClicked(QPoint pos);

protected:
    void mousePressEvent(QMouseEvent* pEvent) override;
};

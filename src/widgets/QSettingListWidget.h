// The list of the settings popup and of the measurement menu: reports where it was pressed before the list's own
// press handling makes the pressed row current.
#pragma once

#include <QListWidget>

class QSettingListWidget : public QListWidget
{
    Q_OBJECT

public:
    explicit QSettingListWidget(QWidget* parent = nullptr);

signals:
    // The press position in the list's viewport.
    void signal_mousePressPos(QPoint pos);

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

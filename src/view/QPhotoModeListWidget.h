// The list of the photo mode popup: tells where it was pressed before its own press handling runs.
#pragma once

#include <QListWidget>

class QPhotoModeListWidget : public QListWidget {
    Q_OBJECT
public:
    explicit QPhotoModeListWidget(QWidget* parent = nullptr);

signals:
    // In the list's viewport coordinates.
    void signal_mousePressPos(QPoint pos);

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

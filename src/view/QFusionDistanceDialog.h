// The fusion distance popup of the dual-light camera: a slider over the camera's disparity range with the
// matching distance in metres.
#pragma once

#include <QDialog>

namespace Ui {
class QFusionDistanceDialog;
}

class QFusionDistanceDialog : public QDialog {
    Q_OBJECT
public:
    explicit QFusionDistanceDialog(QWidget* parent = nullptr);
    ~QFusionDistanceDialog() override;

    void SetDistanceRange(int nMinDisparity, int nMaxDisparity, int nPosition);

signals:
    void signal_setFusionDistance(int nDistance);
    void signal_setHidden();

protected:
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;

private slots:
    void slot_sliderMoved(int nValue);

private:
    Ui::QFusionDistanceDialog* ui;
};

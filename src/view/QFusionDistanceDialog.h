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

    // Sets the slider's range and position (kept within the range) and shows the position's distance; emits
    // nothing.
    void SetDistanceRange(int nMinDisparity, int nMaxDisparity, int nPosition);

signals:
    void signal_setFusionDistance(int nDistance);
    void signal_setHidden();

protected:
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    // A left press on the slider moves the handle to the pressed point at once.
    bool eventFilter(QObject* pWatched, QEvent* event) override;

private slots:
    void slot_sliderMoved(int nValue);

private:
    void ShowDistance(int nPosition);

    Ui::QFusionDistanceDialog* ui;
    int m_nMinDisparity = 0;
    int m_nMaxDisparity = 0;
    int m_nPosition = 0;
    bool m_bIsRangeSet = false;
};

// The photo mode popup of the dual-light camera: the four photo modes and the calibration row.
#pragma once

#include <QDialog>

#include "PublicDefsData.h"

class QPhotoModeDialog : public QDialog {
    Q_OBJECT
public:
    explicit QPhotoModeDialog(QWidget* parent = nullptr);

    // Rebuilds the rows with the check mark on the row of the mode.
    void ResetPhotoModeList(int ePhotoModeType);
    void ClearItems();

signals:
    void signal_setPhotoModeType(PublicDefsData::PhotoModeType ePhotoModeType);
    void signal_setPhotoModeByCalibration();
    void signal_setHidden();

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
};

// The photo mode popup of the dual-light camera: the four photo modes and the calibration row, which opens the
// fusion distance popup.
#pragma once

#include <QDialog>
#include <QVector>

#include "PublicDefsData.h"

namespace Ui {
class QPhotoModeDialog;
}
class QListWidgetItem;
class QPhotoModeItemWidget;

class QPhotoModeDialog : public QDialog {
    Q_OBJECT
public:
    explicit QPhotoModeDialog(QWidget* parent = nullptr);
    ~QPhotoModeDialog() override;

    // Rebuilds the rows with the check mark on the row of the mode, and fits the popup to them.
    void ResetPhotoModeList(int ePhotoModeType);
    // Whether the rows of the fused modes and the fusion distance are offered from the next rebuild on.
    void SetFusedModesOffered(bool bOffered) { m_bFusedModesOffered = bOffered; }
    // Deletes the row widgets; the list's items stay until the list is cleared.
    void ClearItems();

signals:
    void signal_setPhotoModeType(PublicDefsData::PhotoModeType ePhotoModeType);
    void signal_setPhotoModeByCalibration();
    void signal_setHidden();

public slots:
    void slot_mousePressPos(QPoint pos);

protected:
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void FitRows();
    // The row's mode is chosen (a press on it, or Return on it): its check mark, its signal, and the list closes.
    void ChooseRow(QListWidgetItem* pItem);

    Ui::QPhotoModeDialog* ui;
    QVector<QPhotoModeItemWidget*> m_rows;
    bool m_bFusedModesOffered = true;
};

// A translucent black overlay that a caller lays over its window while a modal dialog is open.
#pragma once

#include <QDialog>

namespace Ui {
class MaskLayerDialog;
}

class MaskLayerDialog : public QDialog
{
    Q_OBJECT

public:
    static constexpr int kMaskAlpha = 110;

    explicit MaskLayerDialog(QWidget* parent);
    ~MaskLayerDialog() override;

protected:
    void paintEvent(QPaintEvent* pEvent) override;

private:
    Ui::MaskLayerDialog* ui;
};

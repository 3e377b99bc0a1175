// The upload's progress in the firmware wizard: a rounded bar that fills with the percentage, the percentage
// written over it.
#pragma once

#include <QWidget>

namespace Ui {
class QUpgradeProgressBar;
}

class QUpgradeProgressBar : public QWidget
{
    Q_OBJECT

public:
    explicit QUpgradeProgressBar(QWidget* parent = nullptr);
    ~QUpgradeProgressBar() override;

    void SetProgressValue(int nValue);
    [[nodiscard]] int ProgressValue() const { return m_nValue; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void ShowValue();

    Ui::QUpgradeProgressBar* ui;
    int m_nValue = 0;
};

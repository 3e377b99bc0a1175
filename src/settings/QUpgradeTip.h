// The result of a firmware upgrade: a small frameless dialog with a success page and a failure page that
// tells what failed.
#pragma once

#include <QDialog>
#include <QString>

namespace Ui {
class QUpgradeTip;
}

class QUpgradeTip : public QDialog
{
    Q_OBJECT

public:
    explicit QUpgradeTip(QWidget* parent = nullptr);
    ~QUpgradeTip() override;

    // The failure page with sText when bIsFailed, else the success page.
    void SetUpgradeResult(bool bIsFailed, QString sText);

private slots:
    void on_btnUpgradeSuccessKnow_clicked();
    void on_btnUpgradeFailKnow_clicked();

private:
    Ui::QUpgradeTip* ui;
};

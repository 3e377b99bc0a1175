/*
 * Shows one of two form pages, the success page until a failure is set, and closes at the click of
 * the page's button.
 */
#include "QUpgradeTip.h"

#include "ui_QUpgradeTip.h"
#include "PlainText.h"
#include "SharpPicture.h"

QUpgradeTip::QUpgradeTip(QWidget* parent)
    : QDialog(parent), ui(new Ui::QUpgradeTip)
{
    ui->setupUi(this);
    SharpPicture::ShowNamedPictures(this);
    PlainText::ForLabelsOf(this);
    // XOR flips the frameless bit: a dialog made with just a parent lacks it, so it is added here.
    // On Windows the translucent background needs a frameless window.
    setWindowFlags(windowFlags() ^ Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    ui->stackedWidgetUpgrade->setCurrentWidget(ui->pageUpgradeSuccess);
    ui->btnUpgradeSuccessKnow->setDefault(true);
}

QUpgradeTip::~QUpgradeTip() { delete ui; }

void QUpgradeTip::SetUpgradeResult(bool bIsFailed, QString sText)
{
    if (bIsFailed) {
        ui->labelUpgradeFailInfo2->setText(sText);
        ui->stackedWidgetUpgrade->setCurrentWidget(ui->pageUpgradeFail);
    } else {
        ui->stackedWidgetUpgrade->setCurrentWidget(ui->pageUpgradeSuccess);
    }
    // Return closes it, as the shown page's button does.
    (bIsFailed ? ui->btnUpgradeFailKnow : ui->btnUpgradeSuccessKnow)->setDefault(true);
}

// Connected by its name when setupUi runs, so renaming the button or the slot breaks the link
// without a compile error.
void QUpgradeTip::on_btnUpgradeSuccessKnow_clicked() { close(); }

void QUpgradeTip::on_btnUpgradeFailKnow_clicked() { close(); }

#include "QAppAboutDialog.h"

#include "ui_QAppAboutDialog.h"

#include "PublicDefsData.h"
#include "SharpPicture.h"

#include <QPixmap>

QAppAboutDialog::QAppAboutDialog(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::QAppAboutDialog)
{
    ui->setupUi(this);
    // Only the dark panel with its rounded corners is to be seen.
    setWindowFlags(windowFlags() ^ Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);

    ui->labelAboutAppIcon->setPixmap(SharpPicture::Load(kLogoPath));
    ui->labelAboutAppName->setText(QString::fromLatin1(kProductName));
    ui->labelAboutAppVersion->setText(tr("当前版本号：%1").arg(QString::fromLatin1(kAppVersion)));
    // Return and Space press it, as in any box.
    ui->btnAboutKnow->setDefault(true);
    ui->btnAboutKnow->setFocus();
}

QAppAboutDialog::~QAppAboutDialog()
{
    delete ui;
}

void QAppAboutDialog::on_btnAboutKnow_clicked()
{
    close();
}

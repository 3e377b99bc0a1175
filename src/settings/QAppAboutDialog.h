// The about box: the program's logo and name, its version and one button that closes the box.
#pragma once

#include <QDialog>

namespace Ui {
class QAppAboutDialog;
}

class QAppAboutDialog : public QDialog
{
    Q_OBJECT

public:
    static constexpr const char* kLogoPath = ":/group/image/group/corvale-logo.png";
    static constexpr const char* kProductName = "Corvale";

    explicit QAppAboutDialog(QWidget* parent);
    ~QAppAboutDialog() override;

public slots:
    void on_btnAboutKnow_clicked();

private:
    Ui::QAppAboutDialog* ui;
};

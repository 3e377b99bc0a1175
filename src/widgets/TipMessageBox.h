// The shell's modal message box: information, file deletion, renaming and the quit question.
#pragma once

#include <QDialog>

namespace Ui {
class TipMessageBox;
}

class TipMessageBox : public QDialog
{
    Q_OBJECT

public:
    // Values of setMessageBoxType.
    enum MessageBoxType {
        InfoType = 0,
        QuestionType = 3,
        DeleteType = 4,
        RenameType = 5,
    };

    explicit TipMessageBox(QWidget* parent);
    ~TipMessageBox() override;

    // Any other value leaves the shown page as it is.
    void setMessageBoxType(int nType);
    void setInfoText(const QString& sTitle, const QString& sText);
    void setDeleteFileCount(int nCount);
    void setRenameText(const QString& sName);
    QString getRenameText() const;

private slots:
    void on_btnYesInfo_clicked();
    void on_btnCancelDelete_clicked();
    void on_btnYesDeleteFile_clicked();
    void on_btnCancelRename_clicked();
    void on_btnYesRename_clicked();
    void on_btnCancelQuestion_clicked();
    void on_btnYesQuestion_clicked();

private:
    void ApplyStyles();
    // Shows the page, its confirming button the default one.
    void SelectPage(int nPage);

    Ui::TipMessageBox* ui;
};

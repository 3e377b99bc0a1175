// The shell's modal message box: information, file deletion, renaming and the quit question.
#pragma once

#include <QDialog>
#include <QHash>
#include <QRect>

class QLabel;
class QPushButton;
class QScrollArea;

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
    // A second button on the information page, left of OK, for what the notice lets the user do about what it
    // tells; a click on it emits signal_infoActionClicked and leaves the box open.
    void setInfoAction(const QString& sText);
    void setDeleteFileCount(int nCount);
    void setRenameText(const QString& sName);
    QString getRenameText() const;

signals:
    void signal_infoActionClicked();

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
    // The information page's message scrolls where it would be higher than the screen.
    void PrepareMessageScroll();
    // The information page's second button, hidden until a notice names what it does; placed as the other pages'
    // cancel buttons are.
    void PrepareInfoAction();
    // Makes the shown page and the box as much higher as its title and message need to be shown whole: a title or
    // message of more lines than the form has room for moves what lies under it down.
    void FitToText();
    // The page's buttons as wide as their texts need ("Verwijderen", "Supprimer"), never narrower than the form's.
    void FitButtonsToText(int nPage);
    // How much higher than in the form the label must be for its whole text, at its width.
    [[nodiscard]] int TextGrowth(QLabel* pLabel) const;
    // The most the information page's message may grow on the box's screen.
    [[nodiscard]] int MaxMessageGrowth(int nTitleGrowth) const;

    Ui::TipMessageBox* ui;
    QScrollArea* m_pMessageScroll = nullptr;
    QPushButton* m_pInfoAction = nullptr;
    // Where the form places the parts that move or grow.
    QHash<const QWidget*, QRect> m_formGeometry;
};

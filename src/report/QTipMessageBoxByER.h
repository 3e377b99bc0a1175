// The modal message box of the report screens, with pages for renaming, deleting, the save question on closing
// an editor and saving under a name. exec() gives 1 when the user confirmed and 0 otherwise.
#pragma once

#include <QDialog>

#include <initializer_list>

class QLabel;

namespace Ui {
class QTipMessageBoxByER;
}

class QTipMessageBoxByER : public QDialog
{
    Q_OBJECT

public:
    enum MessageBoxType {
        RenameType = 0,
        DeleteType = 1,
        SaveQuestionType = 2,
        SaveAsReportType = 3,
        SaveAsTemplateType = 4,
    };

    explicit QTipMessageBoxByER(QWidget* parent);
    ~QTipMessageBoxByER() override;

    // Selects and fills the page of the type and takes that page's size; another type changes nothing.
    void SetMessageBoxType(int nType, const QString& sText);
    // The suffix of the file a renamed name goes to ("tpr" or "tpt"); the save-as types take their kind's.
    void SetFileSuffix(const QString& sSuffix);
    QString GetRenameText() const;
    // Untrimmed: the caller trims it.
    QString GetSaveAsText() const;
    // The answer to the save question: "保存" (true) or "不保存" (false).
    bool IsSaveChosen() const;

public slots:
    void on_btnCancelRenameByER_clicked();
    void on_btnCancelDeleteByER_clicked();
    void on_btnCanceCloseSaveTipByER_clicked();
    void on_btnCancelSaveAsByER_clicked();
    void on_btnYesDeleteByER_clicked();
    void on_btnYesRenameByER_clicked();
    void on_btnYesSaveAsByER_clicked();
    void on_btnNoSaveCloseSaveTipByER_clicked();
    void on_btnYesSaveCloseSaveTipByER_clicked();
    void slot_lineEditSaveAsByER_textChanged(QString strText);

protected:
    void changeEvent(QEvent* pEvent) override;

private:
    void ApplyStyles();
    // Accepts a name a file can have; otherwise the box stays open and the reason shows under the field.
    void AcceptName(const QString& sName, QLabel* pReason);
    // A widget under a question's text, with its place in the form.
    struct Below {
        QWidget* pWidget;
        int nTop;
    };
    // Shows the question whole in a label or text edit of the form's height nTextHeight, growing it, what lies
    // below it and the page's panel (of the form's size page) by the height of the lines it needs more; that growth.
    int ShowWholeQuestion(QWidget* pText, const QString& sText, int nTextHeight, std::initializer_list<Below> below,
                          QWidget* pPanel, const QSize& page);
    QString SaveAsLocation() const;

    Ui::QTipMessageBoxByER* ui;
    int m_nType = -1;
    QString m_sSuffix;
    // How much higher than the form the delete or save question's page is for its question.
    int m_nGrowth = 0;
    bool m_bSaveChosen = false;
};

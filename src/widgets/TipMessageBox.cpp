#include "TipMessageBox.h"

#include "ui_TipMessageBox.h"

#include <QRegularExpression>
#include <QRegularExpressionValidator>

namespace {

// Pages of the stacked widget, in form order.
enum Page { PageInfo = 0, PageDelete = 1, PageRename = 2, PageQuestion = 3 };

// A file name: at least one character, none of those the file system refuses.
const char* const kFileNamePattern = R"(^[^<>:"/\\|?*]+$)";

// Set on the widgets themselves: the page stack's own background would win over rules of the dialog.
const char* const kTitleStyle = "font-family: MiSans, MiSans;font-weight: 500;font-size: 24px;color: #FFFFFF;"
                                "line-height: 32px;border: none;";
const char* const kMessageStyle = "font-family: MiSans, MiSans;font-weight: 400;font-size: 16px;color: #FFFFFF;"
                                  "line-height: 20px;border: none;";
const char* const kButtonStyle = "QPushButton{font-family: MiSans, MiSans;font-weight: 400;font-size: 20px;"
                                 "color: #FFFFFF;line-height: 24px;background: #505050;border-radius: 8px;}"
                                 "QPushButton:hover, QPushButton:pressed{background: #005FFC;}";
const char* const kYesButtonFocusStyle = "QPushButton:focus{background: #005FFC;}";
const char* const kLineEditStyle = "border-radius: 8px;border: 1px solid #373737;font-family: MiSans, MiSans;"
                                   "font-weight: 400;font-size: 16px;color: #FFFFFF;line-height: 24px;";

} // namespace

TipMessageBox::TipMessageBox(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::TipMessageBox)
{
    ui->setupUi(this);
    ApplyStyles();
    setWindowFlags(windowFlags() ^ Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    ui->lineEditRename->setValidator(
        new QRegularExpressionValidator(QRegularExpression(kFileNamePattern), ui->lineEditRename));
    SelectPage(PageInfo);
}

void TipMessageBox::SelectPage(int nPage)
{
    ui->stackedWidgetMessageBox->setCurrentIndex(nPage);
    // Return presses the page's confirming button (the button with the focus, where the user moved it).
    QPushButton* const yesButtons[] = {ui->btnYesInfo, ui->btnYesDeleteFile, ui->btnYesRename, ui->btnYesQuestion};
    yesButtons[nPage]->setDefault(true);
    // The page opens with the keyboard where the user answers it: in the name to type, or on the confirming button,
    // which shows that it has the focus.
    if (nPage == PageRename)
        ui->lineEditRename->setFocus();
    else
        yesButtons[nPage]->setFocus();
}

void TipMessageBox::ApplyStyles()
{
    for (QLabel* pTitle : {ui->labelMessageInfoTitle, ui->labelMessageDeleteTitle, ui->labelMessageRenameTitle,
                           ui->labelMessageQuestionTitle})
        pTitle->setStyleSheet(kTitleStyle);
    for (QLabel* pMessage : {ui->labelMessageInfo, ui->labelMessageDelete})
        pMessage->setStyleSheet(kMessageStyle);
    for (QPushButton* pCancel : {ui->btnCancelDelete, ui->btnCancelRename, ui->btnCancelQuestion})
        pCancel->setStyleSheet(kButtonStyle);
    for (QPushButton* pYes : {ui->btnYesInfo, ui->btnYesDeleteFile, ui->btnYesRename, ui->btnYesQuestion})
        pYes->setStyleSheet(QString(kButtonStyle) + kYesButtonFocusStyle);
    ui->lineEditRename->setStyleSheet(kLineEditStyle);
}

TipMessageBox::~TipMessageBox()
{
    delete ui;
}

void TipMessageBox::setMessageBoxType(int nType)
{
    switch (nType) {
    case InfoType:
        SelectPage(PageInfo);
        break;
    case QuestionType:
        SelectPage(PageQuestion);
        break;
    case DeleteType:
        SelectPage(PageDelete);
        break;
    case RenameType:
        SelectPage(PageRename);
        break;
    default:
        break;
    }
}

void TipMessageBox::setInfoText(const QString& sTitle, const QString& sText)
{
    ui->labelMessageInfoTitle->setText(sTitle);
    ui->labelMessageInfo->setText(sText);
    ui->btnYesInfo->setFocus();
}

void TipMessageBox::setDeleteFileCount(int nCount)
{
    if (nCount < 2)
        ui->labelMessageDeleteTitle->setText(tr("确定删除该文件？"));
    else
        ui->labelMessageDeleteTitle->setText(tr("确定删除%1文件？").arg(nCount));
}

void TipMessageBox::setRenameText(const QString& sName)
{
    ui->lineEditRename->setText(sName);
    // What the user types replaces the name.
    ui->lineEditRename->selectAll();
}

QString TipMessageBox::getRenameText() const
{
    return ui->lineEditRename->text();
}

void TipMessageBox::on_btnYesInfo_clicked()
{
    close();
}

void TipMessageBox::on_btnCancelDelete_clicked()
{
    reject();
}

void TipMessageBox::on_btnYesDeleteFile_clicked()
{
    accept();
}

void TipMessageBox::on_btnCancelRename_clicked()
{
    reject();
}

void TipMessageBox::on_btnYesRename_clicked()
{
    if (!ui->lineEditRename->text().isEmpty())
        accept();
}

void TipMessageBox::on_btnCancelQuestion_clicked()
{
    reject();
}

void TipMessageBox::on_btnYesQuestion_clicked()
{
    accept();
}

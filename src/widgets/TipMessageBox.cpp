#include "TipMessageBox.h"

#include "ui_TipMessageBox.h"

#include "FileNameValidator.h"
#include "SavedFile.h"

#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>

#include <algorithm>
#include <limits>

namespace {

// Pages of the stacked widget, in form order.
enum Page { PageInfo = 0, PageDelete = 1, PageRename = 2, PageQuestion = 3 };

// Set on the widgets themselves: the page stack's own background would win over rules of the dialog.
const char* const kTitleStyle = "font-family: MiSans, MiSans;font-weight: 500;font-size: 24px;color: #FFFFFF;"
                                "line-height: 32px;border: none;";
const char* const kMessageStyle = "font-family: MiSans, MiSans;font-weight: 400;font-size: 16px;color: #FFFFFF;"
                                  "line-height: 20px;border: none;";
const char* const kButtonStyle = "QPushButton{font-family: MiSans, MiSans;font-weight: 400;font-size: 20px;"
                                 "color: #FFFFFF;line-height: 24px;background: #505050;border-radius: 8px;}"
                                 "QPushButton:hover, QPushButton:pressed{background: #005FFC;}";
const char* const kYesButtonFocusStyle = "QPushButton:focus{background: #005FFC;}";
const char* const kMessageScrollStyle = "QScrollArea{background: transparent;border: none;}";
// The box keeps this much of its screen free above and below it.
constexpr int kScreenMargin = 24;
// Room beside a button's text, each side, where the text is wider than the form's button.
constexpr int kButtonTextMargin = 12;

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
    // As long as the file system keeps a name: the name given is never cut.
    ui->lineEditRename->setMaxLength(SavedFile::kMaxFileNameBytes);
    ui->lineEditRename->setValidator(new FileNameValidator(SavedFile::kMaxFileNameBytes, ui->lineEditRename));
    for (QWidget* pPart : ui->stackedWidgetMessageBox->findChildren<QWidget*>())
        m_formGeometry.insert(pPart, pPart->geometry());
    m_formGeometry.insert(this, QRect(QPoint(0, 0), minimumSize()));
    PrepareMessageScroll();
    PrepareInfoAction();
    for (int nPage = PageInfo; nPage <= PageQuestion; ++nPage)
        FitButtonsToText(nPage);
    // However the page is changed, its texts and buttons are fitted to it.
    connect(ui->stackedWidgetMessageBox, &QStackedWidget::currentChanged, this, &TipMessageBox::FitToText);
    SelectPage(PageInfo);
}

void TipMessageBox::PrepareMessageScroll()
{
    QLabel* pMessage = ui->labelMessageInfo;
    m_pMessageScroll = new QScrollArea(ui->pageInfo);
    m_pMessageScroll->setObjectName("scrollAreaMessageInfo");
    m_pMessageScroll->setGeometry(pMessage->geometry());
    m_pMessageScroll->setFrameShape(QFrame::NoFrame);
    m_pMessageScroll->setStyleSheet(kMessageScrollStyle);
    m_pMessageScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pMessageScroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_pMessageScroll->setWidgetResizable(true);
    m_pMessageScroll->setWidget(pMessage);
    m_pMessageScroll->viewport()->setAutoFillBackground(false);
    m_formGeometry.insert(m_pMessageScroll, m_formGeometry.value(pMessage));
}

void TipMessageBox::PrepareInfoAction()
{
    m_pInfoAction = new QPushButton(ui->pageInfo);
    m_pInfoAction->setObjectName("btnActionInfo");
    m_pInfoAction->setStyleSheet(kButtonStyle);
    m_pInfoAction->setGeometry(ui->btnCancelDelete->geometry());
    m_pInfoAction->setFixedSize(ui->btnCancelDelete->size());
    m_pInfoAction->hide();
    m_formGeometry.insert(m_pInfoAction, m_formGeometry.value(ui->btnCancelDelete));
    connect(m_pInfoAction, &QPushButton::clicked, this, &TipMessageBox::signal_infoActionClicked);
    // Keys go from it to OK, which keeps the focus the page gives it.
    setTabOrder(m_pInfoAction, ui->btnYesInfo);
}

int TipMessageBox::TextGrowth(QLabel* pLabel) const
{
    pLabel->ensurePolished();
    const int nFormHeight = m_formGeometry.value(pLabel).height();
    const int nNeeded = pLabel->heightForWidth(m_formGeometry.value(pLabel).width());
    // A text of one line fits the form's height even where its font is a pixel higher than the form allows.
    return std::max(0, nNeeded - std::max(nFormHeight, pLabel->fontMetrics().height()));
}

int TipMessageBox::MaxMessageGrowth(int nTitleGrowth) const
{
    const QWidget* pOwner = parentWidget() ? parentWidget()->window() : nullptr;
    const QScreen* pScreen = pOwner ? pOwner->screen() : QGuiApplication::primaryScreen();
    if (!pScreen)
        return std::numeric_limits<int>::max();
    const int nRoom = pScreen->availableGeometry().height() - 2 * kScreenMargin;
    return std::max(0, nRoom - m_formGeometry.value(this).height() - nTitleGrowth);
}

void TipMessageBox::FitButtonsToText(int nPage)
{
    QPushButton* const yesButtons[] = {ui->btnYesInfo, ui->btnYesDeleteFile, ui->btnYesRename, ui->btnYesQuestion};
    QPushButton* const cancelButtons[] = {m_pInfoAction, ui->btnCancelDelete, ui->btnCancelRename,
                                          ui->btnCancelQuestion};
    const auto fit = [this](QPushButton* pButton, int nRight) {
        pButton->ensurePolished();
        const QRect form = m_formGeometry.value(pButton);
        const int nText = pButton->fontMetrics().horizontalAdvance(pButton->text()) + 2 * kButtonTextMargin;
        const int nWidth = std::max(form.width(), nText);
        pButton->setFixedWidth(nWidth);
        pButton->move(nRight + 1 - nWidth, pButton->y());
    };
    // The confirming button keeps its right edge, the cancel button its gap to the confirming one.
    QPushButton* pYes = yesButtons[nPage];
    fit(pYes, m_formGeometry.value(pYes).right());
    if (QPushButton* pCancel = cancelButtons[nPage]) {
        const int nGap = m_formGeometry.value(pYes).left() - m_formGeometry.value(pCancel).right();
        fit(pCancel, pYes->x() - nGap);
    }
}

void TipMessageBox::FitToText()
{
    const int nPage = ui->stackedWidgetMessageBox->currentIndex();
    FitButtonsToText(nPage);
    QLabel* const titles[] = {ui->labelMessageInfoTitle, ui->labelMessageDeleteTitle, ui->labelMessageRenameTitle,
                              ui->labelMessageQuestionTitle};
    QLabel* pTitle = titles[nPage];
    pTitle->setWordWrap(true);
    const int nTitleGrowth = TextGrowth(pTitle);
    int nMessageGrowth = 0;
    QWidget* pMessageArea = nullptr;
    if (nPage == PageInfo) {
        pMessageArea = m_pMessageScroll;
        nMessageGrowth = std::min(TextGrowth(ui->labelMessageInfo), MaxMessageGrowth(nTitleGrowth));
    } else if (nPage == PageDelete) {
        pMessageArea = ui->labelMessageDelete;
        nMessageGrowth = TextGrowth(ui->labelMessageDelete);
    }
    const QRect titleForm = m_formGeometry.value(pTitle);
    pTitle->setGeometry(titleForm.adjusted(0, 0, 0, nTitleGrowth));
    const int nMessageBottom = pMessageArea ? m_formGeometry.value(pMessageArea).bottom() : titleForm.bottom();
    // What lies under the title moves with it; what lies under the message moves with both.
    for (QWidget* pPart : ui->stackedWidgetMessageBox->currentWidget()->findChildren<QWidget*>(
             QString(), Qt::FindDirectChildrenOnly)) {
        if (pPart == pTitle)
            continue;
        const QRect form = m_formGeometry.value(pPart);
        if (pPart == pMessageArea)
            pPart->setGeometry(form.translated(0, nTitleGrowth).adjusted(0, 0, 0, nMessageGrowth));
        else if (form.top() > nMessageBottom)
            pPart->move(pPart->x(), form.top() + nTitleGrowth + nMessageGrowth);
        else if (form.top() > titleForm.bottom())
            pPart->move(pPart->x(), form.top() + nTitleGrowth);
    }
    const QSize box = m_formGeometry.value(this).size() + QSize(0, nTitleGrowth + nMessageGrowth);
    ui->stackedWidgetMessageBox->setFixedSize(box);
    setMinimumSize(box);
    resize(box);
}

void TipMessageBox::SelectPage(int nPage)
{
    ui->stackedWidgetMessageBox->setCurrentIndex(nPage);
    FitToText();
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
    FitToText();
    ui->btnYesInfo->setFocus();
}

void TipMessageBox::setInfoAction(const QString& sText)
{
    m_pInfoAction->setText(sText);
    m_pInfoAction->show();
    FitButtonsToText(PageInfo);
}

void TipMessageBox::setDeleteFileCount(int nCount)
{
    // The files are removed from their folder, wherever it lies, and not kept anywhere.
    if (nCount < 2) {
        ui->labelMessageDeleteTitle->setText(tr("确定删除该文件？"));
        ui->labelMessageDelete->setText(tr("该文件删除后不可恢复"));
    } else {
        ui->labelMessageDeleteTitle->setText(tr("确定删除%1文件？").arg(nCount));
        ui->labelMessageDelete->setText(tr("这%1个文件删除后不可恢复").arg(nCount));
    }
    FitToText();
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

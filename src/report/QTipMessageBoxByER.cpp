#include "QTipMessageBoxByER.h"

#include "PlainText.h"
#include "ReportFileName.h"
#include "ReportFiles.h"
#include "ReportWrappedText.h"
#include "ui_QTipMessageBoxByER.h"

#include <QFontMetrics>
#include <QTextDocument>
#include <QAbstractScrollArea>
#include <QTextEdit>
#include <QRegExpValidator>

#include <algorithm>
#include <cmath>

namespace {

// A file name: at least one character, none of those the file system refuses.
const char kFileNamePattern[] = R"([^<>:"/\\|?*]+)";

const char kPanelStyle[] = "background: #212121; border-radius: 8px;";
const char kTitleStyle[] = "font-family: MiSans; font-weight: 500; font-size: 24px; color: #FFFFFF; "
                           "line-height: 32px; border: none; background: transparent;";
const char kTextStyle[] = "font-family: MiSans; font-weight: 400; font-size: 16px; color: #959595; "
                          "line-height: 24px; border: none; background: transparent;";
const char kLineEditStyle[] = "QLineEdit{background: #373737; border-radius: 10px; border: none; font-family: MiSans; "
                              "font-weight: 400; font-size: 16px; color: #FFFFFF; line-height: 30px; "
                              "padding-left: 20px; padding-right: 20px;}";
const char kPathTitleStyle[] = "font-family: MiSans; font-weight: 500; font-size: 20px; color: #FFFFFF; "
                               "line-height: 32px; background: transparent;";
const char kPathStyle[] = "font-family: MiSans; font-weight: 400; font-size: 20px; "
                          "color: rgba(255, 255, 255, 128); line-height: 32px; background: transparent;";
const char kSeparatorStyle[] = "border: 1px solid #3F3F3F; background: transparent;";
const char kButtonStyle[] = "QPushButton{font-family: MiSans; font-weight: 400; font-size: 20px; color: #FFFFFF; "
                            "line-height: 24px; background: #505050; border-radius: 8px; border: none;}"
                            "QPushButton:hover, QPushButton:pressed{background: #005FFC;}";
const char kConfirmFocusStyle[] = "QPushButton:focus{background: #005FFC;}";
// Why a name is refused, under the name field, in the colour of failure notices.
const char kReasonStyle[] = "font-family: MiSans; font-weight: 400; font-size: 14px; color: #FF8A00; "
                            "line-height: 24px; border: none; background: transparent;";
constexpr int kQuestionPixelSize = 16;
// The delete page and the save question as the form lays them out for a question of one line; a longer question
// moves what lies under it down and makes the panel and the box as much higher.
constexpr int kDeleteTextHeight = 23;
constexpr int kDeleteSeparatorTop = 132;
constexpr int kDeleteButtonsTop = 156;
constexpr int kSaveQuestionTextHeight = 50;
constexpr int kSaveQuestionButtonsTop = 136;

struct PageSize {
    int nPage;
    QSize size;
};

// Page and box size of each type, by type.
const PageSize kTypePages[] = {
    {0, QSize(571, 285)}, // rename
    {1, QSize(571, 236)}, // delete
    {2, QSize(571, 216)}, // save question
    {3, QSize(571, 383)}, // save as report
    {3, QSize(571, 383)}, // save as template
};

// "tpr" or "tpt".
QString KindSuffix(ReportFileType eKind)
{
    return ReportFiles::Marker(eKind).mid(1);
}

} // namespace

QTipMessageBoxByER::QTipMessageBoxByER(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::QTipMessageBoxByER)
    , m_sSuffix(KindSuffix(ReportFileKind))
{
    ui->setupUi(this);
    PlainText::ForLabelsOf(this);
    ApplyStyles();
    setWindowFlags(windowFlags() ^ Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    ui->stackedWidgetTipMessageBoxByER->setCurrentIndex(0);
    auto* pValidator = new QRegExpValidator(QRegExp(kFileNamePattern), this);
    ui->lineEditRenameByER->setValidator(pValidator);
    ui->lineEditSaveAsByER->setValidator(pValidator);
    connect(ui->lineEditSaveAsByER, &QLineEdit::textChanged, this,
            &QTipMessageBoxByER::slot_lineEditSaveAsByER_textChanged);
    // A reason stands only for the name it was given for.
    connect(ui->lineEditRenameByER, &QLineEdit::textChanged, ui->labelRenameReasonByER, &QLabel::clear);
    connect(ui->lineEditSaveAsByER, &QLineEdit::textChanged, ui->labelSaveAsReasonByER, &QLabel::clear);
    ui->textEditCloseSaveTipByER->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ui->textEditCloseSaveTipByER->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ui->lineEditSaveAsByER->setPlaceholderText(tr("请输入文件名称"));
}

QTipMessageBoxByER::~QTipMessageBoxByER()
{
    delete ui;
}

namespace {

// A style for the widget alone, by its name: a rule without a selector would reach its tool tip as well, and a
// clear background there is a black bar on a desktop without a compositor. A text field's view is the field's.
void SetOwnStyle(QWidget* pWidget, const char* pszStyle)
{
    const QString sName = pWidget->objectName();
    const QString sSelector = qobject_cast<QAbstractScrollArea*>(pWidget)
                                  ? QString("#%1, #%1 > QWidget#qt_scrollarea_viewport").arg(sName)
                                  : QString("#%1").arg(sName);
    pWidget->setStyleSheet(QString("%1{%2}").arg(sSelector, QLatin1String(pszStyle)));
}

} // namespace

void QTipMessageBoxByER::ApplyStyles()
{
    for (QWidget* pPanel : {ui->widgetRenameByER, ui->widgetDeleteByER, ui->widgeCloseSaveTipByER, ui->widgetSaveAsByER})
        SetOwnStyle(pPanel, kPanelStyle);
    for (QWidget* pTitle : {ui->labelMessageTitleRenameByER, ui->labelMessageTitleDeleteByER,
                            ui->labelMessageTitleCloseSaveTipByER, ui->labelMessageTitleSaveAsByER})
        SetOwnStyle(pTitle, kTitleStyle);
    SetOwnStyle(ui->labelDeleteByER, kTextStyle);
    SetOwnStyle(ui->labelRenameReasonByER, kReasonStyle);
    SetOwnStyle(ui->labelSaveAsReasonByER, kReasonStyle);
    SetOwnStyle(ui->textEditCloseSaveTipByER, kTextStyle);
    ui->lineEditRenameByER->setStyleSheet(kLineEditStyle);
    ui->lineEditSaveAsByER->setStyleSheet(kLineEditStyle);
    SetOwnStyle(ui->labelPathTitleSaveAsByER, kPathTitleStyle);
    SetOwnStyle(ui->labelPathSaveAsByER, kPathStyle);
    for (QWidget* pLine : {ui->lineRenameByER, ui->lineDeleteByER, ui->lineSaveAsByER})
        SetOwnStyle(pLine, kSeparatorStyle);
    for (QWidget* pButton : {ui->btnCancelRenameByER, ui->btnCancelDeleteByER, ui->btnCanceCloseSaveTipByER,
                             ui->btnCancelSaveAsByER, ui->btnNoSaveCloseSaveTipByER})
        pButton->setStyleSheet(kButtonStyle);
    for (QWidget* pButton : {ui->btnYesRenameByER, ui->btnYesDeleteByER, ui->btnYesSaveCloseSaveTipByER,
                             ui->btnYesSaveAsByER})
        pButton->setStyleSheet(QString(kButtonStyle) + kConfirmFocusStyle);
}

void QTipMessageBoxByER::SetMessageBoxType(int nType, const QString& sText)
{
    if (nType < RenameType || nType > SaveAsTemplateType)
        return;
    // Stored first: setting the save-as name runs the slot that writes the location for this type.
    m_nType = nType;
    ui->stackedWidgetTipMessageBoxByER->setCurrentIndex(kTypePages[nType].nPage);
    // Return presses the page's confirming button (the button with the focus, where the user moved it).
    QPushButton* const yesButtons[] = {ui->btnYesRenameByER, ui->btnYesDeleteByER, ui->btnYesSaveCloseSaveTipByER,
                                       ui->btnYesSaveAsByER};
    yesButtons[kTypePages[nType].nPage]->setDefault(true);
    // The page opens with the keyboard where the user answers it: in the name to type, or on the confirming button,
    // which shows that it has the focus (a cancel button with the focus would take Return for itself).
    QLineEdit* const nameFields[] = {ui->lineEditRenameByER, nullptr, nullptr, ui->lineEditSaveAsByER};
    if (QLineEdit* pName = nameFields[kTypePages[nType].nPage])
        pName->setFocus();
    else
        yesButtons[kTypePages[nType].nPage]->setFocus();
    switch (nType) {
    case RenameType:
        ui->lineEditRenameByER->setText(sText);
        ui->lineEditRenameByER->selectAll();
        break;
    case DeleteType:
        m_nGrowth = ShowWholeQuestion(ui->labelDeleteByER, sText, kDeleteTextHeight,
                                      {{ui->lineDeleteByER, kDeleteSeparatorTop},
                                       {ui->btnCancelDeleteByER, kDeleteButtonsTop},
                                       {ui->btnYesDeleteByER, kDeleteButtonsTop}},
                                      ui->widgetDeleteByER, kTypePages[DeleteType].size);
        break;
    case SaveQuestionType:
        m_nGrowth = ShowWholeQuestion(ui->textEditCloseSaveTipByER, sText, kSaveQuestionTextHeight,
                                      {{ui->btnCanceCloseSaveTipByER, kSaveQuestionButtonsTop},
                                       {ui->btnNoSaveCloseSaveTipByER, kSaveQuestionButtonsTop},
                                       {ui->btnYesSaveCloseSaveTipByER, kSaveQuestionButtonsTop}},
                                      ui->widgeCloseSaveTipByER, kTypePages[SaveQuestionType].size);
        break;
    default:
        m_sSuffix = KindSuffix(nType == SaveAsReportType ? ReportFileKind : TemplateFileKind);
        ui->labelMessageTitleSaveAsByER->setText(nType == SaveAsReportType ? tr("另存为报告") : tr("另存为模板"));
        ui->lineEditSaveAsByER->setText(sText);
        ui->labelPathSaveAsByER->setText(QString("%1%2").arg(SaveAsLocation(), sText));
        break;
    }
    const bool bQuestion = nType == DeleteType || nType == SaveQuestionType;
    setFixedSize(kTypePages[nType].size + QSize(0, bQuestion ? m_nGrowth : 0));
}

// The whole question, in as many lines as it takes: a name cut in the middle would leave the user guessing what
// goes to the trash, or which document's changes are lost.
int QTipMessageBoxByER::ShowWholeQuestion(QWidget* pText, const QString& sText, int nTextHeight,
                                          std::initializer_list<Below> below, QWidget* pPanel, const QSize& page)
{
    pText->ensurePolished();
    QFont font = pText->font();
    font.setPixelSize(kQuestionPixelSize);
    font.setFamily("MiSans");
    pText->setFont(font);
    // A text edit keeps a margin around its text.
    auto* pEdit = qobject_cast<QTextEdit*>(pText);
    const int nMargin = pEdit ? int(std::ceil(pEdit->document()->documentMargin())) + pEdit->frameWidth() : 0;
    const QStringList lines = ReportWrappedText::Lines(sText, font, pText->width() - 2 * nMargin);
    if (pEdit)
        pEdit->setPlainText(lines.join(QLatin1Char('\n')));
    else
        static_cast<QLabel*>(pText)->setText(lines.join(QLatin1Char('\n')));
    PlainText::SetToolTip(pText, sText);
    int nLinesHeight = int(lines.size()) * QFontMetrics(font).lineSpacing();
    if (pEdit) {
        // As the text edit lays its lines out (a character of another font may make a line higher).
        pEdit->document()->setTextWidth(pText->width() - 2 * pEdit->frameWidth());
        nLinesHeight = int(std::ceil(pEdit->document()->size().height())) + 2 * pEdit->frameWidth();
    }
    const int nGrowth = std::max(0, nLinesHeight - nTextHeight);
    pText->resize(pText->width(), nTextHeight + nGrowth);
    for (const Below& item : below)
        item.pWidget->move(item.pWidget->x(), item.nTop + nGrowth);
    const QSize panel = page + QSize(0, nGrowth);
    pPanel->resize(panel);
    QWidget* pPages = ui->stackedWidgetTipMessageBoxByER;
    pPages->resize(pPages->width(), std::max(pPages->height(), panel.height()));
    return nGrowth;
}

QString QTipMessageBoxByER::SaveAsLocation() const
{
    return m_nType == SaveAsTemplateType ? tr("首页/报告/模板/") : tr("首页/报告/报告/");
}

QString QTipMessageBoxByER::GetRenameText() const
{
    return ui->lineEditRenameByER->text();
}

QString QTipMessageBoxByER::GetSaveAsText() const
{
    return ui->lineEditSaveAsByER->text();
}

bool QTipMessageBoxByER::IsSaveChosen() const
{
    return m_bSaveChosen;
}

void QTipMessageBoxByER::on_btnCancelRenameByER_clicked()
{
    reject();
}

void QTipMessageBoxByER::on_btnCancelDeleteByER_clicked()
{
    reject();
}

void QTipMessageBoxByER::on_btnCanceCloseSaveTipByER_clicked()
{
    reject();
}

void QTipMessageBoxByER::on_btnCancelSaveAsByER_clicked()
{
    reject();
}

void QTipMessageBoxByER::on_btnYesDeleteByER_clicked()
{
    accept();
}

void QTipMessageBoxByER::SetFileSuffix(const QString& sSuffix)
{
    m_sSuffix = sSuffix;
}

void QTipMessageBoxByER::on_btnYesRenameByER_clicked()
{
    AcceptName(ui->lineEditRenameByER->text(), ui->labelRenameReasonByER);
}

// The editor saves under the trimmed name.
void QTipMessageBoxByER::on_btnYesSaveAsByER_clicked()
{
    AcceptName(ui->lineEditSaveAsByER->text().trimmed(), ui->labelSaveAsReasonByER);
}

void QTipMessageBoxByER::AcceptName(const QString& sName, QLabel* pReason)
{
    switch (ReportFileName::Check(sName, m_sSuffix)) {
    case ReportFileName::Refusal::None:
        accept();
        return;
    case ReportFileName::Refusal::TooLong:
        pReason->setText(tr("名称过长"));
        return;
    case ReportFileName::Refusal::Invalid:
        pReason->setText(tr("文件名无效"));
        return;
    }
}

void QTipMessageBoxByER::on_btnNoSaveCloseSaveTipByER_clicked()
{
    m_bSaveChosen = false;
    accept();
}

void QTipMessageBoxByER::on_btnYesSaveCloseSaveTipByER_clicked()
{
    m_bSaveChosen = true;
    accept();
}

void QTipMessageBoxByER::slot_lineEditSaveAsByER_textChanged(QString strText)
{
    ui->labelPathSaveAsByER->setText(QString("%1%2").arg(SaveAsLocation(), strText));
}

void QTipMessageBoxByER::changeEvent(QEvent* pEvent)
{
    if (pEvent->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        ui->lineEditSaveAsByER->setPlaceholderText(tr("请输入文件名称"));
    }
    QDialog::changeEvent(pEvent);
}

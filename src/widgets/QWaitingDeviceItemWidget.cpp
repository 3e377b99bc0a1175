/*
 * Builds a row whose height follows its text. The constructor creates the dot and both labels,
 * then ends with SetWait, which sets the texts, measures the wrapped reason and sizes the row
 * around it. A later SetWait repeats this, so the row grows or shrinks with the new reason.
 */
#include "QWaitingDeviceItemWidget.h"

#include "QTickRowWidget.h"

#include <QLabel>

namespace {

constexpr int kRowWidth = 284;
constexpr int kTextLeft = 17;
constexpr int kTitleTop = 13;
constexpr int kTitleHeight = 21;
constexpr int kWhyTop = 38;
// 284 - 17 - 12 = 255, which leaves a margin of 12 on the right.
constexpr int kWhyWidth = kRowWidth - kTextLeft - 12;
constexpr int kBottomMargin = 12;
const char* const kDotStyle = "background: #F5A623; border-radius: 4px;";
const char* const kTitleStyle = "font-family: MiSans, MiSans;\nfont-weight: 500;\nfont-size: 16px;\n"
                                "color: #FFFFFF;\nline-height: 19px;\nbackground: transparent;";
const char* const kWhyStyle = "font-family: MiSans, MiSans;\nfont-weight: 400;\nfont-size: 13px;\n"
                              "color: #959595;\nbackground: transparent;";

} // namespace

QWaitingDeviceItemWidget::QWaitingDeviceItemWidget(QWidget* parent)
    : QWidget(parent)
{
    setObjectName("QWaitingDeviceItemWidget");
    QTickRowWidget::MakeTranslucent(this);

    auto* pDot = new QWidget(this);
    pDot->setObjectName("widgetWaitingDeviceIcon");
    pDot->setGeometry(1, 20, 8, 8);
    pDot->setAttribute(Qt::WA_StyledBackground);
    pDot->setStyleSheet(kDotStyle);

    m_pLabelTitle = new QLabel(this);
    m_pLabelTitle->setObjectName("labelWaitingDeviceTitle");
    m_pLabelTitle->setGeometry(kTextLeft, kTitleTop, kWhyWidth, kTitleHeight);
    m_pLabelTitle->setStyleSheet(kTitleStyle);

    m_pLabelWhy = new QLabel(this);
    m_pLabelWhy->setObjectName("labelWaitingDeviceWhy");
    m_pLabelWhy->setStyleSheet(kWhyStyle);
    m_pLabelWhy->setWordWrap(true);
    // What the page names (a device or file name) is shown as it stands.
    m_pLabelWhy->setTextFormat(Qt::PlainText);
    m_pLabelTitle->setTextFormat(Qt::PlainText);
    // Needs both labels and the word wrap in place; it gives the row its size before the first
    // real text.
    SetWait(QString(), QString());
}

void QWaitingDeviceItemWidget::SetWait(const QString& sTitle, const QString& sWhy)
{
    m_pLabelTitle->setText(sTitle);
    m_pLabelWhy->setText(sWhy);
    // Applies the style sheet's 13px font now; a label not yet shown could otherwise be measured
    // in its default font.
    m_pLabelWhy->ensurePolished();
    const int nWhyHeight = m_pLabelWhy->heightForWidth(kWhyWidth);
    m_pLabelWhy->setGeometry(kTextLeft, kWhyTop, kWhyWidth, nWhyHeight);
    // For a reason 34 high the row becomes 38 + 34 + 12 = 84 high.
    resize(kRowWidth, kWhyTop + nWhyHeight + kBottomMargin);
}

QString QWaitingDeviceItemWidget::GetTitle() const { return m_pLabelTitle->text(); }

QString QWaitingDeviceItemWidget::GetWhy() const { return m_pLabelWhy->text(); }

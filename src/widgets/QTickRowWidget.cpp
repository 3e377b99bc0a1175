#include "QTickRowWidget.h"

#include <QLabel>

QTickRowWidget::QTickRowWidget(QWidget* parent)
    : QWidget(parent)
{
}

void QTickRowWidget::MakeTranslucent(QWidget* pWidget)
{
    pWidget->setWindowFlags(pWidget->windowFlags() ^ Qt::FramelessWindowHint);
    pWidget->setAttribute(Qt::WA_TranslucentBackground);
}

void QTickRowWidget::SetRowLabels(QLabel* pLabelTick, QLabel* pLabelText)
{
    m_pLabelTick = pLabelTick;
    m_pLabelText = pLabelText;
    // A row's text may come from outside (the measured areas of a photo, a report's font): it is shown as it stands,
    // whenever it is set.
    m_pLabelText->setTextFormat(Qt::PlainText);
}

void QTickRowWidget::SetTranslucent()
{
    MakeTranslucent(this);
}

void QTickRowWidget::SetItem(QString sText, bool bIsTicked)
{
    m_pLabelText->setText(sText);
    SetTicked(bIsTicked);
}

void QTickRowWidget::SetTicked(bool bIsTicked)
{
    m_pLabelTick->setVisible(bIsTicked);
}

bool QTickRowWidget::IsTicked() const
{
    return !m_pLabelTick->isHidden();
}

QString QTickRowWidget::GetText() const
{
    return m_pLabelText->text();
}

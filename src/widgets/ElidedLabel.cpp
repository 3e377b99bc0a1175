#include "ElidedLabel.h"

#include "PlainText.h"

#include <QFontMetrics>
#include <QHelpEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QToolTip>

ElidedLabel::ElidedLabel(QWidget* parent) : QLabel(parent)
{
    // It draws its text as it stands; its size is measured so too.
    setTextFormat(Qt::PlainText);
}

QString ElidedLabel::ShownText() const
{
    // Its texts are names from outside: shown in the order of their characters.
    return fontMetrics().elidedText(PlainText::AsWritten(text()), Qt::ElideRight, contentsRect().width());
}

QSize ElidedLabel::minimumSizeHint() const { return QSize(0, QLabel::minimumSizeHint().height()); }

void ElidedLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QStyleOption option;
    option.initFrom(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
    style()->drawItemText(&painter, contentsRect(), int(alignment()) | Qt::TextSingleLine, palette(), isEnabled(),
                          ShownText(), foregroundRole());
}

bool ElidedLabel::event(QEvent* pEvent)
{
    if (pEvent->type() == QEvent::ToolTip && toolTip().isEmpty()) {
        if (ShownText() != text())
            QToolTip::showText(static_cast<QHelpEvent*>(pEvent)->globalPos(), PlainText::ToolTip(text()), this);
        else
            QToolTip::hideText();
        return true;
    }
    return QLabel::event(pEvent);
}

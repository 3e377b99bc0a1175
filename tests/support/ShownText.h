// What a label or a tool tip shows a user: its text as it stands where Qt takes it for plain text, else what its
// rich text leaves (tags gone, entities read, a picture where an <img> stood).
#pragma once

#include <QLabel>
#include <QString>

namespace ShownText {

// Markup as a server's reply or a notice's text may hold it, and as a file's or a report's name may (no "/", so no
// closing tags).
inline const QString kMarkup = QStringLiteral(R"(<b>Bold</b> <img src="x.png"> <a href="x">click</a>)");
inline const QString kMarkupName = QStringLiteral(R"(<b>Bold <img src="x.png"> <a href="x">click)");

[[nodiscard]] bool IsRichText(const QLabel* pLabel);
[[nodiscard]] QString OfLabel(const QLabel* pLabel);
[[nodiscard]] QString OfToolTip(const QString& sToolTip);

// Shows the widget's tool tip as a pointer resting on it does and tells the alpha of the tip's background: 255
// when the tip is drawn on a background of its own, less when a style sheet rule of the widget or of one of its
// parents made it clear, which a desktop without a compositor paints black. -1 when no tip showed.
[[nodiscard]] int ToolTipBackgroundAlpha(QWidget* pWidget);

} // namespace ShownText

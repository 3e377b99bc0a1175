// Text from outside the program (names of files, folders and devices, titles and texts of reports, replies of
// servers, paths) is shown as it stands: Qt takes a text that looks like markup for rich text, so a name holding
// "<b>" would show bold, and an "<img>" in it would make Qt read the file it names.
#pragma once

#include <QString>

class QWidget;

namespace PlainText {

// Every label under pRoot whose format is left for Qt to guess shows its text as it stands: for a form whose
// labels show such text; a label made rich on purpose stays so.
void ForLabelsOf(QWidget* pRoot);

// sText as it is written, for showing a name or text from outside: the characters that reorder what follows them
// (the bidirectional embeddings, overrides and isolates, U+202A-U+202E and U+2066-U+2069) show as U+FFFD, so that a
// file name beginning with U+202E is not drawn backwards, nor one ending "gnp.exe" drawn as "exe.png". Letters of
// right-to-left scripts keep their own direction.
[[nodiscard]] QString AsWritten(QString sText);

// A tool tip that shows sText as it stands and as it is written: a tool tip has no text format of its own.
[[nodiscard]] QString ToolTip(const QString& sText);
void SetToolTip(QWidget* pWidget, const QString& sText);

} // namespace PlainText

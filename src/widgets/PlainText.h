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

// A tool tip that shows sText as it stands: a tool tip has no text format of its own.
[[nodiscard]] QString ToolTip(const QString& sText);
void SetToolTip(QWidget* pWidget, const QString& sText);

} // namespace PlainText

// How the report screens run their modal boxes: centred on the screen that holds the opener, behind a
// translucent mask laid over the opener's window.
#pragma once

class QDialog;
class QWidget;

namespace ReportModal {

// Moves the dialog to the middle of the screen that holds the opener: horizontally within the screen's width,
// vertically within its available height, integer halves. Leaves it where it is when that screen is unknown.
void CenterOnOpenerScreen(QWidget* pDialog, const QWidget* pOpener);

// Lays a mask over pOwner, centres the box on pOwner's screen, runs it and removes the mask. Returns the
// box's exec result; the caller deletes the box.
int ExecOverMask(QDialog* pBox, QWidget* pOwner);

} // namespace ReportModal

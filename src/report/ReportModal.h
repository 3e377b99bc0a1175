// How the report screens run their modal boxes: centred on the screen that holds the opener, behind a
// translucent mask laid over the opener's window.
#pragma once

class QDialog;
class QWidget;

namespace ReportModal {

// Moves the dialog to the middle of the screen the opener lies on: horizontally within the screen's width,
// vertically within its available height, integer halves; a dialog larger than that room gives up the difference,
// so that its title bar and its buttons stay on the screen. Leaves it where it is without an opener.
void CenterOnOpenerScreen(QWidget* pDialog, const QWidget* pOpener);

// Lays a mask over pOwner, centres the box on the screen pOwner lies on, runs it and removes the mask. Returns the
// box's exec result; the caller deletes the box.
int ExecOverMask(QDialog* pBox, QWidget* pOwner);

} // namespace ReportModal

// A picture for a label, sharp on a scaled screen. A pixmap read from its file (QPixmap(path)) is that file alone, drawn
// enlarged on a screen scaled above 1; an icon looks for the "@2x" file beside it and gives the picture at the
// application's scale, which a label draws at its own size.
#pragma once

#include <QPixmap>
#include <QString>

class QWidget;

namespace SharpPicture {

// The label property a form names its picture by, in place of a pixmap the form would load as a plain file.
constexpr const char* kProperty = "sharpPicture";

// The picture of the file at the size of that file, at the application's highest screen scale: from its "@2x" file
// where there is one and a screen is scaled above 1. A null pixmap when the file cannot be read.
[[nodiscard]] QPixmap Load(const QString& sPath);

// Gives every label below pRoot that names its picture by kProperty that picture, loaded as Load does. Called once a
// form is set up.
void ShowNamedPictures(QWidget* pRoot);

} // namespace SharpPicture

// Pictures the report screens show from files the user chose.
#pragma once

#include <QPixmap>
#include <QString>

namespace ReportPictureFile {

// The picture of a file; null for an empty path, and null with a warning on the debug stream for a file that
// does not load.
QPixmap Load(const QString& sPath);

} // namespace ReportPictureFile

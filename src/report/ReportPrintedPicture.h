// The size a picture of a report page takes in the PDF: its own pixels, or fewer when the place it is printed in
// holds fewer dots at the print resolution. The page on screen shows a picture shrunk to the element; the PDF is
// not bound to that. Widget-free.
#pragma once

#include <QSize>
#include <QSizeF>

namespace ReportPrintedPicture {

// Dots per inch at which a report's pictures are printed at most.
inline constexpr int kPrintDpi = 300;

// The pixel size of a picture of size picture printed into a place of targetDots dots at kPrintDpi: its own when it
// fits, else scaled down into the place keeping its aspect ratio, at least 1 x 1. An empty picture keeps its size.
[[nodiscard]] QSize PrintedSize(const QSize& picture, const QSizeF& targetDots);

} // namespace ReportPrintedPicture

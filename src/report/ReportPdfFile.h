// A report's PDF file: A4 pages that the caller draws into a writer, written into a temporary file in the target's
// folder that replaces the target only once every byte of it is on the disk. A failed or interrupted export thus
// never touches the file it would replace. Widget-free.
#pragma once

#include <QString>

#include <functional>

class QIODevice;
class QPainter;

namespace ReportPdfFile {

// The writer's units: pixels at 96 dpi, about the report page's own.
inline constexpr int kResolution = 96;

// Draws page nPage (from 0) with the painter; the painter is on the page already.
using PageDrawer = std::function<void(QPainter& painter, int nPage)>;

// The name as typed, with ".pdf" added unless it ends in it, in whatever case: "Site 15.12" is no PDF's name.
[[nodiscard]] QString WithPdfSuffix(const QString& sPath);

// Writes nPages A4 pages into a device open for writing. True only when the painter began and ended and the
// device took every byte: the PDF writer goes on as if nothing happened when a full disk refuses its writes, so
// each write's own result is checked, and a file device's error state once its buffer is flushed.
[[nodiscard]] bool WritePages(QIODevice& device, int nPages, const PageDrawer& fDrawPage);

// Writes the pages to the file at sPath through a temporary file beside it, moved over sPath on success (FileWriter:
// only over a plain file of this user's or a free name); on failure sPath keeps what it held and the temporary
// file is removed.
[[nodiscard]] bool WriteFile(const QString& sPath, int nPages, const PageDrawer& fDrawPage);

} // namespace ReportPdfFile

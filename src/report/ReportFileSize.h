// The largest report and template files the editor reads: no larger than what it writes. A file beyond is refused
// unread, and the user told, instead of being read whole: a template of a hundred thousand junk pages took seconds
// and most of a gigabyte before all but fifty of them were dropped.
#pragma once

#include "ReportFileCodec.h"
#include "ReportFileType.h"

namespace ReportFileSize {

// The most elements and pages a document holds (the overflow cascade spreads the elements over more pages than the
// user makes, but never makes an element).
inline constexpr qint64 kMaxElements = ReportFileCodec::kMaxElements;
inline constexpr qint64 kMaxPages = ReportFileCodec::kMaxDocumentPages;
// What a page or an element of a template takes at most: numbers of seventeen digits, indented.
inline constexpr qint64 kMaxTemplateElementBytes = 512;
// What the content of an element other than its picture takes at most in a report: a text of 2,000 characters
// escaped, a table of its rows, a chart of the samples of a photo's line.
inline constexpr qint64 kMaxReportElementBytes = 64 * 1024;
// The pictures of a report: as many pixels as a document may hold, four bytes each at the most in PNG, in Base64.
inline constexpr qint64 kMaxReportPictureBytes = ReportFileCodec::kMaxDocumentPixels * 4 * 4 / 3;

[[nodiscard]] constexpr qint64 MaxBytes(ReportFileType eKind)
{
    return eKind == TemplateFileKind ? (kMaxPages + kMaxElements) * kMaxTemplateElementBytes
                                     : kMaxElements * kMaxReportElementBytes + kMaxReportPictureBytes;
}

} // namespace ReportFileSize

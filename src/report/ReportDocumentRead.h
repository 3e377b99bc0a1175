// The reading of a report or template file for the editor, all that needs no widget: the file read without
// blocking on what stands at its name, its text decoded and checked into a record (ReportFileCodec), and every
// thermal photo analysed. It runs on a worker thread; the editor then only builds its pages from the record.
#pragma once

#include "PlainFileReader.h"
#include "ReportFileCodec.h"
#include "ReportFileType.h"

#include <QString>

namespace ReportDocumentRead {

struct Result {
    PlainFileReader::Refusal eRefusal = PlainFileReader::Refusal::None; // the file could not be read at all
    bool bRead = false;                                                 // the record holds the document
    ReportFileCodec::ReadError eError = ReportFileCodec::ReadError::None;
    ReportFileCodec::DocumentRecord document;
    // The elements of the record, over all its pages.
    int nElements = 0;
};

// Safe on any thread: it touches nothing but the file and what it returns.
[[nodiscard]] Result Read(const QString& sPath, ReportFileType eMode);

} // namespace ReportDocumentRead

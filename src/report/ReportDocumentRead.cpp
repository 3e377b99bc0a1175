/*
 * Turns a path into a document record in stages, each of which ends the work when it fails: bytes
 * under a size cap, then the decoded record. A report's photos are analysed after that, and the
 * elements counted.
 */
#include "ReportDocumentRead.h"

#include "ReportFileSize.h"
#include "ReportPhotoAnalysis.h"

namespace ReportDocumentRead {

Result Read(const QString& sPath, ReportFileType eMode)
{
    Result result;
    QByteArray bytes;
    result.eRefusal = PlainFileReader::ReadAll(sPath, bytes, ReportFileSize::MaxBytes(eMode));
    if (result.eRefusal != PlainFileReader::Refusal::None) {
        if (result.eRefusal == PlainFileReader::Refusal::TooLarge)
            result.eError = ReportFileCodec::ReadError::FileTooLarge;
        return result;
    }
    result.bRead = ReportFileCodec::Read(bytes, eMode, result.document, &result.eError);
    // The text is no longer needed, so its memory goes before the photos are analysed.
    bytes.clear();
    if (!result.bRead)
        return result;
    if (eMode == ReportFileKind)
        ReportPhotoAnalysis::AnalyseAll(result.document);
    for (const ReportFileCodec::PageRecord& page : qAsConst(result.document.pages))
        result.nElements += page.controls.size();
    return result;
}

} // namespace ReportDocumentRead

#include "ReportDocumentRead.h"

#include "ReportPhotoAnalysis.h"

namespace ReportDocumentRead {

Result Read(const QString& sPath, ReportFileType eMode)
{
    Result result;
    QByteArray bytes;
    result.eRefusal = PlainFileReader::ReadAll(sPath, bytes);
    if (result.eRefusal != PlainFileReader::Refusal::None)
        return result;
    result.bRead = ReportFileCodec::Read(bytes, eMode, result.document, &result.eError);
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

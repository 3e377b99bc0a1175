/*
 * Runs the photo reader over a document's stored thermal photos. AnalyseAll first collects
 * pointers to the records that qualify, then has Analyse work on them in parallel and returns once
 * all are done.
 */
#include "ReportPhotoAnalysis.h"

#include "ReportControlType.h"

#include <QtConcurrent>

#include <memory>

namespace ReportPhotoAnalysis {

AnalysedPhoto Analyse(const ReportFileCodec::IrPhotoItemData& data)
{
    AnalysedPhoto analysed;
    PhotoDataAnalysis analysis;
    // An empty plane is passed on as null rather than as a pointer to no data.
    const uint8_t* pPlane =
        data.tempData.isEmpty() ? nullptr : reinterpret_cast<const uint8_t*>(data.tempData.constData());
    analysis.analysisPhotoDataByJson(data.sItemJson.value_or(QString()), data.sDataJson.value_or(QString()), pPlane,
                                     analysed.info);
    analysed.areaMap = analysis.getAreaMap();
    analysed.readingsFaults = analysis.getFindings().faults;
    return analysed;
}

void AnalyseAll(ReportFileCodec::DocumentRecord& document)
{
    QVector<ReportFileCodec::IrPhotoItemData*> photos;
    for (ReportFileCodec::PageRecord& page : document.pages) {
        for (ReportFileCodec::ControlRecord& control : page.controls) {
            if (control.nType == IrPhotoControl && control.bHasContent && !control.ir.image.isNull())
                photos.append(&control.ir);
        }
    }
    // Each call writes only to its own record, so no lock is needed; the document must not change
    // meanwhile, as the pointers lead into it.
    QtConcurrent::blockingMap(photos, [](ReportFileCodec::IrPhotoItemData* pPhoto) {
        pPhoto->analysed = std::make_shared<const AnalysedPhoto>(Analyse(*pPhoto));
    });
}

} // namespace ReportPhotoAnalysis

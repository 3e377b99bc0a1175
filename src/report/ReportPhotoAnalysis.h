// What the photo reader makes of a thermal photo stored in a report: its parameters and its measured areas with
// the temperature of every pixel they cover. Plain data and work on it, so that the document's reading does it on
// worker threads, where a few hundred photos of large areas cost no turn of the window's thread.
#pragma once

#include "PhotoDataAnalysis.h"
#include "ReadingsCheck.h"
#include "ReportFileCodec.h"
#include "ThermalPhotoFile.h"

#include <QMap>
#include <QString>

namespace ReportPhotoAnalysis {

struct AnalysedPhoto {
    PhotoParamInfo info;
    QMap<QString, PhotoAreaInfo> areaMap; // empty without a plane
    ReadingsCheck::Faults readingsFaults; // readings of the plane that cannot be measurements
};

// The photo read from its stored shapes, parameters and plane, in the temperature unit current now. Safe on any
// thread.
[[nodiscard]] AnalysedPhoto Analyse(const ReportFileCodec::IrPhotoItemData& data);

// Analyses, side by side on worker threads, every thermal photo of the document that has a picture (those without
// one are no photos of the editor's) and keeps the result in its record.
void AnalyseAll(ReportFileCodec::DocumentRecord& document);

} // namespace ReportPhotoAnalysis

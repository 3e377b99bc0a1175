// The record of one thermal photo placed in a report: where it came from, its shapes and parameters, its
// picture and temperature plane, and the element that shows it. The editor keeps one per photo element, and
// every page holds copies; all copies share one plane.
#pragma once

#include "PhotoDataAnalysis.h"
#include "ReadingsCheck.h"
#include "ThermalPhotoFile.h"

#include <QByteArray>
#include <QImage>
#include <QMap>
#include <QString>

class QWKGraphicsProxyWidget;

struct ReportPhotoInfo {
    int nPhotoIndex = -1; // charts and tables bind to a photo by this number
    QString sPath;
    QString sName; // the text after the last slash once backslashes are slashes
    QString sItemJson;
    QString sDataJson;
    PhotoParamInfo info;
    QImage image;
    // The raw plane, ThermalPhotoFile::kTempDataSize bytes, or empty. Implicitly shared: copies of the record
    // share it and the last one frees it.
    QByteArray tempData;
    QWKGraphicsProxyWidget* pElement = nullptr;
    // Measured areas by name ("R1", "L2"), as the photo reader builds them from the shapes and the plane.
    QMap<QString, PhotoAreaInfo> areaMap;
    // Whether the plane's readings cannot be measurements (ReadingsCheck), told wherever they are bound.
    ReadingsCheck::Faults readingsFaults;
};

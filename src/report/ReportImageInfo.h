// The record of one visible photo placed in a report, keyed by its element in the editor's and the pages' maps.
#pragma once

#include <QImage>
#include <QString>

struct ReportImageInfo {
    QString sPath;
    QString sName;
    QImage image;
};

// What the fuzz targets share: a Qt application without a debug stream, the image plugins loaded before the
// first input (so their caches are not taken for leaks of it), and the check that ends a run.
#pragma once

#include <QCoreApplication>
#include <QImage>

#include <cstdlib>

#include "ThermalPhotoFile.h"

namespace FuzzSupport {

inline void DropMessage(QtMsgType, const QMessageLogContext&, const QString&) {}

inline void StartQt(int* pArgc, char*** pArgv)
{
    qInstallMessageHandler(DropMessage);
    static QCoreApplication* application = new QCoreApplication(*pArgc, *pArgv);
    Q_UNUSED(application);
    QImage picture(4, 4, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    for (const char* format : {"PNG", "JPG"})
        QImage::fromData(ThermalPhotoFile::EncodePicture(picture, format));
}

// A broken promise ends the run with a crash report.
inline void Require(bool bCondition)
{
    if (!bCondition)
        std::abort();
}

} // namespace FuzzSupport

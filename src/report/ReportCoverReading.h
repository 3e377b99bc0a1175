// The covers of the report library's and the template chooser's tiles, read, decoded and scaled to the tile on
// worker threads of their own, a few at a time: a cover is a picture from a folder anyone can fill, and the window's
// thread never decodes one. A tile shows that its cover is on its way until the reading ends.
#pragma once

#include "PlainFilePicture.h"

#include <QFuture>
#include <QImage>
#include <QSize>
#include <QString>

class QThreadPool;

namespace ReportCoverReading {

// Covers read at the same time.
inline constexpr int kWorkers = 2;

struct Cover {
    QImage image; // fitted into the box asked for, keeping its proportions; null when there is none
    PlainFilePicture::Outcome outcome;
};

// The threads the covers are read on.
[[nodiscard]] QThreadPool* Workers();

// Reads the cover at sPath on a worker, fitted into box; what it is not is written to the debug stream there.
[[nodiscard]] QFuture<Cover> Start(const QString& sPath, const QSize& box);

} // namespace ReportCoverReading

#include "ReportCoverReading.h"

#include <QThreadPool>
#include <QtConcurrent>

namespace ReportCoverReading {

namespace {

Cover Read(const QString& sPath, const QSize& box)
{
    Cover cover;
    const auto fit = [box](const QSize& size) { return size.scaled(box, Qt::KeepAspectRatio).expandedTo({1, 1}); };
    cover.image = PlainFilePicture::Load(sPath, cover.outcome, fit);
    return cover;
}

QThreadPool* MakeWorkers()
{
    auto* pWorkers = new QThreadPool;
    pWorkers->setMaxThreadCount(kWorkers);
    return pWorkers;
}

} // namespace

QThreadPool* Workers()
{
    // Left to the end of the process like Qt's own pool: tiles of any page or dialog share it.
    static QThreadPool* const pWorkers = MakeWorkers();
    return pWorkers;
}

QFuture<Cover> Start(const QString& sPath, const QSize& box)
{
    return QtConcurrent::run(Workers(), &Read, sPath, box);
}

} // namespace ReportCoverReading

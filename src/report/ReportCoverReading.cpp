#include "ReportCoverReading.h"

#include <QCoreApplication>
#include <QPointer>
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
    // The application owns the threads: covers still waiting when it quits are dropped, and the few being read end
    // before it is gone, as the library's thumbnails do.
    QCoreApplication* pApplication = QCoreApplication::instance();
    auto* pWorkers = new QThreadPool(pApplication);
    pWorkers->setMaxThreadCount(kWorkers);
    if (pApplication)
        QObject::connect(pApplication, &QCoreApplication::aboutToQuit, pWorkers, &QThreadPool::clear);
    return pWorkers;
}

} // namespace

QThreadPool* Workers()
{
    // Tiles of any page or dialog share it, for as long as the application lives.
    static QPointer<QThreadPool> pWorkers;
    if (!pWorkers)
        pWorkers = MakeWorkers();
    return pWorkers;
}

QFuture<Cover> Start(const QString& sPath, const QSize& box)
{
    return QtConcurrent::run(Workers(), &Read, sPath, box);
}

} // namespace ReportCoverReading

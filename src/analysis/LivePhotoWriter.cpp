/*
 * Writes queued photos one at a time through QtConcurrent. The head of the queue is the photo
 * being written and stays there until the watcher reports its job finished. Finished then removes
 * it, starts the next and announces the result.
 */
#include "LivePhotoWriter.h"

#include <QtConcurrent>

LivePhotoWriter::LivePhotoWriter(QObject* parent)
    : QObject(parent)
    , m_pWatcher(new QFutureWatcher<Result>(this))
{
    connect(m_pWatcher, &QFutureWatcherBase::finished, this, &LivePhotoWriter::Finished);
}

void LivePhotoWriter::Write(const Request& request)
{
    m_queue.enqueue(request);
    // A size of one means no job was running; otherwise Finished starts this request when its turn
    // comes.
    if (m_queue.size() == 1)
        StartNext();
}

void LivePhotoWriter::StartNext()
{
    // The job holds its own copy of the request: nothing of the writer is touched off its thread.
    m_pWatcher->setFuture(QtConcurrent::run(&LivePhotoWriter::Run, m_queue.head()));
}

void LivePhotoWriter::Finished()
{
    // Taken before StartNext, which gives the watcher a new future.
    const Result result = m_pWatcher->result();
    m_queue.dequeue();
    if (!m_queue.isEmpty())
        StartNext();
    emit signal_written(result.sPath, result.sWritten);
}

LivePhotoWriter::Result LivePhotoWriter::Run(const Request& request)
{
    Result result{request.sPath, QString()};
    QImage image;
    QImage source;
    // The save gets the plane as a bare pointer, so its size is checked first; sWritten stays
    // empty on failure.
    if (request.photo.plane.size() != ThermalPhotoFile::kTempDataSize || !request.photo.MakePictures(image, source))
        return result;
    QString sWritten;
    if (ThermalPhotoFile::SaveLivePhoto(request.sPath, image, source, request.photo.sItemJson,
                                        reinterpret_cast<const uint8_t*>(request.photo.plane.constData()),
                                        request.info, request.eDeviceType, &sWritten)
        == ThermalPhotoFile::SaveResult::Saved)
        result.sWritten = sWritten;
    return result;
}

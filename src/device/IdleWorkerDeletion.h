// The end of a camera's frame worker: deleting it joins its thread, which waits for its frame loop. The loop is told to
// stop; one that still runs (held inside the driver by a stream that hangs beyond the close wait, or not closed at
// all) is not waited for on the GUI thread: the worker is deleted from the event loop once the loop has ended (its
// signal_streamEnded).
#pragma once

#include <QCoreApplication>
#include <QObject>

#include <atomic>
#include <memory>

template <typename Worker>
void DeleteWhenIdle(Worker* pWorker)
{
    if (!pWorker)
        return;
    pWorker->StopLoop();
    const auto pDeleted = std::make_shared<std::atomic<bool>>(false);
    const auto fnDelete = [pWorker, pDeleted] {
        if (!pDeleted->exchange(true))
            delete pWorker;
    };
    if (QCoreApplication* pApp = QCoreApplication::instance(); pApp && pWorker->IsBusy()) {
        QObject::connect(pWorker, &Worker::signal_streamEnded, pApp, fnDelete, Qt::QueuedConnection);
        // Ended meanwhile: its signal, if it came, finds the worker deleted already.
        if (pWorker->IsBusy())
            return;
    }
    fnDelete();
}

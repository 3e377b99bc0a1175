/*
 * Passes each request through a waiting list to the pool and back by a queued call to Finished,
 * which delivers and starts the next job. The bookkeeping has no lock: it is touched only in this
 * object's thread, so Request and Cancel must be called there.
 */
#include "ThumbnailLoader.h"

#include <QMetaObject>

#include <algorithm>

ThumbnailLoader::ThumbnailLoader(Deliver fnDeliver, QObject* pParent)
    : QObject(pParent), m_fnDeliver(std::move(fnDeliver))
{
    m_workers.setMaxThreadCount(kWorkers);
}

ThumbnailLoader::~ThumbnailLoader()
{
    m_vWaiting.clear();
    m_latest.clear();
    // A picture that finishes now posts its delivery to this object, which drops it as it goes.
    m_workers.waitForDone();
}

void ThumbnailLoader::Request(QWidget* pCell, Make fnMake)
{
    // A job already running cannot be recalled, but its ticket goes stale: if ticket 5 is running
    // and the cell asks again as 6, Finished drops 5.
    Cancel(pCell);
    const quint64 nTicket = m_nNextTicket++;
    m_latest.insert(pCell, nTicket);
    m_vWaiting.append({pCell, nTicket, std::move(fnMake)});
    StartWaiting();
}

void ThumbnailLoader::Cancel(QWidget* pCell)
{
    // A waiting job always has its cell in m_latest, so without an entry there is nothing to
    // search for.
    if (m_latest.remove(pCell) == 0)
        return;
    m_vWaiting.erase(std::remove_if(m_vWaiting.begin(), m_vWaiting.end(),
                                    [pCell](const Job& job) { return job.pCell == pCell; }),
                     m_vWaiting.end());
}

void ThumbnailLoader::StartWaiting()
{
    // Oldest first: the cells in view ask before those beside it.
    while (m_nRunning < kWorkers && !m_vWaiting.isEmpty()) {
        Job job = m_vWaiting.takeFirst();
        ++m_nRunning;
        m_workers.start([this, job = std::move(job)] {
            const QImage image = job.fnMake();
            QMetaObject::invokeMethod(
                this, [this, pCell = job.pCell, nTicket = job.nTicket, image] { Finished(pCell, nTicket, image); },
                Qt::QueuedConnection);
        });
    }
}

void ThumbnailLoader::Finished(QWidget* pCell, quint64 nTicket, const QImage& image)
{
    --m_nRunning;
    const auto it = m_latest.constFind(pCell);
    if (it != m_latest.constEnd() && *it == nTicket) {
        // Removed before delivery, so that a request made from within the callback is not erased
        // afterwards.
        m_latest.erase(it);
        m_fnDeliver(pCell, image);
    }
    StartWaiting();
}

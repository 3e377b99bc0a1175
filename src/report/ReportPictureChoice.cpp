/*
 * Reads a chosen picture on a worker thread and reports it by a signal. Start keeps the kind and
 * the element and hands Read to the thread pool; Finished then collects the result and emits it
 * with that element. The watcher doubles as the busy flag, being set from Start until Finished.
 */
#include "ReportPictureChoice.h"

#include <QtConcurrent>

ReportPictureChoice::ReportPictureChoice(QObject* parent)
    : QObject(parent)
{
}

void ReportPictureChoice::Start(ImageDisplayTypeByER eKind, const QString& sPath, QObject* pElement)
{
    // The reading still running finishes unseen: its watcher goes, and nothing it gives is delivered.
    delete m_pWatcher;
    m_pWatcher = new QFutureWatcher<ReportChosenPicture>(this);
    m_eKind = eKind;
    m_pElement = pElement;
    // Connected before the future is set, so that even a very quick reading is not missed.
    connect(m_pWatcher, &QFutureWatcherBase::finished, this, &ReportPictureChoice::Finished);
    m_pWatcher->setFuture(QtConcurrent::run(&ReportPictureChoice::Read, eKind, sPath));
}

bool ReportPictureChoice::IsReading() const
{
    return m_pWatcher != nullptr;
}

ImageDisplayTypeByER ReportPictureChoice::ReadingKind() const
{
    return m_eKind;
}

ReportChosenPicture ReportPictureChoice::Read(ImageDisplayTypeByER eKind, const QString& sPath)
{
    ReportChosenPicture chosen;
    chosen.eKind = eKind;
    chosen.sPath = sPath;
    chosen.picture = PlainFilePicture::Load(sPath, chosen.outcome);
    // Other kinds, and pictures that were not taken, end here without thermal data, as does a
    // photo the reader cannot analyse.
    if (eKind != IrImageDisplay || !chosen.outcome.IsTaken())
        return chosen;
    PhotoDataAnalysis reader;
    ReportPhotoInfo record;
    if (!reader.analysisPhotoData(sPath, record.image, record.sItemJson, record.sDataJson, record.info))
        return chosen;
    // The bytes are copied because the reader is local and ends with this function.
    if (const uint8_t* pPlane = reader.getTempData())
        record.tempData = QByteArray(reinterpret_cast<const char*>(pPlane), ThermalPhotoFile::kTempDataSize);
    reader.analysisItemJson(record.sItemJson);
    record.areaMap = reader.getAreaMap();
    record.readingsFaults = reader.getFindings().faults;
    chosen.findings = reader.getFindings();
    chosen.thermal = record;
    return chosen;
}

void ReportPictureChoice::Finished()
{
    QFutureWatcher<ReportChosenPicture>* pWatcher = m_pWatcher;
    // Cleared before the signal goes out, so that a receiver finds no reading under way and can
    // call Start again.
    m_pWatcher = nullptr;
    const ReportChosenPicture chosen = pWatcher->result();
    // The watcher is still emitting its own signal here, so it must not be deleted at once.
    pWatcher->deleteLater();
    QObject* pElement = m_pElement.data();
    m_pElement.clear();
    emit signal_read(chosen, pElement);
}

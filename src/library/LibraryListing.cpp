#include "LibraryListing.h"

#include <QDebug>

#include "AppLog.h"
#include "VideoFrameReader.h"

namespace {

// One log line for each file a listing leaves out although its name makes it a photo or a video.
void LogLeftOut(const QString& sPath, const QString& sWhy)
{
    LOG_INFO(QStringLiteral("Skipped %1: %2").arg(sPath, sWhy));
}

} // namespace

LibraryListing::LibraryListing(const Rules& rules) : m_rules(rules) {}

void LibraryListing::Start(const FileScanResult& result)
{
    Clear();
    m_listFileInfo = result.listFileInfo;
    m_sDirPath = result.sDirPath;
}

void LibraryListing::Clear()
{
    m_listFileInfo.clear();
    m_sDirPath.clear();
    m_mapRecord.clear();
    m_nCellCursor = 0;
    m_nNextIndex = 0;
    m_nScanCursor = 0;
}

bool LibraryListing::PassesCheck(DocumentFileRecord& record)
{
    if (record.bIsVideo)
        return true;
    QString sWhyNot;
    LibraryFiles::IsThermalPhoto(record.sPath, &record.bIsThermal, &record.nOldLayout, &sWhyNot);
    if (!record.bIsThermal)
        LogLeftOut(record.sPath, sWhyNot);
    return record.bIsThermal;
}

bool LibraryListing::IsListed(const QFileInfo& fileInfo, bool* pbIsVideo) const
{
    const QString sFileName = fileInfo.fileName();
    *pbIsVideo = false;
    if (LibraryFiles::IsPhotoName(sFileName))
        return true;
    if (!m_rules.bWithVideos || !LibraryFiles::IsVideoName(sFileName))
        return false;
    // A video is listed only when FFmpeg can open it.
    const QString sPath = m_sDirPath + QLatin1Char('/') + sFileName;
    *pbIsVideo = VideoFrameReader::CanOpen(sPath);
    if (!*pbIsVideo)
        LogLeftOut(LibraryFiles::NativePath(sPath), QStringLiteral("FFmpeg cannot open it as a video"));
    return *pbIsVideo;
}

bool LibraryListing::ListNextBatch(const MakeCell& fnMakeCell)
{
    QElapsedTimer elapsed;
    elapsed.start();
    int nBatch = 0;
    while (m_nScanCursor < m_listFileInfo.size() && nBatch < kBatchSize) {
        if (nBatch > 0 && m_rules.nBatchBudgetMs > 0 && elapsed.hasExpired(m_rules.nBatchBudgetMs))
            break;
        const QFileInfo& fileInfo = m_listFileInfo.at(m_nScanCursor);
        bool bIsVideo = false;
        if (!IsListed(fileInfo, &bIsVideo)) {
            ++m_nScanCursor;
            continue;
        }
        DocumentFileRecord record = LibraryFiles::MakeRecord(m_nNextIndex, m_sDirPath, fileInfo);
        record.bIsVideo = bIsVideo;
        if (m_nCellCursor < m_rules.nFirstCells) {
            // Among the first records a photo that fails the check is not listed at all.
            if (!PassesCheck(record)) {
                ++m_nScanCursor;
                continue;
            }
            fnMakeCell(record);
            ++m_nCellCursor;
        }
        m_mapRecord.insert(record.nIndex, record);
        ++m_nNextIndex;
        ++m_nScanCursor;
        ++nBatch;
    }
    return IsComplete();
}

void LibraryListing::MakeNextCells(const MakeCell& fnMakeCell)
{
    const int nEnd = qMin(m_nCellCursor + m_rules.nCellsPerStep, m_nNextIndex);
    for (int nIndex = m_nCellCursor; nIndex < nEnd; ++nIndex) {
        const auto it = m_mapRecord.constFind(nIndex);
        if (it == m_mapRecord.constEnd())
            continue;
        // Later records were made without the check; one that fails it now keeps its record but gets no cell.
        DocumentFileRecord record = *it;
        if (!PassesCheck(record))
            continue;
        fnMakeCell(record);
        m_mapRecord.insert(nIndex, record);
    }
    m_nCellCursor = nEnd;
    qDebug() << "load count:" << m_nCellCursor;
}

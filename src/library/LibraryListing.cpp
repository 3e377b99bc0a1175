#include "LibraryListing.h"

#include <QDebug>
#include <QFileInfo>

#include <algorithm>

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

LibraryListing::AddedFile LibraryListing::CheckAddedFile(const QString& sPath, bool bWithVideos, bool bCheckPhoto)
{
    AddedFile added;
    added.fileInfo = QFileInfo(sPath);
    const QString sFileName = added.fileInfo.fileName();
    // As the scan filters: plain files, no links.
    if (!added.fileInfo.isFile() || added.fileInfo.isSymLink())
        return added;
    if (LibraryFiles::IsPhotoName(sFileName)) {
        added.bListed = true;
        added.bChecked = bCheckPhoto;
        if (!bCheckPhoto)
            return added;
        QString sWhyNot;
        LibraryFiles::IsThermalPhoto(LibraryFiles::NativePath(sPath), &added.bIsThermal, &added.nOldLayout,
                                     &sWhyNot);
        if (!added.bIsThermal)
            LogLeftOut(LibraryFiles::NativePath(sPath), sWhyNot);
        return added;
    }
    if (!bWithVideos || !LibraryFiles::IsVideoName(sFileName))
        return added;
    added.bIsVideo = added.bListed = VideoFrameReader::CanOpen(sPath);
    if (!added.bListed)
        LogLeftOut(LibraryFiles::NativePath(sPath), QStringLiteral("FFmpeg cannot open it as a video"));
    return added;
}

void LibraryListing::Start(const FileScanResult& result)
{
    Clear();
    m_listFileInfo = result.listFileInfo;
    m_sDirPath = result.sDirPath;
    m_sortFlags = result.sortFlags;
    m_collator = LibraryFiles::Collator(m_sortFlags);
}

bool LibraryListing::IsListed(const QString& sFileName) const { return IndexOf(sFileName) >= 0; }

int LibraryListing::IndexOf(const QString& sFileName) const
{
    const auto it = std::find_if(m_mapRecord.cbegin(), m_mapRecord.cend(), [&sFileName](const DocumentFileRecord& record) {
        return record.sFileName == sFileName;
    });
    return it == m_mapRecord.cend() ? -1 : it->nIndex;
}

QVector<DocumentFileRecord> LibraryListing::TakeRecords(const QSet<QString>& setFileNames)
{
    QVector<DocumentFileRecord> vTaken;
    for (auto it = m_mapRecord.begin(); it != m_mapRecord.end();) {
        if (setFileNames.contains(it->sFileName)) {
            vTaken << *it;
            it = m_mapRecord.erase(it);
        } else {
            ++it;
        }
    }
    return vTaken;
}

bool LibraryListing::Renew(const AddedFile& added)
{
    const auto it = m_mapRecord.find(IndexOf(added.fileInfo.fileName()));
    if (it == m_mapRecord.end())
        return false;
    if (added.bChecked) {
        it->bIsThermal = added.bIsThermal;
        it->nOldLayout = added.nOldLayout;
    }
    return true;
}

bool LibraryListing::SortsLast(const QFileInfo& fileInfo) const
{
    return m_listFileInfo.isEmpty() || LibraryFiles::SortsBefore(m_listFileInfo.last(), fileInfo, m_sortFlags, m_collator);
}

bool LibraryListing::AppendFile(const AddedFile& added, const MakeCell& fnMakeCell)
{
    if (!added.bListed)
        return false;
    DocumentFileRecord record = LibraryFiles::MakeRecord(m_nNextIndex, m_sDirPath, added.fileInfo);
    record.bIsVideo = added.bIsVideo;
    if (m_nCellCursor == m_nNextIndex && (added.bIsVideo || added.bChecked)) {
        if (!added.bIsVideo && !added.bIsThermal)
            return false;
        ++m_nCellCursor;
        record.bIsThermal = added.bIsThermal;
        record.nOldLayout = added.nOldLayout;
        fnMakeCell(record);
    }
    // The scanned list ends with it, as a scan now would end: the next file added is placed after it.
    m_listFileInfo.append(added.fileInfo);
    ++m_nScanCursor;
    m_mapRecord.insert(record.nIndex, record);
    ++m_nNextIndex;
    return true;
}

void LibraryListing::Clear()
{
    m_listFileInfo.clear();
    m_sDirPath.clear();
    m_sortFlags = {};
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

int LibraryListing::MakeNextCells(const MakeCell& fnMakeCell)
{
    const int nEnd = qMin(m_nCellCursor + m_rules.nCellsPerStep, m_nNextIndex);
    int nMade = 0;
    for (int nIndex = m_nCellCursor; nIndex < nEnd; ++nIndex) {
        const auto it = m_mapRecord.constFind(nIndex);
        if (it == m_mapRecord.constEnd() || it->bCellMade)
            continue;
        // Later records were made without the check; one that fails it now (its file gone, or no thermal photo)
        // leaves as it would have among the first records.
        DocumentFileRecord record = *it;
        if (!PassesCheck(record)) {
            m_mapRecord.remove(nIndex);
            continue;
        }
        fnMakeCell(record);
        m_mapRecord.insert(nIndex, record);
        ++nMade;
    }
    m_nCellCursor = nEnd;
    qDebug() << "load count:" << m_nCellCursor;
    return nMade;
}

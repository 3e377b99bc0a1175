#include "LibraryListing.h"

#include <QDebug>
#include <QFileInfo>

#include <QThreadPool>

#include <algorithm>
#include <tuple>
#include <utility>

#include "AppLog.h"
#include "FileBaseName.h"
#include "VideoFrameReader.h"

namespace {

// One log line for each file a listing leaves out although its name makes it a photo or a video.
void LogLeftOut(const QString& sPath, const QString& sWhy)
{
    LOG_INFO(QStringLiteral("Skipped %1: %2").arg(sPath, sWhy));
}

// Containers of thousands of entries are let go on a worker thread: each entry is several blocks to free. What they
// hold is shared only through atomic counts.
template <typename... Containers>
void LetGoElsewhere(Containers&&... containers)
{
    if ((... && containers.isEmpty()))
        return;
    // Moved all the way in, so that no copy is left to this thread to free.
    std::function<void()> fnLetGo([held = std::make_tuple(std::move(containers)...)]() mutable {
        std::apply([](auto&... each) { (each.clear(), ...); }, held);
    });
    QThreadPool::globalInstance()->start(std::move(fnLetGo));
}

} // namespace

LibraryListing::LibraryListing(const Rules& rules) : m_rules(rules) {}

LibraryListing::CheckedFile LibraryListing::CheckEntry(const QFileInfo& entry, bool bWithVideos)
{
    CheckedFile file;
    file.identity = LibraryFiles::IdentityOf(entry.filePath());
    // A copy of its own: the scan's entries are shared with the GUI thread, and reading facts fills a cache.
    file.fileInfo = QFileInfo(entry.filePath());
    const QString sFileName = file.fileInfo.fileName();
    const QString sPath = LibraryFiles::NativePath(file.fileInfo.filePath());
    if (LibraryFiles::IsPhotoName(sFileName)) {
        QString sWhyNot;
        LibraryFiles::IsThermalPhoto(sPath, &file.bIsThermal, &file.nOldLayout, &sWhyNot);
        file.bListed = file.bIsThermal;
        if (!file.bListed)
            LogLeftOut(sPath, sWhyNot);
    } else if (bWithVideos && LibraryFiles::IsVideoName(sFileName)) {
        file.bIsVideo = file.bListed = VideoFrameReader::CanOpen(file.fileInfo.filePath());
        if (!file.bListed)
            LogLeftOut(sPath, QStringLiteral("FFmpeg cannot open it as a video"));
    }
    return file;
}

LibraryListing::CheckedFile LibraryListing::CheckFile(const QString& sPath, bool bWithVideos)
{
    const QFileInfo fileInfo(sPath);
    // As the scan filters: plain files, no links.
    if (!fileInfo.isFile() || fileInfo.isSymLink())
        return CheckedFile{fileInfo};
    return CheckEntry(fileInfo, bWithVideos);
}

LibraryListing::CheckedBatch LibraryListing::CheckBatch(const QFileInfoList& listEntries, int nFrom, bool bWithVideos)
{
    CheckedBatch batch;
    batch.nFrom = nFrom;
    for (int n = nFrom; n < listEntries.size() && batch.vListed.size() < kBatchSize; ++n) {
        ++batch.nEntries;
        const QString sFileName = listEntries.at(n).fileName();
        // Names a listing never takes are passed over without opening the file.
        if (!LibraryFiles::IsPhotoName(sFileName) && !(bWithVideos && LibraryFiles::IsVideoName(sFileName)))
            continue;
        CheckedFile file = CheckEntry(listEntries.at(n), bWithVideos);
        if (file.bListed)
            batch.vListed << std::move(file);
    }
    return batch;
}

void LibraryListing::Start(const FileScanResult& result)
{
    Clear();
    m_listFileInfo = result.listFileInfo;
    m_sDirPath = result.sDirPath;
    m_sortFlags = result.sortFlags;
    m_collator = LibraryFiles::Collator(m_sortFlags);
}

void LibraryListing::Clear()
{
    LetGoElsewhere(std::exchange(m_listFileInfo, {}), std::exchange(m_mapRecord, {}), std::exchange(m_nameIndex, {}));
    m_sDirPath.clear();
    m_sortFlags = {};
    m_vOrder.clear();
    m_nRowed = 0;
    m_nNextIndex = 0;
    m_nScanCursor = 0;
}

DocumentFileRecord LibraryListing::MakeRecord(const CheckedFile& file)
{
    DocumentFileRecord record = LibraryFiles::MakeRecord(m_nNextIndex++, m_sDirPath, file.fileInfo);
    record.bIsVideo = file.bIsVideo;
    record.bIsThermal = file.bIsThermal;
    record.nOldLayout = file.nOldLayout;
    record.identity = file.identity;
    return record;
}

void LibraryListing::Store(const DocumentFileRecord& record, int nAt)
{
    m_mapRecord.insert(record.nIndex, record);
    m_nameIndex.insert(record.sFileName, record.nIndex);
    m_vOrder.insert(nAt, record.nIndex);
}

bool LibraryListing::TakeBatch(const CheckedBatch& batch, const MakeCell& fnMakeCell)
{
    // A batch checked for another point of this listing's scan is not this one's.
    if (batch.nFrom != m_nScanCursor)
        return IsComplete();
    for (const CheckedFile& file : batch.vListed) {
        // Listed already: a file the folder's changes brought in while the listing ran.
        if (IsListed(file.fileInfo.fileName()))
            continue;
        DocumentFileRecord record = MakeRecord(file);
        const bool bRow = m_nRowed == m_vOrder.size() && m_nRowed < m_rules.nFirstCells;
        if (bRow) {
            fnMakeCell(record, m_nRowed);
            ++m_nRowed;
        }
        Store(record, m_vOrder.size());
    }
    m_nScanCursor += batch.nEntries;
    if (!IsComplete())
        return false;
    // Files that change from now on are taken one by one: the scan is not needed any more.
    LetGoElsewhere(std::exchange(m_listFileInfo, {}));
    m_nScanCursor = 0;
    return true;
}

int LibraryListing::MakeNextCells(const MakeCell& fnMakeCell)
{
    const int nEnd = qMin(m_nRowed + m_rules.nCellsPerStep, m_vOrder.size());
    const int nMade = nEnd - m_nRowed;
    for (; m_nRowed < nEnd; ++m_nRowed) {
        DocumentFileRecord& record = m_mapRecord[m_vOrder.at(m_nRowed)];
        fnMakeCell(record, m_nRowed);
    }
    qDebug() << "load count:" << m_nRowed;
    return nMade;
}

int LibraryListing::TakeRecords(const QSet<QString>& setFileNames, QVector<QListWidgetItem*>* pvRows)
{
    // The records kept make tables of their own, and the old ones, with the records taken, are let go elsewhere: a
    // deletion of thousands costs the window thread one pass, and no frees.
    QMap<int, DocumentFileRecord> mapKept;
    QHash<QString, int> nameKept;
    nameKept.reserve(m_nameIndex.size());
    int nTaken = 0;
    for (auto it = m_mapRecord.begin(); it != m_mapRecord.end(); ++it) {
        if (setFileNames.contains(it->sFileName)) {
            ++nTaken;
            if (it->pItem)
                *pvRows << it->pItem;
            continue;
        }
        nameKept.insert(it->sFileName, it.key());
        mapKept.insert(mapKept.cend(), it.key(), std::move(*it));
    }
    if (nTaken == 0)
        return 0;
    int nRowed = m_nRowed;
    int nKept = 0;
    for (int n = 0; n < m_vOrder.size(); ++n) {
        if (!mapKept.contains(m_vOrder.at(n))) {
            if (n < m_nRowed)
                --nRowed;
            continue;
        }
        m_vOrder[nKept++] = m_vOrder.at(n);
    }
    m_vOrder.resize(nKept);
    m_nRowed = nRowed;
    LetGoElsewhere(std::exchange(m_mapRecord, std::move(mapKept)), std::exchange(m_nameIndex, std::move(nameKept)));
    return nTaken;
}

bool LibraryListing::Renew(const CheckedFile& file, const MoveRow& fnMoveRow)
{
    const auto it = m_mapRecord.find(IndexOf(file.fileInfo.fileName()));
    if (it == m_mapRecord.end())
        return false;
    if (it->bIsThermal == file.bIsThermal && it->nOldLayout == file.nOldLayout && it->identity == file.identity)
        return false;
    it->bIsThermal = file.bIsThermal;
    it->nOldLayout = file.nOldLayout;
    it->identity = file.identity;
    Reorder(*it, fnMoveRow);
    return true;
}

int LibraryListing::PlaceOf(const LibraryFiles::SortFacts& facts) const
{
    const auto at = std::upper_bound(m_vOrder.cbegin(), m_vOrder.cend(), facts, [this](const auto& f, int nIndex) {
        return LibraryFiles::SortsBefore(f, LibraryFiles::SortFactsOf(m_mapRecord.value(nIndex)), m_sortFlags,
                                         m_collator);
    });
    return int(at - m_vOrder.cbegin());
}

void LibraryListing::Reorder(DocumentFileRecord& record, const MoveRow& fnMoveRow)
{
    const int nFrom = m_vOrder.indexOf(record.nIndex);
    if (nFrom < 0)
        return;
    const bool bHadRow = nFrom < m_nRowed;
    m_vOrder.remove(nFrom);
    if (bHadRow)
        --m_nRowed;
    const int nTo = PlaceOf(LibraryFiles::SortFactsOf(record));
    // As a new file: a row among the records that have theirs, or after them when every record has one.
    const bool bRow = nTo < m_nRowed || m_nRowed == m_vOrder.size();
    m_vOrder.insert(nTo, record.nIndex);
    if (bRow)
        ++m_nRowed;
    if (bHadRow || bRow)
        fnMoveRow(record, bHadRow ? nFrom : -1, bRow ? nTo : -1);
}

int LibraryListing::Place(const CheckedFile& file, const MakeCell& fnMakeCell)
{
    DocumentFileRecord record = MakeRecord(file);
    const int nAt = PlaceOf(LibraryFiles::SortFactsOf(record));
    if (nAt < m_nRowed || m_nRowed == m_vOrder.size()) {
        fnMakeCell(record, nAt);
        ++m_nRowed;
    }
    Store(record, nAt);
    return record.nIndex;
}

void LibraryListing::Rename(int nIndex, const QString& sNewPath, const MoveRow& fnMoveRow)
{
    const auto it = m_mapRecord.find(nIndex);
    if (it == m_mapRecord.end())
        return;
    m_nameIndex.remove(it->sFileName);
    it->sPath = LibraryFiles::NativePath(sNewPath);
    it->sFileName = QFileInfo(QDir::fromNativeSeparators(sNewPath)).fileName();
    it->sBaseName = FileBaseName::Of(it->sFileName);
    const int nDot = it->sFileName.lastIndexOf(QLatin1Char('.'));
    it->sSuffix = nDot < 0 ? QString() : it->sFileName.mid(nDot + 1);
    m_nameIndex.insert(it->sFileName, nIndex);
    Reorder(*it, fnMoveRow);
}

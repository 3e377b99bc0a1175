// Fills an icon-mode list with the files of one folder scan, the way the report library page and the template
// chooser show them: bare items in batches of 50 through the event loop, then tiles only for the first 40 rows
// and, on each scroll, for 30 rows from the first visible one. A tile is made at most once per fill. The first 40
// come a few per turn of the event loop, so that the screen stays responsive while they are made. Each tile's
// cover is read on a worker (ReportCoverReading); the tile shows that it is on its way.
#pragma once

#include "ReportFileRecord.h"
#include "ReportFileType.h"

#include <QFileInfoList>
#include <QMap>
#include <QObject>
#include <QPointer>

class QListWidget;
class QListWidgetItem;
class QTimer;

class ReportFileListFiller : public QObject
{
    Q_OBJECT

public:
    static constexpr int kBatchSize = 50;
    static constexpr int kFirstTiles = 40;
    static constexpr int kScrollTiles = 30;
    // Tiles of the first screen made in one turn of the event loop.
    static constexpr int kFirstTilesPerTurn = 4;
    static constexpr int kTileWidth = 270;
    static constexpr int kTileHeight = 317;

    explicit ReportFileListFiller(QObject* parent = nullptr);

    // Replaces the scan the next fill lists.
    void SetFiles(const QFileInfoList& files);
    const QFileInfoList& Files() const;

    // Empties the records and the list, sets the list up as tiles with the given spacing for files of the kind;
    // the caller then loads the first batch.
    void Reset(QListWidget* pList, ReportFileType eKind, int nSpacing);
    // Adds up to 50 items; true when entries are left for another batch. After the last one the tiles of the
    // first 40 rows are made, from the next turn of the event loop on.
    bool LoadBatch();
    // Makes the missing tiles of up to 30 rows from the first visible one.
    void MakeVisibleTiles();
    // The scroll pass's re-entry guard: false when a pass already runs.
    bool TryBeginPass();
    void EndPass();

    QListWidget* List() const;
    QMap<int, ReportFileRecord>& Records();
    const QMap<int, ReportFileRecord>& Records() const;
    // The key of the record that holds the item; -1 for none.
    int KeyOfItem(const QListWidgetItem* pItem) const;
    int ItemCount() const;
    // After records were removed: the count and next key become the number of records left.
    void RecountItems();

private:
    // Up to kFirstTilesPerTurn missing tiles of the first screen; the next turn goes on while some are missing.
    void MakeFirstTilesStep();
    void MakeTiles(int nFirstRow, int nRows);
    // Making a tile may run events in which the list is filled anew: the tile goes to the record only while it
    // is still of the fill it was made for.
    void MakeTile(int nKey);

    ReportFileType m_eKind = ReportFileKind;
    QPointer<QListWidget> m_pList;
    QFileInfoList m_files;
    QMap<int, ReportFileRecord> m_records;
    int m_nAdded = 0;
    int m_nItemCount = 0;
    int m_nScanPos = 0;
    bool m_bPassRunning = false;
    QTimer* m_pFirstTilesTimer;
    int m_nFirstTilesRow = 0;
    quint64 m_nFill = 0; // counts the fills (Reset)
};

#include "GridCellsTest.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QListWidget>
#include <QScrollBar>
#include <QSemaphore>
#include <QtTest>

#include <memory>

#include "GridCellPool.h"
#include "LibraryTestSupport.h"
#include "ThumbnailLoader.h"

namespace {

// Only a hang takes this long.
constexpr int kHangMs = 30000;
const QSize kCellSize(160, 252);
constexpr int kSpacing = 14;

// A picture that names what it was made for.
QImage Picture(const QString& sName)
{
    QImage image(1, 1, QImage::Format_RGB32);
    image.setText(QStringLiteral("name"), sName);
    return image;
}

// A grid laid out as the library's, its rows holding record indexes 1000 and up, with a pool of labels that show
// their record and, once read, its picture's name.
struct PooledGrid {
    QListWidget grid;
    int nMade = 0;
    int nPutAside = 0;
    std::unique_ptr<GridCellPool> pPool;

    explicit PooledGrid(int nRows)
    {
        grid.resize(1200, 800);
        grid.setViewMode(QListView::IconMode);
        grid.setSpacing(kSpacing);
        grid.setResizeMode(QListView::Adjust);
        grid.setMovement(QListView::Static);
        grid.setFlow(QListView::LeftToRight);
        grid.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        grid.setUniformItemSizes(true);
        for (int i = 0; i < nRows; ++i) {
            auto* pItem = new QListWidgetItem(&grid);
            pItem->setSizeHint(kCellSize);
            pItem->setData(GridCellPool::kRecordRole, 1000 + i);
        }
        GridCellPool::Hooks hooks;
        hooks.fnMake = [this](QWidget* pParent) {
            ++nMade;
            auto* pCell = new QLabel(pParent);
            pCell->setFixedSize(kCellSize);
            return pCell;
        };
        hooks.fnShow = [](QWidget* pCell, int nRecord) {
            static_cast<QLabel*>(pCell)->setText(QString::number(nRecord));
            pCell->setProperty("picture", QString());
            return ThumbnailLoader::Make([nRecord] { return Picture(QString::number(nRecord)); });
        };
        hooks.fnPutAside = [this](QWidget* pCell, int) {
            ++nPutAside;
            static_cast<QLabel*>(pCell)->clear();
        };
        hooks.fnShowThumbnail = [](QWidget* pCell, const QImage& image) {
            pCell->setProperty("picture", image.text(QStringLiteral("name")));
        };
        pPool = std::make_unique<GridCellPool>(&grid, hooks, nullptr);
        grid.show();
    }

    // Lets the event loop run until the pool has placed its cells and the pictures have come.
    bool Settle()
    {
        QElapsedTimer elapsed;
        elapsed.start();
        while (!pPool->IsSettled()) {
            if (elapsed.hasExpired(kHangMs))
                return false;
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
        }
        return true;
    }

    // Empty when every row the view shows has a visible cell over it showing its record and picture; else what
    // is wrong.
    QString ViewMismatch()
    {
        const QRect view = grid.viewport()->rect();
        for (int y = view.top(); y < view.bottom(); y += 40) {
            for (int x = view.left(); x < view.right(); x += 40) {
                const QListWidgetItem* pRow = grid.itemAt(QPoint(x, y));
                if (!pRow)
                    continue;
                const int nRecord = GridCellPool::RecordOf(pRow);
                const auto* pCell = qobject_cast<QLabel*>(pPool->CellOf(nRecord));
                if (!pCell || !pCell->isVisible())
                    return QStringLiteral("record %1 shows no cell").arg(nRecord);
                if (!pCell->geometry().intersects(grid.visualItemRect(pRow)))
                    return QStringLiteral("the cell of record %1 is not over its row").arg(nRecord);
                if (pCell->text() != QString::number(nRecord) ||
                    pCell->property("picture").toString() != QString::number(nRecord))
                    return QStringLiteral("the cell of record %1 shows %2 with the picture of %3")
                        .arg(nRecord)
                        .arg(pCell->text(), pCell->property("picture").toString());
            }
        }
        return QString();
    }
};

} // namespace

// Page by page to the end of 10,000 rows and back: at every step each row in view has its cell, and the cells
// made and alive stay within what two view heights hold.
void GridCellsTest::cellsFollowTheViewThroughTenThousandRows()
{
    PooledGrid pooled(10000);
    QVERIFY(pooled.Settle());
    QScrollBar* pBar = pooled.grid.verticalScrollBar();
    QVERIFY(pBar->maximum() > 400 * pBar->pageStep());
    const int nMost = LibraryTest::MostCells(&pooled.grid);
    const auto check = [&pooled, nMost](int nValue) {
        if (!pooled.Settle())
            return QStringLiteral("no rest at %1").arg(nValue);
        if (pooled.pPool->CellCount() > nMost || pooled.nMade > nMost)
            return QStringLiteral("%1 cells alive, %2 made at %3 (at most %4)")
                .arg(pooled.pPool->CellCount())
                .arg(pooled.nMade)
                .arg(nValue)
                .arg(nMost);
        return pooled.ViewMismatch();
    };
    for (int nValue = 0; nValue < pBar->maximum() + pBar->pageStep(); nValue += pBar->pageStep()) {
        pBar->setValue(nValue);
        const QString sWrong = check(nValue);
        QVERIFY2(sWrong.isEmpty(), qPrintable(sWrong));
    }
    QCOMPARE(pBar->value(), pBar->maximum());
    for (int nValue = pBar->maximum(); nValue > -pBar->pageStep(); nValue -= pBar->pageStep()) {
        pBar->setValue(nValue);
        const QString sWrong = check(nValue);
        QVERIFY2(sWrong.isEmpty(), qPrintable(sWrong));
    }
    QVERIFY(pooled.nPutAside > 10000);
}

// A row taken out of the grid gives up its cell at once; the rows that move up get theirs.
void GridCellsTest::removedRowGivesUpItsCell()
{
    PooledGrid pooled(30);
    QVERIFY(pooled.Settle());
    QWidget* pCell = pooled.pPool->CellOf(1003);
    QVERIFY(pCell && pCell->isVisible());
    delete pooled.grid.takeItem(3);
    QVERIFY(!pooled.pPool->CellOf(1003));
    QVERIFY(!pCell->isVisible());
    QVERIFY(pooled.Settle());
    QCOMPARE(pooled.ViewMismatch(), QString());
    pooled.grid.clear();
    QVERIFY(pooled.Settle());
    QVERIFY(pooled.grid.viewport()->findChildren<QLabel*>().size() > 0);
    for (const QLabel* pLabel : pooled.grid.viewport()->findChildren<QLabel*>())
        QVERIFY(!pLabel->isVisible());
}

// A cell that asks for another picture, or for none, before its first one is read gets only what it asked last.
void GridCellsTest::cellGetsItsLatestPicture_data()
{
    QTest::addColumn<bool>("bFirstIsBeingRead");
    QTest::addColumn<bool>("bCancelled");
    QTest::newRow("replaced while waiting") << false << false;
    QTest::newRow("replaced while being read") << true << false;
    QTest::newRow("cancelled while waiting") << false << true;
    QTest::newRow("cancelled while being read") << true << true;
}

void GridCellsTest::cellGetsItsLatestPicture()
{
    QFETCH(bool, bFirstIsBeingRead);
    QFETCH(bool, bCancelled);
    QWidget cell;
    QWidget others[ThumbnailLoader::kWorkers];
    QStringList delivered;
    ThumbnailLoader loader(
        [&](QWidget* pCell, const QImage& image) {
            delivered << (pCell == &cell ? QStringLiteral("cell: ") : QStringLiteral("other: ")) +
                             image.text(QStringLiteral("name"));
        },
        nullptr);
    QSemaphore gate;
    QSemaphore started;
    const auto held = [&gate, &started](const QString& sName) {
        return [&gate, &started, sName] {
            started.release();
            gate.acquire();
            return Picture(sName);
        };
    };
    int nHeld = 0;
    if (bFirstIsBeingRead) {
        loader.Request(&cell, held(QStringLiteral("first")));
        ++nHeld;
    } else {
        // Every worker reads another cell's picture, so the cell's first request waits.
        for (QWidget& other : others) {
            loader.Request(&other, held(QStringLiteral("other")));
            ++nHeld;
        }
        loader.Request(&cell, [] { return Picture(QStringLiteral("first")); });
    }
    QVERIFY(started.tryAcquire(nHeld, kHangMs));
    if (bCancelled)
        loader.Cancel(&cell);
    else
        loader.Request(&cell, [] { return Picture(QStringLiteral("second")); });
    gate.release(nHeld);
    QVERIFY(QTest::qWaitFor([&loader] { return loader.IsIdle(); }, kHangMs));
    delivered.removeAll(QStringLiteral("other: other"));
    QCOMPARE(delivered, bCancelled ? QStringList() : QStringList{QStringLiteral("cell: second")});
}

#include "LibraryTestSupport.h"

#include <QFile>

#include <algorithm>

#include "PhotoFixtures.h"

namespace LibraryTest {

bool WriteFile(const QString& sPath, const QByteArray& bytes)
{
    QFile file(sPath);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray ThermalPhoto() { return PhotoFixtures::FullPhoto(); }

bool WritePhotos(const QDir& dir, int nCount, int nFirst)
{
    const QByteArray photo = ThermalPhoto();
    for (int i = nFirst; i < nFirst + nCount; ++i) {
        if (!WriteFile(dir.filePath(QStringLiteral("photo%1.png").arg(i, 2, 10, QLatin1Char('0'))), photo))
            return false;
    }
    return true;
}

QFutureWatcherBase* ScanWatcher(const QObject& view)
{
    return view.findChild<QFutureWatcherBase*>(QStringLiteral("folderScan"));
}

bool WorkRuns(const QObject& view)
{
    const QList<QFutureWatcherBase*> watchers = view.findChildren<QFutureWatcherBase*>();
    return std::any_of(watchers.cbegin(), watchers.cend(),
                       [](const QFutureWatcherBase* pWatcher) { return !pWatcher->isFinished(); });
}

int MostCells(const QListWidget* pGrid)
{
    const QSize cell = pGrid->item(0)->sizeHint();
    const int nSpacing = pGrid->spacing();
    const int nColumns = (pGrid->viewport()->width() - nSpacing) / (cell.width() + nSpacing);
    const int nLines = 2 * pGrid->viewport()->height() / (cell.height() + nSpacing) + 2;
    return nColumns * nLines;
}

} // namespace LibraryTest

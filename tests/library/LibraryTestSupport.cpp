#include "LibraryTestSupport.h"

#include <QFile>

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

} // namespace LibraryTest

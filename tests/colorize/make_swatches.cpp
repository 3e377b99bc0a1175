// Writes the ten palette pictures of the isotherm ruler from the cameras' palette tables:
//   corvale_make_swatches <resources/image/group folder>
// Each picture is a vertical strip, the hottest entry at the top, one row per table entry.

#include "ColorizeTable.h"
#include "QRulerWidget.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QTextStream>

#include <algorithm>

namespace {

constexpr int kSwatchWidth = 16;
const QString kGroupPrefix = QStringLiteral(":/group/image/group/");

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream err(stderr);
    const QStringList listArgs = app.arguments();
    if (listArgs.size() != 2) {
        err << "usage: corvale_make_swatches <resources/image/group folder>\n";
        return 2;
    }
    const QDir groupDir(listArgs.at(1));
    for (int nId = 0; nId < ColorizeTable::kPaletteCount; ++nId) {
        const QVector<QRgb> palette = ColorizePalette(nId);
        const QString sResource = QRulerWidget::ColorizePicturePath(nId);
        if (palette.size() != ColorizeTable::kEntryCount || !sResource.startsWith(kGroupPrefix)) {
            err << "palette " << nId << " has no table or no picture name\n";
            return 1;
        }
        QImage image(kSwatchWidth, ColorizeTable::kEntryCount, QImage::Format_ARGB32);
        for (int y = 0; y < image.height(); ++y) {
            const QRgb rgb = palette.at(ColorizeTable::kEntryCount - 1 - y);
            auto* pLine = reinterpret_cast<QRgb*>(image.scanLine(y));
            std::fill(pLine, pLine + kSwatchWidth, rgb);
        }
        const QString sPath = groupDir.filePath(sResource.mid(kGroupPrefix.size()));
        if (!QDir().mkpath(QFileInfo(sPath).absolutePath()) || !image.save(sPath, "PNG")) {
            err << "cannot write " << sPath << "\n";
            return 1;
        }
    }
    return 0;
}

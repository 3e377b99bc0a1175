// libFuzzer target for the photo data reader of the reports. The input is read as a photo file (and its
// shapes measured), and split at its first zero byte into the ItemJson and DataJson texts a report stores,
// measured over a fixed plane. Every area must hold at most one temperature per plane pixel, and its
// statistics must be those of its temperatures.
#include "PhotoDataAnalysis.h"
#include "PublicDefsData.h"
#include "FuzzSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

using FuzzSupport::Require;

namespace {

QString g_sPhotoPath;
QByteArray g_plane;

void CheckAreas(const QMap<QString, PhotoAreaInfo>& areas)
{
    Require(areas.size() <= PhotoDataAnalysis::kMaxAreas);
    for (const PhotoAreaInfo& area : areas) {
        const QVector<float>& temps = area.temps;
        Require(temps.size() <= ThermalPhotoFile::kTempDataSize / 2);
        if (temps.isEmpty()) {
            Require(area.maxTemp == 0.0f && area.minTemp == 0.0f && area.avgTemp == 0.0f);
            continue;
        }
        Require(area.maxTemp == *std::max_element(temps.begin(), temps.end()));
        Require(area.minTemp == *std::min_element(temps.begin(), temps.end()));
        Require(std::isfinite(area.avgTemp));
        Require(area.avgTemp >= area.minTemp && area.avgTemp <= area.maxTemp);
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* pArgc, char*** pArgv)
{
    FuzzSupport::StartQt(pArgc, pArgv);
    g_sPhotoPath = QDir::temp().filePath(QStringLiteral("corvale-photoreader-fuzz-%1.png")
                                             .arg(QCoreApplication::applicationPid()));
    std::atexit([] { QFile::remove(g_sPhotoPath); });
    g_plane = QByteArray(ThermalPhotoFile::kTempDataSize, '\0');
    for (int n = 0; n < g_plane.size(); n += 2) {
        g_plane[n] = static_cast<char>(n & 0xFF);
        g_plane[n + 1] = static_cast<char>(0x48 + (n >> 13));
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    if (nSize > 4 * 1024 * 1024)
        return 0;
    const QByteArray input(reinterpret_cast<const char*>(pData), static_cast<int>(nSize));
    g_nTemperatureUnitId = static_cast<int>(nSize % 3);

    PhotoDataAnalysis reader;
    {
        QFile file(g_sPhotoPath);
        Require(file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(input) == input.size());
    }
    QImage image;
    QString sItemJson, sDataJson;
    PhotoParamInfo info;
    if (reader.analysisPhotoData(g_sPhotoPath, image, sItemJson, sDataJson, info)) {
        Require(reader.getTempData() != nullptr);
        reader.analysisItemJson(sItemJson);
        CheckAreas(reader.getAreaMap());
    }

    const int nSplit = input.indexOf('\0');
    const QString sStoredItems = QString::fromUtf8(nSplit < 0 ? input : input.left(nSplit));
    const QString sStoredData = nSplit < 0 ? QString() : QString::fromUtf8(input.mid(nSplit + 1));
    reader.analysisPhotoDataByJson(sStoredItems, sStoredData, reinterpret_cast<const uint8_t*>(g_plane.constData()),
                                   info);
    CheckAreas(reader.getAreaMap());
    return 0;
}

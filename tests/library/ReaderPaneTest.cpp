/*
 * Checks that two ways of measuring a saved photo agree. A live pane is given a picture, shapes
 * and a temperature plane, and its data is saved as a photo. A second pane then loads that file
 * and reports each shape's maximum, minimum and average by signal, while PhotoDataAnalysis reads
 * the same file directly. The results are matched by shape key and compared as text, both under
 * the unit held in the global g_nTemperatureUnitId.
 */
#include "ReaderPaneTest.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include "PhotoDataAnalysis.h"
#include "PublicDefsData.h"
#include "QCameraGraphicsView.h"
#include "QVideoViewWidget.h"
#include "TestAppDir.h"
#include "ThermalPhotoFile.h"

using namespace PublicDefsData;

namespace {

// A plane with a gradient in both directions, so that every shape has its own maximum and minimum.
QByteArray GradientPlane()
{
    // The loops write 192 x 256 values of 2 bytes, 98304 bytes in all, so kTempDataSize must be no
    // smaller.
    QByteArray plane(ThermalPhotoFile::kTempDataSize, '\0');
    for (int nRow = 0; nRow < 192; ++nRow) {
        for (int nColumn = 0; nColumn < 256; ++nColumn) {
            const int n = nRow * 256 + nColumn;
            // Values run from 18600 to 18600 + 191 * 7 + 255 * 11 = 22742, which fits 16 bits. Row
            // 1, column 2 gives 18629 (0x48C5), stored low byte first: 0xC5 at offset 516, 0x48 at
            // 517.
            const int nRaw = 18600 + nRow * 7 + nColumn * 11;
            plane[2 * n] = static_cast<char>(nRaw & 0xFF);
            plane[2 * n + 1] = static_cast<char>(nRaw >> 8);
        }
    }
    return plane;
}

// Ids count per type, so the type is part of the key: P1, P2, L1, R1, R2, C3 and PO1. All shapes
// lie inside the 288 x 384 view the test sets, some at fractional positions.
const char* const kShapes = R"([
    {"type": "P", "id": 1, "x": 100, "y": 120},
    {"type": "P", "id": 2, "x": 250.5, "y": 17.75},
    {"type": "L", "id": 1, "x1": 20, "y1": 30, "x2": 200, "y2": 300},
    {"type": "R", "id": 1, "x": 30, "y": 45, "w": 60, "h": 30},
    {"type": "R", "id": 2, "x": 150.5, "y": 200.25, "w": 100, "h": 150},
    {"type": "C", "id": 3, "x": 150, "y": 200, "radius": 30},
    {"type": "PO", "id": 1, "points": [{"x": 40, "y": 60}, {"x": 150, "y": 80}, {"x": 90, "y": 250}]}
])";

QString Text(float fValue) { return QString::number(fValue, 'f', 1); }

} // namespace

void ReaderPaneTest::initTestCase()
{
    // Registered under its qualified name, as a queued delivery of a signal carrying this type
    // looks it up by name.
    qRegisterMetaType<WKItemShapeType>("PublicDefsData::WKItemShapeType");
}

void ReaderPaneTest::areasEqualPaneTemperatures_data()
{
    QTest::addColumn<int>("eDeviceType");
    QTest::addColumn<int>("nUnit");
    QTest::newRow("VX310, Celsius") << int(VX310) << 0;
    QTest::newRow("VX340 SE, Fahrenheit") << int(VX340SE) << 2;
    QTest::newRow("VX320C Duo, kelvin") << int(VX320CDuo) << 1;
}

void ReaderPaneTest::areasEqualPaneTemperatures()
{
    QFETCH(int, eDeviceType);
    QFETCH(int, nUnit);
    const TestAppDir appDir;
    QVERIFY(appDir.IsValid());
    QTemporaryDir files;
    g_nTemperatureUnitId = nUnit;

    // The live page's photo: the view's picture and shapes, the plane, the measurement parameters.
    QVideoViewWidget paneLive(0, true, true);
    QCameraGraphicsView* pLiveView = paneLive.GetCameraGraphicsView();
    pLiveView->SetViewSize(288, 384, 0, 0);
    QImage source(192, 256, QImage::Format_ARGB32);
    source.fill(Qt::darkRed);
    paneLive.SetCameraImage(source, source);
    pLiveView->SetDeviceType(eDeviceType);
    pLiveView->SetItemJson(kShapes);
    const QByteArray plane = GradientPlane();
    // The frame's plane, as the live pane hands it on with the picture shown.
    pLiveView->SetShownTempData(reinterpret_cast<const uint8_t*>(plane.constData()));
    pLiveView->SubmitTempData(reinterpret_cast<const uint8_t*>(plane.constData()), 3);
    QImage image, imageSrc;
    QString sItemJson;
    // GetPhotoData gets a bare pointer without a length, so the buffer must have its full size
    // beforehand.
    QByteArray written(ThermalPhotoFile::kTempDataSize, '\0');
    QVERIFY(pLiveView->GetPhotoData(image, imageSrc, reinterpret_cast<uint8_t*>(written.data()), sItemJson, false));
    // Neither the second pane nor the reader is handed these values; each starts with a fresh
    // PhotoParamInfo and has the saved file to go by.
    PhotoParamInfo params;
    params.correct_dist = 2.5f;
    params.correct_ems = 0.9f;
    params.correct_ta = 10.0f;
    const QString sPath = files.filePath("live.png");
    QCOMPARE(ThermalPhotoFile::SaveLivePhoto(sPath, image, imageSrc, sItemJson,
                                             reinterpret_cast<const uint8_t*>(written.constData()), params,
                                             eDeviceType),
             ThermalPhotoFile::SaveResult::Saved);

    // The offline pane shows it and measures its shapes.
    QVideoViewWidget pane(0, true, true);
    QMap<QString, QStringList> shown;
    // Connected before LoadPhoto so that no report is missed. A shape reported again overwrites
    // its entry, so the latest values count.
    connect(pane.GetCameraGraphicsView(), &QCameraGraphicsView::signal_setTempValue,
            [&shown](int nIndex, WKItemShapeType eKind, QString sMax, QString sMin, QString sAverage) {
                // Indexed by the enum's value, so the order must follow WKItemShapeType, and the
                // prefixes must match the reader's keys: index 3 with id 3 gives "C3".
                static const char* const prefixes[] = {"P", "L", "R", "C", "PO"};
                shown.insert(QStringLiteral("%1%2").arg(QLatin1String(prefixes[eKind])).arg(nIndex),
                             {sMax, sMin, sAverage});
            });
    PhotoParamInfo info;
    pane.LoadPhoto(sPath, "live.png", info);
    // Seven is the number of shapes in kShapes; the two must change together.
    QTRY_COMPARE_WITH_TIMEOUT(shown.size(), 7, 30000);

    // The reader, as the report editor calls it.
    PhotoDataAnalysis reader;
    QImage picture;
    QString sItems, sData;
    PhotoParamInfo readInfo;
    QVERIFY(reader.analysisPhotoData(sPath, picture, sItems, sData, readInfo));
    reader.analysisItemJson(sItems);
    const QMap<QString, PhotoAreaInfo> areas = reader.getAreaMap();
    // Both maps sort their keys, so equal lists mean the same shapes, and the lookups below cannot
    // fall back to an empty default.
    QCOMPARE(areas.keys(), shown.keys());
    for (auto it = areas.cbegin(); it != areas.cend(); ++it) {
        const QStringList expected = shown.value(it.key());
        QCOMPARE(QStringList({Text(it->maxTemp), Text(it->minTemp), Text(it->avgTemp)}), expected);
        QVERIFY(!it->temps.isEmpty());
    }
    g_nTemperatureUnitId = 0;
}

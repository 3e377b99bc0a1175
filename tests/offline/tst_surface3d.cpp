// The 3D temperature surface: its gradients, the surface filled from a plane in the displayed orientation,
// the camera presets and the dialog's view buttons, Escape and missing rendering context. The test command
// runs it on a virtual X display with OpenGL.
#include <QAbstractButton>
#include <QSignalSpy>
#include <QtTest>

#include <Q3DCamera>
#include <Q3DScene>
#include <Q3DSurface>
#include <Q3DTheme>
#include <QSurface3DSeries>
#include <QSurfaceDataProxy>
#include <QValue3DAxis>

#include <vector>

#include "OpenGLTestDisplay.h"
#include "PublicDefsData.h"
#include "Q3DAnalysisDialog.h"
#include "Q3DAnalysisGraph.h"
#include "Surface3DGradientTable.h"

using namespace QtDataVisualization;

namespace {

// 256 × 192, the size of one thermal plane. Turning the plane swaps the two sides but keeps the
// product, so the same count serves each orientation.
constexpr int kPlaneValues = 49152;

// Values that rise along the rows and the columns, so the orientation shows in the proxy.
std::vector<float> RampPlane(int nRowLength)
{
    std::vector<float> plane(kPlaneValues);
    // The integer division gives the row and the remainder the column. With rows of 192, index 967
    // is row 5, column 7, and holds 20.0 + 0.5 + 0.07 = 20.57. Nothing in the plane is below the
    // first value or above the last one, which the axis range checks rely on.
    for (int i = 0; i < kPlaneValues; ++i)
        plane[i] = 20.0f + float(i / nRowLength) * 0.1f + float(i % nRowLength) * 0.01f;
    return plane;
}

// A surface with its rendering context; null without one.
Q3DSurface* NewSurface()
{
    // Made without a parent, so the failing branch has to delete it. Callers pass the result
    // through CORVALE_REQUIRE_OPENGL before they touch it, because it may be null.
    auto* pSurface = new Q3DSurface;
    if (pSurface->hasContext())
        return pSurface;
    delete pSurface;
    return nullptr;
}

} // namespace

// Qt Test calls a slot named with _data first, then runs its partner once for each row added
// there. Every test builds its own surface or dialog, so no state passes from one to the next. The
// graph tests read their results back from the Q3DSurface they handed to Q3DAnalysisGraph; the two
// dialog tests work through widgets and key events and don't call NewSurface.
class Surface3DTest : public QObject
{
    Q_OBJECT

private slots:
    void gradientTable_data();
    void gradientTable();
    void surfaceFollowsRotation_data();
    void surfaceFollowsRotation();
    void flatPlaneGetsAYRange();
    void graphWithoutPlaneHasNoSeries();
    void gradientOfThePalette();
    void cameraPresets_data();
    void cameraPresets();
    void viewButtonsAreExclusive();
    void escapeClosesTheDialog();
};

void Surface3DTest::gradientTable_data()
{
    QTest::addColumn<int>("nPalette");
    QTest::addColumn<int>("nStops");
    QTest::addColumn<QColor>("hottest");
    QTest::newRow("white hot") << 0 << 2 << QColor("#ffffff");
    QTest::newRow("iron red") << 7 << 6 << QColor("#FCFDB1");
    QTest::newRow("medical") << 9 << 10 << QColor("#FFE3F1");
    // Ids on both sides of the known range must give the same five stops, ending in the same
    // colour.
    QTest::newRow("id 12: fallback") << 12 << 5 << QColor("#FF0101");
    QTest::newRow("id -1: fallback") << -1 << 5 << QColor("#FF0101");
}

void Surface3DTest::gradientTable()
{
    QFETCH(int, nPalette);
    QFETCH(int, nStops);
    QFETCH(QColor, hottest);
    const Surface3DGradientTable::Stops stops = Surface3DGradientTable::ForPalette(nPalette);
    QCOMPARE(stops.size(), nStops);
    // Stops are keyed by position, so the first and last keys show that the gradient covers the
    // whole range from 0 to 1, and the last value is the colour of the hottest end.
    QCOMPARE(stops.firstKey(), 0.0f);
    QCOMPARE(stops.lastKey(), 1.0f);
    QCOMPARE(stops.last(), hottest);
    // Counted after the lookup, so the table must still hold 10 entries when the id was 12 or -1.
    QCOMPARE(Surface3DGradientTable::Table().size(), 10);
}

void Surface3DTest::surfaceFollowsRotation_data()
{
    QTest::addColumn<int>("nRotate");
    QTest::addColumn<int>("nRows");
    QTest::addColumn<int>("nColumns");
    // Odd rotations swap the sides: 256 rows of 192 become 192 rows of 256.
    QTest::newRow("0") << 0 << 256 << 192;
    QTest::newRow("90") << 1 << 192 << 256;
    QTest::newRow("180") << 2 << 256 << 192;
    QTest::newRow("270") << 3 << 192 << 256;
}

void Surface3DTest::surfaceFollowsRotation()
{
    QFETCH(int, nRotate);
    QFETCH(int, nRows);
    QFETCH(int, nColumns);
    // The row length is that of the turned picture, since the graph expects the plane already in
    // the displayed orientation; nRotate tells it only how to cut the values into rows.
    std::vector<float> plane = RampPlane(nColumns);
    Q3DSurface* pSurface = NewSurface();
    CORVALE_REQUIRE_OPENGL(pSurface);
    Q3DAnalysisGraph graph(pSurface, 7, plane.data(), 2, nRotate);
    QCOMPARE(pSurface->seriesList().size(), 1);
    QSurface3DSeries* pSeries = pSurface->seriesList().first();
    QSurfaceDataProxy* pProxy = pSeries->dataProxy();
    QCOMPARE(pProxy->rowCount(), nRows);
    QCOMPARE(pProxy->columnCount(), nColumns);
    QCOMPARE(pProxy->rowCount() * pProxy->columnCount(), kPlaneValues);
    // Item c of row r stands at (c, value, r).
    const QSurfaceDataItem* pItem = pProxy->itemAt(5, 7);
    QCOMPARE(pItem->x(), 7.0f);
    QCOMPARE(pItem->z(), 5.0f);
    // Row and column differ on purpose. Item (5, 7) is 20.57 in both shapes, while swapped indexes
    // would give 20.75, and cutting a plane of 192 columns at 256 would give 21.95.
    QCOMPARE(pItem->y(), plane[5 * nColumns + 7]);
    QCOMPARE(pSurface->axisX()->max(), float(nColumns - 1));
    QCOMPARE(pSurface->axisZ()->max(), float(nRows - 1));
    QVERIFY(pSurface->axisZ()->reversed());
    // The ramp's first and last values are its extremes, so the axis must span exactly the data.
    QCOMPARE(pSurface->axisY()->min(), plane.front());
    QCOMPARE(pSurface->axisY()->max(), plane.back());
    QCOMPARE(pSurface->axisY()->title(), QStringLiteral("℉"));
    QCOMPARE(pSurface->axisY()->labelFormat(), QStringLiteral("%.1f"));
    QCOMPARE(pSurface->axisX()->labelFormat(), QStringLiteral("%d"));
    QCOMPARE(pSurface->axisX()->title(), QStringLiteral("X"));
    QCOMPARE(pSurface->axisZ()->title(), QStringLiteral("Y"));
    QCOMPARE(pSeries->drawMode(), QSurface3DSeries::DrawSurface);
    // The @ tags take the label format of their axis, so the value 20.57 reads as 20.6 in the item
    // label.
    QCOMPARE(pSeries->itemLabelFormat(), QStringLiteral("(@xLabel, @zLabel): @yLabel"));
}

void Surface3DTest::flatPlaneGetsAYRange()
{
    // The lowest and highest values are equal here, so a range taken straight from the data would
    // have no height. The axis must leave room on both sides of 25.
    std::vector<float> plane(kPlaneValues, 25.0f);
    Q3DSurface* pSurface = NewSurface();
    CORVALE_REQUIRE_OPENGL(pSurface);
    Q3DAnalysisGraph graph(pSurface, 0, plane.data(), 0, 0);
    QVERIFY(pSurface->axisY()->min() < 25.0f);
    QVERIFY(pSurface->axisY()->max() > 25.0f);
}

void Surface3DTest::graphWithoutPlaneHasNoSeries()
{
    Q3DSurface* pSurface = NewSurface();
    CORVALE_REQUIRE_OPENGL(pSurface);
    Q3DAnalysisGraph graph(pSurface, 7, nullptr, 0, 0);
    QVERIFY(pSurface->seriesList().isEmpty());
}

void Surface3DTest::gradientOfThePalette()
{
    std::vector<float> plane = RampPlane(192);
    Q3DSurface* pSurface = NewSurface();
    CORVALE_REQUIRE_OPENGL(pSurface);
    Q3DAnalysisGraph graph(pSurface, 7, plane.data(), 0, 0);
    QSurface3DSeries* pSeries = pSurface->seriesList().first();
    // A range gradient colours a point by its place on the Y axis, so colour stands for
    // temperature.
    QCOMPARE(pSeries->colorStyle(), Q3DTheme::ColorStyleRangeGradient);
    const QGradientStops stops = pSeries->baseGradient().stops();
    // Palette 7 has the same six stops and the same last colour in the gradientTable rows; here
    // they must arrive in the series.
    QCOMPARE(stops.size(), 6);
    QCOMPARE(stops.first().second, QColor("#000027"));
    QCOMPARE(stops.last().second, QColor("#FCFDB1"));
    QCOMPARE(pSurface->activeTheme()->windowColor(), QColor("#000000"));
    QCOMPARE(pSurface->activeTheme()->labelTextColor(), QColor("#FFFFFF"));
    QVERIFY(!pSurface->activeTheme()->isLabelBorderEnabled());
}

void Surface3DTest::cameraPresets_data()
{
    QTest::addColumn<int>("nView");
    QTest::addColumn<int>("ePreset");
    // The presets are stored as int, so the column needs no metatype for the camera's enum.
    QTest::newRow("3D") << 0 << int(Q3DCamera::CameraPresetIsometricLeft);
    QTest::newRow("top") << 1 << int(Q3DCamera::CameraPresetDirectlyAbove);
    QTest::newRow("left") << 2 << int(Q3DCamera::CameraPresetLeft);
    QTest::newRow("right") << 3 << int(Q3DCamera::CameraPresetRight);
    QTest::newRow("front") << 4 << int(Q3DCamera::CameraPresetFront);
}

void Surface3DTest::cameraPresets()
{
    QFETCH(int, nView);
    QFETCH(int, ePreset);
    std::vector<float> plane = RampPlane(192);
    Q3DSurface* pSurface = NewSurface();
    CORVALE_REQUIRE_OPENGL(pSurface);
    Q3DAnalysisGraph graph(pSurface, 1, plane.data(), 0, 0);
    Q3DCamera* pCamera = pSurface->scene()->activeCamera();
    // Moved away from 90 first, so that the zoom found below can only come from SetCameraView.
    pCamera->setZoomLevel(150.0f);
    graph.SetCameraView(nView);
    QCOMPARE(int(pCamera->cameraPreset()), ePreset);
    QCOMPARE(pCamera->zoomLevel(), 90.0f);
    // Any other view changes nothing.
    graph.SetCameraView(7);
    QCOMPARE(int(pCamera->cameraPreset()), ePreset);
}

void Surface3DTest::viewButtonsAreExclusive()
{
    Q3DAnalysisDialog dialog(nullptr);
    QVERIFY(dialog.windowFlags().testFlag(Qt::FramelessWindowHint));
    auto* p3D = dialog.findChild<QAbstractButton*>(QStringLiteral("btn3DToView"));
    auto* pLeft = dialog.findChild<QAbstractButton*>(QStringLiteral("btnLeftToView"));
    QCOMPARE(dialog.CheckedViewButton(), p3D);
    // An icon's cache key identifies its content, so a changed key shows a swap without comparing
    // pixels. It has to be read before the click.
    const qint64 nBright3D = p3D->icon().cacheKey();
    pLeft->click();
    QCOMPARE(dialog.CheckedViewButton(), pLeft);
    QVERIFY(!p3D->isChecked());
    // The icons were swapped: the 3D button now shows another (its dimmed) icon.
    QVERIFY(p3D->icon().cacheKey() != nBright3D);
    // Clicking the checked button again must not uncheck it, or no view would be selected.
    pLeft->click();
    QCOMPARE(dialog.CheckedViewButton(), pLeft);
}

void Surface3DTest::escapeClosesTheDialog()
{
    Q3DAnalysisDialog dialog(nullptr);
    std::vector<float> plane = RampPlane(192);
    dialog.show();
    dialog.SetSurfaceData(7, plane.data(), 0, 0);
    // The spy must exist before the key press: QTest::keyClick delivers the event directly, and
    // finished is emitted during that call.
    QSignalSpy spyFinished(&dialog, &QDialog::finished);
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QVERIFY(!spyFinished.isEmpty());
    QVERIFY(!dialog.isVisible());
}

CORVALE_OPENGL_TEST_MAIN(Surface3DTest)
#include "tst_surface3d.moc"

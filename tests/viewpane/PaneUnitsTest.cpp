/*
 * Table-driven checks of the pane's arithmetic with no widget on screen. The _data slot of a test
 * fills a table, and Qt Test runs the slot of the same name once per row, fetching the columns by
 * name and type. The pacer and the recording steps keep state between calls, so their rows hold
 * whole sequences of times; the geometry and readout rows are independent single calls.
 */
#include "PaneUnitsTest.h"

#include <QtTest>

#include <memory>

#include "CorrectTemp.h"
#include "CursorReadout.h"
#include "DrawToolGeometry.h"
#include "LiveFramePacer.h"
#include "PaneTestSupport.h"
#include "PublicDefsData.h"
#include "RecordTimeSteps.h"
#include "TempPixelRule.h"

using namespace PublicDefsData;

namespace {
// One letter per frame: '-' picture only, 'R' whole-plane request (and cursor reading), 'S' shape submission,
// 'B' both.
QString Codes(int eDeviceType, const QList<int>& vTimes)
{
    // The pacer carries its state from one time to the next, so the order of vTimes matters.
    LiveFramePacer pacer(0);
    QString sCodes;
    for (int nTime : vTimes) {
        const LiveFramePacer::Step step = pacer.Next(eDeviceType, nTime);
        // The cursor is read from the frame that also goes out as a whole plane. A mismatch
        // returns a sentence in place of the letters, so the comparison fails and names the time.
        if (step.bReadCursor != step.bRequestWholePlane)
            return QStringLiteral("cursor reading apart from the request at %1").arg(nTime);
        sCodes += step.bSubmitShapes ? (step.bRequestWholePlane ? 'B' : 'S') : (step.bRequestWholePlane ? 'R' : '-');
    }
    return sCodes;
}

const QSizeF kScene(288, 384);

QPolygonF Polygon(std::initializer_list<QPointF> vPoints) { return QPolygonF(QVector<QPointF>(vPoints)); }
} // namespace

void PaneUnitsTest::pacer_data()
{
    QTest::addColumn<int>("eDeviceType");
    QTest::addColumn<QList<int>>("vTimes");
    QTest::addColumn<QString>("sCodes");
    QTest::newRow("first frame asks for the whole plane") << int(VX310) << QList<int>{40, 80, 120} << "R--";
    // 1200 ms after the start the second is over, so the first frame does both jobs. A request is
    // due again on the frame right after a submission, at 1240, and 1280 has nothing to do.
    QTest::newRow("first frame after a second goes to both") << int(VX310) << QList<int>{1200, 1240, 1280}
                                                             << "BR-";
    // The second counts from the last submission: 1999 is 999 ms after it and carries just the
    // request, 2000 is exactly 1000 ms after it and submits again.
    QTest::newRow("exactly one second apart") << int(VX310) << QList<int>{1000, 1999, 2000, 2040} << "BRSR";
    // With frames 1500 ms apart, the request owed from the previous submission and the next
    // submission fall on the same frame.
    QTest::newRow("slow frames go to both every time") << int(VX340SE) << QList<int>{1500, 3000, 4500} << "BBB";
    QTest::newRow("VX320CDuo paced like the landscape models") << int(VX320CDuo) << QList<int>{40, 1040, 1080}
                                                               << "RSR";
    QTest::newRow("VX340 offers every frame") << int(VX340) << QList<int>{40, 80, 120} << "BBB";
    QTest::newRow("VX350 offers every frame") << int(VX350) << QList<int>{1, 2} << "BB";
}

void PaneUnitsTest::pacer()
{
    QFETCH(int, eDeviceType);
    QFETCH(QList<int>, vTimes);
    QFETCH(QString, sCodes);
    QCOMPARE(Codes(eDeviceType, vTimes), sCodes);
}

void PaneUnitsTest::pacerAtTwentyFiveFramesPerSecond()
{
    QList<int> vTimes;
    for (int n = 1; n <= 125; ++n)
        vTimes << n * 40;
    const QString sCodes = Codes(VX310, vTimes);
    // Frame n arrives at 40 n ms: submissions at 1000, 2000, ... and the request on the frame after each.
    for (int n = 0; n < sCodes.size(); ++n) {
        const int nTime = vTimes.at(n);
        // 1000 is a multiple of 40, so the pattern is S, R and 23 dashes, then S again with no
        // drift.
        const QChar cExpected = nTime % 1000 == 0 ? 'S' : (n == 0 || nTime % 1000 == 40) ? 'R' : '-';
        QCOMPARE(sCodes.at(n), cExpected);
    }
}

void PaneUnitsTest::rectFromCorners_data()
{
    QTest::addColumn<QPoint>("press");
    QTest::addColumn<QPoint>("release");
    QTest::addColumn<QRectF>("rect");
    // Both corner pixels belong to the rectangle: from 10 to 50 is 50 - 10 + 1 = 41 pixels,
    // whichever corner was pressed first.
    QTest::newRow("release left and above") << QPoint(50, 60) << QPoint(10, 20) << QRectF(10, 20, 41, 41);
    QTest::newRow("release right and above") << QPoint(50, 60) << QPoint(90, 20) << QRectF(50, 20, 41, 41);
    QTest::newRow("release left and below") << QPoint(50, 60) << QPoint(10, 100) << QRectF(10, 60, 41, 41);
    QTest::newRow("release right and below") << QPoint(50, 60) << QPoint(51, 61) << QRectF(50, 60, 2, 2);
    // Sharing a row or a column with the press gives a null rectangle, which stands for no shape,
    // and not one a single pixel thick.
    QTest::newRow("level with the press") << QPoint(50, 60) << QPoint(90, 60) << QRectF();
    QTest::newRow("straight above the press") << QPoint(50, 60) << QPoint(50, 10) << QRectF();
    QTest::newRow("on the press") << QPoint(50, 60) << QPoint(50, 60) << QRectF();
}

void PaneUnitsTest::rectFromCorners()
{
    QFETCH(QPoint, press);
    QFETCH(QPoint, release);
    QFETCH(QRectF, rect);
    QCOMPARE(DrawToolGeometry::RectFromCorners(press, release), rect);
}

void PaneUnitsTest::fitRect_data()
{
    QTest::addColumn<QRectF>("rect");
    QTest::addColumn<QRectF>("preview");
    QTest::addColumn<QRectF>("finished");
    QTest::newRow("inside") << QRectF(10, 10, 50, 50) << QRectF(10, 10, 50, 50) << QRectF(10, 10, 50, 50);
    QTest::newRow("ending on the edge") << QRectF(200, 300, 88, 84) << QRectF(200, 300, 88, 84)
                                        << QRectF(200, 300, 88, 84);
    // The scene ends at 288 and 384. The preview is cut there, 288 - 200 = 88 and 384 - 300 = 84,
    // while the finished shape loses one more pixel on a side that had to be cut; the row above,
    // which ends on the edge, keeps its 88 x 84.
    QTest::newRow("reaching past both edges") << QRectF(200, 300, 100, 100) << QRectF(200, 300, 88, 84)
                                              << QRectF(200, 300, 87, 83);
    // Cutting moves the left and top to 0 and leaves the right and bottom where they were: -10 +
    // 30 = 20 wide and -5 + 20 = 15 high.
    QTest::newRow("starting left of and above the scene") << QRectF(-10, -5, 30, 20) << QRectF(0, 0, 20, 15)
                                                          << QRectF(0, 0, 20, 15);
}

void PaneUnitsTest::fitRect()
{
    QFETCH(QRectF, rect);
    QFETCH(QRectF, preview);
    QFETCH(QRectF, finished);
    QCOMPARE(DrawToolGeometry::FitPreviewRect(rect, kScene), preview);
    QCOMPARE(DrawToolGeometry::FitFinishedRect(rect, kScene), finished);
}

void PaneUnitsTest::radius_data()
{
    QTest::addColumn<QPoint>("centre");
    QTest::addColumn<QPoint>("current");
    QTest::addColumn<int>("nPreview");
    QTest::addColumn<int>("nFinished");
    QTest::newRow("whole part of the distance") << QPoint(100, 100) << QPoint(103, 104) << 5 << 5;
    QTest::newRow("under 1.5 pixels") << QPoint(100, 100) << QPoint(101, 101) << 1 << 1;
    QTest::newRow("limited by the left edge") << QPoint(10, 100) << QPoint(60, 100) << 10 << 10;
    QTest::newRow("limited by the top edge") << QPoint(100, 7) << QPoint(100, 60) << 7 << 7;
    // 288 - 280 leaves 8 for the preview; the finished circle must stay one pixel clear of the
    // right and bottom edges, so 7.
    QTest::newRow("right edge, one less when finished") << QPoint(280, 100) << QPoint(200, 100) << 8 << 7;
    QTest::newRow("bottom edge, one less when finished") << QPoint(100, 380) << QPoint(100, 300) << 4 << 3;
    QTest::newRow("centre on the left edge") << QPoint(0, 100) << QPoint(50, 100) << 0 << 0;
    // 288 - 287 leaves 1, and one less when finished is 0, so a circle can be previewed here and
    // yet not be made.
    QTest::newRow("centre on the last column") << QPoint(287, 100) << QPoint(200, 100) << 1 << 0;
}

void PaneUnitsTest::radius()
{
    QFETCH(QPoint, centre);
    QFETCH(QPoint, current);
    QFETCH(int, nPreview);
    QFETCH(int, nFinished);
    QCOMPARE(DrawToolGeometry::PreviewRadius(centre, current, kScene), nPreview);
    QCOMPARE(DrawToolGeometry::FinishedRadius(centre, current, kScene), nFinished);
}

void PaneUnitsTest::polygonAcceptance_data()
{
    QTest::addColumn<QPolygonF>("polygon");
    QTest::addColumn<bool>("bHasInnerPixel");
    QTest::addColumn<bool>("bAccepted");
    QTest::newRow("triangle") << Polygon({{10, 10}, {40, 10}, {25, 40}}) << true << true;
    QTest::newRow("two vertices") << Polygon({{10, 10}, {40, 40}}) << false << false;
    QTest::newRow("three in a row") << Polygon({{10, 10}, {20, 10}, {30, 10}}) << false << false;
    QTest::newRow("three in a column") << Polygon({{10, 10}, {10, 20}, {10, 30}}) << false << false;
    // This triangle has an area, but it lies between 0 and 1 on both axes and so contains no point
    // with whole coordinates.
    QTest::newRow("sliver between whole pixels") << Polygon({{0.1, 0.1}, {0.9, 0.1}, {0.5, 0.9}}) << false
                                                 << false;
    QTest::newRow("ten vertices") << Polygon({{10, 10}, {30, 5}, {50, 10}, {60, 30}, {55, 50}, {40, 60}, {25, 58},
                                                {12, 50}, {5, 35}, {6, 20}})
                                  << true << true;
}

void PaneUnitsTest::polygonAcceptance()
{
    QFETCH(QPolygonF, polygon);
    QFETCH(bool, bHasInnerPixel);
    QFETCH(bool, bAccepted);
    QCOMPARE(DrawToolGeometry::HasInnerPixel(polygon), bHasInnerPixel);
    QCOMPARE(DrawToolGeometry::IsPolygonAcceptable(polygon), bAccepted);
}

void PaneUnitsTest::gridPoint_data()
{
    QTest::addColumn<QPoint>("pos");
    QTest::addColumn<QSizeF>("scene");
    QTest::addColumn<int>("eDeviceType");
    QTest::addColumn<int>("nRotate");
    QTest::addColumn<QPoint>("grid");
    QTest::addColumn<float>("fScale");
    QTest::newRow("upright, top left") << QPoint(0, 0) << QSizeF(288, 384) << int(VX310) << 0 << QPoint(0, 0)
                                       << 1.5f;
    // The scale is 288 / 192 = 1.5, so 150 / 1.5 = 100 and 3 / 1.5 = 2.
    QTest::newRow("upright, inside") << QPoint(150, 3) << QSizeF(288, 384) << int(VX310) << 0 << QPoint(100, 2)
                                     << 1.5f;
    // 287 / 1.5 = 191.3 and 383 / 1.5 = 255.3: the fraction is dropped and the last scene pixel
    // stays on the last grid pixel.
    QTest::newRow("upright, bottom right") << QPoint(287, 383) << QSizeF(288, 384) << int(VX310) << 0
                                           << QPoint(191, 255) << 1.5f;
    // 400 / 1.5 = 266 is pulled back to column 191 and the negative row to 0.
    QTest::newRow("upright, clamped") << QPoint(400, -5) << QSizeF(288, 384) << int(VX310) << 0 << QPoint(191, 0)
                                      << 1.5f;
    QTest::newRow("quarter turn, bottom right") << QPoint(383, 287) << QSizeF(384, 288) << int(VX310) << 1
                                                << QPoint(255, 191) << 1.5f;
    // 576 / 192 = 3, which is also written to the scale the caller passed in.
    QTest::newRow("zoomed scene") << QPoint(300, 600) << QSizeF(576, 768) << int(VX340SE) << 2 << QPoint(100, 200)
                                  << 3.0f;
    // The two axes differ: 384 / 192 = 2 across gives 50, 256 / 256 = 1 down gives 100. The
    // caller's scale stays at the 1.5 it held before.
    QTest::newRow("portrait scales each axis") << QPoint(100, 100) << QSizeF(384, 256) << int(VX340) << 0
                                               << QPoint(50, 100) << 1.5f;
    QTest::newRow("portrait clamped to its own grid") << QPoint(1000, 1000) << QSizeF(384, 512) << int(VX350) << 1
                                                      << QPoint(191, 255) << 1.5f;
    // Degenerate scenes (before the first picture): no pixel, the scale left alone. A tiny scene must not push the
    // column out of range.
    const QPoint none(-1, -1);
    QTest::newRow("empty scene") << QPoint(10, 10) << QSizeF(0, 0) << int(VX310) << 0 << none << 1.5f;
    QTest::newRow("scene 0 wide") << QPoint(10, 10) << QSizeF(0, 384) << int(VX310) << 0 << none << 1.5f;
    QTest::newRow("scene 0 high") << QPoint(10, 10) << QSizeF(288, 0) << int(VX310) << 0 << none << 1.5f;
    QTest::newRow("portrait, empty scene") << QPoint(10, 10) << QSizeF(0, 0) << int(VX340) << 0 << none << 1.5f;
    QTest::newRow("portrait, scene 0 high") << QPoint(10, 10) << QSizeF(384, 0) << int(VX340) << 0 << none << 1.5f;
    // 2000000000 divided by a scale of about 5e-9 is far beyond the range of int, so the quotient
    // has to be limited before it becomes a column.
    QTest::newRow("tiny scene, far cursor") << QPoint(2000000000, -2000000000) << QSizeF(1e-6, 1e-6) << int(VX310)
                                            << 0 << QPoint(191, 0) << static_cast<float>(1e-6) / 192.0f;
}

void PaneUnitsTest::gridPoint()
{
    QFETCH(QPoint, pos);
    QFETCH(QSizeF, scene);
    QFETCH(int, eDeviceType);
    QFETCH(int, nRotate);
    QFETCH(QPoint, grid);
    QFETCH(float, fScale);
    const bool bQuarter = nRotate == 1 || nRotate == 3;
    float fScaleOut = 1.5f; // left alone by the portrait form
    const std::optional<QPoint> shown = CursorReadout::GridPoint(
        pos, scene, eDeviceType, bQuarter ? 256.0f : 192.0f, bQuarter ? 256 : 192, bQuarter ? 192 : 256, &fScaleOut);
    QCOMPARE(shown.value_or(QPoint(-1, -1)), grid);
    QCOMPARE(fScaleOut, fScale);
}

void PaneUnitsTest::mapToFramePoint_data()
{
    QTest::addColumn<QPoint>("shown");
    QTest::addColumn<int>("nFrameRotate");
    QTest::addColumn<int>("nRotate");
    QTest::addColumn<int>("nMirror");
    QTest::addColumn<int>("eDeviceType");
    QTest::addColumn<QPoint>("frame");
    // With the frame turned 1, shown (x, y) is frame column 255 - y and row x.
    QTest::newRow("top left, frame turned 1") << QPoint(0, 0) << 1 << 0 << 0 << int(VX310) << QPoint(255, 0);
    // The turn gives (255, 0) first; mirroring both axes then gives (255 - 255, 191 - 0).
    QTest::newRow("top left, frame turned 1, both mirrors") << QPoint(0, 0) << 1 << 0 << 3 << int(VX310)
                                                            << QPoint(0, 191);
    // Turned 3, shown (x, y) is column y and row 191 - x: 20 and 191 - 10 = 181. An unturned frame
    // in a view turned 1, the next row, comes out the same.
    QTest::newRow("frame turned 3") << QPoint(10, 20) << 3 << 0 << 0 << int(VX310) << QPoint(20, 181);
    QTest::newRow("unturned frame, view turned 1") << QPoint(10, 20) << 0 << 1 << 0 << int(VX310)
                                                   << QPoint(20, 181);
    QTest::newRow("unturned portrait, view turned 1") << QPoint(10, 20) << 0 << 1 << 0 << int(VX340)
                                                      << QPoint(20, 245);
    QTest::newRow("view turned as the frame") << QPoint(10, 20) << 1 << 1 << 0 << int(VX310) << QPoint(10, 20);
    QTest::newRow("view 2, frame 0") << QPoint(10, 20) << 0 << 2 << 0 << int(VX310) << QPoint(245, 171);
    QTest::newRow("view 2, portrait") << QPoint(10, 20) << 0 << 2 << 0 << int(VX350) << QPoint(181, 235);
    QTest::newRow("view 3, portrait") << QPoint(10, 20) << 0 << 3 << 0 << int(VX340) << QPoint(171, 10);
    // In the upright landscape view the left-right mirror flips the row, 191 - 20 = 171. In the
    // turned view and for the portrait model it flips the column instead.
    QTest::newRow("left-right mirror, upright view") << QPoint(10, 20) << 0 << 0 << 1 << int(VX310)
                                                     << QPoint(10, 171);
    QTest::newRow("top-bottom mirror, upright view") << QPoint(10, 20) << 0 << 0 << 2 << int(VX310)
                                                     << QPoint(245, 20);
    QTest::newRow("left-right mirror, turned view") << QPoint(10, 20) << 1 << 1 << 1 << int(VX310)
                                                    << QPoint(245, 20);
    QTest::newRow("left-right mirror, portrait") << QPoint(10, 20) << 0 << 0 << 1 << int(VX340) << QPoint(181, 20);
    QTest::newRow("unknown frame code") << QPoint(10, 20) << 2 << 0 << 0 << int(VX310) << QPoint(10, 20);
}

void PaneUnitsTest::mapToFramePoint()
{
    QFETCH(QPoint, shown);
    QFETCH(int, nFrameRotate);
    QFETCH(int, nRotate);
    QFETCH(int, nMirror);
    QFETCH(int, eDeviceType);
    QFETCH(QPoint, frame);
    QCOMPARE(CursorReadout::MapToFramePoint(shown, nFrameRotate, nRotate, nMirror, eDeviceType), frame);
}

void PaneUnitsTest::insidePlane_data()
{
    QTest::addColumn<QPoint>("frame");
    QTest::addColumn<int>("eDeviceType");
    QTest::addColumn<bool>("bInside");
    QTest::newRow("landscape corner") << QPoint(255, 191) << int(VX310) << true;
    QTest::newRow("landscape past the last column") << QPoint(256, 0) << int(VX310) << false;
    QTest::newRow("landscape past the last row") << QPoint(0, 192) << int(VX310) << false;
    QTest::newRow("negative") << QPoint(-1, 0) << int(VX310) << false;
    QTest::newRow("portrait corner") << QPoint(191, 255) << int(VX340) << true;
    QTest::newRow("portrait past the last column") << QPoint(192, 0) << int(VX350) << false;
}

void PaneUnitsTest::insidePlane()
{
    QFETCH(QPoint, frame);
    QFETCH(int, eDeviceType);
    QFETCH(bool, bInside);
    QCOMPARE(CursorReadout::IsInsidePlane(frame, eDeviceType), bInside);
}

void PaneUnitsTest::pointTempValue_data()
{
    QTest::addColumn<int>("eDeviceType");
    QTest::addColumn<int>("nUnit");
    QTest::addColumn<bool>("bWithCorrection");
    QTest::addColumn<uint16_t>("nRaw");
    QTest::addColumn<float>("fExpected");
    // 19402 / 64 - 273.15 = 30.00625
    QTest::newRow("VX310 without correction reads uncorrected")
        << int(VX310) << 0 << false << uint16_t(19402) << 30.00625f;
    QTest::newRow("VX310 with a correction not loaded") << int(VX310) << 0 << true << uint16_t(19402) << 30.00625f;
    // 19402 / 64 = 303.15625 K, with nothing subtracted.
    QTest::newRow("kelvin") << int(VX310Max) << 1 << false << uint16_t(19402) << 303.15625f;
    // 30.00625 x 1.8 + 32 = 86.01125.
    QTest::newRow("fahrenheit") << int(VX340SE) << 2 << false << uint16_t(19402) << 86.01125f;
    QTest::newRow("VX340 in tenths of a kelvin") << int(VX340) << 0 << false << uint16_t(3032) << 30.05f;
    QTest::newRow("VX320CDuo offset by 50") << int(VX320CDuo) << 0 << false << uint16_t(5120) << 30.0f;
    // An unknown model gives 0 C, which is still converted to the unit asked for: 273.15 K.
    QTest::newRow("unknown device reads 0 C") << 42 << 1 << false << uint16_t(19402) << 273.15f;
    QTest::newRow("unknown unit reads 0") << int(VX310) << 7 << false << uint16_t(19402) << 0.0f;
}

void PaneUnitsTest::pointTempValue()
{
    QFETCH(int, eDeviceType);
    QFETCH(int, nUnit);
    QFETCH(bool, bWithCorrection);
    QFETCH(uint16_t, nRaw);
    QFETCH(float, fExpected);
    const std::unique_ptr<uint8_t[]> plane(PaneTest::NewPlane(0));
    const QPoint ptFrame(17, 9);
    const int nColumns = TempPlane::IsPortrait(eDeviceType) ? 192 : 256;
    // The rest of the plane is zero, so a wrong index shows up as a wrong temperature. The row
    // length decides the index: (17, 9) is 9 * 256 + 17 = 2321 in a landscape plane and 9 * 192 +
    // 17 = 1745 in a portrait one.
    PaneTest::SetRaw(plane.get(), ptFrame.y() * nColumns + ptFrame.x(), nRaw);
    // Holds no loaded correction, which must read the same as passing none.
    CorrectTemp correct;
    const float fValue = CursorReadout::PointTempValue(plane.get(), ptFrame, eDeviceType,
                                                       bWithCorrection ? &correct : nullptr, nUnit);
    QVERIFY2(qAbs(fValue - fExpected) < 1e-3f, qPrintable(QString::number(fValue, 'f', 5)));
}

void PaneUnitsTest::recordTimeSteps_data()
{
    // The recording's times at the ticks, and what the toolbar is told at the last one.
    QTest::addColumn<QList<qint64>>("times");
    QTest::addColumn<bool>("bShowTime");
    QTest::addColumn<int>("nSeconds");
    QTest::addColumn<bool>("bAllowStop");
    QTest::newRow("first picture") << QList<qint64>{0} << false << -1 << false;
    QTest::newRow("time box at 360 ms") << QList<qint64>{0, 320, 360} << true << -1 << false;
    QTest::newRow("time box shown once") << QList<qint64>{0, 360, 400} << false << -1 << false;
    QTest::newRow("first second") << QList<qint64>{0, 360, 999, 1000} << false << 1 << false;
    // 1960 is still second 1, which was reported at 1000, so -1 says there is nothing new to
    // write.
    QTest::newRow("same second") << QList<qint64>{0, 360, 1000, 1960} << false << -1 << false;
    QTest::newRow("stop from two seconds on") << QList<qint64>{0, 360, 1000, 2000} << false << 2 << true;
    // Stop was allowed at 2000 and is not announced a second time; the seconds go on.
    QTest::newRow("stop allowed once") << QList<qint64>{0, 360, 2000, 3000} << false << 3 << false;
    // Ticks that came late: the recording's time, however few ticks ran.
    QTest::newRow("late ticks") << QList<qint64>{0, 11500} << true << 11 << true;
    // Between 360 ms and an hour no tick ran, so this one tick brings both the second and the
    // stop.
    QTest::newRow("an hour") << QList<qint64>{0, 360, 3600000} << false << 3600 << true;
}

void PaneUnitsTest::recordTimeSteps()
{
    QFETCH(QList<qint64>, times);
    QFETCH(bool, bShowTime);
    QFETCH(int, nSeconds);
    QFETCH(bool, bAllowStop);
    RecordTimeSteps steps;
    RecordTimeSteps::Step step;
    // The earlier times just build up the state; the last step is the one compared.
    for (const qint64 nMs : times)
        step = steps.At(nMs);
    QCOMPARE(step.bShowTime, bShowTime);
    QCOMPARE(step.nSeconds, nSeconds);
    QCOMPARE(step.bAllowStop, bAllowStop);
}

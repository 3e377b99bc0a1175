/*
 * Checks the geometry functions behind report elements with plain numbers, without a scene or
 * widgets. Each test has a data function that fills a table of inputs and expected results, and
 * the test body runs once per row, fetching the columns by name. The rows share a body of 250 x
 * 168, apart from those for oversized elements and the nearest-centre table. The shared bounds run
 * from (46, 130) to (562, 809), and the expected values can be worked out from those edges.
 */
#include "ElementUnitsTest.h"

#include "ReportElementGeometry.h"

#include <QtTest>

using namespace ReportElementGeometry;

// Lets SizeLimits serve as a column type of a test table. The macro has to stand outside any
// namespace and ahead of the first use of the column.
Q_DECLARE_METATYPE(ReportElementGeometry::SizeLimits)

namespace {

// The page bound rectangle of a content element: the A4 scene less 46 on three sides and 130 at the top.
const QRectF kBounds = QRectF(0, 0, 608, 855).adjusted(46, 130, -46, -46);
const SizeLimits kPhotoLimits{250, 516, 168, 336};

} // namespace

void ElementUnitsTest::handleAt_data()
{
    QTest::addColumn<QPointF>("pos");
    QTest::addColumn<int>("handle");

    // A 250 x 168 body; the hit squares reach 12 beyond each corner.
    QTest::newRow("top-left corner") << QPointF(0, 0) << 1;
    QTest::newRow("5 outside top-left") << QPointF(-5, -5) << 1;
    QTest::newRow("5 outside top-right") << QPointF(255, -5) << 2;
    QTest::newRow("5 outside bottom-left") << QPointF(-5, 173) << 3;
    QTest::newRow("5 outside bottom-right") << QPointF(255, 173) << 4;
    // The squares reach inwards as well: 11 inside the corner still hits, 13 does not.
    QTest::newRow("11 inside top-left") << QPointF(11, 11) << 1;
    QTest::newRow("13 inside top-left") << QPointF(13, 13) << 0;
    QTest::newRow("middle") << QPointF(125, 84) << 0;
    QTest::newRow("middle of the top edge") << QPointF(125, 0) << 0;
}

void ElementUnitsTest::handleAt()
{
    QFETCH(QPointF, pos);
    QFETCH(int, handle);
    QCOMPARE(HandleAt(QSizeF(250, 168), pos), handle);
}

// Despite its name, the column pressPos holds the element's top-left position when the drag began,
// and delta is how far the mouse has gone since.
void ElementUnitsTest::cornerResize_data()
{
    QTest::addColumn<int>("handle");
    QTest::addColumn<QPointF>("pressPos");
    QTest::addColumn<QPointF>("delta");
    QTest::addColumn<SizeLimits>("limits");
    QTest::addColumn<QRectF>("bounds");
    QTest::addColumn<QSizeF>("size");
    QTest::addColumn<QPointF>("pos");

    const QPointF p0(100, 200);
    QTest::newRow("bottom-right grows") << 4 << p0 << QPointF(50, 30) << kPhotoLimits << kBounds
                                        << QSizeF(300, 198) << p0;
    // The wanted 650 is capped at 516. From x = 100 that would end at 616, beyond 562, so the
    // element shifts left to 562 - 516 = 46.
    QTest::newRow("bottom-right past the maximum width")
        << 4 << p0 << QPointF(400, 0) << kPhotoLimits << kBounds << QSizeF(516, 168) << QPointF(46, 200);
    QTest::newRow("bottom-right below the minimum") << 4 << p0 << QPointF(-100, -100) << kPhotoLimits << kBounds
                                                    << QSizeF(250, 168) << p0;
    // The far corner stays at (350, 368): 80 + 270 and 190 + 178.
    QTest::newRow("top-left keeps the bottom-right corner")
        << 1 << p0 << QPointF(-20, -10) << kPhotoLimits << kBounds << QSizeF(270, 178) << QPointF(80, 190);
    // The drag asks for 210 x 128. The minimum wins, and the position must not follow the mouse
    // either, or the far corner would be pushed away.
    QTest::newRow("top-left shrinking below the minimum keeps the corner")
        << 1 << p0 << QPointF(40, 40) << kPhotoLimits << kBounds << QSizeF(250, 168) << p0;
    QTest::newRow("top-right keeps the bottom-left corner")
        << 2 << p0 << QPointF(20, -10) << kPhotoLimits << kBounds << QSizeF(270, 178) << QPointF(100, 190);
    QTest::newRow("bottom-left keeps the top-right corner")
        << 3 << p0 << QPointF(-20, 10) << kPhotoLimits << kBounds << QSizeF(270, 178) << QPointF(80, 200);
    // The wanted width of 280 is below the maximum, so the bound cuts it back to 250 and the
    // element does not shift left to make room.
    QTest::newRow("right edge at the bound cannot grow right")
        << 4 << QPointF(312, 200) << QPointF(30, 0) << kPhotoLimits << kBounds << QSizeF(250, 168)
        << QPointF(312, 200);
    QTest::newRow("right edge at the bound grows from the left handle")
        << 1 << QPointF(312, 200) << QPointF(-30, 0) << kPhotoLimits << kBounds << QSizeF(280, 168)
        << QPointF(282, 200);
    // The right edge is fixed at 60 + 250 = 310 and the left one stops at 46, which leaves 264.
    QTest::newRow("left handle stops at the left bound")
        << 1 << QPointF(60, 200) << QPointF(-30, 0) << kPhotoLimits << kBounds << QSizeF(264, 168)
        << QPointF(46, 200);
    // From y = 600 the bottom bound at 809 leaves 209 of the wanted 268.
    QTest::newRow("bottom bound cuts the height") << 4 << QPointF(100, 600) << QPointF(0, 100) << kPhotoLimits
                                                  << kBounds << QSizeF(250, 209) << QPointF(100, 600);
    // The wanted 368 is capped at the maximum of 336, and the element moves up so that it fits:
    // 809 - 336 = 473.
    QTest::newRow("maximum height past the bottom bound moves up")
        << 4 << QPointF(100, 700) << QPointF(0, 200) << kPhotoLimits << kBounds << QSizeF(250, 336)
        << QPointF(100, 473);
    // The bottom edge stays at 140 + 168 = 308, and the top stops at 130: 308 - 130 = 178.
    QTest::newRow("top bound cuts the height") << 1 << QPointF(100, 140) << QPointF(0, -30) << kPhotoLimits
                                               << kBounds << QSizeF(250, 178) << QPointF(100, 130);
    // The limits contradict each other, 300 over 200 and 180 over 170; the minimum is applied last
    // in effect.
    QTest::newRow("minimum above maximum gives the minimum")
        << 4 << p0 << QPointF(0, 0) << SizeLimits{300, 200, 180, 170} << kBounds << QSizeF(300, 180) << p0;
    // An empty rectangle means no bounds at all, so the element may end at 850 x 1068, outside the
    // page.
    QTest::newRow("unbounded") << 4 << QPointF(500, 800) << QPointF(100, 100) << kPhotoLimits << QRectF()
                               << QSizeF(350, 268) << QPointF(500, 800);
}

void ElementUnitsTest::cornerResize()
{
    QFETCH(int, handle);
    QFETCH(QPointF, pressPos);
    QFETCH(QPointF, delta);
    QFETCH(SizeLimits, limits);
    QFETCH(QRectF, bounds);
    QFETCH(QSizeF, size);
    QFETCH(QPointF, pos);

    const ResizeStep step = CornerResize(handle, QSizeF(250, 168), pressPos, delta, limits, bounds);
    QCOMPARE(step.size, size);
    QCOMPARE(step.pos, pos);
}

void ElementUnitsTest::clampMove_data()
{
    QTest::addColumn<QPointF>("wanted");
    QTest::addColumn<QSizeF>("size");
    QTest::addColumn<QRectF>("bounds");
    QTest::addColumn<QPointF>("pos");

    const QSizeF photo(250, 168);
    QTest::newRow("inside") << QPointF(100, 200) << photo << kBounds << QPointF(100, 200);
    QTest::newRow("past the left bound") << QPointF(10, 200) << photo << kBounds << QPointF(46, 200);
    // The furthest position to the right is 562 - 250 = 312; the row for the bottom works the same
    // way with 809 - 168 = 641.
    QTest::newRow("past the right bound") << QPointF(400, 200) << photo << kBounds << QPointF(312, 200);
    QTest::newRow("past the top bound") << QPointF(100, 100) << photo << kBounds << QPointF(100, 130);
    QTest::newRow("past the bottom bound") << QPointF(100, 700) << photo << kBounds << QPointF(100, 641);
    QTest::newRow("past two bounds") << QPointF(-50, 900) << photo << kBounds << QPointF(46, 641);
    // The element is 600 wide in a space of 516. Fitting its right edge would give 562 - 600 =
    // -38, so the left bound has to be applied after the right one.
    QTest::newRow("wider than the bounds: the left one wins")
        << QPointF(40, 200) << QSizeF(600, 168) << kBounds << QPointF(46, 200);
    QTest::newRow("wider than the bounds, right of the left bound")
        << QPointF(50, 200) << QSizeF(600, 168) << kBounds << QPointF(46, 200);
    QTest::newRow("taller than the bounds: the top one wins")
        << QPointF(100, 300) << QSizeF(250, 700) << kBounds << QPointF(100, 130);
    QTest::newRow("no bounds") << QPointF(-50, 900) << photo << QRectF() << QPointF(-50, 900);
}

void ElementUnitsTest::clampMove()
{
    QFETCH(QPointF, wanted);
    QFETCH(QSizeF, size);
    QFETCH(QRectF, bounds);
    QFETCH(QPointF, pos);
    QCOMPARE(ClampMove(wanted, size, bounds), pos);
}

void ElementUnitsTest::nearestCentre_data()
{
    QTest::addColumn<QVector<qreal>>("centres");
    QTest::addColumn<qreal>("mouseX");
    QTest::addColumn<int>("index");

    // The number is written as qreal because a value streamed into a row must have exactly the
    // column's type. With no centres to choose from the index is -1.
    QTest::newRow("none") << QVector<qreal>{} << qreal(20) << -1;
    QTest::newRow("one") << QVector<qreal>{300} << qreal(20) << 0;
    QTest::newRow("equal distances keep the first") << QVector<qreal>{10, 30} << qreal(20) << 0;
    QTest::newRow("a later one strictly nearer") << QVector<qreal>{10, 25} << qreal(20) << 1;
    // The distances are 20, 0 and 0. Only a strictly smaller distance replaces the best so far, so
    // the earlier of the two equal centres is kept.
    QTest::newRow("tie after the nearest") << QVector<qreal>{30, 10, 10} << qreal(10) << 1;
}

void ElementUnitsTest::nearestCentre()
{
    QFETCH(QVector<qreal>, centres);
    QFETCH(qreal, mouseX);
    QFETCH(int, index);
    QCOMPARE(NearestCentre(centres, mouseX), index);
}

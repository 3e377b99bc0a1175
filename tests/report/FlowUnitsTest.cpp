/*
 * Checks the flow layout arithmetic on plain rectangles and sizes, with no editor or window built.
 * Each slot ending in _data fills a table, and Qt Test runs the slot of the same name once per
 * row, which reads its columns with QFETCH. Expected positions are written out as numbers, while
 * the controls already on a page come from Placed, which relies on the function under test itself.
 */
#include "FlowUnitsTest.h"

#include "ReportFlowLayout.h"

#include <QtTest>

using namespace ReportFlowLayout;

namespace {

// The three content areas end at the same bottom, 815: 130 + 685 here, 40 + 775 on a later page,
// 230 + 585 under the long title. They differ only in where the first row starts.
const QRectF kFirstPage(46, 130, 516, 685);
const QRectF kOtherPage(46, 40, 516, 775);
// Page 1 below a header title of five lines.
const QRectF kLongTitlePage(46, 230, 516, 585);
// Two photos and one gap fill a row exactly: 250 + 16 + 250 = 516, the content width. A wider
// photo or gap would put each photo in a row of its own.
const QSizeF kPhoto(250, 168);
const QSizeF kText(516, 35);

Metrics PageMetrics(const QRectF& content)
{
    // The last value is the height of a later page, 775, whichever page is laid out. It decides
    // whether a first control too tall for this page would fit on another.
    return {content, 16, 40, kOtherPage.height()};
}

// The controls of the sizes given, placed one after the other by NextControlPosition.
QVector<QRectF> Placed(const QVector<QSizeF>& sizes, const QRectF& content)
{
    QVector<QRectF> placed;
    for (const QSizeF& size : sizes) {
        bool bOverflow = false;
        // The overflow flag is dropped here, so a control past the page's end still gets its
        // rectangle. Each result joins the list before the next call, since a position depends on
        // the controls before it.
        placed.append(QRectF(NextControlPosition(placed, size, PageMetrics(content), bOverflow), size));
    }
    return placed;
}

} // namespace

void FlowUnitsTest::nextControlPosition_data()
{
    QTest::addColumn<QRectF>("content");
    QTest::addColumn<QVector<QSizeF>>("before");
    QTest::addColumn<QSizeF>("size");
    QTest::addColumn<QPointF>("pos");
    QTest::addColumn<bool>("overflow");

    const QVector<QSizeF> none;
    QTest::newRow("first on page 1") << kFirstPage << none << kPhoto << QPointF(46, 130) << false;
    QTest::newRow("first on page 2") << kOtherPage << none << kPhoto << QPointF(46, 40) << false;
    QTest::newRow("second photo beside the first") << kFirstPage << QVector<QSizeF>{kPhoto} << kPhoto
                                                   << QPointF(312, 130) << false;
    QTest::newRow("third photo in a new row") << kFirstPage << QVector<QSizeF>(2, kPhoto) << kPhoto
                                              << QPointF(46, 338) << false;
    QTest::newRow("fifth photo in the third row") << kFirstPage << QVector<QSizeF>(4, kPhoto) << kPhoto
                                                  << QPointF(46, 546) << false;
    // Photo rows start 168 + 40 = 208 apart: 130, 338, 546, 754. The fourth would end at 754 + 168
    // = 922, past 815, yet its position is still reported beside the flag.
    QTest::newRow("seventh photo overflows") << kFirstPage << QVector<QSizeF>(6, kPhoto) << kPhoto
                                             << QPointF(46, 754) << true;
    QTest::newRow("seventh photo overflows page 2 too") << kOtherPage << QVector<QSizeF>(6, kPhoto) << kPhoto
                                                        << QPointF(46, 664) << true;
    QTest::newRow("a full-width text takes its own row") << kFirstPage << QVector<QSizeF>{kPhoto} << kText
                                                         << QPointF(46, 338) << false;
    QTest::newRow("a photo after a full-width text") << kFirstPage << QVector<QSizeF>{kText} << kPhoto
                                                     << QPointF(46, 205) << false;
    // A height of 685 exceeds the 585 here but fits the 775 of a later page, so it overflows. The
    // 800 of the next row fits neither, so moving it would gain nothing.
    QTest::newRow("a first control an empty later page holds overflows")
        << kLongTitlePage << none << QSizeF(516, 685) << QPointF(46, 230) << true;
    QTest::newRow("a first control taller than any page stays")
        << kLongTitlePage << none << QSizeF(516, 800) << QPointF(46, 230) << false;
    QTest::newRow("the row's tallest control sets the next row")
        << kFirstPage << QVector<QSizeF>{QSizeF(250, 300), kPhoto} << kPhoto << QPointF(46, 470) << false;
}

void FlowUnitsTest::nextControlPosition()
{
    QFETCH(QRectF, content);
    QFETCH(QVector<QSizeF>, before);
    QFETCH(QSizeF, size);
    QFETCH(QPointF, pos);
    QFETCH(bool, overflow);

    // Starts as the opposite of the expected value, so the check fails if the function leaves the
    // flag unwritten.
    bool bOverflow = !overflow;
    QCOMPARE(NextControlPosition(Placed(before, content), size, PageMetrics(content), bOverflow), pos);
    QCOMPARE(bOverflow, overflow);
}

void FlowUnitsTest::place_data()
{
    QTest::addColumn<QRectF>("content");
    QTest::addColumn<QVector<QSizeF>>("sizes");
    QTest::addColumn<QVector<QPointF>>("positions");
    QTest::addColumn<int>("firstExceeded");

    QTest::newRow("empty") << kFirstPage << QVector<QSizeF>{} << QVector<QPointF>{} << -1;
    QTest::newRow("six photos fit page 1")
        << kFirstPage << QVector<QSizeF>(6, kPhoto)
        << QVector<QPointF>{{46, 130}, {312, 130}, {46, 338}, {312, 338}, {46, 546}, {312, 546}} << -1;
    // Eight sizes give six positions and index 6: placing stops at the first control that does not
    // fit, and the eighth is not tried.
    QTest::newRow("the seventh photo leaves page 1")
        << kFirstPage << QVector<QSizeF>(8, kPhoto)
        << QVector<QPointF>{{46, 130}, {312, 130}, {46, 338}, {312, 338}, {46, 546}, {312, 546}} << 6;
    QTest::newRow("text, photo, text") << kOtherPage << QVector<QSizeF>{kText, kPhoto, kText}
                                       << QVector<QPointF>{{46, 40}, {46, 115}, {46, 323}} << -1;
    QTest::newRow("a first control taller than the page stays")
        << kOtherPage << QVector<QSizeF>{QSizeF(516, 900), kPhoto} << QVector<QPointF>{{46, 40}} << 1;
    QTest::newRow("a first control an empty later page holds leaves page 1")
        << kLongTitlePage << QVector<QSizeF>{QSizeF(516, 685), kPhoto} << QVector<QPointF>{} << 0;
    QTest::newRow("a first control taller than a later page stays on page 1")
        << kLongTitlePage << QVector<QSizeF>{QSizeF(516, 800), kPhoto} << QVector<QPointF>{{46, 230}} << 1;
    QTest::newRow("a later control taller than the page leaves")
        << kOtherPage << QVector<QSizeF>{kPhoto, QSizeF(516, 900)} << QVector<QPointF>{{46, 40}} << 1;
}

void FlowUnitsTest::place()
{
    QFETCH(QRectF, content);
    QFETCH(QVector<QSizeF>, sizes);
    QFETCH(QVector<QPointF>, positions);
    QFETCH(int, firstExceeded);

    const Placement placement = Place(sizes, PageMetrics(content));
    QCOMPARE(placement.positions, positions);
    QCOMPARE(placement.nFirstExceeded, firstExceeded);
}

void FlowUnitsTest::insertIndex_data()
{
    QTest::addColumn<QVector<QSizeF>>("sizes");
    QTest::addColumn<QPointF>("pos");
    QTest::addColumn<int>("index");

    // Three photos on page 1: row one holds 0 (x 46-296) and 1 (x 312-562), rows 130-298; row two holds 2, 338-506.
    const QVector<QSizeF> three(3, kPhoto);
    QTest::newRow("empty page") << QVector<QSizeF>{} << QPointF(100, 200) << 0;
    QTest::newRow("left of the first") << three << QPointF(20, 200) << 0;
    QTest::newRow("over the first") << three << QPointF(100, 200) << 0;
    // The gap runs from 296 to 312, so its middle is 304: a drop at 300 goes before the first
    // photo, one at 305 before the second.
    QTest::newRow("first half of the gap after the first") << three << QPointF(300, 200) << 0;
    QTest::newRow("second half of the gap after the first") << three << QPointF(305, 200) << 1;
    QTest::newRow("over the second") << three << QPointF(400, 200) << 1;
    QTest::newRow("just right of the second") << three << QPointF(565, 200) << 1;
    QTest::newRow("past the half gap after the second") << three << QPointF(575, 200) << 2;
    QTest::newRow("past the end of the first row") << three << QPointF(590, 200) << 2;
    QTest::newRow("within the row gap above the first row") << three << QPointF(100, 95) << 0;
    QTest::newRow("within the row gap above the second row") << three << QPointF(100, 320) << 2;
    QTest::newRow("right of the last") << three << QPointF(400, 400) << 3;
    QTest::newRow("below every row") << three << QPointF(100, 600) << 3;
    // A row also takes the 40 above it, here from 90. A drop at 95 counts as the first row, but
    // one at 50 meets no row and is appended at 3.
    QTest::newRow("above every row") << three << QPointF(100, 50) << 3;
}

void FlowUnitsTest::insertIndex()
{
    QFETCH(QVector<QSizeF>, sizes);
    QFETCH(QPointF, pos);
    QFETCH(int, index);
    QCOMPARE(GetInsertIndex(sizes, pos, PageMetrics(kFirstPage)), index);
}

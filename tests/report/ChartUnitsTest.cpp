/*
 * Feeds small, hand-worked inputs to the functions behind the report's charts and tables and
 * compares what comes out. Qt Test runs a slot ending in _data first and then its namesake once
 * per row; QFETCH finds a column by name and type, so both have to agree in the pair. Samples fill
 * a BarChart or LineChart, the chart is written as JSON, and the text is read into a second chart,
 * which must match the first. Broken texts are read into a filled chart instead, to see what a
 * refusal leaves behind. The tests share no state, so their order does not matter.
 */
#include "ChartUnitsTest.h"

#include "ReportChartAreas.h"
#include "ReportChartData.h"
#include "ReportLineCurve.h"
#include "ReportTableRows.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <limits>

using namespace ReportChartData;

namespace {

// Both ends are included. The added 1e-4 keeps the last sample when repeated float additions land
// slightly above fTo. The step has to be positive, or the loop does not end.
QVector<float> Range(float fFrom, float fTo, float fStep)
{
    QVector<float> samples;
    for (float f = fFrom; f <= fTo + 1e-4f; f += fStep)
        samples.append(f);
    return samples;
}

// Picks the labels at the evenly spaced indices, the way the first row of buckets() expects them:
// with 20 buckets the indices are 0, 4, 8, 11, 15 and 19. value() gives an empty text for an index
// outside the list, so a chart with too few labels fails the comparison and does not stop the run.
QStringList Shown(const BarChart& chart)
{
    QStringList shown;
    for (int i : LabelIndices(kBucketCount, kBucketCount / kLabelDivisor + 1))
        shown.append(chart.labels.value(i));
    return shown;
}

// The temperatures come in the order highest, average, lowest, the same order as the cells that
// temperatureRows() expects.
PhotoAreaInfo Area(const QString& sType, float fMax, float fAvg, float fMin)
{
    PhotoAreaInfo area;
    area.type = sType;
    area.maxTemp = fMax;
    area.avgTemp = fAvg;
    area.minTemp = fMin;
    return area;
}

} // namespace

void ChartUnitsTest::buckets_data()
{
    QTest::addColumn<QVector<float>>("samples");
    QTest::addColumn<int>("lower");
    QTest::addColumn<int>("upper");
    QTest::addColumn<QStringList>("shownLabels");
    QTest::addColumn<QString>("lastLabel");
    // In the first row bucket 19 holds 39.0, 39.5 and 40.0: 3 of 41 samples are 7.317 %, which
    // times ten rounds to 73.
    QTest::addColumn<QVector<int>>("countAt"); // bucket, percent x 10 expected
    // The largest share rounded up to a whole percent: 7.317 gives 8, while 100 and 50 stay as
    // they are.
    QTest::addColumn<float>("axisTop");

    // 41 samples 20.0, 20.5 ... 40.0: two per bucket, and 40.0 (raw index 20) in bucket 19 as well.
    QTest::newRow("20 to 40") << Range(20.0f, 40.0f, 0.5f) << 20 << 40
                              << QStringList{"20.0", "24.0", "28.0", "31.0", "35.0", "40.0"} << "40.0"
                              << QVector<int>{19, 73} << 8.0f;
    // Bucket width 1/20: the labels are 30.0, 30.1 (rounded) ... and the range's top.
    QTest::newRow("all equal") << QVector<float>(7, 30.0f) << 30 << 30 << QStringList() << "31.0"
                               << QVector<int>{0, 1000} << 100.0f;
    // The bounds go outwards, -1.5 down to -2 and 2.2 up to 3; cutting off the decimals would give
    // -1 and 2 and leave both samples outside. The range of 5 makes buckets 0.25 wide, so -1.5
    // falls in bucket (-1.5 + 2) / 0.25 = 2, with half of the samples.
    QTest::newRow("fractional ends") << QVector<float>{-1.5f, 2.2f} << -2 << 3 << QStringList() << "3.0"
                                     << QVector<int>{2, 500} << 50.0f;
}

void ChartUnitsTest::buckets()
{
    QFETCH(QVector<float>, samples);
    QFETCH(int, lower);
    QFETCH(int, upper);
    QFETCH(QStringList, shownLabels);
    QFETCH(QString, lastLabel);
    QFETCH(QVector<int>, countAt);
    QFETCH(float, axisTop);
    BarChart chart;
    ComputeBuckets(samples, chart);
    QVERIFY(chart.bHasData);
    QCOMPARE(chart.nMinTemperature, lower);
    QCOMPARE(chart.nMaxTemperature, upper);
    QCOMPARE(chart.nTotalCount, samples.size());
    QCOMPARE(chart.percentages.size(), kBucketCount);
    QCOMPARE(chart.labels.size(), kBucketCount);
    QCOMPARE(chart.labels.last(), lastLabel);
    // The first label is the lower bound with one decimal, whichever bucket the lowest sample is
    // in.
    QCOMPARE(chart.labels.first(), QString::number(lower, 'f', 1));
    // An empty list in a row means that the row makes no statement about the labels shown.
    if (!shownLabels.isEmpty())
        QCOMPARE(Shown(chart), shownLabels);
    // Comparing tenths of a percent as whole numbers keeps float rounding out of the expected
    // values.
    QCOMPARE(qRound(chart.percentages.at(countAt[0]) * 10), countAt[1]);
    QCOMPARE(chart.fMaxPercent, axisTop);
    float fSum = 0;
    for (float f : chart.percentages)
        fSum += f;
    // The shares are floats and their sum carries rounding errors, hence the tolerance. A sample
    // that is counted twice or dropped would shift the sum by far more.
    QVERIFY(qAbs(fSum - 100.0f) < 0.01f);
}

void ChartUnitsTest::noSamplesKeepsTheFlag()
{
    BarChart chart;
    ComputeBuckets({21.0f, 22.0f}, chart);
    // The second call, without samples, clears the lists and numbers left by the first but does
    // not touch bHasData. The flag alone therefore does not tell whether there are bars to draw,
    // and the JSON of such a chart is an empty text.
    ComputeBuckets({}, chart);
    QVERIFY(chart.bHasData);
    QVERIFY(chart.percentages.isEmpty());
    QVERIFY(chart.labels.isEmpty());
    QCOMPARE(chart.nMinTemperature, 0);
    QCOMPARE(chart.nMaxTemperature, 0);
    QCOMPARE(chart.fMaxPercent, 0.0f);
    QVERIFY(BarChartToJson(chart).isEmpty());
}

void ChartUnitsTest::axisTop_data()
{
    QTest::addColumn<float>("largest");
    QTest::addColumn<float>("top");
    QTest::addColumn<QStringList>("labels");
    QTest::newRow("3.2") << 3.2f << 5.0f << QStringList{"0.0", "1.0", "2.0", "3.0", "4.0", "5.0"};
    QTest::newRow("37.4") << 37.4f << 38.0f << QStringList{"0.0", "7.6", "15.2", "22.8", "30.4", "38.0"};
    QTest::newRow("100") << 100.0f << 100.0f << QStringList{"0.0", "20.0", "40.0", "60.0", "80.0", "100.0"};
}

void ChartUnitsTest::axisTop()
{
    QFETCH(float, largest);
    QFETCH(float, top);
    QFETCH(QStringList, labels);
    QCOMPARE(AxisTop(largest), top);
    QStringList texts;
    // The loop includes kAxisDivisions because five divisions have six marks, counting both ends.
    for (int i = 0; i <= kAxisDivisions; ++i)
        texts.append(AxisLabel(0, top, i));
    QCOMPARE(texts, labels);
}

void ChartUnitsTest::labelIndices_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("wanted");
    QTest::addColumn<QVector<int>>("indices");
    // Six labels over the indices 0 to 19 lie 19 / 5 = 3.8 apart: 0, 3.8, 7.6, 11.4, 15.2 and 19,
    // each rounded to the nearest index.
    QTest::newRow("20 buckets, 6 labels") << 20 << 6 << QVector<int>{0, 4, 8, 11, 15, 19};
    // With fewer entries than labels wanted each index appears once, without repeats.
    QTest::newRow("all wanted") << 4 << 6 << QVector<int>{0, 1, 2, 3};
    // A single label has no spacing to work out, yet the result still holds both ends.
    QTest::newRow("one wanted") << 20 << 1 << QVector<int>{0, 19};
    QTest::newRow("two wanted") << 5 << 2 << QVector<int>{0, 4};
    QTest::newRow("none") << 0 << 6 << QVector<int>{};
}

void ChartUnitsTest::labelIndices()
{
    QFETCH(int, count);
    QFETCH(int, wanted);
    QFETCH(QVector<int>, indices);
    QCOMPARE(LabelIndices(count, wanted), indices);
}

// The first two rows fit 20 bars and 19 gaps of 2 pixels into the chart's width: 20 * 9.6 + 38 =
// 230 and 20 * 22.9 + 38 = 496.
void ChartUnitsTest::barWidth_data()
{
    QTest::addColumn<int>("widgetWidth");
    QTest::addColumn<float>("width");
    // The chart rectangle is the widget less 20 pixels of margins.
    QTest::newRow("250") << 250 << 9.6f;
    QTest::newRow("516") << 516 << 22.9f;
    // The 100 pixels left would give (100 - 38) / 20 = 3.1, below the lower limit, so the bars
    // take 5.
    QTest::newRow("narrow, at least 5") << 120 << 5.0f;
    // Here (980 - 38) / 20 = 47.1 is cut to the upper limit of 30.
    QTest::newRow("wide, at most 30") << 1000 << 30.0f;
}

void ChartUnitsTest::barWidth()
{
    QFETCH(int, widgetWidth);
    QFETCH(float, width);
    // BarWidth() expects the width of the chart rectangle, so the margins come off before the
    // call.
    QVERIFY(qAbs(BarWidth(widgetWidth - 20) - width) < 1e-4f);
}

void ChartUnitsTest::barJsonRoundTrip()
{
    BarChart chart;
    ComputeBuckets(Range(20.0f, 40.0f, 0.5f), chart);
    const QByteArray json = BarChartToJson(chart);
    // The text has to be compact: neither line breaks nor the indentation of a formatted JSON
    // document.
    QVERIFY(!json.contains('\n'));
    QVERIFY(!json.contains("  "));
    // The values sit one level down, in the object "chart_data". Parsing the text here without
    // BarChartFromJson() pins the key names, which a round trip alone would not notice if writer
    // and reader changed together.
    const QJsonObject data = QJsonDocument::fromJson(json).object().value("chart_data").toObject();
    QCOMPARE(data.value("min_temperature").toInt(), 20);
    QCOMPARE(data.value("total_count").toInt(), 41);

    // A new chart, so that the values compared below can have come from the text and not from the
    // chart that was written.
    BarChart read;
    const ReadResult result = BarChartFromJson(json, read);
    QVERIFY(result.bRead);
    QVERIFY(result.sWarning.isEmpty());
    QCOMPARE(read.bHasData, true);
    QCOMPARE(read.nMinTemperature, 20);
    QCOMPARE(read.nMaxTemperature, 40);
    QCOMPARE(read.nTotalCount, 41);
    QCOMPARE(read.fMaxPercent, chart.fMaxPercent);
    QCOMPARE(read.percentages, chart.percentages);
    QCOMPARE(read.labels, chart.labels);
}

void ChartUnitsTest::barJsonBroken_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("warning");
    // The first three rows expect the same beginning of the warning; what follows the colon is
    // left open. An array is valid JSON but no object, and is refused like a text that does not
    // parse.
    QTest::newRow("empty") << QByteArray() << "Invalid bucket JSON:";
    QTest::newRow("not JSON") << QByteArray("{chart") << "Invalid bucket JSON:";
    QTest::newRow("array") << QByteArray("[1,2]") << "Invalid bucket JSON:";
    QTest::newRow("no chart_data") << QByteArray(R"({"isHaveChartData":true})") << "Missing 'chart_data' in JSON";
    // A "chart_data" of the wrong type gets the same warning as a missing one.
    QTest::newRow("chart_data not an object") << QByteArray(R"({"chart_data":[1]})")
                                              << "Missing 'chart_data' in JSON";
}

void ChartUnitsTest::barJsonBroken()
{
    QFETCH(QByteArray, json);
    QFETCH(QString, warning);
    BarChart chart;
    // The chart starts out filled, so that the comparison at the end can show that a refused text
    // leaves its percentages alone.
    ComputeBuckets({20.0f, 30.0f}, chart);
    const BarChart before = chart;
    const ReadResult result = BarChartFromJson(json, chart);
    QVERIFY(!result.bRead);
    // Compares the beginning only, since a row gives the fixed part of the warning; the second
    // argument prints the whole warning when the check fails.
    QVERIFY2(result.sWarning.startsWith(warning), qPrintable(result.sWarning));
    QCOMPARE(chart.percentages, before.percentages);
}

// A stored top of 0, or none at all, is worked out again from the largest share by the rule of
// axisTop(): 50.1 gives 51, and 2.0 gives the minimum of 5.
void ChartUnitsTest::barJsonWithoutAxisTop_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<float>("top");
    QTest::newRow("zero") << QByteArray(R"({"chart_data":{"isHaveChartData":true,"max_percent":0,)"
                                        R"("bucket_percentages":[12.5,37.4,50.1],"bucket_labels":["1.0","2.0","3.0"]}})")
                          << 51.0f;
    QTest::newRow("missing") << QByteArray(R"({"chart_data":{"isHaveChartData":true,)"
                                           R"("bucket_percentages":[2.0,1.0],"bucket_labels":["1.0","2.0"]}})")
                             << 5.0f;
    // A stored top above zero is kept, although 50.1 alone would give 51. The flag and the labels
    // are missing here, and the text is read all the same.
    QTest::newRow("stored") << QByteArray(R"({"chart_data":{"max_percent":60,"bucket_percentages":[50.1]}})")
                            << 60.0f;
    // A hand-made file: numbers no float holds, and shares beyond 0 to 100 percent.
    QTest::newRow("beyond the float range") << QByteArray(R"({"chart_data":{"max_percent":1e308,)"
                                                          R"("bucket_percentages":[1e308,-5,40.0,-1e308]}})")
                                            << 40.0f;
}

void ChartUnitsTest::barJsonWithoutAxisTop()
{
    QFETCH(QByteArray, json);
    QFETCH(float, top);
    BarChart chart;
    QVERIFY(BarChartFromJson(json, chart).bRead);
    // For the row beyond the float range 40 shows that the top came from the one usable share.
    // Pulling 1e308 down to 100 and counting it would have given 100.
    QCOMPARE(chart.fMaxPercent, top);
    for (float fPercent : chart.percentages)
        QVERIFY2(fPercent >= 0.0f && fPercent <= 100.0f, qPrintable(QString::number(fPercent)));
}

void ChartUnitsTest::lineRange_data()
{
    QTest::addColumn<QVector<float>>("samples");
    QTest::addColumn<float>("min");
    QTest::addColumn<float>("max");
    // Without samples both ends are 0; the one-degree rule does not apply.
    QTest::newRow("none") << QVector<float>{} << 0.0f << 0.0f;
    QTest::newRow("one") << QVector<float>{21.5f} << 21.5f << 22.5f;
    QTest::newRow("flat") << QVector<float>(9, 25.0f) << 25.0f << 26.0f;
    QTest::newRow("narrow") << QVector<float>{25.0f, 25.5f} << 25.0f << 26.0f;
    QTest::newRow("wide") << QVector<float>{30.0f, 22.0f, 41.5f} << 22.0f << 41.5f;
}

void ChartUnitsTest::lineRange()
{
    QFETCH(QVector<float>, samples);
    QFETCH(float, min);
    QFETCH(float, max);
    LineChart chart;
    SetLineSamples(samples, chart);
    QCOMPARE(chart.fMinTemperature, min);
    QCOMPARE(chart.fMaxTemperature, max);
    // The samples keep their order; finding the range must not sort them.
    QCOMPARE(chart.samples, samples);
}

// The number of labels grows with the number of samples: the rows expect 2, 5, 6 and 10 of them,
// and none for a single sample. They are spread evenly from the first index to the last, so for 60
// samples the step is 59 / 5 = 11.8, giving 11.8, 23.6, 35.4 and 47.2 before rounding.
void ChartUnitsTest::lineAxisIndices_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QVector<int>>("indices");
    QTest::newRow("1") << 1 << QVector<int>{};
    QTest::newRow("2") << 2 << QVector<int>{0, 1};
    // Five labels over 0 to 6 lie 1.5 apart, and the halves round up: 1.5 to 2 and 4.5 to 5.
    QTest::newRow("7") << 7 << QVector<int>{0, 2, 3, 5, 6};
    QTest::newRow("60") << 60 << QVector<int>{0, 12, 24, 35, 47, 59};
    QTest::newRow("150") << 150 << QVector<int>{0, 17, 33, 50, 66, 83, 99, 116, 132, 149};
}

void ChartUnitsTest::lineAxisIndices()
{
    QFETCH(int, count);
    QFETCH(QVector<int>, indices);
    QCOMPARE(LineAxisIndices(count), indices);
}

void ChartUnitsTest::lineJsonRoundTrip()
{
    LineChart chart;
    SetLineSamples({24.5f, 31.25f, 28.0f}, chart);
    // Set by hand so that the text carries a true flag, which the new chart can then only have got
    // by reading it.
    chart.bHasData = true;
    const QByteArray json = LineChartToJson(chart);
    QVERIFY(!json.contains('\n'));
    LineChart read;
    QVERIFY(LineChartFromJson(json, read).bRead);
    QCOMPARE(read.bHasData, true);
    QCOMPARE(read.samples, chart.samples);
    QCOMPARE(read.fMinTemperature, 24.5f);
    QCOMPARE(read.fMaxTemperature, 31.25f);

    // Without samples the text still holds its (empty) samples.
    LineChart empty;
    // LineChartFromJson() refuses a text without this key, as lineJsonBroken() shows, so the key
    // has to be written even when there is nothing to list.
    QVERIFY(LineChartToJson(empty).contains("\"temperatureData\":[]"));
}

void ChartUnitsTest::lineJsonTakesTheSamplesRange()
{
    LineChart chart;
    // The stored range contradicts the samples on purpose. The samples win, 20.5 to 22, so a wrong
    // range in a file cannot squeeze the curve; still, both range keys have to be present for the
    // text to be accepted.
    const QByteArray json = R"({"isHaveChartData":true,"minTemperature":-40,"maxTemperature":400,)"
                            R"("temperatureData":[20.5,22,21]})";
    QVERIFY(LineChartFromJson(json, chart).bRead);
    QCOMPARE(chart.fMinTemperature, 20.5f);
    QCOMPARE(chart.fMaxTemperature, 22.0f);
    QCOMPARE(chart.samples.size(), 3);
}

void ChartUnitsTest::chartJsonHoldsTheValuesAsTheyAre_data()
{
    QTest::addColumn<bool>("bLine");
    QTest::addColumn<float>("fValue");
    QTest::addColumn<QByteArray>("written");
    QTest::newRow("a line chart's sample of 25.1") << true << 25.1f << QByteArray("25.1");
    QTest::newRow("a line chart's sample of -0.3") << true << -0.3f << QByteArray("-0.3");
    QTest::newRow("a line chart's sample of 1234.57") << true << 1234.57f << QByteArray("1234.57");
    QTest::newRow("a bar's share of 0.1 %") << false << 0.1f << QByteArray("0.1");
    // A third takes eight digits: 33.33333 would already read back as the neighbouring float,
    // about 33.333328.
    QTest::newRow("a bar's share of a third") << false << 100.0f / 3 << QByteArray("33.333332");
}

// The floats of a chart are written as the values they are, the shortest decimal that reads back as the same float,
// not as the double nearest to them (25.1 as 25.100000381469727): the text is no longer than it need be.
void ChartUnitsTest::chartJsonHoldsTheValuesAsTheyAre()
{
    QFETCH(bool, bLine);
    QFETCH(float, fValue);
    QFETCH(QByteArray, written);
    if (bLine) {
        LineChart chart;
        // The value is both the first sample and the lowest, so the same digits must appear at the
        // start of the list and as the minimum.
        SetLineSamples({fValue, fValue + 2, fValue}, chart);
        chart.bHasData = true;
        const QByteArray json = LineChartToJson(chart);
        // The comma belongs to the pattern: without it "25.1" would also be found in
        // 25.100000381469727.
        QVERIFY2(json.contains("\"minTemperature\":" + written + ","), json.constData());
        QVERIFY2(json.contains("[" + written + ","), json.constData());
        LineChart read;
        QVERIFY(LineChartFromJson(json, read).bRead);
        QCOMPARE(read.samples, chart.samples);
        QCOMPARE(read.fMinTemperature, fValue);
    } else {
        BarChart chart;
        chart.bHasData = true;
        chart.fMaxPercent = 100;
        // The bars are filled in directly, because shares worked out from samples could not be set
        // to the exact value of the row.
        chart.percentages = {fValue, 100 - fValue};
        chart.labels = {"20.0", "21.0"};
        const QByteArray json = BarChartToJson(chart);
        QVERIFY2(json.contains("[" + written + ","), json.constData());
        BarChart read;
        QVERIFY(BarChartFromJson(json, read).bRead);
        QCOMPARE(read.percentages, chart.percentages);
    }
}

void ChartUnitsTest::lineCurveShape_data()
{
    QTest::addColumn<int>("nSamples");
    QTest::addColumn<int>("nColumns");
    QTest::addColumn<QString>("sProfile");
    QTest::newRow("three samples: the line through them") << 3 << 230 << "rising";
    // The boundary case: as many samples as columns still gives the plain line. One sample more
    // than columns would take the other path of the check.
    QTest::newRow("as many samples as columns") << 230 << 230 << "wave";
    QTest::newRow("49,152 samples on the thumbnail's 230 columns") << 49152 << 230 << "wave";
    QTest::newRow("49,152 samples on a screen of twice the pixels") << 49152 << 460 << "wave";
    // The rectangle below is 230 units wide, so 3680 columns are 16 per unit; the number of
    // columns does not depend on the rectangle's own units.
    QTest::newRow("49,152 samples for a PDF") << 49152 << 3680 << "wave";
    QTest::newRow("a flat profile") << 49152 << 496 << "flat";
    QTest::newRow("a single spike") << 49152 << 230 << "spike";
    QTest::newRow("noise") << 20000 << 230 << "noise";
}

// What draws a line chart has a few points a column, however many samples, and covers every sample: a dense curve's
// bands hold each sample point within half the pen of the column it falls in, and the area runs under them.
void ChartUnitsTest::lineCurveShape()
{
    QFETCH(int, nSamples);
    QFETCH(int, nColumns);
    QFETCH(QString, sProfile);
    QVector<float> samples(nSamples);
    for (int i = 0; i < nSamples; ++i) {
        // The wave adds a small sawtooth of 0 to 0.6 to the sine, so that neighbouring samples
        // differ. The spike is a single sample of 90 among 25s, which is lost if a column averages
        // or skips its samples. The noise comes from a fixed formula and is the same on each run;
        // its largest product, 19999 * 7919, still fits an int.
        if (sProfile == "rising")
            samples[i] = 20.0f + i;
        else if (sProfile == "wave")
            samples[i] = 20.0f + 15.0f * std::sin(i * 0.01f) + 0.1f * (i % 7);
        else if (sProfile == "flat")
            samples[i] = 26.0f;
        else if (sProfile == "spike")
            samples[i] = i == nSamples / 3 ? 90.0f : 25.0f;
        else
            samples[i] = 20.0f + float((i * 7919) % 101) / 10;
    }
    LineChart chart;
    SetLineSamples(samples, chart);
    const QRect rect(15, 5, 230, 153);
    const QPolygonF points = ReportLineCurve::Points(chart.samples, chart.fMinTemperature, chart.fMaxTemperature, rect);
    QCOMPARE(points.size(), nSamples);
    QCOMPARE(points.first().x(), qreal(rect.left()));
    // The curve ends at left + width = 245. QRect::right() would be 244, one less, for historical
    // reasons in Qt.
    QCOMPARE(points.last().x(), qreal(rect.left() + rect.width()));
    const qreal pen = 2;
    const ReportLineCurve::Shape shape = ReportLineCurve::ShapeOf(points, rect, nColumns, pen);
    if (nSamples <= nColumns) {
        // With few samples the points go through unchanged, and the area has two points more than
        // the curve to close it.
        QCOMPARE(shape.line, points);
        QVERIFY(shape.band.isEmpty() && shape.bandRects.isEmpty());
        QCOMPARE(shape.area.size(), nSamples + 2);
        return;
    }
    // A dense curve is described by bands instead of a line. The limits depend on the columns and
    // not on the samples: 49152 samples on 230 columns may give at most 464 outline points.
    QVERIFY(shape.line.isEmpty());
    QVERIFY(shape.bandRects.size() <= nColumns);
    QVERIFY(shape.areaRects.size() <= nColumns);
    QVERIFY(shape.band.size() <= 2 * nColumns + 4);
    QVERIFY(shape.area.size() <= nColumns + 2);
    // Every sample within the band of its column; the columns side by side from the first point to the last.
    const qreal columnWidth = qreal(rect.width()) / nColumns;
    for (const QPointF& point : points) {
        // Both edges of a band count as inside, so a point on the border of two columns may be
        // covered by either. Vertically the band has to reach half the pen, here 1, above and
        // below the point; 1e-9 allows for rounding.
        const bool bCovered = std::any_of(shape.bandRects.cbegin(), shape.bandRects.cend(), [&](const QRectF& r) {
            return r.left() <= point.x() && point.x() <= r.right() && r.top() <= point.y() - pen / 2 + 1e-9
                   && point.y() + pen / 2 <= r.bottom() + 1e-9;
        });
        QVERIFY2(bCovered, qPrintable(QString("%1, %2 outside the bands").arg(point.x()).arg(point.y())));
    }
    // The bands stick out by half the pen at both ends, from 14 to 246, so that the first and last
    // points get their full stroke.
    QCOMPARE(shape.bandRects.first().left(), rect.left() - pen / 2);
    QCOMPARE(shape.bandRects.last().right(), rect.left() + rect.width() + pen / 2);
    for (int i = 1; i < shape.bandRects.size(); ++i) {
        // A band starts where the one before it ends, or else is exactly one column wide.
        QVERIFY(qAbs(shape.bandRects[i].left() - shape.bandRects[i - 1].right()) < 1e-9
                || qAbs(shape.bandRects[i].width() - columnWidth) < 1e-9);
    }
    // The filled area goes down to QRect::bottom(), which is 5 + 153 - 1 = 157.
    for (const QRectF& area : shape.areaRects)
        QCOMPARE(area.bottom(), qreal(rect.bottom()));
}

void ChartUnitsTest::lineJsonBroken_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("warning");
    // The flag expected in the chart after the refusal.
    QTest::addColumn<bool>("flag");
    QTest::newRow("not an object") << QByteArray("[]") << "Invalid JSON data." << false;
    QTest::newRow("not JSON") << QByteArray("{") << "Invalid JSON data." << false;
    // The flag is taken from the text before the range is found missing, so a refused text can
    // still change bHasData.
    QTest::newRow("no range") << QByteArray(R"({"isHaveChartData":true,"minTemperature":1,"temperatureData":[5]})")
                              << "JSON data missing temperature range." << true;
    QTest::newRow("no samples") << QByteArray(R"({"minTemperature":1,"maxTemperature":2})")
                                << "JSON data missing temperature data." << false;
}

void ChartUnitsTest::lineJsonBroken()
{
    QFETCH(QByteArray, json);
    QFETCH(QString, warning);
    QFETCH(bool, flag);
    LineChart chart;
    SetLineSamples({30.0f, 33.0f}, chart);
    const ReadResult result = LineChartFromJson(json, chart);
    QVERIFY(!result.bRead);
    QCOMPARE(result.sWarning, warning);
    QCOMPARE(chart.bHasData, flag);
    // Samples and range stay those of the chart before the call; apart from the flag, a refusal is
    // not half applied.
    QCOMPARE(chart.samples, QVector<float>({30.0f, 33.0f}));
    QCOMPARE(chart.fMaxTemperature, 33.0f);
}

void ChartUnitsTest::samplesThatAreNoTemperatures_data()
{
    QTest::addColumn<QVector<float>>("samples");
    QTest::addColumn<QVector<float>>("kept");
    const float fInfinity = std::numeric_limits<float>::infinity();
    const float fNaN = std::numeric_limits<float>::quiet_NaN();
    QTest::newRow("infinite") << QVector<float>{20.0f, fInfinity, 40.0f, -fInfinity} << QVector<float>{20.0f, 40.0f};
    QTest::newRow("not a number") << QVector<float>{fNaN, 20.0f, 40.0f} << QVector<float>{20.0f, 40.0f};
    // Being finite is not enough: 3e38, -1e30 and even 2e6 are dropped as well.
    QTest::newRow("beyond any temperature") << QVector<float>{20.0f, 3e38f, 40.0f, -1e30f, 2e6f}
                                            << QVector<float>{20.0f, 40.0f};
    QTest::newRow("none left") << QVector<float>{fNaN, fInfinity} << QVector<float>{};
}

// A chart made from the raw samples has to equal one made from the kept samples, for lines and
// bars alike. One infinite sample that got through would take over the range, and the other
// samples would collapse into a single bucket or a flat line.
void ChartUnitsTest::samplesThatAreNoTemperatures()
{
    QFETCH(QVector<float>, samples);
    QFETCH(QVector<float>, kept);
    LineChart line;
    SetLineSamples(samples, line);
    LineChart keptLine;
    SetLineSamples(kept, keptLine);
    QCOMPARE(line.samples, kept);
    QCOMPARE(line.fMinTemperature, keptLine.fMinTemperature);
    QCOMPARE(line.fMaxTemperature, keptLine.fMaxTemperature);

    BarChart bar;
    ComputeBuckets(samples, bar);
    BarChart keptBar;
    ComputeBuckets(kept, keptBar);
    QCOMPARE(bar.nMinTemperature, keptBar.nMinTemperature);
    QCOMPARE(bar.nMaxTemperature, keptBar.nMaxTemperature);
    // The total counts the kept samples, so the shares still add up to 100 percent.
    QCOMPARE(bar.nTotalCount, kept.size());
    QCOMPARE(bar.percentages, keptBar.percentages);
    QCOMPARE(bar.labels, keptBar.labels);
    QCOMPARE(bar.fMaxPercent, keptBar.fMaxPercent);
}

void ChartUnitsTest::lineJsonBeyondTheFloatRange()
{
    LineChart chart;
    // 1e308 is a valid JSON number but lies far beyond the largest float, about 3.4e38. Such
    // samples are left out, the others close up in their order, and the stored range is ignored.
    const QByteArray json = R"({"isHaveChartData":true,"minTemperature":-1e308,"maxTemperature":1e308,)"
                            R"("temperatureData":[20.5,1e308,22,-1e308,21]})";
    QVERIFY(LineChartFromJson(json, chart).bRead);
    QCOMPARE(chart.samples, (QVector<float>{20.5f, 22.0f, 21.0f}));
    QCOMPARE(chart.fMinTemperature, 20.5f);
    QCOMPARE(chart.fMaxTemperature, 22.0f);
    QCOMPARE(AxisLabel(chart.fMinTemperature, chart.fMaxTemperature, kAxisDivisions), QString("22.0"));
}

void ChartUnitsTest::tableJsonRoundTrip_data()
{
    QTest::addColumn<QVector<QStringList>>("rows");
    QTest::addColumn<bool>("hasData");
    QTest::newRow("rows") << QVector<QStringList>{{"C1", "30.1℃", "28.0℃", "25.2℃"}, {"R1", "31.5℃", "28.0℃", "24.3℃"}}
                          << true;
    // A row may have fewer cells than the table has columns; the text keeps the cells as given and
    // does not fill them up.
    QTest::newRow("three of four cells") << QVector<QStringList>{{"C1", "30.1℃", "25.2℃"}} << true;
    QTest::newRow("no rows") << QVector<QStringList>{} << false;
}

void ChartUnitsTest::tableJsonRoundTrip()
{
    QFETCH(QVector<QStringList>, rows);
    QFETCH(bool, hasData);
    const QByteArray json = ReportTableRows::ToJson(hasData, rows);
    QVERIFY(!json.contains('\n'));
    const ReportTableRows::StoredRows stored = ReportTableRows::FromJson(json);
    QVERIFY(stored.bParsed);
    QVERIFY(stored.bHasFlag);
    // Even without rows the list itself is written. An empty list and a missing one are different
    // answers, as tableJsonBroken() shows.
    QVERIFY(stored.bHasRows);
    QCOMPARE(stored.bHasData, hasData);
    QCOMPARE(stored.rows, rows);
}

// Two separate answers are expected: whether the text is a JSON object at all, and whether that
// object holds rows. A valid object without rows is parsed but has none.
void ChartUnitsTest::tableJsonBroken_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<bool>("parsed");
    QTest::addColumn<bool>("hasRows");
    QTest::newRow("not JSON") << QByteArray("{\"dataRows\":") << false << false;
    QTest::newRow("array") << QByteArray("[[\"a\"]]") << false << false;
    QTest::newRow("no rows") << QByteArray(R"({"isHaveChartData":true})") << true << false;
}

void ChartUnitsTest::tableJsonBroken()
{
    QFETCH(QByteArray, json);
    QFETCH(bool, parsed);
    QFETCH(bool, hasRows);
    const ReportTableRows::StoredRows stored = ReportTableRows::FromJson(json);
    QCOMPARE(stored.bParsed, parsed);
    QCOMPARE(stored.bHasRows, hasRows);
    QVERIFY(stored.rows.isEmpty());
}

// A stored row holds the cells of the visible columns only, so reading it has to put them back
// under the right columns: with the third hidden, a, b, d becomes a, b, empty, d. The result has
// one cell per column; missing cells are empty and surplus ones are dropped.
void ChartUnitsTest::spreadOverVisibleColumns_data()
{
    QTest::addColumn<QStringList>("cells");
    QTest::addColumn<QVector<bool>>("visible");
    QTest::addColumn<QStringList>("row");
    QTest::newRow("all visible") << QStringList{"a", "b", "c", "d"} << QVector<bool>{true, true, true, true}
                                 << QStringList{"a", "b", "c", "d"};
    QTest::newRow("third hidden") << QStringList{"a", "b", "d"} << QVector<bool>{true, true, false, true}
                                  << QStringList{"a", "b", "", "d"};
    QTest::newRow("first hidden") << QStringList{"b", "c"} << QVector<bool>{false, true, true}
                                  << QStringList{"", "b", "c"};
    QTest::newRow("short row") << QStringList{"a"} << QVector<bool>{true, true} << QStringList{"a", ""};
    QTest::newRow("long row") << QStringList{"a", "b", "c"} << QVector<bool>{true, true} << QStringList{"a", "b"};
}

void ChartUnitsTest::spreadOverVisibleColumns()
{
    QFETCH(QStringList, cells);
    QFETCH(QVector<bool>, visible);
    QFETCH(QStringList, row);
    QCOMPARE(ReportTableRows::SpreadOverVisibleColumns(cells, visible), row);
}

void ChartUnitsTest::temperatureRows_data()
{
    // The unit changes the sign behind the numbers but not the numbers: 31.5 stays 31.5 with K or
    // ℉. The areas' temperatures are therefore expected in the wanted unit already, unlike the
    // ambient temperature in ambientRows().
    QTest::addColumn<int>("unit");
    QTest::addColumn<QStringList>("r1");
    QTest::newRow("Celsius") << 0 << QStringList{"R1", "31.5℃", "28.0℃", "24.3℃"};
    QTest::newRow("kelvin") << 1 << QStringList{"R1", "31.5K", "28.0K", "24.3K"};
    QTest::newRow("Fahrenheit") << 2 << QStringList{"R1", "31.5℉", "28.0℉", "24.3℉"};
    // For an unknown unit the name stays and each temperature becomes a bare 0.0.
    QTest::newRow("unknown unit") << 7 << QStringList{"R1", "0.0", "0.0", "0.0"};
}

void ChartUnitsTest::temperatureRows()
{
    QFETCH(int, unit);
    QFETCH(QStringList, r1);
    QMap<QString, PhotoAreaInfo> areas;
    areas.insert("R1", Area("R", 31.5f, 28.0f, 24.3f));
    areas.insert("R10", Area("R", 1, 1, 1));
    areas.insert("C1", Area("C", 30.12f, 27.96f, 25.04f));
    areas.insert("L1", Area("L", 29, 27, 26));
    const QVector<QStringList> rows = ReportTableRows::TemperatureRows(areas, unit);
    QCOMPARE(rows.size(), 4);
    QStringList names;
    for (const QStringList& row : rows)
        names.append(row.value(0));
    // QMap keeps its keys sorted, so the rows come in the order of the names and not of the
    // insertions. The order is that of text: R10 follows R1 directly and would also come before an
    // R2.
    QCOMPARE(names, QStringList({"C1", "L1", "R1", "R10"}));
    QCOMPARE(rows.at(2), r1);
    QVERIFY(ReportTableRows::TemperatureRows({}, unit).isEmpty());
}

void ChartUnitsTest::ambientRows_data()
{
    QTest::addColumn<float>("emissivity");
    QTest::addColumn<float>("ambient");
    QTest::addColumn<float>("distance");
    QTest::addColumn<int>("unit");
    QTest::addColumn<QStringList>("row");
    // The emissivity as it was set, with its two decimals.
    QTest::newRow("Celsius") << 0.95f << 25.0f << 1.5f << 0 << QStringList{"0.95", "25.0℃", "1.5m"};
    // The ambient temperature is given in Celsius and converted: 25 + 273.15 = 298.15. The float
    // nearest to that lies just below it, so one decimal gives 298.1 and not 298.2. In Fahrenheit
    // it is 25 * 1.8 + 32 = 77.
    QTest::newRow("kelvin, the default emissivity") << 0.98f << 25.0f << 0.3f << 1
                                                    << QStringList{"0.98", "298.1K", "0.3m"};
    QTest::newRow("Fahrenheit") << 0.93f << 25.0f << 2.0f << 2 << QStringList{"0.93", "77.0℉", "2.0m"};
    // An unknown unit affects the temperature cell alone; emissivity and distance have no part in
    // it.
    QTest::newRow("unknown unit") << 0.5f << 25.0f << 1.0f << 5 << QStringList{"0.50", "0.0", "1.0m"};
}

void ChartUnitsTest::ambientRows()
{
    QFETCH(float, emissivity);
    QFETCH(float, ambient);
    QFETCH(float, distance);
    QFETCH(int, unit);
    QFETCH(QStringList, row);
    PhotoParamInfo info;
    info.correct_ems = emissivity;
    info.correct_ta = ambient;
    info.correct_dist = distance;
    QCOMPARE(ReportTableRows::AmbientRows(info, unit), QVector<QStringList>{row});
}

void ChartUnitsTest::deviceRows()
{
    QTemporaryDir dir;
    const QString sPath = dir.filePath("IR_0001.jpg");
    QFile file(sPath);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // One byte is no picture, so the resolution and the time expected below cannot have been read
    // from image data.
    file.write("x");
    file.close();
    const QDateTime stamp(QDate(2026, 5, 6), QTime(7, 8, 9));
    // setFileTime() needs an open file. Writing was finished by the close before, so no later
    // write can replace the time set here.
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(stamp, QFileDevice::FileModificationTime));
    file.close();
    PhotoParamInfo info;
    info.device_type = "VX310";
    QCOMPARE(ReportTableRows::DeviceRows(info, sPath),
             QVector<QStringList>{QStringList({"VX310", "256*192", "2026-05-06 07:08:09"})});
    // Without the file the time cell is empty, while device and resolution remain.
    QVERIFY(QFile::remove(sPath));
    QCOMPARE(ReportTableRows::DeviceRows(info, sPath), QVector<QStringList>{QStringList({"VX310", "256*192", ""})});
}

// Kind 1 takes the L areas; kind 0 takes the others except P1; another number takes the whole map.
// The names come out in the map's sorted order.
void ChartUnitsTest::chartAreas_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("areas");
    QTest::newRow("line chart") << 1 << QStringList{"L1", "L2"};
    QTest::newRow("bar chart") << 0 << QStringList{"C1", "PO1", "R1"};
    QTest::newRow("other kind") << 5 << QStringList{"C1", "L1", "L2", "P1", "PO1", "R1"};
}

void ChartUnitsTest::chartAreas()
{
    QFETCH(int, kind);
    QFETCH(QStringList, areas);
    QMap<QString, PhotoAreaInfo> map;
    for (const char* pName : {"R1", "L1", "L2", "P1", "C1", "PO1"}) {
        const QString sName = QString::fromLatin1(pName);
        // The type is the name without its last character, which works for the single-digit names
        // used here and keeps "P" and "PO" apart.
        map.insert(sName, Area(sName.left(sName.size() - 1), 0, 0, 0));
    }
    QCOMPARE(ReportChartAreas::AreasFor(map, kind), areas);
}

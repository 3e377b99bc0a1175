// What the report's bar and line charts show, apart from drawing: the bar chart's twenty buckets over the
// samples' whole-degree range with their labels, the line chart's value range and axis labels, and the compact
// JSON texts in which report files keep both.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

namespace ReportChartData {

constexpr int kBucketCount = 20;
// Every fourth bucket is labelled: 20 div 4 + 1 = 6 labels.
constexpr int kLabelDivisor = 4;
// The vertical axis has five divisions, six grid lines and six labels.
constexpr int kAxisDivisions = 5;
// The bar chart's axis reaches at least this percentage.
constexpr float kMinAxisPercent = 5.0f;
constexpr float kBarSpacing = 2.0f;
constexpr float kMinBarWidth = 5.0f;
constexpr float kMaxBarWidth = 30.0f;

struct BarChart {
    bool bHasData = false;
    int nMinTemperature = 0; // floor of the smallest sample
    int nMaxTemperature = 0; // ceil of the largest sample
    int nTotalCount = 0;
    float fMaxPercent = 0; // the top of the vertical axis
    QVector<float> percentages; // bucket 0 first
    QVector<QString> labels;
};

struct LineChart {
    bool bHasData = false;
    float fMinTemperature = 0;
    float fMaxTemperature = 0; // at least fMinTemperature + 1 when there are samples
    QVector<float> samples;    // in profile order
};

// A sample of larger magnitude, in any unit, is no temperature a camera measured. Such samples and those that
// are not finite (a hand-made file may hold 1e308, which no float holds) are left out of every chart.
constexpr double kMaxTemperatureMagnitude = 1.0e6;
[[nodiscard]] bool IsTemperature(double fValue);
// The samples that are temperatures, in their order.
[[nodiscard]] QVector<float> Temperatures(const QVector<float>& samples);

// The most characters of a bucket label: a temperature with one decimal.
constexpr int kMaxLabelLength = 16;
// The most samples a line chart holds: one per pixel of a photo's plane.
constexpr int kMaxLineSamples = 256 * 192;

// How reading a stored chart went; the warning, when there is one, is the text the debug stream gets. What of the
// stored values the chart shows otherwise (left out, cut or taken again), one note each, empty for a chart shown
// as stored.
struct ReadResult {
    bool bRead = false;
    QString sWarning;
    QStringList changes;
};

// The buckets of the samples that are temperatures: bounds, percentages, labels, the axis top and the has-data
// flag. Without such samples the buckets are emptied and the bounds and axis top are 0; the has-data flag keeps
// its value.
void ComputeBuckets(const QVector<float>& samples, BarChart& chart);
// The axis top for a largest bucket percentage: at least 5, whole.
[[nodiscard]] float AxisTop(float fLargestPercent);
// The value of vertical axis label i of n divisions up to fTop, one decimal.
[[nodiscard]] QString AxisLabel(float fBottom, float fTop, int i);
// Indices of nWanted labels spread evenly over nCount buckets, first and last always included.
[[nodiscard]] QVector<int> LabelIndices(int nCount, int nWanted);
// Width of one of the twenty bars in a chart rectangle of that width.
[[nodiscard]] float BarWidth(int nChartWidth);

// A float as the charts' JSON texts write it: the double of the shortest decimal that reads back as the float, so
// that 25.1 is written as 25.1 and read back as the same float.
[[nodiscard]] double JsonNumber(float fValue);

// Compact BarChartJson; empty when the chart has no buckets.
[[nodiscard]] QByteArray BarChartToJson(const BarChart& chart);
// Takes a stored chart as it was written, samples not included. A text that cannot be read leaves the chart
// unchanged and says why. What no chart of the program holds is taken as the chart shows it, and noted: buckets
// and labels beyond the 20, labels beyond kMaxLabelLength, a percentage outside 0 to 100 (read as 0), a negative
// total (0), bounds that are no whole numbers (0), and an axis top under the largest stored percentage or above
// 100 (taken again from the percentages).
ReadResult BarChartFromJson(const QByteArray& json, BarChart& chart);

// A stored chart as a new chart element reads it: the text read into a new bar or line chart, and how that went.
// Made off the window's thread when a report is read, so that the element need not read the text again.
struct StoredChart {
    ReadResult result;
    BarChart bar;
    LineChart line;
};
[[nodiscard]] StoredChart ReadStoredChart(bool bLine, const QByteArray& json);

// The samples that are temperatures and the range they span, at least 1 wide; without samples the range is 0
// to 0.
void SetLineSamples(const QVector<float>& samples, LineChart& chart);
// The sample numbers under the horizontal axis: count div 10 labels, between 5 and 10 and at most count; none
// for fewer than two samples.
[[nodiscard]] QVector<int> LineAxisIndices(int nCount);

// Compact LineChartJson, with every sample.
[[nodiscard]] QByteArray LineChartToJson(const LineChart& chart);
// The stored flag, then the samples that are temperatures, at most kMaxLineSamples, whose own range replaces the
// stored one. A text without its range or its samples changes only what came before the missing key. Samples left
// out and a stored range other than the samples' are noted.
ReadResult LineChartFromJson(const QByteArray& json, LineChart& chart);

} // namespace ReportChartData

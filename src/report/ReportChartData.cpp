/*
 * Turns temperature samples into bar and line chart models and moves these to and from JSON. New
 * samples pass the temperature filter before ComputeBuckets or SetLineSamples fills a model.
 * Reading expects that stored values may be wrong: it replaces or drops them and lists such
 * changes in the result, while text it cannot use gives a warning and returns before bRead is set.
 * A line is rebuilt from its stored samples, but a bar chart stores only shares, so these are
 * checked one by one.
 */
#include "ReportChartData.h"

#include <climits>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace ReportChartData {

namespace {

// Nearest integer with halves going up.
int RoundHalfUp(double fValue)
{
    // Unlike std::round, negative halves go up as well: 2.5 gives 3 and -2.5 gives -2.
    return static_cast<int>(std::floor(fValue + 0.5));
}

QString OneDecimal(double fValue)
{
    return QString("%1").arg(fValue, 0, 'f', 1);
}

float LargestOf(const QVector<float>& values)
{
    // Starting at 0 makes an empty list give 0. NaN is passed over, since std::max keeps its first
    // argument when the comparison is false.
    float fLargest = 0;
    for (float f : values)
        fLargest = std::max(fLargest, f);
    return fLargest;
}

// A stored whole number; 0, noted, for one of another type or with a fraction. An absent one is 0.
int WholeNumber(const QJsonValue& value, const char* sWhat, QStringList& changes)
{
    if (value.isUndefined())
        return 0;
    const double fValue = value.toDouble(std::nan(""));
    // The NaN fallback fails the trunc comparison, so it ends up here too. The int limits keep the
    // cast below defined: 3.0 passes, while 3.5 and 3e9 are noted and become 0.
    if (!value.isDouble() || std::trunc(fValue) != fValue || fValue < INT_MIN || fValue > INT_MAX) {
        changes.append(QStringLiteral("a %1 that is no whole number").arg(QLatin1String(sWhat)));
        return 0;
    }
    return static_cast<int>(fValue);
}

// The root object of a stored chart, or a warning.
bool ParseObject(const QByteArray& json, QJsonObject& root, QString& sWarning)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError) {
        sWarning = error.errorString();
        return false;
    }
    if (!document.isObject()) {
        sWarning = QStringLiteral("root is not an object");
        return false;
    }
    root = document.object();
    return true;
}

} // namespace

bool IsTemperature(double fValue)
{
    // False for NaN too.
    return std::abs(fValue) <= kMaxTemperatureMagnitude;
}

QVector<float> Temperatures(const QVector<float>& samples)
{
    QVector<float> temperatures;
    temperatures.reserve(samples.size());
    for (float f : samples) {
        if (IsTemperature(f))
            temperatures.append(f);
    }
    return temperatures;
}

void ComputeBuckets(const QVector<float>& allSamples, BarChart& chart)
{
    const QVector<float> samples = Temperatures(allSamples);
    chart.percentages.clear();
    chart.labels.clear();
    // Only samples that passed the filter count, so the shares add up to about 100 however many
    // were dropped.
    chart.nTotalCount = samples.size();
    if (samples.isEmpty()) {
        chart.nMinTemperature = 0;
        chart.nMaxTemperature = 0;
        chart.fMaxPercent = 0;
        return;
    }
    // Needs at least one sample, and none that is NaN, which would upset the ordering; the filter
    // and the return above see to both.
    const auto [itMin, itMax] = std::minmax_element(samples.cbegin(), samples.cend());
    // The range is widened to whole degrees: samples from 20.3 to 29.6 give 20 and 30.
    chart.nMinTemperature = static_cast<int>(std::floor(*itMin));
    chart.nMaxTemperature = static_cast<int>(std::ceil(*itMax));
    float fSpan = static_cast<float>(chart.nMaxTemperature - chart.nMinTemperature);
    // Samples that all equal one whole number, such as 25.0, have no span. Using 1 avoids a zero
    // bucket width and puts them all in the first bucket.
    if (fSpan <= 0)
        fSpan = 1.0f;
    const float fWidth = fSpan / kBucketCount;

    QVector<int> counts(kBucketCount, 0);
    for (float t : samples) {
        const int nIndex = static_cast<int>((t - chart.nMinTemperature) / fWidth);
        // A sample on the upper bound, such as 30.0 in a range of 20 to 30, comes out one past the
        // last bucket; the clamp counts it in the last one.
        ++counts[std::clamp(nIndex, 0, kBucketCount - 1)];
    }
    for (int i = 0; i < kBucketCount; ++i) {
        chart.percentages.append(static_cast<float>(counts[i]) / chart.nTotalCount * 100.0f);
        // The last bucket shows its upper edge, so that the range's top appears under the chart.
        const int nEdge = i == kBucketCount - 1 ? i + 1 : i;
        chart.labels.append(OneDecimal(nEdge * fWidth + chart.nMinTemperature));
    }
    chart.fMaxPercent = AxisTop(LargestOf(chart.percentages));
    chart.bHasData = true;
}

float AxisTop(float fLargestPercent)
{
    // The minimum keeps the axis from collapsing when the shares are tiny or all zero. Above it
    // the top is the next whole percent, so 37.2 gives 38.
    return std::ceil(std::max(fLargestPercent, kMinAxisPercent));
}

QString AxisLabel(float fBottom, float fTop, int i)
{
    // Division 0 is the bottom and kAxisDivisions the top. An axis from 0 to 40 in five divisions
    // shows 16.0 at division 2.
    return QString::number(fBottom + (fTop - fBottom) / kAxisDivisions * i, 'f', 1);
}

QVector<int> LabelIndices(int nCount, int nWanted)
{
    QVector<int> indices;
    // With no more entries than wanted labels each one gets a label, and a count of 0 gives an
    // empty list.
    if (nWanted >= nCount) {
        for (int i = 0; i < nCount; ++i)
            indices.append(i);
        return indices;
    }
    for (int i = 0; i < nWanted; ++i) {
        // Eleven entries with four labels give a step of 3.33 and the indices 0, 3, 7 and 10. A
        // single label would divide by zero, hence the step of 0.
        const double fStep = nWanted > 1 ? static_cast<double>(nCount - 1) / (nWanted - 1) : 0.0;
        indices.append(std::clamp(RoundHalfUp(fStep * i), 0, nCount - 1));
    }
    // The first and last entries are labelled in any case, so the list can be longer than asked:
    // one wanted label out of eleven gives 0 and 10.
    if (!indices.contains(0))
        indices.prepend(0);
    if (nCount > 0 && !indices.contains(nCount - 1))
        indices.append(nCount - 1);
    std::sort(indices.begin(), indices.end());
    indices.erase(std::unique(indices.begin(), indices.end()), indices.end());
    return indices;
}

float BarWidth(int nChartWidth)
{
    // There is one gap fewer than there are bars. Because of the clamp below, the bars may need
    // more room than a narrow chart has, or fill only part of a wide one.
    const float fWidth = (nChartWidth - (kBucketCount - 1) * kBarSpacing) / kBucketCount;
    return std::clamp(fWidth, kMinBarWidth, kMaxBarWidth);
}

double JsonNumber(float fValue)
{
    // Infinity and NaN have no digits to shorten; QJsonDocument writes them as null.
    if (!std::isfinite(fValue))
        return static_cast<double>(fValue);
    // The shortest decimal that reads back as this float, as a double: JSON then holds 25.1, not the double
    // nearest to the float (25.100000381469727).
    char digits[32];
    // A float's shortest form is far below 32 characters, so the buffer cannot run out and the
    // error code is not checked.
    const std::to_chars_result written = std::to_chars(digits, digits + sizeof(digits), fValue);
    // The plain conversion stays as the result if from_chars parses nothing.
    double dValue = static_cast<double>(fValue);
    std::from_chars(digits, written.ptr, dValue);
    return dValue;
}

QByteArray BarChartToJson(const BarChart& chart)
{
    // A chart without buckets is stored as empty text, which BarChartFromJson answers with a
    // warning, not as an empty chart.
    if (chart.percentages.isEmpty())
        return QByteArray();
    QJsonArray percentages;
    for (float f : chart.percentages)
        percentages.append(JsonNumber(f));
    QJsonArray labels;
    for (const QString& s : chart.labels)
        labels.append(s);
    QJsonObject data;
    data["isHaveChartData"] = chart.bHasData;
    data["min_temperature"] = chart.nMinTemperature;
    data["max_temperature"] = chart.nMaxTemperature;
    data["total_count"] = chart.nTotalCount;
    data["max_percent"] = JsonNumber(chart.fMaxPercent);
    data["bucket_percentages"] = percentages;
    data["bucket_labels"] = labels;
    QJsonObject root;
    root["chart_data"] = data;
    return QJsonDocument(root).toJson(QJsonDocument::Compact);
}

ReadResult BarChartFromJson(const QByteArray& json, BarChart& chart)
{
    ReadResult result;
    QJsonObject root;
    // This return and the next leave the chart untouched. Past them, reading runs to the end and
    // repairs values instead of giving up.
    if (!ParseObject(json, root, result.sWarning)) {
        result.sWarning = QStringLiteral("Invalid bucket JSON:") + result.sWarning;
        return result;
    }
    if (!root.value("chart_data").isObject()) {
        result.sWarning = QStringLiteral("Missing 'chart_data' in JSON");
        return result;
    }
    const QJsonObject data = root.value("chart_data").toObject();
    QStringList& changes = result.changes;
    chart.bHasData = data.value("isHaveChartData").toBool(false);
    chart.nMinTemperature = WholeNumber(data.value("min_temperature"), "lowest bound", changes);
    chart.nMaxTemperature = WholeNumber(data.value("max_temperature"), "highest bound", changes);
    chart.nTotalCount = WholeNumber(data.value("total_count"), "sample count", changes);
    if (chart.nTotalCount < 0) {
        changes.append(QStringLiteral("a sample count of %1").arg(chart.nTotalCount));
        chart.nTotalCount = 0;
    }
    // A missing top, or one that is no number, reads as 0 and is therefore worked out again below.
    chart.fMaxPercent = static_cast<float>(data.value("max_percent").toDouble(0.0));
    chart.percentages.clear();
    chart.labels.clear();
    const QJsonArray percentages = data.value("bucket_percentages").toArray();
    if (percentages.size() > kBucketCount)
        changes.append(QStringLiteral("%1 buckets, more than the %2 of a bar chart").arg(percentages.size())
                           .arg(kBucketCount));
    bool bOutside = false;
    for (int i = 0; i < percentages.size() && i < kBucketCount; ++i) {
        // False for NaN too.
        const double fPercent = percentages.at(i).toDouble();
        const bool bShare = fPercent >= 0.0 && fPercent <= 100.0;
        bOutside = bOutside || !bShare;
        // A bad share becomes 0 and is not skipped, so the buckets after it keep their places
        // beside their labels.
        chart.percentages.append(bShare ? static_cast<float>(fPercent) : 0.0f);
    }
    if (bOutside)
        changes.append(QStringLiteral("a bucket's share outside 0 to 100 %"));
    const QJsonArray labels = data.value("bucket_labels").toArray();
    if (labels.size() > kBucketCount)
        changes.append(QStringLiteral("%1 bucket labels, more than the %2 of a bar chart").arg(labels.size())
                           .arg(kBucketCount));
    bool bLong = false;
    for (int i = 0; i < labels.size() && i < kBucketCount; ++i) {
        const QString sLabel = labels.at(i).toString();
        bLong = bLong || sLabel.size() > kMaxLabelLength;
        chart.labels.append(sLabel.left(kMaxLabelLength));
    }
    if (bLong)
        changes.append(QStringLiteral("a bucket label longer than %1 characters").arg(kMaxLabelLength));
    // Bars are heights relative to the axis top: a top under the largest bar or above 100 % is taken again as new
    // samples would give it.
    const float fLargest = LargestOf(chart.percentages);
    const float fTop = chart.fMaxPercent;
    // With a largest share of 37.2, a stored top of 50 stays, while 30 or 120 is replaced by what
    // AxisTop gives.
    if (!(std::isfinite(fTop) && fTop > 0 && fTop >= fLargest && fTop <= 100.0f)) {
        chart.fMaxPercent = AxisTop(fLargest);
        // Without buckets the new top affects no bar, so it is not reported as a change.
        if (!chart.percentages.isEmpty())
            changes.append(QStringLiteral("an axis top of %1 %, where the shares need %2 %")
                               .arg(data.value("max_percent").toDouble())
                               .arg(static_cast<double>(chart.fMaxPercent)));
    }
    result.bRead = true;
    return result;
}

void SetLineSamples(const QVector<float>& allSamples, LineChart& chart)
{
    chart.samples = Temperatures(allSamples);
    const QVector<float>& samples = chart.samples;
    // An empty list gives a range of 0 to 0. The flag bHasData is not touched here;
    // LineChartFromJson takes it from the stored text.
    if (samples.isEmpty()) {
        chart.fMinTemperature = 0;
        chart.fMaxTemperature = 0;
        return;
    }
    const auto [itMin, itMax] = std::minmax_element(samples.cbegin(), samples.cend());
    chart.fMinTemperature = *itMin;
    chart.fMaxTemperature = *itMax;
    // Keeps the range at least one degree wide, so that scaling by it does not divide by zero:
    // samples all at 25.0 give 25 to 26.
    if (chart.fMaxTemperature - chart.fMinTemperature < 1.0f)
        chart.fMaxTemperature = chart.fMinTemperature + 1.0f;
}

QVector<int> LineAxisIndices(int nCount)
{
    QVector<int> indices;
    if (nCount < 2)
        return indices;
    // One label per ten samples, between 5 and 10 but no more than there are samples. Eighty
    // samples give 8 labels with a step of 11.29: 0, 11, 23, 34, 45, 56, 68 and 79. Three samples
    // give 0, 1 and 2. At least two labels remain, so the step never divides by zero.
    const int nLabels = std::min(std::clamp(nCount / 10, 5, 10), nCount);
    const double fStep = static_cast<double>(nCount - 1) / (nLabels - 1);
    for (int j = 0; j < nLabels; ++j)
        indices.append(std::min(RoundHalfUp(j * fStep), nCount - 1));
    return indices;
}

QByteArray LineChartToJson(const LineChart& chart)
{
    QJsonArray samples;
    for (float f : chart.samples)
        samples.append(JsonNumber(f));
    QJsonObject root;
    root["isHaveChartData"] = chart.bHasData;
    root["minTemperature"] = JsonNumber(chart.fMinTemperature);
    root["maxTemperature"] = JsonNumber(chart.fMaxTemperature);
    root["temperatureData"] = samples;
    return QJsonDocument(root).toJson(QJsonDocument::Compact);
}

ReadResult LineChartFromJson(const QByteArray& json, LineChart& chart)
{
    ReadResult result;
    const QJsonDocument document = QJsonDocument::fromJson(json);
    if (!document.isObject()) {
        result.sWarning = QStringLiteral("Invalid JSON data.");
        return result;
    }
    const QJsonObject root = document.object();
    // An absent flag keeps the value the chart came with.
    if (root.contains("isHaveChartData"))
        chart.bHasData = root.value("isHaveChartData").toBool();
    if (!root.contains("minTemperature") || !root.contains("maxTemperature")) {
        result.sWarning = QStringLiteral("JSON data missing temperature range.");
        return result;
    }
    if (!root.contains("temperatureData")) {
        result.sWarning = QStringLiteral("JSON data missing temperature data.");
        return result;
    }
    QVector<float> samples;
    const QJsonArray stored = root.value("temperatureData").toArray();
    int nNotTemperatures = 0;
    for (const QJsonValue& value : stored) {
        const double fValue = value.toDouble(std::nan(""));
        // Entries that are no numbers turn into NaN and are counted here too. Counting goes on
        // after the line is full, so the notes below give the totals of the whole stored list.
        if (!IsTemperature(fValue))
            ++nNotTemperatures;
        else if (samples.size() < kMaxLineSamples)
            samples.append(static_cast<float>(fValue));
    }
    if (nNotTemperatures > 0)
        result.changes.append(QStringLiteral("%1 samples that are no temperatures").arg(nNotTemperatures));
    if (stored.size() - nNotTemperatures > kMaxLineSamples)
        result.changes.append(QStringLiteral("%1 samples, more than the %2 of a line")
                                  .arg(stored.size() - nNotTemperatures)
                                  .arg(kMaxLineSamples));
    // The samples' own range counts, whatever range was stored beside them.
    SetLineSamples(samples, chart);
    const QJsonValue storedMin = root.value("minTemperature");
    const QJsonValue storedMax = root.value("maxTemperature");
    // Compared as floats, because JSON holds the shortest decimal: a stored 25.1 turns back into
    // the float it was written from, so a range LineChartToJson wrote for these samples matches.
    if (!storedMin.isDouble() || !storedMax.isDouble()
        || static_cast<float>(storedMin.toDouble()) != chart.fMinTemperature
        || static_cast<float>(storedMax.toDouble()) != chart.fMaxTemperature)
        result.changes.append(QStringLiteral("a range other than its samples'"));
    result.bRead = true;
    return result;
}

StoredChart ReadStoredChart(bool bLine, const QByteArray& json)
{
    StoredChart stored;
    // Only the model chosen by bLine is filled; the other keeps its defaults.
    stored.result = bLine ? LineChartFromJson(json, stored.line) : BarChartFromJson(json, stored.bar);
    return stored;
}

} // namespace ReportChartData

/*
 * Builds the cell texts of the report's tables from a photo record, and turns visible cells into
 * JSON and back. RowsFor picks the builder by table kind, and the builders give full rows, hidden
 * columns included. ToJson expects rows already cut down to the visible cells, so after FromJson
 * the caller needs the same column visibility for SpreadOverVisibleColumns to put each cell back
 * in its place. No state is kept between calls.
 */
#include "ReportTableRows.h"

#include "PhotoDataAnalysis.h"

#include "PublicDefsData.h"

#include <QDateTime>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace ReportTableRows {

namespace {

// The same ids go to TemperatureUnitText, so both must agree on them.
enum UnitId {
    Celsius = 0,
    Kelvin = 1,
    Fahrenheit = 2,
};

bool IsKnownUnit(int nUnitId)
{
    return nUnitId == Celsius || nUnitId == Kelvin || nUnitId == Fahrenheit;
}

QString WithUnit(float fValue, const QString& sUnit)
{
    return QString("%1%2").arg(QString::number(fValue, 'f', 1), sUnit);
}

} // namespace

// For example, 25 becomes 298.15 in kelvin and 77 in Fahrenheit.
float CelsiusInUnit(float fCelsius, int nUnitId, bool& bKnown)
{
    bKnown = IsKnownUnit(nUnitId);
    switch (nUnitId) {
    case Celsius: return fCelsius;
    case Kelvin: return fCelsius + 273.15f;
    case Fahrenheit: return fCelsius * 1.8f + 32.0f;
    default: return 0.0f;
    }
}

// Only the unit text follows nUnitId: area temperatures are not converted, unlike the ambient one.
// The map sorts names as text, so "R10" comes before "R2".
QVector<QStringList> TemperatureRows(const QMap<QString, PhotoAreaInfo>& areas, int nUnitId)
{
    const bool bKnown = IsKnownUnit(nUnitId);
    const QString sUnit = bKnown ? TemperatureUnitText(nUnitId) : QString();
    QVector<QStringList> rows;
    for (auto it = areas.cbegin(); it != areas.cend(); ++it) {
        const PhotoAreaInfo& area = it.value();
        rows.append({it.key(), WithUnit(bKnown ? area.maxTemp : 0.0f, sUnit),
                     WithUnit(bKnown ? area.avgTemp : 0.0f, sUnit), WithUnit(bKnown ? area.minTemp : 0.0f, sUnit)});
    }
    return rows;
}

QVector<QStringList> AmbientRows(const PhotoParamInfo& info, int nUnitId)
{
    bool bKnown = false;
    // Must run before the row is built, because bKnown decides whether a unit text follows the
    // value.
    const float fAmbient = CelsiusInUnit(info.correct_ta, nUnitId, bKnown);
    // Two decimals, as the emissivity is set: one would state another value than the one measured with.
    return {{QString::number(info.correct_ems, 'f', 2),
             WithUnit(fAmbient, bKnown ? TemperatureUnitText(nUnitId) : QString()),
             WithUnit(info.correct_dist, QStringLiteral("m"))}};
}

QVector<QStringList> DeviceRows(const PhotoParamInfo& info, const QString& sPath)
{
    const QFileInfo file(sPath);
    // Asked of the disk at each call, so a file changed after the photo was read shows its new
    // time.
    const QString sTime = !sPath.isEmpty() && file.exists() ? file.lastModified().toString(kTimeFormat) : QString();
    return {{info.device_type, QString::fromLatin1(kResolutionText), sTime}};
}

QVector<QStringList> RowsFor(int nKind, const ReportPhotoInfo& record, int nUnitId)
{
    switch (nKind) {
    case TemperatureTable: return TemperatureRows(record.areaMap, nUnitId);
    case AmbientTable: return AmbientRows(record.info, nUnitId);
    case DeviceTable: return DeviceRows(record.info, record.sPath);
    default: return {};
    }
}

QByteArray ToJson(bool bHasData, const QVector<QStringList>& visibleRows)
{
    QJsonArray rows;
    for (const QStringList& row : visibleRows)
        rows.append(QJsonArray::fromStringList(row));
    QJsonObject root;
    // FromJson looks for these same two keys; renaming one here alone loses that part of stored
    // tables.
    root["isHaveChartData"] = bHasData;
    root["dataRows"] = rows;
    return QJsonDocument(root).toJson(QJsonDocument::Compact);
}

int ColumnCountOf(int nKind)
{
    return nKind == TemperatureTable ? 4 : 3;
}

int MaxRowsOf(int nKind)
{
    return nKind == TemperatureTable ? PhotoDataAnalysis::kMaxAreas : 1;
}

// Missing characters count as hidden and surplus ones are dropped. For the temperature table "01"
// becomes "0100" and then "1100"; for a three-column table "00" becomes "000" and then "111".
QString ShownColumns(const QString& sStored, int nKind)
{
    const int nColumns = ColumnCountOf(nKind);
    QString sShown;
    for (int i = 0; i < nColumns; ++i)
        sShown.append(i < sStored.size() && sStored.at(i) == QLatin1Char('1') ? QLatin1Char('1') : QLatin1Char('0'));
    if (nKind == TemperatureTable)
        sShown[0] = QLatin1Char('1');
    else if (!sShown.contains(QLatin1Char('1')))
        sShown.fill(QLatin1Char('1'));
    return sShown;
}

// Text that is not a JSON object leaves every field at its default. The bHas flags let a caller
// tell a missing key from a stored false or an empty list.
StoredRows FromJson(const QByteArray& json)
{
    StoredRows stored;
    const QJsonDocument document = QJsonDocument::fromJson(json);
    if (!document.isObject())
        return stored;
    stored.bParsed = true;
    const QJsonObject root = document.object();
    stored.bHasFlag = root.contains("isHaveChartData");
    stored.bHasData = root.value("isHaveChartData").toBool();
    stored.bHasRows = root.contains("dataRows");
    for (const QJsonValue& row : root.value("dataRows").toArray()) {
        QStringList cells;
        // A cell that is not a string becomes an empty text, so the cells after it keep their
        // positions.
        for (const QJsonValue& cell : row.toArray())
            cells.append(cell.toString());
        stored.rows.append(cells);
    }
    return stored;
}

// Cells {a, b} with columns shown, hidden, shown give {a, "", b}. Visible columns beyond the
// stored cells stay empty, and surplus cells are dropped.
QStringList SpreadOverVisibleColumns(const QStringList& cells, const QVector<bool>& visible)
{
    QStringList row;
    int nNext = 0;
    for (bool bVisible : visible)
        row.append(bVisible && nNext < cells.size() ? cells.at(nNext++) : QString());
    return row;
}

} // namespace ReportTableRows

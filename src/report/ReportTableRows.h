// What the report's tables hold, apart from drawing: the data rows built from a photo record for each of the
// three table kinds, and the compact JSON text in which report files keep a table's visible cells.
#pragma once

#include "ReportPhotoInfo.h"

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVector>

namespace ReportTableRows {

// The kinds of table, decided by the title.
enum TableKind {
    TemperatureTable = 0,
    AmbientTable = 1,
    DeviceTable = 2,
};

// The resolution every supported camera's plane has.
inline constexpr const char* kResolutionText = "256*192";
inline constexpr const char* kTimeFormat = "yyyy-MM-dd hh:mm:ss";

// One row per area, in the order of the area names: name, highest, average and lowest temperature with the
// unit's text. The values are shown as measured; for an unknown unit they are 0 without a unit text.
[[nodiscard]] QVector<QStringList> TemperatureRows(const QMap<QString, PhotoAreaInfo>& areas, int nUnitId);
// One row: emissivity, ambient temperature (stored in Celsius, shown in the unit) and distance in metres.
[[nodiscard]] QVector<QStringList> AmbientRows(const PhotoParamInfo& info, int nUnitId);
// One row: the device model, the resolution and the last change of the photo file (empty once it is gone).
[[nodiscard]] QVector<QStringList> DeviceRows(const PhotoParamInfo& info, const QString& sPath);
// The rows of a table of that kind for the record.
[[nodiscard]] QVector<QStringList> RowsFor(int nKind, const ReportPhotoInfo& record, int nUnitId);

// A Celsius temperature in a unit: unchanged, kelvin or Fahrenheit; bKnown false (and 0) for another unit.
[[nodiscard]] float CelsiusInUnit(float fCelsius, int nUnitId, bool& bKnown);

// The columns of a table of that kind, and the most rows it holds: one per measured area of a photo for the
// temperature table, one for the others.
[[nodiscard]] int ColumnCountOf(int nKind);
[[nodiscard]] int MaxRowsOf(int nKind);
// The columns a table of that kind shows for a stored column text ("1" shown, "0" hidden, one character per
// column), as the attribute panel allows them: the temperature table always shows its area column, the others at
// least one column (all of them when none is stored as shown). The result has one character per column.
[[nodiscard]] QString ShownColumns(const QString& sStored, int nKind);

// Compact TableRowsJson of rows that already hold only the visible cells.
[[nodiscard]] QByteArray ToJson(bool bHasData, const QVector<QStringList>& visibleRows);

struct StoredRows {
    bool bParsed = false;   // the text was a JSON object
    bool bHasFlag = false;  // it held "isHaveChartData"
    bool bHasData = false;
    bool bHasRows = false;  // it held "dataRows"
    QVector<QStringList> rows;
};
[[nodiscard]] StoredRows FromJson(const QByteArray& json);

// Stored cells are those of the visible columns: put them back into those columns, in order, leaving the
// hidden ones empty. With every column visible the row is unchanged.
[[nodiscard]] QStringList SpreadOverVisibleColumns(const QStringList& cells, const QVector<bool>& visible);

} // namespace ReportTableRows

// Reads a CSV file the way a spreadsheet program does, through Python's csv module, so the tests check the
// files against a reader that is not ours. Each row comes back as its list of fields.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace CsvReader {

// Whether python3 can be run here; tests that need it are skipped otherwise.
[[nodiscard]] bool IsAvailable();

// The rows of the file as Python's csv.reader sees them (the text decoded as UTF-8). bOk is false when the
// reader failed.
[[nodiscard]] QList<QStringList> ReadRows(const QString& sPath, bool* pbOk);

// Whether Python's float() takes the field as a number.
[[nodiscard]] bool IsNumber(const QString& sField);

} // namespace CsvReader

/*
 * Runs python3 as a child process for each call and takes its answer from the JSON it prints or
 * from its exit code. Failure to start, a timeout and a Python error all give false, so call
 * IsAvailable() first to tell a missing interpreter from bad data.
 */
#include "CsvReader.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QStandardPaths>

namespace CsvReader {

namespace {
// newline='' as the csv module asks: it splits the CR LF line ends itself.
const char kScript[] = "import csv, json, sys\n"
                       "with open(sys.argv[1], newline='', encoding='utf-8') as f:\n"
                       "    json.dump(list(csv.reader(f)), sys.stdout)\n";
constexpr int kWaitMs = 120000;
} // namespace

bool IsAvailable() { return !QStandardPaths::findExecutable(QStringLiteral("python3")).isEmpty(); }

QList<QStringList> ReadRows(const QString& sPath, bool* pbOk)
{
    QList<QStringList> rows;
    *pbOk = false;
    QProcess process;
    process.start(QStringLiteral("python3"), {QStringLiteral("-c"), QString::fromLatin1(kScript), sPath});
    // After a timeout the child is still running; QProcess's destructor kills it on return.
    if (!process.waitForFinished(kWaitMs) || process.exitCode() != 0)
        return rows;
    // json.dump escapes non-ASCII characters by default, so the encoding of Python's stdout does
    // not matter.
    const QJsonArray array = QJsonDocument::fromJson(process.readAllStandardOutput()).array();
    for (const QJsonValue& row : array) {
        QStringList fields;
        for (const QJsonValue& field : row.toArray())
            fields << field.toString();
        rows << fields;
    }
    *pbOk = true;
    return rows;
}

bool IsNumber(const QString& sField)
{
    QProcess process;
    // The field travels as an argument, not inside the script, so its quotes need no escaping.
    process.start(QStringLiteral("python3"), {QStringLiteral("-c"), QStringLiteral("import sys; float(sys.argv[1])"),
                                               sField});
    return process.waitForFinished(kWaitMs) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
}

} // namespace CsvReader

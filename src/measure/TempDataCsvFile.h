// The temperature CSV export of the offline page: for the shown photo (and the comparison photo, when one is
// loaded) its name and unit, the measurement table of its shapes and the full grid of pixel temperatures as
// displayed. Every field is quoted (embedded quotes doubled), lines end in CR LF, the text is in the locale's
// 8-bit encoding without a byte-order mark.
#pragma once

#include <QCoreApplication>
#include <QDateTime>
#include <QMap>
#include <QString>
#include <QStringList>

#include "TempGrid.h"

class TempDataCsvFile
{
    Q_DECLARE_TR_FUNCTIONS(TempDataCsvFile)

public:
    // One photo's block.
    struct Block {
        QString sFileName;
        QString sUnit;
        QMap<int, QStringList> mapRows; // row number 0.. -> {name, maximum, average, minimum}
        TempGrid::Grid grid;            // without values: the grid head only
    };

    enum class Result {
        Written,
        OpenFailed,  // "Cannot open file for writing"; nothing written
        WriteFailed, // the file could not be written whole; what was written is removed
    };

    // A quoted field: the text between double quotes with every embedded quote doubled.
    [[nodiscard]] static QString QuotedField(const QString& sText);
    // A quoted text field (file or shape name) that cannot start a spreadsheet formula: a leading =, +, - or @
    // is preceded by an apostrophe, so the reader shows the text as it is.
    [[nodiscard]] static QString QuotedTextField(const QString& sText);

    // The block's lines, each ending in CR LF.
    [[nodiscard]] static QString BlockText(const Block& block);
    // The main block and, when given, two line ends and the comparison block.
    [[nodiscard]] static QString FileText(const Block& main, const Block* pContrast);

    // Writes the text to a new file in the folder, "VX_<time as yyyyMMddhhmmss>.csv", or with "_1", "_2", ...
    // before ".csv" when that name is taken (never replacing a file already there); the file takes its name only
    // once whole, with the mode of a plain new file. The path written is returned in *psPath.
    static Result Write(const QString& sFolder, const QDateTime& time, const QString& sText, QString* psPath);
};

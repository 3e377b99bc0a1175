/*
 * Lays out the export text in memory and writes finished text to a new file. FileText joins one or
 * two blocks, BlockText builds a block from its heading, shape table and temperature grid, and the
 * quoting helpers wrap each value. No state is kept between calls, so text can be built without
 * touching the disk; encoding happens only in Write.
 */
#include "TempDataCsvFile.h"

#include <QDebug>
#include <QTextCodec>

#include "FileWriter.h"
#include "FreeFileName.h"

namespace {
const QString kLineEnd = QStringLiteral("\r\n");
const QChar kQuote = QLatin1Char('"');
const QChar kSeparator = QLatin1Char(',');

// Characters that make a spreadsheet read the rest of a field as a formula.
bool StartsFormula(const QString& sText)
{
    if (sText.isEmpty())
        return false;
    const QChar c = sText.at(0);
    return c == QLatin1Char('=') || c == QLatin1Char('+') || c == QLatin1Char('-') || c == QLatin1Char('@');
}
} // namespace

QString TempDataCsvFile::QuotedField(const QString& sText)
{
    QString sField = sText;
    // Quotes are doubled before the outer pair is added, so the outer pair stays single: a"b
    // becomes "a""b".
    sField.replace(kQuote, QStringLiteral("\"\""));
    return kQuote + sField + kQuote;
}

QString TempDataCsvFile::QuotedTextField(const QString& sText)
{
    // The apostrophe goes in before quoting and so lands inside the field: =A1 becomes "'=A1".
    return QuotedField(StartsFormula(sText) ? QLatin1Char('\'') + sText : sText);
}

QString TempDataCsvFile::BlockText(const Block& block)
{
    QString sText;
    const TempGrid::Grid& grid = block.grid;
    // About eight characters per cell, heading row included: a 256 x 192 grid reserves 64 + 2048 *
    // 193 = 395,328. This only saves reallocations; longer text still grows.
    sText.reserve(64 + grid.nWidth * 8 * (grid.nHeight + 1));

    sText += QuotedField(tr("文件名称")) + kSeparator + QuotedTextField(block.sFileName) + kSeparator +
             QuotedField(tr("单位(%1)").arg(block.sUnit)) + kLineEnd;
    sText += QuotedField(tr("区域名称")) + kSeparator + QuotedField(tr("最高温")) + kSeparator +
             QuotedField(tr("平均温")) + kSeparator + QuotedField(tr("最低温")) + kLineEnd;
    for (int nRow = 0; nRow < block.mapRows.size(); ++nRow) {
        // A missing row or a short list yields empty strings through value(), so the line still
        // has four fields.
        const QStringList listRow = block.mapRows.value(nRow);
        sText += QuotedTextField(listRow.value(0));
        // Measurements skip the formula guard, so a reading such as -5.0 keeps its plain minus
        // sign.
        for (int nField = 1; nField < 4; ++nField)
            sText += kSeparator + QuotedField(listRow.value(nField));
        sText += kLineEnd;
    }
    sText += kLineEnd;

    // The leading separator leaves an empty corner above the row numbers, keeping column headings
    // aligned with their values.
    for (int nColumn = 1; nColumn <= grid.nWidth; ++nColumn)
        sText += kSeparator + QuotedField(QString::number(nColumn));
    sText += kSeparator + kLineEnd;
    // A grid without values still has its width and height, so the loops below would read an empty
    // vector.
    if (grid.IsEmpty())
        return sText;
    for (int y = 0; y < grid.nHeight; ++y) {
        sText += QuotedField(QString::number(y + 1)) + kSeparator;
        for (int x = 0; x < grid.nWidth; ++x)
            sText += QuotedField(QString::number(grid.At(x, y), 'f', 1)) + kSeparator;
        sText += kLineEnd;
    }
    return sText;
}

QString TempDataCsvFile::FileText(const Block& main, const Block* pContrast)
{
    QString sText = BlockText(main);
    if (pContrast)
        sText += kLineEnd + kLineEnd + BlockText(*pContrast);
    return sText;
}

TempDataCsvFile::Result TempDataCsvFile::Write(const QString& sFolder, const QDateTime& time, const QString& sText,
                                               QString* psPath)
{
    const QString sStem = QStringLiteral("VX_") + time.toString(QStringLiteral("yyyyMMddhhmmss"));
    // Two exports in one second never share a file, and nothing already there is replaced.
    switch (FileWriter::WriteNew(FreeFileName::Row(sFolder, sStem, QStringLiteral(".csv")),
                                 QTextCodec::codecForLocale()->fromUnicode(sText), psPath)) {
    case FileWriter::Result::Written:
        return Result::Written;
    case FileWriter::Result::OpenFailed:
        qDebug() << "Cannot open file for writing";
        return Result::OpenFailed;
    default:
        qDebug() << "Cannot write file" << sFolder << sStem;
        return Result::WriteFailed;
    }
}

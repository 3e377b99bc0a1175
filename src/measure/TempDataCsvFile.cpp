#include "TempDataCsvFile.h"

#include "SavedFile.h"

#include <QDebug>
#include <QFileInfo>
#include <QSaveFile>
#include <QTextCodec>

namespace {
const QString kLineEnd = QStringLiteral("\r\n");
const QChar kQuote = QLatin1Char('"');
const QChar kSeparator = QLatin1Char(',');
// A name that would otherwise be far too common on a fast double export; the first free one is taken.
constexpr int kMaxSuffix = 1000;

// Characters that make a spreadsheet read the rest of a field as a formula.
bool StartsFormula(const QString& sText)
{
    if (sText.isEmpty())
        return false;
    const QChar c = sText.at(0);
    return c == QLatin1Char('=') || c == QLatin1Char('+') || c == QLatin1Char('-') || c == QLatin1Char('@');
}
} // namespace

QString TempDataCsvFile::FilePath(const QString& sFolder, const QDateTime& time, int nSuffix)
{
    const QString sStamp = time.toString(QStringLiteral("yyyyMMddhhmmss"));
    if (nSuffix <= 0)
        return QStringLiteral("%1/VX_%2.csv").arg(sFolder, sStamp);
    return QStringLiteral("%1/VX_%2_%3.csv").arg(sFolder, sStamp).arg(nSuffix);
}

QString TempDataCsvFile::QuotedField(const QString& sText)
{
    QString sField = sText;
    sField.replace(kQuote, QStringLiteral("\"\""));
    return kQuote + sField + kQuote;
}

QString TempDataCsvFile::QuotedTextField(const QString& sText)
{
    return QuotedField(StartsFormula(sText) ? QLatin1Char('\'') + sText : sText);
}

QString TempDataCsvFile::BlockText(const Block& block)
{
    QString sText;
    const TempGrid::Grid& grid = block.grid;
    sText.reserve(64 + grid.nWidth * 8 * (grid.nHeight + 1));

    sText += QuotedField(tr("文件名称")) + kSeparator + QuotedTextField(block.sFileName) + kSeparator +
             QuotedField(tr("单位(%1)").arg(block.sUnit)) + kLineEnd;
    sText += QuotedField(tr("区域名称")) + kSeparator + QuotedField(tr("最高温")) + kSeparator +
             QuotedField(tr("平均温")) + kSeparator + QuotedField(tr("最低温")) + kLineEnd;
    for (int nRow = 0; nRow < block.mapRows.size(); ++nRow) {
        const QStringList listRow = block.mapRows.value(nRow);
        sText += QuotedTextField(listRow.value(0));
        for (int nField = 1; nField < 4; ++nField)
            sText += kSeparator + QuotedField(listRow.value(nField));
        sText += kLineEnd;
    }
    sText += kLineEnd;

    for (int nColumn = 1; nColumn <= grid.nWidth; ++nColumn)
        sText += kSeparator + QuotedField(QString::number(nColumn));
    sText += kSeparator + kLineEnd;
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
    // The first name free: two exports in one second never share a file, and nothing already there is replaced.
    QString sPath;
    for (int nSuffix = 0; nSuffix <= kMaxSuffix && sPath.isEmpty(); ++nSuffix) {
        const QString sCandidate = FilePath(sFolder, time, nSuffix);
        if (!QFileInfo::exists(sCandidate))
            sPath = sCandidate;
    }
    // Written beside that name and given it once whole: a kill or a full disk in mid-write leaves no half export.
    QSaveFile file(sPath);
    if (sPath.isEmpty() || !file.open(QIODevice::WriteOnly)) {
        qDebug() << "Cannot open file for writing";
        return Result::OpenFailed;
    }
    const QByteArray bytes = QTextCodec::codecForLocale()->fromUnicode(sText);
    if (file.write(bytes) != bytes.size() || !SavedFile::CommitWhole(file)) {
        qDebug() << "Cannot write file" << sPath << file.errorString();
        file.cancelWriting();
        return Result::WriteFailed;
    }
    if (psPath)
        *psPath = sPath;
    return Result::Written;
}

#include "ReportFileName.h"

#include "SavedFile.h"

namespace ReportFileName {

namespace {

// Characters no file name may hold here or on the other desktop systems, and control characters.
bool IsRefusedCharacter(QChar c)
{
    static const QString sRefused = QStringLiteral("<>:\"/\\|?*");
    return c.unicode() < 0x20 || c.unicode() == 0x7F || sRefused.contains(c);
}

} // namespace

Refusal Check(const QString& sName, const QString& sSuffix)
{
    const QString sTrimmed = sName.trimmed();
    if (sTrimmed.isEmpty() || sTrimmed.startsWith(QLatin1Char('.')))
        return Refusal::Invalid;
    for (const QChar c : sName) {
        if (IsRefusedCharacter(c))
            return Refusal::Invalid;
    }
    // The file, and its cover with a suffix of the same length, are saved again in place under the name.
    if (!SavedFile::IsReplaceableName(sName + QLatin1Char('.') + sSuffix))
        return Refusal::TooLong;
    return Refusal::None;
}

} // namespace ReportFileName

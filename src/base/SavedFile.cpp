/*
 * Measures names by their encoded bytes, not their characters.
 */
#include "SavedFile.h"

#include <QFile>

namespace SavedFile {

bool IsReplaceableName(const QString& sFileName)
{
    return QFile::encodeName(sFileName).size() <= kMaxFileNameBytes;
}

QString Shortened(const QString& sText, int nMaxBytes)
{
    QString sShort = sText;
    while (!sShort.isEmpty() && QFile::encodeName(sShort).size() > nMaxBytes) {
        sShort.chop(1);
        // The chop may have taken the low half of a surrogate pair; the high half must go too.
        if (!sShort.isEmpty() && sShort.at(sShort.size() - 1).isHighSurrogate())
            sShort.chop(1);
    }
    return sShort;
}

} // namespace SavedFile

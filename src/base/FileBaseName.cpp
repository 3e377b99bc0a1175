/*
 * Cuts a file name at its last dot; ".tpr" becomes empty text.
 */
#include "FileBaseName.h"

namespace FileBaseName {

QString Of(const QString& sFileName)
{
    const int nDot = sFileName.lastIndexOf(QLatin1Char('.'));
    return nDot < 0 ? sFileName : sFileName.left(nDot);
}

} // namespace FileBaseName

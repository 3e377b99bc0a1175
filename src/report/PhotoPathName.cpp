/*
 * Derives a display name from a path, asking the file system first and splitting the text
 * otherwise.
 */
#include "PhotoPathName.h"

#include <QFileInfo>

#include <algorithm>

namespace PhotoPathName {

QString Of(const QString& sPath)
{
    if (QFileInfo::exists(sPath))
        return QFileInfo(sPath).fileName();
    // With no separator both searches give -1, so mid(0) keeps the whole text.
    const int nLastSeparator = std::max(sPath.lastIndexOf('/'), sPath.lastIndexOf('\\'));
    return sPath.mid(nLastSeparator + 1);
}

} // namespace PhotoPathName

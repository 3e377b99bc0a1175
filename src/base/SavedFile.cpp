#include "SavedFile.h"

#include <QFile>
#include <QSaveFile>

namespace SavedFile {

bool IsReplaceableName(const QString& sFileName)
{
    return QFile::encodeName(sFileName).size() + kTemporarySuffixBytes <= kMaxFileNameBytes;
}

bool CommitWhole(QSaveFile& file)
{
    if (!file.flush() || file.error() != QFileDevice::NoError) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

} // namespace SavedFile

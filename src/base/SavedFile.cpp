#include "SavedFile.h"

#include <QSaveFile>

namespace SavedFile {

bool CommitWhole(QSaveFile& file)
{
    if (!file.flush() || file.error() != QFileDevice::NoError) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

} // namespace SavedFile

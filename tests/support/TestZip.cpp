/*
 * Writes zip entries in the given order, giving up at the first failure.
 */
#include "TestZip.h"

#include <quazip5/quazip.h>
#include <quazip5/quazipfile.h>
#include <quazip5/quazipnewinfo.h>

namespace TestZip {

bool Write(const QString& sPath, const QList<Entry>& entries)
{
    QuaZip zip(sPath);
    if (!zip.open(QuaZip::mdCreate))
        return false;
    for (const Entry& entry : entries) {
        QuaZipNewInfo info(entry.sName);
        info.externalAttr = entry.nExternalAttr;
        QuaZipFile file(&zip);
        if (!file.open(QIODevice::WriteOnly, info) || file.write(entry.content) != entry.content.size())
            return false;
        file.close();
        // Errors can surface at closing, when buffered data is flushed, so the status is asked for
        // again after each close.
        if (file.getZipError() != UNZ_OK)
            return false;
    }
    zip.close();
    return zip.getZipError() == UNZ_OK;
}

} // namespace TestZip

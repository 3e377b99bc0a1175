/*
 * Sorts file names into photos and videos by running one shared substring search over a separate
 * table of marks for each question.
 */
#include "AnalysisFileNames.h"

namespace AnalysisFileNames {

namespace {
const char* const kPhotoNameMarks[] = {".png", "-IR.jpg"};
const char* const kVideoNameMarks[] = {".mp4", ".mpeg", ".avi", ".wmv", ".mov", ".flv", ".mkv", ".rm", ".rmvb"};
// Both cases are listed because the search matches case: "X.PNG" passes IsPhotoPath but not
// IsPhotoName.
const char* const kPhotoPathMarks[] = {".png", ".PNG", "-IR.jpg", "-IR.JPG"};

template <size_t N>
bool ContainsAny(const QString& sText, const char* const (&marks)[N])
{
    for (const char* pszMark : marks) {
        if (sText.contains(QLatin1String(pszMark), Qt::CaseSensitive))
            return true;
    }
    return false;
}
} // namespace

bool IsPhotoName(const QString& sName) { return ContainsAny(sName, kPhotoNameMarks); }

bool IsVideoName(const QString& sName) { return ContainsAny(sName, kVideoNameMarks); }

bool IsPhotoPath(const QString& sPath) { return ContainsAny(sPath, kPhotoPathMarks); }

} // namespace AnalysisFileNames

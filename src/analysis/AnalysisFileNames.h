// How the analysis pages tell photos and videos apart: by the file name alone, as the media library names its
// files; and the one form of a path they keep and compare: the platform's own separators, whichever of "/"
// and "\" a sender used.
#pragma once

#include <QString>

namespace AnalysisFileNames {

// A name containing ".png" or "-IR.jpg" (case-sensitive, anywhere in the name).
[[nodiscard]] bool IsPhotoName(const QString& sName);
// A name containing ".mp4", ".mpeg", ".avi", ".wmv", ".mov", ".flv", ".mkv", ".rm" or ".rmvb".
[[nodiscard]] bool IsVideoName(const QString& sName);
// A path of a deletion or rename notice that names a photo: ".png", ".PNG", "-IR.jpg" or "-IR.JPG".
[[nodiscard]] bool IsPhotoPath(const QString& sPath);
// Every "/" and "\" written as the platform's separator (the form the media library hands over).
[[nodiscard]] QString NormalisedPath(const QString& sPath);

} // namespace AnalysisFileNames

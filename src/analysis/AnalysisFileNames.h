// How the analysis pages tell photos and videos apart: by the file name alone, as the media library names its
// files.
#pragma once

#include <QString>

namespace AnalysisFileNames {

// A name containing ".png" or "-IR.jpg" (case-sensitive, anywhere in the name).
[[nodiscard]] bool IsPhotoName(const QString& sName);
// A name containing ".mp4", ".mpeg", ".avi", ".wmv", ".mov", ".flv", ".mkv", ".rm" or ".rmvb".
[[nodiscard]] bool IsVideoName(const QString& sName);
// A path of a deletion or rename notice that names a photo: ".png", ".PNG", "-IR.jpg" or "-IR.JPG".
[[nodiscard]] bool IsPhotoPath(const QString& sPath);

} // namespace AnalysisFileNames

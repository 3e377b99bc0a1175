// Where report and template files lie and how their names are formed: the two folders of the application
// directory, the editor's "%1//%2.tpr" paths, the listing of a folder as the library shows it, a file's cover
// beside it and copies under the first free "Name (n)" name. Widget-free.
#pragma once

#include "FileWriter.h"
#include "ReportFileType.h"

#include <QFileInfoList>
#include <QImage>
#include <QString>

namespace ReportFiles {

inline constexpr char kDefaultTemplateName[] = "DefaultTemplate.tpt";

// The application directory followed by "/Export/Report" or "/Export/Template".
[[nodiscard]] QString Folder(ReportFileType eKind);
// The suffix of the kind with its dot: ".tpr" or ".tpt".
[[nodiscard]] QString Marker(ReportFileType eKind);

// The paths the editor writes for a base name: "%1//%2.tpr" (or ".tpt") and its cover "%1//%2.jpg".
[[nodiscard]] QString DocumentPath(ReportFileType eKind, const QString& sBaseName);
[[nodiscard]] QString DocumentCoverPath(ReportFileType eKind, const QString& sBaseName);

// The path of a listed file in the folder of its kind, with the platform's separators.
[[nodiscard]] QString ListedPath(ReportFileType eKind, const QString& sFileName);
// A file's cover: its path with everything from the last dot of the file name replaced by ".jpg".
[[nodiscard]] QString CoverPath(const QString& sFilePath);
// The name an editor gives a file: the file name without its last dot and the suffix after it.
[[nodiscard]] QString DocumentName(const QString& sFileName);
// Whether a scanned name is listed: it contains the kind's marker, case-sensitive.
[[nodiscard]] bool IsListed(ReportFileType eKind, const QString& sFileName);
[[nodiscard]] bool IsDefaultTemplate(const QString& sFileName);

// The files of the kind's folder: "*.tpr" or "*.tpt", hidden ones included, links left out, newest first
// (equal times by name); for templates "DefaultTemplate.tpt" first. False when the folder does not exist.
[[nodiscard]] bool Scan(ReportFileType eKind, QFileInfoList& files);

// Whether two paths name the same file: separators, doubled slashes and relative parts do not count.
[[nodiscard]] bool IsSameFile(const QString& sPath, const QString& sOtherPath);

// Whether anything holds the name: a file of any kind, or a link, even one that leads nowhere.
[[nodiscard]] bool IsNameHeld(const QString& sPath);
// Whether a save may put its file at the name: nothing holds it, or a plain file does (never a link, whatever it
// leads to, nor a folder, FIFO or other special file). A file written there replaces only a file, never what a
// link leads to.
[[nodiscard]] bool IsWritableName(const QString& sPath);

// Writes the bytes beside the file at sPath and renames them over it once they are whole, a failed or
// interrupted write leaving it as it was; refused when the name is not writable or the file is one its owner made
// read-only. The cause of a failure in *psError when given.
FileWriter::Result WriteWhole(const QString& sPath, const QByteArray& bytes, QString* psError = nullptr);

// Writes a cover picture as JPEG at the encoder's default quality, beside the file it replaces, and renames it
// over that file once it is whole: a failed or interrupted write leaves the old cover as it was, and is logged.
// Refused, and logged, when the name is not writable.
bool SaveCover(const QImage& image, const QString& sPath);

// Copies the file beside itself under the first free name "Base (n).suffix", n from 1, the base shortened between
// characters as far as the name must be to be saved again in place (a file and its cover get the same name); the
// new path, or an empty text when the source is missing or the copy failed.
[[nodiscard]] QString CopyFileToFreeName(const QString& sSrcPath);

// A report or template copied with its cover under one number: the first n for which neither "Base (n).suffix" nor
// its cover "Base (n).jpg" is held, so that the copy never takes a stray picture as its cover and its own cover
// never lands under another number. The cover is copied when the source has one.
struct CopyWithCover {
    QString sPath;             // the copy's path; empty when the source is missing or the copy failed
    bool bCoverCopied = false; // false too when the source has no cover
    bool bCoverFailed = false; // the source has a cover, and it could not be copied
};
[[nodiscard]] CopyWithCover CopyFileAndCover(const QString& sSrcPath);

} // namespace ReportFiles

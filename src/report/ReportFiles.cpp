/*
 * Forms the paths of reports, templates and their covers, lists a kind's folder, and copies and
 * saves the files. Paths of a kind start from Folder, and a cover is found from its document's
 * path by CoverPath. Copies read the source whole and then create a new file under a numbered
 * name; saves replace the file at a given name. Both write through FileWriter, and no state is
 * kept here between calls.
 */
#include "ReportFiles.h"

#include "AppLog.h"
#include "AppSettings.h"
#include "FileBaseName.h"
#include "FileWriter.h"
#include "FreeFileName.h"
#include "PlainFileReader.h"
#include "SavedFile.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <qplatformdefs.h>

#include <algorithm>
#include <vector>

namespace ReportFiles {

QString Folder(ReportFileType eKind)
{
    return AppSettings::ApplicationDirectory() + (eKind == TemplateFileKind ? "/Export/Template" : "/Export/Report");
}

QString Marker(ReportFileType eKind)
{
    return eKind == TemplateFileKind ? QStringLiteral(".tpt") : QStringLiteral(".tpr");
}

QString DocumentPath(ReportFileType eKind, const QString& sBaseName)
{
    // The doubled slash makes this text differ from ListedPath for the same file, so compare the
    // two with IsSameFile, not with ==.
    return QString("%1//%2%3").arg(Folder(eKind), sBaseName, Marker(eKind));
}

QString DocumentCoverPath(ReportFileType eKind, const QString& sBaseName)
{
    return QString("%1//%2.jpg").arg(Folder(eKind), sBaseName);
}

QString ListedPath(ReportFileType eKind, const QString& sFileName)
{
    return QDir::toNativeSeparators(Folder(eKind) + "/" + sFileName);
}

QString CoverPath(const QString& sFilePath)
{
    const int nSlash = sFilePath.lastIndexOf(QDir::separator());
    const int nDot = sFilePath.lastIndexOf('.');
    // Covers a name without a dot as well as a dot in a folder's name. With "/" as separator,
    // "/a.b/plan" has its slash at 4 and its dot at 2 and becomes "/a.b/plan.jpg", while
    // "/a/x.tpr" becomes "/a/x.jpg".
    if (nDot <= nSlash)
        return sFilePath + ".jpg";
    return sFilePath.left(nDot) + ".jpg";
}

QString DocumentName(const QString& sFileName)
{
    return FileBaseName::Of(sFileName);
}

bool IsListed(ReportFileType eKind, const QString& sFileName)
{
    // The marker may stand anywhere in the name: "a.tpr.bak" passes, "A.TPR" does not.
    return sFileName.contains(Marker(eKind), Qt::CaseSensitive);
}

bool IsDefaultTemplate(const QString& sFileName)
{
    return sFileName == QLatin1String(kDefaultTemplateName);
}

bool Scan(ReportFileType eKind, QFileInfoList& files)
{
    const QDir folder(Folder(eKind));
    if (!folder.exists()) {
        qDebug() << (eKind == TemplateFileKind ? "template file dir not exist" : "report file dir not exist");
        // The caller's list is left as it was, so the result must be looked at before the list is
        // used.
        return false;
    }
    // Name filters of QDir ignore case unless told otherwise, so "A.TPR" can be in the result
    // although IsListed refuses it.
    files = folder.entryInfoList({"*" + Marker(eKind)}, QDir::Files | QDir::Hidden | QDir::NoSymLinks,
                                 QDir::Time | QDir::LocaleAware);
    if (eKind == TemplateFileKind) {
        for (int i = 0; i < files.size(); ++i) {
            if (IsDefaultTemplate(files.at(i).fileName())) {
                // The others keep their order and move down by one: b, c, default becomes default,
                // b, c.
                files.move(i, 0);
                break;
            }
        }
    }
    return true;
}

bool IsSameFile(const QString& sPath, const QString& sOtherPath)
{
    const auto Clean = [](const QString& s) {
        // Works on the text alone: relative paths are taken from the current directory, links are
        // not followed and case counts. "/x//a.tpr" and "/x/b/../a.tpr" both become "/x/a.tpr".
        return QDir::cleanPath(QFileInfo(QDir::fromNativeSeparators(s)).absoluteFilePath());
    };
    // Without the tests for empty texts, two unset paths would count as the same file.
    return !sPath.isEmpty() && !sOtherPath.isEmpty() && Clean(sPath) == Clean(sOtherPath);
}

namespace {

// "Base (n).suffix" beside the source, shortened so that the copy, and with bWithCover its cover, is a name a file
// may have.
QString CopyName(const QFileInfo& source, int nNumber, bool bWithCover)
{
    const QString sSuffix = source.suffix();
    const QString sNumber = QString(" (%1)").arg(nNumber);
    const QString sTail = sSuffix.isEmpty() ? sNumber : sNumber + "." + sSuffix;
    // The limit is in bytes of the encoded name, not in characters. For number 2 of a ".tpr" file
    // the tail " (2).tpr" takes 8 bytes, and the base is cut to what remains.
    int nTailBytes = QFile::encodeName(sTail).size();
    // A suffix shorter than "jpg" would otherwise leave a base that fits the copy but is too long
    // for its cover.
    if (bWithCover)
        nTailBytes = std::max(nTailBytes, int(QFile::encodeName(sNumber + ".jpg").size()));
    const int nBaseBytes = SavedFile::kMaxFileNameBytes - nTailBytes;
    return source.absolutePath() + "/" + SavedFile::Shortened(source.completeBaseName(), nBaseBytes) + sTail;
}

bool ReadWhole(const QString& sPath, QByteArray* pBytes)
{
    const PlainFileReader::Refusal eRefusal = PlainFileReader::ReadAll(sPath, *pBytes);
    if (eRefusal != PlainFileReader::Refusal::None) {
        qWarning().noquote() << "Source file not read:" << sPath << PlainFileReader::Reason(eRefusal);
        return false;
    }
    return true;
}

// A new file of the bytes at the first name of the row that nothing holds (a link that leads nowhere holds its
// name too); its name, or an empty text.
QString WriteCopy(const FileWriter::NameRow& row, const QByteArray& bytes)
{
    QString sCopy;
    QString sError;
    if (FileWriter::WriteNew(row, bytes, &sCopy, &sError) != FileWriter::Result::Written) {
        qWarning() << "Failed to copy file:" << sError;
        return QString();
    }
    qDebug() << "File copied to:" << sCopy;
    return sCopy;
}

} // namespace

QString CopyFileToFreeName(const QString& sSrcPath)
{
    QByteArray bytes;
    // Read before a name is taken, so an unreadable source leaves no empty copy behind.
    if (!ReadWhole(sSrcPath, &bytes))
        return QString();
    const QFileInfo source(sSrcPath);
    return WriteCopy(
        [&](int nSuffix) {
            // Row places count from 0 and copy numbers from 1; the empty text marks the end of the
            // row.
            return nSuffix < FreeFileName::kMaxSuffix ? CopyName(source, nSuffix + 1, false) : QString();
        },
        bytes);
}

CopyWithCover CopyFileAndCover(const QString& sSrcPath)
{
    CopyWithCover copy;
    QByteArray bytes;
    if (!ReadWhole(sSrcPath, &bytes))
        return copy;
    const QFileInfo source(sSrcPath);
    // The copy and its cover share one number: numbers whose cover name is held are passed over. The writer may
    // ask for a name of its row more than once, so the numbers found stay as they were first found.
    std::vector<int> vNumbers;
    copy.sPath = WriteCopy(
        [&](int nSuffix) {
            // Extends the row just as far as the place asked for. If "Plan (1).jpg" is held and
            // "Plan (2).jpg" is not, place 0 gets number 2, and place 1 is searched from 3 on.
            // Only the cover's name is tested here; whether the copy's own name is free shows when
            // the writer tries it.
            for (int nNumber = vNumbers.empty() ? 1 : vNumbers.back() + 1;
                 int(vNumbers.size()) <= nSuffix && nNumber <= FreeFileName::kMaxSuffix; ++nNumber) {
                if (!IsNameHeld(CoverPath(CopyName(source, nNumber, true))))
                    vNumbers.push_back(nNumber);
            }
            return nSuffix < int(vNumbers.size()) ? CopyName(source, vNumbers[nSuffix], true) : QString();
        },
        bytes);
    if (copy.sPath.isEmpty())
        return copy;
    const QString sCover = CoverPath(sSrcPath);
    const bool bHasCover = QFileInfo(sCover).isFile();
    QByteArray cover;
    // A row of one name: if it has been taken meanwhile, the cover fails instead of going to
    // another number. The document's copy stays in either case.
    copy.bCoverCopied = bHasCover && ReadWhole(sCover, &cover) &&
                        !WriteCopy(FileWriter::OnlyName(CoverPath(copy.sPath)), cover).isEmpty();
    // Both flags are false when there was no cover to copy.
    copy.bCoverFailed = bHasCover && !copy.bCoverCopied;
    return copy;
}

bool IsNameHeld(const QString& sPath)
{
    const QFileInfo info(sPath);
    // exists() follows a link and is false when its target is gone; isSymLink() catches that case.
    return info.exists() || info.isSymLink();
}

bool IsWritableName(const QString& sPath)
{
    const QFileInfo info(sPath);
    // Must come before exists(), which would judge a link by its target and call a dangling one
    // free.
    if (info.isSymLink())
        return false;
    if (!info.exists())
        return true;
    QT_STATBUF status;
    // lstat does not follow links, so a link put there since the test above is refused too. A file
    // that has vanished since then gives false.
    return QT_LSTAT(QFile::encodeName(sPath).constData(), &status) == 0 && S_ISREG(status.st_mode);
}

FileWriter::Result WriteWhole(const QString& sPath, const QByteArray& bytes, QString* psError)
{
    // One writer for every file: a link or special file at the name, whenever it comes there, is neither written
    // through nor replaced.
    QString sError;
    const FileWriter::Result eResult = FileWriter::WriteWhole(sPath, bytes, &sError);
    // On success *psError is not touched, so the caller must go by the result and not by the text.
    if (eResult != FileWriter::Result::Written && psError)
        *psError = sError;
    return eResult;
}

bool SaveCover(const QImage& image, const QString& sPath)
{
    FileWriter writer = FileWriter::Replacing(sPath);
    FileWriter::Result eResult = writer.Open();
    // A write the file did not take whole fails the picture, or at the latest the commit.
    QString sCause;
    // The encoder writes straight into the writer's file, so the picture can fail in encoding or
    // in writing.
    if (eResult == FileWriter::Result::Written && !image.save(&writer.File(), "JPG")) {
        sCause = writer.WriteErrorText();
        writer.Cancel();
        // Keeps the commit below from running after the write was cancelled.
        eResult = FileWriter::Result::WriteFailed;
    }
    if (eResult == FileWriter::Result::Written)
        eResult = writer.Commit();
    // The write error comes first, then the writer's own text; if both are empty, the log names
    // the encoding as the cause.
    if (sCause.isEmpty())
        sCause = writer.ErrorText();
    if (eResult != FileWriter::Result::Written) {
        LOG_INFO(QString("cover picture %1 not written (%2); its file is saved without it")
                     .arg(sPath, sCause.isEmpty() ? QStringLiteral("the picture cannot be encoded") : sCause));
        return false;
    }
    return true;
}

} // namespace ReportFiles

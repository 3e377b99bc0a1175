#include "ReportFiles.h"

#include "AppLog.h"
#include "AppSettings.h"
#include "FileBaseName.h"
#include "SavedFile.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <qplatformdefs.h>

#include <algorithm>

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
        return false;
    }
    files = folder.entryInfoList({"*" + Marker(eKind)}, QDir::Files | QDir::Hidden | QDir::NoSymLinks,
                                 QDir::Time | QDir::LocaleAware);
    if (eKind == TemplateFileKind) {
        for (int i = 0; i < files.size(); ++i) {
            if (IsDefaultTemplate(files.at(i).fileName())) {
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
        return QDir::cleanPath(QFileInfo(QDir::fromNativeSeparators(s)).absoluteFilePath());
    };
    return !sPath.isEmpty() && !sOtherPath.isEmpty() && Clean(sPath) == Clean(sOtherPath);
}

namespace {

// The first free "Base (n).suffix" beside the source; with bWithCover, n is also free for the name's cover.
QString FreeCopyName(const QFileInfo& source, bool bWithCover)
{
    const QString sSuffix = source.suffix();
    const QString sFolder = source.absolutePath();
    for (int n = 1;; ++n) {
        const QString sNumber = QString(" (%1)").arg(n);
        const QString sTail = sSuffix.isEmpty() ? sNumber : sNumber + "." + sSuffix;
        // The copy is saved in place later on, which its name, and its cover's, must leave room for.
        int nTailBytes = QFile::encodeName(sTail).size();
        if (bWithCover)
            nTailBytes = std::max(nTailBytes, int(QFile::encodeName(sNumber + ".jpg").size()));
        const int nBaseBytes = SavedFile::kMaxFileNameBytes - SavedFile::kTemporarySuffixBytes - nTailBytes;
        const QString sCandidate =
            sFolder + "/" + SavedFile::Shortened(source.completeBaseName(), nBaseBytes) + sTail;
        if (!IsNameHeld(sCandidate) && !(bWithCover && IsNameHeld(CoverPath(sCandidate))))
            return sCandidate;
    }
}

bool CopyTo(const QString& sSrcPath, const QString& sDstPath)
{
    QFile file(sSrcPath);
    if (!file.copy(sDstPath)) {
        qWarning() << "Failed to copy file:" << file.errorString();
        return false;
    }
    qDebug() << "File copied to:" << sDstPath;
    return true;
}

} // namespace

QString CopyFileToFreeName(const QString& sSrcPath)
{
    const QFileInfo source(sSrcPath);
    if (!source.exists()) {
        qWarning() << "Source file does not exist:" << sSrcPath;
        return QString();
    }
    const QString sCandidate = FreeCopyName(source, false);
    return CopyTo(sSrcPath, sCandidate) ? sCandidate : QString();
}

CopyWithCover CopyFileAndCover(const QString& sSrcPath)
{
    CopyWithCover copy;
    const QFileInfo source(sSrcPath);
    if (!source.exists()) {
        qWarning() << "Source file does not exist:" << sSrcPath;
        return copy;
    }
    const QString sCandidate = FreeCopyName(source, true);
    if (!CopyTo(sSrcPath, sCandidate))
        return copy;
    copy.sPath = sCandidate;
    const QString sCover = CoverPath(sSrcPath);
    copy.bCoverCopied = QFileInfo(sCover).isFile() && CopyTo(sCover, CoverPath(sCandidate));
    return copy;
}

bool IsNameHeld(const QString& sPath)
{
    const QFileInfo info(sPath);
    return info.exists() || info.isSymLink();
}

bool IsWritableName(const QString& sPath)
{
    const QFileInfo info(sPath);
    if (info.isSymLink())
        return false;
    if (!info.exists())
        return true;
    QT_STATBUF status;
    return QT_LSTAT(QFile::encodeName(sPath).constData(), &status) == 0 && S_ISREG(status.st_mode);
}

namespace {

const char kNotWritable[] = "a link or a special file holds the name";

} // namespace

bool WriteWhole(const QString& sPath, const QByteArray& bytes, QString* psError)
{
    // The file written beside is renamed over the name: a link put there later is replaced, never written through.
    if (!IsWritableName(sPath)) {
        if (psError)
            *psError = QString::fromLatin1(kNotWritable);
        return false;
    }
    QSaveFile file(sPath);
    bool bSaved = file.open(QIODevice::WriteOnly);
    if (bSaved && file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        bSaved = false;
    }
    bSaved = bSaved && SavedFile::CommitWhole(file);
    if (!bSaved && psError)
        *psError = file.errorString();
    return bSaved;
}

bool SaveCover(const QImage& image, const QString& sPath)
{
    if (!IsWritableName(sPath)) {
        LOG_INFO(QString("cover picture %1 not written (%2); its file is saved without it").arg(sPath, kNotWritable));
        return false;
    }
    QSaveFile file(sPath);
    bool bSaved = file.open(QIODevice::WriteOnly);
    // The picture writer does not look at the results of its writes.
    if (bSaved && !image.save(&file, "JPG")) {
        file.cancelWriting();
        bSaved = false;
    }
    bSaved = bSaved && SavedFile::CommitWhole(file);
    if (!bSaved)
        LOG_INFO(QString("cover picture %1 not written (%2); its file is saved without it")
                     .arg(sPath, file.errorString()));
    return bSaved;
}

} // namespace ReportFiles

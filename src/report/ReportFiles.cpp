#include "ReportFiles.h"

#include "AppLog.h"
#include "AppSettings.h"
#include "FileBaseName.h"
#include "FileWriter.h"
#include "FreeFileName.h"
#include "SavedFile.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <qplatformdefs.h>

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

QString CopyFileToFreeName(const QString& sSrcPath)
{
    const QFileInfo source(sSrcPath);
    QFile file(sSrcPath);
    if (!source.exists() || !file.open(QIODevice::ReadOnly)) {
        qWarning() << "Source file does not exist:" << sSrcPath;
        return QString();
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        qWarning() << "Failed to copy file:" << file.errorString();
        return QString();
    }
    const QString sSuffix = source.suffix();
    const QString sFolder = source.absolutePath();
    const auto row = [&](int nSuffix) {
        if (nSuffix >= FreeFileName::kMaxSuffix)
            return QString();
        QString sTail = QString(" (%1)").arg(nSuffix + 1);
        if (!sSuffix.isEmpty())
            sTail += "." + sSuffix;
        // The copy is saved in place later on, which its name must leave room for.
        const int nBaseBytes =
            SavedFile::kMaxFileNameBytes - SavedFile::kTemporarySuffixBytes - QFile::encodeName(sTail).size();
        return sFolder + "/" + SavedFile::Shortened(source.completeBaseName(), nBaseBytes) + sTail;
    };
    // A new file at the first name nothing holds (a link that leads nowhere holds its name too).
    QString sCopy;
    QString sError;
    if (FileWriter::WriteNew(row, bytes, &sCopy, &sError) != FileWriter::Result::Written) {
        qWarning() << "Failed to copy file:" << sError;
        return QString();
    }
    qDebug() << "File copied to:" << sCopy;
    return sCopy;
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

bool WriteWhole(const QString& sPath, const QByteArray& bytes, QString* psError)
{
    // One writer for every file: a link or special file at the name, whenever it comes there, is neither written
    // through nor replaced.
    QString sError;
    const bool bSaved = FileWriter::WriteWhole(sPath, bytes, &sError) == FileWriter::Result::Written;
    if (!bSaved && psError)
        *psError = sError;
    return bSaved;
}

bool SaveCover(const QImage& image, const QString& sPath)
{
    FileWriter writer = FileWriter::Replacing(sPath);
    FileWriter::Result eResult = writer.Open();
    // The picture writer does not look at the results of its writes: the commit sees the file's state.
    if (eResult == FileWriter::Result::Written && !image.save(&writer.File(), "JPG")) {
        writer.Cancel();
        eResult = FileWriter::Result::WriteFailed;
    }
    if (eResult == FileWriter::Result::Written)
        eResult = writer.Commit();
    if (eResult != FileWriter::Result::Written) {
        LOG_INFO(QString("cover picture %1 not written (%2); its file is saved without it")
                     .arg(sPath, writer.ErrorText().isEmpty() ? QStringLiteral("the picture cannot be encoded")
                                                              : writer.ErrorText()));
        return false;
    }
    return true;
}

} // namespace ReportFiles

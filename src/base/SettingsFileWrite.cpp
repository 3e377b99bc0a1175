/*
 * Changes settings through Qt's writer on a scratch copy, then hands the finished bytes to
 * FileWriter for the real path. A failure before that last step leaves the file at sPath
 * untouched. Write does not resolve links itself; Target gives the path behind one.
 */
#include "SettingsFileWrite.h"

#include "FileWriter.h"
#include "TemporaryFiles.h"

#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>
#include <unistd.h>

namespace SettingsFileWrite {

namespace {

// A file or folder of this user's of the kind, not through a link.
bool IsUsersOwn(const QString& sPath, mode_t nKind)
{
    struct stat info {};
    return ::lstat(QFile::encodeName(sPath).constData(), &info) == 0 && (info.st_mode & S_IFMT) == nKind &&
           info.st_uid == ::geteuid();
}

Outcome Failed(Outcome::Kind eKind, const QString& sError)
{
    Outcome outcome;
    outcome.eKind = eKind;
    outcome.sError = sError;
    return outcome;
}

} // namespace

// A path that is no link comes back unchanged, whether or not a file exists there. An empty result
// means refusal, with the reason in psRefusal unless that is null.
QString Target(const QString& sPath, QString* psRefusal)
{
    const QFileInfo info(sPath);
    if (!info.isSymLink())
        return sPath;
    // Every link on the way resolved: the file as it is now.
    const QString sTarget = info.canonicalFilePath();
    // canonicalFilePath() is empty for a link whose target does not exist, which the message below
    // tells apart from a target of the wrong owner or kind.
    if (!sTarget.isEmpty() && IsUsersOwn(sTarget, S_IFREG) && IsUsersOwn(QFileInfo(sTarget).path(), S_IFDIR))
        return sTarget;
    if (psRefusal)
        *psRefusal = sTarget.isEmpty()
                         ? QStringLiteral("a link that leads nowhere holds the name")
                         : QStringLiteral("a link holds the name that leads to %1, no file of this user's in a "
                                          "folder of this user's")
                               .arg(sTarget);
    return QString();
}

Outcome Write(const QString& sPath, const QByteArray& bytes, const std::function<void(QSettings&)>& change)
{
    const TemporaryFiles::Folder scratch(sPath);
    if (!scratch.IsValid())
        return Failed(Outcome::Kind::NotPrepared, scratch.ErrorText());
    // Without any entry Qt's writer writes no file: the file in place is then the copy as it was.
    const QString sScratch = scratch.FilePath(QStringLiteral("config.ini"));
    QFile copy(sScratch);
    // Writes are buffered, so a full disk may show only at the flush.
    if (!copy.open(QIODevice::WriteOnly) || copy.write(bytes) != bytes.size() || !copy.flush())
        return Failed(Outcome::Kind::NotPrepared, copy.errorString());
    copy.close();
    QSettings::Status eStatus = QSettings::NoError;
    {
        // The block ends the QSettings object before the copy is read back. sync() writes the
        // changes out first, so that status() covers the writing too.
        QSettings settings(sScratch, QSettings::IniFormat);
        settings.setIniCodec("UTF-8");
        change(settings);
        settings.sync();
        eStatus = settings.status();
    }
    // Only AccessError stops here. After a FormatError the file is still put in place, and the
    // caller learns of it from eQtStatus, as SettingsFileRewrite::Replace does by asking for
    // NoError as well as Written.
    if (eStatus == QSettings::AccessError)
        return Failed(Outcome::Kind::QtFailed, QStringLiteral("Qt could not write the settings"));
    QFile written(sScratch);
    if (!written.open(QIODevice::ReadOnly))
        return Failed(Outcome::Kind::NotPrepared, written.errorString());
    QString sError;
    switch (FileWriter::WriteWhole(sPath, written.readAll(), &sError)) {
    case FileWriter::Result::Written:
        break;
    case FileWriter::Result::NameRefused:
        return Failed(Outcome::Kind::Refused, sError);
    case FileWriter::Result::Protected:
        return Failed(Outcome::Kind::Protected, sError);
    case FileWriter::Result::OpenFailed:
    case FileWriter::Result::WriteFailed:
        return Failed(Outcome::Kind::NotPutInPlace, sError);
    }
    Outcome outcome;
    outcome.eQtStatus = eStatus;
    return outcome;
}

} // namespace SettingsFileWrite

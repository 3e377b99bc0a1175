#include "RecordingFile.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QScopeGuard>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "AppLog.h"
#include "DescriptorOutput.h"
#include "FfmpegPointers.h"
#include "FileWriter.h"
#include "FreeFileName.h"
#include "PlainFileReader.h"
#include "RecordingNote.h"

namespace RecordingFile {

namespace {

constexpr char kMuxer[] = "mp4";
const char* const kStampFormat = "yyyyMMddhhmmss";

// A recording held open for reading: only a plain file, never through a link, and never waiting on what is not a
// file (a pipe put under the name meanwhile). The library reads the very file held here through Path().
class HeldFile {
public:
    explicit HeldFile(const QString& sPath)
    {
        PlainFileReader::Refusal eRefusal = PlainFileReader::Refusal::None;
        m_nFile = PlainFileReader::OpenDescriptor(sPath, PlainFileReader::Links::NotFollowed, &eRefusal);
        m_sPath = QStringLiteral("/proc/self/fd/%1").arg(m_nFile);
        // Without the process's own folder of descriptors, the name is read again.
        if (m_nFile >= 0 && !QFileInfo::exists(m_sPath))
            m_sPath = sPath;
    }
    ~HeldFile()
    {
        if (m_nFile >= 0)
            ::close(m_nFile);
    }
    HeldFile(const HeldFile&) = delete;
    HeldFile& operator=(const HeldFile&) = delete;

    [[nodiscard]] bool IsOpen() const { return m_nFile >= 0; }
    [[nodiscard]] const QString& Path() const { return m_sPath; }

private:
    int m_nFile = -1;
    QString m_sPath;
};

// The input opened and its streams looked into; *pnError the library's code when that fails.
Ffmpeg::Input OpenInput(const QString& sPath, int* pnError = nullptr)
{
    Ffmpeg::QuietLibraryLog();
    AVFormatContext* pInput = nullptr;
    int nError = avformat_open_input(&pInput, QFile::encodeName(sPath).constData(), nullptr, nullptr);
    Ffmpeg::Input input(nError < 0 ? nullptr : pInput);
    if (input)
        nError = avformat_find_stream_info(pInput, nullptr);
    if (pnError)
        *pnError = nError;
    return nError < 0 ? Ffmpeg::Input() : std::move(input);
}

// What the library says of a file that is there and can be read, but is no video it knows (empty, cut off before
// its header, or ending in the middle of one): anything else (a read the system refused, no memory) says nothing
// of what the file holds.
bool SaysNotAVideo(int nError)
{
    return nError == AVERROR_INVALIDDATA || nError == AVERROR_EOF;
}

// The copy into the file nTarget, step by step; the step that failed in *psCause.
bool CopyVideo(const QString& sSource, int nTarget, QString* psCause)
{
    const HeldFile source(sSource);
    int nError = source.IsOpen() ? 0 : AVERROR(errno);
    const Ffmpeg::Input pInput = source.IsOpen() ? OpenInput(source.Path(), &nError) : Ffmpeg::Input();
    if (!pInput) {
        *psCause = QStringLiteral("the recording cannot be read: ") + Ffmpeg::ErrorText(nError);
        return false;
    }
    const int nStream = av_find_best_stream(pInput.get(), AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    if (nStream < 0) {
        *psCause = QStringLiteral("the recording holds no video stream");
        return false;
    }
    AVFormatContext* pRawOutput = nullptr;
    nError = avformat_alloc_output_context2(&pRawOutput, nullptr, kMuxer, nullptr);
    if (nError < 0 || !pRawOutput) {
        *psCause = QStringLiteral("the copy cannot be set up: ") + Ffmpeg::ErrorText(nError);
        return false;
    }
    // Declared first, so that it goes last: the format context only borrows it.
    DescriptorOutput target(nTarget);
    const Ffmpeg::Output pOutput(pRawOutput);
    const AVStream* pIn = pInput->streams[nStream];
    AVStream* pOut = avformat_new_stream(pRawOutput, nullptr);
    if (!pOut || !target.Context() || avcodec_parameters_copy(pOut->codecpar, pIn->codecpar) < 0) {
        *psCause = QStringLiteral("the copy cannot be set up: no memory");
        return false;
    }
    pRawOutput->pb = target.Context();
    pRawOutput->flags |= AVFMT_FLAG_CUSTOM_IO;
    // The context is the target's own: the format context leaves it alone whichever way the copy ends.
    const auto releaseTarget = qScopeGuard([pRawOutput] { pRawOutput->pb = nullptr; });
    pOut->codecpar->codec_tag = 0;
    pOut->time_base = pIn->time_base;
    pOut->avg_frame_rate = pIn->avg_frame_rate;
    pOut->r_frame_rate = pIn->r_frame_rate;
    const auto fnWriteFailed = [psCause](int nCode) {
        *psCause = QStringLiteral("the copy cannot be written: ") + Ffmpeg::ErrorText(nCode);
        return false;
    };
    if ((nError = avformat_write_header(pRawOutput, nullptr)) < 0)
        return fnWriteFailed(nError);
    const Ffmpeg::Packet pPacket(av_packet_alloc());
    if (!pPacket)
        return fnWriteFailed(AVERROR(ENOMEM));
    while (av_read_frame(pInput.get(), pPacket.get()) >= 0) {
        if (pPacket->stream_index != nStream) {
            av_packet_unref(pPacket.get());
            continue;
        }
        av_packet_rescale_ts(pPacket.get(), pIn->time_base, pOut->time_base);
        pPacket->stream_index = pOut->index;
        pPacket->pos = -1;
        // Takes the packet's data whatever the result.
        if ((nError = av_interleaved_write_frame(pRawOutput, pPacket.get())) < 0)
            return fnWriteFailed(nError);
    }
    if ((nError = av_write_trailer(pRawOutput)) < 0)
        return fnWriteFailed(nError);
    if ((nError = target.Close()) != 0)
        return fnWriteFailed(nError);
    return true;
}

} // namespace

bool CopyStreams(const QString& sSource, int nTarget, QString* psCause)
{
    QString sCause;
    const bool bCopied = CopyVideo(sSource, nTarget, &sCause);
    if (psCause)
        *psCause = sCause;
    return bCopied;
}

QString CreateNew(const QString& sFolder, const QDateTime& time, int* pnFile)
{
    QString sPath;
    QString sCause;
    const int nFile = FileWriter::CreateInPlace(
        FreeFileName::Row(sFolder, time.toString(QString::fromLatin1(kStampFormat)), QString::fromLatin1(kEnding)),
        &sPath, &sCause);
    if (nFile < 0) {
        qDebug() << "Could not create a recording file in" << sFolder;
        LOG_ERROR(QString("recording not begun: no file can be made in %1 (%2)").arg(sFolder, sCause));
        return QString();
    }
    if (pnFile)
        *pnFile = nFile;
    else
        ::close(nFile);
    return sPath;
}

QString FinishingPath(const QString& sPath)
{
    const QFileInfo info(sPath);
    return info.dir().filePath(info.completeBaseName() + QString::fromLatin1(kFinishingEnding));
}

QString NotePath(const QString& sPath)
{
    const QFileInfo info(sPath);
    return info.dir().filePath(QLatin1Char('.') + info.completeBaseName() + QString::fromLatin1(kNoteEnding));
}

bool Note(const QString& sPath, int nFile)
{
    // The recording's name must still be the file its recorder writes: a link, a device or another file put there
    // in its place gets no note, and no recording.
    struct stat named {};
    struct stat written {};
    const bool bNamed = ::lstat(QFile::encodeName(sPath).constData(), &named) == 0;
    if (nFile >= 0 ? !bNamed || ::fstat(nFile, &written) != 0 || named.st_dev != written.st_dev ||
                         named.st_ino != written.st_ino
                   : bNamed && !S_ISREG(named.st_mode))
        return false;
    // Readable as a plain new file is, so that a program of another user sharing the folder learns who writes the
    // recording; only a note of this user's is replaced, never a link or anything else at its name.
    const QString sNote = NotePath(sPath);
    FileWriter::Result eNoted = FileWriter::WriteWhole(sNote, RecordingNote::TextOfThisProcess());
    // A full disk still takes an empty note, which names no writer: the recording is then known as one of this
    // program's all the same, and one begun on that disk is removed by a later start.
    if (eNoted == FileWriter::Result::WriteFailed)
        eNoted = FileWriter::WriteWhole(sNote, QByteArray());
    if (eNoted != FileWriter::Result::Written) {
        qDebug() << "Could not note the recording" << sPath;
        return false;
    }
    return true;
}

void ClearNote(const QString& sPath)
{
    const QFileInfo note(NotePath(sPath));
    if ((note.exists() || note.isSymLink()) && !QFile::remove(note.filePath()))
        qDebug() << "Could not clear the note of the recording" << sPath;
}

Content ContentOf(const QString& sPath)
{
    // Only a plain file is opened: a pipe or device under the name could hold the reader for good.
    const HeldFile file(sPath);
    if (!file.IsOpen())
        return Content::Unreadable;
    int nError = 0;
    const Ffmpeg::Input pInput = OpenInput(file.Path(), &nError);
    if (!pInput)
        return SaysNotAVideo(nError) ? Content::NoPicture : Content::Unreadable;
    const AVCodec* pDecoder = nullptr;
    const int nStream = av_find_best_stream(pInput.get(), AVMEDIA_TYPE_VIDEO, -1, -1, &pDecoder, 0);
    if (nStream == AVERROR_STREAM_NOT_FOUND)
        return Content::NoPicture;
    // A video this build cannot decode may well hold pictures.
    if (nStream < 0 || !pDecoder)
        return Content::Unreadable;
    const Ffmpeg::Codec pCodec(avcodec_alloc_context3(pDecoder));
    if (!pCodec || avcodec_parameters_to_context(pCodec.get(), pInput->streams[nStream]->codecpar) < 0)
        return Content::Unreadable;
    // One thread: a picture comes out as soon as its packet went in.
    pCodec->thread_count = 1;
    const Ffmpeg::Packet pPacket(av_packet_alloc());
    const Ffmpeg::Frame pFrame(av_frame_alloc());
    if (!pPacket || !pFrame || avcodec_open2(pCodec.get(), pDecoder, nullptr) < 0)
        return Content::Unreadable;
    int nRead = 0;
    while ((nRead = av_read_frame(pInput.get(), pPacket.get())) >= 0) {
        const bool bSent = pPacket->stream_index == nStream && avcodec_send_packet(pCodec.get(), pPacket.get()) >= 0;
        av_packet_unref(pPacket.get());
        if (bSent && avcodec_receive_frame(pCodec.get(), pFrame.get()) == 0)
            return Content::Picture;
    }
    if (avcodec_send_packet(pCodec.get(), nullptr) >= 0 && avcodec_receive_frame(pCodec.get(), pFrame.get()) == 0)
        return Content::Picture;
    return SaysNotAVideo(nRead) ? Content::NoPicture : Content::Unreadable;
}

bool HoldsPicture(const QString& sPath)
{
    return ContentOf(sPath) == Content::Picture;
}

bool RemoveIfEmpty(const QString& sPath)
{
    if (sPath.isEmpty() || ContentOf(sPath) != Content::NoPicture)
        return false;
    if (!QFile::remove(sPath)) {
        qDebug() << "Could not remove the empty recording" << sPath;
        return false;
    }
    return true;
}

namespace {

using CopyTellingCause = std::function<bool(const QString& sSource, int nTarget, QString* psCause)>;

QString SystemText()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

// What a name holds, without following a link; nothing when nothing holds it.
std::optional<struct stat> Entry(const QString& sPath)
{
    struct stat info {};
    if (::lstat(QFile::encodeName(sPath).constData(), &info) != 0)
        return std::nullopt;
    return info;
}

bool IsSameFile(const struct stat& first, const struct stat& second)
{
    return first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

// The recording is the plain file it was, unchanged since: same file, same size, same time of its last write.
bool IsUnchanged(const struct stat& before, const std::optional<struct stat>& after)
{
    return after && S_ISREG(after->st_mode) && IsSameFile(before, *after) && after->st_size == before.st_size &&
           after->st_mtim.tv_sec == before.st_mtim.tv_sec && after->st_mtim.tv_nsec == before.st_mtim.tv_nsec;
}

// The rewrite into sTemp, made new for it (nothing that held the name is opened, followed or replaced), given the
// recording's mode, and put in the recording's place once whole (FileWriter), when neither it nor the recording
// changed meanwhile. An empty text, or what failed.
QString WriteAndReplace(const QString& sPath, const QString& sTemp, const CopyTellingCause& copy)
{
    const std::optional<struct stat> before = Entry(sPath);
    if (!before || !S_ISREG(before->st_mode))
        return QStringLiteral("the recording is no plain file");
    FileWriter writer = FileWriter::Replacing(sPath, sTemp);
    switch (writer.Open()) {
    case FileWriter::Result::Written:
        break;
    case FileWriter::Result::NameRefused:
    case FileWriter::Result::Protected:
        return QStringLiteral("the recording cannot be replaced: ") + writer.ErrorText();
    default:
        return FreeFileName::IsHeld(sTemp)
                   ? QStringLiteral("the name of its rewrite %1 is taken by something else, which is left as it is")
                         .arg(sTemp)
                   : QStringLiteral("the rewrite cannot be made: ") + writer.ErrorText();
    }
    QString sCause;
    if (!copy(sPath, writer.Descriptor(), &sCause))
        return sCause.isEmpty() ? QStringLiteral("the copy failed") : sCause;
    // The library may have removed or renamed the recording meanwhile: it is not brought back.
    if (!IsUnchanged(*before, Entry(sPath)))
        return QStringLiteral("the recording was changed, moved or removed during the rewrite");
    // Replaces the recording in one step, so that it is always one whole file or the other.
    if (writer.Commit() != FileWriter::Result::Written)
        return QStringLiteral("the rewrite cannot take the recording's place: ") + writer.ErrorText();
    return QString();
}

bool Rewrite(const QString& sPath, const CopyTellingCause& copy, QString* psCause)
{
    const QString sCause = WriteAndReplace(sPath, FinishingPath(sPath), copy);
    if (psCause)
        *psCause = sCause;
    if (sCause.isEmpty())
        return true;
    qDebug() << "The recording stays as it was written:" << sPath << sCause;
    return false;
}

} // namespace

bool MakeStandard(const QString& sPath, QString* psCause)
{
    return Rewrite(sPath, CopyStreams, psCause);
}

bool MakeStandard(const QString& sPath, const CopyFunction& copy, QString* psCause)
{
    return Rewrite(
        sPath, [&copy](const QString& sSource, int nTarget, QString*) { return copy(sSource, nTarget); },
        psCause);
}

QStringList UnfinishedRecordings(const QString& sFolder)
{
    // The notes of the names CreateNew gives.
    static const QRegularExpression note(QStringLiteral("^\\.(\\d{14}(_\\d+)?)\\.unfinished$"));
    QStringList listPaths;
    const QDir folder(sFolder);
    for (const QString& sName : folder.entryList(QDir::Files | QDir::Hidden)) {
        const QRegularExpressionMatch match = note.match(sName);
        if (match.hasMatch())
            listPaths << folder.filePath(match.captured(1) + QString::fromLatin1(kEnding));
    }
    return listPaths;
}

namespace {

// What a recorder cut off before its first picture leaves: nothing, the start of an MP4 file's header, or a whole
// header whose video has no packet. Bytes of another kind, or packets none of which decodes, may be all that is
// left of what the user recorded and are no such file.
bool IsCutOffBeforeItsPictures(const QString& sPath)
{
    constexpr qint64 kBoxHeaderSize = 8;
    const HeldFile file(sPath);
    QFile held(file.Path());
    if (!file.IsOpen() || !held.open(QIODevice::ReadOnly))
        return false;
    const QByteArray start = held.read(kBoxHeaderSize);
    if (start.size() < kBoxHeaderSize)
        return held.atEnd();
    if (start.mid(4) != "ftyp")
        return false;
    held.close();
    const Ffmpeg::Input pInput = OpenInput(file.Path());
    if (!pInput)
        return true;
    const int nStream = av_find_best_stream(pInput.get(), AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    if (nStream < 0)
        return false;
    const Ffmpeg::Packet pPacket(av_packet_alloc());
    if (!pPacket)
        return false;
    while (av_read_frame(pInput.get(), pPacket.get()) >= 0) {
        const bool bOfTheVideo = pPacket->stream_index == nStream;
        av_packet_unref(pPacket.get());
        if (bOfTheVideo)
            return false;
    }
    return true;
}

// A recording that cannot be read is kept with its note, and the user is told of it at the first start that finds
// it: the note says so from then on.
void KeepUnreadable(const QString& sPath, LeftUnfinished& left)
{
    const QString sName = QFileInfo(sPath).fileName();
    const QString sNote = NotePath(sPath);
    const std::optional<QByteArray> note = RecordingNote::ReadText(sNote);
    if (note && RecordingNote::IsTold(*note)) {
        left.listUnreadableTold << sName;
        return;
    }
    left.listUnreadable << sName;
    if (note && FileWriter::WriteWhole(sNote, RecordingNote::TextTold(*note)) != FileWriter::Result::Written)
        qDebug() << "Could not note that the user was told of the recording" << sPath;
}

} // namespace

LeftUnfinished FinishUnfinished(const QStringList& listPaths)
{
    LeftUnfinished left;
    for (const QString& sPath : listPaths) {
        const QString sName = QFileInfo(sPath).fileName();
        switch (RecordingNote::WriterOf(NotePath(sPath))) {
        case RecordingNote::Writer::Running:
            left.listBeingWritten << sName;
            continue;
        case RecordingNote::Writer::Unknown:
            left.listWriterUnknown << sName;
            continue;
        case RecordingNote::Writer::Ended:
            break;
        }
        // A rewrite cut off with the program.
        const QFileInfo finishing(FinishingPath(sPath));
        if ((finishing.exists() || finishing.isSymLink()) && QFile::remove(finishing.filePath()))
            left.listRemoved << finishing.fileName();
        const QFileInfo recording(sPath);
        if (recording.exists() || recording.isSymLink()) {
            switch (ContentOf(sPath)) {
            case Content::Unreadable:
                // Kept, and its note with it: a later start, once it can be read, finishes it.
                KeepUnreadable(sPath, left);
                continue;
            case Content::NoPicture:
                // Undecodable, not empty: kept with its note as one that cannot be read.
                if (!IsCutOffBeforeItsPictures(sPath)) {
                    KeepUnreadable(sPath, left);
                    continue;
                }
                if (QFile::remove(sPath))
                    left.listRemoved << sName;
                else
                    qDebug() << "Could not remove the empty recording" << sPath;
                break;
            case Content::Picture: {
                // The rewrite would be this user's file in the place of another's, who might then not read it:
                // such a recording waits, with its note, for a start of its owner.
                if (recording.ownerId() != uint(::geteuid())) {
                    left.listOwnedByOthers << sName;
                    continue;
                }
                QString sCause;
                if (MakeStandard(sPath, &sCause))
                    left.listFinished << sName;
                else
                    left.listNotFinished.append({sName, sCause});
                break;
            }
            }
        }
        ClearNote(sPath);
    }
    return left;
}

} // namespace RecordingFile

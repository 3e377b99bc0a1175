#include "RecordingFile.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <cstdio>

#include "FfmpegPointers.h"
#include "FreeFileName.h"
#include "NewFileMode.h"

namespace RecordingFile {

namespace {

constexpr char kMuxer[] = "mp4";
const char* const kStampFormat = "yyyyMMddhhmmss";

Ffmpeg::Input OpenInput(const QString& sPath)
{
    Ffmpeg::QuietLibraryLog();
    AVFormatContext* pInput = nullptr;
    if (avformat_open_input(&pInput, QFile::encodeName(sPath).constData(), nullptr, nullptr) < 0)
        return Ffmpeg::Input();
    Ffmpeg::Input input(pInput);
    if (avformat_find_stream_info(pInput, nullptr) < 0)
        return Ffmpeg::Input();
    return input;
}

} // namespace

bool CopyStreams(const QString& sSource, const QString& sTarget)
{
    const Ffmpeg::Input pInput = OpenInput(sSource);
    if (!pInput)
        return false;
    const int nStream = av_find_best_stream(pInput.get(), AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    if (nStream < 0)
        return false;
    const QByteArray target = QFile::encodeName(sTarget);
    AVFormatContext* pRawOutput = nullptr;
    if (avformat_alloc_output_context2(&pRawOutput, nullptr, kMuxer, target.constData()) < 0 || !pRawOutput)
        return false;
    const Ffmpeg::Output pOutput(pRawOutput);
    const AVStream* pIn = pInput->streams[nStream];
    AVStream* pOut = avformat_new_stream(pRawOutput, nullptr);
    if (!pOut || avcodec_parameters_copy(pOut->codecpar, pIn->codecpar) < 0)
        return false;
    pOut->codecpar->codec_tag = 0;
    pOut->time_base = pIn->time_base;
    pOut->avg_frame_rate = pIn->avg_frame_rate;
    pOut->r_frame_rate = pIn->r_frame_rate;
    if (avio_open(&pRawOutput->pb, target.constData(), AVIO_FLAG_WRITE) < 0)
        return false;
    if (avformat_write_header(pRawOutput, nullptr) < 0)
        return false;
    const Ffmpeg::Packet pPacket(av_packet_alloc());
    if (!pPacket)
        return false;
    while (av_read_frame(pInput.get(), pPacket.get()) >= 0) {
        if (pPacket->stream_index != nStream) {
            av_packet_unref(pPacket.get());
            continue;
        }
        av_packet_rescale_ts(pPacket.get(), pIn->time_base, pOut->time_base);
        pPacket->stream_index = pOut->index;
        pPacket->pos = -1;
        // Takes the packet's data whatever the result.
        if (av_interleaved_write_frame(pRawOutput, pPacket.get()) < 0)
            return false;
    }
    return av_write_trailer(pRawOutput) >= 0 && avio_closep(&pRawOutput->pb) == 0;
}

QString CreateNew(const QString& sFolder, const QDateTime& time)
{
    QFile file;
    if (!FreeFileName::CreateNew(file, sFolder, time.toString(QString::fromLatin1(kStampFormat)),
                                 QString::fromLatin1(kEnding))) {
        qDebug() << "Could not create a recording file in" << sFolder;
        return QString();
    }
    file.close();
    return file.fileName();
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

bool Note(const QString& sPath)
{
    const QFileInfo info(sPath);
    if (info.exists() && (!info.isFile() || info.isSymLink()))
        return false;
    QFile note(NotePath(sPath));
    if (!note.open(QIODevice::WriteOnly)) {
        qDebug() << "Could not note the recording" << sPath;
        return false;
    }
    return true;
}

void ClearNote(const QString& sPath)
{
    const QString sNote = NotePath(sPath);
    if (QFileInfo::exists(sNote) && !QFile::remove(sNote))
        qDebug() << "Could not clear the note of the recording" << sPath;
}

bool HoldsPicture(const QString& sPath)
{
    const Ffmpeg::Input pInput = OpenInput(sPath);
    if (!pInput)
        return false;
    const AVCodec* pDecoder = nullptr;
    const int nStream = av_find_best_stream(pInput.get(), AVMEDIA_TYPE_VIDEO, -1, -1, &pDecoder, 0);
    if (nStream < 0 || !pDecoder)
        return false;
    const Ffmpeg::Codec pCodec(avcodec_alloc_context3(pDecoder));
    if (!pCodec || avcodec_parameters_to_context(pCodec.get(), pInput->streams[nStream]->codecpar) < 0)
        return false;
    // One thread: a picture comes out as soon as its packet went in.
    pCodec->thread_count = 1;
    const Ffmpeg::Packet pPacket(av_packet_alloc());
    const Ffmpeg::Frame pFrame(av_frame_alloc());
    if (!pPacket || !pFrame || avcodec_open2(pCodec.get(), pDecoder, nullptr) < 0)
        return false;
    while (av_read_frame(pInput.get(), pPacket.get()) >= 0) {
        const bool bSent = pPacket->stream_index == nStream && avcodec_send_packet(pCodec.get(), pPacket.get()) >= 0;
        av_packet_unref(pPacket.get());
        if (bSent && avcodec_receive_frame(pCodec.get(), pFrame.get()) == 0)
            return true;
    }
    return avcodec_send_packet(pCodec.get(), nullptr) >= 0 && avcodec_receive_frame(pCodec.get(), pFrame.get()) == 0;
}

bool RemoveIfEmpty(const QString& sPath)
{
    if (sPath.isEmpty() || !QFileInfo(sPath).isFile() || HoldsPicture(sPath))
        return false;
    if (!QFile::remove(sPath)) {
        qDebug() << "Could not remove the empty recording" << sPath;
        return false;
    }
    return true;
}

bool MakeStandard(const QString& sPath, const CopyFunction& copy)
{
    // The figures of the recording as the copy finds it: taken now, a change during the copy shows.
    const QFileInfo before(sPath);
    const qint64 nSizeBefore = before.size();
    const QDateTime modifiedBefore = before.lastModified();
    const QString sTemp = FinishingPath(sPath);
    bool bDone = copy(sPath, sTemp);
    // The library may have removed or renamed the recording meanwhile: it is not brought back.
    const QFileInfo after(sPath);
    bDone = bDone && after.isFile() && after.size() == nSizeBefore && after.lastModified() == modifiedBefore;
    bDone = bDone && NewFileMode::Give(sTemp, sPath);
    // Replaces the recording in one step (POSIX rename), so that it is always one whole file or the other.
    bDone = bDone && std::rename(QFile::encodeName(sTemp).constData(), QFile::encodeName(sPath).constData()) == 0;
    if (!bDone) {
        qDebug() << "The recording stays as it was written:" << sPath;
        QFile::remove(sTemp);
    }
    return bDone;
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

QStringList RemoveUnfinished(const QStringList& listPaths)
{
    QStringList listRemoved;
    for (const QString& sPath : listPaths) {
        // A rewrite cut off with the program.
        const QString sFinishing = FinishingPath(sPath);
        if (QFileInfo::exists(sFinishing) && QFile::remove(sFinishing))
            listRemoved << QFileInfo(sFinishing).fileName();
        const QFileInfo recording(sPath);
        if (recording.isFile() && !recording.isSymLink() && RemoveIfEmpty(sPath))
            listRemoved << recording.fileName();
        ClearNote(sPath);
    }
    return listRemoved;
}

} // namespace RecordingFile

#include "RecorderThread.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QSemaphore>
#include <QThreadPool>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <chrono>
#include <utility>

#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

#include "AppLog.h"
#include "DescriptorOutput.h"
#include "FileWriter.h"
#include "RecordingFile.h"

namespace {

constexpr char kMuxer[] = "mp4";
// The file is written as a fragmented MP4: a header without sample index, then one self-described fragment
// per group of pictures (about half a second), each handed to the system as soon as it is complete. A
// recording cut off by a crash keeps every finished fragment; a normal end adds the fragment index, and the
// file is then rewritten as a standard MP4 (see FinishRecord). The header waits for the first fragment, so that
// it can carry the edit list that starts the first picture at 0 despite the B-frame delay.
constexpr char kMovFlags[] = "frag_keyframe+empty_moov+delay_moov+default_base_moof";

// The picture fitted into the recorder's size with its proportions kept, on black.
QImage FittedPicture(const QImage& image)
{
    QImage canvas(RecorderThread::kWidth, RecorderThread::kHeight, QImage::Format_RGB32);
    canvas.fill(Qt::black);
    const QImage scaled =
        image.scaled(canvas.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QPainter painter(&canvas);
    painter.drawImage((canvas.width() - scaled.width()) / 2, (canvas.height() - scaled.height()) / 2, scaled);
    return canvas;
}

// The threads recordings are encoded on, each kept for the rest of the process and taking the next recording once
// its own is done. The allocator keeps what a thread frees in that thread's heap (ProcessMemory), and hands the heap
// of a thread that ends to the next thread that starts: an encoder's memory (some 16 MB of pictures) freed on a
// thread of its own recording went, for good, to whatever thread started next, and the next recording's thread
// took another heap and grew it to an encoder's size again, until every heap of the process had. On a kept thread
// the encoder's memory serves the next recording. A second thread is made only when a recording begins while the
// one before still finishes (its disk holds it). The pool is never ended: a thread a stalled disk holds is left to
// the process's end, as its recorder is.
QThreadPool& EncodingThreads()
{
    static QThreadPool* const pPool = [] {
        auto* pThreads = new QThreadPool;
        pThreads->setExpiryTimeout(-1);
        // A recording never waits for another's thread.
        pThreads->setMaxThreadCount(INT_MAX);
        return pThreads;
    }();
    return *pPool;
}

// The system's name of the calling thread, for whoever looks at the process's threads: a kept thread is named as a
// recorder's only while it records.
constexpr char kRecordingThreadName[] = "RecorderThread";
constexpr char kKeptThreadName[] = "RecorderKept";
constexpr char kStartingThreadName[] = "RecorderStart";

void NameThisThread(const char* pszName)
{
    ::pthread_setname_np(::pthread_self(), pszName);
}

} // namespace

RecorderThread::Clock RecorderThread::SteadyClock()
{
    return [] {
        return qint64(std::chrono::duration_cast<std::chrono::milliseconds>(
                          std::chrono::steady_clock::now().time_since_epoch())
                          .count());
    };
}

RecorderThread::RecorderThread(Clock clock) : m_clock(std::move(clock))
{
    Ffmpeg::QuietLibraryLog();
    // This thread only hands the recording to a kept one and waits for it.
    setObjectName(QLatin1String(kStartingThreadName));
}

RecorderThread::~RecorderThread()
{
    FinishRecord();
    wait();
    FreeAll();
}

bool RecorderThread::InitRecord(const QString& sPath, int nFile)
{
    m_sPath = sPath;
    // The recording is written through the descriptor that made it, never by its name again: whatever comes to
    // hold the name meanwhile (a link to another file) is not written.
    QString sMade;
    QString sCause;
    m_nFile = nFile >= 0 ? nFile : FileWriter::CreateInPlace(FileWriter::OnlyName(sPath), &sMade, &sCause);
    if (m_nFile < 0 || ::fstat(m_nFile, &m_made) != 0) {
        qDebug() << "Could not open output file" << sPath;
        LOG_ERROR(QString("recording file %1 not begun: it cannot be made (%2)")
                      .arg(sPath, m_nFile < 0 ? sCause : QString::fromLocal8Bit(std::strerror(errno))));
        m_bFailed = true;
        FreeAll();
        return false;
    }
    const QByteArray path = sPath.toUtf8();
    if (avformat_alloc_output_context2(&m_pOutput, nullptr, kMuxer, path.constData()) < 0 || !m_pOutput) {
        qDebug() << "Could not allocate output context";
        LOG_ERROR(QString("recording file %1 not begun: the muxer cannot be set up").arg(sPath));
        m_bFailed = true;
        FreeAll();
        return false;
    }
    // Until the file is finished, a start after a crash knows it as a recording of this program's; a name that no
    // longer leads to the file made gets no note, and the recording does not begin.
    const bool bNoted = RecordingFile::Note(sPath, m_nFile);
    if (!bNoted)
        m_sFailure = QStringLiteral("its note cannot be written, or its name no longer leads to it");
    m_bReady = bNoted && OpenEncoder() && OpenOutput();
    if (!m_bReady) {
        LOG_ERROR(QString("recording file %1 not begun: %2").arg(sPath, m_sFailure));
        m_bFailed = true;
        // A file holding at most a header is no recording; only the file made here goes, never what holds its name.
        const bool bIsOurs = IsNamedFileOurs();
        FreeAll();
        if (bIsOurs)
            QFile::remove(sPath);
        RecordingFile::ClearNote(sPath);
    }
    return m_bReady;
}

bool RecorderThread::IsNamedFileOurs() const
{
    struct stat named {};
    return ::lstat(QFile::encodeName(m_sPath).constData(), &named) == 0 && named.st_dev == m_made.st_dev &&
           named.st_ino == m_made.st_ino;
}

bool RecorderThread::OpenEncoder()
{
    const AVCodec* pCodec = avcodec_find_encoder(AV_CODEC_ID_H264);
    if (!pCodec) {
        qDebug() << "Codec not found";
        m_sFailure = QStringLiteral("no H.264 encoder");
        return false;
    }
    m_pStream = avformat_new_stream(m_pOutput, nullptr);
    if (!m_pStream) {
        qDebug() << "Could not allocate video stream";
        m_sFailure = QStringLiteral("no memory for the video stream");
        return false;
    }
    m_pEncoder.reset(avcodec_alloc_context3(pCodec));
    if (!m_pEncoder) {
        qDebug() << "Could not allocate video codec context";
        m_sFailure = QStringLiteral("no memory for the encoder");
        return false;
    }
    AVCodecContext* pEncoder = m_pEncoder.get();
    pEncoder->bit_rate = kBitRate;
    pEncoder->width = kWidth;
    pEncoder->height = kHeight;
    pEncoder->time_base = AVRational{1, kFrameRate};
    pEncoder->framerate = AVRational{kFrameRate, 1};
    pEncoder->gop_size = kGopSize;
    pEncoder->max_b_frames = kMaxBFrames;
    pEncoder->pix_fmt = AV_PIX_FMT_YUV420P;
    pEncoder->color_range = AVCOL_RANGE_JPEG;
    if (m_pOutput->oformat->flags & AVFMT_GLOBALHEADER)
        pEncoder->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    AVDictionary* pOptions = nullptr;
    av_dict_set(&pOptions, "preset", kPreset, 0);
    const int nOpened = avcodec_open2(pEncoder, pCodec, &pOptions);
    av_dict_free(&pOptions);
    if (nOpened < 0) {
        qDebug() << "Could not open codec" << nOpened;
        m_sFailure = QStringLiteral("the encoder cannot be opened: ") + Ffmpeg::ErrorText(nOpened);
        return false;
    }
    m_pStream->time_base = pEncoder->time_base;
    if (avcodec_parameters_from_context(m_pStream->codecpar, pEncoder) < 0) {
        qDebug() << "Could not copy the stream parameters";
        m_sFailure = QStringLiteral("the stream parameters cannot be set");
        return false;
    }
    return true;
}

bool RecorderThread::OpenOutput()
{
    m_pFileOutput = std::make_unique<DescriptorOutput>(m_nFile);
    if (!m_pFileOutput->Context()) {
        qDebug() << "Could not open output file" << m_sPath;
        m_sFailure = QStringLiteral("no memory for the output");
        return false;
    }
    m_pOutput->pb = m_pFileOutput->Context();
    m_pOutput->flags |= AVFMT_FLAG_CUSTOM_IO;
    AVDictionary* pOptions = nullptr;
    av_dict_set(&pOptions, "movflags", kMovFlags, 0);
    av_dict_set(&pOptions, "flush_packets", "1", 0);
    const int nHeader = avformat_write_header(m_pOutput, &pOptions);
    av_dict_free(&pOptions);
    if (nHeader < 0) {
        qDebug() << "Error occurred when opening output file" << nHeader;
        m_sFailure = QStringLiteral("its header cannot be written: ") + Ffmpeg::ErrorText(nHeader);
        return false;
    }
    m_pScaler.reset(sws_getContext(kWidth, kHeight, AV_PIX_FMT_BGRA, kWidth, kHeight, AV_PIX_FMT_YUV420P,
                                   SWS_BILINEAR, nullptr, nullptr, nullptr));
    m_pFrame.reset(av_frame_alloc());
    m_pPacket.reset(av_packet_alloc());
    if (!m_pScaler || !m_pFrame || !m_pPacket) {
        qDebug() << "Could not allocate the video frame";
        m_sFailure = QStringLiteral("no memory for the pictures");
        return false;
    }
    Ffmpeg::SetScalerRanges(m_pScaler.get(), false, true);
    m_pFrame->format = AV_PIX_FMT_YUV420P;
    m_pFrame->width = kWidth;
    m_pFrame->height = kHeight;
    m_pFrame->color_range = AVCOL_RANGE_JPEG;
    if (av_frame_get_buffer(m_pFrame.get(), 32) < 0) {
        qDebug() << "Could not allocate the video frame data";
        m_sFailure = QStringLiteral("no memory for the pictures");
        return false;
    }
    return true;
}

void RecorderThread::BeginRecord()
{
    m_nStartMs = -1;
    m_nLastMs = -1;
    m_nNextPts = 0;
    m_nPicturesDone = 0;
    m_nPicturesLost = 0;
    m_bDropping = false;
    m_nStopPts = -1;
    m_nLastPts = -1;
    m_lastPicture = QImage();
    m_queue.Reopen();
    m_bRecording = true;
    start(QThread::InheritPriority);
}

void RecorderThread::run()
{
    QSemaphore done;
    EncodingThreads().start([this, &done] {
        NameThisThread(kRecordingThreadName);
        Record();
        NameThisThread(kKeptThreadName);
        done.release();
    });
    done.acquire();
}

void RecorderThread::Record()
{
    // Ends once FinishRecord has closed the queue and every picture handed over before is encoded.
    for (PictureQueue::Entry entry = m_queue.Pop(); !entry.image.isNull() && !m_bAbandoned; entry = m_queue.Pop())
        EncodePicture(std::move(entry));
    // The last picture again up to the stop: twice, at the stop's last two frames, so that the encoder's one frame
    // of reordering does not end the file's timeline at the picture before the gap.
    for (int64_t nPts = m_nStopPts - 2; !m_bAbandoned && nPts < m_nStopPts && !m_lastPicture.isNull(); ++nPts) {
        if (nPts > m_nLastPts)
            EncodePicture({m_lastPicture, nPts});
    }
    const bool bIsWhole = m_bReady && !m_bAbandoned && WriteEnd();
    FreeAll();
    if (!m_bAbandoned)
        FinishFile(bIsWhole);
}

int64_t RecorderThread::NextPts()
{
    const qint64 nNowMs = m_clock();
    if (m_nStartMs < 0)
        m_nStartMs = nNowMs;
    m_nLastMs = nNowMs;
    // To the nearest frame: a picture handed over a little early or late keeps its place, one after a pause
    // (a window held up, pictures dropped) comes after the time that passed.
    const int64_t nFrame = ((nNowMs - m_nStartMs) * kFrameRate + 500) / 1000;
    return std::max(nFrame, m_nNextPts);
}

void RecorderThread::slot_encodeFrame(QImage image)
{
    if (!m_bRecording || !m_bReady || m_bFailed)
        return;
    if (image.format() != QImage::Format_RGB32) {
        qDebug() << "Unsupported image format";
        return;
    }
    const int64_t nPts = NextPts();
    if (m_queue.Push(image, nPts)) {
        m_nNextPts = nPts + 1;
        m_bDropping = false;
        return;
    }
    ++m_nPicturesLost;
    if (!m_bDropping)
        qDebug() << "The recording falls behind its disk: pictures are dropped";
    m_bDropping = true;
}

void RecorderThread::EncodePicture(PictureQueue::Entry entry)
{
    if (m_bFailed)
        return;
    QImage image = std::move(entry.image);
    if (image.width() != kWidth || image.height() != kHeight)
        image = FittedPicture(image);
    if (av_frame_make_writable(m_pFrame.get()) < 0)
        return;
    const uint8_t* source[1] = {image.constBits()};
    const int sourceStride[1] = {static_cast<int>(image.bytesPerLine())};
    sws_scale(m_pScaler.get(), source, sourceStride, 0, image.height(), m_pFrame->data, m_pFrame->linesize);
    m_pFrame->pts = entry.nPts;
    const int nSent = avcodec_send_frame(m_pEncoder.get(), m_pFrame.get());
    if (nSent == AVERROR(EINVAL))
        qDebug() << "ERROR: no encoder, ret =" << nSent;
    if (nSent < 0)
        return;
    if (!WritePackets()) {
        m_bFailed = true;
        // Nothing more can reach the file: the pictures waiting are given back at once.
        m_queue.Clear();
        emit signal_picturesDone(m_nPicturesDone);
        return;
    }
    m_lastPicture = image;
    m_nLastPts = entry.nPts;
    emit signal_picturesDone(++m_nPicturesDone);
}

bool RecorderThread::WritePackets()
{
    for (;;) {
        const int nReceived = avcodec_receive_packet(m_pEncoder.get(), m_pPacket.get());
        if (nReceived == AVERROR(EAGAIN) || nReceived == AVERROR_EOF)
            return true;
        if (nReceived < 0) {
            m_sFailure = QStringLiteral("the encoder failed: ") + Ffmpeg::ErrorText(nReceived);
            return false;
        }
        // Each picture lasts one frame: without it the file's edit list would cut off the last picture.
        if (m_pPacket->duration == 0)
            m_pPacket->duration = 1;
        av_packet_rescale_ts(m_pPacket.get(), m_pEncoder->time_base, m_pStream->time_base);
        m_pPacket->stream_index = m_pStream->index;
        // Takes the packet's data whatever the result.
        const int nWritten = av_interleaved_write_frame(m_pOutput, m_pPacket.get());
        if (nWritten < 0) {
            qDebug() << "Error while writing video frame" << nWritten;
            m_sFailure = Ffmpeg::ErrorText(nWritten);
            return false;
        }
    }
}

bool RecorderThread::WriteEnd()
{
    // Every picture handed over is in the file: what the encoder still holds is written before the trailer.
    bool bIsWhole = !m_bFailed && avcodec_send_frame(m_pEncoder.get(), nullptr) >= 0 && WritePackets();
    // Negative on failure; the fragmented muxer reports the size of its fragment index on success.
    const int nTrailer = av_write_trailer(m_pOutput);
    if (nTrailer < 0) {
        qDebug() << "Error while writing trailer,nRet" << nTrailer;
        if (m_sFailure.isEmpty())
            m_sFailure = Ffmpeg::ErrorText(nTrailer);
        bIsWhole = false;
    }
    int nClosed = m_pFileOutput->Close();
    m_pOutput->pb = nullptr;
    if (::close(std::exchange(m_nFile, -1)) != 0 && nClosed == 0)
        nClosed = AVERROR(errno);
    if (nClosed != 0) {
        qDebug() << "Error while closing file,nRet" << nClosed;
        if (m_sFailure.isEmpty())
            m_sFailure = Ffmpeg::ErrorText(nClosed);
        bIsWhole = false;
    }
    return bIsWhole;
}

void RecorderThread::FinishRecord()
{
    if (!m_bRecording)
        return;
    m_bRecording = false;
    // Pictures dropped up to the stop, while the disk held the recorder up, are time the recording ran: the file
    // lasts until the stop, showing the last picture it got.
    if (m_bDropping)
        m_nStopPts = NextPts();
    m_queue.Close();
}

void RecorderThread::Abandon()
{
    m_bAbandoned = true;
    m_queue.Clear();
}

void RecorderThread::FinishFile(bool bIsWhole)
{
    if (m_sPath.isEmpty())
        return;
    const qint64 nLost = m_nPicturesLost;
    if (nLost > 0)
        LOG_ERROR(QString("recording file %1: %2 pictures lost, the disk did not take them in time")
                      .arg(m_sPath)
                      .arg(nLost));
    const bool bHasPictures = m_nPicturesDone > 0;
    // What holds the recording's name now is what the user gets: a recording whose name was taken by something
    // else meanwhile is not saved, and that something is neither removed nor rewritten.
    const bool bIsNamed = IsNamedFileOurs();
    if (m_bReady && !bIsNamed)
        LOG_ERROR(QString("recording file %1: the name no longer leads to the recording").arg(m_sPath));
    // A file holding no picture is no recording.
    const bool bIsRemoved = bIsNamed && (!bIsWhole || !bHasPictures) && RecordingFile::RemoveIfEmpty(m_sPath);
    const bool bIsSaved = bIsNamed && bIsWhole && !bIsRemoved;
    // Cut short (a full disk): what reached the disk plays, and is named.
    const bool bIsCutShort = bIsNamed && !bIsWhole && !bIsRemoved && bHasPictures;
    if (bIsCutShort)
        LOG_ERROR(QString("recording file %1 failed (%2): kept as far as it was written")
                      .arg(m_sPath, m_sFailure.isEmpty() ? QStringLiteral("its end cannot be written") : m_sFailure));
    if (!bIsSaved || !bHasPictures) {
        RecordingFile::ClearNote(m_sPath);
        emit signal_recordFinished(bIsSaved, nLost, bIsSaved || bIsCutShort);
        return;
    }
    emit signal_recordFinished(true, nLost, true);
    // The fragments were for a recording cut off; a finished one is rewritten for players that trust the header.
    // A rewrite that fails leaves the fragmented file, which plays as well, and says so.
    QString sCause;
    const bool bIsStandard = RecordingFile::MakeStandard(m_sPath, &sCause);
    // Its owner gave up waiting meanwhile: the note tells the next start to look at the file again.
    if (m_bAbandoned)
        return;
    RecordingFile::ClearNote(m_sPath);
    if (!bIsStandard) {
        LOG_ERROR(QString("recording file %1 kept as written, without its length in the header: %2")
                      .arg(m_sPath, sCause));
        emit signal_keptWithoutLength(m_sPath);
    }
}

void RecorderThread::FreeAll()
{
    m_pFrame.reset();
    m_pPacket.reset();
    m_pScaler.reset();
    m_pEncoder.reset();
    if (m_pOutput) {
        // The context is the file's own, not the format context's.
        m_pOutput->pb = nullptr;
        avformat_free_context(m_pOutput);
        m_pOutput = nullptr;
    }
    m_pFileOutput.reset();
    if (m_nFile >= 0)
        ::close(std::exchange(m_nFile, -1));
    m_pStream = nullptr;
}

// One tick of a recording as the view pane runs it every 40 ms: a new camera picture shown in the live view, the
// view's scene (a live thermal picture with shapes and their labels) rendered into an RGB32 picture and handed
// to the recorder, which converts it to YUV 4:2:0, encodes it and writes it into its MP4 file on a thread of its
// own. A recording is 50 ticks, opened before the first and finished after the last inside the timing (the
// finish waits for every picture handed over, and ours then rewrites its fragmented file as a standard MP4, which
// the finish waits for too), so a tick's time holds a fiftieth of the set-up and of the finish. Nothing is left
// out of the timing: work the recorder's thread does while the next picture is shown counts on both clocks.
//
// Beside it the same ticks with a plain FFmpeg recorder: the same conversion and encoder settings, called in the
// rendering thread, its packets written into one standard MP4 as they come, the library's own calls. The two do
// not do the same work, so the plain recorder is no like-for-like peer: ours writes a fragmented MP4 whose every
// fragment (about half a second) is handed to the system at once, so that a crash keeps all but the last one,
// and after the stop rewrites the file as a standard MP4; the plain one writes a standard MP4 that a crash
// leaves unplayable. What a player reads from the two files is the same (every packet of the video: its bytes,
// times and key flag, and the frame count and duration the container states), checked once before timing. The
// closing lines give our time over the plain recorder's on the wall clock and on the process's CPU clock.
// Then plain encoders at the libx264 presets a user might pick instead, which throw their packets away: plain
// timings.
//
// The goal is a quarter of one core at 25 frames per second: 10 ms of CPU per tick, counted over every thread
// of the process (libx264 encodes on threads of its own, the recorder on its own). The counter "core%" is that
// share; "ms_cpu" the CPU time per tick. The rows' times are real time, since other threads work beside the
// caller. The pictures are frames of the simulated camera, so the encoder sees motion and sensor noise.
#include "sidebyside.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QGraphicsScene>
#include <QTemporaryDir>

#include <chrono>
#include <cmath>
#include <condition_variable>
#include <ctime>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <SimScene.h>

#include "FfmpegPointers.h"
#include "FreeFileName.h"
#include "ProcessMemory.h"
#include "QCameraGraphicsView.h"
#include "RecorderThread.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

namespace {

// Pictures of the simulated camera, and ticks of one recording.
constexpr int kPictures = 50;
// Recordings of one repetition.
constexpr int kRecordings = 5;
constexpr double kTickMs = 40.0;
// A quarter of one core at 25 pictures a second.
constexpr double kGoalCpuMs = kTickMs / 4;
// Ours over the plain recorder, on each clock: the crash safety may cost a tenth at most.
constexpr double kGoalAgainstPlain = 1.1;
constexpr const char* kPlainRecorder = "plain FFmpeg MP4 recorder";
constexpr const char* kOurTick = "tick/ours/288x384";

double ProcessCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

// Frames of the simulated camera as the pane shows them: coloured, upright (192 x 256).
const std::vector<QImage>& Pictures()
{
    static const std::vector<QImage> vPictures = [] {
        std::vector<QImage> v;
        std::vector<float> kelvin(sim::kSensorPixels);
        for (int n = 0; n < kPictures; ++n) {
            sim::RenderScene(n * 4, sim::SceneState{}, kelvin.data());
            QImage image(sim::kSensorHeight, sim::kSensorWidth, QImage::Format_RGB32);
            for (int y = 0; y < sim::kSensorHeight; ++y) {
                for (int x = 0; x < sim::kSensorWidth; ++x) {
                    const float fCelsius = kelvin[y * sim::kSensorWidth + x] - sim::kZeroCelsius;
                    const float fLevel = std::clamp((fCelsius - 18.0f) / 22.0f, 0.0f, 1.0f);
                    image.setPixel(sim::kSensorHeight - 1 - y, x,
                                   QColor::fromHsvF(0.7 - 0.7 * fLevel, 0.9, 0.3 + 0.7 * fLevel).rgb());
                }
            }
            v.push_back(image);
        }
        return v;
    }();
    return vPictures;
}

// The live view of 288 x 384 with a point, a rectangle and a circle on it.
std::unique_ptr<QCameraGraphicsView> MakeView()
{
    auto pView = std::make_unique<QCameraGraphicsView>();
    pView->SetViewSize(QCameraGraphicsView::kSceneWidth, QCameraGraphicsView::kSceneHeight, 0, 0);
    pView->SetImage(Pictures().front(), Pictures().front());
    pView->AddPointItem(1, QPointF(140, 190), true);
    pView->AddRectItem(1, QRectF(30, 40, 120, 90), true);
    pView->AddEllipseItem(1, QPointF(200, 290), 50, true);
    return pView;
}

// What a user would write with FFmpeg alone: the recorder's conversion (full-range output) and encoder settings at
// a libx264 preset, and, given a path, a standard MP4 file (the muxer's defaults) that the destructor finishes;
// without one the packets are thrown away.
class PlainEncoder {
public:
    explicit PlainEncoder(const char* pszPreset, const QString& sPath = QString())
    {
        const QByteArray path = sPath.toUtf8();
        if (!sPath.isEmpty()) {
            avformat_alloc_output_context2(&m_pOutput, nullptr, "mp4", path.constData());
            m_pStream = avformat_new_stream(m_pOutput, nullptr);
        }
        const AVCodec* pCodec = avcodec_find_encoder(AV_CODEC_ID_H264);
        m_pEncoder = avcodec_alloc_context3(pCodec);
        m_pEncoder->bit_rate = RecorderThread::kBitRate;
        m_pEncoder->width = RecorderThread::kWidth;
        m_pEncoder->height = RecorderThread::kHeight;
        m_pEncoder->time_base = AVRational{1, RecorderThread::kFrameRate};
        m_pEncoder->framerate = AVRational{RecorderThread::kFrameRate, 1};
        m_pEncoder->gop_size = RecorderThread::kGopSize;
        m_pEncoder->max_b_frames = RecorderThread::kMaxBFrames;
        m_pEncoder->pix_fmt = AV_PIX_FMT_YUV420P;
        m_pEncoder->color_range = AVCOL_RANGE_JPEG;
        if (m_pOutput)
            m_pEncoder->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        AVDictionary* pOptions = nullptr;
        av_dict_set(&pOptions, "preset", pszPreset, 0);
        avcodec_open2(m_pEncoder, pCodec, &pOptions);
        av_dict_free(&pOptions);
        if (m_pOutput) {
            m_pStream->time_base = m_pEncoder->time_base;
            avcodec_parameters_from_context(m_pStream->codecpar, m_pEncoder);
            m_bHeaderWritten = avio_open(&m_pOutput->pb, path.constData(), AVIO_FLAG_WRITE) >= 0 &&
                               avformat_write_header(m_pOutput, nullptr) >= 0;
        }
        m_pScaler = sws_getContext(RecorderThread::kWidth, RecorderThread::kHeight, AV_PIX_FMT_BGRA,
                                   RecorderThread::kWidth, RecorderThread::kHeight, AV_PIX_FMT_YUV420P, SWS_BILINEAR,
                                   nullptr, nullptr, nullptr);
        int* pInverse = nullptr;
        int* pTable = nullptr;
        int nSourceRange = 0, nTargetRange = 0, nBrightness = 0, nContrast = 0, nSaturation = 0;
        sws_getColorspaceDetails(m_pScaler, &pInverse, &nSourceRange, &pTable, &nTargetRange, &nBrightness,
                                 &nContrast, &nSaturation);
        sws_setColorspaceDetails(m_pScaler, pInverse, nSourceRange, pTable, 1, nBrightness, nContrast, nSaturation);
        m_pFrame = av_frame_alloc();
        m_pFrame->format = AV_PIX_FMT_YUV420P;
        m_pFrame->width = RecorderThread::kWidth;
        m_pFrame->height = RecorderThread::kHeight;
        m_pFrame->color_range = AVCOL_RANGE_JPEG;
        av_frame_get_buffer(m_pFrame, 32);
        m_pPacket = av_packet_alloc();
        m_bReady = m_pEncoder && avcodec_is_open(m_pEncoder) && m_pScaler && m_pFrame && m_pPacket &&
                   (sPath.isEmpty() || m_bHeaderWritten);
    }
    ~PlainEncoder()
    {
        if (m_pOutput) {
            if (m_bHeaderWritten) {
                avcodec_send_frame(m_pEncoder, nullptr);
                TakePackets();
                av_write_trailer(m_pOutput);
            }
            avio_closep(&m_pOutput->pb);
            avformat_free_context(m_pOutput);
        }
        av_packet_free(&m_pPacket);
        av_frame_free(&m_pFrame);
        sws_freeContext(m_pScaler);
        avcodec_free_context(&m_pEncoder);
    }

    // Whether the encoder, and given a path the file, could be set up.
    [[nodiscard]] bool IsReady() const { return m_bReady; }

    // False when the picture was refused or its packets could not be written.
    bool Encode(const QImage& image)
    {
        if (!m_bReady || av_frame_make_writable(m_pFrame) < 0)
            return false;
        const uint8_t* source[1] = {image.constBits()};
        const int stride[1] = {static_cast<int>(image.bytesPerLine())};
        sws_scale(m_pScaler, source, stride, 0, image.height(), m_pFrame->data, m_pFrame->linesize);
        m_pFrame->pts = m_nPts++;
        return avcodec_send_frame(m_pEncoder, m_pFrame) >= 0 && TakePackets();
    }

private:
    bool TakePackets()
    {
        bool bWritten = true;
        while (avcodec_receive_packet(m_pEncoder, m_pPacket) >= 0) {
            if (!m_pOutput) {
                av_packet_unref(m_pPacket);
                continue;
            }
            if (m_pPacket->duration == 0)
                m_pPacket->duration = 1;
            av_packet_rescale_ts(m_pPacket, m_pEncoder->time_base, m_pStream->time_base);
            m_pPacket->stream_index = m_pStream->index;
            bWritten = av_interleaved_write_frame(m_pOutput, m_pPacket) >= 0 && bWritten;
        }
        return bWritten;
    }

    AVFormatContext* m_pOutput = nullptr;
    AVStream* m_pStream = nullptr;
    AVCodecContext* m_pEncoder = nullptr;
    SwsContext* m_pScaler = nullptr;
    AVFrame* m_pFrame = nullptr;
    AVPacket* m_pPacket = nullptr;
    int64_t m_nPts = 0;
    bool m_bHeaderWritten = false;
    bool m_bReady = false;
};

// One way of recording: opened on a file, given the rendered ticks, finished. Each step says whether it worked;
// what failed in Error().
class Recording {
public:
    virtual ~Recording() = default;
    // False when the recording cannot be set up.
    virtual bool Open(const QString& sPath) = 0;
    // False when the picture was refused or did not go through within the deadline.
    virtual bool Encode(const QImage& image) = 0;
    // False when the file was not finished whole within the deadline.
    virtual bool Finish() = 0;
    [[nodiscard]] const std::string& Error() const { return m_sError; }

protected:
    bool Fail(const std::string& sError)
    {
        m_sError = sError;
        return false;
    }

private:
    std::string m_sError;
};

class OurRecording : public Recording {
public:
    ~OurRecording() override { Finish(); }
    bool Open(const QString& sPath) override
    {
        m_pRecorder = std::make_unique<RecorderThread>();
        m_nHandedOver = 0;
        m_bSaved = false;
        // Told on the recorder's thread, which Finish waits for.
        QObject::connect(m_pRecorder.get(), &RecorderThread::signal_recordFinished,
                         [this](bool bIsSaved, qint64, bool) { m_bSaved = bIsSaved; });
        // Told on the recorder's thread as each picture is done: the wait below wakes on it.
        QObject::connect(m_pRecorder.get(), &RecorderThread::signal_picturesDone, [this](qint64) {
            const std::lock_guard<std::mutex> lock(m_mutex);
            m_done.notify_all();
        });
        if (!m_pRecorder->InitRecord(sPath))
            return Fail("the recording could not be set up at " + sPath.toStdString());
        m_pRecorder->BeginRecord();
        return true;
    }
    // At the pane's rhythm the recorder's thread is done with a picture long before the next one comes (40 ms
    // later): so the picture before is waited for here, until its packets are written. Handed over back to back,
    // the pictures would pile up in the queue, each a fresh buffer to render into, and the render would share
    // the caches with the encoder. The wait ends when the recorder tells that the picture is done, as the plain
    // recorder's call returns once its picture is taken: no poll adds its period to ours, nor its wake-ups.
    bool Encode(const QImage& image) override
    {
        if (!WaitForThePicturesHandedOver())
            return false;
        // What the recorder would pass over without a word.
        if (!m_pRecorder->IsRecording() || image.format() != QImage::Format_RGB32)
            return Fail("the recorder refuses the picture");
        m_pRecorder->slot_encodeFrame(image);
        ++m_nHandedOver;
        if (m_pRecorder->PicturesLost() > 0)
            return Fail("the recorder refused a picture");
        return true;
    }
    // Waits for the recorder's thread to finish the file and its rewrite as a standard MP4.
    bool Finish() override
    {
        if (!m_pRecorder)
            return true;
        const bool bDone = WaitForThePicturesHandedOver();
        m_pRecorder->FinishRecord();
        if (!m_pRecorder->wait(QDeadlineTimer(kDeadlineMs))) {
            // Held beyond the deadline: it is left to the end of the process, which the error ends.
            m_pRecorder->Abandon();
            m_pRecorder.release();
            return Fail("the recording was not finished within the deadline");
        }
        m_pRecorder.reset();
        // One given no picture is no recording, and is removed.
        if (bDone && !m_bSaved && m_nHandedOver > 0)
            return Fail("the recording was not saved whole");
        return bDone;
    }

private:
    // Only a guard against a recorder that hangs: a picture takes milliseconds, a finish well under a second.
    static constexpr int kDeadlineMs = 60000;

    bool WaitForThePicturesHandedOver()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        const bool bDone = m_done.wait_for(lock, std::chrono::milliseconds(kDeadlineMs), [this] {
            return m_pRecorder->FramesEncoded() >= m_nHandedOver || m_pRecorder->HasFailed();
        });
        if (m_pRecorder->HasFailed())
            return Fail("the recorder failed to write a picture");
        return bDone ? true : Fail("a picture was not encoded within the deadline");
    }

    std::unique_ptr<RecorderThread> m_pRecorder;
    std::mutex m_mutex;
    std::condition_variable m_done;
    int64_t m_nHandedOver = 0;
    bool m_bSaved = false;
};

// A plain encoder at a preset; given a file it records into it, else its packets are thrown away.
class PlainRecording : public Recording {
public:
    PlainRecording(const char* pszPreset, bool bToFile) : m_pszPreset(pszPreset), m_bToFile(bToFile) {}
    bool Open(const QString& sPath) override
    {
        m_pEncoder = std::make_unique<PlainEncoder>(m_pszPreset, m_bToFile ? sPath : QString());
        return m_pEncoder->IsReady() ? true : Fail("the plain recorder could not be set up at " + sPath.toStdString());
    }
    bool Encode(const QImage& image) override
    {
        return m_pEncoder->Encode(image) ? true : Fail("the plain recorder refused a picture");
    }
    bool Finish() override
    {
        m_pEncoder.reset();
        return true;
    }

private:
    const char* m_pszPreset;
    bool m_bToFile;
    std::unique_ptr<PlainEncoder> m_pEncoder;
};

// The render alone: nothing is recorded.
class NoRecording : public Recording {
public:
    bool Open(const QString&) override { return true; }
    bool Encode(const QImage& image) override
    {
        benchmark::DoNotOptimize(image.constBits());
        return true;
    }
    bool Finish() override { return true; }
};

// Runs ticks: a new camera picture shown, then the rendered scene handed to the recording; after every kPictures
// ticks the recording is finished and the next one opened, each at a free name of its own (a recording never
// replaces a file). All of it is timed, since a recorder's own threads go on working while the next picture is
// shown. The first opening is not timed, nor the finish of the one left open at the end, which holds no picture.
// A recording that cannot be set up, refuses a picture or is not finished ends the run with that error.
void RunTicks(benchmark::State& state, Recording& recording)
{
    QTemporaryDir dir;
    const auto nextPath = [&dir] { return FreeFileName::FirstFree(dir.path(), QStringLiteral("bench"), ".mp4"); };
    auto pView = MakeView();
    if (!recording.Open(nextPath())) {
        state.SkipWithError(recording.Error().c_str());
        return;
    }
    size_t nPicture = 0;
    const double dStart = ProcessCpuMs();
    for (auto _ : state) {
        const QImage& picture = Pictures()[nPicture++ % Pictures().size()];
        pView->SetImage(picture, picture);
        bool bGoesOn = recording.Encode(pView->GetSceneImage());
        if (bGoesOn && nPicture % kPictures == 0)
            bGoesOn = recording.Finish() && recording.Open(nextPath());
        if (!bGoesOn) {
            state.SkipWithError(recording.Error().c_str());
            break;
        }
    }
    const double dCpuMs = ProcessCpuMs() - dStart;
    if (!recording.Finish() && !state.error_occurred())
        state.SkipWithError(recording.Error().c_str());
    const double dPerTick = dCpuMs / std::max<benchmark::IterationCount>(1, state.iterations());
    state.counters["ms_cpu"] = dPerTick;
    state.counters["core%"] = 100.0 * dPerTick / kTickMs;
}

void Tick(benchmark::State& state, const std::function<std::unique_ptr<Recording>()>& make)
{
    const std::unique_ptr<Recording> pRecording = make();
    RunTicks(state, *pRecording);
}

// What a recording holds as a player reads it: every packet of its video in file order (bytes, decoding and
// presentation times, duration, key flag), then the frame count and the duration its container states. Empty
// when the file cannot be read.
std::string RecordingContent(const QString& sPath)
{
    AVFormatContext* pRawInput = nullptr;
    if (avformat_open_input(&pRawInput, QFile::encodeName(sPath).constData(), nullptr, nullptr) < 0)
        return std::string();
    const Ffmpeg::Input pInput(pRawInput);
    const int nStream = avformat_find_stream_info(pRawInput, nullptr) < 0
                            ? -1
                            : av_find_best_stream(pRawInput, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    const Ffmpeg::Packet pPacket(av_packet_alloc());
    if (nStream < 0 || !pPacket)
        return std::string();
    std::string sContent;
    int nPackets = 0;
    while (av_read_frame(pRawInput, pPacket.get()) >= 0) {
        if (pPacket->stream_index == nStream) {
            sContent.append(reinterpret_cast<const char*>(pPacket->data), size_t(pPacket->size));
            sContent += " dts " + std::to_string(pPacket->dts) + " pts " + std::to_string(pPacket->pts) +
                        " duration " + std::to_string(pPacket->duration) +
                        ((pPacket->flags & AV_PKT_FLAG_KEY) ? " key\n" : "\n");
            ++nPackets;
        }
        av_packet_unref(pPacket.get());
    }
    const AVStream* pStream = pRawInput->streams[nStream];
    return sContent + std::to_string(nPackets) + " packets, the container: " + std::to_string(pStream->nb_frames) +
           " frames, " + std::to_string(pStream->duration) + " x " + std::to_string(pStream->time_base.num) + "/" +
           std::to_string(pStream->time_base.den) + " s";
}

// Both recordings of the same rendered ticks, compared once before timing: true when a player reads the same.
bool CompareRecordings()
{
    auto pView = MakeView();
    std::vector<QImage> ticks;
    for (const QImage& picture : Pictures()) {
        pView->SetImage(picture, picture);
        ticks.push_back(pView->GetSceneImage());
    }
    QTemporaryDir dir;
    const auto record = [&dir, &ticks](Recording& recording, const char* pszName) {
        const QString sPath = dir.filePath(QLatin1String(pszName));
        bool bRecorded = recording.Open(sPath);
        for (const QImage& image : ticks)
            bRecorded = bRecorded && recording.Encode(image);
        bRecorded = recording.Finish() && bRecorded;
        if (!bRecorded)
            std::fprintf(stderr, "%s: %s\n", pszName, recording.Error().c_str());
        return bRecorded ? RecordingContent(sPath) : std::string();
    };
    OurRecording ours;
    PlainRecording plain(RecorderThread::kPreset, true);
    const std::string sOurs = record(ours, "ours.mp4");
    const std::string sPlain = record(plain, "plain.mp4");
    return sidebyside::compare("tick", kPlainRecorder, "288x384", sOurs.empty() ? "no recording" : sOurs, sPlain);
}

// Ours against the plain recorder, which does other work (written out), on both clocks.
void PrintAgainstPlainRecorder(const sidebyside::Reporter& reporter, bool bSameContent)
{
    const std::map<std::string, double> real = reporter.medianTimes();
    const std::map<std::string, double> cpu = reporter.medianCpuTimes();
    const std::string sPlain = std::string("tick/") + kPlainRecorder + "/288x384";
    if (!real.count(kOurTick) || !real.count(sPlain) || !cpu.count(kOurTick) || !cpu.count(sPlain))
        return;
    std::printf("\nA recording tick, ours against the %s (medians, ms per tick; other work, see below)\n",
                kPlainRecorder);
    std::printf("%-34s %10s %10s\n", "clock", "ours", "plain");
    std::printf("%-34s %10.2f %10.2f   ours / plain %.2f\n", "wall (real time)", real.at(kOurTick) / 1e6,
                real.at(sPlain) / 1e6, real.at(kOurTick) / real.at(sPlain));
    std::printf("%-34s %10.2f %10.2f   ours / plain %.2f\n", "CPU of every thread of the process",
                cpu.at(kOurTick) / 1e6, cpu.at(sPlain) / 1e6, cpu.at(kOurTick) / cpu.at(sPlain));
    std::printf("ours:  hands each picture to the recorder's thread, which converts, encodes and writes a fragmented\n"
                "       MP4, each fragment (12 pictures) handed to the system as soon as it is whole; after the stop\n"
                "       it rewrites the file as a standard MP4 (a second pass over the file)\n"
                "plain: converts, encodes and writes in the rendering thread into one standard MP4, which only the\n"
                "       finish makes playable\n"
                "what a player reads from the two files: %s\n",
                bSameContent ? "the same packets, frame count and duration" : "DIFFERENT");
}

// The recording tick's goals, from the same medians: ours over the plain recorder on each clock, and its CPU over
// every thread of the process.
void PrintGoals(const sidebyside::Reporter& reporter)
{
    const std::map<std::string, double> real = reporter.medianTimes();
    const std::map<std::string, double> cpu = reporter.medianCpuTimes();
    const std::string sPlain = std::string("tick/") + kPlainRecorder + "/288x384";
    std::printf("\nA recording tick's goals (medians)\n");
    if (real.count(kOurTick) && real.count(sPlain) && cpu.count(kOurTick) && cpu.count(sPlain)) {
        sidebyside::printGoal("tick/ours over the plain recorder, wall clock", real.at(kOurTick) / real.at(sPlain),
                              kGoalAgainstPlain, "x");
        sidebyside::printGoal("tick/ours over the plain recorder, CPU of every thread",
                              cpu.at(kOurTick) / cpu.at(sPlain), kGoalAgainstPlain, "x");
    }
    if (cpu.count(kOurTick))
        sidebyside::printGoal("tick/ours: render, convert, encode, write", cpu.at(kOurTick) / 1e6, kGoalCpuMs, "ms");
}

} // namespace

int main(int argc, char** argv)
{
    // The allocator as the program sets it up, for both recorders alike.
    ProcessMemory::KeepFreedMemoryForReuse();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    av_log_set_level(AV_LOG_ERROR);
    const std::string sSize = "/288x384";
    // The rows run in real time; their CPU column counts every thread of the process, the encoder's own included.
    // Whole recordings in every repetition.
    const auto timed = [](benchmark::internal::Benchmark* pBenchmark) {
        pBenchmark->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(
            kPictures * kRecordings);
    };
    const auto add = [&timed, &sSize](const std::string& sName, std::function<std::unique_ptr<Recording>()> make) {
        timed(benchmark::RegisterBenchmark((sName + sSize).c_str(), Tick, make));
    };
    add("tick/ours", [] { return std::make_unique<OurRecording>(); });
    add("tick/" + std::string(kPlainRecorder),
        [] { return std::make_unique<PlainRecording>(RecorderThread::kPreset, true); });
    for (const char* pszPreset : {"ultrafast", "superfast", "veryfast", "faster", "fast", "medium"})
        add("tick/x264-" + std::string(pszPreset), [pszPreset] { return std::make_unique<PlainRecording>(pszPreset, false); });
    add("render/ours", [] { return std::make_unique<NoRecording>(); });
    for (const char* pszPreset : {"ultrafast", "superfast", "veryfast", "faster", "fast", "medium"})
        sidebyside::plain("tick", "x264-" + std::string(pszPreset),
                          "packets thrown away, not written into an MP4 file; presets other than ours encode otherwise");
    sidebyside::plain("tick", kPlainRecorder,
                      "writes one standard MP4; ours a fragmented one, flushed, then rewritten (see below)");
    const bool bSameContent = CompareRecordings();
    return sidebyside::run(argc, argv, [bSameContent](const sidebyside::Reporter& reporter) {
        PrintAgainstPlainRecorder(reporter, bSameContent);
        PrintGoals(reporter);
    });
}

/*
 * Gives camera tests a simulated camera to work on and the results to compare with. A test sets a
 * scenario first; the camera and call helpers then read the process-wide sim::Hardware. FrameSink
 * keeps the frames received, ProducedIndex() finds which produced frame a plane came from, and
 * Expected() renders a frame of that number again. The remaining helpers wait without an event
 * loop and write stream configurations.
 */
#include "cameratesthost.h"

#include "FrameContract.h"
#include "UvcPicture.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QThread>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

#include <SimScene.h>

#include <cstdlib>
#include <vector>

// Delivers the queued slot calls still waiting for this object. Dropped with it, they would leave
// their pTempData buffers unfreed.
FrameSink::~FrameSink() { QCoreApplication::sendPostedEvents(this, QEvent::MetaCall); }

// Takes ownership of pTempData, which must come from new[] and hold at least kTempDataBytes. The
// bytes are copied before the buffer is freed.
void FrameSink::slot_cameraFrameReceived(QImage imageSrc, QImage imageDest, uint8_t* pTempData)
{
    frames.append({imageSrc, imageDest,
                   QByteArray(reinterpret_cast<const char*>(pTempData), FrameContract::kTempDataBytes)});
    delete[] pTempData;
}

namespace CameraTestHost {

void UseScenario(const QTemporaryDir& dir, const QString& sDevicesJson)
{
    SimTestHost::UseScenario(dir, SimTestHost::DevicesScenario(sDevicesJson));
}

std::shared_ptr<sim::SimCamera> Camera()
{
    const auto cameras = sim::Hardware::Instance().Cameras();
    return cameras.empty() ? nullptr : cameras.front();
}

std::vector<sim::CallRecord> Calls(const char* pszCall) { return sim::Hardware::Instance().Calls(pszCall); }

// Compares hashes from nFrom on, with a negative start taken as 0, and returns the first match.
// The result is -1 without a camera or a match.
long long ProducedIndex(const QByteArray& plane, long long nFrom)
{
    const auto camera = Camera();
    if (!camera)
        return -1;
    const uint64_t nHash = sim::PlaneHash(reinterpret_cast<const uint8_t*>(plane.constData()),
                                          static_cast<size_t>(plane.size()));
    // FramesProduced() is read at every step, so frames that appear during the search are
    // included.
    for (long long k = std::max(nFrom, 0LL); k < camera->FramesProduced(); ++k)
        if (camera->PlaneHash(k) == nHash)
            return k;
    return -1;
}

ExpectedFrame Expected(long long nFrame, int nCameraColour, int nCameraRange, const ColorizeTable::Table* pTable,
                       float fLowerRaw, float fUpperRaw)
{
    std::vector<float> kelvin(sim::kSensorPixels);
    sim::SceneState state;
    state.nRange = nCameraRange;
    sim::RenderScene(nFrame, state, kelvin.data());
    // Two blocks of equal size: the YUYV picture, then the temperature plane.
    std::vector<uint8_t> raw(2 * FrameContract::kTempDataBytes);
    sim::EncodeYuyv(kelvin.data(), nCameraColour, raw.data());
    sim::EncodeKelvin64(kelvin.data(), raw.data() + FrameContract::kTempDataBytes);

    using FrameContract::kSensorHeight;
    using FrameContract::kSensorWidth;
    ExpectedFrame expected;
    QImage colour;
    // Returns the isotherm picture and fills colour through its reference argument, so it must run
    // before colour is turned.
    const QImage isotherm = UvcPicture::CreateImageFromYuyvByRuler(raw.data(), kSensorWidth, kSensorHeight,
                                                                   fLowerRaw, fUpperRaw, colour, pTable);
    // The cameras emit opaque RGB32 pictures.
    expected.colour = FrameContract::TurnPicture(colour, 90).convertToFormat(QImage::Format_RGB32);
    expected.isotherm = FrameContract::TurnPicture(isotherm, 90).convertToFormat(QImage::Format_RGB32);
    expected.plane = QByteArray(reinterpret_cast<const char*>(raw.data()) + FrameContract::kTempDataBytes,
                                FrameContract::kTempDataBytes);
    return expected;
}

// Sleeps without handling events, so calls queued to this thread stay undelivered. The condition
// is tested before the time, so one already true succeeds even with nMs of 0.
bool WaitWithoutEvents(const std::function<bool()>& condition, int nMs)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > nMs)
            return false;
        QThread::msleep(2);
    }
    return true;
}

QStringList CallNames(size_t nFrom)
{
    QStringList names;
    const auto calls = sim::Hardware::Instance().Calls();
    // A start at or past the end gives an empty list.
    for (size_t i = nFrom; i < calls.size(); ++i)
        names << QString::fromStdString(calls[i].sCall);
    return names;
}

int CountCalls(const char* pszCall) { return static_cast<int>(Calls(pszCall).size()); }

QJsonObject StreamProduct(const QString& sName)
{
    const QJsonObject deviceId{{"pid", "0x4321"}, {"vid", "0x3474"}, {"same_id", 0}};
    // The height is the sum of the parts given below: 192 picture lines, 2 info lines, 192
    // temperature lines and no dummy lines make 386.
    const QJsonObject uvc{{"device_info", deviceId}, {"width", 256}, {"height", 386}, {"fps", 25},
                          {"frame_size_ratio", 2.0}};
    const QJsonObject camera{{"format", "yuyv_and_temp"},
                             {"width", 256},
                             {"height", 192},
                             {"image_info_height", 192},
                             {"info_line_height", 2},
                             {"temp_info_height", 192},
                             {"dummy_info_height", 0},
                             {"image_info_ratio", 2.0},
                             {"info_line_ratio", 2.0},
                             {"temp_line_ratio", 2.0},
                             {"dummy_info_ratio", 2.0},
                             {"uvc_stream", uvc}};
    const QJsonObject control{{"is_usb_control", true}, {"usb_param", deviceId}};
    return {{"product", sName}, {"camera", camera}, {"control", control}};
}

// A null value removes the key. The product is a copy, so the caller's object stays as it was.
QJsonObject ChangedProduct(QJsonObject product, const QString& sPart, const QString& sKey, const QJsonValue& value)
{
    QJsonObject part = product[sPart].toObject();
    if (value.isNull())
        part.remove(sKey);
    else
        part[sKey] = value;
    // toObject() returned a copy, so the changed part has to be stored back.
    product[sPart] = part;
    return product;
}

void WriteStreamConfig(const QString& sAppDir, const QJsonObject& product)
{
    QJsonArray products;
    // Seven filler products, a1 to a7, come first, which makes the given product the eighth, its
    // name prefixed with "z_".
    for (int i = 1; i <= 7; ++i)
        products.append(StreamProduct(QString("a%1").arg(i)));
    QJsonObject last = product;
    last["product"] = "z_" + product["product"].toString();
    products.append(last);
    QDir().mkpath(sAppDir + "/cfg");
    QFile file(sAppDir + "/cfg/stream_win.conf");
    if (file.open(QIODevice::WriteOnly))
        file.write(QJsonDocument(products).toJson());
}

} // namespace CameraTestHost

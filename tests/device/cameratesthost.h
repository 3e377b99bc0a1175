// What the camera tests share: a frame receiver in place of the live page, capture of the debug stream and
// the log, scenario files for the simulated hardware and the frames the simulator is known to produce.
#pragma once

#include "ColorizeTable.h"

#include "SimTestHost.h"

#include <QByteArray>
#include <QImage>
#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVector>

#include <SimCamera.h>
#include <SimHardware.h>

#include <cstdint>
#include <functional>
#include <memory>

struct ReceivedFrame {
    QImage imageSrc;
    QImage imageDest;
    QByteArray plane;
};

// Receives frames as the live page does: it owns each plane and frees it.
class FrameSink : public QObject
{
    Q_OBJECT

public:
    // Frames still on their way to the sink are taken in, so their planes are freed.
    ~FrameSink() override;

    QVector<ReceivedFrame> frames;

public slots:
    void slot_cameraFrameReceived(QImage imageSrc, QImage imageDest, uint8_t* pTempData);
};

namespace CameraTestHost {

// Capture of the debug stream and the log.
using SimTestHost::ClearCapture;
using SimTestHost::DebugLines;
using SimTestHost::HasDebug;
using SimTestHost::HasLog;
using SimTestHost::InstallCapture;
using SimTestHost::LogIndex;
using SimTestHost::LogLines;

// Writes {"devices": [sDevicesJson]} into the folder, points CORVALE_SIM at it and starts the hardware afresh.
void UseScenario(const QTemporaryDir& dir, const QString& sDevicesJson);
// The first simulated camera of the scenario.
std::shared_ptr<sim::SimCamera> Camera();
std::vector<sim::CallRecord> Calls(const char* pszCall);

// The produced frame whose temperature plane this is, searching from nFrom; -1 when none.
long long ProducedIndex(const QByteArray& plane, long long nFrom);

// What the camera class must make of produced frame nFrame, given the camera's colour and range then.
struct ExpectedFrame {
    QImage colour;
    QImage isotherm;
    QByteArray plane;
};
ExpectedFrame Expected(long long nFrame, int nCameraColour, int nCameraRange, const ColorizeTable::Table* pTable,
                       float fLowerRaw = 0, float fUpperRaw = 0);

// Waits for the condition without handling any event of this thread, at most nMs.
bool WaitWithoutEvents(const std::function<bool()>& condition, int nMs);
// The names of the journal's calls from index nFrom on.
QStringList CallNames(size_t nFrom = 0);
int CountCalls(const char* pszCall);

// A stream configuration product laid out like the VQ72's (256 x 192 YUYV, two information lines, 256 x 192
// temperatures, USB control of 3474:4321).
QJsonObject StreamProduct(const QString& sName);
// The product with one member of one of its objects ("camera", "control") changed; a null value removes it.
QJsonObject ChangedProduct(QJsonObject product, const QString& sPart, const QString& sKey, const QJsonValue& value);
// Writes "<sAppDir>/cfg/stream_win.conf" with seven products before the given one in name order, so it is number 8.
void WriteStreamConfig(const QString& sAppDir, const QJsonObject& product);

} // namespace CameraTestHost

// What the camera tests share: a frame receiver in place of the live page, capture of the debug stream and
// the log, scenario files for the simulated hardware and the frames the simulator is known to produce.
#pragma once

#include "ColorizeTable.h"

#include "SimTestHost.h"

#include <QByteArray>
#include <QImage>
#include <QObject>
#include <QString>
#include <QTemporaryDir>
#include <QVector>

#include <SimCamera.h>
#include <SimHardware.h>

#include <cstdint>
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

} // namespace CameraTestHost

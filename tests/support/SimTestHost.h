// What the tests on the simulated hardware share: capture of the debug stream and the process log for the
// whole run, and scenario files for the simulator.
#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace sim {
class SimCamera;
}

namespace SimTestHost {

// What becomes of warnings and worse besides being captured.
enum class Warnings {
    Kept,  // captured only
    Shown, // also passed on to the handler installed before, so they still reach the test output
};

// Captures the Qt debug stream and the process log from now on (the log replaces any logger set before, so a
// second call serves again after the code under test has shut the log down).
void InstallCapture(Warnings eWarnings = Warnings::Kept);
void ClearCapture();
QStringList DebugLines();
// Log records as "function|text".
QStringList LogLines();
// Where each log record was written, "file:line" (the file without folders), in the order of LogLines.
QStringList LogSources();
// Log records' texts alone.
QStringList LogTexts();
bool HasDebug(const QString& sText);
bool HasLog(const QString& sFunction, const QString& sText);
// Index of the first log record equal to "function|text" at or after nFrom, -1 when none.
int LogIndex(const QString& sFunction, const QString& sText, int nFrom = 0);
// A log record with this text, whatever function wrote it.
bool HasLogText(const QString& sText);
int CountLogText(const QString& sText);

// Writes the scenario text into the folder, points CORVALE_SIM at it and starts the hardware afresh.
void UseScenario(const QTemporaryDir& dir, const QString& sScenarioJson);
// Points CORVALE_SIM at a file as it is and starts the hardware afresh.
void UseScenarioFile(const QString& sPath);
// The scenario text {"devices": [sDevicesJson]}.
QString DevicesScenario(const QString& sDevicesJson);

// With a scenario whose clock is stepped: moves the clock on by one frame of the camera, nFrames times, and after
// each step waits until the camera has used the time (its next read waits for the clock, or its stream has
// stopped). Events of this thread are not handled meanwhile. False when the camera did not take a step up.
bool StepFrames(const sim::SimCamera& camera, int nFrames);

} // namespace SimTestHost

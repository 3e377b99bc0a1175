// A simulated VX310 whose clock the benchmark steps, for the benchmarks of the live page: made with the scenario in a
// folder of its own and the hardware started afresh; the clock is stepped until the page has what it waits for, then
// left waiting, so that the window's thread does nothing but what is measured.
#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>

#include <functional>

#include <SimCamera.h>
#include <SimHardware.h>
#include <SimPacer.h>

class SteppedVX310 {
public:
    // The name the camera is listed under.
    static constexpr const char* kName = "VX310 Thermal Camera";

    SteppedVX310()
    {
        QFile scenario(m_scenarioDir.filePath(QStringLiteral("scenario.json")));
        scenario.open(QIODevice::WriteOnly);
        scenario.write(R"({"clock": "stepped", "devices": [{"model": "VX310", "name": "VX310 Thermal Camera",
                          "fps": 25}]})");
        scenario.close();
        qputenv("CORVALE_SIM", QFile::encodeName(scenario.fileName()));
        sim::Hardware::Instance().Reset();
    }
    // Once the clock runs again (RunClock, before the page that opened the camera goes).
    ~SteppedVX310()
    {
        qputenv("CORVALE_SIM", QByteArray());
        sim::Hardware::Instance().Reset();
    }
    SteppedVX310(const SteppedVX310&) = delete;
    SteppedVX310& operator=(const SteppedVX310&) = delete;

    // The camera's thread ends only once its clock runs again.
    static void RunClock() { sim::Hardware::Instance().RunClock(); }

    // Steps the clock a frame whenever the camera waits for it, letting the events run, until fnDone holds; false
    // when it does not within nHangMs.
    static bool StepUntil(const std::function<bool()>& fnDone, int nHangMs)
    {
        QElapsedTimer elapsed;
        elapsed.start();
        while (!fnDone()) {
            if (elapsed.hasExpired(nHangMs))
                return false;
            for (const std::shared_ptr<sim::SimCamera>& pCamera : sim::Hardware::Instance().Cameras()) {
                if (pCamera->WaitingForClock())
                    sim::Hardware::Instance().StepClock(sim::Pacer::Period(pCamera->Spec().nFps));
            }
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        }
        return true;
    }

private:
    QTemporaryDir m_scenarioDir;
};

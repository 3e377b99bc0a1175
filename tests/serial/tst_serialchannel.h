// The serial command channel against simulated VX340SE cameras on pseudo-terminals: the bytes on the wire,
// the port search, the probe's answers and faults, hang-ups, and the jobs that run the channel on its own thread.
#pragma once

#include <QObject>
#include <QTemporaryDir>

class TestSerialChannel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void commandBytes();
    void searchStopsAtTheCamera();
    void noSerialPort();
    void probeAnswers_data();
    void probeAnswers();
    void lateAnswerIsNoAnswerToTheNextProbe();
    void paletteOutsideTheTable();
    void hangUpMidCommand();
    void unplugIsSurvived();
    void replacedPortGetsNoCommand();
    void upgradeOnlyAfterTheCameraAnswers();
    void jobsRunInTurnOnTheChannelThread();
    void jobOfAnAskerThatGaveUpIsNeverSent_data();
    void jobOfAnAskerThatGaveUpIsNeverSent();

private:
    QTemporaryDir m_dir;
};

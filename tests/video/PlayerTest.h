// The video player on files made by the recorder: duration, frames in order with their times, pause, seek,
// stop, speed, and the files it refuses.
#pragma once

#include <QObject>
#include <QTemporaryDir>

class PlayerTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();

    void openReportsTheDurationInMicroseconds();
    void playsEveryFrameInOrder();
    void pauseSeekAndResume();
    void pauseHoldsTheLoopAtItsNextPacket();
    void seekWhilePlayingIsCarriedOutByTheLoop();
    void stopReleasesAPauseAndFreesTheDecoder();
    void refusedFiles_data();
    void refusedFiles();
    void prepareNeedsAFileAndASpeed();
    void withoutPlayerNothingPlays();
    void playWithoutPrepareEndsAtOnce();

private:
    QTemporaryDir m_dir;
    QString m_sVideo;
};

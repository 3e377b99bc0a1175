// The view pane's video page on real files: loading, play and pause, speed, the slider's seek, the end of a
// file, and recording the camera view through the toolbar.
#pragma once

#include <QObject>
#include <QTemporaryDir>

#include <memory>

class VideoPaneTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void loadVideoShowsDurationAndFirstFrame();
    void playsToTheEndAndBackToTheFirstFrame();
    void sliderSeeksWhilePaused();
    void sliderOnAStoppedVideoStartsItThere();
    void destroyingWhilePlayingStopsThePlayer();
    void recordingHoldsEveryRenderedPicture();
    void recordingThatCannotStartIsReportedFailed();
    void recordingThatLostPicturesSaysHowMany();
    void recordingNeverReplacesAFile_data();
    void recordingNeverReplacesAFile();
    void recordingOnAFullDisk_data();
    void recordingOnAFullDisk();

private:
    QTemporaryDir m_dir;
    QString m_sVideo;
    std::unique_ptr<QTemporaryDir> m_pAppDir;
};

// The view pane as a widget: its pages and buttons, the drawing tools and shape counters, the cursor readout,
// the title, the camera toolbar and popups, recording, and the player bar as far as it works without a video.
#pragma once

#include <QObject>
#include <QTemporaryDir>

#include <memory>

class ViewPaneTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void construction_data();
    void construction();
    void buttonsEmitWithIndex();
    void placeholderPressAsksForAPhotoOnce();
    void scaleButtonIcons();
    void titleIsElidedAndKeptAcrossLanguageChange();

    void pointsAreNumberedByTheCounters();
    void rectangleRelease_data();
    void rectangleRelease();
    void circleRelease_data();
    void circleRelease();
    void lineReleasedOnThePressIsCancelled();
    void polygonOfTwoVerticesIsDropped();
    void tenthVertexFinishesThePolygon();
    void stopDrawItemFinishesOrDropsThePolygon();
    void removalsLowerTheCounters();

    void cursorReadoutFollowsTheRequestedFrames();
    void cursorReadoutLeavesWithTheMouse();
    void wholePlaneAnswerReachesTheRuler();
    void frameMeetingTheBusyLockIsDropped();
    void photoTakesThePlaneOfThePictureShown();

    void toolbarSignalsAreRelayed();
    void toolbarPlacement();
    void toolbarCentredWithItsButtons_data();
    void toolbarCentredWithItsButtons();
    void photoModePopupToggles();
    void recordingRendersAndStops();
    void destroyingWhileRecordingEndsTheRecording();

    void formatVideoTime_data();
    void formatVideoTime();
    void playButtonStatus_data();
    void playButtonStatus();
    void speedToggleAndDuration();
    void loadVideoShowsTheFirstFrame();

private:
    std::unique_ptr<QTemporaryDir> m_pAppDir;
};

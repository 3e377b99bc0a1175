// The recorder, looked at from outside: the files it writes as ffprobe and ffmpeg see them.
#pragma once

#include <QObject>
#include <QTemporaryDir>

// Qt Test runs these private slots as test cases, one after another on a single object, so they
// share its temporary directory.
class RecorderTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this before each test function and again before each row of a data-driven one;
    // if it fails, that test is not run.
    void init();

    void recordingIsH264At25FramesPerSecond();
    void otherSizesAreFittedIntoTheFrame();
    void onlyRgb32PicturesAreEncoded();
    void stopWithoutRecordingSucceeds();
    void setUpFailureIsReportedAtStart();
    void failedWriteEndsTheRecording();
    void startingAgainFinishesThePreviousFile();
    void destroyingTheRecorderFinishesTheFile();
    void recorderThreadSleepsBetweenPictures();
    void recorderTellsEachPictureDone();
    void stalledWriteLeavesTheWindowAnswering();
    // Fills the table for the slot of the same name without "_data", which runs once per row, so
    // the two must be renamed together.
    void stalledDiskKeepsTheRecordingsClock_data();
    void stalledDiskKeepsTheRecordingsClock();
    void startingAgainDoesNotWaitForAStalledRecording();
    void recordingCutOffByAKillKeepsAllButItsLastSeconds();
    void normalStopWritesDurationAndFrameCountIntoTheHeader();
    void recordingNameHeldByALinkIsPassedOver();
    void recordingNameTakenAfterItsMakingIsNotWrittenThrough();
    void recordingKilledInItsFirstSecondIsRemovedAtStart();
    void recordingKilledAfterSomeSecondsIsFinishedAtStart();
    void recordingOfARunningWriterIsLeftAlone();
    void othersRecordingIsLeftForItsOwner();
    void noteTellsItsWriter_data();
    void noteTellsItsWriter();
    void notedRecordingThatCannotBeReadIsKept_data();
    void notedRecordingThatCannotBeReadIsKept();
    void failedRewriteIsKeptAndTold();
    void recordingChangedDuringTheRewriteIsKept();
    void finishingNameHeldByAnotherIsLeftAlone_data();
    void finishingNameHeldByAnotherIsLeftAlone();

private:
    // Lives as long as the test object, not one test: a file left here is still there for the next
    // unless something removes it.
    QTemporaryDir m_dir;
};

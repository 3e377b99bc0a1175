// The clock rules of playback (the pacing wait by speed and the time in seconds each frame reports) and the queue
// of pictures waiting for the recorder, and the memory a recorder's encoder frees on its thread.
#pragma once

#include <QObject>

class VideoUnitsTest : public QObject {
    Q_OBJECT
private slots:
    void pacing_data();
    void pacing();
    void stampSeconds_data();
    void stampSeconds();
    void frameSeconds_data();
    void frameSeconds();
    void pictureQueueIsBoundByBytes();
    void encoderMemoryIsKeptForTheNextRecording();
    void recordingMemoryServesTheNextRecordingWhateverThreadsCameBetween();
    void threadsShareAFewHeaps();
};

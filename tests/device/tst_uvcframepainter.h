// The one-pass picture maker of the UVC cameras against the rule as written (UvcPicture and
// FrameContract::TurnPicture) on the simulator's frames, and the reuse of its pictures.
#pragma once

#include <QObject>

class TestUvcFramePainter : public QObject
{
    Q_OBJECT

private slots:
    void matchesPictureRule_data();
    void matchesPictureRule();
    void oddSizes_data();
    void oddSizes();
    void formulaForEveryYuv();
    void heldPicturesAreNeverRewritten();
};

// A range or palette the user chooses for the live camera, without widgets: sent only when the camera can take it,
// in force only once it took it, refused while the camera changes or too soon after the last, and the control
// always showing a value the camera has or is getting.
#pragma once

#include <QObject>

class CameraChoiceTest : public QObject
{
    Q_OBJECT

private slots:
    void choices_data();
    void choices();
};

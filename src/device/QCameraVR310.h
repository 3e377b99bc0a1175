// The VR310 camera (device type 2): palettes are the camera's own colours, chosen through the palette map.
#pragma once

#include "CameraVR310Thread.h"
#include "QCameraUvc.h"

class QCameraVR310 : public QCameraUvc
{
    Q_OBJECT

public:
    QCameraVR310();

    // Fills the palette map; 0.
    int InitDevice() override;

    // Palette id -> camera colour index.
    static const QMap<int, int>& PaletteToDeviceColour();

protected:
    // The camera colour of a palette id, 0 for an id without one.
    int PaletteValue(int nColorizeType) const override;
};

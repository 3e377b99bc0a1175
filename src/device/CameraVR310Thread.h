// Worker of the VR310: the camera colours its own frames; its colour 3 is drawn by the program's table 6
// on the camera's grey output instead.
#pragma once

#include "CameraUvcThread.h"

class CameraVR310Thread : public CameraUvcThread
{
    Q_OBJECT

public:
    CameraVR310Thread();

    // Deferred: remembered as pending and current device colour and sent in the palette iteration.
    bool SetColorizeType(int nDeviceColour, bool bDeferred) override;
    // Makes nDeviceColour current and sends it to the camera; true when the camera took it.
    bool SetDeviceColorizeType(int nDeviceColour);

    static constexpr int kTableColour = 3;  // the device colour the program draws itself ...
    static constexpr int kTableForColour = 6; // ... with this palette table

protected:
    const ColorizeTable::Table* PixelTable() const override;
    void ApplyDeferredPalette() override;

private:
    std::atomic<int> m_nPendingDeviceColour{0};
    std::atomic<int> m_nCurrentDeviceColour{UvcDriver::kGreyColour};
};

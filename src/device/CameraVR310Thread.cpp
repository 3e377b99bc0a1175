/*
 * Decides which colour the camera is told to use and whether its pixels are drawn through a
 * palette table instead. Both follow from the current device colour, which changes at once even
 * when the sending is deferred.
 */
#include "CameraVR310Thread.h"

CameraVR310Thread::CameraVR310Thread()
    : CameraUvcThread({"CameraVR310Thread", "/dll/dll_r310", "VR310"})
{
}

bool CameraVR310Thread::SetColorizeType(int nDeviceColour, bool bDeferred)
{
    if (!bDeferred)
        return SetDeviceColorizeType(nDeviceColour);
    // Stored before the flag, so that whoever sees the flag finds the new colour.
    m_nPendingDeviceColour = nDeviceColour;
    m_nCurrentDeviceColour = nDeviceColour;
    m_bDeferredPalette = true;
    return true;
}

bool CameraVR310Thread::SetDeviceColorizeType(int nDeviceColour)
{
    m_nCurrentDeviceColour = nDeviceColour;
    const int nSent = nDeviceColour == kTableColour ? UvcDriver::kGreyColour : nDeviceColour;
    return SetCameraColour(nSent) == 0;
}

const ColorizeTable::Table* CameraVR310Thread::PixelTable() const
{
    // Null means the camera's own colours are shown as they come.
    if (!m_pColorizeTable || m_nCurrentDeviceColour != kTableColour)
        return nullptr;
    return &(*m_pColorizeTable)[kTableForColour];
}

void CameraVR310Thread::ApplyDeferredPalette()
{
    m_bDeferredPalette = false;
    SetDeviceColorizeType(m_nPendingDeviceColour);
}

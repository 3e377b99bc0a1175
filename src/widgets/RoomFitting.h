// A window whose layout depends on the room its screen gives it (the 3D view lays its view, buttons and labels out
// for a small screen): it is laid out again for the room of each screen it is brought to.
#pragma once

#include <QSize>

class RoomFitting
{
public:
    // Lays the window out for a screen whose available area has this size.
    virtual void FitInto(QSize room) = 0;

protected:
    ~RoomFitting() = default;
};

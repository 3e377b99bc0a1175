// Follows the areas of the application's screens: a screen that changed its resolution or its task bars, or one that
// went or came, even where a window's own screen stayed (a window across two monitors whose other one went). A
// window that keeps itself whole on its screen (the main window, the report editor) is told once for the changes of a
// moment (a screen's geometry and available area come one after the other), once Qt has told the windows of them:
// queued, behind Qt's hand-over of the windows on a screen that goes.
#pragma once

#include <QObject>

#include <functional>

class QScreen;

class ScreenAreaWatch : public QObject
{
public:
    // fnChanged runs after each change; the watch is a child of pParent, and ends with it.
    ScreenAreaWatch(QObject* pParent, std::function<void()> fnChanged);

private:
    void Follow(QScreen* pScreen);
    void Queue();

    std::function<void()> m_fnChanged;
    bool m_bQueued = false;
};

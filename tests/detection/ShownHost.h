// The page host on the live page, started and shown as the program's window is, with what its told-once notice
// shows; the live page quits with it.
#pragma once

#include "MainWindow.h"
#include "NoticeRecorder.h"

class QOnlineAnalysisWidget;

struct ShownHost {
    MainWindow window;
    QOnlineAnalysisWidget& page;
    NoticeRecorder notices;

    ShownHost();
    ~ShownHost();
};

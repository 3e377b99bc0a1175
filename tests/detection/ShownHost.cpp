/*
 * Opens the window on its analysis page by a click before StartUp, and quits that page at
 * destruction.
 */
#include "ShownHost.h"

#include "QOnlineAnalysisWidget.h"

#include <QPushButton>

ShownHost::ShownHost()
    : page(*window.GetOnlineAnalysisWidget()), notices(page.GetOnceNoticeTip())
{
    window.resize(1540, 953);
    window.findChild<QPushButton*>("btnOnlineAnalysis")->click();
    window.StartUp();
}

ShownHost::~ShownHost() { page.Quit(); }

// The cases that need a window manager (stacking, minimising, focus, transient owners, modality as the window
// system sees it) run on a desktop of their own: a private virtual X display with openbox on it, started before
// the application object is made and ended when the test program ends. CTest sets CORVALE_TEST_DESKTOP for the
// runs registered for them; every other run stays on the offscreen platform, where those cases skip. A run that also
// sets CORVALE_TEST_DESKTOP_SCREENS=2 gets two 1920x1080 monitors side by side instead (Xorg's dummy driver with
// Xinerama), and CORVALE_TEST_DESKTOP_SCALES ("1,1.25") gives Qt a scale factor for each. With
// CORVALE_TEST_DESKTOP_OUTPUTS=1 as well, the two monitors are the outputs DUMMY0 and DUMMY1 of one device instead,
// and the second can be turned off and on again (xrandr), as a monitor is unplugged or switched off.
// CORVALE_TEST_DESKTOP_WM=fluxbox puts fluxbox (with its task bar) in openbox's place; CORVALE_TEST_DESKTOP_SIZE
// ("1280x720") gives the desktop of one screen that size.
#pragma once

#include <QApplication>
#include <QtTest>

namespace DesktopTestDisplay {

// Before the application object is made: a run for the desktop starts its display and window manager and moves
// onto it. A display that does not come up is reported on the standard error stream; IsReady then says no.
void Choose();
// This run was registered for the desktop: a missing window manager is a fault, not a skip.
bool IsRequired();
// The run is on its own desktop and the window manager has taken charge of the display.
bool IsReady();
// On a desktop of two outputs: turns the second monitor on or off, and returns once the display has done it (the
// application hears of it later, by its own events). False elsewhere, or when the change failed.
bool SetSecondMonitor(bool bOn);
// On a desktop of two outputs: gives the first monitor another resolution (1920x1080 is the one it starts with),
// the second staying where it is, and returns once the display has done it. False elsewhere, or when it failed.
bool SetFirstMonitorSize(QSize size);

} // namespace DesktopTestDisplay

// In a test function: without the desktop the case is skipped, or fails where the desktop was promised.
#define CORVALE_REQUIRE_DESKTOP()                                                                             \
    do {                                                                                                      \
        if (!DesktopTestDisplay::IsReady()) {                                                                 \
            if (DesktopTestDisplay::IsRequired())                                                             \
                QFAIL("the desktop with a window manager did not start");                                    \
            QSKIP("needs a window manager: runs in the desktop run of this test");                            \
        }                                                                                                     \
    } while (false)

// QTEST_MAIN for a test with desktop cases: the desktop is chosen before the application is made.
#define CORVALE_DESKTOP_TEST_MAIN(TestObject)                                                                 \
    int main(int argc, char** argv)                                                                           \
    {                                                                                                         \
        DesktopTestDisplay::Choose();                                                                         \
        QApplication app(argc, argv);                                                                         \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                              \
        TestObject test;                                                                                      \
        QTEST_SET_MAIN_SOURCE_PATH                                                                            \
        return QTest::qExec(&test, argc, argv);                                                               \
    }

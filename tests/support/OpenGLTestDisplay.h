// The cases that need OpenGL (the 3D surface) run on the virtual X display that the test command starts and
// names in CORVALE_GL_DISPLAY; CTest sets CORVALE_TEST_OPENGL for the runs registered for them. Every other run
// stays on the offscreen platform, which has no OpenGL.
#pragma once

#include <QApplication>
#include <QtTest>

namespace OpenGLTestDisplay {

// Before the application object is made: a run for OpenGL moves onto the test command's display, when there
// is one.
void Choose();
// This run is on the test command's display: a missing OpenGL context there is a fault, not a skip.
bool IsRequired();
// Keeps Mesa's software driver in the process once it is loaded. Mesa unloads it when the display closes, before
// the leak check at exit, and the driver's own allocations would then have no library name that the check's
// suppressions could match.
void KeepSoftwareDriverLoaded();

} // namespace OpenGLTestDisplay

// In a test function: without an OpenGL context the case is skipped, or fails where one was promised.
#define CORVALE_REQUIRE_OPENGL(bHasContext)                                                                   \
    do {                                                                                                      \
        if (!(bHasContext)) {                                                                                 \
            if (OpenGLTestDisplay::IsRequired())                                                              \
                QFAIL("no OpenGL context on the test command's virtual display");                            \
            QSKIP("no OpenGL context on this display");                                                       \
        }                                                                                                     \
    } while (false)

// QTEST_MAIN for a test with OpenGL cases: the display is chosen before the application is made.
#define CORVALE_OPENGL_TEST_MAIN(TestObject)                                                                  \
    int main(int argc, char** argv)                                                                           \
    {                                                                                                         \
        OpenGLTestDisplay::Choose();                                                                          \
        QApplication app(argc, argv);                                                                         \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                              \
        TestObject test;                                                                                      \
        QTEST_SET_MAIN_SOURCE_PATH                                                                            \
        return QTest::qExec(&test, argc, argv);                                                               \
    }

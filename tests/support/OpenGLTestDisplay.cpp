/*
 * Moves a run onto the OpenGL display by rewriting Qt's environment variables, provided both the
 * run and the display variables are set.
 */
#include "OpenGLTestDisplay.h"

#include <dlfcn.h>

namespace OpenGLTestDisplay {

namespace {

const char* const kDisplayVariable = "CORVALE_GL_DISPLAY";
const char* const kRunVariable = "CORVALE_TEST_OPENGL";
const char* const kSoftwareDriver = CORVALE_DRI_DIR "/swrast_dri.so";

} // namespace

void Choose()
{
    if (!IsRequired())
        return;
    qputenv("DISPLAY", qgetenv(kDisplayVariable));
    qputenv("QT_QPA_PLATFORM", "xcb");
    KeepSoftwareDriverLoaded();
}

void KeepSoftwareDriverLoaded()
{
    // The handle can be dropped: RTLD_NODELETE keeps the library mapped whatever is closed later.
    dlopen(kSoftwareDriver, RTLD_LAZY | RTLD_NODELETE);
}

bool IsRequired()
{
    return !qEnvironmentVariableIsEmpty(kRunVariable) && !qEnvironmentVariableIsEmpty(kDisplayVariable);
}

} // namespace OpenGLTestDisplay

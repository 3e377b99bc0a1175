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
    // Mesa unloads its software driver when the display closes, before the leak check at exit; the driver's
    // own allocations would then have no library name that the check's suppressions could match.
    dlopen(kSoftwareDriver, RTLD_LAZY | RTLD_NODELETE);
}

bool IsRequired()
{
    return !qEnvironmentVariableIsEmpty(kRunVariable) && !qEnvironmentVariableIsEmpty(kDisplayVariable);
}

} // namespace OpenGLTestDisplay

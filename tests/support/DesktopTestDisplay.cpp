#include "DesktopTestDisplay.h"

#include "OpenGLTestDisplay.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace DesktopTestDisplay {

namespace {

const char* const kRunVariable = "CORVALE_TEST_DESKTOP";
// Set to 2 for a desktop of two monitors side by side.
const char* const kScreensVariable = "CORVALE_TEST_DESKTOP_SCREENS";
// Room for the program's window (1620 x 1025) and the boxes beside it; or the size CORVALE_TEST_DESKTOP_SIZE gives
// ("1280x720", a small laptop's screen).
const char* const kScreenGeometry = "1920x1200x24";
const char* const kSizeVariable = "CORVALE_TEST_DESKTOP_SIZE";
// Qt's scale factor of each screen, separated by commas ("1,1.25").
const char* const kScalesVariable = "CORVALE_TEST_DESKTOP_SCALES";
// Set for the runs whose cases show an OpenGL view (the 3D surface).
const char* const kOpenGLVariable = "CORVALE_TEST_DESKTOP_OPENGL";
// Set to 1 for two monitors that are outputs of one display device, which the run may turn off and on.
const char* const kOutputsVariable = "CORVALE_TEST_DESKTOP_OUTPUTS";
// The dummy driver's outputs, and the mode of the configuration given to each.
const char* const kFirstOutput = "DUMMY0";
const char* const kSecondOutput = "DUMMY1";
const char* const kHeadMode = "head";
// Only catches a hang of the program that sets the outputs.
constexpr int kOutputChangeDeadlineMs = 60000;
// Each of the two monitors: a common full HD screen.
constexpr int kHeadWidth = 1920;
constexpr int kHeadHeight = 1080;
// The window manager: openbox, or "fluxbox" for the runs that set this variable, as window managers differ in how
// they place, constrain and move windows.
const char* const kWindowManagerVariable = "CORVALE_TEST_DESKTOP_WM";
const char* const kFluxbox = "fluxbox";
// The packaged configuration, so that no user's own settings change how the window manager behaves.
const char* const kWindowManagerConfig = "/etc/xdg/openbox/rc.xml";
// Only catches a hang: on a loaded machine a server and a window manager may take many seconds to come up.
constexpr int kStartDeadlineMs = 120000;
// How often the wait looks whether a child has ended, between the events it waits for.
constexpr int kLivenessCheckMs = 250;
// How long the server may take to end when asked, before it is ended.
constexpr int kServerStopMs = 10000;

using Clock = std::chrono::steady_clock;

int RemainingMs(Clock::time_point deadline)
{
    const auto remaining = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return remaining > 0 ? static_cast<int>(remaining) : 0;
}

// A child that has ended is reaped and forgotten (its number becomes -1).
bool HasEnded(pid_t& pid)
{
    int nStatus = 0;
    if (pid > 0 && ::waitpid(pid, &nStatus, WNOHANG) == pid)
        pid = -1;
    return pid <= 0;
}

void Report(const char* pszText)
{
    std::fprintf(stderr, "desktop for the test: %s\n", pszText);
    std::fflush(stderr);
}

// Starts a program with its output dropped; it gets nEndSignal when the test program ends, however that ends.
// nKeepFd stays open in it (the descriptor the X server writes its display number to), -1 for none.
pid_t Spawn(const std::vector<std::string>& arguments, int nKeepFd, const std::string& sDisplay, int nEndSignal,
            const std::string& sHome = std::string())
{
    const pid_t parent = ::getpid();
    const pid_t pid = ::fork();
    if (pid != 0)
        return pid;
    ::prctl(PR_SET_PDEATHSIG, nEndSignal);
    if (::getppid() != parent)
        ::_exit(127);
    const int nNull = ::open("/dev/null", O_RDWR);
    if (nNull >= 0) {
        ::dup2(nNull, STDIN_FILENO);
        ::dup2(nNull, STDOUT_FILENO);
        ::dup2(nNull, STDERR_FILENO);
    }
    if (nKeepFd >= 0)
        ::fcntl(nKeepFd, F_SETFD, 0);
    if (!sDisplay.empty())
        ::setenv("DISPLAY", sDisplay.c_str(), 1);
    if (!sHome.empty())
        ::setenv("HOME", sHome.c_str(), 1);
    std::vector<char*> argv;
    for (const std::string& sArgument : arguments)
        argv.push_back(const_cast<char*>(sArgument.c_str()));
    argv.push_back(nullptr);
    ::execvp(argv[0], argv.data());
    ::_exit(127);
}

int IgnoreXError(Display*, XErrorEvent*)
{
    return 0;
}

// The window manager has announced itself: the root names a check window that names itself (a window left from
// a manager that has gone names nothing, or no longer exists).
bool WindowManagerAnnounced(Display* pDisplay)
{
    const Atom check = XInternAtom(pDisplay, "_NET_SUPPORTING_WM_CHECK", False);
    auto readCheck = [pDisplay, check](Window window) -> Window {
        Atom type = None;
        int nFormat = 0;
        unsigned long nItems = 0;
        unsigned long nAfter = 0;
        unsigned char* pData = nullptr;
        Window found = None;
        if (XGetWindowProperty(pDisplay, window, check, 0, 1, False, XA_WINDOW, &type, &nFormat, &nItems, &nAfter,
                               &pData)
                == Success
            && type == XA_WINDOW && nFormat == 32 && nItems == 1)
            found = static_cast<Window>(*reinterpret_cast<unsigned long*>(pData));
        if (pData)
            XFree(pData);
        return found;
    };
    auto* pfnOld = XSetErrorHandler(&IgnoreXError);
    const Window checkWindow = readCheck(DefaultRootWindow(pDisplay));
    const bool bAnnounced = checkWindow != None && readCheck(checkWindow) == checkWindow;
    XSync(pDisplay, False);
    XSetErrorHandler(pfnOld);
    return bAnnounced;
}

// The manager has answered a question sent to it: a request for the frame extents of a window of our own, which it
// answers by setting them (EWMH). openbox loses what reaches it while it is still starting after it has announced
// itself (a window mapped then is never managed, a question never answered), so the question is asked again, with a
// window of its own each time, until an answer comes. fluxbox answers no question about a window it does not manage;
// it is taken as ready once announced.
bool WindowManagerAnswers(Display* pDisplay, Clock::time_point deadline)
{
    const Window root = DefaultRootWindow(pDisplay);
    const Atom request = XInternAtom(pDisplay, "_NET_REQUEST_FRAME_EXTENTS", False);
    const Atom extents = XInternAtom(pDisplay, "_NET_FRAME_EXTENTS", False);
    constexpr int kAskAgainMs = 1000;
    bool bAnswered = false;
    while (!bAnswered && RemainingMs(deadline) > 0) {
        const Window question = XCreateSimpleWindow(pDisplay, root, 0, 0, 1, 1, 0, 0, 0);
        XSelectInput(pDisplay, question, PropertyChangeMask);
        XEvent message = {};
        message.xclient.type = ClientMessage;
        message.xclient.window = question;
        message.xclient.message_type = request;
        message.xclient.format = 32;
        XSendEvent(pDisplay, root, False, SubstructureRedirectMask | SubstructureNotifyMask, &message);
        XFlush(pDisplay);
        const Clock::time_point askedAgain = Clock::now() + std::chrono::milliseconds(kAskAgainMs);
        while (!bAnswered && RemainingMs(askedAgain) > 0 && RemainingMs(deadline) > 0) {
            if (XPending(pDisplay) == 0) {
                pollfd poll = {ConnectionNumber(pDisplay), POLLIN, 0};
                ::poll(&poll, 1, RemainingMs(askedAgain));
            }
            while (!bAnswered && XPending(pDisplay) > 0) {
                XEvent event;
                XNextEvent(pDisplay, &event);
                bAnswered = event.type == PropertyNotify && event.xproperty.window == question
                            && event.xproperty.atom == extents;
            }
        }
        XDestroyWindow(pDisplay, question);
        XSync(pDisplay, False);
    }
    return bAnswered;
}

bool WantsTwoScreens()
{
    const char* pszScreens = std::getenv(kScreensVariable);
    return pszScreens && std::strcmp(pszScreens, "2") == 0;
}

bool WantsFluxbox()
{
    const char* pszManager = std::getenv(kWindowManagerVariable);
    return pszManager && std::strcmp(pszManager, kFluxbox) == 0;
}

bool WantsOutputs()
{
    const char* pszOutputs = std::getenv(kOutputsVariable);
    return WantsTwoScreens() && pszOutputs && std::strcmp(pszOutputs, "1") == 0;
}

std::string HeadModeline()
{
    const int w = kHeadWidth;
    const int h = kHeadHeight;
    char szMode[256];
    std::snprintf(szMode, sizeof(szMode), "Modeline \"%s\" 148.50 %d %d %d %d %d %d %d %d +hsync +vsync", kHeadMode,
                  w, w + 88, w + 132, w + 280, h, h + 4, h + 9, h + 45);
    return szMode;
}

// Xorg's dummy driver with Xinerama: two heads side by side, as a desktop with two monitors has them (Xvfb's
// Xinerama would put both at 0,0). Returns the configuration text.
std::string TwoHeadConfig()
{
    const int w = kHeadWidth;
    const int h = kHeadHeight;
    const std::string sMode = HeadModeline();
    std::string sConfig = "Section \"ServerFlags\"\n Option \"AutoAddDevices\" \"false\"\n"
                          " Option \"DontVTSwitch\" \"true\"\n Option \"Xinerama\" \"on\"\nEndSection\n";
    for (const char* pszHead : {"0", "1"}) {
        const std::string sHead(pszHead);
        sConfig += "Section \"Device\"\n Identifier \"d" + sHead + "\"\n Driver \"dummy\"\n VideoRam 65536\nEndSection\n";
        sConfig += "Section \"Monitor\"\n Identifier \"m" + sHead + "\"\n HorizSync 5.0 - 1000.0\n"
                   " VertRefresh 5.0 - 200.0\n " + sMode + "\nEndSection\n";
        sConfig += "Section \"Screen\"\n Identifier \"s" + sHead + "\"\n Device \"d" + sHead + "\"\n Monitor \"m" + sHead
                   + "\"\n DefaultDepth 24\n SubSection \"Display\"\n  Depth 24\n  Modes \"head\"\n  Virtual "
                   + std::to_string(w) + " " + std::to_string(h) + "\n EndSubSection\nEndSection\n";
    }
    sConfig += "Section \"ServerLayout\"\n Identifier \"l\"\n Screen 0 \"s0\"\n Screen 1 \"s1\" RightOf \"s0\"\n"
               "EndSection\n";
    return sConfig;
}

// One dummy device whose screen has room for two monitors side by side; the first output is on at the start, the
// second is turned on by SetSecondMonitor (RandR, as a desktop with monitors that come and go has them).
std::string TwoOutputConfig()
{
    return "Section \"ServerFlags\"\n Option \"AutoAddDevices\" \"false\"\n Option \"DontVTSwitch\" \"true\"\n"
           "EndSection\n"
           "Section \"Device\"\n Identifier \"d0\"\n Driver \"dummy\"\n VideoRam 256000\nEndSection\n"
           "Section \"Monitor\"\n Identifier \"m0\"\n HorizSync 5.0 - 1000.0\n VertRefresh 5.0 - 200.0\n "
           + HeadModeline()
           + "\nEndSection\n"
             "Section \"Screen\"\n Identifier \"s0\"\n Device \"d0\"\n Monitor \"m0\"\n DefaultDepth 24\n"
             " SubSection \"Display\"\n  Depth 24\n  Modes \""
           + kHeadMode + "\"\n  Virtual " + std::to_string(2 * kHeadWidth) + " " + std::to_string(kHeadHeight)
           + "\n EndSubSection\nEndSection\n";
}

// A file of the given text in the temporary folder, removed with this object.
class TemporaryFile
{
public:
    ~TemporaryFile()
    {
        if (!m_sPath.empty())
            ::unlink(m_sPath.c_str());
    }
    bool Write(const char* pszTemplateName, int nSuffixLength, const std::string& sText)
    {
        std::string sPath = std::string("/tmp/") + pszTemplateName;
        const int nFd = ::mkstemps(sPath.data(), nSuffixLength);
        if (nFd < 0)
            return false;
        m_sPath = sPath;
        const bool bWritten = ::write(nFd, sText.data(), sText.size()) == static_cast<ssize_t>(sText.size());
        ::close(nFd);
        return bWritten;
    }
    const std::string& Path() const { return m_sPath; }

private:
    std::string m_sPath;
};

// A folder of its own in the temporary folder, removed with everything in it with this object.
class TemporaryFolder
{
public:
    ~TemporaryFolder()
    {
        if (!m_sPath.empty()) {
            std::error_code error;
            std::filesystem::remove_all(m_sPath, error);
        }
    }
    bool Make(const char* pszTemplateName)
    {
        std::string sPath = std::string("/tmp/") + pszTemplateName;
        if (!::mkdtemp(sPath.data()))
            return false;
        m_sPath = sPath;
        return true;
    }
    const std::string& Path() const { return m_sPath; }

private:
    std::string m_sPath;
};

class PrivateDesktop
{
public:
    ~PrivateDesktop() { Stop(); }

    bool Start();
    bool SetSecondMonitor(bool bOn);
    bool SetFirstMonitorSize(int nWidth, int nHeight);
    bool IsReady() const { return m_bReady; }
    const std::string& DisplayName() const { return m_sDisplay; }

private:
    bool StartServer(Clock::time_point deadline);
    bool RunOnDisplay(const std::vector<std::string>& arguments);
    bool StartWindowManager(Clock::time_point deadline);
    void Stop();
    static void EndChild(pid_t& pid, int nGraceMs);

    pid_t m_server = -1;
    pid_t m_windowManager = -1;
    TemporaryFile m_serverConfig;
    TemporaryFile m_serverLog;
    // fluxbox writes its settings into a folder of the home folder it is given: one of this run's own.
    TemporaryFolder m_windowManagerHome;
    std::string m_sDisplay;
    bool m_bReady = false;
};

bool PrivateDesktop::Start()
{
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(kStartDeadlineMs);
    if (!StartServer(deadline) || (WantsOutputs() && !SetSecondMonitor(true)) || !StartWindowManager(deadline)) {
        Stop();
        return false;
    }
    m_bReady = true;
    return true;
}

// The server picks a free display number itself and writes it once it takes clients, so that runs side by side
// never race for a number.
bool PrivateDesktop::StartServer(Clock::time_point deadline)
{
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) {
        Report("no pipe for the display number");
        return false;
    }
    if (WantsTwoScreens()) {
        if (!m_serverConfig.Write("corvale-xorg-XXXXXX.conf", 5, WantsOutputs() ? TwoOutputConfig() : TwoHeadConfig())
            || !m_serverLog.Write("corvale-xorg-XXXXXX.log", 4, std::string())) {
            Report("no configuration file for the two-screen X server");
            ::close(fds[0]);
            ::close(fds[1]);
            return false;
        }
        m_server = Spawn({"Xorg", "-displayfd", std::to_string(fds[1]), "-config", m_serverConfig.Path(), "-logfile",
                          m_serverLog.Path(), "-nolisten", "tcp", "-noreset"},
                         fds[1], std::string(), SIGTERM);
    } else {
        const char* pszSize = std::getenv(kSizeVariable);
        const std::string sGeometry = pszSize && *pszSize ? std::string(pszSize) + "x24" : kScreenGeometry;
        m_server = Spawn({"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0", sGeometry, "-nolisten",
                          "tcp", "-noreset"},
                         fds[1], std::string(), SIGTERM);
    }
    ::close(fds[1]);
    std::string sNumber;
    bool bComplete = false;
    while (!bComplete && !HasEnded(m_server) && RemainingMs(deadline) > 0) {
        pollfd poll = {fds[0], POLLIN, 0};
        if (::poll(&poll, 1, kLivenessCheckMs) <= 0)
            continue;
        char buffer[32];
        const ssize_t nRead = ::read(fds[0], buffer, sizeof(buffer));
        if (nRead <= 0)
            break;
        sNumber.append(buffer, static_cast<size_t>(nRead));
        bComplete = sNumber.find('\n') != std::string::npos;
    }
    ::close(fds[0]);
    if (!bComplete) {
        Report(WantsTwoScreens() ? "the two-screen X server (Xorg with the dummy driver) did not start"
                                 : "the virtual X server (Xvfb) did not start");
        return false;
    }
    m_sDisplay = ":" + sNumber.substr(0, sNumber.find('\n'));
    return true;
}

bool PrivateDesktop::StartWindowManager(Clock::time_point deadline)
{
    Display* pDisplay = XOpenDisplay(m_sDisplay.c_str());
    if (!pDisplay) {
        Report("the virtual X display takes no clients");
        return false;
    }
    // Selected before the manager starts, so that no announcement is missed.
    XSelectInput(pDisplay, DefaultRootWindow(pDisplay), PropertyChangeMask);
    XSync(pDisplay, False);
    std::vector<std::string> arguments = {"openbox", "--sm-disable"};
    if (WantsFluxbox()) {
        if (!m_windowManagerHome.Make("corvale-fluxbox-XXXXXX")) {
            Report("no home folder for the window manager (fluxbox)");
            XCloseDisplay(pDisplay);
            return false;
        }
        arguments = {"fluxbox"};
    } else if (::access(kWindowManagerConfig, R_OK) == 0) {
        arguments.push_back("--config-file");
        arguments.push_back(kWindowManagerConfig);
    }
    m_windowManager = Spawn(arguments, -1, m_sDisplay, SIGKILL, m_windowManagerHome.Path());

    bool bAnnounced = false;
    while (!(bAnnounced = WindowManagerAnnounced(pDisplay)) && !HasEnded(m_windowManager)
           && RemainingMs(deadline) > 0) {
        pollfd poll = {ConnectionNumber(pDisplay), POLLIN, 0};
        if (XPending(pDisplay) == 0)
            ::poll(&poll, 1, kLivenessCheckMs);
        while (XPending(pDisplay) > 0) {
            XEvent event;
            XNextEvent(pDisplay, &event);
        }
    }
    const bool bAnswers = bAnnounced && (WantsFluxbox() || WindowManagerAnswers(pDisplay, deadline));
    XCloseDisplay(pDisplay);
    if (!bAnnounced || !bAnswers) {
        Report(WantsFluxbox() ? "the window manager (fluxbox) did not take charge of the display"
                              : "the window manager (openbox) did not take charge of the display");
        return false;
    }
    return true;
}

// The second monitor on, right of the first, or off, as xrandr sets outputs.
bool PrivateDesktop::SetSecondMonitor(bool bOn)
{
    if (m_sDisplay.empty())
        return false;
    if (!bOn)
        return RunOnDisplay({"xrandr", "--output", kSecondOutput, "--off"});
    // A mode given twice is refused; only the setting of the output says whether the monitor is on.
    RunOnDisplay({"xrandr", "--addmode", kSecondOutput, kHeadMode});
    // The dummy's output shows as connected once it has a mode, but only to a query that has the server look at
    // its outputs again (xrandr's own listing); Qt reads the state the server holds.
    if (RunOnDisplay({"xrandr", "--output", kSecondOutput, "--mode", kHeadMode, "--right-of", kFirstOutput})
        && RunOnDisplay({"xrandr", "--query"}))
        return true;
    Report("xrandr (x11-xserver-utils) did not turn the second monitor on");
    return false;
}

bool PrivateDesktop::SetFirstMonitorSize(int nWidth, int nHeight)
{
    if (m_sDisplay.empty())
        return false;
    std::string sMode = kHeadMode;
    if (nWidth != kHeadWidth || nHeight != kHeadHeight) {
        const int w = nWidth;
        const int h = nHeight;
        sMode = "mode" + std::to_string(w) + "x" + std::to_string(h);
        std::vector<std::string> newMode = {"xrandr", "--newmode", sMode, "148.50"};
        for (int n : {w, w + 88, w + 132, w + 280, h, h + 4, h + 9, h + 45})
            newMode.push_back(std::to_string(n));
        newMode.insert(newMode.end(), {"+hsync", "+vsync"});
        // A mode made or given twice is refused; only the setting of the output says whether it took.
        RunOnDisplay(newMode);
        RunOnDisplay({"xrandr", "--addmode", kFirstOutput, sMode});
    }
    if (RunOnDisplay({"xrandr", "--output", kFirstOutput, "--mode", sMode}) && RunOnDisplay({"xrandr", "--query"}))
        return true;
    Report("xrandr (x11-xserver-utils) did not change the first monitor's resolution");
    return false;
}

bool PrivateDesktop::RunOnDisplay(const std::vector<std::string>& arguments)
{
    pid_t pid = Spawn(arguments, -1, m_sDisplay, SIGKILL);
    if (pid <= 0)
        return false;
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(kOutputChangeDeadlineMs);
    int nStatus = 0;
    while (RemainingMs(deadline) > 0) {
        if (::waitpid(pid, &nStatus, WNOHANG) == pid)
            return WIFEXITED(nStatus) && WEXITSTATUS(nStatus) == 0;
        ::poll(nullptr, 0, kLivenessCheckMs / 10);
    }
    EndChild(pid, 0);
    return false;
}

void PrivateDesktop::Stop()
{
    // The manager has nothing to leave behind. The server is asked first, so that it removes its socket and lock
    // file, and ended all the same if it does not go.
    EndChild(m_windowManager, 0);
    EndChild(m_server, kServerStopMs);
    m_bReady = false;
}

void PrivateDesktop::EndChild(pid_t& pid, int nGraceMs)
{
    if (HasEnded(pid))
        return;
    if (nGraceMs > 0) {
        ::kill(pid, SIGTERM);
        const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(nGraceMs);
        while (!HasEnded(pid) && RemainingMs(deadline) > 0)
            ::poll(nullptr, 0, kLivenessCheckMs);
        if (pid <= 0)
            return;
    }
    ::kill(pid, SIGKILL);
    int nStatus = 0;
    ::waitpid(pid, &nStatus, 0);
    pid = -1;
}

// Ended with the program's static objects, after main has returned and the application with its connection to
// the display is gone.
PrivateDesktop g_desktop;

} // namespace

void Choose()
{
    if (!IsRequired() || !g_desktop.Start())
        return;
    qputenv("DISPLAY", g_desktop.DisplayName().c_str());
    qputenv("QT_QPA_PLATFORM", "xcb");
    // Qt's scale factors of the screens, one for each, as users set them for screens of different densities.
    const QByteArray scales = qgetenv(kScalesVariable);
    if (!scales.isEmpty())
        qputenv("QT_SCREEN_SCALE_FACTORS", QByteArray(scales).replace(',', ';'));
    // Qt's X platform sets up OpenGL through GLX at its start, which has Mesa load (and at the end unload) a
    // driver that differs from machine to machine. Only the runs that show an OpenGL view have it; the programs
    // these runs start inherit the choice.
    if (qEnvironmentVariableIsEmpty(kOpenGLVariable))
        qputenv("QT_XCB_GL_INTEGRATION", "none");
    else
        OpenGLTestDisplay::KeepSoftwareDriverLoaded();
}

bool IsRequired()
{
    return !qEnvironmentVariableIsEmpty(kRunVariable);
}

bool IsReady()
{
    return g_desktop.IsReady();
}

bool SetSecondMonitor(bool bOn)
{
    return WantsOutputs() && g_desktop.IsReady() && g_desktop.SetSecondMonitor(bOn);
}

bool SetFirstMonitorSize(QSize size)
{
    return WantsOutputs() && g_desktop.IsReady() && g_desktop.SetFirstMonitorSize(size.width(), size.height());
}

} // namespace DesktopTestDisplay

/*
 * Lets a test see and drive windows as the window system knows them, over an X connection separate
 * from the one Qt uses. Queries read window properties and attributes from the server and turn
 * them into Qt values. Actions take two paths: mouse and keyboard input is faked through XTest,
 * while requests to the window manager go mostly as client messages to the root window. The
 * manager acts on those in its own time, so SyncWithWindowManager belongs between a request and
 * the query that checks its effect.
 */
#include "DesktopWindows.h"

// Qt before Xlib: Xlib's macros (None, Bool, ...) would take the names Qt's headers use.
#include <QWindow>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/shape.h>

#include <chrono>
#include <cstring>

#include <poll.h>

namespace {

// Only catches a hang: a loaded machine may keep the window manager from answering for many seconds.
constexpr int kAnswerDeadlineMs = 60000;
// ICCCM: the state a WM_CHANGE_STATE message asks for.
constexpr long kIconicState = 3;
// EWMH: the request comes from a pager or task bar, which a window manager always honours.
constexpr long kSourcePager = 2;

// Xlib ignores the value returned here; what matters is that the handler returns, since Xlib's
// default one ends the process.
int IgnoreXError(Display*, XErrorEvent*)
{
    return 0;
}

// Queries of windows that may have gone meanwhile answer with nothing instead of ending the test.
class IgnoredErrors
{
public:
    // Xlib keeps one error handler for the whole process, not one per display, so errors on any
    // other Xlib connection are swallowed too while this object lives. Keep its scope short.
    explicit IgnoredErrors(Display* pDisplay)
        : m_pDisplay(pDisplay)
        , m_pfnOld(XSetErrorHandler(&IgnoreXError))
    {
    }
    ~IgnoredErrors()
    {
        // Errors arrive later than the requests that caused them. The round trip brings in those
        // still on their way while the ignoring handler is in place; without it they would reach
        // the old handler.
        XSync(m_pDisplay, False);
        XSetErrorHandler(m_pfnOld);
    }

private:
    Display* m_pDisplay;
    int (*m_pfnOld)(Display*, XErrorEvent*);
};

} // namespace

// XOpenDisplay(nullptr) takes the display named by the DISPLAY environment variable and gives null
// on failure. InternAtom, SendToRoot and ManagerName use the pointer unchecked, so their callers
// test it first.
DesktopWindows::DesktopWindows()
    : m_pDisplay(XOpenDisplay(nullptr))
{
}

DesktopWindows::~DesktopWindows()
{
    if (m_pDisplay)
        XCloseDisplay(m_pDisplay);
}

// A child widget gives the id of its top-level window. The result is 0 while that window has no
// QWindow yet, which the property queries treat as no window.
WId DesktopWindows::WindowOf(const QWidget* pWidget)
{
    const QWidget* pWindow = pWidget->window();
    return pWindow->windowHandle() ? pWindow->windowHandle()->winId() : 0;
}

unsigned long DesktopWindows::InternAtom(const char* pszName) const
{
    return XInternAtom(m_pDisplay, pszName, False);
}

// Gives the raw bytes, or none when the window is 0 or gone, or when the property is missing or
// has another type or format. The length of 4096 counts 32-bit units, so at most 16384 bytes of
// property data are read and a longer value is cut.
QByteArray DesktopWindows::ReadProperty(unsigned long window, const char* pszProperty, unsigned long type,
                                        int nFormat) const
{
    QByteArray bytes;
    if (!m_pDisplay || !window)
        return bytes;
    IgnoredErrors ignored(m_pDisplay);
    ::Atom actualType = None;
    int nActualFormat = 0;
    unsigned long nItems = 0;
    unsigned long nAfter = 0;
    unsigned char* pData = nullptr;
    if (XGetWindowProperty(m_pDisplay, window, InternAtom(pszProperty), 0, 4096, False, type, &actualType,
                           &nActualFormat, &nItems, &nAfter, &pData)
            == Success
        && pData && actualType == type && nActualFormat == nFormat) {
        // Xlib hands items of format 32 as longs.
        const size_t nItemBytes = nFormat == 32 ? sizeof(long) : size_t(nFormat / 8);
        // Where long has 8 bytes, three window ids of format 32 make 24 bytes here, although they
        // take 12 on the wire.
        bytes = QByteArray(reinterpret_cast<const char*>(pData), static_cast<int>(nItems * nItemBytes));
    }
    // Xlib may hand over a buffer even when the checks above turned the answer down, so it is
    // freed outside that branch.
    if (pData)
        XFree(pData);
    return bytes;
}

QList<unsigned long> DesktopWindows::ReadLongs(unsigned long window, const char* pszProperty,
                                               unsigned long type) const
{
    const QByteArray bytes = ReadProperty(window, pszProperty, type, 32);
    QList<unsigned long> values;
    // Steps by whole longs, matching the layout ReadProperty gives for format 32. The copy by
    // memcpy avoids reading a long through a char pointer.
    for (int nAt = 0; nAt + int(sizeof(unsigned long)) <= bytes.size(); nAt += int(sizeof(unsigned long))) {
        unsigned long nValue = 0;
        std::memcpy(&nValue, bytes.constData() + nAt, sizeof(nValue));
        values.append(nValue);
    }
    return values;
}

QStringList DesktopWindows::AtomNames(const QList<unsigned long>& atoms) const
{
    QStringList names;
    for (unsigned long atom : atoms) {
        char* pszName = XGetAtomName(m_pDisplay, atom);
        if (pszName) {
            names.append(QString::fromLatin1(pszName));
            XFree(pszName);
        }
    }
    return names;
}

// Bottom window first, as EWMH orders this list, so the last entry is the topmost.
QList<WId> DesktopWindows::Stacking() const
{
    QList<WId> windows;
    if (!m_pDisplay)
        return windows;
    for (unsigned long window : ReadLongs(DefaultRootWindow(m_pDisplay), "_NET_CLIENT_LIST_STACKING", XA_WINDOW))
        windows.append(window);
    return windows;
}

// A larger index means nearer the top; -1 means the manager does not list the window.
int DesktopWindows::StackingIndex(WId window) const
{
    return Stacking().indexOf(window);
}

QRect DesktopWindows::Geometry(WId window) const
{
    XWindowAttributes attributes;
    if (!m_pDisplay || !window || !XGetWindowAttributes(m_pDisplay, window, &attributes))
        return QRect();
    int x = 0;
    int y = 0;
    Window child = 0;
    // The attributes hold a position relative to the parent, which is the manager's frame once the
    // window has been reparented. Translating the window's own origin gives root coordinates: a
    // client at (1, 20) in a frame at (100, 100) comes out at (101, 120). The size is that of the
    // client, without the frame.
    XTranslateCoordinates(m_pDisplay, window, DefaultRootWindow(m_pDisplay), 0, 0, &x, &y, &child);
    return QRect(x, y, attributes.width, attributes.height);
}

QSize DesktopWindows::MaximumSize(WId window) const
{
    XSizeHints hints = {};
    long nSupplied = 0;
    // The maximum fields mean something only with PMaxSize set; without it the window has no
    // stated limit and the result is an invalid size.
    if (!m_pDisplay || !window || !XGetWMNormalHints(m_pDisplay, window, &hints, &nSupplied)
        || !(hints.flags & PMaxSize))
        return QSize();
    return QSize(hints.max_width, hints.max_height);
}

QRect DesktopWindows::WorkArea() const
{
    if (!m_pDisplay)
        return QRect();
    const Window root = DefaultRootWindow(m_pDisplay);
    const QList<unsigned long> current = ReadLongs(root, "_NET_CURRENT_DESKTOP", XA_CARDINAL);
    const QList<unsigned long> areas = ReadLongs(root, "_NET_WORKAREA", XA_CARDINAL);
    // The property holds four numbers for each desktop. On desktop 1 the values start at index 4
    // and the list needs at least 8 entries. A missing current desktop counts as desktop 0.
    const int nFirst = 4 * int(current.value(0));
    if (areas.size() < nFirst + 4)
        return QRect();
    return QRect(int(areas.at(nFirst)), int(areas.at(nFirst + 1)), int(areas.at(nFirst + 2)),
                 int(areas.at(nFirst + 3)));
}

// The position is relative to the window's own origin, not to the screen. A window without a shape
// answers with its plain rectangle; the clip values are only there because the call demands them.
QRect DesktopWindows::ShapeBounds(WId window) const
{
    if (!m_pDisplay || !window)
        return QRect();
    Bool bBoundingShaped = False;
    Bool bClipShaped = False;
    int x = 0;
    int y = 0;
    int nClipX = 0;
    int nClipY = 0;
    unsigned int w = 0;
    unsigned int h = 0;
    unsigned int nClipW = 0;
    unsigned int nClipH = 0;
    if (!XShapeQueryExtents(m_pDisplay, window, &bBoundingShaped, &x, &y, &w, &h, &bClipShaped, &nClipX, &nClipY,
                            &nClipW, &nClipH))
        return QRect();
    return QRect(x, y, int(w), int(h));
}

bool DesktopWindows::IsOnScreen(WId window) const
{
    if (!m_pDisplay || !window)
        return false;
    IgnoredErrors ignored(m_pDisplay);
    XWindowAttributes attributes;
    // IsViewable means that the window and all its ancestors are mapped, so a client whose frame
    // is unmapped does not count. A window covered by others still does.
    return XGetWindowAttributes(m_pDisplay, window, &attributes) != 0 && attributes.map_state == IsViewable;
}

WId DesktopWindows::TransientFor(WId window) const
{
    const QList<unsigned long> owners = ReadLongs(window, "WM_TRANSIENT_FOR", XA_WINDOW);
    return owners.isEmpty() ? 0 : owners.first();
}

QStringList DesktopWindows::States(WId window) const
{
    return AtomNames(ReadLongs(window, "_NET_WM_STATE", XA_ATOM));
}

QStringList DesktopWindows::Types(WId window) const
{
    return AtomNames(ReadLongs(window, "_NET_WM_WINDOW_TYPE", XA_ATOM));
}

// Prefers the UTF-8 name of EWMH and falls back to the older WM_NAME when that is missing or
// empty.
QString DesktopWindows::Name(WId window) const
{
    if (!m_pDisplay || !window)
        return QString();
    QString sName = QString::fromUtf8(ReadProperty(window, "_NET_WM_NAME", InternAtom("UTF8_STRING"), 8));
    if (sName.isEmpty()) {
        IgnoredErrors ignored(m_pDisplay);
        char* pszName = nullptr;
        if (XFetchName(m_pDisplay, window, &pszName) && pszName)
            sName = QString::fromLocal8Bit(pszName);
        if (pszName)
            XFree(pszName);
    }
    return sName;
}

WId DesktopWindows::ActiveWindow() const
{
    if (!m_pDisplay)
        return 0;
    const QList<unsigned long> active = ReadLongs(DefaultRootWindow(m_pDisplay), "_NET_ACTIVE_WINDOW", XA_WINDOW);
    return active.isEmpty() ? 0 : active.first();
}

// The server treats the faked events like real input, so they go to whatever lies under that
// point, a manager's frame included. Any button but the right one clicks as the left. The final
// sync means the server has taken the events, not that the application has handled them.
void DesktopWindows::Click(QPoint globalPos, Qt::MouseButton eButton)
{
    if (!m_pDisplay)
        return;
    const unsigned int nButton = eButton == Qt::RightButton ? Button3 : Button1;
    XTestFakeMotionEvent(m_pDisplay, -1, globalPos.x(), globalPos.y(), CurrentTime);
    XTestFakeButtonEvent(m_pDisplay, nButton, True, CurrentTime);
    XTestFakeButtonEvent(m_pDisplay, nButton, False, CurrentTime);
    XSync(m_pDisplay, False);
}

// Presses the bare key without modifiers, and the server sends it to the window with the focus.
// The keysym for a capital A therefore types a small one.
void DesktopWindows::PressKey(unsigned long nKeySym)
{
    if (!m_pDisplay)
        return;
    const KeyCode nKey = XKeysymToKeycode(m_pDisplay, nKeySym);
    XTestFakeKeyEvent(m_pDisplay, nKey, True, CurrentTime);
    XTestFakeKeyEvent(m_pDisplay, nKey, False, CurrentTime);
    XSync(m_pDisplay, False);
}

// Leaves the left button held. A drag is PressAt, then MovePointer as often as needed, then
// Release.
void DesktopWindows::PressAt(QPoint globalPos)
{
    if (!m_pDisplay)
        return;
    XTestFakeMotionEvent(m_pDisplay, -1, globalPos.x(), globalPos.y(), CurrentTime);
    XTestFakeButtonEvent(m_pDisplay, Button1, True, CurrentTime);
    XSync(m_pDisplay, False);
}

void DesktopWindows::MovePointer(QPoint globalPos)
{
    if (!m_pDisplay)
        return;
    XTestFakeMotionEvent(m_pDisplay, -1, globalPos.x(), globalPos.y(), CurrentTime);
    XSync(m_pDisplay, False);
}

void DesktopWindows::Release()
{
    if (!m_pDisplay)
        return;
    XTestFakeButtonEvent(m_pDisplay, Button1, False, CurrentTime);
    XSync(m_pDisplay, False);
}

// The manager holds SubstructureRedirect on the root window, so this event mask is what gets the
// message to it. At most five values are carried, and those not given stay 0.
void DesktopWindows::SendToRoot(unsigned long window, const char* pszMessage, const QList<long>& data)
{
    XEvent event = {};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = InternAtom(pszMessage);
    event.xclient.format = 32;
    for (int i = 0; i < data.size() && i < 5; ++i)
        event.xclient.data.l[i] = data[i];
    XSendEvent(m_pDisplay, DefaultRootWindow(m_pDisplay), False,
               SubstructureRedirectMask | SubstructureNotifyMask, &event);
    XSync(m_pDisplay, False);
}

void DesktopWindows::Minimise(WId window)
{
    if (m_pDisplay)
        SendToRoot(window, "WM_CHANGE_STATE", {kIconicState});
}

void DesktopWindows::Activate(WId window)
{
    if (m_pDisplay)
        SendToRoot(window, "_NET_ACTIVE_WINDOW", {kSourcePager, CurrentTime, 0});
}

// The flags add up to 0x2F00: 0xF00 for the four values given and 0x2000 for the source.
void DesktopWindows::MoveResize(WId window, const QRect& geometry)
{
    // Gravity: the window's own (0); x, y, width and height given (bits 8 to 11); from a pager (bit 13).
    constexpr long kFlags = (1L << 8) | (1L << 9) | (1L << 10) | (1L << 11) | (2L << 12);
    if (m_pDisplay)
        SendToRoot(window, "_NET_MOVERESIZE_WINDOW",
                   {kFlags, geometry.x(), geometry.y(), geometry.width(), geometry.height()});
}

// Sends a plain configure request, as a program moving its own window does, instead of a pager's
// message. For a managed window the server passes it to the manager, which decides on the final
// place.
void DesktopWindows::Move(WId window, QPoint globalPos)
{
    if (!m_pDisplay)
        return;
    XMoveWindow(m_pDisplay, window, globalPos.x(), globalPos.y());
    XSync(m_pDisplay, False);
}

// Stands in for a task bar that reserves space at the bottom edge. On a root 1080 high, a height
// of 40 puts it at y 1040. The last column is inclusive: left 1920 and width 1920 reserve 1920 to
// 3839. Type and struts are set before mapping, so the manager finds them when it takes the window
// on. The id is not kept; the panel lasts until the connection closes.
void DesktopWindows::AddBottomPanel(int nLeft, int nWidth, int nHeight)
{
    if (!m_pDisplay)
        return;
    const Window root = DefaultRootWindow(m_pDisplay);
    XWindowAttributes rootAttributes;
    XGetWindowAttributes(m_pDisplay, root, &rootAttributes);
    const Window panel = XCreateSimpleWindow(m_pDisplay, root, nLeft, rootAttributes.height - nHeight,
                                             unsigned(nWidth), unsigned(nHeight), 0, 0, 0);
    const ::Atom dock = InternAtom("_NET_WM_WINDOW_TYPE_DOCK");
    XChangeProperty(m_pDisplay, panel, InternAtom("_NET_WM_WINDOW_TYPE"), XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&dock), 1);
    // Left, right, top and bottom reserved; then the spans they cover (EWMH _NET_WM_STRUT_PARTIAL).
    const long strut[12] = {0, 0, 0, nHeight, 0, 0, 0, 0, 0, 0, nLeft, nLeft + nWidth - 1};
    XChangeProperty(m_pDisplay, panel, InternAtom("_NET_WM_STRUT_PARTIAL"), XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(strut), 12);
    // The older property holds just the four widths, which are the first four entries of the same
    // array.
    XChangeProperty(m_pDisplay, panel, InternAtom("_NET_WM_STRUT"), XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(strut), 4);
    XMapWindow(m_pDisplay, panel);
    XSync(m_pDisplay, False);
}

// The leading 1 adds the states and 0 removes them. Both directions travel in one message, so the
// manager changes them together.
void DesktopWindows::Maximise(WId window, bool bMaximised)
{
    if (m_pDisplay)
        SendToRoot(window, "_NET_WM_STATE",
                   {bMaximised ? 1 : 0, long(InternAtom("_NET_WM_STATE_MAXIMIZED_HORZ")),
                    long(InternAtom("_NET_WM_STATE_MAXIMIZED_VERT")), kSourcePager});
}

// Returns true once the manager has answered a question sent after all earlier requests of this
// connection, and false without a display or when the deadline passes.
bool DesktopWindows::SyncWithWindowManager()
{
    if (!m_pDisplay)
        return false;
    if (ManagerName() == QLatin1String("Fluxbox"))
        return SyncThroughOwnWindow();
    const ::Atom extents = InternAtom("_NET_FRAME_EXTENTS");
    // A window of its own each time: some managers answer a window's question once.
    const Window question = XCreateSimpleWindow(m_pDisplay, DefaultRootWindow(m_pDisplay), 0, 0, 1, 1, 0, 0, 0);
    // Property changes must be selected before the question goes out, or a quick answer would come
    // unreported.
    XSelectInput(m_pDisplay, question, PropertyChangeMask);
    // The manager sets the extents of a window it does not manage yet when asked for them (EWMH); the question
    // reaches it after everything sent to it before.
    SendToRoot(question, "_NET_REQUEST_FRAME_EXTENTS", {});

    const bool bAnswered = WaitForPropertyChange(question, extents);
    XDestroyWindow(m_pDisplay, question);
    XSync(m_pDisplay, False);
    return bAnswered;
}

// Takes events off this connection until the wanted property gets a new value; a deletion does not
// count. Other events met on the way are dropped, so nothing else may rely on finding them in the
// queue.
bool DesktopWindows::WaitForPropertyChange(unsigned long window, unsigned long property)
{
    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(kAnswerDeadlineMs);
    bool bAnswered = false;
    while (!bAnswered && Clock::now() < deadline) {
        // Events Xlib has already read no longer make the socket readable, so the queue is emptied
        // before poll. XPending also flushes requests still waiting to be sent.
        while (!bAnswered && XPending(m_pDisplay) > 0) {
            XEvent event;
            XNextEvent(m_pDisplay, &event);
            bAnswered = event.type == PropertyNotify && event.xproperty.window == window
                        && event.xproperty.atom == property && event.xproperty.state == PropertyNewValue;
        }
        if (bAnswered)
            break;
        // The deadline may pass between the loop's test and this line. A negative timeout would
        // make poll wait without end, so -3 becomes 0.
        const auto remaining = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        pollfd poll = {ConnectionNumber(m_pDisplay), POLLIN, 0};
        ::poll(&poll, 1, static_cast<int>(qMax<qint64>(remaining.count(), 0)));
    }
    return bAnswered;
}

// The root property names a window the manager keeps for this purpose, and that window's title is
// the manager's name. Empty when no manager has announced itself.
QString DesktopWindows::ManagerName() const
{
    const QList<unsigned long> check
        = ReadLongs(DefaultRootWindow(m_pDisplay), "_NET_SUPPORTING_WM_CHECK", XA_WINDOW);
    return check.isEmpty() ? QString() : Name(check.first());
}

bool DesktopWindows::SyncThroughOwnWindow()
{
    // A window of this connection's own that the manager manages: a dock window of one pixel off the display, which
    // takes no focus and has no entry in a task bar. The manager answers a request to change its state by changing
    // the property that holds the state, after everything sent to it before.
    const ::Atom state = InternAtom("_NET_WM_STATE");
    // Made on the first call and reused afterwards, since the question needs a window that is
    // already managed. It goes when the connection closes.
    if (!m_questionWindow) {
        m_questionWindow = XCreateSimpleWindow(m_pDisplay, DefaultRootWindow(m_pDisplay), -10, -10, 1, 1, 0, 0, 0);
        const ::Atom dock = InternAtom("_NET_WM_WINDOW_TYPE_DOCK");
        XChangeProperty(m_pDisplay, m_questionWindow, InternAtom("_NET_WM_WINDOW_TYPE"), XA_ATOM, 32,
                        PropModeReplace, reinterpret_cast<const unsigned char*>(&dock), 1);
        XWMHints hints = {};
        hints.flags = InputHint;
        hints.input = False;
        XSetWMHints(m_pDisplay, m_questionWindow, &hints);
        XSelectInput(m_pDisplay, m_questionWindow, PropertyChangeMask);
        XMapWindow(m_pDisplay, m_questionWindow);
    }
    // Toggled: the manager changes the property only when the state changes.
    constexpr long kToggleState = 2;
    // Sticky serves only as a state to flip: one call sets it, the next clears it, and either way
    // the property gets a new value to wait for.
    SendToRoot(m_questionWindow, "_NET_WM_STATE",
               {kToggleState, long(InternAtom("_NET_WM_STATE_STICKY")), 0, kSourcePager});
    return WaitForPropertyChange(m_questionWindow, state);
}

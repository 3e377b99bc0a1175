/*
 * Carries SIGTERM and SIGINT from the signal handler into the event loop through a socket pair.
 * The constructor opens the pair, makes a disabled notifier and installs the handler; bytes then
 * wait in the socket until Deliver enables the notifier, whose slot emits one signal per byte. The
 * shared descriptors also mark whether an object is watching, and are -1 when none is.
 */
#include "QuitSignals.h"

#include "AppLog.h"

#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr int kSignals[] = {SIGTERM, SIGINT};

// [0] is written by the handler, [1] read by the notifier.
int g_fds[2] = {-1, -1};

extern "C" void WriteSignal(int nSignal)
{
    // The handler can interrupt code that is about to read errno after a failed call, and write
    // may change it.
    const int nSavedErrno = errno;
    const unsigned char byte = static_cast<unsigned char>(nSignal);
    // A full pipe means a request is already waiting: nothing is lost by dropping this one.
    [[maybe_unused]] const ssize_t nWritten = ::write(g_fds[0], &byte, 1);
    errno = nSavedErrno;
}

void Install(void (*pfnHandler)(int))
{
    struct sigaction action {};
    action.sa_handler = pfnHandler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int nSignal : kSignals)
        ::sigaction(nSignal, &action, nullptr);
}

} // namespace

QuitSignals::QuitSignals(QObject* parent)
    : QObject(parent)
{
    if (g_fds[0] >= 0)
        return; // another object watches already
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, g_fds) != 0) {
        LOG_INFO(QString("quit signals not watched: %1").arg(QString::fromLocal8Bit(std::strerror(errno))));
        g_fds[0] = g_fds[1] = -1;
        return;
    }
    m_pNotifier = new QSocketNotifier(g_fds[1], QSocketNotifier::Read, this);
    m_pNotifier->setEnabled(false);
    connect(m_pNotifier, &QSocketNotifier::activated, this, &QuitSignals::slot_readSignal);
    // Comes last because the handler writes to g_fds[0], which must be open by then.
    Install(&WriteSignal);
}

void QuitSignals::Deliver()
{
    if (m_pNotifier)
        m_pNotifier->setEnabled(true);
}

QuitSignals::~QuitSignals()
{
    if (!m_pNotifier)
        return;
    // Comes before the closing, so the handler is no longer installed when its descriptor goes
    // away.
    Install(SIG_DFL);
    delete m_pNotifier;
    ::close(g_fds[0]);
    ::close(g_fds[1]);
    g_fds[0] = g_fds[1] = -1;
}

void QuitSignals::slot_readSignal()
{
    unsigned char byte = 0;
    // The socket does not block, so once it is empty read returns -1 and the loop ends.
    while (::read(g_fds[1], &byte, 1) == 1)
        emit signal_quitRequested(byte);
}

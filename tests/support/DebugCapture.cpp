/*
 * Swaps in a process-wide Qt message handler that appends each text to a shared list under a
 * mutex, passing nothing on to the previous handler until the destructor restores it.
 */
#include "DebugCapture.h"

#include <QMutex>
#include <QMutexLocker>
#include <QtGlobal>

namespace {
// Threads of the code under test write to the debug stream too.
QMutex g_mutex;
QStringList g_lines;
QtMessageHandler g_previous = nullptr;

void Collect(QtMsgType, const QMessageLogContext&, const QString& sText)
{
    QMutexLocker lock(&g_mutex);
    g_lines.append(sText);
}
} // namespace

DebugCapture::DebugCapture()
{
    QMutexLocker lock(&g_mutex);
    // Drops what an earlier capture left, since the destructor keeps the lines.
    g_lines.clear();
    g_previous = qInstallMessageHandler(&Collect);
}

DebugCapture::~DebugCapture() { qInstallMessageHandler(g_previous); }

bool DebugCapture::Has(const QString& sText) const
{
    QMutexLocker lock(&g_mutex);
    for (const QString& sLine : qAsConst(g_lines)) {
        if (sLine.contains(sText))
            return true;
    }
    return false;
}

QStringList DebugCapture::Lines() const
{
    QMutexLocker lock(&g_mutex);
    // Copied while locked, so messages arriving later do not change the caller's list.
    return g_lines;
}

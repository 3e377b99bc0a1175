#include "DebugCapture.h"

#include <QtGlobal>

namespace {
QStringList g_lines;
QtMessageHandler g_previous = nullptr;

void Collect(QtMsgType, const QMessageLogContext&, const QString& sText) { g_lines.append(sText); }
} // namespace

DebugCapture::DebugCapture()
{
    g_lines.clear();
    g_previous = qInstallMessageHandler(&Collect);
}

DebugCapture::~DebugCapture() { qInstallMessageHandler(g_previous); }

bool DebugCapture::Has(const QString& sText) const
{
    for (const QString& sLine : qAsConst(g_lines)) {
        if (sLine.contains(sText))
            return true;
    }
    return false;
}

QStringList DebugCapture::Lines() const { return g_lines; }

// Captures the Qt debug stream for as long as it lives (one at a time), for tests that check messages.
#pragma once

#include <QString>
#include <QStringList>

class DebugCapture {
public:
    DebugCapture();
    ~DebugCapture();
    DebugCapture(const DebugCapture&) = delete;
    DebugCapture& operator=(const DebugCapture&) = delete;

    // A captured line contains the text.
    [[nodiscard]] bool Has(const QString& sText) const;
    [[nodiscard]] QStringList Lines() const;
};

// Runs a piece of work on the serial command channel's thread, as the program does, and waits for its result while
// the test's event loop runs, so that peers living in the test process can answer meanwhile.
#pragma once

#include "QSerialUser.h"

#include <QObject>
#include <QtTest>

#include <optional>

namespace SerialChannelCall {

constexpr int kCallWaitMs = 30000;

// The job's result; false also when it has not finished within the wait (it is then withdrawn).
inline bool Run(const QSerialUser::Job& fnJob)
{
    std::optional<bool> result;
    QObject asker;
    QSerialUser::instance()->Post({&asker}, fnJob, [&result](bool bResult) { result = bResult; });
    static_cast<void>(QTest::qWaitFor([&] { return result.has_value(); }, kCallWaitMs));
    return result.value_or(false);
}

} // namespace SerialChannelCall

#include "CameraWaitsTest.h"

#include "CameraWaits.h"

#include <QtTest>

namespace {

CameraWait WhyNamed(const QString& sWhy)
{
    if (sWhy == "held")
        return CameraWait::DriverHeld;
    if (sWhy == "missing")
        return CameraWait::DriverMissing;
    if (sWhy == "apart")
        return CameraWait::NotToldApart;
    if (sWhy == "identified")
        return CameraWait::NotIdentified;
    return CameraWait::ForClose;
}

} // namespace

void CameraWaitsTest::waits_data()
{
    // "set <path> <why> [detail]" or "clear <path>", then "=1" or "=0" for its answer: told or not (set), waited or
    // not (clear).
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("listed");  // the paths listed at the end, in order
    QTest::newRow("a wait is told once") << QStringList{"set A held=1", "set A held=0", "set a held=0"}
                                         << QStringList{"A"};
    QTest::newRow("another reason is told") << QStringList{"set A held=1", "set A apart=1"} << QStringList{"A"};
    QTest::newRow("another file missing is told")
        << QStringList{"set A missing x=1", "set A missing y=1", "set A missing y=0"} << QStringList{"A"};
    QTest::newRow("two cameras that cannot be told apart are told once")
        << QStringList{"set A identified=1", "set B identified=0"} << QStringList{"A", "B"};
    QTest::newRow("a camera waiting for another reason is told")
        << QStringList{"set A identified=1", "set B close=1"} << QStringList{"A", "B"};
    QTest::newRow("an ended wait goes from the list")
        << QStringList{"set A held=1", "set B close=1", "clear a=1", "clear A=0"} << QStringList{"B"};
    QTest::newRow("waiting again after its end is told again")
        << QStringList{"set A held=1", "clear A=1", "set A held=1"} << QStringList{"A"};
}

void CameraWaitsTest::waits()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, listed);
    CameraWaits waits;
    for (const QString& sStep : steps) {
        const QStringList step = sStep.section('=', 0, 0).split(' ');
        const bool bExpected = sStep.section('=', 1) == "1";
        if (step[0] == "clear") {
            QVERIFY2(waits.Clear(step[1]) == bExpected, qPrintable(sStep));
            continue;
        }
        const CameraWaits::Wait wait{step[1], WhyNamed(step[2]), -1, step.value(3)};
        QVERIFY2(waits.Set(wait) == bExpected, qPrintable(sStep));
    }
    QStringList paths;
    for (const CameraWaits::Wait& wait : waits.All())
        paths << wait.sPath.toUpper();
    QCOMPARE(paths, listed);
}

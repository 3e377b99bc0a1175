/*
 * Plays the list of waiting cameras and the wording of its rows through without a window. waits()
 * runs small scripts of set and clear steps against a CameraWaits of its own, checking the answer
 * to each step as it goes and the listed paths at the end. newOnlyWhenJustPluggedIn() builds a
 * single Wait and compares the title and text made from it. No row depends on another, since the
 * list or the wait is a local of the test.
 */
#include "CameraWaitsTest.h"

#include "CameraWaitTexts.h"
#include "CameraWaits.h"
#include "PublicDefsData.h"

#include <QtTest>

namespace {

// A word not matched here becomes ForClose, which is how the rows' "close" works. A further reason
// needs its own line here before a row can name it.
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
    // The reason stays the same and only the detail goes from x to y, which is told again; y a
    // second time is not.
    QTest::newRow("another file missing is told")
        << QStringList{"set A missing x=1", "set A missing y=1", "set A missing y=0"} << QStringList{"A"};
    // B is listed although its answer is 0: being listed and being told are separate results.
    QTest::newRow("two cameras that cannot be told apart are told once")
        << QStringList{"set A identified=1", "set B identified=0"} << QStringList{"A", "B"};
    QTest::newRow("a camera waiting for another reason is told")
        << QStringList{"set A identified=1", "set B close=1"} << QStringList{"A", "B"};
    // Paths match whatever their case: "clear a" ends the wait set for A, so the "clear A" after
    // it finds nothing and answers 0.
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
        // "set A missing x=1" becomes the words set, A, missing and x, with true expected. Since
        // spaces and the equals sign separate the parts, a path or detail in a row can contain
        // neither.
        const QStringList step = sStep.section('=', 0, 0).split(' ');
        const bool bExpected = sStep.section('=', 1) == "1";
        if (step[0] == "clear") {
            QVERIFY2(waits.Clear(step[1]) == bExpected, qPrintable(sStep));
            continue;
        }
        // Most steps have no fourth word; value(3) then yields an empty detail, where step[3]
        // would be out of range.
        const CameraWaits::Wait wait{step[1], WhyNamed(step[2]), -1, step.value(3)};
        QVERIFY2(waits.Set(wait) == bExpected, qPrintable(sStep));
    }
    QStringList paths;
    // Upper case makes the comparison independent of which spelling the list kept, "A" or "a".
    for (const CameraWaits::Wait& wait : waits.All())
        paths << wait.sPath.toUpper();
    QCOMPARE(paths, listed);
}

void CameraWaitsTest::newOnlyWhenJustPluggedIn_data()
{
    // The reason travels as an int and is cast back in the test, so the enum needs no metatype
    // declaration.
    QTest::addColumn<int>("why");
    QTest::addColumn<int>("type");         // its model, -1 when not known
    QTest::addColumn<bool>("foundBefore"); // held back, lost or passed over while plugged in
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::newRow("just plugged in, not told apart")
        << int(CameraWait::NotToldApart) << -1 << false << QStringLiteral("新连接的相机")
        << QStringLiteral("新连接的相机与另一台已连接的同名相机无法区分，请拔下其中一台");
    QTest::newRow("held back, not told apart")
        << int(CameraWait::NotToldApart) << int(PublicDefsData::VX310) << true << QStringLiteral("VX310 Camera")
        << QStringLiteral("此相机与另一台已连接的同名相机无法区分，请拔下其中一台");
    // A known model gives the title even for a camera just plugged in; the text alone then calls
    // it new.
    QTest::newRow("just plugged in, waits for a close")
        << int(CameraWait::ForClose) << int(PublicDefsData::VX310) << false << QStringLiteral("VX310 Camera")
        << QStringLiteral("新连接的相机正在等待上一台相机关闭");
    QTest::newRow("found before, waits for a close")
        << int(CameraWait::ForClose) << int(PublicDefsData::VX310) << true << QStringLiteral("VX310 Camera")
        << QStringLiteral("此相机正在等待上一台相机关闭");
    QTest::newRow("found before, waits for a restart")
        << int(CameraWait::ForRestart) << int(PublicDefsData::VR310) << true << QStringLiteral("VR310 Camera")
        << QStringLiteral("此相机正在等待正在使用的相机重新启动");
    QTest::newRow("found before, its drivers held")
        << int(CameraWait::DriverHeld) << -1 << true << QStringLiteral("已连接的相机")
        << QStringLiteral("此相机正在等待上一台相机释放驱动");
    QTest::newRow("found before, its model not read")
        << int(CameraWait::ProbeFailed) << -1 << true << QStringLiteral("已连接的相机")
        << QStringLiteral("无法读取此相机的型号，正在重试");
    // The path in this text is the one the test hands to Text(), so the two literals must change
    // together.
    QTest::newRow("its driver missing") << int(CameraWait::DriverMissing) << -1 << false
                                        << QStringLiteral("新连接的相机")
                                        << QStringLiteral("相机驱动文件缺失：dll/dll_x310p/libsenuvc.so");
}

void CameraWaitsTest::newOnlyWhenJustPluggedIn()
{
    QFETCH(int, why);
    QFETCH(int, type);
    QFETCH(bool, foundBefore);
    QFETCH(QString, title);
    QFETCH(QString, text);
    const CameraWaits::Wait wait{"A", CameraWait(why), type, QString(), foundBefore};
    QCOMPARE(CameraWaitTexts::Title(wait), title);
    // The wait's own detail is empty here, so the driver path can come only from the second
    // argument.
    QCOMPARE(CameraWaitTexts::Text(wait, "dll/dll_x310p/libsenuvc.so"), text);
}

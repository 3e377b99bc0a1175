/*
 * Drives the live page through its slots and through signals of a connected camera object, then
 * checks where a change shows: the global values, the settings file and the ruler's refresh
 * signal. The values are globals that outlive a page, so they are reset before and after each
 * test. Each test makes its LinkedAppDir before its page and starts its signal spy after it, so
 * that signals sent while the page is built are not counted. The tests with data name a parameter
 * by a string, which CallSlot and Global turn into the slot to call and the global to read.
 */
#include "LiveParamsTest.h"

#include "LiveTestSupport.h"

#include "AppSettings.h"
#include "CorrectTemp.h"
#include "LiveCamera.h"
#include "PublicDefsData.h"
#include "QOnlineAnalysisWidget.h"
#include "QVideoViewWidget.h"

#include <SimHardware.h>

#include <QFile>
#include <QLabel>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QtTest>

#include <algorithm>
#include <limits>
#include <memory>

using namespace PublicDefsData;

namespace {

// NaN is neither below nor above a limit, so a check that only refuses values below the minimum or
// above the maximum would let it through. The NaN rows cover that case.
const float kNaN = std::numeric_limits<float>::quiet_NaN();
const float kInf = std::numeric_limits<float>::infinity();

// The caller owns the page, which is already shown. Tests declare it after their LinkedAppDir, and
// since locals are destroyed in reverse order, the page goes while that object still exists.
std::unique_ptr<QOnlineAnalysisWidget> MakePage()
{
    auto pPage = std::make_unique<QOnlineAnalysisWidget>();
    pPage->resize(1540, 953);
    pPage->show();
    return pPage;
}

// The settings file's text of a key, as stored; empty when the key is not there.
QString StoredText(const QString& sKey)
{
    return AppSettings::ReadString(sKey);
}

// Whether the page wrote any measurement parameter or the palette.
bool HasWrittenParams()
{
    // The expression is anchored only at the start, so any key under measure/ counts, not just the
    // one a test is about.
    const QRegularExpression reParams("^(measure/|software/colorizetype)");
    const QList<SettingsFileText::Entry>& entries = AppSettings::File()->Entries();
    return std::any_of(entries.cbegin(), entries.cend(),
                       [&](const SettingsFileText::Entry& entry) { return reParams.match(entry.sKey).hasMatch(); });
}

// A name that matches none of the branches goes to the emissivity id, with the float cut to an
// int: 7.0 becomes 7 and -1.0 becomes -1. A misspelt name in a row therefore ends up there too,
// without an error.
void CallSlot(QOnlineAnalysisWidget& page, const QString& sSlot, float fValue)
{
    if (sSlot == "distance")
        page.slot_setDistance(fValue);
    else if (sSlot == "atmospherictemp")
        page.slot_setAtmosphericTemp(fValue);
    else if (sSlot == "emissivity")
        page.slot_setEmissivity(fValue);
    else if (sSlot == "emissivitycustom")
        page.slot_setEmissivityByCustom(fValue);
    else
        page.slot_setEmissivityId(static_cast<int>(fValue));
}

// Takes the same names as CallSlot, and the two must be kept in step. The id is returned as a
// float so that one value column serves all parameters; small whole numbers convert exactly.
float Global(const QString& sSlot)
{
    if (sSlot == "distance")
        return g_fDistance;
    if (sSlot == "atmospherictemp")
        return g_fAtmosphericTemp;
    if (sSlot == "emissivity")
        return g_fEmissivity;
    if (sSlot == "emissivitycustom")
        return g_fEmissivityByCustom;
    return float(g_nEmissivityId);
}

// Rows and expected results rest on these starting values. For example, emissivityOnInsertion
// expects 0.98 when nothing is applied, and each value in parametersTakeEffect differs from the
// one set here, so a slot that did nothing would be noticed.
void ResetValues()
{
    g_fDistance = 0.3f;
    g_fAtmosphericTemp = 25.0f;
    g_fEmissivity = 0.98f;
    g_fEmissivityByCustom = 0.98f;
    g_nEmissivityId = 0;
    g_nGain = 0;
    g_eColorizeType = WhiteHot;
    g_nTemperatureUnitId = 0;
}

} // namespace

void LiveParamsTest::init()
{
    // The captured lines are emptied for each row, so that a search in DebugLines() cannot match
    // output of an earlier test.
    LiveTest::InstallCapture();
    LiveTest::ClearCapture();
    ResetValues();
}

// Runs after a failed test too. A failing QCOMPARE returns from the test at once, so resetting at
// the end of the test body would be skipped.
void LiveParamsTest::cleanup()
{
    ResetValues();
    AppSettings::SetApplicationDirectory(CORVALE_APP_DIR);
}

void LiveParamsTest::parametersTakeEffect_data()
{
    QTest::addColumn<QString>("slot");
    QTest::addColumn<float>("value");
    QTest::addColumn<QString>("stored");

    QTest::newRow("distance 2.56") << "distance" << 2.56f << "2.56";
    // The upper limit itself is accepted, while outOfRangeChangesNothing refuses 5.1. A whole
    // distance is stored with one decimal, as 5.0.
    QTest::newRow("distance 5") << "distance" << 5.0f << "5.0";
    // The file keeps the value in force: the decimals given, or more where a camera reported them.
    QTest::newRow("ambient -5.7") << "atmospherictemp" << -5.7f << "-5.7";
    // As a float this is about 36.9000015, so the row also checks that the conversion's extra
    // digits do not reach the file.
    QTest::newRow("ambient 36.9") << "atmospherictemp" << 36.9f << "36.9";
    QTest::newRow("emissivity 0.955") << "emissivity" << 0.955f << "0.955";
    // Emissivity is stored with at least two decimals, so 1 becomes 1.00 and 0.5 becomes 0.50,
    // while 0.955 keeps its third.
    QTest::newRow("emissivity 1") << "emissivity" << 1.0f << "1.00";
    QTest::newRow("custom 0.5") << "emissivitycustom" << 0.5f << "0.50";
    QTest::newRow("id 7") << "emissivityid" << 7.0f << "7";
}

void LiveParamsTest::parametersTakeEffect()
{
    QFETCH(QString, slot);
    QFETCH(float, value);
    QFETCH(QString, stored);
    LiveTest::LinkedAppDir app;
    const auto pPage = MakePage();
    QSignalSpy spyRuler(pPage.get(), &QOnlineAnalysisWidget::signal_setRefreshRuler);

    CallSlot(*pPage, slot, value);

    QCOMPARE(Global(slot), value);
    // The slot name is also the last part of the settings key, so renaming it in a row changes the
    // key that is looked up.
    QCOMPARE(StoredText("measure/" + slot), stored);
    QCOMPARE(spyRuler.count(), 1);
}

// Several rows lie close to values that parametersTakeEffect accepts: distance 5.1 against 5, and
// emissivity 0 and 1.5 on either side of the accepted 0.5 to 1.
void LiveParamsTest::outOfRangeChangesNothing_data()
{
    QTest::addColumn<QString>("slot");
    QTest::addColumn<float>("value");

    QTest::newRow("distance NaN") << "distance" << kNaN;
    QTest::newRow("distance 0.2") << "distance" << 0.2f;
    QTest::newRow("distance 5.1") << "distance" << 5.1f;
    QTest::newRow("distance inf") << "distance" << kInf;
    QTest::newRow("ambient NaN") << "atmospherictemp" << kNaN;
    QTest::newRow("ambient -11") << "atmospherictemp" << -11.0f;
    QTest::newRow("ambient 60") << "atmospherictemp" << 60.0f;
    QTest::newRow("emissivity NaN") << "emissivity" << kNaN;
    QTest::newRow("emissivity 0") << "emissivity" << 0.0f;
    QTest::newRow("emissivity -0.5") << "emissivity" << -0.5f;
    QTest::newRow("emissivity 1.5") << "emissivity" << 1.5f;
    QTest::newRow("custom 0") << "emissivitycustom" << 0.0f;
    QTest::newRow("custom NaN") << "emissivitycustom" << kNaN;
    QTest::newRow("id -1") << "emissivityid" << -1.0f;
    QTest::newRow("id 15") << "emissivityid" << 15.0f;
}

void LiveParamsTest::outOfRangeChangesNothing()
{
    QFETCH(QString, slot);
    QFETCH(float, value);
    LiveTest::LinkedAppDir app;
    const auto pPage = MakePage();
    // Read after the page is built, so that only the effect of the slot call is measured.
    const float fBefore = Global(slot);
    QSignalSpy spyRuler(pPage.get(), &QOnlineAnalysisWidget::signal_setRefreshRuler);

    CallSlot(*pPage, slot, value);

    QCOMPARE(Global(slot), fBefore);
    // Looks at the whole measure group, so it also requires that building the page writes none of
    // these keys.
    QVERIFY(!HasWrittenParams());
    QCOMPARE(spyRuler.count(), 0);
}

void LiveParamsTest::cameraReportsOutOfRangeChangeNothing_data()
{
    QTest::addColumn<QString>("report");
    QTest::addColumn<float>("value");

    QTest::newRow("emissivity NaN") << "emissivity" << kNaN;
    QTest::newRow("emissivity 0") << "emissivity" << 0.0f;
    QTest::newRow("distance NaN") << "distance" << kNaN;
    QTest::newRow("distance 0") << "distance" << 0.0f;
    QTest::newRow("ambient NaN") << "atmospherictemp" << kNaN;
    QTest::newRow("ambient 300") << "atmospherictemp" << 300.0f;
}

void LiveParamsTest::cameraReportsOutOfRangeChangeNothing()
{
    QFETCH(QString, report);
    QFETCH(float, value);
    LiveTest::LinkedAppDir app;
    const auto pPage = MakePage();
    SignalCamera camera;
    // Connects the camera's signals to the page directly, without inserting a camera through
    // slot_setCameraStatus, so the reports can be emitted by hand.
    LiveCamera::ConnectSignals(&camera, VX340SE, pPage.get());
    const float fBefore = Global(report);
    QSignalSpy spyRuler(pPage.get(), &QOnlineAnalysisWidget::signal_setRefreshRuler);

    if (report == "emissivity")
        emit camera.signal_setEmissivity(value);
    else if (report == "distance")
        emit camera.signal_setDistance(value);
    else
        emit camera.signal_setAtmosphericTemp(value);

    QCOMPARE(Global(report), fBefore);
    QVERIFY(!HasWrittenParams());
    QCOMPARE(spyRuler.count(), 0);
    // Disconnects with the same type and page as were given when connecting.
    LiveCamera::DisconnectSignals(&camera, VX340SE, pPage.get());
}

// Ids 1 and 3 stand for the presets 0.98 and 0.95, and id 0 takes the custom value. A write is
// expected only when the result differs from the emissivity in force: preset 3 turns 0.98 into
// 0.95 and is written, preset 1 gives 0.98 again and is not. Id 20 has no entry, so the value in
// force stays.
void LiveParamsTest::emissivityById_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<float>("custom");
    QTest::addColumn<float>("emissivity");
    QTest::addColumn<float>("result");
    QTest::addColumn<bool>("written");

    QTest::newRow("preset 3") << 3 << 0.9f << 0.98f << 0.95f << true;
    QTest::newRow("preset 1 already in force") << 1 << 0.9f << 0.98f << 0.98f << false;
    QTest::newRow("custom differs") << 0 << 0.9f << 0.98f << 0.9f << true;
    QTest::newRow("custom already in force") << 0 << 0.98f << 0.98f << 0.98f << false;
    QTest::newRow("id not in the table") << 20 << 0.9f << 0.98f << 0.98f << false;
}

void LiveParamsTest::emissivityById()
{
    QFETCH(int, id);
    QFETCH(float, custom);
    QFETCH(float, emissivity);
    QFETCH(float, result);
    QFETCH(bool, written);
    LiveTest::LinkedAppDir app;
    // SetEmissivityById() takes no arguments and works from these globals, so they must be set
    // before the call.
    g_nEmissivityId = id;
    g_fEmissivityByCustom = custom;
    g_fEmissivity = emissivity;
    const auto pPage = MakePage();
    QSignalSpy spyRuler(pPage.get(), &QOnlineAnalysisWidget::signal_setRefreshRuler);

    // The return value is the emissivity in force afterwards, whether or not it changed.
    QCOMPARE(pPage->SetEmissivityById(), result);

    QCOMPARE(g_fEmissivity, result);
    QCOMPARE(HasWrittenParams(), written);
    QCOMPARE(spyRuler.count(), written ? 1 : 0);
    // Without a write the file has no such key, so there would be nothing to compare.
    if (written)
        QCOMPARE(AppSettings::ReadFloat("measure/emissivity"), result);
}

void LiveParamsTest::emissivityOnInsertion_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("applied");

    QTest::newRow("VX310") << int(VX310) << true;
    QTest::newRow("VX340") << int(VX340) << false;
}

void LiveParamsTest::emissivityOnInsertion()
{
    QFETCH(int, type);
    QFETCH(bool, applied);
    LiveTest::LinkedAppDir app;
    // Preset 3 means 0.95 while 0.98 is in force, so the two disagree when the camera arrives. The
    // type then decides: a VX310 brings the preset into force and into the file, a VX340 leaves
    // both alone.
    g_nEmissivityId = 3;
    const auto pPage = MakePage();

    pPage->slot_setCameraStatus(true, "cam", static_cast<DeviceType>(type));

    QCOMPARE(g_fEmissivity, applied ? 0.95f : 0.98f);
    QCOMPARE(StoredText("measure/emissivity"), applied ? QString("0.95") : QString());
    pPage->slot_setCameraStatus(false, QString(), static_cast<DeviceType>(type));
}

void LiveParamsTest::rangeReport()
{
    LiveTest::LinkedAppDir app;
    const auto pPage = MakePage();
    QSignalSpy spyRuler(pPage.get(), &QOnlineAnalysisWidget::signal_setRefreshRuler);

    pPage->slot_setTempRange(1);
    QCOMPARE(g_nGain, 1);
    QCOMPARE(pPage->GetVideoView()->GetTempRange(), 1);
    // The unknown range comes while range 1 is in force, so a fallback to 0 would be noticed as
    // well as taking over the 7.
    pPage->slot_setTempRange(7);
    QCOMPARE(g_nGain, 1);
    pPage->slot_setTempRange(0);
    QCOMPARE(g_nGain, 0);
    QCOMPARE(pPage->GetVideoView()->GetTempRange(), 0);

    // Unlike the measurement parameters, a range report neither refreshes the ruler nor writes to
    // the settings.
    QCOMPARE(spyRuler.count(), 0);
    QVERIFY(!HasWrittenParams());
}

void LiveParamsTest::paletteReportedByCamera()
{
    LiveTest::LinkedAppDir app;
    const auto pPage = MakePage();
    auto* pLabel = pPage->findChild<QLabel*>("labelOnlineColorizeText");

    // Without a camera only the current palette follows.
    pPage->slot_setColorizeTypeByDevice(Rainbow);
    QCOMPARE(g_eColorizeType, int(Rainbow));
    QCOMPARE(pLabel->text(), QString("白热"));
    QVERIFY(!HasWrittenParams());

    pPage->slot_setCameraStatus(true, "cam", VX340);
    // Stops here if no camera was opened, since the checks below expect the behaviour with a
    // camera.
    QVERIFY(pPage->GetCamera());
    pPage->slot_setColorizeTypeByDevice(IronRed);
    QCOMPARE(g_eColorizeType, int(IronRed));
    QCOMPARE(AppSettings::ReadInt("software/colorizetype"), int(IronRed));
    QCOMPARE(pLabel->text(), QString("铁红"));

    // A palette the program does not know changes nothing.
    pPage->slot_setColorizeTypeByDevice(static_cast<ColorizeType>(12));
    // Still the palette from the last accepted report, not the starting one.
    QCOMPARE(g_eColorizeType, int(IronRed));
    QCOMPARE(pLabel->text(), QString("铁红"));
    pPage->slot_setCameraStatus(false, QString(), VX340);
}

void LiveParamsTest::rulerBandToCamera()
{
    LiveTest::LinkedAppDir app;
    const auto pPage = MakePage();

    // Without a camera nothing goes anywhere.
    pPage->slot_setTempValueFromRuler(60.0f, 30.0f, true);
    QVERIFY(!LiveTest::DebugLines().join('\n').contains("fMaxTempByOrg:"));

    pPage->slot_setCameraStatus(true, "cam", VX340);
    QVERIFY(pPage->GetCamera());
    // Drops what the insertion printed, so that the search below sees only lines captured from
    // here on.
    LiveTest::ClearCapture();
    pPage->slot_setTempValueFromRuler(60.0f, 30.0f, true);
    float fMax = 60.0f, fMin = 30.0f;
    const CorrectTemp* pCorrect = pPage->GetCorrectTemp();
    // The expected numbers come from the page's own correction. Where it cannot reverse a
    // temperature, the uncorrected one is expected, so the line would then read fMaxTempByOrg: 60.
    if (!pCorrect->ReverseCorrectTempValue(60.0f, &fMax, 0))
        fMax = 60.0f;
    if (!pCorrect->ReverseCorrectTempValue(30.0f, &fMin, 0))
        fMin = 30.0f;
    const QString sLines = LiveTest::DebugLines().join('\n');
    QVERIFY2(sLines.contains(QString("fMaxTempByOrg: %1 ,fMinTempByOrg: %2 ,fMaxTemp: 60 ,fMinTemp: 30")
                                 .arg(double(fMax))
                                 .arg(double(fMin))),
             qPrintable(sLines));
    pPage->slot_setCameraStatus(false, QString(), VX340);
}

void LiveParamsTest::duoCameraGetsParameters()
{
    // Read before LinkedAppDir is made, so it comes from the settings in use until then. The
    // simulated camera is given this same password.
    const QString sPassword = AppSettings::ReadString(AppSettings::kVX320CDuoPasswordKey);
    LiveTest::LinkedAppDir app;
    QTemporaryDir dir;
    // The scenario must be in place before the camera is inserted below, and its directory has to
    // last until the end of the test.
    SimTestHost::UseScenario(dir, SimTestHost::DevicesScenario(
                                      QString(R"({"model": "VX320CDuo", "password": "%1"})").arg(sPassword)));
    const auto pPage = MakePage();
    pPage->slot_setCameraStatus(true, "cam", VX320CDuo);
    QVERIFY(pPage->GetCamera());

    pPage->slot_setDistance(2.5f);

    // The thermal record (command 2031) goes to the camera with the distance in centimetres, from the camera
    // owner's command thread.
    const auto lastDistance = [] {
        // -1 means that no matching record has been sent yet. The loop keeps the last match, so a
        // record sent earlier, with another distance, is passed over once the new one arrives.
        long long nDistance = -1;
        for (const sim::CallRecord& call : sim::Hardware::Instance().Calls("USB_SetDeviceConfig"))
            if (call.args.size() > 5 && call.args[1] == 2031)
                nDistance = call.args[5];
        return nDistance;
    };
    // The record is sent from another thread, so the check is repeated until it holds or times
    // out. 2.5 metres must arrive as 250.
    QTRY_COMPARE(lastDistance(), 250LL);
    QCOMPARE(StoredText("measure/distance"), QString("2.5"));
    pPage->slot_setCameraStatus(false, QString(), VX320CDuo);
    // Lets events still queued after the removal run while the page and the scenario's directory
    // exist.
    QCoreApplication::processEvents();
}

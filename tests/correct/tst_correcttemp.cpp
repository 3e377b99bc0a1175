/*
 * Checks the correction of measured temperatures for emissivity, distance and ambient temperature,
 * and how it gives way when its files cannot be used. Each test gets its own application directory
 * with copies of the tables and model libraries; init points AppSettings there, and a test may
 * then delete or damage a copy before it calls GetTempCorrectTable. That load must succeed before
 * values are corrected; otherwise the calls return false and hand the input back unchanged.
 * Further tests cover the log line and the one-time notice for a bad file, snapshots that outlive
 * a reload, and a call made straight into a library copy.
 */
#include <QDir>
#include <QLibrary>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <cmath>
#include <thread>
#include <vector>

#include "AppSettings.h"
#include "CorrectTemp.h"
#include "PlantedThing.h"
#include "sentemp.h"

#include <spdlog/sinks/ringbuffer_sink.h>
#include <spdlog/spdlog.h>

namespace {
const QStringList kTableFolders = {"device01", "device02", "device03", "device04"};
const QStringList kModelFolders = {"dll_r310", "dll_x310", "dll_x310p"};
const QString kLibraryFile = "libsentemp.so";

// Float precision of a temperature, judged on its absolute (kelvin) value.
bool WithinFloatPrecision(float fActual, float fExpected)
{
    // At 60 °C the scale is 333.15 and the allowed difference about 0.0003 degrees. Scaling by the
    // Celsius value instead would shrink the tolerance to nothing at 0 °C, although the
    // calculation still carries the rounding of a kelvin value.
    const double dScale = std::abs(double(fExpected)) + 273.15;
    return std::abs(double(fActual) - double(fExpected)) <= 8 * dScale * std::numeric_limits<float>::epsilon();
}

// QFile::copy does not overwrite, so this returns false if the target exists. A folder that could
// not be made shows up the same way, as a failed copy.
bool CopyFile(const QString& sFrom, const QString& sTo)
{
    QDir().mkpath(QFileInfo(sTo).path());
    return QFile::copy(sFrom, sTo);
}
} // namespace

class TestCorrectTemp : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs init and cleanup around each data row as well as each plain test, so damage
    // done to the files in one row cannot reach the next.
    void init();
    void cleanup();

    void newObjectCorrectsNothing();
    void typesWithoutCorrectionPassThrough_data();
    void typesWithoutCorrectionPassThrough();
    void reverseUndoesForward_data();
    void reverseUndoesForward();
    void reverseInEveryUnit_data();
    void reverseInEveryUnit();
    void correctionIsPhysical();
    void gainSelectsTable();
    void gainOutsideRangePassesThrough();
    void missingModelLibrary();
    void missingFunctionInModelLibrary();
    void missingTableFile_data();
    void missingTableFile();
    void missingTableNamedAndNoticedOnce();
    void wrongSizeTableRefused_data();
    void wrongSizeTableRefused();
    void unusableFileIsNamedAndNoticedOnce_data();
    void unusableFileIsNamedAndNoticedOnce();
    void snapshotSurvivesReload();
    void reloadWhileAnotherThreadCorrects();
    void pointTempOfModelLibrary_data();
    void pointTempOfModelLibrary();

private:
    // The relative path must begin with a slash, since the two parts are simply joined.
    QString AppPath(const QString& sRelative) const { return m_appDir->path() + sRelative; }

    std::unique_ptr<QTemporaryDir> m_appDir;
};

void TestCorrectTemp::init()
{
    // A fresh application directory per test, with the built tables and the model libraries.
    m_appDir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_appDir->isValid());
    const QString sBuilt = CORVALE_APP_DIR;
    for (const QString& sFolder : kTableFolders) {
        for (const QString& sFile : {"highF.bin", "lowF.bin"}) {
            const QString sRelative = "/config/tpform/" + sFolder + "/" + sFile;
            QVERIFY2(CopyFile(sBuilt + sRelative, AppPath(sRelative)), qPrintable(sRelative));
        }
    }
    for (const QString& sFolder : kModelFolders) {
        const QString sRelative = "/dll/" + sFolder + "/" + kLibraryFile;
        QVERIFY2(CopyFile(sBuilt + sRelative, AppPath(sRelative)), qPrintable(sRelative));
    }
    // This has to come before a test loads a table, because CorrectTemp looks for its files below
    // this directory.
    AppSettings::SetApplicationDirectory(m_appDir->path());
}

void TestCorrectTemp::cleanup()
{
    // The setting is cleared before the directory is deleted, so it does not point at a folder
    // that is gone.
    AppSettings::SetApplicationDirectory(QString());
    m_appDir.reset();
}

void TestCorrectTemp::newObjectCorrectsNothing()
{
    CorrectTemp correct;
    float fOut = -1.0f;
    // False means "not corrected", not "no result": the input is still written to the output.
    // Starting from -1 shows that the write took place.
    QCOMPARE(correct.CorrectTempValue(30.0f, &fOut), false);
    QCOMPARE(fOut, 30.0f);
    fOut = -1.0f;
    QCOMPARE(correct.ReverseCorrectTempValue(310.5f, &fOut, 1), false);
    QCOMPARE(fOut, 310.5f);
}

void TestCorrectTemp::typesWithoutCorrectionPassThrough_data()
{
    QTest::addColumn<int>("deviceType");
    QTest::newRow("VX340") << 5;
    QTest::newRow("VX350") << 6;
    QTest::newRow("VX320CDuo") << 7;
    QTest::newRow("unknown VX310 kind") << 9;
    QTest::newRow("negative") << -1;
}

void TestCorrectTemp::typesWithoutCorrectionPassThrough()
{
    QFETCH(int, deviceType);
    CorrectTemp correct;
    // A model with a correction is loaded first, so the refused load that follows must also drop
    // what was already in place.
    QVERIFY(correct.GetTempCorrectTable(3));
    // The expected message has to be announced before the call that prints it, and the test fails
    // if it does not come.
    QTest::ignoreMessage(QtDebugMsg, "GetTempCorrectTable");
    QCOMPARE(correct.GetTempCorrectTable(deviceType), false);
    // An emissivity this low would move the value clearly if a correction were still applied.
    correct.SetEmissivity(0.5f);
    float fOut = 0.0f;
    QCOMPARE(correct.CorrectTempValue(55.5f, &fOut), false);
    QCOMPARE(fOut, 55.5f);
    QCOMPARE(correct.ReverseCorrectTempValue(131.9f, &fOut, 2), false);
    QCOMPARE(fOut, 131.9f);
}

void TestCorrectTemp::reverseUndoesForward_data()
{
    QTest::addColumn<int>("deviceType");
    QTest::addColumn<int>("gain");
    // Six types with two gains give twelve rows, each of which runs the whole grid of parameters
    // below.
    for (int nType : {0, 1, 2, 3, 4, 8}) {
        for (int nGain : {0, 1})
            QTest::addRow("type %d gain %d", nType, nGain) << nType << nGain;
    }
}

void TestCorrectTemp::reverseUndoesForward()
{
    QFETCH(int, deviceType);
    QFETCH(int, gain);
    CorrectTemp correct;
    QVERIFY(correct.GetTempCorrectTable(deviceType));
    correct.SetGain(gain);
    // The grid has 6 x 4 x 3 settings with 7 temperatures each, so a row makes 504 round trips. It
    // includes the extremes, such as distance 0, emissivity 1.0 and a target colder than the air.
    for (float fDistance : {0.0f, 0.3f, 1.0f, 4.5f, 20.0f, 60.0f}) {
        for (float fEmissivity : {0.1f, 0.5f, 0.95f, 1.0f}) {
            for (float fAmbient : {-20.0f, 25.0f, 45.0f}) {
                correct.SetDistance(fDistance);
                correct.SetEmissivity(fEmissivity);
                correct.SetAtmosphericTemp(fAmbient);
                for (float fTemp : {-20.0f, 0.0f, 21.5f, 36.6f, 100.0f, 350.0f, 550.0f}) {
                    float fCorrected = 0.0f, fBack = 0.0f;
                    QVERIFY(correct.CorrectTempValue(fTemp, &fCorrected));
                    // Unit 0 is Celsius, so the value that comes back can be compared with fTemp
                    // directly.
                    QVERIFY(correct.ReverseCorrectTempValue(fCorrected, &fBack, 0));
                    QVERIFY2(WithinFloatPrecision(fBack, fTemp),
                             qPrintable(QString("d %1 e %2 ta %3: %4 -> %5 -> %6")
                                            .arg(fDistance)
                                            .arg(fEmissivity)
                                            .arg(fAmbient)
                                            .arg(fTemp)
                                            .arg(double(fCorrected), 0, 'g', 9)
                                            .arg(double(fBack), 0, 'g', 9)));
                }
            }
        }
    }
}

void TestCorrectTemp::reverseInEveryUnit_data()
{
    QTest::addColumn<int>("unit");
    QTest::addColumn<float>("celsius");
    QTest::addColumn<float>("inUnit");
    QTest::newRow("Celsius") << 0 << 80.0f << 80.0f;
    QTest::newRow("kelvin") << 1 << 80.0f << 353.15f;
    // The three rows hold the same temperature: 80 + 273.15 = 353.15 K and 80 x 1.8 + 32 = 176 °F.
    QTest::newRow("Fahrenheit") << 2 << 80.0f << 176.0f;
}

void TestCorrectTemp::reverseInEveryUnit()
{
    QFETCH(int, unit);
    QFETCH(float, celsius);
    QFETCH(float, inUnit);
    CorrectTemp correct;
    QVERIFY(correct.GetTempCorrectTable(8));
    correct.SetEmissivity(0.7f);
    correct.SetDistance(5.0f);
    float fInCelsius = 0.0f, fInUnit = 0.0f;
    QVERIFY(correct.ReverseCorrectTempValue(celsius, &fInCelsius, 0));
    QVERIFY(correct.ReverseCorrectTempValue(inUnit, &fInUnit, unit));
    // The reverse call answers in the unit it was given. The Celsius result is therefore converted
    // here, and both ways must agree to within a thousandth of a degree.
    const float fExpected = unit == 1 ? fInCelsius + 273.15f : unit == 2 ? fInCelsius * 1.8f + 32.0f : fInCelsius;
    QVERIFY2(std::abs(fInUnit - fExpected) < 1e-3f, qPrintable(QString("%1 vs %2").arg(fInUnit).arg(fExpected)));
    // The limits go back to the camera uncorrected: a low emissivity target looks colder than it is.
    QVERIFY(fInCelsius < celsius);
}

// The steps build on each other: each changes one parameter and keeps those set before, so a rise
// in the result can be put down to that parameter. Their order matters.
void TestCorrectTemp::correctionIsPhysical()
{
    CorrectTemp correct;
    QVERIFY(correct.GetTempCorrectTable(1));
    float fOut = 0.0f;
    // A black body right at the lens is read as it is.
    correct.SetDistance(0.0f);
    correct.SetEmissivity(1.0f);
    correct.CorrectTempValue(60.0f, &fOut);
    QVERIFY(WithinFloatPrecision(fOut, 60.0f));
    // A grey body warmer than its surroundings is warmer than it looks, the more so the lower its emissivity
    // and the longer the air path.
    correct.SetEmissivity(0.9f);
    float fNear = 0.0f;
    correct.CorrectTempValue(60.0f, &fNear);
    QVERIFY(fNear > 60.0f);
    correct.SetEmissivity(0.5f);
    float fLowEmissivity = 0.0f;
    correct.CorrectTempValue(60.0f, &fLowEmissivity);
    QVERIFY(fLowEmissivity > fNear);
    correct.SetDistance(30.0f);
    float fFar = 0.0f;
    correct.CorrectTempValue(60.0f, &fFar);
    QVERIFY(fFar > fLowEmissivity);
    // A target at the ambient temperature reads as that temperature whatever its emissivity.
    correct.SetAtmosphericTemp(25.0f);
    // Emissivity 0.5 and distance 30 are still set from the steps above, so the value stays put
    // under settings that moved 60 °C upwards.
    correct.CorrectTempValue(25.0f, &fOut);
    QVERIFY(std::abs(fOut - 25.0f) < 1e-3f);
}

void TestCorrectTemp::gainSelectsTable()
{
    CorrectTemp correct;
    QVERIFY(correct.GetTempCorrectTable(3));
    correct.SetDistance(40.0f);
    correct.SetEmissivity(0.9f);
    float fHighRange = 0.0f, fLowRange = 0.0f;
    // Only the gain differs between the two calls, so a difference between the results must come
    // from it. The long distance brings out the part that depends on the air path.
    correct.SetGain(0);
    QVERIFY(correct.CorrectTempValue(150.0f, &fHighRange));
    correct.SetGain(1);
    QVERIFY(correct.CorrectTempValue(150.0f, &fLowRange));
    QVERIFY(fHighRange != fLowRange);
}

void TestCorrectTemp::gainOutsideRangePassesThrough()
{
    CorrectTemp correct;
    QVERIFY(correct.GetTempCorrectTable(0));
    correct.SetEmissivity(0.5f);
    // The tables did load, so the false below comes from the gain alone: 0 and 1 have a table, 2
    // has none.
    correct.SetGain(2);
    float fOut = 0.0f;
    QCOMPARE(correct.CorrectTempValue(42.0f, &fOut), false);
    QCOMPARE(fOut, 42.0f);
    QCOMPARE(correct.ReverseCorrectTempValue(42.0f, &fOut, 0), false);
    QCOMPARE(fOut, 42.0f);
}

void TestCorrectTemp::missingModelLibrary()
{
    // Type 3 takes its library from this folder. Type 2, loaded at the end, still works without
    // it, which shows that a missing library affects only the models that use that copy.
    QVERIFY(QFile::remove(AppPath("/dll/dll_x310/" + kLibraryFile)));
    CorrectTemp correct;
    QCOMPARE(correct.GetTempCorrectTable(3), false);
    correct.SetEmissivity(0.5f);
    float fOut = 0.0f;
    QCOMPARE(correct.CorrectTempValue(70.0f, &fOut), false);
    QCOMPARE(fOut, 70.0f);
    // The other models' copies are still there.
    QVERIFY(correct.GetTempCorrectTable(2));
}

void TestCorrectTemp::missingFunctionInModelLibrary()
{
    // A library that loads but is not the correction library.
    const QString sTarget = AppPath("/dll/dll_x310p/" + kLibraryFile);
    // The good copy must go first, because QFile::copy refuses to replace an existing file.
    QVERIFY(QFile::remove(sTarget));
    QVERIFY(QFile::copy(QString(CORVALE_APP_DIR) + "/libfrmconv.so", sTarget));
    CorrectTemp correct;
    QTest::ignoreMessage(QtDebugMsg, "GetTempCorrectTable");
    QTest::ignoreMessage(QtDebugMsg, "read_tau_with_target_temp_and_dist not found!");
    QCOMPARE(correct.GetTempCorrectTable(4), false);
    float fOut = 0.0f;
    QCOMPARE(correct.CorrectTempValue(70.0f, &fOut), false);
    QCOMPARE(fOut, 70.0f);
}

void TestCorrectTemp::missingTableFile_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("high range") << "highF.bin";
    // Each row removes one of the two files. A single missing table is enough to refuse the whole
    // load, whichever gain would be used later.
    QTest::newRow("low range only") << "lowF.bin";
}

void TestCorrectTemp::missingTableFile()
{
    QFETCH(QString, file);
    CorrectTemp correct;
    // This first load succeeds, so the failure after the removal shows that the files are read
    // again at each load and not kept from before.
    QVERIFY(correct.GetTempCorrectTable(8));
    QVERIFY(QFile::remove(AppPath("/config/tpform/device04/" + file)));
    QTest::ignoreMessage(QtDebugMsg, "GetTempCorrectTable");
    QTest::ignoreMessage(QtDebugMsg, "Unable to open file");
    QCOMPARE(correct.GetTempCorrectTable(8), false);
    // A failed reload leaves no correction, not the previous one.
    correct.SetEmissivity(0.5f);
    float fOut = 0.0f;
    QCOMPARE(correct.CorrectTempValue(70.0f, &fOut), false);
    QCOMPARE(fOut, 70.0f);
}

void TestCorrectTemp::missingTableNamedAndNoticedOnce()
{
    auto pSink = std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(32);
    // The log is caught by swapping the default logger for one that writes to memory. The previous
    // one is held here so that it can be put back.
    const std::shared_ptr<spdlog::logger> pPrevious = spdlog::default_logger();
    spdlog::set_default_logger(std::make_shared<spdlog::logger>("correct", pSink));
    const auto logLines = [&] {
        QStringList lines;
        for (const std::string& sLine : pSink->last_formatted())
            lines << QString::fromStdString(sLine).trimmed();
        // Only lines about missing tables are counted, so other messages in the log do not upset
        // the totals below.
        return lines.filter("is missing");
    };
    const QString sHigh = AppPath("/config/tpform/device04/highF.bin");
    const QString sLow = AppPath("/config/tpform/device01/lowF.bin");
    QVERIFY(QFile::remove(sHigh));
    QVERIFY(QFile::remove(sLow));
    const QString sLine = "Correction table %1 is missing; temperatures are not corrected";

    // Each load that misses a table names it once in the log; the notice comes the first time only.
    CorrectTemp correct;
    QCOMPARE(correct.GetTempCorrectTable(8), false);
    QCOMPARE(logLines().size(), 1);
    // A formatted line begins with the time, logger name and level, so only its end is compared.
    QVERIFY(logLines().last().endsWith(sLine.arg(sHigh)));
    QCOMPARE(correct.TakeMissingTableNotice(), sHigh);
    // Taking the notice clears it, so a second call has nothing to report.
    QCOMPARE(correct.TakeMissingTableNotice(), QString());
    // The same table is missing again: the log count goes from 1 to 2, but the path has been
    // reported already and brings no new notice.
    QCOMPARE(correct.GetTempCorrectTable(8), false);
    QCOMPARE(logLines().size(), 2);
    QCOMPARE(correct.TakeMissingTableNotice(), QString());
    // Another missing table is news; a table of the wrong size, a type without tables or a load that succeeds
    // are not.
    QCOMPARE(correct.GetTempCorrectTable(1), false);
    QVERIFY(logLines().last().endsWith(sLine.arg(sLow)));
    QCOMPARE(correct.TakeMissingTableNotice(), sLow);
    QFile shortTable(AppPath("/config/tpform/device03/lowF.bin"));
    QVERIFY(shortTable.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // Opening with Truncate and closing without a write leaves a file of 0 bytes, which is present
    // but has the wrong size.
    shortTable.close();
    QCOMPARE(correct.GetTempCorrectTable(3), false);
    QCOMPARE(correct.TakeMissingTableNotice(), QString());
    QCOMPARE(correct.GetTempCorrectTable(7), false);
    QCOMPARE(correct.TakeMissingTableNotice(), QString());
    QVERIFY(correct.GetTempCorrectTable(0));
    QCOMPARE(correct.TakeMissingTableNotice(), QString());
    // Still three lines: the short table, the type without tables and the good load added none.
    QCOMPARE(logLines().size(), 3);
    spdlog::set_default_logger(pPrevious);
}

void TestCorrectTemp::wrongSizeTableRefused_data()
{
    QTest::addColumn<int>("size");
    QTest::newRow("empty") << 0;
    QTest::newRow("truncated") << 100;
    // A full table has 8176 bytes, so 8175 misses by the smallest possible amount. Together with
    // the 9000 byte row this shows that the size must match exactly, not just reach a minimum.
    QTest::newRow("one byte short") << 8175;
    QTest::newRow("too long") << 9000;
}

void TestCorrectTemp::wrongSizeTableRefused()
{
    QFETCH(int, size);
    QFile file(AppPath("/config/tpform/device01/lowF.bin"));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(QByteArray(size, '\x7f'));
    file.close();
    CorrectTemp correct;
    QCOMPARE(correct.GetTempCorrectTable(1), false);
    float fOut = 0.0f;
    QCOMPARE(correct.CorrectTempValue(70.0f, &fOut), false);
    QCOMPARE(fOut, 70.0f);
}

void TestCorrectTemp::unusableFileIsNamedAndNoticedOnce_data()
{
    // What stands at the name of one correction file of a model (below the application directory).
    QTest::addColumn<int>("deviceType");
    QTest::addColumn<QString>("sFile");
    QTest::addColumn<QString>("sThing");
    const QString sLibrary = "/dll/dll_x310/" + kLibraryFile;
    QTest::newRow("library cut short") << 3 << sLibrary << "truncated";
    QTest::newRow("library of random bytes") << 3 << sLibrary << "garbage";
    QTest::newRow("empty library") << 3 << sLibrary << "empty";
    QTest::newRow("pipe at the library") << 3 << sLibrary << "pipe";
    QTest::newRow("library missing") << 3 << sLibrary << "missing";
    QTest::newRow("library without the correction's calls") << 3 << sLibrary << "other library";
    QTest::newRow("table of the wrong size") << 1 << "/config/tpform/device01/lowF.bin" << "truncated";
    QTest::newRow("pipe at a table") << 8 << "/config/tpform/device04/highF.bin" << "pipe";
    // Type 2 reads its tables from device03, as type 3 does, although the two use different
    // library folders.
    QTest::newRow("folder at a table") << 2 << "/config/tpform/device03/highF.bin" << "folder";
}

// sThing picks what is put at sPath. A pipe or folder is planted; in the other cases the good copy
// is removed first and then replaced by one of the steps below. For "missing" none of them
// applies, and the place stays empty.
void TestCorrectTemp::unusableFileIsNamedAndNoticedOnce()
{
    QFETCH(int, deviceType);
    QFETCH(QString, sFile);
    QFETCH(QString, sThing);
    auto pSink = std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(32);
    const std::shared_ptr<spdlog::logger> pPrevious = spdlog::default_logger();
    spdlog::set_default_logger(std::make_shared<spdlog::logger>("correct", pSink));
    // A failed QVERIFY or QCOMPARE returns from the function at once. The guard puts the previous
    // logger back on that way out too.
    const auto restore = qScopeGuard([&pPrevious] { spdlog::set_default_logger(pPrevious); });
    const auto uncorrectedLines = [&] {
        QStringList lines;
        for (const std::string& sLine : pSink->last_formatted())
            lines << QString::fromStdString(sLine).trimmed();
        return lines.filter("temperatures are not corrected");
    };
    const QString sPath = AppPath(sFile);
    // Declared outside the branch so that the planted thing lives until the test ends; it is asked
    // once more in the last step.
    std::unique_ptr<PlantedThing> pPlanted;
    if (sThing == "pipe" || sThing == "folder") {
        pPlanted = std::make_unique<PlantedThing>(sThing == "pipe" ? PlantedThing::Pipe : PlantedThing::Folder, sPath);
        QVERIFY(pPlanted->IsPlanted());
    } else {
        QVERIFY(QFile::remove(sPath));
    }
    if (sThing == "truncated") {
        // Its first page: the headers that name what lies beyond.
        QVERIFY(QFile::copy(QString(CORVALE_APP_DIR) + sFile, sPath));
        // 4096 bytes is also about half of a table's 8176, so the same step serves the row with
        // the table of the wrong size.
        QVERIFY(QFile::resize(sPath, 4096));
    }
    if (sThing == "garbage" || sThing == "empty") {
        QFile file(sPath);
        // Opening for writing creates the file, so the "empty" case is complete without a write.
        QVERIFY(file.open(QIODevice::WriteOnly));
        if (sThing == "garbage") {
            // The bytes come from a fixed formula and are the same in each run: index 0 gives 13
            // >> 3 = 1 and index 1 gives 7932 >> 3 = 991, cut to 223. The largest product, about
            // 519 million, still fits an int.
            QByteArray bytes(64 * 1024, '\0');
            for (int i = 0; i < bytes.size(); ++i)
                bytes[i] = char((i * 7919 + 13) >> 3);
            file.write(bytes);
        }
    }
    if (sThing == "other library")
        QVERIFY(QFile::copy(QString(CORVALE_APP_DIR) + "/libfrmconv.so", sPath));

    // The program goes on, corrects nothing, and names the file once: in the log at every load, to the user the first
    // time.
    CorrectTemp correct;
    QCOMPARE(correct.GetTempCorrectTable(deviceType), false);
    correct.SetEmissivity(0.5f);
    float fOut = 0.0f;
    QCOMPARE(correct.CorrectTempValue(70.0f, &fOut), false);
    QCOMPARE(fOut, 70.0f);
    QCOMPARE(uncorrectedLines().size(), 1);
    QVERIFY2(uncorrectedLines().last().contains(sPath), qPrintable(uncorrectedLines().last()));
    // This notice is kept apart from the one for missing tables: even a library that is missing is
    // reported here, and TakeMissingTableNotice stays empty.
    QCOMPARE(correct.TakeUnusableFileNotice(), sPath);
    QCOMPARE(correct.TakeUnusableFileNotice(), QString());
    QCOMPARE(correct.TakeMissingTableNotice(), QString());
    QCOMPARE(correct.GetTempCorrectTable(deviceType), false);
    QCOMPARE(uncorrectedLines().size(), 2);
    QCOMPARE(correct.TakeUnusableFileNotice(), QString());
    // Opening a pipe for reading can block until someone writes to it. A load that did so would
    // hang the program, so the planted pipe must not have been waited on.
    if (pPlanted)
        QVERIFY(!pPlanted->WasWaitedOn());
}

void TestCorrectTemp::snapshotSurvivesReload()
{
    CorrectTemp correct;
    QVERIFY(correct.GetTempCorrectTable(3));
    correct.SetEmissivity(0.6f);
    correct.SetDistance(10.0f);
    // The snapshot is taken after emissivity and distance are set, since it holds the values of
    // this moment.
    const CorrectTempSnapshot snapshot = correct.Snapshot();
    float fBefore = 0.0f;
    QVERIFY(snapshot.CorrectTempValue(90.0f, &fBefore));

    // The object moves on (other parameters, another model, then no model at all) ...
    correct.SetEmissivity(0.95f);
    QVERIFY(correct.GetTempCorrectTable(0));
    // Type 7 has no correction, so from here on the object itself would pass values through.
    QCOMPARE(correct.GetTempCorrectTable(7), false);

    // ... while the snapshot keeps correcting with what it was taken with, library included.
    float fAfter = 0.0f;
    QVERIFY(snapshot.CorrectTempValue(90.0f, &fAfter));
    QCOMPARE(fAfter, fBefore);
}

void TestCorrectTemp::reloadWhileAnotherThreadCorrects()
{
    CorrectTemp correct;
    QVERIFY(correct.GetTempCorrectTable(3));
    correct.SetEmissivity(0.8f);
    std::atomic<bool> bStop{false};
    std::atomic<int> nBad{0};
    // The worker only counts bad values, and the verdict is left to the main thread. It uses the
    // locals by reference, so it must be joined before they go out of scope.
    std::thread worker([&] {
        while (!bStop) {
            // A worker corrects a whole calculation with one snapshot.
            const CorrectTempSnapshot snapshot = correct.Snapshot();
            for (int n = 0; n < 200; ++n) {
                float fOut = 0.0f;
                // The return value is not looked at, because a snapshot taken while type 7 is
                // loaded rightly returns false. The output must be a finite number either way.
                snapshot.CorrectTempValue(20.0f + n, &fOut);
                if (!std::isfinite(fOut))
                    ++nBad;
            }
        }
    });
    // Sixty loads go round the seven types more than eight times, switching between models, tables
    // and, with type 7, no correction at all.
    const int kTypes[] = {3, 0, 2, 8, 4, 1, 7};
    for (int n = 0; n < 60; ++n)
        correct.GetTempCorrectTable(kTypes[n % 7]);
    // The flag must be set before the join, which would otherwise wait for a loop that does not
    // end.
    bStop = true;
    worker.join();
    QCOMPARE(nBad.load(), 0);
}


void TestCorrectTemp::pointTempOfModelLibrary_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<bool>("inside");
    QTest::newRow("hot pixel") << 200 << 100 << true;
    QTest::newRow("first pixel") << 0 << 0 << true;
    QTest::newRow("last pixel") << 255 << 191 << true;
    // Column 256 of row 0 would be index 256, which is the first pixel of row 1 and lies inside
    // the buffer. In the same way (-1, 5) would be index 1279. Column and row must therefore be
    // checked separately; a check of the index alone would accept both.
    QTest::newRow("column past the end") << 256 << 0 << false;
    QTest::newRow("row past the end") << 0 << 192 << false;
    QTest::newRow("negative column") << -1 << 5 << false;
}

void TestCorrectTemp::pointTempOfModelLibrary()
{
    // The copy in a UVC model folder answers the point call: the pixel's temperature, corrected.
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(bool, inside);
    QLibrary library(AppPath("/dll/dll_x310/") + kLibraryFile);
    QVERIFY2(library.load(), qPrintable(library.errorString()));
    using PointTempFn = int(const uint8_t*, int, int, int, int, const sentemp_env_param*, const void*, int, float*);
    auto* pPointTemp = reinterpret_cast<PointTempFn*>(library.resolve("get_point_temp"));
    QVERIFY(pPointTemp);

    constexpr int kWidth = 256, kHeight = 192;
    std::vector<uint8_t> plane(2 * kWidth * kHeight);
    for (int i = 0; i < kWidth * kHeight; ++i) {
        // A pixel is kelvin times 64 in two bytes, low byte first. Pixel (200, 100) has index
        // 25800, and 25800 % 97 = 95 gives 77.5 °C; 350.65 x 64 is cut to 22441, stored as 169 and
        // 87. The highest value, 78 °C, gives 22473 and fits 16 bits.
        const uint16_t nRaw = static_cast<uint16_t>((273.15 + 30.0 + (i % 97) * 0.5) * 64);
        plane[2 * i] = static_cast<uint8_t>(nRaw & 0xFF);
        plane[2 * i + 1] = static_cast<uint8_t>(nRaw >> 8);
    }
    QFile tableFile(AppPath("/config/tpform/device03/highF.bin"));
    QVERIFY(tableFile.open(QIODevice::ReadOnly));
    const QByteArray table = tableFile.readAll();
    const sentemp_env_param param{2.0f, 0.9f, 0.45f, 25.0f, 25.0f};

    // No real result can be -1000, so finding it afterwards shows that a refused call left the
    // output alone.
    float fOut = -1000.0f;
    const int nRet = pPointTemp(plane.data(), kWidth, kHeight, x, y, &param, table.constData(), SENTEMP_TABLE_LENGTH,
                                &fOut);
    if (!inside) {
        QCOMPARE(nRet, -1);
        QCOMPARE(fOut, -1000.0f);
        return;
    }
    QCOMPARE(nRet, 0);
    const int i = y * kWidth + x;
    // The temperature is read back from the stored bytes because the cut to 1/64 degree loses a
    // little: 22441 gives about 77.49 °C, not 77.5.
    const float fMeasured = static_cast<float>((plane[2 * i] | (plane[2 * i + 1] << 8)) / 64.0 - 273.15);
    float fExpected = 0.0f;
    // The expected value comes from the correction function that the test calls directly, with the
    // same parameters and table, so the point call must add nothing but the lookup of the pixel.
    QCOMPARE(enhance_distance_temp_correct(&param, table.constData(), SENTEMP_TABLE_LENGTH, fMeasured, &fExpected), 0);
    QCOMPARE(fOut, fExpected);
    QVERIFY(fOut > fMeasured); // a grey body warmer than the air is warmer than it looks
    // Without image data the call is refused, even for a pixel inside the picture.
    QCOMPARE(pPointTemp(nullptr, kWidth, kHeight, x, y, &param, table.constData(), SENTEMP_TABLE_LENGTH, &fOut), -1);
}

// Nothing here needs a window, so the guiless main is enough and the tests run without a display.
QTEST_GUILESS_MAIN(TestCorrectTemp)
#include "tst_correcttemp.moc"

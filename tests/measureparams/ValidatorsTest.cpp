/*
 * Feeds single entries to the two range validators and checks the verdict, whether a cue was
 * signalled and which corrected text was asked for. The table tests build a fresh validator per
 * row, set its kind and minus-sign flag with SetParam, and pass it to Validate, which records the
 * signals. The fixup tests call fixup directly and look at the edited string. The last test checks
 * that both signals name the kind given to SetParam.
 */
#include "ValidatorsTest.h"

#include "PublicDefsData.h"
#include "QCustomDoubleValidator.h"
#include "QCustomIntValidator.h"

#include <QSignalSpy>
#include <QtTest>

using namespace PublicDefsData;

namespace {

using State = QValidator::State;

// What a validator did with one entry: its verdict, the cues it gave and the texts it asked for.
struct Outcome {
    State eState = QValidator::Invalid;
    int nCues = 0;
    QStringList listChanged;
};

// A template because it needs each validator's own signals. The spies must exist before validate()
// runs, or its signals would be missed. The input is taken by value since validate() receives it
// by reference and could edit it.
template <typename Validator>
Outcome Validate(const Validator& validator, QString sInput)
{
    QSignalSpy spyCue(&validator, &Validator::signal_cueChanged);
    QSignalSpy spyChange(&validator, &Validator::signal_changeValue);
    int nPos = 0;
    Outcome outcome;
    outcome.eState = validator.validate(sInput, nPos);
    outcome.nCues = spyCue.count();
    // Argument 0 is the kind, checked in signalsCarryTheKind; argument 1 is the corrected text.
    for (const QList<QVariant>& args : spyChange)
        outcome.listChanged << args.at(1).toString();
    return outcome;
}

// Call this after adding the limit columns: row values are streamed in column order, and these
// four come last.
void AddStateColumns()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("cue");
    QTest::addColumn<QString>("changed"); // the corrected text asked for; null when none
}

// Kept as int so that they stream straight into the int column "state".
constexpr int I = QValidator::Invalid;
constexpr int M = QValidator::Intermediate;
constexpr int A = QValidator::Acceptable;

} // namespace

void ValidatorsTest::doubleValidate_data()
{
    QTest::addColumn<double>("bottom");
    QTest::addColumn<double>("top");
    QTest::addColumn<int>("decimals");
    AddStateColumns();

    // The default for sChanged is a null string, which the test reads as "no correction
    // signalled"; an empty but non-null string would mean a correction to empty text.
    auto emissivity = [](const char* pszTag, const char* pszInput, int nState, bool bCue, QString sChanged = {}) {
        QTest::newRow(qPrintable(QString("emissivity %1").arg(pszTag)))
            << 0.0 << 1.0 << 2 << QString(pszInput) << nState << bCue << sChanged;
    };
    emissivity("empty", "", M, false);
    emissivity("0.5", "0.5", A, false);
    emissivity(".5", ".5", A, false);
    emissivity("1", "1", A, false);
    emissivity("0", "0", A, false);
    emissivity("0.00", "0.00", A, false);
    // A trailing point leaves the number unfinished, so even 0., whose value is in range, is not
    // yet Acceptable.
    emissivity("0.", "0.", M, false);
    emissivity("1.", "1.", M, false);
    emissivity("three decimals", "0.123", I, true);
    emissivity("1.5", "1.5", I, true);
    emissivity("2", "2", I, true);
    emissivity("point", ".", I, true);
    emissivity("minus", "-", I, true);
    emissivity("negative", "-0.5", I, true);
    emissivity("letter", "a", I, true);
    // A leading zero triggers a correction. 05 is read as 5, which exceeds the top of 1, so 1 is
    // asked for with a cue; 00 below gives 0, in range, so there is no cue.
    emissivity("05 clamped to top", "05", I, true, "1");
    emissivity("00", "00", I, false, "0");
    emissivity("0x no number", "0x", I, false, "0");

    auto distance = [](const char* pszTag, const char* pszInput, int nState, bool bCue, QString sChanged = {}) {
        QTest::newRow(qPrintable(QString("distance %1").arg(pszTag)))
            << 0.3 << 5.0 << 1 << QString(pszInput) << nState << bCue << sChanged;
    };
    // 0 is below the bottom of 0.3 but can still grow into 0.3, so it must not be refused while
    // being typed.
    distance("0 may grow", "0", M, false);
    distance("0. may grow", "0.", M, false);
    distance("0.3", "0.3", A, false);
    distance("1", "1", A, false);
    distance("4.5", "4.5", A, false);
    distance("5", "5", A, false);
    distance("0.2 below", "0.2", I, true);
    // The single decimal allowed is used up, so nothing typed after it could reach 0.3.
    distance("0.0 below", "0.0", I, true);
    distance("0.35 two decimals", "0.35", I, true);
    distance("6", "6", I, true);
    distance("5.1", "5.1", I, true);
    distance("03", "03", I, false, "3");
    distance("07 clamped", "07", I, true, "5");
    distance("00 clamped to bottom", "00", I, true, "0.3");

    QTest::newRow("negative bottom refuses below it")
        << -10.0 << 50.0 << 1 << QString("-11") << I << true << QString();
}

void ValidatorsTest::doubleValidate()
{
    QFETCH(double, bottom);
    QFETCH(double, top);
    QFETCH(int, decimals);
    QFETCH(QString, input);
    QFETCH(int, state);
    QFETCH(bool, cue);
    QFETCH(QString, changed);

    QCustomDoubleValidator validator(bottom, top, decimals, nullptr);
    // The flag follows the limits: minus signs are allowed only when the bottom is below zero.
    validator.SetParam(MeasureDistance, bottom < 0);
    const Outcome outcome = Validate(validator, input);
    QCOMPARE(int(outcome.eState), state);
    QCOMPARE(outcome.nCues, cue ? 1 : 0);
    // Compares the whole list, so a second correction signal for the same entry fails the test
    // too.
    QCOMPARE(outcome.listChanged, changed.isNull() ? QStringList() : QStringList{changed});
}

void ValidatorsTest::intValidate_data()
{
    QTest::addColumn<int>("bottom");
    QTest::addColumn<int>("top");
    QTest::addColumn<bool>("allowNegative");
    AddStateColumns();

    auto celsius = [](const char* pszInput, int nState, bool bCue, QString sChanged = {}) {
        QTest::newRow(qPrintable(QString("C %1").arg(pszInput)))
            << -10 << 50 << true << QString(pszInput) << nState << bCue << sChanged;
    };
    celsius("", M, false);
    celsius("-", M, false);
    celsius("-5", M, false);
    celsius("5", M, false);
    // Intermediate does not mean out of range here: 5, 25 and 50 all lie within -10 to 50 and get
    // it, while -10 is Acceptable. Code that waits for Acceptable would not get it for 25.
    celsius("25", M, false);
    celsius("50", M, false);
    celsius("-10", A, false);
    celsius("-11", I, true);
    celsius("51", I, true);
    celsius("05", I, false, "5");
    celsius("x", I, true);

    auto kelvin = [](const char* pszInput, int nState, bool bCue, QString sChanged = {}) {
        QTest::newRow(qPrintable(QString("K %1").arg(pszInput)))
            << 263 << 323 << false << QString(pszInput) << nState << bCue << sChanged;
    };
    kelvin("26", M, false);
    // No third digit can bring 99 into 263 to 323, yet it stays Intermediate: a short entry is not
    // checked for whether it can still succeed.
    kelvin("99", M, false);
    kelvin("263", A, false);
    kelvin("323", A, false);
    kelvin("262", I, true);
    kelvin("324", I, true);
    kelvin("-1", I, true);
    kelvin("00", I, true, "263");
    // Read as 9, below the bottom, so the correction goes up to 263; in Fahrenheit, 0200 is read
    // as 200 and goes down to 122.
    kelvin("09", I, true, "263");

    QTest::newRow("F 13") << 14 << 122 << false << QString("13") << M << false << QString();
    QTest::newRow("F 123") << 14 << 122 << false << QString("123") << I << true << QString();
    QTest::newRow("F 0200 clamped to top") << 14 << 122 << false << QString("0200") << I << true << QString("122");
}

void ValidatorsTest::intValidate()
{
    QFETCH(int, bottom);
    QFETCH(int, top);
    QFETCH(bool, allowNegative);
    QFETCH(QString, input);
    QFETCH(int, state);
    QFETCH(bool, cue);
    QFETCH(QString, changed);

    QCustomIntValidator validator(bottom, top, nullptr);
    validator.SetParam(MeasureAtmosphericTemp, allowNegative);
    const Outcome outcome = Validate(validator, input);
    QCOMPARE(int(outcome.eState), state);
    QCOMPARE(outcome.nCues, cue ? 1 : 0);
    QCOMPARE(outcome.listChanged, changed.isNull() ? QStringList() : QStringList{changed});
}

void ValidatorsTest::doubleFixup_data()
{
    QTest::addColumn<double>("bottom");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("fixed");

    QTest::newRow("distance 0 becomes the bottom") << 0.3 << 1 << "0" << "0.3";
    QTest::newRow("distance 0. becomes the bottom") << 0.3 << 1 << "0." << "0.3";
    QTest::newRow("distance in range stays") << 0.3 << 1 << "2.5" << "2.5";
    QTest::newRow("distance empty stays empty") << 0.3 << 1 << "" << "";
    QTest::newRow("emissivity -0.5 becomes 0") << 0.0 << 2 << "-0.5" << "0";
    QTest::newRow("emissivity -0 becomes 0") << 0.0 << 2 << "-0" << "0";
    // Differs from validate(), which asks for the top when given 05 with these limits.
    QTest::newRow("emissivity 05 becomes 0") << 0.0 << 2 << "05" << "0";
    QTest::newRow("emissivity minus alone is emptied") << 0.0 << 2 << "-" << "";
}

void ValidatorsTest::doubleFixup()
{
    QFETCH(double, bottom);
    QFETCH(int, decimals);
    QFETCH(QString, input);
    QFETCH(QString, fixed);
    // The top is only 1.0 above the bottom, so 2.5 lies beyond the 1.3 used for distance and still
    // stays: fixup does not pull it down to the top.
    QCustomDoubleValidator validator(bottom, bottom + 1.0, decimals, nullptr);
    validator.fixup(input);
    QCOMPARE(input, fixed);
}

void ValidatorsTest::intFixup_data()
{
    QTest::addColumn<bool>("allowNegative");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("fixed");

    QTest::newRow("-0 becomes 0") << true << "-0" << "0";
    // -5 is within the validator's -10 to 50, so it is the flag, not the limits, that empties it.
    QTest::newRow("-5 without negatives is emptied") << false << "-5" << "";
    QTest::newRow("-5 with negatives stays") << true << "-5" << "-5";
    QTest::newRow("25 stays") << false << "25" << "25";
}

void ValidatorsTest::intFixup()
{
    QFETCH(bool, allowNegative);
    QFETCH(QString, input);
    QFETCH(QString, fixed);
    QCustomIntValidator validator(-10, 50, nullptr);
    validator.SetParam(MeasureAtmosphericTemp, allowNegative);
    validator.fixup(input);
    QCOMPARE(input, fixed);
}

void ValidatorsTest::signalsCarryTheKind()
{
    QCustomDoubleValidator validator(0.3, 5.0, 1, nullptr);
    validator.SetParam(MeasureDistance, false);
    QSignalSpy spyCue(&validator, &QCustomDoubleValidator::signal_cueChanged);
    QSignalSpy spyChange(&validator, &QCustomDoubleValidator::signal_changeValue);
    // 07 makes validate() send both signals at once: the correction to 5 and the cue for exceeding
    // it.
    QString sInput("07");
    int nPos = 1;
    validator.validate(sInput, nPos);
    // The cursor position passed in must come back unchanged even though a correction is
    // requested.
    QCOMPARE(nPos, 1);
    QCOMPARE(spyChange.count(), 1);
    QCOMPARE(spyChange.first().at(0).value<MeasureMenuItemType>(), MeasureDistance);
    QCOMPARE(spyCue.count(), 1);
    QCOMPARE(spyCue.first().at(0).value<MeasureMenuItemType>(), MeasureDistance);

    QCustomIntValidator intValidator(-10, 50, nullptr);
    intValidator.SetParam(MeasureAtmosphericTemp, true);
    QSignalSpy spyIntCue(&intValidator, &QCustomIntValidator::signal_cueChanged);
    // 99 is simply too large and has no leading zero, so only the cue is checked.
    sInput = "99";
    intValidator.validate(sInput, nPos);
    QCOMPARE(spyIntCue.count(), 1);
    QCOMPARE(spyIntCue.first().at(0).value<MeasureMenuItemType>(), MeasureAtmosphericTemp);
}

/*
 * Checks how measurement values become text and how typed ambient entries become Celsius again.
 * The unit is a plain number throughout: 0 is Celsius, 1 kelvin, 2 Fahrenheit, and other numbers
 * test the fallback. The row texts and the entry conversion have to agree: an entry is kept as
 * Celsius with two decimals, and the row text must show the number that was typed. The last test
 * pins the emissivity presets, both through the table and by looking up an id.
 */
#include "ParamTextTest.h"

#include "EmissivityPresetTable.h"
#include "MeasureParamLimits.h"
#include "MeasureParamText.h"

#include <QtTest>

void ParamTextTest::rowTexts_data()
{
    QTest::addColumn<float>("celsius");
    QTest::addColumn<int>("unit");
    QTest::addColumn<QString>("ambient");

    QTest::newRow("25 C") << 25.0f << 0 << "25℃";
    QTest::newRow("25 C in K") << 25.0f << 1 << "298K";
    QTest::newRow("25 C in F") << 25.0f << 2 << "77℉";
    // Rounding down would give -6 here, so this row tells truncation toward zero from a floor.
    QTest::newRow("-5.7 C truncated toward zero") << -5.7f << 0 << "-5℃";
    QTest::newRow("36.9 C truncated") << 36.9f << 0 << "36℃";
    // A whole number typed in a unit, kept in Celsius to two decimals, shows as typed.
    QTest::newRow("21.11 C is the 70 F typed") << 21.11f << 2 << "70℉";
    // 49.44 C is 120.992 F, which bare truncation would show as 120. The conversion must absorb
    // the loss from keeping two decimals before it drops the fraction.
    QTest::newRow("49.44 C is the 121 F typed") << 49.44f << 2 << "121℉";
    QTest::newRow("49.85 C is the 323 K typed") << 49.85f << 1 << "323K";
    QTest::newRow("unknown unit: no conversion, no unit") << 25.0f << 7 << "25";
}

void ParamTextTest::rowTexts()
{
    QFETCH(float, celsius);
    QFETCH(int, unit);
    QFETCH(QString, ambient);
    QCOMPARE(MeasureParamText::AmbientRowText(celsius, unit), ambient);
}

void ParamTextTest::ambientLimits_data()
{
    QTest::addColumn<int>("unit");
    QTest::addColumn<int>("min");
    QTest::addColumn<int>("max");
    QTest::addColumn<bool>("negative");

    QTest::newRow("C") << 0 << -10 << 50 << true;
    // The ends of -10 C to 50 C as whole kelvin: 263.15 K shows as 263, which stands for the range's end.
    QTest::newRow("K") << 1 << 263 << 323 << false;
    QTest::newRow("F") << 2 << 14 << 122 << false;
    // The fallback takes the Celsius numbers but not the minus sign, although its lower limit is
    // -10.
    QTest::newRow("unknown unit") << 9 << -10 << 50 << false;
}

void ParamTextTest::ambientLimits()
{
    QFETCH(int, unit);
    QFETCH(int, min);
    QFETCH(int, max);
    QFETCH(bool, negative);
    const MeasureParamText::AmbientLimits limits = MeasureParamText::AmbientLimitsInUnit(unit);
    QCOMPARE(limits.nMin, min);
    QCOMPARE(limits.nMax, max);
    QCOMPARE(limits.bAllowNegative, negative);
    // Both ends come back to Celsius inside the range the live page takes.
    QVERIFY(MeasureParamLimits::IsAtmosphericTemp(MeasureParamText::AmbientEntryToCelsius(float(min), unit)));
    // The upper kelvin limit, 323, comes back as 49.85 C, just inside the 50 C end.
    QVERIFY(MeasureParamLimits::IsAtmosphericTemp(MeasureParamText::AmbientEntryToCelsius(float(max), unit)));
}

void ParamTextTest::ambientEntryToCelsius_data()
{
    QTest::addColumn<float>("entry");
    QTest::addColumn<int>("unit");
    QTest::addColumn<float>("celsius");

    QTest::newRow("C unchanged") << 25.0f << 0 << 25.0f;
    // 298 - 273.15 = 24.85, so whole kelvin need both decimals; one decimal would lose the exact
    // value.
    QTest::newRow("298 K keeps two decimals") << 298.0f << 1 << 24.85f;
    QTest::newRow("323 K") << 323.0f << 1 << 49.85f;
    QTest::newRow("264 K") << 264.0f << 1 << -9.15f;
    // Plain subtraction gives -10.15, below the range, so this one entry has to land on -10
    // exactly.
    QTest::newRow("263 K is the range's end") << 263.0f << 1 << -10.0f;
    QTest::newRow("77 F") << 77.0f << 2 << 25.0f;
    QTest::newRow("14 F") << 14.0f << 2 << -10.0f;
    QTest::newRow("70 F") << 70.0f << 2 << 21.11f;
    // 68 / 1.8 = 37.777..., so the second decimal is rounded, not cut to 37.77.
    QTest::newRow("100 F") << 100.0f << 2 << 37.78f;
}

void ParamTextTest::ambientEntryToCelsius()
{
    QFETCH(float, entry);
    QFETCH(int, unit);
    QFETCH(float, celsius);
    // QCOMPARE on floats allows a relative difference of about one in 100000, far finer than the
    // second decimal tested here.
    QCOMPARE(MeasureParamText::AmbientEntryToCelsius(entry, unit), celsius);
}

void ParamTextTest::settingTexts_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<float>("value");
    QTest::addColumn<QString>("text");

    // The decimals given, or as many as the value in force takes.
    QTest::newRow("distance 2.5") << "distance" << 2.5f << "2.5";
    QTest::newRow("distance 2.56 a camera reported") << "distance" << 2.56f << "2.56";
    QTest::newRow("distance 5") << "distance" << 5.0f << "5.0";
    QTest::newRow("ambient -5.7") << "ambient" << -5.7f << "-5.7";
    QTest::newRow("ambient 24.85") << "ambient" << 24.85f << "24.85";
    QTest::newRow("ambient 21.11") << "ambient" << 21.11f << "21.11";
    // Two decimals are the minimum for emissivity, as the 1.00 row shows, but a third is kept when
    // the value needs it.
    QTest::newRow("emissivity 0.955 a camera reported") << "emissivity" << 0.955f << "0.955";
    QTest::newRow("emissivity 0.85") << "emissivity" << 0.85f << "0.85";
    QTest::newRow("emissivity 1") << "emissivity" << 1.0f << "1.00";
    // The row text drops an empty decimal, unlike the setting text, which gives 5.0 for 5.
    QTest::newRow("distance row 25") << "row" << 25.0f << "25m";
    QTest::newRow("distance row 0.3") << "row" << 0.3f << "0.3m";
    QTest::newRow("distance entry 2.5") << "entry" << 2.5f << "2.5";
}

void ParamTextTest::settingTexts()
{
    QFETCH(QString, kind);
    QFETCH(float, value);
    QFETCH(QString, text);
    QString sText;
    // Only the "entry" rows are meant to reach the last branch, but a misspelt kind would land
    // there as well.
    if (kind == "distance")
        sText = MeasureParamText::DistanceSetting(value);
    else if (kind == "ambient")
        sText = MeasureParamText::AtmosphericTempSetting(value);
    else if (kind == "emissivity")
        sText = MeasureParamText::EmissivitySetting(value);
    else if (kind == "row")
        sText = MeasureParamText::DistanceRowText(value);
    else
        sText = MeasureParamText::DistanceText(value);
    QCOMPARE(sText, text);
}

void ParamTextTest::presetTable()
{
    const EmissivityPresetTable table = MakeEmissivityPresetTable();
    QCOMPARE(table.keys(), (QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}));
    QCOMPARE(table.value(3), qMakePair(QString("水泥混凝土"), 0.95f));
    QCOMPARE(table.value(7), qMakePair(QString("木材"), 0.85f));
    QCOMPARE(table.value(14), qMakePair(QString("水"), 0.96f));
    // A failed QVERIFY returns from the test, so the result is not dereferenced on the next line
    // when the id is not found.
    QVERIFY(EmissivityPresets::Find(7));
    QCOMPARE(EmissivityPresets::Find(7)->fEmissivity, 0.85f);
    // 15 and -1 are the nearest ids on either side of the table's 0 to 14.
    QVERIFY(!EmissivityPresets::Find(15));
    QVERIFY(!EmissivityPresets::Find(-1));
}

// The settings file read as text: the same keys and values as Qt's own reader finds, serialised data found
// without being decoded, the forms each kind of key accepts, the checked reads with their defaults, and the
// keeping aside of a file that cannot be read.
#include "AppLog.h"
#include "AppSettings.h"
#include "CheckedSettings.h"
#include "PublicDefsData.h"
#include "SettingsFileRewrite.h"
#include "SettingsFileText.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <optional>

Q_DECLARE_METATYPE(std::optional<float>)
Q_DECLARE_METATYPE(std::optional<int>)

namespace {

// The file: a value that Qt's reader decodes as a list of about 943 million entries.
const QByteArray kCraftedFile =
    QByteArrayLiteral("[measure]\natmospherictemp=@Variant(\\0\\0\\0\\t87\\x41\\xc8\\0\\0)\n");

// Every test works in an application directory of its own.
struct AppDirFixture {
    QTemporaryDir dir;
    AppDirFixture()
    {
        AppSettings::SetApplicationDirectory(dir.path());
        QDir().mkpath(dir.path() + "/config");
    }
    ~AppDirFixture() { AppSettings::SetApplicationDirectory(QString()); }
    void Write(const QByteArray& bytes) const
    {
        QFile file(AppSettings::SettingsFilePath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QByteArray Read() const { return ReadAll(AppSettings::SettingsFilePath()); }
    static QByteArray ReadAll(const QString& sPath)
    {
        QFile file(sPath);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

// Qt's own reading of the file, key by key (only for files that hold no serialised data).
QMap<QString, QVariant> QtReading(const QString& sPath, bool* pbFormatError = nullptr)
{
    QSettings settings(sPath, QSettings::IniFormat);
    settings.setIniCodec("UTF-8");
    QMap<QString, QVariant> values;
    for (const QString& sKey : settings.allKeys())
        values.insert(sKey, settings.value(sKey));
    if (pbFormatError)
        *pbFormatError = settings.status() == QSettings::FormatError;
    return values;
}

} // namespace

class TestSettingsFile : public QObject
{
    Q_OBJECT

private slots:
    void readsAsQtDoes_data();
    void readsAsQtDoes();
    void keysQtWritesBack_data();
    void keysQtWritesBack();
    void serialisedDataFoundNotDecoded_data();
    void serialisedDataFoundNotDecoded();
    void numberForms_data();
    void numberForms();
    void valuesWrittenAsText();
    void checkedReads_data();
    void checkedReads();
    void unreadableFileKeptAndWrittenAnew_data();
    void unreadableFileKeptAndWrittenAnew();
    void fileWrittenAnewWhereItIs_data();
    void fileWrittenAnewWhereItIs();
    void settingsLinkWrittenAtItsTarget_data();
    void settingsLinkWrittenAtItsTarget();
    void writtenBesideThemselves();
    void pathThatIsNoPlainFileLeftAsItIs_data();
    void pathThatIsNoPlainFileLeftAsItIs();
    void arrayWrittenAnewWithItsCount_data();
    void arrayWrittenAnewWithItsCount();
    void junkKeysByTheThousandSetAside_data();
    void junkKeysByTheThousandSetAside();
    void fileFarLargerThanAnySettingsLeftUnread();
};

void TestSettingsFile::readsAsQtDoes_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("plain") << QByteArray("[software]\nlanguage=3\nserveraddress=https://a.example.test/x?y=1\n");
    QTest::newRow("blanks around key and value") << QByteArray("[measure]\n  distance \t=  0.5  \nx= a b \n");
    QTest::newRow("quotes keep blanks and commas") << QByteArray("[s]\na=\" x, y \"\nb=\"q\" tail  \n");
    QTest::newRow("list") << QByteArray("[s]\na=1, 2 ,3\nb=,\nc=\"x\",y\n");
    QTest::newRow("escapes") << QByteArray("[s]\na=\\t\\x41\\101\\\"\\\\\\q\nb=x\\x4142\nc=\\0end\nd=a \\x20\n");
    QTest::newRow("escape at the end") << QByteArray("[s]\na=abc  \\x\nb=abc  \\\nc=x\\x4");
    QTest::newRow("comments") << QByteArray("; first\n[s]\na=1 ; said\n;b=2\nc=\"3;4\"\n");
    QTest::newRow("line continued") << QByteArray("[s]\na=one\\\ntwo\nb=\"x\ny\"\n");
    QTest::newRow("CRLF and CR") << QByteArray("[s]\r\na=1\r\nb=2\rc=3\n\r\n");
    QTest::newRow("escaped key and section") << QByteArray("[g%20h]\nk%41y=1\nsub\\leaf=2\n%U00e9t%E9=3\nbad%zz=4\n");
    QTest::newRow("general section") << QByteArray("top=1\n[General]\nmore=2\n[%General]\nnamed=3\n");
    QTest::newRow("section twice, key twice") << QByteArray("[s]\na=1\n[t]\nb=2\n[s]\na=3\n");
    QTest::newRow("section never closed") << QByteArray("[software\nlanguage=3\n");
    QTest::newRow("line that is no key") << QByteArray("[s]\njust words\na=1\n");
    QTest::newRow("line that is no key before any section") << QByteArray("words\n[s]\na=1\n");
    QTest::newRow("section closed later in the file") << QByteArray("[x\n[y]\na=1\n");
    QTest::newRow("section with text after it") << QByteArray("[s] ; c\n[t]x]\na=1\n");
    QTest::newRow("quote never closed") << QByteArray("[s]\n\"x=1\n");
    QTest::newRow("UTF-8 text") << QByteArray("[s]\na=Grüße 温度\nb=\xff\xfe\n");
    QTest::newRow("at sign") << QByteArray("[s]\na=@@text\nb=x@y\n");
    QTest::newRow("UTF-8 mark") << QByteArray("\xEF\xBB\xBF[s]\na=1\n");
    QTest::newRow("equals in quotes") << QByteArray("[s]\n\"a=b\"=c\nd=\"e=f\"\n");
    QTest::newRow("array") << QByteArray("[documentpath]\n1\\dir=/home/a\n2\\dir=/home/b, c\nsize=2\n");
}

void TestSettingsFile::readsAsQtDoes()
{
    QFETCH(QByteArray, text);
    AppDirFixture app;
    app.Write(text);
    bool bFormatError = false;
    const QMap<QString, QVariant> qt = QtReading(AppSettings::SettingsFilePath(), &bFormatError);
    const SettingsFileText ours = SettingsFileText::Parse(text);
    // Qt's reader takes the mark that starts a UTF-8 file for a line of its own that is no key, and says so
    // (while it reads every key): no fault of the file.
    if (!text.startsWith("\xEF\xBB\xBF"))
        QCOMPARE(ours.HasFormatError(), bFormatError);


    QStringList ourKeys;
    for (const SettingsFileText::Entry& entry : ours.Entries())
        ourKeys.append(entry.sKey);
    ourKeys.sort();
    QCOMPARE(ourKeys, qt.keys());
    for (auto it = qt.cbegin(); it != qt.cend(); ++it) {
        const SettingsFileText::Entry* pEntry = ours.Find(it.key());
        QVERIFY2(pEntry, qPrintable(it.key()));
        if (it.value().userType() == QMetaType::QStringList) {
            QVERIFY2(pEntry->bIsList, qPrintable(it.key()));
            QCOMPARE(pEntry->parts, it.value().toStringList());
        } else {
            QCOMPARE(ours.Text(it.key()), std::optional<QString>(it.value().toString()));
        }
    }
}

void TestSettingsFile::keysQtWritesBack_data()
{
    QTest::addColumn<QByteArray>("text"); // a file of one key
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("bReadsBack");
    QTest::newRow("plain") << QByteArray("[s]\nkey=1\n") << "s/key" << true;
    QTest::newRow("top level") << QByteArray("key=1\n") << "key" << true;
    QTest::newRow("escaped letters") << QByteArray("[g%20h]\nk%41y\\x%U00e9=1\n") << "g h/kAy/x\u00e9" << true;
    QTest::newRow("slashes inside") << QByteArray("[s]\na//b=1\n") << "s/a//b" << true;
    QTest::newRow("two slashes at the end") << QByteArray("[s]\na//=1\n") << "s/a//" << true;
    QTest::newRow("nothing after the section") << QByteArray("[s]\n=1\n") << "s/" << true;
    QTest::newRow("general section by another name") << QByteArray("[%General]\nx=1\n") << "General/x" << true;
    // The seed of the fuzz run that found it: Qt writes "\\=/" under [General], which no reader reads.
    QTest::newRow("top-level //") << QByteArray("//=/") << "//" << false;
    QTest::newRow("one slash at the end") << QByteArray("[s]\na/=1\n") << "s/a/" << false;
    QTest::newRow("three slashes at the end") << QByteArray("[s]\na///=1\n") << "s/a///" << false;
    QTest::newRow("slash first") << QByteArray("/a=1\n") << "/a" << false;
    QTest::newRow("general section in small letters") << QByteArray("[%general]\nx=1\n") << "general/x" << false;
}

void TestSettingsFile::keysQtWritesBack()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, key);
    QFETCH(bool, bReadsBack);
    const SettingsFileText before = SettingsFileText::Parse(text);
    QCOMPARE(before.Entries().size(), 1);
    QCOMPARE(before.Entries().first().sKey, key);
    QCOMPARE(SettingsFileRewrite::KeyReadsBack(key), bReadsBack);

    // Qt's writer, given the file to add a key: the file it leaves holds the key again exactly when it reads back.
    AppDirFixture app;
    app.Write(text);
    {
        QSettings settings(AppSettings::SettingsFilePath(), QSettings::IniFormat);
        settings.setValue("added/key", 1);
    }
    const SettingsFileText after = SettingsFileText::Parse(app.Read());
    QCOMPARE(!after.HasFormatError() && after.Find(key), bReadsBack);
}

void TestSettingsFile::serialisedDataFoundNotDecoded_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("bSerialised");
    QTest::newRow("the crafted list") << kCraftedFile << true;
    QTest::newRow("in quotes") << QByteArray("[m]\nx=\"@Variant(\\0\\0\\0\\t87\\x41\\xc8\\0\\0)\"\n") << true;
    QTest::newRow("the at sign escaped") << QByteArray("[m]\nx=\\x40Variant(\\0\\0\\0\\t87\\x41\\xc8\\0\\0)\n") << true;
    QTest::newRow("one element of a list")
        << QByteArray("[m]\nx=1, @Variant(\\0\\0\\0\\t87\\x41\\xc8\\0\\0)\n") << true;
    QTest::newRow("date and time") << QByteArray("[m]\nx=@DateTime(\\0\\0\\0\\t87\\x41\\xc8\\0\\0)\n") << true;
    QTest::newRow("written as text") << QByteArray("[m]\nx=@@Variant(\\0\\0\\0\\t)\n") << false;
    QTest::newRow("not closed") << QByteArray("[m]\nx=@Variant(\\0\\0\\0\\t\n") << false;
    QTest::newRow("a rectangle") << QByteArray("[m]\nx=@Rect(1 2 3 4)\n") << false;
}

void TestSettingsFile::serialisedDataFoundNotDecoded()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, bSerialised);
    const SettingsFileText file = SettingsFileText::Parse(text);
    QCOMPARE(file.Entries().size(), 1);
    QCOMPARE(SettingsFileText::HoldsSerialised(file.Entries().first()), bSerialised);
    // Never a number: only a float's own form is decoded.
    QCOMPARE(SettingsFileText::ToFloat(file.Entries().first().parts.last()), std::optional<float>());
}

void TestSettingsFile::numberForms_data()
{
    QTest::addColumn<QByteArray>("value"); // as it stands in the file
    QTest::addColumn<std::optional<float>>("floatRead");
    QTest::addColumn<std::optional<int>>("intRead");
    using F = std::optional<float>;
    using I = std::optional<int>;
    QTest::newRow("decimal text") << QByteArray("0.25") << F(0.25f) << I();
    QTest::newRow("whole number") << QByteArray("25") << F(25.0f) << I(25);
    QTest::newRow("negative") << QByteArray("-1") << F(-1.0f) << I(-1);
    QTest::newRow("not a number") << QByteArray("abc") << F() << I();
    QTest::newRow("empty") << QByteArray("") << F() << I();
    QTest::newRow("beyond int") << QByteArray("2147483648") << F(2147483648.0f) << I();
    // Qt's serialised float, as the defaults were written before: type 135, then the value's bytes.
    QTest::newRow("serialised float 0.3") << QByteArray("@Variant(\\0\\0\\0\\x87>\\x99\\x99\\x9a)") << F(0.3f) << I();
    QTest::newRow("serialised float 25") << QByteArray("@Variant(\\0\\0\\0\\x87\\x41\\xc8\\0\\0)") << F(25.0f) << I();
    QTest::newRow("serialised double 0.5") << QByteArray("@Variant(\\0\\0\\0\\x6?\\xe0\\0\\0\\0\\0\\0\\0)") << F(0.5f)
                                           << I();
    QTest::newRow("serialised float cut short") << QByteArray("@Variant(\\0\\0\\0\\x87\\x41\\xc8)") << F() << I();
    QTest::newRow("serialised float too long")
        << QByteArray("@Variant(\\0\\0\\0\\x87\\x41\\xc8\\0\\0\\0)") << F() << I();
    QTest::newRow("serialised int") << QByteArray("@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x5)") << F() << I();
}

void TestSettingsFile::numberForms()
{
    QFETCH(QByteArray, value);
    QFETCH(std::optional<float>, floatRead);
    QFETCH(std::optional<int>, intRead);
    const std::optional<QString> text = SettingsFileText::Parse("[m]\nx=" + value + "\n").Text("m/x");
    QVERIFY(text);
    QCOMPARE(SettingsFileText::ToFloat(*text), floatRead);
    QCOMPARE(SettingsFileText::ToInt(*text), intRead);

    // What the readers of the program make of it.
    AppDirFixture app;
    app.Write("[m]\nx=" + value + "\n");
    QCOMPARE(AppSettings::ReadFloat("m/x"), floatRead.value_or(0.0f));
    QCOMPARE(AppSettings::ReadInt("m/x"), intRead.value_or(0));
}

void TestSettingsFile::valuesWrittenAsText()
{
    AppDirFixture app;
    AppSettings::WriteAllDefaults();
    AppSettings::Write("measure/emissivity", 0.5f);
    AppSettings::Write("measure/atmospherictemp", 30.0);
    const QString sFile = QString::fromUtf8(app.Read());
    QVERIFY2(!sFile.contains('@'), qPrintable(sFile));
    for (const char* pszLine : {"distance=0.3\n", "emissivitycustom=0.98\n", "emissivity=0.5\n", "atmospherictemp=30\n",
                                "fusiondistance=10\n", "language=-1\n"})
        QVERIFY2(sFile.contains(pszLine), pszLine);
    // An earlier version's file, with the floats in Qt's serialised form, reads the same.
    app.Write("[measure]\ndistance=@Variant(\\0\\0\\0\\x87>\\x99\\x99\\x9a)\n");
    QCOMPARE(AppSettings::ReadFloat("measure/distance"), 0.3f);
    QCOMPARE(CheckedSettings::ReadFloat("measure/distance"), 0.3f);
}

void TestSettingsFile::checkedReads_data()
{
    QTest::addColumn<QString>("sKey");
    QTest::addColumn<QByteArray>("value"); // empty: the key is missing
    QTest::addColumn<QString>("sRead");
    QTest::addColumn<QString>("sLogged"); // the value as the log line shows it; empty: no line
    QTest::newRow("photo mode outside the table") << "device/photomode" << QByteArray("77") << "0" << "77";
    QTest::newRow("photo mode kept") << "device/photomode" << QByteArray("3") << "3" << "";
    QTest::newRow("photo mode negative") << "device/photomode" << QByteArray("-1") << "0" << "-1";
    QTest::newRow("fusion distance at the bottom of int")
        << "device/fusiondistance" << QByteArray("-2147483648") << "10" << "-2147483648";
    QTest::newRow("fusion distance beyond every slider")
        << "device/fusiondistance" << QByteArray::number(kFusionDistanceCount) << "10"
        << QString::number(kFusionDistanceCount);
    QTest::newRow("fusion distance kept") << "device/fusiondistance" << QByteArray("200") << "200" << "";
    // A position on the slider of a calibration whose disparities span 500: the camera checks it against its range.
    QTest::newRow("fusion distance of a wide range kept") << "device/fusiondistance" << QByteArray("481") << "481"
                                                          << "";
    QTest::newRow("fusion distance not a number") << "device/fusiondistance" << QByteArray("far") << "10" << "far";
    QTest::newRow("fusion distance a list") << "device/fusiondistance" << QByteArray("1,2") << "10" << "1, 2";
    QTest::newRow("fusion distance missing") << "device/fusiondistance" << QByteArray() << "10" << "(missing)";
    QTest::newRow("ambient serialised") << "measure/atmospherictemp"
                                        << QByteArray("@Variant(\\0\\0\\0\\x87\\x41\\xc8\\0\\0)") << "25" << "";
    QTest::newRow("ambient crafted") << "measure/atmospherictemp"
                                     << QByteArray("@Variant(\\0\\0\\0\\t87\\x41\\xc8\\0\\0)") << "25"
                                     << QString::fromUtf8("@Variant(\\x00\\x00\\x00\\x0987A\u00c8\\x00\\x00)");
    QTest::newRow("emissivity serialised out of range")
        << "measure/emissivity" << QByteArray("@Variant(\\0\\0\\0\\x87\\x41\\xc8\\0\\0)") << "0.98"
        << QString::fromUtf8("@Variant(\\x00\\x00\\x00\\x87A\u00c8\\x00\\x00)");
}

void TestSettingsFile::checkedReads()
{
    QFETCH(QString, sKey);
    QFETCH(QByteArray, value);
    QFETCH(QString, sRead);
    QFETCH(QString, sLogged);
    AppDirFixture app;
    const QStringList parts = sKey.split('/');
    app.Write("[" + parts[0].toLatin1() + "]\n" + (value.isNull() ? QByteArray() : parts[1].toLatin1() + "=" + value)
              + "\n");
    QVERIFY(AppLog::Setup(app.dir.path() + "/logs"));
    const QString sValue = CheckedSettings::IntKeys().contains(sKey)
                               ? QString::number(CheckedSettings::ReadInt(sKey))
                               : QString::number(CheckedSettings::ReadFloat(sKey));
    AppLog::Shutdown();
    QCOMPARE(sValue, sRead);
    const QString sLog = QString::fromUtf8(AppDirFixture::ReadAll(AppLog::LogFilePath(app.dir.path() + "/logs",
                                                                                      QDate::currentDate())));
    if (sLogged.isEmpty()) {
        QVERIFY2(!sLog.contains("is not valid"), qPrintable(sLog));
    } else {
        const QString sLine = QString("setting %1 = \"%2\" is not valid, %3 is used").arg(sKey, sLogged, sRead);
        QVERIFY2(sLog.contains(sLine), qPrintable(sLog));
    }
    // The file keeps the user's text.
    QCOMPARE(app.Read().contains(value), true);
}

void TestSettingsFile::unreadableFileKeptAndWrittenAnew_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("bUnreadable");
    QTest::addColumn<QStringList>("keptLines"); // lines the file holds afterwards
    const QByteArray other = "[software]\ntempunit=2\nserveraddress=\"https://a.test/x, y\"\n";
    QTest::newRow("the crafted file") << kCraftedFile << true << QStringList();
    QTest::newRow("crafted value beside others") << other + kCraftedFile + "[measure]\ndistance=1.5\n" << true
                                                 << QStringList{"tempunit=2", "serveraddress=\"https://a.test/x, y\"",
                                                                "distance=1.5"};
    QTest::newRow("serialised data in a key of no kind")
        << QByteArray("[newer]\nwhen=@DateTime(\\0\\0\\0\\x10\\0\\0\\0\\0)\nname=@@kept\n") << true
        << QStringList();
    // Only what the program reads and takes is written back; the rest stays in the copy.
    QTest::newRow("junk beside a value in force")
        << QByteArray("\x01\x02garbage\xff\xfe=junk\n[software]\ntempunit=2\nlanguage=abc\nfilesortorder=7\n"
                      "[[[\n=\n[other]\nkey=value\n[documentpath]\n1\\dir=/a\n1\\name=b\nsize=1\n")
        << true << QStringList{"tempunit=2", "1\\dir=/a", "size=1"};
    QTest::newRow("serialised int in a float key")
        << QByteArray("[measure]\ndistance=@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x5)\n") << true << QStringList();
    QTest::newRow("serialised float in a whole-number key")
        << QByteArray("[device]\nphotomode=@Variant(\\0\\0\\0\\x87\\x41\\xc8\\0\\0)\n") << true << QStringList();
    QTest::newRow("serialised floats of an earlier version, then a line that is no key")
        << QByteArray("[measure]\ndistance=@Variant(\\0\\0\\0\\x87>\\x99\\x99\\x9a)\nwords\n") << true
        << QStringList{"distance=0.3"};
    // Written back by Qt, the file would stop the next start.
    QTest::newRow("a key that Qt cannot write back")
        << QByteArray("//=/\n[software]\ntempunit=2\n") << true << QStringList{"tempunit=2"};
    QTest::newRow("serialised floats of an earlier version")
        << QByteArray("[measure]\ndistance=@Variant(\\0\\0\\0\\x87>\\x99\\x99\\x9a)\n") << false
        << QStringList{"distance=@Variant(\\0\\0\\0\\x87>\\x99\\x99\\x9a)"};
}

void TestSettingsFile::unreadableFileKeptAndWrittenAnew()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, bUnreadable);
    QFETCH(QStringList, keptLines);
    AppDirFixture app;
    app.Write(text);
    // The file in its place keeps the user's mode.
    constexpr QFile::Permissions kUsersMode = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup;
    QVERIFY(QFile::setPermissions(AppSettings::SettingsFilePath(), kUsersMode));
    const QDateTime when(QDate(2026, 1, 2), QTime(3, 4, 5));

    const AppSettings::UnreadableFile found = AppSettings::KeepUnreadableFile(when);
    constexpr QFile::Permissions kUserFlags = QFile::ReadUser | QFile::WriteUser | QFile::ExeUser;
    QCOMPARE(QFileInfo(AppSettings::SettingsFilePath()).permissions() & ~kUserFlags, kUsersMode);
    QCOMPARE(found.bFound, bUnreadable);
    const QString sText = QString::fromUtf8(app.Read());
    for (const QString& sLine : keptLines)
        QVERIFY2(sText.contains(sLine + "\n"), qPrintable(sText));
    if (!bUnreadable) {
        QCOMPARE(app.Read(), text);
        return;
    }
    QCOMPARE(found.sPath, AppSettings::SettingsFilePath());
    QCOMPARE(found.sKeptPath, AppSettings::SettingsFilePath() + ".unreadable-20260102-030405");
    QVERIFY(found.bKept && found.bRewritten);
    QCOMPARE(AppDirFixture::ReadAll(found.sKeptPath), text);
    QCOMPARE(found.LogText(), QString("settings file %1 cannot be read; it is kept as %2")
                                  .arg(found.sPath, found.sKeptPath));
    // Nothing is left that Qt's reader would decode, and the file now reads in full.
    QVERIFY2(!sText.contains("@Variant") && !sText.contains("@DateTime"), qPrintable(sText));
    QSettings settings(AppSettings::SettingsFilePath(), QSettings::IniFormat);
    QVERIFY2(settings.allKeys().size() == keptLines.size(), qPrintable(sText));
    QCOMPARE(settings.status(), QSettings::NoError);
    QVERIFY(!AppSettings::KeepUnreadableFile(when.addSecs(1)).bFound);

    // A copy that cannot be made is said so, and the file, the only one then, is left as it is and never given to
    // Qt: the program runs on what its own reader accepts.
    app.Write(text);
    QVERIFY(QFile::remove(found.sKeptPath));
    QVERIFY(QDir().mkpath(found.sKeptPath));
    const AppSettings::UnreadableFile again = AppSettings::KeepUnreadableFile(when);
    QVERIFY(again.bFound && !again.bKept && !again.bRewritten);
    QCOMPARE(again.LogText(),
             QString("settings file %1 cannot be read, and no copy could be kept at %2; it is left as it is")
                 .arg(found.sPath, found.sKeptPath));
    QCOMPARE(app.Read(), text);
    QVERIFY(!AppSettings::IsHandedToQt());
    AppSettings::AddMissingDefaults();
    AppSettings::Write("software/tempunit", 1);
    QCOMPARE(app.Read(), text);
}

void TestSettingsFile::fileWrittenAnewWhereItIs_data()
{
    QTest::addColumn<bool>("bLink"); // config.ini is a link to the user's file in another folder
    QTest::addColumn<int>("nMode");  // the user's file's mode
    QTest::addColumn<bool>("bRewritten");
    QTest::newRow("a plain file") << false << 0640 << true;
    QTest::newRow("a link to the user's file") << true << 0640 << true;
    // Made read-only by its owner: neither copied nor written.
    QTest::newRow("readable by group and others only") << false << 0044 << false;
    QTest::newRow("a link to a file its owner cannot write") << true << 0444 << false;
}

// A file that cannot be read is written anew in its place, or where a link of the user's at the name leads (beside
// the file there, never through the link); one its owner made read-only is left as it is, and the program runs on
// what it read.
void TestSettingsFile::fileWrittenAnewWhereItIs()
{
    QFETCH(bool, bLink);
    QFETCH(int, nMode);
    QFETCH(bool, bRewritten);
    AppDirFixture app;
    QTemporaryDir elsewhere;
    const QString sLink = AppSettings::SettingsFilePath();
    const QString sFile = bLink ? elsewhere.filePath("mine.ini") : sLink;
    if (bLink)
        QVERIFY(QFile::link(sFile, sLink));
    const QByteArray written = kCraftedFile + "[software]\ntempunit=2\n";
    {
        QFile file(sFile);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(written);
    }
    QCOMPARE(::chmod(QFile::encodeName(sFile).constData(), mode_t(nMode)), 0);

    const AppSettings::UnreadableFile found = AppSettings::KeepUnreadableFile(QDateTime::currentDateTime());
    QCOMPARE(found.bKept, bRewritten);
    QCOMPARE(found.bRewritten, bRewritten);
    QCOMPARE(found.bProtected, !bRewritten);
    QCOMPARE(QFileInfo(sLink).isSymLink(), bLink);
    if (bLink)
        QCOMPARE(QFileInfo(sLink).symLinkTarget(), sFile);
    const QString sText = QString::fromUtf8(AppDirFixture::ReadAll(sFile));
    if (bRewritten)
        QVERIFY2(sText.contains("tempunit=2\n") && !sText.contains("@Variant"), qPrintable(sText));
    else
        QCOMPARE(AppDirFixture::ReadAll(sFile), written);
    // Nothing is left beside either but the copy.
    const QStringList listBeside = bRewritten ? QStringList({"config.ini", QFileInfo(found.sKeptPath).fileName()})
                                              : QStringList({"config.ini"});
    QCOMPARE(QDir(QFileInfo(sLink).path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                                     QDir::NoDotAndDotDot),
             listBeside);
    QCOMPARE(QDir(QFileInfo(sFile).path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                                     QDir::NoDotAndDotDot)
                 .size(),
             bLink ? 1 : listBeside.size());
    // The user's mode stays.
    struct stat status {};
    QCOMPARE(::stat(QFile::encodeName(sFile).constData(), &status), 0);
    QCOMPARE(int(status.st_mode & 07777), nMode);
    if (bRewritten)
        QCOMPARE(AppDirFixture::ReadAll(found.sKeptPath), written);
    // Later writes are stored where the file was written, and nowhere when it was not.
    AppSettings::Write("software/tempunit", 1);
    QCOMPARE(AppDirFixture::ReadAll(sFile).contains("tempunit=1\n"), bRewritten);
    QCOMPARE(AppSettings::HasWriteFailed(), !bRewritten);
}

void TestSettingsFile::settingsLinkWrittenAtItsTarget_data()
{
    QTest::addColumn<QString>("sLinkTo");
    QTest::addColumn<bool>("bWritten");
    QTest::newRow("the user's file") << "file" << true;
    QTest::newRow("a link to the user's file") << "link to file" << true;
    QTest::newRow("nowhere") << "nowhere" << false;
    QTest::newRow("another user's file") << "their file" << false;
    QTest::newRow("the user's file in another user's folder") << "their folder" << false;
}

// A link at the settings file that leads to a plain file of the user's in a folder of the user's: the settings are
// written there, beside that file, never through the link, which stays as it is. A link anywhere else is refused.
void TestSettingsFile::settingsLinkWrittenAtItsTarget()
{
    QFETCH(QString, sLinkTo);
    QFETCH(bool, bWritten);
    constexpr uid_t kOtherUser = 65534;
    if ((sLinkTo == "their file" || sLinkTo == "their folder") && ::geteuid() != 0)
        QSKIP("only root can give a file to another user");
    AppDirFixture app;
    QTemporaryDir elsewhere;
    const QString sFolder = elsewhere.filePath("dotcfg");
    QVERIFY(QDir().mkpath(sFolder));
    const QString sFile = sFolder + "/config.ini";
    const QByteArray text = "[software]\ntempunit=0\n";
    {
        QFile file(sFile);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    QString sLinked = sFile;
    if (sLinkTo == "link to file") {
        sLinked = elsewhere.filePath("second link");
        QVERIFY(QFile::link(sFile, sLinked));
    } else if (sLinkTo == "nowhere") {
        sLinked = elsewhere.filePath("missing.ini");
    } else if (sLinkTo == "their file") {
        QCOMPARE(::chown(QFile::encodeName(sFile).constData(), kOtherUser, kOtherUser), 0);
    } else if (sLinkTo == "their folder") {
        QCOMPARE(::chown(QFile::encodeName(sFolder).constData(), kOtherUser, kOtherUser), 0);
    }
    const QString sLink = AppSettings::SettingsFilePath();
    QVERIFY(QFile::link(sLinked, sLink));

    AppSettings::Write("software/tempunit", 2);
    QCOMPARE(AppSettings::HasWriteFailed(), !bWritten);
    QCOMPARE(AppSettings::ReadInt("software/tempunit"), bWritten ? 2 : 0);
    QCOMPARE(AppDirFixture::ReadAll(sFile).contains("tempunit=2\n"), bWritten);
    QCOMPARE(QFileInfo(sLink).symLinkTarget(), sLinked);
    // Nothing is left beside the file or the link.
    QCOMPARE(QDir(sFolder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList({"config.ini"}));
    QCOMPARE(QDir(app.dir.path() + "/config")
                 .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
             QStringList({"config.ini"}));
    if (sLinkTo == "their folder")
        QCOMPARE(::chown(QFile::encodeName(sFolder).constData(), 0, 0), 0);
}

// The settings are written beside themselves: the system's temporary folder plays no part, and a write Qt says it
// could not make is never put in place.
void TestSettingsFile::writtenBesideThemselves()
{
    AppDirFixture app;
    // A temporary folder that no one can write into, root neither: a plain file.
    const QByteArray temporary = qgetenv("TMPDIR");
    const QString sNoFolder = app.dir.filePath("a file");
    {
        QFile file(sNoFolder);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    qputenv("TMPDIR", QFile::encodeName(sNoFolder));
    AppSettings::WriteAllDefaults();
    AppSettings::Write("software/tempunit", 2);
    qputenv("TMPDIR", temporary);
    QVERIFY(!AppSettings::HasWriteFailed());
    QCOMPARE(AppSettings::ReadInt("software/tempunit"), 2);
    QCOMPARE(AppSettings::ReadFloat("measure/emissivity"), 0.98f);

    // A first start whose every write of the file fails (the file may not grow past a few bytes): Qt says so, and
    // nothing is put in place, not even an empty file.
    QVERIFY(QFile::remove(AppSettings::SettingsFilePath()));
    AppSettings::SetApplicationDirectory(app.dir.path());
    struct rlimit limit {};
    QCOMPARE(::getrlimit(RLIMIT_FSIZE, &limit), 0);
    const struct rlimit small = {64, limit.rlim_max};
    const auto fnPrevious = std::signal(SIGXFSZ, SIG_IGN);
    QCOMPARE(::setrlimit(RLIMIT_FSIZE, &small), 0);
    AppSettings::WriteAllDefaults();
    QCOMPARE(::setrlimit(RLIMIT_FSIZE, &limit), 0);
    std::signal(SIGXFSZ, fnPrevious);
    QVERIFY(AppSettings::HasWriteFailed());
    QCOMPARE(QDir(app.dir.path() + "/config").entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList());
}

void TestSettingsFile::pathThatIsNoPlainFileLeftAsItIs_data()
{
    QTest::addColumn<QString>("sKind");
    // Opening it for reading would wait for a writer.
    QTest::newRow("a pipe") << "pipe";
    QTest::newRow("a socket") << "socket";
    // Reading it would never end.
    QTest::newRow("a link to a device") << "device";
}

void TestSettingsFile::pathThatIsNoPlainFileLeftAsItIs()
{
    QFETCH(QString, sKind);
    AppDirFixture app;
    const QString sPath = AppSettings::SettingsFilePath();
    const QByteArray path = QFile::encodeName(sPath);
    int nSocket = -1;
    if (sKind == "pipe") {
        QCOMPARE(::mkfifo(path.constData(), 0600), 0);
    } else if (sKind == "socket") {
        nSocket = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un addr{};
        addr.sun_family = AF_UNIX;
        QVERIFY(size_t(path.size()) < sizeof(addr.sun_path));
        std::strncpy(addr.sun_path, path.constData(), sizeof(addr.sun_path) - 1);
        QCOMPARE(::bind(nSocket, reinterpret_cast<const sockaddr*>(&addr), sizeof(addr)), 0);
    } else {
        QVERIFY(QFile::link("/dev/zero", sPath));
    }
    struct stat before {};
    QCOMPARE(::lstat(path.constData(), &before), 0);

    // As a folder in its place: the defaults are used, and nothing is written there.
    const AppSettings::UnreadableFile found = AppSettings::KeepUnreadableFile(QDateTime::currentDateTime());
    QVERIFY(found.bNoAccess && !found.bKept && !found.bRewritten);
    QCOMPARE(found.LogText(),
             QString("settings file %1 cannot be opened for reading; the defaults are used").arg(sPath));
    QVERIFY(!AppSettings::IsHandedToQt());
    AppSettings::AddMissingDefaults();
    AppSettings::Write("software/tempunit", 2);
    QCOMPARE(AppSettings::ReadInt("software/tempunit"), 0);
    QVERIFY(AppSettings::HasWriteFailed());
    struct stat after {};
    QCOMPARE(::lstat(path.constData(), &after), 0);
    QCOMPARE(after.st_ino, before.st_ino);
    QCOMPARE(after.st_mode, before.st_mode);
    const QDir::Filters kEverything = QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot;
    QCOMPARE(QDir(app.dir.path() + "/config").entryList(kEverything), QStringList{"config.ini"});
    if (nSocket >= 0)
        ::close(nSocket);
}

void TestSettingsFile::arrayWrittenAnewWithItsCount_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QStringList>("folders"); // the array's "dir" values afterwards
    QTest::addColumn<QStringList>("keptLines");
    const QByteArray list = "@Variant(\\0\\0\\0\\t\\0\\0\\0\\x1\\0\\0\\0\\n\\0)";
    QTest::newRow("middle element dropped")
        << QByteArray("[documentpath]\n1\\dir=/a\n2\\dir=" + list + "\n3\\dir=/c\nsize=3\n")
        << QStringList{"/a", "/c"} << QStringList{"2\\dir=/c", "size=2"};
    QTest::newRow("first element dropped")
        << QByteArray("[documentpath]\n1\\dir=" + list + "\n2\\dir=/b\nsize=2\n") << QStringList{"/b"}
        << QStringList{"1\\dir=/b", "size=1"};
    QTest::newRow("every element dropped")
        << QByteArray("[documentpath]\n1\\dir=" + list + "\nsize=1\n") << QStringList() << QStringList{"size=0"};
    QTest::newRow("an element keeps its other keys")
        << QByteArray("[documentpath]\n1\\dir=/a\n1\\name=" + list + "\n2\\dir=/b\nsize=2\n")
        << QStringList{"/a", "/b"} << QStringList{"1\\dir=/a", "2\\dir=/b", "size=2"};
    QTest::newRow("beyond the size, as it was")
        << QByteArray("[documentpath]\n1\\dir=" + list + "\n2\\dir=/b\n7\\dir=/g\nsize=2\n")
        << QStringList{"/b"} << QStringList{"1\\dir=/b", "size=1"};
}

void TestSettingsFile::arrayWrittenAnewWithItsCount()
{
    QFETCH(QByteArray, text);
    QFETCH(QStringList, folders);
    QFETCH(QStringList, keptLines);
    AppDirFixture app;
    app.Write(text);
    const AppSettings::UnreadableFile found = AppSettings::KeepUnreadableFile(QDateTime(QDate(2026, 1, 2), QTime()));
    QVERIFY(found.bFound && found.bRewritten);
    const QString sText = QString::fromUtf8(app.Read());
    for (const QString& sLine : keptLines)
        QVERIFY2(sText.contains(sLine + "\n"), qPrintable(sText));
    // Read by the program and by Qt: no element without its folder.
    QCOMPARE(AppSettings::ReadArray("documentpath", "dir"), folders);
    QSettings settings(AppSettings::SettingsFilePath(), QSettings::IniFormat);
    // The folders and their count, nothing the program does not read.
    QVERIFY2(settings.allKeys().size() == folders.size() + 1, qPrintable(sText));
    QStringList qtFolders;
    const int nSize = settings.beginReadArray("documentpath");
    for (int i = 0; i < nSize; ++i) {
        settings.setArrayIndex(i);
        qtFolders.append(settings.value("dir").toString());
    }
    QCOMPARE(qtFolders, folders);
}

namespace {

// Lines "k<n>=v<n>" of a section, as many as asked.
QByteArray JunkSection(const QByteArray& section, int nKeys)
{
    QByteArray bytes = "[" + section + "]\n";
    for (int n = 0; n < nKeys; ++n)
        bytes += "k" + QByteArray::number(n) + "=v" + QByteArray::number(n) + "\n";
    return bytes;
}

} // namespace

void TestSettingsFile::junkKeysByTheThousandSetAside_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("bSetAside");
    // The user's values, read by name, stand after the junk, as Qt's writer orders its sections.
    const QByteArray values = "[documentpath]\n1\\dir=/a\nsize=1\n[measure]\ndistance=1.5\n";
    const QByteArray software = "[software]\ntempunit=2\n";
    QTest::newRow("a newer version's keys") << values + JunkSection("newer", 50) + software << false;
    // The file holds 800,000 such keys (12.5 MB); the rule is the same for any number beyond the bound.
    QTest::newRow("junk keys by the thousand")
        << values + JunkSection("junk", 30000) + software + JunkSection("software", 30000) << true;
}

// A valid file of junk keys by the thousand is read by the program's own reader without holding them, never given to
// Qt's settings class (which holds and sorts every key at every write), kept aside as it was and written anew with
// the values in force; a few keys of a newer version stay as they are.
void TestSettingsFile::junkKeysByTheThousandSetAside()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, bSetAside);
    AppDirFixture app;
    app.Write(text);
    QCOMPARE(AppSettings::IsHandedToQt(), !bSetAside);
    // What a reading holds is bounded, whatever the file holds: the junk is counted, not kept.
    QVERIFY2(AppSettings::File()->Entries().size() <= 10000 + AppSettings::DefaultEntries().size() + 1,
             qPrintable(QString::number(AppSettings::File()->Entries().size())));
    QCOMPARE(CheckedSettings::ReadInt("software/tempunit"), 2);
    const QDateTime when(QDate(2026, 1, 2), QTime(3, 4, 5));

    const AppSettings::UnreadableFile found = AppSettings::KeepUnreadableFile(when);
    QCOMPARE(found.bFound, bSetAside);
    if (!bSetAside) {
        QCOMPARE(app.Read(), text);
        return;
    }
    QVERIFY(found.bKept && found.bRewritten && found.bValuesRead);
    QVERIFY(found.nUnkeptEntries > 0);
    QCOMPARE(AppDirFixture::ReadAll(found.sKeptPath), text);
    QCOMPARE(found.LogText(), QString("settings file %1 holds %2 keys beyond the 10000 unnamed ones read; it is kept "
                                      "as %3")
                                  .arg(found.sPath)
                                  .arg(found.nUnkeptEntries)
                                  .arg(found.sKeptPath));
    // The file written anew holds the values in force and nothing else; the next start finds it readable.
    QSettings settings(AppSettings::SettingsFilePath(), QSettings::IniFormat);
    QStringList keys = settings.allKeys();
    keys.sort();
    QCOMPARE(keys, QStringList({"documentpath/1/dir", "documentpath/size", "measure/distance", "software/tempunit"}));
    QVERIFY(AppSettings::IsHandedToQt());
    QVERIFY(!AppSettings::KeepUnreadableFile(when.addSecs(1)).bFound);
    QCOMPARE(AppSettings::ReadArray("documentpath", "dir"), QStringList{"/a"});
    QCOMPARE(CheckedSettings::ReadFloat("measure/distance"), 1.5f);
}

// A file larger than any settings file by far is not read at all (nor copied): the defaults are used, it stays as it
// is and is never written, and the log says why.
void TestSettingsFile::fileFarLargerThanAnySettingsLeftUnread()
{
    AppDirFixture app;
    QByteArray text = "[software]\ntempunit=2\n[junk]\n";
    text += QByteArray(17 * 1024 * 1024, 'x') + "=1\n";
    app.Write(text);
    const AppSettings::UnreadableFile found = AppSettings::KeepUnreadableFile(QDateTime::currentDateTime());
    QVERIFY(!found.bFound && found.bNoAccess && found.bTooLarge && !found.bValuesRead);
    QCOMPARE(found.LogText(), QString("settings file %1 is larger than %2 bytes and is not read; the defaults are used")
                                  .arg(found.sPath)
                                  .arg(16 * 1024 * 1024));
    QCOMPARE(CheckedSettings::ReadInt("software/tempunit"), 0);
    QVERIFY(!AppSettings::IsHandedToQt());
    AppSettings::Write("software/tempunit", 1);
    QVERIFY(AppSettings::HasWriteFailed());
    QCOMPARE(app.Read().size(), text.size());
    QCOMPARE(QDir(app.dir.path() + "/config").entryList(QDir::Files), QStringList{"config.ini"});
}

QTEST_GUILESS_MAIN(TestSettingsFile)
#include "tst_settingsfile.moc"

// libFuzzer target for the settings file read at start-up: any bytes as config.ini, put through what start-up does
// with it (the check for a file that cannot be read, the defaults added), then read as the program reads it.
// Nothing stops on it; where the file held only what Qt's reader decodes safely, the text reader and Qt's agree
// on every key and plain value; afterwards the file holds every key, reads in full and is not kept aside again,
// every checked value read back lies in its key's range, and a value that was readable and in range is kept.
#include "AppSettings.h"
#include "CheckedSettings.h"
#include "SettingsFileText.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <spdlog/spdlog.h>

#include <cstdint>
#include <cstdlib>
#include <optional>

namespace {

QTemporaryDir* g_pDir = nullptr;
const QDateTime kNow(QDate(2026, 1, 2), QTime(3, 4, 5));

void Require(bool bCondition)
{
    if (!bCondition)
        std::abort();
}

void DropMessage(QtMsgType, const QMessageLogContext&, const QString&) {}

// Called only on a file that holds no serialised data but a float key's float: Qt reads each key as this reader
// does. Texts of Qt's other "@" forms are left out, as is a key that Qt's reader names otherwise.
void RequireSameReading(const SettingsFileText& text)
{
    QSettings settings(AppSettings::SettingsFilePath(), QSettings::IniFormat);
    settings.setIniCodec("UTF-8");
    const QStringList keys = settings.allKeys();
    for (const SettingsFileText::Entry& entry : text.Entries()) {
        // Qt lists a key with an empty part ("x//a" of "/a=" in [x]) as it stands, but reads it as the key without
        // that part ("x/a"), which another line may hold.
        const bool bNamedAsQtReadsIt = !entry.sKey.contains(QLatin1String("//")) && !entry.sKey.startsWith('/')
            && !entry.sKey.endsWith('/');
        if (!bNamedAsQtReadsIt || !keys.contains(entry.sKey))
            continue;
        const QVariant value = settings.value(entry.sKey);
        bool bAtForm = false;
        QStringList parts; // as Qt gives them: "@@" stands for "@"
        for (const QString& sPart : entry.parts) {
            const bool bEscapedAt = sPart.startsWith(QLatin1String("@@"));
            bAtForm = bAtForm || (sPart.startsWith('@') && !bEscapedAt);
            parts.append(bEscapedAt ? sPart.mid(1) : sPart);
        }
        if (bAtForm)
            continue;
        if (value.userType() == QMetaType::QStringList)
            Require(entry.bIsList && parts == value.toStringList());
        else if (value.userType() == QMetaType::QString)
            Require(text.Text(entry.sKey) == std::optional<QString>(value.toString()));
    }
}

// The checked values before start-up touched the file: readable and in range, or nothing.
struct CheckedValues {
    QMap<QString, int> ints;
    QMap<QString, float> floats;
};

CheckedValues AcceptedValues(const SettingsFileText& text)
{
    CheckedValues values;
    for (const QString& sKey : CheckedSettings::IntKeys()) {
        const std::optional<QString> sText = text.Text(sKey);
        const std::optional<int> nValue = sText ? SettingsFileText::ToInt(*sText) : std::nullopt;
        if (nValue && CheckedSettings::IsAcceptedInt(sKey, *nValue))
            values.ints.insert(sKey, *nValue);
    }
    for (const QString& sKey : CheckedSettings::FloatKeys()) {
        const std::optional<QString> sText = text.Text(sKey);
        const std::optional<float> fValue = sText ? SettingsFileText::ToFloat(*sText) : std::nullopt;
        if (fValue && CheckedSettings::IsAcceptedFloat(sKey, *fValue))
            values.floats.insert(sKey, *fValue);
    }
    return values;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* pArgc, char*** pArgv)
{
    qInstallMessageHandler(DropMessage);
    static QCoreApplication* application = new QCoreApplication(*pArgc, *pArgv);
    Q_UNUSED(application);
    spdlog::set_level(spdlog::level::off);
    // In memory where the system has it, unless a temporary folder is named: every settings write ends with a flush
    // to the disk, which would slow the run down to a few inputs a second.
    const bool bInMemory = !qEnvironmentVariableIsSet("TMPDIR") && QDir("/dev/shm").exists();
    g_pDir = new QTemporaryDir((bInMemory ? QStringLiteral("/dev/shm") : QDir::tempPath())
                               + QStringLiteral("/settingsfile_fuzz-XXXXXX"));
    Require(g_pDir->isValid() && QDir().mkpath(g_pDir->filePath("config")));
    // The run ends through exit(), which destroys no object made with new: the folder goes with the run.
    std::atexit([] {
        delete g_pDir;
        g_pDir = nullptr;
    });
    AppSettings::SetApplicationDirectory(g_pDir->path());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    if (nSize > 64 * 1024)
        return 0;
    const QByteArray bytes(reinterpret_cast<const char*>(pData), static_cast<int>(nSize));
    const QString sPath = AppSettings::SettingsFilePath();
    const QString sKept = sPath + ".unreadable-" + kNow.toString("yyyyMMdd-HHmmss");
    QFile::remove(sKept);
    {
        QFile file(sPath);
        Require(file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size());
    }
    const SettingsFileText before = SettingsFileText::Parse(bytes);
    const CheckedValues accepted = AcceptedValues(before);

    // Start-up: whatever the bytes, the file is kept aside or left to Qt, and the defaults are added.
    const AppSettings::UnreadableFile found = AppSettings::KeepUnreadableFile(kNow);
    if (!found.bFound)
        RequireSameReading(before);
    else
        Require(found.bKept && found.bRewritten && QFile(sKept).size() == bytes.size());
    AppSettings::AddMissingDefaults();

    // The file now holds every key, reads in full and stays where it is at the next start.
    const SettingsFileText after = SettingsFileText::Read(sPath);
    for (const AppSettings::DefaultEntry& entry : AppSettings::DefaultEntries())
        Require(after.Find(entry.sKey) != nullptr);
    QFile::remove(sKept);
    Require(!AppSettings::KeepUnreadableFile(kNow).bFound);

    // Every checked read lies in its key's range; what was readable and in range before is read unchanged.
    for (const QString& sKey : CheckedSettings::IntKeys()) {
        const int nValue = CheckedSettings::ReadInt(sKey);
        Require(CheckedSettings::IsAcceptedInt(sKey, nValue));
        if (accepted.ints.contains(sKey))
            Require(nValue == accepted.ints.value(sKey));
    }
    for (const QString& sKey : CheckedSettings::FloatKeys()) {
        const float fValue = CheckedSettings::ReadFloat(sKey);
        Require(CheckedSettings::IsAcceptedFloat(sKey, fValue));
        if (accepted.floats.contains(sKey))
            Require(fValue == accepted.floats.value(sKey));
    }
    return 0;
}

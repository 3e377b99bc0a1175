#include "AppSettings.h"

#include "SettingsFileText.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

namespace AppSettings {

namespace {

QString g_sApplicationDirectory;

// The shortest decimal text that reads back as the same float.
QString FloatText(float fValue)
{
    constexpr int kMaxDigits = 9;
    for (int nDigits = 1; nDigits < kMaxDigits; ++nDigits) {
        const QString sText = QString::number(fValue, 'g', nDigits);
        if (sText.toFloat() == fValue)
            return sText;
    }
    return QString::number(fValue, 'g', kMaxDigits);
}

bool IsFloatKey(const QString& sKey) { return DefaultValue(sKey).userType() == QMetaType::Float; }

// The one serialised form that is read: a float key's float, as earlier versions wrote the defaults.
bool IsReadableForm(const SettingsFileText::Entry& entry)
{
    if (!SettingsFileText::HoldsSerialised(entry))
        return true;
    return !entry.bIsList && IsFloatKey(entry.sKey) && SettingsFileText::ToFloat(entry.parts.first());
}

bool HoldsOnlyReadableForms(const SettingsFileText& text)
{
    for (const SettingsFileText::Entry& entry : text.Entries()) {
        if (!IsReadableForm(entry))
            return false;
    }
    return true;
}

// The entries that can be read, written as plain text into a new file in place of the old one.
void RewriteReadable(const QString& sPath, const SettingsFileText& text)
{
    QFile::remove(sPath);
    auto settings = Open();
    const auto plain = [](const QString& sPart) {
        return sPart.startsWith(QLatin1String("@@")) ? sPart.mid(1) : sPart;
    };
    for (const SettingsFileText::Entry& entry : text.Entries()) {
        if (!IsReadableForm(entry))
            continue;
        if (entry.bIsList) {
            QStringList parts;
            for (const QString& sPart : entry.parts)
                parts.append(plain(sPart));
            settings->setValue(entry.sKey, parts);
        } else if (SettingsFileText::IsSerialised(entry.parts.first())) {
            settings->setValue(entry.sKey, PlainValue(*SettingsFileText::ToFloat(entry.parts.first())));
        } else {
            settings->setValue(entry.sKey, plain(entry.parts.first()));
        }
    }
}

} // namespace

QString ApplicationDirectory()
{
    if (!g_sApplicationDirectory.isEmpty())
        return g_sApplicationDirectory;
    return QCoreApplication::applicationDirPath();
}

void SetApplicationDirectory(const QString& sDir) { g_sApplicationDirectory = sDir; }

QString SettingsFilePath() { return ApplicationDirectory() + "/config/config.ini"; }

QVariant PlainValue(const QVariant& value)
{
    if (value.userType() == QMetaType::Float)
        return FloatText(value.toFloat());
    if (value.userType() == QMetaType::Double)
        return value.toString();
    return value;
}

std::unique_ptr<QSettings> Open()
{
    auto settings = std::make_unique<QSettings>(SettingsFilePath(), QSettings::IniFormat);
    settings->setIniCodec("UTF-8");
    return settings;
}

int ReadInt(const QString& sKey)
{
    const std::optional<QString> text = SettingsFileText::Read(SettingsFilePath()).Text(sKey);
    return text ? SettingsFileText::ToInt(*text).value_or(0) : 0;
}

float ReadFloat(const QString& sKey)
{
    const std::optional<QString> text = SettingsFileText::Read(SettingsFilePath()).Text(sKey);
    return text ? SettingsFileText::ToFloat(*text).value_or(0.0f) : 0.0f;
}

QString ReadString(const QString& sKey)
{
    return SettingsFileText::Read(SettingsFilePath()).Text(sKey).value_or(QString());
}

void Write(const QString& sKey, const QVariant& value) { Open()->setValue(sKey, PlainValue(value)); }

QList<DefaultEntry> DefaultEntries()
{
    return {
        {"software/language", -1},
        {"software/tempunit", 0},
        {"software/filesorttype", 0},
        {"software/filesortorder", 0},
        {"software/colorizetype", 0},
        // Supplied by the operator of the update service; empty until then.
        {kServerAddressKey, QString()},
        {"software/sdklog", 0},
        {"software/sdklogpath", ApplicationDirectory() + "/logs"},
        {kPhotoModeKey, 0},
        {kFusionDistanceKey, 10},
        // Float-typed: they are read as numbers, and written as decimal text.
        {"measure/distance", QVariant::fromValue(0.3f)},
        {"measure/atmospherictemp", QVariant::fromValue(25.0f)},
        {"measure/emissivity", QVariant::fromValue(0.98f)},
        {"measure/emissivityid", 0},
        {"measure/emissivitycustom", QVariant::fromValue(0.98f)},
    };
}

QVariant DefaultValue(const QString& sKey)
{
    for (const DefaultEntry& entry : DefaultEntries()) {
        if (entry.sKey == sKey)
            return entry.defaultValue;
    }
    return {};
}

void WriteAllDefaults()
{
    auto settings = Open();
    for (const DefaultEntry& entry : DefaultEntries())
        settings->setValue(entry.sKey, PlainValue(entry.defaultValue));
}

void AddMissingDefaults()
{
    auto settings = Open();
    for (const DefaultEntry& entry : DefaultEntries()) {
        if (!settings->contains(entry.sKey))
            settings->setValue(entry.sKey, PlainValue(entry.defaultValue));
    }
}

QString UnreadableFile::LogText() const
{
    if (!bKept)
        return QString("settings file %1 cannot be read, and no copy could be kept at %2").arg(sPath, sKeptPath);
    return QString("settings file %1 cannot be read; it is kept as %2").arg(sPath, sKeptPath);
}

UnreadableFile KeepUnreadableFile(const QDateTime& now)
{
    UnreadableFile result;
    result.sPath = SettingsFilePath();
    if (!QFileInfo(result.sPath).isFile())
        return result;
    const SettingsFileText text = SettingsFileText::Read(result.sPath);
    if (HoldsOnlyReadableForms(text)) {
        // Nothing in it that Qt's reader would decode: it may parse the file and tell whether it all made sense.
        // Sections are parsed as their keys are first read: all of them are read before the status is asked.
        auto settings = Open();
        (void)settings->allKeys();
        if (settings->status() != QSettings::FormatError)
            return result;
    }
    result.bFound = true;
    result.sKeptPath = result.sPath + ".unreadable-" + now.toString("yyyyMMdd-HHmmss");
    result.bKept = QFile::copy(result.sPath, result.sKeptPath);
    // Written anew even without a copy: left as it is, the file would stop every later reader.
    RewriteReadable(result.sPath, text);
    return result;
}

} // namespace AppSettings

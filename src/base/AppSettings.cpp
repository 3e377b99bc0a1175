#include "AppSettings.h"

#include "AppLog.h"
#include "CheckedSettings.h"
#include "FileWriter.h"
#include "PlainFileReader.h"
#include "SettingsFileRewrite.h"
#include "SettingsFileWrite.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QDir>
#include <QSet>
#include <QSettings>

#include <algorithm>
#include <functional>
#include <optional>
#include <utility>

namespace AppSettings {

namespace {

QString g_sApplicationDirectory;

// The largest settings file that is read: the program's own, with every key and thousands of media folders, stays
// within a few hundred kilobytes. A larger one is neither read nor copied: the defaults are used, and it stays as it
// is.
constexpr qint64 kMaxFileSize = 16 * 1024 * 1024;
// Of the keys that the program does not read by name (the media folders' elements, a newer version's keys, junk),
// the most that a reading keeps. A file with more is not given to Qt's settings class, whose reader holds every key
// of the file at every write, and start-up writes it anew without them.
constexpr int kMaxOtherEntries = 10000;

// Opens the settings file for reading when a plain file stands at its name; nothing else there is waited on.
bool IsOpenForReading(QFile& file)
{
    return PlainFileReader::Open(file) == PlainFileReader::Refusal::None;
}

// The file as read, for the path it was read from.
struct FileReading {
    QString sPath;
    std::shared_ptr<const SettingsFileText> pText;
    bool bHandedToQt = true;
    bool bOpened = false;
    bool bTooLarge = false; // opened, but larger than kMaxFileSize: not read
};

QMutex g_readingMutex;
std::optional<FileReading> g_reading;
int g_nFileReads = 0;

// Writes are made in the GUI thread only.
WriteFailure g_eWriteFailure = WriteFailure::None;
std::function<void()> g_fnTellWriteFailure;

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

// An entry that Qt may be given: its key reads back as itself once Qt writes the file, and its value holds no
// serialised form but the one that is read, a float key's float, as earlier versions wrote the defaults.
bool IsReadableForm(const SettingsFileText::Entry& entry)
{
    if (!SettingsFileRewrite::KeyReadsBack(entry.sKey))
        return false;
    if (!SettingsFileText::HoldsSerialised(entry))
        return true;
    return !entry.bIsList && IsFloatKey(entry.sKey) && SettingsFileText::ToFloat(entry.parts.first());
}

bool HoldsOnlyReadableForms(const SettingsFileText& text)
{
    const auto isReadable = [](const SettingsFileText::Entry& entry) { return IsReadableForm(entry); };
    return std::all_of(text.Entries().cbegin(), text.Entries().cend(), isReadable) &&
           std::all_of(text.ReplacedSerialised().cbegin(), text.ReplacedSerialised().cend(), isReadable);
}

// Keys the program reads by name: those with a default, those the operator and the installation supply, and the
// count of the media folders. Every other key counts towards kMaxOtherEntries.
bool IsNamedKey(const QString& sKey)
{
    static const QSet<QString> keys = [] {
        QSet<QString> named;
        for (const DefaultEntry& entry : DefaultEntries())
            named.insert(entry.sKey);
        for (const char* pszKey : {kAppKeyKey, kAppSecretKey, kAltServerAddressKey, kAltAppKeyKey, kAltAppSecretKey,
                                   kVX320CDuoPasswordKey})
            named.insert(QLatin1String(pszKey));
        named.insert(QLatin1String(kDocumentPathArray) + QLatin1String("/size"));
        return named;
    }();
    return keys.contains(sKey);
}

FileReading ReadFile(const QString& sPath)
{
    FileReading reading{sPath, nullptr, true, false};
    QFile file(sPath);
    reading.bOpened = IsOpenForReading(file);
    const QByteArray bytes = reading.bOpened ? file.read(kMaxFileSize + 1) : QByteArray();
    reading.bTooLarge = bytes.size() > kMaxFileSize;
    if (reading.bOpened && !reading.bTooLarge) {
        const auto pText = std::make_shared<SettingsFileText>(
            SettingsFileText::Parse(bytes, {&IsNamedKey, kMaxOtherEntries}));
        reading.bHandedToQt =
            !pText->HasFormatError() && pText->UnkeptEntries() == 0 && HoldsOnlyReadableForms(*pText);
        reading.pText = pText;
    } else {
        // There, but not to be read (a folder, a pipe, no permission): what Qt would write there would lose it.
        reading.bHandedToQt = !QFileInfo::exists(sPath);
        reading.pText = std::make_shared<SettingsFileText>();
    }
    ++g_nFileReads;
    return reading;
}

FileReading CurrentReading()
{
    const QString sPath = SettingsFilePath();
    QMutexLocker lock(&g_readingMutex);
    if (!g_reading || g_reading->sPath != sPath)
        g_reading = ReadFile(sPath);
    return *g_reading;
}

// The next read reads the file again.
void ForgetReading()
{
    QMutexLocker lock(&g_readingMutex);
    g_reading.reset();
}

QString StatusText(QSettings::Status eStatus)
{
    return eStatus == QSettings::FormatError ? QStringLiteral("format error") : QStringLiteral("access error");
}

// A write that the file did not take: logged, and the first of the run told. sWhat names what was written.
void DropWrite(const QString& sWhat, const QString& sWhy, WriteFailure eFailure = WriteFailure::NotTaken)
{
    LOG_INFO(QString("%1 not stored: settings file %2 %3").arg(sWhat, SettingsFilePath(), sWhy));
    if (g_eWriteFailure != WriteFailure::None)
        return;
    g_eWriteFailure = eFailure;
    if (g_fnTellWriteFailure)
        std::exchange(g_fnTellWriteFailure, nullptr)();
}

// Runs the change on a settings object of its own and writes the file at once (SettingsFileWrite); the file is read
// again at the next read. Nothing is written to a file that is not handed to Qt, nor through or over a link that
// leads elsewhere than to a file of the user's, nor over a special file or a file its owner made read-only.
void Change(const QString& sWhat, const std::function<void(QSettings&)>& change)
{
    if (!IsHandedToQt()) {
        DropWrite(sWhat, QStringLiteral("cannot be read"));
        return;
    }
    QString sRefusal;
    const QString sPath = SettingsFileWrite::Target(SettingsFilePath(), &sRefusal);
    if (sPath.isEmpty()) {
        DropWrite(sWhat, QString("cannot be written (%1)").arg(sRefusal));
        return;
    }
    QByteArray bytes;
    QFile file(sPath);
    if (IsOpenForReading(file))
        bytes = file.readAll();
    file.close();
    QDir().mkpath(QFileInfo(sPath).absolutePath());
    const SettingsFileWrite::Outcome outcome = SettingsFileWrite::Write(sPath, bytes, change);
    ForgetReading();
    switch (outcome.eKind) {
    case SettingsFileWrite::Outcome::Kind::Written:
        // Qt writes the change even where its reading of the file met a format error; that status is told as
        // before, once what it wrote is in place.
        if (outcome.eQtStatus != QSettings::NoError)
            DropWrite(sWhat, QString("cannot be written (%1)").arg(StatusText(outcome.eQtStatus)));
        break;
    case SettingsFileWrite::Outcome::Kind::Refused:
        DropWrite(sWhat, QString("cannot be written (%1)").arg(outcome.sError));
        break;
    case SettingsFileWrite::Outcome::Kind::Protected:
        DropWrite(sWhat, QString("cannot be written (%1)").arg(outcome.sError), WriteFailure::ReadOnly);
        break;
    case SettingsFileWrite::Outcome::Kind::NotPrepared:
    case SettingsFileWrite::Outcome::Kind::QtFailed:
    case SettingsFileWrite::Outcome::Kind::NotPutInPlace:
        DropWrite(sWhat, QString("cannot be written (%1)").arg(StatusText(QSettings::AccessError)));
        break;
    }
}

// The text of a key as a text: nothing for a value in a serialised form.
std::optional<QString> PlainText(const QString& sKey)
{
    std::optional<QString> text = File()->Text(sKey);
    if (text && SettingsFileText::IsSerialised(*text))
        return std::nullopt;
    return text;
}

// Keys the program reads besides those with a default: the operator's and the installation's.
bool IsSuppliedKey(const QString& sKey)
{
    for (const char* pszKey : {kAppKeyKey, kAppSecretKey, kAltServerAddressKey, kAltAppKeyKey, kAltAppSecretKey,
                               kVX320CDuoPasswordKey}) {
        if (sKey == QLatin1String(pszKey))
            return true;
    }
    return false;
}

// An element of the media folders that is read: "documentpath/<n>/dir" with n from 1 to the array's size.
bool IsFolderElement(const QString& sKey, const SettingsFileText& text)
{
    const QString sPrefix = QLatin1String(kDocumentPathArray) + QLatin1Char('/');
    const QString sSuffix = QLatin1Char('/') + QLatin1String(kDocumentPathKey);
    if (!sKey.startsWith(sPrefix) || !sKey.endsWith(sSuffix))
        return false;
    bool bOk = false;
    const int nIndex = sKey.mid(sPrefix.size(), sKey.size() - sPrefix.size() - sSuffix.size()).toInt(&bOk);
    const std::optional<QString> size = text.Text(sPrefix + QLatin1String("size"));
    return bOk && nIndex >= 1 && size && nIndex <= SettingsFileText::ToInt(*size).value_or(0);
}

// A value the program reads and takes: a key it knows, holding a value of the key's kind that it accepts. Anything
// else of a file it cannot read is junk, kept in the copy set aside but never written back.
bool IsInForce(const SettingsFileText::Entry& entry, const SettingsFileText& text)
{
    if (entry.bIsList || !IsReadableForm(entry))
        return false;
    const QString& sText = entry.parts.first();
    if (entry.sKey == QLatin1String(kDocumentPathArray) + QLatin1String("/size"))
        return SettingsFileText::ToInt(sText).has_value();
    if (IsSuppliedKey(entry.sKey) || IsFolderElement(entry.sKey, text))
        return true;
    const QVariant defaultValue = DefaultValue(entry.sKey);
    switch (defaultValue.userType()) {
    case QMetaType::Int: {
        const std::optional<int> nValue = SettingsFileText::ToInt(sText);
        return nValue && CheckedSettings::IsAcceptedInt(entry.sKey, *nValue);
    }
    case QMetaType::Float: {
        const std::optional<float> fValue = SettingsFileText::ToFloat(sText);
        return fValue && CheckedSettings::IsAcceptedFloat(entry.sKey, *fValue);
    }
    case QMetaType::QString:
        return true;
    default:
        return false;
    }
}

// The entries in force, the floats of earlier versions as decimal text.
QList<SettingsFileText::Entry> EntriesInForce(const SettingsFileText& text)
{
    QList<SettingsFileText::Entry> entries = SettingsFileRewrite::KeptEntries(
        text, [&text](const SettingsFileText::Entry& entry) { return IsInForce(entry, text); });
    for (SettingsFileText::Entry& entry : entries) {
        if (!entry.bIsList && SettingsFileText::IsSerialised(entry.parts.first()))
            entry.parts.first() = FloatText(*SettingsFileText::ToFloat(entry.parts.first()));
    }
    return entries;
}

} // namespace

QString ApplicationDirectory()
{
    if (!g_sApplicationDirectory.isEmpty())
        return g_sApplicationDirectory;
    return QCoreApplication::applicationDirPath();
}

void SetApplicationDirectory(const QString& sDir)
{
    g_sApplicationDirectory = sDir;
    ForgetReading();
    g_eWriteFailure = WriteFailure::None;
}

QString SettingsFilePath() { return ApplicationDirectory() + "/config/config.ini"; }

std::shared_ptr<const SettingsFileText> File() { return CurrentReading().pText; }

int FileReadCount()
{
    QMutexLocker lock(&g_readingMutex);
    return g_nFileReads;
}

bool IsHandedToQt() { return CurrentReading().bHandedToQt; }

bool HasWriteFailed() { return g_eWriteFailure != WriteFailure::None; }

WriteFailure FirstWriteFailure() { return g_eWriteFailure; }

void OnFirstWriteFailure(std::function<void()> fnTell)
{
    g_fnTellWriteFailure = std::move(fnTell);
    if (HasWriteFailed() && g_fnTellWriteFailure)
        std::exchange(g_fnTellWriteFailure, nullptr)();
}

QVariant PlainValue(const QVariant& value)
{
    if (value.userType() == QMetaType::Float)
        return FloatText(value.toFloat());
    if (value.userType() == QMetaType::Double)
        return value.toString();
    return value;
}

int ReadInt(const QString& sKey)
{
    const std::optional<QString> text = File()->Text(sKey);
    return text ? SettingsFileText::ToInt(*text).value_or(0) : 0;
}

float ReadFloat(const QString& sKey)
{
    const std::optional<QString> text = File()->Text(sKey);
    return text ? SettingsFileText::ToFloat(*text).value_or(0.0f) : 0.0f;
}

QString ReadString(const QString& sKey) { return PlainText(sKey).value_or(QString()); }

QStringList ReadArray(const QString& sArray, const QString& sKey)
{
    const std::shared_ptr<const SettingsFileText> pText = File();
    const std::optional<QString> size = pText->Text(sArray + QLatin1String("/size"));
    // No more elements than the file has entries, whatever size it gives.
    const int nSize = qMin(size ? SettingsFileText::ToInt(*size).value_or(0) : 0, pText->Entries().size());
    QStringList values;
    for (int i = 1; i <= nSize; ++i)
        values.append(PlainText(QString("%1/%2/%3").arg(sArray).arg(i).arg(sKey)).value_or(QString()));
    return values;
}

void Write(const QString& sKey, const QVariant& value)
{
    Change("setting " + sKey, [&](QSettings& settings) { settings.setValue(sKey, PlainValue(value)); });
}

void WriteArray(const QString& sArray, const QString& sKey, const QStringList& values)
{
    Change("setting " + sArray, [&](QSettings& settings) {
        settings.remove(sArray);
        settings.beginWriteArray(sArray, values.size());
        for (int i = 0; i < values.size(); ++i) {
            settings.setArrayIndex(i);
            settings.setValue(sKey, values.at(i));
        }
        settings.endArray();
    });
}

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
        // Inside the application folder, wherever it is copied or moved (read as such at start, AppLog).
        {"software/sdklogpath", QStringLiteral("logs")},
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
    const QList<DefaultEntry> entries = DefaultEntries();
    Change(QString("defaults of %1 settings").arg(entries.size()), [&](QSettings& settings) {
        for (const DefaultEntry& entry : entries)
            settings.setValue(entry.sKey, PlainValue(entry.defaultValue));
    });
}

void AddMissingDefaults()
{
    const std::shared_ptr<const SettingsFileText> pText = File();
    QList<DefaultEntry> missing;
    for (const DefaultEntry& entry : DefaultEntries()) {
        if (!pText->Find(entry.sKey))
            missing.append(entry);
    }
    if (missing.isEmpty())
        return;
    Change(QString("defaults of %1 settings").arg(missing.size()), [&](QSettings& settings) {
        for (const DefaultEntry& entry : missing)
            settings.setValue(entry.sKey, PlainValue(entry.defaultValue));
    });
}

QString UnreadableFile::LogText() const
{
    if (bTooLarge)
        return QString("settings file %1 is larger than %2 bytes and is not read; the defaults are used")
            .arg(sPath)
            .arg(kMaxFileSize);
    if (bNoAccess)
        return QString("settings file %1 cannot be opened for reading; the defaults are used").arg(sPath);
    if (!bFound)
        return QString();
    if (bProtected)
        return QString("settings file %1 cannot be read and is read-only; it is left as it is").arg(sPath);
    if (!bKept)
        return QString("settings file %1 cannot be read, and no copy could be kept at %2; it is left as it is")
            .arg(sPath, sKeptPath);
    if (!bRewritten)
        return QString("settings file %1 cannot be read; it is kept as %2, but could not be written anew")
            .arg(sPath, sKeptPath);
    if (nUnkeptEntries > 0)
        return QString("settings file %1 holds %2 keys beyond the %3 unnamed ones read; it is kept as %4")
            .arg(sPath)
            .arg(nUnkeptEntries)
            .arg(kMaxOtherEntries)
            .arg(sKeptPath);
    return QString("settings file %1 cannot be read; it is kept as %2").arg(sPath, sKeptPath);
}

UnreadableFile KeepUnreadableFile(const QDateTime& now)
{
    UnreadableFile result;
    result.sPath = SettingsFilePath();
    ForgetReading();
    const FileReading reading = CurrentReading();
    result.bValuesRead = !EntriesInForce(*reading.pText).isEmpty();
    if (reading.bHandedToQt)
        return result;
    if (!reading.bOpened || reading.bTooLarge || !QFileInfo(result.sPath).isFile()) {
        result.bNoAccess = true;
        result.bTooLarge = reading.bTooLarge;
        return result;
    }
    result.bFound = true;
    result.nUnkeptEntries = reading.pText->UnkeptEntries();
    result.sKeptPath = result.sPath + ".unreadable-" + now.toString("yyyyMMdd-HHmmss");
    // Written where a link of the user's leads; a file its owner made read-only is left as it is, not even copied.
    const QString sTarget = SettingsFileWrite::Target(result.sPath);
    if (!sTarget.isEmpty() && FileWriter::IsProtected(sTarget)) {
        result.bProtected = true;
        return result;
    }
    QFile file(result.sPath);
    result.bKept = IsOpenForReading(file) &&
                   FileWriter::WriteNew(FileWriter::OnlyName(result.sKeptPath), file.readAll()) ==
                       FileWriter::Result::Written;
    // Without a copy the user's file is the only one: it stays, and Qt is never given it.
    if (!result.bKept)
        return result;
    result.bRewritten = !sTarget.isEmpty() && SettingsFileRewrite::Replace(sTarget, EntriesInForce(*File()));
    if (result.bRewritten)
        ForgetReading();
    return result;
}

} // namespace AppSettings

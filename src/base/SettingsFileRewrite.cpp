#include "SettingsFileRewrite.h"

#include <QFile>
#include <QHash>
#include <QMap>
#include <QSettings>

#include <cstdio>
#include <optional>

#include "SettingsFileWrite.h"

namespace SettingsFileRewrite {

namespace {

using Entry = SettingsFileText::Entry;

const QLatin1String kSizeKey("/size");

// An element key of an array: "name/<n>/rest" with n from 1 to the array's size.
struct ElementKey {
    QString sArray;
    int nIndex = 0;
    QString sRest;
};

std::optional<ElementKey> ParseElementKey(const QString& sKey, const QHash<QString, int>& arraySizes)
{
    for (int nSlash = sKey.indexOf(QLatin1Char('/')); nSlash > 0; nSlash = sKey.indexOf(QLatin1Char('/'), nSlash + 1)) {
        const auto size = arraySizes.constFind(sKey.left(nSlash));
        if (size == arraySizes.cend())
            continue;
        const int nIndexEnd = sKey.indexOf(QLatin1Char('/'), nSlash + 1);
        if (nIndexEnd == -1)
            return std::nullopt;
        bool bOk = false;
        const int nIndex = sKey.mid(nSlash + 1, nIndexEnd - nSlash - 1).toInt(&bOk);
        if (!bOk || nIndex < 1 || nIndex > *size)
            return std::nullopt;
        return ElementKey{sKey.left(nSlash), nIndex, sKey.mid(nIndexEnd + 1)};
    }
    return std::nullopt;
}

// The arrays of the file with the size it gives them.
QHash<QString, int> ArraySizes(const SettingsFileText& text)
{
    QHash<QString, int> sizes;
    for (const Entry& entry : text.Entries()) {
        if (!entry.sKey.endsWith(kSizeKey) || entry.bIsList)
            continue;
        const std::optional<int> nSize = SettingsFileText::ToInt(entry.parts.first());
        if (nSize && *nSize > 0)
            sizes.insert(entry.sKey.chopped(kSizeKey.size()), *nSize);
    }
    return sizes;
}

// "@@" is how a text that starts with "@" stands in the file.
QString PlainText(const QString& sPart)
{
    return sPart.startsWith(QLatin1String("@@")) ? sPart.mid(1) : sPart;
}

// A key or section name as Qt's writer escapes it: "/" as "\\", letters, digits, "_", "-" and "." as they are, every
// other character as "%XX" or "%UXXXX".
QByteArray EscapedKey(const QString& sKey)
{
    QByteArray escaped;
    for (const QChar c : sKey) {
        const ushort nCode = c.unicode();
        if (c == QLatin1Char('/'))
            escaped += '\\';
        else if (nCode < 0x80 && (c.isLetterOrNumber() || QStringLiteral("_-.").contains(c)))
            escaped += char(nCode);
        else if (nCode <= 0xFF)
            escaped += '%' + QByteArray::number(nCode, 16).toUpper().rightJustified(2, '0');
        else
            escaped += "%U" + QByteArray::number(nCode, 16).toUpper().rightJustified(4, '0');
    }
    return escaped;
}

// The section line and the key's line as Qt's writer writes them.
QByteArray WrittenLines(const QString& sKey)
{
    const int nSlash = sKey.indexOf(QLatin1Char('/'));
    const QByteArray section = nSlash == -1 ? QByteArray() : EscapedKey(sKey.left(nSlash));
    QByteArray header = "[" + section + "]";
    if (section.isEmpty())
        header = "[General]";
    else if (section.compare("general", Qt::CaseInsensitive) == 0)
        header = "[%General]";
    return header + "\n" + EscapedKey(nSlash == -1 ? sKey : sKey.mid(nSlash + 1)) + "=x\n";
}

} // namespace

bool KeyReadsBack(const QString& sKey)
{
    const SettingsFileText written = SettingsFileText::Parse(WrittenLines(sKey));
    return !written.HasFormatError() && written.Entries().size() == 1 && written.Entries().first().sKey == sKey;
}

QList<Entry> KeptEntries(const SettingsFileText& text, const std::function<bool(const Entry&)>& isKept)
{
    const QHash<QString, int> arraySizes = ArraySizes(text);
    // Each array's kept elements get the next number in the order of their old numbers.
    QHash<QString, QMap<int, int>> newIndexes;
    for (const Entry& entry : text.Entries()) {
        const std::optional<ElementKey> element = ParseElementKey(entry.sKey, arraySizes);
        if (element && isKept(entry))
            newIndexes[element->sArray].insert(element->nIndex, 0);
    }
    for (QMap<int, int>& indexes : newIndexes) {
        int nNext = 1;
        for (int& nNew : indexes)
            nNew = nNext++;
    }

    QList<Entry> kept;
    for (const Entry& entry : text.Entries()) {
        if (!isKept(entry))
            continue;
        Entry copy = entry;
        if (const std::optional<ElementKey> element = ParseElementKey(entry.sKey, arraySizes)) {
            copy.sKey = QString("%1/%2/%3").arg(element->sArray).arg(newIndexes[element->sArray][element->nIndex])
                            .arg(element->sRest);
        } else if (entry.sKey.endsWith(kSizeKey) && arraySizes.contains(entry.sKey.chopped(kSizeKey.size()))) {
            copy.parts = QStringList{QString::number(newIndexes.value(entry.sKey.chopped(kSizeKey.size())).size())};
        }
        kept.append(copy);
    }
    return kept;
}

bool Replace(const QString& sPath, const QList<Entry>& entries)
{
    // Qt's writer fills an empty file in a folder of the program's own (it would follow a link at the name, and
    // merge what a file of a fixed name left behind by an earlier attempt still held).
    const SettingsFileWrite::Outcome outcome =
        SettingsFileWrite::Write(sPath, QByteArray(), [&entries](QSettings& settings) {
            for (const Entry& entry : entries) {
                if (entry.bIsList) {
                    QStringList parts;
                    for (const QString& sPart : entry.parts)
                        parts.append(PlainText(sPart));
                    settings.setValue(entry.sKey, parts);
                } else {
                    settings.setValue(entry.sKey, PlainText(entry.parts.first()));
                }
            }
        });
    return outcome.eKind == SettingsFileWrite::Outcome::Kind::Written && outcome.eQtStatus == QSettings::NoError;
}

} // namespace SettingsFileRewrite

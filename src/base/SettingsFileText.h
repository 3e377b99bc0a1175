// config.ini read as text: split into sections, keys and values the way Qt's INI reader splits it, with the
// escapes undone, but without turning any value into anything else. Qt's own reader decodes a value of the form
// "@Variant(...)" through its data stream while parsing the file, and crafted bytes there can make it allocate
// without bound; this reader never does, so the program can look at a file before Qt is given it.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class SettingsFileText
{
public:
    // One key with its value: the text, or the elements when the value holds commas outside quotes.
    struct Entry {
        QString sKey; // "group/key", as QSettings names it
        QStringList parts;
        bool bIsList = false;
    };

    // Which entries a reading keeps: every entry of a key that isNamed accepts, and of the other keys the first
    // nMaxOthers; the entries of further keys are counted, not kept (UnkeptEntries), so that a file of any number
    // of lines holds no more than that in memory. Without isNamed every entry is kept.
    struct Bound {
        std::function<bool(const QString& sKey)> isNamed;
        int nMaxOthers = 0;
    };

    static SettingsFileText Parse(const QByteArray& bytes);
    static SettingsFileText Parse(const QByteArray& bytes, const Bound& bound);
    // A missing or unreadable file gives an empty text.
    static SettingsFileText Read(const QString& sPath);

    // The entries in the order their keys first appear; a key given twice keeps its last value, as Qt does.
    const QList<Entry>& Entries() const { return m_entries; }
    // Values holding serialised data that a later line of the same key replaced. Qt's reader decodes each value
    // as it reads its line, before the last one wins, so these are as much its input as the entries kept.
    const QList<Entry>& ReplacedSerialised() const { return m_replacedSerialised; }
    // The entry of a key, or null.
    const Entry* Find(const QString& sKey) const;
    // The text of a key; nothing when the key is missing or holds a list.
    std::optional<QString> Text(const QString& sKey) const;
    // A line that Qt's reader finds wrong: a section that is not closed on its line, or a line that is neither a
    // section nor a key with a value. Qt reads the rest of such a file, but tells that it could not read it all.
    bool HasFormatError() const { return m_bFormatError; }
    // Entries of keys beyond the bound's count of other keys: not in Entries().
    int UnkeptEntries() const { return m_nUnkept; }

    // A value text that Qt's reader would decode as serialised data ("@Variant(...)", "@DateTime(...)").
    static bool IsSerialised(const QString& sText);
    // Whether any part of the entry is serialised data.
    static bool HoldsSerialised(const Entry& entry);
    // A whole number written as text.
    static std::optional<int> ToInt(const QString& sText);
    // A number written as text, or the serialised form of a float or a double that Qt writes for float values.
    // Nothing else of the serialised forms is decoded.
    static std::optional<float> ToFloat(const QString& sText);

private:
    void Insert(Entry entry);

    QList<Entry> m_entries;
    QList<Entry> m_replacedSerialised;
    QHash<QString, int> m_indexOfKey;
    bool m_bFormatError = false;
    int m_nOthers = 0;
    int m_nUnkept = 0;
};

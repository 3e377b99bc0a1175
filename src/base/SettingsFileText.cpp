#include "SettingsFileText.h"

#include <QFile>
#include <QTextCodec>
#include <QtEndian>

#include <cstring>

namespace {

// A line of the file: where it starts, how long it is, and where its first '=' is (-1 when it has none).
struct Line {
    int nStart = 0;
    int nLength = 0;
    int nEquals = -1;
};

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

bool IsHexDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f'); }

bool IsOctalDigit(char c) { return c >= '0' && c <= '7'; }

int HexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    return (c | 0x20) - 'a' + 10;
}

// Reads the next line from nPos: blank lines and comment lines (";" first) are skipped, a backslash takes the
// next character with it (so a line may go on after an escaped line end), quotes hold line ends and ";", and
// ";" outside quotes ends the line; an "=" in quotes is no separator. False at the end of the data.
bool NextLine(const QByteArray& data, int& nPos, Line& line)
{
    const int nSize = data.size();
    bool bInQuotes = false;
    line.nEquals = -1;
    line.nStart = nPos;
    while (line.nStart < nSize && IsSpace(data.at(line.nStart)))
        ++line.nStart;
    int i = line.nStart;
    while (i < nSize) {
        const char c = data.at(i++);
        if (c == '=') {
            if (!bInQuotes && line.nEquals == -1)
                line.nEquals = i - 1;
        } else if (c == '\n' || c == '\r') {
            if (i == line.nStart + 1) {
                ++line.nStart;
            } else if (!bInQuotes) {
                --i;
                break;
            }
        } else if (c == '\\') {
            if (i < nSize) {
                const char cEscaped = data.at(i++);
                if (i < nSize) {
                    const char cNext = data.at(i);
                    if ((cEscaped == '\n' && cNext == '\r') || (cEscaped == '\r' && cNext == '\n'))
                        ++i;
                }
            }
        } else if (c == '"') {
            bInQuotes = !bInQuotes;
        } else if (c == ';') {
            if (i == line.nStart + 1) {
                while (i < nSize && data.at(i) != '\n' && data.at(i) != '\r')
                    ++i;
                while (i < nSize && IsSpace(data.at(i)))
                    ++i;
                line.nStart = i;
            } else if (!bInQuotes) {
                --i;
                break;
            }
        }
    }
    nPos = i;
    line.nLength = i - line.nStart;
    return line.nLength > 0;
}

// A key or section name: "\" stands for "/", "%XX" and "%UXXXX" for one character; the bytes are Latin-1.
QString UnescapedKey(const QByteArray& data, int nFrom, int nTo)
{
    QString sKey;
    int i = nFrom;
    while (i < nTo) {
        const char c = data.at(i);
        if (c == '\\') {
            sKey += QLatin1Char('/');
            ++i;
            continue;
        }
        if (c != '%' || i == nTo - 1) {
            sKey += QLatin1Char(c);
            ++i;
            continue;
        }
        int nFirstDigit = i + 1;
        int nDigits = 2;
        if (data.at(i + 1) == 'U') {
            ++nFirstDigit;
            nDigits = 4;
        }
        bool bOk = false;
        const int nCode = nFirstDigit + nDigits > nTo ? 0 : data.mid(nFirstDigit, nDigits).toInt(&bOk, 16);
        if (!bOk) {
            sKey += QLatin1Char('%');
            ++i;
            continue;
        }
        sKey += QChar(nCode);
        i = nFirstDigit + nDigits;
    }
    return sKey;
}

void ChopTrailingSpaces(QString& sText, int nLimit)
{
    int n = sText.size() - 1;
    while (n >= nLimit && (sText.at(n) == QLatin1Char(' ') || sText.at(n) == QLatin1Char('\t')))
        sText.truncate(n--);
}

// A value: blanks around it dropped, quotes removed (they keep blanks and commas), C-style escapes undone
// ("\t", "\x41", "\101"; a backslash before another character drops it), and commas outside quotes splitting it
// into a list. Runs of plain bytes are UTF-8.
struct ValueReader {
    const QByteArray& data;
    int i;
    const int nTo;
    QTextCodec* pCodec = QTextCodec::codecForName("UTF-8");
    QString sCurrent;
    QStringList parts;
    bool bIsList = false;
    bool bInQuotes = false;
    bool bCurrentQuoted = false;
    int nChopLimit = 0;

    void SkipSpaces()
    {
        while (i < nTo && (data.at(i) == ' ' || data.at(i) == '\t'))
            ++i;
        nChopLimit = sCurrent.size();
    }

    // A numeric escape of the given base from its first digit on; the value wraps at 16 bits.
    void NumericEscape(unsigned nValue, int nShift, bool (*isDigit)(char))
    {
        while (i < nTo && isDigit(data.at(i))) {
            nValue = (nValue << nShift) + unsigned(HexValue(data.at(i)));
            ++i;
        }
        sCurrent += QChar(ushort(nValue & 0xFFFF));
    }

    // False when the value ends inside the escape, where Qt's reader stops without trimming.
    bool Escape()
    {
        static const char kEscapes[][2] = {{'a', '\a'}, {'b', '\b'}, {'f', '\f'},  {'n', '\n'},
                                           {'r', '\r'}, {'t', '\t'}, {'v', '\v'},  {'"', '"'},
                                           {'?', '?'},  {'\'', '\''}, {'\\', '\\'}};
        ++i;
        if (i >= nTo)
            return false;
        const char c = data.at(i++);
        for (const auto& escape : kEscapes) {
            if (c == escape[0]) {
                sCurrent += QLatin1Char(escape[1]);
                nChopLimit = sCurrent.size();
                return true;
            }
        }
        if (c == 'x') {
            if (i >= nTo)
                return false;
            if (IsHexDigit(data.at(i))) {
                NumericEscape(0, 4, &IsHexDigit);
                nChopLimit = sCurrent.size();
                return i < nTo;
            }
        } else if (c >= '0' && c <= '7') {
            NumericEscape(unsigned(c - '0'), 3, &IsOctalDigit);
            nChopLimit = sCurrent.size();
            return i < nTo;
        } else if ((c == '\n' || c == '\r') && i < nTo) {
            const char cNext = data.at(i);
            if ((cNext == '\n' || cNext == '\r') && cNext != c)
                ++i;
        }
        nChopLimit = sCurrent.size();
        return true;
    }

    void Read()
    {
        SkipSpaces();
        while (i < nTo) {
            const char c = data.at(i);
            if (c == '\\') {
                if (!Escape())
                    return Finish(false);
            } else if (c == '"') {
                ++i;
                bCurrentQuoted = true;
                bInQuotes = !bInQuotes;
                if (!bInQuotes)
                    SkipSpaces();
            } else if (c == ',' && !bInQuotes) {
                if (!bCurrentQuoted)
                    ChopTrailingSpaces(sCurrent, nChopLimit);
                bIsList = true;
                parts.append(sCurrent);
                sCurrent.clear();
                bCurrentQuoted = false;
                ++i;
                SkipSpaces();
            } else {
                int j = i + 1;
                while (j < nTo && data.at(j) != '\\' && data.at(j) != '"' && data.at(j) != ',')
                    ++j;
                sCurrent += pCodec->toUnicode(data.constData() + i, j - i);
                i = j;
            }
        }
        Finish(!bCurrentQuoted);
    }

    void Finish(bool bChop)
    {
        if (bChop)
            ChopTrailingSpaces(sCurrent, nChopLimit);
        parts.append(sCurrent);
    }
};

} // namespace

SettingsFileText SettingsFileText::Parse(const QByteArray& bytes) { return Parse(bytes, Bound()); }

SettingsFileText SettingsFileText::Parse(const QByteArray& bytes, const Bound& bound)
{
    SettingsFileText text;
    int nPos = bytes.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    QString sSection;
    Line line;
    while (NextLine(bytes, nPos, line)) {
        if (bytes.at(line.nStart) == '[') {
            // Looked for within the line only: a search to the end of the file would make lines that open a
            // section and never close it cost the square of the file's size.
            const void* pClose = std::memchr(bytes.constData() + line.nStart, ']', size_t(line.nLength));
            const int nNameEnd = pClose ? int(static_cast<const char*>(pClose) - bytes.constData())
                                        : line.nStart + line.nLength;
            if (!pClose)
                text.m_bFormatError = true;
            const QByteArray name = bytes.mid(line.nStart + 1, nNameEnd - line.nStart - 1).trimmed();
            if (name.compare("general", Qt::CaseInsensitive) == 0)
                sSection.clear();
            else if (name.compare("%general", Qt::CaseInsensitive) == 0)
                sSection = QString::fromLatin1(name.mid(1)) + QLatin1Char('/');
            else
                sSection = UnescapedKey(name, 0, name.size()) + QLatin1Char('/');
            continue;
        }
        if (line.nEquals == -1) {
            text.m_bFormatError = true;
            continue;
        }
        int nKeyEnd = line.nEquals;
        while (nKeyEnd > line.nStart && (bytes.at(nKeyEnd - 1) == ' ' || bytes.at(nKeyEnd - 1) == '\t'))
            --nKeyEnd;
        QString sKey = sSection + UnescapedKey(bytes, line.nStart, nKeyEnd);
        if (bound.isNamed && !text.m_indexOfKey.contains(sKey) && !bound.isNamed(sKey)) {
            // Beyond the bound the value is not even read.
            if (text.m_nOthers >= bound.nMaxOthers) {
                ++text.m_nUnkept;
                continue;
            }
            ++text.m_nOthers;
        }
        ValueReader value{bytes, line.nEquals + 1, line.nStart + line.nLength};
        value.Read();
        text.Insert({std::move(sKey), value.parts, value.bIsList});
    }
    return text;
}

SettingsFileText SettingsFileText::Read(const QString& sPath)
{
    QFile file(sPath);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return Parse(file.readAll());
}

void SettingsFileText::Insert(Entry entry)
{
    const auto found = m_indexOfKey.constFind(entry.sKey);
    if (found != m_indexOfKey.cend()) {
        if (HoldsSerialised(m_entries[*found]))
            m_replacedSerialised.append(m_entries[*found]);
        m_entries[*found] = std::move(entry);
        return;
    }
    m_indexOfKey.insert(entry.sKey, m_entries.size());
    m_entries.append(std::move(entry));
}

const SettingsFileText::Entry* SettingsFileText::Find(const QString& sKey) const
{
    const auto found = m_indexOfKey.constFind(sKey);
    return found == m_indexOfKey.cend() ? nullptr : &m_entries[*found];
}

std::optional<QString> SettingsFileText::Text(const QString& sKey) const
{
    const Entry* pEntry = Find(sKey);
    if (!pEntry || pEntry->bIsList)
        return std::nullopt;
    const QString& sText = pEntry->parts.first();
    // "@@" is how a text that starts with "@" is written.
    return sText.startsWith(QLatin1String("@@")) ? sText.mid(1) : sText;
}

bool SettingsFileText::IsSerialised(const QString& sText)
{
    return (sText.startsWith(QLatin1String("@Variant(")) || sText.startsWith(QLatin1String("@DateTime(")))
           && sText.endsWith(QLatin1Char(')'));
}

bool SettingsFileText::HoldsSerialised(const Entry& entry)
{
    for (const QString& sPart : entry.parts) {
        if (IsSerialised(sPart))
            return true;
    }
    return false;
}

std::optional<int> SettingsFileText::ToInt(const QString& sText)
{
    bool bOk = false;
    const int nValue = sText.toInt(&bOk);
    return bOk ? std::optional<int>(nValue) : std::nullopt;
}

std::optional<float> SettingsFileText::ToFloat(const QString& sText)
{
    if (!sText.startsWith(QLatin1Char('@'))) {
        bool bOk = false;
        const float fValue = sText.toFloat(&bOk);
        return bOk ? std::optional<float>(fValue) : std::nullopt;
    }
    if (!sText.startsWith(QLatin1String("@Variant(")) || !sText.endsWith(QLatin1Char(')')))
        return std::nullopt;
    // A four-byte type number, then the value, both big-endian; Qt writes floats with the type number 135.
    constexpr quint32 kFloatType = 135;
    constexpr quint32 kDoubleType = 6;
    const QByteArray payload = sText.mid(9, sText.size() - 10).toLatin1();
    if (payload.size() < 4)
        return std::nullopt;
    const quint32 nType = qFromBigEndian<quint32>(payload.constData());
    if (nType == kFloatType && payload.size() == 8) {
        const quint32 nBits = qFromBigEndian<quint32>(payload.constData() + 4);
        float fValue = 0;
        std::memcpy(&fValue, &nBits, sizeof fValue);
        return fValue;
    }
    if (nType == kDoubleType && payload.size() == 12) {
        const quint64 nBits = qFromBigEndian<quint64>(payload.constData() + 4);
        double dValue = 0;
        std::memcpy(&dValue, &nBits, sizeof dValue);
        return static_cast<float>(dValue);
    }
    return std::nullopt;
}

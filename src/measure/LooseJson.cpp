#include "LooseJson.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTextCodec>

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>

namespace LooseJson {

namespace {

bool IsTokenChar(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '+' || c == '-' ||
           c == '.';
}

// Whether the bytes can be JSON text at all: UTF-8 without a control character but white space (JSON writes
// every other one escaped, inside a string too). Binary bytes are not, and are not walked token by token.
bool IsText(const QByteArray& bytes)
{
    for (const char c : bytes)
        if (static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\n' && c != '\r')
            return false;
    QTextCodec::ConverterState state;
    QTextCodec::codecForMib(106)->toUnicode(bytes.constData(), bytes.size(), &state);
    return state.invalidChars == 0 && state.remainingChars == 0;
}

bool IsJsonValue(const QByteArray& token)
{
    QJsonParseError error;
    QJsonDocument::fromJson("[" + token + "]", &error);
    return error.error == QJsonParseError::NoError;
}

// What a bare token that JSON cannot hold stands in for: a number beyond the double's range (either way), NaN
// or an infinity reads beyond every range with its sign, as does any other word that is no JSON value (it holds
// no usable value); a number written in a form JSON does not take (a leading "+" or zero, a bare ".5") reads as
// its value, and one too small for a double as a zero of its sign. Empty for a token JSON holds as it stands.
QByteArray StandInFor(const QByteArray& token)
{
    if (IsJsonValue(token))
        return QByteArray();
    static const QByteArray beyond = QByteArray::number(kBeyondRange, 'g', 17);
    const bool bNegative = token.startsWith('-');
    const QByteArray signedBeyond = bNegative ? "-" + beyond : beyond;
    const std::string text = token.toStdString();
    char* pEnd = nullptr;
    errno = 0;
    const double dValue = std::strtod(text.c_str(), &pEnd);
    const bool bNumber = pEnd == text.c_str() + text.size() && !text.empty();
    // strtod also reads hexadecimal numbers, which are no decimal number of any writer.
    if (!bNumber || !std::isfinite(dValue) || token.toLower().contains('x'))
        return signedBeyond;
    if (errno == ERANGE && std::fabs(dValue) > 1.0)
        return signedBeyond;
    if (errno == ERANGE || dValue == 0.0)
        return bNegative ? QByteArray("-0") : QByteArray("0");
    return QByteArray::number(dValue, 'g', 17);
}

// The text with every such token replaced by the stand-in; the tokens directly under a top-level key noted.
QByteArray StandInText(const QByteArray& text, Tokens* pTokens)
{
    QByteArray result;
    result.reserve(text.size());
    const bool bTopObject = text.trimmed().startsWith('{');
    int nDepth = 0;
    QByteArray lastString;  // the last string closed in the top-level object
    bool bLastStringRead = false; // lastString is read into sKey already: each string is read once
    QString sKey;           // the key whose value comes next, until a ',' or the object's end
    bool bValueNext = false; // nothing but white space since the key's ':'
    for (int i = 0; i < text.size();) {
        const char c = text.at(i);
        if (c == '"') {
            int j = i + 1;
            while (j < text.size() && text.at(j) != '"')
                j += text.at(j) == '\\' ? 2 : 1;
            j = qMin(j + 1, int(text.size()));
            if (nDepth == 1) {
                lastString = text.mid(i, j - i);
                bLastStringRead = false;
            }
            result.append(text.mid(i, j - i));
            bValueNext = false;
            i = j;
            continue;
        }
        if (IsTokenChar(c)) {
            int j = i;
            while (j < text.size() && IsTokenChar(text.at(j)))
                ++j;
            const QByteArray token = text.mid(i, j - i);
            const QByteArray standIn = StandInFor(token);
            if (!standIn.isEmpty()) {
                result.append(standIn);
                if (pTokens && bTopObject && nDepth == 1 && bValueNext)
                    pTokens->insert(sKey, token);
            } else {
                result.append(token);
            }
            bValueNext = false;
            i = j;
            continue;
        }
        // A key whose value is missing reads as null, so that one gap costs nothing else of the object.
        if (nDepth == 1 && bValueNext && (c == ',' || c == '}'))
            result.append("null");
        if (c == '{' || c == '[')
            ++nDepth;
        else if (c == '}' || c == ']')
            --nDepth;
        if (nDepth == 1 && c == ':') {
            if (!bLastStringRead)
                sKey = QJsonDocument::fromJson("[" + lastString + "]").array().at(0).toString();
            bLastStringRead = true;
            bValueNext = true;
        } else if (c != ' ' && c != '\t' && c != '\r' && c != '\n') {
            bValueNext = false;
        }
        result.append(c);
        ++i;
    }
    return result;
}

// The object of a text as it stands, or read with stand-ins; nothing when the text is no object either way.
std::optional<QJsonObject> WholeObject(const QByteArray& text, Tokens* pTokens)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    if (error.error == QJsonParseError::NoError)
        return document.isObject() ? std::optional<QJsonObject>(document.object()) : std::nullopt;
    if (!IsText(text))
        return std::nullopt;
    Tokens tokens;
    const QJsonDocument loose = QJsonDocument::fromJson(StandInText(text, &tokens));
    if (!loose.isObject())
        return std::nullopt;
    if (pTokens)
        *pTokens = tokens;
    return loose.object();
}

// The index just after the string that opens at nQuote (its closing quote), or the text's size when it is never
// closed.
int StringEnd(const QByteArray& text, int nQuote)
{
    int i = nQuote + 1;
    while (i < text.size() && text.at(i) != '"')
        i += text.at(i) == '\\' ? 2 : 1;
    return qMin(i + 1, int(text.size()));
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// The most members of a text read one by one: a photo's parameters are thirteen, and a text of thousands is no
// parameters of any writer; what lies beyond is left as a part not read, at the cost of reading the first ones only.
constexpr int kMaxMembers = 1024;

// The members of the text's top-level object ("key": value each), split at the commas that stand outside strings,
// objects and arrays, kMaxMembers at most. *pbRest when the text holds no object, the object is not closed, text
// follows it or it holds more members.
QList<QByteArray> Members(const QByteArray& text, bool* pbRest)
{
    int i = 0;
    while (i < text.size() && IsBlank(text.at(i)))
        ++i;
    if (i == text.size() || text.at(i) != '{') {
        *pbRest = i < text.size();
        return {};
    }
    QList<QByteArray> members;
    int nStart = ++i;
    int nDepth = 0;
    bool bClosed = false;
    while (i < text.size() && !bClosed) {
        if (members.size() == kMaxMembers) {
            *pbRest = true;
            return members;
        }
        const char c = text.at(i);
        if (c == '"') {
            i = StringEnd(text, i);
            continue;
        }
        if (c == '{' || c == '[') {
            ++nDepth;
        } else if ((c == '}' || c == ']') && nDepth > 0) {
            --nDepth;
        } else if ((c == ',' || c == '}') && nDepth == 0) {
            members.append(text.mid(nStart, i - nStart));
            nStart = i + 1;
            bClosed = c == '}';
        }
        ++i;
    }
    if (!bClosed)
        members.append(text.mid(nStart));
    *pbRest = !bClosed || !text.mid(i).trimmed().isEmpty();
    return members;
}

// The key a member opens with, as far as it can be read; nothing when it opens with no string.
std::optional<QString> MemberKey(const QByteArray& member)
{
    const QByteArray trimmed = member.trimmed();
    if (!trimmed.startsWith('"'))
        return std::nullopt;
    const QByteArray quoted = trimmed.left(StringEnd(trimmed, 0));
    const QJsonArray array = QJsonDocument::fromJson("[" + quoted + "]").array();
    if (array.size() == 1 && array.at(0).isString())
        return array.at(0).toString();
    // Not closed, or holding bytes that are not UTF-8: as far as it goes.
    return QString::fromUtf8(quoted.mid(1, quoted.endsWith('"') && quoted.size() > 1 ? quoted.size() - 2 : -1));
}

// The object read member by member: what reads is kept, what does not goes into unread.
QJsonObject ByMembers(const QByteArray& text, Tokens* pTokens, Unread& unread)
{
    QJsonObject object;
    Tokens tokens;
    for (const QByteArray& member : Members(text, &unread.bRest)) {
        // Nothing between two commas, or after the last one: no member, and nothing lost.
        if (member.trimmed().isEmpty())
            continue;
        // A member of bytes that are no JSON text is not read, though Qt's parser would take control bytes.
        Tokens memberTokens;
        const std::optional<QJsonObject> one =
            IsText(member) ? WholeObject("{" + member + "}", &memberTokens) : std::nullopt;
        if (one) {
            for (auto it = one->begin(); it != one->end(); ++it)
                object.insert(it.key(), it.value());
            for (auto it = memberTokens.cbegin(); it != memberTokens.cend(); ++it)
                tokens.insert(it.key(), it.value());
            continue;
        }
        if (const std::optional<QString> key = MemberKey(member))
            unread.keys.append(*key);
        else
            unread.bRest = true;
    }
    if (pTokens)
        *pTokens = tokens;
    return object;
}

} // namespace

QJsonObject ParseObject(const QByteArray& text, Tokens* pTokens, Unread* pUnread)
{
    Unread unread;
    std::optional<QJsonObject> object = WholeObject(text, pTokens);
    if (!object)
        object = ByMembers(text, pTokens, unread);
    if (pUnread)
        *pUnread = unread;
    return *object;
}

QByteArray WithTokens(QByteArray indentedText, const Tokens& tokens)
{
    for (auto it = tokens.cbegin(); it != tokens.cend(); ++it) {
        // The top level's keys stand four spaces in, one to a line.
        const QByteArray keyLine = "\n    " + QJsonDocument(QJsonArray{it.key()}).toJson(QJsonDocument::Compact)
                                                   .mid(1)
                                                   .chopped(1) +
                                   ": ";
        const int nKey = indentedText.indexOf(keyLine);
        if (nKey < 0)
            continue;
        const int nValue = nKey + keyLine.size();
        int nEnd = indentedText.indexOf('\n', nValue);
        if (nEnd < 0)
            nEnd = indentedText.size();
        if (nEnd > nValue && indentedText.at(nEnd - 1) == ',')
            --nEnd;
        indentedText.replace(nValue, nEnd - nValue, it.value());
    }
    return indentedText;
}

} // namespace LooseJson

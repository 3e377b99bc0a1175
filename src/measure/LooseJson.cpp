#include "LooseJson.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTextCodec>

#include <cerrno>
#include <cmath>
#include <cstdlib>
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

} // namespace

QJsonObject ParseObject(const QByteArray& text, Tokens* pTokens)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    if (error.error == QJsonParseError::NoError)
        return document.object();
    if (!IsText(text))
        return QJsonObject();
    Tokens tokens;
    const QJsonDocument loose = QJsonDocument::fromJson(StandInText(text, &tokens));
    if (!loose.isObject())
        return QJsonObject();
    if (pTokens)
        *pTokens = tokens;
    return loose.object();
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

#include "LooseJson.h"

#include <QJsonArray>
#include <QJsonDocument>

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

// A bare token that stands for a number JSON cannot hold.
bool IsBeyondJson(const QByteArray& token)
{
    if (token == "true" || token == "false" || token == "null")
        return false;
    const QByteArray body = (token.startsWith('-') || token.startsWith('+')) ? token.mid(1) : token;
    const QByteArray lower = body.toLower();
    if (lower == "nan" || lower == "inf" || lower == "infinity")
        return true;
    const std::string text = token.toStdString();
    char* pEnd = nullptr;
    errno = 0;
    const double dValue = std::strtod(text.c_str(), &pEnd);
    const bool bWhole = pEnd == text.c_str() + text.size();
    return bWhole && (!std::isfinite(dValue) || (errno == ERANGE && std::fabs(dValue) > 1.0));
}

// The text with every such token replaced by the stand-in; the tokens directly under a top-level key noted.
QByteArray StandInText(const QByteArray& text, Tokens* pTokens)
{
    static const QByteArray standIn = QByteArray::number(kBeyondRange, 'g', 17);
    QByteArray result;
    result.reserve(text.size());
    const bool bTopObject = text.trimmed().startsWith('{');
    int nDepth = 0;
    QByteArray lastString;  // the last string closed in the top-level object
    QString sKey;           // the key whose value comes next, until a ',' or the object's end
    bool bValueNext = false; // nothing but white space since the key's ':'
    for (int i = 0; i < text.size();) {
        const char c = text.at(i);
        if (c == '"') {
            int j = i + 1;
            while (j < text.size() && text.at(j) != '"')
                j += text.at(j) == '\\' ? 2 : 1;
            j = qMin(j + 1, int(text.size()));
            if (nDepth == 1)
                lastString = text.mid(i, j - i);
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
            if (IsBeyondJson(token)) {
                result.append(token.startsWith('-') ? "-" + standIn : standIn);
                if (pTokens && bTopObject && nDepth == 1 && bValueNext)
                    pTokens->insert(sKey, token);
            } else {
                result.append(token);
            }
            bValueNext = false;
            i = j;
            continue;
        }
        if (c == '{' || c == '[')
            ++nDepth;
        else if (c == '}' || c == ']')
            --nDepth;
        if (nDepth == 1 && c == ':') {
            sKey = QJsonDocument::fromJson("[" + lastString + "]").array().at(0).toString();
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

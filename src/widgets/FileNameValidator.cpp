/*
 * Checks names against a byte limit and one shared pattern, as the user types through validate and
 * for finished names through IsUsableName.
 */
#include "FileNameValidator.h"

#include <QRegularExpression>

namespace {

// At least one character, not "." first, none of those the file systems refuse, no control character.
const char* const kFileNamePattern = R"(^(?!\.)[^<>:"/\\|?*\x{0}-\x{1F}\x{7F}]+$)";

const QRegularExpression& FileNameExpression()
{
    // Built on the first call, then shared by the validators and the static check.
    static const QRegularExpression expression(QString::fromLatin1(kFileNamePattern));
    return expression;
}

} // namespace

FileNameValidator::FileNameValidator(int nMaxBytes, QObject* parent)
    : QRegularExpressionValidator(FileNameExpression(), parent)
    , m_nMaxBytes(nMaxBytes)
{
}

QValidator::State FileNameValidator::validate(QString& sInput, int& nPos) const
{
    // The limit counts UTF-8 bytes, so "é" uses two of them; the pattern itself sets no length.
    if (sInput.toUtf8().size() > m_nMaxBytes)
        return Invalid;
    return QRegularExpressionValidator::validate(sInput, nPos);
}

bool FileNameValidator::IsUsableName(const QString& sName, int nMaxBytes)
{
    return sName.toUtf8().size() <= nMaxBytes && FileNameExpression().match(sName).hasMatch();
}

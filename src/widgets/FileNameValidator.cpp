#include "FileNameValidator.h"

#include <QRegularExpression>

namespace {

// At least one character, none of those the file system refuses.
const char* const kFileNamePattern = R"(^[^<>:"/\\|?*]+$)";

} // namespace

FileNameValidator::FileNameValidator(int nMaxBytes, QObject* parent)
    : QRegularExpressionValidator(QRegularExpression(kFileNamePattern), parent)
    , m_nMaxBytes(nMaxBytes)
{
}

QValidator::State FileNameValidator::validate(QString& sInput, int& nPos) const
{
    if (sInput.toUtf8().size() > m_nMaxBytes)
        return Invalid;
    return QRegularExpressionValidator::validate(sInput, nPos);
}

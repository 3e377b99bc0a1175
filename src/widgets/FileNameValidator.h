// What a file name typed into a field may be: one character at least, none that the file systems refuse and no
// control character, no "." first (a name starting so is hidden: listings and file managers leave it out, and "."
// and ".." name folders), and no more bytes than the file system keeps of a name, in UTF-8.
#pragma once

#include <QRegularExpressionValidator>

class FileNameValidator : public QRegularExpressionValidator
{
public:
    FileNameValidator(int nMaxBytes, QObject* parent);

    State validate(QString& sInput, int& nPos) const override;

    // The rule itself, for a name that did not come through a field.
    [[nodiscard]] static bool IsUsableName(const QString& sName, int nMaxBytes);

private:
    int m_nMaxBytes;
};

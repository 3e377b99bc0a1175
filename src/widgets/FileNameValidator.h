// What a file name typed into a field may be: one character at least, none that the file system refuses, and no
// more bytes than it keeps of a name, in UTF-8.
#pragma once

#include <QRegularExpressionValidator>

class FileNameValidator : public QRegularExpressionValidator
{
public:
    FileNameValidator(int nMaxBytes, QObject* parent);

    State validate(QString& sInput, int& nPos) const override;

private:
    int m_nMaxBytes;
};

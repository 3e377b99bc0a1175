// The two icons of a control whose look follows a state (recording or not, usable or not), each made once from its
// file: showing a look again and again neither reads the file nor leaves another picture in Qt's pixmap cache,
// which keeps the pictures of every icon it was asked to draw.
#pragma once

#include <QIcon>

class TwoStateIcon
{
public:
    TwoStateIcon() = default;
    TwoStateIcon(const char* pOffPath, const char* pOnPath);

    [[nodiscard]] const QIcon& For(bool bOn) const { return bOn ? m_on : m_off; }

private:
    QIcon m_off;
    QIcon m_on;
};

/*
 * Decodes both paths as UTF-8, the off picture's path first.
 */
#include "TwoStateIcon.h"

TwoStateIcon::TwoStateIcon(const char* pOffPath, const char* pOnPath)
    : m_off(QString::fromUtf8(pOffPath)), m_on(QString::fromUtf8(pOnPath))
{
}

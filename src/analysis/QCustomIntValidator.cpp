/*
 * Judges a whole-number entry while it is typed, by its length and its value, and reports refusals
 * by signal. A superfluous leading zero is refused too, with a corrected text sent for the
 * receiver to put in the field. SetParam() supplies the type the signals carry and whether a minus
 * may be typed.
 */
#include "QCustomIntValidator.h"

#include "LeadingZeroRule.h"

QCustomIntValidator::QCustomIntValidator(int bottom, int top, QObject* parent)
    : QIntValidator(bottom, top, parent)
{
    setRange(bottom, top);
}

void QCustomIntValidator::SetParam(PublicDefsData::MeasureMenuItemType eType, bool bAllowNegative)
{
    m_eType = eType;
    m_bAllowNegative = bAllowNegative;
}

void QCustomIntValidator::setRange(int bottom, int top)
{
    QIntValidator::setRange(bottom, top);
}

QValidator::State QCustomIntValidator::validate(QString& input, int&) const
{
    if (input.isEmpty())
        return Intermediate;
    if (input.startsWith(QLatin1Char('-'))) {
        if (!m_bAllowNegative) {
            emit signal_cueChanged(m_eType);
            return Invalid;
        }
        if (input.size() == 1)
            return Intermediate;
    }
    if (input.size() >= 2 && input.at(0) == QLatin1Char('0')) {
        const LeadingZeroRule::Correction correction = LeadingZeroRule::Correct(input.mid(1), bottom(), top());
        emit signal_changeValue(m_eType, correction.sText);
        if (correction.bCue)
            emit signal_cueChanged(m_eType);
        return Invalid;
    }
    bool bOk = false;
    // Fails on stray characters and also on numbers too large for an int.
    const int nValue = input.toInt(&bOk, 10);
    if (!bOk) {
        emit signal_cueChanged(m_eType);
        return Invalid;
    }
    // One or two characters may still become a number in the range; three must already be one.
    if (input.size() >= 3) {
        if (nValue >= bottom() && nValue <= top())
            return Acceptable;
    } else if (nValue <= top()) {
        // Only the top is checked for short text: with a top of 50, "60" is refused and "25" is
        // Intermediate.
        return Intermediate;
    }
    emit signal_cueChanged(m_eType);
    return Invalid;
}

void QCustomIntValidator::fixup(QString& input) const
{
    // Comes before the minus check, so "-0" ends as "0" instead of being cleared.
    if (input == QLatin1String("-0"))
        input = QStringLiteral("0");
    if (!input.isEmpty() && input.at(0) == QLatin1Char('-') && !m_bAllowNegative)
        input.clear();
}

/*
 * Judges a decimal entry while it is typed and reports refusals by signal. validate() deals with
 * empty text, the sign and a leading zero, then passes the rest to ValidateNumber() for decimals
 * and range; fixup() repairs text left unfinished. Until SetParam() has run, the signals carry
 * MeasureNone and a minus is refused.
 */
#include "QCustomDoubleValidator.h"

#include "LeadingZeroRule.h"

QCustomDoubleValidator::QCustomDoubleValidator(double bottom, double top, int decimals, QObject* parent)
    : QDoubleValidator(bottom, top, decimals, parent)
{
    setRange(bottom, top, decimals);
}

void QCustomDoubleValidator::SetParam(PublicDefsData::MeasureMenuItemType eType, bool bAllowNegative)
{
    m_eType = eType;
    m_bAllowNegative = bAllowNegative;
}

void QCustomDoubleValidator::setRange(double bottom, double top, int decimals)
{
    QDoubleValidator::setRange(bottom, top, decimals);
}

QValidator::State QCustomDoubleValidator::validate(QString& input, int&) const
{
    // Many languages write a decimal comma: typed, it enters the point that the field takes (the line edit keeps
    // the text as changed here).
    input.replace(QLatin1Char(','), QLatin1Char('.'));
    if (input.isEmpty())
        return Intermediate;
    if (input.startsWith(QLatin1Char('-')) && !m_bAllowNegative) {
        emit signal_cueChanged(m_eType);
        return Invalid;
    }
    // "05" is refused and a correction worked out from "5" goes out by signal, for the receiver to
    // put in the field; "0.5" passes on, as a point follows its zero.
    if (input.size() >= 2 && input.at(0) == QLatin1Char('0') && input.at(1) != QLatin1Char('.')) {
        const LeadingZeroRule::Correction correction = LeadingZeroRule::Correct(input.mid(1), bottom(), top());
        emit signal_changeValue(m_eType, correction.sText);
        if (correction.bCue)
            emit signal_cueChanged(m_eType);
        return Invalid;
    }
    return ValidateNumber(input);
}

QValidator::State QCustomDoubleValidator::ValidateNumber(const QString& input) const
{
    bool bOk = false;
    double fValue = input.toDouble(&bOk);
    if (!bOk) {
        emit signal_cueChanged(m_eType);
        return Invalid;
    }
    const int nPoint = input.indexOf(QLatin1Char('.'));
    if (nPoint >= 1) {
        // "0.123" has its point at 1 and size 5, so 5 - 1 - 1 = 3 decimals.
        const int nDecimals = input.size() - nPoint - 1;
        if (nDecimals > decimals()) {
            emit signal_cueChanged(m_eType);
            return Invalid;
        }
        if (nDecimals == 0)
            return Intermediate;
        if (fValue < bottom()) {
            emit signal_cueChanged(m_eType);
            return Invalid;
        }
    }
    if (fValue >= bottom() && fValue <= top())
        return Acceptable;
    // Further digits only take a negative number further down, so it cannot come back into the
    // range.
    if (bottom() < 0 && fValue < bottom()) {
        emit signal_cueChanged(m_eType);
        return Invalid;
    }
    if (decimals() < 0)
        return Intermediate;
    // A number below the range may still grow into it with more digits; one above it never comes back.
    for (int i = 0; i <= decimals(); ++i) {
        // Each factor of ten stands for one more digit. In a range of 10 to 100, "5" becomes 50
        // and may stay; in 200 to 300 with two decimals, "4" goes 40, 400 and is refused.
        if (fValue < bottom())
            fValue *= 10;
        if (fValue >= bottom() && fValue <= top())
            return Intermediate;
        if (fValue > top()) {
            emit signal_cueChanged(m_eType);
            return Invalid;
        }
    }
    // Zero stays zero however often it is multiplied, so "0" as the start of "0.5" ends up here
    // when the bottom is above zero.
    return Intermediate;
}

void QCustomDoubleValidator::fixup(QString& input) const
{
    bool bOk = false;
    const double fValue = input.toDouble(&bOk);
    if (bOk && fValue < bottom())
        input = QStringLiteral("%1").arg(bottom());
    // Minus zero compares equal to 0, so a bottom of 0 does not replace it above.
    if (input == QLatin1String("-0"))
        input = QStringLiteral("0");
    if (input.size() >= 2 && input.at(0) == QLatin1Char('0') && input.at(1) != QLatin1Char('.'))
        input = QStringLiteral("0");
    // A lone minus is no number and passes the steps above unchanged; it is cleared here unless
    // negatives are allowed.
    if (!input.isEmpty() && input.at(0) == QLatin1Char('-') && !m_bAllowNegative)
        input.clear();
}

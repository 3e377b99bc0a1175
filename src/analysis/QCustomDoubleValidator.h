// Validator of a decimal parameter entry (custom emissivity, distance) that tells its dialog what it refused
// and which corrected text should replace an entry that starts with a superfluous zero.
#pragma once

#include "PublicDefsData.h"

#include <QDoubleValidator>

class QCustomDoubleValidator : public QDoubleValidator
{
    Q_OBJECT

public:
    QCustomDoubleValidator(double bottom, double top, int decimals, QObject* parent);

    void SetParam(PublicDefsData::MeasureMenuItemType eType, bool bAllowNegative);

    // A comma in the input becomes the decimal point before the entry is judged.
    QValidator::State validate(QString& input, int& pos) const override;
    void fixup(QString& input) const override;
    void setRange(double bottom, double top, int decimals) override;

signals:
    void signal_cueChanged(PublicDefsData::MeasureMenuItemType eType) const;
    void signal_changeValue(PublicDefsData::MeasureMenuItemType eType, QString sInput) const;

private:
    QValidator::State ValidateNumber(const QString& input) const;

    bool m_bAllowNegative = false;
    PublicDefsData::MeasureMenuItemType m_eType = PublicDefsData::MeasureNone;
};

// Validator of a whole-number parameter entry (ambient temperature) that tells its dialog what it refused and
// which corrected text should replace an entry that starts with a superfluous zero.
#pragma once

#include "PublicDefsData.h"

#include <QIntValidator>

class QCustomIntValidator : public QIntValidator
{
    Q_OBJECT

public:
    QCustomIntValidator(int bottom, int top, QObject* parent);

    void SetParam(PublicDefsData::MeasureMenuItemType eType, bool bAllowNegative);

    QValidator::State validate(QString& input, int& pos) const override;
    void fixup(QString& input) const override;
    void setRange(int bottom, int top) override;

signals:
    void signal_cueChanged(PublicDefsData::MeasureMenuItemType eType) const;
    void signal_changeValue(PublicDefsData::MeasureMenuItemType eType, QString sInput) const;

private:
    bool m_bAllowNegative = false;
    PublicDefsData::MeasureMenuItemType m_eType = PublicDefsData::MeasureNone;
};

// The two range validators: their verdicts, cues and corrected texts, and their fixups.
#pragma once

#include <QObject>

class ValidatorsTest : public QObject
{
    Q_OBJECT

private slots:
    void doubleValidate_data();
    void doubleValidate();
    void intValidate_data();
    void intValidate();
    void doubleFixup_data();
    void doubleFixup();
    void intFixup_data();
    void intFixup();
    void signalsCarryTheKind();
};

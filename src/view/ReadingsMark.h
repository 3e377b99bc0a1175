// The mark over a thermal picture whose readings cannot be measurements (ReadingsCheck), for as long as the picture
// shows them: a band across the top saying why, in the language shown, and nothing while the readings are whole.
#pragma once

#include <QLabel>

#include "ReadingsCheck.h"

class ReadingsMark : public QLabel
{
    Q_OBJECT

public:
    explicit ReadingsMark(QWidget* parent);

    // Shown with the words for the faults; hidden without any.
    void SetFaults(ReadingsCheck::Faults faults);

protected:
    void changeEvent(QEvent* pEvent) override;

private:
    void ShowFaults();

    ReadingsCheck::Faults m_faults;
};

/*
 * Turns the current faults into a line of text and lets that text decide whether the label is
 * seen.
 */
#include "ReadingsMark.h"

#include <QEvent>

#include "PhotoReadingNotice.h"

namespace {
// White on the failure notices' red.
const char* const kMarkStyle =
    "QLabel { background: rgba(229, 72, 77, 230); color: #FFFFFF; font-family: MiSans, MiSans; font-size: 12px;"
    " font-weight: 500; padding: 6px 12px; }";
} // namespace

ReadingsMark::ReadingsMark(QWidget* parent) : QLabel(parent)
{
    setObjectName(QStringLiteral("labelReadingsMark"));
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setAlignment(Qt::AlignCenter);
    setStyleSheet(QLatin1String(kMarkStyle));
    // Without this the label would appear with its parent, before any faults are set.
    hide();
}

void ReadingsMark::SetFaults(ReadingsCheck::Faults faults)
{
    // Kept because a language change has to build the words again from the faults.
    m_faults = faults;
    ShowFaults();
}

void ReadingsMark::changeEvent(QEvent* pEvent)
{
    if (pEvent->type() == QEvent::LanguageChange)
        ShowFaults();
    QLabel::changeEvent(pEvent);
}

void ReadingsMark::ShowFaults()
{
    const QString sText = PhotoReadingNotice::ReadingsText(m_faults);
    setText(sText);
    setVisible(!sText.isEmpty());
}

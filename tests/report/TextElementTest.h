// The text element: looks by kind, the character limit, height following the text, trimming, copies.
#pragma once

#include <QObject>

class TextElementTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void kinds_data();
    void kinds();
    void typingPastTheLimit_data();
    void typingPastTheLimit();
    void setTextKeepsTheFirstCharacters();
    void setTextDoesNotReport();
    void heightFollowsTheText();
    void tooTallTextLosesItsEnd();
    void doubleClickEditsAndFocusLossEnds();
    void copyShowsEveryLine();
    void fontAndAlignment();
    void hasNoDisplayName();
};

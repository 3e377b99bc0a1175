// The language and unit chooser on its own: filling, ticking, choosing and the order of its reports.
#pragma once

#include <QObject>

class SettingChooserTest : public QObject
{
    Q_OBJECT

private slots:
    void fillTicksCurrent_data();
    void fillTicksCurrent();
    void choiceReportsThenCloses_data();
    void choiceReportsThenCloses();
    void clickOnUnknownItemReportsNothing();
    void closingReportsOnlyTheFlag();
    void namesFitTheirRows();
};

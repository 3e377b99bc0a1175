// A report with a thermal photo, a chart bound to one of its areas and a table bound to the photo: opened again,
// the chart and the table show what they showed, from the photo's record; exported, its PDF shows the chart's
// caption and every axis label the editor shows.
#pragma once

#include <QObject>

class ReopenedReportTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void chartAndTableShowTheirPhotoAgain();
    void pdfShowsTheChartsCaption();
    void pdfPrintsEveryAxisLabel_data();
    void pdfPrintsEveryAxisLabel();
};

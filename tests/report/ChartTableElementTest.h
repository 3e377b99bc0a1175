// The chart and table elements: their bodies' pages, the painters' layout, growing with rows, hidden columns,
// the stored texts read back and copies.
#pragma once

#include <QObject>

class ChartTableElementTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void chartPlaceholderUntilSamples_data();
    void chartPlaceholderUntilSamples();
    void chartBoundToNothing();
    void barChartLayout_data();
    void barChartLayout();
    void lineChartPoints();
    void lineChartDrawnOnceAndReused();
    void storedChartShownWhenItSaysSo_data();
    void storedChartShownWhenItSaysSo();
    void brokenStoredBarChartShowsNothing();
    void chartCopies_data();
    void chartCopies();
    void chartsDraw();
    void tableTitleAndHeaders_data();
    void tableTitleAndHeaders();
    void tableGrowsWithRows();
    void hiddenColumns();
    void hidingEveryColumnHidesTheView();
    void tableJsonKeepsVisibleCells_data();
    void tableJsonKeepsVisibleCells();
    void tableJsonWithoutData();
    void invalidColumnRefused();
    void tableCopies();
    void rowFills();
};

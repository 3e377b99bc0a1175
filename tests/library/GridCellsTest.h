// The cells of the library grids without a page: a cell over each row in or near the view, however many rows,
// and the thumbnails read on worker threads, each for the last file its cell asked for.
#pragma once

#include <QObject>

class GridCellsTest : public QObject
{
    Q_OBJECT

private slots:
    void cellsFollowTheViewThroughTenThousandRows();
    void removedRowGivesUpItsCell();
    void cellGetsItsLatestPicture_data();
    void cellGetsItsLatestPicture();
};

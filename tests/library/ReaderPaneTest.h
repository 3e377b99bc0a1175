// The photo data reader against the analysis view pane: for a photo written as the live page writes it, the
// areas' statistics are the temperatures the pane shows for the same shapes.
#pragma once

#include <QObject>

class ReaderPaneTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void areasEqualPaneTemperatures_data();
    void areasEqualPaneTemperatures();
};

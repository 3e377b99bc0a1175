// Charts and tables on a report page: every kind added from its page operation, bound to a thermal photo read
// from a real file, filled by the page's refresh, with their captions and the flow of the controls after them.
#pragma once

#include <QObject>

class LinkedElementsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void everyKindAdded_data();
    void everyKindAdded();
    void tableRowsPushTheNextControlDown_data();
    void tableRowsPushTheNextControlDown();
    void chartGetsItsAreaSamples();
    void recordOfAnotherPhotoChangesNothing();
    void captions();
};

// The VQ72 opened through the libsencam, libsenuvc, libsenuart and libsencmd stand-ins as the live page drives
// it, and the search for its serial port.
#pragma once

#include <QObject>

class TestVQ72Camera : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void yuyvPictures_data();
    void yuyvPictures();
    void streamsFrames_data();
    void streamsFrames();
    void isothermBand();
    void immediateCommands();
    void stalledConsumerHoldsTheReaderBack();
    void droppedFramesDoNotStallTheReader();
    void readFailuresHandOnNothing();
    void closeReleasesInOrder();
    void closeCancelsAQueuedStart();
    void reopenAfterClose();
    void uninitWhileStreaming();
    void openRefusesUnusableConfigurations_data();
    void openRefusesUnusableConfigurations();
    void failedStartsReleaseAndReport_data();
    void failedStartsReleaseAndReport();
    void productWithoutCommandChannel();
    void uyvyProduct();
    void serialControlledProduct();
    void searchUartPort_data();
    void searchUartPort();
};

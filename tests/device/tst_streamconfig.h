// The camera stream configuration: the reader of the product files, the choice of a product, its printed
// description, the hexadecimal id rule and the frame layout derived from a product.
#pragma once

#include <QObject>

class TestStreamConfig : public QObject
{
    Q_OBJECT

private slots:
    void productsInNameOrder();
    void laterProductOfTheSameNameWins();
    void productWithoutControl();
    void controlKindsInPrecedence_data();
    void controlKindsInPrecedence();
    void hexIdRule_data();
    void hexIdRule();
    void videoDeviceStreams();
    void brokenFiles_data();
    void brokenFiles();
    void selectProductNumbers_data();
    void selectProductNumbers();
    void description();
    void frameSizes_data();
    void frameSizes();
    void separateTemperatureLayout();
    void framesBeyondTheCapAreRefused();
    void frameBuffersAreMadeOnce();
    void shippedConfigurations();
};

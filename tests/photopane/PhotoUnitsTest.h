// The widget-free arithmetic of photos in the pane: the mapping tables, the unit conversion, turning and
// mirroring, greying outside the isotherm band, the portrait cursor grid and the correction a photo asks for.
#pragma once

#include <QObject>

class PhotoUnitsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();

    void mapToFramePoint_data();
    void mapToFramePoint();
    void mapToFramePointExamples_data();
    void mapToFramePointExamples();

    void pointTempValue_data();
    void pointTempValue();
    void convertTempUnit_data();
    void convertTempUnit();

    void viewSize();
    void turnAndMirror_data();
    void turnAndMirror();
    void shownPicture();

    void grey_data();
    void grey();
    void bandLimitsAreExclusive_data();
    void bandLimitsAreExclusive();
    void greyedOutsideBand_data();
    void greyedOutsideBand();
    void pixelAtLimitKeepsColour();
    void pixelsOutsidePlaneKeepColour();

    void photoGridPoint_data();
    void photoGridPoint();
    void insidePhotoPlane_data();
    void insidePhotoPlane();
    void portraitText();

    void photoCorrectTemp_data();
    void photoCorrectTemp();
    void photoCorrectIgnoresGain();
};

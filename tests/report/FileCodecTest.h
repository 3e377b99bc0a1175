// The report and template file codec on its own: round trips, templates, checked reading of hostile files; and the
// reading of a file for the editor: decoded off the window's thread, then built a few steps a turn.
#pragma once

#include <QObject>

class FileCodecTest : public QObject
{
    Q_OBJECT

private slots:
    void reportRoundTrip();
    void templateHoldsNoContent();
    void pageNumbers_data();
    void pageNumbers();
    void tempDataLength_data();
    void tempDataLength();
    void geometryChecked_data();
    void geometryChecked();
    void photoNumbersInRange_data();
    void photoNumbersInRange();
    void valuesOfTheWrongKindAreAbsent();
    void pictures_data();
    void pictures();
    void picturesOfTheWholeDocument_data();
    void picturesOfTheWholeDocument();
    void largestTemplateIsReadWhole();
    void indentedUtf8();
    void partsNotRead_data();
    void partsNotRead();
    void photoNumbersBind_data();
    void photoNumbersBind();
    void documentReadForTheEditor();
    void steppedWorkLetsTheLoopTurn();
    void steppedWorkCleared();
};

// The view's widget-free arithmetic: zoom steps, label placement, the shape JSON reader and the moment of a live
// photo.
#pragma once

#include <QObject>

class ViewUnitsTest : public QObject {
    Q_OBJECT
private slots:
    void zoomSteps_data();
    void zoomSteps();
    void zoomResetKeepsBase();

    void maxLabel_data();
    void maxLabel();
    void minLabel_data();
    void minLabel();
    void pointLabel_data();
    void pointLabel();
    void cursorText_data();
    void cursorText();

    void itemJsonShapes_data();
    void itemJsonShapes();
    void itemJsonSkipsBadElements_data();
    void itemJsonSkipsBadElements();
    void itemJsonClamps_data();
    void itemJsonClamps();
    void itemJsonTextForm();
    void loadedShapeNumber_data();
    void loadedShapeNumber();
    void loadPlan_data();
    void loadPlan();
    void loadPlanOfManyShapes();

    void photoMoment_data();
    void photoMoment();
};

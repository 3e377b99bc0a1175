// The pane with saved photos: loading shows them turned and mirrored with their shapes and band, a photo that
// cannot be read changes nothing, turning removes the shapes, greying and the cursor follow the photo's plane,
// and a photo written from the pane reads back as it was written.
#pragma once

#include <QObject>
#include <QTemporaryDir>

#include <memory>

#include "PhotoTestSupport.h"

class PhotoPaneTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void loadPhoto_data();
    void loadPhoto();
    void loadPhotoWithEmptyPathDoesNothing();
    void brokenPhotoLeavesPaneUnchanged_data();
    void brokenPhotoLeavesPaneUnchanged();
    void contrastPhoto();

    void bandConvertedToCurrentUnit_data();
    void bandConvertedToCurrentUnit();
    void photoIsothermGreysOutsideBand();
    void rotatePhotoRemovesShapes();
    void rotateVideoWithoutFirstFrame();

    void photoPlaneGoesToBothWorkers();
    void cursorReadout_data();
    void cursorReadout();
    void cursorReadoutLeavesWithTheMouse();

    void roundTripFromPane();
    void saveAgainFromPane();
    void reopenedAndSavedKeepsShapeOrder_data();
    void reopenedAndSavedKeepsShapeOrder();
    void renderedOffscreen();

private:
    QString PhotoPath(const QString& sName) const;

    std::unique_ptr<PhotoTest::AppDir> m_pAppDir;
    std::unique_ptr<QTemporaryDir> m_pFiles;
};

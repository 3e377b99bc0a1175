// The media library page in the program's window, fed by the other pages through the window's own wiring: photos
// and recordings of the live page's toolbar, photos saved again by the offline page's Save; folders of photos and
// pictures without thermal data, counted, scrolled through, selected and deleted with the page's buttons; files
// changed from outside while the folder is shown.
#pragma once

#include <QObject>

class LibraryWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void livePhotoAndRecordingListed();
    void photoSavedAgainShownInItsCell();
    void onlyShownPhotosCountedAndDeleted_data();
    void onlyShownPhotosCountedAndDeleted();
    void filesChangedOutsideFollowed();
};

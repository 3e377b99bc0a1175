// The media library's units without a page: the first-frame reader, the names, sort flags and paths of the
// folder scan, and the two-line names of the cells.
#pragma once

#include <QObject>
#include <QTemporaryDir>

class LibraryUnitsTest : public QObject
{
    Q_OBJECT

private slots:
    void cellFrameSize_data();
    void cellFrameSize();
    void firstFrameAtVideoSize();
    void firstFrameAtCellSize();
    void filesWithoutPicture_data();
    void filesWithoutPicture();
    void onlyTheFileProtocol();

    void isThermalPhoto_data();
    void isThermalPhoto();
    void isThermalPhotoOnDisk();
    void listingLogsEachSkippedFileOnce();
    void nameTests_data();
    void nameTests();
    void sortFlags_data();
    void sortFlags();
    void sortTiesGoByName_data();
    void sortTiesGoByName();
    void recordsAreTheFilesChecked();
    void changedFilesTakenInPlace();
    void replacedFileTakesItsNewPlace_data();
    void replacedFileTakesItsNewPlace();
    void folderChangesFollowed();
    void folderMadeLaterIsFollowed();
    void recordOfEntry();
    void comparablePaths_data();
    void comparablePaths();
    void documentPathArray();

    void splitFileName_data();
    void splitFileName();
    void nameLineBreaks_data();
    void nameLineBreaks();
    void pictureDecodedAtBoxSize();
    void thumbnailOfAPictureNotTakenOpensNothing_data();
    void thumbnailOfAPictureNotTakenOpensNothing();

private:
    QTemporaryDir m_dir;
};

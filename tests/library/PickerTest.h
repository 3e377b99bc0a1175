// The photo picker: its folders, the batched listing with tiles made lazily, the choice and its path.
#pragma once

#include <QObject>

#include <memory>

class QDir;
class QFilelistDialog;
#include "TestAppDir.h"

class PickerTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void foldersListed();
    void sixtyPhotos();
    void tilesOnlyNearTheView();
    void tilesSitWhereTheGridPutsItemWidgets();
    void onlyThermalPhotosListed();
    void photosAfterARunWithoutThermalData();
    void folderClickRefusedWhileListing();
    void yesEnabledByTileOnly();
    void pickerFollowsItsFolder_data();
    void pickerFollowsItsFolder();
    void missingFolderShowsToast();
    void emptyFolder();
    void sortTakenAtConstruction();

private:
    // Opens the folder of row nRow and waits until its scan has been taken, and, when bWholeListing, until the
    // listing has ended.
    void OpenFolder(QFilelistDialog& dialog, int nRow, bool bWholeListing = true);
    std::unique_ptr<TestAppDir> m_appDir;
};

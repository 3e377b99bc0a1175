// The desktop's file manager, asked to show a file in its folder. The process has one current file manager:
// the desktop's unless a test put another in its place.
#pragma once

#include <QString>
#include <QStringList>

class FileManager
{
public:
    virtual ~FileManager();
    // Opens the file's folder with the file selected where the file manager can; false when nothing could be
    // asked to show it.
    virtual bool ShowItem(const QString& sFilePath) = 0;

    [[nodiscard]] static FileManager& Current();
    // Null puts the desktop's back. The caller keeps ownership.
    static void SetCurrent(FileManager* pFileManager);
};

// The freedesktop file manager interface over the session bus ("ShowItems"); without it the folder is opened
// with the desktop's handler of folders. Never through a shell.
class DesktopFileManager : public FileManager
{
public:
    bool ShowItem(const QString& sFilePath) override;
};

// Remembers what it was asked to show; without a file manager it shows nothing and says so.
class FakeFileManager : public FileManager
{
public:
    bool ShowItem(const QString& sFilePath) override;
    QStringList shownItems;
    bool bPresent = true;
};

// The desktop's file manager, asked to show a file in its folder. The process has one current file manager:
// the desktop's unless a test put another in its place.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QObject;

class FileManager
{
public:
    // Whether the folder could be shown.
    using Done = std::function<void(bool bShown)>;

    virtual ~FileManager();
    // Opens the file's folder with the file selected where the file manager can. fDone learns whether that
    // worked once it is known: at once, or when the program the desktop opens folders with has ended; it is not
    // called once pContext (not null) is gone. No wait runs an event loop of its own.
    virtual void ShowItem(const QString& sFilePath, QObject* pContext, Done fDone) = 0;

    [[nodiscard]] static FileManager& Current();
    // Null puts the desktop's back. The caller keeps ownership.
    static void SetCurrent(FileManager* pFileManager);
};

// The freedesktop file manager interface over the session bus ("ShowItems"); without it the folder is opened
// with the desktop's opener of folders, "xdg-open", whose exit status tells whether it could: it starts and
// fails with status 3 on a desktop without a program for folders. Never through a shell.
class DesktopFileManager : public FileManager
{
public:
    void ShowItem(const QString& sFilePath, QObject* pContext, Done fDone) override;

private:
    static bool ShowOverBus(const QString& sFilePath);
    static void OpenFolder(const QString& sFolder, QObject* pContext, Done fDone);
};

// Remembers what it was asked to show; without a file manager it shows nothing and says so, at once.
class FakeFileManager : public FileManager
{
public:
    void ShowItem(const QString& sFilePath, QObject* pContext, Done fDone) override;
    QStringList shownItems;
    bool bPresent = true;
};

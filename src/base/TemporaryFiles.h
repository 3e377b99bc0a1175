// The program's temporary files and folders: written beside the name they are for, under a name only the program
// makes (".<name>.corvale-<8 random letters or digits>.tmp", the name shortened so that the whole fits a file name),
// and held, while the program works on them, by a lock on the open file or folder that the system lets go when
// the process ends, however it ends. A start clears what no running program holds: only names of that pattern,
// only plain files (or folders of plain files) of this user's with one name each, never through a link, never
// anything else. Widget-free.
#pragma once

#include <QString>
#include <QStringList>

#include <sys/stat.h>

namespace TemporaryFiles {

inline constexpr char kMarker[] = ".corvale-";
inline constexpr int kRandomCharacters = 8;
inline constexpr char kEnding[] = ".tmp";
// What a temporary's name adds to the name it is for: the leading ".", the marker, the random characters and the
// ending. A name of any length a file may have gets a temporary beside it: its own part is shortened to fit.
inline constexpr int kAddedBytes = 1 + int(sizeof(kMarker)) - 1 + kRandomCharacters + int(sizeof(kEnding)) - 1;

// A fresh temporary name in the folder of sPath, for the file named there.
[[nodiscard]] QString NameBeside(const QString& sPath);
// Whether a file name (without its folder) is of the pattern the program gives its temporaries.
[[nodiscard]] bool IsTemporaryName(const QString& sFileName);

// Holds the file or folder open as nFd for this process: another start leaves it alone while the descriptor (or
// one made from it) is open. False only when another process holds it already; a file system that keeps no such
// locks holds nothing, and its temporaries are never cleared.
bool Hold(int nFd);

// A folder of the program's own beside sPath, made new (mode 0700) and held for as long as the object lives; it
// goes with what it holds (plain files only) when the object goes.
class Folder {
public:
    explicit Folder(const QString& sPath);
    ~Folder();
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;

    [[nodiscard]] bool IsValid() const { return m_nFd >= 0; }
    [[nodiscard]] QString FilePath(const QString& sName) const;
    // Why it could not be made.
    [[nodiscard]] const QString& ErrorText() const { return m_sError; }

private:
    QString m_sPath;
    int m_nFd = -1;
    struct stat m_made {};
    QString m_sError;
};

// What a start cleared of a folder: the temporaries of an earlier run, and what it found of that pattern and left.
struct Cleared {
    QStringList listRemoved; // file names
    QStringList listLeft;    // names of the pattern that are no temporary of this user's left by an ended run
};
// Clears the temporaries left in sFolder (not in its subfolders) that no running program holds.
Cleared ClearLeft(const QString& sFolder);
// Earlier versions let Qt write the settings in a folder "<application name>-XXXXXX" of the system's temporary
// folder sTempFolder: those that hold nothing but what that write makes, none of it held, are cleared.
Cleared ClearEarlierSettingsScratch(const QString& sTempFolder, const QString& sApplicationName);

} // namespace TemporaryFiles

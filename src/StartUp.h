// The start-up steps that main runs, in order, before the first window exists.
#pragma once

#include "AppSettings.h"
#include "RecordingFile.h"

#include <QFuture>
#include <QStringList>

#include <optional>

class QApplication;
class QuitSignals;
class QWidget;

namespace StartUp {

inline constexpr int kDoubleClickIntervalMs = 200;
inline constexpr const char* kTranslationPrefix = ":/translation/";

// Ended by the system (the session ends, kill, Ctrl+C): the program quits as when its window closes.
void QuitOnSignals(QuitSignals& quitSignals);
// Puts the defaults into config.ini. A file that cannot be read is first kept beside itself under a dated name
// (AppSettings::KeepUnreadableFile); what was found is returned for the log, once it runs, and for the window.
AppSettings::UnreadableFile PrepareSettingsFile();
void LoadFonts();
void ReadFileSort();
// Chooses the interface language (saved id, then the system languages, then English), installs g_translator
// and Qt's own translation for it on the application, and stores the language a system name led to.
// uiLanguages stands for the system locale's list.
void LoadTranslation(QApplication& app, const QStringList& uiLanguages);
void ReadDisplayValues();
void ReadServerAddress();
void ReadMeasureValues();
// Once the window is shown: the recordings that were begun and never finished (the program ended in between) are
// looked into on a thread of the pool, each as RecordingFile::FinishUnfinished does, and each named in the log
// with what became of it: one that holds no picture (cut off in its first second, or begun on a full disk) and the
// rewrite of one that was cut off are removed from the photo folder, one with pictures is finished as a normal
// stop finishes it, and one that another running program writes or that cannot be read stays. No other file is
// looked at. main waits for the result before it returns; a canceled future when there was nothing to look into.
QFuture<RecordingFile::LeftUnfinished> FinishUnfinishedRecordings();
// Once the window is shown: the temporaries that saves of an earlier run left when they were cut off (a kill, a
// crash) are cleared on a thread of the pool, each named in the log: in the photo, report, template and settings
// folders (and the folder a link of the user's at the settings file leads to), only those no running program holds
// (TemporaryFiles::ClearLeft), and the settings folders earlier versions left in the system's temporary folder.
// Nothing else is removed. main waits for it before it returns.
QFuture<void> ClearLeftTemporaries();
// The dual-light camera reads its two settings when it opens; a value it would refuse is named in the log now.
void CheckCameraSettings();
// A notice over the window; one with a file lets the user open the file's folder from it.
struct Notice {
    QString sTitle;
    QString sText;
    QString sShownFile;
};
// The one notice of the recordings the start touched: which it finished, which it removed and which it kept as
// they were because it could not read or finish them (one that cannot be read only at the first start that finds
// it, with the file to show, as the library does not list it). Nothing when it touched none.
[[nodiscard]] std::optional<Notice> FinishedRecordingsNotice(const RecordingFile::LeftUnfinished& left);
// Once the future has its result: that notice over the window, when there is one.
void TellFinishedRecordings(QWidget* pWindow, const QFuture<RecordingFile::LeftUnfinished>& future);
// The notice of a start without single-instance protection: the user's instance folder sFolder cannot be used
// (another user holds it, or it is a link), so nothing keeps a second start of the program from running beside it.
[[nodiscard]] Notice SingleInstanceOffNotice(const QString& sFolder);
// Once the window is shown: that notice over it, and the line in the log with why (sWhy).
void TellSingleInstanceOff(QWidget* pWindow, const QString& sFolder, const QString& sWhy);
// The notice of a run that keeps no log: its file sFile cannot be used (something else than a plain file holds the
// name, or it cannot be made), and the records go to standard error only.
[[nodiscard]] Notice NoLogNotice(const QString& sFile);
// Once the window is shown: that notice over it, once, when the log was set up without its file.
void TellNoLog(QWidget* pWindow);
// What the start notice says about the settings file: which settings are in use (the defaults, those that could be
// read, or the file's with changes that cannot be kept), what became of the file, and whether changes are kept.
struct SettingsNotice : Notice {
    bool bTellsWritesFail = false;
};
// Nothing to say when the file was read in full and every write of the start was taken.
[[nodiscard]] std::optional<SettingsNotice> SettingsNoticeFor(const AppSettings::UnreadableFile& file,
                                                              bool bWriteFailed);
// What is said at a later write that the settings file does not take, with why when its owner made it read-only.
[[nodiscard]] SettingsNotice WriteFailureNotice();
// Once the window is shown: the start notice over it, when there is one to give; and, unless it said so, a notice
// at the first later write that the settings file does not take, that settings cannot be kept.
void ShowSettingsNotice(QWidget* pWindow, const AppSettings::UnreadableFile& file);

// Step 8's system list, "de-DE" style entries as the locale reports them.
QStringList SystemUiLanguages();

} // namespace StartUp

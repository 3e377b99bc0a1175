// The start-up steps that main runs, in order, before the first window exists.
#pragma once

#include "AppSettings.h"

#include <QStringList>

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
// Recordings of an earlier run that hold no picture (cut off in their first second, or begun on a full disk)
// and rewrites of a recording that were cut off are removed from the photo folder; each is named in the log.
void RemoveEmptyRecordings();
// The dual-light camera reads its two settings when it opens; a value it would refuse is named in the log now.
void CheckCameraSettings();
// Once the window is shown: a notice over it that the settings file could not be read, where it was kept and
// that the defaults are in use. Nothing when the file was fine.
void ShowSettingsNotice(QWidget* pWindow, const AppSettings::UnreadableFile& file);

// Step 8's system list, "de-DE" style entries as the locale reports them.
QStringList SystemUiLanguages();

} // namespace StartUp

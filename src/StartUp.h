// The start-up steps that main runs, in order, before the first window exists.
#pragma once

#include <QStringList>

class QApplication;
class QDateTime;

namespace StartUp {

inline constexpr int kDoubleClickIntervalMs = 200;
inline constexpr const char* kTranslationPrefix = ":/translation/";

// Puts the defaults into config.ini. A file that cannot be parsed is first copied beside itself under a dated
// name; the returned text says so, for the log once it runs (empty when there was nothing to say).
QString PrepareSettingsFile();
// The copy of an unreadable settings file, named after now; the note for the log, or empty.
QString KeepUnreadableSettingsFile(const QDateTime& now);
void LoadFonts();
void ReadFileSort();
// Chooses the interface language (saved id, then the system languages, then English) and installs
// g_translator on the application. uiLanguages stands for the system locale's list.
void LoadTranslation(QApplication& app, const QStringList& uiLanguages);
void ReadDisplayValues();
void ReadServerAddress();
void ReadMeasureValues();

// Step 8's system list, "de-DE" style entries as the locale reports them.
QStringList SystemUiLanguages();

} // namespace StartUp

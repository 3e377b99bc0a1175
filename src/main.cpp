#include "AppLog.h"
#include "AppWidget.h"
#include "ProcessMemory.h"
#include "QuitSignals.h"
#include "SingleApplication.h"
#include "StartUp.h"

#if defined(__SANITIZE_ADDRESS__)
// Sanitizer builds: Qt's platform plugins keep their screen, cursor and integration objects until the process
// ends. They are not the program's leaks, and a second start (which returns from main through the leak check)
// ends with status 0 as in any other build.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:QGuiApplicationPrivate::createPlatformIntegration\n"
           "leak:QWindowSystemInterface::handleScreenAdded\n"
           "leak:QScreen::QScreen\n"
           "leak:QPlatformScreen::QPlatformScreen\n"
           "leak:QPlatformCursor::QPlatformCursor\n"
           "leak:libqoffscreen\n";
}
#endif

int main(int argc, char** argv)
{
    // A recording's encoder, made anew for each recording on the recorder's thread, reuses the memory of the one
    // before instead of taking it from the system page by page again.
    ProcessMemory::KeepFreedMemoryForReuse();
    // On a screen scaled above 1, icons are drawn from their "@2x" pictures rather than enlarged.
    QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    SingleApplication app(argc, argv);
    if (app.isRunning())
        return 0;
    QuitSignals quitSignals;
    StartUp::QuitOnSignals(quitSignals);

    QApplication::setDoubleClickInterval(StartUp::kDoubleClickIntervalMs);
    AppLog::StartLog();
    const AppSettings::UnreadableFile unreadableSettings = StartUp::PrepareSettingsFile();
    if (!unreadableSettings.LogText().isEmpty())
        LOG_INFO(unreadableSettings.LogText());
    AppLog::ReadSdkLogSettings();
    StartUp::LoadFonts();
    StartUp::ReadFileSort();
    StartUp::LoadTranslation(app, StartUp::SystemUiLanguages());
    StartUp::ReadDisplayValues();
    StartUp::ReadServerAddress();
    StartUp::ReadMeasureValues();
    StartUp::CheckCameraSettings();

    int nExitCode = 0;
    {
        AppWidget appWidget;
        app.setMainWidget(&appWidget);
        appWidget.show();
        StartUp::ShowSettingsNotice(&appWidget, unreadableSettings);
        StartUp::TellNoLog(&appWidget);
        if (!app.UnprotectedWhy().isEmpty())
            StartUp::TellSingleInstanceOff(&appWidget, app.InstanceFolder(), app.UnprotectedWhy());
        QFuture<RecordingFile::LeftUnfinished> unfinishedRecordings = StartUp::FinishUnfinishedRecordings();
        StartUp::TellFinishedRecordings(&appWidget, unfinishedRecordings);
        QFuture<void> leftTemporaries = StartUp::ClearLeftTemporaries();
        quitSignals.Deliver();
        nExitCode = app.exec();
        unfinishedRecordings.waitForFinished();
        leftTemporaries.waitForFinished();
    }
    return nExitCode;
}

#include "AppLog.h"
#include "AppWidget.h"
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
    SingleApplication app(argc, argv);
    if (app.isRunning())
        return 0;
    // Ended by the system (the session ends, kill, Ctrl+C): the program quits as when its window closes.
    QuitSignals quitSignals;
    QObject::connect(&quitSignals, &QuitSignals::signal_quitRequested, &app, [](int nSignal) {
        LOG_INFO(QString("signal %1 received, quitting").arg(nSignal));
        QCoreApplication::quit();
    });

    QApplication::setDoubleClickInterval(StartUp::kDoubleClickIntervalMs);
    const QString sSettingsNote = StartUp::PrepareSettingsFile();
    AppLog::StartLog();
    if (!sSettingsNote.isEmpty())
        LOG_INFO(sSettingsNote);
    StartUp::LoadFonts();
    StartUp::ReadFileSort();
    StartUp::LoadTranslation(app, StartUp::SystemUiLanguages());
    StartUp::ReadDisplayValues();
    StartUp::ReadServerAddress();
    StartUp::ReadMeasureValues();

    int nExitCode = 0;
    {
        AppWidget appWidget;
        app.setMainWidget(&appWidget);
        appWidget.show();
        quitSignals.Deliver();
        nExitCode = app.exec();
    }
    return nExitCode;
}

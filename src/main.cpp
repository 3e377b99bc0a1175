#include "AppLog.h"
#include "AppWidget.h"
#include "SingleApplication.h"
#include "StartUp.h"

int main(int argc, char** argv)
{
    SingleApplication app(argc, argv);
    if (app.isRunning())
        return 0;

    QApplication::setDoubleClickInterval(StartUp::kDoubleClickIntervalMs);
    StartUp::PrepareSettingsFile();
    AppLog::StartLog();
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
        nExitCode = app.exec();
    }
    return nExitCode;
}

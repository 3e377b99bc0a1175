#include "StartUp.h"

#include "AppFonts.h"
#include "AppLog.h"
#include "AppSettings.h"
#include "AppWidget.h"
#include "CheckedSettings.h"
#include "MaskLayerDialog.h"
#include "PublicDefsData.h"
#include "QtOwnTranslation.h"
#include "QuitSignals.h"
#include "RecordingFile.h"
#include "TipMessageBox.h"
#include "WindowFrame.h"

#include <QApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QScreen>
#include <QTranslator>
#include <QtConcurrent>

namespace StartUp {

void QuitOnSignals(QuitSignals& quitSignals)
{
    QObject::connect(&quitSignals, &QuitSignals::signal_quitRequested, qApp, [](int nSignal) {
        LOG_INFO(QString("signal %1 received, quitting").arg(nSignal));
        AppWidget::RequestQuit();
    });
}

AppSettings::UnreadableFile PrepareSettingsFile()
{
    const AppSettings::UnreadableFile unreadable = AppSettings::KeepUnreadableFile(QDateTime::currentDateTime());
    if (QFile::exists(AppSettings::SettingsFilePath()))
        AppSettings::AddMissingDefaults();
    else
        AppSettings::WriteAllDefaults();
    return unreadable;
}

void LoadFonts()
{
    AppFonts::Load();
}

void ReadFileSort()
{
    g_nFileSortType = CheckedSettings::ReadInt("software/filesorttype");
    g_nFileSortOrder = CheckedSettings::ReadInt("software/filesortorder");
}

static bool LoadTranslator(const QString& sName)
{
    return g_translator->load(QString(kTranslationPrefix) + sName);
}

// The language that the loaded file is: a system name such as Language_de_DE loads the file of its language part,
// and that language is the one shown and stored.
static QString LoadedKey()
{
    return QFileInfo(g_translator->filePath()).completeBaseName();
}

static void InstallTranslation(QApplication& app, const QString& sKey)
{
    g_nLanguageId = LanguageIdFromKey(sKey);
    app.installTranslator(g_translator);
    QtOwnTranslation::Install(sKey);
}

void LoadTranslation(QApplication& app, const QStringList& uiLanguages)
{
    if (!g_translator)
        g_translator = new QTranslator(&app);

    const int nLanguageId = CheckedSettings::ReadInt("software/language");
    if (nLanguageId != -1) {
        const QString sKey = LanguageKey(nLanguageId);
        if (!sKey.isEmpty() && LoadTranslator(sKey)) {
            InstallTranslation(app, sKey);
            return;
        }
    }

    for (const QString& sUiLanguage : uiLanguages) {
        if (LoadTranslator("Language_" + QLocale(sUiLanguage).name())) {
            InstallTranslation(app, LoadedKey());
            AppSettings::Write("software/language", g_nLanguageId);
            return;
        }
    }

    if (LoadTranslator("Language_en")) {
        InstallTranslation(app, "Language_en");
        AppSettings::Write("software/language", g_nLanguageId);
    }
}

void ReadDisplayValues()
{
    g_eColorizeType = CheckedSettings::ReadInt("software/colorizetype");
    g_nTemperatureUnitId = CheckedSettings::ReadInt("software/tempunit");
}

void ReadServerAddress()
{
    g_sServerAddress = AppSettings::ReadString(AppSettings::kServerAddressKey);
    g_sAppKey = AppSettings::ReadString(AppSettings::kAppKeyKey);
    g_sAppSecret = AppSettings::ReadString(AppSettings::kAppSecretKey);
    const QString sAltAddress = AppSettings::ReadString(AppSettings::kAltServerAddressKey);
    if (!sAltAddress.isEmpty() && g_sServerAddress.contains(sAltAddress, Qt::CaseSensitive)) {
        g_sAppKey = AppSettings::ReadString(AppSettings::kAltAppKeyKey);
        g_sAppSecret = AppSettings::ReadString(AppSettings::kAltAppSecretKey);
    }
}

void ReadMeasureValues()
{
    g_fDistance = CheckedSettings::ReadFloat("measure/distance");
    g_fAtmosphericTemp = CheckedSettings::ReadFloat("measure/atmospherictemp");
    g_fEmissivity = CheckedSettings::ReadFloat("measure/emissivity");
    g_nEmissivityId = CheckedSettings::ReadInt("measure/emissivityid");
    g_fEmissivityByCustom = CheckedSettings::ReadFloat("measure/emissivitycustom");
}

QFuture<void> RemoveUnfinishedRecordings()
{
    const QString sFolder = AppSettings::ApplicationDirectory() + QStringLiteral("/Photo");
    // Read now, before a recording of this run can begin; looked into apart from the window.
    const QStringList listUnfinished = RecordingFile::UnfinishedRecordings(sFolder);
    if (listUnfinished.isEmpty())
        return QFuture<void>();
    return QtConcurrent::run([listUnfinished] {
        for (const QString& sName : RecordingFile::RemoveUnfinished(listUnfinished))
            LOG_INFO(QString("recording file %1 removed: left unfinished by the last run, with no picture in it, "
                             "or a rewrite cut off")
                         .arg(sName));
    });
}

void CheckCameraSettings()
{
    (void)CheckedSettings::ReadInt(AppSettings::kPhotoModeKey);
    (void)CheckedSettings::ReadInt(AppSettings::kFusionDistanceKey);
}

void ShowSettingsNotice(QWidget* pWindow, const AppSettings::UnreadableFile& file)
{
    if (!file.bFound)
        return;
    // Over the window as the close question is, but without a modal loop of its own: the start goes on.
    auto* pMask = new MaskLayerDialog(pWindow);
    pMask->resize(pWindow->size());
    pMask->move(pWindow->mapToGlobal(QPoint(0, 0)));
    pMask->show();
    auto* pBox = new TipMessageBox(pWindow);
    pBox->setAttribute(Qt::WA_DeleteOnClose);
    pBox->setMessageBoxType(TipMessageBox::InfoType);
    const QString sText =
        file.bKept ? QCoreApplication::translate("StartUp", "设置文件无法读取，已另存为 %1")
                         .arg(QFileInfo(file.sKeptPath).fileName())
                   : QCoreApplication::translate("StartUp", "设置文件无法读取，也无法另存");
    pBox->setInfoText(QCoreApplication::translate("StartUp", "已使用默认设置"), sText);
    if (QScreen* pScreen = WindowFrame::ScreenOf(pWindow))
        pBox->move(WindowFrame::CenteredOnScreen(pBox->size(), pScreen->geometry(), pScreen->availableGeometry()));
    QObject::connect(pBox, &QDialog::finished, pMask, &QObject::deleteLater);
    pBox->open();
}

QStringList SystemUiLanguages()
{
    return QLocale::system().uiLanguages();
}

} // namespace StartUp

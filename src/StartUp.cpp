/*
 * Supplies the steps of a program start: preparing the settings file, filling the global values
 * from it, choosing the translation, clearing up after earlier runs and telling the user what went
 * wrong. Some steps hand their result to a later one: what PrepareSettingsFile returns is for
 * ShowSettingsNotice, and the future of FinishUnfinishedRecordings is for TellFinishedRecordings.
 * Work on left files runs on another thread, and its outcome comes back to the window through a
 * future watcher. Notices share one box that does not block the caller, so several can be open
 * over the window at once.
 */
#include "StartUp.h"

#include "AppFonts.h"
#include "AppLog.h"
#include "AppSettings.h"
#include "AppWidget.h"
#include "CheckedSettings.h"
#include "FileManager.h"
#include "MaskLayerDialog.h"
#include "PublicDefsData.h"
#include "QtOwnTranslation.h"
#include "QuitSignals.h"
#include "RecordingFile.h"
#include "ReportFiles.h"
#include "SettingsFileWrite.h"
#include "TemporaryFiles.h"
#include "TipMessageBox.h"
#include "WindowFrame.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QLocale>
#include <QPointer>
#include <QScreen>
#include <QTranslator>
#include <QWindow>
#include <QtConcurrent>

namespace StartUp {

void QuitOnSignals(QuitSignals& quitSignals)
{
    // With qApp as the context the handler runs in the application's thread, and the application
    // object must exist before this is called.
    QObject::connect(&quitSignals, &QuitSignals::signal_quitRequested, qApp, [](int nSignal) {
        LOG_INFO(QString("signal %1 received, quitting").arg(nSignal));
        AppWidget::RequestQuit();
    });
}

AppSettings::UnreadableFile PrepareSettingsFile()
{
    // Comes before the file is looked for: if the unreadable file was moved out of the way,
    // nothing exists at the path and a full set of defaults is written. A file still there only
    // gets the entries it lacks.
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
    // Needs g_translator to exist. QTranslator::load also tries shorter names, cutting at
    // underscores and dots, so success does not mean that the file of exactly this name was
    // loaded.
    return g_translator->load(QString(kTranslationPrefix) + sName);
}

// The language that the loaded file is: a system name such as Language_de_DE loads the file of its language part,
// and that language is the one shown and stored.
static QString LoadedKey()
{
    // Drops the folder and the last suffix: a file Language_de.qm gives Language_de, even when
    // Language_de_DE was asked for.
    return QFileInfo(g_translator->filePath()).completeBaseName();
}

static void InstallTranslation(QApplication& app, const QString& sKey)
{
    // Set before the translator is installed, because installing sends a language change event and
    // whoever handles it may read the id.
    g_nLanguageId = LanguageIdFromKey(sKey);
    app.installTranslator(g_translator);
    QtOwnTranslation::Install(sKey);
}

// Tries the stored language, then the system's languages in their order, then English. A language
// found by the last two ways is stored, so the next start takes the first way. If no file loads,
// no translator is installed and g_nLanguageId keeps its value.
void LoadTranslation(QApplication& app, const QStringList& uiLanguages)
{
    // Created once and owned by the application; a further call loads into the same object.
    if (!g_translator)
        g_translator = new QTranslator(&app);

    const int nLanguageId = CheckedSettings::ReadInt("software/language");
    // -1 stands for no stored choice. An id without a key, or one whose file does not load, falls
    // through to the system's languages, and a language found there replaces the stored id.
    if (nLanguageId != -1) {
        const QString sKey = LanguageKey(nLanguageId);
        if (!sKey.isEmpty() && LoadTranslator(sKey)) {
            InstallTranslation(app, sKey);
            return;
        }
    }

    for (const QString& sUiLanguage : uiLanguages) {
        // QLocale turns the system's form into the one used in file names: de-DE becomes de_DE, so
        // Language_de_DE is asked for.
        if (LoadTranslator("Language_" + QLocale(sUiLanguage).name())) {
            // The key comes from the file that was loaded, not from the name asked for, so the id
            // stored next belongs to the texts on show.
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
    // The usual key and secret are read first and replaced as a pair when the server address
    // contains the alternative address, so the two always come from the same set.
    g_sServerAddress = AppSettings::ReadString(AppSettings::kServerAddressKey);
    g_sAppKey = AppSettings::ReadString(AppSettings::kAppKeyKey);
    g_sAppSecret = AppSettings::ReadString(AppSettings::kAppSecretKey);
    const QString sAltAddress = AppSettings::ReadString(AppSettings::kAltServerAddressKey);
    // The test for empty is needed because every string contains the empty one: without it, an
    // unset alternative address would switch to the alternative key and secret.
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

// Where recordings are made.
static QString PhotoFolder()
{
    return AppSettings::ApplicationDirectory() + QStringLiteral("/Photo");
}

// Finishes or removes recordings that an earlier run left incomplete. The list is made on the
// caller's thread, so call this before recording can start; the slow part runs in the thread pool.
QFuture<RecordingFile::LeftUnfinished> FinishUnfinishedRecordings()
{
    const QString sFolder = PhotoFolder();
    // Read now, before a recording of this run can begin; looked into apart from the window.
    const QStringList listUnfinished = RecordingFile::UnfinishedRecordings(sFolder);
    // A default-constructed future counts as cancelled, which is how TellFinishedRecordings knows
    // that there was nothing to do.
    if (listUnfinished.isEmpty())
        return QFuture<RecordingFile::LeftUnfinished>();
    return QtConcurrent::run([listUnfinished] {
        const RecordingFile::LeftUnfinished left = RecordingFile::FinishUnfinished(listUnfinished);
        // Each outcome gets its own log line. Recordings that could not be finished or read, or
        // whose writer is unknown, are logged as errors, the others as information. The result
        // then goes on to the notice.
        for (const QString& sName : left.listRemoved)
            LOG_INFO(QString("recording file %1 removed: left unfinished by the last run, with no picture in it, "
                             "or a rewrite cut off")
                         .arg(sName));
        for (const QString& sName : left.listFinished)
            LOG_INFO(QString("recording file %1 recovered: left unfinished by the last run, finished now with its "
                             "length in the header")
                         .arg(sName));
        for (const RecordingFile::LeftUnfinished::NotFinished& kept : left.listNotFinished)
            LOG_ERROR(QString("recording file %1 left unfinished by the last run is kept as written, without its "
                              "length in the header: %2")
                          .arg(kept.sName, kept.sCause));
        for (const QString& sName : left.listUnreadable)
            LOG_ERROR(QString("recording file %1 left unfinished by the last run cannot be read: kept as it is")
                          .arg(sName));
        for (const QString& sName : left.listUnreadableTold)
            LOG_ERROR(QString("recording file %1 left unfinished by an earlier run still cannot be read: kept as it "
                              "is, the user was told before")
                          .arg(sName));
        for (const QString& sName : left.listOwnedByOthers)
            LOG_INFO(QString("recording file %1 left unfinished by another user's program: left for its owner")
                         .arg(sName));
        for (const QString& sName : left.listBeingWritten)
            LOG_INFO(QString("recording file %1 is being written by a program still running: left alone").arg(sName));
        for (const QString& sName : left.listWriterUnknown)
            LOG_ERROR(QString("recording file %1: its note cannot be read, so whether a program still writes it "
                              "cannot be told: left alone")
                          .arg(sName));
        return left;
    });
}

// Removes temporaries that earlier runs left behind. Folders and names are gathered here, on the
// caller's thread, and the task works on its own copies.
QFuture<void> ClearLeftTemporaries()
{
    const QString sAppDir = AppSettings::ApplicationDirectory();
    QStringList listFolders = {sAppDir + QStringLiteral("/Photo"), ReportFiles::Folder(ReportFileKind),
                               ReportFiles::Folder(TemplateFileKind), sAppDir + QStringLiteral("/config")};
    // The settings are written beside the file a link of the user's at their name leads to.
    const QString sSettings = SettingsFileWrite::Target(AppSettings::SettingsFilePath());
    // Adds the folder of the link's target only if it is not listed yet, so the same path is not
    // cleared twice. An empty target adds nothing.
    if (!sSettings.isEmpty() && !listFolders.contains(QFileInfo(sSettings).path()))
        listFolders << QFileInfo(sSettings).path();
    const QString sTempFolder = QDir::tempPath();
    const QString sApplicationName = QCoreApplication::applicationName();
    return QtConcurrent::run([listFolders, sTempFolder, sApplicationName] {
        const auto Log = [](const QString& sFolder, const TemporaryFiles::Cleared& cleared) {
            for (const QString& sName : cleared.listRemoved)
                LOG_INFO(QString("temporary %1 in %2, left by a save cut off in an earlier run, removed")
                             .arg(sName, sFolder));
            for (const QString& sName : cleared.listLeft)
                LOG_INFO(QString("%1 in %2 is named like a temporary of the program, but is none it left: left "
                                 "as it is")
                             .arg(sName, sFolder));
        };
        for (const QString& sFolder : listFolders)
            Log(sFolder, TemporaryFiles::ClearLeft(sFolder));
        // The system's temporary folder is shared with other programs, so it does not go through
        // ClearLeft but through a call that is also given the application name.
        Log(sTempFolder, TemporaryFiles::ClearEarlierSettingsScratch(sTempFolder, sApplicationName));
    });
}

// Builds the user's notice from the outcome of the background work. Recordings told of before,
// owned by others, still being written or with an unknown writer are only logged; if there is
// nothing else, no notice results.
std::optional<Notice> FinishedRecordingsNotice(const RecordingFile::LeftUnfinished& left)
{
    // Unreadable and unfinished recordings share one paragraph, since both were kept as they were.
    QStringList listKept = left.listUnreadable;
    for (const RecordingFile::LeftUnfinished::NotFinished& kept : left.listNotFinished)
        listKept << kept.sName;
    // One paragraph for each outcome, its recordings one a line.
    QStringList listParagraphs;
    // Skips an outcome without names. The texts are passed as marked literals because the
    // translation tools cannot collect a text from a variable.
    const auto Tell = [&listParagraphs](const char* sText, const QStringList& listNames) {
        if (!listNames.isEmpty())
            listParagraphs << QCoreApplication::translate("StartUp", sText).arg(listNames.join(QLatin1Char('\n')));
    };
    Tell(QT_TRANSLATE_NOOP("StartUp", "上次运行中断的录像已完成，保存在素材库“Photo”：%1"), left.listFinished);
    Tell(QT_TRANSLATE_NOOP("StartUp", "上次运行中断、没有可用内容的录像文件已删除：%1"), left.listRemoved);
    Tell(QT_TRANSLATE_NOOP("StartUp", "上次运行中断的录像无法读取或无法完成，已原样保留：%1"), listKept);
    if (listParagraphs.isEmpty())
        return std::nullopt;
    // One finished recording is enough for the title to speak of recovery, even if others were
    // removed or kept.
    Notice notice{left.listFinished.isEmpty() ? QCoreApplication::translate("StartUp", "中断的录像")
                                              : QCoreApplication::translate("StartUp", "录像已恢复"),
                  listParagraphs.join(QLatin1Char('\n'))};
    // The library lists no recording it cannot read: the notice shows where one is.
    if (!left.listUnreadable.isEmpty())
        notice.sShownFile = PhotoFolder() + QLatin1Char('/') + left.listUnreadable.first();
    return notice;
}

void CheckCameraSettings()
{
    (void)CheckedSettings::ReadInt(AppSettings::kPhotoModeKey);
    (void)CheckedSettings::ReadInt(AppSettings::kFusionDistanceKey);
}

// The settings file is one its owner made read-only.
static QString ReadOnlyText()
{
    return QCoreApplication::translate("StartUp", "设置文件为只读；更改的设置不会保留");
}

// Turns the state of the settings file into a title and a text, chosen separately: the title says
// which values are in use, the text what became of the file. There is no notice if the file was
// found readable and no write has failed.
std::optional<SettingsNotice> SettingsNoticeFor(const AppSettings::UnreadableFile& file, bool bWriteFailed)
{
    if (!file.bFound && !file.bNoAccess && !bWriteFailed)
        return std::nullopt;
    SettingsNotice notice;
    // Whether values were read decides first, so a file that gave none gets the title about
    // defaults, whether or not it was kept aside.
    if (!file.bValuesRead)
        notice.sTitle = QCoreApplication::translate("StartUp", "已使用默认设置");
    else if (file.bFound)
        notice.sTitle = QCoreApplication::translate("StartUp", "已使用可读取的设置");
    else
        notice.sTitle = WriteFailureNotice().sTitle;
    // A file that is kept aside is written anew, and takes changes; one that is not is never written.
    notice.bTellsWritesFail = !(file.bFound && file.bKept);
    // The order matters, as several flags can be set and the first match wins. With bFound, bKept
    // and nUnkeptEntries 3, the text speaks of too many settings; with 0 unkept entries, of an
    // unreadable file. Both name the copy. The last branch is left for a failed write alone.
    if (file.bProtected)
        notice.sText = ReadOnlyText();
    else if (file.bFound && file.bKept && file.nUnkeptEntries > 0)
        notice.sText = QCoreApplication::translate("StartUp", "设置文件中的设置过多，已另存为 %1")
                           .arg(QFileInfo(file.sKeptPath).fileName());
    else if (file.bFound && file.bKept)
        notice.sText = QCoreApplication::translate("StartUp", "设置文件无法读取，已另存为 %1")
                           .arg(QFileInfo(file.sKeptPath).fileName());
    else if (file.bFound)
        notice.sText = QCoreApplication::translate("StartUp", "设置文件无法读取，也无法另存；更改的设置不会保留");
    else if (file.bTooLarge)
        notice.sText = QCoreApplication::translate("StartUp", "设置文件过大，无法读取；更改的设置不会保留");
    else if (file.bNoAccess)
        notice.sText = QCoreApplication::translate("StartUp", "设置文件无法读取；更改的设置不会保留");
    else
        notice.sText = WriteFailureNotice().sText;
    return notice;
}

SettingsNotice WriteFailureNotice()
{
    // The reason comes from the first failure recorded. The closing true marks the notice as one
    // that already tells of lost changes.
    return {{QCoreApplication::translate("StartUp", "设置无法保存"),
             AppSettings::FirstWriteFailure() == AppSettings::WriteFailure::ReadOnly
                 ? ReadOnlyText()
                 : QCoreApplication::translate("StartUp", "设置文件无法写入；更改的设置不会保留")},
            true};
}

// The notice's second button opens the folder of its file in the desktop's file manager, the file selected; the notice
// stays, and says so where no file manager opens it.
static void OfferToShowFile(TipMessageBox* pBox, const Notice& notice)
{
    pBox->setInfoAction(QCoreApplication::translate("StartUp", "打开文件夹"));
    // The notice is captured by value, because the button is pressed after this function has
    // returned.
    QObject::connect(pBox, &TipMessageBox::signal_infoActionClicked, pBox, [pBox, notice] {
        FileManager::Current().ShowItem(notice.sShownFile, pBox, [pBox, notice](bool bShown) {
            // The text is rebuilt from the original notice, so pressing the button again does not
            // add the line twice.
            if (!bShown)
                pBox->setInfoText(notice.sTitle,
                                  notice.sText + QLatin1Char('\n')
                                      + QCoreApplication::translate("StartUp", "未找到文件管理器，无法打开文件夹"));
        });
    });
}

// Over the window as the close question is, but without a modal loop of its own: the program goes on.
static void ShowNoticeBox(QWidget* pWindow, const Notice& notice)
{
    auto* pMask = new MaskLayerDialog(pWindow);
    pMask->resize(pWindow->size());
    // The mask is placed in screen coordinates, so the window's own origin has to be mapped first.
    pMask->move(pWindow->mapToGlobal(QPoint(0, 0)));
    pMask->show();
    auto* pBox = new TipMessageBox(pWindow);
    // Nobody keeps a pointer to the box: it deletes itself on closing, and its finished signal
    // takes the mask with it.
    pBox->setAttribute(Qt::WA_DeleteOnClose);
    pBox->setMessageBoxType(TipMessageBox::InfoType);
    pBox->setInfoText(notice.sTitle, notice.sText);
    if (!notice.sShownFile.isEmpty())
        OfferToShowFile(pBox, notice);
    // Without a known screen the box stays where it is placed by default.
    if (QScreen* pScreen = WindowFrame::ScreenOf(pWindow))
        pBox->move(WindowFrame::CenteredOnScreen(pBox->size(), pScreen->geometry(), pScreen->availableGeometry()));
    QObject::connect(pBox, &QDialog::finished, pMask, &QObject::deleteLater);
    // The keyboard is the notice's in front: the window manager gives the focus to the window the notices block
    // when it shows under them and when the notice over this one is answered, and the window hands it on.
    QObject::connect(qApp, &QGuiApplication::focusWindowChanged, pBox, [pBox, pWindow](QWindow* pFocus) {
        // With several notices open, each has this connection, but only the one that is the active
        // modal widget comes forward; otherwise they would take the focus from each other.
        if (pFocus && pFocus == pWindow->windowHandle() && QApplication::activeModalWidget() == pBox) {
            pBox->raise();
            pBox->activateWindow();
        }
    });
    // Returns at once, unlike exec, so the caller goes on while the box blocks the window.
    pBox->open();
}

// Shows what is already known about the settings file, then arranges for a later write failure to
// be told.
void ShowSettingsNotice(QWidget* pWindow, const AppSettings::UnreadableFile& file)
{
    const std::optional<SettingsNotice> notice = SettingsNoticeFor(file, AppSettings::HasWriteFailed());
    if (notice)
        ShowNoticeBox(pWindow, *notice);
    // This notice has already said that changes are lost, so a further one would repeat it. After
    // a notice about a file kept aside, the program goes on to watch for a failure.
    if (notice && notice->bTellsWritesFail)
        return;
    // The failure may come at any later time, so the window is held by a guarded pointer and
    // nothing is shown once it is gone.
    AppSettings::OnFirstWriteFailure([pGuard = QPointer<QWidget>(pWindow)] {
        if (pGuard)
            ShowNoticeBox(pGuard, WriteFailureNotice());
    });
}

// Waits for the background work without blocking and shows its notice. The watcher belongs to the
// window, so nothing is shown if the window goes first.
void TellFinishedRecordings(QWidget* pWindow, const QFuture<RecordingFile::LeftUnfinished>& future)
{
    // Nothing was left unfinished.
    if (future.isCanceled())
        return;
    auto* pWatcher = new QFutureWatcher<RecordingFile::LeftUnfinished>(pWindow);
    QObject::connect(pWatcher, &QFutureWatcherBase::finished, pWindow, [pWindow, pWatcher] {
        // Deletion waits for the event loop, so the watcher can still be read below.
        pWatcher->deleteLater();
        // A task that ended without a result has nothing to show, and result() must not be called
        // then.
        if (pWatcher->future().resultCount() == 0)
            return;
        if (const std::optional<Notice> notice = FinishedRecordingsNotice(pWatcher->result()))
            ShowNoticeBox(pWindow, *notice);
    });
    // Set after connecting, so that the finished signal of a task that is already done is not
    // missed.
    pWatcher->setFuture(future);
}

QStringList SystemUiLanguages()
{
    return QLocale::system().uiLanguages();
}

Notice SingleInstanceOffNotice(const QString& sFolder)
{
    // No file to show is given, so the box has no button for opening a folder.
    return {QCoreApplication::translate("StartUp", "单实例保护已关闭"),
            QCoreApplication::translate("StartUp", "实例文件夹 %1 无法使用，本次启动无法阻止程序同时运行多次")
                .arg(sFolder)};
}

void TellSingleInstanceOff(QWidget* pWindow, const QString& sFolder, const QString& sWhy)
{
    // The cause goes to the log only; the notice names just the folder.
    LOG_ERROR(QString("single instance folder %1 cannot be used: %2; this start runs without single-instance "
                      "protection")
                  .arg(sFolder, sWhy));
    ShowNoticeBox(pWindow, SingleInstanceOffNotice(sFolder));
}

Notice NoLogNotice(const QString& sFile)
{
    return {QCoreApplication::translate("StartUp", "不保存日志"),
            QCoreApplication::translate("StartUp", "日志文件 %1 无法使用，本次运行不保存日志").arg(sFile)};
}

void TellNoLog(QWidget* pWindow)
{
    const QString sFile = AppLog::TakeUntoldLostFile();
    // An empty name means that there is no lost log file to tell of.
    if (!sFile.isEmpty())
        ShowNoticeBox(pWindow, NoLogNotice(sFile));
}

} // namespace StartUp

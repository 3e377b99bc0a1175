// The page host: the column of page buttons, the stack of pages, the settings popup and their wiring.
#pragma once

#include "PublicDefsData.h"

#include <QMainWindow>
#include <QPoint>
#include <QStringList>

class CameraDetection;
class QDocumentWidget;
class QExportReportWidget;
class QOnlineAnalysisWidget;
class QOfflineAnalysisWidget;
class QSettingDialog;

namespace Ui {
class MainWindow;
}

class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    // Pages of the stack, in stack order.
    enum PageIndex {
        PageDocument = 0,
        PageOnlineAnalysis = 1,
        PageOfflineAnalysis = 2,
        PageExportReport = 3,
    };
    // Tool bar pages of the title bar.
    enum ToolBarIndex {
        ToolBarNone = 0,
        ToolBarOnline = 1,
        ToolBarOffline = 2,
    };

    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    // Camera detection and the update check; called once by the top-level window after its own wiring. Cameras
    // are looked for once the window is shown.
    void StartUp();
    QDocumentWidget* GetDocumentWidget() const;
    QOnlineAnalysisWidget* GetOnlineAnalysisWidget() const;
    QOfflineAnalysisWidget* GetOfflineAnalysisWidget() const;
    QExportReportWidget* GetExportReportWidget() const;
    void SetVideoMenuVisible(bool bIsVisible);

    // The update service's package language for a user-interface language id.
    static int PackageLanguageId(int nLanguageId);
    // What camera detection and the live page tell each other besides the announcements: a camera the page could not
    // open, the cameras that wait, the drivers the page holds and lets go.
    static void ConnectDetectionToPage(CameraDetection* pDetection, QOnlineAnalysisWidget* pOnline);

signals:
    void signal_showToolBar(int nIndex);
    void signal_setCameraStatusByVX340SE(bool bIsInsert);
    // Camera detection's announcements (the device path names which camera).
    void signal_setCameraStatus(bool bIsInsert, QString sCameraName, PublicDefsData::DeviceType eDeviceType,
                                QString sDevicePath = QString());
    void signal_setSelectPhotoByOnlineAnalysis(QStringList listFilePath, QStringList listFileName);
    void signal_setSelectPhotoByOfflineAnalysis(QStringList listFilePath, QStringList listFileName);
    void signal_resetTemperatureUnit(int nTemperatureUnitId);
    void signal_setOnlineTitleStatus(bool bIsEnabeld);
    void signal_setOfflineTitleStatus(bool bIsEnabeld, bool bIsVideo);

public slots:
    void slot_moveApp(QPoint point, bool bIsMove = false);
    void slot_setOnlineContrast(bool bIsOpen);

protected:
    void resizeEvent(QResizeEvent* pEvent) override;
    void showEvent(QShowEvent* pEvent) override;
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;
    void changeEvent(QEvent* pEvent) override;

private slots:
    void on_btnDocument_clicked();
    void on_btnOnlineAnalysis_clicked();
    void on_btnOfflineAnalysis_clicked();
    void on_btnExportReport_clicked();
    void on_btnSetting_clicked();
    void slot_documentImportAnalysis(QStringList listFilePath, QStringList listFileName);
    void slot_closeVideoView();
    void slot_setSelectPhotoByOnlineAnalysis();
    void slot_setSelectPhotoByOffineAnalysis();
    void slot_resetLanguage(int nLanguageId);
    void slot_resetTemperatureUnit(int nTemperatureUnitId);
    void slot_setOnlineTitleStatus(bool bIsEnabeld);
    void slot_setOffineTitleStatus(bool bIsEnabeld, bool bIsVideo);
    void slot_setShowMeasureParam(bool bIsShowMeasureParam);
    void slot_getDeviceInsert(bool& bIsInset, QString& sCameraName, PublicDefsData::DeviceType& eDeviceType);
    void slot_setCloseSettingDialog();

private:
    void ShowPage(PageIndex ePage);
    void ConnectPages();
    void ConnectSettingDialog();
    void ConnectPageNotices();
    // Camera detection: announces cameras to the live page and the settings menu, once the window is shown.
    void RegisterDeviceNotify();
    void StartCameraDetection();

    Ui::MainWindow* ui;
    // Camera detection with the camera state it keeps.
    CameraDetection* m_pCameraDetection = nullptr;
    bool m_bIsSelectPhotoByOnline = false;
    QSettingDialog* m_pSettingDialog = nullptr;
    bool m_bHasNewVersion = false;
    bool m_bShowMeasureParam = false;
    bool m_bIsSettingMenuOpen = false;
};

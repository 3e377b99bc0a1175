// The offline analysis page: saved photos and videos, comparison, saving, CSV export and the 3D view.
#pragma once

#include <QPoint>
#include <QStringList>
#include <QWidget>

class QTemplateSelectDialog;

class QOfflineAnalysisWidget : public QWidget
{
    Q_OBJECT

public:
    explicit QOfflineAnalysisWidget(QWidget* parent = nullptr);

    void SetPageActive(bool bIsActive);
    bool IsPageActive() const { return m_bIsPageActive; }
    void SetRulerMarkerVisible(bool bIsVisible);

signals:
    void signal_setMoveByOffline();
    void signal_closeVideoView();
    void signal_setOfflineTitleStatus(bool bIsEnabeld, bool bIsVideo);
    void signal_setSelectPhoto();
    void signal_refreshDocument(QString sFilePath);
    void signal_openReportDialog(QTemplateSelectDialog* pTemplateSelectDialog);

public slots:
    void slot_setSelectFileByOfflineAnalysis(QStringList listFilePath, QStringList listFileName);
    void slot_resetTemperatureUnit(int nTemperatureUnitId);
    void slot_resetAnalysisFileByDelete(QStringList listFilePath);
    void slot_resetAnalysisFileByReName(QString sCurFilePath, QString sCurFileName, QString sSrcFilePath,
                                        QString sSrcFileName);
    void slot_moveApp(QPoint point, bool bIsMove);
    void slot_moveApp(QPoint point);
    void slot_btnOfflineMove();
    void slot_btnOfflineTrack();
    void slot_btnOfflinePoint();
    void slot_btnOfflineLine();
    void slot_btnOfflineRectangle();
    void slot_btnOfflineCircle();
    void slot_btnOfflinePolygon();
    void slot_btnOfflineEnlarge();
    void slot_btnOfflineZoomout();
    void slot_btnOfflineTurn();
    void slot_btnOfflineMirrorHorizontal();
    void slot_btnOfflineMirrorVertically();
    void slot_btnOfflineSave();
    void slot_btnOfflineSaveAs();
    void slot_btnOfflineExportCVS();
    void slot_btnOfflineExportReport();
    void slot_btnOfflineContrast(bool bIsOpen);
    void slot_btnOffline3DAnalysia();

private:
    bool m_bIsPageActive = false;
};

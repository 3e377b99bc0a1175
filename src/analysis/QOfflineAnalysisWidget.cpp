#include "QOfflineAnalysisWidget.h"

QOfflineAnalysisWidget::QOfflineAnalysisWidget(QWidget* parent)
    : QWidget(parent)
{
    setStyleSheet("QOfflineAnalysisWidget{background: #1E1E1E;}");
    setAttribute(Qt::WA_StyledBackground);
}

void QOfflineAnalysisWidget::SetPageActive(bool bIsActive)
{
    m_bIsPageActive = bIsActive;
}

void QOfflineAnalysisWidget::SetRulerMarkerVisible(bool) {}

void QOfflineAnalysisWidget::slot_setSelectFileByOfflineAnalysis(QStringList, QStringList) {}

void QOfflineAnalysisWidget::slot_resetTemperatureUnit(int) {}

void QOfflineAnalysisWidget::slot_resetAnalysisFileByDelete(QStringList) {}

void QOfflineAnalysisWidget::slot_resetAnalysisFileByReName(QString, QString, QString, QString) {}

void QOfflineAnalysisWidget::slot_moveApp(QPoint, bool) {}

void QOfflineAnalysisWidget::slot_moveApp(QPoint point)
{
    slot_moveApp(point, false);
}

void QOfflineAnalysisWidget::slot_btnOfflineMove() {}

void QOfflineAnalysisWidget::slot_btnOfflineTrack() {}

void QOfflineAnalysisWidget::slot_btnOfflinePoint() {}

void QOfflineAnalysisWidget::slot_btnOfflineLine() {}

void QOfflineAnalysisWidget::slot_btnOfflineRectangle() {}

void QOfflineAnalysisWidget::slot_btnOfflineCircle() {}

void QOfflineAnalysisWidget::slot_btnOfflinePolygon() {}

void QOfflineAnalysisWidget::slot_btnOfflineEnlarge() {}

void QOfflineAnalysisWidget::slot_btnOfflineZoomout() {}

void QOfflineAnalysisWidget::slot_btnOfflineTurn() {}

void QOfflineAnalysisWidget::slot_btnOfflineMirrorHorizontal() {}

void QOfflineAnalysisWidget::slot_btnOfflineMirrorVertically() {}

void QOfflineAnalysisWidget::slot_btnOfflineSave() {}

void QOfflineAnalysisWidget::slot_btnOfflineSaveAs() {}

void QOfflineAnalysisWidget::slot_btnOfflineExportCVS() {}

void QOfflineAnalysisWidget::slot_btnOfflineExportReport() {}

void QOfflineAnalysisWidget::slot_btnOfflineContrast(bool) {}

void QOfflineAnalysisWidget::slot_btnOffline3DAnalysia() {}

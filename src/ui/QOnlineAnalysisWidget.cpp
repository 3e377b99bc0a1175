/*
 * Paints a styled background and remembers whether the page is active, which is the one piece of
 * state the class holds itself. The one-argument slot_moveApp passes its point on to the
 * two-argument form; the other slots have empty bodies, so a signal connected to them changes
 * nothing here.
 */
#include "QOnlineAnalysisWidget.h"

QOnlineAnalysisWidget::QOnlineAnalysisWidget(QWidget* parent)
    : QWidget(parent)
{
    // The type selector keeps the colour from spreading to child widgets, as a bare background
    // rule would.
    setStyleSheet("QOnlineAnalysisWidget{background: #1E1E1E;}");
    // A QWidget subclass without its own paintEvent does not draw a style sheet background unless
    // this attribute is set.
    setAttribute(Qt::WA_StyledBackground);
}

void QOnlineAnalysisWidget::SetPageActive(bool bIsActive)
{
    // Only the flag changes: no repaint and no signal follows, so callers must ask IsPageActive.
    m_bIsPageActive = bIsActive;
}

void QOnlineAnalysisWidget::SetRulerMarkerVisible(bool) {}

void QOnlineAnalysisWidget::SetVideoMenuVisible(bool) {}

void QOnlineAnalysisWidget::slot_setCameraStatus(bool, QString, PublicDefsData::DeviceType) {}

void QOnlineAnalysisWidget::slot_setSelectPhotoByOnlineAnalysis(QStringList, QStringList) {}

void QOnlineAnalysisWidget::slot_resetTemperatureUnit(int) {}

void QOnlineAnalysisWidget::slot_setDistance(float) {}

void QOnlineAnalysisWidget::slot_setAtmosphericTemp(float) {}

void QOnlineAnalysisWidget::slot_setEmissivity(float) {}

void QOnlineAnalysisWidget::slot_setEmissivityId(int) {}

void QOnlineAnalysisWidget::slot_setEmissivityByCustom(float) {}

void QOnlineAnalysisWidget::slot_upgradeByFirmware(PublicDefsData::DeviceType) {}

void QOnlineAnalysisWidget::slot_moveApp(QPoint, bool) {}

void QOnlineAnalysisWidget::slot_moveApp(QPoint point)
{
    slot_moveApp(point, false);
}

void QOnlineAnalysisWidget::slot_setWindowStatus(bool) {}

void QOnlineAnalysisWidget::slot_btnOnlineMove() {}

void QOnlineAnalysisWidget::slot_btnOnlineTrack() {}

void QOnlineAnalysisWidget::slot_btnOnlinePoint() {}

void QOnlineAnalysisWidget::slot_btnOnlineLine() {}

void QOnlineAnalysisWidget::slot_btnOnlineRectangle() {}

void QOnlineAnalysisWidget::slot_btnOnlineCircle() {}

void QOnlineAnalysisWidget::slot_btnOnlinePolygon() {}

void QOnlineAnalysisWidget::slot_btnOnlineEnlarge() {}

void QOnlineAnalysisWidget::slot_btnOnlineZoomout() {}

void QOnlineAnalysisWidget::slot_btnOnlineContrast(bool) {}

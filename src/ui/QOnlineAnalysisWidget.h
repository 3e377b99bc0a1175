// The live analysis page: owns the connected camera and analyses its frames.
#pragma once

#include "PublicDefsData.h"

#include <QPoint>
#include <QStringList>
#include <QWidget>

// A page widget that takes calls and slot invocations from its surroundings and offers signals for
// the way back. Its only data member is the active flag, written by SetPageActive and read by
// IsPageActive.
class QOnlineAnalysisWidget : public QWidget
{
    Q_OBJECT

public:
    explicit QOnlineAnalysisWidget(QWidget* parent = nullptr);

    void SetPageActive(bool bIsActive);
    bool IsPageActive() const { return m_bIsPageActive; }
    void SetRulerMarkerVisible(bool bIsVisible);
    void SetVideoMenuVisible(bool bIsVisible);

signals:
    void signal_setMoveByOnline();
    void signal_closeVideoView();
    void signal_setOnlineTitleStatus(bool bIsEnabeld);
    void signal_setSelectPhoto();
    void signal_refreshDocument(QString sFilePath);
    void signal_setShowMeasureParam(bool bIsShowMeasureParam);
    void signal_setCloseSettingDialog();

public slots:
    // A string-based connect compares signatures as text, so the enum must keep its PublicDefsData
    // scope in both the signal and the slot.
    void slot_setCameraStatus(bool bIsInsert, QString sCameraName, PublicDefsData::DeviceType eDeviceType);
    void slot_setSelectPhotoByOnlineAnalysis(QStringList listFilePath, QStringList listFileName);
    void slot_resetTemperatureUnit(int nTemperatureUnitId);
    void slot_setDistance(float fDistance);
    void slot_setAtmosphericTemp(float fAtmosphericTemp);
    void slot_setEmissivity(float fEmissivity);
    void slot_setEmissivityId(int nEmissivityId);
    void slot_setEmissivityByCustom(float fEmissivityByCustom);
    void slot_upgradeByFirmware(PublicDefsData::DeviceType eDeviceType);
    // The two overloads share a name, so a connect by member pointer has to pick one, for example
    // with qOverload.
    void slot_moveApp(QPoint point, bool bIsMove);
    // Same as the overload above with bIsMove false.
    void slot_moveApp(QPoint point);
    void slot_setWindowStatus(bool bIsMin);
    void slot_btnOnlineMove();
    void slot_btnOnlineTrack();
    void slot_btnOnlinePoint();
    void slot_btnOnlineLine();
    void slot_btnOnlineRectangle();
    void slot_btnOnlineCircle();
    void slot_btnOnlinePolygon();
    void slot_btnOnlineEnlarge();
    void slot_btnOnlineZoomout();
    void slot_btnOnlineContrast(bool bIsOpen);

private:
    // False from construction, so the page counts as inactive until SetPageActive(true) is called.
    bool m_bIsPageActive = false;
};

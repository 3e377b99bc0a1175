// The settings popup menu that the page host opens above its settings button.
#pragma once

#include "PublicDefsData.h"

#include <QDialog>

class QMeasureMenuDialog;

class QSettingDialog : public QDialog
{
    Q_OBJECT

public:
    static constexpr int kMenuWidth = 344;
    static constexpr int kRowHeight = 40;
    // Top and bottom padding of the list inside the menu.
    static constexpr int kMenuPadding = 20;

    explicit QSettingDialog(QWidget* parent);

    // Rebuilds the rows and sizes the menu; called before each opening.
    void initSettingMenu(int nLanguageId, int nTemperatureUnitId, bool bHasNewVersion, bool bShowMeasureParam);
    bool closeAllDialog();
    QMeasureMenuDialog* GetMeasureMenu() const { return m_pMeasureMenuDialog; }

signals:
    void signal_resetLanguage(int nLanguageId);
    void signal_resetTemperatureUnit(int nTemperatureUnitId);
    void signal_setDistance(float fDistance);
    void signal_setAtmosphericTemp(float fAtmosphericTemp);
    void signal_setEmissivity(float fEmissivity);
    void signal_setEmissivityId(int nEmissivityId);
    void signal_setEmissivityByCustom(float fEmissivityByCustom);
    void signal_getDeviceInsert(bool& bIsInset, QString& sCameraName, PublicDefsData::DeviceType& eDeviceType);
    void signal_startUpgrade(PublicDefsData::DeviceType eDeviceType);
    void signal_setHidden();

public slots:
    void slot_setOpenMenuItemDialogFlag(bool bFlag);
    void slot_setDistance(float fDistance);
    void slot_setAtmosphericTemp(float fAtmosphericTemp);
    void slot_setEmissivity(float fEmissivity);
    void slot_setEmissivityId(int nEmissivityId);
    void slot_setEmissivityByCustom(float fEmissivityByCustom);
    void slot_setCameraStatus(bool bIsInsert, QString sCameraName, PublicDefsData::DeviceType eDeviceType);
    void slot_setCameraStatusByVX340SE(bool bIsInsert);

protected:
    bool event(QEvent* pEvent) override;
    void mousePressEvent(QMouseEvent* pEvent) override;

private:
    int m_nLanguageId = 0;
    int m_nTemperatureUnitId = 0;
    bool m_bHasNewVersion = false;
    bool m_bIsMeasureMenuOpen = false;
    QMeasureMenuDialog* m_pMeasureMenuDialog = nullptr;
    PublicDefsData::DeviceType m_eDeviceType = PublicDefsData::VX340SE;
};

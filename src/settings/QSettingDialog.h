// The settings popup menu that the main window opens above its settings button. Its rows open the measurement
// menu or a chooser beside it, or a modal box over a dimming mask (update notice, firmware wizard, about box);
// it relays the measurement values to the live page and forwards camera arrivals to an open firmware wizard.
#pragma once

#include "PublicDefsData.h"
#include "UpdateCheckOutcome.h"

#include <QDialog>
#include <QPoint>
#include <QStringList>

#include <optional>

class QDialog;
class QFirmwareUpdateDialog;
class QMeasureMenuDialog;
class QSettingGeneralDialog;
class QSettingListWidget;
class QSettingMenuItemWidget;

namespace Ui {
class QSettingDialog;
}

class QSettingDialog : public QDialog
{
    Q_OBJECT

public:
    // Row ids; firmware update and help have no row of their own.
    enum ItemId {
        ItemMeasureParam = 1,
        ItemSoftwareUpdate = 2,
        ItemFirmwareUpdate = 3,
        ItemLanguage = 4,
        ItemHelp = 5,
        ItemTemperatureUnit = 6,
        ItemAbout = 7,
    };

    static constexpr int kMenuWidth = 344;
    static constexpr int kRowHeight = 40;
    // Top and bottom padding of the list inside the menu.
    static constexpr int kMenuPadding = 20;
    // Gap between the menu's right edge and a popup opened beside it.
    static constexpr int kChildGap = 8;

    explicit QSettingDialog(QWidget* parent);
    ~QSettingDialog() override;

    // Rebuilds the rows and sizes the menu; called before each opening.
    void initSettingMenu(int nLanguageId, int nTemperatureUnitId, bool bHasNewVersion, bool bShowMeasureParam);
    bool closeAllDialog();

    // The translated name of a row id; empty for an unknown id.
    static QString ItemName(int nItemId);

    QMeasureMenuDialog* GetMeasureMenu() const { return m_pMeasureMenuDialog; }
    QSettingGeneralDialog* GetLanguageDialog() const { return m_pLanguageDialog; }
    QSettingGeneralDialog* GetTemperatureUnitDialog() const { return m_pTemperatureUnitDialog; }
    QSettingListWidget* GetList() const;
    // The row of an id, null while the menu has no such row.
    QSettingMenuItemWidget* GetItem(int nItemId) const;
    QFirmwareUpdateDialog* GetFirmwareDialog() const { return m_pFirmwareUpdateDialog; }
    PublicDefsData::DeviceType GetDeviceType() const { return m_eDeviceType; }
    // What the start-up update check found out; a failure is told in the language in force when the notice shows.
    void SetUpdateCheckOutcome(const UpdateCheckOutcome& outcome);
    // The update notice's text: what the start-up check found, that it asked nothing for want of the settings keys
    // in missingSetup, or that it failed and why (sFailure).
    static QString SoftwareUpdateText(bool bHasNewVersion, const QStringList& missingSetup,
                                      const QString& sFailure = QString());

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
    // The wizard's upgrade run has ended (or the wizard itself): its request is withdrawn.
    void signal_endUpgrade();
    void signal_setHidden();

public slots:
    void slot_mousePressPos(QPoint pos);
    void slot_resetLanguage(int nLanguageId);
    void slot_resetTemperatureUnit(int nTemperatureUnitId);
    void slot_setOpenMenuItemDialogFlag(bool bFlag);
    void slot_setOpenSetLanguageDialogFlag(bool bFlag);
    void slot_setOpenSetTemperatureUnitDialogFlag(bool bFlag);
    void slot_setDistance(float fDistance);
    void slot_setAtmosphericTemp(float fAtmosphericTemp);
    void slot_setEmissivity(float fEmissivity);
    void slot_setEmissivityId(int nEmissivityId);
    void slot_setEmissivityByCustom(float fEmissivityByCustom);
    void slot_setCameraStatus(bool bIsInsert, QString sCameraName, PublicDefsData::DeviceType eDeviceType);
    void slot_setCameraStatusByVX340SE(bool bIsInsert);
    void slot_startUpgrade();

protected:
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    // Invokable by name: the firmware entry has no row of its own.
    Q_INVOKABLE void showSoftwareUpdateTip();
    Q_INVOKABLE void showFirmwareUpdateDialog();
    Q_INVOKABLE void showAboutDialog();

    void AddItem(int nItemId, const QString& sValue, bool bShowArrow, bool bShowNewTip);
    void SetPopupFlags();
    void SetFlagsQuietly(Qt::WindowFlags flags);
    void ShowPopupFlagged(bool& bOpenFlag, bool bFlag);
    // Opens a chooser level with the menu's bottom, or closes it when it is open.
    void ToggleChooser(QSettingGeneralDialog* pChooser, bool& bOpenFlag, int nCurrentId);
    void CloseMeasureMenu();
    void CloseChooser(QSettingGeneralDialog* pChooser, bool& bOpenFlag);
    // Lays the mask over the main window, centres the box and runs it; the mask is gone afterwards.
    void ExecOverMask(QDialog* pDialog);
    QWidget* MainWindowOf() const;

    Ui::QSettingDialog* ui;
    int m_nLanguageId = 0;
    int m_nTemperatureUnitId = 0;
    bool m_bHasNewVersion = false;
    UpdateCheckOutcome m_updateCheck;
    bool m_bIsMeasureMenuOpen = false;
    bool m_bIsLanguageDialogOpen = false;
    bool m_bIsTemperatureUnitDialogOpen = false;
    bool m_bIsChangingFlags = false;
    // Where the menu was as a popup before it turned into a panel beside an open child.
    std::optional<QPoint> m_popupPlace;
    QSettingMenuItemWidget* m_pItems[ItemAbout + 1] = {};
    QMeasureMenuDialog* m_pMeasureMenuDialog = nullptr;
    QSettingGeneralDialog* m_pLanguageDialog = nullptr;
    QSettingGeneralDialog* m_pTemperatureUnitDialog = nullptr;
    QFirmwareUpdateDialog* m_pFirmwareUpdateDialog = nullptr;
    PublicDefsData::DeviceType m_eDeviceType = PublicDefsData::DeviceType(0);
};

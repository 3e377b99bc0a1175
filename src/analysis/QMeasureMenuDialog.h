// The measurement menu beside the settings popup: emissivity, ambient temperature and distance rows. The
// emissivity row opens the preset list, the other two open a modal entry; every accepted value leaves the
// menu as one of its signals. While a child is in use the menu stays on screen as a plain frameless window.
#pragma once

#include "PublicDefsData.h"

#include <QDialog>
#include <QPointer>
#include <QPoint>

class QMeasureMenuItemWidget;
class QMeasureParamDialog;

namespace Ui {
class QMeasureMenuDialog;
}

class QMeasureMenuDialog : public QDialog
{
    Q_OBJECT

public:
    static constexpr int kRowHeight = 40;
    // Where the preset list opens: this far right of the menu and this far above its top.
    static constexpr int kChildGap = 8;
    static constexpr int kPresetListRise = 380;

    explicit QMeasureMenuDialog(QWidget* parent);
    ~QMeasureMenuDialog() override;

    // Closes the menu with everything it opened, an entry that runs too; the menu then stays closed.
    bool CloseMenu();
    // Shows the process-wide ambient temperature in the current unit, and the process-wide distance.
    void RefreshAtmosphericTemp();

    QMeasureMenuItemWidget* GetItem(PublicDefsData::MeasureMenuItemType eType) const;
    QMeasureParamDialog* GetParamDialog() const { return m_pParamDialog; }
    bool IsParamDialogOpen() const { return m_bIsParamDialogOpen; }

signals:
    void signal_setOpenMenuItemDialogFlag(bool bFlag);
    void signal_setDistance(float fDistance);
    void signal_setAtmosphericTemp(float fAtmosphericTemp);
    void signal_setEmissivity(float fEmissivity);
    void signal_setEmissivityId(int nEmissivityId);
    void signal_setEmissivityByCustom(float fEmissivityByCustom);

public slots:
    void slot_mousePressPos(QPoint pos);
    void slot_measureItemChanged(PublicDefsData::MeasureMenuItemType eType);
    void slot_setOpenMenuItemDialogFlag(bool bFlag);
    void slot_resetEmissivityParam(int nEmissivityId, float fEmissivity, float fEmissivityByCustom);

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void AddItem(PublicDefsData::MeasureMenuItemType eType);
    void SetPopupFlags();
    void SetPanelFlags();
    bool IsChildOpen() const;
    // The entry-open flag of a kind; null for a kind without an entry.
    bool* EntryFlagOf(PublicDefsData::MeasureMenuItemType eType);

    Ui::QMeasureMenuDialog* ui;
    QMeasureMenuItemWidget* m_pEmissivityItem = nullptr;
    QMeasureMenuItemWidget* m_pAtmosphericTempItem = nullptr;
    QMeasureMenuItemWidget* m_pDistanceItem = nullptr;
    QMeasureParamDialog* m_pParamDialog = nullptr;
    bool m_bIsParamDialogOpen = false;
    bool m_bIsDistanceEditOpen = false;
    bool m_bIsAtmosphericTempEditOpen = false;
    // The entry that runs, and whether the menu was closed while it ran.
    QPointer<QDialog> m_pEntry;
    bool m_bIsClosedDuringEntry = false;
    // Set while the menu changes its own window flags, which hides it without closing it.
    bool m_bIsChangingFlags = false;
};

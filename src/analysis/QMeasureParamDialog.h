// The emissivity preset list beside the measurement menu: the fifteen presets with a tick on the chosen one;
// the first row is the user's own emissivity, edited through its icon.
#pragma once

#include "EmissivityPresetTable.h"

#include <QDialog>
#include <QMap>
#include <QPointer>

class QListWidgetItem;

namespace Ui {
class QMeasureParamDialog;
}

class QMeasureParamDialog : public QDialog
{
    Q_OBJECT

public:
    static constexpr int kRowHeight = 40;
    // The list's padding above and below its rows.
    static constexpr int kListPadding = 16;

    explicit QMeasureParamDialog(QWidget* parent);
    ~QMeasureParamDialog() override;

    // Rebuilds the rows with the tick on nCurrentId.
    void InitParamList(int nCurrentId);
    float GetCurrentEmissivity() const { return m_fEmissivity; }
    // Closes the list, and the entry of the custom value when it runs.
    void CloseList();

signals:
    void signal_setOpenMenuItemDialogFlag(bool bFlag);
    void signal_resetEmissivityParam(int nEmissivityId, float fEmissivity, float fEmissivityByCustom);

private slots:
    void on_listMeasureParamItemByDialog_itemClicked(QListWidgetItem* item);
    void slot_measureItemChanged(int nMeasureParamId);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QListWidgetItem* CustomItem() const;
    // Ticks the row of the item and unticks every other; the row's preset id (-1 for none).
    int Tick(QListWidgetItem* pItem);
    // A point of the list's viewport lies on the custom row's edit icon.
    bool IsEditIconAt(QPoint pos) const;

    Ui::QMeasureParamDialog* ui;
    float m_fEmissivity = 0.0f;
    QMap<QListWidgetItem*, int> m_mapItemId;
    EmissivityPresetTable m_tablePresets;
    // The button held down was pressed on the edit icon.
    bool m_bIsEditIconPressed = false;
    // Set while the list changes its own window flags, which hides it without closing it.
    bool m_bIsChangingFlags = false;
    // The entry of the custom value while it runs.
    QPointer<QDialog> m_pEntry;
};

// The chooser beside the settings menu: the user-interface languages (kind 1) or the temperature units (kind 2),
// the current entry ticked. A click reports the chosen id and closes the chooser; every hiding reports that it
// is no longer open.
#pragma once

#include <QDialog>
#include <QMap>

class QListWidgetItem;

namespace Ui {
class QSettingGeneralDialog;
}

class QSettingGeneralDialog : public QDialog
{
    Q_OBJECT

public:
    enum Kind { LanguageKind = 1, TemperatureUnitKind = 2 };

    static constexpr int kRowHeight = 40;
    // The list's padding above and below its rows.
    static constexpr int kListPadding = 16;

    QSettingGeneralDialog(QWidget* parent, int nType);
    ~QSettingGeneralDialog() override;

    void initLanguageList(int nLanguageId);
    void initTemperatureUnitList(int nTemperatureUnitId);

    int GetKind() const { return m_nType; }

signals:
    void signal_resetLanguage(int nLanguageId);
    void signal_resetTemperatureUnit(int nTemperatureUnitId);
    void signal_setOpenMenuItemDialogFlag(bool bFlag);

public slots:
    void on_listSettingMenuItemByDialog_itemClicked(QListWidgetItem* item);

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    // Rebuilds the rows from the table with the tick on nCurrentId, recording each item's id in mapItemId.
    void FillList(const QMap<int, QString>& table, int nCurrentId, QMap<QListWidgetItem*, int>& mapItemId);
    // Ticks the clicked row only; the id of that row, or -1 when it is none of the map's.
    int TickClicked(const QMap<QListWidgetItem*, int>& mapItemId, QListWidgetItem* pClicked);

    Ui::QSettingGeneralDialog* ui;
    int m_nType = 0;
    QMap<QListWidgetItem*, int> m_mapLanguageItem;
    QMap<QListWidgetItem*, int> m_mapTemperatureUnitItem;
};

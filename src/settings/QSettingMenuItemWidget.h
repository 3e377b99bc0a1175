// One row of the settings menu: the name with the red new-version dot right after it, the current value and
// the arrow of the rows that open a popup beside the menu.
#pragma once

#include <QWidget>

namespace Ui {
class QSettingMenuItemWidget;
}

class QSettingMenuItemWidget : public QWidget
{
    Q_OBJECT

public:
    explicit QSettingMenuItemWidget(QWidget* parent = nullptr);
    ~QSettingMenuItemWidget() override;

    void SetItemInfo(int nItemId, QString sName, QString sValue, bool bShowArrow, bool bShowNewTip);
    void SetItemValue(QString sValue);
    void SetItemName(QString sName);
    int GetItemId() const { return m_nItemId; }

    QString GetItemName() const;
    QString GetItemValue() const;
    bool IsArrowShown() const;
    bool IsNewTipShown() const;

private:
    Ui::QSettingMenuItemWidget* ui;
    int m_nItemId = 0;
};

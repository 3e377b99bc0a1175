// One row of the emissivity preset list: a tick, the preset's name and value; the custom row also has an edit
// icon that opens the entry of the user's own emissivity.
#pragma once

#include <QWidget>

namespace Ui {
class QMeasureParamItemWidget;
}

class QMeasureParamItemWidget : public QWidget
{
    Q_OBJECT

public:
    explicit QMeasureParamItemWidget(QWidget* parent);
    ~QMeasureParamItemWidget() override;

    // The custom row (id 0) shows the process-wide custom emissivity in place of sValue.
    void SetItem(QString sName, QString sValue, bool bIsTicked, int nId);
    void SetTicked(bool bIsTicked);
    void SetCustomValue(QString sValue);
    int GetId() const { return m_nId; }
    bool IsTicked() const;
    QString GetName() const;
    QString GetValue() const;
    // The widget is the custom row's edit icon.
    bool IsEditIcon(const QWidget* pWidget) const;

signals:
    void signal_measureItemChanged(int nIndex);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool IsCustom() const;

    Ui::QMeasureParamItemWidget* ui;
    int m_nId = 0;
};

// One row of the measurement menu: the parameter's title and, for ambient temperature and distance, the value
// in force with an edit icon; the emissivity row shows an arrow instead, as it opens the preset list.
#pragma once

#include "PublicDefsData.h"

#include <QWidget>

namespace Ui {
class QMeasureMenuItemWidget;
}

class QMeasureMenuItemWidget : public QWidget
{
    Q_OBJECT

public:
    explicit QMeasureMenuItemWidget(QWidget* parent);
    ~QMeasureMenuItemWidget() override;

    // Stores the kind and fills the row from the process-wide values.
    void SetItemType(PublicDefsData::MeasureMenuItemType eType);
    // Ambient temperature in Celsius, distance in metres; the emissivity row shows no value.
    void SetItemValue(float fValue);
    int GetItemType() const { return m_eType; }
    QString GetValueText() const;

signals:
    void signal_measureItemChanged(PublicDefsData::MeasureMenuItemType eType);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QString TitleOfType() const;
    void ShowAmbient(float fCelsius);

    Ui::QMeasureMenuItemWidget* ui;
    PublicDefsData::MeasureMenuItemType m_eType = PublicDefsData::MeasureNone;
    // The ambient value as shown, in the current unit.
    float m_fAtmosphericTemp = 0.0f;
};

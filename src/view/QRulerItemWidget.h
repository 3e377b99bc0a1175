// One marker window of the isotherm ruler: shows its limit's temperature and is dragged up and down.
#pragma once

#include "RulerBand.h"

#include <QDialog>
#include <QPoint>

class QLabel;

class QRulerItemWidget : public QDialog
{
    Q_OBJECT

public:
    QRulerItemWidget(QWidget* parent, RulerItemWidgetType eType);

    RulerItemWidgetType GetType() const { return m_eType; }
    // Stores the value as held in the current unit and shows it.
    void SetValue(float fValue);
    float GetValue() const { return m_fValue; }
    int GetValueUnit() const { return m_nValueUnit; }
    QString GetText() const;
    // Converts the value from the unit it is held in to the current unit and shows it.
    void ResetTemperatureUnit();

signals:
    // nValue: the global y to which the window's top edge is being dragged.
    void signal_valueChanged(RulerItemWidgetType eType, int nValue);

public slots:
    void slot_stopMove(RulerItemWidgetType eType);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void SetupUi();
    void ShowValue();

    QWidget* m_pWidgetRulerItem = nullptr;
    QLabel* m_pLabelRulerItemValue = nullptr;

    const RulerItemWidgetType m_eType;
    float m_fValue = 0.0f;
    int m_nValueUnit = 0;
    QPoint m_lastGlobalPos;
    bool m_bIsStopped = false;
};

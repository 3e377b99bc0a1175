// The modal entry of one measurement value (custom emissivity, ambient temperature or distance) with a red
// range hint that shows for two seconds whenever an entry is refused.
#pragma once

#include "PublicDefsData.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QTimer;

namespace Ui {
class QMeasureParamEditDialog;
}

class QMeasureParamEditDialog : public QDialog
{
    Q_OBJECT

public:
    static constexpr int kHintMs = 2000;

    explicit QMeasureParamEditDialog(QWidget* parent);
    ~QMeasureParamEditDialog() override;

    // Shows the page of the kind with the value in force.
    void SetParamType(PublicDefsData::MeasureMenuItemType eType);
    float GetEmissivity() const { return m_fEmissivity; }
    // Degrees Celsius.
    float GetAtmosphericTemp() const { return m_fAtmosphericTemp; }
    float GetDistance() const { return m_fDistance; }

private slots:
    void on_btnYesEmissivity_clicked();
    void on_btnYesAtmosphericTemp_clicked();
    void on_btnYesDistance_clicked();
    void on_btnCancelEmissivity_clicked();
    void on_btnCancelAtmosphericTemp_clicked();
    void on_btnCancelDistance_clicked();
    void slot_timerTimeout();
    void slot_cueChanged(PublicDefsData::MeasureMenuItemType eType);
    void slot_changeValue(PublicDefsData::MeasureMenuItemType eType, QString sInput);

private:
    void PrepareValidators();
    // Shows the entry page of that index, its OK button the default one.
    void SelectPage(int nPage);
    QLineEdit* LineEditOf(PublicDefsData::MeasureMenuItemType eType) const;
    QLabel* HintOf(PublicDefsData::MeasureMenuItemType eType) const;
    // Puts the value in force into the kind's field as the text sShown, whole; bInRange: the value lies in the
    // kind's range, so the validator's cue (the range hint) does not show for it.
    void ShowStored(PublicDefsData::MeasureMenuItemType eType, const QString& sShown, float fStored, bool bInRange);
    // The value an accepted entry stands for: the one in force while the field still shows the text it opened
    // with, since that text is rounded or truncated (18 °C shows as 64 °F, which reads back as 17.8 °C); else
    // fEntry.
    [[nodiscard]] float EnteredValue(PublicDefsData::MeasureMenuItemType eType, float fEntry) const;
    // Reads the kind's entry; false (and the hint shown) for a text that is no number.
    bool ReadEntry(PublicDefsData::MeasureMenuItemType eType, float& fEntry);
    void Refuse(PublicDefsData::MeasureMenuItemType eType);
    void RestartHint();

    Ui::QMeasureParamEditDialog* ui;
    PublicDefsData::MeasureMenuItemType m_eType = PublicDefsData::MeasureNone;
    QTimer* m_pTimer = nullptr;
    // The ambient range in the current unit.
    int m_nAtmosphericMin = 0;
    int m_nAtmosphericMax = 0;
    float m_fDistance = 0.0f;
    float m_fEmissivity = 0.0f;
    float m_fAtmosphericTemp = 0.0f;
    // What the field showed when the page opened, and the value in force it stood for.
    QString m_sShownEntry;
    float m_fStoredValue = 0.0f;
};

// The isotherm ruler beside an analysis view: palette strip, frame maximum and minimum, lock button and two
// marker windows that choose a temperature band.
#pragma once

#include "RulerBand.h"

#include <QMutex>
#include <QWidget>

class QLineEdit;
class QPushButton;
class QRulerItemWidget;
class QRulerWidget;

class QIsothermalRulerWidget : public QWidget
{
    Q_OBJECT

public:
    explicit QIsothermalRulerWidget(QWidget* parent = nullptr);
    ~QIsothermalRulerWidget() override;

    void SetColorizeType(int eTypeId);
    void InstallMarkerEventFilter();
    void SetMarkerVisible(bool bIsVisible, bool bIsReset);
    void SetLockEnabled(bool bIsEnabled);
    bool SetRulerLock(bool bIsLock);
    void ResetTemperatureUnit();

    bool IsIsothermMode() const { return m_bIsIsotherm; }
    bool IsPlaced() const { return m_bIsPlaced; }
    const RulerBand& GetBand() const { return m_band; }
    QRulerItemWidget* GetMarker(RulerItemWidgetType eType) const;

signals:
    void signal_setTempValueFromRuler(float fMaxTemp, float fMinTemp, bool bIsSetting = true);
    void signal_stopMove(RulerItemWidgetType eType);
    void signal_setRulerByKeyBoard(bool bIsSetNext);
    // The user switched the band on or off or dragged a marker (the band a photo brings, or one fitted to a new
    // range, does not count).
    void signal_bandChangedByUser();

public slots:
    void slot_moveApp(QPoint point);
    void slot_setRulerTempValue(float fMaxTemp, float fMinTemp, int nTempUnitType);
    void slot_valueChanged(RulerItemWidgetType eType, int nValue);
    void slot_setRulerByPhotoData(float fMaxValue, float fMinValue);
    void slot_setRefreshRuler();

private slots:
    void on_btnRulerLock_clicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void SetupUi();
    void SetIsothermBand(float fMaxValue, float fMinValue);
    bool UpdateMarkerPosition();
    void SetLockIcon(bool bIsOpen);
    // The model's values, positions and shade shown on the markers and the strip.
    void ShowMarkerValues();
    void MoveMarker(QRulerItemWidget* pMarker, int nPosition);
    void MoveMarkers();
    void ShowBand();
    void SetMarkersShown(bool bIsShown);
    void EmitBandIfIsotherm();

    QWidget* m_pWidgetRuler = nullptr;
    QPushButton* m_pBtnRulerLock = nullptr;
    QLineEdit* m_pLineEditMax = nullptr;
    QLineEdit* m_pLineEditMin = nullptr;
    QRulerWidget* m_pRulerBackground = nullptr;

    QRulerItemWidget* m_pUpperMarker = nullptr;
    QRulerItemWidget* m_pLowerMarker = nullptr;
    QMutex m_mutex;
    RulerBand m_band;
    bool m_bIsPlaced = false;
    bool m_bIsIsotherm = false;
    bool m_bIsPhotoBandPending = false;
    float m_fPhotoUpper = 0.0f;
    float m_fPhotoLower = 0.0f;
    int m_nColorizeType = 0;
};

// The floating camera toolbar of the live view: photo, record, shutter, range and photo mode buttons.
#pragma once

#include "PublicDefsData.h"
#include "TwoStateIcon.h"

#include <QDialog>
#include <QIcon>
#include <QMutex>

class QHBoxLayout;
class QLabel;
class QPushButton;

class QVideoMenuDialog : public QDialog
{
    Q_OBJECT

public:
    explicit QVideoMenuDialog(QWidget* parent = nullptr);

    int GetTempRange() const;
    void SetTempRange(int nRange);
    void UpdateRangeText(int nTempUnitId);
    void SetPhotoModeVisible(bool bIsVisible, int nPhotoModeType);
    void SetRecordEnabled(bool bIsEnabled);
    void ShowRecordTime();
    void SetRecordTime(int nSeconds);
    void StopRecord();

    // "%1-\n%2%3": the range's ends in the unit, truncated, then the unit's text.
    static QString RangeText(int nRange, int nTempUnitId);
    // "hh:mm:ss" with at least two digits per field.
    static QString RecordTimeText(int nSeconds);

signals:
    void signal_takePhoto();
    void signal_record(bool bIsRecording);
    void signal_openShutter();
    void signal_switchRange(int nRange);
    void signal_setPhotoMode(PublicDefsData::PhotoModeType ePhotoModeType);
    void signal_takePhotoByFrequently();

public slots:
    void slot_setPhotoModeType(PublicDefsData::PhotoModeType ePhotoModeType);

protected:
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private slots:
    void slot_btnTakePhoto_clicked();
    void slot_btnRecord_clicked();
    void slot_btnOpenShutter_clicked();
    void slot_btnSwitchRange_clicked();
    void slot_btnPhotoMode_clicked();

private:
    void SetupUi();
    void RetranslateUi();
    void SetToolTips();
    void SetPhotoModeIcon(int nPhotoModeType);
    void SetRecordingLook(bool bIsRecording);
    void ApplyWidths(bool bWithPhotoMode);
    // Shows or hides the record time box, the window's height following it.
    void SetRecordTimeShown(bool bShown);
    // Clips the window to its visible panels, so the transparent area stays see-through on displays
    // without a compositor too.
    void UpdateMask();
    // Lets other events run for the debounce period while the click's lock is held.
    static void WaitDebounce();

    QWidget* m_pWidgetVideoMenu = nullptr;
    QPushButton* m_pBtnTakePhoto = nullptr;
    QPushButton* m_pBtnRecord = nullptr;
    QPushButton* m_pBtnOpenShutter = nullptr;
    QPushButton* m_pBtnSwitchRange = nullptr;
    QPushButton* m_pBtnPhotoMode = nullptr;
    QWidget* m_pWidgetRecordTime = nullptr;
    QLabel* m_pLabelRecordTime = nullptr;
    // Made once: a look shown again costs no new picture.
    TwoStateIcon m_recordIcon;
    static constexpr int kPhotoModeCount = 4;
    QIcon m_photoModeIcons[kPhotoModeCount];

    bool m_bIsRecording = false;
    QString m_sRecordTime = QStringLiteral("00:00:00");
    int m_nTempRange = 1;
    int m_nPhotoModeType = 0;
    QMutex m_mutex;
};

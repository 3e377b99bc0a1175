// A transient notice of one line (success, failure or plain) that hides itself after a while; a text wider than
// the screen takes more lines. It shows over its parent's window without taking the focus, below the notices of
// that window already shown where it was put, and on that window's screen.
#pragma once

#include <QDialog>

class QMoveEvent;
class QScreen;
class QTimer;

namespace Ui {
class ToastTip;
}

class ToastTip : public QDialog
{
    Q_OBJECT

public:
    // Values of setTipMessage's nType.
    enum TipType {
        SuccessTip = 0,
        FailureTip = 1,
        PlainTip = 2,
    };

    static constexpr int kShowTimeMs = 2000;
    static constexpr int kHeight = 44; // a notice of one line

    explicit ToastTip(QWidget* parent);
    ~ToastTip() override;

    // Fits the notice to the text, in lines where it is wider than its screen; the caller places it afterwards. A kind
    // outside TipType keeps the look.
    void setTipMessage(const QString& sText, int nType);
    void showTip(bool bHideOnDeactivate);

signals:
    void signalClose();

public slots:
    void slot_dialogHide();

protected:
    void changeEvent(QEvent* pEvent) override;
    bool eventFilter(QObject* pObject, QEvent* pEvent) override;
    void moveEvent(QMoveEvent* pEvent) override;

private:
    void HideIfLeft();
    // The screen the notice shows on: the one its window is on (the notice's own, without a window).
    const QScreen* OwnerScreen() const;
    // The widest a notice may be on the screen of its window.
    int MaxWidth() const;
    void PlaceBelowShownNotices();
    // The window system took the shown notice away from where it was put: it goes back there.
    void PutBack();

    Ui::ToastTip* ui;
    // The window of the notice's parent; the notice never takes the focus itself, so it follows that window's.
    QWidget* m_pOwnerWindow = nullptr;
    QTimer* m_pHideTimer;
    bool m_bHideOnDeactivate;
    // Where the notice was put as it showed last, and how often it was put back there since.
    QPoint m_placed;
    int m_nPutBacks = 0;
    bool m_bPutBackQueued = false;
};

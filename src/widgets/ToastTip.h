// A transient notice of one line (success, failure or plain) that hides itself after a while; a text wider than
// the screen takes more lines. It shows over its parent's window without taking the focus, below the notices of
// that window already shown where it was put.
#pragma once

#include <QDialog>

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

private:
    void HideIfLeft();
    // The widest a notice may be on the screen of its window.
    int MaxWidth() const;
    void PlaceBelowShownNotices();

    Ui::ToastTip* ui;
    // The window of the notice's parent; the notice never takes the focus itself, so it follows that window's.
    QWidget* m_pOwnerWindow = nullptr;
    QTimer* m_pHideTimer;
    bool m_bHideOnDeactivate;
};

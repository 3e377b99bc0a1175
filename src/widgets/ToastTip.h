// A one-line transient notice (success, failure or plain) that hides itself after a while.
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
    static constexpr int kHeight = 44;

    explicit ToastTip(QWidget* parent);
    ~ToastTip() override;

    // Fits the notice to the text; the caller places it afterwards. A kind outside TipType keeps the look.
    void setTipMessage(const QString& sText, int nType);
    void showTip(bool bHideOnDeactivate);

signals:
    void signalClose();

public slots:
    void slot_dialogHide();

protected:
    void changeEvent(QEvent* pEvent) override;

private:
    Ui::ToastTip* ui;
    QTimer* m_pHideTimer;
    bool m_bHideOnDeactivate;
};

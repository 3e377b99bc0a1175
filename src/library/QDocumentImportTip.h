// The hint popup of the media library's information icon: how to add the camera's gallery folder. It closes
// itself after five seconds.
#pragma once

#include <QDialog>

class QTimer;

namespace Ui {
class QDocumentImportTip;
}

class QDocumentImportTip : public QDialog
{
    Q_OBJECT

public:
    static constexpr int kShowTimeMs = 5000;

    explicit QDocumentImportTip(QWidget* parent = nullptr);
    ~QDocumentImportTip() override;

    // Shows the popup at the height of its text and starts its timer.
    void ShowImportTip();

signals:
    void signal_setHidden();

protected:
    bool event(QEvent* e) override;
    void mousePressEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* e) override;

private slots:
    void slot_onTimer();

private:
    void SetTipText();

    Ui::QDocumentImportTip* ui;
    QTimer* m_pTimer;
};

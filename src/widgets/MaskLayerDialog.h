// A translucent black overlay that a caller lays over its window while a modal dialog is open. It stays above its
// owner's window, never takes the focus, and leaves and comes back with the program's window when that is minimised.
#pragma once

#include <QDialog>
#include <QList>
#include <QPixmap>
#include <QPointer>

namespace Ui {
class MaskLayerDialog;
}

class MaskLayerDialog : public QDialog
{
    Q_OBJECT

public:
    static constexpr int kMaskAlpha = 110;

    explicit MaskLayerDialog(QWidget* parent);
    ~MaskLayerDialog() override;

    void setVisible(bool bVisible) override;

protected:
    void paintEvent(QPaintEvent* pEvent) override;
    bool eventFilter(QObject* pObject, QEvent* pEvent) override;
    void showEvent(QShowEvent* pEvent) override;
    void hideEvent(QHideEvent* pEvent) override;

private:
    void FollowOwner(bool bVisible);
    void AdoptBox(QObject* pObject);
    void ReturnFocus();
    void TakeBackdrop();

    Ui::MaskLayerDialog* ui;
    // The program's window whose minimising the mask follows.
    QWidget* m_pOwnerWindow = nullptr;
    // Hidden because that window is minimised; shown again when it comes back.
    bool m_bHiddenWithOwner = false;
    bool m_bFollowingOwner = false;
    // The modal boxes shown over the mask, which name it as their owner to the window system while it shows.
    QList<QPointer<QWidget>> m_listBoxes;
    // What lay on the screen under the mask when it showed, on a desktop that cannot draw it translucent.
    QPixmap m_backdrop;
};

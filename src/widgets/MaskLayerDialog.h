// The dimming over the program's windows while a modal box runs. Its callers place it as a window over theirs: they
// size it, move it to global coordinates, show it before the box and hide or delete it after. It never shows on
// the screen itself: every shown window of the program that its rectangle covers (the window, the tool bar and
// panels over it) is dimmed by a shade painted inside that window, so no window manager, compositor or picture of
// the screen takes part, and the box is a plain modal dialog of its own window. Windows that show while it shows
// are dimmed too, but for the modal boxes and the windows they own. The rectangle keeps its place on the window it
// was laid over (the program's window that the mask's parent belongs to) when that window moves or is resized: its
// geometry follows.
#pragma once

#include <QDialog>
#include <QList>
#include <QMargins>
#include <QPointer>

#include "MaskShade.h"

namespace Ui {
class MaskLayerDialog;
}

class MaskLayerDialog : public QDialog
{
    Q_OBJECT

public:
    static constexpr int kMaskAlpha = MaskShade::kAlpha;

    explicit MaskLayerDialog(QWidget* parent);
    ~MaskLayerDialog() override;

protected:
    void paintEvent(QPaintEvent* pEvent) override;
    bool eventFilter(QObject* pObject, QEvent* pEvent) override;
    void showEvent(QShowEvent* pEvent) override;
    void hideEvent(QHideEvent* pEvent) override;
    void moveEvent(QMoveEvent* pEvent) override;
    void resizeEvent(QResizeEvent* pEvent) override;

private:
    // Takes the rectangle's place on its window, and shades again every window it covers.
    void Anchor();
    // Moves the rectangle with its window, to the same place on it.
    void FollowOwner();
    void ShadeAll();
    // Lays, moves or takes away the shade of one window.
    void Shade(QWidget* pWindow);
    void ClearShades();
    bool IsDimmed(QWidget* pWindow) const;
    // The box had the window system's focus when it closed: the program held it.
    static bool HoldsTheFocus(const QWidget* pBox);
    void ReturnFocus();

    Ui::MaskLayerDialog* ui;
    // The program's window the mask is laid over: the top-level window its parent belongs to in the end when the
    // mask shows.
    QPointer<QWidget> m_pOwnerWindow;
    // The rectangle's distances from that window's edges (negative where it reaches past them).
    QMargins m_anchor;
    // The modal boxes that showed over the mask; they and their own windows stay bright.
    QList<QPointer<QWidget>> m_listBoxes;
    // Held as widgets: a shade is still looked at while it is being taken down with its window, when it is no
    // MaskShade any more.
    QList<QPointer<QWidget>> m_listShades;
};

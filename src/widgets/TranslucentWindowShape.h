// The shape of the program's translucent top-level windows (boxes, menus, notices, panels with rounded corners).
// Where no compositing manager runs, the window system shows a window's clear pixels black: each such window is
// shaped by a mask of what it paints, taken when it shows, whenever its size changes and after it moves to another
// screen (the window system holds a mask in the pixels of the screen it was set on), so that only its panel is on
// the screen, with or without a compositor. A window that keeps a mask of its own is left to it.
#pragma once

#include <QObject>
#include <QRegion>

class QImage;
class QWidget;

class TranslucentWindowShape : public QObject
{
    Q_OBJECT

public:
    // From now on for every window of the application; once per application.
    static void Install();

    // The pixels of a picture that are at least half opaque.
    [[nodiscard]] static QRegion OpaqueRegion(const QImage& picture);
    // Masks the window to what it paints now, the whole of it whatever mask it had; its native child windows (which
    // it cannot paint) count whole.
    static void Shape(QWidget* pWindow);
    // The window has moved to another screen: its size limits and its mask are given to the window system again, in
    // that screen's pixels.
    static void ShapeForScreen(QWidget* pWindow);

protected:
    bool eventFilter(QObject* pObject, QEvent* pEvent) override;

private:
    explicit TranslucentWindowShape(QObject* parent);
    static bool IsShaped(const QWidget* pWidget);
    // Has the window shaped anew each time its native window moves to another screen.
    void FollowScreen(QWidget* pWindow);
};

// The dimming that a mask lays inside one of the program's windows: a child widget on top of the window's other
// children that paints black at the mask's alpha over what they show, and takes the clicks meant for them.
#pragma once

#include <QWidget>

class MaskShade : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kAlpha = 110;

    // Shades the part of pWindow that rectLocal (in the window's own coordinates) covers.
    MaskShade(QWidget* pWindow, const QRect& rectLocal);
    ~MaskShade() override;

    // Whether pShade is being taken down (its window goes): its children go first, and what they do may reach the
    // mask, which must neither resize nor delete it.
    [[nodiscard]] static bool IsGoing(const QWidget* pShade);

    // The part of a window (its client area in global coordinates) that a mask's rectangle (global too) covers,
    // in the window's own coordinates; empty when the two do not meet.
    [[nodiscard]] static QRect CoveredPart(const QRect& windowGlobal, const QRect& maskGlobal);

    // Fills a rectangle with the mask's black, darkening only what is painted there: the clear pixels of a
    // translucent window stay clear.
    static void Paint(QPainter& painter, const QRect& rect);

protected:
    void paintEvent(QPaintEvent* pEvent) override;
    bool eventFilter(QObject* pObject, QEvent* pEvent) override;
};

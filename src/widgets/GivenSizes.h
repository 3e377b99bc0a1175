// The sizes a program gave its window, and the size limits it set, in the display's pixels. The window manager
// answers each request when it comes to it, perhaps after later ones, and keeps a window to the limits it holds at
// that moment (those of the screen the window has just left, on a move that crosses screens): a size the window
// manager gives the window that is made of these is an answer to the program, not a size the user chose with the
// manager's own resize.
#pragma once

#include <QSize>
#include <QVector>

class GivenSizes
{
public:
    // A size the program asked for, or the bounds of the limits it set (each side of it counts).
    void Note(QSize displaySize);
    // Each side of the size is a side of a size noted (to a pixel, for the rounding between Qt's pixels and the
    // display's).
    [[nodiscard]] bool Explains(QSize displaySize) const;

private:
    // The last ones noted: the window manager answers within a few of the program's requests.
    static constexpr int kKept = 16;
    QVector<QSize> m_sizes;
};

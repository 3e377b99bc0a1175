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
    // A size the program asked for.
    void Note(QSize displaySize);
    // The limits the program set; each bound is also a size the manager may answer with.
    void NoteLimits(QSize minimum, QSize maximum);
    // The size is one noted, a bound of limits noted, or a size noted held to limits noted, or to one pair of limits
    // noted and then to another: its width and its height both of that one size (to a pixel, for the rounding
    // between Qt's pixels and the display's).
    [[nodiscard]] bool Explains(QSize displaySize) const;

private:
    struct Limits {
        QSize minimum;
        QSize maximum;
    };
    // The last ones noted, each once: the window manager answers within a few of the program's requests, and a
    // size or limits noted again count as noted last.
    static constexpr int kKept = 16;
    QVector<QSize> m_sizes;
    QVector<Limits> m_limits;
};

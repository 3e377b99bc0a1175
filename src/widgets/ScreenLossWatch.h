// Brings the program's windows back from a screen that goes away (a monitor unplugged or turned off). Qt hands such
// a window to another screen but leaves it where it was, off every screen that is left, and at the size it had in
// the display's pixels, which on a screen of another scale is another size in Qt's: a box open there could be
// neither seen nor answered. The main window fits itself to its new screen (AppWidget); every other window that was
// on the screen that went gets back the size it had (as far as the new screen holds it) and is centred on its owner,
// whole on the screen its owner is on now; a window laid out for its screen's room (RoomFitting) is laid out for the
// room it has now; a mask lies again over the part of its window it covered.
#pragma once

#include <QList>
#include <QMargins>
#include <QObject>
#include <QPointer>
#include <QSize>

class QScreen;
class QWidget;

class ScreenLossWatch : public QObject
{
    Q_OBJECT

public:
    // Watches the application's screens; pMainWindow, which fits itself, is left alone. The watch is its child.
    explicit ScreenLossWatch(QWidget* pMainWindow);

private:
    // A screen is going: the windows on it are noted before Qt hands them on.
    void NoteWindowsOn(QScreen* pScreen);
    // Once Qt has handed them on (and the main window has fitted itself): each is moved whole onto its owner's
    // screen.
    void BringBack();
    // The window a window belongs to: its parent's window, or the main window for one without a parent.
    QWidget* OwnerOf(const QWidget* pWindow) const;

    // A window on the screen that goes, and its size in Qt's pixels there; for a mask, its rectangle's distances from
    // its window's edges there.
    struct Stranded {
        QPointer<QWidget> pWindow;
        QSize size;
        bool bMask = false;
        QMargins maskMargins;
    };

    QWidget* m_pMainWindow;
    QList<Stranded> m_listStranded;
};

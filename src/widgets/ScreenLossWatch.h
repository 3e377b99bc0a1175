// Brings the program's windows back from a screen that goes away (a monitor unplugged or turned off). Qt hands such
// a window to another screen but leaves it where it was, off every screen that is left, and at the size it had in
// the display's pixels, which on a screen of another scale is another size in Qt's: a box open there could be
// neither seen nor answered. The main window fits itself to its new screen (AppWidget); every other window that was
// on the screen that went gets back the size it had (as far as the new screen holds it) and is placed whole on the
// screen its owner is on now as soon as Qt hands it on, and centred on its owner once the owner has fitted itself;
// a window laid out for its screen's room (RoomFitting) is laid out for the room it has now; a mask lies again over
// the part of its window it covered.
#pragma once

#include <QList>
#include <QMargins>
#include <QObject>
#include <QPointer>
#include <QSize>

#include <memory>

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

    // The window is placed as soon as Qt hands it on to another screen.
    void PlaceAsHandedOn(const Stranded& stranded);
    // Whole on its owner's screen, centred on the owner (a mask: over the owner as it is now).
    void Place(const Stranded& stranded);

    QWidget* m_pMainWindow;
    QList<Stranded> m_listStranded;
    // The connections of PlaceAsHandedOn not yet used.
    QList<std::shared_ptr<QMetaObject::Connection>> m_listHandOvers;
};

// Brings the program's windows back from a screen that goes away (a monitor unplugged or turned off). Qt hands such
// a window to another screen but leaves it where it was, off every screen that is left: a box open there could be
// neither seen nor answered. The main window fits itself to its new screen (AppWidget); every other window that was
// on the screen that went is moved, whole, onto the screen its owner is on now.
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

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

    QWidget* m_pMainWindow;
    QList<QPointer<QWidget>> m_listStranded;
};

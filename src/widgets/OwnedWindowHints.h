// What the window manager learns about the program's owned windows (top-level windows with a parent: the camera
// tool bar, panels, menus, notices, boxes) beyond what Qt tells it. Each names the program's window it belongs to
// in the end (the main window, a report editor) as its owner, not the window it was opened from: a menu that turns
// between a popup and a panel is no owner a manager can hold on to (it handles no popup, and the menu's native
// window may be new), and a window owned through it would stay behind when the program's window is minimised.
// They stay under their owner's task-bar entry, as a manager that lists every window not marked otherwise would not
// do. And a window that shows while a box runs over its program's window stays under the box.
#pragma once

#include <QObject>

class OwnedWindowHints : public QObject
{
    Q_OBJECT

public:
    // From now on for every window of the application; once per application.
    static void Install();

protected:
    bool eventFilter(QObject* pObject, QEvent* pEvent) override;

private:
    explicit OwnedWindowHints(QObject* parent);
    static void KeepModalOnTop(QWidget* pShown);
};

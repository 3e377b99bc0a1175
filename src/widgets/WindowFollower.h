// Tells a widget's owned panels (the camera tool bar over a pane, the ruler's markers beside it) to take their places
// again whenever the widget's place on the screen may have changed through its window: the window was moved,
// resized, maximised, restored, shown again or taken to another screen, whoever did it (the program's own title
// bar, the window manager, a desktop key, a tiling rule). The window is the one the widget lies in when the event
// comes, so a widget made before it is put into its window follows the window it ends up in.
#pragma once

#include <QMetaObject>
#include <QObject>
#include <QPointer>

#include <functional>

class QWidget;

class WindowFollower : public QObject
{
    Q_OBJECT

public:
    // fnPlace runs once the window's change has been laid out (its layouts have placed the widget), once for a burst
    // of changes. The follower belongs to pAnchor.
    WindowFollower(QWidget* pAnchor, std::function<void()> fnPlace);

protected:
    bool eventFilter(QObject* pObject, QEvent* pEvent) override;

private:
    // Watches the anchor's window as it is now.
    void WatchWindow();
    void PlaceSoon();

    QWidget* m_pAnchor;
    std::function<void()> m_fnPlace;
    QPointer<QWidget> m_pWindow;
    QMetaObject::Connection m_screenChange;
    bool m_bIsPlacePending = false;
};

// A menu and the menus opened from it (the settings menu, its measurement menu and preset list, its choosers) close
// together when the user presses outside every one of them, as a cascade of menus does. Qt itself closes only the
// popup on top, and a menu that was kept beside a child shows itself again as a popup when that child closes, so a
// press outside would close one menu at a time and the user's next presses would go to the menus left, not to what
// they were aimed at. The press that closes them reaches nothing else, as for any of the program's popups.
#pragma once

#include <QObject>

#include <functional>

class QPoint;
class QWidget;

class PopupCascade : public QObject
{
    Q_OBJECT

public:
    // fnCloseAll closes pRoot and every menu opened from it; the watch lives as long as pRoot.
    PopupCascade(QWidget* pRoot, std::function<void()> fnCloseAll);

    // A window of the cascade: the root menu or a window made with it as an ancestor.
    [[nodiscard]] bool Contains(const QWidget* pWindow) const;
    // The point (global) lies on a shown window of the cascade, inside the mask of one that has a mask.
    [[nodiscard]] bool IsOnAMenu(QPoint globalPos) const;

protected:
    bool eventFilter(QObject* pObject, QEvent* pEvent) override;

private:
    QWidget* m_pRoot;
    std::function<void()> m_fnCloseAll;
};

// Finding the program's windows as a user sees them: the first top-level window of a kind that is shown.
#pragma once

#include <QApplication>
#include <QWidget>

template <typename T>
T* Shown()
{
    for (QWidget* pWidget : QApplication::topLevelWidgets()) {
        if (auto* pFound = qobject_cast<T*>(pWidget); pFound && pFound->isVisible())
            return pFound;
    }
    return nullptr;
}

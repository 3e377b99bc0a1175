// Acting in a modal window once it runs: the test sets this up before the click that opens the window, whose
// nested event loop then hands it over.
#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <functional>

// fnAct gets the modal window of type T once it is the active modal widget.
template <typename T>
void WhenModalRuns(std::function<void(T*)> fnAct)
{
    auto* pTimer = new QTimer;
    pTimer->setInterval(10);
    QObject::connect(pTimer, &QTimer::timeout, pTimer, [pTimer, fnAct] {
        auto* pModal = qobject_cast<T*>(QApplication::activeModalWidget());
        if (!pModal)
            return;
        pTimer->stop();
        pTimer->deleteLater();
        fnAct(pModal);
    });
    pTimer->start();
}

// A step of the window's thread that asks the user in a modal box (whether to save before a close or a quit).
// A box opened inside a wait of that thread (a camera's local event loop, the pause of an arrow key) would hold
// the wait until the user answered: what the wait is for could not go on meanwhile, and the step would work on
// what the wait still changes. Such a step runs only where no wait is in progress: from the main event loop, or
// over a modal box the user answers first; asked for inside a wait, it runs once the wait has ended.
#pragma once

#include <QObject>

#include <functional>

class QTimer;

class AskingStep : public QObject
{
    Q_OBJECT

public:
    // How often a kept step looks whether the waits have ended.
    static constexpr int kRetryMs = 50;

    explicit AskingStep(QObject* parent = nullptr);

    // Whether a modal question may open now: no event loop runs within the main one, or a modal box is up (its
    // loop is the one a question would stack on).
    [[nodiscard]] static bool IsAskingAllowed();

    // Runs fnStep now when asking is allowed, else keeps it until it is; a step given while one is kept takes its
    // place. True when it ran now.
    bool Run(std::function<void()> fnStep);
    [[nodiscard]] bool IsWaiting() const { return static_cast<bool>(m_fnKept); }

private:
    void RunKept();

    QTimer* m_pTimer;
    std::function<void()> m_fnKept;
};

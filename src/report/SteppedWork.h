// Work of the window's thread cut into steps and run a few a turn of the event loop: each turn runs steps, in the
// order they were added, until it has taken its share of time (at least one step), then lets the loop draw and
// answer (a click, a close, a quit) before the next turn. A step may add steps; they run after those waiting.
#pragma once

#include <QObject>
#include <QTimer>

#include <deque>
#include <functional>

class SteppedWork : public QObject
{
    Q_OBJECT

public:
    // The share of a turn: short enough that the window answers at once, long enough that a step of a few
    // milliseconds does not cost a turn of its own.
    static constexpr int kTurnShareMs = 20;

    explicit SteppedWork(QObject* pParent = nullptr, int nTurnShareMs = kTurnShareMs);

    // The step runs in a later turn, never inside the call.
    void Add(std::function<void()> fnStep);
    // Steps waiting are dropped; a step running finishes.
    void Clear();
    [[nodiscard]] bool IsIdle() const;
    // Steps run and steps added since the work was last idle, for a progress.
    [[nodiscard]] int Done() const;
    [[nodiscard]] int Total() const;

signals:
    // After each turn that ran steps.
    void signal_progress(int nDone, int nTotal);
    // The last step waiting has run.
    void signal_finished();

private:
    void RunTurn();

    int m_nTurnShareMs;
    QTimer m_turn;
    std::deque<std::function<void()>> m_steps;
    int m_nDone = 0;
    int m_nTotal = 0;
    quint64 m_nGeneration = 0;
    bool m_bInTurn = false;
};

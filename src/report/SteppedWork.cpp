#include "SteppedWork.h"

#include <QElapsedTimer>

SteppedWork::SteppedWork(QObject* pParent, int nTurnShareMs)
    : QObject(pParent)
    , m_nTurnShareMs(nTurnShareMs)
{
    m_turn.setSingleShot(true);
    m_turn.setInterval(0);
    connect(&m_turn, &QTimer::timeout, this, &SteppedWork::RunTurn);
}

void SteppedWork::Add(std::function<void()> fnStep)
{
    // New work, unless a step adds it to the work it belongs to.
    if (IsIdle() && !m_bInTurn) {
        m_nDone = 0;
        m_nTotal = 0;
    }
    m_steps.push_back(std::move(fnStep));
    ++m_nTotal;
    if (!m_turn.isActive())
        m_turn.start();
}

void SteppedWork::Clear()
{
    m_steps.clear();
    m_turn.stop();
    m_nDone = 0;
    m_nTotal = 0;
    ++m_nGeneration;
}

bool SteppedWork::IsIdle() const
{
    return m_steps.empty();
}

int SteppedWork::Done() const
{
    return m_nDone;
}

int SteppedWork::Total() const
{
    return m_nTotal;
}

void SteppedWork::RunTurn()
{
    // The turn a step's Add asked for may find its steps run already by the turn that was running.
    if (m_steps.empty())
        return;
    const quint64 nGeneration = m_nGeneration;
    QElapsedTimer clock;
    clock.start();
    m_bInTurn = true;
    do {
        std::function<void()> fnStep = std::move(m_steps.front());
        m_steps.pop_front();
        ++m_nDone;
        fnStep();
        // Cleared by the step: what it dropped is not the work's end.
        if (nGeneration != m_nGeneration) {
            m_bInTurn = false;
            return;
        }
    } while (!m_steps.empty() && clock.elapsed() < m_nTurnShareMs);
    m_bInTurn = false;
    // The next turn comes after what waits in the loop: drawing, input, a quit.
    if (!m_steps.empty())
        m_turn.start();
    else
        m_turn.stop();
    emit signal_progress(m_nDone, m_nTotal);
    if (m_steps.empty())
        emit signal_finished();
}

#include "AskingStep.h"

#include <QApplication>
#include <QThread>
#include <QTimer>

namespace {
// The main event loop of the window's thread (QtTest runs its functions outside any loop: level 0).
constexpr int kMainLoopLevel = 1;
} // namespace

AskingStep::AskingStep(QObject* parent)
    : QObject(parent)
    , m_pTimer(new QTimer(this))
{
    m_pTimer->setInterval(kRetryMs);
    connect(m_pTimer, &QTimer::timeout, this, &AskingStep::RunKept);
}

bool AskingStep::IsAskingAllowed()
{
    return QThread::currentThread()->loopLevel() <= kMainLoopLevel || QApplication::activeModalWidget() != nullptr;
}

bool AskingStep::Run(std::function<void()> fnStep)
{
    if (IsAskingAllowed()) {
        m_pTimer->stop();
        m_fnKept = nullptr;
        fnStep();
        return true;
    }
    m_fnKept = std::move(fnStep);
    m_pTimer->start();
    return false;
}

void AskingStep::RunKept()
{
    // The timer also fires within the wait's own loop: the step waits on until that loop has returned.
    if (!IsAskingAllowed())
        return;
    m_pTimer->stop();
    const std::function<void()> fnStep = std::move(m_fnKept);
    m_fnKept = nullptr;
    if (fnStep)
        fnStep();
}

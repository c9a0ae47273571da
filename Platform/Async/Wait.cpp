#include "Platform/Async/Wait.h"

#include "Platform/Async/NextTurn.h"

#include <QtGlobal>

#include <utility>

namespace kivo::detail {

class WaitState::Promise {
public:
    explicit Promise(std::weak_ptr<WaitState> wait)
        : m_wait(std::move(wait))
    {
    }

    ~Promise()
    {
        if (const auto wait = m_wait.lock())
            wait->cancel();
    }

    Q_DISABLE_COPY_MOVE(Promise)

private:
    std::weak_ptr<WaitState> m_wait;
};

WaitState::WaitState(std::shared_ptr<Scope> scope)
    : m_scope(std::move(scope))
{
    m_scope->throwIfEnded();
}

std::shared_ptr<WaitState::Promise> WaitState::promise()
{
    auto promise = m_promise.lock();
    if (!promise)
        m_promise = promise = std::make_shared<Promise>(weak_from_this());
    return promise;
}

void WaitState::settle(std::exception_ptr failure)
{
    if (std::exchange(m_isSettled, true))
        return;
    m_failure = std::move(failure);
    if (m_waiter)
        resumeLater();
}

void WaitState::cancel()
{
    if (!m_isSettled)
        settle(std::make_exception_ptr(Cancelled()));
}

void WaitState::suspend(std::coroutine_handle<> waiter)
{
    m_waiter = waiter;
    if (m_isSettled)
        resumeLater();
    else if (m_scope->hasEnded())
        cancel();
    else
        m_scope->add(weak_from_this());
}

void WaitState::throwIfFailed() const
{
    m_scope->throwIfEnded();
    if (m_failure)
        std::rethrow_exception(m_failure);
}

void WaitState::resumeLater()
{
    onNextTurn([waiter = std::exchange(m_waiter, {})] { waiter.resume(); });
}

} // namespace kivo::detail

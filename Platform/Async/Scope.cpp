#include "Platform/Async/Scope.h"

#include "Platform/Async/Wait.h"

#include <utility>

namespace kivo {

namespace {

std::shared_ptr<Scope>& begunScope()
{
    static std::shared_ptr<Scope> scope;
    return scope;
}

} // namespace

std::shared_ptr<Scope> Scope::current()
{
    return begunScope() ? begunScope() : unbounded();
}

std::shared_ptr<Scope> Scope::unbounded()
{
    static const auto scope = std::make_shared<Scope>();
    return scope;
}

std::shared_ptr<Scope> Scope::begin()
{
    if (const auto previous = std::exchange(begunScope(), std::make_shared<Scope>()))
        previous->end();
    return begunScope();
}

void Scope::end()
{
    m_hasEnded = true;
    for (const auto& wait : std::exchange(m_waits, {})) {
        if (const auto pending = wait.lock())
            pending->cancel();
    }
}

void Scope::leave()
{
    end();
    if (begunScope().get() == this)
        begunScope().reset();
}

void Scope::throwIfEnded() const
{
    if (m_hasEnded)
        throw Cancelled();
}

void Scope::add(std::weak_ptr<detail::WaitState> wait)
{
    std::erase_if(m_waits, [](const auto& earlier) { return earlier.expired(); });
    m_waits.push_back(std::move(wait));
}

} // namespace kivo

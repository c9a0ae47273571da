#pragma once

#include "Platform/Async/Scope.h"

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <variant>

namespace kivo {

namespace detail {

/// The part of a wait that does not depend on the type of its answer.
class WaitState : public std::enable_shared_from_this<WaitState> {
public:
    /// Lives as long as somebody can still answer.
    class Promise;

    explicit WaitState(std::shared_ptr<Scope> scope);

    std::shared_ptr<Promise> promise();
    bool isPending() const { return !m_isSettled && !m_scope->hasEnded(); }
    void settle(std::exception_ptr failure = {});
    void cancel();
    void suspend(std::coroutine_handle<> waiter);
    void throwIfFailed() const;

private:
    void resumeLater();

    std::shared_ptr<Scope> m_scope;
    std::weak_ptr<Promise> m_promise;
    std::coroutine_handle<> m_waiter;
    std::exception_ptr m_failure;
    bool m_isSettled = false;
};

template<typename T>
struct TypedWaitState final : WaitState {
    using WaitState::WaitState;
    std::optional<std::conditional_t<std::is_void_v<T>, std::monostate, T>> value;
};

} // namespace detail

/// The callback that ends a `Wait`. Copies share the wait: the first call wins and later ones do nothing.
/// When the last copy goes without having been called, the wait throws `Cancelled`.
template<typename T = void>
class Answer final {
public:
    /// An answer that nobody waits for.
    Answer() = default;

    void operator()() const
        requires std::is_void_v<T>
    {
        if (isAwaited())
            m_state->settle();
    }

    void operator()(std::conditional_t<std::is_void_v<T>, std::monostate, T> value) const
        requires(!std::is_void_v<T>)
    {
        if (!isAwaited())
            return;
        m_state->value.emplace(std::move(value));
        m_state->settle();
    }

    /// Makes the wait throw `error`.
    template<typename Error>
    void fail(Error error) const
    {
        if (isAwaited())
            m_state->settle(std::make_exception_ptr(std::move(error)));
    }

    bool isAwaited() const { return m_state && m_state->isPending(); }

private:
    template<typename>
    friend class Wait;

    explicit Answer(std::shared_ptr<detail::TypedWaitState<T>> state)
        : m_state(std::move(state))
        , m_promise(m_state->promise())
    {
    }

    std::shared_ptr<detail::TypedWaitState<T>> m_state;
    std::shared_ptr<detail::WaitState::Promise> m_promise;
};

/// The one way for a flow to wait for something outside it: a reply, a timer, a screen, another program.
///
///     Wait<AlertResult> wait;
///     openAlert(wait.answer());
///     co_return co_await wait;
///
/// The flow always goes on in a later turn of the event loop, never inside the call that answered. If the
/// scope has ended by then, the wait throws `Cancelled` even though an answer came.
template<typename T = void>
class Wait final {
public:
    /// Throws `Cancelled` when the scope has ended, so that whatever follows is not even begun.
    explicit Wait(std::shared_ptr<Scope> scope = Scope::current())
        : m_state(std::make_shared<detail::TypedWaitState<T>>(std::move(scope)))
        , m_ownPromise(m_state->promise())
    {
    }

    Answer<T> answer() const { return Answer<T>(m_state); }

    bool await_ready() const { return false; }

    void await_suspend(std::coroutine_handle<> waiter)
    {
        m_state->suspend(waiter);
        m_ownPromise.reset();
    }

    T await_resume()
    {
        m_state->throwIfFailed();
        if constexpr (!std::is_void_v<T>)
            return std::move(*m_state->value);
    }

private:
    std::shared_ptr<detail::TypedWaitState<T>> m_state;
    /// Keeps the wait from counting as abandoned while its answers are still being handed out.
    std::shared_ptr<detail::WaitState::Promise> m_ownPromise;
};

} // namespace kivo

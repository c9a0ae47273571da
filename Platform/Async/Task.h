#pragma once

#include "Platform/Async/Scope.h"

#include <QCoro/QCoroTask>
#include <tl/expected.hpp>

#include <functional>
#include <memory>

namespace kivo {

/// A flow. It runs from the moment it is called until its first wait, and must be awaited by its caller or
/// handed to `startTask`. It takes its parameters by value, since the caller's may be gone after a wait.
template<typename T = void>
using Task = QCoro::Task<T>;

/// Starts a flow in the next turn of the event loop, unless `scope` has ended by then.
///
/// `flow` and its captures are kept until the flow ends. `Cancelled` ends it quietly; any other exception
/// that escapes is logged.
void startTask(std::function<Task<>()> flow, std::shared_ptr<Scope> scope = Scope::current());

/// Starts a member function as a flow and keeps its owner alive meanwhile:
/// `startTask(shared_from_this(), &AuthPresenter::handleError, error)`.
template<typename Owner, typename Class, typename... Parameters, typename... Arguments>
void startTask(std::shared_ptr<Owner> owner, Task<> (Class::*flow)(Parameters...), Arguments... arguments)
{
    startTask([=] { return (owner.get()->*flow)(arguments...); });
}

/// Turns a thrown `Error` into a value, because a flow cannot wait inside a `catch` block.
template<typename Error, typename T>
Task<tl::expected<T, Error>> catching(Task<T> task)
{
    using Result = tl::expected<T, Error>;
    try {
        if constexpr (std::is_void_v<T>) {
            co_await task;
            co_return Result();
        } else {
            co_return Result(co_await task);
        }
    } catch (const Error& error) {
        co_return Result(tl::unexpect, error);
    }
}

} // namespace kivo

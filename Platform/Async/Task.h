#pragma once

#include "Platform/Async/Scope.h"

#include <QCoro/QCoroTask>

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

} // namespace kivo

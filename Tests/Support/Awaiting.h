#pragma once

#include "Platform/Async/Task.h"

#include <QString>

#include <chrono>
#include <functional>
#include <ostream>
#include <stdexcept>

/// GoogleTest finds this by the argument's namespace.
void PrintTo(const QString& text, std::ostream* stream);

namespace kivo::test {

/// Generous, because it only matters to a test that fails or to a very busy machine.
constexpr std::chrono::seconds patience(30);

/// Runs the event loop until `condition` holds. False when it still does not after `limit` of real time.
[[nodiscard]] bool waitUntil(const std::function<bool()>& condition,
                             std::chrono::milliseconds limit = patience);

/// Runs what is already scheduled, and what that schedules in turn, without waiting for anything.
void drainEvents();

/// Runs the event loop until `task` is done; returns its result or throws its exception.
template<typename T>
T await(Task<T> task)
{
    if (!waitUntil([&] { return task.isReady(); }))
        throw std::runtime_error("The task did not finish");
    return task.operator co_await().await_resume();
}

} // namespace kivo::test

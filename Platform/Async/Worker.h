#pragma once

#include "Platform/Async/Task.h"
#include "Platform/Async/Wait.h"

#include <any>
#include <functional>
#include <type_traits>

namespace kivo {

namespace detail {
void runDetached(std::function<std::any()> work, Answer<std::any> answer);
}

/// Runs slow leaf work on a thread of its own and returns its result on the GUI thread.
///
/// The GUI thread never waits for that thread, at exit either. So `work` must own copies of all that it
/// touches, apart from process-wide objects that are never destroyed, and log through `warnFromAnyThread`.
/// Its result is dropped when the scope has ended meanwhile. An exception passes to the caller.
template<typename Work, typename Result = std::invoke_result_t<Work>>
Task<Result> onWorker(Work work)
{
    Wait<std::any> wait;
    detail::runDetached([work = std::move(work)]() mutable { return std::any(work()); }, wait.answer());
    auto result = co_await wait;
    if (const auto* failure = std::any_cast<std::exception_ptr>(&result))
        std::rethrow_exception(*failure);
    co_return std::any_cast<Result>(std::move(result));
}

} // namespace kivo

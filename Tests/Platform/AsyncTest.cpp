/*
 * Checks how waits, scopes and worker threads settle a coroutine: with a value, an exception or
 * `Cancelled`. Answers are delivered in a later turn of the event loop, so the tests can act
 * between an answer and its arrival.
 */
#include "Platform/Async/Delay.h"
#include "Platform/Async/Wait.h"
#include "Platform/Async/Worker.h"
#include "Tests/Support/Awaiting.h"

#include <gmock/gmock.h>

#include <thread>

using namespace std::chrono_literals;

namespace kivo::test {
namespace {

Task<int> ask(Answer<int>* answer)
{
    // The wait lives in the coroutine's frame. The code up to `co_await` runs within the call, so
    // the caller has a working answer once `ask` returns.
    Wait<int> wait;
    *answer = wait.answer();
    co_return co_await wait;
}

TEST(Wait, TheFirstAnswerWinsAndArrivesInALaterTurn)
{
    Answer<int> answer;
    auto task = ask(&answer);

    answer(1);
    answer(2);
    answer.fail(std::runtime_error("late"));

    EXPECT_FALSE(task.isReady());
    EXPECT_EQ(await(std::move(task)), 1);
}

TEST(Wait, AnAbandonedWaitIsCancelledAndNeverAnswered)
{
    Answer<int> answer;
    auto task = ask(&answer);
    // Dropping the answer object is what abandons the wait.
    answer = {};

    EXPECT_THROW(await(std::move(task)), Cancelled);
}

TEST(Scope, EndingCancelsPendingAnsweredAndLaterWaitsButNotThoseOutside)
{
    const auto scope = Scope::begin();
    Answer<int> silent;
    Answer<int> tooLate;
    auto pending = ask(&silent);
    auto answered = ask(&tooLate);
    auto outside = sleepFor(1ms, Scope::unbounded());

    tooLate(1);
    scope->end();

    EXPECT_THROW(await(std::move(pending)), Cancelled);
    // This one was answered before the scope ended, but the value had not been delivered yet, so
    // the cancellation wins.
    EXPECT_THROW(await(std::move(answered)), Cancelled);
    EXPECT_THROW(await(nextTurn()), Cancelled);
    EXPECT_NO_THROW(await(std::move(outside)));
    scope->leave();
}

TEST(Scope, FlowsOfAnEndedScopeFreeThemselvesAndDoNotRunInTheNext)
{
    auto owned = std::make_shared<int>();
    const std::weak_ptr<int> watched = owned;
    int steps = 0;
    const auto flow = [&steps](std::shared_ptr<int> captured) {
        return [&steps, captured]() -> Task<> {
            ++steps;
            co_await sleepFor(1h);
            ++steps;
        };
    };

    Scope::begin();
    startTask(flow(owned));
    drainEvents();
    // This flow is still waiting for its first turn when the next scope begins, while the earlier
    // one is asleep. Only the earlier one has counted a step, and neither may count another.
    // Moving `owned` leaves the flows as its only holders, so `watched` expires only if both are
    // freed.
    startTask(flow(std::move(owned)));

    const auto next = Scope::begin();
    Clock::instance().advance(2h);
    drainEvents();

    EXPECT_EQ(steps, 1);
    EXPECT_TRUE(watched.expired());
    next->leave();
}

TEST(Worker, ReturnsResultsAndExceptionsFromAnotherThread)
{
    EXPECT_NE(await(onWorker([] { return std::this_thread::get_id(); })), std::this_thread::get_id());
    EXPECT_THROW(await(onWorker([]() -> int { throw std::out_of_range("work"); })), std::out_of_range);
}

} // namespace
} // namespace kivo::test

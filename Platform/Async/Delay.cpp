#include "Platform/Async/Delay.h"

#include "Platform/Async/Wait.h"
#include "Platform/Time/Timer.h"

namespace kivo {

Task<> sleepFor(Clock::Duration duration, std::shared_ptr<Scope> scope)
{
    Wait<> wait(std::move(scope));
    Timer timer;
    timer.start(duration, wait.answer());
    co_await wait;
}

Task<> nextTurn()
{
    Wait<> wait;
    wait.answer()();
    co_await wait;
}

} // namespace kivo

/*
 * Checks the countdown timer on a frozen clock that the tests move by hand, so no real time
 * passes. The fixture collects every reported number of seconds, and stayInBackground hides the
 * app, moves the clock and brings the app back.
 */
#include "KivoSdk/Core/TimerManager.h"

#include "Platform/AppState/AppState.h"

#include <gmock/gmock.h>

using namespace std::chrono_literals;
using testing::ElementsAre;

namespace kivo::test {

namespace {

struct Countdown : testing::Test {
    Countdown()
    {
        clock.freeze();
        timer.updateAction = [this](int seconds) { reports.push_back(seconds); };
    }

    void start(int seconds)
    {
        timer.maxSec = seconds;
        timer.start();
    }

    void stayInBackground(Clock::Duration duration)
    {
        AppState::instance().setState(Qt::ApplicationHidden);
        clock.advance(duration);
        AppState::instance().setState(Qt::ApplicationActive);
    }

    Clock& clock = Clock::instance();
    DefaultTimerManager timer;
    std::vector<int> reports;
};

TEST_F(Countdown, ARestartReplacesTheRunningOne)
{
    start(3);
    // One whole second has passed, which gives the first 2. The restart drops the half second and
    // counts 2, 1, 0 anew, and nothing follows the 0 in the remaining minute.
    clock.advance(1500ms);
    start(3);
    clock.advance(1min);

    EXPECT_THAT(reports, ElementsAre(2, 2, 1, 0));
}

TEST_F(Countdown, TimeInTheBackgroundCountsOnce)
{
    start(10);
    // Ten less four leaves 6, which is not reported on return. The next second reports 5, the
    // empty stay takes nothing off, and the last second reports 4.
    stayInBackground(4s);
    clock.advance(1s);
    stayInBackground(0s);
    clock.advance(1s);

    EXPECT_THAT(reports, ElementsAre(5, 4));
}

TEST_F(Countdown, ReportsZeroOnceWhenItRanOutInTheBackground)
{
    start(10);
    // Thirty seconds exceed the ten, so the report is 0 and not a negative number.
    stayInBackground(30s);
    EXPECT_THAT(reports, ElementsAre(0));

    stayInBackground(30s);
    clock.advance(1min);
    EXPECT_THAT(reports, ElementsAre(0));
}

} // namespace

} // namespace kivo::test

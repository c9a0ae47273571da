/*
 * Checks the process-wide clock and its timers in three modes: real time, frozen time moved by
 * hand, and real time again after a freeze.
 */
#include "Platform/Time/Clock.h"

#include "Platform/Time/Timer.h"
#include "Tests/Support/Awaiting.h"

#include <gmock/gmock.h>

using namespace std::chrono_literals;

namespace kivo::test {
namespace {

TEST(Clock, TimersFireInRealTime)
{
    const auto start = std::chrono::steady_clock::now();
    Timer timer;
    timer.start(20ms, [] {});

    ASSERT_TRUE(waitUntil([&] { return !timer.isActive(); }));
    // One millisecond of tolerance for a timer that fires slightly early.
    EXPECT_GE(std::chrono::steady_clock::now() - start, 19ms);
}

TEST(Clock, AdvancingFiresTimersInOrderAndAnActionMayDestroyTimers)
{
    Clock::instance().freeze();
    std::string fired;
    auto ticking = std::make_unique<Timer>();
    auto once = std::make_unique<Timer>();
    ticking->startRepeating(1s, [&] { fired += 't'; });
    once->start(2500ms, [&] {
        // The action destroys its own timer while running and then still uses its captures, so the
        // action must outlive the timer.
        once.reset();
        ticking.reset();
        fired += 'o';
    });

    Clock::instance().advance(999ms);
    EXPECT_EQ(fired, "");
    // Ticks fall at 1 s and 2 s; at 2.5 s the single timer removes both, so no tick follows at 3
    // s.
    Clock::instance().advance(1min);
    EXPECT_EQ(fired, "tto");
}

TEST(Clock, FollowsRealTimeAgainWithoutRunningBack)
{
    auto& clock = Clock::instance();
    clock.freeze();
    clock.setAnimationScale(0);
    clock.advance(24h);
    const auto frozenNow = clock.now();
    bool fired = false;
    Timer timer;
    timer.start(20ms, [&] { fired = true; });

    clock.followRealTime();
    // `now()` must not fall back although it was moved a day ahead, while the calendar time
    // returns to the real one.
    EXPECT_GE(clock.now(), frozenNow);
    EXPECT_NEAR(QDateTime::currentDateTime().msecsTo(clock.currentDateTime()), 0, 1000);
    EXPECT_EQ(clock.animationScale(), 1);
    EXPECT_TRUE(waitUntil([&] { return fired; }));

    clock.advance(1h);
    EXPECT_NEAR(QDateTime::currentDateTime().secsTo(clock.currentDateTime()), 3600, 1);
}

} // namespace
} // namespace kivo::test

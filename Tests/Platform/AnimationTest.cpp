/*
 * Checks animations, loops and fades on a frozen clock, so that frames come only when a test
 * advances the time or drains events. The fixture's two callbacks collect progress values and
 * count completions for the tests to compare.
 */
#include "Platform/View/Animation.h"

#include "Platform/View/Opacity.h"
#include "Platform/View/View.h"
#include "Tests/Support/Awaiting.h"

#include <gmock/gmock.h>

using namespace std::chrono_literals;

namespace kivo::test {

class AnimationTest : public testing::Test {
protected:
    AnimationTest() { clock.freeze(); }
    // The clock is shared by the whole process, so a scale of zero would leak into later tests.
    ~AnimationTest() override { clock.setAnimationScale(1); }

    Clock& clock = Clock::instance();
    std::vector<double> frames;
    int completions = 0;
    Animation::Frame record = [this](double progress) { frames.push_back(progress); };
    Animation::Completion complete = [this] { ++completions; };
};

TEST_F(AnimationTest, WaitsItsDelayEndsOnOneAndCompletesOnce)
{
    Animation animation;
    animation.start({.duration = 160ms, .delay = 96ms, .easing = QEasingCurve::Linear}, record, complete);

    clock.advance(96ms);
    EXPECT_THAT(frames, testing::IsEmpty());
    // 80 of 160 ms have run since the delay ended, which is 0.5 on a linear curve.
    clock.advance(80ms);
    EXPECT_DOUBLE_EQ(frames.back(), 0.5);
    clock.advance(1s);
    EXPECT_EQ(frames.back(), 1);
    EXPECT_EQ(completions, 1);
}

TEST_F(AnimationTest, AtScaleZeroFinishesInTheNextTurnUnlessStoppedOrOrphaned)
{
    clock.setAnimationScale(0);
    QObject owner;
    animate(&owner, {}, record, complete);
    // The temporary owner dies at the end of this statement, before the next turn, so its
    // animation must give neither a frame nor a completion.
    animate(std::make_unique<QObject>().get(), {}, record, complete);
    Animation stopped;
    stopped.start({}, record, complete);
    stopped.stop();
    EXPECT_EQ(completions, 0);

    drainEvents();
    EXPECT_THAT(frames, testing::ElementsAre(1));
    EXPECT_EQ(completions, 1);
}

TEST_F(AnimationTest, LoopsOnlyWhileItsWidgetIsVisible)
{
    View window;
    Animation animation;
    // The loop belongs to a child view, yet it has to follow the visibility of the window around
    // it.
    animation.loop(new View(&window), 100ms, record);
    const auto framesInASecond = [&] {
        frames.clear();
        clock.advance(1s);
        return frames.size();
    };

    EXPECT_EQ(framesInASecond(), 0U);
    window.show();
    EXPECT_GT(framesInASecond(), 50U);
    window.hide();
    EXPECT_EQ(framesInASecond(), 0U);
}

TEST_F(AnimationTest, ALaterOpacityWinsOverAFadeAndAnOpaqueWidgetHasNoEffect)
{
    View view;
    fade(&view, 0, {}, complete);
    clock.advance(128ms);
    EXPECT_NEAR(opacity(&view), 0.5, 0.1);

    setOpacity(&view, 1);
    clock.advance(1s);
    EXPECT_EQ(view.graphicsEffect(), nullptr);
    // A fade that was overruled is dropped, not finished early, so its completion stays uncalled.
    EXPECT_EQ(completions, 0);
}

} // namespace kivo::test

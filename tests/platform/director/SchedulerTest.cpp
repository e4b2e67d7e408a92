/*
 * Feeds a scheduler fixed 25 ms updates without a director and checks when its callbacks fire,
 * what delta they receive and in which order they run. Entries are identified by a target address
 * together with a key, so the int locals serve merely as identities. Pausing, rescheduling and
 * unscheduling are checked through the calls made in later updates.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/director/Scheduler.h"

using namespace platform;

namespace {

constexpr float kFrame = 0.025f;

struct TimerCase {
    const char* name;
    float interval;
    // Number of firings after the first, so 2 gives three in all.
    unsigned repeat;
    // Waited out before the first interval begins: a delay of 0.1 s and an interval of 0.05 s
    // first fire at 0.15 s, on frame 6.
    float delay;
    int frames;
    std::vector<int> expected;
};

TEST(Scheduler, TimersKeepTheirRemainderAndFirstFireOneIntervalAfterScheduling)
{
    // With 0.03 s, frame 2 reaches 0.05 s, fires and keeps 0.02 s; frame 3 reaches 0.045 s and
    // fires again, and so on up to frame 6. With 0.01 s the time saved up does not cause several
    // calls in one frame.
    const TimerCase cases[] = {
        {"0.03 s fires 5 times in 6 frames", 0.03f, Scheduler::REPEAT_FOREVER, 0.f, 6, {2, 3, 4, 5, 6}},
        {"one frame interval", 0.025f, Scheduler::REPEAT_FOREVER, 0.f, 3, {1, 2, 3}},
        {"half a second", 0.5f, Scheduler::REPEAT_FOREVER, 0.f, 41, {20, 40}},
        {"every frame", 0.f, Scheduler::REPEAT_FOREVER, 0.f, 3, {1, 2, 3}},
        {"repeat twice more", 0.05f, 2, 0.f, 20, {2, 4, 6}},
        {"once after a delay", 0.f, 0, 0.1f, 10, {4}},
        {"delay then interval", 0.05f, 1, 0.1f, 20, {6, 8}},
        {"shorter than a frame fires once a frame", 0.01f, Scheduler::REPEAT_FOREVER, 0.f, 3, {1, 2, 3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Scheduler scheduler;
        // Declared outside the loop because the callback captures it by reference to note the
        // frame in which it fires.
        int frame = 0;
        std::vector<int> fired;
        int target = 0;
        scheduler.schedule([&](float) { fired.push_back(frame); }, &target, c.interval, c.repeat, c.delay, false, "t");
        for (frame = 1; frame <= c.frames; ++frame)
            scheduler.update(kFrame);
        EXPECT_EQ(fired, c.expected);
    }
}

TEST(Scheduler, CallbackGetsTheTimeSinceItsPreviousCall)
{
    Scheduler scheduler;
    std::vector<float> deltas;
    int target = 0;
    scheduler.schedule([&](float dt) { deltas.push_back(dt); }, &target, 0.03f, Scheduler::REPEAT_FOREVER, 0.f, false,
                       "t");
    for (int i = 0; i < 3; ++i)
        scheduler.update(kFrame);
    ASSERT_EQ(deltas.size(), 2u);
    // The first call comes after two frames, so it gets 0.05 s, the time that really passed, not
    // the 0.03 s interval.
    EXPECT_FLOAT_EQ(deltas[0], 0.05f);
    EXPECT_FLOAT_EQ(deltas[1], 0.025f);
}

TEST(Scheduler, UpdatesFirstThenTimersInTheOrderTheyWereScheduled)
{
    Scheduler scheduler;
    std::vector<std::string> order;
    int a = 0, b = 0;
    scheduler.schedule([&](float) { order.push_back("b timer"); }, &b, 0.f, Scheduler::REPEAT_FOREVER, 0.f, false, "x");
    // Both timers use the key "x". Keys count per target, so this does not replace the timer of b.
    scheduler.schedule([&](float) { order.push_back("a timer"); }, &a, 0.f, Scheduler::REPEAT_FOREVER, 0.f, false, "x");
    scheduler.scheduleUpdate(
        &a, [&](float) { order.push_back("a update"); }, false);
    scheduler.update(kFrame);
    // The update callback runs first although it was added last. The timers keep the order of
    // scheduling, even though a also owns the update.
    EXPECT_EQ(order, (std::vector<std::string>{"a update", "b timer", "a timer"}));
}

TEST(Scheduler, PausedTargetsWaitAndRescheduleChangesOnlyTheInterval)
{
    Scheduler scheduler;
    int target = 0;
    int calls = 0;
    scheduler.schedule([&](float) { ++calls; }, &target, 0.f, Scheduler::REPEAT_FOREVER, 0.f, true, "t");
    EXPECT_TRUE(scheduler.isTargetPaused(&target));
    scheduler.update(kFrame);
    EXPECT_EQ(calls, 0);
    scheduler.resumeTarget(&target);
    scheduler.update(kFrame);
    EXPECT_EQ(calls, 1);
    // The same target and key are already scheduled, so only the interval changes and this
    // callback is dropped. Two more frames then add 1 through the old callback, not 100.
    scheduler.schedule([&](float) { calls += 100; }, &target, 0.05f, Scheduler::REPEAT_FOREVER, 0.f, false, "t");
    scheduler.update(kFrame);
    scheduler.update(kFrame);
    EXPECT_EQ(calls, 2);
    scheduler.pauseTarget(&target);
    scheduler.update(kFrame);
    scheduler.update(kFrame);
    EXPECT_EQ(calls, 2);
}

TEST(Scheduler, UnschedulingFromACallbackIsSafeAndTakesEffectAtOnce)
{
    Scheduler scheduler;
    int a = 0, b = 0;
    int aCalls = 0, bCalls = 0, lateCalls = 0;
    scheduler.schedule(
        [&](float) {
            ++aCalls;
            // Removes the timer that is running right now. The lines after it still use the
            // captures, so the scheduler must keep the callback alive until it returns.
            scheduler.unscheduleAllForTarget(&a);
            scheduler.unschedule("b", &b);
            scheduler.schedule([&](float) { ++lateCalls; }, &a, 0.f, Scheduler::REPEAT_FOREVER, 0.f, false, "late");
        },
        &a, 0.f, Scheduler::REPEAT_FOREVER, 0.f, false, "a");
    scheduler.schedule([&](float) { ++bCalls; }, &b, 0.f, Scheduler::REPEAT_FOREVER, 0.f, false, "b");
    scheduler.update(kFrame);
    EXPECT_EQ(aCalls, 1);
    // b was due in this same update but was unscheduled before its turn. The timer added during
    // the update waits for the next one.
    EXPECT_EQ(bCalls, 0);
    EXPECT_EQ(lateCalls, 0);
    EXPECT_FALSE(scheduler.isScheduled("a", &a));
    EXPECT_TRUE(scheduler.isScheduled("late", &a));
    scheduler.update(kFrame);
    EXPECT_EQ(aCalls, 1);
    EXPECT_EQ(lateCalls, 1);
}

}  // namespace

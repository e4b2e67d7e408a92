/*
 * Drives the director through whole frames and checks the order of work inside a frame, the frame
 * counter and the game clock. Logs, counters and captured frame numbers record what ran and when.
 * Work handed over between frames, such as posts and scene replacements, waits for a later frame
 * to take it up.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "platform/action/CallFunc.h"
#include "platform/director/Scheduler.h"
#include "platform/input/EventDispatcher.h"
#include "platform/input/EventListener.h"
#include "platform/scene/ColorLayer.h"
#include "platform/scene/Scene.h"
#include "tests/support/DirectorFixture.h"

using namespace platform;

namespace {

// Logs its destruction, to see when the autorelease pool runs.
class Marker : public Ref {
public:
    explicit Marker(std::vector<std::string>* log) : m_log(log) {}
    ~Marker() override { m_log->push_back("pool"); }

private:
    std::vector<std::string>* m_log;
};

// Logs the drawing and replacement phases.
class LoggingRenderer : public testsupport::RecordingRenderer {
public:
    explicit LoggingRenderer(std::vector<std::string>* log) : m_log(log) {}
    // The log gets "draw" when the frame is cleared, which marks the start of drawing. The base
    // call keeps the recording behaviour intact.
    void clear(const Color4B& color) override
    {
        m_log->push_back("draw");
        RecordingRenderer::clear(color);
    }

private:
    std::vector<std::string>* m_log;
};

class LoggingScene : public Scene {
public:
    static LoggingScene* create(std::vector<std::string>* log)
    {
        auto* scene = createWithInit<LoggingScene>();
        // Set after init but before the scene can be entered; onEnter writes through this pointer
        // without a null check.
        scene->m_log = log;
        return scene;
    }
    void onEnter() override
    {
        Scene::onEnter();
        m_log->push_back("replace");
    }

private:
    std::vector<std::string>* m_log = nullptr;
};

using DirectorTest = testsupport::DirectorFixture;

TEST_F(DirectorTest, AFrameRunsQueueInputActionsTimersReplacementDrawingAndPoolInOrder)
{
    std::vector<std::string> log;
    LoggingRenderer logging(&log);
    director().setRenderer(&logging);
    Scene* scene = Scene::create();
    director().runWithScene(scene);
    auto* keys = EventListenerKeyboard::create();
    keys->onKeyPressed = [&](KeyCode, Event*) { log.push_back("input"); };
    director().getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, scene);
    scene->runAction(CallFunc::create([&] { log.push_back("actions"); }));
    scene->scheduleOnce([&](float) { log.push_back("timers"); }, 0.f, "once");
    // A first frame with the same kinds of work gets the start of the scene out of the way. Its
    // entries are dropped so that the log holds exactly one later frame.
    frames(1);
    log.clear();

    director().postToMainThread([&] { log.push_back("queue"); });
    director().getEventDispatcher()->queueKeyPressed(KeyCode::BACK);
    scene->runAction(CallFunc::create([&] { log.push_back("actions"); }));
    scene->scheduleOnce([&](float) { log.push_back("timers"); }, 0.f, "once");
    // Requested before the frame, yet it takes effect only after the old scene's actions and
    // timers and before drawing, so the new scene is the one drawn.
    director().replaceScene(LoggingScene::create(&log));
    (new Marker(&log))->autorelease();
    frames(1);
    // The renderer is a local of this test, so the director must let go of it before it is
    // destroyed.
    director().setRenderer(nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"queue", "input", "actions", "timers", "replace", "draw", "pool"}));
}

TEST_F(DirectorTest, PostsRunOnALaterFrameNeverInsideThePostingOne)
{
    std::vector<std::uint64_t> ranOn;
    director().postToMainThread([&] {
        ranOn.push_back(director().getTotalFrames());
        director().postToMainThread([&] { ranOn.push_back(director().getTotalFrames()); });
    });
    std::thread worker(
        [&] { director().postToMainThread([&] { ranOn.push_back(100 + director().getTotalFrames()); }); });
    // Joining first fixes the queue order: the worker's post comes after the one made above, which
    // gives 1 and then 101.
    worker.join();
    EXPECT_TRUE(ranOn.empty());
    frames(1);
    // The counter already reads 1 while the queue of the first frame runs. The post made from
    // inside that queue waits for frame 2; running it at once could keep a self-posting callback
    // in the same frame forever.
    EXPECT_EQ(ranOn, (std::vector<std::uint64_t>{1, 101}));
    frames(1);
    EXPECT_EQ(ranOn, (std::vector<std::uint64_t>{1, 101, 2}));
}

TEST_F(DirectorTest, StepRunsWholeFramesOfExactGameTime)
{
    struct StepCase {
        double seconds;
        std::uint64_t frames;
    };
    // Steps become whole frames: 0.06 s is 2.4 frames and runs 2, while 0.01 s is only 0.4 of a
    // frame but still runs 1. Zero runs none.
    const StepCase cases[] = {{1.0, 40}, {0.025, 1}, {0.01, 1}, {0.06, 2}, {2.5, 100}, {0.0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seconds);
        director().reset();
        director().step(c.seconds);
        EXPECT_EQ(director().getTotalFrames(), c.frames);
        // The clock moves by the frames run, not by the seconds asked for: a step of 0.06 s adds
        // 50000 microseconds.
        EXPECT_EQ(director().getGameTimeMicros(), static_cast<std::int64_t>(c.frames) * 25000);
    }
}

TEST_F(DirectorTest, NothingTicksWhileTheAnimationIsStopped)
{
    Scene* scene = Scene::create();
    director().runWithScene(scene);
    int calls = 0;
    scene->schedule([&](float) { ++calls; }, 0.f, "tick");
    director().stopAnimation();
    director().step(1.0);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(director().getGameTimeMicros(), 0);
    director().startAnimation();
    director().step(0.05);
    // Two frames, two calls. The second that was stepped while stopped is not made up for
    // afterwards.
    EXPECT_EQ(calls, 2);
}

TEST_F(DirectorTest, EndRunsItsHooksOnceAndStopsTheLoop)
{
    int flushed = 0;
    director().addEndHook([&] { ++flushed; });
    EXPECT_FALSE(director().hasEnded());
    director().end();
    // The repeated call must not run the hook again, or the work in it would be done twice.
    director().end();
    EXPECT_TRUE(director().hasEnded());
    EXPECT_EQ(flushed, 1);
    const auto framesBefore = director().getTotalFrames();
    frames(3);
    EXPECT_EQ(director().getTotalFrames(), framesBefore);
}

TEST_F(DirectorTest, ReplacementTakesEffectInTheNextFrameAndTheOldSceneExits)
{
    Scene* first = Scene::create();
    director().runWithScene(first);
    EXPECT_EQ(director().getRunningScene(), first);
    EXPECT_TRUE(first->isRunning());
    // Keeps the old scene alive after the director drops it, so that its state can still be
    // checked below.
    first->retain();
    Scene* second = Scene::create();
    director().replaceScene(second);
    EXPECT_EQ(director().getRunningScene(), first);
    frames(1);
    EXPECT_EQ(director().getRunningScene(), second);
    EXPECT_FALSE(first->isRunning());
    EXPECT_TRUE(second->isRunning());
    EXPECT_EQ(director().getLastTransition().kind, "none");
    // The one reference left is the test's own, which shows that the director holds on to nothing
    // of the old scene.
    EXPECT_EQ(first->getReferenceCount(), 1u);
    first->release();
}

}  // namespace

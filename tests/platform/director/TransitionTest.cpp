/*
 * Plays scene transitions and checks that both scenes run while one lasts, that touches are held
 * back, and that the incoming scene takes over on time. A transition wraps the incoming scene and
 * goes to replaceScene() like any scene; it starts in the next frame and then takes 40 frames for
 * each second of its duration. Counters in the test scenes record touches and ticks. Further tests
 * interrupt a transition with another replacement or a reset, and use reference counts to see that
 * the scenes which left are held by nobody else.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/director/Transitions.h"
#include "platform/input/EventDispatcher.h"
#include "platform/input/EventListener.h"
#include "platform/scene/ColorLayer.h"
#include "platform/scene/Scene.h"
#include "tests/support/DirectorFixture.h"

using namespace platform;

namespace {

// `kind` must equal the name the transition records with the director. `make` evens out the
// create() signatures, such as the extra flag of the page turn.
struct KindCase {
    const char* kind;
    std::function<TransitionScene*(float, Scene*)> make;
};

const std::vector<KindCase>& kinds()
{
    static const std::vector<KindCase> all = {
        {"fade", [](float d, Scene* s) { return TransitionFade::create(d, s); }},
        {"flipX", [](float d, Scene* s) { return TransitionFlipX::create(d, s); }},
        {"slideInL", [](float d, Scene* s) { return TransitionSlideInL::create(d, s); }},
        {"slideInR", [](float d, Scene* s) { return TransitionSlideInR::create(d, s); }},
        {"splitCols", [](float d, Scene* s) { return TransitionSplitCols::create(d, s); }},
        {"fadeDown", [](float d, Scene* s) { return TransitionFadeDown::create(d, s); }},
        {"pageTurn", [](float d, Scene* s) { return TransitionPageTurn::create(d, s, false); }},
        {"pageTurnBackward", [](float d, Scene* s) { return TransitionPageTurn::create(d, s, true); }},
    };
    return all;
}

// A scene whose whole window is one touchable, coloured layer.
struct TouchScene {
    Scene* scene = nullptr;
    int touches = 0;
    int ticks = 0;
};

// `red` serves as a tag by which a drawn rectangle can be traced back to its scene.
TouchScene makeTouchScene(std::uint8_t red)
{
    TouchScene result;
    result.scene = Scene::create();
    result.scene->addChild(ColorLayer::create(Color4B{red, 0, 0, 255}));
    return result;
}

// The callbacks keep a reference to `s`, so this is called on the caller's own variable and not
// within makeTouchScene(), whose local result may be copied out. The variable must last as long as
// the callbacks can run.
void listen(TouchScene& s)
{
    auto* listener = EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [&s](Touch*, Event*) {
        ++s.touches;
        return true;
    };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, s.scene);
    s.scene->schedule([&s](float) { ++s.ticks; }, 0.f, "tick");
}

using TransitionTest = testsupport::DirectorFixture;

TEST_F(TransitionTest, EveryKindRecordsItselfRunsBothScenesBlocksInputAndSwapsOnItsLastFrame)
{
    useRecordingRenderer();
    for (const auto& kind : kinds()) {
        SCOPED_TRACE(kind.kind);
        director().reset();
        TouchScene out = makeTouchScene(1);
        TouchScene in = makeTouchScene(2);
        director().runWithScene(out.scene);
        listen(out);
        listen(in);
        // Lets the outgoing scene be queried after the swap, when this should be the only
        // reference left.
        out.scene->retain();
        director().replaceScene(kind.make(1.0f, in.scene));
        frames(1);  // the transition starts here
        EXPECT_EQ(director().getLastTransition().kind, kind.kind);
        EXPECT_FLOAT_EQ(director().getLastTransition().duration, 1.0f);
        EXPECT_TRUE(in.scene->isRunning());
        // The frame that starts the transition runs its timers before the replacement. The
        // outgoing scene has therefore already ticked, while the incoming one still stands at 0.
        const int outTicks = out.ticks;
        // These 39 frames reach 0.975 s, one short of the end, and the touches queued in each must
        // reach neither scene.
        for (int frame = 1; frame < 40; ++frame) {
            director().getEventDispatcher()->queueTouchBegan(0, Vec2(100, 100));
            director().getEventDispatcher()->queueTouchEnded(0, Vec2(100, 100));
            frames(1);
        }
        EXPECT_NE(director().getRunningScene(), in.scene);
        EXPECT_TRUE(out.scene->isRunning());
        EXPECT_EQ(out.ticks, outTicks + 39);
        EXPECT_EQ(in.ticks, 39);
        EXPECT_EQ(in.touches + out.touches, 0);
        bool drewIncoming = false;
        // Red 2 is the tag of the incoming layer, so one such rectangle shows that it is drawn
        // before it takes over.
        for (const auto& call : renderer.frame)
            drewIncoming = drewIncoming || (call.kind == "rect" && call.color.r == 2);
        EXPECT_TRUE(drewIncoming);

        frames(1);  // 1.0 s after the start
        EXPECT_EQ(director().getRunningScene(), in.scene);
        EXPECT_FALSE(out.scene->isRunning());
        EXPECT_EQ(out.scene->getReferenceCount(), 1u);
        out.scene->release();
        // Input is open again after the swap. The count of 1 also confirms that no earlier touch
        // was merely held over.
        director().getEventDispatcher()->queueTouchBegan(0, Vec2(100, 100));
        frames(1);
        EXPECT_EQ(in.touches, 1);
    }
}

TEST_F(TransitionTest, FadeGoesThroughBlack)
{
    useRecordingRenderer();
    director().runWithScene(makeTouchScene(1).scene);
    director().replaceScene(TransitionFade::create(1.0f, makeTouchScene(2).scene));
    auto curtainAlpha = [&] {
        // The curtain is expected one call before the last, so at least two calls must have been
        // recorded. Red 0 tells it from the scene layers, which use 1 and 2; -1 means it was not
        // found and fails the checks below.
        const auto& last = renderer.frame[renderer.frame.size() - 2];
        return last.kind == "rect" && last.color.r == 0 ? int(last.color.a) : -1;
    };
    // The first frame starts the transition and 20 more make 0.5 s, where the curtain must be
    // almost opaque.
    frames(21);  // half way
    EXPECT_GE(curtainAlpha(), 250);
    // At 0.75 s the curtain is lifting again and must be partly transparent.
    frames(10);
    EXPECT_GT(curtainAlpha(), 0);
    EXPECT_LT(curtainAlpha(), 255);
}

TEST_F(TransitionTest, AReplacementAskedForDuringATransitionCompletesItFirst)
{
    TouchScene first = makeTouchScene(1);
    TouchScene second = makeTouchScene(2);
    director().runWithScene(first.scene);
    first.scene->retain();
    second.scene->retain();
    director().replaceScene(TransitionFade::create(1.0f, second.scene));
    frames(10);
    TouchScene third = makeTouchScene(3);
    director().replaceScene(TransitionSlideInR::create(0.5f, third.scene));
    // One frame does both steps: the fade is completed early, which makes the second scene the
    // current one, and the slide then starts from it.
    frames(1);
    EXPECT_FALSE(first.scene->isRunning());
    EXPECT_TRUE(second.scene->isRunning());  // outgoing of the new transition
    EXPECT_TRUE(third.scene->isRunning());
    EXPECT_EQ(director().getLastTransition().kind, "slideInR");
    EXPECT_FLOAT_EQ(director().getLastTransition().duration, 0.5f);
    // 0.5 s is 20 frames, counted from the one that started the slide.
    frames(20);
    EXPECT_EQ(director().getRunningScene(), third.scene);
    EXPECT_FALSE(second.scene->isRunning());
    // Just the references taken by this test remain, so neither transition still holds a scene.
    EXPECT_EQ(first.scene->getReferenceCount(), 1u);
    EXPECT_EQ(second.scene->getReferenceCount(), 1u);
    first.scene->release();
    second.scene->release();
}

TEST_F(TransitionTest, DirectReplacementDuringATransitionAlsoCompletesIt)
{
    Scene* first = Scene::create();
    Scene* second = Scene::create();
    director().runWithScene(first);
    second->retain();
    director().replaceScene(TransitionFlipX::create(1.0f, second));
    frames(5);
    Scene* third = Scene::create();
    // A plain scene, so the flip is completed and its incoming scene leaves within the same frame.
    // The recorded kind falls back to "none".
    director().replaceScene(third);
    frames(1);
    EXPECT_EQ(director().getRunningScene(), third);
    EXPECT_FALSE(second->isRunning());
    EXPECT_EQ(director().getLastTransition().kind, "none");
    EXPECT_EQ(second->getReferenceCount(), 1u);
    second->release();
}

TEST_F(TransitionTest, ResetDuringATransitionLeavesNoSceneRunning)
{
    Scene* first = Scene::create();
    Scene* second = Scene::create();
    director().runWithScene(first);
    first->retain();
    second->retain();
    director().replaceScene(TransitionPageTurn::create(1.0f, second, true));
    // Puts the reset in the middle of the page turn, while the transition and both scenes are
    // live.
    frames(3);
    director().reset();
    EXPECT_EQ(director().getRunningScene(), nullptr);
    EXPECT_FALSE(first->isRunning());
    EXPECT_FALSE(second->isRunning());
    EXPECT_EQ(first->getReferenceCount(), 1u);
    EXPECT_EQ(second->getReferenceCount(), 1u);
    first->release();
    second->release();
    // Without an incoming scene there is nothing to change to, and create() returns null.
    EXPECT_EQ(TransitionFade::create(1.0f, nullptr), nullptr);
}

}  // namespace

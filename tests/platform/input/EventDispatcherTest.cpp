/*
 * Feeds queued touches, keys and wheel turns to the event dispatcher and checks which listeners
 * hear them and in what order. A test hangs listeners on nodes below the running scene, queues
 * input and then calls frames(), because queued input waits for a frame. Most callbacks append a
 * line to the shared log, so one comparison covers who was called, in what order, and who was left
 * out. Several tests change the listeners or the node tree from inside a callback, to settle what
 * a dispatch already under way still delivers.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "platform/input/EventDispatcher.h"
#include "platform/input/EventListener.h"
#include "platform/scene/Layer.h"
#include "platform/scene/Scene.h"
#include "tests/support/DirectorFixture.h"

using namespace platform;

namespace {

// gtest builds a new fixture object for each test, so scene and log start fresh. Tests that loop
// over cases in one body share both and have to clear them by hand.
class EventDispatcherTest : public testsupport::DirectorFixture {
protected:
    // The scene has to be running before listeners are tried out: a listener on a node of a scene
    // that is not running hears nothing, as a test further down shows.
    void SetUp() override
    {
        DirectorFixture::SetUp();
        scene = Scene::create();
        director().runWithScene(scene);
    }
    EventDispatcher& dispatcher() { return *director().getEventDispatcher(); }

    // A one-by-one listener on `node` that logs "<name> <phase>" and claims when `claim`.
    EventListenerTouchOneByOne* listenOn(Node* node, const std::string& name, bool claim, bool swallow)
    {
        auto* listener = EventListenerTouchOneByOne::create();
        listener->setSwallowTouches(swallow);
        // The name and the answer are captured by value because the callback runs in a later
        // frame, when the arguments of listenOn are gone. The returned claim decides whether this
        // listener also gets the moved, ended and cancelled calls of that touch.
        listener->onTouchBegan = [this, name, claim](Touch*, Event*) {
            log.push_back(name + " began");
            return claim;
        };
        listener->onTouchMoved = [this, name](Touch*, Event*) { log.push_back(name + " moved"); };
        listener->onTouchEnded = [this, name](Touch*, Event*) { log.push_back(name + " ended"); };
        listener->onTouchCancelled = [this, name](Touch*, Event*) { log.push_back(name + " cancelled"); };
        dispatcher().addEventListenerWithSceneGraphPriority(listener, node);
        return listener;
    }
    // The z value counts among siblings, and a negative one puts the node behind its own parent.
    Node* addNode(Node* parent, int z)
    {
        Node* node = Node::create();
        parent->addChild(node, z);
        return node;
    }
    // Queues a whole touch and runs one frame, in which all three phases are handed out. A
    // listener that claims therefore logs began, moved and ended, one that declines logs just
    // began. The nodes are given no size or position, yet their listeners are asked about a touch
    // at (10, 10): no hit test is made before the callback.
    void touch(int id, const Vec2& at = Vec2(10, 10))
    {
        dispatcher().queueTouchBegan(id, at);
        dispatcher().queueTouchMoved(id, at + Vec2(1, 1));
        dispatcher().queueTouchEnded(id, at + Vec2(1, 1));
        frames(1);
    }

    Scene* scene = nullptr;
    // Filled in call order by the callbacks. Comparing the whole vector also catches calls that
    // should not have happened.
    std::vector<std::string> log;
};

// The order is that of drawing turned round: higher z first and, for equal z, the node added later
// first. Here front has z 5; middle and back share z 0 but middle came later; the children of back
// are sorted around it, overBack (z 1) before it and behindBack (z -1) after it.
TEST_F(EventDispatcherTest, SceneGraphListenersGoFrontMostNodeFirst)
{
    Node* back = addNode(scene, 0);
    Node* front = addNode(scene, 5);
    Node* middle = addNode(scene, 0);
    Node* behindBack = addNode(back, -1);
    Node* overBack = addNode(back, 1);
    // Nobody claims, so every listener is asked and the full order shows. The listeners are added
    // in another order than the expected one, so the order of adding cannot pass for the right
    // answer.
    listenOn(back, "back", false, false);
    listenOn(front, "front", false, false);
    listenOn(middle, "middle", false, false);
    listenOn(behindBack, "behindBack", false, false);
    listenOn(overBack, "overBack", false, false);
    touch(0);
    EXPECT_EQ(log, (std::vector<std::string>{"front began", "middle began", "overBack began", "back began",
                                             "behindBack began"}));
}

// One row gives the answers of two listeners and the complete log. The back listener is registered
// without swallowing in every row, so it has no field for that.
struct ClaimCase {
    const char* name;
    bool frontClaims;
    bool frontSwallows;
    bool backClaims;
    std::vector<std::string> expected;
};

TEST_F(EventDispatcherTest, ClaimingAndSwallowingDecideWhoGetsTheRestOfATouch)
{
    // Swallowing counts only together with a claim: in the third row front would swallow but
    // declines, so back is asked and gets the rest of the touch. In the second row both claim, and
    // a phase goes to front and then back before the next phase starts.
    const ClaimCase cases[] = {
        {"front claims and swallows", true, true, true, {"front began", "front moved", "front ended"}},
        {"front claims, does not swallow",
         true,
         false,
         true,
         {"front began", "back began", "front moved", "back moved", "front ended", "back ended"}},
        {"front declines", false, true, true, {"front began", "back began", "back moved", "back ended"}},
        {"nobody claims", false, false, false, {"front began", "back began"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Removing the nodes takes the listeners of the row before along with them. Left in place,
        // they would write into the log of this row.
        scene->removeAllChildren();
        log.clear();
        listenOn(addNode(scene, 0), "back", c.backClaims, false);
        listenOn(addNode(scene, 1), "front", c.frontClaims, c.frontSwallows);
        touch(0);
        EXPECT_EQ(log, c.expected);
    }
}

// Claims are kept per touch id. Fingers 0 and 1 are both claimed and listed; cancelling finger 0
// tells the listener and takes out that id alone, which leaves {1}.
TEST_F(EventDispatcherTest, EachFingerIsClaimedOnItsOwn)
{
    auto* listener = listenOn(addNode(scene, 0), "a", true, true);
    dispatcher().queueTouchBegan(0, Vec2(1, 1));
    dispatcher().queueTouchBegan(1, Vec2(2, 2));
    frames(1);
    EXPECT_EQ(listener->claimedTouches, (std::vector<int>{0, 1}));
    dispatcher().queueTouchCancelled(0, Vec2(1, 1));
    frames(1);
    EXPECT_EQ(listener->claimedTouches, (std::vector<int>{1}));
    EXPECT_EQ(log.back(), "a cancelled");
}

// The moves of one frame arrive as one call: two fingers in the first batch, one in the second.
// The previous location is the one from the finger's last event, so finger 0 reports (10, 10) from
// its began, and then (12, 14) from its first move.
TEST_F(EventDispatcherTest, AllAtOnceGetsEveryFingerOfAMoveWithPreviousLocations)
{
    auto* all = EventListenerTouchAllAtOnce::create();
    std::vector<std::vector<std::pair<Vec2, Vec2>>> moves;
    // The locations are copied out inside the callback, so the checks at the end do not depend on
    // how long the Touch objects live or whether they are used again.
    all->onTouchesMoved = [&](const std::vector<Touch*>& touches, Event*) {
        std::vector<std::pair<Vec2, Vec2>> batch;
        for (Touch* t : touches)
            batch.emplace_back(t->getLocation(), t->getPreviousLocation());
        moves.push_back(batch);
    };
    int began = 0;
    // Adds up touches, not calls, so the total is 2 however the two fingers are grouped.
    all->onTouchesBegan = [&](const std::vector<Touch*>& touches, Event*) { began += int(touches.size()); };
    dispatcher().addEventListenerWithSceneGraphPriority(all, addNode(scene, 0));
    dispatcher().queueTouchBegan(0, Vec2(10, 10));
    dispatcher().queueTouchBegan(1, Vec2(50, 50));
    frames(1);
    dispatcher().queueTouchMoved(0, Vec2(12, 14));
    dispatcher().queueTouchMoved(1, Vec2(55, 45));
    frames(1);
    dispatcher().queueTouchMoved(0, Vec2(20, 20));
    frames(1);
    EXPECT_EQ(began, 2);
    // The size checks are ASSERTs because the lines after them index into the vectors; with a
    // batch missing the test has to stop here.
    ASSERT_EQ(moves.size(), 2u);
    ASSERT_EQ(moves[0].size(), 2u);
    EXPECT_EQ(moves[0][0], std::make_pair(Vec2(12, 14), Vec2(10, 10)));
    EXPECT_EQ(moves[0][1], std::make_pair(Vec2(55, 45), Vec2(50, 50)));
    ASSERT_EQ(moves[1].size(), 1u);
    EXPECT_EQ(moves[1][0], std::make_pair(Vec2(20, 20), Vec2(12, 14)));
}

// The front listener claims and swallows finger 0, which leaves no touch to hand to the
// all-at-once listener at z 0, so the count stays 0.
TEST_F(EventDispatcherTest, SwallowedTouchesAreHiddenFromAllAtOnceListenersBehind)
{
    auto* all = EventListenerTouchAllAtOnce::create();
    int seen = 0;
    all->onTouchesBegan = [&](const std::vector<Touch*>& touches, Event*) { seen += int(touches.size()); };
    dispatcher().addEventListenerWithSceneGraphPriority(all, addNode(scene, 0));
    listenOn(addNode(scene, 1), "front", true, true);
    touch(0);
    EXPECT_EQ(seen, 0);
}

// Press and release are queued for the same frame and must come out in that order. The code is
// logged as a number, so the test also holds KeyCode::BACK to the value 6.
TEST_F(EventDispatcherTest, KeyboardListenersSeePressesAndReleasesWithTheirCode)
{
    auto* keys = EventListenerKeyboard::create();
    keys->onKeyPressed = [&](KeyCode key, Event*) { log.push_back("pressed " + std::to_string(int(key))); };
    keys->onKeyReleased = [&](KeyCode key, Event*) { log.push_back("released " + std::to_string(int(key))); };
    dispatcher().addEventListenerWithSceneGraphPriority(keys, scene);
    dispatcher().queueKeyPressed(KeyCode::BACK);
    dispatcher().queueKeyReleased(KeyCode::BACK);
    frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"pressed 6", "released 6"}));
}

// Visibility is no condition: the hidden node hears the touch, and before shown, since it was
// added later with the same z. The paused node, the node without a parent and the node in a scene
// that is not running stay silent.
TEST_F(EventDispatcherTest, OnlyListenersOfRunningUnpausedNodesInTheRunningSceneHearAnything)
{
    Node* shown = addNode(scene, 0);
    Node* hidden = addNode(scene, 0);
    hidden->setVisible(false);
    Node* paused = addNode(scene, 0);
    Node* detached = Node::create();
    // Neither this node nor the other scene has a parent or a director to hold it, so the test
    // keeps its own reference over the frames and gives it back at the end.
    detached->retain();
    Scene* other = Scene::create();
    other->retain();
    Node* elsewhere = addNode(other, 0);
    listenOn(shown, "shown", false, false);
    listenOn(hidden, "hidden", false, false);
    listenOn(paused, "paused", false, false);
    listenOn(detached, "detached", false, false);
    listenOn(elsewhere, "elsewhere", false, false);
    // The pause comes after the listener was added, so it must also silence listeners that are
    // already registered.
    paused->pause();
    touch(0);
    EXPECT_EQ(log, (std::vector<std::string>{"hidden began", "shown began"}));
    log.clear();
    paused->resume();
    touch(0);
    // shown, hidden and, after the resume, paused make three lines.
    EXPECT_EQ(log.size(), 3u);
    detached->release();
    other->release();
}

// Negative priorities go before the scene graph and positive ones after it, lower numbers first:
// -10, -1, graph, 10. All four callbacks decline, so none cuts the chain short, and "late" is
// added first to show that the order of adding does not decide.
TEST_F(EventDispatcherTest, FixedPriorityListenersGoAroundTheSceneGraphByPriority)
{
    auto fixed = [&](const std::string& name, int priority) {
        auto* listener = EventListenerTouchOneByOne::create();
        listener->onTouchBegan = [this, name](Touch*, Event*) {
            log.push_back(name);
            return false;
        };
        dispatcher().addEventListenerWithFixedPriority(listener, priority);
    };
    fixed("late", 10);
    fixed("first", -10);
    fixed("early", -1);
    auto* graph = EventListenerTouchOneByOne::create();
    graph->onTouchBegan = [this](Touch*, Event*) {
        log.push_back("graph");
        return false;
    };
    dispatcher().addEventListenerWithSceneGraphPriority(graph, scene);
    touch(0);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "early", "graph", "late"}));
}

// The callback changes the set of listeners while it is being walked. The back listener is removed
// before its turn and is not called; the one added on front is left out of the running touch and
// first heard with the next one.
TEST_F(EventDispatcherTest, ListenersAddedOrRemovedDuringDispatchAreSafe)
{
    Node* back = addNode(scene, 0);
    Node* front = addNode(scene, 1);
    auto* backListener = listenOn(back, "back", false, false);
    auto* frontListener = EventListenerTouchOneByOne::create();
    frontListener->onTouchBegan = [&](Touch*, Event*) {
        log.push_back("front began");
        dispatcher().removeEventListener(backListener);
        // The listener removes itself and its callback then goes on reading its captures, so the
        // dispatcher has to keep the listener alive until the callback returns.
        dispatcher().removeEventListener(frontListener);
        listenOn(front, "added", false, false);
        return false;
    };
    dispatcher().addEventListenerWithSceneGraphPriority(frontListener, front);
    touch(0);
    EXPECT_EQ(log, (std::vector<std::string>{"front began"}));
    log.clear();
    touch(0);
    EXPECT_EQ(log, (std::vector<std::string>{"added began"}));
}

TEST_F(EventDispatcherTest, AListenerRemovedAndAddedAgainDuringDispatchIsHeardOnce)
{
    Node* back = addNode(scene, 0);
    Node* front = addNode(scene, 1);
    auto* backListener = listenOn(back, "back", false, false);
    bool readd = true;
    auto* frontListener = EventListenerTouchOneByOne::create();
    // The flag limits the removal and re-adding to the first touch. What back logs during that
    // touch is left open, since the log is cleared unread; the second touch must reach it exactly
    // once.
    frontListener->onTouchBegan = [&](Touch*, Event*) {
        if (readd) {
            dispatcher().removeEventListener(backListener);
            dispatcher().addEventListenerWithSceneGraphPriority(backListener, back);
            readd = false;
        }
        return false;
    };
    dispatcher().addEventListenerWithSceneGraphPriority(frontListener, front);
    touch(0);
    log.clear();
    touch(0);
    EXPECT_EQ(log, (std::vector<std::string>{"back began"}));
    log.clear();
    // One removal has to be enough. Had the re-adding left a second entry, back would still be
    // heard here.
    dispatcher().removeEventListener(backListener);
    touch(0);
    EXPECT_TRUE(log.empty());
}

TEST_F(EventDispatcherTest, ANodeRemovedFromInsideAListenerTakesItsListenersAlong)
{
    Node* front = addNode(scene, 1);
    Node* back = addNode(scene, 0);
    listenOn(back, "back", true, false);
    auto* listener = EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [&](Touch*, Event*) {
        // front (z 1) is called before back (z 0), so back leaves the tree before its turn, though
        // its listener stood ready to claim. The test does not use back after this, as it holds no
        // reference of its own.
        back->removeFromParent();
        log.push_back("front began");
        return true;
    };
    dispatcher().addEventListenerWithSceneGraphPriority(listener, front);
    touch(0);
    EXPECT_EQ(log, (std::vector<std::string>{"front began"}));
}

// Queued input does not reach the listener inside the queue call. The listener has claimed finger
// 0 and would log "scene ended", but the frame runs with the dispatcher off and the event is
// dropped, not put aside: another frame after enabling adds nothing, and the log stays at one
// line.
TEST_F(EventDispatcherTest, InputWaitsForTheNextFrameAndDisabledDispatcherDropsIt)
{
    listenOn(scene, "scene", true, false);
    dispatcher().queueTouchBegan(0, Vec2(1, 1));
    EXPECT_TRUE(log.empty());
    frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"scene began"}));
    dispatcher().setEnabled(false);
    dispatcher().queueTouchEnded(0, Vec2(1, 1));
    frames(1);
    dispatcher().setEnabled(true);
    frames(1);
    EXPECT_EQ(log.size(), 1u);
}

}  // namespace

// The result of onWheel says whether the listener takes the turn: true ends the round, false
// passes it to the next node behind.
TEST_F(EventDispatcherTest, TheWheelGoesFrontMostFirstUntilAListenerTakesIt)
{
    struct Case {
        const char* name;
        bool frontTakes;
        std::vector<std::string> heard;
    };
    const Case cases[] = {
        {"front takes it", true, {"front 12,34 0,-1.5"}},
        {"front passes it on", false, {"front 12,34 0,-1.5", "back 12,34 0,-1.5"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        scene->removeAllChildren();
        Node* back = addNode(scene, 0);
        Node* front = addNode(scene, 1);
        // Logs name, position and notches as one text, such as "front 12,34 0,-1.5". The value
        // -1.5 has an exact float form, so the text can be compared as it stands.
        const auto listenToWheel = [this](Node* node, const std::string& name, bool takes) {
            auto* wheel = EventListenerWheel::create();
            wheel->onWheel = [this, name, takes](const Vec2& at, const Vec2& notches, Event*) {
                std::ostringstream line;
                line << name << " " << at.x << "," << at.y << " " << notches.x << "," << notches.y;
                log.push_back(line.str());
                return takes;
            };
            dispatcher().addEventListenerWithSceneGraphPriority(wheel, node);
        };
        // back would take the turn in both rows; in the first one front has already taken it, so
        // back is not asked.
        listenToWheel(back, "back", true);
        listenToWheel(front, "front", c.frontTakes);
        // Touch and key listeners never hear the wheel.
        listenOn(front, "touch", true, true);
        dispatcher().queueWheel(Vec2(12, 34), Vec2(0, -1.5f));
        EXPECT_TRUE(log.empty()) << "delivered before the frame";
        frames(1);
        EXPECT_EQ(log, c.heard);
    }
}

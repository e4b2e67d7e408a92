/*
 * Drives the scene graph through the director and checks node lifetime, entering and exiting,
 * timers, child order, transforms, opacity and clipping. The fixture gives each test the director,
 * frames(n) to run frames, and a recording renderer whose frame list holds the draw calls of the
 * latest frame. What create() returns is held only by the autorelease pool until a frame drains
 * it, so a test must attach or retain a node that has to outlive a frame. Tests that run no frame
 * can use loose nodes freely.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/action/Actions.h"
#include "platform/director/Scheduler.h"
#include "platform/scene/ClippingRectangleNode.h"
#include "platform/scene/ColorLayer.h"
#include "platform/scene/Layer.h"
#include "platform/scene/Scene.h"
#include "tests/support/DirectorFixture.h"

using namespace platform;

namespace {

// A node that reports its destruction and its enter/exit calls.
class TrackedNode : public Node {
public:
    // Sets the log and name before handing the node to the pool. The destructor writes to the log
    // without a null check, so the log must outlive the node; the tests declare it first.
    static TrackedNode* create(std::vector<std::string>* log, const std::string& name)
    {
        auto* node = new TrackedNode();
        node->m_log = log;
        node->setName(name);
        node->autorelease();
        return node;
    }
    ~TrackedNode() override { m_log->push_back("destroyed " + getName()); }
    // The base call comes first and enters the children, so a child logs before its parent. onExit
    // keeps the same order.
    void onEnter() override
    {
        Node::onEnter();
        m_log->push_back("enter " + getName());
    }
    void onExit() override
    {
        Node::onExit();
        m_log->push_back("exit " + getName());
    }

private:
    std::vector<std::string>* m_log = nullptr;
};

// Fails its init on purpose, so that createWithInit has to answer with null.
class FailingLayer : public Layer {
public:
    static FailingLayer* create() { return createWithInit<FailingLayer>(); }
    bool init() override { return false; }
};

using NodeTest = testsupport::DirectorFixture;

// The scene holds the only lasting reference, so removal must destroy the node at once, although
// an action and a timer are still pending on it.
TEST_F(NodeTest, RemovedNodeWithActionAndTimerIsReleasedWithoutLaterCallbacks)
{
    std::vector<std::string> log;
    Scene* scene = Scene::create();
    director().runWithScene(scene);
    TrackedNode* node = TrackedNode::create(&log, "n");
    scene->addChild(node);
    int calls = 0;
    node->runAction(Sequence::create(DelayTime::create(0.5f), CallFunc::create([&] { ++calls; })));
    node->schedule([&](float) { ++calls; }, 0.1f, "tick");
    // This frame must stay shorter than the 0.1 s timer interval, because calls is still expected
    // to be 0 at the end.
    frames(1);  // drains the pool: the scene alone holds the node now
    node->removeFromParent();
    EXPECT_EQ(log.back(), "destroyed n");
    frames(40);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(director().getActionManager()->getNumberOfRunningActionsInTarget(node), 0u);
}

// Running an action or a timer must not keep a node alive: with no parent and no retain, it goes
// when the pool is drained.
TEST_F(NodeTest, NodeNobodyKeepsGoesAtTheEndOfTheFrameTakingItsWorkWithIt)
{
    std::vector<std::string> log;
    director().runWithScene(Scene::create());
    TrackedNode* node = TrackedNode::create(&log, "loose");
    int calls = 0;
    node->runAction(
        RepeatForever::create(Sequence::create(DelayTime::create(0.025f), CallFunc::create([&] { ++calls; }))));
    node->schedule([&](float) { ++calls; }, 0.f, "tick");
    frames(1);
    // The log has this single entry because a node outside the running scene neither enters nor
    // exits.
    EXPECT_EQ(log, std::vector<std::string>{"destroyed loose"});
    // Counted after the first frame, since the timer and the action may run in it before the node
    // goes. Only later growth would be wrong.
    const int before = calls;
    frames(5);
    EXPECT_EQ(calls, before);
}

TEST_F(NodeTest, EnterAndExitFollowTheRunningScene)
{
    std::vector<std::string> log;
    Scene* scene = Scene::create();
    TrackedNode* parent = TrackedNode::create(&log, "parent");
    parent->addChild(TrackedNode::create(&log, "child"));
    scene->addChild(parent);
    // Joining a scene that is not running enters nobody; runWithScene does it for the whole tree.
    EXPECT_TRUE(log.empty());
    director().runWithScene(scene);
    EXPECT_EQ(log, (std::vector<std::string>{"enter child", "enter parent"}));
    log.clear();
    // Keeps the parent alive past its removal, so that the exit entries can be checked apart from
    // the destruction.
    parent->retain();
    parent->removeFromParent();
    EXPECT_EQ(log, (std::vector<std::string>{"exit child", "exit parent"}));
    EXPECT_FALSE(parent->isRunning());
    log.clear();
    parent->release();
    // No frame has been asked for since the nodes were created, so the pool may still hold its own
    // reference to the parent; draining it drops the last one. The parent logs first because its
    // destructor body runs before the Node base lets go of the child.
    frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"destroyed parent", "destroyed child"}));
}

TEST_F(NodeTest, TimersOfANodeWaitUntilItEnters)
{
    Scene* scene = Scene::create();
    Node* node = Node::create();
    scene->addChild(node);
    // Nothing else owns the scene yet, and the three frames below drain the pool. The reference is
    // given back once the director runs the scene.
    scene->retain();
    int calls = 0;
    node->schedule([&](float) { ++calls; }, 0.f, "tick");
    node->runAction(CallFunc::create([&] { ++calls; }));
    frames(3);
    EXPECT_EQ(calls, 0);
    director().runWithScene(scene);
    scene->release();
    frames(1);
    // One call comes from the zero-interval timer and one from the action. The three frames spent
    // waiting are not made up for.
    EXPECT_EQ(calls, 2);
}

TEST_F(NodeTest, ChildrenDrawByZThenInsertionOrderAndZCanChangeLater)
{
    useRecordingRenderer();
    Scene* scene = Scene::create();
    director().runWithScene(scene);
    struct Add {
        std::uint8_t id;
        int z;
    };
    const Add adds[] = {{1, 0}, {2, -1}, {3, 2}, {4, 0}, {5, -1}, {6, 2}};
    std::vector<ColorLayer*> layers;
    for (const Add& add : adds) {
        // The red channel carries the id, so a recorded call can be traced back to its layer.
        ColorLayer* layer = ColorLayer::create(Color4B{add.id, 0, 0, 255}, 10.f, 10.f);
        scene->addChild(layer, add.z);
        layers.push_back(layer);
    }
    // Lists the ids in drawing order, skipping calls such as clear and present that are not
    // rectangles.
    auto drawnIds = [&] {
        std::vector<int> ids;
        for (const auto& call : renderer.frame)
            if (call.kind == "rect")
                ids.push_back(call.color.r);
        return ids;
    };
    frames(1);
    // Sorted by z, ties in order of adding: 2 and 5 at -1, 1 and 4 at 0, 3 and 6 at 2.
    EXPECT_EQ(drawnIds(), (std::vector<int>{2, 5, 1, 4, 3, 6}));
    layers[0]->setLocalZOrder(0);  // re-set z: goes after the others of z 0
    // Id 6 moves from the last place to the first, while id 1 has just moved behind id 4.
    layers[5]->setLocalZOrder(-5);
    frames(1);
    EXPECT_EQ(drawnIds(), (std::vector<int>{6, 2, 5, 4, 1, 3}));
}

TEST_F(NodeTest, ChildrenKeepZThenInsertionOrderHoweverTheyArrive)
{
    // Each step adds a child (name, z) or, for a name already added, sets its z.
    struct Step {
        std::string name;
        int z;
    };
    struct Case {
        const char* what;
        std::vector<Step> steps;
        std::vector<std::string> order;
    };
    // The last case, step by step: a, b, c; setting a to 0 again gives b, a, c; b at 2 gives a, c,
    // b; d at 0 goes after a, giving a, d, c, b; e at 2 ends the list after b.
    const Case cases[] = {
        {"one z, as a tile map adds", {{"a", 0}, {"b", 0}, {"c", 0}, {"d", 0}}, {"a", "b", "c", "d"}},
        {"rising z", {{"a", -2}, {"b", 0}, {"c", 3}, {"d", 3}}, {"a", "b", "c", "d"}},
        {"falling z", {{"a", 3}, {"b", 1}, {"c", 0}, {"d", -4}}, {"d", "c", "b", "a"}},
        {"into the middle and after its equals",
         {{"a", 0}, {"b", 5}, {"c", 0}, {"d", 5}, {"e", 2}, {"f", 0}, {"g", 5}},
         {"a", "c", "f", "e", "b", "d", "g"}},
        {"below zero among others", {{"a", 1}, {"b", -1}, {"c", 0}, {"d", -1}, {"e", 1}}, {"b", "d", "c", "a", "e"}},
        {"a z set again goes after its new equals, and later adds after it",
         {{"a", 0}, {"b", 0}, {"c", 1}, {"a", 0}, {"b", 2}, {"d", 0}, {"e", 2}},
         {"a", "d", "c", "b", "e"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Node* parent = Node::create();
        for (const Step& step : c.steps) {
            if (Node* existing = parent->getChildByName(step.name)) {
                existing->setLocalZOrder(step.z);
                continue;
            }
            Node* child = Node::create();
            child->setName(step.name);
            parent->addChild(child, step.z);
        }
        std::vector<std::string> order;
        // No frame has run, so getChildren() itself must already give the sorted order, without
        // waiting for a draw.
        for (const Node* child : parent->getChildren())
            order.push_back(child->getName());
        EXPECT_EQ(order, c.order);
    }
}

TEST_F(NodeTest, ChildrenBelowZeroDrawBehindTheirParent)
{
    useRecordingRenderer();
    Scene* scene = Scene::create();
    director().runWithScene(scene);
    ColorLayer* parent = ColorLayer::create(Color4B{1, 0, 0, 255}, 10.f, 10.f);
    parent->addChild(ColorLayer::create(Color4B{2, 0, 0, 255}, 5.f, 5.f), -1);
    parent->addChild(ColorLayer::create(Color4B{3, 0, 0, 255}, 5.f, 5.f), 1);
    scene->addChild(parent);
    frames(1);
    std::vector<int> ids;
    for (const auto& call : renderer.frame)
        if (call.kind == "rect")
            ids.push_back(call.color.r);
    // The child at z -1 comes before the parent's own rectangle and the child at z 1 after it.
    EXPECT_EQ(ids, (std::vector<int>{2, 1, 3}));
}

// One node setup and the upright box expected around it in the parent's space. The anchor is a
// fraction of the size and marks the point that lands on position; rotation is in degrees,
// clockwise.
struct BoxCase {
    const char* name;
    Size size;
    Vec2 anchor;
    Vec2 position;
    float scaleX, scaleY, rotation;
    Rect expected;
};

TEST_F(NodeTest, BoundingBoxIsTheContentUnderScaleAndRotationInTheParentSpace)
{
    // In the quarter turn from the corner, (x, y) goes to (y, -x): the corner (40, 0) lands on (0,
    // -40) and (0, 20) on (20, 0), so the box starts at (0, -40) and measures 20 x 40. In the
    // eighth turn the side becomes the diagonal, 10 times the root of 2, about 14.142, half of it
    // on each side of the anchor.
    const BoxCase cases[] = {
        {"plain", {40, 20}, {0, 0}, {10, 10}, 1, 1, 0, {10, 10, 40, 20}},
        {"centred anchor", {40, 20}, {0.5f, 0.5f}, {100, 100}, 1, 1, 0, {80, 90, 40, 20}},
        {"scaled apart", {40, 20}, {0.5f, 0.5f}, {100, 100}, 2, 0.5f, 0, {60, 95, 80, 10}},
        {"quarter turn", {40, 20}, {0.5f, 0.5f}, {100, 100}, 1, 1, 90, {90, 80, 20, 40}},
        {"quarter turn from the corner", {40, 20}, {0, 0}, {0, 0}, 1, 1, 90, {0, -40, 20, 40}},
        {"half turn scaled", {40, 20}, {0, 0}, {0, 0}, 2, 2, 180, {-80, -40, 80, 40}},
        {"eighth turn", {10, 10}, {0.5f, 0.5f}, {0, 0}, 1, 1, 45, {-7.0710678f, -7.0710678f, 14.142136f, 14.142136f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Node* node = Node::create();
        node->setContentSize(c.size);
        node->setAnchorPoint(c.anchor);
        node->setPosition(c.position);
        node->setScale(c.scaleX, c.scaleY);
        node->setRotation(c.rotation);
        const Rect box = node->getBoundingBox();
        EXPECT_NEAR(box.getMinX(), c.expected.getMinX(), 1e-3f);
        EXPECT_NEAR(box.getMinY(), c.expected.getMinY(), 1e-3f);
        EXPECT_NEAR(box.size.width, c.expected.size.width, 1e-3f);
        EXPECT_NEAR(box.size.height, c.expected.size.height, 1e-3f);
    }
}

TEST_F(NodeTest, ClockwiseRotationTurnsTheRightEdgeDownOnScreen)
{
    Node* node = Node::create();
    node->setContentSize(Size(10, 10));
    node->setRotation(90.f);
    // The y axis points up, so a clockwise quarter turn takes the right end from (10, 0) to (0,
    // -10).
    const Vec2 right = node->convertToWorldSpace(Vec2(10.f, 0.f));
    EXPECT_NEAR(right.x, 0.f, 1e-4f);
    EXPECT_NEAR(right.y, -10.f, 1e-4f);
}

TEST_F(NodeTest, SpaceConversionsGoThroughEveryAncestor)
{
    Node* outer = Node::create();
    outer->setPosition(100.f, 50.f);
    outer->setScale(2.f);
    Node* inner = Node::create();
    inner->setPosition(10.f, 10.f);
    inner->setRotation(180.f);
    outer->addChild(inner);
    // The half turn takes (5, 0) to (-5, 0), the inner position moves it to (5, 10), the outer
    // scale doubles that to (10, 20) and the outer position gives (110, 70).
    const Vec2 world = inner->convertToWorldSpace(Vec2(5.f, 0.f));
    EXPECT_NEAR(world.x, 100.f + 2.f * (10.f - 5.f), 1e-3f);
    EXPECT_NEAR(world.y, 50.f + 2.f * 10.f, 1e-3f);
    const Vec2 back = inner->convertToNodeSpace(world);
    EXPECT_NEAR(back.x, 5.f, 1e-3f);
    EXPECT_NEAR(back.y, 0.f, 1e-3f);
}

TEST_F(NodeTest, OpacityCascadesToChildrenAndTintsTheirDrawing)
{
    useRecordingRenderer();
    Scene* scene = Scene::create();
    director().runWithScene(scene);
    Node* parent = Node::create();
    parent->setOpacity(128);
    ColorLayer* child = ColorLayer::create(Color4B{10, 20, 30, 255}, 10.f, 10.f);
    parent->addChild(child);
    scene->addChild(parent);
    // The parent's opacity was set before the child joined, so addChild has to pass it on; no
    // frame has run yet.
    EXPECT_EQ(child->getDisplayedOpacity(), 128);
    frames(1);
    ASSERT_EQ(renderer.frame.size(), 3u);  // clear, rect, present
    EXPECT_EQ(renderer.frame[1].color, (Color4B{10, 20, 30, 128}));
    parent->setVisible(false);
    frames(1);
    // Hiding the parent hides the child too, which leaves just clear and present.
    EXPECT_EQ(renderer.frame.size(), 2u);
}

TEST_F(NodeTest, TagsNamesAndRemovalLookUpChildren)
{
    Node* parent = Node::create();
    Node* a = Node::create();
    Node* b = Node::create();
    parent->addChild(a, 0, 7);
    // The third argument is a tag when it is an int and a name when it is a string.
    parent->addChild(b, 0, std::string("bee"));
    EXPECT_EQ(parent->getChildByTag(7), a);
    EXPECT_EQ(parent->getChildByName("bee"), b);
    EXPECT_EQ(parent->getChildByTag(8), nullptr);
    parent->addChild(a);  // already a child: ignored
    EXPECT_EQ(parent->getChildrenCount(), 2u);
    parent->removeChildByTag(7);
    // The removed node can still be read because the pool keeps it until the next frame.
    EXPECT_EQ(a->getParent(), nullptr);
    parent->removeAllChildren();
    EXPECT_EQ(parent->getChildrenCount(), 0u);
}

TEST_F(NodeTest, UserObjectLivesAsLongAsTheNode)
{
    Node* holder = Node::create();
    holder->retain();
    Node* object = Node::create();
    holder->setUserObject(object);
    // Drains the pool, so the one reference left on the object is the holder's. The holder itself
    // survives through the retain above.
    frames(1);
    EXPECT_EQ(object->getReferenceCount(), 1u);
    EXPECT_EQ(holder->getUserObject(), object);
    holder->release();
}

TEST_F(NodeTest, LayersAreWindowSizedAndAFailingInitGivesNull)
{
    EXPECT_EQ(FailingLayer::create(), nullptr);
    Layer* layer = Layer::create();
    ASSERT_NE(layer, nullptr);
    // Without a size of their own, layers take the window's, 480 x 800 here.
    EXPECT_EQ(layer->getContentSize(), Size(480.f, 800.f));
    EXPECT_EQ(ColorLayer::create(Color4B::BLACK)->getContentSize(), Size(480.f, 800.f));
    EXPECT_EQ(ColorLayer::create(Color4B::BLACK)->getOpacity(), 255);
}

TEST_F(NodeTest, ClippingNodeClipsItsChildrenToItsRegionInWindowSpace)
{
    useRecordingRenderer();
    Scene* scene = Scene::create();
    director().runWithScene(scene);
    ClippingRectangleNode* clip = ClippingRectangleNode::create(Rect(0, 0, 50, 60));
    clip->setPosition(10.f, 20.f);
    clip->addChild(ColorLayer::create(Color4B::WHITE, 100.f, 100.f));
    scene->addChild(clip);
    frames(1);
    // The five calls are clear, pushClip, rect, popClip and present. The clip must close after the
    // children, or it would also cut what is drawn later.
    ASSERT_EQ(renderer.frame.size(), 5u);
    EXPECT_EQ(renderer.frame[1].kind, "pushClip");
    // The region is given in the node's own space, so the node's position (10, 20) shifts its
    // origin and leaves the size alone.
    EXPECT_EQ(renderer.frame[1].local, Rect(10, 20, 50, 60));
    EXPECT_EQ(renderer.frame[2].kind, "rect");
    EXPECT_EQ(renderer.frame[3].kind, "popClip");
}

}  // namespace

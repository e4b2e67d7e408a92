/*
 * Runs actions on nodes in a live director and scene, frame by frame, and checks both the state
 * they leave and the exact frame on which they finish. One frame is 25 ms of game time, so an
 * expected count is the duration divided by 0.025. The fixture starts a scene, a test attaches
 * fresh nodes and calls runAction, and the director's main loop then advances the actions.
 * frames(n) stops part-way to look at intermediate values, while framesUntilDone goes on until the
 * node has no action left. Callbacks report through captured locals, which must outlive the frames
 * that run them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/action/Actions.h"
#include "platform/render/Texture.h"
#include "platform/render/TextureCache.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Sprite.h"
#include "tests/support/DirectorFixture.h"

using namespace platform;

namespace {

// Minimal node that also implements ProgressTarget, so that ProgressTo has something to drive. It
// starts at 10 rather than 0, which lets a test tell an action that begins at the current
// percentage from one that begins at zero.
class ProgressNode : public Node, public ProgressTarget {
public:
    static ProgressNode* create() { return createWithInit<ProgressNode>(); }
    void setPercentage(float percentage) override { m_percentage = percentage; }
    float getPercentage() const override { return m_percentage; }

private:
    float m_percentage = 10.f;
};

Image solidImage(int width, int height, std::uint8_t red)
{
    Image image;
    image.width = width;
    image.height = height;
    // Four bytes per pixel, all 255 to begin with; only the very first byte then takes the red
    // argument. Width and height must be at least 1, or there is no byte 0 to write.
    image.rgba.resize(static_cast<std::size_t>(width * height * 4), 255);
    image.rgba[0] = red;
    return image;
}

class ActionsTest : public testsupport::DirectorFixture {
protected:
    void SetUp() override
    {
        DirectorFixture::SetUp();
        scene = Scene::create();
        // The scene has to be running before a test adds nodes to it, because the main loop
        // advances the actions of nodes in the running scene.
        director().runWithScene(scene);
    }
    void TearDown() override
    {
        DirectorFixture::TearDown();
        // The cache is reached through getInstance() and shared between tests, so it is emptied
        // here to keep one test's pictures out of the next.
        TextureCache::getInstance()->removeAllTextures();
    }
    // Frames run until the node has no running action (at most `limit`).
    int framesUntilDone(Node* node, int limit = 400)
    {
        // The check comes after the frame, so an instant action reports 1 rather than 0. A node
        // that had no action to begin with reports 1 as well.
        for (int frame = 1; frame <= limit; ++frame) {
            director().mainLoop();
            if (node->getNumberOfRunningActions() == 0)
                return frame;
        }
        // No case expects -1, so an action that never ends fails its comparison instead of hanging
        // the run. The default limit of 400 frames is 10 s of game time.
        return -1;
    }
    Scene* scene = nullptr;
};

// One row of the table test: setUp prepares the node, make builds the action, and check looks at
// the node once the action is done. make is a function so that an action is created only when its
// own row runs, after the frames of the earlier rows.
struct ActionCase {
    const char* name;
    std::function<void(Node*)> setUp;
    std::function<Action*()> make;
    // Counted from 1, and the first frame after runAction already advances the action by a full 25
    // ms. A 1.0 s action is therefore done on frame 40, not 41.
    int doneOnFrame;
    std::function<void(Node*)> check;
};

TEST_F(ActionsTest, EveryActionReachesItsEndStateOnTheFrameItsDurationIsReached)
{
    // These two are shared by the whole table, but one row writes calls and another writes
    // calledWith, so the rows do not disturb each other.
    int calls = 0;
    Node* calledWith = nullptr;
    auto none = [](Node*) {};
    const ActionCase cases[] = {
        {"move to", none, [] { return MoveTo::create(1.0f, Vec2(100, 50)); }, 40,
         [](Node* n) { EXPECT_EQ(n->getPosition(), Vec2(100, 50)); }},
        {"move by", [](Node* n) { n->setPosition(5, 5); }, [] { return MoveBy::create(0.5f, Vec2(10, -10)); }, 20,
         [](Node* n) { EXPECT_EQ(n->getPosition(), Vec2(15, -5)); }},
        {"scale to", none, [] { return ScaleTo::create(0.25f, 2.f); }, 10,
         [](Node* n) { EXPECT_FLOAT_EQ(n->getScale(), 2.f); }},
        {"scale by", [](Node* n) { n->setScale(0.5f, 2.f); }, [] { return ScaleBy::create(0.3f, 3.f); }, 12,
         [](Node* n) {
             // ScaleBy multiplies each axis on its own: 0.5 * 3 = 1.5 and 2 * 3 = 6. Unequal start
             // values show that neither axis is copied from the other.
             EXPECT_FLOAT_EQ(n->getScaleX(), 1.5f);
             EXPECT_FLOAT_EQ(n->getScaleY(), 6.f);
         }},
        {"rotate to the short way", [](Node* n) { n->setRotation(350.f); }, [] { return RotateTo::create(0.2f, 10.f); },
         8, [](Node* n) { EXPECT_FLOAT_EQ(n->getRotation(), 370.f); }},
        {"rotate by", none, [] { return RotateBy::create(1.0f, 180.f); }, 40,
         [](Node* n) { EXPECT_FLOAT_EQ(n->getRotation(), 180.f); }},
        {"fade in", [](Node* n) { n->setOpacity(0); }, [] { return FadeIn::create(0.1f); }, 4,
         [](Node* n) { EXPECT_EQ(n->getOpacity(), 255); }},
        {"fade out", none, [] { return FadeOut::create(0.1f); }, 4, [](Node* n) { EXPECT_EQ(n->getOpacity(), 0); }},
        {"fade to", none, [] { return FadeTo::create(0.4f, 100); }, 16,
         [](Node* n) { EXPECT_EQ(n->getOpacity(), 100); }},
        {"blink", none, [] { return Blink::create(1.0f, 3); }, 40, [](Node* n) { EXPECT_TRUE(n->isVisible()); }},
        {"jump to", none, [] { return JumpTo::create(0.5f, Vec2(50, 0), 30.f, 2); }, 20,
         [](Node* n) { EXPECT_EQ(n->getPosition(), Vec2(50, 0)); }},
        {"jump by", [](Node* n) { n->setPosition(1, 1); }, [] { return JumpBy::create(0.6f, Vec2(0, 20), 10.f, 3); },
         24, [](Node* n) { EXPECT_EQ(n->getPosition(), Vec2(1, 21)); }},
        {"delay", none, [] { return DelayTime::create(0.7f); }, 28, none},
        {"show", [](Node* n) { n->setVisible(false); }, [] { return Show::create(); }, 1,
         [](Node* n) { EXPECT_TRUE(n->isVisible()); }},
        {"hide", none, [] { return Hide::create(); }, 1, [](Node* n) { EXPECT_FALSE(n->isVisible()); }},
        {"call", none, [&] { return CallFunc::create([&] { ++calls; }); }, 1, [&](Node*) { EXPECT_EQ(calls, 1); }},
        {"call with node", none, [&] { return CallFuncN::create([&](Node* n) { calledWith = n; }); }, 1,
         [&](Node* n) { EXPECT_EQ(calledWith, n); }},
        {"sequence", none,
         [] { return Sequence::create(MoveBy::create(0.5f, Vec2(10, 0)), DelayTime::create(0.25f), nullptr); }, 30,
         [](Node* n) { EXPECT_EQ(n->getPosition(), Vec2(10, 0)); }},
        {"sequence of uneven parts", none,
         [] {
             // These parts have no exact binary fractions, yet their sum must still end on frame
             // 40. A small rounding error carried from part to part would push the end to frame
             // 41.
             return Sequence::create({DelayTime::create(0.1f), DelayTime::create(0.2f), DelayTime::create(0.7f)});
         },
         40, none},
        {"spawn", none, [] { return Spawn::create(MoveBy::create(0.5f, Vec2(0, 8)), RotateBy::create(1.0f, 30.f)); },
         40,
         [](Node* n) {
             // A spawn lasts as long as its longest part. The move is complete after 20 frames and
             // must hold its end position while the rotation goes on to frame 40.
             EXPECT_EQ(n->getPosition(), Vec2(0, 8));
             EXPECT_FLOAT_EQ(n->getRotation(), 30.f);
         }},
        {"repeat", none, [] { return Repeat::create(RotateBy::create(0.25f, 90.f), 3); }, 30,
         [](Node* n) { EXPECT_FLOAT_EQ(n->getRotation(), 270.f); }},
        {"repeat of a short part", none, [] { return Repeat::create(DelayTime::create(0.03f), 5); }, 6, none},
        {"ease in", none, [] { return EaseIn::create(MoveTo::create(0.5f, Vec2(40, 40)), 2.f); }, 20,
         [](Node* n) { EXPECT_EQ(n->getPosition(), Vec2(40, 40)); }},
        {"ease in and out", none, [] { return EaseInOut::create(ScaleTo::create(0.5f, 3.f), 2.f); }, 20,
         [](Node* n) { EXPECT_FLOAT_EQ(n->getScale(), 3.f); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row gets a new node, so the position, scale or visibility left by one row cannot
        // become the start state of the next.
        Node* node = Node::create();
        scene->addChild(node);
        c.setUp(node);
        node->runAction(c.make());
        EXPECT_EQ(framesUntilDone(node), c.doneOnFrame);
        // The check must come before removeFromParent, since the scene may hold the last reference
        // to the node.
        c.check(node);
        node->removeFromParent();
    }
}

TEST_F(ActionsTest, ProgressToDrivesAProgressTargetFromItsCurrentPercentage)
{
    ProgressNode* bar = ProgressNode::create();
    scene->addChild(bar);
    bar->runAction(ProgressTo::create(0.5f, 80.f));
    frames(10);
    // Half of the 0.5 s has passed, so the value is halfway from 10 to 80: 10 + 70 * 0.5 = 45.
    // Starting from zero would give 40.
    EXPECT_FLOAT_EQ(bar->getPercentage(), 45.f);
    EXPECT_EQ(framesUntilDone(bar), 10);
    EXPECT_FLOAT_EQ(bar->getPercentage(), 80.f);
    // A plain Node is no ProgressTarget. The action then has nothing to set, but it still takes
    // its full time: 0.1 s is 4 frames.
    Node* plain = Node::create();
    scene->addChild(plain);
    plain->runAction(ProgressTo::create(0.1f, 50.f));
    EXPECT_EQ(framesUntilDone(plain), 4);
}

TEST_F(ActionsTest, BlinkTogglesAndRestoresTheVisibilityItStartedWith)
{
    // Rows with -1 run the full 40 frames; the others stop the blink early. In both cases the node
    // must get back the visibility it had when the blink started, not the one it happened to show
    // last.
    struct BlinkCase {
        const char* name;
        bool startVisible;
        int framesBeforeStop;  // -1: runs to its end
    };
    const BlinkCase cases[] = {
        {"ends visible", true, -1},
        {"ends hidden", false, -1},
        {"stopped while hidden", true, 3},
        {"stopped while shown", false, 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Node* node = Node::create();
        scene->addChild(node);
        node->setVisible(c.startVisible);
        Action* blink = node->runAction(Blink::create(1.0f, 2));
        std::vector<bool> seen;
        const int run = c.framesBeforeStop < 0 ? 40 : c.framesBeforeStop;
        for (int i = 0; i < run; ++i) {
            frames(1);
            seen.push_back(node->isVisible());
        }
        if (c.framesBeforeStop >= 0)
            node->stopAction(blink);
        // In the row that stops after 3 frames, the node is at 0.075 s and hidden, so it is
        // stopAction that has to make it visible again.
        EXPECT_EQ(node->isVisible(), c.startVisible);
        EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
        if (c.framesBeforeStop < 0) {
            // Two blinks of 0.5 s: hidden for the first quarter second of each.
            EXPECT_FALSE(seen[2]);
            // seen[i] is the state after frame i + 1, so index 15 is 0.4 s, in the shown half of
            // the first blink. Index 22 is 0.575 s, 0.075 s into the second blink and hidden
            // again.
            EXPECT_TRUE(seen[15]);
            EXPECT_FALSE(seen[22]);
            EXPECT_TRUE(seen[35]);
        }
        node->removeFromParent();
    }
}

TEST_F(ActionsTest, ReverseOfScaleByScalesByTheInverseFactor)
{
    Node* node = Node::create();
    scene->addChild(node);
    node->setScale(2.f);
    auto* grow = ScaleBy::create(0.6f, 1.1f);
    // reverse() does not return a ScaleBy pointer, hence the cast. A null result or another type
    // of action stops the test here, before it is used.
    auto* shrink = dynamic_cast<ScaleBy*>(grow->reverse());
    ASSERT_NE(shrink, nullptr);
    node->runAction(Sequence::create(grow, shrink));
    frames(24);
    // 0.6 s is 24 frames, so only the first part has run: 2 * 1.1 = 2.2. The second part
    // multiplies by 1 / 1.1 and returns to 2, within float tolerance.
    EXPECT_NEAR(node->getScale(), 2.2f, 1e-5f);
    EXPECT_EQ(framesUntilDone(node), 24);
    EXPECT_NEAR(node->getScale(), 2.f, 1e-5f);
    // A factor of zero has no inverse, so there is no reverse action to return.
    EXPECT_EQ(ScaleBy::create(1.f, 0.f)->reverse(), nullptr);
}

TEST_F(ActionsTest, SequenceOfJumpScaleAndCallRunsTheCallOnTheLastFrameWithTheEndState)
{
    Node* node = Node::create();
    scene->addChild(node);
    node->setPosition(100, 100);
    int callFrame = -1;
    Vec2 positionAtCall;
    float scaleAtCall = 0.f;
    node->runAction(Sequence::create(JumpBy::create(0.5f, Vec2(0, 0), 40.f, 1), ScaleBy::create(0.25f, 1.5f),
                                     CallFuncN::create([&](Node* n) {
                                         // Values are copied inside the callback because the test
                                         // is about the state at the moment of the call, not what
                                         // the node looks like afterwards.
                                         callFrame = static_cast<int>(director().getTotalFrames());
                                         positionAtCall = n->getPosition();
                                         scaleAtCall = n->getScale();
                                     })));
    frames(10);
    // Frame 10 is 0.25 s, the middle of the 0.5 s jump, where the full height of 40 is added to
    // 100.
    EXPECT_NEAR(node->getPositionY(), 140.f, 1e-3f);  // top of the hop
    frames(20);
    // The jump and the scale take 0.5 + 0.25 = 0.75 s, or 30 frames. The call takes no time, so it
    // runs on the same frame in which the scale reaches its end.
    EXPECT_EQ(callFrame, 30);
    EXPECT_EQ(positionAtCall, Vec2(100, 100));
    EXPECT_FLOAT_EQ(scaleAtCall, 1.5f);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionsTest, RepeatForeverCarriesTimePastTheEndIntoTheNextRun)
{
    Node* node = Node::create();
    scene->addChild(node);
    int calls = 0;
    node->runAction(
        RepeatForever::create(Sequence::create(DelayTime::create(0.03f), CallFunc::create([&] { ++calls; }))));
    frames(6);
    // Six frames are 0.15 s, exactly five runs of 0.03 s. If the time left over were dropped at
    // the end of a run, each run would need two whole frames and only three calls would be
    // counted.
    EXPECT_EQ(calls, 5);
    frames(60);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
}

TEST_F(ActionsTest, RemoveSelfReleasesTheNodeAndLaterPartsNeverRun)
{
    // Reports its own destruction through a flag owned by the test, since the node's memory can't
    // be asked once it is gone.
    struct Gone : Node {
        explicit Gone(bool* flag) : flag(flag) {}
        ~Gone() override { *flag = true; }
        bool* flag;
    };
    bool destroyed = false;
    auto* node = new Gone(&destroyed);
    scene->addChild(node);
    // Gives up the reference that came with new. The scene graph's reference is now what keeps the
    // node alive, so removal from the parent can destroy it.
    node->release();
    int later = 0;
    node->runAction(
        Sequence::create(DelayTime::create(0.1f), RemoveSelf::create(), CallFunc::create([&] { ++later; })));
    frames(3);
    EXPECT_FALSE(destroyed);
    // The fourth frame completes the 0.1 s delay and runs RemoveSelf. The call that follows takes
    // no time and would be due on this same frame, so the sequence has to notice that its node has
    // gone.
    frames(1);
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    frames(5);
    EXPECT_EQ(later, 0);
}

TEST_F(ActionsTest, StoppingTheNodesActionsFromACallbackEndsTheSequenceSafely)
{
    Node* node = Node::create();
    scene->addChild(node);
    int later = 0;
    // The first call stops the very sequence that is running it. The second is due in the same
    // frame and must still be skipped.
    node->runAction(
        Sequence::create(CallFuncN::create([](Node* n) { n->stopAllActions(); }), CallFunc::create([&] { ++later; })));
    Node* other = Node::create();
    scene->addChild(other);
    // This removes a different node while the director is working through the actions, and the
    // remaining move must go on undisturbed. The test does not use the removed node after this
    // point.
    other->runAction(
        Sequence::create(CallFunc::create([&] { node->removeFromParent(); }), MoveBy::create(0.1f, Vec2(1, 0))));
    frames(5);
    EXPECT_EQ(later, 0);
    EXPECT_EQ(other->getPosition(), Vec2(1, 0));
}

TEST_F(ActionsTest, ActionsRunOnHiddenNodesAndCanBeFoundAndStoppedByTag)
{
    Node* node = Node::create();
    scene->addChild(node);
    node->setVisible(false);
    Action* move = MoveBy::create(1.f, Vec2(40, 0));
    move->setTag(5);
    node->runAction(move);
    node->runAction(RotateBy::create(1.f, 40.f));
    frames(10);
    // 10 frames are a quarter of the 1 s move: 40 * 0.25 = 10. Being hidden does not hold the
    // action back.
    EXPECT_FLOAT_EQ(node->getPositionX(), 10.f);
    EXPECT_EQ(node->getActionByTag(5), move);
    EXPECT_EQ(node->getNumberOfRunningActions(), 2u);
    node->stopActionByTag(5);
    EXPECT_EQ(node->getActionByTag(5), nullptr);
    frames(10);
    // Only the tagged move was stopped, so x stays at 10 while the untagged rotation reaches 20
    // after 20 frames in all.
    EXPECT_FLOAT_EQ(node->getPositionX(), 10.f);
    EXPECT_FLOAT_EQ(node->getRotation(), 20.f);
}

TEST_F(ActionsTest, AnimateShowsEachPictureForItsSlotAndRestoresWhenAsked)
{
    TextureCache* cache = TextureCache::getInstance();
    // The names given here serve as cache keys, so the sprite and the animation below find these
    // pictures without any file on disk. Different sizes make a change of picture visible in the
    // content size too.
    Texture* first = cache->addImage(solidImage(4, 4, 1), "anim1.png");
    Texture* second = cache->addImage(solidImage(6, 6, 2), "anim2.png");
    Texture* original = cache->addImage(solidImage(8, 8, 3), "still.png");
    for (bool restore : {false, true}) {
        SCOPED_TRACE(restore ? "restoring" : "keeping the last picture");
        Sprite* sprite = Sprite::create("still.png");
        scene->addChild(sprite);
        Animation* animation = Animation::create();
        animation->addSpriteFrameWithFile("anim1.png");
        animation->addSpriteFrameWithFile("missing.png");
        animation->addSpriteFrameWithFile("anim2.png");
        animation->setDelayPerUnit(0.1f);
        animation->setRestoreOriginalFrame(restore);
        // Two loops of three 0.1 s slots take 0.6 s, or 24 frames. The checks below use up 13 of
        // them, which leaves 11 for framesUntilDone.
        animation->setLoops(2);
        sprite->runAction(Animate::create(animation));
        frames(1);
        EXPECT_EQ(sprite->getTexture(), first);
        frames(4);  // 0.125 s: the missing picture's slot keeps the first one
        EXPECT_EQ(sprite->getTexture(), first);
        frames(4);  // 0.225 s
        EXPECT_EQ(sprite->getTexture(), second);
        EXPECT_EQ(sprite->getContentSize(), Size(6, 6));
        frames(4);  // 0.325 s: second loop
        EXPECT_EQ(sprite->getTexture(), first);
        EXPECT_EQ(framesUntilDone(sprite), 11);
        EXPECT_EQ(sprite->getTexture(), restore ? original : second);
        sprite->removeFromParent();
    }
}

TEST_F(ActionsTest, AnimationWithoutFramesOrOnANonSpriteIsHarmless)
{
    Sprite* sprite = Sprite::create();
    scene->addChild(sprite);
    Animation* empty = Animation::create();
    empty->setDelayPerUnit(0.1f);
    sprite->runAction(Animate::create(empty));
    // No frames means a duration of zero whatever the delay per unit, so the action is over after
    // one frame and leaves the sprite without a texture.
    EXPECT_EQ(framesUntilDone(sprite), 1);
    EXPECT_EQ(sprite->getTexture(), nullptr);

    Node* node = Node::create();
    scene->addChild(node);
    Animation* animation = Animation::create();
    animation->addSpriteFrameWithFile("missing.png");
    animation->setDelayPerUnit(0.05f);
    node->runAction(Animate::create(animation));
    // The one missing picture still counts as a slot of 0.05 s, so the action lasts two frames
    // even on a node that can't show pictures.
    EXPECT_EQ(framesUntilDone(node), 2);
    EXPECT_EQ(Animate::create(nullptr), nullptr);
}

TEST_F(ActionsTest, ClonesAreFreshAndReversesOfSequencesRunBackwards)
{
    Node* node = Node::create();
    scene->addChild(node);
    auto* there = Sequence::create(MoveBy::create(0.25f, Vec2(10, 0)), RotateBy::create(0.25f, 90.f));
    Action* back = there->reverse();
    ASSERT_NE(back, nullptr);
    // The sequence runs a clone, which leaves the original unused. reverse() is declared to return
    // a plain Action, so the cast restores the type that Sequence needs.
    node->runAction(Sequence::create(there->clone(), static_cast<FiniteTimeAction*>(back)));
    // 0.5 s there and 0.5 s back make 40 frames. The way back undoes the rotation and then the
    // move, which ends at the start values.
    EXPECT_EQ(framesUntilDone(node), 40);
    EXPECT_NEAR(node->getPositionX(), 0.f, 1e-4f);
    EXPECT_NEAR(node->getRotation(), 0.f, 1e-4f);
    // MoveTo knows only its target, not where it came from, so it has no reverse, and neither has
    // a sequence that contains it.
    EXPECT_EQ(Sequence::create(MoveTo::create(1.f, Vec2()))->reverse(), nullptr);
}

}  // namespace

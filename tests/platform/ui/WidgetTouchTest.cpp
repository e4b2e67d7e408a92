/*
 * Puts buttons under scripted touches and checks the events, clicks and look that result.
 * makeButton places the same button under a given parent, and a Recorder attached to it collects
 * what its two listeners receive. Tests stack buttons, layouts and sprites at one point to see who
 * gets the touch, or read the shown texture between the steps of a press. The last tests use no
 * touches and check a button's size, drawing and title directly.
 */
#include <vector>

#include "platform/scene/Label.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Layout.h"
#include "tests/platform/ui/UiFixture.h"

using platform::Vec2;
using platform::ui::Button;
using platform::ui::Layout;
using platform::ui::Widget;
using Type = Widget::TouchEventType;

namespace {

// Both listeners hold this Recorder's address, so it has to stay in place as long as its widget
// can be touched. One tap reaches both: its release adds ENDED to events and one to clicks.
struct Recorder {
    std::vector<Type> events;
    int clicks = 0;
    void attach(Widget* widget)
    {
        widget->addTouchEventListener([this](platform::Ref*, Type type) { events.push_back(type); });
        widget->addClickEventListener([this](platform::Ref*) { ++clicks; });
    }
};

class WidgetTouchTest : public UiFixture {
protected:
    // A 100 x 50 button centred at (240, 400): x 190..290, y 375..425.
    Button* makeButton(platform::Node* parent)
    {
        Button* button = Button::create(picture("btn.png", 100, 50), picture("btn_down.png", 100, 50), "",
                                        Widget::TextureResType::PLIST);
        button->setPosition(240.f, 400.f);
        parent->addChild(button);
        return button;
    }
};

struct PressCase {
    const char* name;
    std::vector<Vec2> path;  // press, moves..., release
    std::vector<Type> expected;
    int clicks;
};

TEST_F(WidgetTouchTest, ReleaseInsideEndsAndOutsideCancels)
{
    // The press at x = 300 misses the button's edge at 290, so even a release over the button
    // reports nothing. The edge case presses one corner and releases at the opposite one: both
    // limits count as inside, and releasing elsewhere adds no MOVED.
    const std::vector<PressCase> cases = {
        {"tap", {{240, 400}, {240, 400}}, {Type::BEGAN, Type::ENDED}, 1},
        {"slide off", {{240, 400}, {400, 400}, {400, 400}}, {Type::BEGAN, Type::MOVED, Type::CANCELED}, 0},
        {"slide off and back",
         {{240, 400}, {400, 400}, {250, 410}, {250, 410}},
         {Type::BEGAN, Type::MOVED, Type::MOVED, Type::ENDED},
         1},
        {"press beside", {{300, 400}, {240, 400}}, {}, 0},
        {"edge counts as inside", {{190, 375}, {290, 425}}, {Type::BEGAN, Type::ENDED}, 1},
    };
    for (const PressCase& c : cases) {
        SCOPED_TRACE(c.name);
        Button* button = makeButton(scene);
        Recorder recorder;
        recorder.attach(button);
        frame();
        down(c.path.front());
        // Points between the first and the last become moves. With four points i takes 1 and 2,
        // giving the two expected MOVED events; a tap has two points and skips the loop.
        for (std::size_t i = 1; i + 1 < c.path.size(); ++i)
            move(c.path[i]);
        up(c.path.back());
        EXPECT_EQ(recorder.events, c.expected);
        EXPECT_EQ(recorder.clicks, c.clicks);
        EXPECT_FALSE(button->isHighlighted());
        // The listeners still point to this iteration's recorder, so the button leaves the scene
        // before the recorder goes out of scope.
        button->removeFromParent();
    }
}

TEST_F(WidgetTouchTest, PressedPictureShowsOnlyWhileTheFingerIsOnTheButton)
{
    Button* button = makeButton(scene);
    // These lookups must follow makeButton, which puts both pictures in the cache.
    platform::Texture* normal = platform::TextureCache::getInstance()->getTextureForKey("btn.png");
    platform::Texture* pressed = platform::TextureCache::getInstance()->getTextureForKey("btn_down.png");
    frame();
    EXPECT_EQ(button->getShownTexture(), normal);
    down({240, 400});
    EXPECT_EQ(button->getShownTexture(), pressed);
    move({400, 400});
    EXPECT_EQ(button->getShownTexture(), normal);
    move({240, 400});
    EXPECT_EQ(button->getShownTexture(), pressed);
    up({240, 400});
    EXPECT_EQ(button->getShownTexture(), normal);
}

// What stops a button from taking touches; the touch then reaches the button behind it.
struct BlockCase {
    const char* name;
    // Runs once the nodes are linked grandparent, parent, front; each case changes just one of
    // them.
    void (*setup)(Button* front, Layout* parent, Layout* grandparent);
};

TEST_F(WidgetTouchTest, HiddenOrDisabledWidgetsLetTouchesThrough)
{
    const std::vector<BlockCase> cases = {
        {"hidden", [](Button* front, Layout*, Layout*) { front->setVisible(false); }},
        {"hidden parent", [](Button*, Layout* parent, Layout*) { parent->setVisible(false); }},
        {"hidden grandparent", [](Button*, Layout*, Layout* grandparent) { grandparent->setVisible(false); }},
        {"disabled", [](Button* front, Layout*, Layout*) { front->setEnabled(false); }},
        {"touch disabled", [](Button* front, Layout*, Layout*) { front->setTouchEnabled(false); }},
    };
    for (const BlockCase& c : cases) {
        SCOPED_TRACE(c.name);
        Button* back = makeButton(scene);
        Layout* grandparent = Layout::create();
        Layout* parent = Layout::create();
        grandparent->setContentSize({480, 800});
        parent->setContentSize({480, 800});
        // Order 1 puts the whole branch in front of back. The layouts are not moved, so both
        // buttons cover the same spot and the tap has to pass through front to reach back.
        scene->addChild(grandparent, 1);
        grandparent->addChild(parent);
        Button* front = makeButton(parent);
        Recorder backEvents, frontEvents;
        backEvents.attach(back);
        frontEvents.attach(front);
        c.setup(front, parent, grandparent);
        frame();
        tap({240, 400});
        EXPECT_TRUE(frontEvents.events.empty());
        EXPECT_EQ(backEvents.events, (std::vector<Type>{Type::BEGAN, Type::ENDED}));
        back->removeFromParent();
        grandparent->removeFromParent();
    }
}

TEST_F(WidgetTouchTest, FrontMostButtonSwallowsTheTouch)
{
    Button* back = makeButton(scene);
    // Both buttons share a parent and an order, so the one added later lies in front.
    Button* front = makeButton(scene);
    Recorder backEvents, frontEvents;
    backEvents.attach(back);
    frontEvents.attach(front);
    frame();
    tap({240, 400});
    EXPECT_EQ(frontEvents.clicks, 1);
    EXPECT_EQ(backEvents.clicks, 0);
    EXPECT_TRUE(backEvents.events.empty());
}

TEST_F(WidgetTouchTest, SpritesAndPlainLayoutsInFrontDoNotBlock)
{
    Button* button = makeButton(scene);
    Recorder recorder;
    recorder.attach(button);
    // cover is drawn above the button with a solid background, but setTouchEnabled is not called
    // on it, so it does not take the touch.
    Layout* cover = Layout::create();
    cover->setContentSize({480, 800});
    cover->setBackGroundColorType(Layout::BackGroundColorType::SOLID);
    scene->addChild(cover, 5);
    platform::Sprite* dim = platform::Sprite::createWithTexture(
        platform::TextureCache::getInstance()->getTextureForKey(picture("dim.png", 480, 800)));
    dim->setPosition(240, 400);
    cover->addChild(dim);
    frame();
    tap({240, 400});
    EXPECT_EQ(recorder.clicks, 1);
}

TEST_F(WidgetTouchTest, DisabledButtonShowsItsDisabledLookAndTakesNoTouch)
{
    Button* plain = makeButton(scene);
    Button* withPicture =
        Button::create(picture("n.png", 60, 60), "", picture("off.png", 60, 60), Widget::TextureResType::PLIST);
    withPicture->setPosition(100, 100);
    scene->addChild(withPicture);
    Recorder recorder;
    recorder.attach(plain);
    frame();

    plain->setEnabled(false);
    withPicture->setEnabled(false);
    tap({240, 400});
    EXPECT_TRUE(recorder.events.empty());
    // The two buttons show the disabled state differently: plain is grayed, while withPicture
    // switches to off.png and is not grayed as well.
    EXPECT_TRUE(plain->isShownGrayed());
    EXPECT_EQ(withPicture->getShownTexture(), platform::TextureCache::getInstance()->getTextureForKey("off.png"));
    EXPECT_FALSE(withPicture->isShownGrayed());

    plain->setEnabled(true);
    tap({240, 400});
    EXPECT_EQ(recorder.clicks, 1);
    EXPECT_FALSE(plain->isShownGrayed());

    // Not bright: the disabled look, yet the button still works.
    plain->setBright(false);
    // The look is checked after a full tap, so pressing and releasing must not bring the normal
    // look back.
    tap({240, 400});
    EXPECT_TRUE(plain->isShownGrayed());
    EXPECT_EQ(recorder.clicks, 2);
}

TEST_F(WidgetTouchTest, MissingPicturesLeaveAnEmptyButton)
{
    Button* button = Button::create("no-such-picture.png", "", "", Widget::TextureResType::PLIST);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getShownTexture(), nullptr);
    EXPECT_EQ(button->getContentSize(), platform::Size());
}

TEST_F(WidgetTouchTest, ScaleNineStretchesToTheSetSize)
{
    Button* button = Button::create(picture("wide.png", 40, 20), "", "", Widget::TextureResType::PLIST);
    EXPECT_EQ(button->getContentSize(), platform::Size(40, 20));
    button->setContentSize({100, 100});
    // Without scale-nine a set size is ignored and the picture's own is reported. It is not kept
    // for later either: enabling scale-nine still gives 40 x 20, so the size has to be set after
    // that.
    EXPECT_EQ(button->getContentSize(), platform::Size(40, 20));
    button->setScale9Enabled(true);
    EXPECT_EQ(button->getContentSize(), platform::Size(40, 20));
    button->setContentSize({100, 80});
    EXPECT_EQ(button->getContentSize(), platform::Size(100, 80));

    RecordingRenderer renderer;
    button->visit(renderer);
    const std::vector<testsupport::DrawCall> draws = renderer.callsOf("texture");
    ASSERT_EQ(draws.size(), 1u);
    // A single draw stretches the whole 40 x 20 source over the 100 x 80 area.
    EXPECT_EQ(draws[0].local, platform::Rect(0, 0, 100, 80));
    EXPECT_EQ(draws[0].source, platform::Rect(0, 0, 40, 20));
}

TEST_F(WidgetTouchTest, TitleKeepsItsTextSizeAndColour)
{
    Button* button = Button::create(picture("t.png", 200, 80), "", "", Widget::TextureResType::PLIST);
    button->setTitleFontSize(46);
    button->setTitleColor(platform::Color3B::BLACK);
    button->setTitleText("确定");
    ASSERT_NE(button->getTitleRenderer(), nullptr);
    EXPECT_EQ(button->getTitleText(), "确定");
    EXPECT_EQ(button->getTitleRenderer()->getSystemFontSize(), 46.f);
    // The colour goes in as Color3B and is read back from the label as Color4B.
    EXPECT_EQ(button->getTitleRenderer()->getTextColor(), platform::Color4B::BLACK);
    // The title sits at half of the button's 200 x 80.
    EXPECT_EQ(button->getTitleRenderer()->getPosition(), Vec2(100, 40));
}

}  // namespace

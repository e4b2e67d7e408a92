// The mouse wheel (and a touchpad's two-finger move) over scroll and list
// views: a line a notch within the ends, to the front-most widget under the
// pointer or its scrolling ancestor, never through a panel that covers it.

#include <vector>

#include "platform/ui/Button.h"
#include "platform/ui/Layout.h"
#include "platform/ui/ListView.h"
#include "tests/platform/ui/UiFixture.h"

using platform::Size;
using platform::Vec2;
using platform::ui::Button;
using platform::ui::Layout;
using platform::ui::ListView;
using platform::ui::ScrollView;
using platform::ui::Widget;

namespace {

constexpr float kLine = ScrollView::kWheelLine;

class WheelScrollTest : public UiFixture {
protected:
    // Behind: a tall vertical scroll view filling the window. In front: a
    // 200 x 300 vertical list at (100, 100) of ten 180 x 100 rows (buttons), 10 apart.
    void SetUp() override
    {
        UiFixture::SetUp();
        picture("row.png", 180, 100);
        back = ScrollView::create();
        back->setContentSize({480, 800});
        back->setInnerContainerSize({480, 2000});
        scene->addChild(back);
        list = ListView::create();
        list->setContentSize({200, 300});
        list->setPosition(100, 100);
        list->setItemsMargin(10);
        for (int n = 0; n < 10; ++n)
            list->pushBackCustomItem(Button::create("row.png", "", "", Widget::TextureResType::PLIST));
        scene->addChild(list);
        frame();
        listTop = list->getInnerContainerPosition().y;
        backTop = back->getInnerContainerPosition().y;
    }

    static void wheel(Vec2 at, Vec2 notches)
    {
        input()->queueWheel(at, notches);
        frame();
    }
    // How far each view has scrolled down from its top.
    float listDown() const { return list->getInnerContainerPosition().y - listTop; }
    float backDown() const { return back->getInnerContainerPosition().y - backTop; }

    ScrollView* back = nullptr;
    ListView* list = nullptr;
    float listTop = 0.f;
    float backTop = 0.f;
    const Vec2 overList{200, 250};
};

TEST_F(WheelScrollTest, ANotchScrollsALineAndTheEndsStopIt)
{
    for (const bool bounce : {false, true}) {
        SCOPED_TRACE(bounce ? "bounce on" : "bounce off");
        list->setBounceEnabled(bounce);
        list->jumpToTop();
        const float length = list->getInnerContainerSize().height - list->getContentSize().height;
        ASSERT_GT(length, 10 * kLine);
        wheel(overList, {0, -1});
        EXPECT_FLOAT_EQ(listDown(), kLine);
        wheel(overList, {0, -2.5f});
        EXPECT_FLOAT_EQ(listDown(), 3.5f * kLine) << "a touchpad's fractions move a part of a line";
        wheel(overList, {0, 1});
        EXPECT_FLOAT_EQ(listDown(), 2.5f * kLine);
        wheel(overList, {0, 100});
        EXPECT_FLOAT_EQ(listDown(), 0.f) << "the top stops it";
        wheel(overList, {0, -1000});
        EXPECT_FLOAT_EQ(listDown(), length) << "the bottom stops it";
        for (int i = 0; i < 20; ++i)
            frame();
        EXPECT_FLOAT_EQ(listDown(), length) << "nothing springs back";
        EXPECT_FLOAT_EQ(backDown(), 0.f) << "the view behind stays";
    }
}

TEST_F(WheelScrollTest, AWheelDuringASpringBackFinishesItFirst)
{
    list->setBounceEnabled(true);
    list->jumpToTop();
    // Pulled past the top and let go: the list springs back.
    drag({200, 250}, {200, 150});
    ASSERT_TRUE(list->isAutoScrolling());
    wheel(overList, {0, -1});
    EXPECT_FALSE(list->isAutoScrolling());
    EXPECT_FLOAT_EQ(listDown(), kLine);
}

TEST_F(WheelScrollTest, TheWheelGoesToTheFrontMostScrollingWidgetUnderThePointer)
{
    // Over a row: the row takes no wheel, its list scrolls; beside the list: the view behind.
    wheel(overList, {0, -1});
    EXPECT_FLOAT_EQ(listDown(), kLine);
    EXPECT_FLOAT_EQ(backDown(), 0.f);
    wheel({400, 250}, {0, -1});
    EXPECT_FLOAT_EQ(listDown(), kLine);
    EXPECT_FLOAT_EQ(backDown(), kLine);
    // Sideways only: neither view scrolls that way.
    wheel(overList, {1, 0});
    EXPECT_FLOAT_EQ(listDown(), kLine);
    EXPECT_FLOAT_EQ(backDown(), kLine);
}

struct PassCase {
    const char* name;
    void (*arrange)(ListView* list);
    bool backScrolls;
};

TEST_F(WheelScrollTest, AListWithNothingToScrollCoversTheViewBehindUntilHidden)
{
    const PassCase cases[] = {
        {"content fits",
         [](ListView* l) {
             l->setContentSize({200, 2000});
         },
         false},
        {"hidden", [](ListView* l) { l->setVisible(false); }, true},
    };
    for (const PassCase& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        c.arrange(list);
        const Vec2 listAt = list->getInnerContainerPosition();
        for (const Vec2 at : {overList, Vec2(200, 700)}) {
            wheel(at, {0, -1});
            EXPECT_EQ(list->getInnerContainerPosition(), listAt);
        }
        EXPECT_FLOAT_EQ(backDown(), c.backScrolls ? 2 * kLine : 0.f);
    }
}

TEST_F(WheelScrollTest, APanelThatTakesTouchesCoversTheListFromTheWheel)
{
    // A dialog's frame over the list, as a page shows one.
    Layout* panel = Layout::create();
    panel->setContentSize({480, 800});
    panel->setTouchEnabled(true);
    scene->addChild(panel, 1);
    frame();
    wheel(overList, {0, -1});
    EXPECT_FLOAT_EQ(listDown(), 0.f);
    EXPECT_FLOAT_EQ(backDown(), 0.f);
    panel->setVisible(false);
    wheel(overList, {0, -1});
    EXPECT_FLOAT_EQ(listDown(), kLine);
}

TEST_F(WheelScrollTest, ASidewaysListTakesAPlainWheelAndATouchpadsSidewaysMove)
{
    list->setDirection(ScrollView::Direction::HORIZONTAL);
    list->jumpToLeft();
    const float left = list->getInnerContainerPosition().x;
    const auto scrolledRight = [&] { return left - list->getInnerContainerPosition().x; };
    struct Turn {
        Vec2 notches;
        float right;
    };
    // Down (towards the user) and a move to the right both go on to the right.
    const Turn turns[] = {{{0, -1}, kLine}, {{2, 0}, 3 * kLine}, {{0, 1}, 2 * kLine}, {{-1, 0}, kLine}};
    for (const Turn& t : turns) {
        wheel(overList, t.notches);
        EXPECT_FLOAT_EQ(scrolledRight(), t.right) << t.notches.x << "," << t.notches.y;
    }
    EXPECT_FLOAT_EQ(backDown(), 0.f);
}

}  // namespace

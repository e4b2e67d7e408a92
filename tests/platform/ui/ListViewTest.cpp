/*
 * Drives a horizontal list of nine picture buttons with scripted touches and checks where its
 * content ends up and which events come out. SetUp builds the list in the running scene and routes
 * its selection events into starts and ends, and the buttons' events into buttonEvents. Tests then
 * jump or drag the list and read back those records and the inner container's position, which is 0
 * at the left end and -2240 at the right end. The vertical and batch-adding tests build their own
 * lists.
 */
#include <cmath>
#include <vector>

#include "platform/ui/Button.h"
#include "platform/ui/Layout.h"
#include "platform/ui/ListView.h"
#include "tests/platform/ui/UiFixture.h"

using platform::Vec2;
using platform::ui::Button;
using platform::ui::Layout;
using platform::ui::ListView;
using platform::ui::ScrollView;
using platform::ui::Widget;

namespace {

class ListViewTest : public UiFixture {
protected:
    // The module chooser's list: horizontal, 480 x 500 centred at (240, 360),
    // margin 25, nine 280 x 350 entries each holding a button of a 400 x 500
    // picture scaled 0.7.
    void SetUp() override
    {
        UiFixture::SetUp();
        list = ListView::create();
        list->setDirection(ScrollView::Direction::HORIZONTAL);
        list->setBounceEnabled(true);
        list->setContentSize({480, 500});
        list->setItemsMargin(25);
        list->setAnchorPoint({0.5f, 0.5f});
        list->setPosition(240, 360);
        list->setScrollBarPositionFromCorner({7, 7});
        // Events other than ON_SELECTED_ITEM_START go into ends. The index is read while the event
        // is being handled, so a record shows what a listener sees at that moment.
        list->addEventListener([this](platform::Ref*, ListView::EventType type) {
            (type == ListView::EventType::ON_SELECTED_ITEM_START ? starts : ends)
                .push_back(list->getCurSelectedIndex());
        });
        picture("entry.png", 400, 500);
        for (int n = 0; n < 9; ++n) {
            Button* button = Button::create("entry.png", "", "", Widget::TextureResType::PLIST);
            // Switching on scale-nine leaves the content size at the picture's 400 x 500, and so
            // does setScale. The item therefore has to apply 0.7 itself to come out at 280 x 350,
            // with the button centred at (140, 175).
            button->setScale9Enabled(true);
            button->setScale(0.7f);
            Layout* item = Layout::create();
            item->setContentSize(button->getContentSize() * 0.7f);
            button->setPosition(item->getContentSize().width / 2, item->getContentSize().height / 2);
            button->addTouchEventListener([this, n](platform::Ref*, Widget::TouchEventType type) {
                buttonEvents.push_back({n, type});
            });
            item->addChild(button);
            list->pushBackCustomItem(item);
        }
        scene->addChild(list);
        frame();
    }

    // Centre of item i in window coordinates.
    Vec2 itemCentre(int index) const
    {
        // The box is in the inner container's coordinates, so converting through the container
        // includes the current scroll. Take the point after a jump, not before: item 1 gives x =
        // 305 + 140 = 445 at the left end, but 295 once scrolled by 150.
        const platform::Rect box = list->getItem(index)->getBoundingBox();
        return list->getInnerContainer()->convertToWorldSpace(Vec2(box.getMidX(), box.getMidY()));
    }

    ListView* list = nullptr;
    std::vector<int> starts;
    std::vector<int> ends;
    std::vector<std::pair<int, Widget::TouchEventType>> buttonEvents;
};

// Each item starts 280 + 25 = 305 after the one before it. Margins lie between items and not at
// the ends, so the width is 2520 + 200 = 2720.
TEST_F(ListViewTest, ItemsFollowEachOtherAMarginApart)
{
    ASSERT_EQ(list->getItems().size(), 9u);
    EXPECT_EQ(list->getInnerContainerSize(), platform::Size(9 * 280 + 8 * 25, 500));
    for (int i = 0; i < 9; ++i) {
        const platform::Rect box = list->getItem(i)->getBoundingBox();
        EXPECT_FLOAT_EQ(box.getMinX(), float(i) * 305.f) << i;
        EXPECT_FLOAT_EQ(box.getMidY(), 250.f) << i;
    }
    EXPECT_EQ(list->getItem(9), nullptr);
    EXPECT_EQ(list->getItem(-1), nullptr);
}

TEST_F(ListViewTest, TapSelectsTheItemUnderTheFinger)
{
    list->jumpToLeft();
    const Vec2 second = itemCentre(1);
    tap(second);
    EXPECT_EQ(starts, std::vector<int>{1});
    EXPECT_EQ(ends, std::vector<int>{1});
    EXPECT_EQ(list->getCurSelectedIndex(), 1);
    ASSERT_EQ(buttonEvents.size(), 2u);
    EXPECT_EQ(buttonEvents[1], std::make_pair(1, Widget::TouchEventType::ENDED));
}

TEST_F(ListViewTest, SmallWobbleIsStillATap)
{
    list->jumpToLeft();
    const Vec2 at = itemCentre(0);
    down(at);
    // The finger ends about 7.8 units from the press, which must neither scroll the content nor
    // lose the selection.
    move(at + Vec2(6, -5));
    up(at + Vec2(6, -5));
    EXPECT_EQ(ends, std::vector<int>{0});
    EXPECT_EQ(list->getInnerContainerPosition(), Vec2(0, 0));
}

TEST_F(ListViewTest, SwipeScrollsSelectsNothingAndCancelsThePress)
{
    list->jumpToLeft();
    const Vec2 from = itemCentre(1);
    // Five moves of 30 take the finger from x = 445 to 295. The container must follow the whole
    // 150, so the distance covered before the swipe is recognised is not lost.
    drag(from, from - Vec2(150, 0));
    EXPECT_TRUE(ends.empty());
    EXPECT_FLOAT_EQ(list->getInnerContainerPosition().x, -150.f);
    EXPECT_FLOAT_EQ(list->getInnerContainerPosition().y, 0.f);
    ASSERT_FALSE(buttonEvents.empty());
    EXPECT_EQ(buttonEvents.front().second, Widget::TouchEventType::BEGAN);
    EXPECT_EQ(buttonEvents.back(), std::make_pair(1, Widget::TouchEventType::CANCELED));
    for (const auto& event : buttonEvents)
        EXPECT_NE(event.second, Widget::TouchEventType::ENDED);
}

TEST_F(ListViewTest, JumpToItemCentresEveryEntryIncludingBothEnds)
{
    // Centring an end entry takes the container past its normal range: item 0 needs x = 240 - 140
    // = 100 and item 8 needs 240 - 2580 = -2340, while the ends are 0 and -2240. The jump must not
    // be clamped.
    for (int index : {0, 1, 4, 7, 8}) {
        SCOPED_TRACE(index);
        list->jumpToItem(index, {0.5f, 0.5f}, {0.5f, 0.5f});
        const Vec2 centre = itemCentre(index);
        EXPECT_NEAR(centre.x, 240.f, 0.01f);
        EXPECT_NEAR(centre.y, 360.f, 0.01f);
    }
}

TEST_F(ListViewTest, JumpToItemOutOfRangeDoesNothing)
{
    list->jumpToItem(3, {0.5f, 0.5f}, {0.5f, 0.5f});
    const Vec2 before = list->getInnerContainerPosition();
    for (int index : {-1, 9, 100}) {
        list->jumpToItem(index, {0.5f, 0.5f}, {0.5f, 0.5f});
        EXPECT_EQ(list->getInnerContainerPosition(), before) << index;
    }
}

TEST_F(ListViewTest, CentredFirstEntryCanBeTappedAndSpringsBackAfterADrag)
{
    // The container rests at x = 100, past the left end. The drag brings it to 60, still past the
    // end, so the release lets it spring back to 0. Had the tap already sent it to 0, the same
    // drag would leave it at -40.
    list->jumpToItem(0, {0.5f, 0.5f}, {0.5f, 0.5f});
    tap({240, 360});
    EXPECT_EQ(ends, std::vector<int>{0});

    drag({240, 360}, {200, 360});
    director()->step(ScrollView::kBounceDuration + 0.05);
    EXPECT_FLOAT_EQ(list->getInnerContainerPosition().x, 0.f);
    EXPECT_FALSE(list->isAutoScrolling());
}

TEST_F(ListViewTest, DragPastTheEndBouncesBackOrStopsWithoutBounce)
{
    const float lowest = 480.f - list->getInnerContainerSize().width;
    struct Case {
        bool bounce;
        float startX;
        float dragBy;
        float settled;
    } cases[] = {
        {true, 0.f, 120.f, 0.f},
        {false, 0.f, 120.f, 0.f},
        {true, lowest, -120.f, lowest},
        {false, lowest, -120.f, lowest},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.bounce << " " << c.dragBy);
        list->setBounceEnabled(c.bounce);
        list->setInnerContainerPosition({c.startX, 0});
        down({100, 300});
        // Four moves of 30 make 120. With bounce the content follows the finger one to one past
        // the end; without it the position stays at the end. In the -120 cases the last move is at
        // x = -20, outside the view, and still counts.
        for (int i = 1; i <= 4; ++i)
            move({100 + c.dragBy * float(i) / 4.f, 300});
        if (c.bounce)
            EXPECT_FLOAT_EQ(list->getInnerContainerPosition().x, c.startX + c.dragBy);
        else
            EXPECT_FLOAT_EQ(list->getInnerContainerPosition().x, c.settled);
        up({100 + c.dragBy, 300});
        director()->step(ScrollView::kBounceDuration + 0.05);
        EXPECT_FLOAT_EQ(list->getInnerContainerPosition().x, c.settled);
        EXPECT_TRUE(ends.empty());
    }
}

TEST_F(ListViewTest, ItemsOutsideTheViewCannotBeTouched)
{
    // A narrow list: the third entry lies partly beyond the view's right edge.
    list->setContentSize({400, 500});
    list->jumpToLeft();
    frame();
    const float viewRight = list->convertToWorldSpace(Vec2(400, 0)).x;
    const Vec2 beyond(viewRight + 5.f, 360.f);
    // The view now spans x 40..440, so the point at 445 is 405 in the container, inside item 1's
    // 305..585. Without this check the tap could pass by hitting empty space.
    ASSERT_TRUE(
        list->getItem(1)->getBoundingBox().containsPoint(list->getInnerContainer()->convertToNodeSpace(beyond)));
    tap(beyond);
    EXPECT_TRUE(starts.empty());
    EXPECT_TRUE(buttonEvents.empty());
}

TEST_F(ListViewTest, ViewClipsItsContentWhenDrawn)
{
    RecordingRenderer renderer;
    list->setContentSize({400, 500});
    scene->visit(renderer);
    const std::vector<testsupport::DrawCall> clips = renderer.callsOf("pushClip");
    ASSERT_FALSE(clips.empty());
    EXPECT_EQ(clips.front().local, platform::Rect(40, 110, 400, 500));
}

TEST_F(ListViewTest, VerticalListRunsTopToBottomAndJumpsToItsEnds)
{
    // This list never joins the scene and no frame is run, so its layout must be up to date as
    // soon as it is read.
    ListView* column = ListView::create();
    column->setDirection(ScrollView::Direction::VERTICAL);
    column->setContentSize({200, 300});
    column->setItemsMargin(10);
    for (int i = 0; i < 5; ++i) {
        Layout* row = Layout::create();
        row->setContentSize({100, 100});
        column->pushBackCustomItem(row);
    }
    // Five rows of 100 and four margins of 10 make 540. y grows upwards, so row 0 has the highest
    // position and the last row starts at 0.
    EXPECT_EQ(column->getInnerContainerSize(), platform::Size(200, 540));
    EXPECT_FLOAT_EQ(column->getItem(0)->getBoundingBox().getMaxY(), 540.f);
    EXPECT_FLOAT_EQ(column->getItem(4)->getBoundingBox().getMinY(), 0.f);
    EXPECT_FLOAT_EQ(column->getItem(0)->getBoundingBox().getMidX(), 100.f);
    // The content starts with its top edge at the top of the view.
    EXPECT_EQ(column->getInnerContainerPosition(), Vec2(0, 300 - 540));
    column->jumpToBottom();
    EXPECT_EQ(column->getInnerContainerPosition(), Vec2(0, 0));
    column->jumpToTop();
    EXPECT_EQ(column->getInnerContainerPosition(), Vec2(0, -240));
}

TEST_F(ListViewTest, RemovingItemsRelaysTheRest)
{
    list->removeItem(0);
    list->removeItem(42);
    ASSERT_EQ(list->getItems().size(), 8u);
    EXPECT_FLOAT_EQ(list->getItem(0)->getBoundingBox().getMinX(), 0.f);
    EXPECT_EQ(list->getInnerContainerSize().width, 8 * 280 + 7 * 25);
    list->removeAllItems();
    EXPECT_TRUE(list->getItems().empty());
    // An empty list's container takes the size of the view instead of shrinking to nothing.
    EXPECT_EQ(list->getInnerContainerSize(), platform::Size(480, 500));
}

TEST_F(ListViewTest, ItemsAddedTogetherLandWhereItemsAddedOneByOneDo)
{
    // Rows of mixed sizes, anchors and scales, in both directions, after items already there.
    for (const auto direction : {ScrollView::Direction::VERTICAL, ScrollView::Direction::HORIZONTAL}) {
        const auto makeList = [direction] {
            ListView* view = ListView::create();
            view->setDirection(direction);
            view->setContentSize({200, 300});
            view->setItemsMargin(12);
            return view;
        };
        const auto makeItems = [] {
            std::vector<Widget*> items;
            for (int i = 0; i < 6; ++i) {
                Layout* item = Layout::create();
                // The mixed anchors and scales make an item's position differ from its corner and
                // its drawn size from its content size. Unscaled sizes plus five margins of 12
                // give 495 down or 450 across, longer than the view either way.
                item->setContentSize({40.f + 10.f * float(i), 90.f - 7.f * float(i)});
                item->setAnchorPoint({0.1f * float(i % 3), 0.5f});
                item->setScale(1.f + 0.25f * float(i % 2));
                items.push_back(item);
            }
            return items;
        };
        ListView* oneByOne = makeList();
        ListView* together = makeList();
        scene->addChild(oneByOne);
        scene->addChild(together);
        const std::vector<Widget*> first = makeItems();
        const std::vector<Widget*> second = makeItems();
        oneByOne->pushBackCustomItem(first[0]);
        together->pushBackCustomItem(second[0]);
        for (std::size_t i = 1; i < first.size(); ++i)
            oneByOne->pushBackCustomItem(first[i]);
        // One item went in singly before, so the batch has to continue after existing content. A
        // batch holding just a null must add nothing, which the size check confirms.
        together->pushBackCustomItems({second.begin() + 1, second.end()});
        together->pushBackCustomItems({nullptr});

        ASSERT_EQ(together->getItems().size(), first.size());
        EXPECT_EQ(together->getInnerContainerSize(), oneByOne->getInnerContainerSize());
        EXPECT_EQ(together->getInnerContainerPosition(), oneByOne->getInnerContainerPosition());
        for (std::size_t i = 0; i < first.size(); ++i) {
            EXPECT_EQ(second[i]->getPosition(), first[i]->getPosition()) << i;
            EXPECT_EQ(second[i]->getParent(), together->getInnerContainer()) << i;
        }
    }
}

}  // namespace

/*
 * Checks a bar-type progress timer at three levels: the rectangle it reports as visible, the
 * texture draw it issues, and its percentage while an action drives it. The bars come from
 * makeBar, which wraps a 200 x 20 in-memory picture, so percentages turn into round lengths.
 * UiFixture supplies the running scene and the director whose steps advance the action.
 */
#include "platform/action/ProgressTo.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/ProgressTimer.h"
#include "tests/platform/ui/UiFixture.h"

using platform::ProgressTimer;
using platform::Rect;
using platform::Vec2;

namespace {

class ProgressTimerTest : public UiFixture {
protected:
    ProgressTimer* makeBar(const Vec2& midpoint, const Vec2& rate)
    {
        auto* sprite = platform::Sprite::createWithTexture(
            platform::TextureCache::getInstance()->getTextureForKey(picture("progess.png", 200, 20)));
        ProgressTimer* bar = ProgressTimer::create(sprite);
        bar->setType(ProgressTimer::Type::BAR);
        bar->setMidpoint(midpoint);
        bar->setBarChangeRate(rate);
        return bar;
    }
};

TEST_F(ProgressTimerTest, BarShowsItsPercentageOfThePicture)
{
    struct Case {
        Vec2 midpoint;
        Vec2 rate;
        float percentage;
        // Differs from percentage only for out-of-range input: 150 reads back as 100 and -5 as 0.
        float expectedPercentage;
        // The midpoint is the point the bar shrinks towards: x starts at midpoint.x * (200 -
        // width). At 25 percent the width is 50, so midpoint 1 starts at 150; at 50 percent
        // midpoint 0.5 starts at 50.
        Rect visible;
    } cases[] = {
        // Midpoint at the left middle, horizontal: shortens towards the left end.
        {{0, 0.5f}, {1, 0}, 100, 100, {0, 0, 200, 20}},
        {{0, 0.5f}, {1, 0}, 50, 50, {0, 0, 100, 20}},
        {{0, 0.5f}, {1, 0}, 25, 25, {0, 0, 50, 20}},
        {{0, 0.5f}, {1, 0}, 0, 0, {0, 0, 0, 20}},
        {{0, 0.5f}, {1, 0}, 150, 100, {0, 0, 200, 20}},
        {{0, 0.5f}, {1, 0}, -5, 0, {0, 0, 0, 20}},
        // From the right end, from the middle, and vertically from the bottom.
        {{1, 0.5f}, {1, 0}, 25, 25, {150, 0, 50, 20}},
        {{0.5f, 0.5f}, {1, 0}, 50, 50, {50, 0, 100, 20}},
        {{0.5f, 0}, {0, 1}, 50, 50, {0, 0, 200, 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.percentage << " mid " << c.midpoint.x << "," << c.midpoint.y);
        ProgressTimer* bar = makeBar(c.midpoint, c.rate);
        bar->setPercentage(c.percentage);
        EXPECT_FLOAT_EQ(bar->getPercentage(), c.expectedPercentage);
        expectNearRect(bar->getVisibleRect(), c.visible);
    }
}

TEST_F(ProgressTimerTest, DrawsOnlyTheShownPartOfThePicture)
{
    ProgressTimer* bar = makeBar({0, 0.5f}, {1, 0});
    bar->setPercentage(30);
    RecordingRenderer renderer;
    bar->visit(renderer);
    std::vector<testsupport::DrawCall> draws = renderer.callsOf("texture");
    ASSERT_EQ(draws.size(), 1u);
    expectNearRect(draws[0].local, Rect(0, 0, 60, 20));
    expectNearRect(draws[0].source, Rect(0, 0, 60, 20));

    // Vertical from the bottom: the lower texels (bottom rows of the picture).
    ProgressTimer* column = makeBar({0.5f, 0}, {0, 1});
    column->setPercentage(25);
    renderer.frame.clear();
    column->visit(renderer);
    draws = renderer.callsOf("texture");
    ASSERT_EQ(draws.size(), 1u);
    expectNearRect(draws[0].local, Rect(0, 0, 200, 5));
    // Local y grows upwards but source rows count from the top, so the lowest 5 of 20 rows start
    // at 20 - 5 = 15.
    expectNearRect(draws[0].source, Rect(0, 15, 200, 5));

    column->setPercentage(0);
    renderer.frame.clear();
    column->visit(renderer);
    // An empty bar issues no draw at all, not one with zero height.
    EXPECT_TRUE(renderer.callsOf("texture").empty());
}

TEST_F(ProgressTimerTest, ProgressToActionMovesThePercentage)
{
    ProgressTimer* bar = makeBar({0, 0.5f}, {1, 0});
    bar->setPercentage(100);
    scene->addChild(bar);
    bar->runAction(platform::ProgressTo::create(1.0f, 40));
    director()->step(0.5);
    // The action starts from the bar's current 100, so half of the second gives 100 - 60 * 0.5 =
    // 70.
    EXPECT_NEAR(bar->getPercentage(), 70.f, 0.01f);
    director()->step(0.5);
    EXPECT_FLOAT_EQ(bar->getPercentage(), 40.f);
}

TEST_F(ProgressTimerTest, NeedsASprite)
{
    EXPECT_EQ(ProgressTimer::create(nullptr), nullptr);
}

}  // namespace

/*
 * Draws a four-coloured picture, a label and plain rectangles through the SDL renderer, then reads
 * the screen back and checks single pixels by colour. Probe positions count from the bottom left
 * while image rows start at the top, and colourAt() converts between them. One table covers sprite
 * transforms; the other tests cover changed pixels, a new surface size, clipping and turned
 * rectangles. Sprites and labels are drawn by running a scene for a frame, whereas the last two
 * tests call the renderer directly and clear the screen themselves. A test that installs another
 * surface size puts 480 x 800 back at its end.
 */
#include "platform/sdl/SdlRenderer.h"

#include <gtest/gtest.h>

#include "platform/render/TextureCache.h"
#include "platform/scene/Label.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Sprite.h"
#include "platform/sdl/SdlBackend.h"
#include "tests/support/Harness.h"
#include "tests/support/ScratchDir.h"

using platform::Image;
using platform::Vec2;

namespace {

// HALF_RED is full red at opacity 128 over black: 255 * 128 / 255 = 128.
enum Colour { BLACK, RED, GREEN, BLUE, WHITE, HALF_RED };

// 20 x 20 picture: red top-left, green top-right, blue bottom-left, white bottom-right.
Image quadrants()
{
    Image image;
    image.width = 20;
    image.height = 20;
    // Rows are stored from the top, so rows 0 to 9 hold red and green. No two quarters share a
    // colour, so a turn, a mirror image or a swapped y each gives its own arrangement.
    for (int row = 0; row < 20; ++row) {
        for (int col = 0; col < 20; ++col) {
            const bool top = row < 10;
            const bool left = col < 10;
            if (top && left)
                image.rgba.insert(image.rgba.end(), {255, 0, 0, 255});
            else if (top)
                image.rgba.insert(image.rgba.end(), {0, 255, 0, 255});
            else if (left)
                image.rgba.insert(image.rgba.end(), {0, 0, 255, 255});
            else
                image.rgba.insert(image.rgba.end(), {255, 255, 255, 255});
        }
    }
    return image;
}

// Turns a position counted from the bottom left into an index into rows stored from the top. On a
// 480 x 800 screen (95,105) is row 800 - 1 - 105 = 694, so its bytes start at (694 * 480 + 95) * 4
// = 1332860. x and y must lie inside the screen, as no range is checked here. Alpha is not looked
// at.
Colour colourAt(const Image& screen, int x, int y)
{
    const std::uint8_t* px =
        &screen.rgba[(std::size_t(screen.height - 1 - y) * std::size_t(screen.width) + std::size_t(x)) * 4];
    // Allows for rounding in blending: HALF_RED accepts red from 125 to 131. The accepted ranges
    // do not overlap, so the order of the tests below does not matter.
    auto near = [](int value, int expected) { return std::abs(value - expected) <= 3; };
    const int r = px[0], g = px[1], b = px[2];
    if (near(r, 0) && near(g, 0) && near(b, 0))
        return BLACK;
    if (near(r, 255) && near(g, 255) && near(b, 255))
        return WHITE;
    if (near(r, 255) && near(g, 0) && near(b, 0))
        return RED;
    if (near(r, 0) && near(g, 255) && near(b, 0))
        return GREEN;
    if (near(r, 0) && near(g, 0) && near(b, 255))
        return BLUE;
    if (near(r, 128) && near(g, 0) && near(b, 0))
        return HALF_RED;
    return Colour(-1);
}

struct Probe {
    int x;
    int y;
    Colour colour;
};

// The table fills these fields by position, so a field added in the middle shifts the values after
// it. The anchor is a fraction of the picture's size, {0.5, 0.5} being its centre; rotation is in
// degrees, clockwise; opacity runs from 0 to 255.
struct PlacementCase {
    const char* name;
    Vec2 position;
    Vec2 anchor;
    float scaleX;
    float scaleY;
    float rotation;
    std::uint8_t opacity;
    std::vector<Probe> probes;
};

class SdlRendererPlacement : public testing::TestWithParam<PlacementCase> {};

TEST_P(SdlRendererPlacement, SpriteLandsWhereItsTransformSays)
{
    const PlacementCase& c = GetParam();
    testsupport::Harness harness;
    platform::Scene* scene = platform::Scene::create();
    harness.runScene(scene);
    platform::Texture* texture = platform::TextureCache::getInstance()->addImage(quadrants(), "quadrants");
    platform::Sprite* sprite = platform::Sprite::createWithTexture(texture);
    sprite->setPosition(c.position);
    sprite->setAnchorPoint(c.anchor);
    sprite->setScale(c.scaleX, c.scaleY);
    sprite->setRotation(c.rotation);
    sprite->setOpacity(c.opacity);
    scene->addChild(sprite);
    harness.frames(1);
    Image screen;
    ASSERT_TRUE(platform::sdl::readScreen(screen));
    // colourAt() indexes by the image's own size, so a wrong size has to stop the test before a
    // probe is read.
    ASSERT_EQ(screen.width, 480);
    ASSERT_EQ(screen.height, 800);
    for (const Probe& probe : c.probes)
        EXPECT_EQ(colourAt(screen, probe.x, probe.y), probe.colour) << "at " << probe.x << "," << probe.y;
}

// Centred on (100,100), the picture covers 90 to 110 both ways: (95,105) is in the red quarter and
// (100,112) lies 2 above the edge. A clockwise quarter turn moves red to (105,105).
// quarterTurnStretched fixes the order, scale first, then turn: 40 x 20 becomes 20 wide and 40
// high, so (112,100) is black. At 45 degrees the corners reach 14.1 from the centre, so (200,212)
// is red, while (209,209), inside the unturned square, is black. In bottomLeftOrigin, (5,790)
// would be coloured if y were counted from the top.
INSTANTIATE_TEST_SUITE_P(
    Cases, SdlRendererPlacement,
    testing::Values(
        PlacementCase{
            "centred",
            {100, 100},
            {0.5f, 0.5f},
            1,
            1,
            0,
            255,
            {{95, 105, RED}, {105, 105, GREEN}, {95, 95, BLUE}, {105, 95, WHITE}, {100, 112, BLACK}, {88, 100, BLACK}}},
        PlacementCase{"bottomLeftOrigin",
                      {0, 0},
                      {0, 0},
                      1,
                      1,
                      0,
                      255,
                      {{0, 0, BLUE}, {19, 19, GREEN}, {0, 19, RED}, {20, 20, BLACK}, {5, 790, BLACK}}},
        PlacementCase{"topOfWindow", {460, 780}, {0, 0}, 1, 1, 0, 255, {{461, 798, RED}, {478, 782, WHITE}}},
        PlacementCase{"rotatedClockwise",
                      {100, 100},
                      {0.5f, 0.5f},
                      1,
                      1,
                      90,
                      255,
                      {{105, 105, RED}, {105, 95, GREEN}, {95, 95, WHITE}, {95, 105, BLUE}}},
        PlacementCase{"halfTurn",
                      {100, 100},
                      {0.5f, 0.5f},
                      1,
                      1,
                      180,
                      255,
                      {{105, 95, RED}, {95, 95, GREEN}, {105, 105, BLUE}, {95, 105, WHITE}}},
        PlacementCase{"threeQuarterTurn",
                      {100, 100},
                      {0.5f, 0.5f},
                      1,
                      1,
                      270,
                      255,
                      {{95, 95, RED}, {95, 105, GREEN}, {105, 105, WHITE}, {105, 95, BLUE}}},
        PlacementCase{"quarterTurnStretched",
                      {100, 100},
                      {0.5f, 0.5f},
                      2,
                      1,
                      90,
                      255,
                      {{105, 115, RED},
                       {105, 85, GREEN},
                       {95, 115, BLUE},
                       {95, 85, WHITE},
                       {100, 122, BLACK},
                       {112, 100, BLACK}}},
        PlacementCase{"rotated45",
                      {200, 200},
                      {0.5f, 0.5f},
                      1,
                      1,
                      45,
                      255,
                      {{200, 212, RED}, {212, 200, GREEN}, {209, 209, BLACK}, {191, 191, BLACK}}},
        PlacementCase{"scaled",
                      {100, 100},
                      {0.5f, 0.5f},
                      2,
                      2,
                      0,
                      255,
                      {{82, 118, RED}, {118, 118, GREEN}, {82, 82, BLUE}, {118, 82, WHITE}, {122, 100, BLACK}}},
        PlacementCase{"stretchedX",
                      {100, 100},
                      {0.5f, 0.5f},
                      3,
                      1,
                      0,
                      255,
                      {{75, 105, RED}, {125, 95, WHITE}, {100, 115, BLACK}, {72, 98, BLUE}}},
        PlacementCase{"mirroredX",
                      {100, 100},
                      {0.5f, 0.5f},
                      -1,
                      1,
                      0,
                      255,
                      {{95, 105, GREEN}, {105, 105, RED}, {95, 95, WHITE}, {105, 95, BLUE}}},
        PlacementCase{
            "mirroredY", {100, 100}, {0.5f, 0.5f}, 1, -1, 0, 255, {{95, 105, BLUE}, {105, 105, WHITE}, {95, 95, RED}}},
        PlacementCase{"halfOpacity", {100, 100}, {0.5f, 0.5f}, 1, 1, 0, 128, {{95, 105, HALF_RED}}}),
    [](const testing::TestParamInfo<PlacementCase>& info) { return std::string(info.param.name); });

class SdlRendererTest : public testing::Test {
protected:
    // Shows the texture in a fresh scene with a new sprite, so a second call reveals what the
    // texture holds by then. The anchor is left at its default, the centre: at (50,50) the picture
    // covers 40 to 60, with (45,55) in the red quarter and (55,45) in the white one.
    Image drawOnce(platform::Texture* texture, const Vec2& position)
    {
        platform::Scene* scene = platform::Scene::create();
        harness.runScene(scene);
        platform::Sprite* sprite = platform::Sprite::createWithTexture(texture);
        sprite->setPosition(position);
        scene->addChild(sprite);
        harness.frames(1);
        Image screen;
        platform::sdl::readScreen(screen);
        return screen;
    }

    testsupport::Harness harness;
};

TEST_F(SdlRendererTest, ChangedPixelsAreUploadedAgain)
{
    platform::Texture* texture = platform::TextureCache::getInstance()->addImage(quadrants(), "changing");
    // This first draw matters: without it the changed pixels would simply go out with the first
    // upload, and a missing second upload would not be noticed.
    EXPECT_EQ(colourAt(drawOnce(texture, {50, 50}), 45, 55), RED);
    Image green = quadrants();
    // Steps over whole pixels and leaves the fourth byte alone, so the picture stays opaque.
    for (std::size_t i = 0; i < green.rgba.size(); i += 4) {
        green.rgba[i] = 0;
        green.rgba[i + 1] = 255;
        green.rgba[i + 2] = 0;
    }
    texture->updatePixels(green);
    EXPECT_EQ(colourAt(drawOnce(texture, {50, 50}), 45, 55), GREEN);
}

TEST_F(SdlRendererTest, TexturesSurviveANewSurfaceSize)
{
    platform::Texture* texture = platform::TextureCache::getInstance()->addImage(quadrants(), "kept");
    EXPECT_EQ(colourAt(drawOnce(texture, {50, 50}), 45, 55), RED);
    // Swaps the surface after the texture has already been drawn on the old one, so the next draw
    // has to make it available on the new one.
    ASSERT_TRUE(platform::sdl::installHeadlessBackend(platform::Size(200, 300)));
    const Image screen = drawOnce(texture, {50, 50});
    ASSERT_EQ(screen.width, 200);
    ASSERT_EQ(screen.height, 300);
    EXPECT_EQ(colourAt(screen, 45, 55), RED);
    EXPECT_EQ(colourAt(screen, 55, 45), WHITE);
    // Other tests here rely on this size: the placement tests assert it, and the clip test fills
    // it.
    ASSERT_TRUE(platform::sdl::installHeadlessBackend(platform::Size(480, 800)));
}

TEST_F(SdlRendererTest, APictureLoadedByNameHoldsItsPixelsOnceAndSurvivesANewSurface)
{
    testsupport::ScratchDir dir;
    const std::string path = dir.file("quadrants.png");
    ASSERT_TRUE(platform::ImageCodec::get()->writePng(quadrants(), path));
    // The path serves as the cache key too, which is why the same string removes the entry at the
    // end.
    platform::Texture* texture = platform::TextureCache::getInstance()->addImage(path);
    ASSERT_NE(texture, nullptr);
    // Checked before the first draw, since drawing is what takes the pixels out of the texture.
    EXPECT_TRUE(texture->hasPixels());
    EXPECT_EQ(colourAt(drawOnce(texture, {50, 50}), 45, 55), RED);
    // The renderer holds the pixels now; the texture keeps only its size.
    EXPECT_FALSE(texture->hasPixels());
    EXPECT_EQ(texture->getPixelsWide(), 20);
    ASSERT_TRUE(platform::sdl::installHeadlessBackend(platform::Size(200, 300)));
    // The texture has no pixels of its own at this point, so the right colours on the new surface
    // must come from somewhere else. The later hasPixels() check makes sure that they are not left
    // behind in the texture again.
    const Image screen = drawOnce(texture, {50, 50});
    EXPECT_EQ(colourAt(screen, 45, 55), RED);
    EXPECT_EQ(colourAt(screen, 55, 45), WHITE);
    EXPECT_FALSE(texture->hasPixels());
    platform::TextureCache::getInstance()->removeTextureForKey(path);
    ASSERT_TRUE(platform::sdl::installHeadlessBackend(platform::Size(480, 800)));
}

TEST_F(SdlRendererTest, ALabelHoldsItsPixelsOnceAndRendersThemAgainForANewSurface)
{
    // Counts only nearly pure red, so the blended edges of the letters are left out. The tests ask
    // for more than 20 instead of an exact number, because the shapes depend on the font.
    auto redPixels = [](const Image& screen) {
        int count = 0;
        for (int y = 0; y < screen.height; ++y)
            for (int x = 0; x < screen.width; ++x)
                count += colourAt(screen, x, y) == RED;
        return count;
    };
    platform::Scene* scene = platform::Scene::create();
    harness.runScene(scene);
    // The box of 100 x 60, centred on (60,60), covers 10 to 110 across and 30 to 90 up, so it also
    // fits on the 200 x 300 surface used later.
    platform::Label* label = platform::Label::createWithSystemFont("HH", "Arial", 40, platform::Size(100, 60));
    label->setTextColor(platform::Color4B{255, 0, 0, 255});
    label->setPosition(Vec2(60, 60));
    scene->addChild(label);
    harness.frames(1);
    Image screen;
    platform::sdl::readScreen(screen);
    EXPECT_GT(redPixels(screen), 20);
    ASSERT_NE(label->getTexture(), nullptr);
    EXPECT_FALSE(label->getTexture()->hasPixels()) << "the renderer holds them";
    // The texture is as wide as the label's box, not as its text.
    EXPECT_EQ(label->getTexture()->getPixelsWide(), 100);

    ASSERT_TRUE(platform::sdl::installHeadlessBackend(platform::Size(200, 300)));
    // Runs the same scene with the same label, so the label itself has to recover from the change
    // of surface.
    harness.frames(1);
    platform::sdl::readScreen(screen);
    // The image is reused from the first read, so its new width shows that it was really filled
    // again.
    EXPECT_EQ(screen.width, 200);
    EXPECT_GT(redPixels(screen), 20) << "rendered again from its text";
    ASSERT_TRUE(platform::sdl::installHeadlessBackend(platform::Size(480, 800)));
}

TEST_F(SdlRendererTest, ClipsNestAndIntersect)
{
    platform::Renderer* renderer = platform::Director::getInstance()->getRenderer();
    // No scene is run here, so the background for the black probes has to be drawn by hand.
    renderer->clear(platform::Color4B::BLACK);
    renderer->pushClip(platform::Rect(0, 0, 100, 100));
    // The two clips share only 50 to 100 both ways. The rectangle below covers the whole screen,
    // so what stays black was clipped: (25,25) lies only in the outer clip, and (125,125) only in
    // the inner one, where it would turn red if the inner clip replaced the outer.
    renderer->pushClip(platform::Rect(50, 50, 100, 100));
    renderer->drawSolidRect(platform::Rect(0, 0, 480, 800), platform::AffineTransform::identity(),
                            platform::Color4B{255, 0, 0, 255});
    renderer->popClip();
    renderer->popClip();
    renderer->popClip();  // one too many is harmless
    Image screen;
    ASSERT_TRUE(platform::sdl::readScreen(screen));
    EXPECT_EQ(colourAt(screen, 75, 75), RED);
    EXPECT_EQ(colourAt(screen, 25, 25), BLACK);
    EXPECT_EQ(colourAt(screen, 125, 125), BLACK);
}

TEST_F(SdlRendererTest, SolidRectsRotateWithTheirTransform)
{
    platform::Renderer* renderer = platform::Director::getInstance()->getRenderer();
    renderer->clear(platform::Color4B::BLACK);
    // Points map as x' = a*x + c*y + tx and y' = b*x + d*y + ty. The corner (40,0) goes to
    // (100,60) and (0,10) to (110,100), so the rectangle covers 100 to 110 across and 60 to 100
    // up.
    platform::AffineTransform quarterTurn;
    quarterTurn.a = 0.f;
    quarterTurn.b = -1.f;
    quarterTurn.c = 1.f;
    quarterTurn.d = 0.f;
    quarterTurn.tx = 100.f;
    quarterTurn.ty = 100.f;
    // 40 wide, 10 high, turned clockwise about (100,100): it now hangs down from there.
    renderer->drawSolidRect(platform::Rect(0, 0, 40, 10), quarterTurn, platform::Color4B{0, 0, 255, 255});
    Image screen;
    ASSERT_TRUE(platform::sdl::readScreen(screen));
    EXPECT_EQ(colourAt(screen, 105, 80), BLUE);
    // Lies where the rectangle would be if it were only moved and not turned: 100 to 140 across,
    // 100 to 110 up.
    EXPECT_EQ(colourAt(screen, 120, 105), BLACK);
}

}  // namespace

/*
 * Draws into off-screen targets and checks the resulting pixels by reading them back, through a
 * saved PNG and on the screen. drawDots puts the fixture's list of dots into a target between
 * begin() and end(), and expectDotsOnTransparentGround compares every pixel with the same list.
 * saveToFile leaves its work for a renderer flush or the end of the frame, while saveToFileNow
 * answers at once. Points count from the bottom-left corner but image rows from the top, and
 * pixelAt converts between the two.
 */
#include "platform/render/RenderTexture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "platform/director/Director.h"
#include "platform/render/Renderer.h"
#include "platform/render/TextureCache.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Sprite.h"
#include "platform/sdl/SdlBackend.h"
#include "platform/services/FileUtils.h"
#include "tests/support/Harness.h"

using platform::Image;
using platform::RenderTexture;
using platform::Vec2;

namespace {

// Width and height differ, so a mix-up of the two shows. The target must come back with one pixel
// per point, as the image size is compared with these same numbers.
constexpr int W = 120;
constexpr int H = 80;

// A dot of 4 x 4 pixels in `colour`, shared through the cache.
platform::Sprite* makeDot(const char* key, std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a)
{
    // The colour counts only while the key is new. A known key gives the cached texture whatever
    // r, g, b and a say, so every colour needs a key of its own.
    platform::Texture* texture = platform::TextureCache::getInstance()->getTextureForKey(key);
    if (!texture) {
        Image image;
        image.width = 4;
        image.height = 4;
        for (int i = 0; i < 16; ++i)
            image.rgba.insert(image.rgba.end(), {r, g, b, a});
        texture = platform::TextureCache::getInstance()->addImage(std::move(image), key);
    }
    return platform::Sprite::createWithTexture(texture);
}

struct Dot {
    Vec2 position;  // window pixels, bottom-left origin; the dot covers +-2 around it
    // 255 selects the opaque texture in drawDots and any other value the half one. All dots that
    // are not opaque therefore have to share one alpha.
    std::uint8_t alpha;
};

// RGBA of the pixel whose bottom-left corner is window point (x, y).
const std::uint8_t* pixelAt(const Image& image, int x, int y)
{
    // Rows are stored top first, which is why y is turned over. In a 120 x 80 image the point (10,
    // 10) lies in row 69, at byte (69 * 120 + 10) * 4 = 33160. x and y must lie inside the image,
    // and the pointer is good as long as its pixels stay in place.
    return &image.rgba[(std::size_t(image.height - 1 - y) * std::size_t(image.width) + std::size_t(x)) * 4];
}

// The lower edge is included and the upper one is not: a dot at (10, 10) covers 8 to 11 on both
// axes, the 16 pixels of its texture. Null means bare ground.
const Dot* dotCovering(const std::vector<Dot>& dots, int x, int y)
{
    for (const Dot& dot : dots)
        if (x >= int(dot.position.x) - 2 && x < int(dot.position.x) + 2 && y >= int(dot.position.y) - 2 &&
            y < int(dot.position.y) + 2)
            return &dot;
    return nullptr;
}

class RenderTextureTest : public testing::Test {
protected:
    void SetUp() override { harness.runScene(platform::Scene::create()); }

    void drawDots(RenderTexture* target, const std::vector<Dot>& dots)
    {
        // Nothing is cleared here, so the pixel checks also rely on a new target starting out
        // transparent.
        target->begin();
        for (const Dot& dot : dots) {
            platform::Sprite* sprite = makeDot(dot.alpha == 255 ? "dot-opaque" : "dot-half", 0, 0, 0, dot.alpha);
            sprite->setPosition(dot.position);
            target->drawNode(sprite);
        }
        target->end();
    }

    // Every pixel: black dots where drawn, transparent elsewhere (alpha within 1).
    void expectDotsOnTransparentGround(const Image& image, const std::vector<Dot>& dots)
    {
        // A failed ASSERT leaves this helper, not the calling test. It has to come before the
        // loop, which would otherwise read past a smaller image.
        ASSERT_EQ(image.width, W);
        ASSERT_EQ(image.height, H);
        int wrong = 0;
        for (int y = 0; y < H; ++y) {
            for (int x = 0; x < W; ++x) {
                const std::uint8_t* px = pixelAt(image, x, y);
                const Dot* dot = dotCovering(dots, x, y);
                const int expectedAlpha = dot ? dot->alpha : 0;
                const bool ok = std::abs(int(px[3]) - expectedAlpha) <= 1 && px[0] <= 1 && px[1] <= 1 && px[2] <= 1;
                // Every bad pixel is counted, because !ok is tested before the increment, but just
                // the first five are printed.
                if (!ok && ++wrong <= 5)
                    ADD_FAILURE() << "pixel " << x << "," << y << " is " << int(px[0]) << "," << int(px[1]) << ","
                                  << int(px[2]) << "," << int(px[3]) << ", expected alpha " << expectedAlpha;
            }
        }
        EXPECT_EQ(wrong, 0);
    }

    testsupport::Harness harness;
    // The dots do not overlap, so the expected alpha of a pixel is that of its one dot. The last
    // dot checks that half transparency is kept.
    const std::vector<Dot> dots{{{10, 10}, 255}, {{60, 40}, 255}, {{110, 70}, 255}, {{30, 60}, 128}};
};

TEST_F(RenderTextureTest, SavedPngHoldsTheDotsOnATransparentGround)
{
    RenderTexture* target = RenderTexture::create(W, H);
    ASSERT_NE(target, nullptr);
    drawDots(target, dots);

    std::string savedPath;
    bool written = false;
    int calls = 0;
    // The callback holds references to locals of this test, so it has to run before the test
    // returns; the flush below sees to that.
    target->saveToFile("drawing.png", true, [&](const std::string& path, bool ok) {
        savedPath = path;
        written = ok;
        ++calls;
    });
    platform::Director::getInstance()->getRenderer()->flush();
    ASSERT_EQ(calls, 1) << "the flush writes the file and runs the completion at once";
    EXPECT_TRUE(written);
    EXPECT_EQ(savedPath, platform::FileUtils::getInstance()->getWritablePath() + "drawing.png");
    // Clearing after the save must not change what was saved.
    target->clear(0, 0, 0, 0);

    std::vector<std::uint8_t> bytes;
    ASSERT_TRUE(platform::FileUtils::getInstance()->getDataFromFile(savedPath, bytes));
    Image decoded;
    ASSERT_TRUE(platform::ImageCodec::get()->decode(bytes, decoded));
    expectDotsOnTransparentGround(decoded, dots);
    // With no dots in the list every pixel must be transparent. This shows that the clear did
    // reach the target while the file kept its dots.
    expectDotsOnTransparentGround(target->newImage(), {});
}

TEST_F(RenderTextureTest, ReadBackMatchesWhatWasDrawn)
{
    RenderTexture* target = RenderTexture::create(W, H);
    drawDots(target, dots);
    // No flush comes first: newImage itself has to take in the drawing done just before.
    expectDotsOnTransparentGround(target->newImage(), dots);
}

TEST_F(RenderTextureTest, UnflushedSaveIsWrittenByTheEndOfTheFrame)
{
    RenderTexture* target = RenderTexture::create(W, H);
    drawDots(target, dots);
    int calls = 0;
    target->saveToFile("later.png", true, [&](const std::string&, bool ok) {
        EXPECT_TRUE(ok);
        ++calls;
    });
    EXPECT_EQ(calls, 0);
    harness.frames(1);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(std::filesystem::exists(harness.writableDir() + "later.png"));
}

// The expected outcome holds for the flag passed to the completion, the file on disk and the
// result of saveToFileNow alike.
struct SaveCase {
    const char* name;
    std::string fileName;
    bool isPng;
    bool written;
};

class RenderTextureSave : public RenderTextureTest, public testing::WithParamInterface<SaveCase> {};

TEST_P(RenderTextureSave, ReportsWhetherTheFileWasWritten)
{
    const SaveCase& c = GetParam();
    RenderTexture* target = RenderTexture::create(W, H);
    drawDots(target, dots);
    int calls = 0;
    // Starts as the opposite of the expected value, so a completion that does not run cannot pass
    // by chance.
    bool written = !c.written;
    target->saveToFile(c.fileName, c.isPng, [&](const std::string&, bool ok) {
        written = ok;
        ++calls;
    });
    platform::Director::getInstance()->getRenderer()->flush();
    EXPECT_EQ(calls, 1) << "the completion runs whether or not the file was written";
    EXPECT_EQ(written, c.written);
    // Looked up before saveToFileNow runs, so a file found here comes from the queued save.
    EXPECT_EQ(std::filesystem::exists(harness.writableDir() + c.fileName), c.written);

    std::string nowPath;
    EXPECT_EQ(target->saveToFileNow(c.fileName, c.isPng, &nowPath), c.written);
    // The full path is reported even when nothing was written.
    EXPECT_EQ(nowPath, harness.writableDir() + c.fileName);
}

// The two failing rows differ in cause: one asks for a format other than PNG, the other names a
// folder that does not exist and is not created by the save.
INSTANTIATE_TEST_SUITE_P(Cases, RenderTextureSave,
                         testing::Values(SaveCase{"png", "a.png", true, true},
                                         SaveCase{"notPng", "a.jpg", false, false},
                                         SaveCase{"missingFolder", "no-such-folder/a.png", true, false}),
                         [](const testing::TestParamInfo<SaveCase>& info) { return std::string(info.param.name); });

TEST_F(RenderTextureTest, ClearAndBeginWithClearFillTheWholeTarget)
{
    RenderTexture* target = RenderTexture::create(8, 6);
    target->clear(1.f, 0.f, 0.f, 1.f);
    Image image = target->newImage();
    ASSERT_EQ(image.rgba.size(), 8u * 6u * 4u);
    for (std::size_t i = 0; i < image.rgba.size(); i += 4)
        ASSERT_EQ((std::vector<int>{image.rgba[i], image.rgba[i + 1], image.rgba[i + 2], image.rgba[i + 3]}),
                  (std::vector<int>{255, 0, 0, 255}));
    // Nothing is drawn between begin and end, so the clear alone fills the target. Blue reads back
    // as 255 and not as half of it, so colours come back without alpha multiplied in. An alpha of
    // 0.5 is 127.5 in bytes, hence the allowance of 1.
    target->beginWithClear(0.f, 0.f, 1.f, 0.5f);
    target->end();
    image = target->newImage();
    EXPECT_EQ(image.rgba[2], 255);
    EXPECT_NEAR(image.rgba[3], 128, 1);
}

TEST_F(RenderTextureTest, SwitchingTargetsRestoresTheWindowClip)
{
    platform::Renderer* renderer = platform::Director::getInstance()->getRenderer();
    RenderTexture* target = RenderTexture::create(W, H);
    renderer->clear(platform::Color4B::BLACK);
    // Pushed before the switch to the target and popped after it, so begin() has to set this clip
    // aside and end() has to bring it back.
    renderer->pushClip(platform::Rect(0, 0, 100, 100));
    target->begin();
    // Inside the target the window's clip does not apply.
    renderer->drawSolidRect(platform::Rect(0, 0, W, H), platform::AffineTransform::identity(),
                            platform::Color4B{0, 255, 0, 255});
    target->end();
    // Covers the whole window, but just the 100 x 100 corner inside the clip may turn white.
    renderer->drawSolidRect(platform::Rect(0, 0, 480, 800), platform::AffineTransform::identity(),
                            platform::Color4B{255, 255, 255, 255});
    renderer->popClip();

    Image inside = target->newImage();
    // The far corner (119, 79) lies beyond the clip's right edge at 100, so green here means that
    // the clip was off inside the target.
    EXPECT_EQ(pixelAt(inside, W - 1, H - 1)[1], 255);
    Image screen;
    ASSERT_TRUE(platform::sdl::readScreen(screen));
    EXPECT_EQ(pixelAt(screen, 50, 50)[0], 255);
    EXPECT_EQ(pixelAt(screen, 150, 50)[0], 0) << "the clip came back after the target switch";
    EXPECT_EQ(pixelAt(screen, 50, 150)[0], 0);
}

TEST_F(RenderTextureTest, ShownInTheSceneAtItsPlace)
{
    // The target is as large as the window and centred in it, so a point in the target is the same
    // point on the screen.
    RenderTexture* target = RenderTexture::create(480, 800);
    target->setPosition(240, 400);
    harness.runningScene()->addChild(target);
    target->begin();
    platform::Sprite* dot = makeDot("dot-red", 255, 0, 0, 255);
    dot->setPosition(100, 700);
    target->drawNode(dot);
    target->end();
    harness.frames(1);
    Image screen;
    ASSERT_TRUE(platform::sdl::readScreen(screen));
    EXPECT_EQ(pixelAt(screen, 100, 700)[0], 255);
    // An upside-down picture would put the dot here, since 800 - 700 = 100.
    EXPECT_EQ(pixelAt(screen, 100, 100)[0], 0);
}

// One side of zero or less is enough for a refusal. The test runs without the fixture, so no
// harness or scene is set up.
TEST(RenderTextureCreate, RejectsEmptySizes)
{
    EXPECT_EQ(RenderTexture::create(0, 10), nullptr);
    EXPECT_EQ(RenderTexture::create(10, -1), nullptr);
}

}  // namespace

/*
 * Plays small generated GIFs through the sprite classes and checks which paths they accept, which
 * frame shows after a given time and which textures they leave in the cache. Every test starts
 * with two files on disk and an empty running scene. Time reaches a sprite either through the
 * director's step, once the sprite is in the scene, or by calling update directly. Frames are
 * single solid colours, so one pixel tells which frame is showing.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include "gif/CacheGif.h"
#include "gif/CacheGifData.h"
#include "gif/InstantGif.h"
#include "gif/InstantGifData.h"
#include "platform/director/Director.h"
#include "platform/render/TextureCache.h"
#include "platform/scene/Scene.h"
#include "tests/gif/GifTestFixture.h"

namespace giftest {
namespace {

class GifSpriteTest : public GifTest {
protected:
    void SetUp() override
    {
        // The base set-up comes before the first write, and TearDown undoes things in reverse: the
        // director is reset before the base fixture is torn down.
        GifTest::SetUp();
        // Three 100 ms frames, red, green, blue, on a 12 x 8 screen.
        TestGif gif{12, 8, kFourColours, 3, {}};
        gif.frames = {solidFrame(0, 0, 12, 8, 0), solidFrame(0, 0, 12, 8, 1), solidFrame(0, 0, 12, 8, 2)};
        // Keeps the full path, which tests pass to create and also expect as the prefix of texture
        // keys.
        m_threeFrames = write("stroke.gif", gif);
        TestGif still{5, 6, kFourColours, 3, {solidFrame(0, 0, 5, 6, 2)}};
        write("still.gif", still);
        m_scene = platform::Scene::create();
        platform::Director::getInstance()->runWithScene(m_scene);
    }
    void TearDown() override
    {
        platform::Director::getInstance()->reset();
        GifTest::TearDown();
    }
    // The first pixel of the texture the sprite shows.
    static Rgba shown(const InstantGifData* sprite)
    {
        // Reads only the first four bytes, so this identifies a frame only while its whole picture
        // is one colour. The sprite must already have a texture.
        const auto& rgba = sprite->getTexture()->getImage().rgba;
        return Rgba{rgba[0], rgba[1], rgba[2], rgba[3]};
    }

    std::string m_threeFrames;
    // Borrowed: the fixture runs the scene through the director and never releases it itself.
    platform::Scene* m_scene = nullptr;
};

TEST_F(GifSpriteTest, PathsMustEndInGif)
{
    // Every spelling expected to open needs a real file, because create also returns null for a
    // file it cannot find.
    for (const char* name : {"stroke.Gif", "stroke.gIf", "stroke.GIf"})
        std::filesystem::copy_file(m_threeFrames, path(name));
    const std::pair<const char*, bool> cases[] = {
        {"stroke.gif", true},  {"stroke.Gif", true},  {"stroke.gIf", true},
        {"stroke.GIf", true},  {"stroke.GIF", false}, {"stroke.gifx", false},
        {"stroke.png", false}, {"gif", false},        {"", false},
    };
    for (const auto& [name, accepted] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(InstantGifData::create(path(name).c_str()) != nullptr, accepted);
    }
    EXPECT_EQ(InstantGifData::create(nullptr), nullptr);
}

TEST_F(GifSpriteTest, FilesThatCannotBePlayedGiveNoSprite)
{
    // The text begins with a GIF signature, so looking at the signature alone would not be enough
    // to refuse it.
    std::ofstream(path("text.gif")) << "GIF89a but not really";
    write("none.gif", TestGif{4, 4, kFourColours, 0, {}});
    // A failed create must leave no texture behind, so the cache size is compared before and after
    // all the attempts.
    const std::size_t texturesBefore = platform::TextureCache::getInstance()->size();
    for (const char* name : {"missing.gif", "text.gif", "none.gif"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(InstantGifData::create(path(name).c_str()), nullptr);
        EXPECT_EQ(InstantGifData::create(name), nullptr);  // through the resource folder
    }
    EXPECT_EQ(platform::TextureCache::getInstance()->size(), texturesBefore);
}

TEST_F(GifSpriteTest, SpriteHasTheScreenSizeAndPlaysTheFramesDelays)
{
    InstantGifData* sprite = InstantGifData::create("stroke.gif");  // found in the resource folder
    ASSERT_NE(sprite, nullptr);
    // The sprite keeps the resolved full path, not the short name it was given.
    EXPECT_EQ(sprite->getGifName(), m_threeFrames);
    EXPECT_EQ(sprite->getContentSize(), platform::Size(12.f, 8.f));
    EXPECT_EQ(sprite->getAnchorPoint(), platform::Vec2(0.5f, 0.5f));
    EXPECT_EQ(sprite->getScale(), 1.f);
    // The first frame is already showing before the sprite joins the scene or any time passes.
    EXPECT_EQ(shown(sprite), kRed);
    m_scene->addChild(sprite);

    // Frames of 0.025 s: 100 ms is still frame 0, 125 ms is frame 1, and the
    // animation loops after 300 ms.
    struct Step {
        double seconds;
        Rgba frame;
    };
    // The steps add up to 100, 125, 200, 225, 300 and 325 ms. A frame still shows at the exact end
    // of its delay, so 100, 200 and 300 stay on red, green and blue, while 325 wraps to 25 and
    // shows red again.
    const Step steps[] = {{0.1, kRed}, {0.025, kGreen}, {0.075, kGreen}, {0.025, kBlue}, {0.075, kBlue}, {0.025, kRed}};
    for (const Step& s : steps) {
        platform::Director::getInstance()->step(s.seconds);
        EXPECT_EQ(shown(sprite), s.frame) << sprite->getDecoder()->getTime();
    }
    EXPECT_EQ(sprite->getContentSize(), platform::Size(12.f, 8.f));
    platform::TextureCache* cache = platform::TextureCache::getInstance();
    EXPECT_EQ(cache->getTextureForKey(sprite->getGifFrameName(0)), sprite->getTexture());
}

TEST_F(GifSpriteTest, StepsAreTakenInWholeMillisecondsAndLongOnesDropped)
{
    InstantGifData* sprite = InstantGifData::create(m_threeFrames.c_str());
    ASSERT_NE(sprite, nullptr);
    // From time 0, 16.6 ms is cut to 16, then 1000 more gives 1016, which wraps to 116. The 1.5 s,
    // negative and NaN steps leave it at 116. A step of exactly one second still counts.
    const std::pair<float, unsigned> steps[] = {{0.0166f, 16}, {1.0f, 1000}, {1.5f, 0}, {-0.1f, 0}, {NAN, 0}};
    for (const auto& [dt, ms] : steps) {
        const unsigned before = sprite->getDecoder()->getTime();
        // The sprite is not in the scene, so this call is the only thing that advances its time.
        sprite->update(dt);
        EXPECT_EQ(sprite->getDecoder()->getTime(), (before + ms) % 300u) << dt;
    }
}

TEST_F(GifSpriteTest, OneFrameIsAStillPicture)
{
    InstantGifData* sprite = InstantGifData::create("still.gif");
    ASSERT_NE(sprite, nullptr);
    m_scene->addChild(sprite);
    EXPECT_EQ(sprite->getContentSize(), platform::Size(5.f, 6.f));
    platform::Director::getInstance()->step(0.5);
    EXPECT_EQ(sprite->getDecoder()->getTime(), 0u);  // never updated
    EXPECT_EQ(shown(sprite), kBlue);
}

TEST_F(GifSpriteTest, UpdateStopsOffTheSceneAndDestructionFreesTheTexture)
{
    platform::TextureCache* cache = platform::TextureCache::getInstance();
    InstantGifData* first = InstantGifData::create("stroke.gif");
    InstantGifData* second = InstantGifData::create("stroke.gif");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->getInstanceNumber(), first->getInstanceNumber() + 1);
    const std::string firstKey = first->getGifFrameName(0);
    const std::string secondKey = second->getGifFrameName(0);
    // The key joins the path and the instance number, so two sprites playing the same file do not
    // overwrite each other's texture.
    EXPECT_EQ(firstKey, m_threeFrames + "_instant_" + std::to_string(first->getInstanceNumber()));
    EXPECT_NE(firstKey, secondKey);
    m_scene->addChild(first);
    m_scene->addChild(second);
    platform::Director::getInstance()->step(0.125);
    EXPECT_EQ(shown(first), kGreen);

    // Without this reference, leaving the scene could destroy the sprite while its decoder is
    // still being read below.
    second->retain();
    second->removeFromParentAndCleanup(false);
    const unsigned stoppedAt = second->getDecoder()->getTime();
    // The first sprite goes from 125 to 225 ms and turns blue, while the removed one must stay at
    // its old time.
    platform::Director::getInstance()->step(0.1);
    EXPECT_EQ(second->getDecoder()->getTime(), stoppedAt);  // no update off the scene
    EXPECT_EQ(shown(first), kBlue);

    // Shows that the entry exists beforehand, so its absence after the release proves that
    // destruction removed it.
    ASSERT_NE(cache->getTextureForKey(secondKey), nullptr);
    second->release();  // destroyed
    EXPECT_EQ(cache->getTextureForKey(secondKey), nullptr);
    EXPECT_NE(cache->getTextureForKey(firstKey), nullptr);
    // The test holds no reference of its own to this sprite, so leaving the scene is enough to end
    // it.
    first->removeFromParent();
    platform::Director::getInstance()->step(0.025);
    EXPECT_EQ(cache->getTextureForKey(firstKey), nullptr);
}

TEST_F(GifSpriteTest, CachedSpriteSharesFramesAndSwitchesThem)
{
    CacheGifData* sprite = CacheGifData::create("stroke.gif");
    ASSERT_NE(sprite, nullptr);
    // All three frames are collected by the time create returns, before any step.
    EXPECT_EQ(sprite->getCollectedCount(), 3u);
    EXPECT_EQ(sprite->getTotalDuration(), 300);
    EXPECT_EQ(sprite->getContentSize(), platform::Size(12.f, 8.f));
    m_scene->addChild(sprite);
    platform::Director::getInstance()->step(0.125);
    EXPECT_EQ(sprite->getCurrentFrameIndex(), 1);
    EXPECT_EQ(CacheGifData::create("stroke.GIF"), nullptr);
}

TEST_F(GifSpriteTest, StdioSpritesTakeThePathAsGiven)
{
    std::ofstream(path("text.gif")) << "not a picture";
    InstantGif* instant = InstantGif::create(m_threeFrames.c_str());
    ASSERT_NE(instant, nullptr);
    EXPECT_EQ(instant->getContentSize(), platform::Size(12.f, 8.f));
    EXPECT_EQ(instant->getGifFrameName(0), m_threeFrames + "_instant_" + std::to_string(instant->getInstanceNumber()));
    CacheGif* cached = CacheGif::create(m_threeFrames.c_str());
    ASSERT_NE(cached, nullptr);
    EXPECT_EQ(cached->getCollectedCount(), 3u);
    // Here the key ends in the frame index instead of an instance number, so sprites of the same
    // path name the same frame alike.
    EXPECT_EQ(cached->getGifFrameName(2), m_threeFrames + "_2");
    for (const std::string& bad : {path("text.gif"), path("missing.gif"), std::string("stroke.gif")}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(InstantGif::create(bad.c_str()), nullptr);  // no lookup in the resource folders
        EXPECT_EQ(CacheGif::create(bad.c_str()), nullptr);
    }
}

}  // namespace
}  // namespace giftest

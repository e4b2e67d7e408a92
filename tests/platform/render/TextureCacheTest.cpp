/*
 * Checks how pictures get into the texture cache, at once or in the background, and what replaces,
 * keeps or removes them. The fixture writes a good and a broken picture into the writable folder
 * and puts that folder first in the search path, so tests use bare file names. Background loads
 * are decoded away from the main thread, and their completions run in a later frame on the main
 * thread. Tests of such loads therefore have to run frames until the answers are in.
 */
#include "platform/render/TextureCache.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <vector>
#include <fstream>
#include <thread>

#include "platform/scene/Scene.h"
#include "platform/scene/Sprite.h"
#include "platform/services/FileUtils.h"
#include "tests/support/Harness.h"

using platform::Director;
using platform::Image;
using platform::Texture;
using platform::TextureCache;

namespace {

Image solidImage(int w, int h, std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a)
{
    Image image;
    image.width = w;
    image.height = h;
    for (int i = 0; i < w * h; ++i)
        image.rgba.insert(image.rgba.end(), {r, g, b, a});
    return image;
}

class TextureCacheTest : public testing::Test {
protected:
    void SetUp() override
    {
        platform::FileUtils::getInstance()->addSearchPathFront(harness.writableDir());
        // Width and height differ, so the size checks would notice the two being swapped.
        ASSERT_TRUE(
            platform::ImageCodec::get()->writePng(solidImage(4, 2, 255, 0, 0, 255), harness.writableDir() + "red.png"));
        // This file is found but cannot be decoded, a different failure from a missing file. The
        // temporary stream closes at the end of the statement, so the text is on disk before a
        // test reads it.
        std::ofstream(harness.writableDir() + "bad.png") << "not a picture at all";
        harness.runScene(platform::Scene::create());
    }

    // Runs frames until `done` holds or a generous wall-clock bound passes.
    template <class Done>
    void runFramesUntil(Done done)
    {
        // Loading takes real time, not a number of frames, so the bound is a time as well. Running
        // out of it is no failure here: the caller has to check its condition again. The short
        // sleep leaves the loader time to work.
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done() && std::chrono::steady_clock::now() < limit) {
            harness.frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }

    // Declared before cache because members are initialised in order, so the harness exists when
    // the cache is first asked for.
    testsupport::Harness harness;
    TextureCache* cache = TextureCache::getInstance();
};

struct SyncCase {
    const char* name;
    const char* picture;
    bool loads;
};

class TextureCacheSync : public TextureCacheTest, public testing::WithParamInterface<SyncCase> {};

TEST_P(TextureCacheSync, LoadsUnderTheGivenName)
{
    const SyncCase& c = GetParam();
    Texture* texture = cache->addImage(c.picture);
    EXPECT_EQ(texture != nullptr, c.loads);
    // After a failed load both sides are null: a failure leaves no entry under the name.
    EXPECT_EQ(cache->getTextureForKey(c.picture), texture);
    if (texture) {
        EXPECT_EQ(texture->getPixelsWide(), 4);
        EXPECT_EQ(texture->getPixelsHigh(), 2);
        EXPECT_EQ(texture->getCacheKey(), c.picture);
        EXPECT_EQ(texture->getImage().rgba[0], 255);
        EXPECT_EQ(cache->addImage(c.picture), texture) << "a second load comes from the cache";
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, TextureCacheSync,
                         testing::Values(SyncCase{"picture", "red.png", true},
                                         SyncCase{"missing", "missing.png", false},
                                         SyncCase{"badPng", "bad.png", false}, SyncCase{"emptyName", "", false}),
                         [](const testing::TestParamInfo<SyncCase>& info) { return std::string(info.param.name); });

TEST_F(TextureCacheTest, RawPixelsUnderAKeyReplaceAndRemove)
{
    Texture* first = cache->addImage(solidImage(2, 2, 1, 2, 3, 4), "raw");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(cache->getTextureForKey("raw"), first);
    // The same key again replaces the entry, and the width of 3 shows that the new pixels are in
    // use. The first texture is not touched after this, as the test holds no reference to it.
    Texture* second = cache->addImage(solidImage(3, 1, 5, 6, 7, 8), "raw");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(cache->getTextureForKey("raw"), second);
    EXPECT_EQ(second->getPixelsWide(), 3);
    // An image without pixels is turned down and leaves nothing under its key.
    EXPECT_EQ(cache->addImage(Image(), "empty"), nullptr);
    EXPECT_EQ(cache->getTextureForKey("empty"), nullptr);
    cache->removeTextureForKey("raw");
    EXPECT_EQ(cache->getTextureForKey("raw"), nullptr);
    // Removing an unknown key must simply do nothing.
    cache->removeTextureForKey("never-there");
}

TEST_F(TextureCacheTest, RemoveUnusedKeepsTexturesSomeoneHolds)
{
    Texture* held = cache->addImage(solidImage(1, 1, 0, 0, 0, 255), "held");
    cache->addImage(solidImage(1, 1, 0, 0, 0, 255), "loose");
    platform::Sprite* sprite = platform::Sprite::createWithTexture(held);
    harness.runningScene()->addChild(sprite);
    // Without this frame "loose" would still count as held and would survive the removal below.
    harness.frames(1);  // the autorelease pool lets go of the new textures
    cache->removeUnusedTextures();
    EXPECT_EQ(cache->getTextureForKey("held"), held);
    EXPECT_EQ(cache->getTextureForKey("loose"), nullptr);
    // Unlike removeUnusedTextures, this drops the entry although the sprite still uses the
    // texture; just the cache's hold on it ends.
    cache->removeTexture(held);
    EXPECT_EQ(cache->getTextureForKey("held"), nullptr);
    EXPECT_EQ(sprite->getTexture(), held) << "the sprite keeps its own reference";
}

TEST_F(TextureCacheTest, MissingPictureGivesAnEmptySpriteThatDraws)
{
    platform::Sprite* sprite = platform::Sprite::create("missing.png");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getTexture(), nullptr);
    EXPECT_EQ(sprite->getContentSize(), platform::Size());
    harness.runningScene()->addChild(sprite);
    // Drawing without a texture has no result to compare; the test passes if these frames run
    // through.
    harness.frames(2);
}

struct AsyncCase {
    const char* name;
    const char* picture;
    // The number of requests for the same picture made before any frame runs.
    int requests;
    bool cachedBefore;
    bool loads;
};

class TextureCacheAsync : public TextureCacheTest, public testing::WithParamInterface<AsyncCase> {};

TEST_P(TextureCacheAsync, CompletesOnALaterFrameOnTheMainThread)
{
    const AsyncCase& c = GetParam();
    if (c.cachedBefore) {
        // Puts the picture in the cache first. Even then the completion has to wait for a later
        // frame, so callers see one order of events in both cases.
        ASSERT_NE(cache->addImage(c.picture), nullptr);
    }
    struct Completion {
        Texture* texture = nullptr;
        std::uint64_t frame = 0;
        std::thread::id thread;
    };
    std::vector<Completion> completions;
    const std::uint64_t askedOnFrame = Director::getInstance()->getTotalFrames();
    for (int i = 0; i < c.requests; ++i)
        cache->addImageAsync(c.picture, [&completions](Texture* texture) {
            // Frame and thread are noted inside the callback, the one place where they show when
            // and where it ran.
            completions.push_back({texture, Director::getInstance()->getTotalFrames(), std::this_thread::get_id()});
        });
    EXPECT_TRUE(completions.empty()) << "never inside the call";
    runFramesUntil([&] { return completions.size() >= std::size_t(c.requests); });
    // The loop above stops as soon as enough completions are in. These extra frames let a surplus
    // one show up before the count is compared.
    harness.frames(2);
    ASSERT_EQ(completions.size(), std::size_t(c.requests)) << "exactly one completion per request";
    for (const Completion& done : completions) {
        EXPECT_GT(done.frame, askedOnFrame);
        EXPECT_EQ(done.thread, std::this_thread::get_id());
        EXPECT_EQ(done.texture != nullptr, c.loads);
        // Several requests for one picture must all get the one cached texture. After a failure
        // both sides are null.
        EXPECT_EQ(done.texture, cache->getTextureForKey(c.picture));
    }
    if (c.loads) {
        EXPECT_EQ(cache->getTextureForKey(c.picture)->getPixelsWide(), 4);
    }
}

// The last row makes sure that a failed load answers every request waiting for it, not just the
// first.
INSTANTIATE_TEST_SUITE_P(Cases, TextureCacheAsync,
                         testing::Values(AsyncCase{"success", "red.png", 1, false, true},
                                         AsyncCase{"missing", "missing.png", 1, false, false},
                                         AsyncCase{"badPng", "bad.png", 1, false, false},
                                         AsyncCase{"alreadyCached", "red.png", 1, true, true},
                                         AsyncCase{"duplicate", "red.png", 3, false, true},
                                         AsyncCase{"duplicateFailure", "bad.png", 2, false, false}),
                         [](const testing::TestParamInfo<AsyncCase>& info) { return std::string(info.param.name); });

TEST_F(TextureCacheTest, AsyncRequestsSurviveADroppedMainThreadQueue)
{
    // The completion does nothing, since the reset below is meant to drop it; the request is there
    // to leave a load under way for this name.
    cache->addImageAsync("red.png", [](Texture*) {});
    // Let the loader finish, then drop its posted completion as a reset does.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    Director::getInstance()->reset();
    harness.runScene(platform::Scene::create());
    Texture* second = nullptr;
    cache->addImageAsync("red.png", [&second](Texture* texture) { second = texture; });
    // If the cache still took the first load to be under way, this request would join it and wait
    // for a completion that was dropped, and second would stay null until the time bound.
    runFramesUntil([&] { return second != nullptr; });
    EXPECT_NE(second, nullptr) << "a later request for the same picture is not left waiting";
}

// Decodes through the installed codec and counts the decodes that finished.
class CountingCodec : public platform::ImageCodec {
public:
    // m_inner is set before the body runs, so it holds the codec installed until now and not this
    // object. The destructor puts that codec back, so the swap lasts as long as this object.
    CountingCodec() : m_inner(platform::ImageCodec::get()) { platform::ImageCodec::install(this); }
    ~CountingCodec() override { platform::ImageCodec::install(m_inner); }
    bool decode(const std::vector<std::uint8_t>& bytes, Image& out) override
    {
        const bool decoded = m_inner->decode(bytes, out);
        // Counted after the inner decode has returned, so a count of 2 means that two results are
        // ready. Failed decodes count as well.
        ++m_finished;
        return decoded;
    }
    bool writePng(const Image& image, const std::string& path) override { return m_inner->writePng(image, path); }
    void releaseThreadState() override { m_inner->releaseThreadState(); }
    int finished() const { return m_finished; }

private:
    platform::ImageCodec* m_inner;
    // Atomic because the loader's thread raises it while the test's thread reads it.
    std::atomic<int> m_finished{0};
};

// A completion that builds the next screen (the loading screen's last one
// builds the menu) finds every picture decoded by then already cached, also
// those whose completions come after its own.
TEST_F(TextureCacheTest, EveryPictureOfABatchIsCachedBeforeItsCompletionsRun)
{
    ASSERT_TRUE(
        platform::ImageCodec::get()->writePng(solidImage(2, 2, 0, 255, 0, 255), harness.writableDir() + "green.png"));
    // Installed before the requests are made, so that neither decode is missed.
    CountingCodec codec;
    std::vector<std::string> seen;
    // Each completion looks up the other picture. Whichever runs first can log "cached" only if
    // both pictures were entered before any completion was called.
    auto completion = [&](const std::string& other) {
        return
            [&seen, other, this](Texture*) { seen.push_back(cache->getTextureForKey(other) ? "cached" : "missing"); };
    };
    cache->addImageAsync("red.png", completion("green.png"));
    cache->addImageAsync("green.png", completion("red.png"));
    // No frame runs during this wait, so the first picture cannot be taken in on its own ahead of
    // the second.
    while (codec.finished() < 2)
        std::this_thread::yield();
    // Both decoded; a moment more for the loader to hand them over, and the
    // next frame takes them in as one batch.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    harness.frames(1);
    EXPECT_EQ(seen, (std::vector<std::string>{"cached", "cached"}));
}

}  // namespace

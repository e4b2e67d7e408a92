/*
 * Covers the way from launch to menu: the loading scene requests its pictures, counts each
 * completion into a percentage and brings up the menu when the count is full. Some tests run the
 * real loads through bootApp() and step until the menu exists, while another hands in completions
 * by calling loadingCallBack() itself. Image codec, audio engine and search paths are shared by
 * the whole process, so tests that replace them do so before booting. The last test calls the
 * database copying directly, without running the scene.
 */
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <future>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/render/TextureCache.h"
#include "platform/scene/Label.h"
#include "platform/sdl/SdlAudioEngine.h"
#include "platform/services/FileUtils.h"
#include "shell/LoadingSence.h"
#include "tests/shell/ShellApp.h"

namespace shelltest {
namespace {

using LoadingSenceTest = ShellApp;

// Returns the first label text that ends in a percent sign, or an empty string if no label does.
// The emptiness check has to come first, since back() is undefined on an empty string.
std::string percentText(testsupport::Harness& harness)
{
    for (platform::Label* label : harness.findNodes<platform::Label>()) {
        if (!label->getString().empty() && label->getString().back() == '%') {
            return label->getString();
        }
    }
    return "";
}

// Decodes through the installed codec and notes which of the watched
// pictures (known by their bytes) a thread other than the main one decoded.
class WatchingCodec : public platform::ImageCodec {
public:
    // Takes the place of the installed codec and keeps it for the real work. It must be
    // constructed on the main thread, because the constructing thread is the one remembered as
    // main. The watched pictures are read before install(), so no decode can meet a half-filled
    // map.
    explicit WatchingCodec(const std::vector<std::string>& names) : m_inner(platform::ImageCodec::get())
    {
        platform::FileUtils* files = platform::FileUtils::getInstance();
        for (const std::string& name : names) {
            std::vector<std::uint8_t> bytes;
            files->getDataFromFile(files->fullPathForFilename(name), bytes);
            // Keyed by content, as decode() is given bytes and no file name. Two pictures with
            // identical bytes would share one entry, under the later name.
            m_watched[bytes] = name;
        }
        platform::ImageCodec::install(this);
    }
    ~WatchingCodec() override { platform::ImageCodec::install(m_inner); }

    bool decode(const std::vector<std::uint8_t>& bytes, platform::Image& out) override
    {
        auto watched = m_watched.find(bytes);
        if (watched != m_watched.end() && std::this_thread::get_id() != m_mainThread) {
            // Only the set of names needs the lock, since the map does not change after
            // construction. The lock ends with this block, so threads can do the actual decoding
            // side by side.
            std::lock_guard lock(m_mutex);
            m_offMain.insert(watched->second);
        }
        return m_inner->decode(bytes, out);
    }
    bool writePng(const platform::Image& image, const std::string& path) override
    {
        return m_inner->writePng(image, path);
    }
    void releaseThreadState() override { m_inner->releaseThreadState(); }

    // Returns a copy made under the lock, so the caller can look at it while loader threads go on
    // adding names.
    std::set<std::string> decodedOffMain()
    {
        std::lock_guard lock(m_mutex);
        return m_offMain;
    }

private:
    platform::ImageCodec* m_inner;
    std::thread::id m_mainThread = std::this_thread::get_id();
    std::map<std::vector<std::uint8_t>, std::string> m_watched;
    std::mutex m_mutex;
    std::set<std::string> m_offMain;
};

TEST_F(LoadingSenceTest, RequestsTheSixtySevenPicturesOnce)
{
    const std::vector<std::string> names = LoadingSence::preloadNames();
    ASSERT_EQ(names.size(), 67u);
    EXPECT_EQ(names.front(), "btn_exit.png");
    // The fixed positions check the order of the list as well as its length.
    EXPECT_EQ(names[20], "menubg.png");
    EXPECT_EQ(names[45], "firework1.png");
    EXPECT_EQ(names.back(), "gatebg_9.png");
    for (const std::string& name : names) {
        EXPECT_TRUE(std::filesystem::exists(testsupport::Harness::resourceDir() + "/" + name)) << name;
    }
}

TEST_F(LoadingSenceTest, PercentageFollowsTheCompletionsAndTheMenuComesOnce)
{
    harness().runScene(LoadingSence::createScene());
    LoadingSence* loading = layer<LoadingSence>();
    ASSERT_NE(loading, nullptr);
    struct Mark {
        int completions;
        const char* text;
    };
    // The percentage is cut off, not rounded: 2 of 67 is 2.98 and reads 2%, 34 of 67 is 50.7 and
    // reads 50%, and 66 of 67 is 98.5 and reads 98%. Thus 100% appears with the last completion
    // and not before.
    const std::vector<Mark> marks = {{0, "0%"}, {1, "1%"}, {2, "2%"}, {34, "50%"}, {66, "98%"}, {67, "100%"}};
    int done = 0;
    // Completions are handed in by hand, before any frame can deliver the real ones.
    for (const Mark& mark : marks) {
        // The count carries over from mark to mark, so going from 34 to 66 makes 32 further calls.
        for (; done < mark.completions; ++done) {
            loading->loadingCallBack(nullptr);
        }
        EXPECT_EQ(percentText(harness()), mark.text) << mark.completions;
    }
    harness().frames(1);
    MenuSence* menu = layer<MenuSence>();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(harness().lastTransition().kind, "none");
    // The real completions that still arrive bring no second menu.
    harness().step(1.0);
    // The same pointer as before shows that the menu was not replaced.
    EXPECT_EQ(layer<MenuSence>(), menu);
}

// The list the loading screen has decoded ahead is exactly what the menu
// loads beyond the preload.
TEST_F(LoadingSenceTest, TheMenusOwnPicturesAreWhatItLoadsBeyondThePreload)
{
    platform::TextureCache* cache = platform::TextureCache::getInstance();
    for (const std::string& name : LoadingSence::preloadNames()) {
        ASSERT_NE(cache->addImage(name), nullptr) << name;
    }
    // These keys are the baseline; whatever the cache holds beyond them after the menu is made was
    // loaded by the menu.
    const std::vector<std::string> preloaded = cache->keys();
    harness().runScene(MenuSence::createScene());
    ASSERT_NE(layer<MenuSence>(), nullptr);
    std::set<std::string> loaded;
    for (const std::string& key : cache->keys()) {
        if (std::find(preloaded.begin(), preloaded.end(), key) == preloaded.end()) {
            loaded.insert(key);
        }
    }
    const std::vector<std::string> own = MenuSence::ownPictures();
    EXPECT_EQ(std::set<std::string>(own.begin(), own.end()), loaded);
    // The sets above would hide a name listed twice, and the equal sizes rule that out.
    EXPECT_EQ(own.size(), loaded.size());
}

// Beyond its 67 counted loads the loading screen has the loader threads
// decode the menu's own pictures, uncounted: the menu still comes at the
// 67th completion, and each of those pictures is decoded off the main thread.
TEST_F(LoadingSenceTest, TheLoaderThreadsDecodeTheMenusPicturesAhead)
{
    // In place before the app boots, so that decodes from the very start of loading pass through
    // it.
    WatchingCodec codec(MenuSence::ownPictures());
    ASSERT_TRUE(harness().bootApp());
    ASSERT_TRUE(stepUntil([this]() { return layer<MenuSence>() != nullptr; }));
    EXPECT_EQ(harness().lastTransition().kind, "none");
    const std::vector<std::string> own = MenuSence::ownPictures();
    // The menu does not wait for these decodes, so some may still be under way when it appears and
    // the stepping has to go on.
    EXPECT_TRUE(stepUntil([&]() { return codec.decodedOffMain().size() == own.size(); }));
    for (const std::string& name : own) {
        EXPECT_NE(platform::TextureCache::getInstance()->getTextureForKey(name), nullptr) << name;
    }
}

// The launch, the menu and a way on from it run while the audio device is
// still opening (held back here until the end): no frame waits for it.
TEST_F(LoadingSenceTest, TheLaunchNeverWaitsForTheAudioDevice)
{
    // With consent stored no dialog opens over the menu, so the later tap reaches the start
    // control.
    testsupport::store().setBoolForKey("isUserAgreeYszc", true);
    // Declared outside the block so that it outlives the engine whose opening routine waits on it.
    std::promise<void> gate;
    {
        // The routine blocks until the promise is fulfilled and then reports failure. Sharing the
        // future keeps the lambda copyable.
        platform::sdl::SdlAudioEngine audio([held = gate.get_future().share()] {
            held.wait();
            return false;
        });
        platform::AudioEngine::setInstance(&audio);
        bootToMenu();
        EXPECT_FALSE(audio.isDeviceOpen());
        // The menu's music counts as playing while the device opens.
        EXPECT_TRUE(audio.isBackgroundMusicPlaying());
        harness().tap(50, 23);
        harness().step(1.1);
        EXPECT_FALSE(harness().findNodes<GateSence>().empty());
        // The recording engine goes back in before the local one is destroyed, so the global
        // instance does not point to a dead object. The gate is opened inside the block, which
        // releases the waiting routine before the engine's destructor runs.
        platform::AudioEngine::setInstance(&testsupport::recordingAudio());
        gate.set_value();
    }
    harness().frames(1);
}

TEST_F(LoadingSenceTest, MissingPicturesCountAsCompletions)
{
    const std::string sparse = harness().writableDir() + "sparse/";
    std::filesystem::create_directories(sparse);
    // With just these three pictures to be found, the count can reach its end only if failed loads
    // are counted too.
    for (const char* kept : {"menubg.png", "btn_exit.png", "title_3.png"}) {
        std::filesystem::copy_file(testsupport::Harness::resourceDir() + "/" + kept, sparse + kept);
    }
    testsupport::fileUtils().setSearchPaths({sparse});
    ASSERT_TRUE(harness().bootApp());
    EXPECT_EQ(percentText(harness()), "0%");
    ASSERT_TRUE(stepUntil([this]() { return layer<MenuSence>() != nullptr; }));
    EXPECT_EQ(harness().lastTransition().kind, "none");
    platform::TextureCache* cache = platform::TextureCache::getInstance();
    // One picture that was copied and one that was not: the first is cached and the second leaves
    // no entry.
    EXPECT_NE(cache->getTextureForKey("title_3.png"), nullptr);
    EXPECT_EQ(cache->getTextureForKey("title_4.png"), nullptr);
}

TEST_F(LoadingSenceTest, CopyRoutineCopiesTheResourceDatabaseOnlyWhenMissing)
{
    struct Case {
        const char* what;
        bool inResources;
        bool inWritable;
        // Null means that the target must not exist afterwards.
        const char* contentAfter;
    };
    const std::vector<Case> cases = {
        {"missing: copied", true, false, "resource"},
        {"present: kept", true, true, "writable"},
        {"unreadable resource: nothing written", false, false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fresh();
        const std::string resources = harness().writableDir() + "res/";
        std::filesystem::create_directories(resources);
        testsupport::fileUtils().setSearchPaths({resources});
        // Resource and target lie in different directories and hold different text, so the content
        // left in the target tells whether it was copied or kept.
        const std::string target = harness().writableDir() + "tobru.db";
        if (c.inResources) {
            std::ofstream(resources + "tobru.db") << "resource";
        }
        if (c.inWritable) {
            std::ofstream(target) << "writable";
        }
        LoadingSence* loading = LoadingSence::create();
        ASSERT_NE(loading, nullptr);
        // Creating the scene object copies nothing, so the state set up above must still be
        // visible here.
        EXPECT_EQ(loading->isFileExistInWritablePath("tobru.db"), c.inWritable);
        loading->preDBThread();
        if (c.contentAfter) {
            EXPECT_EQ(platform::FileUtils::getInstance()->getStringFromFile(target), c.contentAfter);
        } else {
            EXPECT_FALSE(std::filesystem::exists(target));
        }
        // Asked directly, the copy reports success even when the target is already there: its
        // result depends on the resource alone. The check for an existing file therefore has its
        // effect in preDBThread(), which leaves the writable file as it was.
        EXPECT_EQ(loading->copyFileToWritablePath("tobru.db"), c.inResources);
        EXPECT_EQ(loading->copyFileToWritablePath("absent.db"), false);
        EXPECT_FALSE(std::filesystem::exists(harness().writableDir() + "absent.db"));
    }
}

}  // namespace
}  // namespace shelltest

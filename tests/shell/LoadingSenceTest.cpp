/*
 * Follows the loading screen from its list of pictures to the menu, and checks the database copy
 * it can make into the writable directory. Progress depends on the number of completions reported
 * to loadingCallBack, and a picture that cannot be loaded counts like one that can, so missing
 * files never hold the menu back. The menu replaces the screen without a transition, and only
 * once.
 */
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/render/TextureCache.h"
#include "platform/scene/Label.h"
#include "platform/services/FileUtils.h"
#include "shell/LoadingSence.h"
#include "tests/shell/ShellApp.h"

namespace shelltest {
namespace {

using LoadingSenceTest = ShellApp;

// The percentage is recognised by its trailing percent sign, so other labels on the screen do not
// matter. Without such a label the result is empty, which matches no expected text.
std::string percentText(testsupport::Harness& harness)
{
    for (platform::Label* label : harness.findNodes<platform::Label>()) {
        if (!label->getString().empty() && label->getString().back() == '%') {
            return label->getString();
        }
    }
    return "";
}

TEST_F(LoadingSenceTest, RequestsTheSixtySevenPicturesOnce)
{
    const std::vector<std::string> names = LoadingSence::preloadNames();
    // A wrong count ends the test here, before the fixed positions below are read.
    ASSERT_EQ(names.size(), 67u);
    EXPECT_EQ(names.front(), "btn_exit.png");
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
    // The percentage is completions * 100 / 67 with the fraction dropped: 2 gives 2.98 and shows
    // 2%, 34 gives 50.7 and shows 50%, and only the 67th reaches 100%.
    const std::vector<Mark> marks = {{0, "0%"}, {1, "1%"}, {2, "2%"}, {34, "50%"}, {66, "98%"}, {67, "100%"}};
    // The count carries over from mark to mark, so each step reports only the completions still
    // lacking, 32 of them between 2 and 34.
    int done = 0;
    // Completions are handed in by hand, before any frame can deliver the real ones.
    for (const Mark& mark : marks) {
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
    // The same pointer means the first menu is still in place; a second one would have been a
    // different layer.
    EXPECT_EQ(layer<MenuSence>(), menu);
}

TEST_F(LoadingSenceTest, MissingPicturesCountAsCompletions)
{
    // A directory with just three of the pictures becomes the only search path, so the other 64
    // requests find no file.
    const std::string sparse = harness().writableDir() + "sparse/";
    std::filesystem::create_directories(sparse);
    for (const char* kept : {"menubg.png", "btn_exit.png", "title_3.png"}) {
        std::filesystem::copy_file(testsupport::Harness::resourceDir() + "/" + kept, sparse + kept);
    }
    testsupport::fileUtils().setSearchPaths({sparse});
    ASSERT_TRUE(harness().bootApp());
    EXPECT_EQ(percentText(harness()), "0%");
    // The menu appears only after all 67 completions, so arriving here proves that the failed
    // loads were counted.
    ASSERT_TRUE(stepUntil([this]() { return layer<MenuSence>() != nullptr; }));
    EXPECT_EQ(harness().lastTransition().kind, "none");
    platform::TextureCache* cache = platform::TextureCache::getInstance();
    EXPECT_NE(cache->getTextureForKey("title_3.png"), nullptr);
    EXPECT_EQ(cache->getTextureForKey("title_4.png"), nullptr);
}

TEST_F(LoadingSenceTest, CopyRoutineCopiesTheResourceDatabaseOnlyWhenMissing)
{
    struct Case {
        const char* what;
        bool inResources;
        bool inWritable;
        const char* contentAfter;
    };
    // An existing writable copy wins over the resource, so data already stored there survives a
    // later start. A null contentAfter means that no file may exist at all, not even an empty one
    // left by a failed copy.
    const std::vector<Case> cases = {
        {"missing: copied", true, false, "resource"},
        {"present: kept", true, true, "writable"},
        {"unreadable resource: nothing written", false, false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fresh();
        // The resources get a subdirectory of their own, so the source and the target can share
        // the name tobru.db without being the same file.
        const std::string resources = harness().writableDir() + "res/";
        std::filesystem::create_directories(resources);
        testsupport::fileUtils().setSearchPaths({resources});
        const std::string target = harness().writableDir() + "tobru.db";
        if (c.inResources) {
            std::ofstream(resources + "tobru.db") << "resource";
        }
        if (c.inWritable) {
            std::ofstream(target) << "writable";
        }
        LoadingSence* loading = LoadingSence::create();
        ASSERT_NE(loading, nullptr);
        EXPECT_EQ(loading->isFileExistInWritablePath("tobru.db"), c.inWritable);
        // The routine is called directly on a layer that is not running, so its result can be
        // checked as soon as it returns.
        loading->preDBThread();
        if (c.contentAfter) {
            EXPECT_EQ(platform::FileUtils::getInstance()->getStringFromFile(target), c.contentAfter);
        } else {
            EXPECT_FALSE(std::filesystem::exists(target));
        }
        // Unlike preDBThread, the result here depends on the resource alone: it is true even when
        // a writable copy already exists, and false when there is nothing to read.
        EXPECT_EQ(loading->copyFileToWritablePath("tobru.db"), c.inResources);
        EXPECT_EQ(loading->copyFileToWritablePath("absent.db"), false);
        EXPECT_FALSE(std::filesystem::exists(harness().writableDir() + "absent.db"));
    }
}

}  // namespace
}  // namespace shelltest

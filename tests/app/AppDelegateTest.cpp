/*
 * Boots the whole app through the test harness and checks what the launch leaves behind: director
 * settings, loaded texts, the first screen, and the files and rows of the writable folder. Further
 * tests drive the background and foreground callbacks and the graphics attributes directly. The
 * tests that boot go on until the menu screen is up.
 */
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/desktop/Application.h"
#include "platform/services/ConfigTable.h"
#include "shell/LoadingSence.h"
#include "store/PendingSave.h"
#include "store/SqliteManager.h"
#include "tests/shell/ShellApp.h"

namespace shelltest {
namespace {

using AppDelegateTest = ShellApp;

TEST_F(AppDelegateTest, LaunchKeepsTheViewLoadsTheTextsAndRunsTheLoadingScreen)
{
    platform::Director* director = platform::Director::getInstance();
    platform::Renderer* view = director->getRenderer();
    ASSERT_NE(view, nullptr);
    // Values the launch must put right.
    director->setAnimationInterval(1.0 / 60.0);
    // Switched on beforehand so that the later check proves the launch turned it off, not that it
    // was off by default.
    director->setDisplayStats(true);

    ASSERT_TRUE(harness().bootApp());
    EXPECT_EQ(director->getRenderer(), view);
    // 0.025 seconds a frame is 40 frames a second, unlike the 1/60 set above.
    EXPECT_DOUBLE_EQ(director->getAnimationInterval(), 0.025);
    EXPECT_FALSE(director->isDisplayStats());
    EXPECT_FALSE(platform::ConfigTable::getInstance()->getValue("loading", platform::Value()).asString().empty());
    harness().frames(1);
    EXPECT_NE(layer<LoadingSence>(), nullptr);
    // Let every load land, so that none reaches the next test.
    EXPECT_TRUE(stepUntil([this]() { return layer<MenuSence>() != nullptr; }));
}

TEST_F(AppDelegateTest, LaunchCompletesSavesCutShortAndRemovesStaleTemporaries)
{
    const std::string folder = harness().writableDir();
    {
        // The inner block closes this connection before the launch opens the same database.
        SqliteManager store;
        ASSERT_TRUE(store.openOrCreateSqliteDatebase());
        ASSERT_TRUE(store.createTable_font_game617());
        ASSERT_TRUE(store.insertTable_font_game617(1, 1, "t", folder + "image_7_1.png"));
    }
    // Picture 1 already has its row, picture 2 has neither row nor note, and picture 4 gets a note
    // below but no row.
    for (const char* name : {"image_7_1.png", "image_7_2.png", "image_7_3.png.tmp", "image_7_4.png"})
        std::ofstream(folder + name) << "png";
    // The extra parentheses keep the commas inside the braces from splitting the macro's argument.
    ASSERT_TRUE((PendingSave{"t_font_game617", 2, 3, "t"}.write(folder + "image_7_4.png")));
    ASSERT_TRUE(harness().bootApp());
    EXPECT_TRUE(std::filesystem::exists(folder + "image_7_1.png"));
    EXPECT_TRUE(std::filesystem::exists(folder + "image_7_2.png")) << "a picture without a note stays";
    EXPECT_FALSE(std::filesystem::exists(folder + "image_7_3.png.tmp"));
    EXPECT_TRUE(std::filesystem::exists(folder + "image_7_4.png"));
    EXPECT_FALSE(std::filesystem::exists(folder + "image_7_4.png.saving"));
    {
        SqliteManager store;
        ASSERT_TRUE(store.openOrCreateSqliteDatebase());
        std::vector<std::string> paths;
        for (const SqliteRow& row : store.searchData("select * from t_font_game617"))
            paths.push_back(row.at("file_path"));
        // Comparing the whole list also shows that picture 2 gained no row. Picture 4 comes second
        // because its row was added during the launch, after the one inserted above.
        EXPECT_EQ(paths, (std::vector<std::string>{folder + "image_7_1.png", folder + "image_7_4.png"}))
            << "the save is completed from its note";
    }
    EXPECT_TRUE(stepUntil([this]() { return layer<MenuSence>() != nullptr; }));
}

TEST_F(AppDelegateTest, BackgroundStopsAndForegroundRestartsOnlyTheFrameLoop)
{
    bootToMenu();
    platform::Application* app = platform::Application::getInstance();
    ASSERT_NE(app, nullptr);
    platform::Director* director = platform::Director::getInstance();
    // Drops the calls recorded while booting, so the empty list at the end speaks for the two
    // callbacks alone.
    testsupport::recordingAudio().clearCalls();

    app->applicationDidEnterBackground();
    EXPECT_FALSE(director->isAnimationRunning());
    app->applicationWillEnterForeground();
    EXPECT_TRUE(director->isAnimationRunning());
    EXPECT_TRUE(testsupport::recordingAudio().calls().empty());
}

TEST_F(AppDelegateTest, HandsEightBitColourWithDepthAndStencilWithoutMultisampling)
{
    // Each starting value differs from the wanted one, so an attribute that initGLContextAttrs
    // left alone would show up.
    platform::Application::setGLContextAttrs(platform::GLContextAttrs{5, 6, 5, 0, 16, 0, 4});
    std::unique_ptr<platform::Application> app = platform::createApplication();
    app->initGLContextAttrs();
    const platform::GLContextAttrs attrs = platform::Application::getGLContextAttrs();
    // Both arrays follow the same order, so the index in a failure message names the attribute: 4
    // is depth, 6 is multisampling.
    const int got[] = {attrs.redBits,   attrs.greenBits,   attrs.blueBits,          attrs.alphaBits,
                       attrs.depthBits, attrs.stencilBits, attrs.multisamplingCount};
    const int want[] = {8, 8, 8, 8, 24, 8, 0};
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(got[i], want[i]) << "attribute " << i;
    }
}

}  // namespace
}  // namespace shelltest

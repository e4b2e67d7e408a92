/*
 * Installs the desktop services over two scratch directories, checks which implementations the
 * global accessors return, and then uninstalls them and checks what remains. One directory
 * supplies the resources, the other receives written data.
 */
#include <gtest/gtest.h>

#include "platform/desktop/DesktopServices.h"
#include "platform/sdl/SdlAudioEngine.h"
#include "platform/services/ConfigTable.h"
#include "platform/services/DesktopHostBridge.h"
#include "platform/services/DesktopUrlOpener.h"
#include "platform/services/FileUtils.h"
#include "platform/services/KeyValueStore.h"
#include "platform/services/Settings.h"
#include "platform/services/SqliteKeyValueStore.h"
#include "tests/support/ScratchDir.h"

using testsupport::ScratchDir;

TEST(DesktopServices, InstallsTheRealServicesAndTakesThemAway)
{
    ScratchDir resources;
    ScratchDir root;
    // 33 differs from the value of 10 seen after uninstalling, so reading it back proves that this
    // file was loaded.
    resources.write("settings.plist",
                    "<plist><dict><key>parentalCheckTargetSum</key><integer>33</integer></dict></plist>");
    platform::installDesktopServices(resources.path(), root.file("qumfen"));

    ASSERT_NE(platform::FileUtils::getInstance(), nullptr);
    // The path was passed without a final slash and comes back with one, so callers can append a
    // file name directly.
    EXPECT_EQ(platform::FileUtils::getInstance()->getWritablePath(), root.file("qumfen/"));
    EXPECT_EQ(platform::Settings::getInstance()->getParentalCheckTargetSum(), 33);
    // The cast gives null both for a missing service and for one of another type, so one check
    // covers both.
    EXPECT_NE(dynamic_cast<platform::SqliteKeyValueStore*>(platform::KeyValueStore::getInstance()), nullptr);
    EXPECT_NE(dynamic_cast<platform::sdl::SdlAudioEngine*>(platform::AudioEngine::getInstance()), nullptr);
    EXPECT_NE(dynamic_cast<platform::DesktopUrlOpener*>(platform::UrlOpener::getInstance()), nullptr);
    EXPECT_NE(dynamic_cast<platform::DesktopHostBridge*>(platform::HostBridge::getInstance()), nullptr);
    EXPECT_TRUE(platform::KeyValueStore::getInstance()->setIntegerForKey("savedItemNo", 4));
    EXPECT_TRUE(root.exists("qumfen/store.sqlite"));

    platform::uninstallDesktopServices();
    EXPECT_EQ(platform::FileUtils::getInstance(), nullptr);
    EXPECT_EQ(platform::Settings::getInstance()->getParentalCheckTargetSum(), 10);
    // The in-memory store stands in: the app's reads still work, nothing reaches the file.
    EXPECT_EQ(platform::KeyValueStore::getInstance()->getIntegerForKey("savedItemNo", 1), 1);
    // A second uninstall finds nothing left to remove and must be harmless.
    platform::uninstallDesktopServices();
}

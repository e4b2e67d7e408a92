/*
 * Takes the test service set through a whole life: install, use, uninstall and install again.
 * Settings are read from the resources folder and the key-value store lives in the writable one,
 * while calls to audio, the URL opener and the host bridge land in logs that the test counts. Once
 * the loopback form server has been asked for, the policy host address points at it, so a request
 * sent through the ordinary HTTP client is answered locally.
 */
#include <gtest/gtest.h>

#include "platform/services/AudioEngine.h"
#include "platform/services/ConfigTable.h"
#include "platform/services/HostBridge.h"
#include "platform/services/HttpClient.h"
#include "platform/services/KeyValueStore.h"
#include "platform/services/Settings.h"
#include "platform/services/UrlOpener.h"
#include "tests/support/ScratchDir.h"
#include "tests/support/TestServices.h"

using testsupport::ScratchDir;

TEST(TestServices, InstallsRecordersAndARealStoreInTheWritableFolder)
{
    ScratchDir resources;
    ScratchDir writable;
    resources.write("settings.plist",
                    "<plist><dict><key>policyHostBaseUrl</key><string>http://127.0.0.1:1</string></dict></plist>");
    testsupport::installTestServices(writable.path(), resources.path());

    EXPECT_EQ(platform::Settings::getInstance()->getPolicyHostBaseUrl(), "http://127.0.0.1:1/");
    EXPECT_EQ(platform::FileUtils::getInstance()->fullPathForFilename("settings.plist"),
              resources.file("settings.plist"));
    EXPECT_EQ(platform::FileUtils::getInstance()->getWritablePath(), writable.path());
    EXPECT_EQ(platform::ConfigTable::getInstance()->size(), 0u);

    platform::KeyValueStore::getInstance()->setStringForKey("user_id", "77");
    EXPECT_EQ(testsupport::store().getStringForKey("user_id"), "77");
    EXPECT_TRUE(writable.exists("store.sqlite"));

    platform::AudioEngine::getInstance()->playEffect("ef_btn.mp3");
    platform::UrlOpener::getInstance()->openURL("https://policy.example.com/");
    platform::HostMethodInfo info;
    platform::HostBridge::getInstance()->getMethodInfo(info, "x", "y", "z");
    EXPECT_EQ(testsupport::audioLog().size(), 1u);
    EXPECT_EQ(testsupport::urlLog().size(), 1u);
    EXPECT_EQ(testsupport::hostCalls().size(), 1u);

    // The loopback server receives what the app sends to its hosts.
    testsupport::FormServer& server = testsupport::formServer();
    server.setGetBody("/com.orvek.qumfen/pvset.txt", "2");
    // Until formServer() was called this was the address from settings.plist; it is now the
    // server's own, with the final slash that Settings puts on it.
    EXPECT_EQ(platform::Settings::getInstance()->getPolicyHostBaseUrl(), server.baseUrl() + "/");
    auto* request = new platform::HttpRequest();
    request->setUrl(platform::Settings::getInstance()->getPolicyHostBaseUrl() + "com.orvek.qumfen/pvset.txt");
    std::string body;
    // body is captured by reference and filled when the answer arrives, so it must stay in scope
    // until waitForHttpAnswers has returned.
    request->setResponseCallback([&body](platform::HttpClient*, platform::HttpResponse* response) {
        body.assign(response->getResponseData().begin(), response->getResponseData().end());
    });
    platform::HttpClient::getInstance()->send(request);
    // Gives up the reference that came with new; the test does not touch request after this.
    request->release();
    EXPECT_TRUE(testsupport::waitForHttpAnswers());
    EXPECT_EQ(body, "2");
    EXPECT_EQ(server.requests().size(), 1u);

    testsupport::uninstallTestServices();
    // Uninstalling leaves no FileUtils at all, whereas Settings falls back to an instance with its
    // defaults.
    EXPECT_EQ(platform::FileUtils::getInstance(), nullptr);
    EXPECT_EQ(platform::Settings::getInstance()->getPolicyHostBaseUrl(), "https://policy.example.com/");
    // A second set starts from the same store file.
    testsupport::installTestServices(writable.path(), resources.path());
    EXPECT_EQ(platform::KeyValueStore::getInstance()->getStringForKey("user_id"), "77");
    testsupport::uninstallTestServices();
}

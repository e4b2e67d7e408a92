/*
 * Builds one set of platform services for a test, hands each to its global setInstance(), and owns
 * them all until they are uninstalled. The set lives behind installed(); the accessors reach it
 * through current(), which ends the program when there is none. Recorded calls are read from the
 * owned objects, so a log is gone once its set is. The form server is the exception to building up
 * front: it starts on the first formServer() call and then changes the installed settings. The
 * wait functions run the director's main loop themselves, so they belong on the thread that runs
 * frames.
 */
#include "tests/support/TestServices.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <thread>

#include "platform/director/Director.h"
#include "platform/services/ConfigTable.h"
#include "platform/services/HttpClient.h"
#include "platform/services/Settings.h"

namespace testsupport {

namespace {

// Owns the services. Members are destroyed in reverse order, so the file utilities, which are
// built first, go last.
struct TestServices {
    std::unique_ptr<platform::DesktopFileUtils> files;
    std::unique_ptr<platform::SqliteKeyValueStore> store;
    std::unique_ptr<platform::ConfigTable> config;
    std::unique_ptr<platform::Settings> settings;
    std::unique_ptr<platform::RecordingAudioEngine> audio;
    std::unique_ptr<platform::HttpClient> http;
    std::unique_ptr<platform::RecordingUrlOpener> opener;
    std::unique_ptr<platform::RecordingHostBridge> host;
    std::unique_ptr<platform::MemoryTextInputHost> textInput;
    std::unique_ptr<FormServer> server;
};

// Holds null until the first install and again after each uninstall, which is what current()
// tests.
std::unique_ptr<TestServices>& installed()
{
    static std::unique_ptr<TestServices> services;
    return services;
}

TestServices& current()
{
    if (!installed()) {
        std::fprintf(stderr, "testsupport: installTestServices() was not called\n");
        std::abort();
    }
    return *installed();
}

}  // namespace

void installTestServices(const std::string& writableDir, const std::string& resourceDir)
{
    // Taken down before anything new is built, so the old set's cleanup cannot null the pointers
    // set below.
    uninstallTestServices();
    auto services = std::make_unique<TestServices>();
    services->files = std::make_unique<platform::DesktopFileUtils>(writableDir, std::vector<std::string>{resourceDir});
    // Has to precede the rest: the settings load a bare file name next, and the store's path comes
    // from the writable folder.
    platform::FileUtils::setInstance(services->files.get());
    services->settings = std::make_unique<platform::Settings>();
    services->settings->loadFromFile("settings.plist");
    platform::Settings::setInstance(services->settings.get());
    services->store =
        std::make_unique<platform::SqliteKeyValueStore>(services->files->getWritablePath() + "store.sqlite");
    platform::KeyValueStore::setInstance(services->store.get());
    services->config = std::make_unique<platform::ConfigTable>();
    platform::ConfigTable::setInstance(services->config.get());
    services->audio = std::make_unique<platform::RecordingAudioEngine>();
    platform::AudioEngine::setInstance(services->audio.get());
    services->http = std::make_unique<platform::HttpClient>();
    platform::HttpClient::setInstance(services->http.get());
    services->opener = std::make_unique<platform::RecordingUrlOpener>();
    platform::UrlOpener::setInstance(services->opener.get());
    services->host = std::make_unique<platform::RecordingHostBridge>();
    platform::HostBridge::setInstance(services->host.get());
    services->textInput = std::make_unique<platform::MemoryTextInputHost>();
    platform::TextInputHost::setInstance(services->textInput.get());
    // The set becomes reachable only when complete; until here current() would abort.
    installed() = std::move(services);
}

void uninstallTestServices()
{
    if (!installed()) {
        return;
    }
    // The server stops first, while the settings and HTTP client still exist.
    installed()->server.reset();
    platform::TextInputHost::setInstance(nullptr);
    platform::HostBridge::setInstance(nullptr);
    platform::UrlOpener::setInstance(nullptr);
    platform::HttpClient::setInstance(nullptr);
    platform::AudioEngine::setInstance(nullptr);
    platform::ConfigTable::setInstance(nullptr);
    platform::KeyValueStore::setInstance(nullptr);
    platform::Settings::setInstance(nullptr);
    platform::FileUtils::setInstance(nullptr);
    // Destroyed only after every global pointer is null, so none of them is left pointing at a
    // dead service.
    installed().reset();
}

platform::MemoryTextInputHost& textInputHost()
{
    return *current().textInput;
}

platform::RecordingAudioEngine& recordingAudio()
{
    return *current().audio;
}

const std::vector<platform::AudioCall>& audioLog()
{
    return current().audio->calls();
}

std::vector<std::string> effectsPlayed()
{
    std::vector<std::string> names;
    for (const platform::AudioCall& call : audioLog()) {
        if (call.kind == "playEffect") {
            names.push_back(call.path);
        }
    }
    return names;
}

// Counts exact matches of the recorded path, so `sound` must be spelled as the caller of the
// engine spelled it.
int timesPlayed(const std::string& sound)
{
    int times = 0;
    for (const std::string& name : effectsPlayed()) {
        times += name == sound ? 1 : 0;
    }
    return times;
}

platform::RecordingUrlOpener& recordingUrlOpener()
{
    return *current().opener;
}

const std::vector<std::string>& urlLog()
{
    return current().opener->urls();
}

platform::RecordingHostBridge& recordingHostBridge()
{
    return *current().host;
}

const std::vector<platform::HostCall>& hostCalls()
{
    return current().host->calls();
}

platform::SqliteKeyValueStore& store()
{
    return *current().store;
}

platform::DesktopFileUtils& fileUtils()
{
    return *current().files;
}

FormServer& formServer()
{
    TestServices& services = current();
    if (!services.server) {
        services.server = std::make_unique<FormServer>();
        if (!services.server->start()) {
            std::fprintf(stderr, "testsupport: the loopback server could not start\n");
            std::abort();
        }
        // The two settings differ in form: the policy host ends in a slash, the form server does
        // not.
        services.settings->setPolicyHostBaseUrl(services.server->baseUrl() + "/");
        services.settings->setFormServerBaseUrl(services.server->baseUrl());
    }
    return *services.server;
}

bool waitForHttpAnswers(double wallSeconds)
{
    return waitForHttpAnswersBut(0, wallSeconds);
}

bool waitForHttpAnswersBut(std::size_t left, double wallSeconds)
{
    // Looked up once, so no frame run below may reinstall the services.
    platform::HttpClient* client = current().http.get();
    auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(wallSeconds);
    // Tested before the first sleep: with few enough requests pending it returns true without
    // running a frame, even for a wait of 0 seconds.
    while (client->getPendingCount() > left) {
        // The limit is checked between frames, so the wait can overrun by one sleep and one frame.
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        platform::Director::getInstance()->mainLoop();
    }
    return true;
}

}  // namespace testsupport

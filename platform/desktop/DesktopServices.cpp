/*
 * Owns the desktop's service objects and registers each with its interface's global slot. The
 * slots receive raw pointers while one static holder keeps the ownership, so the two must be set
 * and cleared together. Installing builds a whole set and then stores it; uninstalling clears
 * every slot before it destroys the objects.
 */
#include "platform/desktop/DesktopServices.h"

#include <memory>

#include "platform/sdl/SdlAudioEngine.h"
#include "platform/sdl/SdlTextInputHost.h"
#include "platform/services/ConfigTable.h"
#include "platform/services/DesktopFileUtils.h"
#include "platform/services/DesktopHostBridge.h"
#include "platform/services/DesktopUrlOpener.h"
#include "platform/services/HttpClient.h"
#include "platform/services/Settings.h"
#include "platform/services/SqliteKeyValueStore.h"

namespace platform {

namespace {

// Members are destroyed in reverse order of declaration, so `files` goes last and outlives the
// settings and the store. Keep it first when adding a service.
struct DesktopServices {
    std::unique_ptr<DesktopFileUtils> files;
    std::unique_ptr<SqliteKeyValueStore> store;
    std::unique_ptr<ConfigTable> config;
    std::unique_ptr<Settings> settings;
    std::unique_ptr<sdl::SdlAudioEngine> audio;
    std::unique_ptr<HttpClient> http;
    std::unique_ptr<DesktopUrlOpener> opener;
    std::unique_ptr<DesktopHostBridge> host;
    std::unique_ptr<sdl::SdlTextInputHost> textInput;
};

std::unique_ptr<DesktopServices>& installed()
{
    static std::unique_ptr<DesktopServices> services;
    return services;
}

}  // namespace

void installDesktopServices(const std::string& resourceDir, const std::string& writableDir)
{
    // The old set must go before the new one registers; done later, it would reset the slots to
    // null under the new services.
    uninstallDesktopServices();
    auto services = std::make_unique<DesktopServices>();
    services->files = std::make_unique<DesktopFileUtils>(writableDir, std::vector<std::string>{resourceDir});
    // Registered before the settings are loaded, so that file access is in place for
    // "settings.plist".
    FileUtils::setInstance(services->files.get());
    services->settings = std::make_unique<Settings>();
    services->settings->loadFromFile("settings.plist");
    Settings::setInstance(services->settings.get());
    // The file name is appended directly, so the path must end in a separator: "/data/" gives
    // "/data/store.sqlite".
    services->store = std::make_unique<SqliteKeyValueStore>(services->files->getWritablePath() + "store.sqlite");
    KeyValueStore::setInstance(services->store.get());
    services->config = std::make_unique<ConfigTable>();
    ConfigTable::setInstance(services->config.get());
    services->audio = std::make_unique<sdl::SdlAudioEngine>();
    AudioEngine::setInstance(services->audio.get());
    services->http = std::make_unique<HttpClient>();
    HttpClient::setInstance(services->http.get());
    services->opener = std::make_unique<DesktopUrlOpener>();
    UrlOpener::setInstance(services->opener.get());
    services->host = std::make_unique<DesktopHostBridge>();
    HostBridge::setInstance(services->host.get());
    services->textInput = std::make_unique<sdl::SdlTextInputHost>();
    TextInputHost::setInstance(services->textInput.get());
    installed() = std::move(services);
}

void uninstallDesktopServices()
{
    if (!installed()) {
        return;
    }
    // Slots are cleared in the reverse of the order they were filled, while the objects still
    // exist, so none is left pointing at a destroyed service.
    TextInputHost::setInstance(nullptr);
    HostBridge::setInstance(nullptr);
    UrlOpener::setInstance(nullptr);
    HttpClient::setInstance(nullptr);
    AudioEngine::setInstance(nullptr);
    ConfigTable::setInstance(nullptr);
    KeyValueStore::setInstance(nullptr);
    Settings::setInstance(nullptr);
    FileUtils::setInstance(nullptr);
    installed().reset();
}

}  // namespace platform

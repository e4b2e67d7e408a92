/*
 * Serves fixed answers on a loopback port from a thread of its own and points the settings at that
 * port. The held setting request polls an atomic flag that releaseSetting or the destructor sets.
 */
#include "shell/TourHost.h"

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include "platform/services/Settings.h"
#include "shell/PackageIdentifier.h"

struct TourHost::Server {
    httplib::Server http;
    std::atomic<bool> answerReleased{false};
    std::thread thread;
};

TourHost::TourHost() : server(std::make_unique<Server>())
{
    Server& host = *server;
    const std::string settingPath = std::string("/") + kPackageIdentifier + "/pvset.txt";
    host.http.Get(settingPath, [&host](const httplib::Request&, httplib::Response& response) {
        for (int waited = 0; waited < 5000 && !host.answerReleased; waited += 5) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        response.set_content("2", "text/plain");
    });
    host.http.Post("/app/.*", [](const httplib::Request&, httplib::Response& response) {
        response.set_content("ok", "text/plain");
    });
    // Bound here, not in the thread, because the addresses below need the port number.
    const int port = host.http.bind_to_any_port("127.0.0.1");
    host.thread = std::thread([&host]() { host.http.listen_after_bind(); });
    const std::string loopback = "http://127.0.0.1:" + std::to_string(port);
    // This base ends in a slash and the form server's does not.
    platform::Settings::getInstance()->setPolicyHostBaseUrl(loopback + "/");
    platform::Settings::getInstance()->setFormServerBaseUrl(loopback);
}

TourHost::~TourHost()
{
    // Set before stopping: a handler still polling would otherwise delay the join for the rest of
    // its 5 s.
    server->answerReleased = true;
    server->http.stop();
    server->thread.join();
}

void TourHost::releaseSetting()
{
    server->answerReleased = true;
}

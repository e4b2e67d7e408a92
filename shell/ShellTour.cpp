// The headless tour of the shell: launch, loading screen, age question,
// consent (the setting answered "2" by a loopback stand-in), the parental
// check pad with a right sum, the main menu, the module chooser and back;
// then the card modules, the pinyin module and the user centre.

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "cards/CardsTour.h"
#include "games/GamesTour.h"
#include "pinyin/PinyinTour.h"
#include "platform/desktop/Tour.h"
#include "platform/director/Director.h"
#include "platform/scene/Scene.h"
#include "platform/services/HttpClient.h"
#include "platform/services/KeyValueStore.h"
#include "platform/services/Settings.h"
#include "shell/GateSence.h"
#include "shell/MenuSence.h"
#include "usercentre/CommentSence.h"
#include "usercentre/UserCentreTour.h"

namespace {

// Steps frames until `done` holds or `seconds` of game time have passed.
template <class Done>
void stepUntil(platform::TourDriver& tour, double seconds, Done done)
{
    for (double waited = 0; waited < seconds && !done(); waited += 0.05) {
        tour.step(0.05);
        // The loopback answer arrives in wall time; give its thread a moment.
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

// Six digits from 0 to 9 whose sum is `target` (0 to 54), largest first.
std::vector<int> digitsSumming(int target)
{
    std::vector<int> digits;
    for (int i = 0; i < 6; ++i) {
        const int digit = target > 9 ? 9 : (target < 0 ? 0 : target);
        digits.push_back(digit);
        target -= digit;
    }
    return digits;
}

// Window position (percent) of digit key n on the pad.
void tapDigit(platform::TourDriver& tour, int n)
{
    tour.tap(17.f + 17.f * (n % 5), n < 5 ? 30.f : 22.f);
}

// Whether the main menu runs and its node of that name is visible.
bool shown(platform::TourDriver& tour, const std::string& name)
{
    MenuSence* menu = runningLayer<MenuSence>(tour);
    const platform::Node* node = menu ? menu->getChildByName(name) : nullptr;
    return node && node->isVisible();
}

// Stops the tour when a step did not reach the screen it should have.
void require(bool reached, const char* what)
{
    if (!reached) {
        throw std::runtime_error(std::string("the tour did not reach ") + what);
    }
}

}  // namespace

void platform::runAppTour(platform::TourDriver& tour)
{
    // A loopback stand-in for the policy host that asks for the parental
    // check. It holds its answer until the tour has pictured the loading
    // overlay (at most a few seconds), as a real host takes its time.
    httplib::Server policyHost;
    std::atomic<bool> answerReleased{false};
    const std::string settingPath = std::string("/") + CommentSence::packge + "/pvset.txt";
    policyHost.Get(settingPath, [&answerReleased](const httplib::Request&, httplib::Response& response) {
        for (int waited = 0; waited < 5000 && !answerReleased; waited += 5) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        response.set_content("2", "text/plain");
    });
    // It stands in for the form server too: every form post is taken.
    policyHost.Post("/app/.*", [](const httplib::Request&, httplib::Response& response) {
        response.set_content("ok", "text/plain");
    });
    const int port = policyHost.bind_to_any_port("127.0.0.1");
    std::thread serverThread([&policyHost]() { policyHost.listen_after_bind(); });
    // The server thread must be joined however the tour ends.
    struct StopServer {
        httplib::Server& server;
        std::thread& thread;
        std::atomic<bool>& released;
        ~StopServer()
        {
            released = true;
            server.stop();
            thread.join();
        }
    } stopServer{policyHost, serverThread, answerReleased};
    const std::string loopback = "http://127.0.0.1:" + std::to_string(port);
    platform::Settings::getInstance()->setPolicyHostBaseUrl(loopback + "/");
    platform::Settings::getInstance()->setFormServerBaseUrl(loopback);

    // The runner gives the tour a fresh writable folder: this is a first launch.
    tour.step(0.1);
    tour.screenshot("loading");
    stepUntil(tour, 20.0, [&tour]() { return runningLayer<MenuSence>(tour) != nullptr; });
    tour.step(0.5);
    require(shown(tour, "age14Panel"), "the age question");
    tour.screenshot("age-question");

    tour.tap(70, 30);
    tour.step(0.5);
    require(shown(tour, "firstYszcPanel"), "the consent dialog");
    tour.screenshot("consent");

    tour.tap(68, 18);
    tour.step(0.05);
    require(shown(tour, "loadingSpinner"), "the loading overlay while the setting is fetched");
    tour.screenshot("fetching-setting");
    answerReleased = true;
    stepUntil(tour, 10.0, []() { return platform::HttpClient::getInstance()->getPendingCount() == 0; });
    tour.step(0.1);
    require(shown(tour, "parentVerifyPanel"), "the parental check pad");
    tour.screenshot("parental-check-pad");

    const std::vector<int> digits = digitsSumming(platform::Settings::getInstance()->getParentalCheckTargetSum());
    for (std::size_t i = 0; i + 1 < digits.size(); ++i) {
        tapDigit(tour, digits[i]);
    }
    tour.screenshot("pad-five-digits");
    tapDigit(tour, digits.back());
    tour.step(0.3);
    tour.screenshot("pad-passed");
    tour.step(1.5);
    require(platform::KeyValueStore::getInstance()->getBoolForKey("isUserAgreeYszc", false) &&
                !shown(tour, "parentVerifyPanel"),
            "the main menu with consent recorded");
    tour.screenshot("menu-consented");

    tour.tap(50, 23);
    tour.step(1.2);
    require(runningLayer<GateSence>(tour) != nullptr, "the module chooser");
    tour.screenshot("module-chooser");
    tour.back();
    tour.step(1.2);
    require(runningLayer<MenuSence>(tour) != nullptr, "the main menu again");
    tour.screenshot("menu-again");
    runCardsTour(tour);
    runPinyinTour(tour);
    runGamesTour(tour);
    // Last: the user centre ends with the consent withdrawn.
    runUserCentreTour(tour);
}

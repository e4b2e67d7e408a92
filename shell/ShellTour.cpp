#include "shell/ShellTour.h"

#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/desktop/Tour.h"
#include "platform/director/Director.h"
#include "platform/scene/Scene.h"
#include "platform/services/HttpClient.h"
#include "platform/services/KeyValueStore.h"
#include "platform/services/Settings.h"
#include "shell/GateSence.h"
#include "shell/MenuSence.h"
#include "shell/TourHost.h"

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

void runShellTour(platform::TourDriver& tour, TourHost& host)
{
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
    host.releaseSetting();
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
}

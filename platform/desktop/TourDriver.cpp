/*
 * Plays a scripted tour of the app: positions in percent of the window become queued touches and
 * keys, the Director runs the frames, and numbered screenshots go into one folder. Input only
 * waits in the dispatcher's queue until a frame runs. tap() and back() run their own frames, while
 * touchDown(), touchMove() and touchUp() need a step() after them.
 */
#include "platform/desktop/Tour.h"

#include <cstdio>
#include <filesystem>

#include "platform/director/Director.h"
#include "platform/input/EventDispatcher.h"
#include "platform/sdl/SdlBackend.h"
#include "platform/ui/EditBox.h"

namespace platform {

namespace {

EventDispatcher& input()
{
    return *Director::getInstance()->getEventDispatcher();
}

// Keeps screenshot names to one plain file name inside the tour folder.
std::string safeFileName(const std::string& name)
{
    // One output character per byte, so "Menu/Level 1" becomes "Menu_Level_1" and a two-byte UTF-8
    // letter becomes two underscores.
    std::string out;
    for (char c : name) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                           c == '_' || c == '.';
        out.push_back(plain ? c : '_');
    }
    return out;
}

}  // namespace

TourDriver::TourDriver(std::string directory) : m_directory(std::move(directory))
{
    std::error_code error;
    std::filesystem::create_directories(m_directory, error);
}

Vec2 TourDriver::toWindow(float xPercent, float yPercent) const
{
    // In a 480 x 800 window, 50 and 25 percent give the point (240, 200).
    const Size size = Director::getInstance()->getWinSize();
    return Vec2(size.width * xPercent / 100.f, size.height * yPercent / 100.f);
}

void TourDriver::tap(float xPercent, float yPercent)
{
    // Press and release go into separate frames, so actions and timers started by the press get
    // one update before the release arrives.
    touchDown(0, xPercent, yPercent);
    Director::getInstance()->mainLoop();
    touchUp(0, xPercent, yPercent);
    Director::getInstance()->mainLoop();
}

void TourDriver::touchDown(int id, float xPercent, float yPercent)
{
    input().queueTouchBegan(id, toWindow(xPercent, yPercent));
}

void TourDriver::touchMove(int id, float xPercent, float yPercent)
{
    input().queueTouchMoved(id, toWindow(xPercent, yPercent));
}

void TourDriver::touchUp(int id, float xPercent, float yPercent)
{
    input().queueTouchEnded(id, toWindow(xPercent, yPercent));
}

void TourDriver::back()
{
    input().queueKeyPressed(KeyCode::BACK);
    input().queueKeyReleased(KeyCode::BACK);
    Director::getInstance()->mainLoop();
}

bool TourDriver::typeText(const std::string& utf8)
{
    ui::EditBox* box = ui::EditBox::getFocused();
    return box && box->insertText(utf8);
}

void TourDriver::step(double seconds)
{
    Director::getInstance()->step(seconds);
}

std::string TourDriver::screenshot(const std::string& stepName)
{
    // Counted before saving, so a failed screenshot uses up its number and later names do not
    // shift.
    ++m_count;
    char prefix[16];
    std::snprintf(prefix, sizeof prefix, "%02d-", m_count);
    const std::string path = (std::filesystem::path(m_directory) / (prefix + safeFileName(stepName) + ".png")).string();
    if (!sdl::saveScreenshot(path)) {
        ++m_failed;
        std::fprintf(stderr, "screenshot not written: %s\n", path.c_str());
        return std::string();
    }
    std::printf("%s\n", path.c_str());
    std::fflush(stdout);
    return path;
}

Scene* TourDriver::runningScene() const
{
    return Director::getInstance()->getRunningScene();
}

}  // namespace platform

/*
 * Sets up the process-wide director, backend, services, random source and clock for one test, and
 * takes them down again in the destructor. The touch, key and wheel methods only queue events; a
 * frame has to run before the scene sees them, which tap(), drag() and back() do themselves. The
 * finders walk the nodes below searchRoot() in drawing order. As all this state is global, two
 * harnesses must not be alive at the same time.
 */
#include "tests/support/Harness.h"

#include <cstdlib>
#include <random>

#include "platform/base/Clock.h"
#include "platform/base/RandomSource.h"
#include "platform/director/TransitionScene.h"
#include "platform/input/EventDispatcher.h"
#include "platform/render/TextureCache.h"
#include "platform/scene/SpriteFrameCache.h"
#include "platform/sdl/SdlBackend.h"
#include "platform/ui/EditBox.h"
#include "tests/support/TestServices.h"

namespace testsupport {

namespace {

platform::EventDispatcher& input()
{
    return *platform::Director::getInstance()->getEventDispatcher();
}

}  // namespace

Harness::Harness(const platform::Size& windowSize) : m_windowSize(windowSize), m_writableDir(m_scratch.path())
{
    platform::Director* director = platform::Director::getInstance();
    director->reset();
    director->setWinSize(windowSize);
    // One frame is 0.025 seconds of game time, so 40 frames make a second.
    director->setAnimationInterval(0.025);
    platform::sdl::installHeadlessBackend(windowSize);
    installTestServices(m_writableDir, resourceDir());
    std::srand(kRandomSeed);
    // The generator lives inside the lambda and keeps its state between calls. Together with
    // srand() above, this gives each harness the same random sequence from its start, whatever ran
    // before it.
    platform::RandomSource::setSource([generator = std::mt19937(kRandomSeed)]() mutable { return generator(); });
    // Game time is read at each call, so the clock follows the frames and not the machine. With
    // game time at 2 seconds it gives the start value plus 2,000,000 microseconds.
    platform::Clock::setSource(
        [] { return kClockStartMicros + platform::Director::getInstance()->getGameTimeMicros(); });
}

Harness::~Harness()
{
    // The order matters here: the director lets go first, while the app and the services still
    // exist, then the app is released, and the services go after the caches.
    platform::Director::getInstance()->reset();
    // Empty unless an app was booted; calling an empty std::function would throw, and from a
    // destructor that ends the process.
    if (m_releaseApp)
        m_releaseApp();
    // Covers whatever the app's release left behind in the director.
    platform::Director::getInstance()->reset();
    platform::SpriteFrameCache::getInstance()->removeSpriteFrames();
    platform::TextureCache::getInstance()->removeAllTextures();
    uninstallTestServices();
    platform::Clock::useSystem();
    platform::RandomSource::useSystem();
}

std::string Harness::resourceDir()
{
    return QUMFEN_RESOURCE_DIR;
}

void Harness::runScene(platform::Scene* scene)
{
    platform::Director* director = platform::Director::getInstance();
    // The first scene is started without running a frame, unlike a replacement below, so a test
    // that needs it drawn runs one itself.
    if (!director->getRunningScene()) {
        director->runWithScene(scene);
        return;
    }
    // Apply at once rather than in the next frame, so tests see the scene now.
    director->replaceScene(scene);
    frames(1);
}

void Harness::step(double seconds)
{
    platform::Director::getInstance()->step(seconds);
}

void Harness::frames(int count)
{
    for (int i = 0; i < count; ++i)
        platform::Director::getInstance()->mainLoop();
}

void Harness::tap(float xPercent, float yPercent)
{
    // The frame between down and up lets the scene handle the press before the release arrives.
    touchDownPercent(0, xPercent, yPercent);
    frames(1);
    touchUpPercent(0, xPercent, yPercent);
    frames(1);
}

void Harness::wheel(float xPercent, float yPercent, float notches, float sideways)
{
    // The vector holds the sideways move as x and the notches as y, the reverse of the parameter
    // order.
    input().queueWheel(percentToWindow(xPercent, yPercent), platform::Vec2(sideways, notches));
    frames(1);
}

void Harness::touchDown(int id, float x, float y)
{
    input().queueTouchBegan(id, platform::Vec2(x, y));
}

void Harness::touchMove(int id, float x, float y)
{
    input().queueTouchMoved(id, platform::Vec2(x, y));
}

void Harness::touchUp(int id, float x, float y)
{
    input().queueTouchEnded(id, platform::Vec2(x, y));
}

void Harness::touchCancel(int id, float x, float y)
{
    input().queueTouchCancelled(id, platform::Vec2(x, y));
}

void Harness::touchDownPercent(int id, float xPercent, float yPercent)
{
    const platform::Vec2 p = percentToWindow(xPercent, yPercent);
    touchDown(id, p.x, p.y);
}

void Harness::touchMovePercent(int id, float xPercent, float yPercent)
{
    const platform::Vec2 p = percentToWindow(xPercent, yPercent);
    touchMove(id, p.x, p.y);
}

void Harness::touchUpPercent(int id, float xPercent, float yPercent)
{
    const platform::Vec2 p = percentToWindow(xPercent, yPercent);
    touchUp(id, p.x, p.y);
}

void Harness::drag(float fromXPercent, float fromYPercent, float toXPercent, float toYPercent, int moves)
{
    touchDownPercent(0, fromXPercent, fromYPercent);
    frames(1);
    for (int i = 1; i <= moves; ++i) {
        // The fraction starts at 1 / moves and ends at exactly 1, so the last move reaches the end
        // point before the finger lifts. From 20 to 80 percent in 5 moves the stops are 32, 44,
        // 56, 68 and 80. With no moves the loop is skipped and nothing is divided by zero.
        const float f = static_cast<float>(i) / static_cast<float>(moves);
        touchMovePercent(0, fromXPercent + (toXPercent - fromXPercent) * f,
                         fromYPercent + (toYPercent - fromYPercent) * f);
        frames(1);
    }
    touchUpPercent(0, toXPercent, toYPercent);
    frames(1);
}

void Harness::back()
{
    // Press and release are queued together and so wait for the same frame.
    input().queueKeyPressed(platform::KeyCode::BACK);
    input().queueKeyReleased(platform::KeyCode::BACK);
    frames(1);
}

bool Harness::typeText(const std::string& utf8)
{
    platform::ui::EditBox* box = platform::ui::EditBox::getFocused();
    // Goes straight to the focused box without the event queue, which is why no frame is needed.
    // The result is also false when the box itself refuses the text.
    return box && box->insertText(utf8);
}

void Harness::pressKey(platform::KeyCode key, unsigned modifiers)
{
    input().queueKeyPressed(key, modifiers);
    input().queueKeyReleased(key, modifiers);
    frames(1);
}

void Harness::compose(const std::string& utf8)
{
    input().queueTextEditing(utf8);
    frames(1);
}

platform::Vec2 Harness::percentToWindow(float xPercent, float yPercent) const
{
    // In a 480 by 800 window, 50 and 25 percent give the point (240, 200), measured from the
    // bottom-left corner.
    return platform::Vec2(m_windowSize.width * xPercent / 100.f, m_windowSize.height * yPercent / 100.f);
}

platform::Scene* Harness::runningScene() const
{
    return platform::Director::getInstance()->getRunningScene();
}

platform::TransitionRecord Harness::lastTransition() const
{
    return platform::Director::getInstance()->getLastTransition();
}

platform::Node* Harness::searchRoot() const
{
    platform::Scene* running = runningScene();
    // During a transition the running scene is the transition itself, so its incoming scene is
    // searched instead. The cast gives null for an ordinary scene and also when nothing runs, and
    // the result is then the running scene or null.
    if (auto* transition = dynamic_cast<platform::TransitionScene*>(running))
        return transition->getInScene() ? transition->getInScene() : running;
    return running;
}

std::vector<platform::Node*> Harness::allNodes(platform::Node* root) const
{
    std::vector<platform::Node*> nodes;
    // A null root stands for the search root. Before the first scene that is null too, and the
    // list stays empty, so the finders report nothing found.
    if (!root)
        root = searchRoot();
    if (root)
        root->collectInDrawOrder(nodes);
    return nodes;
}

platform::Node* Harness::findByTag(int tag, platform::Node* root) const
{
    // The list is collected anew at each call. When several nodes share a tag, the one drawn
    // earliest wins.
    for (platform::Node* node : allNodes(root))
        if (node->getTag() == tag)
            return node;
    return nullptr;
}

platform::Node* Harness::findByName(const std::string& name, platform::Node* root) const
{
    for (platform::Node* node : allNodes(root))
        if (node->getName() == name)
            return node;
    return nullptr;
}

bool Harness::screenshot(const std::string& path) const
{
    // Saves what was last drawn, so run a frame first after changing anything that should show.
    return platform::sdl::saveScreenshot(path);
}

}  // namespace testsupport

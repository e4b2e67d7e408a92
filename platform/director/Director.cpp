/*
 * Runs the frame loop and owns the scene that is on screen. Requests made by game code are only
 * noted: replaceScene() and a finishing transition each park one retained scene, and
 * postToMainThread() fills a locked queue. mainLoop() then acts on them at fixed points of the
 * frame, so scenes are not swapped in the middle of a timer or input callback. A scene's reference
 * moves with its pointer from the parked slot to m_runningScene and is released when the scene is
 * left.
 */
#include "platform/director/Director.h"

#include <algorithm>
#include <cmath>

#include "platform/action/ActionManager.h"
#include "platform/base/FreedMemory.h"
#include "platform/director/Scheduler.h"
#include "platform/director/TransitionScene.h"
#include "platform/input/EventDispatcher.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Scene.h"

namespace platform {

namespace {

constexpr std::int64_t kDefaultFrameMicros = 25000;

}  // namespace

Director* Director::getInstance()
{
    // Never destroyed: nodes released while statics are torn down still reach it.
    static Director* director = new Director();
    return director;
}

Director::Director()
    : m_scheduler(std::make_unique<Scheduler>()),
      m_actionManager(std::make_unique<ActionManager>()),
      m_eventDispatcher(std::make_unique<EventDispatcher>())
{
}

Director::~Director() = default;

void Director::setWinSize(const Size& size)
{
    m_winSize = size;
}

void Director::setAnimationInterval(double seconds)
{
    // Rounded to whole microseconds, so 1/60 s is kept as 16667. The floor of 1 keeps time moving
    // and the division in step() away from zero.
    m_frameMicros = std::max<std::int64_t>(1, std::llround(seconds * 1e6));
}

double Director::getAnimationInterval() const
{
    return static_cast<double>(m_frameMicros) / 1e6;
}

void Director::runWithScene(Scene* scene)
{
    if (!scene)
        return;
    if (m_runningScene) {
        replaceScene(scene);
        return;
    }
    scene->retain();
    m_runningScene = scene;
    scene->onEnter();
    scene->onEnterTransitionDidFinish();
}

void Director::replaceScene(Scene* scene)
{
    if (!scene)
        return;
    // Retained before the older request is released, so asking twice for the same scene cannot
    // free it in between.
    scene->retain();
    // A newer request wins over one not yet applied (never entered, so just dropped).
    if (m_nextScene)
        m_nextScene->release();
    m_nextScene = scene;
}

void Director::stopAnimation()
{
    m_animating = false;
}

void Director::startAnimation()
{
    m_animating = true;
}

void Director::end()
{
    if (m_ended)
        return;
    // Hooks may add hooks; run the ones registered so far, in order.
    std::vector<std::function<void()>> hooks = m_endHooks;
    for (auto& hook : hooks)
        hook();
    // Set after the hooks, so hasEnded() is still false while they run. From then on a repeated
    // end() returns early and mainLoop() runs no more frames.
    m_ended = true;
}

void Director::addEndHook(std::function<void()> hook)
{
    if (hook)
        m_endHooks.push_back(std::move(hook));
}

void Director::mainLoop()
{
    if (!m_animating || m_ended) {
        // Autoreleased objects are still freed while stopped. Posted work and queued input stay
        // where they are until frames run again.
        AutoreleasePool::getInstance().clear();
        return;
    }
    ++m_totalFrames;
    // Summed as integers, so 40 frames of 25000 make exactly one second with no rounding drift.
    m_gameTimeMicros += m_frameMicros;
    const float dt = static_cast<float>(static_cast<double>(m_frameMicros) / 1e6);

    runMainThreadQueue();

    if (m_inputPump)
        m_inputPump();
    if (dynamic_cast<TransitionScene*>(m_runningScene))
        m_eventDispatcher->discardQueuedInput();
    else
        m_eventDispatcher->dispatchQueuedInput();

    m_actionManager->update(dt);
    m_scheduler->update(dt);
    // Comes after input, actions and timers, so a replaceScene() made in any of them is applied
    // and drawn in this same frame.
    applySceneReplacement();
    drawScene();
    AutoreleasePool::getInstance().clear();
}

void Director::step(double seconds)
{
    if (seconds <= 0.0)
        return;
    // With 25000 microsecond frames, 0.1 s gives 4 frames, and 0.01 s rounds to 0 and is raised to
    // 1.
    const auto frames = std::max<std::int64_t>(1, std::llround(seconds * 1e6 / static_cast<double>(m_frameMicros)));
    for (std::int64_t i = 0; i < frames; ++i)
        mainLoop();
}

void Director::postToMainThread(std::function<void()> work)
{
    if (!work)
        return;
    std::lock_guard<std::mutex> lock(m_queueMutex);
    m_incoming.push_back(std::move(work));
}

void Director::runMainThreadQueue()
{
    // Only what was posted before this frame: posts made while it runs wait.
    std::deque<std::function<void()>> work;
    {
        std::lock_guard<std::mutex> lock(m_queueMutex);
        // The lock covers only the swap. The work runs without it, so an item can call
        // postToMainThread() itself without a deadlock.
        work.swap(m_incoming);
    }
    for (auto& item : work)
        item();
}

void Director::setNextSceneFromTransition(Scene* scene)
{
    if (!scene)
        return;
    scene->retain();
    if (m_transitionDone)
        m_transitionDone->release();
    m_transitionDone = scene;
}

void Director::recordTransition(const std::string& kind, float duration)
{
    m_lastTransition = TransitionRecord{kind, duration};
}

void Director::completeFinishedTransition()
{
    if (!m_transitionDone)
        return;
    Scene* incoming = m_transitionDone;
    // The reference taken in setNextSceneFromTransition() passes to m_runningScene without another
    // retain. The switch is made before the transition exits, so code run by its onExit() already
    // sees the incoming scene as the running one.
    m_transitionDone = nullptr;
    Scene* transition = m_runningScene;
    m_runningScene = incoming;
    if (transition) {
        transition->onExit();
        transition->cleanup();
        transition->release();
        releaseMemoryOfLeftScene();
    }
    // No onEnter() here, because the incoming scene entered when the transition started.
    incoming->onEnterTransitionDidFinish();
}

void Director::releaseMemoryOfLeftScene()
{
    // The scene's nodes go with this frame's autorelease pool and the work its
    // exit posted (dropping the pictures only it showed) runs first next
    // frame; this runs after both.
    postToMainThread(releaseFreedMemory);
}

void Director::applySceneReplacement()
{
    // Done first, so that a waiting replacement finds the real scene as the outgoing one and not
    // the transition that has just ended.
    completeFinishedTransition();
    if (!m_nextScene)
        return;
    Scene* next = m_nextScene;
    // Cleared before any scene callback runs, so a replaceScene() made from onEnter() or onExit()
    // is kept for the next frame.
    m_nextScene = nullptr;
    // A replacement asked for during a transition completes that one first.
    if (auto* running = dynamic_cast<TransitionScene*>(m_runningScene)) {
        running->finish();
        completeFinishedTransition();
    }
    Scene* outgoing = m_runningScene;
    m_runningScene = next;
    if (auto* transition = dynamic_cast<TransitionScene*>(next)) {
        recordTransition(transition->getKind(), transition->getDuration());
        // The transition gets the outgoing scene before the Director drops its own reference. The
        // scene is not exited here, since it keeps running under the transition, which ends it
        // later.
        transition->start(outgoing);
        if (outgoing)
            outgoing->release();
        transition->onEnter();
        return;
    }
    recordTransition("none", 0.f);
    if (outgoing) {
        // In a direct replacement the old scene is fully exited and cleaned up before the new one
        // enters, so the two are not active together.
        outgoing->onExitTransitionDidStart();
        outgoing->onExit();
        outgoing->cleanup();
        outgoing->release();
        releaseMemoryOfLeftScene();
    }
    next->onEnter();
    next->onEnterTransitionDidFinish();
}

void Director::drawScene()
{
    if (!m_renderer)
        return;
    m_renderer->clear(Color4B::BLACK);
    if (m_runningScene)
        m_runningScene->visit(*m_renderer, AffineTransform::identity(), 255);
    m_renderer->present();
}

void Director::reset()
{
    // Each scene pointer is cleared before its scene is released, so destructor code cannot reach
    // a dying scene through the Director. The window size, renderer and input pump survive a
    // reset.
    Scene* next = m_nextScene;
    m_nextScene = nullptr;
    if (next)
        next->release();
    Scene* done = m_transitionDone;
    m_transitionDone = nullptr;
    if (done)
        done->release();
    Scene* running = m_runningScene;
    m_runningScene = nullptr;
    if (running) {
        if (running->isRunning())
            running->onExit();
        running->cleanup();
        running->release();
    }
    m_scheduler->unscheduleAll();
    m_actionManager->removeAllActions();
    m_eventDispatcher->removeAllEventListeners();
    m_eventDispatcher->discardQueuedInput();
    m_eventDispatcher->setEnabled(true);
    {
        std::lock_guard<std::mutex> lock(m_queueMutex);
        m_incoming.clear();
    }
    m_endHooks.clear();
    m_lastTransition = TransitionRecord{"none", 0.f};
    m_animating = true;
    m_ended = false;
    m_displayStats = false;
    m_totalFrames = 0;
    m_gameTimeMicros = 0;
    m_frameMicros = kDefaultFrameMicros;
    // Last, so objects autoreleased by the teardown above are freed as well.
    AutoreleasePool::getInstance().clear();
}

}  // namespace platform

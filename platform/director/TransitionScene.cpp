/*
 * Holds two scenes for a set time, then passes the incoming one to the Director. init() takes a
 * reference to the incoming scene, start() one to the outgoing, and onEnter() begins the updates
 * that add up time until finish() gives both up. visit() turns the elapsed time into progress for
 * the subclass's drawTransition(). m_finished separates a normal end from an early teardown, where
 * onExit() and cleanup() must handle both scenes.
 */
#include "platform/director/TransitionScene.h"

#include <algorithm>
#include <cmath>

#include "platform/action/Action.h"
#include "platform/director/Director.h"
#include "platform/render/Renderer.h"

namespace platform {

TransitionScene::~TransitionScene()
{
    if (m_inScene)
        m_inScene->release();
    if (m_outScene)
        m_outScene->release();
}

bool TransitionScene::init(float duration, Scene* scene)
{
    if (!scene || !Scene::init())
        return false;
    m_duration = std::max(duration, 0.f);
    scene->retain();
    m_inScene = scene;
    return true;
}

float TransitionScene::getProgress() const
{
    const std::int64_t total = FiniteTimeAction::toMicros(m_duration);
    // A zero duration counts as complete, which also avoids dividing by zero.
    if (total <= 0)
        return 1.f;
    return static_cast<float>(std::min(1.0, static_cast<double>(m_elapsedMicros) / static_cast<double>(total)));
}

void TransitionScene::start(Scene* outgoing)
{
    if (outgoing) {
        outgoing->retain();
        m_outScene = outgoing;
        outgoing->onExitTransitionDidStart();
    }
}

void TransitionScene::onEnter()
{
    Scene::onEnter();
    m_inScene->onEnter();
    scheduleUpdate();
}

void TransitionScene::update(float dt)
{
    // Time is summed in whole microseconds, so the rounding of a growing float total does not
    // build up.
    m_elapsedMicros += FiniteTimeAction::toMicros(dt);
    if (m_elapsedMicros >= FiniteTimeAction::toMicros(m_duration))
        finish();
}

void TransitionScene::finish()
{
    if (m_finished)
        return;
    // Set before the scenes' callbacks run, so a nested finish() returns at once and a later
    // onExit() leaves the incoming scene running.
    m_finished = true;
    unscheduleUpdate();
    if (m_outScene) {
        Scene* outgoing = m_outScene;
        m_outScene = nullptr;
        if (outgoing->isRunning())
            outgoing->onExit();
        outgoing->cleanup();
        outgoing->release();
    }
    Scene* incoming = m_inScene;
    m_inScene = nullptr;
    Director::getInstance()->setNextSceneFromTransition(incoming);
    // Released after the hand-over, so the scene stays alive throughout the Director's call.
    incoming->release();
}

void TransitionScene::onExit()
{
    Scene::onExit();
    // Torn down before it finished (Director reset): both scenes leave too.
    if (!m_finished) {
        if (m_outScene && m_outScene->isRunning())
            m_outScene->onExit();
        if (m_inScene && m_inScene->isRunning())
            m_inScene->onExit();
    }
}

void TransitionScene::cleanup()
{
    Scene::cleanup();
    if (!m_finished) {
        if (m_outScene)
            m_outScene->cleanup();
        if (m_inScene)
            m_inScene->cleanup();
    }
}

void TransitionScene::visit(Renderer& renderer, const AffineTransform&, std::uint8_t)
{
    drawTransition(renderer, getProgress());
}

void TransitionScene::drawTransition(Renderer& renderer, float)
{
    drawScene(renderer, m_inScene, AffineTransform::identity());
}

void TransitionScene::drawSlideIn(Renderer& renderer, float t, float startX) const
{
    drawScene(renderer, m_outScene, AffineTransform::identity());
    AffineTransform shift;
    shift.tx = startX * (1.f - t);
    drawScene(renderer, m_inScene, shift);
}

void TransitionScene::drawScene(Renderer& renderer, Scene* scene, const AffineTransform& transform)
{
    // Null when there was no outgoing scene, or once finish() has cleared the pointers.
    if (scene)
        scene->visit(renderer, transform, 255);
}

void TransitionScene::drawCurtain(Renderer& renderer, const Color4B& color)
{
    const Size win = windowSize();
    renderer.drawSolidRect(Rect(0.f, 0.f, win.width, win.height), AffineTransform::identity(), color);
}

Size TransitionScene::windowSize()
{
    return Director::getInstance()->getWinSize();
}

}  // namespace platform

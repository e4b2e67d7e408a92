#pragma once
// Delivers touches, keys and the wheel to listeners. Scene-graph listeners are visited
// front-most node first (reverse drawing order). Input is queued by the event
// pump or the test harness and delivered in the input phase of a frame; while
// a transition runs, nothing is delivered.

#include <string>
#include <vector>

#include "platform/base/Types.h"
#include "platform/input/EventListener.h"

namespace platform {

class Node;

class EventDispatcher {
public:
    // The listener is retained; it belongs to `node` and goes with it.
    void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
    void addEventListenerWithFixedPriority(EventListener* listener, int priority);
    void removeEventListener(EventListener* listener);
    void removeEventListenersForTarget(Node* node, bool recursive = false);
    void pauseEventListenersForTarget(Node* node, bool recursive = false);
    void resumeEventListenersForTarget(Node* node, bool recursive = false);
    void removeAllEventListeners();
    void setEnabled(bool enabled) { m_enabled = enabled; }
    bool isEnabled() const { return m_enabled; }

    // Queue raw input (window coordinates); delivered in the next input phase.
    void queueTouchBegan(int id, const Vec2& location);
    void queueTouchMoved(int id, const Vec2& location);
    void queueTouchEnded(int id, const Vec2& location);
    void queueTouchCancelled(int id, const Vec2& location);
    // `modifiers`: the KeyModifier bits held with the key.
    void queueKeyPressed(KeyCode key, unsigned modifiers = KEY_MODIFIER_NONE);
    void queueKeyReleased(KeyCode key, unsigned modifiers = KEY_MODIFIER_NONE);
    // The wheel turned by `notches` (see EventListenerWheel) with the pointer at `location`.
    void queueWheel(const Vec2& location, const Vec2& notches);
    // Finished text, and an input method's composition in progress (empty: none).
    void queueTextInput(const std::string& utf8);
    void queueTextEditing(const std::string& utf8);
    // Delivers the queued input now (the Director calls this once per frame).
    void dispatchQueuedInput();
    // Drops queued input without delivering it (while a transition runs).
    void discardQueuedInput();

    struct Impl;
    EventDispatcher();
    ~EventDispatcher();

private:
    bool m_enabled = true;
    Impl* m_impl;
};

}  // namespace platform

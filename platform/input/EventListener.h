#pragma once
// Touch, keyboard and wheel listeners. A listener registered with a node
// (scene-graph priority) belongs to it and is removed when the node is
// cleaned up; it is called whatever the node's visibility. Fixed-priority listeners are ordered
// by priority (lower first) and go before scene-graph ones for negative values.

#include <functional>
#include <string>
#include <vector>

#include "platform/base/Ref.h"
#include "platform/input/Touch.h"

namespace platform {

class Event;
class Node;

class EventListener : public Ref {
public:
    bool init() { return true; }
    void setEnabled(bool enabled) { m_enabled = enabled; }
    bool isEnabled() const { return m_enabled; }
    Node* getAssociatedNode() const { return m_node; }
    void setAssociatedNode(Node* node) { m_node = node; }
    int getFixedPriority() const { return m_fixedPriority; }
    void setFixedPriority(int priority) { m_fixedPriority = priority; }
    bool isRegistered() const { return m_registered; }
    void setRegistered(bool registered) { m_registered = registered; }
    // Paused with its node (while the node is off the running scene).
    bool isPaused() const { return m_paused; }
    void setPaused(bool paused) { m_paused = paused; }

protected:
    bool m_enabled = true;
    Node* m_node = nullptr;
    int m_fixedPriority = 0;
    bool m_registered = false;
    bool m_paused = false;
};

// One touch at a time: onTouchBegan returning true claims the touch; that
// listener alone then receives its moves, end and cancel. With swallow set, a
// claimed touch is hidden from listeners behind.
class EventListenerTouchOneByOne : public EventListener {
public:
    static EventListenerTouchOneByOne* create();
    void setSwallowTouches(bool swallow) { m_swallow = swallow; }
    bool isSwallowTouches() const { return m_swallow; }
    std::function<bool(Touch*, Event*)> onTouchBegan;
    std::function<void(Touch*, Event*)> onTouchMoved;
    std::function<void(Touch*, Event*)> onTouchEnded;
    std::function<void(Touch*, Event*)> onTouchCancelled;
    // Ids of the touches this listener claimed.
    std::vector<int> claimedTouches;

private:
    bool m_swallow = false;
};

// Every touch of each phase, with locations and previous locations.
class EventListenerTouchAllAtOnce : public EventListener {
public:
    static EventListenerTouchAllAtOnce* create();
    std::function<void(const std::vector<Touch*>&, Event*)> onTouchesBegan;
    std::function<void(const std::vector<Touch*>&, Event*)> onTouchesMoved;
    std::function<void(const std::vector<Touch*>&, Event*)> onTouchesEnded;
    std::function<void(const std::vector<Touch*>&, Event*)> onTouchesCancelled;
};

// Keys and text. A held key repeats its press; the event of a key is an
// EventKeyboard. Text comes finished (typed or committed by an input method)
// or as an input method's composition in progress (empty when it ends).
class EventListenerKeyboard : public EventListener {
public:
    static EventListenerKeyboard* create();
    std::function<void(KeyCode, Event*)> onKeyPressed;
    std::function<void(KeyCode, Event*)> onKeyReleased;
    std::function<void(const std::string& utf8, Event*)> onTextInput;
    std::function<void(const std::string& utf8, Event*)> onTextEditing;
};

// The mouse wheel, or a touchpad's two-finger move, at a window point
// (origin bottom-left). `notches` counts wheel notches: x to the right, y
// away from the user (up); a touchpad gives fractions. Listeners hear it
// front-most first; one that returns true has taken it, and none behind
// hears it.
class EventListenerWheel : public EventListener {
public:
    static EventListenerWheel* create();
    std::function<bool(const Vec2& location, const Vec2& notches, Event*)> onWheel;
};

class Event {
public:
    virtual ~Event() = default;
    void stopPropagation() { m_stopped = true; }
    bool isStopped() const { return m_stopped; }

private:
    bool m_stopped = false;
};

// A key's press or release, with the modifier keys held (KeyModifier bits).
class EventKeyboard : public Event {
public:
    explicit EventKeyboard(unsigned modifiers) : m_modifiers(modifiers) {}
    unsigned getModifiers() const { return m_modifiers; }

private:
    unsigned m_modifiers = KEY_MODIFIER_NONE;
};

}  // namespace platform

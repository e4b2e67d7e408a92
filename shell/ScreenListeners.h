#pragma once
// The listeners of a chooser or game screen: one single-touch listener and a
// keyboard listener whose back-key release runs `back`.

#include <functional>

namespace platform {
class Event;
class Node;
class Touch;
}  // namespace platform

using TouchBeganHandler = std::function<bool(platform::Touch*, platform::Event*)>;
using TouchHandler = std::function<void(platform::Touch*, platform::Event*)>;

// Registers both listeners on `owner`'s scene-graph priority; a phase whose
// handler is empty is ignored.
void listenToTouchesAndBack(platform::Node* owner, TouchBeganHandler began, TouchHandler ended,
                            std::function<void()> back, TouchHandler moved = {}, TouchHandler cancelled = {});

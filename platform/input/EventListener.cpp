/*
 * Builds the four concrete listeners through one shared helper; each starts enabled, unpaused and
 * tied to no node, with empty callbacks for the caller to set.
 */
#include "platform/input/EventListener.h"

namespace platform {

// Swallowing starts off, so a claimed touch still reaches listeners behind unless
// setSwallowTouches(true) is called.
EventListenerTouchOneByOne* EventListenerTouchOneByOne::create()
{
    return createWithInit<EventListenerTouchOneByOne>();
}

EventListenerTouchAllAtOnce* EventListenerTouchAllAtOnce::create()
{
    return createWithInit<EventListenerTouchAllAtOnce>();
}

EventListenerWheel* EventListenerWheel::create()
{
    return createWithInit<EventListenerWheel>();
}

EventListenerKeyboard* EventListenerKeyboard::create()
{
    return createWithInit<EventListenerKeyboard>();
}

}  // namespace platform

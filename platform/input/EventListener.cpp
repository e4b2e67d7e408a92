/*
 * Builds the concrete touch and keyboard listeners through createWithInit; no callback is set
 * here, so the caller assigns the ones it wants.
 */
#include "platform/input/EventListener.h"

namespace platform {

EventListenerTouchOneByOne* EventListenerTouchOneByOne::create()
{
    return createWithInit<EventListenerTouchOneByOne>();
}

EventListenerTouchAllAtOnce* EventListenerTouchAllAtOnce::create()
{
    return createWithInit<EventListenerTouchAllAtOnce>();
}

EventListenerKeyboard* EventListenerKeyboard::create()
{
    return createWithInit<EventListenerKeyboard>();
}

}  // namespace platform

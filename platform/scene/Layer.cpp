/*
 * Takes the window size once, in init(); later changes of it are not followed.
 */
#include "platform/scene/Layer.h"

#include "platform/director/Director.h"

namespace platform {

Layer* Layer::create()
{
    return createWithInit<Layer>();
}

bool Layer::init()
{
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

}  // namespace platform

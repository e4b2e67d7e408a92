/*
 * Sizes each new scene to the director's window size when init() runs.
 */
#include "platform/scene/Scene.h"

#include "platform/director/Director.h"

namespace platform {

Scene* Scene::create()
{
    return createWithInit<Scene>();
}

bool Scene::init()
{
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

}  // namespace platform

#include "shell/SenceScene.h"

#include "platform/scene/Layer.h"
#include "platform/scene/Scene.h"

platform::Scene* SenceScene::holding(platform::Layer* layer)
{
    if (!layer) {
        return nullptr;
    }
    platform::Scene* scene = platform::Scene::create();
    scene->addChild(layer);
    return scene;
}

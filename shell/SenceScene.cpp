#include "shell/SenceScene.h"

#include "platform/director/Director.h"
#include "platform/render/TextureCache.h"
#include "platform/scene/Layer.h"
#include "platform/scene/Scene.h"

namespace {

class ScreenScene : public platform::Scene {
public:
    void onExit() override
    {
        platform::Scene::onExit();
        // The director lets go of the scene after this, and its nodes go with
        // the frame's autorelease pool; by the next frame the pictures only
        // this screen showed are held by the cache alone, while those the
        // next screen shows are held by its nodes.
        platform::Director::getInstance()->postToMainThread(
            [] { platform::TextureCache::getInstance()->removeUnusedScreenTextures(); });
    }
};

}  // namespace

platform::Scene* SenceScene::holding(platform::Layer* layer)
{
    if (!layer) {
        return nullptr;
    }
    platform::Scene* scene = platform::createWithInit<ScreenScene>();
    if (!scene) {
        return nullptr;
    }
    scene->addChild(layer);
    return scene;
}

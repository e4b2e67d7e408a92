/*
 * Runs one screen after another through the harness and asks the texture cache, by picture name,
 * what is still there after each change. The first change swaps the screens directly and the
 * second goes through a fade, so a screen is ended in both ways. The steps build on one another
 * and on one cache: a picture survives a change because it is marked shared or because the
 * incoming screen shows it too.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/render/TextureCache.h"
#include "platform/scene/Layer.h"
#include "platform/scene/Sprite.h"
#include "shell/SceneChange.h"
#include "shell/SenceScene.h"
#include "tests/support/Harness.h"

namespace shelltest {
namespace {

// A screen showing the named pictures, loaded through the texture cache.
platform::Scene* screenShowing(const std::vector<std::string>& pictures)
{
    platform::Layer* layer = platform::Layer::create();
    for (const std::string& picture : pictures)
        layer->addChild(platform::Sprite::create(picture));
    return SenceScene::holding(layer);
}

class SenceSceneTest : public ::testing::Test {
protected:
    bool cached(const std::string& key) const { return cache->getTextureForKey(key) != nullptr; }

    testsupport::Harness harness;
    platform::TextureCache* cache = platform::TextureCache::getInstance();
};

TEST_F(SenceSceneTest, ADoneScreenLeavesInTheCacheOnlyWhatIsSharedOrShownByTheNext)
{
    cache->keepShared("menubg.png");
    harness.runScene(screenShowing({"gatebg.png", "menubg.png", "btn_next.png"}));
    ASSERT_TRUE(cached("gatebg.png"));
    ASSERT_TRUE(cached("menubg.png"));

    harness.runScene(screenShowing({"btn_next.png"}));
    harness.frames(2);
    EXPECT_FALSE(cached("gatebg.png")) << "loaded for the first screen only";
    EXPECT_TRUE(cached("menubg.png")) << "shared";
    EXPECT_TRUE(cached("btn_next.png")) << "shown by the next screen";

    // Through a transition the leaving screen is done when the transition is.
    changeScene(screenShowing({}), SceneChangeKind::Fade, 0.5f);
    // These frames have to end before the 0.5 second fade does, so that the leaving screen is
    // still held; the full second stepped afterwards outlasts the fade.
    harness.frames(4);
    EXPECT_TRUE(cached("btn_next.png")) << "still shown while the transition runs";
    harness.step(1.0);
    EXPECT_FALSE(cached("btn_next.png"));
    EXPECT_TRUE(cached("menubg.png"));
}

}  // namespace
}  // namespace shelltest

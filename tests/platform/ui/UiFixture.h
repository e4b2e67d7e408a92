#pragma once
// A running scene in a 480 x 800 window, touches fed through the event
// dispatcher one frame at a time and pictures made in memory under cache keys.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/director/Director.h"
#include "platform/input/EventDispatcher.h"
#include "platform/render/TextureCache.h"
#include "platform/scene/Scene.h"
#include "tests/support/RecordingRenderer.h"

// Rectangles equal up to float rounding.
inline void expectNearRect(const platform::Rect& actual, const platform::Rect& expected)
{
    EXPECT_NEAR(actual.origin.x, expected.origin.x, 1e-3f);
    EXPECT_NEAR(actual.origin.y, expected.origin.y, 1e-3f);
    EXPECT_NEAR(actual.size.width, expected.size.width, 1e-3f);
    EXPECT_NEAR(actual.size.height, expected.size.height, 1e-3f);
}

using testsupport::RecordingRenderer;

class UiFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        director()->reset();
        director()->setWinSize({480.f, 800.f});
        scene = platform::Scene::create();
        director()->runWithScene(scene);
    }
    void TearDown() override
    {
        director()->setRenderer(nullptr);
        director()->reset();
        platform::AutoreleasePool::getInstance().clear();
        platform::TextureCache::getInstance()->removeAllTextures();
    }

    static platform::Director* director() { return platform::Director::getInstance(); }
    static platform::EventDispatcher* input() { return director()->getEventDispatcher(); }
    static void frame() { director()->step(0.025); }

    static void down(platform::Vec2 at, int id = 1)
    {
        input()->queueTouchBegan(id, at);
        frame();
    }
    static void move(platform::Vec2 at, int id = 1)
    {
        input()->queueTouchMoved(id, at);
        frame();
    }
    static void up(platform::Vec2 at, int id = 1)
    {
        input()->queueTouchEnded(id, at);
        frame();
    }
    static void tap(platform::Vec2 at)
    {
        down(at);
        up(at);
    }
    // Presses at `from`, moves there in `steps` equal moves, releases at `to`.
    static void drag(platform::Vec2 from, platform::Vec2 to, int steps = 5)
    {
        down(from);
        for (int i = 1; i <= steps; ++i)
            move(from + (to - from) * (float(i) / float(steps)));
        up(to);
    }

    // A plain picture of the given size under `key` in the texture cache.
    static std::string picture(const std::string& key, int width, int height)
    {
        platform::Image image;
        image.width = width;
        image.height = height;
        image.rgba.assign(std::size_t(width) * std::size_t(height) * 4, 200);
        platform::TextureCache::getInstance()->addImage(std::move(image), key);
        return key;
    }

    platform::Scene* scene = nullptr;
};

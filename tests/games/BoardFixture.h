#pragma once
// What the board tests share: a harness at the parameter's window size (480 x
// 800 or an odd ratio), a running scene with the layer the board draws into,
// and the board itself, taken down board first.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/scene/Layer.h"
#include "platform/scene/Scene.h"
#include "tests/support/Harness.h"
#include "tests/support/TestServices.h"

namespace testsupport {

template <class Board>
class BoardFixture : public ::testing::TestWithParam<platform::Size> {
protected:
    void SetUp() override
    {
        harness = std::make_unique<Harness>(GetParam());
        sx = GetParam().width / 480.f;
        sy = GetParam().height / 800.f;
    }
    void TearDown() override
    {
        board.reset();
        harness.reset();
    }
    // Runs a fresh scene with an empty layer and makes the board on it.
    void placeBoard()
    {
        platform::Scene* scene = platform::Scene::create();
        layer = platform::Layer::create();
        scene->addChild(layer);
        harness->runScene(scene);
        board = std::make_unique<Board>(layer, GetParam());
    }
    int played(const std::string& sound) const { return timesPlayed(sound); }

    std::unique_ptr<Harness> harness;
    std::unique_ptr<Board> board;
    platform::Layer* layer = nullptr;
    float sx = 1, sy = 1;
};

}  // namespace testsupport

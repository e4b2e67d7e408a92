// The maze-escape view at the top of every maze: the last corridors and the
// exit show below the top bar and the back control, and the window above
// the maze is covered by the game's ground, at the design size and at an
// odd-ratio window; enemies start on their corridors' floor.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <tuple>
#include <utility>

#include "games/game11/Game11Hero.h"
#include "games/game11/GameSence11.h"
#include "platform/render/Texture.h"
#include "platform/scene/Sprite.h"
#include "platform/tilemap/TileLayer.h"
#include "platform/tilemap/TileMap.h"
#include "tests/games/ScreenPixels.h"
#include "tests/support/GamesFixture.h"

namespace {

using platform::Rect;
using testsupport::windowRect;

class Game11ViewTest : public testsupport::GamesFixture,
                       public ::testing::WithParamInterface<std::tuple<platform::Size, int>> {
protected:
    void SetUp() override { fresh(std::get<0>(GetParam())); }
    int levelId() const { return std::get<1>(GetParam()); }

    platform::Sprite* hudPicture(GameSence11* scene, const std::string& name)
    {
        for (platform::Sprite* sprite : app().findNodes<platform::Sprite>(scene))
            if (sprite->getTexture() && sprite->getTexture()->getCacheKey().find(name) != std::string::npos)
                return sprite;
        return nullptr;
    }
};

TEST_P(Game11ViewTest, AtTheTopTheExitAndTheLastRowsClearTheHud)
{
    ASSERT_TRUE(level(11, levelId()));
    GameSence11* scene = layer<GameSence11>();
    Game11Board* board = scene->board();
    const platform::Size window = std::get<0>(GetParam());
    // The hero lifted to the field's top: the view follows it as far as it goes.
    b2Body* body = board->hero()->body;
    body->SetTransform(b2Vec2(body->GetPosition().x, 5.f * window.height / Game11Board::kPixelsPerMetre), 0.f);
    app().step(0.1);
    EXPECT_LE(board->viewOffset(), -4.f * window.height);

    platform::Sprite* bar = hudPicture(scene, "game_top.png");
    platform::Sprite* back = hudPicture(scene, "btn_fallback.png");
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(back, nullptr);
    const Rect barRect = windowRect(bar), backRect = windowRect(back);
    ASSERT_FALSE(board->exits().empty());
    for (platform::Sprite* exit : board->exits()) {
        const Rect exitRect = windowRect(exit);
        EXPECT_FALSE(testsupport::overlap(exitRect, barRect));
        EXPECT_FALSE(testsupport::overlap(exitRect, backRect));
        EXPECT_GE(exitRect.getMinY(), 0.f);
    }
    const float fieldTop = windowRect(board->map()).getMaxY();
    EXPECT_LE(fieldTop, barRect.getMinY() + 0.5f);
    EXPECT_LE(fieldTop, backRect.getMinY() + 0.5f);

    if (levelId() == 1) {
        platform::Vec2 bare;
        EXPECT_FALSE(testsupport::shootScreen(app()).hasBareSquare(12, bare))
            << "nothing drawn around (" << bare.x << ", " << bare.y << ")";
    }
}

// Where an enemy starts, the floor shows its corridor's tint: the cell's
// floor tile is one of its neighbours', so no odd square stays behind when
// the enemy walks away.
TEST_P(Game11ViewTest, EnemyStartCellsShowTheirCorridorsFloor)
{
    ASSERT_TRUE(level(11, levelId()));
    platform::TileMap* map = layer<GameSence11>()->board()->map();
    ASSERT_NE(map, nullptr);
    platform::TileLayer* backs = map->getLayer("backs");
    ASSERT_NE(backs, nullptr);
    const platform::Size tile = map->getTileSize();
    const int rows = int(backs->getLayerSize().height);
    const auto& enemies = map->getObjectGroup("enemys")->getObjects();
    ASSERT_FALSE(enemies.empty());
    for (const platform::ValueMap& enemy : enemies) {
        // Objects are placed by their bottom-left corner, y up.
        const int column = int(enemy.at("x").asFloat() / tile.width);
        const int row = rows - 1 - int(enemy.at("y").asFloat() / tile.height);
        SCOPED_TRACE(testing::Message() << "enemy at column " << column << ", row " << row);
        const std::uint32_t own = backs->getTileGIDAt(platform::Vec2(float(column), float(row)));
        EXPECT_NE(own, 0u);
        bool matches = false;
        for (const auto& [dc, dr] : {std::pair{-1, 0}, std::pair{1, 0}, std::pair{0, -1}, std::pair{0, 1}})
            matches = matches || backs->getTileGIDAt(platform::Vec2(float(column + dc), float(row + dr))) == own;
        EXPECT_TRUE(matches) << "floor tile " << own << " differs from every neighbour's";
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, Game11ViewTest,
                         ::testing::Combine(::testing::Values(platform::Size(480.f, 800.f),
                                                              platform::Size(600.f, 900.f)),
                                            ::testing::Range(1, 9)),
                         [](const auto& info) {
                             return std::to_string(int(std::get<0>(info.param).width)) + "x" +
                                    std::to_string(int(std::get<0>(info.param).height)) + "_level" +
                                    std::to_string(std::get<1>(info.param));
                         });

}  // namespace

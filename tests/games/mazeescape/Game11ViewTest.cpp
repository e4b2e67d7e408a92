// The maze-escape view at the top of every maze: the last corridors and the
// exit show below the top bar and the back control, and the window above
// the maze is covered by the game's ground, at the design size and at an
// odd-ratio window; enemies start on their corridors' floor.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "games/mazeescape/Game11Enemy.h"
#include "games/mazeescape/Game11Hero.h"
#include "games/mazeescape/GameSence11.h"
#include "platform/render/Texture.h"
#include "platform/scene/Sprite.h"
#include "platform/tilemap/TileLayer.h"
#include "platform/tilemap/TileMap.h"
#include "tests/support/ScreenPixels.h"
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

// The median colour, channel by channel, of the shot inside `box` less
// `inset` pixels on each side.
platform::Color4B medianColour(const testsupport::ScreenPixels& shot, const Rect& box, int inset)
{
    std::vector<int> channels[3];
    for (int y = int(box.getMinY()) + inset; y < int(box.getMaxY()) - inset; ++y)
        for (int x = int(box.getMinX()) + inset; x < int(box.getMaxX()) - inset; ++x) {
            const platform::Color4B c = shot.at(x, y);
            channels[0].push_back(c.r);
            channels[1].push_back(c.g);
            channels[2].push_back(c.b);
        }
    std::uint8_t median[3] = {};
    for (int i = 0; i < 3; ++i) {
        std::vector<int>& v = channels[i];
        if (v.empty())
            return platform::Color4B{0, 0, 0, 0};
        std::nth_element(v.begin(), v.begin() + std::ptrdiff_t(v.size() / 2), v.end());
        median[i] = std::uint8_t(v[v.size() / 2]);
    }
    return platform::Color4B{median[0], median[1], median[2], 255};
}

// Where an enemy starts, the floor shows its corridor's tint: with the
// enemies and the hero hidden, the cell looks like one of its floor
// neighbours, so no odd square stays behind when the enemy walks away.
TEST_P(Game11ViewTest, EnemyStartCellsShowTheirCorridorsFloor)
{
    ASSERT_TRUE(level(11, levelId()));
    GameSence11* scene = layer<GameSence11>();
    Game11Board* board = scene->board();
    platform::TileMap* map = board->map();
    ASSERT_NE(map, nullptr);
    platform::TileLayer* backs = map->getLayer("backs");
    ASSERT_NE(backs, nullptr);
    const platform::Size tile = map->getTileSize();
    const int rows = int(backs->getLayerSize().height);
    const auto& objects = map->getObjectGroup("enemys")->getObjects();
    ASSERT_FALSE(objects.empty());
    // Objects are placed by their bottom-left corner, y up.
    std::vector<std::pair<int, int>> starts;
    for (const platform::ValueMap& enemy : objects)
        starts.emplace_back(int(enemy.at("x").asFloat() / tile.width),
                            rows - 1 - int(enemy.at("y").asFloat() / tile.height));
    platform::Sprite* bar = hudPicture(scene, "game_top.png");
    platform::Sprite* back = hudPicture(scene, "btn_fallback.png");
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(back, nullptr);
    int seen = 0;
    for (const auto& [column, row] : starts) {
        SCOPED_TRACE(testing::Message() << "enemy at column " << column << ", row " << row);
        platform::Sprite* floor = backs->getTileAt(platform::Vec2(float(column), float(row)));
        ASSERT_NE(floor, nullptr);
        // The hero taken to the cell's height, so that the view shows it.
        const platform::Vec2 place =
            scene->convertToNodeSpace(floor->getParent()->convertToWorldSpace(floor->getPosition()));
        b2Body* body = board->hero()->body;
        body->SetTransform(b2Vec2(body->GetPosition().x, place.y / Game11Board::kPixelsPerMetre), 0.f);
        app().step(0.05);
        board->hero()->setVisible(false);
        for (Game11Enemy* enemy : board->enemies())
            enemy->setVisible(false);
        const Rect cell = windowRect(floor);
        if (cell.getMinY() < 0.f || cell.getMaxY() > windowRect(bar).getMinY() ||
            testsupport::overlap(cell, windowRect(back)))
            continue;
        ++seen;
        const testsupport::ScreenPixels shot = testsupport::shootScreen(app());
        const platform::Color4B own = medianColour(shot, cell, 5);
        bool matches = false;
        for (const auto& [dc, dr] : {std::pair{-1, 0}, std::pair{1, 0}, std::pair{0, -1}, std::pair{0, 1}}) {
            const platform::Vec2 at(float(column + dc), float(row + dr));
            platform::Sprite* next = backs->getTileAt(at);
            if (!next || std::find(starts.begin(), starts.end(), std::pair{column + dc, row + dr}) != starts.end())
                continue;
            const platform::Color4B c = medianColour(shot, windowRect(next), 5);
            matches = matches || std::abs(c.r - own.r) + std::abs(c.g - own.g) + std::abs(c.b - own.b) < 12;
        }
        EXPECT_TRUE(matches) << "the cell's floor is unlike every neighbour's";
    }
    EXPECT_GT(seen, 0) << "no enemy's start came into view";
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

#pragma once
// The play of the maze-escape game inside its scene's layer: a zero-gravity
// world over a map five windows tall (walls, hero, exits, turn tiles,
// floors, enemies), the four hold buttons steering the hero, the enemies'
// walking rules, death and escape, and the view following the hero.
// Positions are layer pixels (40 per metre); touches come in window pixels.

#include <memory>
#include <vector>

#include <box2d/box2d.h>

#include "platform/base/Types.h"

namespace platform {
class Node;
class Sprite;
class TileMap;
}  // namespace platform

class Game11Enemy;
class Game11Hero;

class Game11Board : public b2ContactListener {
public:
    static constexpr float kPixelsPerMetre = 40.f;
    static constexpr int kWallGroup = 1, kHeroGroup = 3, kTurnGroup = 4, kExitGroup = 5, kEnemyGroup = -2;

    // The board adds the hold buttons and, on load, the level to `layer`, which outlives it.
    Game11Board(platform::Node* layer, const platform::Size& window);
    ~Game11Board() override;

    // Builds the world from the map (added to the layer); false, adding
    // nothing, when the map is null, lacks a layer or the enemy group, or has
    // no hero or no exit tile.
    bool load(platform::TileMap* map);
    // A node the view must not move (the frame's top bar, labels, back control):
    // its y is put back on screen after every scroll.
    void keepOnScreen(platform::Node* node);
    void update4Physics();
    // Window pixels under the window's top that the view keeps clear of the
    // field's top row (the top bar and the back control stand there); 0 by default.
    void setTopRoom(float pixels) { m_topRoom = pixels; }
    void setSceneScrollPosition(const platform::Vec2& heroPosition);
    void touchBegan(const platform::Vec2& windowPoint);
    void touchEnded(const platform::Vec2& windowPoint);
    // The window point in the layer (the view offset taken off its y).
    platform::Vec2 toLayer(const platform::Vec2& windowPoint) const;

    void BeginContact(b2Contact* contact) override;

    bool running = false;
    bool over = false;

    b2World& world() { return *m_world; }
    Game11Hero* hero() const { return m_hero; }
    platform::TileMap* map() const { return m_map; }
    const std::vector<platform::Sprite*>& exits() const { return m_exits; }
    const std::vector<Game11Enemy*>& enemies() const { return m_enemies; }
    float viewOffset() const { return m_viewOffset; }
    // The hold button of a direction (1 left, 2 right, 3 up, 4 down).
    platform::Sprite* holdButton(int direction) const;

private:
    struct Fixed {
        platform::Node* node;
        float y;
    };

    void initPhysics();
    void addRoad(float x, float y, float w, float h);
    void addHero(float x, float y, float w, float h);
    void addExit(float x, float y);
    void addTurn(int tileNumber, float x, float y, float w, float h);
    void addEnemy(float x, float y, int kind, int direction);
    b2Body* addTileBody(const platform::Vec2& centre, float w, float h, int group, bool sensor, platform::Node* node);
    void die();
    void runAnimOnce(const char* prefix, int count, float x, float y, float scale, float delay);
    void scaleOnce(platform::Sprite* button);
    b2Vec2 toWorld(const platform::Vec2& point) const;

    platform::Node* m_layer;
    platform::Size m_window;
    float m_sx;
    float m_sy;
    std::unique_ptr<b2World> m_world;
    platform::TileMap* m_map = nullptr;
    Game11Hero* m_hero = nullptr;
    std::vector<Game11Enemy*> m_enemies;
    std::vector<platform::Sprite*> m_exits;
    platform::Sprite* m_buttons[4] = {};
    std::vector<Fixed> m_fixed;
    float m_viewOffset = 0.f;
    float m_topRoom = 0.f;
    unsigned m_step = 0;
};

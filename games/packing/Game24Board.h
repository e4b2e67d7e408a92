#pragma once
// The play of the shape-packing game inside its scene's layer: the world
// with its boundary edges, the level map's bases, queued shapes and target
// line, the spawn point with the five-shape preview and the turn control, the
// drag, the boundary rule and the countdown with its verdict. Positions are
// window pixels in the layer; the world has 40 pixels per metre.

#include <map>
#include <memory>

#include <box2d/box2d.h>

#include "games/PlayState.h"
#include "games/physics/PhysicsBridge.h"
#include "platform/base/Types.h"

namespace platform {
class Node;
class Sprite;
class TileMap;
}  // namespace platform

class Game24Hero;

class Game24Board : public b2ContactListener {
public:
    static constexpr float kPixelsPerMetre = 40.f;
    // The play states under the names the board uses.
    using enum PlayState;

    // The board adds its sprites to `layer`, which outlives it.
    Game24Board(platform::Node* layer, const platform::Size& window);
    ~Game24Board() override;

    // Builds the world and loads the map's bases, shapes and target line
    // (the map is added to the layer); false, adding nothing, when the map is
    // null or lacks one of the three layers.
    bool load(platform::TileMap* map);
    // The next queued shape to the spawn point, or the countdown when none is left.
    void showNext();
    // One physics tick of 0.025 s; nothing before running or once over.
    void update4Physics();
    // Touches in window pixels (origin bottom left).
    void touchBegan(const platform::Vec2& point);
    void touchMoved(const platform::Vec2& point);
    void touchEnded(const platform::Vec2& point);
    // Whether a shape's bounding box meets the target line's; false with no line.
    bool isHeroContactTarget() const;

    void BeginContact(b2Contact* contact) override;

    // The frame's flags and state as the play sees them.
    bool running = false;
    bool over = false;
    PlayState gameState = kPlaying;

    b2World& world() { return *m_world; }
    const std::map<int, Game24Hero*>& queue() const { return m_queue; }
    int currentIndex() const { return m_currentIndex; }
    Game24Hero* currentShape() const { return m_current; }
    bool isHolding() const { return m_drag.isHolding(); }
    platform::Sprite* targetLine() const { return m_target; }
    platform::Sprite* countdown() const { return m_countdown; }
    platform::Sprite* turnControl() const { return m_turn; }
    platform::Sprite* previewSlot(int slot) const;
    // Where a shape waits its turn.
    platform::Vec2 spawnPoint() const;

private:
    void initPhysics();
    void addRoad(float x, float y, float w, float h);
    void addHero(int shapeNumber, float x, float y);
    void addTarget(float y);
    void updatePerpMap();
    void runDjs();
    void runDjsCallback();
    b2Vec2 toWorld(const platform::Vec2& point) const;

    platform::Node* m_layer;
    platform::Size m_window;
    float m_sx;
    float m_sy;
    std::unique_ptr<b2World> m_world;
    std::map<int, Game24Hero*> m_queue;
    int m_shapeCount = 0;
    int m_currentIndex = 0;
    Game24Hero* m_current = nullptr;
    games::physics::ShapeDrag m_drag;
    std::map<int, platform::Sprite*> m_preview;
    platform::Sprite* m_turn = nullptr;
    platform::Sprite* m_countdown = nullptr;
    platform::Sprite* m_target = nullptr;
};

#pragma once
// The play of the shape-stacking game inside its scene's layer: the world
// with its boundary edges and floor, a level's bases and queued pieces, the
// spawn point, the drag, the floor rule and the final countdown. Positions
// are window pixels; the world has 45 pixels per metre.

#include <map>
#include <memory>

#include <box2d/box2d.h>

#include "games/PlayState.h"
#include "games/physics/PhysicsBridge.h"
#include "platform/base/Types.h"

namespace platform {
class Node;
class Sprite;
}  // namespace platform

class Game13Board : public b2ContactListener {
public:
    static constexpr float kPixelsPerMetre = 45.f;
    // The play states under the names the board uses.
    using enum PlayState;
    static constexpr int kPieceRole = 1, kBaseRole = 2;
    static constexpr int kLevels = 24;

    // The board adds its sprites to `layer`, which outlives it; the world,
    // its edges and the floor exist from here on.
    Game13Board(platform::Node* layer, const platform::Size& window);
    ~Game13Board() override;

    // Builds a level's bases and pieces and brings the first piece; false,
    // building nothing, for a level outside 1 to 24.
    bool initGateInfo(int level);
    void showNext();
    // One physics tick: the world advances 0.03 s; nothing before running or once over.
    void update4Physics();
    void touchBegan(const platform::Vec2& point);
    void touchMoved(const platform::Vec2& point);
    void touchEnded(const platform::Vec2& point);

    void BeginContact(b2Contact* contact) override;

    bool running = false;
    bool over = false;
    PlayState gameState = kPlaying;
    // The frame's clock counts down only while this is set.
    bool clockRunning = true;

    b2World& world() { return *m_world; }
    b2Body* floorBody() const { return m_floor; }
    const std::map<int, b2Body*>& queue() const { return m_queue; }
    int pieceState(int position) const;
    int currentIndex() const { return m_currentIndex; }
    bool isHolding() const { return m_drag.isHolding(); }
    b2Body* heldBody() const { return m_drag.heldBody(); }
    platform::Sprite* countdown() const { return m_countdown; }
    platform::Vec2 spawnPoint() const;

private:
    void initPhysics();
    void addFloorBody();
    void addStaticBody(int shapeNumber, const platform::Vec2& position, int role);
    void runGameWinDjs();
    void runGameWinDjsCallback();
    b2Vec2 toWorld(const platform::Vec2& point) const;
    b2Vec2 fingerTarget(const platform::Vec2& point) const;

    platform::Node* m_layer;
    platform::Size m_window;
    float m_sx;
    float m_sy;
    std::unique_ptr<b2World> m_world;
    b2Body* m_floor = nullptr;
    int m_queuedCount = 0;
    std::map<int, b2Body*> m_queue;
    std::map<int, int> m_pieceStates;
    int m_currentIndex = 0;
    games::physics::ShapeDrag m_drag;
    platform::Sprite* m_countdown = nullptr;
};

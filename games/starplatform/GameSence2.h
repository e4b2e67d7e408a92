#pragma once
// The star platform game: a hero box pushed by four impulse buttons over
// roads built from the level's tile map, past hazard roads and standing
// enemies, eating stars, until it reaches the spinning home. The layer moves
// to follow the hero inside the 2000 x 2000 design-px world; the fixed nodes
// (HUD, bottom bar, buttons) are put back on the screen after every move.

#include <box2d/box2d.h>

#include <memory>
#include <vector>

#include "platform/base/Types.h"
#include "games/GameSceneFrame.h"

namespace platform {
class Event;
class Node;
class Scene;
class Sprite;
class Touch;
}  // namespace platform

class Game2Hero;

class GameSence2 : public GameSceneFrame, public b2ContactListener {
public:
    static constexpr float kPixelsPerMetre = 25.f;
    static constexpr float kTickSeconds = 0.03f;
    static constexpr float kCellPx = 25.f;
    // Collision groups: what touched what in the contact rules.
    static constexpr int kGroupRoad = 1;
    static constexpr int kGroupEnemy = 2;
    static constexpr int kGroupHero = 3;
    static constexpr int kGroupStar = 4;
    static constexpr int kGroupHazard = 5;

    // The level being played (1 to 15); outlives the screen.
    static int id;

    // Stores `id` and returns a new scene holding a new game layer; null when
    // the creation step fails.
    static platform::Scene* createScene(int id);
    static GameSence2* create();
    GameSence2();
    ~GameSence2() override;

    // The world: gravity (0, -10 sy), sleeping allowed, continuous physics,
    // this scene as its contact listener.
    void initPhysics();
    // Reads the level map's five layers and builds every object in it (the
    // first hero and home cell only); false when the map or its "roads" layer
    // cannot be read or the level has no hero or no home.
    virtual bool loadTmxObjs();
    // Builders at a cell's lower-left corner (x, y) in design px.
    void addRoad(int tile, float x, float y, float w, float h);
    void addHero(float x, float y, float w, float h);
    void addStar(float x, float y, float w, float h);
    void addEnemy(int tile, float x, float y);
    void addHome(float x, float y);

    // The 0.03 s physics tick: step, sprite sync, camera, home check, and the
    // stars eaten in the step removed and counted.
    void update4Physics(float dt);
    // Centres the view on `p` (layer coordinates) within the world extent.
    void setSceneScrollPosition(const platform::Vec2& p);
    // The press pulse of a direction button.
    void scaleOnce(platform::Node* button);
    // Hazard roads and enemies kill the hero, stars are eaten.
    void BeginContact(b2Contact* contact) override;
    // A one-shot frame effect at (x, y) in layer coordinates, at z 2.
    void runAnimOnce(const char* name, int count, float x, float y, float scale, float delay);
    // The way home: fly in, shrink and spin; then the puff; then the win.
    void runGoHomeAnim();
    void runGoHomeAnimCallBack(platform::Node* hero);
    void runGoHomeAnimCallBack2(platform::Node* puff);

    // What the frame and the tests read.
    Game2Hero* heroObject() const { return hero; }
    b2World* physicsWorld() const { return world.get(); }
    platform::Sprite* homeSprite() const { return home; }
    platform::Vec2 scrollOffset() const { return scroll; }
    platform::Sprite* directionButton(int index) const { return buttons[index]; }
    bool homeReached = false;

protected:
    bool createPlay() override;
    // The game state lives in the hero.
    PlayState playState() const override;
    void setPlayState(PlayState state) override;
    // The clock stands still while the hero goes home.
    bool clockCounts() const override { return !homeReached; }
    platform::Vec2 viewOffset() const override { return scroll; }
    bool onPlayTouchBegan(platform::Touch* touch, platform::Event* event) override;

private:
    // Remembers where a node that stays on the screen was placed.
    void fixNode(platform::Node* node);
    void addScreenElements();
    // The sprite of the level's objects: centred at design (cx, cy), scaled
    // (scale x sx, scale x sy), smooth, at z.
    platform::Sprite* addLevelSprite(const char* picture, float cx, float cy, float scaleX, float scaleY, int z);
    b2Body* addBody(b2BodyType type, float cx, float cy);
    void addFixture(b2Body* body, const b2Shape& shape, float friction, float density, bool sensor, int group);

    // A row's stretch of road cells of one group under one box, in design px.
    struct RoadRun {
        b2Body* body;
        int group;
        float left;
        float right;
        float y;
        float h;
    };
    void addRoadFixture(const RoadRun& run);

    platform::Size winSize;
    float sx = 1.f;
    float sy = 1.f;
    platform::Size worldExtent;
    std::unique_ptr<b2World> world;
    Game2Hero* hero = nullptr;
    platform::Sprite* buttons[4] = {};
    std::vector<b2Body*> pendingStars;
    std::vector<RoadRun> roadRuns;
    platform::Sprite* home = nullptr;
    platform::Vec2 scroll;
    struct FixedNode {
        platform::Node* node;
        platform::Vec2 position;
    };
    std::vector<FixedNode> fixedNodes;
};

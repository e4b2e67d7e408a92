/*
 * Builds a scrolling platform level from a tile map and runs it. Map cells become sprites and
 * Box2D bodies; each tick steps the world, moves the sprites to their bodies, scrolls the layer
 * after the hero and checks whether he is home. Contacts arrive during the step, so they only set
 * states and queue eaten stars, which the tick removes afterwards. The play state lives in the
 * hero: hazards and enemies set it to lost, and reaching home sets it to won once two chained
 * animations have ended.
 */
#include "games/starplatform/GameSence2.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "games/TileCells.h"
#include "games/physics/PhysicsBridge.h"
#include "games/starplatform/Game2Enemy.h"
#include "games/starplatform/Game2Hero.h"
#include "platform/action/Actions.h"
#include "platform/director/Director.h"
#include "platform/input/Touch.h"
#include "platform/render/Texture.h"
#include "platform/render/TextureCache.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Sprite.h"
#include "platform/tilemap/TileLayer.h"
#include "platform/tilemap/TileMap.h"
#include "shell/SenceScene.h"

using namespace platform;
namespace physics = games::physics;

// Carries the level number from createScene() to the constructor, since create() takes no
// argument.
int GameSence2::id = 1;

namespace {

void smooth(Sprite* sprite)
{
    if (Texture* texture = sprite->getTexture()) {
        texture->setAntiAliasTexParameters();
    }
}

// Tile number of a layer's cell, 0 for none or for a missing layer.
int tileAt(const TileLayer* layer, int column, int row)
{
    // Lets a map leave out its stars or enemies layer; without a hero or exits layer, loading
    // fails later on.
    if (!layer) {
        return 0;
    }
    return static_cast<int>(layer->getTileGIDAt(Vec2(static_cast<float>(column), static_cast<float>(row))));
}

}  // namespace

Scene* GameSence2::createScene(int id)
{
    // Has to be set before create(), whose constructor call reads it.
    GameSence2::id = id;
    return SenceScene::holding(create());
}

GameSence2* GameSence2::create()
{
    return createWithInit<GameSence2>();
}

GameSence2::GameSence2() : GameSceneFrame(2, GameSence2::id) {}

GameSence2::~GameSence2() = default;

// The order matters: the window factors are used by everything after them, and the world must
// exist before the map's bodies are created. The timer starts only when the level has loaded.
bool GameSence2::createPlay()
{
    winSize = Director::getInstance()->getWinSize();
    sx = winSize.width / 480.f;
    sy = winSize.height / 800.f;
    worldExtent = Size(2000.f * sx, 2000.f * sy);

    addScreenElements();
    initPhysics();
    if (!loadTmxObjs()) {
        return false;
    }
    setRunning(true);
    schedule([this](float dt) { update4Physics(dt); }, kTickSeconds, "physics");
    return true;
}

PlayState GameSence2::playState() const
{
    // The hero owns the state; until he exists the level counts as being played.
    return hero ? hero->gameState : PlayState::kPlaying;
}

void GameSence2::setPlayState(PlayState state)
{
    if (hero) {
        hero->gameState = state;
    }
}

void GameSence2::fixNode(Node* node)
{
    // Stores the position before any scrolling, so a node has to be placed before it is passed in.
    fixedNodes.push_back({node, node->getPosition()});
}

void GameSence2::addScreenElements()
{
    fixNode(addGround("game2_gamebg.png"));

    Sprite* bottomBar = Sprite::create("game2_game_bottom.png");
    bottomBar->setPosition(winSize.width * 0.5f, winSize.height * 0.03f);
    bottomBar->setScale(sx, 0.7f * sy);
    addChild(bottomBar, 3);
    fixNode(bottomBar);

    // The index is the button's meaning: onPlayTouchBegan() maps 0 to 3 to left, right, up and
    // down.
    const char* pictures[4] = {"game2_game_btn_left.png", "game2_game_btn_right.png", "game2_game_btn_up.png",
                               "game2_game_btn_down.png"};
    const float xPercents[4] = {13.f, 38.f, 62.f, 87.f};
    for (int i = 0; i < 4; ++i) {
        buttons[i] = Sprite::create(pictures[i]);
        buttons[i]->setPosition(winSize.width * xPercents[i] / 100.f, winSize.height * 0.04f);
        buttons[i]->setScale(0.9f * sx, 0.9f * sy);
        addChild(buttons[i], 3);
        fixNode(buttons[i]);
    }
}

void GameSence2::initPhysics()
{
    world = std::make_unique<b2World>(b2Vec2(0.f, -10.f * sy));
    world->SetAllowSleeping(true);
    world->SetContinuousPhysics(true);
    world->SetContactListener(this);
}

// Reads the map in a single pass over the cells of the roads layer, which is therefore required.
// The map itself is never added to the scene; sprites and bodies are made from its tiles. The
// other layers are read at the same column and row.
bool GameSence2::loadTmxObjs()
{
    // Level 3 reads game2_gate3.tmx. The name buffer is shared by many methods here, so a name
    // must be used before the next one is written.
    std::snprintf(nameBuffer(), nameBufferSize(), "%s%d%s", "game2_gate", levelId(), ".tmx");
    TileMap* map = TileMap::create(nameBuffer());
    if (!map) {
        return false;
    }
    const TileLayer* roads = map->getLayer("roads");
    if (!roads) {
        return false;
    }
    const TileLayer* heros = map->getLayer("heros");
    const TileLayer* stars = map->getLayer("stars");
    const TileLayer* enemys = map->getLayer("enemys");
    const TileLayer* exits = map->getLayer("exits");
    games::forEachCell(*roads, kCellPx, [&](const games::TileCell& cell) {
        const int c = cell.column, r = cell.row;
        if (const int tile = tileAt(roads, c, r)) {
            addRoad(tile, cell.x, cell.y, 25.f, 25.f);
        }
        // Only the first hero tile counts, and likewise the first exit below.
        if (tileAt(heros, c, r) && !hero) {
            addHero(cell.x, cell.y, 84.f, 64.f);
        }
        if (tileAt(stars, c, r)) {
            addStar(cell.x, cell.y, 36.f, 36.f);
        }
        if (const int tile = tileAt(enemys, c, r)) {
            addEnemy(tile, cell.x, cell.y);
        }
        if (tileAt(exits, c, r) && !home) {
            addHome(cell.x, cell.y);
        }
    });
    // A level without its hero or its home cannot be played.
    return hero && home;
}

// Takes the centre and scale in design units and applies the window factors, as addBody() does for
// the body, so both land on the same spot.
Sprite* GameSence2::addLevelSprite(const char* picture, float cx, float cy, float scaleX, float scaleY, int z)
{
    Sprite* sprite = Sprite::create(picture);
    sprite->setPosition(cx * sx, cy * sy);
    sprite->setScale(scaleX * sx, scaleY * sy);
    smooth(sprite);
    addChild(sprite, z);
    return sprite;
}

b2Body* GameSence2::addBody(b2BodyType type, float cx, float cy)
{
    b2BodyDef def;
    def.type = type;
    def.position.Set(cx * sx / kPixelsPerMetre, cy * sy / kPixelsPerMetre);
    return world->CreateBody(&def);
}

// Category and mask let all fixtures meet, so the group index serves mainly as a label for the
// kind of thing, which BeginContact() reads. Two fixtures of one group would follow Box2D's group
// rule instead: they always collide if it is positive and never if it is negative.
void GameSence2::addFixture(b2Body* body, const b2Shape& shape, float friction, float density, bool sensor, int group)
{
    b2FixtureDef def;
    def.shape = &shape;
    def.friction = friction;
    def.density = density;
    def.restitution = 0.f;
    def.isSensor = sensor;
    def.filter.categoryBits = 1;
    def.filter.maskBits = 0xFFFF;
    def.filter.groupIndex = static_cast<int16>(group);
    body->CreateFixture(&def);
}

// A road cell that continues a run of its row and kind to its left widens that
// run's box instead of adding its own: the hero's box would catch on the
// corner at every seam between two boxes and stop dead.
void GameSence2::addRoad(int tile, float x, float y, float w, float h)
{
    std::snprintf(nameBuffer(), nameBufferSize(), "%s%d%s", "game2_road_", tile, ".png");
    addLevelSprite(nameBuffer(), x + w / 2, y + h / 2, 0.5f, 0.5f, 0);
    // Tiles 1 to 4 kill on touch, higher ones are plain ground. Runs of the two are never joined,
    // since a fixture has one group.
    const int group = tile < 5 ? kGroupHazard : kGroupRoad;
    for (RoadRun& run : roadRuns) {
        // The edges are compared exactly, which works for whole numbers such as 50 + 25 = 75.
        // Cells of a row have to arrive from left to right, or the run is not continued.
        if (run.group == group && run.y == y && run.h == h && run.right == x) {
            // A run's body has a single fixture, so the head of the list is the old, narrower box.
            run.body->DestroyFixture(run.body->GetFixtureList());
            run.right = x + w;
            addRoadFixture(run);
            return;
        }
    }
    RoadRun run{addBody(b2_staticBody, x + w / 2, y + h / 2), group, x, x + w, y, h};
    roadRuns.push_back(run);
    addRoadFixture(run);
}

// The body stays at the centre of the run's first cell, so the box is shifted from it. For cells
// at 50, 75 and 100, each 25 wide, the body is at 62.5 and the run's centre at 87.5: the box sits
// 25 to the right with a half width of 37.5, in design units before scaling.
void GameSence2::addRoadFixture(const RoadRun& run)
{
    const b2Vec2 origin = run.body->GetPosition();
    const b2Vec2 centre((run.left + run.right) / 2 * sx / kPixelsPerMetre, (run.y + run.h / 2) * sy / kPixelsPerMetre);
    b2PolygonShape box;
    box.SetAsBox((run.right - run.left) / kPixelsPerMetre * sx / 2, run.h / kPixelsPerMetre * sy / 2, centre - origin,
                 0.f);
    addFixture(run.body, box, 0.f, 0.5f, false, run.group);
}

void GameSence2::addHero(float x, float y, float w, float h)
{
    Texture* texture = TextureCache::getInstance()->addImage("game2_hero_1.png");
    hero = Game2Hero::createtHero(texture);
    if (!hero) {
        return;
    }
    hero->setPosition((x + w / 2) * sx, (y + h / 2) * sy);
    hero->setScale(sx, sy);
    smooth(hero);
    addChild(hero, 3);

    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.bullet = true;
    // Keeps the hero upright when he hits an edge.
    def.fixedRotation = true;
    def.allowSleep = true;
    def.awake = true;
    def.position.Set(hero->getPositionX() / kPixelsPerMetre, hero->getPositionY() / kPixelsPerMetre);
    hero->body = world->CreateBody(&def);
    physics::setBodyNode(hero->body, hero);
    b2PolygonShape box;
    // The box is 65 % of the nominal size, 54.6 x 41.6 design units, so the edges of the picture
    // can overlap things without touching them.
    box.SetAsBox(w / kPixelsPerMetre * sx * 0.65f / 2, h / kPixelsPerMetre * sy * 0.65f / 2);
    addFixture(hero->body, box, 1.f, 0.f, false, kGroupHero);
    // A density-0 box gives Box2D 2.4 a mass of 0, and a massless hero never
    // falls; it weighs 1 kg, once. SetType, SetFixedRotation and ResetMassData
    // would each bring the 0 back, so none of them is called on it later.
    b2MassData mass;
    mass.mass = 1.f;
    mass.center.SetZero();
    mass.I = 0.f;
    hero->body->SetMassData(&mass);
    hero->runAnim();
}

void GameSence2::addStar(float x, float y, float w, float h)
{
    Sprite* star = addLevelSprite("game2_star_shape_1.png", x + w / 2, y + h / 2, 0.3f, 0.3f, 0);
    Animation* shine = Animation::create();
    for (int n = 1; n <= 13; ++n) {
        std::snprintf(nameBuffer(), nameBufferSize(), "%s%d%s", "game2_star_shape_", n, ".png");
        shine->addSpriteFrameWithFile(nameBuffer());
    }
    shine->setDelayPerUnit(0.1f);
    star->runAction(RepeatForever::create(Animate::create(shine)));
    b2Body* body = addBody(b2_staticBody, x + w / 2, y + h / 2);
    physics::setBodyNode(body, star);
    b2PolygonShape box;
    box.SetAsBox(w / kPixelsPerMetre * sx / 2, h / kPixelsPerMetre * sy / 2);
    // A sensor reports the contact but does not push back, so the hero runs through the star.
    addFixture(body, box, 0.f, 0.5f, true, kGroupStar);
}

// The tile number picks both kind and direction: 7 and 12 are kind 2, the rest kind 1; 6 and 7
// face left, the rest right.
void GameSence2::addEnemy(int tile, float x, float y)
{
    const int kind = (tile == 7 || tile == 12) ? 2 : 1;
    // Nominal picture size and scale of each kind: the enemy stands on its cell.
    const float width = kind == 1 ? 100.f : 80.f;
    const float height = kind == 1 ? 84.f : 43.f;
    const float scale = kind == 1 ? 0.7f : 1.f;
    std::snprintf(nameBuffer(), nameBufferSize(), "game2_enemy%d_right_1.png", kind);
    Game2Enemy* enemy = Game2Enemy::createtEnemy(TextureCache::getInstance()->addImage(nameBuffer()), kind, tile);
    if (!enemy) {
        return;
    }
    // Places the lower left corner of the scaled picture on the cell's: kind 1 is 70 x 58.8 design
    // units, so its centre lies 35 to the right and 29.4 up.
    enemy->setPosition((x + width * scale / 2) * sx, (y + height * scale / 2) * sy);
    enemy->setScale(scale * sx, scale * sy);
    smooth(enemy);
    addChild(enemy, 2);
    enemy->facing = (tile == 6 || tile == 7) ? 1 : 2;

    // The sprite's position is in pixels, but addBody() multiplies by the window factors itself,
    // so they are divided out first.
    enemy->body = addBody(b2_staticBody, enemy->getPositionX() / sx, enemy->getPositionY() / sy);
    physics::setBodyNode(enemy->body, enemy);
    b2CircleShape circle;
    // With both factors at 1 the radius is 0.14 x 7.36 = 1.03 m for kind 1 and 0.175 x 4.92 = 0.86
    // m for kind 2.
    circle.m_radius = kind == 1 ? 0.14f * (4.f * sx + 3.36f * sy) : 0.175f * (3.2f * sx + 1.72f * sy);
    addFixture(enemy->body, circle, 1.f, 0.5f, false, kGroupEnemy);
    enemy->runAnim(enemy->facing);
}

// Home has no body; update4Physics() compares its picture's bounding box with the hero's position.
void GameSence2::addHome(float x, float y)
{
    home = Sprite::create("game2_home.png");
    home->setPosition((x + 37.5f) * sx, (y + 37.5f) * sy);
    home->setScale(0.5f * sy);
    smooth(home);
    addChild(home, 1);
    home->runAction(RepeatForever::create(RotateBy::create(1.5f, 360.f)));
}

void GameSence2::update4Physics(float)
{
    // Once home is reached the physics stands still; otherwise the next sync would put the hero
    // back on his body and undo the flight of runGoHomeAnim().
    if (!isRunning() || isOver() || homeReached || !world) {
        return;
    }
    // Always the same step, whatever time has really passed, which keeps the simulation even.
    world->Step(kTickSeconds, 8, 3);
    physics::syncNodesToBodies(*world, kPixelsPerMetre);
    if (!hero) {
        return;
    }
    // Comes after the sync, so that the view follows the hero's position of this tick.
    setSceneScrollPosition(hero->getPosition());
    // Checking the state keeps a hero who died in this very step from winning.
    if (hero->gameState == PlayState::kPlaying && home && home->getBoundingBox().containsPoint(hero->getPosition())) {
        homeReached = true;
        playEffect("ef_win.mp3");
        runGoHomeAnim();
    }
    // Box2D forbids destroying bodies during Step(), so the stars queued by BeginContact() go
    // here. This also runs in the tick that reaches home, so a star eaten in that step still
    // counts.
    for (b2Body* body : pendingStars) {
        Node* star = physics::bodyNode(body);
        physics::setBodyNode(body, nullptr);
        world->DestroyBody(body);
        if (star) {
            star->removeFromParent();
        }
        setStarCount(starCount() + 1);
    }
    pendingStars.clear();
}

// Centres the view on p but keeps it inside the world. At 480 x 800, where the world is 2000 wide,
// p.x = 100 is raised to 240 and gives scroll 0, while p.x = 1900 is cut to 1760 and gives -1520.
void GameSence2::setSceneScrollPosition(const Vec2& p)
{
    float cx = std::max(p.x, winSize.width / 2);
    if (worldExtent.width > winSize.width) {
        cx = std::min(cx, worldExtent.width - winSize.width / 2);
    }
    float cy = std::max(p.y, winSize.height / 2);
    if (worldExtent.height > winSize.height) {
        cy = std::min(cy, worldExtent.height - winSize.height / 2);
    }
    scroll = Vec2(winSize.width / 2 - cx, winSize.height / 2 - cy);
    setPosition(scroll);
    for (const FixedNode& fixed : fixedNodes) {
        // Moves against the layer, so the node stays put on screen: with scroll -1520 a node
        // stored at 240 goes to 1760, which shows at 240 again.
        fixed.node->setPosition(fixed.position.x - scroll.x, fixed.position.y - scroll.y);
    }
    keepHudInView();
}

void GameSence2::scaleOnce(Node* button)
{
    // ScaleBy multiplies the current scale, so each press first returns to the base size; 1.2 and
    // 1 / 1.2 then cancel out.
    button->setScale(0.9f * sx, 0.9f * sy);
    button->runAction(Sequence::create(ScaleBy::create(0.05f, 1.2f), ScaleBy::create(0.05f, 1.f / 1.2f)));
}

// Runs inside world->Step(), so bodies may not be destroyed here. Sprites have not been synced yet
// and still show the position of the tick before.
void GameSence2::BeginContact(b2Contact* contact)
{
    if (!isRunning() || isOver() || !hero) {
        return;
    }
    b2Fixture* a = contact->GetFixtureA();
    b2Fixture* b = contact->GetFixtureB();
    b2Fixture* other = nullptr;
    // Box2D does not promise which fixture comes first, so the hero is looked for on both sides.
    if (physics::groupOf(a) == kGroupHero) {
        other = b;
    } else if (physics::groupOf(b) == kGroupHero) {
        other = a;
    } else {
        return;
    }
    const int group = physics::groupOf(other);
    if (group == kGroupHazard || group == kGroupEnemy) {
        // One step can report several deadly contacts; only the first plays the effect and kills.
        if (hero->gameState == PlayState::kPlaying) {
            runAnimOnce("fog_", 4, hero->getPositionX(), hero->getPositionY(), 0.8f, 0.1f);
            playEffect("ef_die.mp3");
            hero->die();
        }
    } else if (group == kGroupStar) {
        Node* star = physics::bodyNode(other->GetBody());
        // Visibility marks a star that is not yet eaten. Without this test a second contact could
        // queue the body twice, and it would be destroyed twice.
        if (star && star->isVisible()) {
            playEffect("ef_eat.mp3");
            star->setVisible(false);
            runAnimOnce("game2_starlight_", 6, star->getPositionX(), star->getPositionY(), 0.6f, 0.1f);
            pendingStars.push_back(other->GetBody());
        }
    }
}

void GameSence2::runAnimOnce(const char* name, int count, float x, float y, float scale, float delay)
{
    std::snprintf(nameBuffer(), nameBufferSize(), "%s%d%s", name, 1, ".png");
    Sprite* effect = Sprite::create(nameBuffer());
    effect->setPosition(x, y);
    effect->setScale(scale * sx, scale * sy);
    addChild(effect, 2);
    Animation* frames = Animation::create();
    for (int n = 1; n <= count; ++n) {
        std::snprintf(nameBuffer(), nameBufferSize(), "%s%d%s", name, n, ".png");
        frames->addSpriteFrameWithFile(nameBuffer());
    }
    frames->setDelayPerUnit(delay);
    // The effect removes itself after its last frame: the fog's 4 frames at 0.1 s last 0.4 s.
    effect->runAction(Sequence::create(Animate::create(frames), RemoveSelf::create()));
}

// The shrink runs beside the 1 s flight and ends with it.
void GameSence2::runGoHomeAnim()
{
    // Ends the endless walk, so that only the flight runs on the hero.
    hero->stopAllActions();
    Spawn* fly = Spawn::create(MoveTo::create(1.f, home->getPosition()), ScaleTo::create(1.f, 0.1f),
                               RotateBy::create(0.9f, 360.f));
    hero->runAction(Sequence::create(fly, CallFuncN::create([this](Node* node) { runGoHomeAnimCallBack(node); })));
}

// Second stage of the win: hides the hero and plays the fog in his place, 4 frames of 0.15 s. With
// the 1 s flight, the win follows about 1.6 s after he reaches home.
void GameSence2::runGoHomeAnimCallBack(Node* heroNode)
{
    heroNode->setVisible(false);
    Sprite* puff = Sprite::create("fog_1.png");
    puff->setPosition(heroNode->getPosition());
    puff->setScale(sx, sy);
    smooth(puff);
    addChild(puff, 2);
    Animation* frames = Animation::create();
    for (int n = 1; n <= 4; ++n) {
        std::snprintf(nameBuffer(), nameBufferSize(), "%s%d%s", "fog_", n, ".png");
        frames->addSpriteFrameWithFile(nameBuffer());
    }
    frames->setDelayPerUnit(0.15f);
    puff->runAction(Sequence::create(Animate::create(frames),
                                     CallFuncN::create([this](Node* node) { runGoHomeAnimCallBack2(node); })));
}

void GameSence2::runGoHomeAnimCallBack2(Node* puff)
{
    puff->setVisible(false);
    // Set only now, so that the level does not count as won while the animations are still
    // running.
    hero->gameState = PlayState::kWon;
}

bool GameSence2::onPlayTouchBegan(Touch* touch, Event*)
{
    // Once the level is decided or the hero is flying home, the touch is still accepted but moves
    // nothing.
    if (!hero || hero->gameState != PlayState::kPlaying || homeReached) {
        return true;
    }
    // The buttons are children of the scrolled layer and shift with it, so the touch has to be
    // brought into the layer's coordinates before their boxes are tested.
    const Vec2 point = convertToNodeSpace(touch->getLocation());
    for (int i = 0; i < 4; ++i) {
        if (!buttons[i]->getBoundingBox().containsPoint(point)) {
            continue;
        }
        playEffect("ef_gamebtn.mp3");
        scaleOnce(buttons[i]);
        switch (i) {
        case 0:
            hero->moveToLeft();
            break;
        case 1:
            hero->moveToRight();
            break;
        case 2:
            hero->moveToUp();
            break;
        default:
            hero->moveToDown();
            break;
        }
        // Leaves the loop, not the switch: a touch presses one button at most.
        break;
    }
    return true;
}

/*
 * Runs the maze on a Box2D world whose bodies carry the scene's sprites. load() turns map tiles
 * and objects into bodies, touches set the hero's held direction, and update4Physics() steps the
 * world, copies body positions to the nodes, applies the held direction and scrolls the layer.
 * BeginContact() is called back from within that step and decides death, escape and the enemies'
 * turns by the fixtures' group numbers. The running and over flags gate stepping, touches and
 * contacts alike.
 */
#include "games/mazeescape/Game11Board.h"

#include <string>

#include "games/TileCells.h"
#include "games/mazeescape/Game11Enemy.h"
#include "games/mazeescape/Game11Hero.h"
#include "games/physics/PhysicsBridge.h"
#include "platform/action/Actions.h"
#include "platform/render/Texture.h"
#include "platform/render/TextureCache.h"
#include "platform/scene/Sprite.h"
#include "platform/tilemap/TileMap.h"
#include "shell/ScreenHelpers.h"
#include "shell/SenceEffects.h"

using platform::Sprite;
using platform::Vec2;

namespace {

// A tile's side in design units. It equals kPixelsPerMetre, so a size divided by it is already in
// metres, before window scaling.
constexpr float kTile = 40.f;
constexpr float kButtonScale = 0.95f;
// load() picks the layers out by index, so this order must match the one there.
const char* const kLayers[] = {"walls", "heros", "turns", "exits", "backs"};

// Looks without changing the layer, which lets load() refuse a map before it has added anything.
bool layerHasTile(const platform::TileLayer& layer)
{
    const platform::Size size = layer.getLayerSize();
    for (int c = 0; c < int(size.width); ++c)
        for (int r = 0; r < int(size.height); ++r)
            if (layer.getTileGIDAt(Vec2{float(c), float(r)}) != 0)
                return true;
    return false;
}

}  // namespace

// The design window is 480 by 800, so a 960 by 1600 window gives factors of 2 and 2. The buttons
// are created left, right, up, down, which makes a button's index its direction minus 1;
// holdButton() and the touch methods rely on that.
Game11Board::Game11Board(platform::Node* layer, const platform::Size& window)
    : m_layer(layer), m_window(window), m_sx(window.width / 480.f), m_sy(window.height / 800.f)
{
    static const char* const pictures[4] = {"game11_game_btn_left.png", "game11_game_btn_right.png",
                                            "game11_game_btn_up.png", "game11_game_btn_down.png"};
    static const float xPercents[4] = {12.3f, 37.3f, 62.7f, 87.7f};
    for (int i = 0; i < 4; ++i) {
        Sprite* button = Sprite::create(pictures[i]);
        button->setPosition(window.width * xPercents[i] / 100.f, window.height * 0.05f);
        button->setScale(kButtonScale * m_sx, kButtonScale * m_sy);
        m_layer->addChild(button, 3);
        m_buttons[i] = button;
        keepOnScreen(button);
    }
    initPhysics();
}

Game11Board::~Game11Board()
{
    // The world holds a plain pointer to this listener and is destroyed after this body has run,
    // so the pointer is cleared first.
    m_world->SetContactListener(nullptr);
}

b2Vec2 Game11Board::toWorld(const Vec2& point) const
{
    return b2Vec2(point.x / kPixelsPerMetre, point.y / kPixelsPerMetre);
}

void Game11Board::initPhysics()
{
    // Without gravity bodies move just by the velocities set on them and by contacts.
    m_world = std::make_unique<b2World>(b2Vec2(0.f, 0.f));
    m_world->SetAllowSleeping(true);
    m_world->SetContinuousPhysics(true);
    m_world->SetContactListener(this);
}

// Records the y the node has at this moment, so place the node first and register it while the
// view offset is still 0. The node must stay alive as long as the board scrolls.
void Game11Board::keepOnScreen(platform::Node* node)
{
    m_fixed.push_back({node, node->getPositionY()});
}

Sprite* Game11Board::holdButton(int direction) const
{
    return direction >= 1 && direction <= 4 ? m_buttons[direction - 1] : nullptr;
}

// The checks for layers, enemy group, hero and exit come before the first change to the scene, so
// a map refused by them leaves the layer as it was.
bool Game11Board::load(platform::TileMap* map)
{
    if (!map || !map->getObjectGroup("enemys"))
        return false;
    platform::TileLayer* layers[5];
    for (int i = 0; i < 5; ++i)
        if (!(layers[i] = map->getLayer(kLayers[i])))
            return false;
    platform::TileLayer *walls = layers[0], *heros = layers[1], *turns = layers[2];
    platform::TileLayer *exits = layers[3], *backs = layers[4];
    if (!layerHasTile(*heros) || !layerHasTile(*exits))
        return false;

    map->setScale(m_sx, m_sy);
    // At z -1 the map lies below the sprites that the add methods put on the layer.
    m_layer->addChild(map, -1, 0);
    m_map = map;
    games::forEachCell(*walls, kTile, [&](const games::TileCell& cell) {
        if (walls->getTileGIDAt(cell.at) != 0)
            addRoad(cell.x, cell.y, kTile, kTile);
        // takeTile runs before the m_hero test, so further hero tiles are still taken, but the
        // first one found makes the hero.
        if (games::takeTile(*heros, cell.at) != 0 && !m_hero)
            addHero(cell.x, cell.y, 68.f, 78.f);
        if (games::takeTile(*exits, cell.at) != 0)
            addExit(cell.x, cell.y);
        if (const auto n = games::takeTile(*turns, cell.at))
            addTurn(int(n), cell.x, cell.y, kTile, kTile);
        // Floor tiles grow from 40 to 42 units, so neighbours overlap slightly at their edges.
        if (Sprite* floor = backs->getTileAt(cell.at))
            floor->setScale(floor->getScaleX() * 1.05f, floor->getScaleY() * 1.05f);
    });
    for (const platform::ValueMap& object : map->getObjectGroup("enemys")->getObjects()) {
        // A key missing from the object gives a default Value instead of failing.
        const auto value = [&object](const char* key) {
            auto found = object.find(key);
            return found == object.end() ? platform::Value() : found->second;
        };
        // The object's name holds the enemy's kind and its type holds the starting direction, both
        // as numbers.
        addEnemy(value("x").asFloat(), value("y").asFloat(), value("name").asInt(), value("type").asInt());
    }
    return m_hero != nullptr;
}

// The body keeps Box2D's default type, static. The centre is in scaled layer pixels, while w and h
// are unscaled design units that are scaled here.
b2Body* Game11Board::addTileBody(const Vec2& centre, float w, float h, int group, bool sensor, platform::Node* node)
{
    b2BodyDef def;
    def.position = toWorld(centre);
    b2Body* body = m_world->CreateBody(&def);
    games::physics::setBodyNode(body, node);
    b2PolygonShape box;
    // SetAsBox takes half sizes: a 40 unit tile at m_sx = 1.2 gives a half width of 0.6 metres.
    box.SetAsBox(w / kTile * m_sx * 0.5f, h / kTile * m_sy * 0.5f);
    b2FixtureDef fixture;
    fixture.shape = &box;
    fixture.density = 0.5f;
    fixture.friction = 0.f;
    fixture.restitution = 0.f;
    // A sensor reports contacts but does not push back, so walkers pass over turn tiles while
    // walls and exits stop them.
    fixture.isSensor = sensor;
    // Box2D never collides fixtures sharing a negative group, so enemies, at -2, walk through one
    // another. Differing groups fall back to the default filter, which collides.
    fixture.filter.groupIndex = int16(group);
    body->CreateFixture(&fixture);
    return body;
}

void Game11Board::addRoad(float x, float y, float w, float h)
{
    // x and y are the tile's lower corner in design units; the body wants the scaled centre.
    addTileBody(Vec2((x + w / 2.f) * m_sx, (y + h / 2.f) * m_sy), w, h, kWallGroup, false, nullptr);
}

void Game11Board::addHero(float x, float y, float w, float h)
{
    Game11Hero* hero =
        Game11Hero::createtHero(platform::TextureCache::getInstance()->addImage("game11_hero_down_1.png"), m_sy);
    if (!hero)
        return;
    // The picture is drawn at half size, so its centre lies a quarter of w and h from the corner:
    // 17 and 19.5 units for 68 by 78.
    hero->setPosition((x + w / 4.f) * m_sx, (y + h / 4.f) * m_sy);
    hero->setScale(0.5f * m_sx, 0.5f * m_sy);
    m_layer->addChild(hero, 3);

    b2BodyDef def;
    def.type = b2_dynamicBody;
    // Bullet bodies get continuous collision against other moving bodies too, so hero and enemy
    // cannot skip through each other within a step.
    def.bullet = true;
    def.position = toWorld(hero->getPosition());
    b2Body* body = m_world->CreateBody(&def);
    games::physics::setBodyNode(body, hero);
    // Contacts have friction, which would otherwise spin the body.
    body->SetFixedRotation(true);
    b2CircleShape circle;
    // The mean of both half sizes, cut to 75 %. With both factors at 1, 68 by 78 gives about 0.342
    // metres, a circle some 27 pixels across that fits a 40 pixel corridor.
    circle.m_radius = ((w / kTile) * m_sx * 0.5f * 0.75f + (h / kTile) * m_sy * 0.5f * 0.75f) * 0.25f;
    b2FixtureDef fixture;
    fixture.shape = &circle;
    fixture.density = 0.7f;
    fixture.friction = 1.f;
    fixture.restitution = 0.f;
    fixture.filter.groupIndex = kHeroGroup;
    body->CreateFixture(&fixture);
    hero->body = body;
    m_hero = hero;
    hero->runAnim(Game11Hero::kDown);
}

// The exit body is solid, not a sensor, so enemies turn back at it, while the hero's contact with
// it wins. Its sprite position is already scaled and goes to addTileBody() unchanged.
void Game11Board::addExit(float x, float y)
{
    Sprite* exit = Sprite::create("game11_exit.png");
    exit->setPosition((x + 20.f) * m_sx, (y + 20.f) * m_sy);
    exit->setScale(0.5f * m_sx, 0.5f * m_sy);
    m_layer->addChild(exit);
    exit->runAction(platform::RepeatForever::create(platform::Blink::create(1.f, 2)));
    m_exits.push_back(exit);
    addTileBody(exit->getPosition(), kTile, kTile, kExitGroup, false, exit);
}

void Game11Board::addTurn(int tileNumber, float x, float y, float w, float h)
{
    Sprite* turn = Sprite::create("game11_turn.png");
    turn->setPosition((x + w / 2.f) * m_sx, (y + h / 2.f) * m_sy);
    turn->setScale(m_sx, m_sy);
    // BeginContact() reads this tag back to find the direction an enemy must take.
    turn->setTag(tileNumber);
    m_layer->addChild(turn);
    addTileBody(turn->getPosition(), w, h, kTurnGroup, true, turn);
}

void Game11Board::addEnemy(float x, float y, int kind, int direction)
{
    Game11EnemyKind spec;
    // An object with an unknown kind is skipped and the rest of the level still loads.
    if (!Game11Enemy::kindSpec(kind, spec))
        return;
    const std::string picture = "game11_enemy_" + std::to_string(kind) + "_1.png";
    Game11Enemy* enemy =
        Game11Enemy::createtEnemy(platform::TextureCache::getInstance()->addImage(picture), kind, direction, m_sy);
    if (!enemy)
        return;
    const float k = spec.scale;
    // The offset is half the drawn size: for kind 1, 0.7 * 57 / 2 = 19.95 units.
    enemy->setPosition((x + k * spec.width / 2.f) * m_sx, (y + k * spec.height / 2.f) * m_sy);
    enemy->setScale(k * m_sx, k * m_sy);
    enemy->getTexture()->setAntiAliasTexParameters();
    m_layer->addChild(enemy, 2);

    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.bullet = true;
    def.position = toWorld(enemy->getPosition());
    b2Body* body = m_world->CreateBody(&def);
    games::physics::setBodyNode(body, enemy);
    body->SetFixedRotation(true);
    b2CircleShape circle;
    const float f = spec.radiusFactor;
    // Averages the two half sizes after drawing scale and radius factor. Kind 1 with both window
    // factors at 1 gets about 0.349 metres, or 14 pixels.
    circle.m_radius = (f * k * (spec.width / kTile) * m_sx + f * k * (spec.height / kTile) * m_sy) * 0.25f;
    b2FixtureDef fixture;
    fixture.shape = &circle;
    fixture.density = 0.5f;
    fixture.friction = 1.f;
    fixture.restitution = 0.f;
    fixture.filter.groupIndex = kEnemyGroup;
    body->CreateFixture(&fixture);
    // Must precede moveTo(), which sets a velocity only when the enemy has a body.
    enemy->body = body;
    enemy->runAnim();
    if (enemy->canMove)
        enemy->moveTo(direction);
    m_enemies.push_back(enemy);
}

void Game11Board::update4Physics()
{
    if (!running || over || !m_hero)
        return;
    // Raised before Step(), so the contacts reported during one step share one number and
    // turnBack() can recognise a repeat.
    ++m_step;
    // Each call advances the world by a fixed 1/40 second, however long the frame took, so the
    // call rate sets the game's speed.
    m_world->Step(0.025f, 8, 3);
    games::physics::syncNodesToBodies(*m_world, kPixelsPerMetre);
    // Once the hero has won or died, the held direction no longer moves it.
    if (m_hero->gameState == Game11Hero::kPlaying) {
        switch (m_hero->heldDirection) {
        case Game11Hero::kLeft:
            m_hero->moveToLeft();
            break;
        case Game11Hero::kRight:
            m_hero->moveToRight();
            break;
        case Game11Hero::kUp:
            m_hero->moveToUp();
            break;
        case Game11Hero::kDown:
            m_hero->moveToDown();
            break;
        default:
            // With no button held the velocity is cleared on each step, so a push from a contact
            // does not leave the hero drifting.
            m_hero->stopMove();
            break;
        }
    }
    setSceneScrollPosition(m_hero->getPosition());
}

// Keeps the hero at mid-window except near the field's ends. For h = 800 and no top room, a hero
// at y 1000 gives offset -600, one at y 100 is held to centre 400 and offset 0, and one at 3900 is
// held to 3600 and offset -3200.
void Game11Board::setSceneScrollPosition(const Vec2& heroPosition)
{
    const float h = m_window.height;
    const float field = 5.f * h;
    // At the top the view scrolls past the field by the top room, so that the
    // last corridors and the exit show below the top bar and the back control.
    const float highest = field - h / 2.f + m_topRoom;
    float centre = heroPosition.y > h / 2.f ? heroPosition.y : h / 2.f;
    if (centre >= highest)
        centre = highest;
    m_viewOffset = h / 2.f - centre;
    m_layer->setPositionY(m_viewOffset);
    // The layer's shift is undone for these nodes: a button at y 40 under offset -600 moves to 640
    // and still shows at 40.
    for (const Fixed& fixed : m_fixed)
        fixed.node->setPositionY(fixed.y - m_viewOffset);
}

// Runs inside Step(), while Box2D has the world locked, so no body may be created or destroyed
// here. The branches change velocities, sprites and state instead.
void Game11Board::BeginContact(b2Contact* contact)
{
    if (!running || over || !m_hero)
        return;
    b2Fixture* a = contact->GetFixtureA();
    b2Fixture* b = contact->GetFixtureB();
    const int groupA = games::physics::groupOf(a);
    const int groupB = games::physics::groupOf(b);
    if (groupA == kEnemyGroup || groupB == kEnemyGroup) {
        // Box2D gives the two fixtures in no useful order, so the enemy is sorted out first.
        b2Fixture* enemyFixture = groupA == kEnemyGroup ? a : b;
        b2Fixture* other = enemyFixture == a ? b : a;
        Game11Enemy* enemy = games::physics::bodyNodeAs<Game11Enemy>(enemyFixture->GetBody());
        if (!enemy)
            return;
        switch (games::physics::groupOf(other)) {
        case kHeroGroup:
            if (m_hero->gameState == Game11Hero::kPlaying)
                die();
            break;
        case kTurnGroup: {
            const platform::Node* turn = games::physics::bodyNode(other->GetBody());
            const int tag = turn ? turn->getTag() : 0;
            // Tile numbers 29 to 36 stand for directions 1 to 8: tag 31 gives 3, up. Other tags
            // leave the enemy on its way.
            if (enemy->canMove && tag >= 29 && tag <= 36)
                enemy->moveTo(tag - 28);
            break;
        }
        default:
            // Walls and exits end up here and reverse the enemy.
            if (enemy->canMove)
                enemy->turnBack(m_step);
            break;
        }
        return;
    }
    const bool heroAndExit =
        (groupA == kExitGroup && groupB == kHeroGroup) || (groupA == kHeroGroup && groupB == kExitGroup);
    // The state test lets the win happen once, and not after a death.
    if (heroAndExit && m_hero->gameState == Game11Hero::kPlaying) {
        playEffect("ef_win.mp3");
        m_hero->gameState = Game11Hero::kWon;
        m_hero->stopMove();
    }
}

void Game11Board::die()
{
    // The puff takes the hero's position before the hero is hidden.
    runAnimOnce("fog_", 4, m_hero->getPositionX(), m_hero->getPositionY(), 0.8f, 0.1f);
    playEffect("ef_die.mp3");
    m_hero->die();
}

void Game11Board::runAnimOnce(const char* prefix, int count, float x, float y, float scale, float delay)
{
    Sprite* puff = Sprite::create(std::string(prefix) + "1.png");
    puff->setPosition(x, y);
    puff->setScale(scale * m_sx, scale * m_sy);
    m_layer->addChild(puff, 2);
    char name[25];
    platform::Animation* frames = SenceEffects::numberedFrames(name, sizeof name, prefix, count, delay, false);
    // RemoveSelf ends the sequence, so the puff leaves the layer without anyone keeping a pointer
    // to it.
    puff->runAction(platform::Sequence::create(platform::Animate::create(frames), platform::RemoveSelf::create()));
}

void Game11Board::scaleOnce(Sprite* button)
{
    // ScaleBy multiplies the scale it starts from, so the button is first set to its base size;
    // 1.2 and then 1 / 1.2 lead back to it.
    button->setScale(kButtonScale * m_sx, kButtonScale * m_sy);
    button->runAction(platform::Sequence::create(platform::ScaleBy::create(0.05f, 1.2f),
                                                 platform::ScaleBy::create(0.05f, 1.f / 1.2f)));
}

Vec2 Game11Board::toLayer(const Vec2& windowPoint) const
{
    // With the layer at -600, a touch at window y 40 becomes layer y 640, where a fixed button
    // drawn at 40 then stands.
    return Vec2(windowPoint.x, windowPoint.y - m_viewOffset);
}

void Game11Board::touchBegan(const Vec2& windowPoint)
{
    if (!running || over || !m_hero)
        return;
    const Vec2 point = toLayer(windowPoint);
    for (int direction = 1; direction <= 4; ++direction) {
        Sprite* button = m_buttons[direction - 1];
        if (!button->getBoundingBox().containsPoint(point))
            continue;
        playEffect("ef_gamebtn.mp3");
        scaleOnce(button);
        m_hero->runAnim(direction);
        // Stores the direction only; update4Physics() turns it into a velocity on its next step.
        m_hero->heldDirection = direction;
        return;
    }
}

void Game11Board::touchEnded(const Vec2& windowPoint)
{
    if (!running || over || !m_hero)
        return;
    const Vec2 point = toLayer(windowPoint);
    // The direction must still be the held one. If left is pressed and then right, lifting the
    // finger from left changes nothing and the hero keeps going right.
    for (int direction = 1; direction <= 4; ++direction)
        if (m_buttons[direction - 1]->getBoundingBox().containsPoint(point) && m_hero->heldDirection == direction) {
            m_hero->heldDirection = Game11Hero::kNone;
            return;
        }
}

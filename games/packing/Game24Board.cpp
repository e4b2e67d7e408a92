/*
 * Runs a level in which shapes are put down one at a time, and contact with the world's edges or a
 * finish at the target line loses. load() turns map tiles into base boxes, hidden queued shapes
 * and the line. showNext() brings a shape to the spawn point, the touch methods turn, drag and
 * release it, and the release calls showNext() again until the queue is used up and the countdown
 * starts. The verdict comes when that ends, unless BeginContact() has set a loss during a physics
 * step. Touches and ticks do nothing until running is set.
 */
#include "games/packing/Game24Board.h"

#include <string>

#include "games/TileCells.h"
#include "games/packing/Game24Hero.h"
#include "platform/action/Actions.h"
#include "platform/render/TextureCache.h"
#include "platform/scene/Sprite.h"
#include "platform/tilemap/TileMap.h"
#include "shell/ScreenHelpers.h"
#include "shell/SenceEffects.h"

using platform::Sprite;
using platform::Vec2;

namespace {

constexpr float kTile = 40.f;
// The two groups tell fixtures apart in BeginContact(). As positive numbers they also make Box2D
// collide fixtures of the same group whatever their category and mask bits.
constexpr int kBaseGroup = 1;
constexpr int kShapeGroup = 2;
constexpr int kPreviewSlots = 5;

}  // namespace

Game24Board::Game24Board(platform::Node* layer, const platform::Size& window)
    : m_layer(layer), m_window(window), m_sx(window.width / 480.f), m_sy(window.height / 800.f)
{
    initPhysics();

    Sprite* panel = Sprite::create("game24_game_prepbg.png");
    panel->setPosition(window.width * 0.5f, window.height * 0.74f);
    panel->setScale(m_sx, m_sy);
    m_layer->addChild(panel, 2);
    for (int slot = 1; slot <= kPreviewSlots; ++slot) {
        Sprite* empty = Sprite::create("game24_game_prep_empty.png");
        // Slot 1, the next shape, stands at 90 percent of the width and slot 5 at 10, so the queue
        // reads from right to left.
        empty->setPosition(window.width * (90.f - 20.f * float(slot - 1)) / 100.f, window.height * 0.765f);
        empty->setScale(m_sx, m_sy);
        m_layer->addChild(empty, 2);
        m_preview[slot] = empty;
    }
    m_turn = Sprite::create("game24_game_bth_turn.png");
    m_turn->setPosition(window.width * 0.08f, window.height * 0.65f);
    m_turn->setScale(0.4f * m_sx);
    m_layer->addChild(m_turn, 2);
    SenceEffects::turnForever(m_turn, 2.f);
}

Game24Board::~Game24Board()
{
    // The world keeps a plain pointer to this listener and is destroyed only after this body has
    // run, so the board detaches itself first.
    if (m_world)
        m_world->SetContactListener(nullptr);
}

void Game24Board::initPhysics()
{
    m_world = std::make_unique<b2World>(b2Vec2(0.f, -10.f));
    m_world->SetAllowSleeping(true);
    m_world->SetContinuousPhysics(true);
    m_world->SetContactListener(this);

    // The floor leaves one window width free on each side: for 480 pixels w is 12, so it runs from
    // -12 to 24 metres while the window covers 0 to 12.
    const float w = m_window.width / kPixelsPerMetre;
    const float top = 2000.f * m_sy / kPixelsPerMetre;
    const float ceiling = (2000.f * m_sy + 150.f * m_sy) / kPixelsPerMetre;
    b2BodyDef groundDef;
    b2Body* ground = m_world->CreateBody(&groundDef);
    games::physics::addEdge(ground, b2Vec2(-w, 0.f), b2Vec2(2.f * w, 0.f));
    games::physics::addEdge(ground, b2Vec2(-w, ceiling), b2Vec2(2.f * w, ceiling));
    games::physics::addEdge(ground, b2Vec2(-w, 0.f), b2Vec2(-w, top));
    games::physics::addEdge(ground, b2Vec2(2.f * w, 0.f), b2Vec2(2.f * w, top));
}

bool Game24Board::load(platform::TileMap* map)
{
    if (!map)
        return false;
    platform::TileLayer* bases = map->getLayer("bases");
    platform::TileLayer* shapes = map->getLayer("shapes");
    platform::TileLayer* targets = map->getLayer("targets");
    if (!bases || !shapes || !targets)
        return false;
    map->setScale(m_sx, m_sy);
    m_layer->addChild(map, -1, 0);

    // The visiting order of the cells becomes the order of play, because addHero() numbers the
    // shapes as they come.
    games::forEachCell(*bases, kTile, [&](const games::TileCell& cell) {
        if (bases->getTileGIDAt(cell.at) != 0)
            addRoad(cell.x, cell.y, kTile, kTile);
        if (const auto n = games::takeTile(*shapes, cell.at))
            addHero(int(n), cell.x, cell.y);
        if (games::takeTile(*targets, cell.at) != 0)
            addTarget(cell.y);
    });
    return true;
}

void Game24Board::addRoad(float x, float y, float w, float h)
{
    b2BodyDef def;
    def.position.Set((x + w / 2.f) * m_sx / kPixelsPerMetre, (y + h / 2.f) * m_sy / kPixelsPerMetre);
    b2Body* body = m_world->CreateBody(&def);
    b2PolygonShape box;
    // SetAsBox() takes half extents, so the divisor is 80, twice the 40 pixels per metre: a
    // 40-pixel tile gives 0.5.
    box.SetAsBox(w * m_sx / 80.f, h * m_sy / 80.f);
    b2FixtureDef fixture;
    fixture.shape = &box;
    fixture.friction = 0.5f;
    fixture.restitution = 0.f;
    fixture.density = 0.5f;
    fixture.filter.groupIndex = kBaseGroup;
    body->CreateFixture(&fixture);
}

void Game24Board::addTarget(float y)
{
    Sprite* line = Sprite::create("game24_game_target.png");
    line->setPosition(m_window.width * 0.5f, (y + 20.f) * m_sy);
    line->setScale(m_sx, m_sy);
    m_layer->addChild(line);
    // Each target tile adds a line, but only the last one is kept here and tested by the verdict.
    m_target = line;
}

void Game24Board::addHero(int shapeNumber, float x, float y)
{
    const Game24ShapeSpec spec = game24ShapeSpec(shapeNumber);
    const std::string picture = "game24_shape_" + std::to_string(shapeNumber) + ".png";
    Game24Hero* hero =
        Game24Hero::createtHero(platform::TextureCache::getInstance()->addImage(picture), shapeNumber, spec.kind);
    // Shape 1's picture is used when the shape's own gives no sprite; size and body still follow
    // spec. If that fails too, no queue number is spent, so the keys stay without gaps.
    if (!hero)
        hero = Game24Hero::createtHero(platform::TextureCache::getInstance()->addImage("game24_shape_1.png"),
                                       shapeNumber, spec.kind);
    if (!hero)
        return;
    // The sprite is drawn at 0.8 of its design size, so adding 0.4 of that size, half of what is
    // drawn, puts its lower left corner on the cell's corner.
    const Vec2 p((x + 0.4f * spec.width) * m_sx, (y + 0.4f * spec.height) * m_sy);
    hero->setPosition(p);
    if (spec.kind == Game24ShapeKind::Circle)
        hero->setScale(0.8f * m_sx);
    else
        hero->setScale(0.8f * m_sx, 0.8f * m_sy);
    hero->setVisible(false);
    m_layer->addChild(hero, 1);

    b2BodyDef def;
    // A static body is not moved by gravity or by other bodies while the shape waits.
    def.type = b2_staticBody;
    def.fixedRotation = true;
    def.position = toWorld(p);
    b2Body* body = m_world->CreateBody(&def);
    games::physics::setBodyNode(body, hero);
    hero->body = body;

    // The body is 2 percent smaller than the picture: at scale 1 a 100-unit side is drawn 80
    // pixels long, two tiles, while its body measures 78.4 pixels or 1.96 metres. Shapes laid side
    // by side on the tile grid thus keep a small gap.
    const float w = spec.width * m_sx * 0.8f * 0.98f / kPixelsPerMetre;
    const float h = spec.height * m_sy * 0.8f * 0.98f / kPixelsPerMetre;
    b2PolygonShape polygon;
    b2CircleShape circle;
    b2FixtureDef fixture;
    switch (spec.kind) {
    case Game24ShapeKind::Box:
        polygon.SetAsBox(w / 2.f, h / 2.f);
        fixture.shape = &polygon;
        break;
    case Game24ShapeKind::Circle:
        circle.m_radius = w / 2.f;
        fixture.shape = &circle;
        break;
    case Game24ShapeKind::Triangle: {
        const b2Vec2 points[3] = {{-w / 2.f, -h / 2.f}, {-w / 2.f, h / 2.f}, {w / 2.f, -h / 2.f}};
        polygon.Set(points, 3);
        fixture.shape = &polygon;
        break;
    }
    case Game24ShapeKind::Step: {
        // The hull of these six points drops the inner corner (w/4, 0): the
        // notch over the lower left is filled by a sloping edge.
        const b2Vec2 points[6] = {{-w / 2.f, -h / 2.f}, {-w / 2.f, 0.f},    {w / 4.f, 0.f},
                                  {w / 4.f, h / 2.f},   {w / 2.f, h / 2.f}, {w / 2.f, -h / 2.f}};
        polygon.Set(points, 6);
        fixture.shape = &polygon;
        break;
    }
    }
    fixture.friction = 0.8f;
    fixture.restitution = 0.f;
    // Mass is density times area, so a box with twice the area weighs four times as much.
    fixture.density = 0.1f * w * h;
    fixture.filter.groupIndex = kShapeGroup;
    body->CreateFixture(&fixture);

    // Keys run from 1 without gaps, which showNext() and updatePerpMap() rely on when they look up
    // shapes by number.
    m_queue[++m_shapeCount] = hero;
}

Vec2 Game24Board::spawnPoint() const
{
    return Vec2(m_window.width * 0.9f, 360.f * m_sy);
}

void Game24Board::showNext()
{
    if (m_currentIndex < m_shapeCount) {
        m_current = m_queue[++m_currentIndex];
        const Vec2 spawn = spawnPoint();
        m_current->setPosition(spawn);
        // The body is moved along with the sprite, since touchBegan() tests the finger against the
        // body. Angle 0 fits facing 1, which a shape still has before its turn comes.
        m_current->body->SetTransform(toWorld(spawn), 0.f);
        m_current->setVisible(true);
        m_current->runAction(platform::Blink::create(0.6f, 3));
        updatePerpMap();
        m_turn->setVisible(true);
        return;
    }
    if (!over) {
        playEffect("ef_clear.mp3");
        runDjs();
    }
}

void Game24Board::updatePerpMap()
{
    for (int slot = 1; slot <= kPreviewSlots; ++slot) {
        // With 7 shapes and number 4 current, slots 1 to 3 show shapes 5 to 7 and the last two
        // slots are empty.
        auto next = m_queue.find(m_currentIndex + slot);
        const std::string picture = next != m_queue.end()
                                        ? "game24_game_prep_" + std::to_string(next->second->shapeNumber) + ".png"
                                        : std::string("game24_game_prep_empty.png");
        Sprite* old = m_preview[slot];
        Sprite* shown = Sprite::create(picture);
        shown->setPosition(old->getPosition());
        shown->setScale(m_sx, m_sy);
        m_layer->addChild(shown, 2);
        old->removeFromParent();
        m_preview[slot] = shown;
    }
}

Sprite* Game24Board::previewSlot(int slot) const
{
    auto found = m_preview.find(slot);
    return found == m_preview.end() ? nullptr : found->second;
}

void Game24Board::runDjs()
{
    m_countdown = Sprite::create("game24_djsanim_1.png");
    m_countdown->setPosition(m_window.width * 0.5f, m_window.height * 0.6f);
    m_countdown->setScale(m_sx, m_sy);
    m_layer->addChild(m_countdown, 3);
    char name[35];
    platform::Animation* frames = SenceEffects::numberedFrames(name, sizeof name, "game24_djsanim_", 5, 1.f, false);
    // The verdict is the second action of the sequence, so stopping the countdown's actions in
    // BeginContact() cancels it as well.
    m_countdown->runAction(platform::Sequence::create(platform::Animate::create(frames),
                                                      platform::CallFunc::create([this] { runDjsCallback(); })));
}

void Game24Board::runDjsCallback()
{
    m_countdown->setVisible(false);
    if (gameState != kPlaying)
        return;
    if (isHeroContactTarget()) {
        playEffect("ef_wrong2.mp3");
        gameState = kLost;
    } else {
        playEffect("ef_xiaochu.mp3");
        gameState = kWon;
    }
}

bool Game24Board::isHeroContactTarget() const
{
    if (!m_target)
        return false;
    const platform::Rect line = m_target->getBoundingBox();
    // Upright bounding boxes are compared, so a triangle can meet the line with the empty corner
    // of its box.
    for (const auto& [position, hero] : m_queue)
        if (hero->getBoundingBox().intersectsRect(line))
            return true;
    return false;
}

void Game24Board::update4Physics()
{
    if (!running || over)
        return;
    m_world->Step(0.025f, 8, 3);
    games::physics::syncNodesToBodies(*m_world, kPixelsPerMetre);
}

void Game24Board::BeginContact(b2Contact* contact)
{
    if (!running || over || gameState != kPlaying)
        return;
    const int a = games::physics::groupOf(contact->GetFixtureA());
    const int b = games::physics::groupOf(contact->GetFixtureB());
    // Any group other than base or shape counts as an edge, the floor included. A shape (2)
    // meeting a base (1) or another shape is ignored; a shape meeting an edge loses at once. This
    // runs inside Step(), when Box2D forbids creating or destroying bodies, so only state, sound
    // and sprites are touched.
    const auto isEdge = [](int group) { return group != kBaseGroup && group != kShapeGroup; };
    if (!((a == kShapeGroup && isEdge(b)) || (b == kShapeGroup && isEdge(a))))
        return;
    if (m_countdown) {
        m_countdown->stopAllActions();
        m_countdown->setVisible(false);
    }
    playEffect("ef_pwood.mp3");
    gameState = kLost;
}

void Game24Board::touchBegan(const Vec2& point)
{
    if (!running || over)
        return;
    // The turn control is tested before the shape and uses up the touch. It is hidden from the
    // grab until the next shape appears, so a shape can be turned only before it is first picked
    // up.
    if (!m_drag.isHolding() && m_turn->isVisible() && m_turn->getBoundingBox().containsPoint(point)) {
        playEffect("ef_turn.mp3");
        if (m_current)
            m_current->turn();
        return;
    }
    if (m_current && !m_drag.isHolding() && games::physics::bodyContains(m_current->body, toWorld(point))) {
        playEffect(kClickSound);
        m_turn->setVisible(false);
        m_drag.grab(*m_world, m_current->body, toWorld(point));
        // The drag target lies 128 design pixels above the finger, so the finger does not cover
        // the shape. touchMoved() must add the same amount, or the shape would jump on the first
        // move.
        m_drag.moveTo(toWorld(Vec2(point.x, point.y + 128.f * m_sy)));
    }
}

void Game24Board::touchMoved(const Vec2& point)
{
    if (!running || over || !m_drag.isHolding() || !m_current)
        return;
    m_drag.moveTo(toWorld(Vec2(point.x, point.y + 128.f * m_sy)));
}

void Game24Board::touchEnded(const Vec2&)
{
    if (!running || over || !m_drag.isHolding() || !m_current)
        return;
    playEffect("ef_release.mp3");
    m_drag.release();
    m_current->placed = 1;
    // Cleared before showNext(), which sets it again only if a shape is left. After the last
    // release it stays null, so no placed shape can be grabbed and the countdown is not started
    // twice.
    m_current = nullptr;
    showNext();
}

b2Vec2 Game24Board::toWorld(const Vec2& point) const
{
    return b2Vec2(point.x / kPixelsPerMetre, point.y / kPixelsPerMetre);
}

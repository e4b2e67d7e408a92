/*
 * Stacks pieces one at a time in a Box2D world and decides whether the level is won or lost.
 * initGateInfo() builds the bases and the queued pieces as static bodies, the pieces hidden;
 * showNext() brings the next one to the spawn point, the drag turns it dynamic, and touchEnded()
 * closes it to further touches and calls showNext() again. Once the queue is used up, a countdown
 * has to run out before the win. A contact with the floor before that, reported from inside the
 * physics step, loses the level and takes the countdown away.
 */
#include "games/stacking/Game13Board.h"

#include <string>

#include "games/stacking/Game13Levels.h"
#include "platform/action/Actions.h"
#include "platform/render/Texture.h"
#include "platform/scene/Sprite.h"
#include "shell/ScreenHelpers.h"
#include "shell/SenceEffects.h"

using platform::Sprite;
using platform::Vec2;

namespace {

void smooth(Sprite* sprite)
{
    if (platform::Texture* texture = sprite->getTexture())
        texture->setAntiAliasTexParameters();
}

}  // namespace

// m_sx and m_sy scale a 480 x 800 design to the window. The world has to exist before the floor
// body can be created in it.
Game13Board::Game13Board(platform::Node* layer, const platform::Size& window)
    : m_layer(layer), m_window(window), m_sx(window.width / 480.f), m_sy(window.height / 800.f)
{
    initPhysics();
    addFloorBody();
}

Game13Board::~Game13Board()
{
    // The world is a member, so it is destroyed after this body has run; by then it must no longer
    // point at the board as its listener.
    m_world->SetContactListener(nullptr);
}

b2Vec2 Game13Board::toWorld(const Vec2& point) const
{
    return b2Vec2(point.x / kPixelsPerMetre, point.y / kPixelsPerMetre);
}

void Game13Board::initPhysics()
{
    m_world = std::make_unique<b2World>(b2Vec2(0.f, -4.f));
    m_world->SetAllowSleeping(true);
    m_world->SetContinuousPhysics(true);
    m_world->SetContactListener(this);

    const auto at = [this](float xPercent, float yPercent) {
        return toWorld(Vec2(m_window.width * xPercent / 100.f, m_window.height * yPercent / 100.f));
    };
    b2BodyDef groundDef;
    b2Body* ground = m_world->CreateBody(&groundDef);
    // In percent of the window: a bottom edge below the view, a ceiling at 90 % and a wall 20 %
    // outside either side.
    games::physics::addEdge(ground, at(-20, -15), at(120, -15));
    games::physics::addEdge(ground, at(0, 90), at(100, 90));
    games::physics::addEdge(ground, at(-20, 100), at(-20, 0));
    games::physics::addEdge(ground, at(120, 100), at(120, 0));
}

void Game13Board::addFloorBody()
{
    Sprite* floor = Sprite::create("game13_floor.png");
    const Vec2 position(m_window.width * 0.5f, m_window.height * -0.01f);
    floor->setPosition(position);
    floor->setScale(m_sx, m_sy);
    smooth(floor);
    m_layer->addChild(floor, 0, 2);

    b2BodyDef def;
    def.position = toWorld(position);
    m_floor = m_world->CreateBody(&def);
    games::physics::setBodyNode(m_floor, floor);
    b2PolygonShape box;
    // SetAsBox takes half sizes in metres. At 480 x 800 the box reaches 337.5 pixels either side
    // of x = 240, past the walls at -96 and 576, and its top lies at -8 + 11 = 3 pixels, so a
    // piece that drops off the stack lands on it.
    box.SetAsBox(7.5f * m_sx, 0.2444f * m_sy);
    b2FixtureDef fixture;
    fixture.shape = &box;
    fixture.friction = 0.3f;
    fixture.restitution = 0.f;
    fixture.density = 1.f;
    m_floor->CreateFixture(&fixture);
}

// Bases and pieces are built alike, with a sprite as the body's node; the role adds the queueing.
// Pieces stay static, and so hang still, until a drag grabs them.
void Game13Board::addStaticBody(int shapeNumber, const Vec2& position, int role)
{
    Game13ShapeSpec spec;
    // A number without a row adds nothing and takes no queue position.
    if (!game13ShapeSpec(shapeNumber, spec))
        return;
    Sprite* sprite = Sprite::create("game13_shape_" + std::to_string(shapeNumber) + ".png");
    sprite->setPosition(position);
    // A circle's radius is scaled by m_sx alone, so its picture must be too, or it would not match
    // the body in a window of other proportions.
    if (spec.kind == Game13ShapeKind::Circle)
        sprite->setScale(m_sx);
    else
        sprite->setScale(m_sx, m_sy);
    smooth(sprite);
    m_layer->addChild(sprite, 0, role);

    b2BodyDef def;
    def.fixedRotation = true;
    def.position = toWorld(position);
    b2Body* body = m_world->CreateBody(&def);
    games::physics::setBodyNode(body, sprite);

    b2PolygonShape polygon;
    b2CircleShape circle;
    b2FixtureDef fixture;
    switch (spec.kind) {
    case Game13ShapeKind::Box:
        polygon.SetAsBox(spec.width / 2.f * m_sx, spec.height / 2.f * m_sy);
        fixture.shape = &polygon;
        break;
    case Game13ShapeKind::Triangle: {
        const b2Vec2 points[3] = {{spec.points[0] * m_sx, spec.points[1] * m_sy},
                                  {spec.points[2] * m_sx, spec.points[3] * m_sy},
                                  {spec.points[4] * m_sx, spec.points[5] * m_sy}};
        polygon.Set(points, 3);
        fixture.shape = &polygon;
        break;
    }
    case Game13ShapeKind::Circle:
        circle.m_radius = spec.radius * m_sx;
        fixture.shape = &circle;
        break;
    }
    fixture.friction = 0.8f;
    fixture.restitution = 0.f;
    // Without effect while the body is static; it gives a piece its mass once the drag makes it
    // dynamic.
    fixture.density = spec.density;
    body->CreateFixture(&fixture);

    if (role == kPieceRole) {
        sprite->setVisible(false);
        // Counted before use, so queue positions run from 1 and m_currentIndex 0 means that no
        // piece has been shown.
        ++m_queuedCount;
        m_queue[m_queuedCount] = body;
        m_pieceStates[m_queuedCount] = 1;
    }
}

bool Game13Board::initGateInfo(int level)
{
    if (level < 1 || level > kLevels)
        return false;
    const Game13Level& row = game13Levels()[std::size_t(level - 1)];
    for (const Game13Base& base : row.bases)
        addStaticBody(base.shapeNumber,
                      Vec2(m_window.width * base.xPercent / 100.f, m_window.height * base.yPercent / 100.f), kBaseRole);
    for (int shapeNumber : row.queue)
        addStaticBody(shapeNumber, Vec2(m_window.width, m_window.height), kPieceRole);
    // Needs the filled queue: with an empty one it would start the countdown at once.
    showNext();
    return true;
}

Vec2 Game13Board::spawnPoint() const
{
    return Vec2(m_window.width * 0.5f, m_window.height * 0.72f);
}

int Game13Board::pieceState(int position) const
{
    auto found = m_pieceStates.find(position);
    return found == m_pieceStates.end() ? 0 : found->second;
}

// Called once at the start and once after each release. With the four pieces of level 1, calls one
// to four bring a piece and the fifth starts the countdown, unless the level is already lost.
void Game13Board::showNext()
{
    if (m_currentIndex < int(m_queue.size())) {
        b2Body* body = m_queue[++m_currentIndex];
        Sprite* sprite = games::physics::bodyNodeAs<Sprite>(body);
        const Vec2 spawn = spawnPoint();
        sprite->setPosition(spawn);
        body->SetTransform(toWorld(spawn), 0.f);
        sprite->setVisible(true);
        sprite->runAction(platform::Blink::create(0.3f, 2));
        return;
    }
    if (gameState == kPlaying) {
        playEffect("ef_clear.mp3");
        // Stops the level clock, so that time cannot run out during the countdown.
        clockRunning = false;
        runGameWinDjs();
    }
}

void Game13Board::runGameWinDjs()
{
    m_countdown = Sprite::create("game13_djsanim_1.png");
    m_countdown->setPosition(m_window.width * 0.5f, m_window.height * 0.7f);
    m_countdown->setScale(m_sx, m_sy);
    smooth(m_countdown);
    m_layer->addChild(m_countdown);
    char name[25];
    platform::Animation* frames = SenceEffects::numberedFrames(name, sizeof name, "game13_djsanim_", 5, 1.f, false);
    // The callback captures the board, which therefore has to live as long as the countdown runs.
    m_countdown->runAction(platform::Sequence::create(platform::Animate::create(frames),
                                                      platform::CallFunc::create([this] { runGameWinDjsCallback(); })));
}

void Game13Board::runGameWinDjsCallback()
{
    // Forgotten as it goes, so that a later floor contact finds no sprite to touch.
    Sprite* countdown = m_countdown;
    m_countdown = nullptr;
    countdown->removeFromParent();
    if (gameState == kPlaying)
        gameState = kWon;
}

void Game13Board::update4Physics()
{
    if (!running || over)
        return;
    // The step is fixed whatever the frame time. The scene calls this every 0.025 s, so 40 calls a
    // second advance the world by 1.2 s.
    m_world->Step(0.03f, 8, 3);
    games::physics::syncNodesToBodies(*m_world, kPixelsPerMetre);
}

// Box2D calls this from inside Step(), while the world is locked: bodies must not be created or
// destroyed here, and only the state and the sprite are touched.
void Game13Board::BeginContact(b2Contact* contact)
{
    if (!running || over)
        return;
    if (contact->GetFixtureA()->GetBody() != m_floor && contact->GetFixtureB()->GetBody() != m_floor)
        return;
    if (gameState == kPlaying)
        gameState = kLost;
    // Stopping the actions also drops the pending callback, so a countdown cut short cannot end in
    // a win.
    if (m_countdown) {
        m_countdown->stopAllActions();
        m_countdown->removeFromParent();
        m_countdown = nullptr;
    }
}

// The target lies 110 design units below the finger, which leaves the held piece in view. At 480 x
// 800 a finger at y = 576 pulls towards y = 466.
b2Vec2 Game13Board::fingerTarget(const Vec2& point) const
{
    return toWorld(Vec2(point.x, point.y - 110.f * m_sy));
}

void Game13Board::touchBegan(const Vec2& point)
{
    if (!running || over || m_drag.isHolding())
        return;
    for (const auto& [position, body] : m_queue) {
        const Sprite* sprite = games::physics::bodyNodeAs<Sprite>(body);
        // Leaves just the piece at the spawn point: later ones are still hidden and released ones
        // have state 2. A blinking piece cannot be taken in the moments it is invisible.
        if (!sprite->isVisible() || pieceState(position) == 2 || !games::physics::bodyContains(body, toWorld(point)))
            continue;
        playEffect("ef_gamebtn.mp3");
        // Grabbing at the touched point fixes where the joint holds the body; only then is the
        // target moved down. Grabbing with the lowered target would attach the joint below the
        // finger's spot on the piece.
        m_drag.grab(*m_world, body, toWorld(point));
        m_drag.moveTo(fingerTarget(point));
        return;
    }
}

void Game13Board::touchMoved(const Vec2& point)
{
    if (running && !over)
        m_drag.moveTo(fingerTarget(point));
}

void Game13Board::touchEnded(const Vec2&)
{
    if (!running || over || !m_drag.isHolding())
        return;
    playEffect("ef_songshou.mp3");
    m_drag.release();
    // Must come before showNext(), which moves m_currentIndex on to the next piece.
    m_pieceStates[m_currentIndex] = 2;
    showNext();
}

/*
 * Drops rows of four same-coloured blocks, each with one hidden block as its gap, and lets the
 * player fire a coloured block up into the lowest gap. The blocks list holds whole rows, oldest
 * first, so its first four entries are always the row to shoot at. Tags carry colours, and both
 * the matching and the colour changes work on them. A scheduled tick adds rows and detects a loss,
 * while the frame's clock shows the result. Play waits for setRunning(true), which on level 1
 * comes from tapping the tip.
 */
#include "games/colourrows/GameSence22.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/action/Actions.h"
#include "platform/director/Director.h"
#include "platform/input/EventDispatcher.h"
#include "platform/input/EventListener.h"
#include "platform/input/Touch.h"
#include "platform/render/Texture.h"
#include "platform/render/TextureCache.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Sprite.h"
#include "shell/SenceScene.h"

using namespace platform;

// Carries the level number from createScene() to the constructor, since create() takes no
// argument; it must be set before create() runs.
int GameSence22::id = 1;

namespace {

constexpr int kFirstLevel = 1;
constexpr int kLastLevel = 9;

// Linear filtering for a sprite's picture, as the game's pictures are scaled.
void smooth(Sprite* sprite)
{
    if (Texture* texture = sprite->getTexture()) {
        texture->setAntiAliasTexParameters();
    }
}

// The x of column index c (0 to 3): the middle of its quarter of the window.
float columnX(float width, int c)
{
    // In a 480 wide window the four columns stand at 60, 180, 300 and 420.
    return width * (125.f + 250.f * static_cast<float>(c)) / 1000.f;
}

}  // namespace

Scene* GameSence22::createScene(int id)
{
    GameSence22::id = id;
    return SenceScene::holding(create());
}

GameSence22* GameSence22::create()
{
    return createWithInit<GameSence22>();
}

GameSence22::GameSence22() : GameSceneFrame(22, GameSence22::id) {}

bool GameSence22::createPlay()
{
    winSize = Director::getInstance()->getWinSize();
    // Sizes are given for a 480 by 800 window and stretched to the real one.
    sx = winSize.width / 480.f;
    sy = winSize.height / 800.f;

    // Must come before addFireButton(), whose sprites are made from these textures. Colours count
    // from 1 and the array from 0.
    for (int colour = 1; colour <= kColours; ++colour) {
        std::snprintf(nameBuffer(), nameBufferSize(), "%s%d%s", "game22_block", colour, ".png");
        blockTextures[colour - 1] = TextureCache::getInstance()->addImage(nameBuffer());
    }
    // In a window 800 high, rows appear at 680, the next row follows once the newest has sunk to
    // 648, and reaching 152 loses.
    topY = winSize.height * 0.85f;
    spawnY = winSize.height * 0.81f;
    bottomY = winSize.height * 0.19f;

    addGround("game22_gamebg.png");

    Sprite* bottom = Sprite::create("game22_game_bottom.png");
    bottom->setPosition(winSize.width * 0.5f, winSize.height * 0.08f);
    bottom->setScale(sx, sy);
    smooth(bottom);
    addChild(bottom, 0);

    addColorButton();
    addFireButton();

    // Level 1 neither sets the speed nor starts running here; onTipTouchBegan() does both.
    if (levelId() == 1) {
        tipSprite = Sprite::create("game22_msg_tishi.png");
        tipSprite->setPosition(winSize.width * 0.5f, winSize.height * 0.5f);
        tipSprite->setScale(sx, sy);
        smooth(tipSprite);
        addChild(tipSprite, 0);
        // The frame hears no touch before the level runs; the tip has its own ear.
        EventListenerTouchOneByOne* tipTouches = EventListenerTouchOneByOne::create();
        tipTouches->onTouchBegan = [this](Touch* touch, Event*) { return onTipTouchBegan(touch); };
        Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(tipTouches, this);
    } else {
        initGateInfo(levelId());
        setRunning(true);
    }
    schedule([this](float dt) { update4Physics(dt); }, kTickSeconds, "rows");
    return true;
}

void GameSence22::addColorButton()
{
    for (int k = 1; k <= kColumns; ++k) {
        Sprite* ball = Sprite::create("game22_game_ball.png");
        ball->setPosition(winSize.width * (12.5f + 25.f * (k - 1)) / 100.f, winSize.height * 0.05f);
        // Both directions use the width's scale, so the ball stays round when the window's
        // proportions differ.
        ball->setScale(0.8f * sx, 0.8f * sx);
        smooth(ball);
        ball->setTag(k);
        ball->runAction(RepeatForever::create(RotateBy::create(1.5f, 360.f)));
        addChild(ball, 0);
        colourBalls[k] = ball;
    }
}

void GameSence22::addFireButton()
{
    for (int k = 1; k <= kColumns; ++k) {
        // Button k starts in colour k, so the columns begin with different colours. Its tag is the
        // colour; its column is the key in fireButtons.
        Sprite* button = blockSprite(k);
        button->setPosition(winSize.width * (12.5f + 25.f * (k - 1)) / 100.f, winSize.height * 0.13f);
        button->setTag(k);
        addChild(button, 0);
        fireButtons[k] = button;
    }
}

Sprite* GameSence22::blockSprite(int colour) const
{
    Sprite* sprite = Sprite::createWithTexture(blockTextures[colour - 1]);
    sprite->setScale(0.7f * sx, 0.7f * sy);
    smooth(sprite);
    return sprite;
}

// Gives the fall speed per second, 10 units on level 1 and 34 on level 9, scaled to the window
// height. Levels outside 1 to 9 are pulled to the nearer end.
void GameSence22::initGateInfo(int level)
{
    const int clamped = std::clamp(level, kFirstLevel, kLastLevel);
    speed = sy * static_cast<float>(7 + 3 * clamped);
}

void GameSence22::update4Physics(float)
{
    if (!isRunning() || isOver() || playState() != PlayState::kPlaying) {
        return;
    }
    if (blocks.empty()) {
        addOneRowBlock();
        return;
    }
    // The blocks of a row fall together, so the last one stands for the newest row. On level 1 the
    // 32 units from 680 to 648 take 3.2 seconds.
    if (blocks.back()->getPositionY() <= spawnY) {
        addOneRowBlock();
    }
    // Only the oldest row can arrive first. Its move ends exactly at bottomY, so the narrow
    // tolerance is met even after a long frame.
    if (std::fabs(blocks.front()->getPositionY() - bottomY) <= winSize.height / 800.f) {
        playEffect("ef_djbed.mp3");
        stopAllBlocks();
        setPlayState(PlayState::kLost);
    }
}

// All four blocks are created, the gap's merely hidden, so that a row always fills four places in
// the list and the gap still has a colour and a height to test.
void GameSence22::addOneRowBlock()
{
    const int colour = std::rand() % kColours + 1;
    const int gap = std::rand() % kColumns;
    for (int c = 0; c < kColumns; ++c) {
        Sprite* block = blockSprite(colour);
        block->setPosition(columnX(winSize.width, c), topY);
        block->setTag(colour);
        block->setVisible(c != gap);
        addChild(block, 1);
        blocks.push_back(block);
        // Time is distance over speed: 528 units at 10 per second last 52.8 seconds. The speed
        // must therefore be set before the first row.
        const float seconds = (block->getPositionY() - bottomY) / speed;
        block->runAction(MoveTo::create(seconds, Vec2(block->getPositionX(), bottomY)));
    }
}

// Rows are halted first, because the win is shown only at the next clock tick and they would go on
// sinking until then.
void GameSence22::onTimeOut()
{
    stopAllBlocks();
    setPlayState(PlayState::kWon);
}

void GameSence22::stopAllBlocks()
{
    for (Sprite* block : blocks) {
        block->stopAllActions();
    }
}

void GameSence22::changeColor(int column)
{
    Sprite* button = fireButton(column);
    if (!button) {
        return;
    }
    // Steps to the next colour and from the last back to 1. Texture and tag change together, since
    // the shot's picture comes from one and the match from the other.
    const int next = button->getTag() % kColours + 1;
    button->setTexture(blockTextures[next - 1]);
    button->setTag(next);
}

// Tests a shot against the lowest row only and plays its sound and flight. Column 3 looks at
// blocks[2]. A hit needs the hidden block and the same colour; anything else is a miss that leaves
// the row as it was.
bool GameSence22::isFireRight(int column, int colour)
{
    if (blocks.size() < static_cast<std::size_t>(kColumns) || column < 1 || column > kColumns) {
        return false;
    }
    Sprite* block = blocks[static_cast<std::size_t>(column - 1)];
    const float y = block->getPositionY();
    if (block->isVisible()) {
        playEffect("ef_wrong2.mp3");
        // Against a visible block the shot stops 5 percent of the window height below the block's
        // centre; into a gap it flies to within 1 percent.
        showFireAnim(column, y - 5.f * winSize.height / 100.f, false);
        return false;
    }
    if (block->getTag() == colour) {
        // Fills the gap, so the row is complete while delLastRow() blinks it away.
        block->setVisible(true);
        playEffect("ef_djgood.mp3");
        showFireAnim(column, y - winSize.height / 100.f, true);
        return true;
    }
    playEffect("ef_wrong2.mp3");
    showFireAnim(column, y - winSize.height / 100.f, false);
    return false;
}

// The row leaves the list at once, though its sprites blink on and then remove themselves. The row
// above becomes the target immediately, and the cleared one can no longer cause a loss.
void GameSence22::delLastRow()
{
    if (blocks.size() < static_cast<std::size_t>(kColumns)) {
        return;
    }
    for (int c = 0; c < kColumns; ++c) {
        blocks[static_cast<std::size_t>(c)]->runAction(
            Sequence::create(Blink::create(kRowClearSeconds, 2), RemoveSelf::create()));
    }
    blocks.erase(blocks.begin(), blocks.begin() + kColumns);
}

void GameSence22::showFireAnim(int column, float targetY, bool hit)
{
    Sprite* button = fireButton(column);
    if (!button) {
        return;
    }
    Sprite* shot = Sprite::createWithTexture(button->getTexture());
    shot->setScale(0.7f * sx, 0.7f * sy);
    smooth(shot);
    shot->setPosition(button->getPosition());
    addChild(shot, 1);
    MoveTo* flight = MoveTo::create(0.15f, Vec2(shot->getPositionX(), targetY));
    // A hit vanishes on arrival, where the filled gap takes its place; a miss fades out first.
    if (hit) {
        shot->runAction(Sequence::create(flight, RemoveSelf::create()));
    } else {
        shot->runAction(Sequence::create(flight, FadeOut::create(0.15f), RemoveSelf::create()));
    }
}

// Contacts play no part here; update4Physics() finds a landed row by its height.
void GameSence22::BeginContact(b2Contact*) {}

Sprite* GameSence22::fireButton(int column) const
{
    const auto found = fireButtons.find(column);
    return found == fireButtons.end() ? nullptr : found->second;
}

Sprite* GameSence22::colourBall(int column) const
{
    const auto found = colourBalls.find(column);
    return found == colourBalls.end() ? nullptr : found->second;
}

void GameSence22::playGameButtonSound()
{
    playEffect("ef_gamebtn.mp3");
}

bool GameSence22::onTipTouchBegan(Touch* touch)
{
    // Declined touches are left for other listeners; once the tip is gone, that is every touch.
    if (isRunning() || !tipSprite || !tipSprite->getBoundingBox().containsPoint(touch->getLocation())) {
        return false;
    }
    playGameButtonSound();
    tipSprite->removeFromParent();
    tipSprite = nullptr;
    initGateInfo(levelId());
    setRunning(true);
    return true;
}

bool GameSence22::onPlayTouchBegan(Touch* touch, Event*)
{
    if (playState() == PlayState::kPlaying) {
        touchPlay(touch->getLocation());
    }
    return true;
}

// Balls are tested before fire buttons, so a point inside both would change the colour first and
// then fire with the new one.
void GameSence22::touchPlay(const Vec2& point)
{
    for (int k = 1; k <= kColumns; ++k) {
        if (colourBalls[k]->getBoundingBox().containsPoint(point)) {
            playGameButtonSound();
            changeColor(k);
        }
    }
    for (int k = 1; k <= kColumns; ++k) {
        Sprite* button = fireButtons[k];
        if (button->getBoundingBox().containsPoint(point)) {
            playGameButtonSound();
            if (isFireRight(k, button->getTag())) {
                delLastRow();
            }
        }
    }
}

// The command maze game's board: creation, the level map, the hero and its
// steps, the reset, the win animation and the one-shot effects.

#include "games/commandmaze/Game636GameSence.h"

#include <cstdio>
#include <new>

#include "games/TileCells.h"
#include "games/commandmaze/Game636Hero.h"
#include "platform/action/Animate.h"
#include "platform/action/CallFunc.h"
#include "platform/action/InstantActions.h"
#include "platform/action/MoveTo.h"
#include "platform/action/ScaleTo.h"
#include "platform/action/Sequence.h"
#include "platform/director/Director.h"
#include "platform/render/TextureCache.h"
#include "platform/scene/Label.h"
#include "platform/scene/Sprite.h"
#include "platform/tilemap/TileMap.h"
#include "shell/SenceEffects.h"
#include "shell/SenceScene.h"

using namespace platform;

int Game636GameSence::id = 1;

namespace {

constexpr float kCell = 40.f;

}  // namespace

Scene* Game636GameSence::createScene(int id)
{
    // The parameter hides the static member, hence the qualified name. It is stored before
    // create(), because the constructor hands the static id to the frame as the level to play.
    Game636GameSence::id = id;
    return SenceScene::holding(create());
}

Game636GameSence* Game636GameSence::create()
{
    return createWithInit<Game636GameSence>();
}

Game636GameSence::Game636GameSence() : GameSceneFrame(636, Game636GameSence::id) {}

// Order matters here: the window size scales the map and the cell positions, and the first tip
// reads the palette and slot positions that buildProgramPanel() sets. A level that fails to load
// returns false before the panel is built.
bool Game636GameSence::createPlay()
{
    winSize = Director::getInstance()->getWinSize();
    // The board and the panels leave parts of the window bare; the ground
    // fills it behind them.
    addGround("game636_gamebg.png");
    buildTopRow();
    if (!loadTmxObjs()) {
        return false;
    }
    buildProgramPanel();
    updateRightCommandByState();
    if (levelId() == 1) {
        // Level 1 offers only command 1 (left). Hiding the others is enough to disable them, since
        // a touch skips invisible palette pictures.
        for (int command = 2; command <= 4; ++command) {
            palette[command - 1]->setVisible(false);
        }
        showFirstTip(paletteHome[0], slotBg[0]->getPosition());
    }
    // The game has no clock; its 1 s tick is idle.
    schedule([](float) {}, 1.f, "tick");
    return true;
}

void Game636GameSence::buildTopRow()
{
    auto add = [this](const char* picture, float x, float y, float scale) {
        Sprite* sprite = Sprite::create(picture);
        SenceEffects::placeAt(sprite, x, y);
        SenceEffects::scaleBy(sprite, scale, scale);
        addChild(sprite, 0);
        return sprite;
    };
    add("game636_game_gate_totalbg.png", 79, 85, 0.19f);
    add("game636_game_gatebg.png", 70, 85, 0.72f);
    std::snprintf(nameBuffer(), nameBufferSize(), "%d", levelId());
    Label* number = Label::createWithSystemFont(nameBuffer(), "Arial", 40);
    number->setTextColor(Color4B{101, 0, 0, 255});
    number->setAnchorPoint(Vec2(0.5f, 0.5f));
    SenceEffects::placeAt(number, 70, 85);
    SenceEffects::scaleBy(number, 0.5f, 0.5f);
    addChild(number, 0);
    setBackControl(add("game636_game_back.png", 87, 85, 0.7f));
}

// Reads the four layers once: the hero and home layers give the start and target cells and their
// sprites, the floor tiles are only shrunk a little. The walls layer is kept in a member, because
// isAtWall() asks it after each step.
bool Game636GameSence::loadTmxObjs()
{
    std::snprintf(nameBuffer(), nameBufferSize(), "%s%d%s", "game636_gate", levelId(), ".tmx");
    tileMap = TileMap::create(nameBuffer());
    if (!tileMap) {
        return false;
    }
    TileLayer* backs = tileMap->getLayer("backs");
    TileLayer* heros = tileMap->getLayer("heros");
    TileLayer* homes = tileMap->getLayer("homes");
    wallsLayer = tileMap->getLayer("walls");
    // A level without its four layers, its start or its home is not played.
    if (!backs || !heros || !homes || !wallsLayer) {
        return false;
    }
    tileMap->setScale(winSize.width / 480.f, winSize.height / 800.f);
    addChild(tileMap, -1);
    boardColumns = static_cast<int>(backs->getLayerSize().width);
    boardRows = static_cast<int>(backs->getLayerSize().height);
    games::forEachCell(*backs, kCell, [&](const games::TileCell& cell) {
        if (games::takeTile(*heros, cell.at) != 0) {
            startColumn = heroColumn = cell.column;
            startRow = heroRow = cell.row;
            addHero(cell.x, cell.y);
        }
        if (games::takeTile(*homes, cell.at) != 0) {
            homeColumn = cell.column;
            homeRow = cell.row;
            addHome(cell.x, cell.y);
        }
        if (Sprite* floor = backs->getTileAt(cell.at)) {
            floor->setScale(0.97f);
        }
    });
    // Both flags are set only by addHero() and addHome(), so a map with no hero tile or no home
    // tile fails the load, as does a hero sprite that could not be made.
    return heroFound && homeFound;
}

Vec2 Game636GameSence::getPositionByBlockNo(int column, int row) const
{
    // Rows count down from the top while y grows upwards, so the row is flipped; 20 is half a
    // cell. With 10 rows and a 960 x 1600 window, column 2, row 3 gives x = (80 + 20) x 2 = 200
    // and y = (240 + 20) x 2 = 520.
    return Vec2((kCell * column + 20.f) * winSize.width / 480.f,
                (kCell * (boardRows - 1 - row) + 20.f) * winSize.height / 800.f);
}

void Game636GameSence::addHero(float x, float y)
{
    if (heroSprite) {
        return;
    }
    heroSprite = Game636Hero::createtHero(TextureCache::getInstance()->addImage("game636_hero_down_1.png"));
    if (!heroSprite) {
        return;
    }
    // Set only once the sprite exists, as the step code uses heroSprite without a null check.
    heroFound = true;
    heroSprite->setPosition((x + 20.f) * winSize.width / 480.f, (y + 20.f) * winSize.height / 800.f);
    SenceEffects::scaleBy(heroSprite, 0.5f, 0.5f);
    addChild(heroSprite, 3);
    heroSprite->runAnim(4);
}

void Game636GameSence::addHome(float x, float y)
{
    homeFound = true;
    Sprite* home = Sprite::create("game636_hero_home.png");
    home->setPosition((x + 20.f) * winSize.width / 480.f, (y + 20.f) * winSize.height / 800.f);
    SenceEffects::scaleBy(home, 0.32f, 0.32f);
    addChild(home, 2);
    SenceEffects::pulseForever(home);
}

bool Game636GameSence::isAtWall(int column, int row) const
{
    // The hero's cell may already lie off the board when this is asked, so the range is tested
    // before the layer is read.
    if (column < 0 || row < 0 || column >= boardColumns || row >= boardRows) {
        return true;
    }
    return wallsLayer->getTileGIDAt(Vec2(float(column), float(row))) != 0;
}

bool Game636GameSence::isAtHome(int column, int row) const
{
    return column == homeColumn && row == homeRow;
}

void Game636GameSence::heroMovetToLeft()
{
    heroStep(1);
}

void Game636GameSence::heroMovetToRight()
{
    heroStep(2);
}

void Game636GameSence::heroMovetToUp()
{
    heroStep(3);
}

void Game636GameSence::heroMovetToDown()
{
    heroStep(4);
}

void Game636GameSence::heroStep(int direction)
{
    // The walk must be chosen before the move starts: runAnim() stops the hero's actions, and a
    // move stopped that way would never reach its callback, leaving the program running for good.
    heroSprite->runAnim(direction);
    switch (direction) {
    case 1:
        --heroColumn;
        break;
    case 2:
        ++heroColumn;
        break;
    case 3:
        --heroRow;
        break;
    case 4:
        ++heroRow;
        break;
    default:
        break;
    }
    // The cell changes at once, wall or not; the hero really walks there, and the callback judges
    // the cell on arrival.
    heroMovetOneStep(heroColumn, heroRow);
}

void Game636GameSence::heroMovetOneStep(int column, int row)
{
    heroSprite->runAction(Sequence::create({MoveTo::create(0.5f, getPositionByBlockNo(column, row)),
                                            CallFunc::create([this]() { heroMovetOneStepCallback(); })}));
}

// Puts the cell and the sprite back together, since the next step counts from the cell. The
// runAnim(4) call also ends a move still under way and restores the downward look the hero had at
// load.
void Game636GameSence::heroReset()
{
    heroColumn = startColumn;
    heroRow = startRow;
    heroSprite->setPosition(getPositionByBlockNo(heroColumn, heroRow));
    heroSprite->runAnim(4);
}

void Game636GameSence::runHeroWinAnim()
{
    // Shrinks the hero to a tenth of its size in one second, and only then shows the result.
    heroSprite->runAction(
        Sequence::create({ScaleBy::create(1.f, 0.1f), CallFunc::create([this]() { showResult(true); })}));
}

void Game636GameSence::runAnimOnce(const char* prefix, int count, float x, float y, float scale, float delay)
{
    std::snprintf(nameBuffer(), nameBufferSize(), "%s%d%s", prefix, 1, ".png");
    Sprite* sprite = Sprite::create(nameBuffer());
    sprite->setPosition(x, y);
    SenceEffects::scaleBy(sprite, scale, scale);
    addChild(sprite, 3);
    Animation* frames = SenceEffects::numberedFrames(nameBuffer(), nameBufferSize(), prefix, count, delay, false);
    sprite->runAction(Sequence::create({Animate::create(frames), RemoveSelf::create()}));
}

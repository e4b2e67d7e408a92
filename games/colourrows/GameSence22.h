#pragma once
// The colour-rows game: rows of four blocks of one colour, one place of each
// row empty, fall towards a bottom line; a fire button per column shoots its
// colour at the lowest row, and a shot of the row's colour into its gap
// clears the row. Surviving the level clock wins, a row on the line loses.
// Rows fall by move actions; a 0.03 s tick only adds rows and watches the
// line. No physics world is made.

#include <box2d/box2d.h>

#include <map>
#include <vector>

#include "platform/base/Types.h"
#include "games/GameSceneFrame.h"

namespace platform {
class Event;
class Scene;
class Sprite;
class Texture;
class Touch;
}  // namespace platform

class GameSence22 : public GameSceneFrame, public b2ContactListener {
public:
    static constexpr int kColours = 4;
    static constexpr int kColumns = 4;
    static constexpr float kTickSeconds = 0.03f;

    // The level being played (1 to 9); outlives the screen.
    static int id;

    // Stores `id` and returns a new scene holding a new game layer; null when
    // the layer set-up fails.
    static platform::Scene* createScene(int id);
    static GameSence22* create();
    GameSence22();

    // The four colour balls and the four fire buttons under the playing area.
    void addColorButton();
    void addFireButton();
    // The falling speed of `level` in window px per second, sy x (7 + 3 x level);
    // a level outside 1 to 9 takes the nearest one's speed, so no row ever
    // falls at speed 0.
    void initGateInfo(int level);
    // The row tick: adds a row when the newest has fallen to the spawn line,
    // and loses when the lowest reaches the bottom line.
    void update4Physics(float dt);
    // Adds one falling row of a random colour with a random hidden gap.
    void addOneRowBlock();
    // Fire button `column` (1 to 4) takes the next colour (4 wraps to 1).
    void changeColor(int column);
    // Shoots `colour` at the lowest row's block of `column`; true when it fills
    // the gap with the row's colour. Fewer than four blocks: nothing, false.
    bool isFireRight(int column, int colour);
    // Takes the lowest row out of the list; it blinks for kRowClearSeconds and
    // is then removed.
    void delLastRow();
    static constexpr float kRowClearSeconds = 0.4f;
    // A shot from fire button `column` flying to `targetY`; a hit vanishes, a
    // miss fades.
    void showFireAnim(int column, float targetY, bool hit);
    // The game uses no physics; contacts are never reported.
    void BeginContact(b2Contact* contact) override;

    // Stops every falling block where it is (the level clock has run out).
    void stopAllBlocks();

    // What the tests and the frame read.
    float fallingSpeed() const { return speed; }
    float topLine() const { return topY; }
    float spawnLine() const { return spawnY; }
    float bottomLine() const { return bottomY; }
    const std::vector<platform::Sprite*>& blockList() const { return blocks; }
    platform::Sprite* fireButton(int column) const;
    platform::Sprite* colourBall(int column) const;
    platform::Sprite* tip() const { return tipSprite; }
    PlayState playStateNow() const { return playState(); }

protected:
    bool createPlay() override;
    // The clock ran out: the rows stop where they are and the level is won.
    void onTimeOut() override;
    bool onPlayTouchBegan(platform::Touch* touch, platform::Event* event) override;

private:
    // The level-1 tip, the one touch heard before the level runs.
    bool onTipTouchBegan(platform::Touch* touch);
    // The play's controls: balls, then fire buttons.
    void touchPlay(const platform::Vec2& point);
    // Plays the game-button click.
    void playGameButtonSound();
    platform::Sprite* blockSprite(int colour) const;

    platform::Size winSize;
    float sx = 1.f;
    float sy = 1.f;
    platform::Texture* blockTextures[kColours] = {};
    float topY = 0.f;
    float spawnY = 0.f;
    float bottomY = 0.f;
    float speed = 0.f;
    std::map<int, platform::Sprite*> colourBalls;
    std::map<int, platform::Sprite*> fireButtons;
    std::vector<platform::Sprite*> blocks;
    platform::Sprite* tipSprite = nullptr;
};

#pragma once
// The command maze game: a tile board with a hero, a home and walls; the
// child drags direction commands into a program of up to ten slots, sets
// each slot's repeat count (1 to 9) and presses Go; the hero walks the
// program step by step and wins by standing on the home. Walking into a wall
// or off the board, or running out of program, puts the hero back on its
// start with the program kept.

#include <array>

#include "games/GameSceneFrame.h"
#include "platform/base/Types.h"

namespace platform {
class Label;
class Ref;
class Scene;
class Sprite;
class TileLayer;
class TileMap;
namespace ui {
class Button;
}
}  // namespace platform

class Game636Hero;

class Game636GameSence : public GameSceneFrame {
public:
    static constexpr int kSlots = 10;
    // Slot states.
    enum SlotState { EMPTY = 0, WAITING = 1, FILLED = 2, RUNNING = 3, DONE = 4 };

    // The level being played; kept across screens.
    static int id;
    // Stores `id` and returns a new scene with the game; null when the level does not load.
    static platform::Scene* createScene(int id);
    // The game layer at level `id`; null when the level does not load.
    static Game636GameSence* create();
    Game636GameSence();

    // Centre of cell (column, row) in window pixels.
    platform::Vec2 getPositionByBlockNo(int column, int row) const;
    // True for a wall cell; a cell outside the board counts as a wall.
    bool isAtWall(int column, int row) const;
    bool isAtHome(int column, int row) const;
    // The first waiting slot (1 to 10), or 0 when all ten are filled.
    int getWaitCommandState_RightCommandSpriteIndex() const;
    // Whether two centres lie within 40 design pixels on both axes.
    bool isNear(float x1, float y1, float x2, float y2) const;

    // Read-outs for tests and the tour.
    int columns() const { return boardColumns; }
    int rows() const { return boardRows; }
    platform::Vec2 heroCell() const { return platform::Vec2(float(heroColumn), float(heroRow)); }
    platform::Vec2 startCell() const { return platform::Vec2(float(startColumn), float(startRow)); }
    platform::Vec2 homeCell() const { return platform::Vec2(float(homeColumn), float(homeRow)); }
    Game636Hero* hero() const { return heroSprite; }
    platform::TileMap* board() const { return tileMap; }
    platform::Sprite* paletteCommand(int command) const { return palette[command - 1]; }
    platform::Sprite* slotBackground(int slot) const { return slotBg[slot - 1]; }
    platform::Sprite* slotCommand(int slot) const { return slotPicture[slot - 1]; }
    platform::Label* slotCount(int slot) const { return slotCountLabel[slot - 1]; }
    platform::ui::Button* plusButton(int slot) const { return slotPlus[slot - 1]; }
    platform::ui::Button* minusButton(int slot) const { return slotMinus[slot - 1]; }
    platform::Sprite* runMarker(int slot) const { return slotMarker[slot - 1]; }
    int slotState(int slot) const { return slotStates[slot - 1]; }
    platform::ui::Button* goButton() const { return goBtn; }
    platform::ui::Button* clearButton() const { return clearBtn; }
    platform::Sprite* handHint() const { return hand; }
    platform::Sprite* draggedCommand() const { return dragged; }
    bool isProgramRunning() const { return programRunning; }

protected:
    bool createPlay() override;
    bool onPlayTouchBegan(platform::Touch* touch, platform::Event* event) override;
    void onPlayTouchMoved(platform::Touch* touch, platform::Event* event) override;
    void onPlayTouchEnded(platform::Touch* touch, platform::Event* event) override;

private:
    // Board, hero and effects.
    void buildTopRow();
    bool loadTmxObjs();
    void addHero(float x, float y);
    void addHome(float x, float y);
    void heroMovetToLeft();
    void heroMovetToRight();
    void heroMovetToUp();
    void heroMovetToDown();
    void heroStep(int direction);
    void heroMovetOneStep(int column, int row);
    void heroReset();
    void runHeroWinAnim();
    void runAnimOnce(const char* prefix, int count, float x, float y, float scale, float delay);

    // Palette, program and running.
    void buildProgramPanel();
    void updateRightCommandByState();
    void addOneRightCommand(int command, int slot);
    void onCommandButtonClicked(platform::Ref* sender, int touchEventType);
    void onGoButtonClicked(platform::Ref* sender, int touchEventType);
    void onClearButtonClicked(platform::Ref* sender, int touchEventType);
    void clearAllRightCommand();
    void runRightCommand(int slot);
    void heroMovetOneStepCallback();
    void resetAll();
    void commandReset();
    void showCommandRunTip(int slot);
    void stopCommandRunTip(int slot);
    void showFirstTip(const platform::Vec2& from, const platform::Vec2& to);
    void stopFirstTip();
    // Puts a command being dragged back on its palette place.
    void returnDraggedCommand();
    bool buttonsActive() const;

    platform::Size winSize;
    platform::TileMap* tileMap = nullptr;
    platform::TileLayer* wallsLayer = nullptr;
    int boardColumns = 0;
    int boardRows = 0;
    Game636Hero* heroSprite = nullptr;
    int heroColumn = 0, heroRow = 0;
    int startColumn = 0, startRow = 0;
    int homeColumn = -1, homeRow = -1;
    bool heroFound = false;
    bool homeFound = false;
    int remainingRepeats = 0;
    int runningCommand = 0;
    int runningSlot = 0;
    int filledSlotCount = 0;
    bool programRunning = false;
    platform::ui::Button* goBtn = nullptr;
    platform::ui::Button* clearBtn = nullptr;
    std::array<platform::Sprite*, 4> palette{};
    std::array<platform::Vec2, 4> paletteHome{};
    platform::Sprite* dragged = nullptr;
    int draggingTouch = -1;
    std::array<int, kSlots> slotStates{};
    std::array<platform::Sprite*, kSlots> slotBg{};
    std::array<platform::Sprite*, kSlots> slotPicture{};
    std::array<platform::Label*, kSlots> slotCountLabel{};
    std::array<platform::ui::Button*, kSlots> slotPlus{};
    std::array<platform::ui::Button*, kSlots> slotMinus{};
    std::array<platform::Sprite*, kSlots> slotMarker{};
    platform::Sprite* hand = nullptr;
    bool secondHintShown = false;
};

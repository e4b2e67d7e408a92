#pragma once
// The frame around every game scene: the level it was opened with, the
// music on entry, the HUD of the clock games (top bar, time bar, level and
// seconds labels, back control), the 1 s clock that turns the play's state
// into the result panel, the level progress and
// star record, the result panel's main, retry and next buttons, and the way
// back to the level chooser. The command maze game has the reduced frame:
// no HUD and no clock; it reports its win itself.
//
// A game derives from it, passes its number and level to the constructor and
// fills the hooks; createPlay() builds its own part of the screen and fails
// (the scene is not made) when the level does not load.

#include <string>

#include "games/GameRow.h"
#include "games/PlayState.h"
#include "platform/base/Types.h"
#include "platform/scene/Layer.h"

namespace platform {
class Event;
class Label;
class Node;
class ProgressTimer;
class Sprite;
class Touch;
}  // namespace platform

class GameSceneFrame : public platform::Layer {
public:
    const GameRow& row() const { return gameRow; }
    int levelId() const { return level; }
    int finishedLevelAtEntry() const { return finishedAtEntry; }
    bool isOver() const { return overFlag; }
    bool isWon() const { return winFlag; }
    bool isRunning() const { return runningFlag; }
    int timeLeft() const { return secondsLeft; }
    int starCount() const { return stars; }
    // The result panel's buttons; null until the panel shows (next: also when it has none).
    platform::Sprite* mainButton() const { return mainBtn; }
    platform::Sprite* retryButton() const { return retryBtn; }
    platform::Sprite* nextButton() const { return nextBtn; }
    platform::ProgressTimer* progressBar() const { return progress; }
    platform::Label* secondsLabel() const { return secondsText; }

    // The clock: resolves an ended play into the panel, else counts down.
    void clockTick(float dt);
    // Adds the result panel (dimmer, panel, main, retry and next when it applies).
    void showResult(bool win);
    // Plays the click and leaves for the level chooser at this level's page.
    void keyback();

    // The frame's creation around createPlay(); false when the layer or the play fails.
    bool init() override;

protected:
    GameSceneFrame(int game, int id);

    // The game's own part of the creation; false when the level does not load.
    virtual bool createPlay() = 0;
    // The play's state (games 11 and 2 keep it in the hero).
    virtual PlayState playState() const { return gameState; }
    virtual void setPlayState(PlayState state) { gameState = state; }
    // Whether the clock counts down now (game 13: its clock flag; game 2: home not reached).
    virtual bool clockCounts() const { return true; }
    // The time ran out (game 22 first stops its falling rows).
    virtual void onTimeOut() { setPlayState(gameRow.timeOutState); }
    // How far the layer has moved from the window origin (scrolling games);
    // the result panel and the HUD are put back into view by it.
    virtual platform::Vec2 viewOffset() const { return platform::Vec2(); }
    // Touches that the frame does not take (the panel, the back control).
    virtual bool onPlayTouchBegan(platform::Touch* touch, platform::Event* event);
    virtual void onPlayTouchMoved(platform::Touch*, platform::Event*) {}
    virtual void onPlayTouchEnded(platform::Touch*, platform::Event*) {}
    virtual void onPlayTouchCancelled(platform::Touch*, platform::Event*) {}

    // For the play: the level begins (clock games), the over flag (the command
    // maze game's win), the star count (game 2), the back control to hit-test.
    void setRunning(bool running) { runningFlag = running; }
    void setOver(bool over) { overFlag = over; }
    void setStarCount(int count);
    void setBackControl(platform::Sprite* control) { backControl = control; }
    // Stores this level under "finishGateId_game<N>" when it is above the
    // finished level at entry.
    void storeLevelProgress();
    // Plays an effect; the command maze game's only while the switch is on.
    void playEffect(const char* name) const;
    // Puts the HUD back at its window places after the layer moved.
    void keepHudInView();
    // Adds a picture that fills the window behind the play (z -2) and returns it.
    platform::Sprite* addGround(const std::string& picture);
    // The lowest window y that the HUD covers at its window places; the
    // window's height when there is no HUD.
    float hudBottom() const;
    char* nameBuffer() { return nameBuf; }
    std::size_t nameBufferSize() const { return gameRow.nameBufferSize; }

private:
    void buildHud();
    platform::Sprite* addHudSprite(const std::string& picture, float xPercent, float yPercent, float fx, float fy);
    platform::Label* addHudLabel(int value, platform::Node* besides);
    bool onTouchBegan(platform::Touch* touch, platform::Event* event);
    void openLevel(int id);
    void storeStarRecord();

    const GameRow& gameRow;
    int level;
    int finishedAtEntry = 0;
    bool winFlag = false;
    bool overFlag = false;
    bool runningFlag = false;
    PlayState gameState = PlayState::kPlaying;
    int totalSeconds = 0;
    int secondsLeft = 0;
    int stars = 0;
    platform::Sprite* backControl = nullptr;
    platform::ProgressTimer* progress = nullptr;
    platform::Label* levelText = nullptr;
    platform::Label* secondsText = nullptr;
    platform::Label* starText = nullptr;
    // HUD nodes with their window places, for keepHudInView().
    std::vector<std::pair<platform::Node*, platform::Vec2>> hudPlaces;
    platform::Sprite* mainBtn = nullptr;
    platform::Sprite* retryBtn = nullptr;
    platform::Sprite* nextBtn = nullptr;
    char nameBuf[255] = {};
};

#pragma once
// What differs between the arcade games, one row per game: the level
// chooser's pages, pictures and layout, the game-scene frame's clock, HUD,
// music and result panel, the game's level scene and its tour steps. One
// chooser and one frame read these rows; each game's folder defines its row.

#include <string>
#include <vector>

#include "games/PlayState.h"
#include "platform/base/Types.h"

namespace platform {
class Scene;
class TourDriver;
}  // namespace platform

// A place in percent of the window (x from the left, y from the bottom).
struct PercentPoint {
    float x = 0.f;
    float y = 0.f;
};

struct GameRow {
    // The game number, as in "finishGateId_game" + number.
    int game = 0;
    int levels = 0;
    int levelsPerPage = 0;
    // Bytes of the screens' name buffers.
    std::size_t nameBufferSize = 255;
    // The command maze game: its own sounds consult the switch, a page pair
    // of buttons, no pulsing, flip back, no HUD and no clock.
    bool commandMaze = false;

    // Level chooser.
    std::vector<PercentPoint> slots;
    std::string openPicture;
    std::string lockedPicture;
    // Icon scale times (sx, sy) for 636, times sx on both axes for the others.
    float iconScale = 1.f;
    float labelFontSize = 0.f;
    platform::Color3B labelColour;
    // Design pixels from the icon centre to the label.
    platform::Vec2 labelOffset;
    int iconZ = 2;
    std::vector<PercentPoint> pageDots;
    float pageDotScale = 0.5f;
    bool starIcons = false;
    bool readsSavedPageNo = false;
    std::string chooserBackground;
    std::string chooserMusic;
    // The chooser's page statics (class statics of its chooser class).
    int* curentPageNo = nullptr;
    bool* changeBgMusic = nullptr;

    // Game-scene frame.
    std::string gameMusic;
    // 0 for no clock (the command maze game).
    int totalSeconds = 0;
    // What the time running out makes of the play.
    PlayState timeOutState = PlayState::kLost;
    // The panel of a win, and of a win of the last level.
    std::string winPanel = "resultbg_success.png";
    std::string lastLevelWinPanel;
    // HUD places (clock games).
    float progressBackgroundY = 93.6f;
    float progressBarY = 94.f;
    float levelIconX = 25.f;
    float timeIconX = 60.f;
    PercentPoint backControl{90.f, 87.f};
    platform::Vec2 hudIconScale{0.7f, 0.7f};
    // Game 2: the star icon's x and its label.
    float starIconX = 0.f;

    // The game scene at a level (its class's createScene); null when the
    // level does not load.
    platform::Scene* (*openLevel)(int id) = nullptr;
    // A new chooser at a page (its class's createScene).
    platform::Scene* (*openChooser)(int page, bool changeBgMusic) = nullptr;
    // The game's steps of the headless tour, from its chooser.
    void (*runTour)(platform::TourDriver& tour) = nullptr;

    // The chooser page that holds a level.
    int pageOf(int level) const { return (level - 1) / levelsPerPage + 1; }
    // Plays a sound of the chooser or the frame: always, except in the
    // command maze game while its sound switch is off.
    void playEffect(const char* name) const;
};

class GameRows {
public:
    GameRows() = delete;

    // The row of a game of the games list (games/GameList.h); null for any other number.
    static const GameRow* find(int game);
    // The games' numbers in the list's order, the desktop's.
    static const std::vector<int>& games();
};

// The row of the star platform game: its chooser, its frame, its level scene and its tour.

#include "games/GameGateSences.h"
#include "games/GameList.h"
#include "games/starplatform/Game2Tour.h"
#include "games/starplatform/GameSence2.h"

namespace {

using platform::Color3B;
using platform::Vec2;

// Percent positions of the 15 levels, winding down in five rows of three that change direction:
// level 3 is at (80, 80), level 4 right below it at (80, 65), and level 6 ends that row at (20,
// 65).
const std::vector<PercentPoint> kPath2 = {{20, 80}, {50, 80}, {80, 80}, {80, 65}, {50, 65},
                                          {20, 65}, {20, 50}, {50, 50}, {80, 50}, {80, 35},
                                          {50, 35}, {20, 35}, {20, 20}, {50, 20}, {80, 20}};

}  // namespace

// Fills in the shared chooser row first, then overrides it. It reads kPath2, which is built at
// start-up, so it must not run from another file's static initialiser.
GameRow game2Row()
{
    GameRow r = chooserRow<2>();
    r.levels = 15;
    // All levels fit on one page, and kPath2 holds one slot for each of them.
    r.levelsPerPage = 15;
    r.nameBufferSize = 25;
    r.slots = kPath2;
    r.openPicture = "game2_gate_open.png";
    r.lockedPicture = "game2_gate_close.png";
    r.iconScale = 0.55f;
    r.labelFontSize = 22;
    r.labelColour = Color3B::WHITE;
    r.labelOffset = Vec2(0, 8);
    r.starIcons = true;
    r.chooserBackground = "game2_gatebg.png";
    r.chooserMusic = "bgmusic_game2_gate.mp3";
    r.gameMusic = "bgmusic_game2.mp3";
    r.totalSeconds = 999;
    r.lastLevelWinPanel = "resultbg_success.png";
    r.levelIconX = 20.f;
    r.timeIconX = 50.f;
    r.backControl = {90.f, 77.f};
    r.hudIconScale = Vec2(0.65f, 0.7f);
    r.starIconX = 80.f;
    r.openLevel = &GameSence2::createScene;
    r.runTour = &runGame2Tour;
    return r;
}

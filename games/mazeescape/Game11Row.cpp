// The row of the maze-escape game: its chooser, its frame, its level scene and its tour.

#include "games/GameGateSences.h"
#include "games/GameList.h"
#include "games/mazeescape/Game11Tour.h"
#include "games/mazeescape/GameSence11.h"

namespace {

using platform::Color3B;
using platform::Vec2;

// The number of points matches levelsPerPage below, so change both together. runGame11Tour() opens
// level 1 at (80, 12), the first point here, and has to follow if that point moves.
const std::vector<PercentPoint> kPath11 = {{80, 12}, {55, 13}, {36, 23}, {55, 35},
                                           {75, 46}, {69, 63}, {38, 66}, {20, 75}};

}  // namespace

GameRow game11Row()
{
    GameRow r = chooserRow<11>();
    r.levels = 8;
    r.levelsPerPage = 8;
    // With 8 levels the longest map name that GameSence11::createPlay() formats, game11_gate8.tmx,
    // takes 17 bytes including its terminator.
    r.nameBufferSize = 25;
    r.slots = kPath11;
    r.openPicture = "game11_gate_open.png";
    r.lockedPicture = "game11_gate_close.png";
    r.iconScale = 0.65f;
    r.labelFontSize = 32;
    r.labelColour = Color3B::WHITE;
    r.labelOffset = Vec2(-2, 1);
    r.chooserBackground = "game11_gatebg.png";
    r.chooserMusic = "bgmusic_game11_gate.mp3";
    r.gameMusic = "bgmusic_game11.mp3";
    r.totalSeconds = 600;
    r.lastLevelWinPanel = "resultbg_finish.png";
    r.progressBackgroundY = 92.6f;
    r.progressBarY = 93.f;
    r.levelIconX = 30.f;
    r.timeIconX = 70.f;
    r.backControl = {90.f, 77.f};
    r.openLevel = &GameSence11::createScene;
    r.runTour = &runGame11Tour;
    return r;
}

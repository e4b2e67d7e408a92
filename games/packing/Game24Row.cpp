// The row of the shape-packing game: its chooser, its frame, its level scene and its tour.

#include "games/ChooserGrids.h"
#include "games/GameGateSences.h"
#include "games/GameList.h"
#include "games/packing/Game24Tour.h"
#include "games/packing/GameSence24.h"

using platform::Color3B;
using platform::Vec2;

GameRow game24Row()
{
    GameRow r = chooserRow<24>();
    // 27 levels at 9 per page make 3 pages, one for each entry in pageDots; change these three
    // together.
    r.levels = 27;
    r.levelsPerPage = 9;
    // The longest map name that GameSence24::createPlay() formats, game24_gate27.tmx, takes 18
    // bytes with its terminator, which leaves room in 35.
    r.nameBufferSize = 35;
    r.slots = kGridB;
    r.openPicture = "game24_gate_open.png";
    r.lockedPicture = "game24_gate_close.png";
    r.iconScale = 0.8f;
    r.labelFontSize = 32;
    r.labelColour = Color3B::WHITE;
    r.labelOffset = Vec2(-1, 0);
    r.pageDots = {{40, 12}, {50, 12}, {60, 12}};
    r.readsSavedPageNo = true;
    r.chooserBackground = "game24_gatebg.png";
    r.chooserMusic = "bgmusic_game24_gate.mp3";
    r.gameMusic = "bgmusic_game24.mp3";
    r.totalSeconds = 300;
    r.lastLevelWinPanel = "resultbg_finish.png";
    r.openLevel = &GameSence24::createScene;
    r.runTour = &runGame24Tour;
    return r;
}

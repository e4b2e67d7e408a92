// The row of the shape-stacking game: its chooser, its frame, its level scene and its tour.

#include "games/ChooserGrids.h"
#include "games/GameGateSences.h"
#include "games/GameList.h"
#include "games/stacking/Game13Tour.h"
#include "games/stacking/GameSence13.h"

using platform::Color3B;
using platform::Vec2;

// Starts from the shared chooser row and then overrides single fields, so chooserRow() has to come
// first.
GameRow game13Row()
{
    GameRow r = chooserRow<13>();
    // Has to agree with the board's kLevels and the level table; a level beyond them gives no
    // scene.
    r.levels = 24;
    r.levelsPerPage = 12;
    r.nameBufferSize = 25;
    r.slots = kGridC;
    r.openPicture = "game13_gate_open.png";
    r.lockedPicture = "game13_gate_close.png";
    r.iconScale = 0.95f;
    r.labelFontSize = 27;
    r.labelColour = Color3B::BLACK;
    r.labelOffset = Vec2(0, 2);
    // 24 levels at 12 a page make two pages, hence two dots.
    r.pageDots = {{45, 15}, {55, 15}};
    r.chooserBackground = "game13_gatebg.png";
    r.chooserMusic = "bgmusic_game13_gate.mp3";
    r.gameMusic = "bgmusic_game13.mp3";
    r.totalSeconds = 600;
    r.lastLevelWinPanel = "resultbg_finish.png";
    r.timeIconX = 62.f;
    r.openLevel = &GameSence13::createScene;
    r.runTour = &runGame13Tour;
    return r;
}

// The row of the command maze game: its chooser, its frame, its level scene and its tour.

#include "games/ChooserGrids.h"
#include "games/GameGateSences.h"
#include "games/GameList.h"
#include "games/commandmaze/Game636GameSence.h"
#include "games/commandmaze/Game636Tour.h"

using platform::Color3B;

// Builds the command maze's GameRow by value: chooserRow<636>() fills in the shared values first,
// so the assignments must come after it to take effect. The two function pointers at the end lead
// from this record to the level scene and to the tour.
GameRow game636Row()
{
    GameRow r = chooserRow<636>();
    r.levels = 18;
    r.levelsPerPage = 9;
    r.commandMaze = true;
    r.slots = kGridA;
    r.openPicture = "game636_gate_open.png";
    r.lockedPicture = "game636_gate_close.png";
    r.iconScale = 0.9f;
    r.labelFontSize = 50;
    r.labelColour = Color3B::WHITE;
    r.iconZ = 0;
    // One dot per page: 18 levels at 9 a page make 2.
    r.pageDots = {{47, 17}, {53, 17}};
    r.pageDotScale = 0.35f;
    r.chooserBackground = "game636_gatebg.png";
    r.chooserMusic = "game636_bgmusic_gate.mp3";
    r.gameMusic = "game636_bgmusic_game.mp3";
    r.winPanel = "game636_result_bg.png";
    r.lastLevelWinPanel = "game636_result_bg.png";
    r.openLevel = &Game636GameSence::createScene;
    r.runTour = &runGame636Tour;
    return r;
}

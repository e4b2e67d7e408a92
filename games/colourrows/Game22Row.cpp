// The row of the colour-rows game: its chooser, its frame, its level scene and its tour.

#include "games/ChooserGrids.h"
#include "games/GameGateSences.h"
#include "games/GameList.h"
#include "games/colourrows/Game22Tour.h"
#include "games/colourrows/GameSence22.h"

using platform::Color3B;
using platform::Vec2;

// Overrides the shared chooser row with this game's values; nine levels at nine a page make a
// single page.
GameRow game22Row()
{
    GameRow r = chooserRow<22>();
    r.levels = 9;
    r.levelsPerPage = 9;
    // Has to hold every name printed into the frame's buffer, with its end mark;
    // "finishGateId_game22" needs 20.
    r.nameBufferSize = 35;
    r.slots = kGridB;
    r.openPicture = "game22_gate_open.png";
    r.lockedPicture = "game22_gate_close.png";
    r.iconScale = 0.99f;
    r.labelFontSize = 28;
    r.labelColour = Color3B::BLACK;
    r.labelOffset = Vec2(0, 3);
    r.readsSavedPageNo = true;
    r.chooserBackground = "game22_gatebg.png";
    r.chooserMusic = "bgmusic_game22_gate.mp3";
    r.gameMusic = "bgmusic_game22.mp3";
    // Being above zero, this also turns on the frame's HUD and clock.
    r.totalSeconds = 120;
    // Surviving the full time wins; GameSence22::onTimeOut() sets the same state.
    r.timeOutState = PlayState::kWon;
    r.lastLevelWinPanel = "resultbg_finish.png";
    r.openLevel = &GameSence22::createScene;
    r.runTour = &runGame22Tour;
    return r;
}

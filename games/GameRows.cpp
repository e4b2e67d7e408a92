/*
 * Holds the table of the six games that the shared chooser and the game scenes are driven by. One
 * function per game fills a GameRow, overriding the defaults where the game differs and linking it
 * to its chooser's statics and scene factories. GameRows::find builds the table on its first call
 * and searches it by number. The slot lists are copied into the rows at that moment, so the first
 * call has to come after this file's globals are initialised.
 */
#include "games/GameRow.h"

#include "games/GameGateSences.h"
#include "games/GameSceneFactories.h"

namespace {

using platform::Color3B;
using platform::Vec2;

// Slots run left to right and from the top row down, as y counts from the bottom: slot 1 is (20,
// 70) and slot 9 is (80, 30).
const std::vector<PercentPoint> kGridA = {{20, 70}, {50, 70}, {80, 70}, {20, 50}, {50, 50},
                                          {80, 50}, {20, 30}, {50, 30}, {80, 30}};
// Same order as kGridA, with the outer columns 5 percent nearer the middle.
const std::vector<PercentPoint> kGridB = {{25, 70}, {50, 70}, {75, 70}, {25, 50}, {50, 50},
                                          {75, 50}, {25, 30}, {50, 30}, {75, 30}};
// Twelve places in four rows, as many as the levelsPerPage of the row that uses it.
const std::vector<PercentPoint> kGridC = {{25, 75}, {50, 75}, {75, 75}, {25, 60}, {50, 60}, {75, 60},
                                          {25, 45}, {50, 45}, {75, 45}, {25, 30}, {50, 30}, {75, 30}};
// The path climbs from the lower right at (80, 12) to the upper left at (20, 75), so the order of
// the entries is the order of the levels.
const std::vector<PercentPoint> kPath11 = {{80, 12}, {55, 13}, {36, 23}, {55, 35},
                                           {75, 46}, {69, 63}, {38, 66}, {20, 75}};
// The rows alternate in direction: level 3 at (80, 80) is followed by level 4 right below it at
// (80, 65), and levels 4 to 6 run leftwards. The chooser's arrow table is drawn for these places,
// so the two have to change together.
const std::vector<PercentPoint> kPath2 = {{20, 80}, {50, 80}, {80, 80}, {80, 65}, {50, 65},
                                          {20, 65}, {20, 50}, {50, 50}, {80, 50}, {80, 35},
                                          {50, 35}, {20, 35}, {20, 20}, {50, 20}, {80, 20}};

GameRow maze636()
{
    // Fields not set here keep the defaults of GameRow; totalSeconds stays 0, which means no
    // clock.
    GameRow r;
    r.game = 636;
    r.levels = 18;
    r.levelsPerPage = 9;
    r.commandMaze = true;
    r.slots = kGridA;
    r.openPicture = "game636_gate_open.png";
    r.lockedPicture = "game636_gate_close.png";
    r.iconScale = 0.9f;
    r.labelFontSize = 50;
    r.labelColour = Color3B::WHITE;
    // Icons and their numbers both take this z order, here the same as that of the back and page
    // buttons.
    r.iconZ = 0;
    // One dot per page: 18 levels at 9 to a page make 2 pages.
    r.pageDots = {{47, 17}, {53, 17}};
    r.pageDotScale = 0.35f;
    r.chooserBackground = "game636_gatebg.png";
    r.chooserMusic = "game636_bgmusic_gate.mp3";
    // The row keeps the address of the static, not its value, so a table built once still sees the
    // page that createScene stored last.
    r.curentPageNo = &Game636GateSence::curentPageNo;
    r.changeBgMusic = &Game636GateSence::changeBgMusic;
    r.gameMusic = "game636_bgmusic_game.mp3";
    r.winPanel = "game636_result_bg.png";
    r.lastLevelWinPanel = "game636_result_bg.png";
    r.openLevel = &openGame636Level;
    r.openChooser = &Game636GateSence::createScene;
    return r;
}

GameRow packing24()
{
    GameRow r;
    r.game = 24;
    r.levels = 27;
    r.levelsPerPage = 9;
    r.nameBufferSize = 35;
    r.slots = kGridB;
    r.openPicture = "game24_gate_open.png";
    r.lockedPicture = "game24_gate_close.png";
    r.iconScale = 0.8f;
    r.labelFontSize = 32;
    r.labelColour = Color3B::WHITE;
    r.labelOffset = Vec2(-1, 0);
    // 27 levels at 9 to a page make 3 pages, hence three dots.
    r.pageDots = {{40, 12}, {50, 12}, {60, 12}};
    r.readsSavedPageNo = true;
    r.chooserBackground = "game24_gatebg.png";
    r.chooserMusic = "bgmusic_game24_gate.mp3";
    r.curentPageNo = &Game24GateSence::curentPageNo;
    r.changeBgMusic = &Game24GateSence::changeBgMusic;
    r.gameMusic = "bgmusic_game24.mp3";
    r.totalSeconds = 300;
    r.lastLevelWinPanel = "resultbg_finish.png";
    r.openLevel = &openGame24Level;
    r.openChooser = &Game24GateSence::createScene;
    return r;
}

GameRow rows22()
{
    GameRow r;
    r.game = 22;
    r.levels = 9;
    // All nine levels fit on one page, so pageDots stays empty and the chooser draws no dots.
    r.levelsPerPage = 9;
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
    r.curentPageNo = &Game22GateSence::curentPageNo;
    r.changeBgMusic = &Game22GateSence::changeBgMusic;
    r.gameMusic = "bgmusic_game22.mp3";
    r.totalSeconds = 120;
    // Running out of time wins here, so the play is won by lasting the 120 seconds.
    r.timeOutState = 2;
    r.lastLevelWinPanel = "resultbg_finish.png";
    r.openLevel = &openGame22Level;
    r.openChooser = &Game22GateSence::createScene;
    return r;
}

GameRow escape11()
{
    GameRow r;
    r.game = 11;
    r.levels = 8;
    // Equals both the level count and the number of places in kPath11, so there is a single page.
    r.levelsPerPage = 8;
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
    r.curentPageNo = &Game11GateSence::curentPageNo;
    r.changeBgMusic = &Game11GateSence::changeBgMusic;
    r.gameMusic = "bgmusic_game11.mp3";
    r.totalSeconds = 600;
    r.lastLevelWinPanel = "resultbg_finish.png";
    r.progressBackgroundY = 92.6f;
    r.progressBarY = 93.f;
    r.levelIconX = 30.f;
    r.timeIconX = 70.f;
    r.backControl = {90.f, 77.f};
    r.openLevel = &openGame11Level;
    r.openChooser = &Game11GateSence::createScene;
    return r;
}

GameRow stacking13()
{
    GameRow r;
    r.game = 13;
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
    // 24 levels at 12 to a page make 2 pages, hence two dots.
    r.pageDots = {{45, 15}, {55, 15}};
    r.chooserBackground = "game13_gatebg.png";
    r.chooserMusic = "bgmusic_game13_gate.mp3";
    r.curentPageNo = &Game13GateSence::curentPageNo;
    r.changeBgMusic = &Game13GateSence::changeBgMusic;
    r.gameMusic = "bgmusic_game13.mp3";
    r.totalSeconds = 600;
    r.lastLevelWinPanel = "resultbg_finish.png";
    r.timeIconX = 62.f;
    r.openLevel = &openGame13Level;
    r.openChooser = &Game13GateSence::createScene;
    return r;
}

GameRow platform2()
{
    GameRow r;
    r.game = 2;
    r.levels = 15;
    r.levelsPerPage = 15;
    r.nameBufferSize = 25;
    r.slots = kPath2;
    r.openPicture = "game2_gate_open.png";
    r.lockedPicture = "game2_gate_close.png";
    r.iconScale = 0.55f;
    r.labelFontSize = 22;
    r.labelColour = Color3B::WHITE;
    r.labelOffset = Vec2(0, 8);
    // Makes the chooser pick open pictures by star record and add the arrows, which suit only the
    // slots of kPath2.
    r.starIcons = true;
    r.chooserBackground = "game2_gatebg.png";
    r.chooserMusic = "bgmusic_game2_gate.mp3";
    r.curentPageNo = &Game2GateSence::curentPageNo;
    r.changeBgMusic = &Game2GateSence::changeBgMusic;
    r.gameMusic = "bgmusic_game2.mp3";
    r.totalSeconds = 999;
    // The same picture as the default winPanel, so winning the last level shows no special panel.
    r.lastLevelWinPanel = "resultbg_success.png";
    r.levelIconX = 20.f;
    r.timeIconX = 50.f;
    r.backControl = {90.f, 77.f};
    r.hudIconScale = Vec2(0.65f, 0.7f);
    r.starIconX = 80.f;
    r.openLevel = &openGame2Level;
    r.openChooser = &Game2GateSence::createScene;
    return r;
}

}  // namespace

// Compares the numbers one by one. The rows are static, so a returned pointer stays valid while
// the program runs, as the reference held by a chooser requires.
const GameRow* GameRows::find(int game)
{
    static const GameRow rows[] = {maze636(), packing24(), rows22(), escape11(), stacking13(), platform2()};
    for (const GameRow& row : rows) {
        if (row.game == game) {
            return &row;
        }
    }
    return nullptr;
}

// Kept by hand beside the table in find: a new game needs its number here and its row there.
const std::vector<int>& GameRows::games()
{
    static const std::vector<int> numbers = {636, 24, 22, 11, 13, 2};
    return numbers;
}

/*
 * Hands the shell plain function pointers to the app's screens; refusal and opening both rest on
 * GameRows::find, so a number with an empty refusal also has a row to open.
 */
#include "app/AppOpeners.h"

#include "app/ModuleEntries.h"
#include "games/GameRow.h"
#include "shell/ShellOpeners.h"
#include "usercentre/JubaoSence.h"
#include "usercentre/MySence.h"

namespace {

// The level chooser of `game` at page 1 with its music, as the desktop's `--game N` opens it.
platform::Scene* openLaunchGame(int game)
{
    const GameRow* row = GameRows::find(game);
    return row ? row->openChooser(1, true) : nullptr;
}

}  // namespace

std::string launchGameRefusal(int game)
{
    if (GameRows::find(game)) {
        return {};
    }
    std::string refusal = "--game wants one of ";
    for (const int listed : GameRows::games()) {
        // The front game gets no separator, so games 2, 11 and 13 would read "2, 11, 13".
        refusal += (listed == GameRows::games().front() ? "" : ", ") + std::to_string(listed);
    }
    return refusal;
}

void installAppOpeners()
{
    ShellOpeners::Table table;
    table.moduleEntry = &openModuleEntry;
    table.personalPage = &MySence::createScene;
    table.complaintPage = &JubaoSence::createScene;
    table.launchGame = &openLaunchGame;
    ShellOpeners::install(table);
}

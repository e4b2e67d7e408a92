#pragma once
// The command maze game in the headless app: open a level, drag palette
// commands onto slots, press the slot and program buttons, run the program.

#include <string>

#include "games/GameGateSence.h"
#include "games/commandmaze/Game636GameSence.h"
#include "platform/base/Types.h"
#include "tests/support/GamesFixture.h"

class MazeFixture : public testsupport::GamesFixture {
protected:
    // Opens level `id` and returns its scene (null when it does not load).
    Game636GameSence* open(int id);
    Game636GameSence* maze() { return layer<Game636GameSence>(); }
    // Drags palette command 1-4 with finger 0 to `to` (window pixels) and lets go.
    void dropCommand(int command, const platform::Vec2& to);
    // Drags it onto the waiting slot's centre.
    void addCommand(int command);
    // A tap with finger 0 at window pixels.
    void tapAt(const platform::Vec2& p);
    void tapNode(const platform::Node* node);
    // Taps plus (or minus) of a slot until it reads `count`.
    void setCount(int slot, int count);
    void go();
    // The count labels of the filled slots, e.g. "4 1 2".
    std::string program();
};

/*
 * Drives the maze game by touch for its tests: it drags commands from the palette into slots, taps
 * buttons and reads the program back as text. open must have given a scene before the helpers that
 * touch the board are used.
 */
#include "tests/games/commandmaze/MazeFixture.h"

#include "platform/scene/Label.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/Button.h"

Game636GameSence* MazeFixture::open(int id)
{
    if (!level(636, id)) {
        return nullptr;
    }
    return maze();
}

void MazeFixture::dropCommand(int command, const platform::Vec2& to)
{
    const platform::Vec2 from = maze()->paletteCommand(command)->getPosition();
    app().touchDown(0, from.x, from.y);
    app().frames(1);
    // Moves in quarters with a frame after each: from x 100 to 300 it passes 150, 200 and 250 and
    // ends exactly on the target.
    for (int i = 1; i <= 4; ++i) {
        app().touchMove(0, from.x + (to.x - from.x) * i / 4, from.y + (to.y - from.y) * i / 4);
        app().frames(1);
    }
    app().touchUp(0, to.x, to.y);
    app().frames(1);
}

void MazeFixture::addCommand(int command)
{
    const int waiting = maze()->getWaitCommandState_RightCommandSpriteIndex();
    // A failure here leaves only this helper; the calling test goes on.
    ASSERT_GT(waiting, 0);
    dropCommand(command, maze()->slotBackground(waiting)->getPosition());
}

void MazeFixture::tapAt(const platform::Vec2& p)
{
    app().touchDown(0, p.x, p.y);
    app().frames(1);
    app().touchUp(0, p.x, p.y);
    app().frames(1);
}

void MazeFixture::tapNode(const platform::Node* node)
{
    tapAt(centreOf(node));
}

void MazeFixture::setCount(int slot, int count)
{
    // The label is read again before each tap, and 20 taps is the limit, so a count out of reach
    // cannot hang the test.
    for (int guard = 0; guard < 20 && std::stoi(maze()->slotCount(slot)->getString()) != count; ++guard) {
        const bool up = std::stoi(maze()->slotCount(slot)->getString()) < count;
        tapNode(up ? maze()->plusButton(slot) : maze()->minusButton(slot));
    }
}

void MazeFixture::go()
{
    tapNode(maze()->goButton());
}

// Tags 1 and 3 with counts 2 and 4 give "1x2 3x4"; slots below FILLED leave no mark, so with none
// filled the result is empty.
std::string MazeFixture::program()
{
    std::string out;
    for (int k = 1; k <= Game636GameSence::kSlots; ++k) {
        if (maze()->slotState(k) >= Game636GameSence::FILLED) {
            if (!out.empty())
                out += ' ';
            out += std::to_string(maze()->slotCommand(k)->getTag()) + "x" + maze()->slotCount(k)->getString();
        }
    }
    return out;
}

/*
 * Feeds hand-made SDL events through the event pump and checks what reaches the engine's
 * listeners, the focused edit box, the Director and the background handler. Small builder
 * functions fill in an SDL_Event, feed() passes a list of them to the pump and runs one frame, and
 * the fixture's listeners append what they receive to a text log. Where the log is compared, it is
 * compared as one exact string, so order and unwanted extra events are checked too. The log grows
 * until a test empties it, so a second feed() returns the earlier text as well.
 */
#include "platform/sdl/SdlEventPump.h"

#include <gtest/gtest.h>

#include <sstream>

#include "platform/input/EventDispatcher.h"
#include "platform/input/EventListener.h"
#include "platform/scene/Scene.h"
#include "platform/sdl/SdlEditBoxInput.h"
#include "platform/sdl/SdlTextInput.h"
#include "platform/ui/EditBox.h"
#include "tests/support/Harness.h"

namespace {

// x and y are SDL window coordinates, counted from the top left. The expectations count y from the
// bottom of an 800-high screen, so y 10 here is logged as 790.
SDL_Event mouseButton(Uint32 type, Uint8 button, int x, int y)
{
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event mouseMotion(int x, int y)
{
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

// A wheel turn (whole notches) or touchpad move (`precise`) with the pointer at (x, y).
SDL_Event mouseWheel(int x, int y, float preciseX, float preciseY, Uint32 direction = SDL_MOUSEWHEEL_NORMAL)
{
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    // The int conversion cuts toward zero, so a touchpad move of 0.25 or -0.5 leaves 0 in the
    // whole-notch fields and survives only in preciseX and preciseY. The touchpad case fails if
    // the pump reads the whole fields.
    e.wheel.x = int(preciseX);
    e.wheel.y = int(preciseY);
    e.wheel.preciseX = preciseX;
    e.wheel.preciseY = preciseY;
    e.wheel.direction = direction;
    e.wheel.mouseX = x;
    e.wheel.mouseY = y;
    return e;
}

// A nonzero repeat marks a press that the system generates while the key is held down.
SDL_Event key(Uint32 type, SDL_Keycode sym, Uint8 repeat = 0, Uint16 mod = KMOD_NONE)
{
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = sym;
    e.key.keysym.mod = mod;
    e.key.repeat = repeat;
    return e;
}

SDL_Event windowEvent(Uint8 what)
{
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
}

SDL_Event textInput(const char* text)
{
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    // The copy is bounded by the event's fixed array and always terminated. The bound counts
    // bytes, and a character such as 你 takes three of them.
    SDL_strlcpy(e.text.text, text, sizeof e.text.text);
    return e;
}

SDL_Event textEditing(const char* text)
{
    SDL_Event e{};
    e.type = SDL_TEXTEDITING;
    SDL_strlcpy(e.edit.text, text, sizeof e.edit.text);
    return e;
}

class SdlEventPumpTest : public testing::Test {
protected:
    void SetUp() override
    {
        platform::Scene* scene = platform::Scene::create();
        harness.runScene(scene);
        auto* touches = platform::EventListenerTouchOneByOne::create();
        touches->onTouchBegan = [this](platform::Touch* t, platform::Event*) {
            record("began", t);
            // Answers true, and the cases expect the same touch to go on to "moved" and "ended".
            return true;
        };
        touches->onTouchMoved = [this](platform::Touch* t, platform::Event*) { record("moved", t); };
        touches->onTouchEnded = [this](platform::Touch* t, platform::Event*) { record("ended", t); };
        auto* keys = platform::EventListenerKeyboard::create();
        keys->onKeyPressed = [this](platform::KeyCode k, platform::Event* e) { recordKey("pressed", k, e); };
        keys->onKeyReleased = [this](platform::KeyCode k, platform::Event* e) { recordKey("released", k, e); };
        keys->onTextInput = [this](const std::string& text, platform::Event*) { log << "text " << text << ";"; };
        keys->onTextEditing = [this](const std::string& text, platform::Event*) { log << "editing " << text << ";"; };
        auto* wheel = platform::EventListenerWheel::create();
        wheel->onWheel = [this](const platform::Vec2& at, const platform::Vec2& notches, platform::Event*) {
            log << "wheel " << at.x << "," << at.y << " " << notches.x << "," << notches.y << ";";
            return true;
        };
        auto* dispatcher = platform::Director::getInstance()->getEventDispatcher();
        dispatcher->addEventListenerWithSceneGraphPriority(touches, scene);
        dispatcher->addEventListenerWithSceneGraphPriority(keys, scene);
        dispatcher->addEventListenerWithSceneGraphPriority(wheel, scene);
    }

    // Text input is switched by free functions, not by a member of the fixture, so a test that
    // turned it on could leave it on for the next. gtest runs this after a failed ASSERT too.
    void TearDown() override { platform::sdl::stopTextInput(); }

    void recordKey(const char* phase, platform::KeyCode k, platform::Event* e)
    {
        log << phase << " " << int(k);
        // Modifiers are logged only when at least one is set: a plain key reads "pressed 6;", one
        // with Shift "pressed 103 mods 1;". The cast relies on recordKey() being called from the
        // keyboard callbacks alone.
        if (unsigned mods = static_cast<platform::EventKeyboard*>(e)->getModifiers())
            log << " mods " << mods;
        log << ";";
    }

    void record(const char* phase, platform::Touch* t)
    {
        log << phase << " " << t->getId() << " " << t->getLocation().x << "," << t->getLocation().y << ";";
    }

    // Hands over all events before the single frame, so a press and its release fall into the same
    // frame. Returns the whole log, not just what this call added.
    std::string feed(const std::vector<SDL_Event>& events)
    {
        for (const SDL_Event& e : events)
            pump.handleEvent(e);
        harness.frames(1);
        return log.str();
    }

    // Declared first, so it is constructed before the pump and destroyed after it.
    testsupport::Harness harness;
    platform::sdl::SdlEventPump pump;
    std::ostringstream log;
};

struct PumpCase {
    // Becomes the last part of the test's name, so it must be unique in the table and hold only
    // letters, digits and underscores.
    const char* name;
    std::vector<SDL_Event> events;
    std::string expected;
};

class SdlEventPumpInput : public SdlEventPumpTest, public testing::WithParamInterface<PumpCase> {};

TEST_P(SdlEventPumpInput, BecomesTouchesKeysAndTheWheel)
{
    EXPECT_EQ(feed(GetParam().events), GetParam().expected);
}

// Escape and the mouse's back button share code 6 and one held state: with both down, one press
// and one release come out. Escape's repeats are dropped, while editing keys such as Backspace
// (100) pass theirs on. Shift is logged as 1, Ctrl as 2, both as 3. Motion counts only while the
// left button is down, and an Escape release needs a press before it. Wheel steps keep their sign
// even when SDL marks the direction as flipped. Wheel positions are turned over like touches: y
// 200 becomes 800 - 200 = 600.
INSTANTIATE_TEST_SUITE_P(
    Cases, SdlEventPumpInput,
    testing::Values(
        PumpCase{"leftButtonIsTouchZeroFromTheBottom",
                 {mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 10), mouseMotion(20, 30),
                  mouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 20, 30)},
                 "began 0 10,790;moved 0 20,770;ended 0 20,770;"},
        PumpCase{"motionWithoutButtonIsIgnored", {mouseMotion(5, 5)}, ""},
        PumpCase{"rightButtonIsIgnored",
                 {mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 1, 1), mouseMotion(2, 2),
                  mouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 2, 2)},
                 ""},
        PumpCase{"escapeIsBack", {key(SDL_KEYDOWN, SDLK_ESCAPE), key(SDL_KEYUP, SDLK_ESCAPE)}, "pressed 6;released 6;"},
        PumpCase{"escapeRepeatsCountOnce",
                 {key(SDL_KEYDOWN, SDLK_ESCAPE), key(SDL_KEYDOWN, SDLK_ESCAPE, 1), key(SDL_KEYDOWN, SDLK_ESCAPE, 1),
                  key(SDL_KEYUP, SDLK_ESCAPE)},
                 "pressed 6;released 6;"},
        PumpCase{"mouseBackButtonIsBack",
                 {mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_X1, 5, 5),
                  mouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_X1, 5, 5)},
                 "pressed 6;released 6;"},
        PumpCase{"escapeAndMouseBackHeldTogetherAreOnePress",
                 {key(SDL_KEYDOWN, SDLK_ESCAPE), mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_X1, 5, 5),
                  key(SDL_KEYUP, SDLK_ESCAPE), mouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_X1, 5, 5)},
                 "pressed 6;released 6;"},
        PumpCase{
            "backspaceIsAnEditingKeyNeverBack",
            {key(SDL_KEYDOWN, SDLK_BACKSPACE), key(SDL_KEYDOWN, SDLK_BACKSPACE, 1), key(SDL_KEYUP, SDLK_BACKSPACE)},
            "pressed 100;pressed 100;released 100;"},
        PumpCase{"editingKeysRepeatWithTheirModifiers",
                 {key(SDL_KEYDOWN, SDLK_LEFT, 0, KMOD_LSHIFT), key(SDL_KEYDOWN, SDLK_LEFT, 1, KMOD_LSHIFT),
                  key(SDL_KEYUP, SDLK_LEFT, 0, KMOD_LSHIFT), key(SDL_KEYDOWN, SDLK_v, 0, KMOD_RCTRL),
                  key(SDL_KEYDOWN, SDLK_KP_ENTER), key(SDL_KEYDOWN, SDLK_HOME, 0, KMOD_LSHIFT | KMOD_LCTRL)},
                 "pressed 103 mods 1;pressed 103 mods 1;released 103 mods 1;pressed 111 mods 2;pressed 102;"
                 "pressed 107 mods 3;"},
        PumpCase{"wheelIsTheWheelAtThePointerFromTheBottom",
                 {mouseWheel(100, 200, 0, -1), mouseWheel(5, 6, 0, 2)},
                 "wheel 100,600 0,-1;wheel 5,794 0,2;"},
        PumpCase{"touchpadMovesKeepTheirFractions", {mouseWheel(10, 10, 0.25f, -0.5f)}, "wheel 10,790 0.25,-0.5;"},
        PumpCase{"naturalScrollingKeepsTheSystemsDirection",
                 {mouseWheel(10, 10, 0, 1, SDL_MOUSEWHEEL_FLIPPED)},
                 "wheel 10,790 0,1;"},
        PumpCase{"aWheelEventOfNoMoveIsIgnored", {mouseWheel(10, 10, 0, 0)}, ""},
        PumpCase{"releaseWithoutPressIsIgnored", {key(SDL_KEYUP, SDLK_ESCAPE)}, ""},
        PumpCase{"otherKeysAreIgnored", {key(SDL_KEYDOWN, SDLK_F1), key(SDL_KEYUP, SDLK_q)}, ""}),
    [](const testing::TestParamInfo<PumpCase>& info) { return std::string(info.param.name); });

TEST_F(SdlEventPumpTest, ClosingTheWindowEndsTheDirector)
{
    // Both the window's own close event and SDL_QUIT must end the Director. The lambda is there
    // because the list needs an expression for the second event.
    for (const SDL_Event& e : {windowEvent(SDL_WINDOWEVENT_CLOSE), [] {
                                   SDL_Event quit{};
                                   quit.type = SDL_QUIT;
                                   return quit;
                               }()}) {
        // The first pass leaves the Director ended. Resetting it and asserting that it runs again
        // means the final check can pass only through the event just handled.
        platform::Director::getInstance()->reset();
        harness.runScene(platform::Scene::create());
        ASSERT_FALSE(platform::Director::getInstance()->hasEnded());
        pump.handleEvent(e);
        EXPECT_TRUE(platform::Director::getInstance()->hasEnded());
    }
}

TEST_F(SdlEventPumpTest, MinimiseAndRestoreReachTheBackgroundHandler)
{
    std::vector<bool> calls;
    pump.setBackgroundHandler([&calls](bool background) { calls.push_back(background); });
    // Only changes of state are reported: the first restore has no minimise before it and the
    // second minimise repeats the first, so four events give two calls.
    feed({windowEvent(SDL_WINDOWEVENT_RESTORED), windowEvent(SDL_WINDOWEVENT_MINIMIZED),
          windowEvent(SDL_WINDOWEVENT_MINIMIZED), windowEvent(SDL_WINDOWEVENT_RESTORED)});
    EXPECT_EQ(calls, (std::vector<bool>{true, false}));
}

TEST_F(SdlEventPumpTest, TextIsQueuedOnlyWhileTextInputIsOn)
{
    EXPECT_EQ(feed({textInput("ignored"), textEditing("ignored")}), "") << "no box has the focus";
    platform::sdl::startTextInput();
    // The first feed() left the log empty, so nothing has to be cleared here. An empty composition
    // is still reported, as "editing ;", and Backspace reaches the log because no box is there to
    // take it.
    EXPECT_EQ(feed({textEditing("ni"), textEditing(""), textInput("你"), key(SDL_KEYDOWN, SDLK_BACKSPACE)}),
              "editing ni;editing ;text 你;pressed 100;");
}

TEST_F(SdlEventPumpTest, TypingEditsTheFocusedBoxAndBackspaceNeverLeaves)
{
    using platform::ui::EditBox;
    // Both passes type the same: 你好 and ab, Backspace removes the b, then 学 follows, giving 你好a学.
    // Return either ends the editing or adds a line break.
    struct Case {
        const char* name;
        EditBox::InputMode mode;
        std::string afterReturn;
        bool focusedAfterReturn;
    } cases[] = {
        {"one line: Return submits", EditBox::InputMode::SINGLE_LINE, "你好a学", false},
        {"several lines: Return breaks the line", EditBox::InputMode::ANY, "你好a学\n", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* box = EditBox::create({300, 100}, "");
        box->setInputMode(c.mode);
        box->setPosition(240, 400);
        harness.runningScene()->addChild(box);
        harness.frames(1);
        EXPECT_FALSE(harness.typeText("x")) << "no box has the focus yet";
        harness.tap(50, 50);
        ASSERT_EQ(EditBox::getFocused(), box);
        // Brings SDL text input in line with the new focus. It has to come before the text events,
        // which the pump drops while text input is off.
        platform::sdl::followEditBoxFocus();
        EXPECT_TRUE(platform::sdl::isTextInputActive());
        // In the second pass the log still holds the last keys of the first, besides anything the
        // tap added, and the next check compares all of it.
        log.str("");

        EXPECT_EQ(feed({textInput("你好"), textInput("ab"), key(SDL_KEYDOWN, SDLK_BACKSPACE),
                        key(SDL_KEYUP, SDLK_BACKSPACE)}),
                  "released 100;")
            << "the box takes the text and the press; the release reaches the screen, which ignores it";
        EXPECT_TRUE(harness.typeText("学"));
        feed({key(SDL_KEYDOWN, SDLK_RETURN), key(SDL_KEYUP, SDLK_RETURN)});
        EXPECT_EQ(box->getText(), c.afterReturn);
        EXPECT_EQ(EditBox::getFocused() == box, c.focusedAfterReturn);

        // After Return the one-line box has already lost the focus and the other still has it;
        // closing brings both to the same state for the last check.
        box->closeKeyboard();
        platform::sdl::followEditBoxFocus();
        EXPECT_FALSE(platform::sdl::isTextInputActive());
        log.str("");
        EXPECT_EQ(feed({textInput("z"), key(SDL_KEYDOWN, SDLK_BACKSPACE), key(SDL_KEYUP, SDLK_BACKSPACE)}),
                  "pressed 100;released 100;")
            << "without a focused box Backspace is still no back key";
        // Neither the z nor the Backspace may change a box that has lost the focus.
        EXPECT_EQ(box->getText(), c.afterReturn);
        box->removeFromParent();
    }
}

}  // namespace

/*
 * Drains SDL's event queue and translates each event into calls on the Director's event
 * dispatcher. Quitting and minimising bypass the dispatcher: they call the Director's end and the
 * background handler directly. Three flags remember whether the left button, the back key and the
 * minimised state are on, so that duplicate or unmatched SDL events do not produce a second start
 * or a stray end. Pointer positions are converted to design coordinates on the way, using the size
 * the window has at that moment.
 */
#include "platform/sdl/SdlEventPump.h"

#include "platform/director/Director.h"
#include "platform/input/EventDispatcher.h"
#include "platform/sdl/SdlTextInput.h"

namespace platform::sdl {

namespace {

// The platform's key for an SDL key; NONE for keys the app never hears.
KeyCode editingKey(SDL_Keycode key)
{
    // Matches key codes rather than physical positions, so the letters follow the user's keyboard
    // layout.
    switch (key) {
    case SDLK_BACKSPACE:
        return KeyCode::BACKSPACE;
    case SDLK_DELETE:
        return KeyCode::DELETE;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return KeyCode::ENTER;
    case SDLK_LEFT:
        return KeyCode::LEFT_ARROW;
    case SDLK_RIGHT:
        return KeyCode::RIGHT_ARROW;
    case SDLK_UP:
        return KeyCode::UP_ARROW;
    case SDLK_DOWN:
        return KeyCode::DOWN_ARROW;
    case SDLK_HOME:
        return KeyCode::HOME;
    case SDLK_END:
        return KeyCode::END;
    // The letters are reported with or without Ctrl, so a receiver must check the modifiers to
    // tell a shortcut from ordinary typing.
    case SDLK_a:
        return KeyCode::A;
    case SDLK_c:
        return KeyCode::C;
    case SDLK_v:
        return KeyCode::V;
    case SDLK_x:
        return KeyCode::X;
    default:
        return KeyCode::NONE;
    }
}

// SDL's Shift and Ctrl masks cover the left and right keys alike; other modifiers, such as Alt,
// are dropped.
unsigned modifiersOf(Uint16 mod)
{
    unsigned modifiers = KEY_MODIFIER_NONE;
    if (mod & KMOD_SHIFT)
        modifiers |= KEY_MODIFIER_SHIFT;
    if (mod & KMOD_CTRL)
        modifiers |= KEY_MODIFIER_CTRL;
    return modifiers;
}

// A point of SDL's window (origin top-left, in window pixels) in the
// Director's window coordinates (origin bottom-left, in design pixels).
Vec2 windowPoint(Uint32 windowId, int x, int y)
{
    const Size winSize = Director::getInstance()->getWinSize();
    // Window pixels may differ from the design size (a scaled window); events
    // without a window (pushed by tests) are taken as design pixels.
    float scaleX = 1.f;
    float scaleY = 1.f;
    if (SDL_Window* window = SDL_GetWindowFromID(windowId)) {
        int w = 0;
        int h = 0;
        SDL_GetWindowSize(window, &w, &h);
        // A window reporting no size keeps the scale of 1, which avoids a division by zero.
        if (w > 0 && h > 0) {
            scaleX = winSize.width / float(w);
            scaleY = winSize.height / float(h);
        }
    }
    // Scaling comes before the flip, because the height subtracted from is in design pixels. For a
    // 960 by 640 design in a 1920 by 1280 window, the point (480, 320) becomes (240, 480).
    return Vec2(float(x) * scaleX, winSize.height - float(y) * scaleY);
}

}  // namespace

void SdlEventPump::pump()
{
    SDL_Event event;
    // Runs until the queue is empty; a quit event does not stop the loop, so events behind it are
    // still handled.
    while (SDL_PollEvent(&event))
        handleEvent(event);
}

// The caller keeps the phases in order: handleEvent sends MOVED and ENDED only after a BEGAN.
void SdlEventPump::queueMouse(Phase phase, Uint32 windowId, int x, int y)
{
    const Vec2 location = windowPoint(windowId, x, y);
    EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
    switch (phase) {
    case Phase::BEGAN:
        dispatcher->queueTouchBegan(0, location);
        break;
    case Phase::MOVED:
        dispatcher->queueTouchMoved(0, location);
        break;
    case Phase::ENDED:
        dispatcher->queueTouchEnded(0, location);
        break;
    }
}

void SdlEventPump::queueWheel(const SDL_MouseWheelEvent& wheel)
{
#if SDL_VERSION_ATLEAST(2, 0, 18)
    const Vec2 notches(wheel.preciseX, wheel.preciseY);
#else
    const Vec2 notches(float(wheel.x), float(wheel.y));
#endif
    // The pointer's place comes with the event from SDL 2.26 on.
#if SDL_VERSION_ATLEAST(2, 26, 0)
    const int x = wheel.mouseX;
    const int y = wheel.mouseY;
#else
    int x = 0;
    int y = 0;
    // This is the pointer's position now, not when the wheel turned, so it may differ slightly if
    // the event waited in the queue.
    SDL_GetMouseState(&x, &y);
#endif
    // An event without movement on either axis is not queued.
    if (notches != Vec2())
        Director::getInstance()->getEventDispatcher()->queueWheel(windowPoint(wheel.windowID, x, y), notches);
}

void SdlEventPump::backKey(bool down)
{
    // Several presses at once (Escape and the mouse button) count as one.
    if (down == m_backDown)
        return;
    // The first release ends the press. Escape down, mouse button down, Escape up, mouse button up
    // queues one press at the first step and one release at the third; the other two change
    // nothing.
    m_backDown = down;
    EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
    if (down)
        dispatcher->queueKeyPressed(KeyCode::BACK);
    else
        dispatcher->queueKeyReleased(KeyCode::BACK);
}

void SdlEventPump::handleEvent(const SDL_Event& event)
{
    Director* director = Director::getInstance();
    switch (event.type) {
    case SDL_QUIT:
        director->end();
        break;
    case SDL_WINDOWEVENT:
        // Closing the last window also makes SDL send a quit event, so one click can reach end()
        // twice.
        if (event.window.event == SDL_WINDOWEVENT_CLOSE) {
            director->end();
        } else if (event.window.event == SDL_WINDOWEVENT_MINIMIZED && !m_minimised) {
            // The state is recorded even with no handler installed, so a handler set while the
            // window is minimised still hears the restore.
            m_minimised = true;
            if (m_background)
                m_background(true);
        } else if ((event.window.event == SDL_WINDOWEVENT_RESTORED || event.window.event == SDL_WINDOWEVENT_SHOWN) &&
                   m_minimised) {
            // One restore can bring both a restored and a shown event; clearing the flag at the
            // first keeps the handler from being called twice. It also ignores a restore from the
            // maximised state.
            m_minimised = false;
            if (m_background)
                m_background(false);
        }
        break;
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT && !m_mouseDown) {
            m_mouseDown = true;
            queueMouse(Phase::BEGAN, event.button.windowID, event.button.x, event.button.y);
        } else if (event.button.button == SDL_BUTTON_X1) {
            backKey(true);
        }
        break;
    case SDL_MOUSEMOTION:
        // Movement with the button up is hovering, which has no counterpart in touch input.
        if (m_mouseDown)
            queueMouse(Phase::MOVED, event.motion.windowID, event.motion.x, event.motion.y);
        break;
    case SDL_MOUSEBUTTONUP:
        // A release whose press was never seen here queues nothing, so no touch ends without
        // having begun.
        if (event.button.button == SDL_BUTTON_LEFT && m_mouseDown) {
            m_mouseDown = false;
            queueMouse(Phase::ENDED, event.button.windowID, event.button.x, event.button.y);
        } else if (event.button.button == SDL_BUTTON_X1) {
            backKey(false);
        }
        break;
    case SDL_MOUSEWHEEL:
        queueWheel(event.wheel);
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        const bool down = event.type == SDL_KEYDOWN;
        const SDL_Keycode key = event.key.keysym.sym;
        if (key == SDLK_ESCAPE) {
            // Auto-repeat is filtered for Escape only; the editing keys below pass their repeats
            // on.
            if (event.key.repeat == 0)
                backKey(down);
            break;
        }
        const KeyCode code = editingKey(key);
        if (code == KeyCode::NONE)
            break;
        const unsigned modifiers = modifiersOf(event.key.keysym.mod);
        if (down)
            director->getEventDispatcher()->queueKeyPressed(code, modifiers);
        else
            director->getEventDispatcher()->queueKeyReleased(code, modifiers);
        break;
    }
    case SDL_TEXTINPUT:
        // Typed text can arrive from SDL with no edit box focused, so it is dropped unless text
        // input is on.
        if (isTextInputActive())
            director->getEventDispatcher()->queueTextInput(event.text.text);
        break;
    case SDL_TEXTEDITING:
        // This is text still being composed in an input method, not yet committed; it is queued
        // apart from the typed text.
        if (isTextInputActive())
            director->getEventDispatcher()->queueTextEditing(event.edit.text);
        break;
    default:
        break;
    }
}

}  // namespace platform::sdl

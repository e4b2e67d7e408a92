#pragma once
// Turns SDL events into the platform's input: the left mouse button is touch
// 0 (down, moves while down, up) in window coordinates with the origin at the
// bottom-left; Escape and the mouse's back button are the back key (pressed,
// then released once per press); the editing keys (Backspace, Delete, Return,
// the arrows, Home, End, and A, C, V, X for the Ctrl shortcuts) are keys of
// their own, repeating while held, with Shift and Ctrl as modifiers; typed
// and composed text is queued while text input is on; the mouse wheel and a
// touchpad's two-finger move are the wheel at the pointer, in notches (the
// touchpad's fractions from SDL 2.0.18 on; a system set to natural
// scrolling keeps its direction); closing the window ends the Director.

#include <functional>

#include <SDL.h>

namespace platform::sdl {

class SdlEventPump {
public:
    // Called with true when the window is minimised and false when it is restored.
    void setBackgroundHandler(std::function<void(bool background)> handler) { m_background = std::move(handler); }
    // Polls every pending SDL event and handles it.
    void pump();
    // Handles one event (queued on the Director's event dispatcher).
    void handleEvent(const SDL_Event& event);

private:
    enum class Phase { BEGAN, MOVED, ENDED };
    void queueMouse(Phase phase, Uint32 windowId, int x, int y);
    void queueWheel(const SDL_MouseWheelEvent& wheel);
    void backKey(bool down);

    bool m_mouseDown = false;
    bool m_backDown = false;
    bool m_minimised = false;
    std::function<void(bool)> m_background;
};

}  // namespace platform::sdl

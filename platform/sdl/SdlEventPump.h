#pragma once
// Turns SDL events into the platform's input: the left mouse button is touch
// 0 (down, moves while down, up) in window coordinates with the origin at the
// bottom-left; Escape and Backspace are the back key (pressed, then released
// once per press); closing the window ends the Director; typed text goes to
// the text-input handler.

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

    bool m_mouseDown = false;
    bool m_backDown = false;
    bool m_minimised = false;
    std::function<void(bool)> m_background;
};

}  // namespace platform::sdl

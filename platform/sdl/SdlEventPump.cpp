#include "platform/sdl/SdlEventPump.h"

#include "platform/director/Director.h"
#include "platform/input/EventDispatcher.h"
#include "platform/sdl/SdlTextInput.h"

namespace platform::sdl {

void SdlEventPump::pump()
{
    SDL_Event event;
    while (SDL_PollEvent(&event))
        handleEvent(event);
}

void SdlEventPump::queueMouse(Phase phase, Uint32 windowId, int x, int y)
{
    Director* director = Director::getInstance();
    const Size winSize = director->getWinSize();
    // Window pixels may differ from the design size (a scaled window); events
    // without a window (pushed by tests) are taken as design pixels.
    float scaleX = 1.f;
    float scaleY = 1.f;
    if (SDL_Window* window = SDL_GetWindowFromID(windowId)) {
        int w = 0;
        int h = 0;
        SDL_GetWindowSize(window, &w, &h);
        if (w > 0 && h > 0) {
            scaleX = winSize.width / float(w);
            scaleY = winSize.height / float(h);
        }
    }
    const Vec2 location(float(x) * scaleX, winSize.height - float(y) * scaleY);
    EventDispatcher* dispatcher = director->getEventDispatcher();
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

void SdlEventPump::handleEvent(const SDL_Event& event)
{
    Director* director = Director::getInstance();
    switch (event.type) {
    case SDL_QUIT:
        director->end();
        break;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_CLOSE) {
            director->end();
        } else if (event.window.event == SDL_WINDOWEVENT_MINIMIZED && !m_minimised) {
            m_minimised = true;
            if (m_background)
                m_background(true);
        } else if ((event.window.event == SDL_WINDOWEVENT_RESTORED || event.window.event == SDL_WINDOWEVENT_SHOWN) &&
                   m_minimised) {
            m_minimised = false;
            if (m_background)
                m_background(false);
        }
        break;
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT && !m_mouseDown) {
            m_mouseDown = true;
            queueMouse(Phase::BEGAN, event.button.windowID, event.button.x, event.button.y);
        }
        break;
    case SDL_MOUSEMOTION:
        if (m_mouseDown)
            queueMouse(Phase::MOVED, event.motion.windowID, event.motion.x, event.motion.y);
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT && m_mouseDown) {
            m_mouseDown = false;
            queueMouse(Phase::ENDED, event.button.windowID, event.button.x, event.button.y);
        }
        break;
    case SDL_KEYDOWN: {
        const SDL_Keycode key = event.key.keysym.sym;
        if (key == SDLK_BACKSPACE && deliverTextEditKey(TextEditKey::DELETE_BACKWARD))
            break;
        if ((key == SDLK_RETURN || key == SDLK_KP_ENTER) && event.key.repeat == 0)
            deliverTextEditKey(TextEditKey::SUBMIT);
        if ((key == SDLK_ESCAPE || key == SDLK_BACKSPACE) && event.key.repeat == 0 && !m_backDown) {
            m_backDown = true;
            director->getEventDispatcher()->queueKeyPressed(KeyCode::BACK);
        }
        break;
    }
    case SDL_KEYUP: {
        const SDL_Keycode key = event.key.keysym.sym;
        if ((key == SDLK_ESCAPE || key == SDLK_BACKSPACE) && m_backDown) {
            m_backDown = false;
            director->getEventDispatcher()->queueKeyReleased(KeyCode::BACK);
        }
        break;
    }
    case SDL_TEXTINPUT:
        deliverTextInput(event.text.text);
        break;
    default:
        break;
    }
}

}  // namespace platform::sdl

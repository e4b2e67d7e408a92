#include "platform/sdl/SdlTextInput.h"

#include <SDL.h>

namespace platform::sdl {

namespace {

struct TextInputState {
    std::function<void(const std::string&)> text;
    std::function<void(TextEditKey)> key;
    bool active = false;
};

TextInputState& state()
{
    static TextInputState instance;
    return instance;
}

}  // namespace

void setTextInputHandler(std::function<void(const std::string&)> handler)
{
    state().text = std::move(handler);
}

void setTextEditKeyHandler(std::function<void(TextEditKey)> handler)
{
    state().key = std::move(handler);
}

void startTextInput()
{
    state().active = true;
    SDL_StartTextInput();
}

void stopTextInput()
{
    state().active = false;
    SDL_StopTextInput();
}

bool isTextInputActive()
{
    return state().active;
}

bool deliverTextInput(const std::string& text)
{
    if (!state().active || !state().text)
        return false;
    state().text(text);
    return true;
}

bool deliverTextEditKey(TextEditKey key)
{
    if (!state().active || !state().key)
        return false;
    state().key(key);
    return true;
}

}  // namespace platform::sdl

/*
 * Switches SDL's text input on and off and keeps its own flag, which the query returns.
 */
#include "platform/sdl/SdlTextInput.h"

#include <SDL.h>

namespace platform::sdl {

namespace {
bool g_active = false;
}

void startTextInput()
{
    g_active = true;
    SDL_StartTextInput();
}

void stopTextInput()
{
    g_active = false;
    SDL_StopTextInput();
}

bool isTextInputActive()
{
    return g_active;
}

}  // namespace platform::sdl

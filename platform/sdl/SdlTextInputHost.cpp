/*
 * Passes clipboard text and the input rectangle between the program and SDL. Each call first
 * checks that SDL's video subsystem is running; without it the clipboard reads as empty, writing
 * fails and the rectangle is dropped.
 */
#include "platform/sdl/SdlTextInputHost.h"

#include <algorithm>
#include <cmath>

#include <SDL.h>

#include "platform/director/Director.h"

namespace platform::sdl {

std::string SdlTextInputHost::getClipboardText()
{
    if (!SDL_WasInit(SDL_INIT_VIDEO) || !SDL_HasClipboardText())
        return std::string();
    char* text = SDL_GetClipboardText();
    std::string out = text ? text : "";
    // SDL allocated this text, so SDL must free it, after the copy is made.
    SDL_free(text);
    return out;
}

bool SdlTextInputHost::setClipboardText(const std::string& utf8)
{
    return SDL_WasInit(SDL_INIT_VIDEO) && SDL_SetClipboardText(utf8.c_str()) == 0;
}

void SdlTextInputHost::setTextInputRect(const Rect& windowRect)
{
    SDL_Window* window = SDL_WasInit(SDL_INIT_VIDEO) ? SDL_GetKeyboardFocus() : nullptr;
    if (!window)
        return;
    // The scene's window size may differ from the window's pixels (a scaled
    // window), and SDL counts y from the top.
    const Size design = Director::getInstance()->getWinSize();
    int w = 0;
    int h = 0;
    SDL_GetWindowSize(window, &w, &h);
    if (design.width <= 0.f || design.height <= 0.f || w <= 0 || h <= 0)
        return;
    const float sx = float(w) / design.width;
    const float sy = float(h) / design.height;
    SDL_Rect rect;
    rect.x = int(std::lround(windowRect.getMinX() * sx));
    // Flips y: with a design height of 600, a window height of 1200 and an upper edge at 150, the
    // top is (600 - 150) * 2 = 900.
    rect.y = int(std::lround((design.height - windowRect.getMaxY()) * sy));
    rect.w = std::max(1, int(std::lround(windowRect.size.width * sx)));
    rect.h = std::max(1, int(std::lround(windowRect.size.height * sy)));
    SDL_SetTextInputRect(&rect);
}

}  // namespace platform::sdl

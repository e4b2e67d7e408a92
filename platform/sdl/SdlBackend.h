#pragma once
// Installs the SDL implementations of the platform seams (renderer, image
// codec, text rasterizer) into the Director and the render registries.

#include <functional>
#include <string>

#include "platform/base/Types.h"
#include "platform/render/Texture.h"

namespace platform::sdl {

// Headless: SDL's software renderer on a surface, no display needed.
// Idempotent; a second call with another size resizes the surface.
bool installHeadlessBackend(const Size& windowSize);
// Window: the best renderer SDL offers, in a window of the given size.
bool installWindowBackend(const Size& windowSize, const std::string& title);
// Releases the renderer and SDL (safe to call when nothing is installed).
void shutdownBackend();
// Writes the last drawn frame as PNG; false when nothing is installed or the write fails.
bool saveScreenshot(const std::string& path);
// Reads the last drawn frame as RGBA (rows top-down); false when nothing is installed.
bool readScreen(Image& out);
// Polls the window's events into the Director's input (also while frames are stopped).
void pumpEvents();
// Called with true when the window is minimised and false when it is restored.
void setBackgroundHandler(std::function<void(bool background)> handler);

}  // namespace platform::sdl

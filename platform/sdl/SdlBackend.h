#pragma once
// Installs the SDL implementations of the platform seams (renderer, image
// codec, text rasterizer) into the Director and the render registries.

#include <string>

#include "platform/base/Types.h"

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

}  // namespace platform::sdl

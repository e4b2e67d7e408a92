#pragma once
// What the frame benchmarks share: pictures uploaded to a plain SDL renderer,
// and scene frames timed against plain SDL frames.

#include <SDL.h>

#include <functional>
#include <vector>

#include "platform/render/Texture.h"

namespace bench {

// Milliseconds `work` takes once.
double millisOf(const std::function<void()>& work);
// The middle value of `times` (not empty).
double median(std::vector<double> times);
// `image` as a blending texture of `renderer`; the caller destroys it.
SDL_Texture* uploadPlain(SDL_Renderer* renderer, const platform::Image& image);

struct FrameMedians {
    double scene;
    double plain;
};
// Median times of `frames` scene frames and `frames` plain frames. The two
// kinds alternate, so a change in the machine's load weighs on both alike.
FrameMedians alternateFrames(const std::function<void()>& sceneFrame, const std::function<void()>& plainFrame,
                             int frames);

}  // namespace bench

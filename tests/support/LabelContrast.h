#pragma once
// How well a label reads in a screenshot: the WCAG contrast ratio between its
// text colour and the ground just around its box, as drawn.

#include <string>

#include "platform/render/Texture.h"
#include "platform/scene/Label.h"
#include "tests/support/Harness.h"

namespace testsupport {

// The last drawn frame of `app`, written to the harness's own folder as
// `name` (tests run side by side) and decoded; empty when it cannot be
// written or read.
platform::Image screenshotImage(const Harness& app, const std::string& name);
// The WCAG contrast ratio (1 to 21) between two colours (alpha ignored).
double contrastRatio(const platform::Color4B& a, const platform::Color4B& b);
// The contrast ratio between the label's text colour and the median ground of
// a ring a few pixels wide just outside its box in `shot`; 0 when no part of
// the ring lies in the shot.
double labelContrast(const platform::Image& shot, const platform::Label* label);

}  // namespace testsupport

#pragma once
// What the frame benchmarks share: the drawing of one scene frame redone with
// plain SDL render calls, and scene frames timed against plain frames.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/Texture.h"

namespace bench {

// Milliseconds `work` takes once.
double millisOf(const std::function<void()>& work);
// The middle value of `times` (not empty).
double median(std::vector<double> times);

// One frame as a plain SDL program would draw it: the same SDL calls the
// platform's renderer made (copies, flipped or turned copies, triangles,
// fills and clips, in order), worked out once, on a software renderer of its
// own the size of the window, with its own copies of the textures (same
// pixels, blending and sampling).
class PlainFrame {
public:
    // Runs `sceneFrame` once with the Director drawing through a recorder and
    // keeps what it drew; null without a Director renderer or when a texture
    // cannot be copied.
    static std::unique_ptr<PlainFrame> record(const std::function<void()>& sceneFrame);
    ~PlainFrame();
    PlainFrame(const PlainFrame&) = delete;
    PlainFrame& operator=(const PlainFrame&) = delete;

    // Clears and makes every call of the recorded frame.
    void draw();
    // The calls by kind, e.g. "180 copies, 2 flipped or turned copies, 1 fill",
    // and how many pixels of the first hand-drawn frame differ from the scene's.
    std::string describe() const;

private:
    struct State;
    // The last frame drawn (rows top-down); false when SDL cannot read it.
    bool readPixels(platform::Image& out) const;
    explicit PlainFrame(std::unique_ptr<State> state);
    std::unique_ptr<State> m_state;
};

struct FrameMedians {
    double scene;
    double plain;
};
// Median times of `frames` scene frames and `frames` plain frames. The two
// kinds alternate, so a change in the machine's load weighs on both alike.
FrameMedians alternateFrames(const std::function<void()>& sceneFrame, const std::function<void()>& plainFrame,
                             int frames);

}  // namespace bench

#pragma once
// Draws a character's stroke-order animation as an animated GIF89a: the
// whole character in light grey, then each stroke in order revealed in red
// along its median and turning black once written, then a pause on the
// finished character. Transparent ground; loops for ever.

#include <string>

#include "tools/packgen/StrokeData.h"

namespace packgen {

class StrokeGif {
public:
    static constexpr int kFramesPerStroke = 5;

    // Frames of the animation of a character of `strokes` strokes: the grey
    // character, the frames of every stroke and the closing pause.
    static int frameCount(int strokes);
    // Writes the animation, `size` pixels square, atomically; false when the
    // file cannot be written.
    static bool write(const StrokeData& data, int size, const std::string& path);
};

}  // namespace packgen

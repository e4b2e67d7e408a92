#pragma once
// Pictures of things the Twemoji set has no picture for, drawn with cairo:
// furniture and household things, a river, two vegetables, the pinyin
// chart's seagull, willow, desk lamp and white rabbit, and the body parts,
// shown on a child's figure (or a close view) with the part ringed.

#include <string>

#include <cairo.h>

namespace packgen {

class OwnPictures {
public:
    // True when `name` is one of the pictures drawn here.
    static bool has(const std::string& name);
    // Draws `name` into the square of side `size` centred on (cx, cy); false
    // (nothing drawn) for a name it does not know.
    static bool draw(cairo_t* cr, const std::string& name, double cx, double cy, double size);
};

}  // namespace packgen

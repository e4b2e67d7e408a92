#pragma once
// The model of a traced character: its stroke-order animation "bihua/" +
// character key + ".gif" when that file exists, else a large text label.

#include <string>

class InstantGifData;

struct StrokeOrderModel {
    std::string character;
    // The animation (autoreleased; the caller adds it), or null.
    InstantGifData* animation = nullptr;
    // True when no animation file exists, so the label stands in; false with an
    // animation, and also when the file exists but does not decode (nothing shows).
    bool useLabel = false;

    // "bihua/" + the character's four-digit key + ".gif"; empty when the character has no key.
    static std::string animationPath(const std::string& character);
    // Looks the animation of `character` up and decodes it.
    static StrokeOrderModel create(const std::string& character);
};

#pragma once
// A colour of the pack's pictures, channels from 0 to 1.

#include <string>

namespace packgen {

struct Rgb {
    double r = 0.0;
    double g = 0.0;
    double b = 0.0;

    // Parses "#rrggbb"; false (and `out` unchanged) for any other form.
    static bool parse(const std::string& text, Rgb& out);
    // This colour mixed toward white by `amount` (0 keeps it, 1 gives white).
    Rgb lighter(double amount) const;
    // This colour mixed toward black by `amount`.
    Rgb darker(double amount) const;
    // Perceived brightness, 0 (black) to 1 (white).
    double luminance() const;
};

}  // namespace packgen

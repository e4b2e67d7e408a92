#pragma once
// An outline from an SVG path string (M, L, H, V, Q, C, Z and their relative
// forms), kept as absolute move, line, cubic and close segments.

#include <string>
#include <vector>

namespace packgen {

struct PathSegment {
    enum class Type { Move, Line, Cubic, Close };
    Type type = Type::Move;
    // Move/Line: x, y in [0], [1]; Cubic: two control points then the end.
    double points[6] = {0, 0, 0, 0, 0, 0};
};

class SvgPath {
public:
    // Parses a path string; false (and `out` emptied) on an unknown command
    // or a missing number. Quadratic curves become cubic ones.
    static bool parse(const std::string& text, std::vector<PathSegment>& out);
};

}  // namespace packgen

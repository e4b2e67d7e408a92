#pragma once
// One character's strokes from the stroke data package: for each stroke, in
// writing order, its outline and its median (the line a brush follows), in
// the data's 1024-unit box with y upwards.

#include <string>
#include <utility>
#include <vector>

#include "tools/packgen/SvgPath.h"

namespace packgen {

struct StrokeData {
    std::vector<std::vector<PathSegment>> outlines;
    std::vector<std::vector<std::pair<double, double>>> medians;

    // Reads "<folder>/<character>.json"; false when the file is missing or
    // malformed, or outlines and medians do not pair up.
    static bool load(const std::string& folder, const std::string& character, StrokeData& out, std::string& error);
    // Parses the text of one such file; false on the same grounds.
    static bool parse(const std::string& json, StrokeData& out, std::string& error);
    // Puts the strokes in `order` (the data's stroke numbers, from 1); false,
    // with nothing changed, unless it names every stroke exactly once.
    bool reorder(const std::vector<int>& order);
};

}  // namespace packgen

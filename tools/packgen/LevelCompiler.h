#pragma once
// Turns the text grids of a game's levels (resources/levels/*.levels) into
// tile maps with CSV layers and the tileset picture they use, after checking
// every level. A source file reads:
//
//   map game636_gate          levels are written as game636_gate<n>.tmx
//   tileset game636_tiles.png the generated tileset picture, beside the maps
//   tilesize 40 40            pixels of one tile
//   rows 17                   optional: every map is this tall; shorter grids
//                             get empty rows at the bottom
//   layer backs               tile layers, in drawing order
//   tile floor floor #9ccc65  a tile: name, thing drawn (ThingPainter), colour;
//                             tile numbers count from 1 in this order
//   cell # backs=floor walls=wall   what a grid character puts on which layer
//                             (one tile a layer); "backs=~" takes the layer's
//                             tile of the first neighbour (left, right, up,
//                             down) that names one
//   object * stars name=star type=1 an object of group "stars" on that cell;
//                             value names are [A-Za-z_][A-Za-z0-9_-]*, each
//                             once, and not id, x, y, width, height, gid or
//                             template (the cell gives the object its place
//                             and size)
//   require heros 1           exactly one tile on layer (or object in group)
//                             "heros" in every level; "2+" means at least two
//   enclosed walls heros      from every tile of "heros", walking through
//                             cells with a tile and none on "walls" never
//                             reaches an empty cell or the map's edge
//   level 1                   then the grid, one character a cell, row 0
//                             first; numbers (here and above) run 1 to 4096
//
// A space is an empty cell; a header line starting with '#' is a comment.

#include <map>
#include <string>
#include <vector>

#include "tools/packgen/PackPlan.h"

namespace packgen {

struct LevelObject {
    std::string group;
    // Named values written as the object's attributes ("name", "type").
    std::map<std::string, std::string> values;
};

struct LevelCell {
    // Layer name -> tile name.
    std::map<std::string, std::string> tiles;
    std::vector<LevelObject> objects;
};

struct LevelGrid {
    int number = 0;
    std::vector<std::string> rows;
    // Line of "level N", for messages.
    int line = 0;
};

struct LevelRule {
    std::string what;
    int count = 0;
    bool atLeast = false;
    int line = 0;
};

struct LevelEnclosure {
    std::string blockingLayer;
    std::string startLayer;
    int line = 0;
};

struct LevelSet {
    std::string origin;
    std::string mapPrefix;
    std::string tilesetName;
    int tileWidth = 0;
    int tileHeight = 0;
    int rows = 0;
    std::vector<std::string> layers;
    // Tile names in tile-number order, with what each shows.
    std::vector<std::string> tileNames;
    std::vector<std::string> tileKinds;
    std::vector<std::string> tileColours;
    std::map<char, LevelCell> cells;
    std::vector<std::string> groups;
    std::vector<LevelRule> rules;
    std::vector<LevelEnclosure> enclosures;
    std::vector<LevelGrid> levels;
};

class LevelCompiler {
public:
    LevelCompiler() = delete;

    // Reads a source text; false with every problem appended to `errors`
    // ("origin:line: ...").
    static bool parse(const std::string& text, const std::string& origin, LevelSet& out,
                      std::vector<std::string>& errors);
    // Checks every level (characters known, levels numbered 1..n, the
    // required tiles and objects, enclosures); false with the problems.
    static bool check(const LevelSet& set, std::vector<std::string>& errors);
    // The TMX text of one level of a checked set.
    static std::string tmx(const LevelSet& set, const LevelGrid& level);
    // Parses, checks and adds the maps and the tileset picture of one source
    // file to `plan`; false (nothing added) when the file is unreadable or bad.
    static bool addFile(const std::string& path, PackPlan& plan, std::vector<std::string>& errors);
};

}  // namespace packgen

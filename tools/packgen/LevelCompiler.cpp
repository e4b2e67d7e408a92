/*
 * Reads a level source into a LevelSet, checks its levels as a whole, and turns each into TMX
 * text, with one strip picture for the tiles. addFile runs the whole path: parse, then check, then
 * tmx for each level, and it adds to the plan once both passes have succeeded. Problems are
 * collected instead of ending the run at the first, so parse and check compare the length of the
 * error list before and after to get their result. The count rules, the enclosure walk and the TMX
 * writer share the padded Board, so they agree on where a cell lies and where the map ends.
 */
#include "tools/packgen/LevelCompiler.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>
#include <utility>

#include "tools/packgen/Rgb.h"
#include "tools/packgen/ThingPainter.h"

namespace packgen {

namespace {

// Transparent pixels between the tileset's tiles, so that a tile drawn
// smaller than its cell never samples its neighbour's edge.
constexpr int kTileSpacing = 2;
// A cell's tile that is its neighbours' (the floor band it stands in).
const std::string kAsNeighbours = "~";

// Splits at runs of whitespace. A line whose first word starts with '#' gives no words, just like
// a blank line, so parse skips both with one test. A grid row such as "##..##" gives none either,
// which is why parse stores the raw line for a row and not these words.
std::vector<std::string> words(const std::string& line)
{
    std::istringstream in(line);
    std::vector<std::string> out;
    std::string w;
    while (in >> w)
        out.push_back(w);
    if (!out.empty() && out[0][0] == '#')
        out.clear();
    return out;
}

// Largest number a source may give (levels, counts, sizes).
constexpr long kLargestNumber = 4096;

// The whole text must be the number: "12x" leaves `end` on the 'x' and fails. A value too big for
// long comes back clamped by strtol, so the range test refuses it too. `out` is written on success
// alone, so a field left at 0 still means "not given".
bool positive(const std::string& text, int& out)
{
    char* end = nullptr;
    const long v = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0' || v < 1 || v > kLargestNumber)
        return false;
    out = static_cast<int>(v);
    return true;
}

// A name the map can carry as an XML attribute of its own.
bool attributeName(const std::string& name)
{
    // Spelt-out ranges keep the test to ASCII and independent of the locale.
    const auto letter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; };
    const auto inner = [&](char c) { return letter(c) || (c >= '0' && c <= '9') || c == '-'; };
    // The empty test must come first, because name[0] and begin() + 1 need a character. "_a-1"
    // passes; "1a" fails on its first character.
    return !name.empty() && letter(name[0]) && std::all_of(name.begin() + 1, name.end(), inner);
}

// Attributes the compiler writes itself, or that the tile-map reader takes
// for the object's place or shape (a tile, a template) rather than a value.
bool placementName(const std::string& name)
{
    // tmx writes id, x, y, width and height on every object, so a value of the same name would put
    // one attribute twice on an element, which XML forbids.
    static const std::set<std::string> reserved = {"id", "x", "y", "width", "height", "gid", "template"};
    return reserved.count(name) != 0;
}

// Gives the first match, or -1. tmx relies on the -1: adding 1 makes it tile number 0.
int indexOf(const std::vector<std::string>& list, const std::string& name)
{
    const auto it = std::find(list.begin(), list.end(), name);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

// The grid of a level padded to the map: columns x rows characters.
struct Board {
    int columns = 0;
    int rows = 0;
    std::vector<std::string> cells;

    // There is no range check here; callers keep c and r inside the board. The row is the first
    // index.
    char at(int c, int r) const { return cells[r][c]; }
};

// The widest row sets the width, and the larger of the "rows" value and the grid's own height sets
// the height. Rows of 5, 7 and 4 characters with "rows 17" give a board of 7 x 17.
Board boardOf(const LevelSet& set, const LevelGrid& level)
{
    Board b;
    for (const std::string& row : level.rows)
        b.columns = std::max<int>(b.columns, static_cast<int>(row.size()));
    b.rows = std::max<int>(set.rows, static_cast<int>(level.rows.size()));
    for (int r = 0; r < b.rows; ++r) {
        std::string row = r < static_cast<int>(level.rows.size()) ? level.rows[r] : std::string();
        // Equal widths let at() take any column of any row. A space can't be a defined cell, since
        // parse splits its header lines at whitespace, so the padding counts as empty.
        row.resize(b.columns, ' ');
        b.cells.push_back(row);
    }
    return b;
}

// The result is null for a space and for any character without a "cell" or "object" line; callers
// handle that as an empty cell.
const LevelCell* cellOf(const LevelSet& set, char c)
{
    const auto it = set.cells.find(c);
    return it == set.cells.end() ? nullptr : &it->second;
}

// A "~" counts as a tile here, because the test is for an entry on the layer and not for what the
// entry resolves to.
bool hasTileOn(const LevelSet& set, char c, const std::string& layer)
{
    const LevelCell* cell = cellOf(set, c);
    return cell && cell->tiles.count(layer) != 0;
}

// The tile that cell (c, r) puts on `layer`, a "~" taken from its first
// neighbour that names one; empty for none.
std::string tileAt(const LevelSet& set, const Board& b, int c, int r, const std::string& layer)
{
    // A place off the board answers like a cell without a tile, so cells at the border need no
    // special case below.
    auto named = [&](int cc, int rr) -> std::string {
        if (cc < 0 || rr < 0 || cc >= b.columns || rr >= b.rows)
            return "";
        const LevelCell* cell = cellOf(set, b.at(cc, rr));
        if (!cell)
            return "";
        const auto it = cell->tiles.find(layer);
        return it == cell->tiles.end() ? "" : it->second;
    };
    const std::string own = named(c, r);
    if (own != kAsNeighbours)
        return own;
    // A neighbour that is itself "~" is passed over, not followed. In a row floor, ~, ~, wall the
    // first "~" becomes floor and the second wall. With three "~" between them, the middle one
    // finds no name in its row and, with none above or below, stays empty.
    for (const auto& [dc, dr] : {std::pair{-1, 0}, std::pair{1, 0}, std::pair{0, -1}, std::pair{0, 1}}) {
        const std::string near = named(c + dc, r + dr);
        if (!near.empty() && near != kAsNeighbours)
            return near;
    }
    return "";
}

int countOf(const LevelSet& set, const Board& b, const std::string& what)
{
    // A name that is both a layer and a group is counted as a layer.
    const bool isLayer = indexOf(set.layers, what) >= 0;
    int n = 0;
    for (int r = 0; r < b.rows; ++r) {
        for (int c = 0; c < b.columns; ++c) {
            const LevelCell* cell = cellOf(set, b.at(c, r));
            if (!cell)
                continue;
            if (isLayer) {
                n += cell->tiles.count(what) ? 1 : 0;
            } else {
                // Every matching object counts, so a character with two objects of the group adds
                // two per cell, while a layer adds at most one.
                for (const LevelObject& o : cell->objects)
                    n += o.group == what ? 1 : 0;
            }
        }
    }
    return n;
}

// The first cell the walk from the start tiles reaches outside the closed
// area, as "(column, row)"; empty when the walls close it.
std::string openingOf(const LevelSet& set, const Board& b, const LevelEnclosure& e)
{
    // One mark per cell, row after row: on a board 7 wide, cell (3, 2) has index 2 * 7 + 3 = 17.
    std::vector<char> seen(static_cast<std::size_t>(b.columns * b.rows), 0);
    std::vector<std::pair<int, int>> todo;
    for (int r = 0; r < b.rows; ++r) {
        for (int c = 0; c < b.columns; ++c) {
            if (hasTileOn(set, b.at(c, r), e.startLayer))
                todo.emplace_back(c, r);
        }
    }
    // A depth-first walk with its own stack. Marking a cell on its first visit ends the loop,
    // although neighbours keep pushing each other. Without a start tile there is nothing to walk
    // and the area counts as closed, so demanding start tiles is left to a "require" line.
    while (!todo.empty()) {
        const auto [c, r] = todo.back();
        todo.pop_back();
        // Neighbours are pushed unchecked, so this test must stand before the index into `seen` is
        // used.
        if (c < 0 || r < 0 || c >= b.columns || r >= b.rows)
            continue;
        char& mark = seen[static_cast<std::size_t>(r * b.columns + c)];
        if (mark)
            continue;
        mark = 1;
        const LevelCell* cell = cellOf(set, b.at(c, r));
        // Walls are tested before the edge, so a wall on the map's border stops the walk and isn't
        // reported as an opening.
        if (cell && cell->tiles.count(e.blockingLayer))
            continue;
        // Objects don't count as ground: a cell that has objects but no tile is empty here.
        const bool empty = !cell || cell->tiles.empty();
        const bool edge = c == 0 || r == 0 || c == b.columns - 1 || r == b.rows - 1;
        // The cell named is the first the walk meets, not the nearest. The last pushed is popped
        // first, so it heads downwards before it tries up, right and left.
        if (empty || edge)
            return "(" + std::to_string(c) + ", " + std::to_string(r) + ")";
        todo.emplace_back(c - 1, r);
        todo.emplace_back(c + 1, r);
        todo.emplace_back(c, r - 1);
        todo.emplace_back(c, r + 1);
    }
    return {};
}

// Replaces the characters that would end or break a double-quoted attribute value. Working one
// character at a time keeps the '&' of an inserted entity from being escaped again.
std::string escaped(const std::string& text)
{
    std::string out;
    for (char c : text) {
        if (c == '&')
            out += "&amp;";
        else if (c == '<')
            out += "&lt;";
        else if (c == '"')
            out += "&quot;";
        else
            out += c;
    }
    return out;
}

}  // namespace

bool LevelCompiler::parse(const std::string& text, const std::string& origin, LevelSet& out,
                          std::vector<std::string>& errors)
{
    const std::size_t before = errors.size();
    out.origin = origin;
    std::istringstream in(text);
    std::string line;
    int lineNo = 0;
    // Null while the header is being read. Once the first "level" line sets it, it is not cleared,
    // so a later header keyword is taken as a grid row.
    LevelGrid* grid = nullptr;
    auto fail = [&](const std::string& what) { errors.push_back(origin + ":" + std::to_string(lineNo) + ": " + what); };
    while (std::getline(in, line)) {
        ++lineNo;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const std::vector<std::string> w = words(line);
        // Tested before the grid branch, since a "level" line also ends the grid above it.
        if (!w.empty() && w[0] == "level") {
            int n = 0;
            if (w.size() != 2 || !positive(w[1], n))
                fail("\"level\" wants a number from 1 to " + std::to_string(kLargestNumber));
            // The level is added even when its number is bad, so that its rows land in a grid and
            // aren't each reported as unreadable header lines.
            out.levels.push_back(LevelGrid{n, {}, lineNo});
            // Taken anew after each push_back, because a growing vector may move its elements and
            // leave the old pointer dangling.
            grid = &out.levels.back();
            continue;
        }
        if (grid) {
            // Blank lines between grids are dropped, but a line of spaces is kept as an empty row.
            if (!line.empty())
                grid->rows.push_back(line);
            continue;
        }
        if (w.empty())
            continue;
        const std::string& key = w[0];
        // For map, tileset, tilesize and rows, a wrong word count or bad value matches no branch
        // and ends at "cannot read". tilesize and rows have empty bodies because positive() stores
        // the numbers inside the condition.
        if (key == "map" && w.size() == 2) {
            out.mapPrefix = w[1];
        } else if (key == "tileset" && w.size() == 2 && w[1].size() > 4 && w[1].ends_with(".png")) {
            out.tilesetName = w[1];
        } else if (key == "tilesize" && w.size() == 3 && positive(w[1], out.tileWidth) &&
                   positive(w[2], out.tileHeight)) {
        } else if (key == "rows" && w.size() == 2 && positive(w[1], out.rows)) {
        } else if (key == "layer" && w.size() == 2) {
            if (indexOf(out.layers, w[1]) >= 0)
                fail("layer \"" + w[1] + "\" is declared twice");
            out.layers.push_back(w[1]);
        } else if (key == "tile" && w.size() == 4) {
            // Parsed as a test only; the text of the colour is what gets stored.
            Rgb colour;
            if (!ThingPainter::isKnown(w[2]))
                fail("unknown thing \"" + w[2] + "\"");
            if (!Rgb::parse(w[3], colour))
                fail("a tile colour must be #rrggbb");
            // Stored even after a failure above. The three lists must stay in step by index, and
            // later cells naming this tile then cause no further messages.
            out.tileNames.push_back(w[1]);
            out.tileKinds.push_back(w[2]);
            out.tileColours.push_back(w[3]);
        } else if ((key == "cell" || key == "object") && w.size() >= 2 && w[1].size() == 1) {
            // The first mention creates the cell, so "cell" and "object" lines for one character
            // add to the same entry in either order. A bare "cell ." makes '.' a known character
            // without tiles.
            LevelCell& cell = out.cells[w[1][0]];
            if (key == "object") {
                if (w.size() < 3) {
                    fail("\"object\" wants a character and a group");
                    continue;
                }
                LevelObject object{w[2], {}};
                for (std::size_t i = 3; i < w.size(); ++i) {
                    // Splits at the first '=', so "name=a=b" has the value "a=b". Without one,
                    // substr takes the whole word, which is why `eq` is tested before the name.
                    const std::size_t eq = w[i].find('=');
                    const std::string name = w[i].substr(0, eq);
                    if (eq == std::string::npos)
                        fail("\"" + w[i] + "\" is not name=value");
                    else if (!attributeName(name))
                        fail("\"" + name + "\" is not a value name ([A-Za-z_][A-Za-z0-9_-]*)");
                    else if (placementName(name))
                        fail("\"" + name + "\" is the map's own; the cell places the object");
                    else if (!object.values.emplace(name, w[i].substr(eq + 1)).second)
                        fail("the value \"" + name + "\" is given twice");
                }
                // Groups are kept in order of first use, which is the order tmx writes them in.
                if (indexOf(out.groups, object.group) < 0)
                    out.groups.push_back(object.group);
                cell.objects.push_back(object);
                continue;
            }
            for (std::size_t i = 2; i < w.size(); ++i) {
                const std::size_t eq = w[i].find('=');
                const std::string layer = w[i].substr(0, eq);
                const std::string tile = eq == std::string::npos ? "" : w[i].substr(eq + 1);
                // Layers and tiles must be declared above the cells that use them. A word without
                // '=' has an empty tile name and is reported as undeclared.
                if (indexOf(out.layers, layer) < 0)
                    fail("cell names the undeclared layer \"" + layer + "\"");
                else if (tile != kAsNeighbours && indexOf(out.tileNames, tile) < 0)
                    fail("cell names the undeclared tile \"" + tile + "\"");
                else if (!cell.tiles.emplace(layer, tile).second)
                    fail("cell '" + w[1] + "' is given a tile on \"" + layer + "\" twice");
            }
        } else if (key == "require" && w.size() == 3) {
            // "2+" becomes count 2 with atLeast set. A lone "+" leaves an empty count, which
            // positive() refuses.
            LevelRule rule{w[1], 0, w[2].ends_with("+"), lineNo};
            const std::string count = rule.atLeast ? w[2].substr(0, w[2].size() - 1) : w[2];
            if (!positive(count, rule.count))
                fail("\"require\" wants a count from 1 to " + std::to_string(kLargestNumber) + ", optionally with +");
            out.rules.push_back(rule);
        } else if (key == "enclosed" && w.size() == 3) {
            out.enclosures.push_back(LevelEnclosure{w[1], w[2], lineNo});
        } else {
            fail("cannot read \"" + line + "\"");
        }
    }
    if (out.mapPrefix.empty())
        errors.push_back(origin + ": no \"map\" line");
    if (out.tilesetName.empty())
        errors.push_back(origin + ": no \"tileset\" line");
    if (out.tileWidth == 0)
        errors.push_back(origin + ": no \"tilesize\" line");
    if (out.layers.empty())
        errors.push_back(origin + ": no \"layer\" line");
    if (out.tileNames.empty())
        errors.push_back(origin + ": no \"tile\" line");
    // Names are resolved after the whole text is read, so a "require" line may stand above the
    // "object" line that introduces its group.
    for (const LevelRule& rule : out.rules) {
        if (indexOf(out.layers, rule.what) < 0 && indexOf(out.groups, rule.what) < 0)
            errors.push_back(origin + ":" + std::to_string(rule.line) + ": \"" + rule.what +
                             "\" is neither a layer nor an object group");
    }
    for (const LevelEnclosure& e : out.enclosures) {
        for (const std::string& layer : {e.blockingLayer, e.startLayer}) {
            if (indexOf(out.layers, layer) < 0)
                errors.push_back(origin + ":" + std::to_string(e.line) + ": \"" + layer + "\" is not a layer");
        }
    }
    return errors.size() == before;
}

bool LevelCompiler::check(const LevelSet& set, std::vector<std::string>& errors)
{
    const std::size_t before = errors.size();
    if (set.levels.empty())
        errors.push_back(set.origin + ": no levels");
    std::set<int> numbers;
    for (const LevelGrid& level : set.levels) {
        const std::string where =
            set.origin + ":" + std::to_string(level.line) + ": level " + std::to_string(level.number) + ": ";
        if (!numbers.insert(level.number).second)
            errors.push_back(where + "the number is used twice");
        // Stopping here spares an empty grid the rule messages that would follow from it.
        if (level.rows.empty()) {
            errors.push_back(where + "the grid is empty");
            continue;
        }
        // A `rows` of 0 means the source sets no height, so there is no limit.
        if (set.rows > 0 && static_cast<int>(level.rows.size()) > set.rows)
            errors.push_back(where + "the grid has more than " + std::to_string(set.rows) + " rows");
        for (std::size_t r = 0; r < level.rows.size(); ++r) {
            for (char c : level.rows[r]) {
                if (c != ' ' && !cellOf(set, c))
                    errors.push_back(where + "row " + std::to_string(r) + ": unknown character '" + c + "'");
            }
        }
        const Board board = boardOf(set, level);
        for (const LevelRule& rule : set.rules) {
            const int n = countOf(set, board, rule.what);
            if (n == rule.count || (rule.atLeast && n > rule.count))
                continue;
            errors.push_back(where + "\"" + rule.what + "\" has " + std::to_string(n) + ", wants " +
                             std::to_string(rule.count) + (rule.atLeast ? " or more" : ""));
        }
        for (const LevelEnclosure& e : set.enclosures) {
            const std::string opening = openingOf(set, board, e);
            if (!opening.empty())
                errors.push_back(where + "\"" + e.blockingLayer + "\" does not close the area around \"" +
                                 e.startLayer + "\": open at " + opening);
        }
    }
    // Numbers start at 1, so k distinct ones are exactly 1..k when none of these is absent. Levels
    // 1, 2 and 4 make k = 3 and report 3 as missing.
    for (int n = 1; n <= static_cast<int>(numbers.size()); ++n) {
        if (!numbers.count(n))
            errors.push_back(set.origin + ": level " + std::to_string(n) + " is missing");
    }
    return errors.size() == before;
}

std::string LevelCompiler::tmx(const LevelSet& set, const LevelGrid& level)
{
    const Board b = boardOf(set, level);
    const int tiles = static_cast<int>(set.tileNames.size());
    std::ostringstream x;
    x << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      << "<map version=\"1.10\" orientation=\"orthogonal\" renderorder=\"right-down\" width=\"" << b.columns
      << "\" height=\"" << b.rows << "\" tilewidth=\"" << set.tileWidth << "\" tileheight=\"" << set.tileHeight
      << "\" infinite=\"0\">\n"
      << " <tileset firstgid=\"1\" name=\"" << escaped(set.mapPrefix) << "\" tilewidth=\"" << set.tileWidth
      << "\" tileheight=\"" << set.tileHeight << "\" spacing=\"" << kTileSpacing << "\" tilecount=\"" << tiles
      << "\" columns=\"" << tiles << "\">\n"
      << "  <image source=\"" << escaped(set.tilesetName) << "\" width=\""
      << tiles * set.tileWidth + (tiles - 1) * kTileSpacing << "\" height=\"" << set.tileHeight << "\"/>\n"
      << " </tileset>\n";
    // Layers and object groups draw from one counter, so no two of them share an id.
    int id = 1;
    for (const std::string& layer : set.layers) {
        x << " <layer id=\"" << id++ << "\" name=\"" << escaped(layer) << "\" width=\"" << b.columns << "\" height=\""
          << b.rows << "\">\n  <data encoding=\"csv\">\n";
        for (int r = 0; r < b.rows; ++r) {
            for (int c = 0; c < b.columns; ++c) {
                // With the tiles floor and wall, wall has index 1 and number 2. An empty name
                // gives -1 + 1 = 0, which TMX reads as no tile.
                const int gid = indexOf(set.tileNames, tileAt(set, b, c, r, layer)) + 1;
                // A comma follows every number but the map's last, also at line ends.
                x << gid << (r == b.rows - 1 && c == b.columns - 1 ? "" : ",");
            }
            x << '\n';
        }
        x << "  </data>\n </layer>\n";
    }
    // Runs on across the groups, so an object's id is unique in the whole map.
    int objectId = 1;
    for (const std::string& group : set.groups) {
        x << " <objectgroup id=\"" << id++ << "\" name=\"" << escaped(group) << "\">\n";
        for (int r = 0; r < b.rows; ++r) {
            for (int c = 0; c < b.columns; ++c) {
                const LevelCell* cell = cellOf(set, b.at(c, r));
                if (!cell)
                    continue;
                for (const LevelObject& o : cell->objects) {
                    if (o.group != group)
                        continue;
                    x << "  <object id=\"" << objectId++ << '"';
                    // The map is sorted by name, so the order of values in the source doesn't
                    // change the text.
                    for (const auto& [name, value] : o.values)
                        x << ' ' << escaped(name) << "=\"" << escaped(value) << '"';
                    // Positions are in pixels from the top left: column 3 with tiles 40 wide gives
                    // x = 120.
                    x << " x=\"" << c * set.tileWidth << "\" y=\"" << r * set.tileHeight << "\" width=\""
                      << set.tileWidth << "\" height=\"" << set.tileHeight << "\"/>\n";
                }
            }
        }
        x << " </objectgroup>\n";
    }
    x << "</map>\n";
    return x.str();
}

bool LevelCompiler::addFile(const std::string& path, PackPlan& plan, std::vector<std::string>& errors)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        errors.push_back(path + ": cannot read");
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    LevelSet set;
    // check runs only on a set that parsed without errors, and the plan is still untouched if
    // either fails.
    if (!parse(text.str(), path, set, errors) || !check(set, errors))
        return false;
    for (const LevelGrid& level : set.levels) {
        plan.texts.push_back(TextEntry{set.mapPrefix + std::to_string(level.number) + ".tmx", tmx(set, level), path});
    }
    PictureEntry tileset;
    tileset.name = set.tilesetName;
    const int tiles = static_cast<int>(set.tileNames.size());
    // Gaps lie between tiles, not at the ends: three tiles of 40 give 120 + 2 * 2 = 124. tmx
    // writes the same sum as the image width, so the two must change together.
    tileset.width = set.tileWidth * tiles + kTileSpacing * (tiles - 1);
    tileset.count = kTileSpacing;
    tileset.height = set.tileHeight;
    tileset.style = "tileset";
    tileset.origin = path;
    // Builds "kind:#rrggbb" items separated by spaces, in tile-number order, so an item's place
    // matches the number used in the maps.
    for (std::size_t i = 0; i < set.tileKinds.size(); ++i) {
        tileset.label += (i ? " " : "") + set.tileKinds[i] + ":" + set.tileColours[i];
    }
    plan.pictures.push_back(tileset);
    return true;
}

}  // namespace packgen

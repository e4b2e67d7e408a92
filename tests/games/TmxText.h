#pragma once
// Small level maps for the game tests, written as TMX text: each layer is a
// grid of rows (top row first), one character per cell; a character's tile
// number comes from the legend ('.' is always empty). Objects go into named
// groups with their TMX attributes.

#include <fstream>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace testsupport {

struct TmxObject {
    std::string name, type;
    float x = 0, y = 0, width = 0, height = 0;  // TMX: y measured down from the top
    int gid = 0;
};

class TmxText {
public:
    TmxText(int columns, int rows) : m_columns(columns), m_rows(rows) {}

    TmxText& layer(const std::string& name, const std::vector<std::string>& grid, const std::map<char, int>& legend)
    {
        std::string csv;
        for (int r = 0; r < m_rows; ++r)
            for (int c = 0; c < m_columns; ++c) {
                const char cell = r < int(grid.size()) && c < int(grid[r].size()) ? grid[r][c] : '.';
                const auto found = legend.find(cell);
                csv += std::to_string(found == legend.end() ? 0 : found->second);
                if (r != m_rows - 1 || c != m_columns - 1)
                    csv += ',';
            }
        m_body += "<layer name=\"" + name + "\" width=\"" + std::to_string(m_columns) + "\" height=\"" +
                  std::to_string(m_rows) + "\"><data encoding=\"csv\">" + csv + "</data></layer>\n";
        return *this;
    }
    TmxText& objects(const std::string& group, const std::vector<TmxObject>& objects)
    {
        m_body += "<objectgroup name=\"" + group + "\">\n";
        int id = 1;
        for (const TmxObject& o : objects) {
            m_body += "<object id=\"" + std::to_string(id++) + "\" name=\"" + o.name + "\" type=\"" + o.type +
                      "\" x=\"" + std::to_string(o.x) + "\" y=\"" + std::to_string(o.y) + "\" width=\"" +
                      std::to_string(o.width) + "\" height=\"" + std::to_string(o.height) + "\"" +
                      (o.gid ? " gid=\"" + std::to_string(o.gid) + "\"" : std::string()) + "/>\n";
        }
        m_body += "</objectgroup>\n";
        return *this;
    }
    // Writes the map; false when the file cannot be written.
    bool write(const std::string& path) const
    {
        std::ofstream out(path);
        out << "<?xml version=\"1.0\"?>\n<map version=\"1.0\" orientation=\"orthogonal\" width=\"" << m_columns
            << "\" height=\"" << m_rows << "\" tilewidth=\"40\" tileheight=\"40\">\n"
            << "<tileset firstgid=\"1\" name=\"tiles\" tilewidth=\"40\" tileheight=\"40\" tilecount=\"64\" "
               "columns=\"8\"><image source=\"missing_tiles.png\" width=\"320\" height=\"320\"/></tileset>\n"
            << m_body << "</map>\n";
        return bool(out);
    }

private:
    int m_columns, m_rows;
    std::string m_body;
};

}  // namespace testsupport

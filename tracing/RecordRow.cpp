/*
 * Builds a record row from a map of column texts. cell() turns an absent column into empty text,
 * which leadingInt() reads as 0, so tables with different columns can share one reader.
 */
#include "tracing/RecordRow.h"

#include <climits>

namespace {

std::string cell(const std::map<std::string, std::string>& cells, const char* column)
{
    const auto found = cells.find(column);
    return found == cells.end() ? std::string() : found->second;
}

}  // namespace

RecordRow RecordRow::fromCells(const std::map<std::string, std::string>& cells)
{
    RecordRow row;
    row.id = leadingInt(cell(cells, "id"));
    row.itemNo = leadingInt(cell(cells, "item_no"));
    row.fontType = leadingInt(cell(cells, "font_type"));
    row.fontIndex = leadingInt(cell(cells, "font_index"));
    row.title = cell(cells, "font_title");
    row.filePath = cell(cells, "file_path");
    return row;
}

int RecordRow::leadingInt(const std::string& text)
{
    long long value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            break;
        value = value * 10 + (c - '0');
        // Tested after each digit, so the long long cannot overflow however many digits follow.
        if (value > INT_MAX)
            return INT_MAX;
    }
    return int(value);
}

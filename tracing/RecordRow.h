#pragma once
// One row of a module's table of saved tracings as the records list reads it:
// the word cards' tables have "item_no", the pinyin table "font_type"; the
// column a table lacks reads as 0.

#include <map>
#include <string>

struct RecordRow {
    int id = 0;
    int itemNo = 0;
    int fontType = 0;
    int fontIndex = 0;
    std::string title;
    std::string filePath;

    // Reads the cells "id", "item_no", "font_type", "font_index", "font_title" and "file_path";
    // a missing cell reads as empty text (0 for the numbers).
    static RecordRow fromCells(const std::map<std::string, std::string>& cells);
    // The leading decimal digits of `text` as an int; 0 when there are none,
    // INT_MAX when they do not fit.
    static int leadingInt(const std::string& text);
};

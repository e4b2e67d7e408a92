#pragma once
// Caret geometry over the lines of a drawn text (Label::getLines),
// in the text image's pixels: x to the right, y down from the image's top.
// Indices are code points of the laid-out text. Without lines (no rasterizer)
// every caret stands at the origin on a line of no height.

#include <cstddef>
#include <utility>
#include <vector>

#include "platform/render/TextRasterizer.h"

namespace platform::ui {

class CaretLayout {
public:
    CaretLayout() = default;
    explicit CaretLayout(std::vector<TextLineBox> lines) : m_lines(std::move(lines)) {}

    // Number of lines (at least one once laid out).
    std::size_t lineCount() const { return m_lines.size(); }
    // The line showing a caret at `index`: the last one beginning at or before it.
    std::size_t lineOf(std::size_t index) const;
    // The caret's left edge, top and height at `index`.
    float caretX(std::size_t index) const;
    float caretTop(std::size_t index) const;
    float caretHeight(std::size_t index) const;
    // The first and last caret positions of line `line` (clamped to the lines there are).
    std::size_t lineBegin(std::size_t line) const;
    std::size_t lineEnd(std::size_t line) const;
    // The caret position on `line` nearest to x.
    std::size_t indexOnLine(std::size_t line, float x) const;
    // The caret position nearest to a point (above the first line: the first
    // line, below the last: the last).
    std::size_t indexAt(float x, float y) const;
    // The x extent of [from, to) on line `line` as (left, right); both are the
    // same when the range misses the line.
    std::pair<float, float> spanOnLine(std::size_t line, std::size_t from, std::size_t to) const;
    // The bottom of the last line and the right of the widest one.
    float height() const;
    float width() const;
    const std::vector<TextLineBox>& lines() const { return m_lines; }

private:
    const TextLineBox* lineAt(std::size_t line) const;

    std::vector<TextLineBox> m_lines;
};

}  // namespace platform::ui

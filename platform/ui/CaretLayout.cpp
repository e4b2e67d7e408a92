/*
 * Converts between text indices and caret positions, using the line boxes of a laid-out text.
 * Index queries first find the line and then look up its caretX, whose entry k is the caret k
 * places after the line's begin. The searches expect lines ordered by both begin and top.
 */
#include "platform/ui/CaretLayout.h"

#include <algorithm>
#include <cmath>

namespace platform::ui {

// Clamps to the last line, and gives null only when there are no lines.
const TextLineBox* CaretLayout::lineAt(std::size_t line) const
{
    if (m_lines.empty())
        return nullptr;
    return &m_lines[std::min(line, m_lines.size() - 1)];
}

std::size_t CaretLayout::lineOf(std::size_t index) const
{
    std::size_t found = 0;
    for (std::size_t i = 0; i < m_lines.size() && m_lines[i].begin <= index; ++i)
        found = i;
    return found;
}

float CaretLayout::caretX(std::size_t index) const
{
    const TextLineBox* line = lineAt(lineOf(index));
    if (!line || line->caretX.empty())
        return 0.f;
    // A caret in the spaces dropped at a wrapped line's end, or on its '\n', stands at the line's end.
    const std::size_t column = std::min(index, line->end) - std::min(line->begin, index);
    return line->caretX[std::min(column, line->caretX.size() - 1)];
}

float CaretLayout::caretTop(std::size_t index) const
{
    const TextLineBox* line = lineAt(lineOf(index));
    return line ? line->top : 0.f;
}

float CaretLayout::caretHeight(std::size_t index) const
{
    const TextLineBox* line = lineAt(lineOf(index));
    return line ? line->height : 0.f;
}

std::size_t CaretLayout::lineBegin(std::size_t line) const
{
    const TextLineBox* box = lineAt(line);
    return box ? box->begin : 0;
}

std::size_t CaretLayout::lineEnd(std::size_t line) const
{
    const TextLineBox* box = lineAt(line);
    return box ? box->end : 0;
}

std::size_t CaretLayout::indexOnLine(std::size_t line, float x) const
{
    const TextLineBox* box = lineAt(line);
    if (!box || box->caretX.empty())
        return 0;
    std::size_t best = 0;
    // The strict comparison keeps the earlier position on a tie.
    for (std::size_t k = 1; k < box->caretX.size(); ++k)
        if (std::fabs(box->caretX[k] - x) < std::fabs(box->caretX[best] - x))
            best = k;
    return box->begin + best;
}

std::size_t CaretLayout::indexAt(float x, float y) const
{
    std::size_t line = 0;
    // A y in a gap between lines belongs to the line above it.
    for (std::size_t i = 0; i < m_lines.size() && m_lines[i].top <= y; ++i)
        line = i;
    return indexOnLine(line, x);
}

std::pair<float, float> CaretLayout::spanOnLine(std::size_t line, std::size_t from, std::size_t to) const
{
    const TextLineBox* box = lineAt(line);
    if (!box || box->caretX.empty())
        return {0.f, 0.f};
    const std::size_t begin = std::clamp(from, box->begin, box->end) - box->begin;
    const std::size_t end = std::clamp(to, box->begin, box->end) - box->begin;
    // Taking the larger index turns a reversed range into an empty span. There is no clamp to the
    // size of caretX here, so it needs an entry for every position from begin through end.
    return {box->caretX[begin], box->caretX[std::max(begin, end)]};
}

float CaretLayout::height() const
{
    return m_lines.empty() ? 0.f : m_lines.back().top + m_lines.back().height;
}

float CaretLayout::width() const
{
    float widest = 0.f;
    // Each line's last caret serves as its right edge.
    for (const TextLineBox& line : m_lines)
        if (!line.caretX.empty())
            widest = std::max(widest, line.caretX.back());
    return widest;
}

}  // namespace platform::ui

#include "platform/sdl/SdlTextRasterizer.h"

#include <algorithm>
#include <cmath>

namespace platform::sdl {

SdlTextRasterizer::SdlTextRasterizer() = default;

SdlTextRasterizer::~SdlTextRasterizer() = default;

float SdlTextRasterizer::measure(const std::u32string& line) const
{
    return float(m_runs.measure(line));
}

bool SdlTextRasterizer::useSizeOf(const TextStyle& style)
{
    m_faces.setPixelSize(std::max(1, int(std::lround(style.fontSize))));
    return m_faces.main() != nullptr;
}

void SdlTextRasterizer::lineMetrics(const std::u32string& line, int& ascent, int& height) const
{
    m_runs.lineMetrics(m_runs.split(line), ascent, height);
}

void SdlTextRasterizer::cutToBox(std::u32string& text, std::vector<LineRange>& ranges, const TextStyle& style) const
{
    const int boxW = std::max(0, int(std::lround(style.dimensions.width)));
    const int boxH = std::max(0, int(std::lround(style.dimensions.height)));
    std::vector<std::u32string> lines;
    for (const LineRange& range : ranges)
        lines.push_back(text.substr(range.begin, range.end - range.begin));
    std::size_t fitting = 0;
    for (int used = 0; fitting < lines.size(); ++fitting) {
        int ascent = 0;
        int height = 0;
        lineMetrics(lines[fitting], ascent, height);
        if (used + height > boxH)
            break;
        used += height;
    }
    if (fitting == lines.size())
        return;
    TextLayout::cutWithEllipsis(lines, fitting, float(boxW),
                                [&](const std::u32string& piece) { return measure(piece); });
    // Every kept line fits the width, so each stays one line of the text they join into.
    text.clear();
    ranges.clear();
    for (const std::u32string& line : lines) {
        if (!ranges.empty())
            text += U'\n';
        ranges.push_back(LineRange{text.size(), text.size() + line.size()});
        text += line;
    }
}

std::vector<TextLineBox> SdlTextRasterizer::placeLines(const std::u32string& text, const std::vector<LineRange>& ranges,
                                                       const TextStyle& style, bool everyStop, int& imageWidth,
                                                       int& imageHeight) const
{
    const int boxW = std::max(0, int(std::lround(style.dimensions.width)));
    const int boxH = std::max(0, int(std::lround(style.dimensions.height)));
    std::vector<TextLineBox> boxes;
    int textW = 0;
    int textH = 0;
    for (const LineRange& range : ranges) {
        const std::u32string line = text.substr(range.begin, range.end - range.begin);
        TextLineBox box;
        box.begin = range.begin;
        box.end = range.end;
        int ascent = 0;
        int height = 0;
        lineMetrics(line, ascent, height);
        box.top = float(textH);
        box.height = float(height);
        box.baseline = float(textH + ascent);
        // Caret stops from the widths of the line's beginnings, as the line breaking measured them.
        for (std::size_t k = everyStop ? 0 : line.size(); k <= line.size(); ++k)
            box.caretX.push_back(float(std::lround(measure(line.substr(0, k)))));
        if (!everyStop)
            box.caretX.insert(box.caretX.begin(), 0.f);
        textW = std::max(textW, int(box.caretX.back()));
        textH += height;
        boxes.push_back(std::move(box));
    }
    imageWidth = boxW > 0 ? boxW : std::max(1, textW);
    imageHeight = boxH > 0 ? boxH : std::max(1, textH);
    float y = 0.f;
    if (style.vAlign == TextVAlignment::CENTER)
        y = float((imageHeight - textH) / 2);
    else if (style.vAlign == TextVAlignment::BOTTOM)
        y = float(imageHeight - textH);
    for (TextLineBox& box : boxes) {
        const float lineW = box.caretX.back();
        float x = 0.f;
        if (style.hAlign == TextHAlignment::CENTER)
            x = float((imageWidth - int(lineW)) / 2);
        else if (style.hAlign == TextHAlignment::RIGHT)
            x = float(imageWidth) - lineW;
        for (float& stop : box.caretX)
            stop += x;
        box.top += y;
        box.baseline += y;
    }
    return boxes;
}

bool SdlTextRasterizer::rasterize(const std::string& utf8, const TextStyle& style, Image& out)
{
    // Without a list to fill, placeLines measures each whole line once instead of once per caret
    // stop.
    return draw(utf8, style, out, nullptr);
}

bool SdlTextRasterizer::rasterize(const std::string& utf8, const TextStyle& style, Image& out,
                                  std::vector<TextLineBox>& lines)
{
    // Cleared first, so a failed draw leaves no lines from an earlier text.
    lines.clear();
    return draw(utf8, style, out, &lines);
}

bool SdlTextRasterizer::draw(const std::string& utf8, const TextStyle& style, Image& out,
                             std::vector<TextLineBox>* laidOut)
{
    out = Image();
    const int boxW = std::max(0, int(std::lround(style.dimensions.width)));
    const int boxH = std::max(0, int(std::lround(style.dimensions.height)));
    if (utf8.empty()) {
        if (boxW > 0 && boxH > 0) {
            out.width = boxW;
            out.height = boxH;
            out.rgba.assign(std::size_t(boxW) * std::size_t(boxH) * 4, 0);
        }
        // No pixels, but its one empty line still places a caret.
        if (laidOut && useSizeOf(style)) {
            int width = 0;
            int height = 0;
            *laidOut = placeLines(std::u32string(), {LineRange{}}, style, true, width, height);
        }
        return true;
    }
    if (!useSizeOf(style))
        return false;

    std::u32string text = TextLayout::decodeUtf8(utf8);
    std::vector<LineRange> ranges =
        TextLayout::breakLines(text, float(boxW), [&](const std::u32string& piece) { return measure(piece); });
    if (style.ellipsis && boxH > 0)
        cutToBox(text, ranges, style);
    Image image;
    std::vector<TextLineBox> lines = placeLines(text, ranges, style, laidOut != nullptr, image.width, image.height);
    image.rgba.assign(std::size_t(image.width) * std::size_t(image.height) * 4, 0);
    for (const TextLineBox& line : lines) {
        // Each run advances by its measured width, the one the line breaking and the caret stops used.
        int x = int(line.caretX.front());
        for (const TextRun& run : m_runs.split(text.substr(line.begin, line.end - line.begin))) {
            m_runs.draw(run, x, int(line.baseline), style.color, image);
            x += run.width;
        }
    }
    out = std::move(image);
    if (laidOut)
        *laidOut = std::move(lines);
    return true;
}

}  // namespace platform::sdl

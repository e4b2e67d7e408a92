/*
 * Turns one character's JSON into paired outlines and medians, and can put the pairs into another
 * order. load() reads the whole file and hands its text to parse(), which checks the shape before
 * it fills anything. The two lists are tied together by index alone, so code that changes one must
 * change the other in the same way.
 */
#include "tools/packgen/StrokeData.h"

#include <fstream>
#include <sstream>

#include "tools/packgen/JsonValue.h"

namespace packgen {

bool StrokeData::load(const std::string& folder, const std::string& character, StrokeData& out, std::string& error)
{
    std::ifstream in(folder + "/" + character + ".json", std::ios::binary);
    if (!in) {
        error = "no stroke data";
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return parse(text.str(), out, error);
}

bool StrokeData::parse(const std::string& json, StrokeData& out, std::string& error)
{
    // The result is cleared first and filled only at the end, so a failed parse leaves it empty,
    // not half read. When load() cannot open the file it returns before this point and leaves
    // `out` as it was.
    out = StrokeData();
    JsonValue root;
    if (!JsonValue::parse(json, root)) {
        error = "stroke data is not valid JSON";
        return false;
    }
    const JsonValue* strokes = root.member("strokes");
    const JsonValue* medians = root.member("medians");
    if (!strokes || !medians || strokes->kind() != JsonValue::Kind::Array ||
        medians->kind() != JsonValue::Kind::Array || strokes->array().empty() ||
        strokes->array().size() != medians->array().size()) {
        error = "stroke data lacks matching \"strokes\" and \"medians\"";
        return false;
    }
    StrokeData data;
    for (const JsonValue& stroke : strokes->array()) {
        std::vector<PathSegment> outline;
        if (stroke.kind() != JsonValue::Kind::String || !SvgPath::parse(stroke.string(), outline)) {
            error = "a stroke outline is not a path";
            return false;
        }
        data.outlines.push_back(std::move(outline));
    }
    for (const JsonValue& median : medians->array()) {
        std::vector<std::pair<double, double>> points;
        // An empty median is refused because the drawing code reads its first point without a
        // check.
        if (median.kind() != JsonValue::Kind::Array || median.array().empty()) {
            error = "a median is not a list of points";
            return false;
        }
        for (const JsonValue& point : median.array()) {
            if (point.kind() != JsonValue::Kind::Array || point.array().size() != 2 ||
                point.array()[0].kind() != JsonValue::Kind::Number ||
                point.array()[1].kind() != JsonValue::Kind::Number) {
                error = "a median point is not [x, y]";
                return false;
            }
            points.emplace_back(point.array()[0].number(), point.array()[1].number());
        }
        data.medians.push_back(std::move(points));
    }
    out = std::move(data);
    return true;
}

bool StrokeData::reorder(const std::vector<int>& order)
{
    const size_t count = outlines.size();
    // Equal length, numbers in range and no repeats together prove that each stroke is named once.
    // With three strokes, {2, 3, 1} passes and {1, 1, 3} fails at the second 1.
    std::vector<bool> seen(count, false);
    if (order.size() != count)
        return false;
    for (const int number : order) {
        // The test for numbers below 1 must come first, since it guards both the cast and the
        // index.
        if (number < 1 || static_cast<size_t>(number) > count || seen[number - 1])
            return false;
        seen[number - 1] = true;
    }
    StrokeData sorted;
    for (const int number : order) {
        // The numbers count from 1, so {2, 3, 1} puts outlines[1] first.
        sorted.outlines.push_back(outlines[number - 1]);
        sorted.medians.push_back(medians[number - 1]);
    }
    *this = std::move(sorted);
    return true;
}

}  // namespace packgen

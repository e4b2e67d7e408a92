/*
 * Converts SVG path text into absolute move, line, cubic and close segments. A small scanner
 * splits the text into letters and numbers, while the parser tracks the pen position and the start
 * of the subpath to resolve relative coordinates. Horizontal and vertical lines become plain lines
 * and quadratic curves become cubics, so users of the result have four kinds to handle. A failure
 * empties the result; empty text succeeds with no segments.
 */
#include "tools/packgen/SvgPath.h"

#include <cctype>
#include <cstdlib>

namespace packgen {

namespace {

// Reads forward through a string it does not own, so the text must outlive it.
class Scanner {
public:
    explicit Scanner(const std::string& text) : m_text(text) {}

    void skipSeparators()
    {
        while (m_pos < m_text.size() &&
               (std::isspace(static_cast<unsigned char>(m_text[m_pos])) || m_text[m_pos] == ','))
            ++m_pos;
    }
    bool atEnd()
    {
        skipSeparators();
        return m_pos >= m_text.size();
    }
    bool atNumber()
    {
        skipSeparators();
        if (m_pos >= m_text.size())
            return false;
        const char c = m_text[m_pos];
        return std::isdigit(static_cast<unsigned char>(c)) || c == '-' || c == '+' || c == '.';
    }
    // Does no bounds check: the caller must have seen atEnd() return false, which also skips the
    // separators.
    char command() { return m_text[m_pos++]; }
    bool number(double& out)
    {
        if (!atNumber())
            return false;
        const char* start = m_text.c_str() + m_pos;
        char* end = nullptr;
        // strtod stops where the number ends, so "10-5" reads as 10 and then -5 without a
        // separator. A lone sign moves nothing and counts as failure.
        out = std::strtod(start, &end);
        if (end == start)
            return false;
        m_pos += static_cast<size_t>(end - start);
        return true;
    }

private:
    const std::string& m_text;
    size_t m_pos = 0;
};

}  // namespace

bool SvgPath::parse(const std::string& text, std::vector<PathSegment>& out)
{
    out.clear();
    Scanner scan(text);
    double x = 0, y = 0, startX = 0, startY = 0;
    char command = 0;
    while (!scan.atEnd()) {
        if (!scan.atNumber()) {
            // When a number comes instead of a letter, the previous command repeats. That needs a
            // command that takes numbers, so a number at the start or after a close is refused; a
            // close consumes none and would otherwise repeat for ever.
            command = scan.command();
        } else if (command == 0 || command == 'Z' || command == 'z') {
            out.clear();
            return false;
        }
        const bool relative = std::islower(static_cast<unsigned char>(command));
        const double baseX = relative ? x : 0, baseY = relative ? y : 0;
        PathSegment seg;
        // Completed segments `continue` the loop; `break` leads to the failure below the switch,
        // for missing numbers and unknown letters alike.
        switch (std::toupper(static_cast<unsigned char>(command))) {
        case 'M':
        case 'L': {
            double px, py;
            if (!scan.number(px) || !scan.number(py))
                break;
            x = baseX + px;
            y = baseY + py;
            const bool move = std::toupper(static_cast<unsigned char>(command)) == 'M';
            seg.type = move ? PathSegment::Type::Move : PathSegment::Type::Line;
            if (move) {
                startX = x;
                startY = y;
                // Further pairs after a move are lines.
                command = relative ? 'l' : 'L';
            }
            seg.points[0] = x;
            seg.points[1] = y;
            out.push_back(seg);
            continue;
        }
        case 'H': {
            double px;
            if (!scan.number(px))
                break;
            x = baseX + px;
            seg.type = PathSegment::Type::Line;
            seg.points[0] = x;
            seg.points[1] = y;
            out.push_back(seg);
            continue;
        }
        case 'V': {
            double py;
            if (!scan.number(py))
                break;
            y = (relative ? y : 0) + py;
            seg.type = PathSegment::Type::Line;
            seg.points[0] = x;
            seg.points[1] = y;
            out.push_back(seg);
            continue;
        }
        case 'Q': {
            double qx, qy, ex, ey;
            if (!scan.number(qx) || !scan.number(qy) || !scan.number(ex) || !scan.number(ey))
                break;
            qx += baseX;
            qy += baseY;
            ex += baseX;
            ey += baseY;
            seg.type = PathSegment::Type::Cubic;
            // Each cubic control point lies two thirds of the way from an end point to the
            // quadratic one. From (0,0) with control (30,60) and end (60,0) they are (20,40) and
            // (40,40). The pen must not move until these are computed.
            seg.points[0] = x + 2.0 / 3.0 * (qx - x);
            seg.points[1] = y + 2.0 / 3.0 * (qy - y);
            seg.points[2] = ex + 2.0 / 3.0 * (qx - ex);
            seg.points[3] = ey + 2.0 / 3.0 * (qy - ey);
            seg.points[4] = ex;
            seg.points[5] = ey;
            x = ex;
            y = ey;
            out.push_back(seg);
            continue;
        }
        case 'C': {
            double p[6];
            bool ok = true;
            for (double& v : p)
                ok = ok && scan.number(v);
            if (!ok)
                break;
            seg.type = PathSegment::Type::Cubic;
            for (int i = 0; i < 6; i += 2) {
                // All three relative points are offset from the pen position at the start of the
                // curve, not from each other.
                seg.points[i] = p[i] + baseX;
                seg.points[i + 1] = p[i + 1] + baseY;
            }
            x = seg.points[4];
            y = seg.points[5];
            out.push_back(seg);
            continue;
        }
        case 'Z':
            seg.type = PathSegment::Type::Close;
            out.push_back(seg);
            // Closing returns the pen to the subpath's start, so in "M10 10 l5 0 z l0 5" the last
            // line ends at (10,15).
            x = startX;
            y = startY;
            continue;
        default:
            break;
        }
        out.clear();
        return false;
    }
    return true;
}

}  // namespace packgen

/*
 * Reads JSON text into a tree of JsonValue objects and looks up object members. JsonValue::parse()
 * runs a JsonParser, which makes one pass over the text by recursive descent: parseValue() picks
 * the kind from the first character and calls itself for nested values. The methods share the
 * position `m_pos`, which each moves past what it has read. The first false ends the whole parse,
 * so nothing is rewound and half-filled values are thrown away by parse().
 */
#include "tools/packgen/JsonValue.h"

#include <cstdlib>

namespace packgen {

// Holds only a reference to the text, so the text must outlive the parser. One parser reads one
// document, as the position is never set back.
class JsonParser {
public:
    explicit JsonParser(const std::string& text) : m_text(text) {}

    bool parseDocument(JsonValue& out)
    {
        if (!parseValue(out, 0))
            return false;
        skipSpace();
        // Anything but white space after the value makes the document invalid, so "{} x" fails.
        return m_pos == m_text.size();
    }

private:
    // Each nested value is a recursive call, so this bounds the stack that a deeply nested text
    // can use. The outermost value has depth 0: 65 arrays inside one another still parse, a 66th
    // fails.
    static constexpr int kMaxDepth = 64;

    void skipSpace()
    {
        while (m_pos < m_text.size() &&
               (m_text[m_pos] == ' ' || m_text[m_pos] == '\n' || m_text[m_pos] == '\r' || m_text[m_pos] == '\t')) {
            ++m_pos;
        }
    }

    // Moves on only when the whole word matches, so a failed try leaves the position where it was
    // for the next one.
    bool literal(const char* word)
    {
        const std::string w(word);
        if (m_text.compare(m_pos, w.size(), w) != 0)
            return false;
        m_pos += w.size();
        return true;
    }

    // Writes the code point as one to four bytes: the first tells the length, the others carry six
    // bits each. 0xE9 becomes C3 A9.
    static void appendUtf8(std::string& out, unsigned cp)
    {
        if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else if (cp < 0x800) {
            out += static_cast<char>(0xC0 | (cp >> 6));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            out += static_cast<char>(0xE0 | (cp >> 12));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (cp >> 18));
            out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }

    // Reads four hex digits, the first being the highest: "00e9" gives 0xE9. The length is checked
    // first, so the loop cannot run past the end.
    bool hex4(unsigned& out)
    {
        if (m_pos + 4 > m_text.size())
            return false;
        out = 0;
        for (int i = 0; i < 4; ++i) {
            const char c = m_text[m_pos++];
            out <<= 4;
            if (c >= '0' && c <= '9')
                out |= c - '0';
            else if (c >= 'a' && c <= 'f')
                out |= c - 'a' + 10;
            else if (c >= 'A' && c <= 'F')
                out |= c - 'A' + 10;
            else
                return false;
        }
        return true;
    }

    // Appends to `out`, so the caller passes an empty string. False means that no string starts
    // here, that an escape is bad, or that the text ends before the closing quote.
    bool parseString(std::string& out)
    {
        if (m_pos >= m_text.size() || m_text[m_pos] != '"')
            return false;
        ++m_pos;
        while (m_pos < m_text.size()) {
            const char c = m_text[m_pos++];
            if (c == '"')
                return true;
            // Bytes are copied as they are. UTF-8 text passes whole, since no byte of a longer
            // character equals a quote or a backslash.
            if (c != '\\') {
                out += c;
                continue;
            }
            if (m_pos >= m_text.size())
                return false;
            const char e = m_text[m_pos++];
            switch (e) {
            case '"':
                out += '"';
                break;
            case '\\':
                out += '\\';
                break;
            case '/':
                out += '/';
                break;
            case 'b':
                out += '\b';
                break;
            case 'f':
                out += '\f';
                break;
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            case 't':
                out += '\t';
                break;
            case 'u': {
                unsigned cp = 0;
                if (!hex4(cp))
                    return false;
                // A code point above 0xFFFF comes as two escapes, a high half and a low half, each
                // holding ten bits. D83D and DE00 give 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. A
                // high half followed by an escape that is no low half is refused.
                if (cp >= 0xD800 && cp < 0xDC00 && literal("\\u")) {
                    unsigned low = 0;
                    if (!hex4(low) || low < 0xDC00 || low > 0xDFFF)
                        return false;
                    cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                }
                appendUtf8(out, cp);
                break;
            }
            default:
                return false;
            }
        }
        return false;
    }

    // Needs a newly made `out`: null sets nothing in it, false sets only the kind, and containers
    // add to what is there.
    bool parseValue(JsonValue& out, int depth)
    {
        if (depth > kMaxDepth)
            return false;
        skipSpace();
        if (m_pos >= m_text.size())
            return false;
        const char c = m_text[m_pos];
        if (c == '{') {
            ++m_pos;
            out.m_kind = JsonValue::Kind::Object;
            skipSpace();
            // The empty object is handled before the loop, which demands a key at each turn. That
            // is also why a comma before the closing brace fails.
            if (m_pos < m_text.size() && m_text[m_pos] == '}') {
                ++m_pos;
                return true;
            }
            while (true) {
                skipSpace();
                std::string key;
                if (!parseString(key))
                    return false;
                skipSpace();
                if (m_pos >= m_text.size() || m_text[m_pos] != ':')
                    return false;
                ++m_pos;
                JsonValue value;
                if (!parseValue(value, depth + 1))
                    return false;
                // A key that comes twice keeps its last value.
                out.m_object[key] = std::move(value);
                skipSpace();
                if (m_pos < m_text.size() && m_text[m_pos] == ',') {
                    ++m_pos;
                    continue;
                }
                if (m_pos < m_text.size() && m_text[m_pos] == '}') {
                    ++m_pos;
                    return true;
                }
                return false;
            }
        }
        if (c == '[') {
            ++m_pos;
            out.m_kind = JsonValue::Kind::Array;
            skipSpace();
            // As with objects, only an empty array may close without a value; after a comma the
            // loop asks for another one.
            if (m_pos < m_text.size() && m_text[m_pos] == ']') {
                ++m_pos;
                return true;
            }
            while (true) {
                JsonValue value;
                if (!parseValue(value, depth + 1))
                    return false;
                out.m_array.push_back(std::move(value));
                skipSpace();
                if (m_pos < m_text.size() && m_text[m_pos] == ',') {
                    ++m_pos;
                    continue;
                }
                if (m_pos < m_text.size() && m_text[m_pos] == ']') {
                    ++m_pos;
                    return true;
                }
                return false;
            }
        }
        if (c == '"') {
            out.m_kind = JsonValue::Kind::String;
            return parseString(out.m_string);
        }
        if (literal("true")) {
            out.m_kind = JsonValue::Kind::Bool;
            out.m_bool = true;
            return true;
        }
        if (literal("false")) {
            out.m_kind = JsonValue::Kind::Bool;
            return true;
        }
        if (literal("null"))
            return true;
        // What is left can only be a number. strtod reports where it stopped: an end equal to the
        // start means that no number was read, as with a stray bracket, and otherwise the
        // difference is the length to step over.
        const char* start = m_text.c_str() + m_pos;
        char* end = nullptr;
        const double value = std::strtod(start, &end);
        if (end == start)
            return false;
        m_pos += static_cast<size_t>(end - start);
        out.m_kind = JsonValue::Kind::Number;
        out.m_number = value;
        return true;
    }

    const std::string& m_text;
    size_t m_pos = 0;
};

bool JsonValue::parse(const std::string& text, JsonValue& out)
{
    // Parsed into a local value, so `out` never shows a half-read tree: it gets the whole result,
    // or an empty JsonValue on failure.
    JsonValue value;
    JsonParser parser(text);
    if (!parser.parseDocument(value)) {
        out = JsonValue();
        return false;
    }
    out = std::move(value);
    return true;
}

// Null means either that this is not an object or that it lacks the key. The pointer leads into
// this object, so it holds only while the object lives and is not assigned anew.
const JsonValue* JsonValue::member(const std::string& key) const
{
    if (m_kind != Kind::Object)
        return nullptr;
    const auto found = m_object.find(key);
    return found == m_object.end() ? nullptr : &found->second;
}

}  // namespace packgen

#pragma once
// A small JSON reader for the stroke data files (objects, arrays, strings,
// numbers, true, false, null).

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace packgen {

class JsonValue {
public:
    enum class Kind { Null, Bool, Number, String, Array, Object };

    // Parses a whole JSON text; false (and `out` left null) on any syntax
    // error or trailing garbage.
    static bool parse(const std::string& text, JsonValue& out);

    Kind kind() const { return m_kind; }
    double number() const { return m_number; }
    const std::string& string() const { return m_string; }
    const std::vector<JsonValue>& array() const { return m_array; }
    // The member `key` of an object; nullptr when absent or not an object.
    const JsonValue* member(const std::string& key) const;

private:
    friend class JsonParser;
    Kind m_kind = Kind::Null;
    bool m_bool = false;
    double m_number = 0.0;
    std::string m_string;
    std::vector<JsonValue> m_array;
    std::map<std::string, JsonValue> m_object;
};

}  // namespace packgen

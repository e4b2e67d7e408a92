#pragma once
// A loosely typed value as read from property lists and tile-map objects:
// numbers, booleans and texts convert into each other on request.

#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

namespace platform {

class Value {
public:
    Value() = default;
    Value(int v) : m_data(v) {}
    Value(float v) : m_data(static_cast<double>(v)) {}
    Value(double v) : m_data(v) {}
    Value(bool v) : m_data(v) {}
    Value(const char* v) : m_data(std::string(v)) {}
    Value(std::string v) : m_data(std::move(v)) {}

    bool isNull() const { return std::holds_alternative<std::monostate>(m_data); }
    // Conversions never throw: a text that is not a number reads as 0; asInt
    // clamps to int's range and reads NaN as 0.
    int asInt() const;
    float asFloat() const;
    double asDouble() const;
    bool asBool() const;
    std::string asString() const;

private:
    std::variant<std::monostate, int, double, bool, std::string> m_data;
};

using ValueMap = std::unordered_map<std::string, Value>;
using ValueVector = std::vector<Value>;

}  // namespace platform

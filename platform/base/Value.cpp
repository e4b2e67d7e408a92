/*
 * Reads the stored alternative as the type asked for and leaves the value unchanged. asInt(),
 * asFloat() and the non-text half of asBool() go through asDouble(), so they agree on what a
 * number, text or null is worth.
 */
#include "platform/base/Value.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <sstream>

namespace platform {

namespace {

// strtod reads a leading number and ignores the rest; no number reads as 0.
double parseNumber(const std::string& text)
{
    return std::strtod(text.c_str(), nullptr);
}

std::string formatNumber(double v)
{
    std::ostringstream out;
    // The stream's default of six digits would turn 1234567 into 1.23457e+06.
    out.precision(15);
    out << v;
    return out.str();
}

}  // namespace

int Value::asInt() const
{
    // Clamped first: converting a double outside int's range is undefined.
    const double v = asDouble();
    // NaN would pass through the clamp unchanged, so it is caught before the cast.
    if (std::isnan(v))
        return 0;
    // The cast drops the fraction: -2.7 gives -2, while 3e9 is clamped to 2147483647.
    return static_cast<int>(
        std::clamp(v, double(std::numeric_limits<int>::min()), double(std::numeric_limits<int>::max())));
}

float Value::asFloat() const
{
    return static_cast<float>(asDouble());
}

double Value::asDouble() const
{
    if (const int* i = std::get_if<int>(&m_data))
        return *i;
    if (const double* d = std::get_if<double>(&m_data))
        return *d;
    if (const bool* b = std::get_if<bool>(&m_data))
        return *b ? 1.0 : 0.0;
    if (const std::string* s = std::get_if<std::string>(&m_data))
        return parseNumber(*s);
    return 0.0;
}

bool Value::asBool() const
{
    // Texts are matched by exact spelling, so "0.0" and "False" count as true although the number
    // 0.0 is false.
    if (const std::string* s = std::get_if<std::string>(&m_data))
        return !(s->empty() || *s == "0" || *s == "false" || *s == "no");
    return asDouble() != 0.0;
}

std::string Value::asString() const
{
    if (const std::string* s = std::get_if<std::string>(&m_data))
        return *s;
    if (const int* i = std::get_if<int>(&m_data))
        return std::to_string(*i);
    if (const double* d = std::get_if<double>(&m_data))
        return formatNumber(*d);
    if (const bool* b = std::get_if<bool>(&m_data))
        return *b ? "true" : "false";
    return std::string();
}

}  // namespace platform

#pragma once
// The application/x-www-form-urlencoded serialisation of form fields.

#include <string>

// The text's UTF-8 bytes with A-Z a-z 0-9 * - . _ kept, a space as "+" and
// every other byte as "%XX" (upper-case hex). Never fails.
std::string formUrlEncode(const std::string& text);

// A form body built pair by pair: "name=value" joined by "&", each value encoded.
class FormBody {
public:
    // Appends one field; the name is written as given (names need no encoding).
    void add(const std::string& name, const std::string& value);
    // The body so far; empty before the first field.
    const std::string& text() const { return m_text; }

private:
    std::string m_text;
};

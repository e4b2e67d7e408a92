#pragma once
// Code-point arithmetic on UTF-8 texts. A byte that is not a continuation
// byte (10xxxxxx) starts a code point, so malformed input is still counted
// and cut without reading past the end.

#include <cstddef>
#include <string>

namespace platform::ui::utf8 {

// Number of code points in the text.
std::size_t codePointCount(const std::string& text);
// The first `count` code points of the text (the whole text when shorter).
std::string firstCodePoints(const std::string& text, std::size_t count);
// The text without its last code point; empty stays empty.
std::string withoutLastCodePoint(const std::string& text);

}  // namespace platform::ui::utf8

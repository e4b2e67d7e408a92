#include "platform/render/TextLayout.h"

#include <gtest/gtest.h>

#include <cctype>

using platform::TextLayout;

namespace {

// Every character is 10 pixels wide.
float tenPerCharacter(const std::u32string& text)
{
    // size() counts code points, so a Chinese character or an emoji is as wide as a Latin letter,
    // whatever its length in bytes.
    return 10.f * float(text.size());
}

struct BreakCase {
    const char* name;
    std::string text;
    // 0 means no limit, and then just '\n' breaks a line.
    float width;
    std::vector<std::string> lines;
};

class TextLayoutBreak : public testing::TestWithParam<BreakCase> {};

TEST_P(TextLayoutBreak, BreaksIntoExpectedLines)
{
    const BreakCase& c = GetParam();
    const std::u32string text = TextLayout::decodeUtf8(c.text);
    std::vector<std::string> lines;
    // A range runs from begin up to but not including end, counted in code points, so end - begin
    // is the length.
    for (const platform::LineRange& line : TextLayout::breakLines(text, c.width, tenPerCharacter))
        lines.push_back(TextLayout::encodeUtf8(text.substr(line.begin, line.end - line.begin)));
    EXPECT_EQ(lines, c.lines);
    // Holds the result to the width independently of the table, so a wrong expected line cannot
    // hide one that is too long.
    if (c.width > 0.f) {
        for (const std::string& line : lines)
            EXPECT_LE(tenPerCharacter(TextLayout::decodeUtf8(line)), c.width) << line;
    }
}

// "hello world" at 60 has room for six characters, so the break falls at the space, which is
// dropped. In "你好，世界" at 20 the comma may not open a line, so 好 moves down with it and 你 stands
// alone. A word wider than the box is split: ten letters at 30 give 3, 3, 3 and 1. Empty text
// still gives one line, and a lone '\n' gives two.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextLayoutBreak,
    testing::Values(BreakCase{"words", "hello world", 60.f, {"hello", "world"}},
                    BreakCase{"noBox", "hello world", 0.f, {"hello world"}},
                    BreakCase{"newline", "a\nb", 0.f, {"a", "b"}},
                    BreakCase{"newlineInBox", "ab\ncd", 100.f, {"ab", "cd"}},
                    BreakCase{"chinese", "你好世界", 20.f, {"你好", "世界"}},
                    BreakCase{"closingPunctuationStaysBehind", "你好，世界", 20.f, {"你", "好，", "世界"}},
                    BreakCase{"openingPunctuationGoesAhead", "（你好）", 20.f, {"（你", "好）"}},
                    BreakCase{"longWordSplit", "abcdefghij", 30.f, {"abc", "def", "ghi", "j"}},
                    BreakCase{"mixed", "I love 中文 class", 60.f, {"I love", "中文", "class"}},
                    BreakCase{"spacesDroppedAtBreak", "ab   cd", 30.f, {"ab", "cd"}},
                    BreakCase{"fitsExactly", "abc def", 70.f, {"abc def"}}, BreakCase{"empty", "", 50.f, {""}},
                    BreakCase{"onlyNewline", "\n", 50.f, {"", ""}}),
    [](const testing::TestParamInfo<BreakCase>& info) { return std::string(info.param.name); });

TEST(TextLayoutRanges, DroppedSpacesAndBreaksLieBetweenLines)
{
    // A caret placed in the dropped spaces or on the '\n' stays on the line before.
    const std::u32string text = U"ab   cd\n好";
    // The spaces at 2, 3 and 4 and the '\n' at 7 belong to no range, so the gaps between ranges
    // show what was dropped.
    EXPECT_EQ(TextLayout::breakLines(text, 30.f, tenPerCharacter),
              (std::vector<platform::LineRange>{{0, 2}, {5, 7}, {8, 9}}));
}

struct Utf8Case {
    const char* name;
    std::string bytes;
    std::u32string codePoints;
};

class TextLayoutUtf8 : public testing::TestWithParam<Utf8Case> {};

TEST_P(TextLayoutUtf8, Decodes)
{
    EXPECT_EQ(TextLayout::decodeUtf8(GetParam().bytes), GetParam().codePoints);
}

// Broken input gives one U+FFFD for each byte that cannot be used: two for the cut-off sequence,
// three for the encoded surrogate. The byte after a bad one is read afresh, so the b behind \xFF
// survives. That b is a literal of its own because a hex escape would take it as another digit.
INSTANTIATE_TEST_SUITE_P(Cases, TextLayoutUtf8,
                         testing::Values(Utf8Case{"ascii", "Ab1", U"Ab1"},
                                         Utf8Case{"twoBytes", "n\xC7\x90", U"n\u01D0"},
                                         Utf8Case{"threeBytes", "\xE4\xBD\xA0", U"\u4F60"},
                                         Utf8Case{"fourBytes", "\xF0\x9F\x98\x80", U"\U0001F600"},
                                         Utf8Case{"badLead",
                                                  "a\xFF"
                                                  "b",
                                                  U"a\uFFFDb"},
                                         Utf8Case{"truncated", "\xE4\xBD", U"\uFFFD\uFFFD"},
                                         Utf8Case{"overlong", "\xC0\xAF", U"\uFFFD\uFFFD"},
                                         Utf8Case{"surrogate", "\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"}),
                         [](const testing::TestParamInfo<Utf8Case>& info) { return std::string(info.param.name); });

// The text mixes sequences of one to four bytes. The round trip holds for valid input; broken
// bytes become U+FFFD and cannot be restored.
TEST(TextLayoutUtf8, EncodesBackWhatItDecodes)
{
    const std::string text = "Hello 你好 nǐ hǎo 😀";
    EXPECT_EQ(TextLayout::encodeUtf8(TextLayout::decodeUtf8(text)), text);
}

}  // namespace

namespace {

struct EllipsisCase {
    const char* name;
    std::vector<std::string> lines;
    // The number of lines allowed. 0 is treated like 1, so some text remains.
    std::size_t keep;
    float width;
    std::vector<std::string> expected;
};

class TextLayoutEllipsis : public testing::TestWithParam<EllipsisCase> {};

TEST_P(TextLayoutEllipsis, EndsTheLastKeptLineWithAnEllipsisThatFits)
{
    const EllipsisCase& c = GetParam();
    std::vector<std::u32string> lines;
    for (const std::string& line : c.lines)
        lines.push_back(TextLayout::decodeUtf8(line));
    // Changes lines in place: those past keep are dropped, and the last one kept gets the ellipsis
    // if any were.
    TextLayout::cutWithEllipsis(lines, c.keep, c.width, tenPerCharacter);
    std::vector<std::string> got;
    for (const std::u32string& line : lines) {
        got.push_back(TextLayout::encodeUtf8(line));
        if (c.width > 0) {
            EXPECT_LE(tenPerCharacter(line), c.width) << got.back();
        }
    }
    EXPECT_EQ(got, c.expected);
}

// The ellipsis is one character of width 10. "五六七八" already fills 40, so 八 makes way for it. From
// "ab cd" three characters would fit beside it, but the third is a space and is dropped too, which
// gives "ab…".
INSTANTIATE_TEST_SUITE_P(
    Cases, TextLayoutEllipsis,
    testing::Values(
        EllipsisCase{"all lines fit", {"一二", "三四"}, 2, 40, {"一二", "三四"}},
        EllipsisCase{"room left on the last line", {"一二", "三四", "五"}, 2, 40, {"一二", "三四…"}},
        EllipsisCase{
            "a full last line gives up one character", {"一二三四", "五六七八", "九"}, 2, 40, {"一二三四", "五六七…"}},
        EllipsisCase{"four-byte characters stay whole", {"😀😀😀", "😀"}, 1, 30, {"😀😀…"}},
        EllipsisCase{"no space before the ellipsis", {"ab cd", "ef"}, 1, 40, {"ab…"}},
        EllipsisCase{"at least one line", {"一二", "三"}, 0, 40, {"一二…"}},
        EllipsisCase{"no width limit", {"一二", "三"}, 1, 0, {"一二…"}}),
    [](const testing::TestParamInfo<EllipsisCase>& info) {
        // gtest accepts just letters, digits and underscores in these names, and the rows are
        // named with phrases. The names must still differ after the replacement. The cast is
        // needed because isalnum is undefined for negative char values.
        std::string name = info.param.name;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        return name;
    });

}  // namespace

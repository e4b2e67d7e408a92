/*
 * Table-driven checks of GameUtil's static text helpers and of the initial value of its sound
 * switch. The conversions get well-formed, malformed, truncated and empty input, and their output
 * is compared digit by digit or byte by byte. The buffer conversion is also checked for writes
 * beyond the room it was given.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/GameUtil.h"

namespace {

TEST(GameUtilTest, CharacterKeyIsFourUpperCaseHexDigitsOfTheFirstUnit)
{
    struct Case {
        std::string text;
        std::string key;
    };
    // 中 is U+4E2D, hence 4E2D; of 字典 the first character alone counts. A stray continuation byte,
    // a cut-off sequence and a four-byte sequence, which has no single 16-bit unit, give an empty
    // key.
    const std::vector<Case> cases = {
        {"中", "4E2D"},           {"一", "4E00"},           {"é", "00E9"}, {"A", "0041"},
        {"字典", "5B57"},         {"\xEF\xBF\xBF", "FFFF"}, {"", ""},      {"\x80", ""},
        {"\xF0\x9F\x98\x80", ""}, {"\xE4\xB8", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GameUtil::getFontUnicode16Str(c.text), c.key) << "text of " << c.text.size() << " bytes";
    }
}

TEST(GameUtilTest, ToTheHexWritesEveryByteUnsigned)
{
    EXPECT_EQ(GameUtil::toTheHex(std::string("\x4E\xFF", 2)), "4EFF");
    // The explicit length keeps the leading zero byte, at which a plain C string would end.
    EXPECT_EQ(GameUtil::toTheHex(std::string("\x00\x80\x0A", 3)), "00800A");
    EXPECT_EQ(GameUtil::toTheHex(""), "");
}

TEST(GameUtilTest, Utf8ToUnicodeWritesLittleEndianUnitsAndStopsAtTheBufferEnd)
{
    struct Case {
        std::string source;
        // Bytes the call may write, terminator included: 中 takes 2 + 2, so room 4 returns 2 and
        // room 3 returns -1.
        std::size_t room;
        int result;
        std::vector<unsigned char> written;
    };
    const std::vector<Case> cases = {
        {"中", 4, 2, {0x2D, 0x4E, 0, 0}},
        {"Aé", 6, 4, {0x41, 0x00, 0xE9, 0x00, 0, 0}},
        {"", 2, 0, {0, 0}},
        {"\xF0\x9F\x98\x80", 8, -1, {}},
        {"A\x80", 8, -1, {0x41, 0x00}},
        // No room for the terminator: the unit stays, nothing past the end.
        {"中", 3, -1, {0x2D, 0x4E}},
        {"中", 1, -1, {}},
        {"", 0, -1, {}},
    };
    for (const Case& c : cases) {
        // Four guard bytes follow the permitted room and must keep their 0xAA.
        std::vector<unsigned char> buffer(c.room + 4, 0xAA);
        EXPECT_EQ(GameUtil::Utf8ToUnicode(c.source.c_str(), buffer.data(), c.room), c.result)
            << "source of " << c.source.size() << " bytes, room " << c.room;
        for (std::size_t i = 0; i < c.written.size(); ++i) {
            EXPECT_EQ(buffer[i], c.written[i]) << "byte " << i;
        }
        for (std::size_t i = c.room; i < buffer.size(); ++i) {
            EXPECT_EQ(buffer[i], 0xAA) << "written past the end at " << i;
        }
    }
}

TEST(GameUtilTest, SoundSwitchStartsOn)
{
    EXPECT_TRUE(GameUtil::isSoundOpen);
}

}  // namespace

// Characters the main faces lack, as pasted text brings them: colour emoji,
// supplementary-plane Chinese, tabs, invisible format characters and code
// points no installed face has; and the faces opened once for every size.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/sdl/SdlTextRasterizer.h"
#include "tests/support/TextInk.h"
#include "tests/support/Harness.h"

using platform::Image;
using platform::TextLineBox;
using platform::TextStyle;

namespace {

// U+0378 is unassigned and U+10FFFD private use: no installed face has either.
const std::string UNKNOWN = "\u0378";
const std::string PRIVATE_USE = "\U0010FFFD";
const std::string MARK = "\uFFFD";
const std::string GRINNING = "\U0001F600";
const std::string RARE_HAN = "\U00020BB7";

class SdlTextFallback : public testing::Test {
protected:
    Image draw(const std::string& text, float size = 24.f)
    {
        Image image;
        EXPECT_TRUE(rasterizer.rasterize(text, style(size), image)) << text;
        return image;
    }
    std::vector<float> caretStops(const std::string& text, float size = 24.f)
    {
        Image image;
        std::vector<TextLineBox> lines;
        EXPECT_TRUE(rasterizer.rasterize(text, style(size), image, lines)) << text;
        return lines.empty() ? std::vector<float>() : lines.front().caretX;
    }
    static TextStyle style(float size)
    {
        TextStyle s;
        s.fontSize = size;
        return s;
    }

    testsupport::Harness harness;
    platform::sdl::SdlTextRasterizer rasterizer;
};

TEST_F(SdlTextFallback, EachPastedKindShowsVisibly)
{
    struct Case {
        const char* name;
        std::string text;
        bool coloured;
    };
    const Case cases[] = {
        {"emoji", GRINNING, true},
        {"supplementary-plane Chinese", RARE_HAN, false},
        {"unassigned code point", UNKNOWN, false},
        {"private use", PRIVATE_USE, false},
    };
    const Image mark = draw(MARK);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Image image = draw(c.text);
        EXPECT_GT(inkOf(image).pixels, 40);
        EXPECT_EQ(colouredPixels(image) > 20, c.coloured);
        // A character no face has is the one replacement mark, a real glyph is not.
        const bool unknown = c.text == UNKNOWN || c.text == PRIVATE_USE;
        EXPECT_EQ(image.rgba == mark.rgba, unknown);
    }
}

TEST_F(SdlTextFallback, ColourEmojiAreScaledToTheTextSize)
{
    for (float size : {12.f, 24.f, 48.f}) {
        SCOPED_TRACE(size);
        const Ink emoji = inkOf(draw(GRINNING, size));
        const Ink han = inkOf(draw("字", size));
        const int emojiHeight = emoji.maxY - emoji.minY + 1;
        const int hanHeight = han.maxY - han.minY + 1;
        EXPECT_NEAR(emojiHeight, hanHeight, size / 4 + 1);
        // Its ink sits on the text's line, not below or above it.
        EXPECT_NEAR(emoji.maxY, han.maxY, size / 4 + 1);
    }
}

TEST_F(SdlTextFallback, ATabAdvancesAsFourSpacesAndDrawsNothing)
{
    const std::vector<float> tab = caretStops("a\tb");
    const std::vector<float> spaces = caretStops("a    b");
    ASSERT_EQ(tab.size(), 4u);
    ASSERT_EQ(spaces.size(), 7u);
    // Text is measured a run at a time, so a pixel of rounding may part the two.
    EXPECT_NEAR(tab[2] - tab[1], spaces[5] - spaces[1], 1.f);
    EXPECT_NEAR(tab[3], spaces[6], 1.f);
    EXPECT_EQ(inkOf(draw("a\tb")).pixels, inkOf(draw("a    b")).pixels);
}

TEST_F(SdlTextFallback, InvisibleFormatCharactersTakeNoRoom)
{
    // The variation selector that asks for an emoji's colour form.
    EXPECT_EQ(draw("\u2764\uFE0F").rgba, draw("\u2764").rgba);
    // A zero-width joiner and a byte-order mark.
    const std::vector<float> stops = caretStops("a\u200Db\uFEFF");
    ASSERT_EQ(stops.size(), 5u);
    EXPECT_EQ(stops[1], stops[2]);
    EXPECT_EQ(stops[3], stops[4]);
    EXPECT_NEAR(stops[4], caretStops("ab").back(), 1.f);
    EXPECT_EQ(inkOf(draw("a\u200Db\uFEFF")).pixels, inkOf(draw("ab")).pixels);
}

TEST_F(SdlTextFallback, CaretStopsFollowTheWidthsDrawn)
{
    const std::string text = "a" + GRINNING + RARE_HAN + UNKNOWN + "\tz";
    const Image image = draw(text);
    const std::vector<float> stops = caretStops(text);
    ASSERT_EQ(stops.size(), 7u);
    for (std::size_t k = 1; k < stops.size(); ++k)
        EXPECT_GT(stops[k], stops[k - 1]) << "every character but none takes room: " << k;
    // Each character's ink lies between the stops around it.
    for (std::size_t k : {1u, 2u, 3u}) {
        const Ink inside = inkOf(image, int(stops[k]), int(stops[k + 1]));
        const Ink all = inkOf(image, int(stops[k]) - 2, int(stops[k + 1]) + 2);
        EXPECT_GT(inside.pixels, 20) << k;
        EXPECT_LE(all.pixels - inside.pixels, inside.pixels / 10) << k;
    }
    EXPECT_EQ(inkOf(image, int(stops[4]) + 1, int(stops[5])).pixels, 0) << "the tab";
    EXPECT_EQ(float(image.width), stops.back());
}

TEST_F(SdlTextFallback, TheSameTextGivesTheSamePixelsWhateverWasDrawnBefore)
{
    const std::string text = "Hi 你好 " + GRINNING + RARE_HAN + UNKNOWN + "\tnǐ";
    const Image first = draw(text, 20);
    draw(text, 31);
    draw("其他 other " + GRINNING, 13);
    EXPECT_EQ(draw(text, 20).rgba, first.rgba);
}

TEST_F(SdlTextFallback, EachFontFileIsOpenedOnceForEverySize)
{
    for (int size = 8; size <= 60; size += 4)
        draw("Hello 你好", float(size));
    EXPECT_EQ(rasterizer.faces().openFaces(), 2u) << "the sans and the CJK face";
    for (int size = 8; size <= 60; size += 4)
        draw(GRINNING + UNKNOWN, float(size));
    EXPECT_LE(rasterizer.faces().openFaces(), 4u) << "and the emoji face and the one with the mark";
}

}  // namespace

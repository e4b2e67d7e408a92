/*
 * Draws text through the rasterizer and judges the result from the RGBA pixels: where the ink
 * lies, how many bands of rows it forms, and whether two images match byte for byte. The fixture
 * gives each test its own rasterizer and a draw helper, which the wrapping and alignment suites
 * inherit. A style without dimensions lets the text set the image size, while a box fixes it.
 * Expected positions and counts therefore come from the box, or from a second drawing made with
 * the same faces, and not from stored pictures.
 */
#include "platform/sdl/SdlTextRasterizer.h"

#include <gtest/gtest.h>

#include "tests/support/TextInk.h"
#include "tests/support/Harness.h"

using platform::Image;
using platform::TextHAlignment;
using platform::TextStyle;
using platform::TextVAlignment;

namespace {

// Horizontal bands of rows holding ink, separated by blank rows.
int inkBands(const Image& image)
{
    // The count rises only on the step from a blank row to an inked one, so a band that runs to
    // the last row is counted too. Rows of blank, ink, ink, blank, ink give 2.
    int bands = 0;
    bool inBand = false;
    for (int y = 0; y < image.height; ++y) {
        bool rowHasInk = false;
        // The alpha of pixel (x, y) is byte (y * width + x) * 4 + 3, so (2, 1) in an image 10 wide
        // is byte 51. Alpha of 64 or less counts as blank, which keeps faint antialiased edges
        // from joining two lines into one band.
        for (int x = 0; x < image.width && !rowHasInk; ++x)
            rowHasInk = image.rgba[(std::size_t(y) * std::size_t(image.width) + std::size_t(x)) * 4 + 3] > 64;
        if (rowHasInk && !inBand)
            ++bands;
        inBand = rowHasInk;
    }
    return bands;
}

class SdlTextRasterizerTest : public testing::Test {
protected:
    Image draw(const std::string& text, TextStyle style)
    {
        Image image;
        // A fatal ASSERT cannot be used in a function that returns a value, so a failed call is
        // recorded here and the test goes on with whatever the image holds.
        EXPECT_TRUE(rasterizer.rasterize(text, style, image)) << text;
        return image;
    }

    // Members are built in the order declared and destroyed in reverse, so the harness is up
    // before the rasterizer and outlives it.
    testsupport::Harness harness;
    platform::sdl::SdlTextRasterizer rasterizer;
};

TEST_F(SdlTextRasterizerTest, FindsBothFaces)
{
    // This depends on the fonts installed on the machine, so the path found is printed when the
    // name does not match.
    EXPECT_NE(rasterizer.faces().sansFile().find("Liberation"), std::string::npos) << rasterizer.faces().sansFile();
    EXPECT_NE(rasterizer.faces().cjkFile().find("CJK"), std::string::npos) << rasterizer.faces().cjkFile();
}

TEST_F(SdlTextRasterizerTest, ChineseAndLatinMixDrawsRealGlyphs)
{
    TextStyle style;
    style.fontSize = 24;
    const Image mixed = draw("Hello 你好 nǐ hǎo", style);
    EXPECT_GT(inkOf(mixed).pixels, 100);
    // Glyphs missing from both faces would all be the same box; real ones differ.
    const Image zhong = draw("中", style);
    const Image guo = draw("国", style);
    EXPECT_GT(inkOf(zhong).pixels, 20);
    EXPECT_GT(inkOf(guo).pixels, 20);
    EXPECT_NE(zhong.rgba, guo.rgba);
    // The Chinese part takes the CJK face's width, wider than a Latin letter.
    EXPECT_GT(zhong.width, draw("i", style).width);
}

struct WrapCase {
    // Becomes the suffix of the test's name, so it must be unique and hold only letters, digits or
    // underscores.
    const char* name;
    std::string text;
    float boxWidth;
    // A lower bound, because the exact breaks depend on the widths in the installed faces.
    int minLines;
};

class SdlTextRasterizerWrap : public SdlTextRasterizerTest, public testing::WithParamInterface<WrapCase> {};

TEST_P(SdlTextRasterizerWrap, WrapsInsideTheBox)
{
    const WrapCase& c = GetParam();
    TextStyle style;
    style.fontSize = 20;
    const Image unwrapped = draw(c.text, style);
    ASSERT_GT(unwrapped.width, int(c.boxWidth)) << "the text must be wider than the box";
    // Only the width is bounded: with a height of 0 the ink of every line is still expected to be
    // there.
    style.dimensions = platform::Size(c.boxWidth, 0);
    const Image wrapped = draw(c.text, style);
    EXPECT_EQ(wrapped.width, int(c.boxWidth));
    EXPECT_GE(inkBands(wrapped), c.minLines);
    EXPECT_LE(inkOf(wrapped).maxX, int(c.boxWidth) - 1);
    // The tolerance is a tenth of the unwrapped ink, so 1000 pixels allow 900 to 1100. A dropped
    // line would fall well outside it.
    EXPECT_NEAR(inkOf(wrapped).pixels, inkOf(unwrapped).pixels, inkOf(unwrapped).pixels / 10)
        << "nothing is lost by wrapping";
}

INSTANTIATE_TEST_SUITE_P(Cases, SdlTextRasterizerWrap,
                         testing::Values(WrapCase{"chineseOnly", "小朋友们一起来学习汉字吧", 100.f, 3},
                                         WrapCase{"latinWords", "one two three four five six", 80.f, 3},
                                         WrapCase{"mixed", "Hello 你好 world 世界 pinyin nǐ hǎo", 90.f, 3}),
                         [](const testing::TestParamInfo<WrapCase>& info) { return std::string(info.param.name); });

struct AlignCase {
    const char* name;
    TextHAlignment h;
    TextVAlignment v;
    // Which side the ink touches: -1 start, 0 centre, 1 end.
    int horizontal;
    // Uses the same scale, with -1 for the top and 1 for the bottom.
    int vertical;
};

class SdlTextRasterizerAlign : public SdlTextRasterizerTest, public testing::WithParamInterface<AlignCase> {};

TEST_P(SdlTextRasterizerAlign, PlacesTheTextInItsBox)
{
    const AlignCase& c = GetParam();
    TextStyle style;
    style.fontSize = 20;
    style.dimensions = platform::Size(300, 200);
    style.hAlign = c.h;
    style.vAlign = c.v;
    const Image image = draw("Abc 字", style);
    // The margins below are worked out from the fixed last column 299 and last row 199, so a wrong
    // size must end the test here.
    ASSERT_EQ(image.width, 300);
    ASSERT_EQ(image.height, 200);
    const Ink ink = inkOf(image);
    const int left = ink.minX;
    const int right = 299 - ink.maxX;
    const int top = ink.minY;
    const int bottom = 199 - ink.maxY;
    // Only the side the text should touch is bounded, with some slack because side bearings and
    // line spacing keep ink off the very edge. Centred text compares its two margins instead: 120
    // and 130 pass, 120 and 135 do not.
    auto check = [](int side, int start, int end) {
        if (side < 0) {
            EXPECT_LT(start, 10);
        } else if (side > 0) {
            EXPECT_LT(end, 10);
        } else {
            EXPECT_NEAR(start, end, 12);
        }
    };
    check(c.horizontal, left, right);
    check(c.vertical, top, bottom);
}

INSTANTIATE_TEST_SUITE_P(Cases, SdlTextRasterizerAlign,
                         testing::Values(AlignCase{"leftTop", TextHAlignment::LEFT, TextVAlignment::TOP, -1, -1},
                                         AlignCase{"centre", TextHAlignment::CENTER, TextVAlignment::CENTER, 0, 0},
                                         AlignCase{"rightBottom", TextHAlignment::RIGHT, TextVAlignment::BOTTOM, 1, 1}),
                         [](const testing::TestParamInfo<AlignCase>& info) { return std::string(info.param.name); });

TEST_F(SdlTextRasterizerTest, EmptyTextGivesNothingOrAnEmptyBox)
{
    TextStyle style;
    // Success with an empty image is the expected answer here, since draw also checks that the
    // call returned true.
    EXPECT_TRUE(draw("", style).empty());
    style.dimensions = platform::Size(40, 30);
    const Image box = draw("", style);
    EXPECT_EQ(box.width, 40);
    EXPECT_EQ(box.height, 30);
    EXPECT_EQ(inkOf(box).pixels, 0);
}

TEST_F(SdlTextRasterizerTest, ColourAndLinesFollowTheStyle)
{
    TextStyle style;
    style.fontSize = 18;
    style.color = platform::Color4B{10, 200, 30, 255};
    const Image two = draw("第一行\nsecond", style);
    EXPECT_EQ(inkBands(two), 2);
    const Image one = draw("第一行", style);
    EXPECT_GT(two.height, one.height);
    // Every pixel with any alpha must hold the exact style colour, so antialiasing may show in the
    // alpha alone. Premultiplied pixels would fail: at half alpha the green 200 would be 100.
    for (std::size_t i = 0; i < two.rgba.size(); i += 4) {
        if (two.rgba[i + 3] > 0) {
            ASSERT_EQ((std::vector<int>{two.rgba[i], two.rgba[i + 1], two.rgba[i + 2]}),
                      (std::vector<int>{10, 200, 30}));
        }
    }
}

TEST_F(SdlTextRasterizerTest, EveryFontNameMapsToTheSameFaces)
{
    // This style keeps the default font name, and the other two are copies that differ from it in
    // the name alone.
    TextStyle arial;
    arial.fontSize = 22;
    TextStyle marker = arial;
    marker.fontName = "Marker Felt";
    TextStyle unknown = arial;
    unknown.fontName = "No Such Font";
    const Image expected = draw("Word 字", arial);
    EXPECT_EQ(draw("Word 字", marker).rgba, expected.rgba);
    EXPECT_EQ(draw("Word 字", unknown).rgba, expected.rgba);
}

}  // namespace

namespace {

// Whether the inked pixels of `glyph` (alpha, compared exactly) appear somewhere in `image`.
bool containsInkOf(const Image& image, const Image& glyph)
{
    // The glyph is cropped to its ink box, and that box is slid over every position in the image.
    // The match is exact, so both must be drawn at the same font size; colour plays no part. The
    // glyph must hold some ink for its box to mean anything.
    const Ink ink = inkOf(glyph);
    const auto alpha = [](const Image& of, int x, int y) {
        return of.rgba[(std::size_t(y) * std::size_t(of.width) + std::size_t(x)) * 4 + 3];
    };
    // Both ends are inclusive: ink in columns 5 to 9 is 5 wide.
    const int w = ink.maxX - ink.minX + 1;
    const int h = ink.maxY - ink.minY + 1;
    // The <= lets the window reach the last row and column. A glyph larger than the image gives no
    // window at all, and the answer is false.
    for (int oy = 0; oy + h <= image.height; ++oy) {
        for (int ox = 0; ox + w <= image.width; ++ox) {
            bool same = true;
            for (int y = 0; y < h && same; ++y)
                for (int x = 0; x < w && same; ++x)
                    same = alpha(image, ox + x, oy + y) == alpha(glyph, ink.minX + x, ink.minY + y);
            if (same)
                return true;
        }
    }
    return false;
}

}  // namespace

TEST_F(SdlTextRasterizerTest, ATextCutAtTheBoxEndsItsLastWholeLineWithAnEllipsis)
{
    TextStyle style;
    style.fontSize = 36;
    style.dimensions = platform::Size(720, 200);
    // A full-width character is about 36 wide at this size, so about 20 fit in a line and the 75
    // characters need about four lines, more than the box can hold whole.
    const std::string text =
        "信息内容：希望多一些动物的字卡，还有植物和交通工具的字卡，每张字卡都能听到读音，"
        "这样孩子在家里也能自己学习，谢谢你们做的这个应用，我们全家都很喜欢它。";
    const Image cut = draw(text, style);
    style.ellipsis = true;
    const Image ended = draw(text, style);
    TextStyle alone;
    alone.fontSize = 36;
    const Image ellipsis = draw("…", alone);
    // Without the ellipsis a line shows half cut at the bottom; with it only whole lines show.
    const int lineHeight = draw("信", alone).height;
    // With a line height of 52, for example, 200 / 52 gives 3 whole lines and leaves 44 rows,
    // where the top of a fourth line still shows: 4 bands when cut, 3 with the ellipsis.
    EXPECT_EQ(inkBands(cut), 200 / lineHeight + 1);
    EXPECT_EQ(inkBands(ended), 200 / lineHeight);
    // Shows that the text itself holds nothing that looks like the ellipsis, without which the
    // next check would prove little.
    EXPECT_FALSE(containsInkOf(cut, ellipsis));
    EXPECT_TRUE(containsInkOf(ended, ellipsis));
    // A text that fits is drawn as it is.
    EXPECT_EQ(draw("信息内容：无", style).rgba, [&] {
        TextStyle plain = style;
        plain.ellipsis = false;
        return draw("信息内容：无", plain).rgba;
    }());
}

// Walks the generated resource pack the way the pinyin screens read it:
// every name the screens derive from (group, syllable) exists for all 63
// syllables and decodes at its size, the pictures carry their spelling in
// ink, set on the four lines as a copybook sets it, and no group has a
// resource it should not have.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include <pugixml.hpp>

#include "pinyin/PinyinGroups.h"
#include "platform/render/TextureCache.h"
#include "tests/support/Harness.h"

namespace {

const std::string kPack = QUMFEN_RESOURCE_DIR;

std::vector<std::uint8_t> bytesOf(const std::string& name)
{
    std::ifstream in(kPack + "/" + name, std::ios::binary);
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
}

bool isInk(const platform::Image& image, int x, int y)
{
    const std::uint8_t* p = &image.rgba[(std::size_t(y) * image.width + x) * 4];
    return p[3] > 200 && (p[0] * 3 + p[1] * 6 + p[2]) / 10 < 150;
}

// The share of the picture's height that its ink spans inside the frame
// (a tenth of each side left out): how large the drawn text stands.
double inkHeight(const platform::Image& image)
{
    int top = image.height, bottom = -1;
    for (int y = image.height / 10; y < image.height * 9 / 10; ++y) {
        for (int x = image.width / 10; x < image.width * 9 / 10; ++x) {
            if (!isInk(image, x, y))
                continue;
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    return bottom < top ? 0.0 : double(bottom - top + 1) / image.height;
}

std::array<int, 3> rgbAt(const platform::Image& image, int x, int y)
{
    const std::uint8_t* p = &image.rgba[(std::size_t(y) * image.width + x) * 4];
    return {p[0], p[1], p[2]};
}

// The rows of the four writing lines: light, coloured rows that run across
// most of the card inside its frame (the letters only break them here and
// there), each taken at the middle of its run of rows.
std::vector<double> writingLines(const platform::Image& image)
{
    std::vector<double> lines;
    int runStart = -1;
    const int margin = image.height / 20;
    for (int y = margin; y <= image.height - margin; ++y) {
        int lineLike = 0;
        for (int x = image.width / 10; x < image.width * 9 / 10; ++x) {
            const std::array<int, 3> c = rgbAt(image, x, y);
            const bool white = c[0] > 235 && c[1] > 235 && c[2] > 235;
            lineLike += !white && !isInk(image, x, y);
        }
        const bool isLine = y < image.height - margin && lineLike > image.width * 8 / 10 / 2;
        if (isLine && runStart < 0)
            runStart = y;
        if (!isLine && runStart >= 0) {
            lines.push_back((runStart + y - 1) / 2.0);
            runStart = -1;
        }
    }
    return lines;
}

// The first and last rows and columns of ink inside the frame (whose colour
// would count as ink): right < left when there is none.
struct InkBox {
    int left, top, right, bottom;
};

InkBox inkBox(const platform::Image& image)
{
    InkBox box{image.width, image.height, -1, -1};
    const int frame = image.height / 20;
    for (int y = frame; y < image.height - frame; ++y) {
        for (int x = frame; x < image.width - frame; ++x) {
            if (!isInk(image, x, y))
                continue;
            box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x), std::max(box.bottom, y)};
        }
    }
    return box;
}

// The row the last letter of a spelling stands on: the lowest ink in the
// last fifth of the ink's width.
int lastLetterBottom(const platform::Image& image)
{
    const InkBox box = inkBox(image);
    int bottom = -1;
    for (int y = box.top; y <= box.bottom; ++y) {
        for (int x = box.right - (box.right - box.left) / 5; x <= box.right; ++x) {
            if (isInk(image, x, y))
                bottom = y;
        }
    }
    return bottom;
}

class PinyinPack : public ::testing::Test {
protected:
    // The harness installs the app's picture decoder.
    testsupport::Harness harness;

    platform::Image decoded(const std::string& name)
    {
        platform::Image image;
        platform::ImageCodec::get()->decode(bytesOf(name), image);
        return image;
    }
};

TEST_F(PinyinPack, EverySyllableHasEveryPictureAndVoiceOfItsGroup)
{
    using namespace PinyinGroups;
    for (int group = 1; group <= kGroupCount; ++group) {
        for (int id = 1; id <= syllableCount(group); ++id) {
            SCOPED_TRACE(testing::Message() << "group " << group << " syllable " << id);
            const std::string syllable = syllablePicture(group, id);
            const std::vector<std::uint8_t> jpeg = bytesOf(syllable);
            ASSERT_GE(jpeg.size(), 3u) << syllable;
            EXPECT_TRUE(jpeg[0] == 0xFF && jpeg[1] == 0xD8 && jpeg[2] == 0xFF) << syllable << " is no JPEG";
            const platform::Image picture = decoded(syllable);
            EXPECT_EQ(picture.width, 260);
            EXPECT_EQ(picture.height, 200);
            // Large and clear: even a spelling of small letters ("a") spans over a quarter of the card.
            EXPECT_GT(inkHeight(picture), 0.25) << syllable;

            std::vector<std::string> pictures, voices = {mainVoice(group, id)};
            for (int tone = 1; tone <= 4; ++tone) {
                if (!tonePicture(group, id, tone).empty())
                    pictures.push_back(tonePicture(group, id, tone));
                if (tone > 1 && !toneVoice(group, id, tone).empty())
                    voices.push_back(toneVoice(group, id, tone));
            }
            for (const std::string& name : {wordPicture(group, id), descriptionPicture(group, id)})
                if (!name.empty())
                    pictures.push_back(name);
            for (const std::string& name : {wordVoice(group, id), descriptionVoice(group, id)})
                if (!name.empty())
                    voices.push_back(name);
            EXPECT_EQ(pictures.size(), group == 1 ? 6u : group == 2 ? 2u : 0u);
            EXPECT_EQ(voices.size(), group == 1 ? 6u : group == 2 ? 3u : 1u);
            for (const std::string& name : pictures) {
                const platform::Image image = decoded(name);
                EXPECT_FALSE(image.empty()) << name;
                EXPECT_GT(inkHeight(image), 0.2) << name;
            }
            for (const std::string& name : voices) {
                const std::vector<std::uint8_t> mp3 = bytesOf(name);
                EXPECT_GT(mp3.size(), 1000u) << name;
            }
        }
    }
}

// A syllable sits on the four lines as in a copybook: its x-height fills the
// middle band with the baseline on the third line, ascenders rise into the
// top band and descenders hang into the bottom band.
TEST_F(PinyinPack, SyllablesSitOnTheFourLinesAsInACopybook)
{
    // Where the ink's top and bottom must lie, in bands from the top line
    // (0 = line 1, 1 = line 2, 2 = line 3, 3 = line 4).
    struct Case {
        int group, id;
        const char* spelling;
        double topFrom, topTo, bottomFrom, bottomTo;
    };
    const Case cases[] = {
        {1, 1, "a", 0.95, 1.1, 1.95, 2.05},
        {2, 5, "d", 0.2, 0.75, 1.95, 2.05},
        {2, 9, "g", 0.95, 1.1, 2.25, 3.0},
        {3, 16, "ying", 0.2, 0.9, 2.25, 3.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.spelling);
        const platform::Image picture = decoded(PinyinGroups::syllablePicture(c.group, c.id));
        ASSERT_FALSE(picture.empty());
        const std::vector<double> lines = writingLines(picture);
        ASSERT_EQ(lines.size(), 4u);
        const double band = (lines[3] - lines[0]) / 3;
        for (int n = 1; n < 4; ++n)
            EXPECT_NEAR(lines[n] - lines[n - 1], band, 2.0) << "line " << n;
        const InkBox ink = inkBox(picture);
        const double inkTop = (ink.top - lines[0]) / band, inkBottom = (ink.bottom + 1 - lines[0]) / band;
        EXPECT_GE(inkTop, c.topFrom);
        EXPECT_LE(inkTop, c.topTo);
        EXPECT_GE(inkBottom, c.bottomFrom);
        EXPECT_LE(inkBottom, c.bottomTo);
    }
}

// Every spelling, a wide one ("yuan", "āng") too, keeps clear of its frame
// on each side: a wide one is set smaller, not out to the edges.
TEST_F(PinyinPack, EverySpellingKeepsAClearMarginInsideItsFrame)
{
    using namespace PinyinGroups;
    for (int group = 1; group <= kGroupCount; ++group) {
        for (int id = 1; id <= syllableCount(group); ++id) {
            std::vector<std::string> names = {syllablePicture(group, id)};
            for (int tone = 1; tone <= 4; ++tone)
                if (!tonePicture(group, id, tone).empty())
                    names.push_back(tonePicture(group, id, tone));
            for (const std::string& name : names) {
                SCOPED_TRACE(name);
                const platform::Image picture = decoded(name);
                ASSERT_FALSE(picture.empty());
                const InkBox ink = inkBox(picture);
                ASSERT_LE(ink.left, ink.right);
                EXPECT_GE(ink.left, picture.width / 10);
                EXPECT_LE(ink.right, picture.width - 1 - picture.width / 10);
                EXPECT_GE(ink.top, picture.height / 20 + 2);
                EXPECT_LE(ink.bottom, picture.height - 1 - picture.height / 20 - 2);
            }
        }
    }
}

// A wide spelling is set smaller on the same baseline as a narrow one: the
// last letter of each (a, i or n, none with a descender) stands on line 3.
TEST_F(PinyinPack, NarrowAndWideSpellingsShareTheirBaseline)
{
    struct Case {
        int group, id;
        const char* spelling;
    };
    const Case cases[] = {{1, 1, "a"}, {1, 7, "ai"}, {3, 1, "zhi"}, {3, 15, "yun"}, {3, 13, "yuan"}};
    const platform::Image narrow = decoded(PinyinGroups::syllablePicture(1, 1));
    ASSERT_FALSE(narrow.empty());
    const std::vector<double> lines = writingLines(narrow);
    ASSERT_EQ(lines.size(), 4u);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.spelling);
        const platform::Image picture = decoded(PinyinGroups::syllablePicture(c.group, c.id));
        ASSERT_FALSE(picture.empty());
        EXPECT_NEAR(lastLetterBottom(picture), lastLetterBottom(narrow), 1.5);
        EXPECT_NEAR(lastLetterBottom(picture), lines[2], 3.0);
    }
}

// The syllable pictures are JPEGs, which have no transparent corners: the
// frame reaches each corner, so no white corner shows on a coloured screen.
TEST_F(PinyinPack, SyllablePicturesShowNoWhiteCorners)
{
    using namespace PinyinGroups;
    for (int group = 1; group <= kGroupCount; ++group) {
        SCOPED_TRACE(group);
        const platform::Image picture = decoded(syllablePicture(group, 1));
        ASSERT_FALSE(picture.empty());
        const std::array<int, 3> frame = rgbAt(picture, picture.width / 2, 1);
        for (const auto& [x, y] : {std::pair{1, 1}, std::pair{picture.width - 2, 1}, std::pair{1, picture.height - 2},
                                   std::pair{picture.width - 2, picture.height - 2}}) {
            const std::array<int, 3> corner = rgbAt(picture, x, y);
            for (int channel = 0; channel < 3; ++channel)
                EXPECT_NEAR(corner[channel], frame[channel], 24) << x << "," << y;
        }
    }
}

TEST_F(PinyinPack, NoGroupHasResourcesPastItsOwn)
{
    const char* absent[] = {"game404_ym25.jpg",     "game404_sm24.jpg",     "game404_zt17.jpg",   "game404_sm1_1.png",
                            "game404_sm1_2.mp3",    "game404_zt1_1.png",    "game404_zt1_ci.png", "game404_zt1_ci.mp3",
                            "game404_zt1_desc.png", "game404_zt1_desc.mp3", "game404_ym1_1_1.mp3"};
    for (const char* name : absent)
        EXPECT_FALSE(std::filesystem::exists(kPack + "/" + name)) << name;
}

TEST_F(PinyinPack, EveryScreensFixedResourcesAndTitlesArePacked)
{
    const char* fixed[] = {"game404_gatebg.png",
                           "btn_fallback4.png",
                           "btn_prev.png",
                           "btn_next.png",
                           "bgmusic_game404_gate.mp3",
                           "ef_btn.mp3",
                           "game404_gate1.png",
                           "game404_gate2.png",
                           "game404_gate3.png",
                           "game404_gametable_bg.png",
                           "game404_gametable_fontbg.png",
                           "game404_gamebg.png",
                           "game404_gamebg_zt.png",
                           "game404_game_btn_back.png",
                           "gamestudy_btn_play.png",
                           "gamestudy_btn_pause.png",
                           "gamestudy_btn_prev.png",
                           "gamestudy_btn_next.png",
                           "game404_game_btn_write.png",
                           "game404_game_btn_record.png",
                           "game404writebg.png",
                           "game404write_demobg.png",
                           "game404write_btn_back.png",
                           "game404write_btn_clear.png",
                           "game404write_btn_save.png",
                           "game404write_userbg.png",
                           "point_black.png",
                           "o1.png",
                           "o4.png",
                           "ef_right.mp3",
                           "game404recordbg.png",
                           "btn_fallback.png",
                           "game404record_listbg.png",
                           "game404record_listbg_light.png",
                           "game404record_list_btn_del.png",
                           "game404record_list_btn_del_light.png"};
    for (const char* name : fixed) {
        EXPECT_TRUE(std::filesystem::is_regular_file(kPack + "/" + name)) << name;
        if (std::string(name).find(".png") != std::string::npos) {
            EXPECT_FALSE(decoded(name).empty()) << name;
        }
    }
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file((kPack + "/strings.plist").c_str()));
    std::vector<std::string> keys;
    for (pugi::xml_node key = doc.child("plist").child("dict").child("key"); key; key = key.next_sibling("key")) {
        if (!key.next_sibling("string").child_value()[0])
            continue;
        keys.push_back(key.child_value());
    }
    for (int group = 1; group <= 3; ++group) {
        const std::string key = PinyinGroups::titleKey(group);
        EXPECT_NE(std::find(keys.begin(), keys.end(), key), keys.end()) << key;
    }
}

}  // namespace

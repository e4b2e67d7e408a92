// Every Chinese voice of the pack speaks Mandarin: the generator's own input
// for it, read by the generator's voice, never switches to another language,
// and the spoken file lasts about as long as its syllables take.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/ScratchDir.h"
#include "tools/packgen/CardContent.h"
#include "tools/packgen/ChineseVoice.h"
#include "tools/packgen/Manifest.h"
#include "tools/packgen/PinyinContent.h"
#include "tools/packgen/ProcessRunner.h"
#include "tools/packgen/StringTable.h"

using namespace packgen;

namespace {

const std::string kPack = QUMFEN_RESOURCE_DIR;
const std::string kResources = std::string(QUMFEN_SOURCE_DIR) + "/resources";

// The voices the generator speaks, from the same manifests and content.
std::vector<VoiceEntry> packVoices()
{
    PackPlan plan;
    std::vector<std::string> errors;
    for (const auto& entry : std::filesystem::directory_iterator(kResources + "/manifest")) {
        if (entry.path().extension() == ".manifest")
            Manifest::load(entry.path().string(), plan, errors);
    }
    CardContent content;
    content.load(kResources + "/content", errors);
    StringTable strings;
    // Stroke counts only make texts; the voices do not need them.
    std::vector<std::string> ignored;
    content.addTo(plan, strings, {}, ignored);
    PinyinContent pinyin;
    if (pinyin.load(kResources + "/content/pinyin.tsv", errors))
        pinyin.addTo(plan);
    EXPECT_TRUE(errors.empty()) << errors.front();
    return plan.voices;
}

std::string readAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Seconds of audio in an MPEG-1/2 Layer III file, from its frame headers.
double mp3Seconds(const std::string& bytes)
{
    static const int kBitrates[2][15] = {{0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320},
                                         {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160}};
    static const int kRates[3] = {44100, 48000, 32000};
    size_t pos = 0;
    if (bytes.size() > 10 && bytes.compare(0, 3, "ID3") == 0) {
        const auto* b = reinterpret_cast<const unsigned char*>(bytes.data());
        pos = 10 + ((b[6] & 0x7F) << 21 | (b[7] & 0x7F) << 14 | (b[8] & 0x7F) << 7 | (b[9] & 0x7F));
    }
    double seconds = 0;
    while (pos + 4 <= bytes.size()) {
        const auto* h = reinterpret_cast<const unsigned char*>(bytes.data() + pos);
        if (h[0] != 0xFF || (h[1] & 0xE0) != 0xE0)
            return -1;
        const int version = (h[1] >> 3) & 3;  // 3: MPEG-1, 2: MPEG-2, 0: MPEG-2.5
        const int bitrateIndex = h[2] >> 4, rateIndex = (h[2] >> 2) & 3, padding = (h[2] >> 1) & 1;
        if (version == 1 || ((h[1] >> 1) & 3) != 1 || bitrateIndex == 0 || bitrateIndex == 15 || rateIndex == 3) {
            return -1;
        }
        const bool mpeg1 = version == 3;
        const int rate = kRates[rateIndex] / (mpeg1 ? 1 : version == 2 ? 2 : 4);
        const int samples = mpeg1 ? 1152 : 576;
        const int length = samples / 8 * kBitrates[mpeg1 ? 0 : 1][bitrateIndex] * 1000 / rate + padding;
        seconds += static_cast<double>(samples) / rate;
        pos += length;
    }
    return seconds;
}

TEST(PackVoices, EveryChineseVoiceIsReadAsMandarin)
{
    const std::vector<VoiceEntry> voices = packVoices();
    testsupport::ScratchDir dir;
    int chinese = 0;
    for (const VoiceEntry& voice : voices) {
        if (voice.lang != "zh")
            continue;
        ++chinese;
        SCOPED_TRACE(voice.name + " " + voice.text + " " + voice.pinyin);
        std::string input, bad;
        ASSERT_TRUE(ChineseVoice::toToneNumbers(voice.pinyin, input, bad)) << bad;
        const std::string textFile = dir.write("voice.txt", input + "\n");
        const std::string phonemes = dir.file("voice.pho");
        std::string error;
        ASSERT_TRUE(ProcessRunner::run(ChineseVoice::espeakArgs(QUMFEN_ESPEAK, textFile, "", phonemes), error))
            << error;
        const std::string spoken = readAll(phonemes);
        ASSERT_FALSE(spoken.empty());
        // espeak-ng marks a switch of language as "(en)" ... "(cmn)".
        EXPECT_EQ(spoken.find('('), std::string::npos) << spoken;

        // At most about 0.42 s a syllable and 0.45 s at each comma, with up
        // to 0.85 s of silence espeak leaves round the words; tone digits
        // read out in English ("ba four ba four") run past this.
        const int syllables = ChineseVoice::syllableCount(voice.pinyin);
        const int pauses = static_cast<int>(std::count(input.begin(), input.end(), ','));
        const double seconds = mp3Seconds(readAll(kPack + "/" + voice.name));
        EXPECT_GT(seconds, 0.2 * syllables);
        EXPECT_LT(seconds, 0.85 + 0.42 * syllables + 0.45 * pauses) << syllables << " syllables";
    }
    // Every card's word and picture sentence, every character's sentence, every pinyin voice.
    EXPECT_GE(chinese, 2 * (76 + 16 + 32 + 27 + 29 + 10 + 9) + 98 + 24 * 6 + 23 * 3 + 16);
}

TEST(PackVoices, TheCheckCatchesTheCharacterReadingVoice)
{
    // The character-reading voice says "mao one" for 猫, switching to
    // English, which the check above fails on.
    testsupport::ScratchDir dir;
    const std::string textFile = dir.write("cat.txt", "猫\n");
    const std::string phonemes = dir.file("cat.pho");
    std::string error;
    ASSERT_TRUE(
        ProcessRunner::run({QUMFEN_ESPEAK, "-v", "cmn", "-x", "-q", "-f", textFile, "--phonout=" + phonemes}, error))
        << error;
    EXPECT_NE(readAll(phonemes).find("(en)"), std::string::npos);
}

}  // namespace

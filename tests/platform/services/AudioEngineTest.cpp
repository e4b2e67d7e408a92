/*
 * Checks two audio engines: one that logs its commands and keeps time by the Director, and one
 * that plays through SDL. The recording tests move time by hand with Director::step(), so they
 * need no waiting. The SDL tests write small files into a scratch folder, install a FileUtils over
 * it and try bad files, playback and a missing driver. The FileUtils instance and the
 * SDL_AUDIODRIVER variable are process-wide, so the order of setting up and taking down matters.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <thread>

#include "platform/director/Director.h"
#include "platform/sdl/SdlAudioEngine.h"
#include "platform/services/DesktopFileUtils.h"
#include "platform/services/RecordingAudioEngine.h"
#include "tests/support/ScratchDir.h"

using testsupport::ScratchDir;
using platform::Director;
using platform::RecordingAudioEngine;

namespace {

// A mono 16-bit WAV of `seconds` of silence.
std::string silentWav(int seconds)
{
    const std::uint32_t rate = 8000;
    // Two bytes per sample: 30 seconds make 8000 * 2 * 30 = 480000 bytes.
    const std::uint32_t dataSize = rate * 2 * static_cast<std::uint32_t>(seconds);
    std::string out;
    // WAV numbers are little-endian whatever the host is: 8000, or 0x1f40, is written as 40 1f 00
    // 00.
    auto u32 = [&out](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
    };
    auto u16 = [&out](std::uint16_t v) {
        out.push_back(static_cast<char>(v & 0xff));
        out.push_back(static_cast<char>(v >> 8));
    };
    out += "RIFF";
    // The RIFF size leaves out its own 8-byte header: 4 bytes for WAVE, 24 for the format chunk
    // and 8 for the data header make 36, plus the samples.
    u32(36 + dataSize);
    out += "WAVEfmt ";
    u32(16);
    // The format fields have a fixed order: PCM, one channel, sample rate, bytes per second, bytes
    // per frame, bits per sample.
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    out += "data";
    u32(dataSize);
    out.append(dataSize, '\0');
    return out;
}

class RecordingAudioEngineTest : public ::testing::Test {
protected:
    // The Director is shared by the whole process, so it is reset on both sides to keep one test's
    // clock from reaching the next.
    void SetUp() override { Director::getInstance()->reset(); }
    void TearDown() override { Director::getInstance()->reset(); }
};

}  // namespace

TEST_F(RecordingAudioEngineTest, ATrackPlayedOnceStopsAfterItsLength)
{
    RecordingAudioEngine audio;
    audio.setTrackLength("voice_ba.mp3", 1.0);
    audio.playBackgroundMusic("voice_ba.mp3", false);
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    Director::getInstance()->step(0.975);
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    // Brings the total to 1.0, the exact length, at which the track already counts as finished.
    Director::getInstance()->step(0.025);
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    // Played again, it starts from the beginning.
    audio.playBackgroundMusic("voice_ba.mp3", false);
    // Had the old position been kept, the track would now be at 1.5 of 1.0 seconds and silent.
    Director::getInstance()->step(0.5);
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
}

TEST_F(RecordingAudioEngineTest, LoopedOrUntimedTracksPlayUntilStopped)
{
    RecordingAudioEngine audio;
    audio.setTrackLength("bgmusic_menu.mp3", 1.0);
    audio.playBackgroundMusic("bgmusic_menu.mp3", true);
    audio.playEffect("ef_btn.mp3");
    Director::getInstance()->step(3.0);
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    // Replaces the looping track without a stop in between. No length was set for this name, so
    // even 60 seconds do not end it.
    audio.playBackgroundMusic("untimed.mp3", false);
    Director::getInstance()->step(60.0);
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    EXPECT_EQ(audio.currentMusic(), "untimed.mp3");
    audio.stopBackgroundMusic();
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
}

TEST_F(RecordingAudioEngineTest, EveryCommandIsLoggedInOrder)
{
    RecordingAudioEngine audio;
    // Set before playing, because the play entry in the log is expected to carry the volume of
    // that moment.
    audio.setBackgroundMusicVolume(0.5f);
    audio.playBackgroundMusic("bgmusic_menu.mp3", true);
    audio.preloadEffect("ef_btn.mp3");
    unsigned first = audio.playEffect("ef_btn.mp3");
    unsigned second = audio.playEffect("ef_right.mp3", false, 1.f, -0.5f, 0.8f);
    audio.stopAllEffects();
    audio.stopBackgroundMusic();
    audio.setBackgroundMusicVolume(3.f);

    EXPECT_NE(first, 0u);
    EXPECT_NE(first, second);
    const auto& calls = audio.calls();
    // An ASSERT, since the indexed reads below need all eight entries.
    ASSERT_EQ(calls.size(), 8u);
    const char* kinds[] = {"setBackgroundMusicVolume", "playBackgroundMusic", "preloadEffect", "playEffect",
                           "playEffect", "stopAllEffects", "stopBackgroundMusic", "setBackgroundMusicVolume"};
    for (std::size_t i = 0; i < calls.size(); ++i) {
        EXPECT_EQ(calls[i].kind, kinds[i]) << i;
    }
    EXPECT_TRUE(calls[1].loop);
    EXPECT_EQ(calls[1].volume, 0.5f);
    EXPECT_EQ(calls[4].path, "ef_right.mp3");
    EXPECT_EQ(calls[4].pan, -0.5f);
    EXPECT_EQ(calls[4].gain, 0.8f);
    // The requested 3 is limited to 1, in the log as well as in the getter.
    EXPECT_EQ(calls[7].volume, 1.f);
    EXPECT_EQ(audio.getBackgroundMusicVolume(), 1.f);
    EXPECT_EQ(audio.count("playEffect"), 2u);
    EXPECT_EQ(audio.count("playEffect", "ef_btn.mp3"), 1u);
}

TEST_F(RecordingAudioEngineTest, TheLogTellsWhetherTheFileExists)
{
    ScratchDir dir;
    dir.write("ef_btn.mp3", "sound");
    platform::DesktopFileUtils files(dir.file("writable"), {dir.path()});
    platform::FileUtils::setInstance(&files);
    RecordingAudioEngine audio;
    audio.playEffect("ef_btn.mp3");
    audio.playEffect("ef_missing.mp3");
    // The instance points at a local object, so it is cleared before that goes out of scope. The
    // found flags are read afterwards and so must have been stored when the effects were played.
    platform::FileUtils::setInstance(nullptr);
    ASSERT_EQ(audio.calls().size(), 2u);
    EXPECT_TRUE(audio.calls()[0].found);
    EXPECT_FALSE(audio.calls()[1].found);
}

// The final 0 passed to setenv keeps a driver that the environment already names; the dummy one is
// used otherwise.
TEST(SdlAudioEngine, BadFilesAreSilentAndHarmless)
{
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    ScratchDir dir;
    dir.write("garbage.mp3", "this is not an mp3 at all");
    dir.write("tone.wav", silentWav(30));
    platform::DesktopFileUtils files(dir.file("writable"), {dir.path()});
    platform::FileUtils::setInstance(&files);
    {
        // The inner block destroys the engine while the FileUtils it reads through is still
        // installed.
        platform::sdl::SdlAudioEngine audio;
        // Covers a file that is absent, one that exists but cannot be decoded, and an empty name.
        // An effect id of 0 means nothing was started.
        for (const char* name : {"missing.mp3", "garbage.mp3", ""}) {
            audio.playBackgroundMusic(name, false);
            EXPECT_FALSE(audio.isBackgroundMusicPlaying()) << name;
            audio.preloadEffect(name);
            EXPECT_EQ(audio.playEffect(name), 0u) << name;
        }
        audio.stopAllEffects();
        audio.stopBackgroundMusic();
        // Playback is tested only where a device opened. The 30-second file cannot run out before
        // the checks are done.
        if (audio.isDeviceOpen()) {
            audio.setBackgroundMusicVolume(0.5f);
            audio.playBackgroundMusic("tone.wav", false);
            EXPECT_TRUE(audio.isBackgroundMusicPlaying());
            EXPECT_NE(audio.playEffect("tone.wav"), 0u);
            audio.stopBackgroundMusic();
            EXPECT_FALSE(audio.isBackgroundMusicPlaying());
            EXPECT_EQ(audio.getBackgroundMusicVolume(), 0.5f);
        }
    }
    platform::FileUtils::setInstance(nullptr);
}

// Without a usable device (here a driver that does not exist) sounds still
// take their length, in silence, so whatever waits for a voice keeps its pace;
// the engine says so once.
TEST(SdlAudioEngine, WithoutADeviceVoicesStillTakeTheirLength)
{
    const char* before = std::getenv("SDL_AUDIODRIVER");
    // Copied because setenv may invalidate the pointer from getenv. Later `before` is only tested
    // for null, to tell an unset variable from an empty one.
    const std::string saved = before ? before : "";
    ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    ScratchDir dir;
    dir.write("voice.wav", silentWav(30));
    platform::DesktopFileUtils files(dir.file("writable"), {dir.path()});
    platform::FileUtils::setInstance(&files);
    {
        platform::sdl::SdlAudioEngine audio;
        ::testing::internal::CaptureStderr();
        audio.playBackgroundMusic("voice.wav", false);
        // Real time passes here: after 300 ms the 30-second voice must still be playing, not
        // skipped as finished.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        // The engine is expected to report an open device even though the named driver cannot be
        // used.
        EXPECT_TRUE(audio.isDeviceOpen());
        EXPECT_TRUE(audio.isBackgroundMusicPlaying());
        // A second start gives the engine a chance to repeat its message; equal first and last
        // positions below prove that it did not.
        audio.playBackgroundMusic("voice.wav", false);
        const std::string said = ::testing::internal::GetCapturedStderr();
        EXPECT_NE(said.find("sound is silent"), std::string::npos) << said;
        EXPECT_EQ(said.find("sound is silent"), said.rfind("sound is silent")) << said;
        audio.stopBackgroundMusic();
        EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    }
    platform::FileUtils::setInstance(nullptr);
    if (before) ::setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    else ::unsetenv("SDL_AUDIODRIVER");
}

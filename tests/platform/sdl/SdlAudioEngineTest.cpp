#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <future>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/director/Director.h"
#include "platform/sdl/SdlAudioEngine.h"
#include "platform/services/DesktopFileUtils.h"
#include "tests/support/ScratchDir.h"

using platform::Director;
using platform::sdl::SdlAudioEngine;
using testsupport::ScratchDir;

namespace {

// A mono 16-bit WAV of `seconds` of silence.
std::string silentWav(int seconds)
{
    const std::uint32_t rate = 8000;
    const std::uint32_t dataSize = rate * 2 * static_cast<std::uint32_t>(seconds);
    std::string out;
    auto u32 = [&out](std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
    };
    auto u16 = [&out](std::uint16_t v) {
        out.push_back(static_cast<char>(v & 0xff));
        out.push_back(static_cast<char>(v >> 8));
    };
    out += "RIFF";
    u32(36 + dataSize);
    out += "WAVEfmt ";
    u32(16);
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

// Asks for a sound so that the device starts opening, waits for the opening
// thread and lets a frame take in its outcome.
void openNow(SdlAudioEngine& audio)
{
    audio.preloadEffect("");
    audio.joinOpening();
    Director::getInstance()->mainLoop();
}

// The real opener, held back until the test lets it go; counts its calls.
class HeldOpener {
public:
    SdlAudioEngine::DeviceOpener opener(bool opens = true)
    {
        std::shared_future<void> gate = m_gate.get_future().share();
        return [this, gate, opens] {
            ++m_calls;
            gate.wait();
            return opens && SdlAudioEngine::openMixerDevice();
        };
    }
    void release() { m_gate.set_value(); }
    int calls() const { return m_calls; }

private:
    std::promise<void> m_gate;
    int m_calls = 0;
};

// A scratch resource folder with a 30 s voice, installed as FileUtils, and a
// clock the test moves by hand.
class SdlAudioEngineTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ::setenv("SDL_AUDIODRIVER", "dummy", 0);
        m_dir.write("voice.wav", silentWav(30));
        m_files = std::make_unique<platform::DesktopFileUtils>(m_dir.file("writable"),
                                                               std::vector<std::string>{m_dir.path()});
        platform::FileUtils::setInstance(m_files.get());
    }
    void TearDown() override { platform::FileUtils::setInstance(nullptr); }

    SdlAudioEngine::Clock clock()
    {
        return [this] { return m_now; };
    }

    double m_now = 100.0;

private:
    ScratchDir m_dir;
    std::unique_ptr<platform::DesktopFileUtils> m_files;
};

}  // namespace

// The device opens on its own thread: while it is held back every call
// returns at once and frames go on (were any to wait, the test would hang),
// and its outcome comes in through the main-thread queue, at the next frame.
TEST_F(SdlAudioEngineTest, NoCallAndNoFrameWaitsForTheDevice)
{
    HeldOpener held;
    SdlAudioEngine audio(held.opener(), clock());
    audio.preloadEffect("voice.wav");
    audio.playBackgroundMusic("voice.wav", false);
    EXPECT_EQ(audio.playEffect("voice.wav"), 0u);
    audio.setBackgroundMusicVolume(0.5f);
    Director::getInstance()->step(0.1);
    EXPECT_FALSE(audio.isDeviceOpen());
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());

    held.release();
    audio.joinOpening();
    EXPECT_FALSE(audio.isDeviceOpen());
    Director::getInstance()->mainLoop();
    EXPECT_TRUE(audio.isDeviceOpen());
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    EXPECT_EQ(audio.getBackgroundMusicVolume(), 0.5f);
    EXPECT_NE(audio.playEffect("voice.wav"), 0u);
    EXPECT_EQ(held.calls(), 1);
}

// A track asked for while the device opens plays, once it is open, from where
// it would be had it started when asked: a voice takes its own length.
TEST_F(SdlAudioEngineTest, ATrackAskedWhileTheDeviceOpensKeepsItsLength)
{
    struct Case {
        const char* what;
        double secondsToOpen;
        bool loop;
        bool stoppedBeforeOpen;
        bool playingAfterOpen;
    };
    const std::vector<Case> cases = {
        {"a voice within its length", 1.0, false, false, true},
        {"a voice whose length passed while opening", 31.0, false, false, false},
        {"looped music goes round", 31.0, true, false, true},
        {"a voice stopped while opening", 1.0, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HeldOpener held;
        SdlAudioEngine audio(held.opener(), clock());
        audio.playBackgroundMusic("voice.wav", c.loop);
        m_now += c.secondsToOpen;
        EXPECT_TRUE(audio.isBackgroundMusicPlaying());
        if (c.stoppedBeforeOpen) {
            audio.stopBackgroundMusic();
            EXPECT_FALSE(audio.isBackgroundMusicPlaying());
        }
        held.release();
        audio.joinOpening();
        Director::getInstance()->mainLoop();
        ASSERT_TRUE(audio.isDeviceOpen());
        EXPECT_EQ(audio.isBackgroundMusicPlaying(), c.playingAfterOpen);
    }
}

// When no device opens at all (not even the silent driver) the engine stays
// silent and harmless, and never tries again.
TEST_F(SdlAudioEngineTest, ADeviceThatNeverOpensLeavesTheEngineSilent)
{
    HeldOpener held;
    SdlAudioEngine audio(held.opener(false), clock());
    audio.playBackgroundMusic("voice.wav", false);
    audio.playBackgroundMusic("missing.wav", false);
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    audio.playBackgroundMusic("voice.wav", true);
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    held.release();
    audio.joinOpening();
    Director::getInstance()->mainLoop();
    EXPECT_FALSE(audio.isDeviceOpen());
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    audio.preloadEffect("voice.wav");
    EXPECT_EQ(audio.playEffect("voice.wav"), 0u);
    audio.playBackgroundMusic("voice.wav", false);
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    audio.stopAllEffects();
    audio.stopBackgroundMusic();
    Director::getInstance()->mainLoop();
    EXPECT_EQ(held.calls(), 1);
}

// An engine gone before its outcome came in closes what the thread opened,
// and the outcome that arrives later finds nothing to touch.
TEST_F(SdlAudioEngineTest, AnEngineGoneBeforeTheOutcomeLeavesNothingBehind)
{
    {
        SdlAudioEngine audio(SdlAudioEngine::openMixerDevice, clock());
        audio.playBackgroundMusic("voice.wav", false);
    }
    Director::getInstance()->mainLoop();
    SdlAudioEngine again(SdlAudioEngine::openMixerDevice, clock());
    openNow(again);
    EXPECT_TRUE(again.isDeviceOpen());
    again.playBackgroundMusic("voice.wav", false);
    EXPECT_TRUE(again.isBackgroundMusicPlaying());
}

TEST(SdlAudioEngine, BadFilesAreSilentAndHarmless)
{
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    ScratchDir dir;
    dir.write("garbage.mp3", "this is not an mp3 at all");
    dir.write("tone.wav", silentWav(30));
    platform::DesktopFileUtils files(dir.file("writable"), {dir.path()});
    platform::FileUtils::setInstance(&files);
    {
        platform::sdl::SdlAudioEngine audio;
        openNow(audio);
        for (const char* name : {"missing.mp3", "garbage.mp3", ""}) {
            audio.playBackgroundMusic(name, false);
            EXPECT_FALSE(audio.isBackgroundMusicPlaying()) << name;
            audio.preloadEffect(name);
            EXPECT_EQ(audio.playEffect(name), 0u) << name;
        }
        audio.stopAllEffects();
        audio.stopBackgroundMusic();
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
        audio.joinOpening();
        Director::getInstance()->mainLoop();
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        EXPECT_TRUE(audio.isDeviceOpen());
        EXPECT_TRUE(audio.isBackgroundMusicPlaying());
        audio.playBackgroundMusic("voice.wav", false);
        const std::string said = ::testing::internal::GetCapturedStderr();
        EXPECT_NE(said.find("sound is silent"), std::string::npos) << said;
        EXPECT_EQ(said.find("sound is silent"), said.rfind("sound is silent")) << said;
        audio.stopBackgroundMusic();
        EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    }
    platform::FileUtils::setInstance(nullptr);
    if (before)
        ::setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    else
        ::unsetenv("SDL_AUDIODRIVER");
}

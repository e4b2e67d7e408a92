/*
 * Drives the recording audio engine with playback commands, then reads back its playing state and
 * its log of calls. Time passes only through Director::step, so a track's end is reached without
 * waiting. The Director is shared by the whole process, which is why the fixture resets it around
 * each test.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/director/Director.h"
#include "platform/services/DesktopFileUtils.h"
#include "platform/services/RecordingAudioEngine.h"
#include "tests/support/ScratchDir.h"

using platform::Director;
using platform::RecordingAudioEngine;
using testsupport::ScratchDir;

namespace {

class RecordingAudioEngineTest : public ::testing::Test {
protected:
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
    // The two steps add up to the track length of 1.0: it still plays at 0.975 and has ended once
    // the total reaches the length, with no further step needed.
    Director::getInstance()->step(0.975);
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    Director::getInstance()->step(0.025);
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    // Played again, it starts from the beginning.
    audio.playBackgroundMusic("voice_ba.mp3", false);
    // Time carried over from the first play would put the track at 1.5, past its end.
    Director::getInstance()->step(0.5);
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
}

TEST_F(RecordingAudioEngineTest, LoopedOrUntimedTracksPlayUntilStopped)
{
    RecordingAudioEngine audio;
    audio.setTrackLength("bgmusic_menu.mp3", 1.0);
    audio.playBackgroundMusic("bgmusic_menu.mp3", true);
    audio.playEffect("ef_btn.mp3");
    // Three times the track's length, so only the loop flag can keep it playing.
    Director::getInstance()->step(3.0);
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    // This takes the place of the looping track. No length was set for it, so no amount of time
    // ends it.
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
    audio.setBackgroundMusicVolume(0.5f);
    audio.playBackgroundMusic("bgmusic_menu.mp3", true);
    audio.preloadEffect("ef_btn.mp3");
    unsigned first = audio.playEffect("ef_btn.mp3");
    unsigned second = audio.playEffect("ef_right.mp3", false, 1.f, -0.5f, 0.8f);
    audio.stopAllEffects();
    audio.stopBackgroundMusic();
    audio.setBackgroundMusicVolume(3.f);

    // Effect ids are non-zero, and each of these two plays gets its own.
    EXPECT_NE(first, 0u);
    EXPECT_NE(first, second);
    const auto& calls = audio.calls();
    ASSERT_EQ(calls.size(), 8u);
    const char* kinds[] = {
        "setBackgroundMusicVolume", "playBackgroundMusic", "preloadEffect",           "playEffect", "playEffect",
        "stopAllEffects",           "stopBackgroundMusic", "setBackgroundMusicVolume"};
    for (std::size_t i = 0; i < calls.size(); ++i) {
        EXPECT_EQ(calls[i].kind, kinds[i]) << i;
    }
    EXPECT_TRUE(calls[1].loop);
    // A play entry also carries the volume in force at that moment, here the 0.5 set by the first
    // call.
    EXPECT_EQ(calls[1].volume, 0.5f);
    EXPECT_EQ(calls[4].path, "ef_right.mp3");
    EXPECT_EQ(calls[4].pan, -0.5f);
    EXPECT_EQ(calls[4].gain, 0.8f);
    // The 3 asked for was limited to 1 before it was logged, and the getter agrees.
    EXPECT_EQ(calls[7].volume, 1.f);
    EXPECT_EQ(audio.getBackgroundMusicVolume(), 1.f);
    EXPECT_EQ(audio.count("playEffect"), 2u);
    // The path narrows the count to one file, and the preload of that same file is not counted as
    // a play.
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
    // The global pointer must be cleared before the local object goes away. Doing it ahead of the
    // ASSERT means a failure there cannot leave it dangling. The entries can still be checked,
    // because whether the file was found is stored with each call.
    platform::FileUtils::setInstance(nullptr);
    ASSERT_EQ(audio.calls().size(), 2u);
    EXPECT_TRUE(audio.calls()[0].found);
    EXPECT_FALSE(audio.calls()[1].found);
}

/*
 * Runs a fresh headless app for each test and offers short ways to touch nodes, wait out
 * transitions and read the audio log. settle and tapAt work on the harness that SetUp makes, or on
 * one a test has put in its place. The voice and click helpers read the shared record of audio
 * calls, so a test clears that log just before the action it wants to measure.
 */
#include "tests/pinyin/PinyinFixture.h"

#include "app/AppOpeners.h"
#include "pinyin/PinyinGroups.h"
#include "platform/director/TransitionScene.h"
#include "platform/services/ConfigTable.h"
#include "shell/GameUtil.h"
#include "tests/support/TestServices.h"

void PinyinFixture::SetUp()
{
    harness = std::make_unique<testsupport::Harness>();
    // The chooser opens the modules through the app's openers, as after a launch.
    installAppOpeners();
    GameUtil::isSoundOpen = true;
    for (int group = 1; group <= 3; ++group) {
        platform::ConfigTable::getInstance()->setValue(PinyinGroups::titleKey(group),
                                                       platform::Value("group " + std::to_string(group)));
    }
    platform::ConfigTable::getInstance()->setValue("write_record", platform::Value("我的描红"));
}

void PinyinFixture::TearDown()
{
    harness.reset();
}

void PinyinFixture::settle(double seconds)
{
    // Counts 0.025 s for each frame, so the default 1.5 s allows about 60 frames. The check comes
    // before the frame, so no time passes when no transition runs.
    for (double waited = 0; waited < seconds; waited += 0.025) {
        if (!dynamic_cast<platform::TransitionScene*>(harness->runningScene()))
            return;
        harness->frames(1);
    }
}

platform::Vec2 PinyinFixture::centreOf(const platform::Node* node)
{
    const platform::Rect box = node->getBoundingBox();
    return platform::Vec2(box.getMidX(), box.getMidY());
}

void PinyinFixture::tapAt(const platform::Vec2& p)
{
    harness->touchDown(0, p.x, p.y);
    harness->frames(1);
    harness->touchUp(0, p.x, p.y);
    harness->frames(1);
}

std::vector<std::string> PinyinFixture::voicesPlayed()
{
    std::vector<std::string> voices;
    for (const platform::AudioCall& call : testsupport::audioLog()) {
        // Voices share the music channel with looping tracks; the loop flag tells them apart.
        if (call.kind == "playBackgroundMusic" && !call.loop)
            voices.push_back(call.path);
    }
    return voices;
}

std::size_t PinyinFixture::clicks()
{
    return testsupport::recordingAudio().count("playEffect", "ef_btn.mp3");
}

void PinyinFixture::setVoiceLengths(int group, int id, double seconds)
{
    // Tone 1 is not in the list because it speaks with the main voice. Initials and whole
    // syllables have no tone voices, so their empty names are skipped.
    for (const std::string& voice : {PinyinGroups::mainVoice(group, id), PinyinGroups::toneVoice(group, id, 2),
                                     PinyinGroups::toneVoice(group, id, 3), PinyinGroups::toneVoice(group, id, 4),
                                     PinyinGroups::wordVoice(group, id), PinyinGroups::descriptionVoice(group, id)}) {
        if (!voice.empty())
            testsupport::recordingAudio().setTrackLength(voice, seconds);
    }
}

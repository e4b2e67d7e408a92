/*
 * Drives the sound card screen through its touches and its one-second auto-play tick and checks
 * the voices, the pulsing picture, the page turns and the scenes it opens. The card keeps its
 * group, syllable and auto-play flag in statics, so they can be read after a page turn has
 * replaced the card. Most checks depend on timing: a test sets the voice lengths first, shows the
 * card, then steps game time to just past a tick. The audio log is cleared before an action so
 * that only its own calls are counted.
 */
#include <string>
#include <vector>

#include "pinyin/GameSence404.h"
#include "pinyin/GameSence404Record.h"
#include "pinyin/GameSence404Table.h"
#include "pinyin/GameSence404Write.h"
#include "pinyin/PinyinGroups.h"
#include "platform/scene/Label.h"
#include "platform/services/ConfigTable.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/Button.h"
#include "tests/pinyin/PinyinFixture.h"
#include "tests/support/LabelContrast.h"
#include "tests/support/TestServices.h"

namespace {

using namespace PinyinGroups;
using SoundCardTest = PinyinFixture;

// The picture of `step` on the card is the one pulsing forever; all others rest.
void expectHighlighted(GameSence404* card, int step)
{
    const auto& steps = card->getSteps();
    for (std::size_t n = 0; n < steps.size(); ++n) {
        // Steps are numbered from 1 while the vector starts at 0. Passing 0 therefore matches no
        // step and demands that all pictures rest.
        EXPECT_EQ(steps[n].picture->getNumberOfRunningActions(), n + 1 == std::size_t(step) ? 1u : 0u)
            << "picture of step " << n + 1;
    }
}

TEST_F(SoundCardTest, AFinalPlaysItsSevenStepsEachAfterTheLastEndedThenTurnsThePage)
{
    // The voice is longer than one tick but shorter than two, which separates waiting for the
    // voice from simply counting ticks. The first syllable gets its own length because the card
    // after the wrap plays it.
    setVoiceLengths(1, 24, 1.5);
    setVoiceLengths(1, 1, 0.5);
    show(GameSence404::createScene(1, 24, true));
    auto* card = layer<GameSence404>();
    ASSERT_EQ(card->getSteps().size(), 7u);
    testsupport::recordingAudio().clearCalls();
    // The main voice stands twice because step 1 is the main picture and step 2 the first tone,
    // and both speak with the same file.
    const std::vector<std::string> sequence = {mainVoice(1, 24),       mainVoice(1, 24),    toneVoice(1, 24, 2),
                                               toneVoice(1, 24, 3),    toneVoice(1, 24, 4), wordVoice(1, 24),
                                               descriptionVoice(1, 24)};
    // Just before the first tick nothing plays; at it the first voice starts.
    app().step(0.9);
    // The checks run 0.05 s after a tick, at 1.05 s, 2.05 s and so on, so a small drift in frame
    // time cannot move a tick to the other side of a check.
    EXPECT_TRUE(voicesPlayed().empty());
    app().step(0.15);
    EXPECT_EQ(voicesPlayed(), std::vector<std::string>(sequence.begin(), sequence.begin() + 1));
    expectHighlighted(card, 1);
    for (std::size_t n = 2; n <= 7; ++n) {
        SCOPED_TRACE(n);
        // Each voice lasts 1.5 s: the tick at +1 s finds it playing, the one at +2 s starts the next.
        app().step(1.0);
        EXPECT_EQ(voicesPlayed().size(), n - 1);
        app().step(1.0);
        // For n = 2 the first voice runs from 1.0 s to 2.5 s, so the tick at 2 s waits and the one
        // at 3 s starts step 2. Comparing the whole prefix also catches a voice that is repeated
        // or out of order.
        ASSERT_EQ(voicesPlayed(), std::vector<std::string>(sequence.begin(), sequence.begin() + n));
        expectHighlighted(card, int(n));
    }
    // The card counts as finished once its last voice has started, not when that voice ends; the
    // page turn still waits for the end.
    EXPECT_TRUE(card->isFinished());
    EXPECT_EQ(clicks(), 0u);
    // The last voice ends; the next tick wraps to the first final with auto-play on.
    app().step(2.0);
    EXPECT_EQ(lastTransitionKind(), "pageTurn");
    EXPECT_EQ(GameSence404::id, 1);
    EXPECT_TRUE(GameSence404::isAutoPlay);
    settle();
    auto* next = layer<GameSence404>();
    ASSERT_NE(next, nullptr);
    ASSERT_NE(next, card);
    // The new card starts at step 1, a second after it was built.
    app().step(1.0);
    EXPECT_EQ(voicesPlayed().back(), mainVoice(1, 1));
    EXPECT_EQ(next->getPlayControl()->getTexture(), next->getPauseTexture());
}

TEST_F(SoundCardTest, InitialsPlayThreeStepsAndWholeSyllablesOne)
{
    struct Case {
        int group, id;
        std::vector<std::string> voices;
        int nextId;
    };
    const std::vector<Case> cases = {
        {2, 23, {mainVoice(2, 23), wordVoice(2, 23), descriptionVoice(2, 23)}, 1},
        {3, 7, {mainVoice(3, 7)}, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.group);
        // At 0.4 s each voice is over before the next tick, so every tick starts one step.
        setVoiceLengths(c.group, c.id, 0.4);
        show(GameSence404::createScene(c.group, c.id, true));
        auto* card = layer<GameSence404>();
        EXPECT_EQ(card->getSteps().size(), c.voices.size());
        testsupport::recordingAudio().clearCalls();
        // Three voices need the ticks at 1, 2 and 3 s, checked at 3.05 s; a single voice is
        // checked at 1.05 s. The id is still the old one here because the page turns one tick
        // later.
        app().step(1.0 * double(c.voices.size()) + 0.05);
        EXPECT_EQ(voicesPlayed(), c.voices);
        EXPECT_EQ(GameSence404::id, c.id);
        app().step(1.0);
        EXPECT_EQ(lastTransitionKind(), "pageTurn");
        EXPECT_EQ(GameSence404::id, c.nextId);
        settle();
    }
}

TEST_F(SoundCardTest, PauseStopsTheVoiceAndResumeReplaysIt)
{
    // A 3 s voice started at the 1 s tick ends at 4 s, so the ticks at 2 s and 3 s must pass it
    // by. The check at 4.05 s then finds step 2.
    setVoiceLengths(1, 3, 3.0);
    show(GameSence404::createScene(1, 3, true));
    auto* card = layer<GameSence404>();
    app().step(2.05);  // step 1 played at the first tick, still playing
    app().step(1.0);   // the second tick started nothing
    // Steps 1 and 2 play the same file, so the log has to be emptied before step 2 starts or the
    // two could not be told apart.
    testsupport::recordingAudio().clearCalls();
    app().step(1.0);  // the main voice (3 s) ended; step 2 starts
    ASSERT_EQ(voicesPlayed(), std::vector<std::string>{mainVoice(1, 3)});
    // During auto-play the step number is already that of the next step: step 2 is sounding and
    // the number is 3. The resume below has to go back to 2.
    EXPECT_EQ(card->getStep(), 3);

    testsupport::recordingAudio().clearCalls();
    tapNode(card->getPlayControl());
    EXPECT_FALSE(GameSence404::isAutoPlay);
    EXPECT_TRUE(card->isPaused());
    EXPECT_FALSE(testsupport::recordingAudio().isBackgroundMusicPlaying());
    EXPECT_EQ(card->getPlayControl()->getTexture(), card->getPlayTexture());
    // No step has number 0, so this asks that the pulse of the interrupted picture has stopped
    // too.
    expectHighlighted(card, 0);
    EXPECT_EQ(clicks(), 1u);
    // Three seconds hold several ticks, so an auto-play that kept running would show up here.
    app().step(3.0);
    EXPECT_TRUE(voicesPlayed().empty());

    tapNode(card->getPlayControl());
    EXPECT_TRUE(GameSence404::isAutoPlay);
    // Resuming takes the step back from 3 to 2, because the voice of step 2 was cut off and must
    // be heard in full.
    EXPECT_EQ(card->getStep(), 2);
    EXPECT_EQ(card->getPlayControl()->getTexture(), card->getPauseTexture());
    app().step(1.0);
    // Step 2 (tone 1, the main voice) is heard again from its start.
    EXPECT_EQ(voicesPlayed(), std::vector<std::string>{mainVoice(1, 3)});
    expectHighlighted(card, 2);
}

// Pause holds a card of any group: no voice starts and the page stays.
TEST_F(SoundCardTest, PauseStopsAutoPlayOnACardOfEachGroup)
{
    for (const int group : {1, 2, 3}) {
        SCOPED_TRACE(group);
        // The voice lasts from the 1 s tick until 3 s, so the tap at 1.05 s falls into it. Group 3
        // has one step, so its card is already finished when it is paused.
        setVoiceLengths(group, 2, 2.0);
        show(GameSence404::createScene(group, 2, true));
        auto* card = layer<GameSence404>();
        app().step(1.05);
        ASSERT_EQ(voicesPlayed().back(), mainVoice(group, 2));
        ASSERT_TRUE(testsupport::recordingAudio().isBackgroundMusicPlaying());
        tapNode(card->getPlayControl());
        EXPECT_FALSE(GameSence404::isAutoPlay);
        EXPECT_FALSE(testsupport::recordingAudio().isBackgroundMusicPlaying());
        EXPECT_EQ(card->getPlayControl()->getTexture(), card->getPlayTexture());
        testsupport::recordingAudio().clearCalls();
        // Eight seconds are enough for the remaining voices to start and for the one-step card to
        // turn its page if the pause did not hold.
        app().step(8.0);
        EXPECT_TRUE(voicesPlayed().empty());
        EXPECT_EQ(layer<GameSence404>(), card);
        EXPECT_EQ(GameSence404::id, 2);
    }
}

TEST_F(SoundCardTest, PauseDuringTheLastVoiceReplaysItThenTurnsThePage)
{
    // The only voice starts at 1.0 s and ends at 1.5 s, so the tap at 1.05 s interrupts it after
    // the card has become finished.
    setVoiceLengths(3, 16, 0.5);
    show(GameSence404::createScene(3, 16, true));
    auto* card = layer<GameSence404>();
    app().step(1.05);
    EXPECT_TRUE(card->isFinished());
    tapNode(card->getPlayControl());
    // The pause must take back the finished state. If it stayed set, the resume would turn the
    // page without playing the interrupted voice again.
    EXPECT_FALSE(card->isFinished());
    testsupport::recordingAudio().clearCalls();
    tapNode(card->getPlayControl());
    app().step(1.0);
    EXPECT_EQ(voicesPlayed(), std::vector<std::string>{mainVoice(3, 16)});
    app().step(1.0);
    EXPECT_EQ(lastTransitionKind(), "pageTurn");
    // Syllable 16 is the last of its group, so the turn wraps to 1.
    EXPECT_EQ(GameSence404::id, 1);
    settle();
}

TEST_F(SoundCardTest, PauseOnAFreshCardResumesAtStepOne)
{
    setVoiceLengths(2, 4, 0.5);
    show(GameSence404::createScene(2, 4, true));
    auto* card = layer<GameSence404>();
    // Both taps come before the first tick, so no voice has been interrupted. Resuming must not
    // step back here, or the step would fall to 0, which no picture has.
    tapNode(card->getPlayControl());
    tapNode(card->getPlayControl());
    EXPECT_EQ(card->getStep(), 1);
    testsupport::recordingAudio().clearCalls();
    app().step(1.0);
    EXPECT_EQ(voicesPlayed(), std::vector<std::string>{mainVoice(2, 4)});
}

TEST_F(SoundCardTest, APictureTouchStopsAutoPlayAndPlaysOnlyItsVoice)
{
    struct Case {
        int group;
        int step;
        std::string voice;
        float base;
    };
    // The last number is the scale at which the picture rests: 0.9 for the main picture, 0.37 for
    // tones, 0.36 for the word and 0.5 for the description.
    const std::vector<Case> cases = {{1, 1, mainVoice(1, 2), 0.9f},        {1, 2, mainVoice(1, 2), 0.37f},
                                     {1, 4, toneVoice(1, 2, 3), 0.37f},    {1, 6, wordVoice(1, 2), 0.36f},
                                     {1, 7, descriptionVoice(1, 2), 0.5f}, {2, 2, wordVoice(2, 2), 0.36f},
                                     {2, 3, descriptionVoice(2, 2), 0.5f}, {3, 1, mainVoice(3, 2), 0.9f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "group " << c.group << " step " << c.step);
        show(GameSence404::createScene(c.group, 2, true));
        auto* card = layer<GameSence404>();
        const platform::Sprite* picture = card->getSteps()[c.step - 1].picture;
        testsupport::recordingAudio().clearCalls();
        tapNode(picture);
        EXPECT_FALSE(GameSence404::isAutoPlay);
        // A picture touch turns auto-play off without entering the paused state that the play
        // control sets.
        EXPECT_FALSE(card->isPaused());
        // After a touch the step is that of the touched picture itself, not the next one as in
        // auto-play. This lets Play begin with the touched picture again.
        EXPECT_EQ(card->getStep(), c.step);
        EXPECT_EQ(voicesPlayed(), std::vector<std::string>{c.voice});
        EXPECT_EQ(clicks(), 0u);
        // The pulse: 0.05 s up by 1.2, 0.05 s back to the base scale.
        EXPECT_EQ(picture->getNumberOfRunningActions(), 1u);
        // The pulse takes 0.1 s in all, so after 0.2 s the picture must be back at its base scale
        // with no action left.
        app().step(0.2);
        EXPECT_NEAR(picture->getScaleX(), c.base, 1e-3f);
        EXPECT_EQ(picture->getNumberOfRunningActions(), 0u);
        // Auto-play stays off: no further voice.
        testsupport::recordingAudio().clearCalls();
        app().step(3.0);
        EXPECT_TRUE(voicesPlayed().empty());
        // Play continues from the touched picture, its voice first.
        tapNode(card->getPlayControl());
        app().step(1.0);
        // front() on an empty vector is undefined, so the test stops here if nothing played. Only
        // the first voice is compared, as later steps may have followed.
        ASSERT_FALSE(voicesPlayed().empty());
        EXPECT_EQ(voicesPlayed().front(), c.voice);
    }
}

TEST_F(SoundCardTest, EveryVoiceStopsTheOneBeforeIt)
{
    // The first voice starts at 1 s and lasts until 6 s, so both touches come while it still
    // sounds.
    setVoiceLengths(1, 8, 5.0);
    show(GameSence404::createScene(1, 8, true));
    auto* card = layer<GameSence404>();
    app().step(1.05);
    // Two picture touches while the first voice still plays.
    tapNode(card->getTonePicture(3));
    tapNode(card->getWordPicture());
    std::vector<std::string> calls;
    for (const platform::AudioCall& call : testsupport::audioLog()) {
        if (call.kind == "stopBackgroundMusic" || call.kind == "playBackgroundMusic")
            calls.push_back(call.kind);
    }
    // Each start comes after a stop, so two voices never sound together.
    ASSERT_FALSE(calls.empty());
    for (std::size_t n = 0; n < calls.size(); ++n) {
        // The first recorded call has no call before it to compare with. A later start directly
        // after another start would mean that the earlier voice was never stopped.
        if (calls[n] == "playBackgroundMusic" && n > 0) {
            EXPECT_EQ(calls[n - 1], "stopBackgroundMusic") << n;
        }
    }
    EXPECT_EQ(testsupport::recordingAudio().currentMusic(), wordVoice(1, 8));
}

TEST_F(SoundCardTest, NextAndPreviousWrapWithThePageTurnsDirection)
{
    struct Case {
        int group, id;
        bool next;
        int expected;
        const char* kind;
    };
    const Case cases[] = {{1, 24, true, 1, "pageTurn"}, {1, 1, false, 24, "pageTurnBackward"},
                          {2, 23, true, 1, "pageTurn"}, {2, 1, false, 23, "pageTurnBackward"},
                          {3, 16, true, 1, "pageTurn"}, {3, 1, false, 16, "pageTurnBackward"},
                          {1, 5, true, 6, "pageTurn"},  {2, 5, false, 4, "pageTurnBackward"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.group << "/" << c.id << (c.next ? " next" : " prev"));
        // Even syllables open with auto-play on and odd ones with it off, so the cases check that
        // a page turn carries either setting over unchanged.
        const bool autoPlay = c.id % 2 == 0;
        show(GameSence404::createScene(c.group, c.id, autoPlay));
        auto* card = layer<GameSence404>();
        testsupport::recordingAudio().clearCalls();
        tapNode(c.next ? card->getNextControl() : card->getPrevControl());
        EXPECT_EQ(lastTransitionKind(), c.kind);
        EXPECT_EQ(clicks(), 1u);
        // The statics already name the new syllable while the page is still turning, so they are
        // read before the transition settles.
        EXPECT_EQ(GameSence404::id, c.expected);
        EXPECT_EQ(GameSence404::typeId, c.group);
        EXPECT_EQ(GameSence404::isAutoPlay, autoPlay);
        settle();
        EXPECT_NE(layer<GameSence404>(), card);
    }
}

TEST_F(SoundCardTest, LeavingWhileAutoPlayingStartsNoVoiceAfterwards)
{
    // The voice is over at 1.3 s, so the old card would start its second step at the 2 s tick if
    // leaving did not stop its auto-play.
    setVoiceLengths(1, 9, 0.3);
    show(GameSence404::createScene(1, 9, true));
    app().step(1.05);
    ASSERT_EQ(voicesPlayed().size(), 1u);
    app().back();
    EXPECT_EQ(lastTransitionKind(), "fade");
    // Cleared after the back call, so the first voice is not counted against the time that
    // follows.
    testsupport::recordingAudio().clearCalls();
    // Through the fade and well after it, the old card starts nothing.
    app().step(4.0);
    EXPECT_TRUE(voicesPlayed().empty());
    ASSERT_NE(layer<GameSence404Table>(), nullptr);
    EXPECT_EQ(GameSence404Table::typeId, 1);
}

TEST_F(SoundCardTest, LayoutTitleAndButtonsAtBothWindowShapes)
{
    for (const platform::Size window : {platform::Size(480, 800), platform::Size(600, 900)}) {
        // The old harness has to go first: assigning the new one directly would build it while the
        // old one still exists. The title text is set again afterwards for the new app.
        harness.reset();
        harness = std::make_unique<testsupport::Harness>(window);
        platform::ConfigTable* texts = platform::ConfigTable::getInstance();
        texts->setValue(titleKey(2), platform::Value("声母"));
        show(GameSence404::createScene(2, 7, false));
        auto* card = layer<GameSence404>();
        SCOPED_TRACE(window.width);
        const float w = window.width, h = window.height;
        EXPECT_EQ(card->getTitle()->getString(), "声母 7");
        EXPECT_NEAR(card->getMainPicture()->getPositionY(), h * 0.65f, 0.5f);
        // Sizes are measured against a 480 by 800 layout and scaled separately per axis. At 600 by
        // 900 the main picture gets 0.9 * 1.25 = 1.125 across and 0.9 * 1.125 = 1.0125 up.
        EXPECT_NEAR(card->getMainPicture()->getScaleX(), 0.9f * w / 480, 1e-4f);
        EXPECT_NEAR(card->getMainPicture()->getScaleY(), 0.9f * h / 800, 1e-4f);
        EXPECT_NEAR(card->getWordPicture()->getPositionY(), h * 0.455f, 0.5f);
        // Initials have no tones, so the getter gives null for them; callers must check before
        // they use the picture.
        EXPECT_EQ(card->getTonePicture(1), nullptr);
        EXPECT_EQ(card->getPlayControl()->getTexture(), card->getPlayTexture());
        EXPECT_NEAR(card->getNextControl()->getPositionX(), w * 0.7f, 0.5f);
        // Auto-play off: the tick starts nothing.
        testsupport::recordingAudio().clearCalls();
        app().step(2.0);
        EXPECT_TRUE(voicesPlayed().empty());
    }
}

// The white title stands on a dark tab of the card's background, readable on
// both backgrounds and at both window shapes.
TEST_F(SoundCardTest, TheTitleReadsOnBothBackgrounds)
{
    for (const platform::Size window : {platform::Size(480, 800), platform::Size(600, 900)}) {
        harness.reset();
        harness = std::make_unique<testsupport::Harness>(window);
        platform::ConfigTable* texts = platform::ConfigTable::getInstance();
        const char* titles[] = {"韵母", "声母", "整体认读"};
        // Groups 1 and 3 cover both backgrounds, since group 2 shares the one of group 1. Syllable
        // 16 exists in both groups.
        for (const int group : {1, 3}) {
            SCOPED_TRACE(testing::Message() << window.width << " group " << group);
            texts->setValue(titleKey(group), platform::Value(titles[group - 1]));
            show(GameSence404::createScene(group, 16, false));
            auto* card = layer<GameSence404>();
            const platform::Image shot = testsupport::screenshotImage(app(), "pinyin-card-title.png");
            ASSERT_FALSE(shot.empty());
            EXPECT_GE(testsupport::labelContrast(shot, card->getTitle()), 4.5);
        }
    }
}

TEST_F(SoundCardTest, WriteAndRecordsButtonsOpenTheirScenesThroughAFade)
{
    for (const int tag : {GameSence404::WRITE, GameSence404::RECORD}) {
        SCOPED_TRACE(tag);
        // The card opens with auto-play on, so the silence checked later and the flag being off on
        // return are effects of leaving the card.
        show(GameSence404::createScene(2, 6, true));
        // The search stays inside the card's layer. A missing node or one of another type gives
        // null, which the next check reports before the tap uses it.
        auto* button = dynamic_cast<platform::ui::Button*>(app().findByTag(tag, layer<GameSence404>()));
        ASSERT_NE(button, nullptr);
        tapNode(button);
        EXPECT_EQ(lastTransitionKind(), "fade");
        testsupport::recordingAudio().clearCalls();
        settle();
        if (tag == GameSence404::WRITE) {
            EXPECT_NE(layer<GameSence404Write>(), nullptr);
            EXPECT_EQ(GameSence404Write::typeId, 2);
            EXPECT_EQ(GameSence404Write::id, 6);
        } else {
            EXPECT_NE(layer<GameSence404Record>(), nullptr);
            EXPECT_EQ(GameSence404Record::typeId, 2);
            // The records scene lists tracings of all groups, so it keeps the syllable only as the
            // place to go back to.
            EXPECT_EQ(GameSence404Record::fromId, 6);
        }
        // The card would have ticked twice in this time, so this checks that it stays silent under
        // the new scene.
        app().step(2.0);
        EXPECT_TRUE(voicesPlayed().empty());
        // Back returns to the same card with auto-play off.
        app().back();
        settle();
        ASSERT_NE(layer<GameSence404>(), nullptr);
        EXPECT_EQ(GameSence404::id, 6);
        EXPECT_FALSE(GameSence404::isAutoPlay);
    }
}

}  // namespace

// The card scenes: paging with wrap-around, auto-play, the stored card, the
// voices and the label rows.

#include <gtest/gtest.h>

#include <algorithm>

#include "cards/Game625GameSence.h"
#include "platform/render/TextureCache.h"
#include "platform/scene/Scene.h"
#include "cards/WordCardSences.h"
#include "gif/InstantGifData.h"
#include "platform/scene/Label.h"
#include "platform/ui/ListView.h"
#include "platform/services/ConfigTable.h"
#include "platform/services/KeyValueStore.h"
#include "shell/GateSence.h"
#include "tests/support/CardsFixture.h"
#include "tests/support/TestServices.h"

// Drives the card scenes with simulated taps and passing time, then judges them by the card shown,
// the last transition, the recorded sounds, the stored keys and the texture cache. A typical test
// opens a scene with a start card and an auto-play flag, acts on it, reads the transition kind,
// and calls settle() before it asks for the new card. The card layer is looked up afresh on each
// question, because a page change replaces the scene. Recorded sounds pile up across steps, so
// tests that count them clear the record first.
class CardScene : public CardsFixture {
protected:
    // The card shown by the card layer of either kind.
    int shownCard() const
    {
        if (auto* card = layer<WordCardSence>())
            return card->getCurrentCardId();
        if (auto* card = layer<Game625GameSence>())
            return card->getCurrentCardId();
        // Card ids start at 1, so 0 can't match an expected card and a missing card layer fails
        // the comparison.
        return 0;
    }
    // Labels of the running card whose text is one of `texts`, left to right.
    std::vector<float> labelXs(const std::vector<std::string>& texts) const
    {
        std::vector<float> xs;
        for (platform::Label* label : harness->findNodes<platform::Label>())
            if (std::find(texts.begin(), texts.end(), label->getString()) != texts.end())
                xs.push_back(label->getPositionX());
        // Sorting makes index k the k-th label from the left, whatever order the node search
        // returns.
        std::sort(xs.begin(), xs.end());
        return xs;
    }
};

TEST_F(CardScene, NextAndPreviousWrapAround)
{
    struct Case {
        const char* what;
        // A pointer to the static createScene lets one loop open different scene classes; the
        // arguments are the start card and the auto-play flag.
        platform::Scene* (*open)(int, bool);
        int start;
        float column;  // x % of the button column
        float nextY, prevY;
        int afterNext, afterPrev;
    };
    // Module 625 has its buttons in other places than the word cards, so each case carries its own
    // tap points.
    const Case cases[] = {
        {"623 (N = 9) at 9", &Game623GameSence::createScene, 9, 83.f, 75.9f, 81.2f, 1, 8},
        {"623 (N = 9) at 1", &Game623GameSence::createScene, 1, 83.f, 75.9f, 81.2f, 2, 9},
        {"617 (N = 76) at 76", &Game617GameSence::createScene, 76, 83.f, 75.9f, 81.2f, 1, 75},
        {"617 (N = 76) at 1", &Game617GameSence::createScene, 1, 83.f, 75.9f, 81.2f, 2, 76},
        {"625 (N = 98) at 98", &Game625GameSence::createScene, 98, 10.f, 61.f, 68.f, 1, 97},
        {"625 (N = 98) at 1", &Game625GameSence::createScene, 1, 10.f, 61.f, 68.f, 2, 98},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        show(c.open(c.start, false));
        app().tap(c.column, c.nextY);
        EXPECT_EQ(lastTransitionKind(), "slideInR");
        settle();
        EXPECT_EQ(shownCard(), c.afterNext);
        // Opened again from the start card, since the first tap has already moved on. From card 9
        // of 9, previous must give 8; measured from card 1, where next led, it would give 9.
        show(c.open(c.start, false));
        app().tap(c.column, c.prevY);
        EXPECT_EQ(lastTransitionKind(), "slideInL");
        settle();
        EXPECT_EQ(shownCard(), c.afterPrev);
    }
}

TEST_F(CardScene, AutoPlayAdvancesOnTheThirdTickAndStopsOnAManualAction)
{
    show(Game623GameSence::createScene(9, true));
    // The ticks come one second apart, so 2.9 s holds two of them and the further 0.2 s crosses
    // the third at 3.0 s.
    app().step(2.9);
    EXPECT_EQ(shownCard(), 9) << "two ticks: still the same card";
    app().step(0.2);
    EXPECT_EQ(lastTransitionKind(), "fade");
    settle();
    EXPECT_EQ(shownCard(), 1) << "card 9 is followed by card 1";
    // The flag is read through the class and must still be on after the change, or auto-play would
    // end after a single card.
    EXPECT_TRUE(Game623GameSence::isAutoPlay);

    app().tap(83.f, 75.9f);  // next: a manual change turns auto-play off
    settle();
    EXPECT_EQ(shownCard(), 2);
    EXPECT_FALSE(Game623GameSence::isAutoPlay);
    // Four seconds would hold a third tick if the count were still running.
    app().step(4.0);
    EXPECT_EQ(shownCard(), 2);
}

TEST_F(CardScene, PlayPauseRestartsTheCountAndSwitchingOffStopsTheVoice)
{
    show(Game617GameSence::createScene(1, false));
    // Time spent on the card before the press must not count. If it did, the third tick would come
    // 1.5 s after the press, and the check at 1.9 s would already find card 2.
    app().step(1.5);
    app().tap(83.f, 70.6f);  // play: voice now, the change on the third tick after the press
    EXPECT_TRUE(Game617GameSence::isAutoPlay);
    EXPECT_EQ(testsupport::recordingAudio().currentMusic(), "game617_objcn_1.mp3");
    app().step(1.9);
    EXPECT_EQ(shownCard(), 1);
    // 1.9 + 1.1 = 3.0 s after the press, which is just the third tick.
    app().step(1.1);
    settle();
    EXPECT_EQ(shownCard(), 2);

    testsupport::recordingAudio().clearCalls();
    app().tap(83.f, 70.6f);  // pause
    EXPECT_FALSE(Game617GameSence::isAutoPlay);
    EXPECT_FALSE(testsupport::recordingAudio().isBackgroundMusicPlaying());
    app().step(4.0);
    EXPECT_EQ(shownCard(), 2);
}

TEST_F(CardScene, TheStoredCardIsWrittenOnlyByBack)
{
    auto& store = testsupport::store();
    show(Game617GameSence::createScene(2, false));
    app().tap(83.f, 65.3f);  // tracing
    settle();
    EXPECT_FALSE(store.hasKey("itemId_game617"));
    // The tap on tracing has left the card screen, so the card is opened again before the records
    // button is tried.
    show(Game617GameSence::createScene(2, false));
    app().tap(83.f, 60.f);  // records
    settle();
    EXPECT_FALSE(store.hasKey("itemId_game617"));

    show(Game617GameSence::createScene(2, false));
    app().tap(83.f, 86.5f);  // back button
    EXPECT_EQ(lastTransitionKind(), "flipX");
    // The default 0 differs from the expected 2, so a key that was not written fails here.
    EXPECT_EQ(store.getIntegerForKey("itemId_game617", 0), 2);
    settle();
    EXPECT_NE(layer<GateSence>(), nullptr);

    show(Game625GameSence::createScene(37, false));
    // This goes back without touching the button, and the card must be stored on this way out too.
    app().back();
    EXPECT_EQ(store.getIntegerForKey("itemId_game625", 0), 37);
}

TEST_F(CardScene, AStoredCardOutsideTheModuleOpensCardOne)
{
    // Zero, the first number above the module's 76 cards, and a negative one.
    for (int stored : {0, 77, -3}) {
        testsupport::store().setIntegerForKey("itemId_game617", stored);
        // Opened through the gate, which takes the card from the store; createScene would be
        // handed the number directly.
        show(GateSence::moduleScene(1));
        EXPECT_EQ(shownCard(), 1) << stored;
        EXPECT_EQ(testsupport::recordingAudio().currentMusic(), "game617_objcn_1.mp3");
    }
    show(Game625GameSence::createScene(99, false));
    EXPECT_EQ(shownCard(), 1);
}

TEST_F(CardScene, VoicesOfTheButtonsAndThePicture)
{
    struct Case {
        platform::Scene* (*open)(int, bool);
        float x, y;
        const char* voice;
    };
    // The same tap on the picture plays the "objcall" file in module 617 but the Chinese word in
    // 620, in line with the picture voice set in the module's profile.
    const Case cases[] = {
        {&Game617GameSence::createScene, 88.f, 46.f, "game617_objcn_1.mp3"},
        {&Game617GameSence::createScene, 88.f, 26.f, "game617_objen_1.mp3"},
        {&Game617GameSence::createScene, 35.f, 73.f, "game617_objcall_1.mp3"},
        {&Game620GameSence::createScene, 35.f, 73.f, "game620_objcn_1.mp3"},
        {&Game620GameSence::createScene, 90.f, 26.f, "game620_objen_1.mp3"},
        {&Game625GameSence::createScene, 52.f, 70.f, "game625_1.mp3"},
    };
    for (const Case& c : cases) {
        show(c.open(1, false));
        // Drops what was recorded while the card opened, so that the click count covers the tap
        // alone.
        testsupport::recordingAudio().clearCalls();
        app().tap(c.x, c.y);
        EXPECT_EQ(testsupport::recordingAudio().currentMusic(), c.voice);
        EXPECT_EQ(played("playEffect", "ef_btn.mp3"), 0u) << "voices play without the click";
    }
}

TEST_F(CardScene, TheCharacterCardPlaysEachKindOfObjectVoice)
{
    show(Game625GameSence::createScene(4, false));
    Game625GameSence* card = layer<Game625GameSence>();
    ASSERT_NE(card, nullptr);
    const std::pair<int, const char*> kinds[] = {
        {1, "game625_objcall_7.mp3"}, {2, "game625_objen_7.mp3"}, {3, "game625_7.mp3"}};
    for (const auto& [kind, voice] : kinds) {
        // Object 7 on card 4 shows that the file follows the argument and not the card on screen.
        card->playObjVoice(7, kind);
        EXPECT_EQ(testsupport::recordingAudio().currentMusic(), voice) << kind;
    }
}

TEST_F(CardScene, LeavingTheScreenDropsThePicturesItLoadedForItself)
{
    platform::TextureCache* cache = platform::TextureCache::getInstance();
    // Shared, as the loading screen's preload is.
    ASSERT_NE(cache->addImage("game617_listbg.png"), nullptr);
    // The mark has to be set before the scene opens and closes: it is what separates this picture
    // from those the scene loaded for itself and drops on leaving.
    cache->keepShared("game617_listbg.png");
    show(Game617GameSence::createScene(1, false));
    EXPECT_NE(cache->getTextureForKey("game617_obj_1.png"), nullptr);
    EXPECT_NE(cache->getTextureForKey("game617_objs_2.png"), nullptr) << "the strip's small picture";
    EXPECT_EQ(cache->getTextureForKey("game617_obj_2.png"), nullptr) << "no full-size picture for the strip";
    // An empty scene takes the card's place, and the two frames give the old one time to go before
    // the cache is read.
    show(platform::Scene::create());
    app().frames(2);
    EXPECT_EQ(cache->getTextureForKey("game617_obj_1.png"), nullptr);
    EXPECT_EQ(cache->getTextureForKey("game617_objs_2.png"), nullptr);
    EXPECT_NE(cache->getTextureForKey("game617_listbg.png"), nullptr);
}

TEST_F(CardScene, LabelRowsFollowThePieceCount)
{
    show(Game617GameSence::createScene(2, false));  // xi-hong-shi, 西红柿
    // The fixed places for three pieces, as shares of the 480 point window: 129.6, 225.6 and
    // 321.6.
    const std::vector<float> expected{480.f * 0.27f, 480.f * 0.47f, 480.f * 0.67f};
    const std::vector<float> syllables = labelXs({"xi", "hong", "shi"});
    ASSERT_EQ(syllables.size(), 3u);
    for (int k = 0; k < 3; ++k)
        EXPECT_NEAR(syllables[k], expected[k], 0.01f);
    EXPECT_EQ(labelXs({"西", "红", "柿"}).size(), 3u);

    // Five characters go past the fixed rows of one to three. The text must be replaced before the
    // scene is created, because the labels are made from it.
    platform::ConfigTable::getInstance()->setValue("game617_objcn_3", platform::Value("一二三四五"));
    show(Game617GameSence::createScene(3, false));
    const std::vector<float> five = labelXs({"一", "二", "三", "四", "五"});
    ASSERT_EQ(five.size(), 5u);
    EXPECT_GT(five.front(), 0.f) << "not stacked at the left edge";
    for (int k = 1; k < 5; ++k)
        EXPECT_NEAR(five[k] - five[k - 1], five[1] - five[0], 0.01f);
}

TEST_F(CardScene, TheCharacterCardShowsItsAnimationOrItsLabel)
{
    // Gives card 3 a character that has an animation file, before the scene chooses between
    // animation and label.
    platform::ConfigTable::getInstance()->setValue("game625_cn_3", platform::Value("苹"));
    show(Game625GameSence::createScene(3, false));
    EXPECT_NE(layer<Game625GameSence>()->getAnimation(), nullptr);
    EXPECT_EQ(layer<Game625GameSence>()->getFallbackLabel(), nullptr);

    show(Game625GameSence::createScene(1, false));  // 人 has no animation file
    Game625GameSence* card = layer<Game625GameSence>();
    ASSERT_NE(card->getFallbackLabel(), nullptr);
    testsupport::recordingAudio().clearCalls();
    app().tap(52.f, 40.5f);  // a touch on the label replays the voice
    EXPECT_EQ(played("playBackgroundMusic", "game625_1.mp3"), 1u);
    // A tap away from the label must leave the count at 1; the record is not cleared in between.
    app().tap(90.f, 90.f);
    EXPECT_EQ(played("playBackgroundMusic", "game625_1.mp3"), 1u);
}

TEST_F(CardScene, AStripPickOpensThatCardWithAutoPlayOff)
{
    // Starts with auto-play on, so that the last check shows the pick itself switched it off.
    show(Game623GameSence::createScene(1, true));
    std::vector<platform::ui::ListView*> strips = app().findNodes<platform::ui::ListView>();
    ASSERT_EQ(strips.size(), 1u);
    EXPECT_EQ(strips[0]->getItems().size(), 9u);
    // Items count from 0, so item 1 is card 2.
    platform::ui::Widget* second = strips[0]->getItem(1);
    // touchDown takes window points while tap takes percentages, so the middle of the item is
    // converted from its own coordinates first.
    const platform::Vec2 p = second->convertToWorldSpace(
        platform::Vec2(second->getContentSize().width / 2.f, second->getContentSize().height / 2.f));
    app().touchDown(0, p.x, p.y);
    app().frames(1);
    app().touchUp(0, p.x, p.y);
    app().frames(1);
    EXPECT_EQ(lastTransitionKind(), "fade");
    EXPECT_FLOAT_EQ(app().lastTransition().duration, 0.5f);
    settle();
    EXPECT_EQ(shownCard(), 2);
    EXPECT_FALSE(Game623GameSence::isAutoPlay);
}

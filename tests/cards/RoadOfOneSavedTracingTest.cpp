// A child's session through module 617: chooser entry 1, the card, its
// tracing scene, a stroke, save, the next character, save, the records.

#include <gtest/gtest.h>

#include <filesystem>

#include "cards/RecordsSence.h"
#include "cards/TracingSence.h"
#include "cards/WordCardSences.h"
#include "platform/render/RenderTexture.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/services/KeyValueStore.h"
#include "shell/DateUtils.h"
#include "shell/GateSence.h"
#include "tests/support/CardsFixture.h"
#include "tests/support/TestServices.h"

using platform::Vec2;

// Plays one session by touch alone, so each screen after the chooser is reached from the one
// before it and not made directly. The static fields itemNo and currentWriteFontIndex show which
// word and which character the session has reached, and the layer is looked up again after each
// change of screen. The path of the first picture is kept to the end, where the records scene has
// to list that same file.
class RoadOfOneSavedTracing : public CardsFixture {};

TEST_F(RoadOfOneSavedTracing, FromTheChooserToTheRecordsScene)
{
    platform::KeyValueStore::getInstance()->setIntegerForKey("itemId_game617", 1);
    show(GateSence::createScene(1, true));
    app().tap(50.f, 45.f);
    settle();
    WordCardSence* card = layer<WordCardSence>();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->getCurrentCardId(), 1);
    EXPECT_EQ(testsupport::store().getIntegerForKey("savedItemNo", 0), 1);

    app().tap(83.f, 65.3f);  // the tracing button
    settle();
    TracingSence* tracing = layer<TracingSence>();
    ASSERT_NE(tracing, nullptr);
    EXPECT_EQ(Game617WriteSence::itemNo, 1);
    EXPECT_EQ(Game617WriteSence::currentWriteFontIndex, 1);
    EXPECT_EQ(tracing->getCharacterCount(), 2);
    EXPECT_NE(tracing->getAnimation(), nullptr) << "苹 has a stroke-order animation";

    const Vec2 from(150.f, 200.f);
    const Vec2 to(250.f, 200.f);
    stroke(from, to);
    EXPECT_TRUE(tracing->getSaveButton()->isEnabled());
    app().tap(75.f, 67.f);  // save
    const std::vector<std::string> files = savedFiles();
    ASSERT_EQ(files.size(), 1u);
    const platform::Image png = readPng(files[0]);
    ASSERT_EQ(png.width, 480);
    ASSERT_EQ(png.height, 800);
    // The stroke runs from x 150 to x 250 at y 200, so (200, 200) is its midpoint: ink there shows
    // that the line is filled and not only its end.
    EXPECT_GT(alphaAt(png, Vec2(200.f, 200.f)), 0) << "a dot where the finger went";
    EXPECT_GT(alphaAt(png, to), 0);
    EXPECT_EQ(alphaAt(png, Vec2(200.f, 400.f)), 0) << "transparent ground elsewhere";
    EXPECT_EQ(alphaAt(png, Vec2(240.f, 248.f)), 0) << "the pad is not part of the file";
    EXPECT_EQ(played("playEffect", "ef_success.mp3"), 1u);
    EXPECT_FALSE(tracing->getSaveButton()->isEnabled());
    EXPECT_EQ(rows("t_font_game617").size(), 1u) << "the row comes with the file, before the picture hops";

    // Taken before time is stepped, because the title checked below has to carry the time of the
    // press and not of a moment 1.6 seconds later.
    const double pressSeconds = DateUtils::getMillSecond();
    app().step(1.6);
    const std::vector<SqliteRow> afterFirst = rows("t_font_game617");
    ASSERT_EQ(afterFirst.size(), 1u);
    EXPECT_EQ(afterFirst[0].at("item_no"), "1");
    EXPECT_EQ(afterFirst[0].at("font_index"), "1");
    EXPECT_EQ(afterFirst[0].at("file_path"), files[0]);
    EXPECT_EQ(afterFirst[0].at("font_title"), "写字记录->" + DateUtils::getTimeStringByMills(pressSeconds));
    settle();
    // Looked up again because the move to the second character has replaced the scene; the pointer
    // from before settle() must not be used any more.
    tracing = layer<TracingSence>();
    ASSERT_NE(tracing, nullptr);
    EXPECT_EQ(Game617WriteSence::currentWriteFontIndex, 2);
    ASSERT_NE(tracing->getCharacterLabel(), nullptr) << "果 has no animation: the label stands in";

    stroke(Vec2(120.f, 300.f), Vec2(120.f, 380.f));
    app().tap(75.f, 67.f);
    app().step(1.6);
    settle();
    RecordsSence* records = layer<RecordsSence>();
    ASSERT_NE(records, nullptr);
    ASSERT_EQ(records->getRows().size(), 2u);
    EXPECT_EQ(records->getRows()[0].at("font_index"), "2") << "newest first";
    // Newest first puts the second character's row at index 0, so the first save is found at index
    // 1.
    EXPECT_EQ(records->getRows()[1].at("file_path"), files[0]);
    EXPECT_EQ(Game617RecordSence::itemNo, 1);
}

// The tracing scenes: drawing on the pad, clear and save, moving on after a
// save, and the guards that keep one save to one file, one row and one change
// of screen.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "cards/RecordsSence.h"
#include "cards/TracingSence.h"
#include "cards/WordCardSences.h"
#include "platform/director/Director.h"
#include "platform/input/EventDispatcher.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/TextureCache.h"
#include "platform/scene/Label.h"
#include "platform/ui/Button.h"
#include "store/PendingSave.h"
#include "store/StartupCleanup.h"
#include "tracing/SavedTracing.h"
#include "tests/support/CardsFixture.h"
#include "tests/support/TestServices.h"

using platform::Vec2;

// Drives the tracing scenes by touch and checks what a save leaves in three places: the ink on the
// pad, the picture files and the rows of the module's table. The helpers look up the running
// tracing layer on each call, so they follow a change of screen, but those that read it need a
// tracing scene to be running. A save is played out in two steps, 1.6 seconds for the picture's
// move and then settle() for the change of screen. Several tests stop between the press and these
// steps to look at a save that is still moving on.
class TracingScene : public CardsFixture {
protected:
    TracingSence* tracing() const { return layer<TracingSence>(); }
    // Non-transparent pixels of the drawing surface.
    int inkedPixels() const
    {
        const platform::Image image = tracing()->getDrawingSurface()->newImage();
        int count = 0;
        // A pixel is four bytes with alpha last, so the walk starts at byte 3 and goes on in
        // fours: pixel 0 has its alpha at byte 3, pixel 1 at byte 7. A faint pixel counts as much
        // as a full one.
        for (std::size_t i = 3; i < image.rgba.size(); i += 4)
            count += image.rgba[i] > 0;
        return count;
    }
    void drawSomething() { stroke(Vec2(150.f, 200.f), Vec2(250.f, 200.f)); }
    void pressSave() { app().tap(75.f, 67.f); }
    void pressBack() { app().tap(75.f, 83.f); }
    // Draws, saves and waits until the next screen stands.
    void traceAndSave()
    {
        drawSomething();
        pressSave();
        // The picture's hop and shrink fall into these 1.6 seconds; settle() alone is for the
        // change of screen that follows them.
        app().step(1.6);
        settle();
    }
};

TEST_F(TracingScene, MovesDrawOnlyWhenTheyEndOnThePadAndLastAPoint)
{
    show(Game617WriteSence::createScene(1, 1));
    struct Case {
        const char* what;
        Vec2 from, to;
        bool draws;
    };
    // The first move is (0.5, 0.3), about 0.58 long and so under one point. The other two are the
    // same line in both directions, which shows that the end of a move decides and not its start:
    // y 600 is off the pad, y 300 is on it.
    const Case cases[] = {
        {"shorter than a point", Vec2(200.f, 200.f), Vec2(200.5f, 200.3f), false},
        {"ends off the pad", Vec2(200.f, 200.f), Vec2(200.f, 600.f), false},
        {"starts off the pad, ends on it", Vec2(200.f, 600.f), Vec2(200.f, 300.f), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Empties the pad, so that ink found below can come only from this case's move.
        tracing()->clearImage();
        // Called directly and not through touches, so that exactly one move with exactly these
        // ends is tried.
        tracing()->drawMove(c.from, c.to);
        EXPECT_EQ(inkedPixels() > 0, c.draws);
        EXPECT_EQ(tracing()->getSaveButton()->isEnabled(), c.draws);
        EXPECT_EQ(tracing()->getClearButton()->isEnabled(), c.draws);
    }
}

TEST_F(TracingScene, ClearAndSaveWaitForADrawing)
{
    show(Game617WriteSence::createScene(1, 1));
    EXPECT_FALSE(tracing()->getClearButton()->isEnabled());
    EXPECT_FALSE(tracing()->getSaveButton()->isEnabled());
    pressSave();
    // Longer than the 1.6 seconds after which a save moves on, so a press that had been taken
    // would show by now as a file or another screen.
    app().step(2.0);
    EXPECT_TRUE(savedFiles().empty()) << "a disabled save ignores touches";
    EXPECT_NE(tracing(), nullptr);

    drawSomething();
    EXPECT_GT(inkedPixels(), 0);
    app().tap(75.f, 75.f);  // clear
    EXPECT_EQ(inkedPixels(), 0);
    EXPECT_FALSE(tracing()->getSaveButton()->isEnabled());
}

TEST_F(TracingScene, AThreeCharacterWordLeadsToTheRecordsAfterTheThirdSave)
{
    show(Game617WriteSence::createScene(2, 1));  // 西红柿
    for (int character = 1; character <= 3; ++character) {
        SCOPED_TRACE(character);
        ASSERT_NE(tracing(), nullptr);
        EXPECT_EQ(Game617WriteSence::currentWriteFontIndex, character);
        // Each of these characters takes three bytes in UTF-8, so character 2 starts at byte 3 *
        // (2 - 1) = 3 and is 红.
        EXPECT_EQ(tracing()->getCharacterLabel()->getString(), std::string("西红柿").substr(3 * (character - 1), 3));
        traceAndSave();
    }
    ASSERT_NE(layer<RecordsSence>(), nullptr);
    const std::vector<SqliteRow> written = rows("t_font_game617");
    ASSERT_EQ(written.size(), 3u);
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(written[k].at("item_no"), "2");
        // The rows come newest first: written[0] belongs to character 3 and written[2] to
        // character 1.
        EXPECT_EQ(written[k].at("font_index"), std::to_string(3 - k));
    }
}

TEST_F(TracingScene, AWordWithoutCharactersLeadsToTheRecordsAfterOneSave)
{
    show(Game617WriteSence::createScene(50, 1));  // no text for card 50
    // With a count of 0 there is no character for index 1 to stand for, yet the scene still opens,
    // with an empty label, and its one save is recorded under index 1.
    EXPECT_EQ(tracing()->getCharacterCount(), 0);
    ASSERT_NE(tracing()->getCharacterLabel(), nullptr);
    EXPECT_EQ(tracing()->getCharacterLabel()->getString(), "");
    traceAndSave();
    ASSERT_NE(layer<RecordsSence>(), nullptr);
    const std::vector<SqliteRow> written = rows("t_font_game617");
    ASSERT_EQ(written.size(), 1u);
    EXPECT_EQ(written[0].at("item_no"), "50");
    EXPECT_EQ(written[0].at("font_index"), "1");
}

TEST_F(TracingScene, TheCharacterCardModuleTracesItsOneCharacter)
{
    show(Game625WriteSence::createScene(1, 4));
    ASSERT_NE(tracing()->getCharacterLabel(), nullptr);
    EXPECT_EQ(tracing()->getCharacterLabel()->getString(), "人");
    EXPECT_EQ(tracing()->getCharacterCount(), 1);
    traceAndSave();
    ASSERT_NE(layer<RecordsSence>(), nullptr);
    ASSERT_EQ(rows("t_font_game625").size(), 1u);
    // Each module has its own table, so a save made in module 625 must not turn up in the records
    // of module 617.
    EXPECT_TRUE(rows("t_font_game617").empty());

    app().back();
    settle();
    EXPECT_NE(layer<Game625GameSence>(), nullptr);
    EXPECT_EQ(layer<Game625GameSence>()->getCurrentCardId(), 1);
}

TEST_F(TracingScene, SaveAndBackDoNothingWhileASaveMovesOn)
{
    show(Game617WriteSence::createScene(1, 1));
    drawSomething();
    pressSave();
    ASSERT_TRUE(tracing()->isSaveMovingOn());
    drawSomething();  // drawing stays allowed; save stays disabled until the scene has moved on
    EXPECT_TRUE(tracing()->getClearButton()->isEnabled());
    EXPECT_FALSE(tracing()->getSaveButton()->isEnabled());
    // A second save, the back button and the back key are all tried while the first save is moving
    // on. If one of them took effect, there would be a second file or a change of screen too
    // early.
    pressSave();
    pressBack();
    app().back();
    EXPECT_EQ(savedFiles().size(), 1u);
    EXPECT_EQ(lastTransitionKind(), "none") << "no change of screen before the row";
    app().step(1.6);
    settle();
    const std::vector<SqliteRow> written = rows("t_font_game617");
    ASSERT_EQ(written.size(), 1u);
    EXPECT_EQ(written[0].at("font_index"), "1");
    ASSERT_NE(tracing(), nullptr);
    // One press moves on by one character; a second save taken in between would have led to 3.
    EXPECT_EQ(Game617WriteSence::currentWriteFontIndex, 2) << "no character skipped";
}

TEST_F(TracingScene, ASaveInTheFrameOfBackLeavesNoFileWithoutARow)
{
    show(Game617WriteSence::createScene(1, 1));
    drawSomething();
    // The finger goes down a frame earlier, so that only its release is left for the frame in
    // which back arrives.
    app().touchDownPercent(0, 75.f, 67.f);
    app().frames(1);
    // Back, then the end of the save press, delivered in one frame.
    auto* input = platform::Director::getInstance()->getEventDispatcher();
    input->queueKeyPressed(platform::KeyCode::BACK);
    input->queueKeyReleased(platform::KeyCode::BACK);
    app().touchUpPercent(0, 75.f, 67.f);
    app().frames(1);
    app().step(2.0);
    settle();
    EXPECT_NE(layer<WordCardSence>(), nullptr);
    // Which of the two wins is left open for the save: no file with no row passes, and so does one
    // file with one row. The screen is settled either way, since back has to lead to the card.
    EXPECT_EQ(savedFiles().size(), rows("t_font_game617").size()) << "every file has its row";
}

TEST_F(TracingScene, AnUnwrittenPictureMakesNoRowAndKeepsTheDrawing)
{
    show(Game617WriteSence::createScene(1, 1));
    drawSomething();
    const std::string writable = testsupport::fileUtils().getWritablePath();
    // No file can be created under /proc, whatever user runs the test, so writing the picture
    // fails. The path is swapped only around the press, and the later checks look in the usual
    // folder again.
    testsupport::fileUtils().setWritablePath("/proc/qumfen-nowhere/");
    pressSave();
    testsupport::fileUtils().setWritablePath(writable);
    EXPECT_FALSE(tracing()->isSaveMovingOn());
    EXPECT_GT(inkedPixels(), 0);
    EXPECT_TRUE(tracing()->getSaveButton()->isEnabled());
    EXPECT_EQ(played("playEffect", "ef_success.mp3"), 0u);
    // Time for a save to move on, had one begun: a row or a new screen that came late would be
    // seen here.
    app().step(2.0);
    EXPECT_TRUE(rows("t_font_game617").empty());
    EXPECT_NE(tracing(), nullptr);
}

TEST_F(TracingScene, ADamagedRecordFileIsSetAsideAndTheSaveGoesOn)
{
    show(Game617WriteSence::createScene(2, 1));  // 西红柿
    {
        // The block closes the stream, so the bytes are on disk before the save opens the
        // database. They do not begin with SQLite's header, which is why the file cannot be read
        // as a database.
        std::ofstream damaged(app().writableDir() + "user_record.db3", std::ios::binary);
        damaged << "this is not a database, just some bytes that fill the header page";
    }
    traceAndSave();
    EXPECT_EQ(savedFiles().size(), 1u);
    EXPECT_EQ(rows("t_font_game617").size(), 1u);
    // The damaged file is kept under a numbered name and not deleted, while the row counted above
    // went into a new database.
    EXPECT_TRUE(std::filesystem::exists(app().writableDir() + "user_record.db3.damaged-1"));
    ASSERT_NE(tracing(), nullptr);
    EXPECT_EQ(Game617WriteSence::currentWriteFontIndex, 2) << "moved on to the next character";
}

TEST_F(TracingScene, AnUnwrittenRowKeepsTheDrawingAndTellsTheChild)
{
    // A healthy database whose table cannot take the row.
    {
        SqliteManager store;
        ASSERT_TRUE(store.openOrCreateSqliteDatebase());
        // The database still opens, but the new table has only an id column, so a row with an item
        // number and a file path has nowhere to go.
        store.searchData("drop table if exists t_font_game617; create table t_font_game617(id integer primary key)");
        // table_info gives one row for each column, so a size of 1 shows that both statements ran
        // and the narrow table is in place.
        ASSERT_EQ(store.searchData("pragma table_info(t_font_game617)").size(), 1u);
    }
    show(Game617WriteSence::createScene(2, 1));  // 西红柿
    drawSomething();
    const int inked = inkedPixels();
    ASSERT_GT(inked, 0);
    pressSave();
    EXPECT_TRUE(savedFiles().empty()) << "the file and its note go as soon as the row fails";
    // Kept for comparison: finding the same layer after the wait means that the scene was not
    // replaced.
    TracingSence* scene = tracing();
    app().step(1.6);
    ASSERT_EQ(tracing(), scene);
    EXPECT_FALSE(tracing()->isSaveMovingOn());
    EXPECT_TRUE(savedFiles().empty()) << "no file is left that no screen lists";
    EXPECT_EQ(inkedPixels(), inked) << "the drawing is back on the pad";
    auto* notice = dynamic_cast<platform::Label*>(app().findByName("notSavedNotice"));
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->getString(), "没有保存成功，请再试一次");
    EXPECT_TRUE(tracing()->getSaveButton()->isEnabled());
    // This is 3.7 seconds after the press in all, enough for the notice to have come and gone
    // without the scene moving on.
    app().step(2.1);
    EXPECT_EQ(tracing(), scene) << "the scene stays on its character";
    EXPECT_EQ(app().findByName("notSavedNotice"), nullptr) << "the notice goes after a while";

    // Once the row can be written, the same drawing saves.
    {
        SqliteManager store;
        ASSERT_TRUE(store.openOrCreateSqliteDatebase());
        // The narrow table has to go first, because it holds the name that the proper table needs.
        store.searchData("drop table t_font_game617");
        ASSERT_TRUE(store.createTable_font_game617());
    }
    // Pressed without a new stroke: what gets saved is the ink that the failed save left on the
    // pad.
    pressSave();
    app().step(1.6);
    settle();
    EXPECT_EQ(rows("t_font_game617").size(), 1u);
    EXPECT_EQ(savedFiles().size(), 1u);
}

TEST_F(TracingScene, ASaveNeverOverwritesAnotherTracing)
{
    show(Game617WriteSence::createScene(1, 1));
    // The whole seconds of the harness clock form the middle part of a picture's name, so the
    // files made below take the very names this save would try.
    const double seconds = double(testsupport::Harness::kClockStartMicros / 1000000);
    // Takes the numbers 1 to 100 except 57, which leaves _57 as the one free name in that range
    // for the save to find.
    for (int n = 1; n <= 100; ++n) {
        if (n == 57)
            continue;
        std::ofstream(app().writableDir() + "image_" + std::to_string(std::int64_t(seconds)) + "_" + std::to_string(n) +
                      ".png")
            << "older tracing";
    }
    drawSomething();
    pressSave();
    const std::string expected = app().writableDir() + "image_" + std::to_string(std::int64_t(seconds)) + "_57.png";
    EXPECT_EQ(tracing()->getSavedPath(), expected);
    std::ifstream older(app().writableDir() + "image_" + std::to_string(std::int64_t(seconds)) + "_1.png");
    std::string text;
    std::getline(older, text);
    EXPECT_EQ(text, "older tracing");
}

TEST_F(TracingScene, TheSavedPicturesTextureGoesWithThePicture)
{
    show(Game617WriteSence::createScene(1, 1));
    drawSomething();
    pressSave();
    // Kept in a variable because the path is needed again after the step, when this layer may no
    // longer be the running one.
    const std::string path = tracing()->getSavedPath();
    EXPECT_NE(platform::TextureCache::getInstance()->getTextureForKey(path), nullptr);
    app().step(1.6);
    // Each save has a path of its own, so an entry that stayed would add one more picture to the
    // cache with every tracing.
    EXPECT_EQ(platform::TextureCache::getInstance()->getTextureForKey(path), nullptr);
}

TEST_F(TracingScene, BackReturnsToTheSameCardWithAutoPlayOff)
{
    // Switched on first, so that the false at the end shows a change and not the value it began
    // with.
    Game617GameSence::isAutoPlay = true;
    show(Game617WriteSence::createScene(2, 1));
    app().back();
    EXPECT_EQ(lastTransitionKind(), "fade");
    settle();
    ASSERT_NE(layer<WordCardSence>(), nullptr);
    EXPECT_EQ(layer<WordCardSence>()->getCurrentCardId(), 2);
    EXPECT_FALSE(Game617GameSence::isAutoPlay);
}

// The app ends at some moment of a save, then starts again: from the moment
// the picture is written the tracing is in the list, and nothing of the save
// is left over. The moments inside the save's own call are the files it
// leaves there; the later ones are real ends during the hop and the fade.
TEST_F(TracingScene, AnEndOfTheAppAtAnyMomentOfASaveKeepsTheTracing)
{
    const std::string picture = "image_1709280000_9.png";
    struct Moment {
        const char* what;
        double secondsAfterThePress;  // negative: a moment inside the save's call
        bool picture, row;
        // Whether the records list the tracing after the restart. It depends on the picture and
        // not on the row: in the second case row is false and listed is true, because the note
        // beside the picture holds what the missing row needs.
        bool listed;
    };
    const Moment moments[] = {
        {"its note written", -1, false, false, false},
        {"its picture written", -1, true, false, true},
        {"its row written", -1, true, true, true},
        {"the press's frame", 0, true, true, true},
        {"the hop", 0.5, true, true, true},
        {"the shrink", 1.3, true, true, true},
        {"the fade", 1.8, true, true, true},
        {"the next character", 3.0, true, true, true},
    };
    for (const Moment& m : moments) {
        SCOPED_TRACE(m.what);
        // The fixture is rebuilt by hand for each moment, since the list checked below has to hold
        // this moment's tracing alone.
        TearDown();
        SetUp();
        std::string path;
        // Stepping time cannot stop inside the save's call, so these moments are laid out by hand
        // in the order the save writes them: note, picture, row.
        if (m.secondsAfterThePress < 0) {
            path = app().writableDir() + picture;
            // The extra parentheses keep the commas between the braces from being read as separate
            // macro arguments.
            ASSERT_TRUE((PendingSave{"t_font_game617", 1, 1, "写字记录->2024-3-1 8:0"}.write(path)));
            if (m.picture)
                addTracingFile(picture);
            if (m.row) {
                SqliteManager store;
                ASSERT_TRUE(store.openOrCreateSqliteDatebase());
                ASSERT_TRUE(store.recordSavedTracing("t_font_game617", 1, 1, "写字记录->2024-3-1 8:0", path));
            }
        } else {
            show(Game617WriteSence::createScene(1, 1));
            drawSomething();
            pressSave();
            // Read before time is stepped: after 3.0 seconds the next character's scene is
            // running, and this save's path could not be asked of it.
            path = tracing()->getSavedPath();
            app().step(m.secondsAfterThePress);
        }
        // The end: the scenes go with their actions, whatever they were doing.
        platform::Director::getInstance()->reset();
        // Has to run before the records scene is made, because the scene is checked against the
        // rows that exist once the notes have been dealt with.
        StartupCleanup::run(SavedTracing::isFileName);
        show(Game617RecordSence::createScene(1));
        const std::vector<SqliteRow>& listed = layer<RecordsSence>()->getRows();
        if (!m.listed) {
            EXPECT_TRUE(listed.empty());
            EXPECT_TRUE(savedFiles().empty()) << "the note of a save without a picture goes";
            continue;
        }
        ASSERT_EQ(listed.size(), 1u);
        EXPECT_EQ(listed[0].at("file_path"), path);
        EXPECT_EQ(listed[0].at("item_no"), "1");
        EXPECT_EQ(listed[0].at("font_index"), "1");
        EXPECT_EQ(savedFiles(), std::vector<std::string>{path}) << "the picture, and no note";
    }
}

/*
 * Follows a tracing from the finger strokes to a PNG in the writable folder, a row in the database
 * table and an entry in the records list, and checks playing, deleting and going back from there.
 * The helpers look at the table and the files directly, apart from the scenes, so a test can
 * compare what is shown with what is stored. The list is read when its scene opens, so rows are
 * inserted before the scene is shown. Rows come newest first and are addressed by tags that start
 * at 1.
 */
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "pinyin/GameSence404.h"
#include "pinyin/GameSence404Record.h"
#include "pinyin/GameSence404Write.h"
#include "pinyin/PinyinGroups.h"
#include "platform/director/Director.h"
#include "platform/render/TextureCache.h"
#include "platform/render/RenderTexture.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Layout.h"
#include "platform/ui/ListView.h"
#include "store/SqliteManager.h"
#include "store/StartupCleanup.h"
#include "tracing/SavedTracing.h"
#include "tests/pinyin/PinyinFixture.h"
#include "tests/support/LabelContrast.h"
#include "tests/support/TestServices.h"

namespace {

using PinyinTracingTest = PinyinFixture;

std::vector<SqliteRow> pinyinRows()
{
    SqliteManager store;
    std::vector<SqliteRow> found;
    // The table is created before the query so that a new database gives an empty result. When the
    // database cannot be opened the result is empty as well. The highest id comes first, so
    // element 0 is the latest save.
    if (store.openOrCreateSqliteDatebase()) {
        store.createTable_font_game404();
        found = store.searchData("select * from t_font_game404 order by id desc");
        store.closeDataBase();
    }
    return found;
}

void insertRow(int type, int index, const std::string& path)
{
    SqliteManager store;
    // A failed ASSERT leaves only this helper, not the test that called it; the test then goes on
    // without the row. Such asserts also require the function to return void.
    ASSERT_TRUE(store.openOrCreateSqliteDatebase());
    store.createTable_font_game404();
    store.insertTable_font_game404(type, index, "row", path);
    store.closeDataBase();
}

std::vector<std::string> savedFiles(const std::string& folder)
{
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        // rfind with position 0 tests only for the prefix, so other files in the folder, such as
        // the database, are passed over. The order of a directory listing is not fixed, so exact
        // comparisons suit a single file.
        if (entry.path().filename().string().rfind("image_", 0) == 0)
            found.push_back(entry.path().string());
    }
    return found;
}

// Alpha of the pixel at window point `p` of a window-sized PNG.
int alphaAt(const std::string& path, const platform::Vec2& p)
{
    platform::Image image;
    std::vector<std::uint8_t> bytes;
    // A file that is missing or cannot be decoded gives -1, as does a point outside the picture.
    // That value fails both a check for paint (above 0) and a check for clear ground (equal to 0).
    if (!testsupport::fileUtils().getDataFromFile(path, bytes) || !platform::ImageCodec::get()->decode(bytes, image))
        return -1;
    // Window points count upwards from the bottom while image rows count down from the top. In a
    // picture 800 high, window y 200 is row 800 - 1 - 200 = 599.
    const int x = int(p.x), y = image.height - 1 - int(p.y);
    if (x < 0 || y < 0 || x >= image.width || y >= image.height)
        return -1;
    return image.rgba[(std::size_t(y) * image.width + x) * 4 + 3];
}

// A stroke of touch 0 from `from` to `to` (window points) in `moves` even moves.
void stroke(testsupport::Harness& app, const platform::Vec2& from, const platform::Vec2& to, int moves = 6)
{
    app.touchDown(0, from.x, from.y);
    app.frames(1);
    for (int i = 1; i <= moves; ++i) {
        // The last move has f = 1 and lands on the end point, so the finger lifts where it already
        // is. A frame runs after each event so that the app handles the points one by one.
        const float f = float(i) / float(moves);
        app.touchMove(0, from.x + (to.x - from.x) * f, from.y + (to.y - from.y) * f);
        app.frames(1);
    }
    app.touchUp(0, to.x, to.y);
    app.frames(1);
}

TEST_F(PinyinTracingTest, ASavedTracingBecomesAFileAndARowListedFirstAmongAllGroups)
{
    // These two rows are older and belong to other groups. Their files are never made, so the new
    // tracing is later the only image in the folder.
    insertRow(3, 16, app().writableDir() + "image_1_1.png");
    insertRow(1, 2, app().writableDir() + "image_1_2.png");
    show(GameSence404::createScene(2, 5, false));
    tapNode(app().findByTag(GameSence404::WRITE, layer<GameSence404>()));
    settle();
    auto* tracing = layer<GameSence404Write>();
    ASSERT_NE(tracing, nullptr);
    EXPECT_EQ(tracing->getModel()->getTexture() != nullptr, true);
    // Saving is offered only after something has been drawn; the stroke below is what enables the
    // button.
    EXPECT_FALSE(tracing->getPad().getSaveButton()->isEnabled());

    const platform::Vec2 from = app().percentToWindow(40, 25), to = app().percentToWindow(60, 25);
    stroke(app(), from, to);
    ASSERT_TRUE(tracing->getPad().getSaveButton()->isEnabled());
    testsupport::recordingAudio().clearCalls();
    tapNode(tracing->getPad().getSaveButton());
    EXPECT_EQ(testsupport::recordingAudio().count("playEffect", "ef_right.mp3"), 1u);
    EXPECT_EQ(clicks(), 1u);
    // The saved picture hops before the scene moves on to the records, so the fade is expected
    // only after this wait.
    app().step(1.6);
    EXPECT_EQ(lastTransitionKind(), "fade");
    settle();

    const std::vector<SqliteRow> rows = pinyinRows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].at("font_type"), "2");
    EXPECT_EQ(rows[0].at("font_index"), "5");
    // 2024-03-01 08:00 UTC plus the seconds run, in local time.
    EXPECT_EQ(rows[0].at("font_title").rfind("我的描红-> 2024-3-1 ", 0), 0u) << rows[0].at("font_title");
    const std::string path = rows[0].at("file_path");
    // parent_path drops the final slash, which the writable folder's name has, so it is added back
    // for the comparison.
    EXPECT_EQ(std::filesystem::path(path).parent_path().string() + "/", app().writableDir());
    EXPECT_EQ(savedFiles(app().writableDir()), std::vector<std::string>{path});
    // The dots lie where the finger went, on a clear ground.
    EXPECT_GT(alphaAt(path, app().percentToWindow(50, 25)), 0);
    EXPECT_EQ(alphaAt(path, app().percentToWindow(50, 60)), 0);

    auto* records = layer<GameSence404Record>();
    ASSERT_NE(records, nullptr);
    EXPECT_EQ(GameSence404Record::typeId, 2);
    EXPECT_EQ(GameSence404Record::fromId, 5);
    ASSERT_EQ(records->getRecords().getRows().size(), 3u);
    // The new tracing leads the list, and the oldest row, from group 3, closes it: the list is not
    // narrowed to the group it was opened from.
    EXPECT_EQ(records->getRecords().getRows()[0].at("file_path"), path);
    EXPECT_EQ(records->getRecords().getRows()[2].at("font_type"), "3");
}

TEST_F(PinyinTracingTest, ASecondSaveOrBackWhileASaveMovesOnChangesNothing)
{
    // The sound card makes the table before the tracing scene opens.
    ASSERT_TRUE(pinyinRows().empty());
    show(GameSence404Write::createScene(1, 3));
    auto* tracing = layer<GameSence404Write>();
    stroke(app(), app().percentToWindow(45, 20), app().percentToWindow(55, 30));
    tapNode(tracing->getPad().getSaveButton());
    // After 0.3 s the picture still hops, so the stroke, the second save and the back call all
    // arrive while the first save is under way.
    app().step(0.3);
    stroke(app(), app().percentToWindow(45, 30), app().percentToWindow(55, 20));
    // Called directly instead of through the button, so the method itself has to refuse a second
    // save whatever state the button is in.
    tracing->saveImage();
    app().back();
    // The tracing scene must still be the one shown: a back call that got through would compete
    // with the change to the records.
    EXPECT_EQ(dynamic_cast<GameSence404Write*>(layer<GameSence404Write>()), tracing);
    app().step(1.5);
    settle();
    EXPECT_NE(layer<GameSence404Record>(), nullptr);
    // One row and one file show that the second save wrote nothing, neither under a new name nor
    // as a second entry.
    EXPECT_EQ(pinyinRows().size(), 1u);
    EXPECT_EQ(savedFiles(app().writableDir()).size(), 1u);
}

TEST_F(PinyinTracingTest, BackReturnsToTheCardWithAutoPlayOff)
{
    for (const bool byKey : {false, true}) {
        SCOPED_TRACE(byKey);
        // Set to true in each round, so that the false checked at the end comes from the way back
        // and not from an earlier round.
        GameSence404::isAutoPlay = true;
        show(GameSence404Write::createScene(3, 12));
        if (byKey)
            app().back();
        else
            tapNode(layer<GameSence404Write>()->getBackControl());
        EXPECT_EQ(lastTransitionKind(), "fadeDown");
        settle();
        ASSERT_NE(layer<GameSence404>(), nullptr);
        EXPECT_EQ(GameSence404::typeId, 3);
        EXPECT_EQ(GameSence404::id, 12);
        EXPECT_FALSE(GameSence404::isAutoPlay);
    }
}

TEST_F(PinyinTracingTest, RowTapsPlayTheMainVoiceAndStrayRowsShowNothing)
{
    struct Case {
        int type, index;
        std::string voice;
    };
    // The first three are the last syllables of their groups. The others lie just outside: 17 is
    // past the 16 whole syllables, groups 4 and 0 do not exist, and syllable 0 is below the first.
    const std::vector<Case> cases = {{1, 24, "game404_ym24_1.mp3"},
                                     {2, 23, "game404_sm23_1.mp3"},
                                     {3, 16, "game404_zt16_1.mp3"},
                                     {3, 17, ""},
                                     {4, 1, ""},
                                     {0, 1, ""},
                                     {1, 0, ""}};
    // Inserted oldest first, so the list shows them in reverse.
    for (auto c = cases.rbegin(); c != cases.rend(); ++c)
        insertRow(c->type, c->index, "/nowhere/image_1_1.png");
    show(GameSence404Record::createScene(1, 4));
    auto* records = layer<GameSence404Record>();
    for (std::size_t n = 0; n < cases.size(); ++n) {
        const Case& c = cases[n];
        SCOPED_TRACE(testing::Message() << c.type << "/" << c.index);
        // The row inserted last is listed first, so case n stands in the row with tag n + 1.
        const int tag = int(n) + 1;
        platform::ui::Layout* row = records->getRecords().getRowContainer(tag);
        ASSERT_NE(row, nullptr);
        // The list counts its items from 0 while the tags start at 1. The row is brought to the
        // middle of the list before its content is refreshed and examined.
        records->getRecords().getList()->jumpToItem(tag - 1, platform::Vec2(0.5f, 0.5f), platform::Vec2(0.5f, 0.5f));
        records->getRecords().refreshRows();
        app().frames(1);
        std::size_t syllablePictures = 0;
        for (platform::Sprite* sprite : app().findNodes<platform::Sprite>(row)) {
            // Rows without an expected voice have no picture to look for. For the others the
            // textures are compared by pointer, which relies on the same file giving the same
            // cached texture.
            if (sprite->getTexture() && c.voice.size() &&
                sprite->getTexture() ==
                    platform::Sprite::create(PinyinGroups::syllablePicture(c.type, c.index))->getTexture())
                ++syllablePictures;
        }
        EXPECT_EQ(syllablePictures, c.voice.empty() ? 0u : 1u);
        testsupport::recordingAudio().clearCalls();
        auto* rowButton = dynamic_cast<platform::ui::Button*>(app().findByTag(tag, row));
        ASSERT_NE(rowButton, nullptr);
        // The handler is called directly with the end of a touch, so the result does not depend on
        // where the row lies in the window.
        records->getRecords().onButtonClicked(rowButton, platform::ui::Widget::TouchEventType::ENDED);
        EXPECT_EQ(voicesPlayed(), c.voice.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.voice});
        // A row answers with its syllable's voice alone, and a stray row stays silent; neither
        // adds a click sound.
        EXPECT_EQ(clicks(), 0u);
    }
}

TEST_F(PinyinTracingTest, DeleteRemovesTheRowThenItsFile)
{
    const std::string kept = app().writableDir() + "image_5_5.png";
    const std::string gone = app().writableDir() + "image_5_6.png";
    for (const std::string& path : {kept, gone}) {
        // Empty files are enough here, since the test only asks whether they exist.
        std::FILE* file = std::fopen(path.c_str(), "wb");
        ASSERT_NE(file, nullptr);
        std::fclose(file);
    }
    insertRow(1, 1, kept);
    insertRow(2, 2, gone);
    show(GameSence404Record::createScene(2, 2));
    auto* records = layer<GameSence404Record>();
    // Row 1 is the newest, the one inserted last, so this deletes the record of the second file.
    ASSERT_TRUE(records->getRecords().deleteRow(1));
    // The deleted row's container is hidden but can still be looked up, so the tags of the other
    // rows do not shift.
    EXPECT_FALSE(records->getRecords().getRowContainer(1)->isVisible());
    EXPECT_FALSE(std::filesystem::exists(gone));
    EXPECT_TRUE(std::filesystem::exists(kept));
    const std::vector<SqliteRow> rows = pinyinRows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].at("file_path"), kept);
    // Back to the card it came from, auto-play off.
    app().back();
    EXPECT_EQ(lastTransitionKind(), "fade");
    settle();
    EXPECT_EQ(GameSence404::typeId, 2);
    EXPECT_EQ(GameSence404::id, 2);
    EXPECT_FALSE(GameSence404::isAutoPlay);
}

TEST_F(PinyinTracingTest, AFailedRowDeleteKeepsTheRowShownAndItsFile)
{
    const std::string path = app().writableDir() + "image_7_7.png";
    std::FILE* file = std::fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    std::fclose(file);
    insertRow(2, 3, path);
    show(GameSence404Record::createScene(2, 3));
    auto* records = layer<GameSence404Record>();
    ASSERT_EQ(records->getRecords().getRows().size(), 1u);
    // The table goes away under the scene, so the row delete fails.
    SqliteManager store;
    ASSERT_TRUE(store.openOrCreateSqliteDatebase());
    // searchData also runs statements that return no rows, and here it drops the table. The scene
    // read its rows earlier, so it still shows the tracing.
    store.searchData("drop table t_font_game404");
    store.closeDataBase();
    EXPECT_FALSE(records->getRecords().deleteRow(1));
    EXPECT_TRUE(records->getRecords().getRowContainer(1)->isVisible());
    // The file may go only after its row has been deleted. In the other order a failed delete
    // would leave a listed tracing without its picture.
    EXPECT_TRUE(std::filesystem::exists(path));
}

// The row's model panel leaves the row's bottom border showing: just above
// the row's bottom edge, under the panel, the row looks as it does in its
// middle, where nothing lies on it.
TEST_F(PinyinTracingTest, ARecordRowKeepsItsBottomBorderUnderTheModelPanel)
{
    for (const platform::Size window : {platform::Size(480, 800), platform::Size(600, 900)}) {
        SCOPED_TRACE(window.width);
        harness.reset();
        harness = std::make_unique<testsupport::Harness>(window);
        insertRow(1, 1, "/nowhere/image_1_1.png");
        show(GameSence404Record::createScene(1, 1));
        app().frames(1);
        auto* records = layer<GameSence404Record>();
        const platform::Image shot = testsupport::screenshotImage(app(), "pinyin-record-row.png");
        ASSERT_FALSE(shot.empty());
        const platform::ui::Layout* row = records->getRecords().getRowContainer(1);
        ASSERT_NE(row, nullptr);
        const auto colourAt = [&](float xShare) {
            // The sample lies 3 units above the row's bottom edge. It is converted to a window
            // point because the screenshot covers the window, not the row.
            const platform::Vec2 p =
                row->convertToWorldSpace(platform::Vec2(row->getContentSize().width * xShare, 3.f));
            // Screenshot rows count from the top, so y is turned over, and each pixel takes 4
            // bytes. Only red, green and blue are compared.
            const std::uint8_t* c = &shot.rgba[(std::size_t(shot.height - 1 - int(p.y)) * shot.width + int(p.x)) * 4];
            return std::array<int, 3>{c[0], c[1], c[2]};
        };
        // Halfway across nothing lies on the row, so that colour is the reference; a quarter
        // across is under the panel. A difference of up to 12 per channel is allowed.
        const std::array<int, 3> border = colourAt(0.5f), underPanel = colourAt(0.25f);
        for (int channel = 0; channel < 3; ++channel)
            EXPECT_NEAR(underPanel[channel], border[channel], 12) << channel;
    }
}

TEST_F(PinyinTracingTest, TracingAndRecordsLayoutAtBothWindowShapes)
{
    for (const platform::Size window : {platform::Size(480, 800), platform::Size(600, 900)}) {
        SCOPED_TRACE(window.width);
        harness.reset();
        harness = std::make_unique<testsupport::Harness>(window);
        const float w = window.width, h = window.height, sx = w / 480, sy = h / 800;
        // Positions are percentages of the window, and fx and fy are factors on top of the
        // window's scale. At 600 by 900 the back control at 77, 76 stands at 462, 684 with scales
        // 0.6 * 1.25 = 0.75 and 0.6 * 1.125 = 0.675.
        const auto expectAt = [&](const platform::Node* node, float x, float y, float fx, float fy) {
            ASSERT_NE(node, nullptr);
            EXPECT_NEAR(node->getPositionX(), w * x / 100, 0.5f);
            EXPECT_NEAR(node->getPositionY(), h * y / 100, 0.5f);
            EXPECT_NEAR(node->getScaleX(), sx * fx, 1e-4f);
            EXPECT_NEAR(node->getScaleY(), sy * fy, 1e-4f);
        };
        show(GameSence404Write::createScene(1, 2));
        auto* tracing = layer<GameSence404Write>();
        expectAt(tracing->getModel(), 30, 68, 1, 1);
        expectAt(tracing->getBackControl(), 77, 76, 0.6f, 0.6f);
        expectAt(tracing->getPad().getClearButton(), 77, 68, 0.6f, 0.6f);
        expectAt(tracing->getPad().getSaveButton(), 77, 60, 0.6f, 0.6f);
        expectAt(tracing->getPad().getDrawingPad(), 50, 25, 0.75f, 0.85f);
        // The surface drawn on is as large as the window although the pad picture is scaled down.
        // That is why a window point can be looked up directly in a saved tracing.
        EXPECT_EQ(tracing->getPad().getDrawingSurface()->getPixelsWide(), int(w));
        EXPECT_EQ(tracing->getPad().getDrawingSurface()->getPixelsHigh(), int(h));

        show(GameSence404Record::createScene(1, 2));
        auto* records = layer<GameSence404Record>();
        expectAt(records->getBackControl(), 10, 5, 1, 1);
        expectAt(records->getRecords().getList(), 52, 49.5f, 1, 1);
    }
}

// The app ends while the saved picture still hops; at the next start the
// syllable's tracing is in its list.
TEST_F(PinyinTracingTest, AnEndOfTheAppDuringTheHopKeepsTheTracing)
{
    show(GameSence404Write::createScene(2, 5));
    auto* tracing = layer<GameSence404Write>();
    stroke(app(), app().percentToWindow(45, 20), app().percentToWindow(55, 30));
    tapNode(tracing->getPad().getSaveButton());
    // The path is known as soon as the save button has been tapped. It is kept in a local string
    // because the reset below ends the scene.
    const std::string path = tracing->getPad().getSavedPath();
    // Half a second falls into the hop, before the change to the records, so the tracing must be
    // kept without the scene ever getting that far.
    app().step(0.5);
    platform::Director::getInstance()->reset();
    // Runs the cleanup of an app start, with the test for tracing file names handed in. The new
    // tracing matches that test and must still survive, as a file and as a row.
    StartupCleanup::run(SavedTracing::isFileName);
    show(GameSence404Record::createScene(2, 5));
    const std::vector<SqliteRow>& listed = layer<GameSence404Record>()->getRecords().getRows();
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed[0].at("file_path"), path);
    EXPECT_EQ(listed[0].at("font_type"), "2");
    EXPECT_EQ(listed[0].at("font_index"), "5");
    EXPECT_EQ(savedFiles(app().writableDir()), std::vector<std::string>{path});
}

}  // namespace

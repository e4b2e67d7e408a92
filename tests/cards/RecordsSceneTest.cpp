// The records scenes: rows newest first with their drawings, deletion of a
// row and then its file, and back.

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "cards/RecordsSence.h"
#include "cards/WordCardSences.h"
#include "platform/render/TextureCache.h"
#include "platform/scene/Label.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Layout.h"
#include "platform/ui/ListView.h"
#include "tests/support/CardsFixture.h"
#include "tests/support/LabelContrast.h"
#include "tests/support/TestServices.h"

// Follows saved tracings from the database and the disk to the list on screen and back again
// through deletion. The helpers write a tracing file and its row and close the database, and only
// then does a test open the records scene, which shows the rows it finds at that time. Rows on
// screen are addressed by a tag that starts at 1 for the newest, while getRows() counts from 0.
// Tests that cover two window sizes replace the whole harness, so they set the search path and add
// their tracings again for each size.
class RecordsScene : public CardsFixture {
protected:
    // A saved tracing file in the writable folder and its row in `table`.
    std::string addTracing(bool (SqliteManager::*insert)(int, int, std::string, std::string), int item, int index,
                           const std::string& name)
    {
        const std::string path = addTracingFile(name);
        SqliteManager store;
        EXPECT_TRUE(store.openOrCreateSqliteDatebase());
        // Both tables are created before the insert, because `insert` may point at the method of
        // either card kind.
        store.createTable_font_game617();
        store.createTable_font_game625();
        (store.*insert)(item, index, "title " + name, path);
        // Closed before the scene opens, so the test holds no connection while the scene reads or
        // deletes rows.
        store.closeDataBase();
        return path;
    }
    RecordsSence* records() const { return layer<RecordsSence>(); }
    // Taps the delete button of row `tag`.
    void tapDelete(int tag)
    {
        platform::ui::Layout* row = records()->getRowContainer(tag);
        // A failed ASSERT leaves only this helper and not the calling test. It needs a function
        // that returns void, which is why addTracing uses EXPECT instead.
        ASSERT_NE(row, nullptr);
        const platform::Size size = row->getContentSize();
        // Node coordinates start at the lower left, so 95% across and 94% up is the upper right
        // corner, where the delete button sits.
        const platform::Vec2 p = row->convertToWorldSpace(platform::Vec2(size.width * 0.95f, size.height * 0.94f));
        app().touchDown(0, p.x, p.y);
        app().frames(1);
        app().touchUp(0, p.x, p.y);
        app().frames(1);
    }
};

TEST_F(RecordsScene, RowsOfEveryCardNewestFirstWithTheirDrawings)
{
    const std::string a = addTracing(&SqliteManager::insertTable_font_game617, 1, 2, "image_100_1.png");
    const std::string b = addTracing(&SqliteManager::insertTable_font_game617, 2, 3, "image_100_2.png");
    // Only the file goes; the row stays in the database, so the list still has two rows but the
    // older one has nothing to draw.
    std::filesystem::remove(a);
    // The argument does not filter the list, as the row of card 2 appears too. It is the card that
    // the way back opens.
    show(Game617RecordSence::createScene(1));
    ASSERT_EQ(records()->getRows().size(), 2u);
    EXPECT_EQ(records()->getRows()[0].at("file_path"), b);
    std::vector<std::string> texts;
    for (platform::Label* label : app().findNodes<platform::Label>())
        texts.push_back(label->getString());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "柿"), texts.end()) << "character 3 of card 2";
    EXPECT_NE(std::find(texts.begin(), texts.end(), "果"), texts.end()) << "character 2 of card 1";
    EXPECT_NE(std::find(texts.begin(), texts.end(), "title image_100_2.png"), texts.end());

    // Only the row whose file exists shows a drawing, at a third of the window's size.
    int drawings = 0;
    // A row holds other sprites as well, and the drawing is told apart by its anchor point.
    for (platform::Sprite* sprite : app().findNodes<platform::Sprite>(records()->getRowContainer(1))) {
        if (sprite->getAnchorPoint() != platform::Vec2(0.5f, 0.31f))
            continue;
        ++drawings;
        const platform::Rect box = sprite->getBoundingBox();
        // The box is measured before the list's own scale, so that scale is applied to get window
        // points: about 480 / 3 = 160.
        EXPECT_NEAR(box.size.width * records()->getList()->getScaleX(), 480.f * 0.333f, 1.f);
        EXPECT_LT(sprite->getTexture()->getPixelsWide(), 480) << "no window-sized texture per row";
    }
    EXPECT_EQ(drawings, 1);
    EXPECT_TRUE(app().findNodes<platform::Sprite>(records()->getRowContainer(2)).size() <
                app().findNodes<platform::Sprite>(records()->getRowContainer(1)).size());
}

TEST_F(RecordsScene, DeletingARowRemovesItsRowThenItsFile)
{
    const std::string first = addTracing(&SqliteManager::insertTable_font_game617, 1, 1, "image_100_1.png");
    const std::string middle = addTracing(&SqliteManager::insertTable_font_game617, 1, 2, "image_100_2.png");
    addTracing(&SqliteManager::insertTable_font_game617, 2, 1, "image_100_3.png");
    show(Game617RecordSence::createScene(1));
    // Rows are newest first, so the third tracing is row 1, `middle` is row 2 and `first` is row
    // 3. This is the place of row 3 before the deletion.
    const float middleY = records()->getRowContainer(3)->getPositionY();
    tapDelete(2);
    EXPECT_EQ(played("playEffect", "ef_btn.mp3"), 1u);
    EXPECT_FALSE(std::filesystem::exists(middle));
    EXPECT_TRUE(std::filesystem::exists(first));
    // The row is hidden and not taken out of the list, so the other rows keep their tags as well
    // as their places.
    EXPECT_FALSE(records()->getRowContainer(2)->isVisible());
    EXPECT_FLOAT_EQ(records()->getRowContainer(3)->getPositionY(), middleY) << "the others keep their places";
    const std::vector<SqliteRow> left = rows("t_font_game617");
    ASSERT_EQ(left.size(), 2u);
    // Both remaining rows are compared, so the check does not depend on the order in which rows()
    // returns them.
    EXPECT_NE(left[0].at("file_path"), middle);
    EXPECT_NE(left[1].at("file_path"), middle);

    // The same spot is tapped again; a second click sound or a missing row would mean that the
    // hidden button still reacts.
    tapDelete(2);
    EXPECT_EQ(played("playEffect", "ef_btn.mp3"), 1u) << "a hidden row takes no further touches";
    EXPECT_EQ(rows("t_font_game617").size(), 2u);
}

TEST_F(RecordsScene, AFailedRowDeleteKeepsTheFileAndTheRow)
{
    const std::string path = addTracing(&SqliteManager::insertTable_font_game617, 1, 1, "image_100_1.png");
    show(Game617RecordSence::createScene(1));
    // The scene already has its rows, so only the deletion meets the broken database. The file
    // must go first, because a folder can't be created under a name that is taken.
    std::filesystem::remove(app().writableDir() + "user_record.db3");
    std::filesystem::create_directory(app().writableDir() + "user_record.db3");  // the database cannot open
    tapDelete(1);
    // The row is deleted before the file, so a failure at the row leaves the tracing whole: row,
    // file and entry on screen.
    EXPECT_TRUE(std::filesystem::exists(path));
    EXPECT_TRUE(records()->getRowContainer(1)->isVisible());
}

TEST_F(RecordsScene, OnlySavedTracingsOfTheWritableFolderAreRemoved)
{
    // Each file breaks one condition: this one has the name of a tracing but lies outside the
    // writable folder, the other lies inside it under a different name.
    const std::string outside = fixtureDir + "image_100_9.png";
    std::ofstream(outside) << "not ours";
    const std::string oddName = app().writableDir() + "notes.png";
    std::ofstream(oddName) << "not a tracing";
    SqliteManager store;
    ASSERT_TRUE(store.openOrCreateSqliteDatebase());
    store.createTable_font_game617();
    // Inserted directly, because addTracing would put the files where tracings belong.
    store.insertTable_font_game617(1, 1, "a", outside);
    store.insertTable_font_game617(1, 1, "b", oddName);
    store.closeDataBase();
    show(Game617RecordSence::createScene(1));
    tapDelete(1);
    tapDelete(2);
    // The rows go in both cases; only the removal of the file depends on its folder and name.
    EXPECT_TRUE(rows("t_font_game617").empty());
    EXPECT_TRUE(std::filesystem::exists(outside));
    EXPECT_TRUE(std::filesystem::exists(oddName));
    std::filesystem::remove(outside);
}

TEST_F(RecordsScene, RowTexturesAreDroppedWithTheScreen)
{
    const std::string path = addTracing(&SqliteManager::insertTable_font_game617, 1, 1, "image_100_1.png");
    show(Game617RecordSence::createScene(1));
    // The small picture is cached under the file's path with a suffix, so its key differs from
    // that of the full picture.
    EXPECT_NE(platform::TextureCache::getInstance()->getTextureForKey(path + "#thumbnail"), nullptr);
    app().back();
    EXPECT_EQ(lastTransitionKind(), "fade");
    settle();
    // settle() finishes the transition, and the extra frames let the old scene release its
    // textures before the cache is read.
    app().frames(2);
    EXPECT_EQ(platform::TextureCache::getInstance()->getTextureForKey(path + "#thumbnail"), nullptr);
    ASSERT_NE(layer<WordCardSence>(), nullptr);
    EXPECT_EQ(layer<WordCardSence>()->getCurrentCardId(), 1);
}

TEST_F(RecordsScene, BackControlAndRowTapOfTheCharacterCards)
{
    addTracing(&SqliteManager::insertTable_font_game625, 2, 1, "image_100_1.png");
    show(Game625RecordSence::createScene(2));
    std::vector<std::string> texts;
    for (platform::Label* label : app().findNodes<platform::Label>())
        texts.push_back(label->getString());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "口"), texts.end());
    platform::ui::Layout* row = records()->getRowContainer(1);
    // Low in the middle of the row, well away from the delete button in the upper right corner.
    const platform::Vec2 centre = row->convertToWorldSpace(
        platform::Vec2(row->getContentSize().width * 0.5f, row->getContentSize().height * 0.2f));
    app().touchDown(0, centre.x, centre.y);
    app().frames(1);
    app().touchUp(0, centre.x, centre.y);
    app().frames(1);
    // A tap on the row plays the voice of its card without the click, unlike the delete button,
    // which does click.
    EXPECT_EQ(testsupport::recordingAudio().currentMusic(), "game625_2.mp3");
    EXPECT_EQ(played("playEffect", "ef_btn.mp3"), 0u);

    app().tap(50.f, 97.f);  // beside the back control: nothing
    EXPECT_EQ(lastTransitionKind(), "none");
    app().tap(10.f, 5.f);
    EXPECT_EQ(lastTransitionKind(), "fade");
    settle();
    ASSERT_NE(layer<Game625GameSence>(), nullptr);
    EXPECT_EQ(layer<Game625GameSence>()->getCurrentCardId(), 2);
}

TEST_F(RecordsScene, TheTopRowsTitleAndDeleteButtonSitInsideTheRow)
{
    // A node's box in window points.
    const auto worldBox = [](platform::Node* node) {
        // The bounding box is in the parent's coordinates, so the parent converts it. Both corners
        // are converted, so that a scale on the list also changes the size and not only the
        // position.
        const platform::Rect box = node->getBoundingBox();
        const platform::Vec2 low = node->getParent()->convertToWorldSpace(box.origin);
        const platform::Vec2 high =
            node->getParent()->convertToWorldSpace(platform::Vec2(box.getMaxX(), box.getMaxY()));
        return platform::Rect(low.x, low.y, high.x - low.x, high.y - low.y);
    };
    for (const platform::Size window : {platform::Size(480.f, 800.f), platform::Size(600.f, 900.f)}) {
        SCOPED_TRACE(window.width);
        // The old harness is destroyed first. With the assignment alone, the new one would be
        // built while the old one still existed.
        harness.reset();
        harness = std::make_unique<testsupport::Harness>(window);
        testsupport::fileUtils().setSearchPaths({fixtureDir});
        addTracing(&SqliteManager::insertTable_font_game617, 1, 1, "image_100_1.png");
        addTracing(&SqliteManager::insertTable_font_game617, 1, 1, "image_100_2.png");
        show(Game617RecordSence::createScene(1));
        platform::ui::Layout* row = records()->getRowContainer(1);
        ASSERT_NE(row, nullptr);
        const platform::Rect shown = worldBox(records()->getList());
        const platform::Rect rowBox = worldBox(row);
        platform::ui::Button* del = nullptr;
        platform::Label* title = nullptr;
        for (platform::Node* child : row->getChildren()) {
            // The row's first child is passed over, so that a button there is not taken for the
            // delete button.
            if (auto* button = dynamic_cast<platform::ui::Button*>(child);
                button && child != row->getChildren().front())
                del = button;
            // rfind with position 0 tests for a prefix; addTracing starts each title with "title".
            if (auto* label = dynamic_cast<platform::Label*>(child); label && label->getString().rfind("title", 0) == 0)
                title = label;
        }
        ASSERT_NE(del, nullptr);
        ASSERT_NE(title, nullptr);
        const platform::Rect delBox = worldBox(del);
        EXPECT_LE(delBox.getMaxY(), shown.getMaxY() + 0.5f) << "the list clips nothing of the delete button";
        EXPECT_LE(delBox.getMaxX(), shown.getMaxX() + 0.5f);
        const platform::Rect titleBox = worldBox(title);
        // The title must end at least 4% of the row's height below its top: in a row 200 points
        // high, at 192 or lower.
        EXPECT_LE(titleBox.getMaxY(), rowBox.getMaxY() - 0.04f * rowBox.size.height) << "clear of the top border";
        EXPECT_GE(titleBox.getMinX(), rowBox.getMinX());
        EXPECT_LE(titleBox.getMaxX(), rowBox.getMaxX());
        // The boxes show only where the button is drawn; the tap shows that it also reacts there.
        tapDelete(1);
        EXPECT_FALSE(row->isVisible()) << "the delete button takes the tap at its new place";
    }
}

TEST_F(RecordsScene, TheWheelScrollsTheRowsALineANotchAndFillsTheRowsItBrings)
{
    constexpr float kLine = platform::ui::ScrollView::kWheelLine;
    for (const platform::Size window : {platform::Size(480.f, 800.f), platform::Size(600.f, 900.f)}) {
        SCOPED_TRACE(window.width);
        harness.reset();
        harness = std::make_unique<testsupport::Harness>(window);
        testsupport::fileUtils().setSearchPaths({fixtureDir});
        constexpr int kRows = 8;
        for (int n = 1; n <= kRows; ++n)
            addTracing(&SqliteManager::insertTable_font_game617, 1, 1, "image_100_" + std::to_string(n) + ".png");
        show(Game617RecordSence::createScene(1));
        platform::ui::ListView* list = records()->getList();
        // The position at the top need not be 0, so it is kept and down() measures the distance
        // scrolled from it.
        const float top = list->getInnerContainerPosition().y;
        // The furthest the list can scroll: with 1000 points of rows in a 600 point list, 400.
        const float end = list->getInnerContainerSize().height - list->getContentSize().height;
        // The list must be longer than two notches, or the first notch could be cut short at the
        // end and would not show its true length.
        ASSERT_GT(end, 2 * kLine);
        const auto down = [&] { return list->getInnerContainerPosition().y - top; };

        app().wheel(52, 49.5f, -1);
        EXPECT_FLOAT_EQ(down(), kLine);
        // Far more notches than there are rows, so the list must stop exactly at its end and not
        // run past it.
        app().wheel(52, 49.5f, -1000);
        EXPECT_FLOAT_EQ(down(), end);
        // The oldest row, brought into view, has its button and drawing.
        EXPECT_FALSE(records()->getRowContainer(kRows)->getChildren().empty());
        app().wheel(52, 49.5f, 1000);
        EXPECT_FLOAT_EQ(down(), 0.f);
        EXPECT_EQ(lastTransitionKind(), "none") << "the wheel over a row opens nothing";
    }
}

// A saved picture inked all over (the worst a window-sized file can hold)
// still leaves the row's top and bottom borders showing in the drawing's
// column as in the row's bare middle, with the pack's own row pictures.
TEST_F(RecordsScene, TheSavedDrawingLeavesTheRowsBordersShowing)
{
    for (const platform::Size window : {platform::Size(480.f, 800.f), platform::Size(600.f, 900.f)}) {
        SCOPED_TRACE(window.width);
        harness.reset();
        harness = std::make_unique<testsupport::Harness>(window);
        // The real resources are used here in place of the fixture's, since the borders to compare
        // are part of the row pictures.
        testsupport::fileUtils().setSearchPaths({testsupport::Harness::resourceDir()});
        const std::string path = addTracing(&SqliteManager::insertTable_font_game617, 1, 1, "image_100_1.png");
        platform::Image inked;
        inked.width = int(window.width);
        inked.height = int(window.height);
        // Four bytes per pixel, all 255: opaque white everywhere. A 480 x 800 window makes
        // 1,536,000 bytes.
        inked.rgba.assign(std::size_t(inked.width) * std::size_t(inked.height) * 4, 255);
        // Written over the file that addTracing made, so the stored path still fits. It must
        // happen before the scene opens and reads the picture.
        ASSERT_TRUE(platform::ImageCodec::get()->writePng(inked, path));
        show(Game617RecordSence::createScene(1));
        app().frames(1);
        const platform::Image shot = testsupport::screenshotImage(app(), "record-row-borders.png");
        ASSERT_FALSE(shot.empty());
        const platform::ui::Layout* row = records()->getRowContainer(1);
        ASSERT_NE(row, nullptr);
        const platform::Size size = row->getContentSize();
        const auto colourAt = [&](float xShare, float y) {
            const platform::Vec2 p = row->convertToWorldSpace(platform::Vec2(size.width * xShare, y));
            // Image rows count from the top and window points from the bottom, so y is turned
            // over: at a height of 800, y 0 is image row 799. The index then goes up by four bytes
            // per pixel.
            const std::uint8_t* c = &shot.rgba[(std::size_t(shot.height - 1 - int(p.y)) * shot.width + int(p.x)) * 4];
            return std::array<int, 3>{c[0], c[1], c[2]};
        };
        const float band = size.height * 0.06f;
        // The bottom band comes first, then the top one, each without its outermost point. In a
        // row 200 points high the band is 12, so y runs from 1 to 11 and from 188 to 198.
        for (const float from : {1.f, size.height - band}) {
            int covered = 0;
            for (float y = from; y < from + band - 1.f; y += 1.f) {
                // Both samples have the same height, so the border colour should match and only
                // the drawing can make them differ.
                const std::array<int, 3> bare = colourAt(0.5f, y), underDrawing = colourAt(0.73f, y);
                // A difference of up to 12 in a channel is allowed. Channels count separately, so
                // one covered point can add up to three.
                for (int channel = 0; channel < 3; ++channel)
                    if (std::abs(underDrawing[channel] - bare[channel]) > 12)
                        ++covered;
            }
            EXPECT_EQ(covered, 0) << "pixels of the band from y " << from << " unlike the row's bare middle";
        }
    }
}

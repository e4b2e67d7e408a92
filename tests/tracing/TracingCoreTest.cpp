// The shared tracing core driven with another module's values (a table keyed
// by group and syllable, its own arrow, sound and next screen), and the
// records list filling only the rows near its view.

#include <gtest/gtest.h>

#include <filesystem>

#include "cards/RecordsSence.h"
#include "cards/WordCardSences.h"
#include "platform/director/Director.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/TextureCache.h"
#include "platform/scene/Layer.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Sprite.h"
#include "platform/services/FileUtils.h"
#include "platform/ui/Button.h"
#include "platform/ui/Layout.h"
#include "platform/ui/ListView.h"
#include "shell/DateUtils.h"
#include "shell/SenceEffects.h"
#include "shell/SenceScene.h"
#include "tests/support/CardsFixture.h"
#include "tests/support/TestServices.h"
#include "tracing/TracingPad.h"
#include "tracing/TracingRecordList.h"
#include "tracing/TracingThumbnail.h"

using platform::Vec2;

namespace {

// A records screen of the group-and-syllable table: the model is a picture
// only for groups 1 to 3; a row tap is remembered.
class GroupRecords : public platform::Layer {
public:
    // Static, because the screen is made inside createScene and its callback needs a place the
    // test can read. It outlives a test, so the fixture empties it.
    static inline std::vector<RecordRow> tapped;

    GroupRecords() : records(rules()) {}
    bool init() override
    {
        // The list is attached only to a layer that has initialised; a failure is handed on to the
        // caller.
        if (!Layer::init())
            return false;
        records.attach(this);
        return true;
    }
    static platform::Scene* createScene() { return SenceScene::holding(platform::createWithInit<GroupRecords>()); }
    TracingRecordList records;

private:
    static TracingRecordRules rules()
    {
        TracingRecordRules r;
        r.table = "t_font_game404";
        // Has to match the table named above, since rows are shown from that table and deleted
        // through this function.
        r.deleteRow = &SqliteManager::deleteTable_font_game404;
        r.rowPicture = "game617_record_listbg.png";
        r.rowPressedPicture = "game617_record_listbg_light.png";
        r.modelPanel = "game617_write_demobg.png";
        r.drawingPanel = "game617_write_userbg.png";
        r.deletePicture = "game617_record_list_btn_del.png";
        r.deletePressedPicture = "game617_record_list_btn_del_light.png";
        r.drawingPanelScale = Vec2(0.3f, 0.34f);
        r.deleteScale = 0.45f;
        r.drawingAnchor = Vec2(0.5f, 0.25f);
        r.drawingScale = 0.4f;
        // Called with the row and the container to fill. Adding nothing is a valid answer, which
        // is how a row comes to have no model.
        r.addModel = [](const RecordRow& row, platform::Node* container, const Vec2& position) {
            if (row.fontType < 1 || row.fontType > 3)
                return;
            auto* model = platform::Sprite::create("game617_obj_1.png");
            // The name is what the test counts by, as a row holds other sprites too.
            model->setName("model");
            model->setPosition(position);
            container->addChild(model);
        };
        r.rowTapped = [](const RecordRow& row) { tapped.push_back(row); };
        return r;
    }
};

// A tracing screen of that table: pad at (50 %, 25 %), key from its statics.
class GroupTracing : public platform::Layer {
public:
    // The tracing screen's key. The pad asks for it through a callback, so a test can change it
    // while the screen is open.
    static inline int typeId = 1;
    static inline int id = 1;
    static inline std::vector<TracingRowKey> movedOn;

    // The rules are filled by position: table, title text, sound, pad position, the source of the
    // key, and the step that follows a save.
    GroupTracing()
        : pad(TracingPadRules{"t_font_game404", "-> ", "ef_right.mp3", Vec2(0.5f, 0.25f),
                              [] {
                                  // Reads the statics at the moment of the call, so a key fetched
                                  // late would be that of another syllable.
                                  return TracingRowKey{typeId, id};
                              },
                              [](const TracingRowKey& saved) {
                                  // Receives the key the pad saved under, not the current one, and
                                  // notes it so the test can count the moves and check their key.
                                  movedOn.push_back(saved);
                                  return TracingNext{GroupRecords::createScene(), true};
                              }})
    {
    }
    bool init() override
    {
        if (!Layer::init())
            return false;
        auto* clear = platform::ui::Button::create("game617_write_btn_clear.png");
        auto* save = platform::ui::Button::create("game617_write_btn_save.png");
        auto* padPicture = platform::Sprite::create("game617_write_userbg.png");
        // The 50 and 25 percent here and the (0.5, 0.25) in the pad's rules describe the same spot
        // and have to change together.
        SenceEffects::placeAt(padPicture, 50.f, 25.f);
        SenceEffects::scaleBy(padPicture, 0.75f, 0.85f);
        // The casts give the list a single element type; a button and a sprite pointer would not
        // combine otherwise.
        for (platform::Node* node : {static_cast<platform::Node*>(clear), static_cast<platform::Node*>(save),
                                     static_cast<platform::Node*>(padPicture)})
            addChild(node);
        // Picture and buttons are already children of the layer when the pad takes charge of them.
        pad.attach(this, padPicture, clear, save);
        return true;
    }
    static platform::Scene* createScene() { return SenceScene::holding(platform::createWithInit<GroupTracing>()); }
    TracingPad pad;
};

// Counts the decodes of one file's bytes through the codec it wraps while it lives.
class CountingCodec : public platform::ImageCodec {
public:
    // Keeps the codec in place so far before installing itself. The other way round it would hold
    // itself as the inner codec, and decode would call itself without end.
    explicit CountingCodec(std::vector<std::uint8_t> counted)
        : counted(std::move(counted)), inner(platform::ImageCodec::get())
    {
        platform::ImageCodec::install(this);
    }
    // Puts the earlier codec back, so the count lasts exactly as long as this object and no
    // pointer to it stays installed.
    ~CountingCodec() override { platform::ImageCodec::install(inner); }
    bool decode(const std::vector<std::uint8_t>& bytes, platform::Image& out) override
    {
        // Compares the whole contents and adds 1 on a match. Other pictures pass through
        // uncounted, and a decode is counted even if it then fails.
        decoded += bytes == counted;
        return inner->decode(bytes, out);
    }
    bool writePng(const platform::Image& image, const std::string& path) override
    {
        return inner->writePng(image, path);
    }
    int decoded = 0;

private:
    std::vector<std::uint8_t> counted;
    // Borrowed, not owned: it is put back at the end and has to outlive this wrapper.
    platform::ImageCodec* inner;
};

}  // namespace

class TracingCore : public CardsFixture {
protected:
    void SetUp() override
    {
        CardsFixture::SetUp();
        // The table has to exist before a screen or a test reads it, and the connection is closed
        // again so that each test opens its own.
        SqliteManager store;
        ASSERT_TRUE(store.openOrCreateSqliteDatebase());
        store.createTable_font_game404();
        store.closeDataBase();
        // These lists are static and would otherwise carry entries over from the test before.
        GroupTracing::movedOn.clear();
        GroupRecords::tapped.clear();
    }
};

TEST_F(TracingCore, ASaveWithAnotherModulesValuesKeepsTheKeyOfItsPress)
{
    // The key in force when save is pressed, (2, 23), is the one that must turn up in the row,
    // whatever the statics hold later.
    GroupTracing::typeId = 2;
    GroupTracing::id = 23;
    show(GroupTracing::createScene());
    auto* tracing = layer<GroupTracing>();
    ASSERT_NE(tracing, nullptr);
    // A stroke across the pad gives it something to save, after which the save button is enabled.
    tracing->pad.drawMove(Vec2(150.f, 200.f), Vec2(250.f, 200.f));
    EXPECT_TRUE(tracing->pad.getSaveButton()->isEnabled());
    tracing->pad.save();
    ASSERT_TRUE(tracing->pad.isSaveMovingOn());
    EXPECT_EQ(played("playEffect", "ef_right.mp3"), 1u);
    const std::string path = tracing->pad.getSavedPath();

    // Another syllable, a second save and a stroke during the move on change nothing of this save.
    GroupTracing::typeId = 3;
    GroupTracing::id = 1;
    // A save is already moving on, so this one has to be ignored; a single file in the folder
    // shows that it was.
    tracing->pad.save();
    tracing->pad.drawMove(Vec2(150.f, 150.f), Vec2(250.f, 150.f));
    // The stroke made during the move must not enable saving again, while the clear button stays
    // enabled.
    EXPECT_FALSE(tracing->pad.getSaveButton()->isEnabled());
    EXPECT_TRUE(tracing->pad.getClearButton()->isEnabled());
    EXPECT_EQ(savedFiles().size(), 1u);

    const double seconds = DateUtils::getMillSecond();
    app().step(1.6);
    // One row with 2 and 23, not 3 and 1, proves that the key was taken at the press and not when
    // the row was read back.
    const std::vector<SqliteRow> written = rows("t_font_game404");
    ASSERT_EQ(written.size(), 1u);
    EXPECT_EQ(written[0].at("font_type"), "2");
    EXPECT_EQ(written[0].at("font_index"), "23");
    EXPECT_EQ(written[0].at("file_path"), path);
    EXPECT_EQ(written[0].at("font_title"), "写字记录-> " + DateUtils::getTimeStringByMills(seconds));
    ASSERT_EQ(GroupTracing::movedOn.size(), 1u);
    EXPECT_EQ(GroupTracing::movedOn[0].first, 2);
    // Drawing stays shut after the move has begun, so the old screen takes no more strokes on its
    // way out.
    EXPECT_FALSE(tracing->pad.isDrawingAllowed());
    settle();
    ASSERT_NE(layer<GroupRecords>(), nullptr);
    // Lets more time pass on the new screen, so a second move that was still waiting would show in
    // the count.
    app().step(2.0);
    EXPECT_EQ(GroupTracing::movedOn.size(), 1u) << "one change of screen";
}

TEST_F(TracingCore, RowsOfEveryGroupWithOrWithoutAModel)
{
    SqliteManager store;
    ASSERT_TRUE(store.openOrCreateSqliteDatebase());
    store.insertTable_font_game404(1, 24, "final", addTracingFile("image_100_1.png"));
    store.insertTable_font_game404(7, 1, "no such group", addTracingFile("image_100_2.png"));
    // Only a path is stored here, without the helper the other two rows use, and the row must
    // still appear with its model.
    store.insertTable_font_game404(3, 16, "whole", app().writableDir() + "image_100_3.png");
    store.closeDataBase();
    show(GroupRecords::createScene());
    TracingRecordList& records = layer<GroupRecords>()->records;
    ASSERT_EQ(records.getRows().size(), 3u);
    // Tags count from 1 with the newest row first. Tag 1 is therefore the group 3 row inserted
    // last, tag 2 the group 7 row and tag 3 the group 1 row.
    const auto models = [&](int tag) {
        int count = 0;
        for (platform::Sprite* sprite : app().findNodes<platform::Sprite>(records.getRowContainer(tag)))
            count += sprite->getName() == "model";
        return count;
    };
    EXPECT_EQ(models(1), 1);
    EXPECT_EQ(models(2), 0) << "a group outside 1 to 3 shows no model";
    EXPECT_EQ(models(3), 1);

    platform::ui::Layout* row = records.getRowContainer(2);
    // The point is given in the row's own coordinates, half its width and 10 up, and turned into
    // world coordinates because touches are given in those.
    const Vec2 centre = row->convertToWorldSpace(Vec2(row->getContentSize().width * 0.5f, 10.f));
    // Down and up at the same point, with a frame after each, make a tap and not a drag.
    app().touchDown(0, centre.x, centre.y);
    app().frames(1);
    app().touchUp(0, centre.x, centre.y);
    app().frames(1);
    ASSERT_EQ(GroupRecords::tapped.size(), 1u);
    // The tapped row is the one without a model: its group has no picture, but it still answers
    // with its own key.
    EXPECT_EQ(GroupRecords::tapped[0].fontType, 7);
    EXPECT_EQ(GroupRecords::tapped[0].fontIndex, 1);

    // Deleting has to remove both halves of a record, the drawing on disk and the row in the
    // table, which leaves 3 - 1 = 2 rows.
    EXPECT_TRUE(records.deleteRow(3));  // the oldest row, the final
    EXPECT_FALSE(std::filesystem::exists(app().writableDir() + "image_100_1.png"));
    EXPECT_EQ(rows("t_font_game404").size(), 2u);
}

TEST_F(TracingCore, OnlyRowsNearTheViewDecodeTheirDrawing)
{
    SqliteManager store;
    ASSERT_TRUE(store.openOrCreateSqliteDatebase());
    // Forty rows are more than the list keeps filled at once, so the first and the last cannot
    // both be near the view.
    for (int n = 1; n <= 40; ++n)
        store.insertTable_font_game617(1, 1, "row", addTracingFile("image_100_" + std::to_string(n) + ".png"));
    store.closeDataBase();
    show(Game617RecordSence::createScene(1));
    TracingRecordList& records = layer<RecordsSence>()->getRecords();
    auto* cache = platform::TextureCache::getInstance();
    // Looks for the thumbnail in the texture cache without loading it, so asking does not change
    // the answer. Tags start at 1 and the rows at 0: tag 40 reads index 39.
    const auto decoded = [&](int tag) {
        return cache->getTextureForKey(records.getRows()[std::size_t(tag - 1)].at("file_path") + "#thumbnail") !=
               nullptr;
    };
    EXPECT_TRUE(records.isRowFilled(1));
    EXPECT_TRUE(decoded(1));
    EXPECT_FALSE(records.isRowFilled(40));
    EXPECT_FALSE(decoded(40));
    int filled = 0;
    for (int tag = 1; tag <= 40; ++tag)
        filled += records.isRowFilled(tag);
    // A loose bound, half of the forty rows, which leaves room for changes in row height or in the
    // margin around the view.
    EXPECT_LT(filled, 20) << "the rows far below the view wait";

    records.getList()->jumpToBottom();
    // Checked right after the jump with no frame in between, so the list has to fill its rows as
    // part of the jump itself.
    EXPECT_TRUE(records.isRowFilled(40));
    EXPECT_TRUE(decoded(40));
    EXPECT_FALSE(records.isRowFilled(1)) << "rows far above the view give their drawing back";
    // Emptying a row must also take its thumbnail out of the texture cache, or a long list would
    // keep every drawing it had shown.
    EXPECT_FALSE(decoded(1));

    records.getList()->jumpToTop();
    EXPECT_TRUE(records.isRowFilled(1));
    EXPECT_TRUE(decoded(1));
}

TEST_F(TracingCore, ASavedDrawingIsDecodedOnceAcrossReopeningsAndScrollsWithinWhatTheRunKeeps)
{
    SqliteManager store;
    ASSERT_TRUE(store.openOrCreateSqliteDatebase());
    // Sixteen more than the run keeps, so a pass over all the rows has to push the earliest
    // thumbnails out.
    const int rowCount = int(TracingThumbnail::keptLimit) + 16;
    for (int n = 1; n <= rowCount; ++n)
        store.insertTable_font_game617(1, 1, "row", addTracingFile("image_200_" + std::to_string(n) + ".png"));
    store.closeDataBase();
    // Every saved drawing here has the same bytes.
    std::vector<std::uint8_t> drawingBytes;
    ASSERT_TRUE(
        platform::FileUtils::getInstance()->getDataFromFile(app().writableDir() + "image_200_1.png", drawingBytes));
    // Installed before the first list is shown, so its opening decodes are counted too.
    CountingCodec codec(drawingBytes);
    // Fetched anew on each call, because every reopening makes another screen; a reference kept
    // from the first would point into a layer that is gone.
    const auto records = [this]() -> TracingRecordList& { return layer<RecordsSence>()->getRecords(); };

    show(Game617RecordSence::createScene(1));
    const int firstOpen = codec.decoded;
    EXPECT_GT(firstOpen, 0);
    // An empty scene in between closes the list for real, so the second opening starts from a new
    // screen.
    show(platform::Scene::create());
    show(Game617RecordSence::createScene(1));
    EXPECT_TRUE(records().isRowFilled(1));
    EXPECT_EQ(codec.decoded, firstOpen) << "a reopened list draws its rows from what the run kept";

    records().getList()->jumpToBottom();
    records().getList()->jumpToTop();
    // The first trip may decode the rows at the bottom, so the count is taken after it. The second
    // trip passes the same rows and has to add nothing.
    const int afterOneTrip = codec.decoded;
    records().getList()->jumpToBottom();
    records().getList()->jumpToTop();
    EXPECT_EQ(codec.decoded, afterOneTrip) << "rows scrolled back into view decode nothing";

    // Every row once in view: the run keeps only the latest drawings, so the first decodes again.
    for (int index = 0; index < rowCount; ++index)
        records().getList()->jumpToItem(index, Vec2(0.5f, 0.5f), Vec2(0.5f, 0.5f));
    const int afterAll = codec.decoded;
    // Although the bytes are all equal, thumbnails belong to their file paths, so each row costs
    // at least one decode of its own.
    EXPECT_GE(afterAll, rowCount);
    records().getList()->jumpToTop();
    // The first rows were pushed out by the later ones, so going back to the top has to raise the
    // count. An unchanged count would mean the limit is not kept.
    EXPECT_GT(codec.decoded, afterAll);
}

/*
 * Builds the surroundings a word-card test runs in, then lets the test drive the screen and
 * inspect what it left behind. One temporary folder serves the whole suite and is filled with
 * pictures by the first SetUp, while the harness, search path, tables and texts are set up again
 * for each test. settle() and stroke() step frames through that harness, so they need SetUp to
 * have run. Results are read from outside the screens: rows() from the database, savedFiles() and
 * readPng() from files, played() from the recording audio.
 */
#include "tests/support/CardsFixture.h"

#include <gif_lib.h>

#include <cstdlib>
#include <filesystem>

#include "app/AppOpeners.h"
#include "platform/director/TransitionScene.h"
#include "platform/render/TextureCache.h"
#include "platform/services/ConfigTable.h"
#include "tests/support/TestServices.h"

std::string CardsFixture::fixtureDir;
std::unique_ptr<platform::TemporaryFolder> CardsFixture::fixtureFolder;

namespace {

// Fills a picture with one flat colour. The name is appended to fixtureDir without a separator, so
// the folder path has to end in one.
void writePicture(const std::string& name, int width, int height, platform::Color4B colour)
{
    platform::Image image;
    image.width = width;
    image.height = height;
    image.rgba.resize(std::size_t(width) * height * 4);
    for (std::size_t i = 0; i < image.rgba.size(); i += 4) {
        image.rgba[i] = colour.r;
        image.rgba[i + 1] = colour.g;
        image.rgba[i + 2] = colour.b;
        image.rgba[i + 3] = colour.a;
    }
    platform::ImageCodec::get()->writePng(image, CardsFixture::fixtureDir + name);
}

// A two-frame 8 x 8 GIF (red, then blue), 100 ms per frame.
void writeGif(const std::string& name)
{
    int error = 0;
    // The false lets giflib overwrite an existing file. It creates no folders, so a folder in the
    // name must already exist.
    GifFileType* gif = EGifOpenFileName((CardsFixture::fixtureDir + name).c_str(), false, &error);
    if (!gif)
        return;
    GifColorType colours[2] = {{255, 0, 0}, {0, 0, 255}};
    ColorMapObject* map = GifMakeMapObject(2, colours);
    EGifPutScreenDesc(gif, 8, 8, 1, 0, map);
    for (int frame = 0; frame < 2; ++frame) {
        GraphicsControlBlock gcb{};
        // giflib counts delays in hundredths of a second.
        gcb.DelayTime = 10;
        gcb.TransparentColor = NO_TRANSPARENT_COLOR;
        GifByteType extension[4];
        const std::size_t length = EGifGCBToExtension(&gcb, extension);
        EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, int(length), extension);
        // With no local colour map, the frame takes its colours from the global map given to the
        // screen descriptor.
        EGifPutImageDesc(gif, 0, 0, 8, 8, false, nullptr);
        // Pixels are palette indexes: frame 0 is all index 0 (red), frame 1 all index 1 (blue).
        GifPixelType line[8];
        for (int x = 0; x < 8; ++x)
            line[x] = GifPixelType(frame);
        for (int y = 0; y < 8; ++y)
            EGifPutLine(gif, line, 8);
    }
    // The screen descriptor holds its own copy of the map, so this one still has to be freed here.
    GifFreeMapObject(map);
    EGifCloseFile(gif, &error);
}

void setText(const std::string& key, const std::string& text)
{
    platform::ConfigTable::getInstance()->setValue(key, platform::Value(text));
}

}  // namespace

void CardsFixture::SetUpTestSuite()
{
    fixtureFolder = std::make_unique<platform::TemporaryFolder>("qumfen-cards");
    fixtureDir = fixtureFolder->path();
}

void CardsFixture::TearDownTestSuite()
{
    fixtureFolder.reset();
    fixtureDir.clear();
}

void CardsFixture::SetUp()
{
    // A fatal assertion leaves SetUp at once, so no harness is made and no picture is written
    // without a folder.
    ASSERT_FALSE(fixtureDir.empty());
    harness = std::make_unique<testsupport::Harness>();
    // The chooser opens the modules through the app's openers, as after a launch.
    installAppOpeners();
    // This one picture stands for the whole set: once it exists, later tests of the suite skip the
    // writing.
    if (!std::filesystem::exists(fixtureDir + "point_black.png")) {
        const platform::Color4B grey{200, 200, 200, 255};
        for (const std::string module : {"game617_", "game620_", "game623_", "game625_"}) {
            for (const char* name : {"gamebg.png", "writebg.png", "record_bg.png"})
                writePicture(module + name, 480, 800, grey);
            for (const char* name : {"top_bg1.png", "top_bg2.png"})
                writePicture(module + name, 400, 400, grey);
            for (const char* name : {"bottom_bg1.png", "bottom_bg2.png"})
                writePicture(module + name, 400, 200, grey);
            for (const char* name :
                 {"btn_back.png", "btn_prev.png", "btn_next.png", "btn_pause.png", "btn_play.png", "btn_write.png",
                  "btn_writerecord.png", "write_btn_back.png", "write_btn_clear.png", "write_btn_save.png"})
                writePicture(module + name, 120, 120, {0, 160, 0, 255});
            writePicture(module + "btn_sound.png", 100, 100, {0, 0, 160, 255});
            for (const char* name : {"listbg.png", "listbg_light.png"})
                writePicture(module + name, 150, 150, grey);
            writePicture(module + "write_demobg.png", 300, 300, grey);
            writePicture(module + "write_userbg.png", 460, 520, {255, 255, 255, 255});
            for (const char* name : {"record_listbg.png", "record_listbg_light.png"})
                writePicture(module + name, 500, 240, grey);
            for (const char* name : {"record_list_btn_del.png", "record_list_btn_del_light.png"})
                writePicture(module + name, 80, 80, {200, 0, 0, 255});
            // Each module gets three cards; for game617_, card 2 yields game617_obj_2.png,
            // game617_objs_2.png and game617_2_pic.png.
            for (int card = 1; card <= 3; ++card) {
                writePicture(module + "obj_" + std::to_string(card) + ".png", 200, 200, {120, 60, 0, 255});
                writePicture(module + "objs_" + std::to_string(card) + ".png", 52, 52, {120, 60, 0, 255});
                writePicture(module + std::to_string(card) + "_pic.png", 200, 200, {120, 60, 0, 255});
            }
        }
        writePicture("point_black.png", 16, 16, {0, 0, 0, 255});
        for (const char* name : {"o1.png", "o2.png", "o3.png", "o4.png"})
            writePicture(name, 64, 64, {255, 200, 0, 255});
        writePicture("gatebg_1.png", 300, 500, {255, 160, 0, 255});
        for (const char* name : {"btn_fallback.png", "btn_fallback4.png"})
            writePicture(name, 100, 60, {90, 90, 90, 255});
        std::filesystem::create_directories(fixtureDir + "bihua");
        // The file is named after the character's hexadecimal code point, U+82F9, the first
        // character of game617's card 1.
        writeGif("bihua/82F9.gif");  // 苹
    }
    // Only the fixtures: the tests do not depend on what the resource pack holds.
    testsupport::fileUtils().setSearchPaths({fixtureDir});

    // The card scenes make their tables; tests that start further along find them made.
    SqliteManager tables;
    if (tables.openOrCreateSqliteDatebase()) {
        tables.createTable_font_game617();
        tables.createTable_font_game623();
        tables.createTable_font_game625();
        tables.closeDataBase();
    }

    setText("write_record", "写字记录");
    setText("write_not_saved", "没有保存成功，请再试一次");
    // The cards differ on purpose of coverage in what they have: game617 card 1 has four texts,
    // card 2 lacks the objyb one, and card 3 has pictures but no text set here.
    setText("game617_objpy_1", "ping-guo");
    setText("game617_objcn_1", "苹果");
    setText("game617_objyb_1", "ˈæpl");
    setText("game617_objen_1", "apple");
    setText("game617_objpy_2", "xi-hong-shi");
    setText("game617_objcn_2", "西红柿");
    setText("game617_objen_2", "tomato");
    setText("game623_objcn_1", "鱼");
    setText("game625_cn_1", "人");
    setText("game625_py_1", "rén");
    setText("game625_cn_2", "口");
}

void CardsFixture::TearDown()
{
    // Ends the harness with each test, while the suite's folder stays for the next one.
    harness.reset();
}

// Looks before each step, so it returns without a frame when no transition runs. Time is counted
// as 0.025 s a frame, about 48 frames for the default 1.2 s; running out of time is not reported.
void CardsFixture::settle(double seconds)
{
    for (double waited = 0; waited < seconds; waited += 0.025) {
        if (!dynamic_cast<platform::TransitionScene*>(harness->runningScene()))
            return;
        harness->frames(1);
    }
}

// From x = 100 to 200 with 5 moves, the touch passes 120, 140, 160, 180 and 200, then lifts at
// 200. Down, each move and up get a frame of their own, seven here. With 0 moves the loop is
// skipped and the stroke becomes a tap with no division by zero.
void CardsFixture::stroke(const platform::Vec2& from, const platform::Vec2& to, int moves)
{
    harness->touchDown(0, from.x, from.y);
    harness->frames(1);
    for (int i = 1; i <= moves; ++i) {
        const float f = float(i) / float(moves);
        harness->touchMove(0, from.x + (to.x - from.x) * f, from.y + (to.y - from.y) * f);
        harness->frames(1);
    }
    harness->touchUp(0, to.x, to.y);
    harness->frames(1);
}

// Reads through its own SqliteManager, closed again before returning. An empty result can mean an
// empty table or a database that did not open.
std::vector<SqliteRow> CardsFixture::rows(const std::string& table) const
{
    SqliteManager store;
    std::vector<SqliteRow> found;
    if (store.openOrCreateSqliteDatebase()) {
        found = store.searchData("select * from " + table + " order by id desc");
        store.closeDataBase();
    }
    return found;
}

platform::Image CardsFixture::readPng(const std::string& path)
{
    platform::Image image;
    std::vector<std::uint8_t> bytes;
    if (testsupport::fileUtils().getDataFromFile(path, bytes))
        platform::ImageCodec::get()->decode(bytes, image);
    return image;
}

// Window y grows upwards but image rows run from the top, so y is flipped: at height 800, y = 0
// reads row 799 and y = 799 reads row 0. Points outside give -1, which no real alpha (0 to 255)
// can equal.
int CardsFixture::alphaAt(const platform::Image& image, const platform::Vec2& p)
{
    const int x = int(p.x);
    const int y = image.height - 1 - int(p.y);
    if (x < 0 || y < 0 || x >= image.width || y >= image.height)
        return -1;
    return image.rgba[(std::size_t(y) * image.width + x) * 4 + 3];
}

// All bytes are zero, so every pixel is fully transparent. savedFiles() lists the file only if the
// name starts with "image_".
std::string CardsFixture::addTracingFile(const std::string& name)
{
    const std::string path = harness->writableDir() + name;
    platform::Image image;
    image.width = 480;
    image.height = 800;
    image.rgba.assign(std::size_t(480) * 800 * 4, 0);
    platform::ImageCodec::get()->writePng(image, path);
    return path;
}

std::vector<std::string> CardsFixture::savedFiles() const
{
    std::vector<std::string> found;
    // Directory iteration has no defined order, so callers must not rely on which file comes
    // first.
    for (const auto& entry : std::filesystem::directory_iterator(harness->writableDir())) {
        const std::string name = entry.path().filename().string();
        // Searching backwards from position 0 can match only at the start, which makes this a
        // prefix test.
        if (name.rfind("image_", 0) == 0)
            found.push_back(entry.path().string());
    }
    return found;
}

std::size_t CardsFixture::played(const std::string& kind, const std::string& path)
{
    return testsupport::recordingAudio().count(kind, path);
}

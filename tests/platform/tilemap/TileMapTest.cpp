/*
 * Composes Tiled map texts in memory, loads them through TileMap::create and checks the tiles,
 * sprites, objects and refusals that result. The helpers nest: numbers become a data element
 * through csv, or through littleEndian, deflate and base64, then layer wraps that element, map
 * adds the tileset and header, and the fixture's load writes the file and parses it. No picture
 * file exists, since the fixture places a texture in the cache under the path that the tileset
 * names. File coordinates run down from the top, while the loaded map's run up from the bottom, so
 * many expected y values are subtractions from the map height of 80.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <zlib.h>

#include "platform/base/Ref.h"
#include "platform/render/TextureCache.h"
#include "platform/scene/Sprite.h"
#include "platform/services/DesktopFileUtils.h"
#include "platform/tilemap/TileData.h"
#include "platform/tilemap/TileMap.h"
#include "tests/support/ScratchDir.h"

using platform::TileMap;
using platform::Vec2;
using testsupport::ScratchDir;

namespace {

// Encodes each three bytes as four characters of six bits, padding the last group with '='. For
// example {1, 0, 0, 0} gives "AQAA" for the first three bytes and "AA==" for the last one.
std::string base64(const std::vector<std::uint8_t>& bytes)
{
    static const char* alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        // Bytes past the end count as zero here, so the characters made from them have to be
        // replaced by '=' below.
        const std::uint32_t n = std::uint32_t(bytes[i]) << 16 |
                                (i + 1 < bytes.size() ? std::uint32_t(bytes[i + 1]) << 8 : 0) |
                                (i + 2 < bytes.size() ? std::uint32_t(bytes[i + 2]) : 0);
        out += alphabet[(n >> 18) & 63];
        out += alphabet[(n >> 12) & 63];
        out += i + 1 < bytes.size() ? alphabet[(n >> 6) & 63] : '=';
        out += i + 2 < bytes.size() ? alphabet[n & 63] : '=';
    }
    return out;
}

// Binary layer data holds each tile number as four bytes, lowest first. Shifting gives that order
// on any host: 2 becomes 02 00 00 00.
std::vector<std::uint8_t> littleEndian(const std::vector<std::uint32_t>& gids)
{
    std::vector<std::uint8_t> bytes;
    for (std::uint32_t gid : gids) {
        for (int shift = 0; shift < 32; shift += 8)
            bytes.push_back(std::uint8_t(gid >> shift));
    }
    return bytes;
}

// windowBits 15 writes a zlib stream, 31 a gzip one.
std::vector<std::uint8_t> deflate(const std::vector<std::uint8_t>& raw, int windowBits)
{
    // Zeroed so that zlib sees null allocator pointers and uses its own allocation functions.
    z_stream stream{};
    deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, windowBits, 8, Z_DEFAULT_STRATEGY);
    // Room for the worst case, so one call with Z_FINISH can complete the stream without a loop.
    std::vector<std::uint8_t> out(deflateBound(&stream, uLong(raw.size())) + 32);
    // zlib only reads the input, but next_in may be declared as a pointer to non-const.
    stream.next_in = const_cast<Bytef*>(raw.data());
    stream.avail_in = uInt(raw.size());
    stream.next_out = out.data();
    stream.avail_out = uInt(out.size());
    // The argument types select zlib's own deflate here, not this helper of the same name.
    deflate(&stream, Z_FINISH);
    // Cuts the buffer from its worst-case size down to the bytes written.
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return out;
}

// The text has to begin with "<layer": one test inserts an attribute at offset 6, straight after
// it.
std::string layer(const std::string& name, int columns, int rows, const std::string& dataElement)
{
    return "<layer name=\"" + name + "\" width=\"" + std::to_string(columns) + "\" height=\"" + std::to_string(rows) +
           "\">" + dataElement + "</layer>\n";
}

std::string csv(const std::string& numbers)
{
    return "<data encoding=\"csv\">\n" + numbers + "\n</data>";
}

// With firstgid 1 and two tiles, the numbers 1 and 2 name tiles and 0 stands for an empty cell.
const char* const kTwoTileTileset =
    " <tileset firstgid=\"1\" name=\"tiles\" tilewidth=\"40\" tileheight=\"40\" tilecount=\"2\" columns=\"2\">\n"
    "  <image source=\"tiles.png\" width=\"80\" height=\"40\"/>\n"
    " </tileset>\n";

// A 3 x 2 map of 40 x 40 tiles with the given tilesets.
std::string mapWithTilesets(const std::string& tilesets, const std::string& body,
                            const std::string& orientation = "orthogonal")
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<map version=\"1.2\" orientation=\"" +
           orientation +
           "\" renderorder=\"right-down\" width=\"3\" height=\"2\" tilewidth=\"40\" tileheight=\"40\">\n" + tilesets +
           body + "</map>\n";
}

// A 3 x 2 map of 40 x 40 tiles with a two-tile tileset picture.
std::string map(const std::string& body, const std::string& orientation = "orthogonal")
{
    return mapWithTilesets(kTwoTileTileset, body, orientation);
}

class TileMapTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Installed before any map is loaded, so that file lookups resolve inside the scratch
        // folder.
        files = std::make_unique<platform::DesktopFileUtils>(dir.path(), std::vector<std::string>{dir.path()});
        platform::FileUtils::setInstance(files.get());
        platform::Image image;
        image.width = 80;
        image.height = 40;
        // Four bytes for each of the 80 x 40 pixels, all 255: opaque white.
        image.rgba.assign(80 * 40 * 4, 255);
        // The key is the path that the tileset's "tiles.png" resolves to beside the map, so the
        // loader finds the texture and needs no picture file.
        platform::TextureCache::getInstance()->addImage(std::move(image), dir.file("tiles.png"));
    }
    void TearDown() override
    {
        // Cleared first, so that nodes released by the pool go while the textures and file
        // utilities are still in place.
        platform::AutoreleasePool::getInstance().clear();
        platform::TextureCache::getInstance()->removeAllTextures();
        platform::FileUtils::setInstance(nullptr);
    }
    // Writes the map and loads it, held for the test.
    TileMap* load(const std::string& text, const std::string& name = "level.tmx")
    {
        dir.write(name, text);
        TileMap* tileMap = TileMap::create(dir.file(name));
        // Keeps the map alive after the autorelease pool lets go of it. A further load replaces
        // this reference, so pointers from an earlier load must not be used after it.
        held = tileMap;
        return tileMap;
    }

    ScratchDir dir;
    std::unique_ptr<platform::DesktopFileUtils> files;
    platform::RefPtr<TileMap> held;
};

// Row by row from the top: 1, 2, empty, then empty, 1, 2.
const std::vector<std::uint32_t> kBacks = {1, 2, 0, 0, 1, 2};

TEST_F(TileMapTest, EveryDataEncodingGivesTheSameTiles)
{
    const std::vector<std::uint8_t> raw = littleEndian(kBacks);
    // The same six cells in each form. A tile element without a gid stands for 0, and the plain
    // base64 text has line breaks and spaces around it, which the reader has to skip.
    struct Case {
        const char* name;
        std::string data;
    } cases[] = {
        {"csv", csv("1,2,0,\n0,1,2")},
        {"xml tiles",
         "<data><tile gid=\"1\"/><tile gid=\"2\"/><tile/><tile/><tile gid=\"1\"/><tile gid=\"2\"/></data>"},
        {"base64", "<data encoding=\"base64\">\n   " + base64(raw) + "\n</data>"},
        {"base64 zlib", "<data encoding=\"base64\" compression=\"zlib\">" + base64(deflate(raw, 15)) + "</data>"},
        {"base64 gzip", "<data encoding=\"base64\" compression=\"gzip\">" + base64(deflate(raw, 31)) + "</data>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TileMap* tileMap = load(map(layer("backs", 3, 2, c.data)));
        ASSERT_NE(tileMap, nullptr);
        EXPECT_EQ(tileMap->getMapSize(), platform::Size(3, 2));
        EXPECT_EQ(tileMap->getTileSize(), platform::Size(40, 40));
        platform::TileLayer* backs = tileMap->getLayer("backs");
        ASSERT_NE(backs, nullptr);
        EXPECT_EQ(backs->getLayerSize(), platform::Size(3, 2));
        // The expected number sits at row * 3 + column: cell (2, 1) is index 5, which holds 2.
        for (int row = 0; row < 2; ++row) {
            for (int column = 0; column < 3; ++column)
                EXPECT_EQ(backs->getTileGIDAt(Vec2(float(column), float(row))), kBacks[std::size_t(row * 3 + column)])
                    << column << "," << row;
        }
    }
}

TEST_F(TileMapTest, TileSpritesAreCutFromTheTilesetAndCentredOnTheirCells)
{
    TileMap* tileMap = load(map(layer("backs", 3, 2, csv("1,2,0,0,1,2"))));
    ASSERT_NE(tileMap, nullptr);
    platform::TileLayer* backs = tileMap->getLayer("backs");
    platform::Sprite* topLeft = backs->getTileAt(Vec2(0, 0));
    platform::Sprite* bottomRight = backs->getTileAt(Vec2(2, 1));
    ASSERT_NE(topLeft, nullptr);
    ASSERT_NE(bottomRight, nullptr);
    // Number 0 is an empty cell and gets no sprite.
    EXPECT_EQ(backs->getTileAt(Vec2(2, 0)), nullptr);
    // Row 0 is the top row, so it sits at y 40..80.
    EXPECT_EQ(topLeft->getPosition(), Vec2(20, 60));
    // Column 2 spans x 80 to 120, so its centre is 100. Row 1 is the bottom row, y 0 to 40, with
    // its centre at 20.
    EXPECT_EQ(bottomRight->getPosition(), Vec2(100, 20));
    EXPECT_EQ(topLeft->getTextureRect(), platform::Rect(0, 0, 40, 40));
    // Tile 2 is the second one in the picture, so its rectangle starts 40 pixels in.
    EXPECT_EQ(bottomRight->getTextureRect(), platform::Rect(40, 0, 40, 40));
    // This is the cell's bottom-left corner, not the centre at which the sprite is placed.
    EXPECT_EQ(backs->getPositionAt(Vec2(2, 1)), Vec2(80, 0));

    // Scaling a tile keeps its centre in place.
    topLeft->setScale(0.97f);
    // At 0.97 the tile is 38.8 wide and spans 0.6 to 39.4, so the middle stays at 20 only if it
    // scales about its centre.
    EXPECT_NEAR(topLeft->getBoundingBox().getMidX(), 20.f, 1e-3f);
    EXPECT_NEAR(topLeft->getBoundingBox().getMidY(), 60.f, 1e-3f);
}

TEST_F(TileMapTest, FlipFlagsAreNotPartOfTheTileNumber)
{
    // All four flag bits, the rotation bit 28 included, in layers and on tile objects.
    const struct {
        std::uint32_t flags;
        // True just for the cases that contain the top bit, 0x80000000. The other bits must not
        // show up as a horizontal flip.
        bool flippedX;
    } cases[] = {
        {0x80000000u, true}, {0x40000000u, false}, {0x20000000u, false}, {0x10000000u, false}, {0xF0000000u, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.flags);
        // With the top bit set this is 2147483650, more than a signed 32-bit integer can hold, so
        // the reader has to accept unsigned numbers.
        const std::string flaggedTwo = std::to_string(2u | c.flags);
        const std::string group = "<objectgroup name=\"things\"><object id=\"1\" gid=\"" + flaggedTwo +
                                  "\" x=\"0\" y=\"40\" width=\"40\" height=\"40\"/></objectgroup>";
        TileMap* tileMap = load(map(layer("walls", 3, 2, csv(flaggedTwo + ",0,0,0,0,0")) + group));
        ASSERT_NE(tileMap, nullptr);
        EXPECT_EQ(tileMap->getLayer("walls")->getTileGIDAt(Vec2(0, 0)), 2u);
        // The picture part must be that of tile 2, so the flags have to be gone before the
        // rectangle is worked out.
        EXPECT_EQ(tileMap->getLayer("walls")->getTileAt(Vec2(0, 0))->getTextureRect(), platform::Rect(40, 0, 40, 40));
        EXPECT_EQ(tileMap->getLayer("walls")->getTileAt(Vec2(0, 0))->isFlippedX(), c.flippedX);
        EXPECT_EQ(tileMap->getObjectGroup("things")->getObjects()[0].at("gid").asInt(), 2);
    }
}

TEST_F(TileMapTest, RemovingATileEmptiesItsCell)
{
    TileMap* tileMap = load(map(layer("heros", 3, 2, csv("0,0,0,0,2,0"))));
    ASSERT_NE(tileMap, nullptr);
    platform::TileLayer* heros = tileMap->getLayer("heros");
    // Only the one cell that is not 0 has a child sprite.
    ASSERT_EQ(heros->getChildrenCount(), 1u);
    // Index 4 of the csv is row 1, column 1, the only filled cell.
    heros->removeTileAt(Vec2(1, 1));
    EXPECT_EQ(heros->getTileGIDAt(Vec2(1, 1)), 0u);
    EXPECT_EQ(heros->getTileAt(Vec2(1, 1)), nullptr);
    EXPECT_EQ(heros->getChildrenCount(), 0u);
    // Again, and outside the grid: nothing happens.
    heros->removeTileAt(Vec2(1, 1));
    heros->removeTileAt(Vec2(-1, 0));
    heros->removeTileAt(Vec2(3, 0));
    // Reading outside the grid gives 0, and no sprite, just as an empty cell does.
    EXPECT_EQ(heros->getTileGIDAt(Vec2(5, 5)), 0u);
    EXPECT_EQ(heros->getTileAt(Vec2(0, -1)), nullptr);
}

TEST_F(TileMapTest, ObjectsReadWithYUpFromTheMapBottom)
{
    // The first object has a size and custom properties. The second has no size and uses the class
    // attribute in place of type.
    const std::string group =
        "<objectgroup name=\"enemys\">\n"
        " <object id=\"1\" name=\"2\" type=\"3\" x=\"40\" y=\"10\" width=\"20\" height=\"30\">\n"
        "  <properties><property name=\"speed\" type=\"int\" value=\"5\"/>"
        "<property name=\"label\" value=\"快\"/></properties>\n"
        " </object>\n"
        " <object id=\"2\" name=\"1\" class=\"4\" x=\"0.5\" y=\"80\"/>\n"
        "</objectgroup>\n";
    TileMap* tileMap = load(map(layer("backs", 3, 2, csv("0,0,0,0,0,0")) + group));
    ASSERT_NE(tileMap, nullptr);
    EXPECT_EQ(tileMap->getObjectGroup("nothing"), nullptr);
    platform::ObjectGroup* enemies = tileMap->getObjectGroup("enemys");
    ASSERT_NE(enemies, nullptr);
    ASSERT_EQ(enemies->getObjects().size(), 2u);

    // A copy, since operator[] adds a key that is missing and the group's own map should stay as
    // loaded.
    platform::ValueMap first = enemies->getObjects()[0];
    EXPECT_FLOAT_EQ(first["x"].asFloat(), 40.f);
    // The file gives the top edge, 10 below the map's top. Taking that and the height of 30 from
    // 80 leaves the bottom edge at 40.
    EXPECT_FLOAT_EQ(first["y"].asFloat(), 80.f - 10.f - 30.f);
    EXPECT_FLOAT_EQ(first["width"].asFloat(), 20.f);
    EXPECT_FLOAT_EQ(first["height"].asFloat(), 30.f);
    EXPECT_EQ(first["name"].asInt(), 2);
    EXPECT_EQ(first["type"].asInt(), 3);
    // Custom properties land in the same map as the built-in attributes.
    EXPECT_EQ(first["speed"].asInt(), 5);
    EXPECT_EQ(first["label"].asString(), "快");

    // The lookup goes by name, not by id: the name "1" belongs to the object whose id is 2.
    platform::ValueMap second = enemies->getObject("1");
    EXPECT_FLOAT_EQ(second["x"].asFloat(), 0.5f);
    // Without a height nothing more is subtracted: 80 - 80 = 0.
    EXPECT_FLOAT_EQ(second["y"].asFloat(), 0.f);
    // The value comes from the class attribute, which is read as the type.
    EXPECT_EQ(second["type"].asInt(), 4);
    // An unknown name gives an empty map, so callers can test for it without a pointer.
    EXPECT_TRUE(enemies->getObject("none").empty());
}

TEST_F(TileMapTest, TileObjectsArePlacedByTheirBottomLeftCorner)
{
    // On an 80-pixel-high map, a plain object's y names its top edge and a
    // tile object's y its bottom edge: both below sit on the map's bottom.
    const std::string group =
        "<objectgroup name=\"things\">\n"
        " <object id=\"1\" name=\"box\" x=\"0\" y=\"40\" width=\"40\" height=\"40\"/>\n"
        " <object id=\"2\" name=\"tile\" gid=\"1\" x=\"40\" y=\"80\" width=\"40\" height=\"40\"/>\n"
        "</objectgroup>\n";
    TileMap* tileMap = load(map(group));
    ASSERT_NE(tileMap, nullptr);
    platform::ObjectGroup* things = tileMap->getObjectGroup("things");
    ASSERT_NE(things, nullptr);
    // 80 - 40 - 40 = 0: the height is subtracted because y names the top edge.
    EXPECT_FLOAT_EQ(things->getObject("box")["y"].asFloat(), 0.f);
    EXPECT_TRUE(things->getObject("box")["gid"].isNull());
    // 80 - 80 = 0: with a gid, y already names the bottom edge, so subtracting the height as well
    // would give -40.
    EXPECT_FLOAT_EQ(things->getObject("tile")["y"].asFloat(), 0.f);
    EXPECT_FLOAT_EQ(things->getObject("tile")["x"].asFloat(), 40.f);
    EXPECT_EQ(things->getObject("tile")["gid"].asInt(), 1);
}

TEST_F(TileMapTest, TemplateObjectsTakeWhatTheyDoNotSetFromTheirTemplate)
{
    // The template's tile 2 of "more.tsx" (its firstgid 1) is tile 4 of the
    // map, which numbers that tileset from 3.
    dir.write("more.tsx",
              "<tileset name=\"more\" tilewidth=\"40\" tileheight=\"40\" tilecount=\"2\" columns=\"2\">"
              "<image source=\"tiles.png\" width=\"80\" height=\"40\"/></tileset>");
    // The tileset source is relative to the template's own folder, hence the "../", while the map
    // beside more.tsx names it directly.
    dir.write("templates/enemy.tx",
              "<?xml version=\"1.0\"?><template><tileset firstgid=\"1\" source=\"../more.tsx\"/>"
              "<object name=\"7\" type=\"2\" gid=\"2\" width=\"40\" height=\"40\">"
              "<properties><property name=\"speed\" type=\"int\" value=\"3\"/>"
              "<property name=\"colour\" value=\"red\"/></properties></object></template>");
    // A template without a gid, so the object made from it has to be placed as a plain one.
    dir.write("templates/sign.tx",
              "<template><object name=\"sign\" type=\"5\" width=\"20\" height=\"30\"/></template>");
    // The four objects cover plain inheritance, an overridden name and property, a template
    // without a tile, and a template file that does not exist.
    const std::string group =
        "<objectgroup name=\"enemys\">\n"
        " <object id=\"1\" template=\"templates/enemy.tx\" x=\"0\" y=\"80\"/>\n"
        " <object id=\"2\" template=\"templates/enemy.tx\" name=\"9\" x=\"40\" y=\"40\">"
        "<properties><property name=\"speed\" type=\"int\" value=\"6\"/></properties></object>\n"
        " <object id=\"3\" template=\"templates/sign.tx\" x=\"80\" y=\"10\"/>\n"
        " <object id=\"4\" template=\"templates/missing.tx\" name=\"lost\" x=\"1\" y=\"2\"/>\n"
        "</objectgroup>\n";
    TileMap* tileMap =
        load(mapWithTilesets(std::string(kTwoTileTileset) + "<tileset firstgid=\"3\" source=\"more.tsx\"/>\n", group));
    ASSERT_NE(tileMap, nullptr);
    const std::vector<platform::ValueMap>& objects = tileMap->getObjectGroup("enemys")->getObjects();
    ASSERT_EQ(objects.size(), 4u);
    EXPECT_EQ(objects[0].at("name").asString(), "7");
    EXPECT_EQ(objects[0].at("type").asInt(), 2);
    // The template's gid 2 with firstgid 1 is the second tile of more.tsx. In the map that tileset
    // starts at 3, so the number becomes 2 - 1 + 3 = 4.
    EXPECT_EQ(objects[0].at("gid").asInt(), 4);
    EXPECT_FLOAT_EQ(objects[0].at("width").asFloat(), 40.f);
    EXPECT_FLOAT_EQ(objects[0].at("y").asFloat(), 0.f);  // a tile object through its template
    EXPECT_EQ(objects[0].at("speed").asInt(), 3);
    EXPECT_EQ(objects[1].at("name").asString(), "9");
    // Properties are merged one by one: the object's own speed of 6 wins, and the colour still
    // comes from the template.
    EXPECT_EQ(objects[1].at("speed").asInt(), 6);
    EXPECT_EQ(objects[1].at("colour").asString(), "red");
    EXPECT_FLOAT_EQ(objects[1].at("y").asFloat(), 40.f);
    EXPECT_EQ(objects[2].at("name").asString(), "sign");
    EXPECT_EQ(objects[2].at("type").asInt(), 5);
    // No gid comes from this template, so the height is subtracted as for a plain object, giving
    // 40.
    EXPECT_FLOAT_EQ(objects[2].at("y").asFloat(), 80.f - 10.f - 30.f);
    EXPECT_EQ(objects[2].count("gid"), 0u);
    // A template that cannot be read does not fail the map: the object keeps its own attributes,
    // and its missing height reads as 0.
    EXPECT_EQ(objects[3].at("name").asString(), "lost");
    EXPECT_FLOAT_EQ(objects[3].at("height").asFloat(), 0.f);
}

TEST_F(TileMapTest, LayersAndObjectGroupsInsideGroupsAreRead)
{
    const std::string body =
        layer("top", 3, 2, csv("1,0,0,0,0,0")) + "<group name=\"outer\" opacity=\"0.5\">\n" +
        layer("inner", 3, 2, csv("2,0,0,0,0,0")) +
        "<objectgroup name=\"enemys\"><object id=\"1\" name=\"a\" x=\"1\" y=\"2\"/></objectgroup>\n"
        "<group name=\"hidden\" visible=\"0\">" +
        layer("deep", 3, 2, csv("0,1,0,0,0,0")) + "</group>\n</group>\n";
    TileMap* tileMap = load(map(body));
    ASSERT_NE(tileMap, nullptr);
    // Layers are found by name from the map itself, however deep their group is nested.
    ASSERT_NE(tileMap->getLayer("top"), nullptr);
    ASSERT_NE(tileMap->getLayer("inner"), nullptr);
    ASSERT_NE(tileMap->getLayer("deep"), nullptr);
    ASSERT_NE(tileMap->getObjectGroup("enemys"), nullptr);
    EXPECT_EQ(tileMap->getLayer("inner")->getTileGIDAt(Vec2(0, 0)), 2u);
    EXPECT_EQ(tileMap->getLayer("deep")->getTileGIDAt(Vec2(1, 0)), 1u);
    EXPECT_EQ(tileMap->getObjectGroup("enemys")->getObject("a")["x"].asInt(), 1);
    EXPECT_TRUE(tileMap->getLayer("top")->isVisible());
    EXPECT_TRUE(tileMap->getLayer("inner")->isVisible());
    // The layer does not set visible itself: it is hidden by the group around it.
    EXPECT_FALSE(tileMap->getLayer("deep")->isVisible());
    EXPECT_EQ(tileMap->getLayer("top")->getOpacity(), 255);
    // The group's opacity of 0.5 carries over to the layer: 0.5 x 255 = 127.5, rounded up to 128.
    EXPECT_EQ(tileMap->getLayer("inner")->getOpacity(), 128);
    // Layers keep their file order as z-order.
    EXPECT_LT(tileMap->getLayer("top")->getLocalZOrder(), tileMap->getLayer("inner")->getLocalZOrder());
    EXPECT_LT(tileMap->getLayer("inner")->getLocalZOrder(), tileMap->getLayer("deep")->getLocalZOrder());
}

TEST_F(TileMapTest, OutOfRangeNumbersAreRefusedOrClamped)
{
    // Puts the given attributes on a two-tile tileset, so a case can spoil its spacing, margin or
    // picture alone.
    const auto tileset = [](const std::string& attributes, const std::string& image) {
        return "<tileset firstgid=\"1\" name=\"t\" tilewidth=\"40\" tileheight=\"40\" " + attributes +
               "><image source=\"" + image + "\" width=\"80\" height=\"40\"/></tileset>\n";
    };
    const std::string backs = layer("backs", 3, 2, csv("2,0,0,0,0,0"));
    struct Case {
        const char* name;
        std::string text;
        // Numbers that leave no usable tile grid refuse the whole map; others are replaced or
        // clamped and the map still loads. The step between tiles is width plus spacing, so -40
        // gives 40 - 40 = 0, a zero divisor when counting columns, and -56 gives -16.
        bool loads;
    } cases[] = {
        {"spacing cancelling the tile width", mapWithTilesets(tileset("spacing=\"-40\"", "tiles.png"), backs), false},
        {"spacing beyond the tile width", mapWithTilesets(tileset("spacing=\"-56\"", "tiles.png"), backs), false},
        {"spacing not a number", mapWithTilesets(tileset("spacing=\"nan\"", "tiles.png"), backs), false},
        {"margin infinite", mapWithTilesets(tileset("margin=\"1e999\"", "tiles.png"), backs), false},
        {"huge picture",
         mapWithTilesets(std::string(kTwoTileTileset)
                             .replace(std::string(kTwoTileTileset).find("width=\"80\""), 10, "width=\"1e30\""),
                         backs),
         true},
        {"tile width not a number",
         mapWithTilesets(tileset("", "tiles.png"), backs)
             .replace(mapWithTilesets(tileset("", "tiles.png"), backs).find("tilewidth=\"40\""), 15,
                      "tilewidth=\"nan\""),
         false},
        {"opacity not a number", map(layer("backs", 3, 2, csv("2,0,0,0,0,0")).replace(6, 0, " opacity=\"nan\"")), true},
        {"object numbers out of range",
         map("<objectgroup name=\"o\"><object id=\"1\" name=\"n\" x=\"nan\" y=\"1e300\" width=\"inf\"/></objectgroup>"),
         true},
        {"picture that is a device", mapWithTilesets(tileset("", "/dev/zero"), backs), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The case that names /dev/zero can only finish if the picture is not read to its end,
        // because that device never runs out of bytes.
        TileMap* tileMap = load(c.text);
        EXPECT_EQ(tileMap != nullptr, c.loads);
        if (!tileMap)
            continue;
        // The case made only of objects has no such layer, so each part is checked only where it
        // is present.
        if (platform::TileLayer* layer = tileMap->getLayer("backs")) {
            // An opacity that is not a number falls back to fully opaque.
            EXPECT_EQ(layer->getOpacity(), 255);
            EXPECT_EQ(layer->getTileGIDAt(Vec2(0, 0)), 2u);
        }
        if (platform::ObjectGroup* group = tileMap->getObjectGroup("o")) {
            platform::ValueMap object = group->getObject("n");
            // Neither nan nor inf may reach the integer conversion, since converting them is
            // undefined in C++. Both come out as 0.
            EXPECT_EQ(object["x"].asInt(), 0);
            EXPECT_EQ(object["width"].asInt(), 0);
            // 1e300 does not fit a float, so it has to be brought into range and not turn into
            // infinity.
            EXPECT_TRUE(std::isfinite(object["y"].asFloat()));
        }
    }
}

TEST_F(TileMapTest, MissingTilesetPictureKeepsTheNumbersAndTileSizes)
{
    // Takes away the texture that SetUp cached, and no picture file exists in the folder to
    // replace it.
    platform::TextureCache::getInstance()->removeAllTextures();
    TileMap* tileMap = load(map(layer("roads", 3, 2, csv("5,0,0,0,0,1"))));
    ASSERT_NE(tileMap, nullptr);
    platform::TileLayer* roads = tileMap->getLayer("roads");
    // 5 lies beyond the two-tile tileset, yet the number is kept as the file gave it.
    EXPECT_EQ(roads->getTileGIDAt(Vec2(0, 0)), 5u);
    ASSERT_NE(roads->getTileAt(Vec2(2, 1)), nullptr);
    // The sprite is still made, without a texture, and takes its size from the tileset's tile
    // size.
    EXPECT_EQ(roads->getTileAt(Vec2(2, 1))->getTexture(), nullptr);
    EXPECT_EQ(roads->getTileAt(Vec2(2, 1))->getContentSize(), platform::Size(40, 40));
}

TEST_F(TileMapTest, MissingOrMalformedMapsGiveNoMap)
{
    const std::vector<std::uint8_t> raw = littleEndian(kBacks);
    std::vector<std::uint8_t> broken = deflate(raw, 15);
    // Half a stream starts with a proper header but never reaches its end, so the inflater has to
    // report the cut and not accept partial data.
    broken.resize(broken.size() / 2);
    struct Case {
        const char* name;
        std::string text;
    } cases[] = {
        {"not xml", "this is not a map"},
        {"no map element", "<?xml version=\"1.0\"?><level/>"},
        {"unclosed", map(layer("backs", 3, 2, csv("1,2,0,0,1,2"))).substr(0, 200)},
        {"isometric", map(layer("backs", 3, 2, csv("1,2,0,0,1,2")), "isometric")},
        {"zero size", "<map orientation=\"orthogonal\" width=\"0\" height=\"2\" tilewidth=\"40\" tileheight=\"40\"/>"},
        {"too few numbers", map(layer("backs", 3, 2, csv("1,2,0")))},
        {"too many numbers", map(layer("backs", 3, 2, csv("1,2,0,0,1,2,7")))},
        {"letters in csv", map(layer("backs", 3, 2, csv("1,x,0,0,1,2")))},
        {"bad base64", map(layer("backs", 3, 2, "<data encoding=\"base64\">AAAA*AAA</data>"))},
        {"short base64", map(layer("backs", 3, 2, "<data encoding=\"base64\">" + base64({1, 0, 0, 0}) + "</data>"))},
        {"cut zlib",
         map(layer("backs", 3, 2, "<data encoding=\"base64\" compression=\"zlib\">" + base64(broken) + "</data>"))},
        {"unknown compression",
         map(layer("backs", 3, 2, "<data encoding=\"base64\" compression=\"zstd\">" + base64(raw) + "</data>"))},
        {"layer without data", map("<layer name=\"backs\" width=\"3\" height=\"2\"/>")},
        {"huge layer", map(layer("backs", 100000, 100000, csv("1")))},
    };
    // Each text spoils one thing. The short base64 decodes to 4 bytes where 3 x 2 cells need 24,
    // and the huge layer claims 10,000,000,000 cells, which has to be refused before memory is
    // reserved for them.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(load(c.text), nullptr);
    }
    // A missing file and an empty path give null just as a bad text does, so callers have one
    // failure to check.
    EXPECT_EQ(TileMap::create(dir.file("no-such-level.tmx")), nullptr);
    EXPECT_EQ(TileMap::create(""), nullptr);
}

TEST(TileData, InflateStopsAtItsLimit)
{
    // Zeros compress to a small fraction of 4000 bytes, so the limit has to be applied to the
    // output: the input's length says little about it.
    const std::vector<std::uint8_t> raw(4000, 0);
    std::vector<std::uint8_t> out;
    EXPECT_TRUE(platform::tiledata::inflate(deflate(raw, 15), 4000, out));
    EXPECT_EQ(out.size(), 4000u);
    // One byte less than the data needs: output that exactly fills the limit is accepted, and
    // anything beyond it is a failure, not a silent cut.
    EXPECT_FALSE(platform::tiledata::inflate(deflate(raw, 15), 3999, out));
}

}  // namespace

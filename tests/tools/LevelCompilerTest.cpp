// The level compiler: a level source becomes tile maps the tile-map loader
// reads, and a bad level is refused with a message that names it.

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "platform/base/TemporaryFolder.h"
#include "platform/tilemap/TileMap.h"
#include "tests/support/Harness.h"
#include "tools/mapcheck/MapCheck.h"
#include "tools/packgen/LevelCompiler.h"

namespace {

// Runs small level sources through the compiler's steps and compares what comes out: parse fills a
// LevelSet, check applies the header's rules to it, tmx writes one level as a map, and addFile
// puts a source file's texts and pictures into a PackPlan. All tests but the last put kHeader
// before a few lines of their own, so a refusal points at those lines. Some maps are read back
// through the map check or the tile-map loader. The order of the tile lines matters, because the
// expected tile numbers count them from 1: floor 1, wall 2, hero 3.
const std::string kHeader =
    "map maze\n"
    "tileset maze_tiles.png\n"
    "tilesize 40 40\n"
    "rows 5\n"
    "layer backs\n"
    "layer heros\n"
    "layer walls\n"
    "tile floor floor #9ccc65\n"
    "tile wall wall #c0674a\n"
    "tile hero hero-down-1 #42a5f5\n"
    "cell . backs=floor\n"
    "cell # backs=floor walls=wall\n"
    "cell S backs=floor heros=hero\n"
    "object * stars name=star type=2\n"
    "cell * backs=floor\n"
    "require heros 1\n"
    "require stars 1+\n"
    "enclosed walls heros\n";

// Parse and check report into the same list, and check runs only on a set that parsed. An empty
// result therefore means that the source passed both steps.
std::vector<std::string> problems(const std::string& levels)
{
    std::vector<std::string> errors;
    packgen::LevelSet set;
    if (packgen::LevelCompiler::parse(kHeader + levels, "test.levels", set, errors)) {
        packgen::LevelCompiler::check(set, errors);
    }
    return errors;
}

TEST(LevelCompilerTest, BadLevelsAreRefusedByName)
{
    struct Case {
        const char* what;
        std::string levels;
        std::string message;
    };
    // Places in messages are column and row, counted from 0 at the top left: in "#S* #" the blank
    // is column 3 of row 1, hence "open at (3, 1)". The tall grid has six rows against the "rows
    // 5" of kHeader.
    const std::vector<Case> cases = {
        {"unknown character", "level 1\n####\n#S*x\n####\n", "unknown character 'x'"},
        {"no hero", "level 1\n####\n#.*#\n####\n", "\"heros\" has 0, wants 1"},
        {"two heroes", "level 1\n#####\n#SS*#\n#####\n", "\"heros\" has 2, wants 1"},
        {"no star", "level 1\n####\n#S.#\n####\n", "\"stars\" has 0, wants 1 or more"},
        {"gap in the walls", "level 1\n####\n#S*.\n####\n", "does not close the area"},
        {"floor next to empty", "level 1\n####\n#S* #\n#####\n", "open at (3, 1)"},
        {"grid taller than the map", "level 1\n#\n#\n#\n#\n#\n#\n", "more than 5 rows"},
        {"level 2 without 1", "level 2\n####\n#S*#\n####\n", "level 1 is missing"},
        {"no levels", "", "no levels"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<std::string> errors = problems(c.levels);
        ASSERT_FALSE(errors.empty());
        // The errors are joined because a bad level may give more than one; the expected message
        // may stand in any of them.
        std::string all;
        for (const std::string& e : errors)
            all += e + "\n";
        EXPECT_NE(all.find(c.message), std::string::npos) << all;
        // The source's name is handed to parse alone, so a message from check can carry it only if
        // the LevelSet keeps it.
        EXPECT_NE(all.find("test.levels"), std::string::npos) << all;
    }
}

TEST(LevelCompilerTest, HeaderMistakesAreRefused)
{
    // The names brick, roofs and roads are declared nowhere in kHeader, and gem stands where its
    // tile lines have floor, wall or hero-down-1. The level appended below is a good one, so the
    // refusal must come from the line under test.
    for (const std::string& line : {std::string("cell # walls=brick\n"), std::string("cell # roofs=wall\n"),
                                    std::string("tile gem gem #ffffff\n"), std::string("require roads 1\n")}) {
        SCOPED_TRACE(line);
        std::vector<std::string> errors;
        packgen::LevelSet set;
        EXPECT_FALSE(
            packgen::LevelCompiler::parse(kHeader + line + "level 1\n####\n#S*#\n####\n", "h.levels", set, errors));
    }
}

// kHeader takes lines 1-18, so the line under test is line 19.
TEST(LevelCompilerTest, ValuesGivenTwiceAndNumbersPastTheLimitAreRefusedWithTheirLine)
{
    // The grid comes without its "level" line, so that a case can choose the number itself or put
    // its faulty line before it.
    const std::string level = "####\n#S*#\n####\n";
    struct Case {
        const char* what;
        std::string text;
        std::string message;
    };
    const std::vector<Case> cases = {
        {"an object value twice", "object * stars name=star type=1 name=moon\nlevel 1\n" + level,
         "d.levels:19: the value \"name\" is given twice"},
        {"a layer twice on one line", "cell o backs=floor walls=wall backs=floor\nlevel 1\n" + level,
         "d.levels:19: cell 'o' is given a tile on \"backs\" twice"},
        {"a layer the cell has from an earlier line", "cell # walls=wall\nlevel 1\n" + level,
         "d.levels:19: cell '#' is given a tile on \"walls\" twice"},
        {"level 0", "level 0\n" + level, "d.levels:19: \"level\" wants a number from 1 to 4096"},
        {"level 4097", "level 4097\n" + level, "d.levels:19: \"level\" wants a number from 1 to 4096"},
        {"a count past the limit", "require stars 4097+\nlevel 1\n" + level,
         "d.levels:19: \"require\" wants a count from 1 to 4096, optionally with +"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> errors;
        packgen::LevelSet set;
        EXPECT_FALSE(packgen::LevelCompiler::parse(kHeader + c.text, "d.levels", set, errors));
        // The whole list is compared: one mistake must give exactly one error, with no follow-up
        // about the grid rows behind a refused level line.
        EXPECT_EQ(errors, std::vector<std::string>{c.message});
    }
    std::vector<std::string> errors;
    packgen::LevelSet set;
    // 4096 is the highest number accepted. Parse takes it although levels 1 to 4095 are absent, so
    // the "is missing" message of the first test is the work of check. The streamed errors.front()
    // is evaluated only on failure, so the empty list of a success is not touched.
    EXPECT_TRUE(packgen::LevelCompiler::parse(kHeader + "level 4096\n" + level, "d.levels", set, errors))
        << errors.front();
}

// A value name becomes an XML attribute name of the object: one XML cannot
// carry makes a map the reader refuses, and one of the map's own moves or
// reshapes the object.
TEST(LevelCompilerTest, ValueNamesThatAreNoAttributeOfTheirOwnAreRefused)
{
    for (const std::string name :
         {"a<b", "", "/", "1st", "star kind", "x", "y", "width", "height", "id", "gid", "template"}) {
        SCOPED_TRACE(name);
        std::vector<std::string> errors;
        packgen::LevelSet set;
        EXPECT_FALSE(packgen::LevelCompiler::parse(
            kHeader + "object * stars " + name + "=1\n" + "level 1\n####\n#S*#\n####\n", "v.levels", set, errors));
        ASSERT_FALSE(errors.empty());
        EXPECT_NE(errors[0].find("v.levels:"), std::string::npos) << errors[0];
    }
    std::vector<std::string> errors;
    packgen::LevelSet set;
    // The counterpart: a leading underscore, a hyphen or digit after the first character and
    // capital letters are accepted.
    EXPECT_TRUE(packgen::LevelCompiler::parse(
        kHeader + "object * stars _kind=1 lane-2=3 Name9=x\n" + "level 1\n####\n#S*#\n####\n", "v.levels", set, errors))
        << errors.front();
}

TEST(LevelCompilerTest, TheMapCheckRefusesAMapTheReaderCannotRead)
{
    testsupport::Harness harness;
    std::vector<std::string> errors;
    packgen::LevelSet set;
    ASSERT_TRUE(packgen::LevelCompiler::parse(kHeader + "level 1\n####\n#S*#\n####\n", "m.levels", set, errors));
    platform::TemporaryFolder folder("maps");
    std::vector<std::string> problems;
    // A folder without maps counts as a failure, so a build that produced none cannot pass the
    // check unnoticed.
    EXPECT_FALSE(mapcheck::checkFolder(folder.path(), problems));
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("no tile maps"), std::string::npos);

    // The unnamed stream is destroyed at the end of the statement, which flushes and closes the
    // file before checkFolder reads it.
    std::ofstream(folder.path() + "/maze1.tmx") << packgen::LevelCompiler::tmx(set, set.levels[0]);
    problems.clear();
    EXPECT_TRUE(mapcheck::checkFolder(folder.path(), problems)) << problems.front();

    // What the compiler wrote for an unchecked name.
    set.cells['*'].objects[0].values["a<b"] = "1";
    // The bad name went into the set after parse, which would have refused it, so tmx writes it
    // out and the XML reader has to stop it. The good maze1.tmx is still in the folder, so the
    // single problem expected must name maze2.tmx.
    std::ofstream(folder.path() + "/maze2.tmx") << packgen::LevelCompiler::tmx(set, set.levels[0]);
    EXPECT_FALSE(mapcheck::checkFolder(folder.path(), problems));
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("maze2.tmx"), std::string::npos) << problems[0];
}

TEST(LevelCompilerTest, MapsLoadWithTheirLayersObjectsAndPaddedRows)
{
    std::vector<std::string> errors;
    packgen::PackPlan plan;
    platform::TemporaryFolder folder("levels");
    const std::string source = folder.path() + "/maze.levels";
    std::ofstream(source) << kHeader << "level 1\n####\n#S*#\n####\n";
    ASSERT_TRUE(packgen::LevelCompiler::addFile(source, plan, errors));
    ASSERT_EQ(plan.texts.size(), 1u);
    ASSERT_EQ(plan.pictures.size(), 1u);
    EXPECT_EQ(plan.texts[0].name, "maze1.tmx");
    EXPECT_EQ(plan.pictures[0].name, "maze_tiles.png");
    EXPECT_EQ(plan.pictures[0].width, 124);

    testsupport::Harness harness;
    const std::string map = folder.path() + "/maze1.tmx";
    std::ofstream(map) << plan.texts[0].text;
    platform::TileMap* tiles = platform::TileMap::create(map);
    ASSERT_NE(tiles, nullptr);
    EXPECT_EQ(tiles->getMapSize().width, 4);
    // The grid has three rows, but "rows 5" makes the map five high. The padding goes below the
    // grid: the backs layer has tile 0, none, at row 4.
    EXPECT_EQ(tiles->getMapSize().height, 5);
    platform::TileLayer* heros = tiles->getLayer("heros");
    platform::TileLayer* walls = tiles->getLayer("walls");
    ASSERT_NE(heros, nullptr);
    ASSERT_NE(walls, nullptr);
    // Cell (1, 1) is the S: tile 3 on heros and nothing on walls. The corner (0, 0) is a '#', tile
    // 2.
    EXPECT_EQ(heros->getTileGIDAt(platform::Vec2(1, 1)), 3u);
    EXPECT_EQ(walls->getTileGIDAt(platform::Vec2(0, 0)), 2u);
    EXPECT_EQ(walls->getTileGIDAt(platform::Vec2(1, 1)), 0u);
    EXPECT_EQ(tiles->getLayer("backs")->getTileGIDAt(platform::Vec2(0, 4)), 0u);
    platform::ObjectGroup* stars = tiles->getObjectGroup("stars");
    ASSERT_NE(stars, nullptr);
    ASSERT_EQ(stars->getObjects().size(), 1u);
    const platform::ValueMap star = stars->getObjects()[0];
    EXPECT_EQ(star.at("name").asString(), "star");
    // The star is in column 2 and tiles are 40 wide: 2 * 40 = 80.
    EXPECT_EQ(star.at("x").asFloat(), 80.f);
    // Row 1 of 5 from the top: its lower-left corner is 3 rows above the bottom.
    EXPECT_EQ(star.at("y").asFloat(), 120.f);
}

// "~" puts on a layer the tile of the cell's first neighbour (left, right,
// up, down) that names one itself, and no tile when none does.
TEST(LevelCompilerTest, ATildeTakesTheFirstNeighboursTile)
{
    const std::string source =
        "map m\ntileset m.png\ntilesize 40 40\nlayer backs\n"
        "tile a floor #ffffff\ntile b floor #000000\n"
        "cell a backs=a\ncell b backs=b\ncell x backs=~\n"
        "level 1\nxb\nax\nxx\n";
    std::vector<std::string> errors;
    packgen::LevelSet set;
    ASSERT_TRUE(packgen::LevelCompiler::parse(source, "tilde.levels", set, errors)) << errors.front();
    ASSERT_EQ(set.levels.size(), 1u);
    const std::string map = packgen::LevelCompiler::tmx(set, set.levels[0]);
    // The top x has no left neighbour and takes b, 2, from its right. The x beside a takes 1 from
    // the left before looking up at b. Below, the left x gets 1 from above, while the right one
    // touches only other x cells and stays 0: a tile that was itself borrowed is not passed on.
    EXPECT_NE(map.find("2,2,\n1,1,\n1,0\n"), std::string::npos) << map;
}

}  // namespace

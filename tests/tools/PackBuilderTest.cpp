// The generator as the build runs it, over a small resource folder of its
// own, with stand-ins for the audio tools.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/ScratchDir.h"
#include "tests/tools/PinyinTable.h"
#include "tools/packgen/PackBuilder.h"

using namespace packgen;
using testsupport::ScratchDir;

namespace {

// A picture that fails keeps failing the runs after it, even where an older
// recipe's file of that name is still in the pack, until its line is mended.
TEST(PackBuilder, APictureThatFailsFailsEveryRunUntilItsLineIsMended)
{
    ScratchDir dir;
    // Stands in for espeak-ng and lame: writes a few bytes to its last argument, the file it makes.
    const std::string tool = dir.write("tool", "#!/bin/sh\nfor last; do :; done\nprintf 'RIFF' > \"$last\"\n");
    std::filesystem::permissions(tool, std::filesystem::perms::owner_all);
    const std::string manifest = "resources/manifest/pad.manifest";
    dir.write("resources/content/modules.tsv", "# no card modules\n");
    dir.write("resources/content/pinyin.tsv", pinyintable::table());
    dir.write(
        "pictures/1f469.svg",
        "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 36 36\"><circle cx=\"18\" cy=\"18\" r=\"16\"/></svg>");
    PackOptions options;
    options.resourcesDir = dir.file("resources");
    options.strokesDir = dir.file("strokes");
    options.picturesDir = dir.file("pictures");
    options.outDir = dir.file("pack");
    options.tools = {tool, tool, tool};

    dir.write(manifest, "picture wrong.png 200 200 cross #d63031\n");
    ASSERT_TRUE(PackBuilder(options).run());
    ASSERT_TRUE(dir.exists("pack/wrong.png"));
    // The same name now written with a character the font lacks.
    dir.write(manifest, "picture wrong.png 200 200 icon #d63031 ✗\n");
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run);
        EXPECT_FALSE(PackBuilder(options).run());
    }
    dir.write(manifest, "picture wrong.png 200 200 icon #d63031 ✓\n");
    EXPECT_TRUE(PackBuilder(options).run());
}

}  // namespace

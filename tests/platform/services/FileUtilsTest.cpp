/*
 * Exercises lookup, reading, writing and removal on real files, with a scratch folder for each
 * test. Plain names are looked up along an ordered list of search paths for reading, while
 * relative names for writing land in the writable folder. Absolute paths are used as given by
 * both. Failures are reported through return values, and several tests then check the disk for
 * side effects.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/render/TextureCache.h"
#include "platform/services/DesktopFileUtils.h"
#include "tests/support/ScratchDir.h"

using platform::DesktopFileUtils;
using testsupport::ScratchDir;

namespace {

// Copies by the string's length, so zero bytes inside it survive.
std::vector<std::uint8_t> bytesOf(const std::string& text)
{
    return std::vector<std::uint8_t>(text.begin(), text.end());
}

// Counts direct entries only, hidden ones included, so a leftover temporary file shows up whatever
// its name. The folder must exist, or the iterator throws.
std::size_t entriesIn(const std::string& folder)
{
    std::size_t n = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        (void)entry;
        ++n;
    }
    return n;
}

}  // namespace

TEST(DesktopFileUtils, TheWritableFolderIsCreatedAndEndsWithASeparator)
{
    ScratchDir dir;
    // The folder is nested and given without a trailing separator: missing parents are created and
    // the separator is added.
    DesktopFileUtils files(dir.file("data/qumfen"), {});
    EXPECT_EQ(files.getWritablePath(), dir.file("data/qumfen/"));
    EXPECT_TRUE(std::filesystem::is_directory(dir.file("data/qumfen")));
    // A separator that is already there is not doubled.
    files.setWritablePath(dir.file("other/"));
    EXPECT_EQ(files.getWritablePath(), dir.file("other/"));
    EXPECT_TRUE(std::filesystem::is_directory(dir.file("other")));
}

TEST(DesktopFileUtils, NamesAreFoundInTheFirstSearchPathThatHoldsThem)
{
    ScratchDir dir;
    dir.write("pack/menubg.png", "pack");
    dir.write("pack/ef_btn.mp3", "pack sound");
    dir.write("override/menubg.png", "override");
    dir.write("pack/bihua/4e00.gif", "gif");
    DesktopFileUtils files(dir.file("writable"), {dir.file("pack")});
    // Both folders hold menubg.png, so the one put in front must win, while ef_btn.mp3 is still
    // found in the second.
    files.addSearchPathFront(dir.file("override"));
    ASSERT_EQ(files.getSearchPaths().size(), 2u);
    EXPECT_EQ(files.getSearchPaths()[0], dir.file("override/"));

    // A folder part in a name is kept during lookup, but a name that leads to a folder, such as
    // bihua, counts as not found, as does the empty name.
    const std::pair<const char*, std::string> cases[] = {
        {"menubg.png", dir.file("override/menubg.png")},
        {"ef_btn.mp3", dir.file("pack/ef_btn.mp3")},
        {"bihua/4e00.gif", dir.file("pack/bihua/4e00.gif")},
        {"bihua", ""},
        {"missing.png", ""},
        {"", ""},
    };
    for (const auto& [name, expected] : cases) {
        EXPECT_EQ(files.fullPathForFilename(name), expected) << name;
        EXPECT_EQ(files.isFileExist(name), !expected.empty()) << name;
    }
    const std::string absolute = dir.file("somewhere/else.png");
    // An absolute path comes back unchanged even when nothing is there, so a non-empty result does
    // not prove that the file exists.
    EXPECT_EQ(files.fullPathForFilename(absolute), absolute);
    EXPECT_FALSE(files.isFileExist(absolute));
    EXPECT_EQ(files.getStringFromFile("menubg.png"), "override");
}

TEST(DesktopFileUtils, FullPathsFromRelativeFoldersReadBackAsTheyAre)
{
    ScratchDir dir;
    dir.write("pack/menubg.png", "pack");
    const std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(dir.path());
    DesktopFileUtils files("writable", {"pack"});
    const std::string full = files.fullPathForFilename("menubg.png");
    // The current folder belongs to the whole process, so it is put back before any check can
    // fail. The checks after it pass only if the relative folders were already resolved while it
    // was changed.
    std::filesystem::current_path(before);

    EXPECT_EQ(full, dir.file("pack/menubg.png"));
    EXPECT_EQ(files.getWritablePath(), dir.file("writable/"));
    EXPECT_EQ(files.getStringFromFile(full), "pack");
}

TEST(DesktopFileUtils, ReadingAMissingFileGivesNothing)
{
    ScratchDir dir;
    DesktopFileUtils files(dir.file("writable"), {dir.path()});
    // Starts with old bytes to show that a failed read empties the caller's buffer.
    std::vector<std::uint8_t> data = bytesOf("stale");
    EXPECT_FALSE(files.getDataFromFile("missing.bin", data));
    EXPECT_TRUE(data.empty());
    EXPECT_EQ(files.getStringFromFile("missing.bin"), "");
    EXPECT_FALSE(files.getDataFromFile(dir.path(), data));
}

TEST(DesktopFileUtils, OnlyRegularFilesOfBoundedSizeAreRead)
{
    ScratchDir dir;
    DesktopFileUtils files(dir.file("writable"), {dir.path()});
    std::vector<std::uint8_t> data = bytesOf("stale");
    // A device would give bytes without end.
    EXPECT_FALSE(files.getDataFromFile("/dev/zero", data));
    EXPECT_TRUE(data.empty());
    dir.write("big.bin", "");
    // Grows the file to one byte over the limit without writing that much data.
    std::filesystem::resize_file(dir.file("big.bin"), DesktopFileUtils::kMaxReadBytes + 1);
    EXPECT_FALSE(files.getDataFromFile("big.bin", data));
    // The same file is accepted once it is small, so its size was the reason for the refusal.
    std::filesystem::resize_file(dir.file("big.bin"), 3);
    EXPECT_TRUE(files.getDataFromFile("big.bin", data));
    EXPECT_EQ(data.size(), 3u);
}

TEST(DesktopFileUtils, RelativeNamesWithAParentPartAreRefused)
{
    ScratchDir dir;
    DesktopFileUtils files(dir.file("writable"), {});
    // Sits directly above the writable folder, exactly where the first name below would lead.
    dir.write("outside.txt", "kept");
    // The last name would resolve to the writable folder itself and is still refused, so the rule
    // is about having a parent part at all, not about where the path ends up.
    for (const char* name : {"../outside.txt", "sub/../../outside.txt", "..", "a/.."}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(files.writeStringToFile("lost", name));
        EXPECT_FALSE(files.writeDataToFile(bytesOf("lost"), name));
        EXPECT_FALSE(files.removeFile(name));
    }
    EXPECT_EQ(dir.read("outside.txt"), "kept");
    EXPECT_EQ(entriesIn(files.getWritablePath()), 0u);
    // Dots that are not a parent part are ordinary names.
    EXPECT_TRUE(files.writeStringToFile("ok", "..hidden"));
    EXPECT_TRUE(files.removeFile("..hidden"));
}

TEST(DesktopFileUtils, WritesReplaceTheWholeFileAndLeaveNoTemporary)
{
    ScratchDir dir;
    DesktopFileUtils files(dir.file("writable"), {});
    const std::string target = files.getWritablePath() + "image_1_2.png";
    // The length of 10 is given because the sample ends in two zero bytes, which a plain literal
    // would drop.
    std::string binary("\x89PNG\r\n\x1a\n\0\0", 10);
    // The first write is 200010 bytes and the second 10, so any old content left behind would make
    // the file read back too long.
    ASSERT_TRUE(files.writeDataToFile(bytesOf(binary + std::string(200000, 'x')), target));
    ASSERT_TRUE(files.writeDataToFile(bytesOf(binary), target));
    std::vector<std::uint8_t> back;
    ASSERT_TRUE(files.getDataFromFile(target, back));
    EXPECT_EQ(back, bytesOf(binary));
    // A relative name lands in the writable folder.
    ASSERT_TRUE(files.writeStringToFile("文字\n", "note.txt"));
    EXPECT_EQ(dir.read("writable/note.txt"), "文字\n");
    // The picture and the note make two; a temporary file left by either write would be a third.
    EXPECT_EQ(entriesIn(files.getWritablePath()), 2u);
    // A missing parent folder makes the write fail, and the count below shows that the attempt
    // leaves nothing in the writable folder.
    EXPECT_FALSE(files.writeStringToFile("x", dir.file("no/such/folder/file.txt")));
    EXPECT_EQ(entriesIn(files.getWritablePath()), 2u);
}

TEST(DesktopFileUtils, RemovingAFileDropsItsCachedTexture)
{
    ScratchDir dir;
    DesktopFileUtils files(dir.file("writable"), {});
    const std::string path = files.getWritablePath() + "image_3_4.png";
    // The content need not be a real picture, because the texture is made from the image in memory
    // and only filed under this path.
    ASSERT_TRUE(files.writeStringToFile("png bytes", path));
    platform::Image image;
    image.width = 1;
    image.height = 1;
    image.rgba = {1, 2, 3, 4};
    platform::TextureCache* cache = platform::TextureCache::getInstance();
    ASSERT_NE(cache->addImage(image, path), nullptr);
    EXPECT_TRUE(files.removeFile(path));
    EXPECT_FALSE(dir.exists("writable/image_3_4.png"));
    // The cache is shared by the process and keyed by path, so a later picture written under the
    // same name cannot be answered with the old texture.
    EXPECT_EQ(cache->getTextureForKey(path), nullptr);
    EXPECT_FALSE(files.removeFile(path));
}

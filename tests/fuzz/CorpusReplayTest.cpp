// Every input kept in fuzz/corpus (seeds and every reproducer found) goes
// through the fuzz targets' entry points again, under this build's
// sanitizers, so a fault once fixed stays fixed.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fuzz/FuzzEntries.h"

namespace {

namespace fs = std::filesystem;

// Replays the stored inputs of three targets, each a corpus folder paired with the entry point
// that takes its files. A folder's files are listed, sorted, read whole as raw bytes and handed
// over one by one, and the folder and file name are traced so that a failed check tells which
// input it was.
struct Target {
    const char* folder;
    int (*entry)(const std::uint8_t*, std::size_t);
};

const Target kTargets[] = {{"gif", fuzzentry::gif}, {"tilemap", fuzzentry::tileMap}, {"plist", fuzzentry::plist}};

std::vector<fs::path> inputsOf(const std::string& folder)
{
    std::vector<fs::path> inputs;
    for (const auto& entry : fs::directory_iterator(std::string(QUMFEN_SOURCE_DIR) + "/fuzz/corpus/" + folder)) {
        if (entry.is_regular_file())
            inputs.push_back(entry.path());
    }
    // Directory order is unspecified; sorting makes each run replay in the same order.
    std::sort(inputs.begin(), inputs.end());
    return inputs;
}

TEST(FuzzCorpus, EveryKeptInputReplaysCleanly)
{
    for (const Target& target : kTargets) {
        SCOPED_TRACE(target.folder);
        const std::vector<fs::path> inputs = inputsOf(target.folder);
        // Without this an empty folder would pass by replaying nothing.
        EXPECT_GE(inputs.size(), 3u) << "the seed corpus is missing; run fuzz/make-seeds";
        for (const fs::path& input : inputs) {
            SCOPED_TRACE(input.filename().string());
            std::ifstream in(input, std::ios::binary);
            // The parentheses around the first iterator keep this from being parsed as a function
            // declaration.
            const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                                  std::istreambuf_iterator<char>());
            EXPECT_EQ(target.entry(bytes.data(), bytes.size()), 0);
        }
    }
}

}  // namespace

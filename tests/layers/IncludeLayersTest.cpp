// The include graph of the tree keeps the folders in layers: each folder
// includes only itself and the folders below it, no module includes another,
// nothing in platform/ includes an app header, nothing outside platform/sdl/
// includes SDL, platform/services includes nothing of platform/sdl, and no
// game folder includes another (games/physics serves them all). Tests and
// benchmarks may include anything.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Each folder and the folders it may include (itself, and everything below it).
const std::map<std::string, std::set<std::string>>& layers()
{
    static const std::map<std::string, std::set<std::string>> table = {
        {"platform", {"platform"}},
        {"store", {"store", "platform"}},
        {"gif", {"gif", "platform"}},
        {"shell", {"shell", "store", "platform"}},
        {"tracing", {"tracing", "shell", "store", "platform"}},
        {"cards", {"cards", "tracing", "shell", "store", "gif", "platform"}},
        {"pinyin", {"pinyin", "tracing", "shell", "store", "platform"}},
        {"usercentre", {"usercentre", "shell", "store", "platform"}},
        {"games", {"games", "shell", "store", "platform"}},
        {"app", {"app", "cards", "pinyin", "usercentre", "games", "tracing", "shell", "store", "gif", "platform"}},
        {"fuzz", {"fuzz", "gif", "platform"}},
        {"tools", {"tools", "platform"}},
    };
    return table;
}

// Folders inside platform/ and the platform folders they may not include: the
// services know nothing of the SDL backend (platform/desktop installs its pieces).
const std::map<std::string, std::set<std::string>>& platformBarriers()
{
    static const std::map<std::string, std::set<std::string>> table = {
        {"platform/services", {"platform/sdl"}},
    };
    return table;
}

// Folders whose files may include any folder of the tree, SDL included.
bool includesAnything(const std::string& folder)
{
    return folder == "tests" || folder == "bench";
}

std::string firstPart(const std::string& path)
{
    return path.substr(0, path.find('/'));
}

// The first two parts of a path ("platform/sdl" of "platform/sdl/SdlBackend.h").
std::string firstTwoParts(const std::string& path)
{
    return path.substr(0, path.find('/', path.find('/') + 1));
}

// The game folder under games/ that `path` is in, or empty for the top of games/ and elsewhere.
std::string gameFolder(const std::string& path)
{
    if (path.rfind("games/", 0) != 0)
        return "";
    const std::size_t slash = path.find('/', 6);
    return slash == std::string::npos ? "" : path.substr(6, slash - 6);
}

std::string joined(const std::set<std::string>& folders)
{
    std::string text;
    for (const std::string& folder : folders)
        text += (text.empty() ? "" : ", ") + folder;
    return text;
}

// Why the file at `file` (relative to the source root) may not have this
// include, or empty when it may. `quoted` tells "..." from <...>.
std::string violation(const std::string& file, const std::string& included, bool quoted)
{
    const std::string folder = firstPart(file);
    if (includesAnything(folder))
        return "";
    if (!quoted) {
        static const std::regex sdlHeader(R"(^(SDL2/)?SDL[A-Za-z0-9_]*\.h$)");
        if (std::regex_match(included, sdlHeader) && file.rfind("platform/sdl/", 0) != 0)
            return "only platform/sdl/ includes SDL";
        return "";
    }
    const auto allowed = layers().find(folder);
    if (allowed == layers().end())
        return "the folder " + folder + " has no place in the layers";
    const std::string target = firstPart(included);
    if (included.find('/') == std::string::npos || (!layers().count(target) && !includesAnything(target)))
        return "an include names its file from the source root";
    if (!allowed->second.count(target))
        return folder + " may include only " + joined(allowed->second);
    const auto barred = platformBarriers().find(firstTwoParts(file));
    if (barred != platformBarriers().end() && barred->second.count(firstTwoParts(included)))
        return barred->first + " may not include " + firstTwoParts(included);
    const std::string game = gameFolder(file);
    const std::string includedGame = gameFolder(included);
    if (!game.empty() && !includedGame.empty() && includedGame != game && includedGame != "physics")
        return "games/" + game + " may include only itself, games/physics and the top of games/";
    return "";
}

struct Include {
    std::string file;
    int line;
    std::string included;
    bool quoted;
};

bool isSource(const fs::path& path)
{
    static const std::set<std::string> extensions = {".h", ".hpp", ".c", ".cc", ".cpp"};
    return extensions.count(path.extension().string()) > 0;
}

// Every #include of the sources under `root`, build trees and installed packages left out.
std::vector<Include> includesUnder(const fs::path& root)
{
    static const std::regex directive(R"(^\s*#\s*include\s*([<"])([^">]+)[">])");
    std::vector<Include> found;
    for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
        const std::string name = it->path().filename().string();
        if (it->is_directory() && (name.rfind("build", 0) == 0 || name == "node_modules" || name[0] == '.')) {
            it.disable_recursion_pending();
            continue;
        }
        if (!it->is_regular_file() || !isSource(it->path()))
            continue;
        const std::string file = fs::relative(it->path(), root).generic_string();
        std::ifstream in(it->path());
        std::string text;
        for (int line = 1; std::getline(in, text); ++line) {
            std::smatch match;
            if (std::regex_search(text, match, directive))
                found.push_back({file, line, match[2], match[1] == "\""});
        }
    }
    return found;
}

TEST(IncludeLayers, TheRulesTellEachKindOfInclude)
{
    struct Case {
        const char* file;
        const char* included;
        bool quoted;
        bool allowed;
    };
    const Case cases[] = {
        {"cards/CardScreen.cpp", "tracing/TracingPad.h", true, true},
        {"cards/CardScreen.cpp", "gif/GIFMovie.h", true, true},
        {"games/GameRow.cpp", "shell/MenuSence.h", true, true},
        {"tracing/TracingPad.cpp", "store/SqliteManager.h", true, true},
        {"app/AppOpeners.cpp", "usercentre/MySence.h", true, true},
        {"platform/sdl/SdlBackend.cpp", "SDL.h", false, true},
        {"platform/scene/Node.cpp", "vector", false, true},
        {"tests/shell/MenuSenceTest.cpp", "cards/WordCardSences.h", true, true},
        {"bench/frame_cost.cpp", "SDL.h", false, true},
        {"platform/desktop/DesktopServices.cpp", "platform/sdl/SdlAudioEngine.h", true, true},
        {"platform/services/HttpClient.cpp", "platform/base/Value.h", true, true},
        {"games/packing/Game24Board.h", "games/physics/PhysicsBridge.h", true, true},
        {"games/commandmaze/Game636Row.cpp", "games/GameGateSences.h", true, true},
        {"games/stacking/GameSence13.cpp", "games/stacking/Game13Board.h", true, true},
        {"games/GameRows.cpp", "games/GameList.h", true, true},
        // A folder including one above it.
        {"shell/GateSence.cpp", "cards/WordCardSences.h", true, false},
        {"shell/ShellTour.cpp", "app/AppOpeners.h", true, false},
        {"store/SqliteManager.cpp", "shell/GameUtil.h", true, false},
        {"platform/desktop/main.cpp", "app/AppDelegate.h", true, false},
        {"gif/GIFMovie.cpp", "store/SqliteManager.h", true, false},
        // A module including another module.
        {"cards/CardScreen.cpp", "pinyin/PinyinScreen.h", true, false},
        {"usercentre/UserCentreTour.cpp", "tracing/TracingTour.h", true, false},
        {"games/GameRow.cpp", "usercentre/MySence.h", true, false},
        // A game folder including another.
        {"games/packing/GameSence24.cpp", "games/stacking/Game13Board.h", true, false},
        {"games/physics/PhysicsBridge.cpp", "games/mazeescape/Game11Hero.h", true, false},
        // SDL outside platform/sdl/.
        {"platform/render/Texture.cpp", "SDL.h", false, false},
        {"shell/MenuSence.cpp", "SDL2/SDL_mixer.h", false, false},
        // The services and the SDL backend.
        {"platform/services/AudioEngine.cpp", "platform/sdl/SdlAudioEngine.h", true, false},
        // Paths that do not start at the source root, and folders outside the layers.
        {"shell/MenuSence.cpp", "GateSence.h", true, false},
        {"cards/CardScreen.cpp", "../pinyin/PinyinScreen.h", true, false},
        {"tools/packgen/main.cpp", "shell/GameUtil.h", true, false},
        {"newfolder/Thing.cpp", "platform/base/Types.h", true, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(violation(c.file, c.included, c.quoted).empty(), c.allowed) << c.file << " -> " << c.included;
    }
}

TEST(IncludeLayers, EveryIncludeOfTheTreeRunsDownTheLayers)
{
    const std::vector<Include> includes = includesUnder(QUMFEN_SOURCE_DIR);
    // The walk found the tree, not an empty folder.
    ASSERT_GT(includes.size(), 1000u);
    for (const Include& include : includes) {
        const std::string why = violation(include.file, include.included, include.quoted);
        EXPECT_TRUE(why.empty()) << include.file << ":" << include.line << ": includes " << (include.quoted ? '"' : '<')
                                 << include.included << (include.quoted ? '"' : '>') << ": " << why;
    }
}

}  // namespace

// What a game scene costs per frame: each scenario opens a game scene from
// the resource pack headless at 480 x 800 and times Director frames (update
// and draw) against the SDL calls of one such frame made by hand on an
// identical software renderer, as frame_cost does.
// Prints both median frame times and their ratio per scenario (goal: at most
// 1.3). A scenario is a name, a function that opens its scene and, where the
// scene must first fill, what runs before each of its frames and when it is
// full enough to time. Then one physics step of the
// shape-stacking game with a full stack is timed.

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "games/GameRow.h"
#include "games/colourrows/GameSence22.h"
#include "games/mazeescape/Game11Board.h"
#include "games/mazeescape/GameSence11.h"
#include "games/stacking/Game13Board.h"
#include "games/stacking/Game13Levels.h"
#include "games/stacking/GameSence13.h"
#include "games/packing/GameSence24.h"
#include "games/commandmaze/Game636GameSence.h"
#include "games/starplatform/GameSence2.h"
#include "platform/base/TemporaryFolder.h"
#include "platform/desktop/DesktopServices.h"
#include "bench/support/PlainDraw.h"
#include "platform/director/Director.h"
#include "platform/render/TextureCache.h"
#include "platform/scene/Layer.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Sprite.h"
#include "platform/sdl/SdlBackend.h"
#include "platform/tilemap/TileMap.h"

namespace {

constexpr int WIDTH = 480;
constexpr int HEIGHT = 800;
constexpr int FRAMES = 300;

struct Scenario {
    std::string name;
    std::function<platform::Scene*()> open;
    // Runs before each frame of the scene, the untimed ones included.
    std::function<void(platform::Scene*)> beforeFrame = nullptr;
    // Frames run untimed until it holds (at most two minutes of play).
    std::function<bool(platform::Scene*)> readyToTime = nullptr;
};

// The command maze level with the most tiles on its board.
int largestMazeLevel()
{
    int best = 1;
    std::size_t bestTiles = 0;
    for (int id = 1; id <= 18; ++id) {
        char name[32];
        std::snprintf(name, sizeof name, "game636_gate%d.tmx", id);
        platform::TileMap* map = platform::TileMap::create(name);
        std::size_t tiles = 0;
        for (platform::Node* layer : map ? map->getChildren() : std::vector<platform::Node*>{})
            tiles += layer->getChildrenCount();
        if (tiles > bestTiles) {
            bestTiles = tiles;
            best = id;
        }
    }
    return best;
}

// The maze-escape level with the most enemies (every map is 12 x 100 cells).
int mostCrowdedEscapeLevel()
{
    int best = 1;
    std::size_t bestEnemies = 0;
    for (int id = 1; id <= 8; ++id) {
        platform::TileMap* map = platform::TileMap::create("game11_gate" + std::to_string(id) + ".tmx");
        platform::ObjectGroup* enemies = map ? map->getObjectGroup("enemys") : nullptr;
        if (enemies && enemies->getObjects().size() > bestEnemies) {
            bestEnemies = enemies->getObjects().size();
            best = id;
        }
    }
    return best;
}

// The shape-packing level with the most shapes in its queue.
int mostShapesPackingLevel()
{
    int best = 1;
    std::size_t bestShapes = 0;
    for (int id = 1; id <= GameRows::find(24)->levels; ++id) {
        platform::TileMap* map = platform::TileMap::create("game24_gate" + std::to_string(id) + ".tmx");
        platform::Node* shapes = map ? map->getLayer("shapes") : nullptr;
        if (shapes && shapes->getChildrenCount() > bestShapes) {
            bestShapes = shapes->getChildrenCount();
            best = id;
        }
    }
    return best;
}

// The first layer of type T under the scene.
template <class T>
T* gameLayer(platform::Scene* scene)
{
    for (platform::Node* child : scene->getChildren())
        if (auto* layer = dynamic_cast<T*>(child))
            return layer;
    return nullptr;
}

// Rows keep coming at the top; the lowest is cleared as it nears the bottom
// line, as a child's hit would clear it, so the level is never lost.
void clearTheLowestRowNearTheBottom(platform::Scene* scene)
{
    GameSence22* game = gameLayer<GameSence22>(scene);
    if (game && game->blockList().size() >= 4 &&
        game->blockList().front()->getPositionY() <= game->bottomLine() + 0.02f * HEIGHT)
        game->delLastRow();
}

// The first row has fallen to the bottom: rows stand from the top line down.
bool rowsFillTheScreen(platform::Scene* scene)
{
    GameSence22* game = gameLayer<GameSence22>(scene);
    return !game || (!game->blockList().empty() &&
                     game->blockList().front()->getPositionY() <= game->bottomLine() + 0.03f * HEIGHT);
}

// The shape-stacking level with the longest queue of pieces.
int longestStackingLevel()
{
    int level = 1;
    for (int id = 1; id <= Game13Board::kLevels; ++id)
        if (game13Levels()[std::size_t(id - 1)].queue.size() > game13Levels()[std::size_t(level - 1)].queue.size())
            level = id;
    return level;
}

std::vector<Scenario> scenarios()
{
    const int maze = largestMazeLevel();
    const int escape = mostCrowdedEscapeLevel();
    const int packing = mostShapesPackingLevel();
    const int stacking = longestStackingLevel();
    // The colour-rows levels differ only in speed, the last the fastest.
    const int fastestRows = GameRows::find(22)->levels;
    return {
        {"command maze level " + std::to_string(maze), [maze] { return Game636GameSence::createScene(maze); }},
        {"maze escape level " + std::to_string(escape) + " (whole 12 x 100 map, all enemies)",
         [escape] { return GameSence11::createScene(escape); }},
        // Level 15 is the widest star platform level and holds the most roads.
        {"star platform level 15", [] { return GameSence2::createScene(15); }},
        {"shape packing level " + std::to_string(packing) + " (the most shapes)",
         [packing] { return GameSence24::createScene(packing); }},
        {"shape stacking level " + std::to_string(stacking) + " (the longest queue)",
         [stacking] { return GameSence13::createScene(stacking); }},
        {"colour rows level " + std::to_string(fastestRows) + " (the fastest, the screen full of rows)",
         [fastestRows] { return GameSence22::createScene(fastestRows); }, clearTheLowestRowNearTheBottom,
         rowsFillTheScreen},
    };
}

void runScenario(const Scenario& scenario)
{
    platform::Director* director = platform::Director::getInstance();
    platform::Scene* scene = scenario.open();
    if (!scene) {
        std::printf("%s: the scene does not open\n", scenario.name.c_str());
        return;
    }
    director->runWithScene(scene);
    const auto sceneFrame = [&] {
        if (scenario.beforeFrame)
            scenario.beforeFrame(scene);
        director->mainLoop();
    };
    sceneFrame();  // uploads every texture once before timing
    for (int i = 0; scenario.readyToTime && !scenario.readyToTime(scene) && i < 120 * 40; ++i)
        sceneFrame();
    const std::unique_ptr<bench::PlainFrame> plain = bench::PlainFrame::record(sceneFrame);
    if (!plain) {
        std::printf("%s: the frame cannot be drawn by hand\n", scenario.name.c_str());
        return;
    }
    const bench::FrameMedians medians = bench::alternateFrames(
        sceneFrame, [&plain] { plain->draw(); }, FRAMES);
    const double sceneMillis = medians.scene;
    const double plainMillis = medians.plain;
    std::printf("game_frame: %s at %dx%d, median of %d frames\n", scenario.name.c_str(), WIDTH, HEIGHT, FRAMES);
    std::printf("  drawn: %s\n", plain->describe().c_str());
    std::printf("  game scene (Director frame): %.3f ms\n", sceneMillis);
    std::printf("  plain SDL render calls:      %.3f ms\n", plainMillis);
    std::printf("  ratio: %.3f (goal <= 1.3)\n", sceneMillis / plainMillis);
}

// One physics tick of the shape-stacking game on its longest level with every
// piece of the queue set down on the stack.
void stackPhysicsStep()
{
    const int level = longestStackingLevel();
    platform::Layer* layer = platform::Layer::create();
    layer->retain();
    {
        Game13Board board(layer, platform::Size(WIDTH, HEIGHT));
        board.initGateInfo(level);
        board.running = true;
        float top = 80.f;
        for (const auto& [position, body] : board.queue()) {
            body->SetType(b2_dynamicBody);
            const b2AABB box = body->GetFixtureList()->GetAABB(0);
            const float half = (box.upperBound.y - box.lowerBound.y) / 2.f;
            body->SetTransform(b2Vec2(WIDTH / 2.f / 45.f, top / 45.f + half), 0.f);
            top += 2.f * half * 45.f;
            for (int settle = 0; settle < 20; ++settle)
                board.update4Physics();
        }
        std::vector<double> times;
        for (int i = 0; i < FRAMES; ++i)
            times.push_back(bench::millisOf([&board] { board.update4Physics(); }));
        std::printf("game_frame: shape stacking level %d, one physics step with all %zu pieces in the world\n", level,
                    board.queue().size());
        std::printf("  Step(0.03, 8, 3) and sprite sync: %.4f ms (median of %d)\n", bench::median(times), FRAMES);
    }
    layer->release();
}

}  // namespace

int main()
{
    platform::TemporaryFolder writable("game-frame");
    platform::installDesktopServices(QUMFEN_DEFAULT_RESOURCE_DIR, writable.path());
    if (!platform::sdl::installHeadlessBackend(platform::Size(WIDTH, HEIGHT))) {
        std::fprintf(stderr, "no headless renderer\n");
        return 1;
    }
    platform::Director::getInstance()->setAnimationInterval(0.025);
    for (const Scenario& scenario : scenarios()) {
        runScenario(scenario);
        platform::Director::getInstance()->reset();
    }
    stackPhysicsStep();
    platform::TextureCache::getInstance()->removeAllTextures();
    platform::sdl::shutdownBackend();
    platform::uninstallDesktopServices();
    return 0;
}

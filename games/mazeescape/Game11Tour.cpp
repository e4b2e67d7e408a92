/*
 * Plays maze level 1 by itself: it finds a shortest way from the hero to the first exit over the
 * map's walls layer, then steers by pressing the hold buttons while the game advances in steps of
 * 0.025 s. Grid converts between window pixels and cells, wayBetween() searches those cells, and
 * runGame11Tour() follows the result cell by cell before it checks the win and the result panel.
 */
#include "games/mazeescape/Game11Tour.h"

#include <cmath>
#include <deque>
#include <map>
#include <utility>
#include <vector>

#include "games/GameGateSences.h"
#include "games/GamesTour.h"
#include "games/mazeescape/Game11Hero.h"
#include "games/mazeescape/GameSence11.h"
#include "platform/director/Director.h"
#include "platform/scene/Sprite.h"
#include "platform/tilemap/TileMap.h"

namespace {

using Cell = std::pair<int, int>;  // column, row from the top

struct Grid {
    platform::TileLayer* walls;
    int columns, rows;
    float cellWidth, cellHeight;  // window pixels

    // Rows count from the top while y grows upwards, hence the flip. With 20 rows of 40-pixel
    // cells, (100, 50) gives column 2, row 18, and centreOf() turns that cell into (100, 60).
    Cell cellAt(const platform::Vec2& p) const { return {int(p.x / cellWidth), rows - 1 - int(p.y / cellHeight)}; }
    platform::Vec2 centreOf(const Cell& c) const
    {
        return {(float(c.first) + 0.5f) * cellWidth, (float(rows - 1 - c.second) + 0.5f) * cellHeight};
    }
};

// The cells from `from` to `to` around the walls, `from` first; none when cut off.
std::vector<Cell> wayBetween(const Grid& grid, Cell from, Cell to)
{
    // This map is both the visited set and the trail back to the start. The start points at
    // itself, so it is not entered again; when from equals to, the search is skipped and the way
    // has one cell.
    std::map<Cell, Cell> previous{{from, from}};
    std::deque<Cell> todo{from};
    const Cell steps[4] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    while (!todo.empty() && !previous.count(to)) {
        // Taking cells from the front visits them in order of distance, so the trail that first
        // reaches the goal has the fewest cells.
        const Cell at = todo.front();
        todo.pop_front();
        for (const Cell& d : steps) {
            const Cell next{at.first + d.first, at.second + d.second};
            if (next.first < 0 || next.second < 0 || next.first >= grid.columns || next.second >= grid.rows ||
                previous.count(next) || grid.walls->getTileGIDAt({float(next.first), float(next.second)}) != 0)
                continue;
            previous[next] = at;
            todo.push_back(next);
        }
    }
    if (!previous.count(to))
        return {};
    std::vector<Cell> way{to};
    while (way.back() != from)
        way.push_back(previous[way.back()]);
    return {way.rbegin(), way.rend()};
}

// Hold-button places (percent of the window) by direction 1 to 4.
const float kButtonX[4] = {12.3f, 37.3f, 62.7f, 87.7f};

}  // namespace

void runGame11Tour(platform::TourDriver& tour)
{
    GameSence11* game = openFirstLevel<Game11GateSence, GameSence11>(tour, "maze-escape", "escape", 80, 12);
    requireReached(game->board()->map() != nullptr, "the maze-escape level 1 map");
    tour.screenshot("escape-level1");

    Game11Board* board = game->board();
    platform::TileMap* map = board->map();
    const platform::Size window = platform::Director::getInstance()->getWinSize();
    Grid grid{map->getLayer("walls"), int(map->getMapSize().width), int(map->getMapSize().height),
              40.f * window.width / 480.f, 40.f * window.height / 800.f};
    Game11Hero* hero = board->hero();
    const std::vector<Cell> way =
        wayBetween(grid, grid.cellAt(hero->getPosition()), grid.cellAt(board->exits().front()->getPosition()));
    requireReached(!way.empty(), "a way out of maze-escape level 1");

    // Each frame: the next cell's direction is held, pressed a step early so
    // that the turn lands on the cell's middle; a press ends off the button.
    const float step = hero->speed * 40.f * 0.025f;
    std::size_t next = 1;
    int held = 0;
    bool halfwayShown = false;
    // The cap of 12000 rounds ends the walk if the hero gets stuck. A round that only moves on to
    // the next cell runs no game time.
    for (int frame = 0; frame < 40 * 300 && next < way.size() && hero->gameState == Game11Hero::kPlaying; ++frame) {
        const platform::Vec2 target = grid.centreOf(way[next]);
        const platform::Vec2 at = hero->getPosition();
        const int dx = way[next].first - way[next - 1].first, dy = way[next].second - way[next - 1].second;
        const int direction = dx < 0 ? 1 : dx > 0 ? 2 : dy < 0 ? 3 : 4;
        // Distance left along the walking axis, positive before the cell's middle. A step down has
        // dy 1 but lowers y, so the difference is reversed: from y 100 to a middle at 60 it gives
        // 40.
        const float ahead = dx != 0 ? (target.x - at.x) * float(dx) : (at.y - target.y) * float(dy);
        if (ahead <= step) {
            ++next;
            continue;
        }
        if (direction != held) {
            tour.touchDown(0, kButtonX[direction - 1], 5);
            tour.step(0.025);
            tour.touchUp(0, 50, 50);
            held = direction;
        }
        tour.step(0.025);
        if (!halfwayShown && next == way.size() / 2) {
            tour.screenshot("escape-level1-halfway");
            halfwayShown = true;
        }
    }
    tour.step(0.5);
    requireReached(hero->gameState == Game11Hero::kWon, "the exit of maze-escape level 1");
    tour.screenshot("escape-level1-exit");
    tour.step(1.0);
    requireReached(game->isOver() && game->isWon(), "the result panel of maze-escape level 1");
    tour.screenshot("escape-result-panel");
}

#pragma once
// The shape-stacking game's shape table and its 24 levels: bases (shape
// number at a window position in percent) and the queue of pieces.

#include <vector>

enum class Game13ShapeKind { Box = 1, Triangle = 2, Circle = 3 };

// A row of the shape table, in metres before the window factors.
struct Game13ShapeSpec {
    Game13ShapeKind kind = Game13ShapeKind::Box;
    float width = 1, height = 1;  // boxes
    float points[6] = {};         // triangles: three (x, y) pairs
    float radius = 0.5f;          // circles
    float density = 0.1f;
};

struct Game13Base {
    int shapeNumber;
    float xPercent, yPercent;
};

struct Game13Level {
    std::vector<Game13Base> bases;
    std::vector<int> queue;
};

// The row of a shape number; false for a number the table does not hold.
bool game13ShapeSpec(int shapeNumber, Game13ShapeSpec& spec);
// Levels 1 to 24 at index 0 to 23.
const std::vector<Game13Level>& game13Levels();

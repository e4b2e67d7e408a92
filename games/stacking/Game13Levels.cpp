/*
 * Holds the stacking game's data: shape rows looked up by number, and the levels that refer to
 * those numbers. The small builders fill only the fields their kind uses and leave the others at
 * their defaults. The board takes a level's row, then asks for the shape of each base and queued
 * piece in it, so a number used in a level needs a case in the switch.
 */
#include "games/stacking/Game13Levels.h"

namespace {

Game13ShapeSpec box(float w, float h, float density)
{
    Game13ShapeSpec spec;
    spec.width = w;
    spec.height = h;
    spec.density = density;
    return spec;
}

Game13ShapeSpec triangle(float x1, float y1, float x2, float y2, float x3, float y3, float density)
{
    Game13ShapeSpec spec;
    spec.kind = Game13ShapeKind::Triangle;
    const float points[6] = {x1, y1, x2, y2, x3, y3};
    for (int i = 0; i < 6; ++i)
        spec.points[i] = points[i];
    spec.density = density;
    return spec;
}

Game13ShapeSpec circle(float radius, float density)
{
    Game13ShapeSpec spec;
    spec.kind = Game13ShapeKind::Circle;
    spec.radius = radius;
    spec.density = density;
    return spec;
}

// Takes the head by value and returns it with `times` copies of `shape` behind it, which must not
// be negative: repeated({14, 3, 3}, 5, 8) gives 14, 3, 3 and eight 5s, eleven pieces.
std::vector<int> repeated(std::vector<int> head, int shape, int times)
{
    head.insert(head.end(), times, shape);
    return head;
}

}  // namespace

// Numbers 1 to 19 have a row; for others the caller's spec is left as it was. Numbers that share a
// case have the same body but their own picture, since the board builds the file name from the
// number: the levels use 9 to 13 for bases and their twins for pieces.
bool game13ShapeSpec(int n, Game13ShapeSpec& spec)
{
    switch (n) {
    case 1:
        // Density rises with size too, so mass grows faster than area: before the window factors
        // this box has 4 x 0.4 = 1.6 kg, the 1 x 1 box 0.1 kg, sixteen times less at a quarter of
        // the area.
        spec = box(2, 2, 0.4f);
        return true;
    case 2:
    case 11:
        spec = box(1, 1, 0.1f);
        return true;
    case 6:
    case 9:
        spec = box(4, 1, 0.4f);
        return true;
    case 7:
        spec = box(4, 2, 0.8f);
        return true;
    case 8:
    case 10:
        spec = box(2, 1, 0.2f);
        return true;
    case 14:
        spec = box(6, 0.33333f, 0.18f);
        return true;
    case 15:
        spec = box(1, 4, 0.4f);
        return true;
    case 16:
        spec = box(2, 4, 0.8f);
        return true;
    case 17:
        spec = box(1, 2, 0.2f);
        return true;
    case 3:
        spec = triangle(-1, -1, 1, -1, 0, 1, 0.2f);
        return true;
    case 4:
    case 12:
        spec = triangle(-0.5f, -0.5f, 0.5f, -0.5f, 0, 0.5f, 0.1f);
        return true;
    case 18:
        // Stands on its tip: the same triangle as number 3 turned upside down, with y pointing up.
        spec = triangle(-1, 1, 0, -1, 1, 1, 0.2f);
        return true;
    case 19:
        spec = triangle(-0.5f, 0.5f, 0, -0.5f, 0.5f, 0.5f, 0.1f);
        return true;
    case 5:
    case 13:
        spec = circle(0.5f, 0.1f);
        return true;
    default:
        return false;
    }
}

// Built on the first call and kept until the program ends, so references into it stay valid.
const std::vector<Game13Level>& game13Levels()
{
    // One row per level, in level order: the bases as shape, x % and y %, then the pieces in the
    // order they appear. Level 1 is shape 9 at (50, 5) with two of shape 1 and two of shape 2. The
    // board indexes the rows after checking against its kLevels, so both must keep the same count.
    static const std::vector<Game13Level> levels = {
        {{{9, 50, 5}}, {1, 1, 2, 2}},
        {{{11, 50, 5}}, {2, 2, 1, 1}},
        {{{11, 50, 5}}, {6, 2, 2, 4, 4, 5, 5}},
        {{{9, 50, 5}}, {6, 6, 8, 8, 17, 3}},
        {{{11, 35, 5}, {11, 50, 5}, {11, 65, 5}}, {5, 5, 14, 2, 2, 1, 1, 3}},
        {{{12, 35, 5}, {12, 65, 5}}, repeated({14, 3, 3}, 5, 8)},
        {{{11, 50, 5}}, {14, 4, 4, 4, 14, 2, 2, 5, 5, 5, 5}},
        {{{9, 50, 5}}, {17, 17, 6, 2, 2, 4, 4, 5, 5, 5, 5}},
        {{{10, 50, 5}}, {2, 2, 1, 6, 2, 2, 3}},
        {{{11, 30, 5}, {11, 50, 5}, {11, 70, 5}}, {2, 2, 2, 2, 2, 2, 1, 1, 3, 3, 5, 5, 5}},
        {{{11, 30, 5}, {11, 70, 5}}, {1, 1, 3, 3, 14, 17, 17, 17, 18, 18}},
        {{{9, 70, 5}, {13, 50, 10}, {13, 45, 15}, {13, 40, 20}}, repeated({17}, 5, 12)},
        {{{9, 50, 5}}, {2, 2, 6, 2, 2, 14, 1, 1, 3}},
        {{{9, 50, 5}}, {4, 4, 4, 4, 19, 19, 19, 4, 4, 4, 19, 19, 4, 4, 19, 4}},
        {{{9, 50, 5}}, {2, 2, 14, 3, 3, 6, 1, 1, 4}},
        {{{11, 60, 5}, {11, 50, 5}, {11, 69, 12}, {11, 69, 18}, {13, 30, 20}}, repeated({14}, 5, 11)},
        {{{11, 20, 5}, {11, 35, 5}, {11, 80, 5}, {11, 65, 5}}, {18, 18, 3, 3, 14, 3, 3, 18, 1, 3}},
        {{{9, 30, 5}, {9, 70, 5}}, {15, 15, 15, 5, 5, 5, 5, 5, 5, 5, 5, 14, 15, 15, 5, 5, 5, 5}},
        {{{10, 50, 5}}, {2, 2, 2, 2, 14, 1, 1, 4, 4, 5, 5, 5, 5, 3}},
        {{{11, 70, 15}, {11, 70, 23}}, {14, 1, 5, 5, 5, 5, 5, 5, 5}},
        {{{11, 50, 5}}, {14, 15, 17, 17, 5, 5, 5, 5, 5, 5, 4, 4, 3}},
        {{{11, 30, 5}, {11, 70, 5}, {12, 43, 5}, {12, 57, 5}}, {5, 5, 15, 15, 14, 5, 5, 2, 2, 3, 3, 3}},
        {{{9, 50, 5}}, {3, 3, 18, 14, 2, 2, 14, 17, 17, 5, 5, 3}},
        {{{10, 25, 5}, {10, 75, 5}}, {1, 1, 2, 2, 4, 4, 14, 5, 5, 14, 4, 4, 5}},
    };
    return levels;
}

#pragma once
// Writes small GIF89a fixtures with giflib's encoder for the GIF tests.

#include <gif_lib.h>

#include <cstdint>
#include <string>
#include <vector>

namespace giftest {

struct TestFrame {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    std::vector<GifByteType> pixels;  // width * height colour indices, rows top-down
    int delayCs = -1;                 // -1 writes no control block
    int disposal = 0;
    bool transparent = false;
    int transparentIndex = 0;  // byte 3 of the control block
    bool interlaced = false;
    std::vector<GifColorType> localMap;  // empty: none
    // Raw 0xF9 blocks written instead of the one built from the fields above.
    std::vector<std::vector<GifByteType>> controlBlocks;
};

struct TestGif {
    int width = 0;
    int height = 0;
    std::vector<GifColorType> globalMap;  // empty: none; size must be a power of two
    int background = 0;
    std::vector<TestFrame> frames;
};

// Red, green, blue, white: indices 0-3 of the usual test map.
extern const std::vector<GifColorType> kFourColours;

// A frame filled with one colour index.
TestFrame solidFrame(int left, int top, int width, int height, GifByteType index, int delayCs = 10);
// Writes the GIF; false when giflib refuses it.
bool writeGif(const std::string& path, const TestGif& gif);

}  // namespace giftest

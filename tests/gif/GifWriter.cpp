/*
 * Encodes a TestGif into a file with giflib's encoder. The screen descriptor and global map go out
 * first, then each frame as its control blocks, image descriptor and raster rows, because the
 * encoder writes straight through in file order. The first failing step stops all later frames and
 * makes writeGif return false, yet the file is still closed.
 */
#include "tests/gif/GifWriter.h"

namespace giftest {

const std::vector<GifColorType> kFourColours = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255}};

TestFrame solidFrame(int left, int top, int width, int height, GifByteType index, int delayCs)
{
    TestFrame frame;
    frame.left = left;
    frame.top = top;
    frame.width = width;
    frame.height = height;
    frame.pixels.assign(std::size_t(width * height), index);
    frame.delayCs = delayCs;
    return frame;
}

namespace {

// The caller owns the returned map and frees it with GifFreeMapObject, which also accepts the null
// that an empty list gives.
ColorMapObject* makeMap(const std::vector<GifColorType>& colours)
{
    return colours.empty() ? nullptr : GifMakeMapObject(int(colours.size()), colours.data());
}

// Rows in the order an interlaced image stores them.
std::vector<int> rowOrder(int height, bool interlaced)
{
    std::vector<int> rows;
    if (!interlaced) {
        for (int y = 0; y < height; ++y)
            rows.push_back(y);
        return rows;
    }
    // Each pass starts at its own row and skips by its own step. A height of 10 gives 0, 8, then
    // 4, then 2, 6, then 1, 3, 5, 7, 9.
    const int starts[] = {0, 4, 2, 1};
    const int steps[] = {8, 8, 4, 2};
    for (int pass = 0; pass < 4; ++pass)
        for (int y = starts[pass]; y < height; y += steps[pass])
            rows.push_back(y);
    return rows;
}

bool writeFrame(GifFileType* out, const TestFrame& frame)
{
    std::vector<std::vector<GifByteType>> blocks = frame.controlBlocks;
    // The disposal sits above bit 1 of the first byte and the transparency flag in bit 0, so
    // disposal 2 with transparency gives 9. The delay is stored low byte first: 300 becomes 0x2C,
    // 0x01.
    if (blocks.empty() && frame.delayCs >= 0)
        blocks.push_back({GifByteType((frame.disposal << 2) | (frame.transparent ? 1 : 0)),
                          GifByteType(frame.delayCs & 0xFF), GifByteType((frame.delayCs >> 8) & 0xFF),
                          GifByteType(frame.transparentIndex)});
    for (const auto& block : blocks)
        if (EGifPutExtension(out, GRAPHICS_EXT_FUNC_CODE, int(block.size()), block.data()) != GIF_OK)
            return false;
    ColorMapObject* local = makeMap(frame.localMap);
    // giflib's encoder forgets, without freeing, the last frame's own map
    // when a frame has none.
    if (!local && out->Image.ColorMap) {
        GifFreeMapObject(out->Image.ColorMap);
        out->Image.ColorMap = nullptr;
    }
    const int put = EGifPutImageDesc(out, frame.left, frame.top, frame.width, frame.height, frame.interlaced, local);
    // The encoder keeps its own copy of the map, so this one is freed whether or not the
    // descriptor was written.
    GifFreeMapObject(local);
    if (put != GIF_OK)
        return false;
    std::vector<GifByteType> line(std::size_t(frame.width));
    for (int y : rowOrder(frame.height, frame.interlaced)) {
        // EGifPutLine takes a writable buffer and may mask the indices in it, so each row is
        // copied out of the const frame.
        line.assign(frame.pixels.begin() + std::ptrdiff_t(y) * frame.width,
                    frame.pixels.begin() + std::ptrdiff_t(y + 1) * frame.width);
        if (EGifPutLine(out, line.data(), frame.width) != GIF_OK)
            return false;
    }
    return true;
}

}  // namespace

bool writeGif(const std::string& path, const TestGif& gif)
{
    int error = 0;
    GifFileType* out = EGifOpenFileName(path.c_str(), false, &error);
    if (!out)
        return false;
    EGifSetGifVersion(out, true);
    ColorMapObject* global = makeMap(gif.globalMap);
    bool ok = EGifPutScreenDesc(out, gif.width, gif.height, 8, gif.background, global) == GIF_OK;
    GifFreeMapObject(global);
    for (const TestFrame& frame : gif.frames)
        ok = ok && writeFrame(out, frame);
    // The close comes before the test of ok, so that it also runs after a failed frame.
    return EGifCloseFile(out, &error) == GIF_OK && ok;
}

}  // namespace giftest

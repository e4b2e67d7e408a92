#pragma once
// Paints a decoded GIF's frame onto a canvas the GIF89a way: earlier frames
// drawn in turn, each disposed of as its control block asks, transparent
// pixels leaving what lies below. It continues from the frame already shown
// and starts again from frame 0 only when time went back.

#include <gif_lib.h>

#include <array>
#include <cstdint>

#include "gif/Bitmap.h"
#include "gif/Rgba.h"

// What a frame's colour indices write: index i makes a canvas pixel
// (pixel & keeps[i]) | words[i], so an index that paints nothing (beyond the
// map, or the transparent one) has keeps ~0 and words 0, and a colour keeps 0.
struct GifFramePalette {
    const ColorMapObject* map = nullptr;
    int transparentIndex = -1;
    std::array<std::uint32_t, 256> words{};
    std::array<std::uint32_t, 256> keeps{};
};

struct GifCompositorState {
    Bitmap backup;            // the picture to return to after a disposal-3 frame
    bool usesBackup = false;  // some frame has disposal 3; otherwise the backup stays empty
    int lastDrawnIndex = -1;  // the frame the canvas shows; -1 before the first composition
    Rgba fillColor;           // this decoder's fill; transparent black until frame 0 sets it
    GifFramePalette palette;  // the last frame's, kept while frames share their map and transparency

    // Back to the state before the first composition (the backup's pixels
    // freed), keeping the fill.
    void restart()
    {
        backup.resetBitmap();
        usesBackup = false;
        lastDrawnIndex = -1;
        palette = GifFramePalette{};
    }
};

class GifCompositor {
public:
    // Makes `canvas` show frame `currentIndex` (clamped to the frames); false
    // without frames, with an empty screen or when the canvas cannot be allocated.
    static bool compose(const GifFileType& gif, int currentIndex, Bitmap& canvas, GifCompositorState& state);
};

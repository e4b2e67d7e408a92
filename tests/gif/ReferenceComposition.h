#pragma once
// Every frame of a decoded GIF composed the plain way, for checking the
// decoders' incremental compositor: each picture is the one before, disposed
// of as its frame asks, with the next frame drawn over it; no frame is skipped
// and no disposal is left out.

#include <gif_lib.h>

#include <cstdint>
#include <vector>

namespace giftest {

struct ReferencePicture {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;  // Bitmap::packPixel words, rows top to bottom
};

// The picture shown with each frame, in order, as a fresh decoder shows it.
std::vector<ReferencePicture> referenceComposition(const GifFileType& gif);

}  // namespace giftest

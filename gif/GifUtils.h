#pragma once
// giflib helpers shared by the decoders: the signature test, the one place
// that closes a handle, and the open-and-decode-everything step.

#include <gif_lib.h>

#include <cstddef>
#include <cstdio>

class GifUtils {
public:
    // Largest logical screen side accepted; bigger screens are refused, as
    // the composed canvas and its backup take 8 bytes per screen pixel.
    static constexpr int kMaxScreenSide = 2048;
    // Largest number of pixels all frames of one file may declare together.
    static constexpr std::size_t kMaxDecodedPixels = std::size_t(32) << 20;

    // True when the next 6 bytes read "GIFVER", "GIF87a" or "GIF89a"; the file
    // position is restored either way; false for a null file.
    static bool isGifFile(FILE* file);
    // Closes a giflib handle (null is fine), releasing every decoded frame.
    static void closeGif(GifFileType* gif);
    // Opens a decoder over `read` and decodes every frame, keeping of each
    // only the part inside the screen (its rectangle shrinks to that part);
    // null (and nothing left open) when the data is no GIF, the screen is
    // empty or larger than kMaxScreenSide on a side, a frame is empty, the
    // frames declare more than kMaxDecodedPixels, or decoding fails.
    static GifFileType* openAndSlurp(void* userData, InputFunc read);
};

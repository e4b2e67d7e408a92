#pragma once
// What a frame's graphics control blocks (function code 0xF9) say about its
// delay, transparency and disposal.

#include <gif_lib.h>

class GifFrameControl {
public:
    // Shortest delay a frame plays for, in milliseconds.
    static constexpr unsigned kMinDelayMs = 50;

    // Delay of the frame from its first control block, at least kMinDelayMs;
    // kMinDelayMs without a block or with one shorter than 4 bytes.
    static unsigned delayOf(const SavedImage& frame);
    // Sum of all frames' delays (unsigned 32-bit arithmetic); 0 without frames.
    static unsigned durationOf(const GifFileType& gif);
    // The drawing controls: flag and disposal from the last 4-byte block, the
    // transparent index from the last 4-byte block that sets the flag.
    static GifFrameControl of(const SavedImage& frame);

    bool transparent = false;
    int disposal = 0;
    int transparentIndex = -1;
    // Some 4-byte block asks for disposal 2 or 3, so a later frame wipes it.
    bool wipedLater = false;
};

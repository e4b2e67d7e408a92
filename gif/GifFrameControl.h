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
    // The drawing controls, all from one block: the last 4-byte block before
    // the image, as it is the one a writer put last; the defaults without one.
    static GifFrameControl of(const SavedImage& frame);

    bool transparent = false;
    int disposal = 0;
    // -1 unless the flag is set.
    int transparentIndex = -1;
    // Disposal 2 or 3: a later frame wipes this one.
    bool wipedLater = false;
};

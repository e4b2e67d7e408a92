/*
 * Reads a frame's graphics control blocks in two separate ways: the delay comes from the first
 * block, found scanning forward, while the drawing controls come from the last 4-byte block, found
 * scanning backward. A frame with two such blocks can therefore take its delay from one and its
 * disposal from the other.
 */
#include "gif/GifFrameControl.h"

namespace {

bool isControlBlock(const ExtensionBlock& block)
{
    return block.Function == GRAPHICS_EXT_FUNC_CODE;
}

}  // namespace

unsigned GifFrameControl::delayOf(const SavedImage& frame)
{
    for (int i = 0; i < frame.ExtensionBlockCount; ++i) {
        const ExtensionBlock& block = frame.ExtensionBlocks[i];
        if (!isControlBlock(block))
            continue;
        if (block.ByteCount < 4)
            return kMinDelayMs;
        // Bytes 1 and 2 hold hundredths of a second, low byte first: 10 and 0 give 100 ms, while 2
        // and 0 give 20 ms, which is raised to 50.
        const unsigned delay = (unsigned(block.Bytes[1]) + 256u * unsigned(block.Bytes[2])) * 10u;
        return delay > kMinDelayMs ? delay : kMinDelayMs;
    }
    return kMinDelayMs;
}

unsigned GifFrameControl::durationOf(const GifFileType& gif)
{
    unsigned duration = 0;
    for (int i = 0; i < gif.ImageCount; ++i)
        duration += delayOf(gif.SavedImages[i]);
    return duration;
}

GifFrameControl GifFrameControl::of(const SavedImage& frame)
{
    // A later block replaces an earlier one whole: mixing their fields would
    // draw the frame as neither block says.
    GifFrameControl control;
    for (int i = frame.ExtensionBlockCount - 1; i >= 0; --i) {
        const ExtensionBlock& block = frame.ExtensionBlocks[i];
        if (!isControlBlock(block) || block.ByteCount != 4)
            continue;
        const unsigned packed = block.Bytes[0];
        control.transparent = (packed & 0x01u) != 0;
        // A packed byte of 0x09 sets the transparency flag and gives disposal 2, since (9 >> 2) &
        // 7 is 2.
        control.disposal = int((packed >> 2) & 0x07u);
        if (control.transparent)
            control.transparentIndex = block.Bytes[3];
        control.wipedLater = control.disposal == 2 || control.disposal == 3;
        break;
    }
    return control;
}

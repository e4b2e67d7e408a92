#pragma once
// The GIF decoder of the live sprites: it reads the file through the file
// utilities into its own memory copy and decodes it from there.

#include "gif/FileData.h"
#include "gif/GifMovieBase.h"

namespace platform {
class Texture;
}

class GIFMovieData : public GifMovieBase {
public:
    // Resolves `path` through the file utilities, copies and decodes it;
    // false for a null path, an unreadable file or one giflib cannot decode.
    virtual bool init(const char* path);
    // Copies and decodes `size` bytes of a GIF already in memory; false when
    // giflib cannot decode them.
    bool initWithData(const unsigned char* bytes, long size);
    // An autoreleased texture of frame `frameIndex` (clamped to 0..count),
    // frames spread evenly over the duration; null without frames or when
    // composing fails. The time is put back afterwards.
    platform::Texture* GetTexture(int frameIndex);
    // As GetTexture on a temporary decoder of `path`; null when it does not open.
    static platform::Texture* StaticGetTexture(const char* path, int frameIndex);

private:
    // Sets the time for `frameIndex` and wraps the composed picture in a texture.
    platform::Texture* textureAtIndex(int frameIndex);

    FileData m_file;
};

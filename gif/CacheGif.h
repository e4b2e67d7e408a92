#pragma once
// The cached GIF sprite over a stdio file (no ending test, no lookup).

#include <cstdio>

#include "gif/CacheGifBase.h"
#include "gif/GIFMovie.h"

class CacheGif : public CacheGifBase {
public:
    // An autoreleased sprite of the file at `path`; null when no frame can be collected.
    static CacheGif* create(const char* path);

    using GifBase::init;
    // Opens `path` ("rb") and calls init(file, path).
    virtual bool init(const char* path);
    // Checks the signature, decodes (closing the file), collects every frame
    // and drops the decoder; false when nothing could be collected or shown.
    virtual bool init(FILE* file, const char* path);
    // Collects the frames of an already open decoder; false for null or none collected.
    bool initGifData(GIFMovie* decoder);
};

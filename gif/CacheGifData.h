#pragma once
// The cached GIF sprite over a resource read through the file utilities.

#include "gif/CacheGifBase.h"
#include "gif/GIFMovieData.h"

class CacheGifData : public CacheGifBase {
public:
    // An autoreleased sprite of the resource; null for a path not ending in
    // ".gif" (as InstantGifData) or when no frame can be collected.
    static CacheGifData* create(const char* path);

    using GifBase::init;
    // Ending test, full-path lookup, decode, collect every frame, drop the decoder.
    virtual bool init(const char* path);
    // Collects the frames of an already open decoder; false for null or none collected.
    bool initGifData(GIFMovieData* decoder);
};

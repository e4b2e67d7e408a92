#pragma once
// The GIF decoder over a stdio file, which it holds only while decoding.

#include <cstdio>

#include "gif/GifMovieBase.h"

class GIFMovie : public GifMovieBase {
public:
    // Opens `path` ("rb") and decodes it; false when it cannot be opened or decoded.
    virtual bool init(const char* path);
    // Decodes the whole file and closes it in every case; false, leaving the
    // decoder closed, for a null file or when decoding fails.
    virtual bool init(FILE* file);
};

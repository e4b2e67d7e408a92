#pragma once
// One frame as composed by GifMovieBase::getGifFrameByIndex.

#include "gif/Bitmap.h"

struct GifFrame {
    Bitmap* bitmap = nullptr;
    unsigned delay = 0xFFFFFFFFu;
    int index = -1;
};

#pragma once
// A saved tracing shrunk for a records row: the PNG decoded and reduced by a
// whole factor into a small texture of its own cache key, so a row holds no
// window-sized texture. The owner removes the key when done.

#include <string>

#include "platform/base/Types.h"

namespace platform {
class Texture;
}

struct TracingThumbnail {
    platform::Texture* texture = nullptr;
    // The saved picture's own pixel size.
    platform::Size originalSize;
    // The cache key of the small texture.
    std::string key;

    // Decodes the file at `path` and reduces it by `shrink` (averaging with
    // alpha weighting); an empty thumbnail (null texture) when it cannot be read.
    static TracingThumbnail load(const std::string& path, int shrink);
};

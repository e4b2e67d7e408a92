#pragma once
// A saved tracing shrunk for a records row: the PNG decoded and reduced by a
// whole factor into a small texture of its own cache key, so a row holds no
// window-sized texture. The owner removes the key when done.
//
// The reduced pixels of the drawings shown last stay in memory for the run
// (a bounded number of them), so a reopened list or a row scrolled back into
// view decodes its window-sized PNG no more than once.

#include <cstddef>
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
    // Drops what is kept of the file at `path` (its file is gone).
    static void forget(const std::string& path);

    // How many reduced drawings the run keeps at most.
    static constexpr std::size_t keptLimit = 64;
};

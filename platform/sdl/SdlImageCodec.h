#pragma once
// Picture decoding with SDL2_image (PNG, JPEG, ...) and PNG writing with
// libpng. Decoding may run on the texture loader thread.

#include "platform/render/TextureCache.h"

namespace platform::sdl {

class SdlImageCodec : public ImageCodec {
public:
    // False (empty image) for bytes no loader understands.
    bool decode(const std::vector<std::uint8_t>& bytes, Image& out) override;
    // Writes a temporary file next to `path`, flushes it and renames it over
    // `path`; false (and no file left behind) on any failure.
    bool writePng(const Image& image, const std::string& path) override;
    // Frees SDL's per-thread state (the error text of a failed decode).
    void releaseThreadState() override;
};

}  // namespace platform::sdl

#pragma once
// A picture in RGBA (8 bits per channel, straight alpha, rows top-down). The
// pixels stay on the CPU side until the active Renderer has uploaded them into
// its own backend object on first use (and again after updatePixels()); a
// renderer may then release a cached picture's CPU copy, so that its pixels
// are held once.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/Ref.h"
#include "platform/base/Types.h"

namespace platform {

// A decoded picture (used by codecs, text rasterizing and GIF frames).
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // width * height * 4, rows top-down
    bool empty() const { return width <= 0 || height <= 0; }
};

// Renderer-owned object that mirrors a texture on the drawing backend.
class TextureBackendData {
public:
    virtual ~TextureBackendData() = default;
};

class Texture : public Ref {
public:
    // Autoreleased; null when the image is empty or its pixel buffer does not match its size.
    static Texture* createWithImage(Image image);
    int getPixelsWide() const { return m_image.width; }
    int getPixelsHigh() const { return m_image.height; }
    Size getContentSize() const { return Size(float(m_image.width), float(m_image.height)); }
    // The CPU pixels; an empty buffer (the size kept) once they were released.
    const Image& getImage() const { return m_image; }
    bool hasPixels() const { return !m_image.rgba.empty(); }
    // The encoded file the pixels were decoded from, kept so that they can be
    // released and decoded again (a picture loaded by name).
    void setEncodedSource(std::vector<std::uint8_t> bytes) { m_encoded = std::move(bytes); }
    // Frees the CPU copy of the pixels, keeping the size, for a renderer that
    // holds them itself; false (nothing freed) without an encoded source.
    bool releasePixels();
    // Decodes the encoded source again when the pixels were released; false
    // when there are no pixels after it.
    bool restorePixels();
    // Replaces the pixels (same or other size) and bumps the version; a mismatched buffer is ignored.
    void updatePixels(Image image);
    std::uint64_t getVersion() const { return m_version; }
    // Nearest (true) or linear (false, the default) sampling.
    void setAliasTexParameters() { m_nearest = true; }
    void setAntiAliasTexParameters() { m_nearest = false; }
    bool isNearestFilter() const { return m_nearest; }
    // The key under which the texture cache holds it (empty when uncached).
    const std::string& getCacheKey() const { return m_cacheKey; }
    void setCacheKey(const std::string& key) { m_cacheKey = key; }

    TextureBackendData* getBackendData() const { return m_backend.get(); }
    void setBackendData(std::unique_ptr<TextureBackendData> data) { m_backend = std::move(data); }

private:
    Image m_image;
    std::vector<std::uint8_t> m_encoded;
    std::uint64_t m_version = 0;
    bool m_nearest = false;
    std::string m_cacheKey;
    std::unique_ptr<TextureBackendData> m_backend;
};

}  // namespace platform

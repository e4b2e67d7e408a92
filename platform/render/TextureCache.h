#pragma once
// Textures by key. addImage() loads synchronously through FileUtils and the
// installed ImageCodec; addImageAsync() decodes on one loader thread and
// calls `done` on the main thread on a later frame for every request (a
// failure with null, a cached picture, a duplicate request alike).

#include <functional>
#include <map>
#include <string>
#include <thread>

#include "platform/base/Ref.h"
#include "platform/render/Texture.h"

namespace platform {

class TextureCache {
public:
    static TextureCache* getInstance();

    // Key is the name as given; null when the picture cannot be loaded.
    Texture* addImage(const std::string& name);
    void addImageAsync(const std::string& name, std::function<void(Texture*)> done);
    // Adds (or replaces) a texture made from raw RGBA pixels under `key`.
    Texture* addImage(Image image, const std::string& key);
    Texture* getTextureForKey(const std::string& key) const;
    void removeTextureForKey(const std::string& key);
    void removeTexture(Texture* texture);
    // Drops textures no node or holder retains.
    void removeUnusedTextures();
    void removeAllTextures();
    std::size_t size() const { return m_textures.size(); }

    struct AsyncLoader;
    ~TextureCache();

private:
    TextureCache();
    std::map<std::string, Texture*> m_textures;
    AsyncLoader* m_loader = nullptr;
};

// Picture decoding and PNG encoding, installed by the backend.
class ImageCodec {
public:
    virtual ~ImageCodec() = default;
    // Decodes PNG/JPEG/... bytes to RGBA.
    virtual bool decode(const std::vector<std::uint8_t>& bytes, Image& out) = 0;
    // Writes an RGBA PNG (atomically: temporary file then rename).
    virtual bool writePng(const Image& image, const std::string& path) = 0;
    static void install(ImageCodec* codec);
    static ImageCodec* get();
};

}  // namespace platform

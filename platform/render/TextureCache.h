#pragma once
// Textures by key. addImage() loads synchronously through FileUtils and the
// installed ImageCodec; addImageAsync() decodes on a few loader threads and
// calls `done` on the main thread on a later frame for every request (a
// failure with null, a cached picture, a duplicate request alike), in the
// order the decodes finish; the pictures handed in on one frame are all cached
// before the first of their completions runs.

#include <functional>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/base/Ref.h"
#include "platform/render/Texture.h"

namespace platform {

class TextureCache {
public:
    // The process-wide cache (never null).
    static TextureCache* getInstance();

    // Key is the name as given; null when the picture cannot be loaded.
    Texture* addImage(const std::string& name);
    // `done` runs on the main thread on a later frame with the texture, or null on failure.
    void addImageAsync(const std::string& name, std::function<void(Texture*)> done);
    // Adds (or replaces) a texture made from raw RGBA pixels under `key`.
    // Null (nothing cached) when the image is empty.
    Texture* addImage(Image image, const std::string& key);
    // Null when nothing is cached under `key`.
    Texture* getTextureForKey(const std::string& key) const;
    // Drops the cache's reference; unknown keys are ignored.
    void removeTextureForKey(const std::string& key);
    // Drops the cache's reference to `texture`; an uncached texture is ignored.
    void removeTexture(Texture* texture);
    // Drops textures no node or holder retains.
    void removeUnusedTextures();
    // Drops every texture the cache holds (holders keep theirs) and the shared marks.
    void removeAllTextures();
    // The keys of the cached textures, in order.
    std::vector<std::string> keys() const;
    // Marks `key` as a picture many screens share (the loading screen's
    // preload): removeUnusedScreenTextures() leaves it cached.
    void keepShared(const std::string& key);
    bool isShared(const std::string& key) const { return m_shared.count(key) != 0; }
    // Drops the cached textures that no node or holder retains and that are
    // not shared: what a finished screen loaded for itself, while what
    // another screen still shows stays.
    void removeUnusedScreenTextures();
    // Number of cached textures.
    std::size_t size() const { return m_textures.size(); }
    // Stops and joins the loader threads; requests not yet decoded are dropped
    // (their completions never run). Called at exit; a later async request restarts it.
    void stopAsyncLoader();

    struct AsyncLoader;
    ~TextureCache();

private:
    TextureCache();
    // Main thread: hands decoded pictures to their waiting completions.
    void finishDecodedRequests();
    // Main thread: reads the bytes of `name` (through FileUtils when installed).
    static bool readPicture(const std::string& name, std::vector<std::uint8_t>& bytes);
    Texture* insert(const std::string& key, Texture* texture);
    std::map<std::string, Texture*> m_textures;
    std::set<std::string> m_shared;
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
    // Frees what decoding kept for the calling thread; each loader thread
    // calls it after each picture, as nothing else would before it ends.
    virtual void releaseThreadState() {}
    // Makes `codec` (not owned; null uninstalls) the one used by the cache and render textures.
    static void install(ImageCodec* codec);
    // The installed codec, or null.
    static ImageCodec* get();
};

}  // namespace platform

#pragma once
// An RGBA drawing target shown like a sprite. Nodes that are not in a scene
// are drawn into it between begin() and end(); it can be cleared, read back
// and saved as PNG. Without an installed renderer every drawing call does
// nothing, reads give an empty image and saves report "not written".

#include <functional>
#include <string>

#include "platform/render/Texture.h"
#include "platform/scene/Node.h"

namespace platform {

class Sprite;

class RenderTexture : public Node {
public:
    // A transparent target of width x height pixels; null when either is not positive.
    static RenderTexture* create(int width, int height);
    ~RenderTexture() override;
    using Node::init;
    // False when either size is not positive.
    bool init(int width, int height);

    // Fills the whole target with a colour given in 0..1 per channel.
    void clear(float r, float g, float b, float a);
    // Redirects drawing into this texture until end(); nesting is not supported.
    void begin();
    // begin(), then clear(r, g, b, a).
    void beginWithClear(float r, float g, float b, float a);
    // Draws `node` (not part of a scene) into the texture with its own transform; only between begin() and end().
    void drawNode(Node* node);
    // Returns drawing to the previous target; without begin() it does nothing.
    void end();

    // The current pixels, rows top-down, alpha kept; empty without a renderer.
    Image newImage();
    // Called with the full path and whether the file was written.
    using SaveCallback = std::function<void(const std::string& fullPath, bool written)>;
    // Captures the pixels now and writes them into the writable folder when the
    // renderer next processes its queued work (Renderer::flush() or the end of
    // the frame); `done` always runs. Only PNG is written: isPng false reports not written.
    void saveToFile(const std::string& name, bool isPng, SaveCallback done);
    // Captures and writes at once; false when nothing could be written.
    bool saveToFileNow(const std::string& name, bool isPng, std::string* fullPath = nullptr);
    // The full path saveToFile() writes `name` to.
    static std::string pathInWritableFolder(const std::string& name);

    // The texture drawn into (owned by this node).
    Texture* getTexture() const { return m_texture; }
    // A new sprite showing this texture (autoreleased).
    Sprite* createSprite() const;
    int getPixelsWide() const { return m_width; }
    int getPixelsHigh() const { return m_height; }
    bool isDrawing() const { return m_drawing; }

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld, std::uint8_t opacity) override;
    RenderTexture() = default;

private:
    static bool writeImage(const Image& image, bool isPng, const std::string& path);

    Texture* m_texture = nullptr;
    int m_width = 0;
    int m_height = 0;
    bool m_drawing = false;
};

}  // namespace platform

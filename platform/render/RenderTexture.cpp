/*
 * Lets a texture serve as a drawing target and then be drawn as a node. begin() and end() bracket
 * the drawing by switching the renderer's target, and m_drawing remembers that state for the other
 * methods. clear() and newImage() work in either state: outside a begin() they switch the target
 * just for their own call. Both save methods go through newImage() and writeImage(), and differ in
 * whether the write is queued on the renderer or done at once.
 */
#include "platform/render/RenderTexture.h"

#include <algorithm>
#include <cmath>

#include "platform/director/Director.h"
#include "platform/render/Renderer.h"
#include "platform/render/TextureCache.h"
#include "platform/scene/Sprite.h"
#include "platform/services/FileUtils.h"

namespace platform {

namespace {

Renderer* activeRenderer()
{
    return Director::getInstance()->getRenderer();
}

std::uint8_t toByte(float channel)
{
    // Clamping first keeps the result in 0..255; 0.5 gives 127.5, which lround takes to 128.
    return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.f, 1.f) * 255.f));
}

}  // namespace

RenderTexture* RenderTexture::create(int width, int height)
{
    return createWithInit<RenderTexture>(width, height);
}

RenderTexture::~RenderTexture()
{
    // Closes a begin() still open, so that the renderer is not left drawing into a destroyed
    // target.
    end();
    if (m_texture)
        m_texture->release();
}

bool RenderTexture::init(int width, int height)
{
    if (width <= 0 || height <= 0)
        return false;
    Image image;
    image.width = width;
    image.height = height;
    // Widened before multiplying, so a large size does not overflow int; zero bytes are
    // transparent black.
    image.rgba.assign(std::size_t(width) * std::size_t(height) * 4, 0);
    m_texture = Texture::createWithImage(std::move(image));
    if (!m_texture)
        return false;
    // The texture arrives autoreleased; this reference keeps it alive until the destructor
    // releases it.
    m_texture->retain();
    m_width = width;
    m_height = height;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setContentSize(Size(float(width), float(height)));
    return true;
}

void RenderTexture::clear(float r, float g, float b, float a)
{
    Renderer* renderer = activeRenderer();
    if (!renderer)
        return;
    const Color4B color{toByte(r), toByte(g), toByte(b), toByte(a)};
    if (m_drawing) {
        renderer->clear(color);
        return;
    }
    renderer->beginTarget(*this);
    renderer->clear(color);
    renderer->endTarget();
}

void RenderTexture::begin()
{
    Renderer* renderer = activeRenderer();
    if (!renderer || m_drawing)
        return;
    renderer->beginTarget(*this);
    m_drawing = true;
}

void RenderTexture::beginWithClear(float r, float g, float b, float a)
{
    begin();
    clear(r, g, b, a);
}

void RenderTexture::drawNode(Node* node)
{
    Renderer* renderer = activeRenderer();
    if (node && renderer && m_drawing)
        node->visit(*renderer);
}

void RenderTexture::end()
{
    if (!m_drawing)
        return;
    // Reset before the renderer is looked up, so the flag is cleared even when there is none.
    m_drawing = false;
    if (Renderer* renderer = activeRenderer())
        renderer->endTarget();
}

Image RenderTexture::newImage()
{
    Image image;
    Renderer* renderer = activeRenderer();
    if (!renderer)
        return image;
    if (m_drawing) {
        renderer->readPixels(image);
        return image;
    }
    renderer->beginTarget(*this);
    renderer->readPixels(image);
    renderer->endTarget();
    return image;
}

std::string RenderTexture::pathInWritableFolder(const std::string& name)
{
    FileUtils* files = FileUtils::getInstance();
    return files ? files->getWritablePath() + name : name;
}

bool RenderTexture::writeImage(const Image& image, bool isPng, const std::string& path)
{
    ImageCodec* codec = ImageCodec::get();
    // An image left empty by a missing renderer ends here as false, like a missing codec.
    return isPng && codec && !image.empty() && codec->writePng(image, path);
}

void RenderTexture::saveToFile(const std::string& name, bool isPng, SaveCallback done)
{
    // The pixels are taken now, so drawing or clearing after this call does
    // not change what the file will hold.
    const std::string path = pathInWritableFolder(name);
    // The job holds its own image, path and callback and does not capture `this`, so it can run
    // after this node is gone.
    auto job = [image = newImage(), isPng, path, done = std::move(done)] {
        const bool written = writeImage(image, isPng, path);
        if (done)
            done(path, written);
    };
    if (Renderer* renderer = activeRenderer())
        renderer->enqueue(std::move(job));
    else
        job();
}

bool RenderTexture::saveToFileNow(const std::string& name, bool isPng, std::string* fullPath)
{
    const std::string path = pathInWritableFolder(name);
    if (fullPath)
        *fullPath = path;
    return writeImage(newImage(), isPng, path);
}

Sprite* RenderTexture::createSprite() const
{
    return Sprite::createWithTexture(m_texture);
}

void RenderTexture::draw(Renderer& renderer, const AffineTransform& nodeToWorld, std::uint8_t opacity)
{
    // While drawing is open this texture is the target, so it is not used as a source too.
    if (!m_texture || m_drawing)
        return;
    const Rect whole(0.f, 0.f, float(m_width), float(m_height));
    const Color3B& c = getColor();
    renderer.drawTexture(*m_texture, whole, whole, nodeToWorld, Color4B{c.r, c.g, c.b, opacity});
}

}  // namespace platform

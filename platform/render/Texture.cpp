#include "platform/render/Texture.h"

#include "platform/render/TextureCache.h"

#include <algorithm>

namespace platform {

Texture* Texture::createWithImage(Image image)
{
    if (image.empty() || image.rgba.size() != std::size_t(image.width) * std::size_t(image.height) * 4)
        return nullptr;
    Texture* texture = new (std::nothrow) Texture();
    if (!texture)
        return nullptr;
    texture->m_image = std::move(image);
    texture->autorelease();
    return texture;
}

void Texture::updatePixels(Image image)
{
    if (image.rgba.size() != std::size_t(std::max(image.width, 0)) * std::size_t(std::max(image.height, 0)) * 4)
        return;
    m_image = std::move(image);
    m_source = nullptr;
    ++m_version;
}

void Texture::setEncodedSource(std::vector<std::uint8_t> bytes)
{
    if (bytes.empty()) {
        m_source = nullptr;
        return;
    }
    m_source = [encoded = std::move(bytes)](Image& out) {
        ImageCodec* codec = ImageCodec::get();
        return codec && codec->decode(encoded, out);
    };
}

bool Texture::releasePixels()
{
    if (!m_source)
        return false;
    std::vector<std::uint8_t>().swap(m_image.rgba);
    return true;
}

bool Texture::restorePixels()
{
    if (hasPixels())
        return true;
    Image made;
    if (!m_source || !m_source(made) || made.width != m_image.width || made.height != m_image.height ||
        made.rgba.size() != std::size_t(made.width) * std::size_t(made.height) * 4)
        return false;
    m_image = std::move(made);
    return true;
}

}  // namespace platform

/*
 * Creates textures and manages their CPU pixels. releasePixels() drops them only while encoded
 * bytes are held, and restorePixels() decodes those bytes again. updatePixels() discards the
 * encoded bytes, which no longer match the new picture.
 */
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
    m_encoded.clear();
    ++m_version;
}

bool Texture::releasePixels()
{
    if (m_encoded.empty())
        return false;
    // Swapping with a temporary gives the memory back; clear() would keep the capacity.
    std::vector<std::uint8_t>().swap(m_image.rgba);
    return true;
}

bool Texture::restorePixels()
{
    if (hasPixels())
        return true;
    Image decoded;
    ImageCodec* codec = ImageCodec::get();
    // A decoded picture of another size is refused, leaving the texture unchanged.
    if (!codec || !codec->decode(m_encoded, decoded) || decoded.width != m_image.width ||
        decoded.height != m_image.height)
        return false;
    m_image = std::move(decoded);
    return true;
}

}  // namespace platform

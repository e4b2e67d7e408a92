#include "platform/render/Texture.h"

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
    ++m_version;
}

}  // namespace platform

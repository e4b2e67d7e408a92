/*
 * Holds a block of 32-bit pixels that is allocated, filled, copied and exported as an RGBA image.
 * The size comes first, since allocation refuses an empty size or an existing block. Filling and
 * copying take their length from the current size, so size and block must stay in step.
 */
#include "gif/Bitmap.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <limits>

Bitmap::~Bitmap()
{
    std::free(m_pixels);
}

void Bitmap::setSize(int width, int height)
{
    // Set the size before allocating, or after resetBitmap: an existing block keeps its old length
    // while every later count uses the new size.
    m_width = width;
    m_height = height;
}

std::size_t Bitmap::getPixelLenth() const
{
    if (m_width <= 0 || m_height <= 0)
        return 0;
    return std::size_t(m_width) * std::size_t(m_height);
}

bool Bitmap::allocateBitmap()
{
    if (m_pixels || m_width <= 0 || m_height <= 0)
        return false;
    const std::size_t count = getPixelLenth();
    // Dividing the limit keeps the byte count in the malloc call from wrapping round to a small
    // block.
    if (count > std::numeric_limits<std::size_t>::max() / sizeof(std::uint32_t))
        return false;
    m_pixels = static_cast<std::uint32_t*>(std::malloc(count * sizeof(std::uint32_t)));
    return m_pixels != nullptr;
}

void Bitmap::resetBitmap()
{
    std::free(m_pixels);
    m_pixels = nullptr;
}

std::uint32_t* Bitmap::getAddr(int x, int y) const
{
    return m_pixels + std::size_t(y) * std::size_t(m_width) + std::size_t(x);
}

std::uint32_t Bitmap::packPixel(Rgba colour)
{
    const std::uint8_t bytes[4] = {colour.r, colour.g, colour.b, colour.a};
    std::uint32_t word = 0;
    std::memcpy(&word, bytes, sizeof(word));
    return word;
}

void Bitmap::eraseColor(Rgba colour)
{
    if (!m_pixels)
        return;
    // For example, red 255 at alpha 128 becomes 32640 >> 8 = 127. Opaque colours skip this because
    // the shift would turn 255 into 254.
    if (colour.a != 255) {
        colour.r = std::uint8_t((colour.r * colour.a) >> 8);
        colour.g = std::uint8_t((colour.g * colour.a) >> 8);
        colour.b = std::uint8_t((colour.b * colour.a) >> 8);
    }
    std::fill_n(m_pixels, getPixelLenth(), packPixel(colour));
}

void Bitmap::swap(Bitmap* other)
{
    std::swap(m_width, other->m_width);
    std::swap(m_height, other->m_height);
    std::swap(m_pixels, other->m_pixels);
}

bool Bitmap::copyPixelsFrom(const Bitmap& other)
{
    if (!m_pixels || !other.m_pixels || m_width != other.m_width || m_height != other.m_height)
        return false;
    std::memcpy(m_pixels, other.m_pixels, getPixelLenth() * sizeof(std::uint32_t));
    return true;
}

platform::Image Bitmap::toImage() const
{
    platform::Image image;
    // isValid only rejects zero sizes, so negative ones are tested here.
    if (!isValid() || m_width < 0 || m_height < 0)
        return image;
    image.width = m_width;
    image.height = m_height;
    image.rgba.resize(getPixelLenth() * sizeof(std::uint32_t));
    std::memcpy(image.rgba.data(), m_pixels, image.rgba.size());
    return image;
}

std::unique_ptr<Bitmap> Bitmap::getDebugBitmap()
{
    auto bitmap = std::make_unique<Bitmap>();
    bitmap->setSize(64, 64);
    if (!bitmap->allocateBitmap())
        return nullptr;
    for (int y = 0; y < 64; ++y) {
        const Rgba colour = y < 20 ? Rgba{255, 0, 0, 255} : y < 40 ? Rgba{0, 255, 0, 255} : Rgba{0, 0, 255, 255};
        std::fill_n(bitmap->getAddr(0, y), 64, packPixel(colour));
    }
    return bitmap;
}

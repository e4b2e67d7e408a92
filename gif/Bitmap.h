#pragma once
// A canvas of 32-bit pixels whose bytes run R, G, B, A in memory, rows top to
// bottom, exactly width pixels each: the layout the texture cache takes as RGBA.

#include <cstddef>
#include <cstdint>
#include <memory>

#include "gif/Rgba.h"
#include "platform/render/Texture.h"

class Bitmap {
public:
    Bitmap() = default;
    virtual ~Bitmap();
    Bitmap(const Bitmap&) = delete;
    Bitmap& operator=(const Bitmap&) = delete;

    // Sets the size; the pixels (if any) are not touched.
    void setSize(int width, int height);
    // Size in pixels.
    int getWidth() const { return m_width; }
    int getHeight() const { return m_height; }
    // New uninitialised block for a bitmap without pixels; false when the size
    // is empty, too large to count in bytes, or the allocation fails.
    bool allocateBitmap();
    // Frees the pixels, keeps the size.
    void resetBitmap();
    // Whether a pixel block exists.
    bool hasData() const { return m_pixels != nullptr; }
    // Non-empty size and a pixel block.
    bool isValid() const { return m_width != 0 && m_height != 0 && m_pixels != nullptr; }
    // Width x height, in pixels (0 for a negative size).
    std::size_t getPixelLenth() const;
    // The pixel block (null until allocated).
    std::uint32_t* getRGBA() const { return m_pixels; }
    // Address of pixel (x, y); the caller keeps x, y inside the bitmap.
    std::uint32_t* getAddr(int x, int y) const;
    // Fills every pixel; a colour with alpha below 255 is premultiplied ((v * a) >> 8) first.
    void eraseColor(Rgba colour);
    // Exchanges pixel blocks and sizes with `other`; nothing is copied.
    void swap(Bitmap* other);
    // Copies the pixels of a bitmap of the same size; false when sizes differ or either has none.
    bool copyPixelsFrom(const Bitmap& other);
    // A copy of the pixels as an RGBA image (empty when the bitmap is not valid).
    platform::Image toImage() const;
    // A 64 x 64 test card: rows 0-19 red, 20-39 green, 40-63 blue; null when out of memory.
    static std::unique_ptr<Bitmap> getDebugBitmap();

    // The pixel word whose bytes in memory are r, g, b, a.
    static std::uint32_t packPixel(Rgba colour);

private:
    int m_width = 0;
    int m_height = 0;
    std::uint32_t* m_pixels = nullptr;
};

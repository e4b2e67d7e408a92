/*
 * Replays a decoded GIF from frame 0 on one screen-sized picture and stores a copy of it after
 * each frame is drawn. Disposal runs after that copy is taken, so its effect first shows in the
 * following picture. Drawing and clearing share one walk over the frame's rectangle, and so clip
 * alike.
 */
#include "tests/gif/ReferenceComposition.h"

#include "gif/Bitmap.h"
#include "gif/GifFrameControl.h"

namespace giftest {

namespace {

// Calls `pixel(x, y, i)` for each pixel of the frame's rectangle on the screen,
// i being its offset in the raster.
template <class Pixel>
void forEachPixelOnScreen(const GifFileType& gif, const GifImageDesc& desc, Pixel&& pixel)
{
    // Pixels past the right or bottom edge are skipped, but the offset still counts the full frame
    // width. A frame 4 wide at Left 3 on a screen 5 wide visits columns 3 and 4, and its second
    // row starts at offset 4.
    for (int row = 0; row < desc.Height; ++row)
        for (int column = 0; column < desc.Width; ++column)
            if (desc.Left + column < gif.SWidth && desc.Top + row < gif.SHeight)
                pixel(desc.Left + column, desc.Top + row, std::size_t(row) * std::size_t(desc.Width) + column);
}

// A fresh decoder's fill: the background colour when frame 0 is opaque and
// the global map names it, else transparent black.
std::uint32_t fillOf(const GifFileType& gif)
{
    const ColorMapObject* map = gif.SColorMap;
    // Reads frame 0 without a check, so the caller must first make sure that there is one.
    if (GifFrameControl::of(gif.SavedImages[0]).transparent || !map || gif.SBackGroundColor >= map->ColorCount)
        return 0;
    const GifColorType& c = map->Colors[gif.SBackGroundColor];
    return Bitmap::packPixel(Rgba{c.Red, c.Green, c.Blue, 255});
}

void draw(const GifFileType& gif, const SavedImage& frame, ReferencePicture& picture)
{
    const ColorMapObject* map = frame.ImageDesc.ColorMap ? frame.ImageDesc.ColorMap : gif.SColorMap;
    // A frame without a usable map or raster draws nothing, but it still yields a picture and is
    // still disposed of.
    if (!map || map->ColorCount != (1 << map->BitsPerPixel) || !frame.RasterBits)
        return;
    const GifFrameControl control = GifFrameControl::of(frame);
    forEachPixelOnScreen(gif, frame.ImageDesc, [&](int x, int y, std::size_t i) {
        const int index = frame.RasterBits[i];
        // Transparent indices and those outside the map leave the pixel beneath as it was.
        if (index >= map->ColorCount || (control.transparent && index == control.transparentIndex))
            return;
        const GifColorType& c = map->Colors[index];
        picture.pixels[std::size_t(y) * std::size_t(gif.SWidth) + std::size_t(x)] =
            Bitmap::packPixel(Rgba{c.Red, c.Green, c.Blue, 255});
    });
}

}  // namespace

std::vector<ReferencePicture> referenceComposition(const GifFileType& gif)
{
    std::vector<ReferencePicture> shown;
    if (gif.ImageCount < 1)
        return shown;
    const std::uint32_t fill = fillOf(gif);
    ReferencePicture picture{gif.SWidth, gif.SHeight,
                             std::vector<std::uint32_t>(std::size_t(gif.SWidth) * std::size_t(gif.SHeight), fill)};
    ReferencePicture beforeFrame = picture;
    for (int i = 0; i < gif.ImageCount; ++i) {
        const SavedImage& frame = gif.SavedImages[i];
        // Taken before the draw, so that disposal 3 can undo exactly this frame.
        beforeFrame = picture;
        draw(gif, frame, picture);
        shown.push_back(picture);
        const int disposal = GifFrameControl::of(frame).disposal;
        // Clears the frame's whole clipped rectangle, including pixels the frame left transparent.
        // Values other than 2 and 3 keep the picture as drawn.
        if (disposal == 2)
            forEachPixelOnScreen(gif, frame.ImageDesc, [&](int x, int y, std::size_t) {
                picture.pixels[std::size_t(y) * std::size_t(gif.SWidth) + std::size_t(x)] = fill;
            });
        else if (disposal == 3)
            picture = beforeFrame;
    }
    return shown;
}

}  // namespace giftest

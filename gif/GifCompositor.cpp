#include "gif/GifCompositor.h"

#include <algorithm>
#include <cstring>

#include "gif/GifFrameControl.h"

namespace {

struct ClippedRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    // Clipping can leave a negative size, so the test is for less than 1 rather than for 0.
    bool empty() const { return width < 1 || height < 1; }
};

// Trims only the right and bottom edges. On a canvas 100 wide, a frame at left 80 with width 50
// keeps 20 columns; one at left 120 gets width -20 and counts as empty.
ClippedRect clip(const GifImageDesc& desc, const Bitmap& canvas)
{
    ClippedRect r{desc.Left, desc.Top, desc.Width, desc.Height};
    if (r.left + r.width > canvas.getWidth())
        r.width = canvas.getWidth() - r.left;
    if (r.top + r.height > canvas.getHeight())
        r.height = canvas.getHeight() - r.top;
    return r;
}

bool contains(const GifImageDesc& outer, const GifImageDesc& inner)
{
    return outer.Left <= inner.Left && inner.Left + inner.Width <= outer.Left + outer.Width && outer.Top <= inner.Top &&
           inner.Top + inner.Height <= outer.Top + outer.Height;
}

// Leaves `out` untouched when there is no global map or the background index lies outside it.
bool backgroundColour(const GifFileType& gif, Rgba& out)
{
    const ColorMapObject* map = gif.SColorMap;
    if (!map || gif.SBackGroundColor < 0 || gif.SBackGroundColor >= map->ColorCount)
        return false;
    const GifColorType& c = map->Colors[gif.SBackGroundColor];
    out = Rgba{c.Red, c.Green, c.Blue, 255};
    return true;
}

void fillRect(Bitmap& canvas, const GifImageDesc& desc, Rgba colour)
{
    const ClippedRect r = clip(desc, canvas);
    if (r.empty())
        return;
    const std::uint32_t word = Bitmap::packPixel(colour);
    for (int y = 0; y < r.height; ++y)
        std::fill_n(canvas.getAddr(r.left, r.top + y), r.width, word);
}

// The frame's colour map when it can be drawn: the local map, else the
// global one, holding exactly 2 to the power of its bits entries.
const ColorMapObject* drawableMap(const GifFileType& gif, const SavedImage& frame)
{
    const ColorMapObject* map = frame.ImageDesc.ColorMap ? frame.ImageDesc.ColorMap : gif.SColorMap;
    if (!map || map->ColorCount != (1 << map->BitsPerPixel) || !frame.RasterBits)
        return nullptr;
    return map;
}

// Whether drawing the frame writes every pixel of its rectangle: opaque, with
// a drawable map that every index of its raster names.
bool paintsEveryPixel(const GifFileType& gif, const SavedImage& frame, const GifFrameControl& control)
{
    const ColorMapObject* map = drawableMap(gif, frame);
    if (!map || control.transparent)
        return false;
    if (map->ColorCount >= 256)
        return true;
    const std::size_t count = std::size_t(frame.ImageDesc.Width) * std::size_t(frame.ImageDesc.Height);
    return count == 0 || *std::max_element(frame.RasterBits, frame.RasterBits + count) < map->ColorCount;
}

// Makes `palette` the one of `map` with `transparentIndex`; frames sharing
// both (most frames of a file) reuse it as it is.
void preparePalette(GifFramePalette& palette, const ColorMapObject& map, int transparentIndex)
{
    if (palette.map == &map && palette.transparentIndex == transparentIndex)
        return;
    palette.map = &map;
    palette.transparentIndex = transparentIndex;
    palette.words.fill(0);
    palette.keeps.fill(~std::uint32_t(0));
    const int colours = std::min(map.ColorCount, 256);
    for (int i = 0; i < colours; ++i) {
        const GifColorType& c = map.Colors[i];
        palette.words[std::size_t(i)] = Bitmap::packPixel(Rgba{c.Red, c.Green, c.Blue, 255});
        palette.keeps[std::size_t(i)] = 0;
    }
    if (transparentIndex >= 0) {
        palette.words[std::size_t(transparentIndex)] = 0;
        palette.keeps[std::size_t(transparentIndex)] = ~std::uint32_t(0);
    }
}

// Writes one row of a frame. Each pixel is a select through the palette
// rather than a branch, as stroke frames mix transparent and inked pixels too
// finely for a branch to be predicted; eight transparent pixels in a row,
// most of a stroke frame, are skipped at once.
void drawRow(std::uint32_t* target, const GifByteType* source, int width, const GifFramePalette& palette)
{
    const std::uint32_t* words = palette.words.data();
    const std::uint32_t* keeps = palette.keeps.data();
    const auto draw = [&](int x) { target[x] = (target[x] & keeps[source[x]]) | words[source[x]]; };
    int x = 0;
    if (palette.transparentIndex >= 0) {
        const std::uint64_t transparent = 0x0101010101010101u * std::uint64_t(palette.transparentIndex);
        for (; x + 8 <= width; x += 8) {
            std::uint64_t eight = 0;
            std::memcpy(&eight, source + x, sizeof eight);
            if (eight == transparent)
                continue;
            for (int i = x; i < x + 8; ++i)
                draw(i);
        }
    }
    for (; x < width; ++x)
        draw(x);
}

// Writes the frame's rectangle only.
void drawFrame(Bitmap& canvas, const GifFileType& gif, const SavedImage& frame, const GifFrameControl& control,
               GifFramePalette& palette)
{
    const ColorMapObject* map = drawableMap(gif, frame);
    if (!map)
        return;
    const ClippedRect r = clip(frame.ImageDesc, canvas);
    if (r.empty())
        return;
    preparePalette(palette, *map, control.transparentIndex);
    const std::size_t stride = std::size_t(frame.ImageDesc.Width);
    for (int y = 0; y < r.height; ++y)
        drawRow(canvas.getAddr(r.left, r.top + y), frame.RasterBits + std::size_t(y) * stride, r.width, palette);
}

bool usesBackup(const GifFileType& gif)
{
    for (int i = 0; i < gif.ImageCount; ++i)
        if (GifFrameControl::of(gif.SavedImages[i]).disposal == 3)
            return true;
    return false;
}

}  // namespace

bool GifCompositor::compose(const GifFileType& gif, int currentIndex, Bitmap& canvas, GifCompositorState& state)
{
    if (gif.ImageCount < 1 || !gif.SavedImages)
        return false;
    canvas.setSize(gif.SWidth, gif.SHeight);
    if (canvas.getWidth() < 1 || canvas.getHeight() < 1)
        return false;
    if (state.lastDrawnIndex >= 0 && state.lastDrawnIndex == currentIndex)
        return true;

    int start = 0;
    if (state.lastDrawnIndex >= 0 && canvas.hasData()) {
        start = state.lastDrawnIndex < currentIndex ? state.lastDrawnIndex + 1 : 0;
    } else {
        // The backup is only ever read back after a disposal-3 frame, so a
        // file without one never pays for a second canvas.
        state.usesBackup = usesBackup(gif);
        state.backup.setSize(gif.SWidth, gif.SHeight);
        if ((!canvas.hasData() && !canvas.allocateBitmap()) ||
            (state.usesBackup && !state.backup.hasData() && !state.backup.allocateBitmap()))
            return false;
    }
    const int end = currentIndex < 0 ? 0 : std::min(currentIndex, gif.ImageCount - 1);

    for (int i = start; i <= end; ++i) {
        const SavedImage& frame = gif.SavedImages[i];
        const GifFrameControl control = GifFrameControl::of(frame);
        if (i == 0) {
            Rgba background;
            if (!control.transparent && backgroundColour(gif, background))
                state.fillColor = background;
            canvas.eraseColor(state.fillColor);
            if (state.usesBackup)
                state.backup.eraseColor(state.fillColor);
        } else {
            const SavedImage& previous = gif.SavedImages[i - 1];
            const GifFrameControl previousControl = GifFrameControl::of(previous);
            // A frame that paints every pixel of the previous one's rectangle
            // makes that frame's disposal invisible, except when this frame
            // keeps a backup: the backup must show the previous frame
            // disposed of. Opaque is not enough: an index beyond the map
            // paints nothing.
            const bool covered = control.disposal != 3 && previousControl.wipedLater &&
                                 contains(frame.ImageDesc, previous.ImageDesc) && paintsEveryPixel(gif, frame, control);
            if (!covered && previousControl.disposal == 3)
                canvas.swap(&state.backup);
            else if (!covered && previousControl.disposal == 2)
                fillRect(canvas, previous.ImageDesc, state.fillColor);
            if (control.disposal == 3)
                state.backup.copyPixelsFrom(canvas);
        }
        if (i == end || !control.wipedLater)
            drawFrame(canvas, gif, frame, control, state.palette);
    }
    state.lastDrawnIndex = end;
    return true;
}

/*
 * Builds the picture of one frame by replaying frames onto a canvas that persists between calls.
 * The state records which frame the canvas shows, so a later request continues after it and an
 * earlier one replays from frame 0. Each frame's disposal is carried out when its successor is
 * processed, which leaves the requested frame visible on return. The canvas, backup and state
 * therefore belong together and must not be mixed between GIFs.
 */
#include "gif/GifCompositor.h"

#include <algorithm>
#include <array>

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
    return outer.Left <= inner.Left && inner.Left + inner.Width <= outer.Left + outer.Width &&
           outer.Top <= inner.Top && inner.Top + inner.Height <= outer.Top + outer.Height;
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

void drawFrame(Bitmap& canvas, const GifFileType& gif, const SavedImage& frame, const GifFrameControl& control)
{
    const ColorMapObject* map = frame.ImageDesc.ColorMap ? frame.ImageDesc.ColorMap : gif.SColorMap;
    // A frame wholly outside the screen has no raster, so there is nothing to read for it.
    if (!map || map->ColorCount != (1 << map->BitsPerPixel) || !frame.RasterBits)
        return;
    const ClippedRect r = clip(frame.ImageDesc, canvas);
    if (r.empty())
        return;
    // Indices outside the map and the transparent index leave the canvas as it is.
    std::array<bool, 256> paints{};
    // Colours are packed once per frame here, so the pixel loop only looks them up; 256 entries
    // cover any index byte.
    std::array<std::uint32_t, 256> words{};
    const int colours = std::min(map->ColorCount, 256);
    for (int i = 0; i < colours; ++i) {
        const GifColorType& c = map->Colors[i];
        paints[i] = true;
        words[i] = Bitmap::packPixel(Rgba{c.Red, c.Green, c.Blue, 255});
    }
    if (control.transparentIndex >= 0)
        paints[control.transparentIndex] = false;
    // Rows are stepped by the raster's own width, not the clipped one, or a trimmed frame would
    // come out skewed.
    const std::size_t stride = std::size_t(frame.ImageDesc.Width);
    for (int y = 0; y < r.height; ++y) {
        const GifByteType* source = frame.RasterBits + std::size_t(y) * stride;
        std::uint32_t* target = canvas.getAddr(r.left, r.top + y);
        for (int x = 0; x < r.width; ++x) {
            const GifByteType index = source[x];
            if (paints[index])
                target[x] = words[index];
        }
    }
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
    // The first test matters when both indices are -1: nothing has been drawn yet, so the canvas
    // cannot be taken as ready.
    if (state.lastDrawnIndex >= 0 && state.lastDrawnIndex == currentIndex)
        return true;

    int start = 0;
    if (state.lastDrawnIndex >= 0 && canvas.hasData()) {
        // With frame 2 shown, a request for 5 starts at 3; with frame 5 shown, a request for 2
        // starts at 0.
        start = state.lastDrawnIndex < currentIndex ? state.lastDrawnIndex + 1 : 0;
    } else {
        // The backup is only ever read back after a disposal-3 frame, so a
        // file without one never pays for a second canvas.
        state.usesBackup = usesBackup(gif);
        state.backup.setSize(gif.SWidth, gif.SHeight);
        // A failed allocation returns with lastDrawnIndex unchanged, so the canvas is not mistaken
        // for a finished picture.
        if ((!canvas.hasData() && !canvas.allocateBitmap()) ||
            (state.usesBackup && !state.backup.hasData() && !state.backup.allocateBitmap()))
            return false;
    }
    // If the last frame is already shown and the request lies past it, start is end + 1 and the
    // loop does nothing.
    const int end = currentIndex < 0 ? 0 : std::min(currentIndex, gif.ImageCount - 1);

    for (int i = start; i <= end; ++i) {
        const SavedImage& frame = gif.SavedImages[i];
        const GifFrameControl control = GifFrameControl::of(frame);
        if (i == 0) {
            Rgba background;
            if (!control.transparent && backgroundColour(gif, background))
                state.fillColor = background;
            canvas.eraseColor(state.fillColor);
            // This gives a disposal-3 frame 0 a picture to return to, since the copy below is made
            // only for later frames.
            if (state.usesBackup)
                state.backup.eraseColor(state.fillColor);
        } else {
            const SavedImage& previous = gif.SavedImages[i - 1];
            const GifFrameControl previousControl = GifFrameControl::of(previous);
            // An opaque frame covering the previous one makes its disposal
            // invisible, except when this frame keeps a backup: the backup
            // must show the previous frame disposed of.
            const bool covered =
                control.disposal != 3 && !control.transparent && contains(frame.ImageDesc, previous.ImageDesc);
            if (!covered && previousControl.disposal == 3)
                canvas.swap(&state.backup);
            else if (!covered && previousControl.disposal == 2)
                fillRect(canvas, previous.ImageDesc, state.fillColor);
            // Must come after the previous frame's disposal and before this frame is drawn, so
            // that the backup holds the picture without this frame.
            if (control.disposal == 3)
                state.backup.copyPixelsFrom(canvas);
        }
        // A frame that is merely passed over and will be wiped need not be painted; its disposal
        // still runs on the next turn.
        if (i == end || !control.wipedLater)
            drawFrame(canvas, gif, frame, control);
    }
    // Stores the clamped index, because that is the frame actually on the canvas.
    state.lastDrawnIndex = end;
    return true;
}

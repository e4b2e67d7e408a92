/*
 * Renders stroke data with cairo and encodes the frames with giflib. A canvas redraws the whole
 * picture for each frame and reduces it to palette indices; the encoder compares these with the
 * previous frame and stores just the rectangle that changed. Index 0 is used both for the ground
 * outside the glyph and for pixels that did not change, which works because frames are left in
 * place and drawn over. The palette and the reduction to indices share the same constants and must
 * change together.
 */
#include "tools/packgen/StrokeGif.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include <cairo.h>
#include <fcntl.h>
#include <gif_lib.h>
#include <unistd.h>

#include "tools/packgen/AtomicFile.h"

namespace packgen {

namespace {

// The data's glyphs fill a 1024 box whose top is at y 900 (y upwards).
constexpr double kBox = 1024.0;
constexpr double kTop = 900.0;
// Brush width along the median, in data units: wide enough to cover the
// widest stroke, the outline clip keeps it inside the stroke.
constexpr double kBrush = 200.0;
// Delays are in hundredths of a second. Three strokes of five frames take 50 + 15 * 8 + 150 = 320,
// or 3.2 seconds a loop.
constexpr int kGroundDelay = 50;
constexpr int kStrokeDelay = 8;
constexpr int kPauseDelay = 150;

const double kGround[3] = {0.84, 0.84, 0.84};
const double kInk[3] = {0.0, 0.0, 0.0};
const double kWriting[3] = {0.85, 0.2, 0.15};

// Palette: 0 transparent, 1-127 greys from black to white, 128-255 the
// writing red mixed toward white.
constexpr int kGreyFirst = 1;
constexpr int kGreyCount = 127;
constexpr int kRedFirst = 128;
constexpr int kRedCount = 128;

// Owns the cairo surface and context but only refers to the stroke data, which must outlive it.
// Call draw() before indices(), which reads whatever was drawn last.
class Canvas {
public:
    Canvas(const StrokeData& data, int size) : m_data(data), m_size(size)
    {
        m_surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
        m_cr = cairo_create(m_surface);
        // The margin is in pixels, so the translation must come before the scaling. At size 200
        // the margin is 6 and the 1024 box shrinks to 188 pixels.
        const double margin = size * 0.03;
        const double scale = (size - 2 * margin) / kBox;
        cairo_translate(m_cr, margin, margin);
        cairo_scale(m_cr, scale, scale);
    }
    ~Canvas()
    {
        cairo_destroy(m_cr);
        cairo_surface_destroy(m_surface);
    }
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    // A context made on a failed surface carries that surface's error, so this one status covers
    // both creations.
    bool ok() const { return cairo_status(m_cr) == CAIRO_STATUS_SUCCESS; }

    // Strokes before `current` in ink, stroke `current` revealed up to
    // `fraction` of its median, the rest in the ground colour.
    void draw(int current, double fraction)
    {
        // CLEAR wipes the last frame to full transparency. The save and restore bring back the
        // normal operator, without which the fills below would erase instead of paint.
        cairo_save(m_cr);
        cairo_set_operator(m_cr, CAIRO_OPERATOR_CLEAR);
        cairo_paint(m_cr);
        cairo_restore(m_cr);
        const int count = static_cast<int>(m_data.outlines.size());
        // Every stroke is first laid down in grey and the written ones are then painted over it,
        // so a frame depends on the arguments alone and not on earlier calls.
        for (int i = 0; i < count; ++i)
            fillOutline(i, kGround);
        for (int i = 0; i < std::min(current, count); ++i)
            fillOutline(i, kInk);
        // With `current` equal to the stroke count, nothing is left to reveal and the whole
        // character is in ink; the closing frame relies on this.
        if (current < count) {
            // The last step fills the outline itself, so parts the brush did not reach are covered
            // too.
            if (fraction >= 1.0) {
                fillOutline(current, kWriting);
            } else {
                revealAlongMedian(current, fraction);
            }
        }
        // Cairo must finish pending drawing before the pixels are read directly.
        cairo_surface_flush(m_surface);
    }

    // The canvas as palette indices, row by row.
    std::vector<GifByteType> indices() const
    {
        std::vector<GifByteType> out(static_cast<size_t>(m_size) * m_size);
        const unsigned char* data = cairo_image_surface_get_data(m_surface);
        // Rows may be padded, so the step between them comes from cairo and not from the width.
        const int stride = cairo_image_surface_get_stride(m_surface);
        for (int y = 0; y < m_size; ++y) {
            const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
            for (int x = 0; x < m_size; ++x)
                out[static_cast<size_t>(y) * m_size + x] = quantize(row[x]);
        }
        return out;
    }

private:
    // Maps a premultiplied ARGB pixel to the palette. GIF has no partial transparency, so alpha
    // below one half becomes index 0 and the rest is blended with white: alpha 127 is dropped, 128
    // is kept.
    static GifByteType quantize(std::uint32_t pixel)
    {
        const double a = ((pixel >> 24) & 0xFF) / 255.0;
        if (a < 0.5)
            return 0;
        // Premultiplied colour laid over white.
        const double r = ((pixel >> 16) & 0xFF) / 255.0 + (1.0 - a);
        const double g = ((pixel >> 8) & 0xFF) / 255.0 + (1.0 - a);
        const double b = (pixel & 0xFF) / 255.0 + (1.0 - a);
        // Red is told from grey by how far it exceeds green. Green then gives the mix toward
        // white: 0.2, the pure writing colour, yields index 128, and higher values move up the
        // ramp.
        if (r - g > 0.15) {
            const double t = std::clamp((g - kWriting[1]) / (1.0 - kWriting[1]), 0.0, 1.0);
            return static_cast<GifByteType>(kRedFirst + std::lround(t * (kRedCount - 1)));
        }
        const double level = std::clamp(0.299 * r + 0.587 * g + 0.114 * b, 0.0, 1.0);
        // Black gives index 1 and the ground grey 0.84 gives 1 + 106 = 107, so a grey cannot land
        // on the transparent index.
        return static_cast<GifByteType>(kGreyFirst + std::lround(level * (kGreyCount - 1)));
    }

    // Leaves the outline as the current path for the caller to fill or clip. Subtracting y from
    // kTop turns the upward axis down: y 900 lands at 0 and y -124 at 1024.
    void appendOutline(int stroke)
    {
        cairo_new_path(m_cr);
        for (const PathSegment& s : m_data.outlines[stroke]) {
            const double* p = s.points;
            switch (s.type) {
            case PathSegment::Type::Move:
                cairo_move_to(m_cr, p[0], kTop - p[1]);
                break;
            case PathSegment::Type::Line:
                cairo_line_to(m_cr, p[0], kTop - p[1]);
                break;
            case PathSegment::Type::Cubic:
                cairo_curve_to(m_cr, p[0], kTop - p[1], p[2], kTop - p[3], p[4], kTop - p[5]);
                break;
            case PathSegment::Type::Close:
                cairo_close_path(m_cr);
                break;
            }
        }
    }

    void fillOutline(int stroke, const double* colour)
    {
        appendOutline(stroke);
        cairo_set_source_rgb(m_cr, colour[0], colour[1], colour[2]);
        cairo_fill(m_cr);
    }

    // Strokes a wide line along the first part of the median, clipped to the outline. The median
    // must have at least one point. At fraction 0, or with a single point, no line is added and
    // nothing is painted.
    void revealAlongMedian(int stroke, double fraction)
    {
        const auto& median = m_data.medians[stroke];
        double total = 0.0;
        for (size_t i = 1; i < median.size(); ++i) {
            total += std::hypot(median[i].first - median[i - 1].first, median[i].second - median[i - 1].second);
        }
        double left = total * fraction;
        cairo_save(m_cr);
        appendOutline(stroke);
        // The clip stays in force until the restore below; without that, later fills would be
        // confined to this stroke.
        cairo_clip(m_cr);
        cairo_new_path(m_cr);
        cairo_move_to(m_cr, median[0].first, kTop - median[0].second);
        for (size_t i = 1; i < median.size() && left > 0.0; ++i) {
            const double dx = median[i].first - median[i - 1].first;
            const double dy = median[i].second - median[i - 1].second;
            const double length = std::hypot(dx, dy);
            // The segment where the length runs out is cut short. For points (0,0), (30,0),
            // (30,10) at fraction 0.5, `left` is 20, t is 2/3 and the line ends at (20,0).
            // Repeated points have length 0 and take t = 1, so there is no division by zero.
            const double t = length > left ? left / length : 1.0;
            cairo_line_to(m_cr, median[i - 1].first + dx * t, kTop - (median[i - 1].second + dy * t));
            left -= length;
        }
        cairo_set_line_width(m_cr, kBrush);
        cairo_set_line_cap(m_cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(m_cr, CAIRO_LINE_JOIN_ROUND);
        cairo_set_source_rgb(m_cr, kWriting[0], kWriting[1], kWriting[2]);
        cairo_stroke(m_cr);
        cairo_restore(m_cr);
    }

    const StrokeData& m_data;
    int m_size;
    cairo_surface_t* m_surface = nullptr;
    cairo_t* m_cr = nullptr;
};

// Builds the table that quantize() indexes, so both ramps must use the same steps as it does.
// Entry 128 is (217, 51, 38) and entry 255 is white. The caller frees the result, which is null
// when allocation fails.
ColorMapObject* makePalette()
{
    GifColorType colours[256];
    colours[0] = GifColorType{255, 255, 255};
    for (int i = 0; i < kGreyCount; ++i) {
        const auto v = static_cast<GifByteType>(std::lround(255.0 * i / (kGreyCount - 1)));
        colours[kGreyFirst + i] = GifColorType{v, v, v};
    }
    for (int i = 0; i < kRedCount; ++i) {
        const double t = static_cast<double>(i) / (kRedCount - 1);
        auto mix = [t](double c) { return static_cast<GifByteType>(std::lround(255.0 * (c + (1.0 - c) * t))); };
        colours[kRedFirst + i] = GifColorType{mix(kWriting[0]), mix(kWriting[1]), mix(kWriting[2])};
    }
    return GifMakeMapObject(256, colours);
}

struct Rect {
    int left = 0, top = 0, width = 0, height = 0;
};

// The smallest rectangle holding every changed pixel (one pixel when none
// changed, since a GIF frame cannot be empty).
Rect changedRect(const std::vector<GifByteType>& before, const std::vector<GifByteType>& after, int size)
{
    int minX = size, minY = size, maxX = -1, maxY = -1;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const size_t i = static_cast<size_t>(y) * size + x;
            if (before[i] != after[i]) {
                minX = std::min(minX, x);
                maxX = std::max(maxX, x);
                minY = std::min(minY, y);
                maxY = std::max(maxY, y);
            }
        }
    }
    // maxX is still -1 when no pixel differed.
    if (maxX < 0)
        return Rect{0, 0, 1, 1};
    // Both edges are inclusive, hence the + 1: changes in columns 3 to 7 of row 2 give left 3, top
    // 2, width 5, height 1.
    return Rect{minX, minY, maxX - minX + 1, maxY - minY + 1};
}

// Writes one frame; a null `before` means the first one, which is stored whole. The graphics
// control block has to precede the image it applies to.
bool putFrame(GifFileType* gif, const std::vector<GifByteType>* before, const std::vector<GifByteType>& after, int size,
              int delay)
{
    GraphicsControlBlock control;
    // Leaving each frame on screen is what lets the next one store changes alone.
    control.DisposalMode = DISPOSE_DO_NOT;
    control.UserInputFlag = false;
    control.DelayTime = delay;
    control.TransparentColor = 0;
    GifByteType extension[4];
    EGifGCBToExtension(&control, extension);
    if (EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, extension) == GIF_ERROR)
        return false;

    const Rect rect = before ? changedRect(*before, after, size) : Rect{0, 0, size, size};
    if (EGifPutImageDesc(gif, rect.left, rect.top, rect.width, rect.height, false, nullptr) == GIF_ERROR)
        return false;
    std::vector<GifByteType> line(static_cast<size_t>(rect.width));
    for (int y = rect.top; y < rect.top + rect.height; ++y) {
        for (int x = 0; x < rect.width; ++x) {
            const size_t i = static_cast<size_t>(y) * size + rect.left + x;
            // Unchanged pixels stay transparent so the previous frame shows
            // through; pixels only ever gain ink, never lose it.
            line[x] = (before && (*before)[i] == after[i]) ? 0 : after[i];
        }
        if (EGifPutLine(gif, line.data(), rect.width) == GIF_ERROR)
            return false;
    }
    return true;
}

// The loop block is an identifier, 1, followed by a 16-bit repeat count in which zero means
// without end. It goes after the screen description and before the first frame.
bool putLoopForever(GifFileType* gif)
{
    static const GifByteType application[] = {'N', 'E', 'T', 'S', 'C', 'A', 'P', 'E', '2', '.', '0'};
    static const GifByteType loop[] = {1, 0, 0};
    return EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE) != GIF_ERROR &&
           EGifPutExtensionBlock(gif, sizeof application, application) != GIF_ERROR &&
           EGifPutExtensionBlock(gif, sizeof loop, loop) != GIF_ERROR && EGifPutExtensionTrailer(gif) != GIF_ERROR;
}

}  // namespace

int StrokeGif::frameCount(int strokes)
{
    // Must agree with the frames write() puts out: three strokes give 1 + 15 + 1 = 17.
    return 1 + strokes * kFramesPerStroke + 1;
}

bool StrokeGif::write(const StrokeData& data, int size, const std::string& path)
{
    Canvas canvas(data, size);
    // Checked before the output is opened, so a bad size or an empty character creates no file
    // here.
    if (!canvas.ok() || data.outlines.empty())
        return false;
    AtomicFile file(path);
    int error = 0;
    // giflib's own open by name makes the file readable by its owner only;
    // the pack's files must be readable like the rest of it (umask applies).
    const int fd = ::open(file.temporaryPath().c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
    if (fd < 0)
        return false;
    GifFileType* gif = EGifOpenFileHandle(fd, &error);
    if (!gif) {
        ::close(fd);
        return false;
    }
    // Transparency, delays and looping are GIF89a extensions, so the version is set before the
    // header goes out with the screen description.
    EGifSetGifVersion(gif, true);
    ColorMapObject* palette = makePalette();
    bool ok = palette && EGifPutScreenDesc(gif, size, size, 8, 0, palette) != GIF_ERROR && putLoopForever(gif);
    // giflib keeps its own copy of the palette, so this one can go at once, whether or not the
    // step above succeeded.
    GifFreeMapObject(palette);

    const int strokes = static_cast<int>(data.outlines.size());
    canvas.draw(0, 0.0);
    std::vector<GifByteType> previous = canvas.indices();
    ok = ok && putFrame(gif, nullptr, previous, size, kGroundDelay);
    for (int s = 0; s < strokes && ok; ++s) {
        // f starts at 1 because fraction 0 would show nothing new; the fractions are 0.2, 0.4,
        // 0.6, 0.8 and 1.
        for (int f = 1; f <= kFramesPerStroke && ok; ++f) {
            canvas.draw(s, static_cast<double>(f) / kFramesPerStroke);
            std::vector<GifByteType> current = canvas.indices();
            ok = putFrame(gif, &previous, current, size, kStrokeDelay);
            // Each frame is compared with the one just before it, so this must follow the write.
            previous = std::move(current);
        }
    }
    if (ok) {
        // Turns the last stroke from red to black, as no later stroke does it.
        canvas.draw(strokes, 0.0);
        ok = putFrame(gif, &previous, canvas.indices(), size, kPauseDelay);
    }
    // Closing flushes the remaining data and closes the descriptor, so it happens after failures
    // too and must come before the commit.
    if (EGifCloseFile(gif, &error) == GIF_ERROR)
        ok = false;
    return ok && file.commit();
}

}  // namespace packgen

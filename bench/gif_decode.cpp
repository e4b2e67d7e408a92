// Decoding and composing every frame of a stroke-order style GIF, against
// giflib's own DGifSlurp of the same file, in the same run. Prints the median
// of each and their ratio (goal: at most 1.5).

#include <gif_lib.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "gif/GIFMovieData.h"
#include "platform/services/DesktopFileUtils.h"

namespace {

// Odd, so the sorted times have one true middle value, at index 10.
constexpr int kRuns = 21;

// A grey character outline on white, then one frame per stroke segment: a
// small rectangle, mostly transparent, with a thick red dab moving along a
// curve, as the stroke-order animations are drawn.
bool writeStrokeGif(const std::string& path, int side, int frames)
{
    int error = 0;
    // The false lets giflib overwrite a file left by an earlier run.
    GifFileType* gif = EGifOpenFileName(path.c_str(), false, &error);
    if (!gif)
        return false;
    // Selects GIF89a, the version that defines the graphics control extension written before each
    // frame.
    EGifSetGifVersion(gif, true);
    const GifColorType colours[4] = {{255, 255, 255}, {200, 200, 200}, {220, 30, 30}, {0, 0, 0}};
    ColorMapObject* map = GifMakeMapObject(4, colours);
    bool ok = EGifPutScreenDesc(gif, side, side, 8, 0, map) == GIF_OK;
    // The screen descriptor holds its own copy of the colour map, so this one can be freed at
    // once, whether or not the call succeeded.
    GifFreeMapObject(map);

    std::vector<GifByteType> line;
    for (int f = 0; f < frames && ok; ++f) {
        const bool first = f == 0;
        const int size = first ? side : side / 8;
        const double t = double(f) / frames;
        // The dab drifts right while its height follows one sine wave, and the clamp keeps the
        // rectangle on the canvas. At side 480 the dab is 60 wide, so the limit is 420; frame 30
        // of 60 has t = 0.5 and lands near left 216, top 240.
        const int left = first ? 0 : std::clamp(int(side * (0.15 + 0.6 * t)), 0, side - size);
        const int top = first ? 0 : std::clamp(int(side * (0.5 + 0.3 * std::sin(t * 6.28))), 0, side - size);
        // Packed flags, delay low byte, delay high byte, transparent index. Later frames get flags
        // 5: keep the picture in place afterwards (1 << 2) and honour transparency (1). The delay
        // of 5 hundredths is 50 ms, and colour 3 is the transparent one.
        const GifByteType control[4] = {GifByteType(first ? 0 : (1 << 2) | 1), 5, 0, 3};
        ok = EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, control) == GIF_OK &&
             EGifPutImageDesc(gif, left, top, size, size, false, nullptr) == GIF_OK;
        line.resize(std::size_t(size));
        for (int y = 0; y < size && ok; ++y) {
            for (int x = 0; x < size; ++x) {
                if (first) {
                    const bool outline = std::abs(x - y) < side / 40 || std::abs(x + y - side) < side / 40 ||
                                         std::abs(y - side / 2) < side / 60;
                    line[std::size_t(x)] = outline ? 1 : 0;
                } else {
                    const int dx = x - size / 2;
                    const int dy = y - size / 2;
                    // A disc with a third of the rectangle's width as its radius: at size 60 the
                    // bound is 3600 / 9 = 400, so radius 20. Pixels outside it take the
                    // transparent index 3 and let the earlier frames show through.
                    line[std::size_t(x)] = dx * dx + dy * dy < size * size / 9 ? 2 : 3;
                }
            }
            ok = EGifPutLine(gif, line.data(), size) == GIF_OK;
        }
    }
    // The close stands first so that it runs even after a failed write; with the operands swapped,
    // a failure would leave the file open.
    return EGifCloseFile(gif, &error) == GIF_OK && ok;
}

template <class F>
double medianMillis(F&& work)
{
    std::vector<double> times;
    for (int i = 0; i < kRuns; ++i) {
        const auto start = std::chrono::steady_clock::now();
        work();
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// Opens and closes the file on each call, so its time covers the same start from a path as
// decodeAndCompose.
bool slurpOnly(const std::string& path)
{
    int error = 0;
    GifFileType* gif = DGifOpenFileName(path.c_str(), &error);
    if (!gif)
        return false;
    const bool ok = DGifSlurp(gif) == GIF_OK;
    DGifCloseFile(gif, &error);
    return ok;
}

// The movie is local, so each run decodes from scratch. Every frame is requested in order, and one
// without a bitmap fails the whole run.
bool decodeAndCompose(const std::string& path)
{
    GIFMovieData movie;
    if (!movie.init(path.c_str()))
        return false;
    for (int i = 0; i < movie.getFrameCount(); ++i)
        if (!movie.getGifFrameByIndex(unsigned(i)).bitmap)
            return false;
    return true;
}

}  // namespace

int main()
{
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "bench_gif_decode";
    std::filesystem::create_directories(dir);
    platform::DesktopFileUtils files(dir.string(), {dir.string() + "/"});
    // Registered by address while the object lives on main's stack, so it is unregistered before
    // main returns.
    platform::FileUtils::setInstance(&files);

    struct Case {
        int side;
        int frames;
    };
    int status = 0;
    for (const Case c : {Case{480, 60}, Case{240, 120}}) {
        const std::string path = (dir / ("stroke_" + std::to_string(c.side) + ".gif")).string();
        // One untimed pass of both decoders checks the file first, because the timed lambdas below
        // ignore the results. A failing case sets the exit status but lets the other case run.
        if (!writeStrokeGif(path, c.side, c.frames) || !slurpOnly(path) || !decodeAndCompose(path)) {
            std::printf("%dx%d, %d frames: could not build or decode the file\n", c.side, c.side, c.frames);
            status = 1;
            continue;
        }
        const double slurp = medianMillis([&] { slurpOnly(path); });
        const double ours = medianMillis([&] { decodeAndCompose(path); });
        std::printf("%dx%d, %d frames: DGifSlurp median %.3f ms, decode+compose median %.3f ms, ratio %.2f\n",
                    c.side, c.side, c.frames, slurp, ours, ours / slurp);
    }
    platform::FileUtils::setInstance(nullptr);
    std::filesystem::remove_all(dir);
    return status;
}

// Decoding and composing every frame of a stroke-order GIF, against giflib's
// own DGifSlurp of the same file, in the same run: the resource pack's five
// largest animations (from the pack of this build, or of the folder given as
// the one argument) and synthetic ones of up to 240 frames. Prints the median
// and spread of each and of their ratio (goal: at most 1.25).

#include <gif_lib.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/support/Spread.h"
#include "gif/GIFMovieData.h"
#include "platform/services/DesktopFileUtils.h"

namespace {

constexpr int kRuns = 101;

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

// Milliseconds of `count` calls of `work`.
template <class F>
double millisOf(int count, F&& work)
{
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < count; ++i)
        work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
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

struct Figures {
    bench::Spread slurp;
    bench::Spread ours;
    bench::Spread ratio;
};

// Runs alternate giflib's slurp and our decoder on the same file (which goes
// first alternates too), so a slow spell of the shared machine hits both;
// each run repeats the work for at least about 2 ms.
Figures measure(const std::string& path)
{
    const double once = std::max(millisOf(1, [&] { slurpOnly(path); }), 1e-3);
    const int repeats = std::clamp(int(2.0 / once), 1, 1000);
    std::vector<double> slurp;
    std::vector<double> ours;
    std::vector<double> ratio;
    for (int run = 0; run < kRuns; ++run) {
        double s = 0;
        double o = 0;
        if (run % 2 == 0) {
            s = millisOf(repeats, [&] { slurpOnly(path); });
            o = millisOf(repeats, [&] { decodeAndCompose(path); });
        } else {
            o = millisOf(repeats, [&] { decodeAndCompose(path); });
            s = millisOf(repeats, [&] { slurpOnly(path); });
        }
        slurp.push_back(s / repeats);
        ours.push_back(o / repeats);
        ratio.push_back(o / s);
    }
    return {bench::spreadOf(slurp), bench::spreadOf(ours), bench::spreadOf(ratio)};
}

struct Case {
    std::string name;
    std::string path;
};

// The pack's largest stroke-order animations by file size, the ones that
// cost most to open.
std::vector<Case> largestPackAnimations(const std::filesystem::path& folder, std::size_t count)
{
    std::vector<std::pair<std::uintmax_t, std::filesystem::path>> files;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        if (entry.path().extension() == ".gif")
            files.emplace_back(entry.file_size(), entry.path());
    std::sort(files.begin(), files.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    files.resize(std::min(files.size(), count));
    std::vector<Case> cases;
    for (const auto& [size, path] : files)
        cases.push_back({"pack " + path.filename().string(), path.string()});
    return cases;
}

}  // namespace

int main(int argc, char** argv)
{
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "bench_gif_decode";
    std::filesystem::create_directories(dir);
    platform::DesktopFileUtils files(dir.string(), {dir.string() + "/"});
    platform::FileUtils::setInstance(&files);

    const std::filesystem::path pack =
        std::filesystem::path(argc > 1 ? argv[1] : QUMFEN_DEFAULT_RESOURCE_DIR) / "bihua";
    std::vector<Case> cases = largestPackAnimations(pack, 5);
    int status = 0;
    if (cases.empty()) {
        std::printf("no stroke-order animations in %s\n", pack.string().c_str());
        status = 1;
    }
    struct Synthetic {
        int side;
        int frames;
    };
    for (const Synthetic s : {Synthetic{480, 60}, Synthetic{240, 120}, Synthetic{240, 240}}) {
        const std::string name = "synthetic";
        const std::string path =
            (dir / ("stroke_" + std::to_string(s.side) + "_" + std::to_string(s.frames) + ".gif")).string();
        if (writeStrokeGif(path, s.side, s.frames)) {
            cases.push_back({name, path});
        } else {
            std::printf("%s, %d frames: could not write the file\n", name.c_str(), s.frames);
            status = 1;
        }
    }
    std::printf("gif_decode: median (first-third quartile) of %d runs; goal: ratio at most 1.25\n", kRuns);
    for (const Case& c : cases) {
        GIFMovieData movie;
        if (!slurpOnly(c.path) || !movie.init(c.path.c_str()) || !decodeAndCompose(c.path)) {
            std::printf("%s: could not decode the file\n", c.name.c_str());
            status = 1;
            continue;
        }
        const GifFileType* gif = movie.getGifFile();
        const Figures f = measure(c.path);
        std::printf("%s, %dx%d, %d frames: DGifSlurp %s ms, decode+compose %s ms, ratio %s\n", c.name.c_str(),
                    gif->SWidth, gif->SHeight, gif->ImageCount, f.slurp.describe().c_str(), f.ours.describe().c_str(),
                    f.ratio.describe("%.2f").c_str());
    }
    platform::FileUtils::setInstance(nullptr);
    std::filesystem::remove_all(dir);
    return status;
}

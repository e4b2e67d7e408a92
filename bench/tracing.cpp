// The tracing road's costs: a stroke of 2,000 points drawn into the drawing
// surface (per move); the save of the window-sized surface as PNG against
// libpng writing the same pixels with the same durability (a temporary file
// written, flushed to the disk and renamed; goal: at most 1.2 times); and the
// records scene's build and first frame, time and memory, at 10, 200, 1000
// and 5000 saved rows (goals: 200 rows cost at most twice 10 rows, 1000 rows
// at most 1.3 times 10 rows, 5000 rows at most 1.5 times 1000 rows).

#include <malloc.h>
#include <png.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "cards/RecordsSence.h"
#include "cards/TracingSence.h"
#include "cards/WordCardSences.h"
#include "platform/director/Director.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Renderer.h"
#include "platform/render/TextureCache.h"
#include "platform/scene/Scene.h"
#include "platform/sdl/SdlBackend.h"
#include "platform/services/DesktopFileUtils.h"
#include "store/SqliteManager.h"

namespace {

using Clock = std::chrono::steady_clock;
// Odd, so the median is a true middle value: index 7 of 15 sorted times.
constexpr int kRuns = 15;

double millisSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// A memory figure of /proc/self/status ("VmRSS:") in bytes (0 when unknown).
double statusBytes(const std::string& field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    // `field` must include the colon, as the number is read right after it. The conversion skips
    // the blanks and stops at the unit, so a line with 2048 kB gives 2,097,152 bytes.
    while (std::getline(status, line))
        if (line.rfind(field, 0) == 0)
            return std::stod(line.substr(field.size())) * 1024.0;
    return 0.0;
}

double residentBytes()
{
    return statusBytes("VmRSS:");
}

// Heap bytes in use (0 where the allocator does not tell).
double heapBytes()
{
    // Large blocks that the allocator maps directly are counted only in hblkhd, so both figures
    // are needed for the whole.
    const struct mallinfo2 info = mallinfo2();
    return double(info.uordblks + info.hblkhd);
}

bool writePicture(const std::string& path, int width, int height, std::uint8_t grey)
{
    platform::Image image;
    image.width = width;
    image.height = height;
    image.rgba.assign(std::size_t(width) * height * 4, grey);
    // The fill above also set the alpha bytes to `grey`; every fourth byte, from index 3 on, is
    // made opaque again.
    for (std::size_t i = 3; i < image.rgba.size(); i += 4)
        image.rgba[i] = 255;
    return platform::ImageCodec::get()->writePng(image, path);
}

// libpng's simplified writer into a temporary file beside `path`; with
// `durable` the file is also flushed to the disk and renamed over `path`, as
// the app's saves do.
bool writeWithLibpng(const platform::Image& image, const std::string& path, bool durable)
{
    // The temporary file lies in the same folder, so the rename stays within one file system and
    // replaces `path` in one step.
    const std::string target = durable ? path + ".tmp" : path;
    std::FILE* file = std::fopen(target.c_str(), "wb");
    if (!file)
        return false;
    // The zeroed struct matters, since libpng's simplified interface expects its opaque pointer to
    // be null at the start.
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = png_uint_32(image.width);
    png.height = png_uint_32(image.height);
    png.format = PNG_FORMAT_RGBA;
    // A row stride of 0 tells libpng that the rows follow each other without gaps.
    bool ok = png_image_write_to_stdio(&png, file, 0, image.rgba.data(), 0, nullptr) != 0;
    png_image_free(&png);
    // fflush hands the C library's buffer to the system and fsync then sends it to the disk, so
    // their order cannot be swapped. `ok` stands last so that both are tried even after a failed
    // encode.
    if (durable)
        ok = std::fflush(file) == 0 && ::fsync(fileno(file)) == 0 && ok;
    // The call stands before `ok` so that the file is closed on failure too.
    ok = std::fclose(file) == 0 && ok;
    // The rename happens only when every earlier step succeeded, so a failed write leaves the old
    // file at `path` as it was.
    if (durable)
        ok = ok && std::rename(target.c_str(), path.c_str()) == 0;
    return ok;
}

template <class T>
T* firstLayer(platform::Scene* scene)
{
    for (platform::Node* child : scene->getChildren())
        if (T* layer = dynamic_cast<T*>(child))
            return layer;
    return nullptr;
}

// The frame at the end is part of the work: measureRecords() times this whole call as build and
// first frame.
void showScene(platform::Scene* scene)
{
    platform::Director* director = platform::Director::getInstance();
    if (director->getRunningScene())
        director->replaceScene(scene);
    else
        director->runWithScene(scene);
    director->mainLoop();
}

// Times are in milliseconds and memory in bytes. All fields stay zero when the store could not be
// opened.
struct RecordsCost {
    double millis = 0.0;
    double fastest = 0.0;
    double slowest = 0.0;
    double residentBytes = 0.0;
};

// Builds the records scene over `rows` saved rows and draws it once (the
// median of a few runs).
RecordsCost measureRecords(const std::string& writable, const std::string& png, int rows)
{
    // Starts from an empty database; otherwise the rows of the previous size would be added to
    // this one's.
    std::filesystem::remove(writable + "user_record.db3");
    SqliteManager store;
    if (!store.openOrCreateSqliteDatebase())
        return {};
    store.createTable_font_game617();
    for (int i = 0; i < rows; ++i) {
        const std::string path = writable + "image_" + std::to_string(1000 + i) + "_1.png";
        // The names start at image_1000_1.png for every size, so a later call meets the files of
        // an earlier one and has to overwrite them.
        std::filesystem::copy_file(png, path, std::filesystem::copy_options::overwrite_existing);
        // The first argument goes round 1, 2, 3, so ten rows get 1 four times and 2 and 3 three
        // times each.
        store.insertTable_font_game617(1 + i % 3, 1, "row " + std::to_string(i), path);
    }
    store.closeDataBase();

    std::vector<double> millis;
    std::vector<double> resident;
    for (int run = 0; run < 5; ++run) {
        // An empty scene takes the place of the previous run's records scene and gets a second
        // frame before measuring. Each timed call thus replaces an empty scene and not a full one.
        showScene(platform::Scene::create());
        platform::Director::getInstance()->mainLoop();
        const double rssBefore = residentBytes();
        const auto start = Clock::now();
        showScene(Game617RecordSence::createScene(1));
        // The time is taken before the memory is read, so that going through the status file is
        // not timed.
        millis.push_back(millisSince(start));
        // A later run can reuse memory that an earlier one left with the process, so this growth
        // may be small or even negative.
        resident.push_back(residentBytes() - rssBefore);
    }
    // These are iterators into `millis`; median() sorts a copy, so they still point at the right
    // values below.
    const auto [fastest, slowest] = std::minmax_element(millis.begin(), millis.end());
    const RecordsCost cost{median(millis), *fastest, *slowest, median(resident)};
    std::printf(
        "records scene, %4d rows: build and first frame %8.2f ms (%.2f-%.2f), resident +%7.2f MB, "
        "heap in use %7.2f MB\n",
        rows, cost.millis, cost.fastest, cost.slowest, cost.residentBytes / 1048576.0, heapBytes() / 1048576.0);
    return cost;
}

}  // namespace

int main()
{
    // Paths are built by plain concatenation from here on, so the slash at the end is needed.
    const std::string root = (std::filesystem::temp_directory_path() / "qumfen-bench-tracing").string() + "/";
    // Clears what an interrupted run may have left behind.
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root + "res");
    const std::string writable = root + "w/";
    platform::DesktopFileUtils files(writable, {root + "res/"});
    // The instance is a local object, so it is unset again before main() ends normally.
    platform::FileUtils::setInstance(&files);

    platform::Director* director = platform::Director::getInstance();
    director->reset();
    director->setWinSize(platform::Size(480.f, 800.f));
    director->setAnimationInterval(0.025);
    if (!platform::sdl::installHeadlessBackend(platform::Size(480.f, 800.f))) {
        std::printf("no headless renderer\n");
        return 1;
    }
    // The row pictures at the pack's sizes: a row's size follows its button picture.
    writePicture(root + "res/game617_write_userbg.png", 480, 440, 255);
    writePicture(root + "res/game617_write_demobg.png", 385, 385, 230);
    writePicture(root + "res/game617_record_listbg.png", 520, 240, 200);
    writePicture(root + "res/game617_record_listbg_light.png", 520, 240, 180);
    writePicture(root + "res/game617_record_list_btn_del.png", 82, 82, 90);
    writePicture(root + "res/game617_record_list_btn_del_light.png", 82, 82, 60);
    writePicture(root + "res/game617_record_bg.png", 480, 800, 250);
    writePicture(root + "res/point_black.png", 16, 16, 0);
    {
        SqliteManager store;
        if (store.openOrCreateSqliteDatebase()) {
            store.createTable_font_game617();
            store.closeDataBase();
        }
    }

    showScene(Game617WriteSence::createScene(1, 1));
    TracingSence* tracing = firstLayer<TracingSence>(director->getRunningScene());
    if (!tracing) {
        std::printf("the tracing scene did not build\n");
        return 1;
    }

    // A spiral of 2,000 points over the pad, about 2 points apart.
    std::vector<platform::Vec2> points;
    // The radius grows from 20 to just under 200 around (240, 248), so x stays within 40 to 440
    // and y within 48 to 448. The first point is (260, 248); at i = 1000 the radius is 110 and the
    // angle about 18.2 radians.
    for (int i = 0; i < 2000; ++i) {
        const float t = float(i) / 2000.f;
        const float radius = 20.f + 180.f * t;
        const float angle = 2.f * float(i) / radius;
        points.emplace_back(240.f + radius * std::cos(angle), 248.f + radius * std::sin(angle));
    }
    const auto strokeStart = Clock::now();
    // Each move joins two neighbours, so 2,000 points make 1,999 moves, which is why the time per
    // move divides by the size less one.
    for (std::size_t i = 1; i < points.size(); ++i)
        tracing->drawMove(points[i - 1], points[i]);
    const double strokeMillis = millisSince(strokeStart);
    std::printf("stroke of %zu points: %.2f ms, %.2f us per move\n", points.size(), strokeMillis,
                strokeMillis * 1000.0 / double(points.size() - 1));

    // The surface belongs to the tracing scene, so it is measured before measureRecords() replaces
    // that scene.
    platform::RenderTexture* surface = tracing->getDrawingSurface();
    std::vector<double> direct;
    std::vector<double> durable;
    std::vector<double> readBack;
    std::vector<double> saved;
    for (int run = 0; run < kRuns; ++run) {
        auto start = Clock::now();
        const platform::Image pixels = surface->newImage();
        readBack.push_back(millisSince(start));
        start = Clock::now();
        // Written without flush and rename, so that the gap to the durable time shows what those
        // two cost.
        writeWithLibpng(pixels, writable + "direct.png", false);
        direct.push_back(millisSince(start));
        start = Clock::now();
        writeWithLibpng(pixels, writable + "durable.png", true);
        durable.push_back(millisSince(start));

        start = Clock::now();
        bool written = false;
        surface->saveToFile("surface.png", true, [&written](const std::string&, bool ok) { written = ok; });
        // The flush lies inside the timed part, so work the save has queued counts towards it. The
        // callback must also have run by then, as `written` is a local of this run and is read
        // right after.
        director->getRenderer()->flush();
        saved.push_back(millisSince(start));
        if (!written)
            std::printf("the surface was not written\n");
    }
    const double savedMs = median(saved);
    const double durableMs = median(durable);
    // The ratio sets the median app save against the median durable write: 12 ms against 10 ms
    // gives 1.20, just within the goal.
    std::printf(
        "save of the 480 x 800 surface: %.2f ms; libpng written, flushed and renamed: %.2f ms; "
        "ratio %.2f (goal <= 1.2)\n",
        savedMs, durableMs, savedMs / durableMs);
    std::printf("  of which reading the surface back: %.2f ms; libpng without flush and rename: %.2f ms\n",
                median(readBack), median(direct));

    const auto sceneSave = Clock::now();
    // Comes after the save loop, as this save also clears the drawing, and the runs above need the
    // stroke still on the surface.
    tracing->saveImage();
    std::printf("the scene's whole save (file, saved picture, clear): %.2f ms\n", millisSince(sceneSave));

    // The surface.png saved in the loop above is the picture copied for every row, so these calls
    // depend on that save.
    const RecordsCost ten = measureRecords(writable, writable + "surface.png", 10);
    const RecordsCost twoHundred = measureRecords(writable, writable + "surface.png", 200);
    const RecordsCost thousand = measureRecords(writable, writable + "surface.png", 1000);
    const RecordsCost fiveThousand = measureRecords(writable, writable + "surface.png", 5000);
    std::printf(
        "records scene: 200 rows cost %.2f times 10 rows (goal <= 2); 1000 rows %.2f times 10 rows "
        "(goal <= 1.3); 5000 rows %.2f times 1000 rows (goal <= 1.5)\n",
        twoHundred.millis / ten.millis, thousand.millis / ten.millis, fiveThousand.millis / thousand.millis);

    // The scenes and textures go before the backend that draws them is shut down, and the folder
    // is removed once nothing uses it.
    director->reset();
    platform::TextureCache::getInstance()->removeAllTextures();
    platform::sdl::shutdownBackend();
    platform::FileUtils::setInstance(nullptr);
    std::filesystem::remove_all(root);
    return 0;
}

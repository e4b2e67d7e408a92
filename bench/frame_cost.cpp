// What the scene graph adds to drawing: 300 sprites and 30 labels drawn
// headless at 480 x 800 through the Director, against the same pictures drawn
// by plain SDL render calls on an identical software renderer. Prints both
// median frame times and their ratio (goal: at most 1.3).

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "bench/support/PlainDraw.h"
#include "platform/director/Director.h"
#include "platform/render/TextureCache.h"
#include "platform/scene/Label.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Sprite.h"
#include "platform/sdl/SdlBackend.h"

namespace {

constexpr int WIDTH = 480;
constexpr int HEIGHT = 800;
constexpr int SPRITES = 300;
constexpr int LABELS = 30;
constexpr int PICTURES = 10;
constexpr int FRAMES = 300;

// A fixed sequence, so both sides place the same things at the same spots.
struct Lcg {
    unsigned state = 12345u;
    int next(int bound)
    {
        // Unsigned overflow wraps by definition, so the sequence repeats exactly on each run. The
        // low bits of such a generator have short cycles and are shifted away; the 24 bits left
        // fit an int without turning negative, so next(480) gives 0 to 479.
        state = state * 1103515245u + 12345u;
        return int((state >> 8) % unsigned(bound));
    }
};

struct Placed {
    // For a sprite, the index into the textures, 0 to 9; for a label, only the number shown in its
    // text, 0 to 29.
    int picture;
    float x;
    float y;
};

// A 48 x 48 disc of radius 22, opaque inside and fully transparent outside. Red tells the pictures
// apart: index * 25 fits a byte up to index 10, and x * 5 and y * 5 peak at 235.
platform::Image picture(int index)
{
    platform::Image image;
    image.width = 48;
    image.height = 48;
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 48; ++x) {
            const bool inside = (x - 24) * (x - 24) + (y - 24) * (y - 24) < 22 * 22;
            image.rgba.insert(image.rgba.end(), {std::uint8_t(index * 25), std::uint8_t(x * 5), std::uint8_t(y * 5),
                                                 std::uint8_t(inside ? 255 : 0)});
        }
    return image;
}

}  // namespace

int main()
{
    if (!platform::sdl::installHeadlessBackend(platform::Size(WIDTH, HEIGHT))) {
        std::fprintf(stderr, "no headless renderer\n");
        return 1;
    }
    Lcg random;
    std::vector<Placed> sprites;
    // Pictures cycle, so neighbours in the list differ in texture and each picture serves 30
    // sprites. Braced initialisers are evaluated left to right, which guarantees that x takes its
    // random number before y.
    for (int i = 0; i < SPRITES; ++i)
        sprites.push_back({i % PICTURES, float(random.next(WIDTH)), float(random.next(HEIGHT))});
    std::vector<Placed> labels;
    // Labels keep a margin from the edges: x runs from 50 to 429 and y from 20 to 779.
    for (int i = 0; i < LABELS; ++i)
        labels.push_back({i, float(random.next(WIDTH - 100) + 50), float(random.next(HEIGHT - 40) + 20)});

    platform::Director* director = platform::Director::getInstance();
    director->setAnimationInterval(0.025);
    platform::Scene* scene = platform::Scene::create();
    std::vector<platform::Texture*> textures;
    for (int i = 0; i < PICTURES; ++i)
        textures.push_back(platform::TextureCache::getInstance()->addImage(picture(i), "bench-" + std::to_string(i)));
    for (const Placed& p : sprites) {
        platform::Sprite* sprite = platform::Sprite::createWithTexture(textures[std::size_t(p.picture)]);
        sprite->setPosition(p.x, p.y);
        scene->addChild(sprite);
    }
    for (const Placed& p : labels) {
        // The number makes the 30 texts differ, so no label repeats another's string.
        platform::Label* label =
            platform::Label::createWithSystemFont("标签 Label " + std::to_string(p.picture), "Arial", 20);
        label->setPosition(p.x, p.y);
        scene->addChild(label);
    }
    director->runWithScene(scene);
    director->mainLoop();  // uploads every texture once before timing

    // The same pictures, positions and sizes, drawn by hand.
    std::unique_ptr<bench::PlainFrame> plain = bench::PlainFrame::record([director] { director->mainLoop(); });
    if (!plain) {
        std::fprintf(stderr, "the frame cannot be drawn by hand\n");
        return 1;
    }
    const bench::FrameMedians medians =
        bench::alternateFrames([director] { director->mainLoop(); }, [&plain] { plain->draw(); }, FRAMES);
    const double sceneMillis = medians.scene;
    const double plainMillis = medians.plain;

    std::printf("frame_cost: %d sprites + %d labels at %dx%d, median of %d frames\n", SPRITES, LABELS, WIDTH, HEIGHT,
                FRAMES);
    std::printf("  drawn: %s\n", plain->describe().c_str());
    std::printf("  scene graph (Director frame): %.3f ms\n", sceneMillis);
    std::printf("  plain SDL render calls:       %.3f ms\n", plainMillis);
    std::printf("  ratio: %.3f (goal <= 1.3)\n", sceneMillis / plainMillis);

    // Teardown goes from the users to what they use: the recorded frame and the director's scene
    // go before the cached textures, and the renderer goes last.
    plain.reset();
    director->reset();
    platform::TextureCache::getInstance()->removeAllTextures();
    platform::sdl::shutdownBackend();
    return 0;
}

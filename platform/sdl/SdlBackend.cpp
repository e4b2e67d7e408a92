/*
 * Builds, swaps and tears down the one SDL drawing setup of the process and hooks it into the
 * Director and the codec and text registries. Both install functions start the libraries, release
 * the previous renderer, make a native one and pass it to useRenderer(). They share one Backend,
 * whose flags record what was started, so a repeated install skips it and shutdown undoes no more
 * than that. In window mode the Director also gets pumpEvents() as its input pump.
 */
#include "platform/sdl/SdlBackend.h"

#include <memory>

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include "platform/director/Director.h"
#include "platform/render/TextRasterizer.h"
#include "platform/render/TextureCache.h"
#include "platform/sdl/SdlEditBoxInput.h"
#include "platform/sdl/SdlEventPump.h"
#include "platform/sdl/SdlImageCodec.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/SdlTextInput.h"
#include "platform/sdl/SdlTextRasterizer.h"

namespace platform::sdl {

namespace {

// At most one of window and surface is set, because both install paths call releaseRenderer()
// before making their own.
struct Backend {
    bool libraries = false;
    bool video = false;
    bool headless = false;
    Size size;
    SDL_Window* window = nullptr;
    SDL_Surface* surface = nullptr;
    std::unique_ptr<SdlRenderer> renderer;
    SdlImageCodec codec;
    std::unique_ptr<SdlTextRasterizer> text;
    SdlEventPump pump;
};

Backend& backend()
{
    static Backend instance;
    return instance;
}

// Passing 0 leaves SDL's subsystems alone, as the headless path needs. Each stage has its own
// flag: if TTF_Init fails after video came up, the next call skips video and tries the fonts
// again.
bool startLibraries(Uint32 subsystems)
{
    Backend& b = backend();
    if (subsystems != 0 && !b.video) {
        if (SDL_InitSubSystem(subsystems) != 0)
            return false;
        b.video = true;
    }
    if (!b.libraries) {
        if (TTF_Init() != 0)
            return false;
        IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
        b.libraries = true;
        b.text = std::make_unique<SdlTextRasterizer>();
    }
    ImageCodec::install(&b.codec);
    TextRasterizer::install(b.text.get());
    return true;
}

// Drops the renderer and what it draws on, keeping the libraries.
void releaseRenderer()
{
    Backend& b = backend();
    Director* director = Director::getInstance();
    // A renderer that someone else gave the Director meanwhile is left in place.
    if (b.renderer && director->getRenderer() == b.renderer.get())
        director->setRenderer(nullptr);
    // SDL_DestroyRenderer runs in this reset, so it must come while the surface or window drawn on
    // still exists.
    b.renderer.reset();
    if (b.surface)
        SDL_FreeSurface(b.surface);
    b.surface = nullptr;
    if (b.window) {
        director->setInputPump(nullptr);
        stopTextInput();
        SDL_DestroyWindow(b.window);
    }
    b.window = nullptr;
}

// Takes over `native`: the SdlRenderer made here destroys it.
void useRenderer(SDL_Renderer* native, bool presents, const Size& size)
{
    Backend& b = backend();
    b.renderer = std::make_unique<SdlRenderer>(native, presents);
    b.size = size;
    Director* director = Director::getInstance();
    director->setWinSize(size);
    director->setRenderer(b.renderer.get());
}

}  // namespace

bool installHeadlessBackend(const Size& windowSize)
{
    Backend& b = backend();
    // An equal request keeps the surface with its pixels and only points the Director back at it.
    if (b.renderer && b.headless && b.size == windowSize) {
        Director::getInstance()->setRenderer(b.renderer.get());
        return true;
    }
    // Fractions are cut, so a width of 0.5 becomes 0 and is refused before the current renderer is
    // touched.
    const int w = int(windowSize.width);
    const int h = int(windowSize.height);
    if (w <= 0 || h <= 0 || !startLibraries(0))
        return false;
    releaseRenderer();
    b.surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* native = b.surface ? SDL_CreateSoftwareRenderer(b.surface) : nullptr;
    if (!native) {
        // Frees the surface when only the renderer could not be made.
        releaseRenderer();
        return false;
    }
    b.headless = true;
    useRenderer(native, false, windowSize);
    b.renderer->clear(Color4B::BLACK);
    return true;
}

bool installWindowBackend(const Size& windowSize, const std::string& title)
{
    Backend& b = backend();
    const int w = int(windowSize.width);
    const int h = int(windowSize.height);
    if (w <= 0 || h <= 0 || !startLibraries(SDL_INIT_VIDEO | SDL_INIT_EVENTS))
        return false;
    // From here on the former renderer is gone, so a later failure leaves none installed.
    releaseRenderer();
    b.window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, SDL_WINDOW_SHOWN);
    if (!b.window)
        return false;
    // The best renderer SDL offers, without vsync: the runner paces frames itself.
    SDL_Renderer* native = SDL_CreateRenderer(b.window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    // With no flags SDL may pick any driver, including its software one.
    if (!native)
        native = SDL_CreateRenderer(b.window, -1, 0);
    if (!native) {
        releaseRenderer();
        return false;
    }
    b.headless = false;
    useRenderer(native, true, windowSize);
    Director::getInstance()->setInputPump([] { pumpEvents(); });
    return true;
}

void shutdownBackend()
{
    Backend& b = backend();
    // The loader thread decodes with the codec being uninstalled.
    TextureCache::getInstance()->stopAsyncLoader();
    releaseRenderer();
    // The registries hold plain pointers into Backend, so they are cleared before the rasterizer
    // is destroyed.
    ImageCodec::install(nullptr);
    TextRasterizer::install(nullptr);
    if (b.libraries) {
        // SDL_ttf wants fonts closed before TTF_Quit, so the rasterizer goes first.
        b.text.reset();
        IMG_Quit();
        TTF_Quit();
        b.libraries = false;
    }
    if (b.video)
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    b.video = false;
    b.headless = false;
}

bool readScreen(Image& out)
{
    Backend& b = backend();
    return b.renderer && b.renderer->readPixels(out);
}

bool saveScreenshot(const std::string& path)
{
    Image image;
    return readScreen(image) && backend().codec.writePng(image, path);
}

void pumpEvents()
{
    // Without a window the events stay in SDL's queue.
    if (!backend().window)
        return;
    // A box that took or lost the focus in the last frame turns typing on or off
    // before this frame's keys are read.
    followEditBoxFocus();
    backend().pump.pump();
}

void setBackgroundHandler(std::function<void(bool background)> handler)
{
    backend().pump.setBackgroundHandler(std::move(handler));
}

}  // namespace platform::sdl

/*
 * Records what one scene frame draws and replays it as bare SDL calls, so that a scene frame can
 * be timed against its drawing alone. PlainFrame::record() puts a Recorder in the Director's
 * renderer slot, runs the frame once and takes over the list of steps, in which textures are named
 * by index. It then copies those textures to a software renderer of its own, draws the steps and
 * counts the pixels that differ from the scene's. Later draw() calls need only this stored state,
 * and alternateFrames() times both kinds of frame in turn.
 */
#include "bench/support/PlainDraw.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdint>

#include "platform/director/Director.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"
#include "platform/sdl/SdlDrawCall.h"

namespace bench {

namespace {

using platform::sdl::SdlDrawCall;

// One SDL call of the frame: a drawing call or a change of the clip.
struct Step {
    SdlDrawCall call;
    // Index into the frame's textures; -1 for a solid quad.
    int texture = -1;
    bool setsClip = false;
    // With setsClip: the clip from here on, none when null.
    bool clipped = false;
    SDL_Rect clip{};
};

// Draws through `inner` and notes, as SDL calls, what each drawing call made.
class Recorder : public platform::Renderer {
public:
    // Only a reference is kept, so `inner` must outlive the recorder.
    explicit Recorder(platform::Renderer& inner) : m_inner(inner) {}
    // Gives back the reference that indexOf() took on each texture.
    ~Recorder() override
    {
        for (platform::Texture* texture : m_textures)
            texture->release();
    }

    platform::Size getOutputSize() const override { return m_inner.getOutputSize(); }
    void clear(const platform::Color4B& color) override
    {
        m_inner.clear(color);
        // Only a clear outside render textures counts as the frame's background; with several of
        // them the last colour stays.
        if (m_targetDepth == 0)
            m_clearColor = color;
    }
    void drawTexture(platform::Texture& texture, const platform::Rect& sourceTexels, const platform::Rect& localRect,
                     const platform::AffineTransform& nodeToWorld, const platform::Color4B& tint) override
    {
        m_inner.drawTexture(texture, sourceTexels, localRect, nodeToWorld, tint);
        if (!recordingDraws())
            return;
        Step step;
        step.call = platform::sdl::planTextureDraw(sourceTexels, texture.getContentSize(), localRect, nodeToWorld, tint,
                                                   height());
        // The texture is listed even when keep() then drops the step, so a listed texture may have
        // no step that uses it.
        step.texture = indexOf(texture);
        keep(step);
    }
    void drawSolidRect(const platform::Rect& localRect, const platform::AffineTransform& nodeToWorld,
                       const platform::Color4B& color) override
    {
        m_inner.drawSolidRect(localRect, nodeToWorld, color);
        if (!recordingDraws())
            return;
        Step step;
        step.call = platform::sdl::planSolidDraw(localRect, nodeToWorld, color, height());
        keep(step);
    }
    void pushClip(const platform::Rect& worldRect) override
    {
        m_inner.pushClip(worldRect);
        // Clips set inside a render texture belong to drawing that is not redone, so they stay out
        // of m_clips. popClip() makes the same test, which keeps the two in balance.
        if (m_targetDepth > 0)
            return;
        // The clip is planned with the enclosing one, if there is one, so the top of the stack is
        // what gets recorded as the clip in force.
        m_clips.push_back(platform::sdl::planClip(worldRect, height(), m_clips.empty() ? nullptr : &m_clips.back()));
        keepClip();
    }
    void popClip() override
    {
        m_inner.popClip();
        if (m_targetDepth > 0 || m_clips.empty())
            return;
        m_clips.pop_back();
        keepClip();
    }
    void beginTarget(platform::RenderTexture& target) override
    {
        m_inner.beginTarget(target);
        // A depth and not a flag, so that with nested targets recording resumes only after the
        // outermost one has ended.
        ++m_targetDepth;
    }
    void endTarget() override
    {
        m_inner.endTarget();
        if (m_targetDepth > 0)
            --m_targetDepth;
    }
    void flush() override
    {
        m_inner.flush();
        runQueuedWork();
    }
    bool readPixels(platform::Image& out) override { return m_inner.readPixels(out); }
    void present() override
    {
        // The queued work runs before the frame is presented, and on the recorder itself, which is
        // the Director's renderer during the recorded frame.
        runQueuedWork();
        m_inner.present();
    }

    std::vector<Step> m_steps;
    std::vector<platform::Texture*> m_textures;
    platform::Color4B m_clearColor = platform::Color4B::BLACK;
    int m_drawsIntoTargets = 0;

private:
    float height() const { return m_inner.getOutputSize().height; }
    // Drawing into render textures is not redone (only counted); nor is drawing the clip hides.
    bool recordingDraws()
    {
        if (m_targetDepth > 0) {
            ++m_drawsIntoTargets;
            return false;
        }
        // A clip without width or height hides everything, so the draw would add a call that
        // changes no pixel.
        return m_clips.empty() || !SDL_RectEmpty(&m_clips.back());
    }
    void keep(const Step& step)
    {
        if (step.call.kind != SdlDrawCall::Kind::Nothing)
            m_steps.push_back(step);
    }
    // Records the clip in force after a push or a pop, not the push or pop itself. Push A, push B,
    // pop, pop gives four steps: A, B as planned within A, A again, and no clip.
    void keepClip()
    {
        Step step;
        step.setsClip = true;
        step.clipped = !m_clips.empty();
        if (step.clipped)
            step.clip = m_clips.back();
        m_steps.push_back(step);
    }
    int indexOf(platform::Texture& texture)
    {
        const auto it = std::find(m_textures.begin(), m_textures.end(), &texture);
        if (it != m_textures.end())
            return int(it - m_textures.begin());
        // The reference keeps the texture alive until record() has copied it. It also keeps its
        // address from being reused by another texture, which the search by pointer above would
        // take for the same one.
        texture.retain();
        m_textures.push_back(&texture);
        return int(m_textures.size()) - 1;
    }

    platform::Renderer& m_inner;
    std::vector<SDL_Rect> m_clips;
    int m_targetDepth = 0;
};

// A copy of `texture` on `renderer` with its pixels, blending and sampling;
// null when its pixels cannot be had.
SDL_Texture* copyTexture(SDL_Renderer* renderer, platform::Texture& texture)
{
    // The platform's renderer may have released the pixels it holds itself.
    const bool released = !texture.hasPixels();
    if (released && !texture.restorePixels())
        return nullptr;
    const platform::Image& image = texture.getImage();
    std::vector<std::uint8_t> argb(image.rgba.size());
    // Both formats take four bytes a pixel, so the buffers have the same size and a row of 40
    // pixels is 160 bytes in each. The conversion must come before releasePixels(), since `image`
    // refers to the pixels the texture holds.
    SDL_ConvertPixels(image.width, image.height, SDL_PIXELFORMAT_RGBA32, image.rgba.data(), image.width * 4,
                      SDL_PIXELFORMAT_ARGB8888, argb.data(), image.width * 4);
    // Leaves the texture as it was found; pixels that were there before the call stay.
    if (released)
        texture.releasePixels();
    SDL_Texture* copy =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, image.width, image.height);
    if (!copy)
        return nullptr;
    SDL_UpdateTexture(copy, nullptr, argb.data(), image.width * 4);
    SDL_SetTextureBlendMode(copy, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(copy, texture.isNearestFilter() ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    return copy;
}

}  // namespace

double millisOf(const std::function<void()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double median(std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    // With an even count this is the upper of the two middle values: four times give index 2. An
    // empty list has no element to return.
    return times[times.size() / 2];
}

struct PlainFrame::State {
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::vector<SDL_Texture*> textures;
    std::vector<Step> steps;
    platform::Color4B clearColor;
    int drawsIntoTargets = 0;
    // Pixels where the hand-drawn frame differs from the scene's (-1: not compared).
    long differingPixels = -1;

    // The order matters: destroying an SDL renderer also frees its textures, so they go first, and
    // the software renderer draws into the surface, so that goes last. Each pointer may still be
    // null when record() gave up halfway.
    ~State()
    {
        for (SDL_Texture* texture : textures)
            SDL_DestroyTexture(texture);
        if (renderer)
            SDL_DestroyRenderer(renderer);
        if (surface)
            SDL_FreeSurface(surface);
    }
};

std::unique_ptr<PlainFrame> PlainFrame::record(const std::function<void()>& sceneFrame)
{
    platform::Director* director = platform::Director::getInstance();
    platform::Renderer* platformRenderer = director->getRenderer();
    if (!platformRenderer)
        return nullptr;
    Recorder recorder(*platformRenderer);
    director->setRenderer(&recorder);
    sceneFrame();
    // The recorder lives on this function's stack, so the Director must have its own renderer back
    // before the function returns.
    director->setRenderer(platformRenderer);
    platform::Image sceneImage;
    // Read straight after the scene frame, while the platform's renderer still holds that picture.
    const bool sceneRead = platformRenderer->readPixels(sceneImage);

    auto state = std::make_unique<State>();
    const platform::Size size = platformRenderer->getOutputSize();
    state->surface = SDL_CreateRGBSurfaceWithFormat(0, int(size.width), int(size.height), 32, SDL_PIXELFORMAT_ARGB8888);
    state->renderer = state->surface ? SDL_CreateSoftwareRenderer(state->surface) : nullptr;
    if (!state->renderer)
        return nullptr;
    // This mode applies to fills; copies follow the blend mode set on their texture.
    SDL_SetRenderDrawBlendMode(state->renderer, SDL_BLENDMODE_BLEND);
    for (platform::Texture* texture : recorder.m_textures) {
        // The copies are made in the recorder's order, so Step::texture is a valid index into this
        // list too.
        state->textures.push_back(copyTexture(state->renderer, *texture));
        if (!state->textures.back())
            return nullptr;
    }
    state->steps = std::move(recorder.m_steps);
    state->clearColor = recorder.m_clearColor;
    state->drawsIntoTargets = recorder.m_drawsIntoTargets;
    std::unique_ptr<PlainFrame> frame(new PlainFrame(std::move(state)));
    frame->draw();
    platform::Image plainImage;
    // Without both pictures, or with different sizes, the count stays at -1 and describe() leaves
    // it out.
    if (sceneRead && frame->readPixels(plainImage) && plainImage.rgba.size() == sceneImage.rgba.size()) {
        long differing = 0;
        // Goes pixel by pixel, four bytes at a time, so a pixel counts once however many channels
        // differ: 10, 20, 30, 255 against 10, 21, 31, 255 adds one.
        for (std::size_t i = 0; i < plainImage.rgba.size(); i += 4)
            differing += !std::equal(&plainImage.rgba[i], &plainImage.rgba[i] + 4, &sceneImage.rgba[i]);
        frame->m_state->differingPixels = differing;
    }
    return frame;
}

PlainFrame::PlainFrame(std::unique_ptr<State> state) : m_state(std::move(state)) {}

// Defaulted here and not in the header, because the unique_ptr can only delete State where the
// type is complete.
PlainFrame::~PlainFrame() = default;

void PlainFrame::draw()
{
    SDL_Renderer* renderer = m_state->renderer;
    const platform::Color4B& c = m_state->clearColor;
    SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
    SDL_RenderClear(renderer);
    for (const Step& step : m_state->steps) {
        if (step.setsClip) {
            SDL_RenderSetClipRect(renderer, step.clipped ? &step.clip : nullptr);
            continue;
        }
        // A negative index marks a solid quad, which is drawn without a texture.
        SDL_Texture* texture = step.texture < 0 ? nullptr : m_state->textures[std::size_t(step.texture)];
        platform::sdl::issueDrawCall(renderer, texture, step.call);
    }
    // SDL may batch render calls, so without the flush a timing could end before the pixels are
    // drawn.
    SDL_RenderFlush(renderer);
}

bool PlainFrame::readPixels(platform::Image& out) const
{
    out.width = m_state->surface->w;
    out.height = m_state->surface->h;
    // Widened before multiplying; 480 x 800 gives 1,536,000 bytes.
    out.rgba.resize(std::size_t(out.width) * std::size_t(out.height) * 4);
    // SDL converts from the surface's own format here, so the bytes come in RGBA order and compare
    // directly with the scene's image.
    return SDL_RenderReadPixels(m_state->renderer, nullptr, SDL_PIXELFORMAT_RGBA32, out.rgba.data(), out.width * 4) ==
           0;
}

std::string PlainFrame::describe() const
{
    int copies = 0;
    int turned = 0;
    int triangles = 0;
    int fills = 0;
    int clips = 0;
    for (const Step& step : m_state->steps) {
        clips += step.setsClip;
        copies += step.call.kind == SdlDrawCall::Kind::Copy;
        turned += step.call.kind == SdlDrawCall::Kind::CopyEx;
        triangles += step.call.kind == SdlDrawCall::Kind::Geometry;
        fills += step.call.kind == SdlDrawCall::Kind::FillRect;
    }
    std::string out = std::to_string(copies) + " copies, " + std::to_string(turned) + " flipped or turned copies, " +
                      std::to_string(triangles) + " triangle pairs, " + std::to_string(fills) + " fills, " +
                      std::to_string(clips) + " clip changes, " + std::to_string(m_state->textures.size()) +
                      " textures";
    if (m_state->differingPixels >= 0)
        out += "; " + std::to_string(m_state->differingPixels) + " pixels differ from the scene's frame";
    if (m_state->drawsIntoTargets > 0)
        out += " (" + std::to_string(m_state->drawsIntoTargets) + " draws into render textures not redone)";
    return out;
}

FrameMedians alternateFrames(const std::function<void()>& sceneFrame, const std::function<void()>& plainFrame,
                             int frames)
{
    // `frames` must be at least 1, since median() needs a value.
    std::vector<double> sceneTimes;
    std::vector<double> plainTimes;
    for (int i = 0; i < frames; ++i) {
        sceneTimes.push_back(millisOf(sceneFrame));
        plainTimes.push_back(millisOf(plainFrame));
    }
    return {median(sceneTimes), median(plainTimes)};
}

}  // namespace bench

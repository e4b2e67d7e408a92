#include "platform/sdl/SdlRenderer.h"

#include "platform/render/RenderTexture.h"
#include "platform/sdl/SdlDrawCall.h"

namespace platform::sdl {

namespace {

// All textures are kept in one format every SDL renderer supports; the
// software renderer blends it without conversion.
constexpr Uint32 TEXTURE_FORMAT = SDL_PIXELFORMAT_ARGB8888;

// Each renderer gets its own number, so a texture can tell cheaply, on every
// draw, whether its SDL object was made by the renderer drawing it.
std::uint64_t nextGeneration()
{
    static std::uint64_t generation = 0;
    return ++generation;
}

class SdlTextureData : public TextureBackendData {
public:
    SdlTextureData(SDL_Texture* texture, std::weak_ptr<int> owner, std::uint64_t generation, bool target)
        : m_texture(texture), m_owner(std::move(owner)), m_generation(generation), m_target(target)
    {
    }
    ~SdlTextureData() override
    {
        if (!m_owner.expired())
            SDL_DestroyTexture(m_texture);
    }

    SDL_Texture* m_texture;
    std::weak_ptr<int> m_owner;
    std::uint64_t m_generation;
    bool m_target;
    std::uint64_t m_version = 0;
    bool m_nearest = false;
};

bool upload(SDL_Texture* sdlTexture, const Image& image)
{
    std::vector<std::uint8_t> converted(image.rgba.size());
    const int pitch = image.width * 4;
    if (SDL_ConvertPixels(image.width, image.height, SDL_PIXELFORMAT_RGBA32, image.rgba.data(), pitch, TEXTURE_FORMAT,
                          converted.data(), pitch) != 0)
        return false;
    return SDL_UpdateTexture(sdlTexture, nullptr, converted.data(), pitch) == 0;
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, bool presents)
    : m_renderer(renderer), m_presents(presents), m_generation(nextGeneration())
{
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
    updateTargetHeight();
}

void SdlRenderer::updateTargetHeight()
{
    m_targetHeight = getOutputSize().height;
}

SdlRenderer::~SdlRenderer()
{
    // Expire the token first: textures outliving us must not touch their SDL
    // objects, which SDL_DestroyRenderer frees.
    m_alive.reset();
    SDL_DestroyRenderer(m_renderer);
}

Size SdlRenderer::getOutputSize() const
{
    int w = 0;
    int h = 0;
    if (m_currentTarget)
        SDL_QueryTexture(m_currentTarget, nullptr, nullptr, &w, &h);
    else
        SDL_GetRendererOutputSize(m_renderer, &w, &h);
    return Size(float(w), float(h));
}

SDL_Texture* SdlRenderer::ensureTexture(Texture& texture, bool asTarget)
{
    const Image& image = texture.getImage();
    if (image.empty())
        return nullptr;
    // Only this class stores backend data in textures.
    auto* data = static_cast<SdlTextureData*>(texture.getBackendData());
    const bool usable = data && data->m_generation == m_generation && (data->m_target || !asTarget);
    if (usable && !data->m_target && data->m_version != texture.getVersion()) {
        int w = 0;
        int h = 0;
        SDL_QueryTexture(data->m_texture, nullptr, nullptr, &w, &h);
        if (texture.hasPixels() && w == image.width && h == image.height && upload(data->m_texture, image))
            data->m_version = texture.getVersion();
        else
            data = nullptr;
    } else if (!usable) {
        data = nullptr;
    }
    if (!data) {
        // A new backend object needs the pixels again, which the texture makes
        // from its source when this renderer had released them.
        if (!texture.restorePixels())
            return nullptr;
        SDL_Texture* sdlTexture = SDL_CreateTexture(m_renderer, TEXTURE_FORMAT,
                                                    asTarget ? SDL_TEXTUREACCESS_TARGET : SDL_TEXTUREACCESS_STATIC,
                                                    image.width, image.height);
        if (!sdlTexture)
            return nullptr;
        auto created = std::make_unique<SdlTextureData>(sdlTexture, m_alive, m_generation, asTarget);
        // A target starts with the texture's own pixels (transparent for a new render texture).
        if (!upload(sdlTexture, image))
            return nullptr;
        SDL_SetTextureBlendMode(sdlTexture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(sdlTexture, texture.isNearestFilter() ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
        created->m_nearest = texture.isNearestFilter();
        created->m_version = texture.getVersion();
        data = created.get();
        texture.setBackendData(std::move(created));
    }
    // A texture that can make its pixels again (a picture, a label) is drawn
    // from this renderer's copy from now on; others (render targets,
    // animation frames, drawn pictures) keep theirs.
    if (!data->m_target && texture.canRestorePixels() && texture.hasPixels())
        texture.releasePixels();
    if (data->m_nearest != texture.isNearestFilter()) {
        SDL_SetTextureScaleMode(data->m_texture,
                                texture.isNearestFilter() ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
        data->m_nearest = texture.isNearestFilter();
    }
    return data->m_texture;
}

void SdlRenderer::clear(const Color4B& color)
{
    SDL_SetRenderDrawColor(m_renderer, color.r, color.g, color.b, color.a);
    SDL_RenderClear(m_renderer);
}

void SdlRenderer::drawTexture(Texture& texture, const Rect& sourceTexels, const Rect& localRect,
                              const AffineTransform& nodeToWorld, const Color4B& tint)
{
    if (tint.a == 0 || (!m_clips.empty() && SDL_RectEmpty(&m_clips.back())))
        return;
    SDL_Texture* sdlTexture = ensureTexture(texture, false);
    // Drawing a render texture into itself is undefined in SDL; skip it.
    if (!sdlTexture || sdlTexture == m_currentTarget)
        return;
    const SdlDrawCall call =
        planTextureDraw(sourceTexels, texture.getContentSize(), localRect, nodeToWorld, tint, m_targetHeight);
    issueDrawCall(m_renderer, sdlTexture, call);
}

void SdlRenderer::drawSolidRect(const Rect& localRect, const AffineTransform& nodeToWorld, const Color4B& color)
{
    if (color.a == 0 || (!m_clips.empty() && SDL_RectEmpty(&m_clips.back())))
        return;
    issueDrawCall(m_renderer, nullptr, planSolidDraw(localRect, nodeToWorld, color, m_targetHeight));
}

void SdlRenderer::applyClip()
{
    if (m_clips.empty())
        SDL_RenderSetClipRect(m_renderer, nullptr);
    else
        SDL_RenderSetClipRect(m_renderer, &m_clips.back());
}

void SdlRenderer::pushClip(const Rect& worldRect)
{
    m_clips.push_back(planClip(worldRect, m_targetHeight, m_clips.empty() ? nullptr : &m_clips.back()));
    applyClip();
}

void SdlRenderer::popClip()
{
    if (m_clips.empty())
        return;
    m_clips.pop_back();
    applyClip();
}

void SdlRenderer::beginTarget(RenderTexture& target)
{
    Texture* texture = target.getTexture();
    SDL_Texture* sdlTexture = texture ? ensureTexture(*texture, true) : nullptr;
    TargetState state;
    state.target = m_currentTarget;
    SDL_RenderGetViewport(m_renderer, &state.viewport);
    SDL_RenderGetScale(m_renderer, &state.scaleX, &state.scaleY);
    state.clips = m_clips;
    m_targets.push_back(state);
    // A target that could not be made leaves drawing where it was, so the
    // matching endTarget() still restores the right state.
    if (sdlTexture && SDL_SetRenderTarget(m_renderer, sdlTexture) == 0)
        m_currentTarget = sdlTexture;
    updateTargetHeight();
    SDL_RenderSetViewport(m_renderer, nullptr);
    SDL_RenderSetScale(m_renderer, 1.f, 1.f);
    m_clips.clear();
    applyClip();
}

void SdlRenderer::endTarget()
{
    if (m_targets.empty())
        return;
    TargetState state = std::move(m_targets.back());
    m_targets.pop_back();
    SDL_SetRenderTarget(m_renderer, state.target);
    m_currentTarget = state.target;
    updateTargetHeight();
    SDL_RenderSetViewport(m_renderer, &state.viewport);
    SDL_RenderSetScale(m_renderer, state.scaleX, state.scaleY);
    m_clips = std::move(state.clips);
    applyClip();
}

void SdlRenderer::flush()
{
    SDL_RenderFlush(m_renderer);
    runQueuedWork();
}

bool SdlRenderer::readPixels(Image& out)
{
    out = Image();
    const Size size = getOutputSize();
    Image image;
    image.width = int(size.width);
    image.height = int(size.height);
    if (image.empty())
        return false;
    image.rgba.resize(std::size_t(image.width) * std::size_t(image.height) * 4);
    // Reading ignores the clip but not the viewport, which targets keep full-size.
    if (SDL_RenderReadPixels(m_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, image.rgba.data(), image.width * 4) != 0)
        return false;
    out = std::move(image);
    return true;
}

void SdlRenderer::present()
{
    runQueuedWork();
    if (m_presents)
        SDL_RenderPresent(m_renderer);
}

}  // namespace platform::sdl

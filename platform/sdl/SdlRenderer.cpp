#include "platform/sdl/SdlRenderer.h"

#include <algorithm>
#include <cmath>

#include "platform/render/RenderTexture.h"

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

SDL_Rect intersect(const SDL_Rect& a, const SDL_Rect& b)
{
    SDL_Rect out{};
    if (!SDL_IntersectRect(&a, &b, &out))
        return SDL_Rect{0, 0, 0, 0};
    return out;
}

// Whether `value` is zero next to `scale`, allowing for the rounding of sin and cos.
bool nearZero(float value, float scale)
{
    return std::fabs(value) <= 1e-5f * scale;
}

SDL_FPoint toPoint(const AffineTransform& t, float x, float y, float height)
{
    const Vec2 p = t.apply(Vec2(x, y));
    return SDL_FPoint{p.x, height - p.y};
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
        // A new backend object needs the pixels again, which a cached picture
        // decodes from its file when this renderer had released them.
        if (!texture.restorePixels())
            return nullptr;
        SDL_Texture* sdlTexture =
            SDL_CreateTexture(m_renderer, TEXTURE_FORMAT, asTarget ? SDL_TEXTUREACCESS_TARGET : SDL_TEXTUREACCESS_STATIC,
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
    // A cached picture is drawn from this renderer's copy from now on; other
    // textures (render targets, labels, animation frames) keep theirs.
    if (!data->m_target && !texture.getCacheKey().empty() && texture.hasPixels())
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

void SdlRenderer::drawQuad(SDL_Texture* texture, const SDL_FPoint (&corners)[4], const SDL_FPoint (&uv)[4],
                           const Color4B& color)
{
    const SDL_Color c{color.r, color.g, color.b, color.a};
    SDL_Vertex vertices[4];
    for (int i = 0; i < 4; ++i)
        vertices[i] = SDL_Vertex{corners[i], c, uv[i]};
    static const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(m_renderer, texture, vertices, 4, indices, 6);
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
    const float height = m_targetHeight;
    const AffineTransform& t = nodeToWorld;
    const float scale = std::fabs(t.a) + std::fabs(t.b) + std::fabs(t.c) + std::fabs(t.d);
    const SDL_Rect src{int(std::lround(sourceTexels.origin.x)), int(std::lround(sourceTexels.origin.y)),
                       int(std::lround(sourceTexels.size.width)), int(std::lround(sourceTexels.size.height))};
    if (nearZero(t.b, scale) && nearZero(t.c, scale)) {
        // Axis-aligned: a plain copy, the software renderer's fastest path.
        float left = t.a * localRect.getMinX() + t.tx;
        float right = t.a * localRect.getMaxX() + t.tx;
        float bottom = t.d * localRect.getMinY() + t.ty;
        float top = t.d * localRect.getMaxY() + t.ty;
        int flip = SDL_FLIP_NONE;
        if (right < left) {
            std::swap(left, right);
            flip |= SDL_FLIP_HORIZONTAL;
        }
        if (top < bottom) {
            std::swap(top, bottom);
            flip |= SDL_FLIP_VERTICAL;
        }
        const SDL_FRect dst{left, height - top, right - left, top - bottom};
        SDL_SetTextureColorMod(sdlTexture, tint.r, tint.g, tint.b);
        SDL_SetTextureAlphaMod(sdlTexture, tint.a);
        if (flip == SDL_FLIP_NONE)
            SDL_RenderCopyF(m_renderer, sdlTexture, &src, &dst);
        else
            SDL_RenderCopyExF(m_renderer, sdlTexture, &src, &dst, 0.0, nullptr, SDL_RendererFlip(flip));
        return;
    }
    if (nearZero(t.a, scale) && nearZero(t.d, scale)) {
        // A quarter turn. SDL's software renderer maps such triangles wrongly
        // (it takes them for an unturned rectangle), so copy with a 90 degree
        // turn instead: the texture's x runs down the screen, its y leftwards,
        // after the flips that the signs ask for.
        const Vec2 centre = t.apply(Vec2(localRect.getMidX(), localRect.getMidY()));
        const float w = std::fabs(t.b) * localRect.size.width;
        const float h = std::fabs(t.c) * localRect.size.height;
        const SDL_FRect dst{centre.x - w / 2.f, height - centre.y - h / 2.f, w, h};
        int flip = SDL_FLIP_NONE;
        if (t.b > 0.f)
            flip |= SDL_FLIP_HORIZONTAL;
        if (t.c < 0.f)
            flip |= SDL_FLIP_VERTICAL;
        SDL_SetTextureColorMod(sdlTexture, tint.r, tint.g, tint.b);
        SDL_SetTextureAlphaMod(sdlTexture, tint.a);
        SDL_RenderCopyExF(m_renderer, sdlTexture, &src, &dst, 90.0, nullptr, SDL_RendererFlip(flip));
        return;
    }
    // Rotated or skewed: two textured triangles, tinted by the vertex colour.
    SDL_SetTextureColorMod(sdlTexture, 255, 255, 255);
    SDL_SetTextureAlphaMod(sdlTexture, 255);
    const float texW = float(texture.getPixelsWide());
    const float texH = float(texture.getPixelsHigh());
    const float u0 = sourceTexels.getMinX() / texW;
    const float u1 = sourceTexels.getMaxX() / texW;
    const float vTop = sourceTexels.getMinY() / texH;
    const float vBottom = sourceTexels.getMaxY() / texH;
    const SDL_FPoint corners[4] = {toPoint(t, localRect.getMinX(), localRect.getMinY(), height),
                                   toPoint(t, localRect.getMaxX(), localRect.getMinY(), height),
                                   toPoint(t, localRect.getMaxX(), localRect.getMaxY(), height),
                                   toPoint(t, localRect.getMinX(), localRect.getMaxY(), height)};
    const SDL_FPoint uv[4] = {{u0, vBottom}, {u1, vBottom}, {u1, vTop}, {u0, vTop}};
    drawQuad(sdlTexture, corners, uv, tint);
}

void SdlRenderer::drawSolidRect(const Rect& localRect, const AffineTransform& nodeToWorld, const Color4B& color)
{
    if (color.a == 0 || (!m_clips.empty() && SDL_RectEmpty(&m_clips.back())))
        return;
    const float height = m_targetHeight;
    const AffineTransform& t = nodeToWorld;
    const float scale = std::fabs(t.a) + std::fabs(t.b) + std::fabs(t.c) + std::fabs(t.d);
    if (nearZero(t.b, scale) && nearZero(t.c, scale)) {
        const float x0 = t.a * localRect.getMinX() + t.tx;
        const float x1 = t.a * localRect.getMaxX() + t.tx;
        const float y0 = t.d * localRect.getMinY() + t.ty;
        const float y1 = t.d * localRect.getMaxY() + t.ty;
        const SDL_FRect rect{std::min(x0, x1), height - std::max(y0, y1), std::fabs(x1 - x0), std::fabs(y1 - y0)};
        SDL_SetRenderDrawColor(m_renderer, color.r, color.g, color.b, color.a);
        SDL_RenderFillRectF(m_renderer, &rect);
        return;
    }
    const SDL_FPoint corners[4] = {toPoint(t, localRect.getMinX(), localRect.getMinY(), height),
                                   toPoint(t, localRect.getMaxX(), localRect.getMinY(), height),
                                   toPoint(t, localRect.getMaxX(), localRect.getMaxY(), height),
                                   toPoint(t, localRect.getMinX(), localRect.getMaxY(), height)};
    const SDL_FPoint uv[4] = {};
    drawQuad(nullptr, corners, uv, color);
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
    const float height = m_targetHeight;
    const int left = int(std::floor(worldRect.getMinX()));
    const int right = int(std::ceil(worldRect.getMaxX()));
    const int top = int(std::floor(height - worldRect.getMaxY()));
    const int bottom = int(std::ceil(height - worldRect.getMinY()));
    SDL_Rect rect{left, top, std::max(0, right - left), std::max(0, bottom - top)};
    if (!m_clips.empty())
        rect = intersect(rect, m_clips.back());
    m_clips.push_back(rect);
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

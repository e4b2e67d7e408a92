/*
 * Works out on the CPU where a quad lands on screen and which SDL call draws it, then issues that
 * call. The planning functions touch no renderer: they read the matrix, choose a kind and fill in
 * just the fields that kind uses, leaving the rest at their defaults. World coordinates have y
 * running up and SDL's run down, so each planner subtracts y from the target height. Issuing
 * switches on the kind and first sets the texture or renderer colour state it needs, because SDL
 * keeps that state from one call to the next.
 */
#include "platform/sdl/SdlDrawCall.h"

#include <algorithm>
#include <cmath>

namespace platform::sdl {

namespace {

// Whether `value` is zero next to `scale`, allowing for the rounding of sin and cos.
bool nearZero(float value, float scale)
{
    // The comparison includes equality, so an all-zero matrix, whose scale is 0, still counts as
    // axis-aligned and yields an empty rectangle. With a scale of 2 anything up to 0.00002 passes,
    // which covers the tiny cosine a float quarter turn leaves behind.
    return std::fabs(value) <= 1e-5f * scale;
}

// Sums the magnitudes of the linear part only; the translation is left out, or a node far from the
// origin would make real rotations look negligible.
float scaleOf(const AffineTransform& t)
{
    return std::fabs(t.a) + std::fabs(t.b) + std::fabs(t.c) + std::fabs(t.d);
}

// Transforms first and flips y afterwards: on a target 640 high, a world y of 100 becomes 540.
SDL_FPoint toPoint(const AffineTransform& t, float x, float y, float height)
{
    const Vec2 p = t.apply(Vec2(x, y));
    return SDL_FPoint{p.x, height - p.y};
}

// The quad's corners in window space: bottom-left, bottom-right, top-right, top-left.
void placeCorners(SdlDrawCall& call, const Rect& localRect, const AffineTransform& t, float height)
{
    // This corner order is shared with the texture coordinates in planTextureDraw and the triangle
    // indices in issueDrawCall; change all three together.
    call.corners[0].position = toPoint(t, localRect.getMinX(), localRect.getMinY(), height);
    call.corners[1].position = toPoint(t, localRect.getMaxX(), localRect.getMinY(), height);
    call.corners[2].position = toPoint(t, localRect.getMaxX(), localRect.getMaxY(), height);
    call.corners[3].position = toPoint(t, localRect.getMinX(), localRect.getMaxY(), height);
}

void colourCorners(SdlDrawCall& call, const Color4B& color)
{
    for (SDL_Vertex& corner : call.corners)
        corner.color = SDL_Color{color.r, color.g, color.b, color.a};
}

}  // namespace

SdlDrawCall planTextureDraw(const Rect& sourceTexels, const Size& texturePixels, const Rect& localRect,
                            const AffineTransform& nodeToWorld, const Color4B& tint, float targetHeight)
{
    SdlDrawCall call;
    // Returns the default call, whose kind is Nothing, so issueDrawCall does no work for it.
    if (tint.a == 0)
        return call;
    const AffineTransform& t = nodeToWorld;
    const float scale = scaleOf(t);
    call.tint = tint;
    // Copies take whole texels, so the source is rounded to the nearest one; the Geometry path
    // below uses the unrounded values.
    call.source = SDL_Rect{int(std::lround(sourceTexels.origin.x)), int(std::lround(sourceTexels.origin.y)),
                           int(std::lround(sourceTexels.size.width)), int(std::lround(sourceTexels.size.height))};
    if (nearZero(t.b, scale) && nearZero(t.c, scale)) {
        // Axis-aligned: a plain copy, the software renderer's fastest path.
        float left = t.a * localRect.getMinX() + t.tx;
        float right = t.a * localRect.getMaxX() + t.tx;
        float bottom = t.d * localRect.getMinY() + t.ty;
        float top = t.d * localRect.getMaxY() + t.ty;
        int flip = SDL_FLIP_NONE;
        // A negative horizontal scale mirrors the quad. With a = -1, tx = 10 and x from 0 to 100,
        // left is 10 and right is -90; the swap gives a target from -90 to 10, keeping the width
        // positive, and the flip keeps the mirroring.
        if (right < left) {
            std::swap(left, right);
            flip |= SDL_FLIP_HORIZONTAL;
        }
        if (top < bottom) {
            std::swap(top, bottom);
            flip |= SDL_FLIP_VERTICAL;
        }
        call.kind = flip == SDL_FLIP_NONE ? SdlDrawCall::Kind::Copy : SdlDrawCall::Kind::CopyEx;
        // SDL wants the upper edge: bottom 20 and top 70 on a target 640 high give y = 570 and a
        // height of 50.
        call.target = SDL_FRect{left, targetHeight - top, right - left, top - bottom};
        call.flip = SDL_RendererFlip(flip);
        return call;
    }
    if (nearZero(t.a, scale) && nearZero(t.d, scale)) {
        // A quarter turn. SDL's software renderer maps such triangles wrongly
        // (it takes them for an unturned rectangle), so copy with a 90 degree
        // turn instead: the texture's x runs down the screen, its y leftwards,
        // after the flips that the signs ask for.
        const Vec2 centre = t.apply(Vec2(localRect.getMidX(), localRect.getMidY()));
        // These are the sizes before the turn, which SDL makes about the rectangle's centre. A 100
        // by 50 quad with b = 1 and c = -1 gives a 100 by 50 target that covers 50 by 100 on
        // screen.
        const float w = std::fabs(t.b) * localRect.size.width;
        const float h = std::fabs(t.c) * localRect.size.height;
        int flip = SDL_FLIP_NONE;
        // With b positive, local x runs up the screen, while the turn alone would run it down,
        // hence the flip. A negative c likewise reverses the texture's y; both flips together make
        // the turn a counterclockwise one.
        if (t.b > 0.f)
            flip |= SDL_FLIP_HORIZONTAL;
        if (t.c < 0.f)
            flip |= SDL_FLIP_VERTICAL;
        call.kind = SdlDrawCall::Kind::CopyEx;
        call.target = SDL_FRect{centre.x - w / 2.f, targetHeight - centre.y - h / 2.f, w, h};
        call.angle = 90.0;
        call.flip = SDL_RendererFlip(flip);
        return call;
    }
    // Rotated or skewed: two textured triangles, tinted by the vertex colour.
    call.kind = SdlDrawCall::Kind::Geometry;
    placeCorners(call, localRect, t, targetHeight);
    colourCorners(call, tint);
    // Texture coordinates are fractions of the whole texture, so its width and height must not be
    // zero here.
    const float u0 = sourceTexels.getMinX() / texturePixels.width;
    const float u1 = sourceTexels.getMaxX() / texturePixels.width;
    const float vTop = sourceTexels.getMinY() / texturePixels.height;
    const float vBottom = sourceTexels.getMaxY() / texturePixels.height;
    // Texel rows run downwards while local y runs up, so the bottom corners take the larger v.
    call.corners[0].tex_coord = SDL_FPoint{u0, vBottom};
    call.corners[1].tex_coord = SDL_FPoint{u1, vBottom};
    call.corners[2].tex_coord = SDL_FPoint{u1, vTop};
    call.corners[3].tex_coord = SDL_FPoint{u0, vTop};
    return call;
}

SdlDrawCall planSolidDraw(const Rect& localRect, const AffineTransform& nodeToWorld, const Color4B& color,
                          float targetHeight)
{
    SdlDrawCall call;
    if (color.a == 0)
        return call;
    const AffineTransform& t = nodeToWorld;
    call.tint = color;
    if (nearZero(t.b, scaleOf(t)) && nearZero(t.c, scaleOf(t))) {
        const float x0 = t.a * localRect.getMinX() + t.tx;
        const float x1 = t.a * localRect.getMaxX() + t.tx;
        const float y0 = t.d * localRect.getMinY() + t.ty;
        const float y1 = t.d * localRect.getMaxY() + t.ty;
        call.kind = SdlDrawCall::Kind::FillRect;
        // A solid colour looks the same mirrored, so negative scales need only their edges sorted,
        // with no flip.
        call.target =
            SDL_FRect{std::min(x0, x1), targetHeight - std::max(y0, y1), std::fabs(x1 - x0), std::fabs(y1 - y0)};
        return call;
    }
    // Quarter turns come here too, since the test above accepts only near-zero b and c.
    call.kind = SdlDrawCall::Kind::Geometry;
    placeCorners(call, localRect, t, targetHeight);
    colourCorners(call, color);
    return call;
}

SDL_Rect planClip(const Rect& worldRect, float targetHeight, const SDL_Rect* enclosing)
{
    // Low edges round down and high edges up, so partly covered pixels stay inside the clip. World
    // y from 10.5 to 20.25 on a target 640 high gives top 619 and bottom 630, a height of 11.
    const int left = int(std::floor(worldRect.getMinX()));
    const int right = int(std::ceil(worldRect.getMaxX()));
    const int top = int(std::floor(targetHeight - worldRect.getMaxY()));
    const int bottom = int(std::ceil(targetHeight - worldRect.getMinY()));
    const SDL_Rect rect{left, top, std::max(0, right - left), std::max(0, bottom - top)};
    SDL_Rect within{};
    if (!enclosing)
        return rect;
    // The empty rectangle is written out, so nothing depends on what a failed intersection leaves
    // in `within`.
    if (!SDL_IntersectRect(&rect, enclosing, &within))
        return SDL_Rect{0, 0, 0, 0};
    return within;
}

bool issueDrawCall(SDL_Renderer* renderer, SDL_Texture* texture, const SdlDrawCall& call)
{
    // Two triangles sharing the diagonal from bottom-left to top-right, in the order placeCorners
    // fills the corners.
    static const int QUAD_INDICES[6] = {0, 1, 2, 0, 2, 3};
    const Color4B& c = call.tint;
    switch (call.kind) {
    case SdlDrawCall::Kind::Nothing:
        return true;
    case SdlDrawCall::Kind::Copy:
        // Modulation stays on the texture after the call, so it is set for each copy, even for a
        // white tint.
        SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(texture, c.a);
        return SDL_RenderCopyF(renderer, texture, &call.source, &call.target) == 0;
    case SdlDrawCall::Kind::CopyEx:
        SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(texture, c.a);
        return SDL_RenderCopyExF(renderer, texture, &call.source, &call.target, call.angle, nullptr, call.flip) == 0;
    case SdlDrawCall::Kind::Geometry:
        // The vertex colours already carry the tint; an earlier copy may have left its own
        // modulation on this texture, so it is reset to neutral.
        if (texture) {
            SDL_SetTextureColorMod(texture, 255, 255, 255);
            SDL_SetTextureAlphaMod(texture, 255);
        }
        return SDL_RenderGeometry(renderer, texture, call.corners, 4, QUAD_INDICES, 6) == 0;
    case SdlDrawCall::Kind::FillRect:
        // Only the colour is set here; how its alpha acts depends on the renderer's current draw
        // blend mode.
        SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
        return SDL_RenderFillRectF(renderer, &call.target) == 0;
    }
    return false;
}

}  // namespace platform::sdl

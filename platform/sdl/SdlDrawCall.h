#pragma once
// How a textured or solid quad in node space becomes one SDL render call: a
// plain copy where the quad is axis-aligned (flipped or not), a copy turned a
// quarter where it is turned by 90 degrees, two triangles otherwise. Planned
// apart from issuing, so that what the renderer draws can also be drawn by
// hand with the same calls.

#include <SDL.h>

#include "platform/base/Types.h"

namespace platform::sdl {

struct SdlDrawCall {
    enum class Kind { Nothing, Copy, CopyEx, Geometry, FillRect };
    Kind kind = Kind::Nothing;
    // Copy and CopyEx: texels and window rectangle; CopyEx also its turn and flips.
    SDL_Rect source{};
    SDL_FRect target{};
    double angle = 0.0;
    SDL_RendererFlip flip = SDL_FLIP_NONE;
    // Geometry: the quad's corners, tinted by their colour (the texture unmodulated).
    SDL_Vertex corners[4]{};
    // Copy and CopyEx: the texture's colour and alpha modulation; FillRect: the colour.
    Color4B tint;
};

// The call drawing `sourceTexels` of a texture of `texturePixels` over
// `localRect` under `nodeToWorld`, on a target `targetHeight` high (SDL's y
// runs down); Kind::Nothing for a fully transparent tint.
SdlDrawCall planTextureDraw(const Rect& sourceTexels, const Size& texturePixels, const Rect& localRect,
                            const AffineTransform& nodeToWorld, const Color4B& tint, float targetHeight);
// The call filling `localRect` under `nodeToWorld` with `color` (alpha-blended);
// Kind::Nothing for a fully transparent colour.
SdlDrawCall planSolidDraw(const Rect& localRect, const AffineTransform& nodeToWorld, const Color4B& color,
                          float targetHeight);
// The window-space clip rectangle of `worldRect` (widened to whole pixels)
// within `enclosing` (null: none); empty where they do not meet.
SDL_Rect planClip(const Rect& worldRect, float targetHeight, const SDL_Rect* enclosing);
// Issues `call` on `renderer` with `texture` (null for solid quads), setting
// the modulation or draw colour it needs; false when SDL refused it.
bool issueDrawCall(SDL_Renderer* renderer, SDL_Texture* texture, const SdlDrawCall& call);

}  // namespace platform::sdl

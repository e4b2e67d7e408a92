#pragma once
// The common base of the GIF sprites: the per-frame update that turns the
// engine's step into whole milliseconds, and the texture made from a composed
// canvas under the sprite's key in the texture cache.

#include <string>

#include "gif/Bitmap.h"
#include "platform/scene/Sprite.h"

class GifMovieBase;

namespace platform {
class Texture;
}

class GifBase : public platform::Sprite {
public:
    // Drops steps above 1 s; advances updateGif by the step in whole ms (0 for
    // a negative step or one that is not a number).
    void update(float dt) override;
    // Advances the animation by `ms` milliseconds.
    virtual void updateGif(unsigned ms) = 0;
    // The cached texture under the frame's key (when useCache), else a new one
    // from the bitmap replacing whatever the cache held under the key; null
    // for a null or invalid bitmap or an index of -1.
    virtual platform::Texture* createTexture(Bitmap* bitmap, int index, bool useCache);
    // The texture-cache key of frame `index`; the base returns the name.
    virtual std::string getGifFrameName(int index);
    // The file the sprite plays (empty until init set it).
    const std::string& getGifName() const { return m_name; }

protected:
    // The next number of an instance counter; 0xFFFFFFFF is skipped (it wraps to 0).
    static unsigned takeInstanceNumber(unsigned& counter);
    // Shows frame 0 of an open decoder and schedules the update when there
    // are several frames; false without frames or when the sprite cannot be set up.
    bool startInstant(GifMovieBase& decoder);
    // Moves the decoder on and shows the new frame's texture when the frame changed.
    void advanceInstant(GifMovieBase& decoder, unsigned ms);
    // True when `path` ends in '.', 'g' or 'G', 'i' or 'I', then 'f'.
    static bool hasGifEnding(const char* path);

    std::string m_name;
};

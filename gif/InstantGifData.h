#pragma once
// The animated sprite of the stroke-order animations: it plays a GIF resource
// with the frames' own delays (at least 50 ms), looping for ever, through one
// texture in the texture cache under its own key. Its update pauses while it
// is off the running scene; it frees its decoder and texture when destroyed.

#include <memory>
#include <string>

#include "gif/GIFMovieData.h"
#include "gif/GifBase.h"

class InstantGifData : public GifBase {
public:
    // An autoreleased sprite of the GIF's logical screen size showing frame 0;
    // null when the path does not end in ".gif" (see init), or the file cannot
    // be read or decoded, or has no frames.
    static InstantGifData* create(const char* path);
    InstantGifData();
    ~InstantGifData() override;

    using GifBase::init;
    // Accepts only paths ending in '.', 'g'/'G', 'i'/'I', 'f'; resolves the path
    // through the file utilities, decodes it and shows frame 0; false on failure.
    virtual bool init(const char* path);
    // Advances the decoder; a changed frame becomes the sprite's new texture.
    void updateGif(unsigned ms) override;
    // "<full path>_instant_<instance number>", whatever the index.
    std::string getGifFrameName(int index) override;
    // This sprite's number (1 for the first of a run).
    unsigned getInstanceNumber() const { return m_instanceNumber; }
    // The decoder (null when init failed before creating one).
    GIFMovieData* getDecoder() const { return m_decoder.get(); }

private:
    static unsigned s_instanceCounter;
    std::unique_ptr<GIFMovieData> m_decoder;
    unsigned m_instanceNumber = 0;
};

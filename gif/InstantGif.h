#pragma once
// The instant GIF sprite over a stdio file (no file-utilities lookup, no
// ending test): same playing and keys as InstantGifData.

#include <cstdio>
#include <memory>
#include <string>

#include "gif/GIFMovie.h"
#include "gif/GifBase.h"

class InstantGif : public GifBase {
public:
    // An autoreleased sprite of the file at `path`; null when it cannot be decoded or has no frames.
    static InstantGif* create(const char* path);
    InstantGif();
    ~InstantGif() override;

    using GifBase::init;
    // Opens `path` ("rb") and calls init(file, path).
    virtual bool init(const char* path);
    // Checks the signature, decodes the file (closing it in every case) and shows frame 0.
    virtual bool init(FILE* file, const char* path);
    // Advances the decoder; a changed frame becomes the sprite's new texture.
    void updateGif(unsigned ms) override;
    // "<path>_instant_<instance number>", whatever the index.
    std::string getGifFrameName(int index) override;
    // This sprite's number (its own counter, 1 for the first of a run).
    unsigned getInstanceNumber() const { return m_instanceNumber; }

private:
    static unsigned s_instanceCounter;
    std::unique_ptr<GIFMovie> m_decoder;
    unsigned m_instanceNumber = 0;
};

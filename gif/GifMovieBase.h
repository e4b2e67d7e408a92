#pragma once
// What both GIF decoders share once giflib has decoded a whole file: frame
// timing, composition and frames by index. A closed decoder (no handle)
// reports false or no frame everywhere.

#include <gif_lib.h>

#include "gif/GifCompositor.h"
#include "gif/GifFrame.h"
#include "gif/Movie.h"

class GifMovieBase : public Movie {
public:
    GifMovieBase() = default;
    ~GifMovieBase() override;
    GifMovieBase(const GifMovieBase&) = delete;
    GifMovieBase& operator=(const GifMovieBase&) = delete;

    // Whether a file was decoded.
    bool isOpen() const { return m_gif != nullptr; }
    // Number of decoded frames; 0 when closed.
    int getFrameCount() const;
    // Composes frame `index` directly (the time is left alone); a frame with
    // no bitmap, delay 0xFFFFFFFF and index -1 when closed or out of range.
    GifFrame getGifFrameByIndex(unsigned index);
    // The decoded file (null when closed), for readers of its raw structures.
    const GifFileType* getGifFile() const { return m_gif; }

protected:
    // Takes ownership of a decoded handle (null for none), closing any
    // earlier one and starting afresh: no time, no info, nothing drawn.
    void adoptGif(GifFileType* gif);

    bool onGetInfo(Info* info) override;
    bool onSetTime(std::uint32_t time) override;
    bool onGetBitmap(Bitmap* canvas) override;

private:
    GifFileType* m_gif = nullptr;
    int m_currentIndex = -1;
    GifCompositorState m_compositor;
};

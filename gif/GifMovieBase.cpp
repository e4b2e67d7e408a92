/*
 * Joins a decoded giflib handle to the clock in Movie and the drawing in GifCompositor. A time or
 * an index first becomes m_currentIndex, and onGetBitmap then has the compositor bring the canvas
 * to that frame. m_compositor remembers what the canvas shows, so it is reset whenever the handle
 * changes.
 */
#include "gif/GifMovieBase.h"

#include "gif/GifFrameControl.h"
#include "gif/GifUtils.h"

GifMovieBase::~GifMovieBase()
{
    GifUtils::closeGif(m_gif);
}

void GifMovieBase::adoptGif(GifFileType* gif)
{
    GifUtils::closeGif(m_gif);
    m_gif = gif;
    // What the decoder knew belongs to the file before: a canvas kept for a
    // smaller screen would be painted past its end.
    restart();
    m_currentIndex = -1;
    m_compositor.restart();
}

int GifMovieBase::getFrameCount() const
{
    return m_gif ? m_gif->ImageCount : 0;
}

bool GifMovieBase::onGetInfo(Info* info)
{
    if (!m_gif)
        return false;
    info->duration = GifFrameControl::durationOf(*m_gif);
    info->width = m_gif->SWidth;
    info->height = m_gif->SHeight;
    info->isOpaque = false;
    return true;
}

bool GifMovieBase::onSetTime(std::uint32_t time)
{
    if (!m_gif)
        return false;
    std::uint32_t end = 0;
    for (int i = 0; i < m_gif->ImageCount; ++i) {
        end += GifFrameControl::delayOf(m_gif->SavedImages[i]);
        // A boundary belongs to the frame ending there: with delays of 100 and 50 ms, time 100
        // picks frame 0 and time 101 frame 1.
        if (end >= time) {
            m_currentIndex = i;
            // Compared with the frame last drawn, not the one last chosen, as only a drawn frame
            // is on the canvas.
            return i != m_compositor.lastDrawnIndex;
        }
    }
    m_currentIndex = m_gif->ImageCount - 1;
    return true;
}

bool GifMovieBase::onGetBitmap(Bitmap* target)
{
    return m_gif && GifCompositor::compose(*m_gif, m_currentIndex, *target, m_compositor);
}

GifFrame GifMovieBase::getGifFrameByIndex(unsigned index)
{
    if (!m_gif || index >= unsigned(m_gif->ImageCount))
        return GifFrame{};
    const unsigned delay = GifFrameControl::delayOf(m_gif->SavedImages[index]);
    m_currentIndex = int(index);
    onGetBitmap(&canvas());
    // The bitmap is the movie's own canvas, so the next composition paints over it.
    return GifFrame{&canvas(), delay, int(index)};
}

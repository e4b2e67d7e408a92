/*
 * Keeps a clock and a picture composed on demand: setTime asks the subclass whether the frame
 * changed, and bitmap() composes only while m_needsBitmap is set. The info is fetched at first use
 * and kept until restart().
 */
#include "gif/Movie.h"

void Movie::ensureInfo()
{
    // A failed fetch leaves a duration of 0, not kUnset, so it is not repeated before restart().
    if (m_info.duration == kUnset && !onGetInfo(&m_info))
        m_info = Info{};
}

void Movie::restart()
{
    m_bitmap.resetBitmap();
    m_info = Info{kUnset, 0, 0, false};
    m_currentTime = kUnset;
    m_needsBitmap = true;
}

std::uint32_t Movie::duration()
{
    ensureInfo();
    return m_info.duration;
}

int Movie::width()
{
    ensureInfo();
    return m_info.width;
}

int Movie::height()
{
    ensureInfo();
    return m_info.height;
}

bool Movie::isOpaque()
{
    ensureInfo();
    return m_info.isOpaque;
}

// With a duration of 300 ms, time 300 stays as it is and 301 becomes 1.
bool Movie::setTime(std::uint32_t time)
{
    ensureInfo();
    // The end itself is not wrapped, so the last frame shows at the very end.
    if (m_info.duration != 0 && m_info.duration < time)
        time %= m_info.duration;
    if (time == m_currentTime)
        return false;
    m_currentTime = time;
    const bool changed = onSetTime(time);
    // An earlier change stays pending until bitmap() has composed it, even if this call reports
    // none.
    m_needsBitmap = m_needsBitmap || changed;
    return changed;
}

bool Movie::appendTime(std::uint32_t delta)
{
    return setTime(m_currentTime + delta);
}

Bitmap* Movie::bitmap()
{
    if (m_currentTime == kUnset) {
        ensureInfo();
        m_currentTime = 0;
        m_needsBitmap = onSetTime(0) || m_needsBitmap;
    }
    if (!m_needsBitmap)
        return &m_bitmap;
    if (!onGetBitmap(&m_bitmap))
        return nullptr;
    m_needsBitmap = false;
    return &m_bitmap;
}

#pragma once
// A timed animation: it maps a time in milliseconds to a frame and composes
// that frame's picture only when it is asked for after the frame changed.

#include <cstdint>

#include "gif/Bitmap.h"

class Movie {
public:
    struct Info {
        std::uint32_t duration = 0;
        int width = 0;
        int height = 0;
        bool isOpaque = false;
    };
    static constexpr std::uint32_t kUnset = 0xFFFFFFFFu;

    virtual ~Movie() = default;

    // Total length in ms (0 when the info cannot be fetched).
    std::uint32_t duration();
    // Logical size; 0 when the info cannot be fetched.
    int width();
    int height();
    bool isOpaque();
    // Moves to `time` (wrapped into the duration, the end itself kept); true
    // when the frame to show changed.
    bool setTime(std::uint32_t time);
    // setTime(current + delta) in unsigned 32-bit arithmetic.
    bool appendTime(std::uint32_t delta);
    // Current time in ms; kUnset before the first setTime or bitmap().
    std::uint32_t getTime() const { return m_currentTime; }
    // The current frame's picture, composed when needed; null when it cannot
    // be composed (the next call tries again).
    Bitmap* bitmap();

protected:
    virtual bool onGetInfo(Info* info) = 0;
    virtual bool onSetTime(std::uint32_t time) = 0;
    virtual bool onGetBitmap(Bitmap* canvas) = 0;
    Bitmap& canvas() { return m_bitmap; }
    // Forgets the info, the time and the picture (its pixels freed), as after
    // construction: for a decoder given another file.
    void restart();

private:
    void ensureInfo();

    Bitmap m_bitmap;
    Info m_info{kUnset, 0, 0, false};
    std::uint32_t m_currentTime = kUnset;
    bool m_needsBitmap = true;
};

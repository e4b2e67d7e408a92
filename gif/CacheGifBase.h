#pragma once
// What the cached GIF sprites share: every frame becomes its own texture and
// sprite frame up front (keyed "<name>_<index>", shared by sprites of the same
// file), and playing only switches sprite frames.

#include <memory>
#include <string>
#include <vector>

#include "gif/GifBase.h"
#include "gif/GifFrame.h"
#include "gif/GifSprieFrame.h"

class CacheGifBase : public GifBase {
public:
    // Releases the frames; a frame no other sprite holds also leaves both caches.
    ~CacheGifBase() override;

    // Moves the play time on (wrapping once past the total) and shows the frame it falls in.
    void updateGif(unsigned ms) override;
    // "<name>_<index>".
    std::string getGifFrameName(int index) override;
    // The cached sprite frame under the frame's key, else one made from the
    // bitmap and added to the sprite-frame cache; null when none can be made.
    virtual platform::SpriteFrame* getGifSpriteFrame(Bitmap* bitmap, int index);
    // Collects a frame (ignoring index -1 and indices already collected).
    void addGifSpriteFrame(GifFrame& frame);
    // Number of collected frames and their total delay in ms.
    std::size_t getCollectedCount() const { return m_frames.size(); }
    int getTotalDuration() const { return m_totalDuration; }
    int getCurrentFrameIndex() const { return m_currentFrameIndex; }

protected:
    // Collects every valid frame of an open decoder; false when none was collected.
    bool collectFrames(GifMovieBase& decoder);
    // Shows the first collected frame and schedules the update for two or more; false when that fails.
    bool startCached();

private:
    int m_totalDuration = 0;
    int m_playTime = 0;
    int m_currentFrameIndex = -1;
    std::vector<std::unique_ptr<GifSprieFrame>> m_frames;
};

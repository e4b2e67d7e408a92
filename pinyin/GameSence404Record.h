#pragma once
// The pinyin records scene: every saved pinyin tracing, newest first; the
// back control and the back key return to the sound card it came from with
// auto-play off.

#include "pinyin/PinyinScreen.h"

namespace platform {
class Scene;
class Sprite;
class Touch;
}  // namespace platform

class GameSence404Record : public PinyinScreen {
public:
    // The group and syllable of the sound card to return to (initial 1, 1); they do not filter the list.
    static int typeId;
    static int fromId;

    // Stores both, then returns a new scene holding a new records scene (null only when the layer fails).
    static platform::Scene* createScene(int typeId, int fromId);
    static GameSence404Record* create();
    bool init() override;

    // Click, then back to the sound card it came from with auto-play off.
    void keyback();

    platform::Sprite* getBackControl() const { return backBtn; }

private:
    platform::Sprite* backBtn = nullptr;
};

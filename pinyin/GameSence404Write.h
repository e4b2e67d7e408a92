#pragma once
// The pinyin tracing scene: the syllable picture as the model above a drawing
// pad; the back control and the back key return to the sound card with
// auto-play off.

#include "pinyin/PinyinScreen.h"

namespace platform {
class Scene;
class Sprite;
class Touch;
}  // namespace platform

class GameSence404Write : public PinyinScreen {
public:
    // The group and syllable traced (set by createScene; initial 1, 1).
    static int typeId;
    static int id;

    // Stores both, then returns a new scene holding a new tracing scene (null only when the layer fails).
    static platform::Scene* createScene(int typeId, int id);
    static GameSence404Write* create();
    bool init() override;

    // Click, then back to the sound card of the syllable with auto-play off.
    void keyback();

    platform::Sprite* getBackControl() const { return backBtn; }
    platform::Sprite* getModel() const { return model; }

private:
    platform::Sprite* backBtn = nullptr;
    platform::Sprite* model = nullptr;
};

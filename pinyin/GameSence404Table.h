#pragma once
// The pinyin chart: every syllable of one group as picture cells, three per
// row in syllable order. A touch that begins on a cell's picture opens that
// syllable's sound card with auto-play on; the back control and the back key
// return to the pinyin chooser. Entering stops the chooser's music.

#include <vector>

#include "pinyin/PinyinScreen.h"

namespace platform {
class Scene;
class Sprite;
class Touch;
}  // namespace platform

class GameSence404Table : public PinyinScreen {
public:
    // The group shown (set by createScene; initial 1).
    static int typeId;

    // Stores the group, then returns a new scene holding a new chart (null only when the layer fails).
    static platform::Scene* createScene(int typeId);
    static GameSence404Table* create();
    bool init() override;

    // Click, then back to the pinyin chooser's first page.
    void keyback();
    // The window position (in %) of syllable n's cell (1..24).
    static platform::Vec2 cellPercent(int n);

    int getSyllableCount() const { return syllableCount; }
    platform::Sprite* getBackControl() const { return backBtn; }
    const std::vector<platform::Sprite*>& getCells() const { return cells; }

private:
    void onTouchBegan(platform::Touch* touch);

    platform::Sprite* backBtn = nullptr;
    int syllableCount = 0;
    std::vector<platform::Sprite*> cells;
};

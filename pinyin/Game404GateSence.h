#pragma once
// The pinyin chooser: one breathing icon per pinyin group (finals, initials,
// whole syllables) on pages of three; a touch that ends on an icon opens that
// group's chart. Its music plays only with the sound switch on. The back
// control and the back key return to the module chooser at the stored entry.

#include <vector>

#include "pinyin/PinyinScreen.h"

namespace platform {
class Scene;
class Sprite;
class Touch;
}  // namespace platform

class Game404GateSence : public PinyinScreen {
public:
    // The page shown (set by createScene; initial 1).
    static int curentPageNo;

    // Stores the page, then returns a new scene holding a new chooser (null only when the layer fails).
    static platform::Scene* createScene(int curentPageNo);
    static Game404GateSence* create();
    bool init() override;

    // The icons and arrows of the current page.
    void initCurrentPageObj();
    // Adds the icon `name` in slot 1..3 with `tag`, scaled `scale` x the window factors, breathing.
    void addSpriteIcon(const char* name, int slot, int tag, float scale);
    // Click, then back to the module chooser at the stored "savedItemNo".
    void keyback();

    platform::Sprite* getBackControl() const { return backBtn; }
    platform::Sprite* getPrevArrow() const { return prevBtn; }
    platform::Sprite* getNextArrow() const { return nextBtn; }
    const std::vector<platform::Sprite*>& getIcons() const { return icons; }

private:
    void onTouchEnded(platform::Touch* touch);
    void turnToPage(int page, SceneChangeKind kind);

    char nameBuf[256] = {};
    platform::Sprite* backBtn = nullptr;
    platform::Sprite* prevBtn = nullptr;
    platform::Sprite* nextBtn = nullptr;
    std::vector<platform::Sprite*> icons;
};

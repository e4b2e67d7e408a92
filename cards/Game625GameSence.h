#pragma once
// The character-card scene of module 625: one of 98 character cards with its
// picture, pinyin, the character's stroke-order animation (or a large label),
// radical, stroke count and words, one card voice, the button column, manual
// and automatic paging and the card strip.

#include <memory>
#include <string>

#include "cards/CardScreen.h"
#include "cards/SceneChange.h"
#include "platform/ui/ListView.h"

class InstantGifData;
class SqliteManager;

namespace platform {
class Label;
class Scene;
namespace ui {
class Button;
}
}  // namespace platform

class Game625GameSence : public CardScreen {
public:
    static constexpr int cardCount = 98;
    enum Tag { BACK = 1, PLAY_PAUSE = 2, NEXT = 3, PREV = 4, WRITE = 5, RECORD = 6, PICTURE = 9 };

    // The card the next card layer shows (1 to 98).
    static int itemNo;
    // Whether auto-play is on.
    static bool isAutoPlay;

    // Stores both statics, then returns a new scene holding a new card layer;
    // null when the layer cannot be built.
    static platform::Scene* createScene(int itemNo, bool isAutoPlay);
    // A built card layer, or null when the build fails.
    static Game625GameSence* create();
    Game625GameSence();
    ~Game625GameSence() override;
    // Builds the screen of card itemNo; false only when the layer fails.
    bool init() override;

    // The card picture's and buttons' handler: acts when a touch ends, by tag.
    void onButtonClicked(platform::Ref* sender, platform::ui::Widget::TouchEventType type);
    // The strip's selection listener: acts on the end of a selection.
    void selectedItemEvent(platform::Ref* sender, platform::ui::ListView::EventType type);
    // The strip's scroll listener; it does nothing.
    void selectedItemEventScrollView(platform::Ref* sender, platform::ui::ScrollView::EventType type);
    // The back action: click, stop the tick, store the card, flip to the chooser.
    void keyback();
    // The next and previous card ids with wrap-around (98 -> 1, 1 -> 98).
    int getNextObjId(int id) const;
    int getPrevObjId(int id) const;
    // Plays voice `kind` of card id: 1 "objcall", 2 "objen", 3 the card voice.
    void playObjVoice(int id, int kind);

    int getCurrentCardId() const { return currentCardId; }
    // The stroke-order animation or the fallback label, whichever was built (null for neither).
    InstantGifData* getAnimation() const { return animation; }
    platform::Label* getFallbackLabel() const { return fallbackLabel; }

private:
    void buildCharacter();
    void buildStrip();
    platform::ui::Button* addColumnButton(const std::string& picture, float yPercent, int tag);
    platform::Label* addInfoLabel(const std::string& text, float fontSize, const platform::Color3B& color,
                                  float xPercent, float yPercent, bool leftAligned);
    bool onTouchBegan(platform::Touch* touch);
    void playCardVoice();
    void autoPlayTick(float dt);
    void stopTick();
    void openCard(int id, bool autoPlay, SceneChangeKind kind, float seconds);

    char nameBuf[255] = {};
    int tickCount = 0;
    int ticksPerCard = 3;
    float buttonScale = 0.45f;
    platform::ui::Button* playPauseBtn = nullptr;
    platform::ui::ListView* cardStrip = nullptr;
    int currentCardId = 1;
    std::unique_ptr<SqliteManager> recordStore;
    platform::Label* pinyinLabel = nullptr;
    InstantGifData* animation = nullptr;
    platform::Label* fallbackLabel = nullptr;
};

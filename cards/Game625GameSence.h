#pragma once
// The character-card scene of module 625: one of 98 character cards with its
// picture, pinyin, the character's stroke-order animation (or a large label),
// radical, stroke count and words, one card voice, the button column, manual
// and automatic paging and the card strip.

#include <string>

#include "cards/CardPagingSence.h"

class InstantGifData;

namespace platform {
class Label;
class Scene;
namespace ui {
class Button;
}
}  // namespace platform

class Game625GameSence : public CardPagingSence {
public:
    static constexpr int cardCount = 98;
    // Tag of the card picture (the column's are CardPagingSence's).
    enum Tag { PICTURE = 9 };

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
    // Stops the music channel and plays card `id`'s "game625_objcall_" (kind
    // 1), "game625_objen_" (kind 2) voice or its card voice "game625_" + id
    // (kind 3), as the word cards name theirs; nothing in the screens calls
    // it, and the pack has only the card voice.
    void playObjVoice(int id, int kind);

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
    // Stops the music channel and plays "game625_" + card + ".mp3".
    void playCardVoice() override;

    char nameBuf[255] = {};
    platform::Label* pinyinLabel = nullptr;
    InstantGifData* animation = nullptr;
    platform::Label* fallbackLabel = nullptr;
};

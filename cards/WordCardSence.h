#pragma once
// The card scene of the word-card modules 617 to 623: one card's picture,
// pinyin, characters, phonetic and English labels with their voices, the
// button column, manual and automatic paging and the card strip. Each module's
// class (CardSence<N>) hands in its profile row and module row.

#include <memory>
#include <string>
#include <vector>

#include "cards/CardScreen.h"
#include "cards/SceneChange.h"
#include "platform/base/Types.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Widget.h"

class SqliteManager;
struct WordCardModule;
struct WordCardModuleProfile;

namespace platform {
class Label;
namespace ui {
class Button;
}
}  // namespace platform

class WordCardSence : public CardScreen {
public:
    // Tags of the card picture and the button column.
    enum Tag {
        BACK = 1,
        PLAY_PAUSE = 2,
        NEXT = 3,
        PREV = 4,
        WRITE = 5,
        RECORD = 6,
        SOUND_CN = 7,
        SOUND_EN = 8,
        PICTURE = 9,
    };
    static constexpr int ticksPerCardDefault = 3;

    WordCardSence(const WordCardModuleProfile& profile, const WordCardModule& module);
    ~WordCardSence() override;
    // Builds the screen of the card in the module's statics; false only when the layer fails.
    bool init() override;

    // The card picture's and the buttons' handler: acts when a touch ends, by tag.
    void onButtonClicked(platform::Ref* sender, platform::ui::Widget::TouchEventType type);
    // The strip's selection listener: acts on the end of a selection.
    void selectedItemEvent(platform::Ref* sender, platform::ui::ListView::EventType type);
    // The strip's scroll listener; it does nothing.
    void selectedItemEventScrollView(platform::Ref* sender, platform::ui::ScrollView::EventType type);
    // The back action: click, stop the tick, store the card, flip to the chooser.
    void keyback();
    // Appends the pieces of `text` between delimiter characters to `out`.
    static void split(const std::string& text, const std::string& delimiters, std::vector<std::string>& out);
    // Stops the music channel and plays voice `kind` of card id: 1 picture, 2 English, 3 Chinese.
    void playObjVoice(int id, int kind);
    // The next and previous card ids with wrap-around.
    int getNextObjId(int id) const;
    int getPrevObjId(int id) const;

    // The card this layer shows.
    int getCurrentCardId() const { return currentCardId; }
    // Auto-play ticks counted on this card.
    int getTickCount() const { return tickCount; }

private:
    void buildPanels();
    void buildLabelRow(const std::vector<std::string>& pieces, float yPercent, float fontSize);
    void buildStrip();
    // A button of the card scene at (x %, y %), scaled W x scale on both axes.
    platform::ui::Button* addCardButton(const std::string& picture, float xPercent, float yPercent, float scale,
                                        int tag);
    // A black label at (x %, y %), scaled (W x 0.5, H x 0.5).
    platform::Label* addCardLabel(const std::string& text, float fontSize, float xPercent, float yPercent);
    void autoPlayTick(float dt);
    void stopTick();
    // Stores the statics and changes to a new card layer.
    void openCard(int id, bool autoPlay, SceneChangeKind kind, float seconds);

    const WordCardModuleProfile& profile;
    const WordCardModule& module;
    int tickCount = 0;
    int ticksPerCard = ticksPerCardDefault;
    float buttonScale = 0.f;
    platform::ui::Button* playPauseBtn = nullptr;
    platform::ui::ListView* cardStrip = nullptr;
    int currentCardId = 1;
    std::unique_ptr<SqliteManager> recordStore;
};

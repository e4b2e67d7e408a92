#pragma once
// What the card scenes of every word-card module do alike: making sure of the
// module's table, the current card, the button column's actions (back,
// play/pause, next, previous, tracing, records), the card strip with its pick,
// the auto-play tick and the back action. The module's own scene builds its
// layout and says which voice reads the card.

#include <memory>
#include <string>

#include "cards/CardScreen.h"
#include "shell/SceneChange.h"
#include "platform/base/Types.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Widget.h"

class SqliteManager;
struct WordCardModule;

namespace platform {
namespace ui {
class Button;
}
}  // namespace platform

class CardPagingSence : public CardScreen {
public:
    // Tags of the button column.
    enum PagingTag { BACK = 1, PLAY_PAUSE = 2, NEXT = 3, PREV = 4, WRITE = 5, RECORD = 6 };
    static constexpr int ticksPerCardDefault = 3;

    explicit CardPagingSence(const WordCardModule& module);
    ~CardPagingSence() override;

    // The strip's selection listener: acts on the end of a selection.
    void selectedItemEvent(platform::Ref* sender, platform::ui::ListView::EventType type);
    // The strip's scroll listener; it does nothing.
    void selectedItemEventScrollView(platform::Ref* sender, platform::ui::ScrollView::EventType type);
    // The back action: click, stop the tick, store the card, flip to the chooser.
    void keyback();
    // The next and previous card ids with wrap-around.
    int getNextObjId(int id) const;
    int getPrevObjId(int id) const;

    // The card this layer shows.
    int getCurrentCardId() const { return currentCardId; }
    // Auto-play ticks counted on this card.
    int getTickCount() const { return tickCount; }

protected:
    // The common start of a build: the screen, the module's table, the tick
    // count and the card in the module's statics (card 1 when the module has
    // no such card); false when the layer fails.
    bool initCard();
    // The common end of a build: the card's voice, the listeners and the tick.
    void startCard(const std::function<bool(platform::Touch*)>& touchBegan);
    // Runs the action of a button-column tag; false for any other tag.
    bool onColumnButton(int tag);
    // The horizontal strip with the scene's listeners, added to the layer; the caller fills it.
    platform::ui::ListView* addCardStrip(const platform::Size& contentSize, const platform::Vec2& position,
                                         float scaleX, float scaleY);
    // Centres the current card's item in the strip at once.
    void centreCardStrip();
    // The play/pause picture for the auto-play state.
    std::string playPausePicture(bool autoPlay) const;
    // Stops the music channel and reads the current card aloud.
    virtual void playCardVoice() = 0;

    const WordCardModule& module;
    int tickCount = 0;
    int ticksPerCard = ticksPerCardDefault;
    float buttonScale = 0.f;
    platform::ui::Button* playPauseBtn = nullptr;
    platform::ui::ListView* cardStrip = nullptr;
    int currentCardId = 1;

private:
    void autoPlayTick(float dt);
    void stopTick();
    // Stores the statics and changes to a new card layer.
    void openCard(int id, bool autoPlay, SceneChangeKind kind, float seconds);

    std::unique_ptr<SqliteManager> recordStore;
};

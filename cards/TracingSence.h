#pragma once
// The tracing scene of every word-card module: the model (stroke-order
// animation or a large label) of one character, the drawing pad with the
// drawing surface laid over the whole window, and clear, save and back.
// Saving writes the surface as a PNG in the writable folder, shows it hop and
// shrink, plays the effect, adds the row and moves on to the next character
// or, after the last one, to the records scene. While a save is moving on,
// save and back do nothing, so one save makes exactly one row and one change
// of screen; once back was taken, save does nothing either. Each module's
// class (WriteSence<N>) hands in its module row.

#include <string>

#include "cards/CardScreen.h"
#include "tracing/TracingPad.h"

class InstantGifData;
struct WordCardModule;

namespace platform {
class Label;
class RenderTexture;
class Sprite;
namespace ui {
class Button;
}
}  // namespace platform

class TracingSence : public CardScreen {
public:
    enum Tag { CLEAR = 1, SAVE = 2, BACK = 3 };

    explicit TracingSence(const WordCardModule& module);
    // Builds the screen of the character in the module's statics; false only when the layer fails.
    bool init() override;

    // The buttons' handler: acts when a touch ends, by tag (1 clear, 2 save, 3 back).
    void touchEvent(platform::Ref* sender, platform::ui::Widget::TouchEventType type);
    // Writes the drawing as a PNG and starts the hop, the effect, the row and the
    // move on; does nothing while a save is moving on, after back or when no name is free.
    void saveImage() { pad.save(); }
    // Click, then back to the same card with auto-play off; nothing while a save is moving on or once taken.
    void keyback();
    // Clears the drawing surface and disables clear and save (no click).
    void clearImage() { pad.clear(); }
    // A random integer from a to b inclusive (a when b < a).
    int range_random(int a, int b);
    // Plays prefix1.png..prefixN.png once at `position`, then removes the sprite.
    void runAnimOnce(const char* prefix, int count, const platform::Vec2& position, float scale, float delay)
    {
        pad.runAnimOnce(prefix, count, position, scale, delay);
    }
    // The row title: "write_record" text, "->", the local time now.
    std::string genRecordNameStr() const { return pad.recordTitle(); }

    int getCharacterCount() const { return characterCount; }
    bool isDrawingAllowed() const { return pad.isDrawingAllowed(); }
    // True from a written save until the scene has moved on.
    bool isSaveMovingOn() const { return pad.isSaveMovingOn(); }
    const std::string& getSavedPath() const { return pad.getSavedPath(); }
    InstantGifData* getAnimation() const { return animation; }
    platform::Label* getCharacterLabel() const { return characterLabel; }
    platform::Sprite* getDrawingPad() const { return pad.getDrawingPad(); }
    platform::RenderTexture* getDrawingSurface() const { return pad.getDrawingSurface(); }
    platform::ui::Button* getClearButton() const { return pad.getClearButton(); }
    platform::ui::Button* getSaveButton() const { return pad.getSaveButton(); }
    platform::ui::Button* getBackButton() const { return backBtn; }
    // Draws the dots of one move from `previous` to `current` (window points), as a finger does.
    void drawMove(const platform::Vec2& previous, const platform::Vec2& current) { pad.drawMove(previous, current); }

private:
    void buildModel(const std::string& character);
    platform::ui::Button* addTracingButton(const std::string& picture, float yPercent, int tag);
    // The next character's tracing scene, or the records scene after the last one.
    TracingNext changeToNext(const TracingRowKey& saved) const;

    const WordCardModule& module;
    platform::ui::Button* backBtn = nullptr;
    int characterCount = 0;
    InstantGifData* animation = nullptr;
    platform::Label* characterLabel = nullptr;
    TracingPad pad;
};

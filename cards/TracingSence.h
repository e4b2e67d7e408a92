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

#include <memory>
#include <string>
#include <vector>

#include "cards/CardScreen.h"

class InstantGifData;
class SqliteManager;
struct WordCardModule;

namespace platform {
class Label;
class RenderTexture;
class Sprite;
class Touch;
namespace ui {
class Button;
}
}  // namespace platform

class TracingSence : public CardScreen {
public:
    enum Tag { CLEAR = 1, SAVE = 2, BACK = 3 };

    explicit TracingSence(const WordCardModule& module);
    ~TracingSence() override;
    // Builds the screen of the character in the module's statics; false only when the layer fails.
    bool init() override;

    // The buttons' handler: acts when a touch ends, by tag (1 clear, 2 save, 3 back).
    void touchEvent(platform::Ref* sender, platform::ui::Widget::TouchEventType type);
    // Writes the drawing as a PNG and starts the hop, the effect, the row and the
    // move on; does nothing while a save is moving on, after back or when no name is free.
    void saveImage();
    // Click, then back to the same card with auto-play off; nothing while a save is moving on or once taken.
    void keyback();
    // Clears the drawing surface and disables clear and save (no click).
    void clearImage();
    // A random integer from a to b inclusive (a when b < a).
    int range_random(int a, int b);
    // Runs the hop and shrink on the saved picture, then the move on.
    void writeImageRunAction(platform::Sprite* sprite);
    // The effect, the removal of the saved picture, the row and the move on.
    void writeImageRunActionCallback(platform::Node* node);
    // Plays prefix1.png..prefixN.png once at `position`, then removes the sprite.
    void runAnimOnce(const char* prefix, int count, const platform::Vec2& position, float scale, float delay);
    // The row title: "write_record" text, "->", the local time now.
    std::string genRecordNameStr() const;
    // Replaces the scene with the next character's tracing scene or the records scene.
    void changeToNext();

    int getCharacterCount() const { return characterCount; }
    bool isDrawingAllowed() const { return drawingAllowed; }
    // True from a written save until the scene has moved on.
    bool isSaveMovingOn() const { return saveMovingOn; }
    const std::string& getSavedPath() const { return savedPath; }
    InstantGifData* getAnimation() const { return animation; }
    platform::Label* getCharacterLabel() const { return characterLabel; }
    platform::Sprite* getDrawingPad() const { return drawingPad; }
    platform::RenderTexture* getDrawingSurface() const { return drawingSurface; }
    platform::ui::Button* getClearButton() const { return clearBtn; }
    platform::ui::Button* getSaveButton() const { return saveBtn; }
    platform::ui::Button* getBackButton() const { return backBtn; }
    // Draws the dots of one move from `previous` to `current` (window points), as a finger does.
    void drawMove(const platform::Vec2& previous, const platform::Vec2& current);

private:
    // The row a written save will add: the card and character of the press.
    struct PendingSave {
        int itemNo = 1;
        int fontIndex = 1;
    };

    void buildModel(const std::string& character);
    platform::ui::Button* addTracingButton(const std::string& picture, float yPercent, int tag, bool enabled);
    void onTouchesMoved(const std::vector<platform::Touch*>& touches);
    // The save's completion: true when the saved picture now lies on the pad.
    bool onImageSaved(const std::string& path, bool written, const PendingSave& pending);
    void setEditButtonsEnabled(bool enabled);
    // A row that could not be written: the drawing returns to the pad, its
    // file goes, and a notice tells the child it was not saved.
    void keepUnsavedDrawing();

    const WordCardModule& module;
    char nameBuf[255] = {};
    platform::ui::Button* backBtn = nullptr;
    platform::ui::Button* clearBtn = nullptr;
    platform::ui::Button* saveBtn = nullptr;
    int characterCount = 0;
    bool drawingAllowed = false;
    InstantGifData* animation = nullptr;
    platform::Label* characterLabel = nullptr;
    std::string savedPath;
    platform::Sprite* drawingPad = nullptr;
    platform::RenderTexture* drawingSurface = nullptr;
    std::unique_ptr<SqliteManager> recordStore;
    bool saveMovingOn = false;
    // Set by back: the scene is leaving, and a save would never reach its row.
    bool leaving = false;
    PendingSave pending;
};
